// Keys, sticks, touches and text through SDL's events into the game's axes and presses.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/null_input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/screen.h"
#include "platform/window/window.h"
#include "tests/test_support.h"

namespace {
// Builds a keyboard event with all other fields zeroed, so the repeat field stays 0 even where a
// test sends a second key-down as auto-repeat. The input code then has to recognise the repeat
// from the key already being held.
SDL_Event Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
// Takes x and y as SDL gives them for touches: fractions of the window from 0 to 1, with y growing
// downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

// Input and Screen are static state shared by the whole process, so each test resets Input on the
// way in and again on the way out. SetUp brings the engine up first and SDL second; TearDown
// undoes them in the opposite order.
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL otherwise ignores joystick changes while the process has windows and none of them
        // holds keyboard focus, which would leave the virtual gamepad's stick at rest.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Input::Reset();
        // The touch and mouse tests work out their expected pixels from this size.
        Screen::Reset(1280, 720);
    }
    void TearDown() override {
        Input::Reset();
        // Only what SetUp started: a render test's window in the same process stays open.
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
        EngineTest::TearDown();
    }
};

TEST_F(InputTest, ArrowsAndWasdDriveBothAxes) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float h, v;
    };
    // Opposite keys cancel (-1 + 1 = 0), and a diagonal gives the full 1 on both axes rather than
    // being scaled to unit length.
    const Case cases[] = {
        {{SDLK_RIGHT}, 1, 0}, {{SDLK_d}, 1, 0},   {{SDLK_LEFT}, -1, 0}, {{SDLK_a}, -1, 0},
        {{SDLK_UP}, 0, 1},    {{SDLK_w}, 0, 1},   {{SDLK_DOWN}, 0, -1}, {{SDLK_s}, 0, -1},
        {{SDLK_LEFT, SDLK_RIGHT}, 0, 0},          {{SDLK_w, SDLK_d}, 1, 1},
        {{SDLK_RIGHT, SDLK_d}, 1, 0},  // two keys for one direction do not add up
    };
    SdlInput input;
    for (const Case& c : cases) {
        // Starts every case with no key held, so a failed case cannot carry over into the next.
        Input::Reset();
        for (SDL_Keycode k : c.held) input.HandleEvent(Key(k, true));
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.h);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.v);
        for (SDL_Keycode k : c.held) input.HandleEvent(Key(k, false));
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    }
    // An axis name with no input behind it reads as zero.
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
}

TEST_F(InputTest, EscapeIsTheBackKeyAndAPressLastsOneFrame) {
    SdlInput input;
    input.HandleEvent(Key(SDLK_ESCAPE, true));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();  // the next frame
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    input.HandleEvent(Key(SDLK_ESCAPE, true));  // key repeat is no new press
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // This release is needed for the check on the back key: Escape is up again, so the next
    // key-down counts as a new press although no new frame has begun.
    input.HandleEvent(Key(SDLK_ESCAPE, false));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // Android's back key arrives as AC_BACK and means the same.
    input.HandleEvent(Key(SDLK_AC_BACK, true));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, EventsPushedIntoSdlsQueueReachTheGameThroughTheFrame) {
    SdlInput input;
    // The engine is handed the address of a local object, so it has to be removed again before the
    // test returns. An ASSERT between here and the removal could leave early and skip it.
    Engine::Get().AddSystem(&input);
    LoadScene("Keys", [] {});
    SDL_Event e = Key(SDLK_F12, true);
    SDL_PushEvent(&e);
    Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::F12));
    // The second step starts a new frame with no new event, which ends the press.
    Step(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F12));
    Engine::Get().RemoveSystem(&input);
}

TEST_F(InputTest, AVirtualGamepadsLeftStickDrivesTheSameAxes) {
    // Returns a device index, negative on failure. The device must exist before SdlInput is
    // constructed, as the constructor opens what is present.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr);
    SdlInput input;  // opens the controllers present
    struct Case {
        Sint16 x, y;
        float h, v;
    };
    // Beyond the dead zone the value is rescaled to start from 0 at its edge and still reach 1 at
    // full tilt. With a dead zone of 0.2, for example, half tilt would give (0.5 - 0.2) / 0.8 =
    // 0.375. Each axis is treated on its own, so a corner reads -1 on both.
    const Case cases[] = {
        {32767, 0, 1, 0},
        {0, -32768, 0, 1},                // SDL's stick up is negative y; "Vertical" up is positive
        {3000, 3000, 0, 0},               // inside the dead zone
        {-32768, 32767, -1, -1},
        {16384, 0, (0.5f - SdlInput::kDeadZone) / (1 - SdlInput::kDeadZone), 0},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        // SDL holds back values set on a virtual joystick until its next joystick update, so the
        // axes are read only after this call.
        input.OnInput();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.h, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.v, 1e-3f) << c.x << "," << c.y;
    }
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    Input::SetGamepadConnected(false);  // the pad is gone; later tests start without one
}

