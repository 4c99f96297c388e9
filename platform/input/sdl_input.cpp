/*
 * Drains SDL's event queue once per frame and turns each input event into a call on Input. OnInput
 * passes every event to HandleEvent, hands those it declines to onOtherEvent, and then has
 * PollControllers read the stick and d-pad as current state. Along the way key codes, window
 * coordinates and finger ids are mapped to the game's own. Controllers are held in a fixed set of
 * slots, filled at construction or on a device event and closed on removal or destruction.
 */
#include "platform/input/sdl_input.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/screen.h"

SdlInput::SdlInput() {
    // Touches are reported as touches; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
    if (SDL_GetNumTouchDevices() > 0) Input::SetTouchScreen(true);
}

SdlInput::~SdlInput() {
    for (auto*& c : _controllers)
        if (c) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
}

// The three range cases add an offset, so KeyCode must keep its letters, digits and function keys
// in unbroken runs in SDL's order: SDLK_d is 3 past SDLK_a and becomes KeyCode::A + 3. Other keys
// become None, which Input ignores.
KeyCode SdlInput::Translate(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back key arrives as AC_BACK
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// The divisors differ because a Sint16 runs from -32768 to 32767, and this way both ends reach
// exactly 1 in size. Rescaling lets the value grow from 0 at the edge of the dead zone instead of
// jumping to 0.2: raw -16384 is -0.5, and (0.5 - 0.2) / 0.8 gives -0.375.
float SdlInput::StickValue(Sint16 raw) {
    float v = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    float m = std::fabs(v);
    if (m < kDeadZone) return 0.0f;
    return std::copysign((m - kDeadZone) / (1.0f - kDeadZone), v);
}

// The render size may differ from the window's, so each axis is scaled before y is flipped. With
// an 800x600 window and a 1600x1200 screen, (100, 150) becomes (200, 900).
Vector2 SdlInput::ToScreen(float wx, float wy) {
    // Window pixels (origin top left) to render pixels (origin bottom left).
    float sx = static_cast<float>(Screen::width()) / Screen::windowWidth();
    float sy = static_cast<float>(Screen::height()) / Screen::windowHeight();
    return {wx * sx, Screen::height() - wy * sy};
}

// Joysticks SDL has no controller mapping for are skipped, and so is a controller that finds all
// four slots taken. A failed open leaves the slot null and therefore free.
void SdlInput::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    for (auto*& c : _controllers)
        if (!c) {
            c = SDL_GameControllerOpen(deviceIndex);
            return;
        }
}

// Takes SDL's instance id, which the removal event carries, and not the device index that
// OpenController gets. The loop goes on after a match: SDL counts repeated opens of one device, so
// each slot holding it needs its own close.
void SdlInput::CloseController(SDL_JoystickID id) {
    for (auto*& c : _controllers)
        if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) {
            SDL_GameControllerClose(c);
            c = nullptr;
        }
}

int SdlInput::FingerSlot(SDL_FingerID id, Uint32 type) {
    for (int i = 0; i < static_cast<int>(_fingerSlots.size()); ++i) {
        FingerSlotEntry& slot = _fingerSlots[i];
        if (!slot.held || slot.id != id) continue;
        // The slot is freed but its number still returned, so the caller can report the lift under
        // the number the finger had.
        if (type == SDL_FINGERUP) slot.held = false;
        return i;
    }
    // Only a finger coming down may claim a slot. If fingers 700 and 900 hold 0 and 1 and 700
    // lifts, the next finger gets 0 while 900 keeps 1.
    if (type != SDL_FINGERDOWN) return -1;
    for (int i = 0; i < static_cast<int>(_fingerSlots.size()); ++i)
        if (!_fingerSlots[i].held) {
            _fingerSlots[i] = {id, true};
            return i;
        }
    return -1;
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode k = Translate(e.key.keysym.sym);
            if (e.type == SDL_KEYDOWN && e.key.repeat)
                Input::RepeatKey(k);  // a held Backspace goes on deleting
            else
                Input::SetKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::AddText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes from touches are swallowed here too; true keeps them
            // from onOtherEvent.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::SetMousePosition(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // Every button other than left and right shares index 2.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                  ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are normalised to the window.
            Vector2 p{e.tfinger.x * Screen::width(), (1.0f - e.tfinger.y) * Screen::height()};
            // Look the slot up just once per event: a lift frees it, so a second lookup would
            // return -1.
            const int finger = FingerSlot(e.tfinger.fingerId, e.type);
            if (finger < 0) return true;
            if (e.type == SDL_FINGERDOWN) Input::TouchDown(finger, p);
            else if (e.type == SDL_FINGERMOTION) Input::TouchMove(finger, p);
            else Input::TouchUp(finger, p);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The controller's back button is the device's back key; A, B and X are the three
            // shots, as the keys Z (lob), X (slice) and C (volley).
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Buttons not listed set no key; the d-pad is read in PollControllers.
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_BACK: Input::SetKey(KeyCode::Escape, down); break;
                case SDL_CONTROLLER_BUTTON_A: Input::SetKey(KeyCode::Z, down); break;
                case SDL_CONTROLLER_BUTTON_B: Input::SetKey(KeyCode::X, down); break;
                case SDL_CONTROLLER_BUTTON_X: Input::SetKey(KeyCode::C, down); break;
                default: break;
            }
            // After SetKey, which takes the pad's shot buttons for keys.
            if (down) Input::SetLastDevice(InputDevice::Pad);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            return true;  // read as state in PollControllers
        default:
            return false;
    }
}

void SdlInput::PollControllers() {
    bool any = false;
    for (SDL_GameController* c : _controllers) any = any || c;
    Input::SetGamepadConnected(any);
    // Only the controller in the lowest filled slot steers; the return below ends the loop.
    for (SDL_GameController* c : _controllers) {
        if (!c) continue;
        float x = StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        // SDL's y grows downward; "Vertical" grows forward.
        float y = -StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        // A d-pad direction adds a full 1 and opposite ones cancel. Stick 0.5 with right pressed
        // makes 1.5, which SetStick clamps to 1.
        x += SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
             SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        y += SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) -
             SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        Input::SetStick(x, y);
        return;
    }
    // Without this, a controller unplugged while its stick was tilted would leave that tilt in
    // Input.
    Input::SetStick(0, 0);
}

void SdlInput::OnInput() {
    // The engine starts the input frame after each frame, so presses fed between frames (the
    // autoplay bot, tests) survive until this frame's Update.
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e) && onOtherEvent) onOtherEvent(e);
    // Comes after the loop, so controllers added or removed by this frame's events are already
    // opened or closed, and SDL's state is up to date.
    PollControllers();
}
