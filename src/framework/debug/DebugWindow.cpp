/*
 * Rewrites the overlay's text once a frame, in an endless loop that Awake starts after keeping the
 * object across scenes.
 */
#include "framework/debug/DebugWindow.h"

#include "engine/draw/Screen.h"
#include "framework/debug/MemoryChecker.h"

namespace hexfront {

void DebugWindow::Describe(Fields<DebugWindow>& fields) {
    fields.Add("windowRect", &DebugWindow::m_windowRect)
        .Add("fpsText", &DebugWindow::m_fpsText)
        .Method("OnClick", &DebugWindow::OnClick);
}

void DebugWindow::Awake() {
    GetObject().KeepAcrossScenes();
    Run(UpdateCor());
}

Task DebugWindow::UpdateCor() {
    while (true) {
        // The counter takes each call for one frame, so it must be called exactly once per pass.
        // Its rate changes only after more than a quarter of a second has built up.
        fps.Update();
        m_fpsText->SetText(fmt::format(
            "FPS: "
            "{:.2f}\nUSED:\t\t\t{:.2f}MB\nUNUSED:\t\t{:.2f}MB\nTOTAL:\t\t\t{:.2f}MB\nSCREEN\t\t\t{}/{}\n",
            fps.FPS(), MemoryChecker::Used(), MemoryChecker::Unused(), MemoryChecker::Total(),
            Screen::Size().x, Screen::Size().y));
        co_await NextFrame();
    }
}

}  // namespace hexfront
