/*
 * Brings up an engine for each test and gathers the error lines that it logs. The constructor's
 * listener fills a list, TakeErrors empties it, and the destructor turns whatever is left into
 * test failures.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "app/Components.h"
#include "engine/data/Json.h"
#include "pack/Yaml.h"

namespace hexfront {

Value Yaml(const std::string& text) {
    Problems problems;
    const std::optional<Value> value = pack::ParseYaml(text, "test.yaml", problems);
    for (const Problem& problem : problems) ADD_FAILURE() << problem.ToString();
    // Text that does not parse fails the test but does not stop it: the caller goes on with an
    // empty value.
    return value.value_or(Value{});
}

EngineTest::EngineTest() {
    RegisterComponents();
    Log::SetEnabled(true);
    Log::OnMessage().Add({&m_listener, [this](const LogMessage& message) {
                              if (message.type >= LogType::Error) m_errors.emplace_back(message.text);
                          }});
}

EngineTest::~EngineTest() {
    // Clearing the stage first lets errors logged while the objects go away still count.
    Stage::Get().Clear();
    for (const std::string& error : m_errors) ADD_FAILURE() << "unexpected error line: " << error;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_engine.Frame(kFrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, since 1/30 is not exact in a float: 0.5 seconds is 15 frames,
    // never 14.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

Ref<Object> EngineTest::Build(const std::string& yaml, Ref<Object> parent) {
    return Template("Test", Yaml(yaml)).Instantiate(parent);
}

void EngineTest::AddBuiltIn(const std::string& entry, const std::string& yaml) {
    m_host.builtIn->Put(entry, WriteJson(Yaml(yaml)));
}

}  // namespace hexfront