TEST_F(InputTest, TheTouchJoysticksAxesAreApartFromTheStandardOnes) {
    Input::SetVirtualAxis("Horizontal", 0.4f);
    Input::SetVirtualAxis("Vertical", -3.0f);
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.4f);
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Vertical"), -1.0f);  // clamped
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.4f);  // held until the joystick lets go
    // Since a new frame does not clear a virtual axis, letting go has to be an explicit zero.
    Input::SetVirtualAxis("Horizontal", 0);
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TwoFingersAreTrackedApartThroughTheirPhases) {
    SdlInput input;
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f));  // lower left: the joystick
    input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.8f));  // lower right: a shot button
    ASSERT_EQ(Input::touchCount(), 2);
    Touch a = Input::GetTouch(0);
    EXPECT_EQ(a.phase, TouchPhase::Began);
    // 0.1 x 1280 = 128 across; the height is flipped, (1 - 0.9) x 720 = 72.
    EXPECT_NEAR(a.position.x, 128, 1e-3f);
    EXPECT_NEAR(a.position.y, 72, 1e-3f);  // origin at the bottom left
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_NE(Input::pointerEvents()[0].pointerId, Input::pointerEvents()[1].pointerId);
    Input::BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERMOTION, 1, 0.15f, 0.9f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // A lifted finger stays in the list as Ended for the rest of the frame, and the next
    // BeginFrame drops it.
    input.HandleEvent(Finger(SDL_FINGERUP, 2, 0.9f, 0.8f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position.x, 0.15f * 1280);
}

// Browsers hand out finger ids of any size; ids that share a remainder must stay two fingers.
TEST_F(InputTest, FingersWithAnyIdsKeepTheirOwnTouches) {
    SdlInput input;
    // All three ids leave 1 when divided by 10, and the last is too large for a signed 32-bit
    // integer.
    const SDL_FingerID thumb = 1, tap = 11, large = 4000000011LL;
    input.HandleEvent(Finger(SDL_FINGERDOWN, thumb, 0.1f, 0.9f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, tap, 0.9f, 0.8f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    Input::BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERUP, tap, 0.9f, 0.8f));  // the shot tap lifts; the thumb holds
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    input.HandleEvent(Finger(SDL_FINGERDOWN, large, 0.8f, 0.8f));  // the freed number is taken again
    input.HandleEvent(Finger(SDL_FINGERMOTION, thumb, 0.2f, 0.9f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0.2f * 1280, 1e-3f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // A finger the game never saw come down is not a touch.
    input.HandleEvent(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    // A release for an unknown id must not end one of the two touches still tracked.
    input.HandleEvent(Finger(SDL_FINGERUP, 78, 0.5f, 0.5f));
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, FingersPastTheMostTheGameTracksAreLeftOut) {
    SdlInput input;
    for (int i = 0; i < Input::kMaxTouches + 2; ++i) input.HandleEvent(Finger(SDL_FINGERDOWN, 100 + i, 0.5f, 0.5f));
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    Input::BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERUP, 100, 0.5f, 0.5f));
    // This finger was the first one past the limit, so only the release of finger 100 frees a
    // place. The other untracked finger, still down, is not moved into it: the count ends one
    // below the limit.
    input.HandleEvent(Finger(SDL_FINGERUP, 100 + Input::kMaxTouches, 0.5f, 0.5f));  // never had a number
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches - 1);
}

TEST_F(InputTest, TheMouseActsAsOneFingerAndTextArrives) {
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 700;
    input.HandleEvent(e);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // Mouse positions come in pixels from the top, so 720 - 700 = 20 from the bottom.
    EXPECT_NEAR(Input::GetTouch(0).position.y, 20, 1e-3f);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "Ana");
    input.HandleEvent(t);
    EXPECT_EQ(Input::inputString(), "Ana");
    // Reuses the press event, so the button and position are unchanged. Press and release fall
    // within one frame, and the touch then reads Ended.
    e.type = SDL_MOUSEBUTTONUP;
    input.HandleEvent(e);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

namespace {
// Records every pause call in order, so a repeated notification shows up as an extra entry.
class PauseProbe : public Component {
public:
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}
}  // namespace

// The game is paused while the window is unfocused or minimised, and components hear only of
// changes in that combined state. Losing focus sends true, minimising and restoring send nothing,
// and regaining focus sends false.
TEST_F(InputTest, FocusLossAndMinimisingPauseTheGameOnce) {
    LoadScene("Pause", [] {});
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    Window window;  // not opened: only its event handling is used
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(probe->seen, (std::vector<bool>{true}));  // still unfocused
    window.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A quit event only raises a flag on the engine, which the test can read afterwards.
    window.HandleEvent(quit);
    EXPECT_TRUE(Engine::Get().quitRequested);
}
