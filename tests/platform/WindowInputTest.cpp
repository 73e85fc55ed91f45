/*
 * Feeds hand-made SDL events through the translator into Input and checks what the game would see
 * through Input's static calls. Each event gets a frame of its own, so the checks after a Send
 * concern that event and whatever is still held from earlier ones.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/video/EventTranslator.h"

namespace hexfront::platform {
namespace {

class WindowInput : public testing::Test {
protected:
    /// One frame with this event, on a display of two pixels to the point.
    void Send(const SDL_Event& event) {
        std::vector<InputEvent> events;
        m_translator.Translate(event, {.points = {800, 450}, .pixels = {1600, 900}}, events);
        for (const InputEvent& each : events) m_input.Push(each);
        m_input.BeginFrame();
    }

    static SDL_Event Button(Uint32 type) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}};
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.25F, .y = 0.75F}};
    }

    EventTranslator m_translator;
    Input m_input;
};

TEST_F(WindowInput, MouseAndFingersAreThePointerInRealPixelsFromTheLowerLeft) {
    Send(Button(SDL_MOUSEBUTTONDOWN));
    EXPECT_TRUE(Input::WasPressed());
    // The middle of the point, not its corner: (100 + 0.5) * 2 = 201 across, and 900 - 0.5 * 2 =
    // 899 up from the bottom.
    EXPECT_EQ(Input::PointerPosition(), Vec2(201, 899));
    Send(Button(SDL_MOUSEBUTTONUP));
    EXPECT_TRUE(Input::WasReleased() && !Input::WasCanceled());

    constexpr SDL_FingerID kFirst = 7;
    // The same as kFirst in its lower 32 bits, so an id cut to 32 bits would let the second
    // finger's lifting release the first.
    constexpr SDL_FingerID kSecond = kFirst + (SDL_FingerID{1} << 32);
    Send(Finger(SDL_FINGERDOWN, kFirst));
    // SDL gives finger positions as fractions of the window: 0.25 * 1600 = 400, and (1 - 0.75) *
    // 900 = 225 from the bottom.
    EXPECT_EQ(Input::PointerPosition(), Vec2(400, 225));
    Send(Finger(SDL_FINGERDOWN, kSecond));
    Send(Finger(SDL_FINGERUP, kSecond));
    EXPECT_TRUE(Input::IsHeld());
    Send(Finger(SDL_FINGERUP, kFirst));
    EXPECT_TRUE(Input::WasReleased());
}

TEST_F(WindowInput, LosingTheFocusCancelsAPress) {
    for (const SDL_Event& press : {Button(SDL_MOUSEBUTTONDOWN), Finger(SDL_FINGERDOWN, 1)}) {
        Send(press);
        // No button or finger is lifted here; the loss of focus alone has to end the press.
        Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
        EXPECT_TRUE(Input::WasCanceled());
        EXPECT_FALSE(Input::IsHeld());
    }
}

TEST_F(WindowInput, KeysAndTypingComeThrough) {
    for (const auto& [code, key] :
         {std::pair{SDLK_z, Key::Z}, {SDLK_9, Key::Digit9}, {SDLK_KP_ENTER, Key::Return}}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_TRUE(Input::WasPressed(key)) << code;
    }
    // 14 characters of 3 bytes each make 42 bytes, more than the 32 that SDL's plain editing event
    // holds, hence the extended event.
    std::string converting = "せんしゃたいのたいちょうさん";
    Send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = converting.data()}});
    EXPECT_EQ(std::get<CompositionEvent>(Input::Events()[0]).text, converting);
    Send({.text = {.type = SDL_TEXTINPUT, .text = "隊長"}});
    EXPECT_EQ(std::get<TextEvent>(Input::Events()[0]).text, "隊長");
}

}  // namespace
}  // namespace hexfront::platform
