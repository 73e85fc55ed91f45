#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "support/FakeHost.h"

namespace hexfront {

/// Reads YAML that is known to be sound.
Value Yaml(const std::string& text);

/// A running engine on a fake host. An error line that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.F / 30;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Builds and shows a template written in YAML.
    static Ref<Object> Build(const std::string& yaml, Ref<Object> parent = nullptr);

    /// Puts YAML among the built-in resources as JSON, under an entry such as "scenes/Boot.template".
    void AddBuiltIn(const std::string& entry, const std::string& yaml);

    /// The error and exception lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    std::vector<std::string> m_errors;
    Referent m_listener;

protected:
    FakeHost m_host;
    Engine m_engine{m_host, {}};
};

}  // namespace hexfront
