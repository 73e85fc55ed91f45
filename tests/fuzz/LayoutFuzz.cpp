// A layout text of the text package, built into a window, laid out and drawn, then given back to the pool.
#include "FuzzEngine.h"
#include "engine/data/Json.h"
#include "framework/layout/Pool.h"
#include "framework/layout/UIJsonEditor.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kFrames = 3;
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    std::optional<UIData> layout = FromJson<UIData>(fuzz::AsText(data, size));
    if (!layout) return 0;

    const Ref<Canvas> canvas = UIJsonEditor::CreateBaseCanvas();
    fuzz::Require(engine.Run(UIJsonEditor::Build(std::move(*layout), &canvas->GetObject()), kFrames),
                  "a layout without fonts to wait for is built at once");
    engine.Draw();
    if (const Ref<Object> base = canvas->GetObject().FindDescendant("Base")) {
        for (const Ref<ExComponent>& built : base->Get<UIBase>()->List) Pool::Remove(built);
    }
    canvas->GetObject().Destroy();
    engine.RunFrames();
    return 0;
}
