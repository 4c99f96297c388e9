#pragma once
// What the player does, as the game reads it: the axes "Horizontal" and "Vertical" (arrows or
// WASD plus a gamepad's left stick), key presses (Escape is the device's back key), the pointer
// and touches (the mouse acts as one finger), typed text, and the virtual axes that an
// on-screen joystick offers.
//
// Backends feed it what happened; the engine calls BeginFrame after every frame, so a press lasts
// the frame it was seen in. The headless backend reports nothing, so tests feed it the same way.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/mathf.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last played with: keys, a pad, or fingers on the screen.
enum class InputDevice { Keys, Pad, Touch };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};  // screen pixels, origin at the bottom left
    TouchPhase phase = TouchPhase::Began;
};

// One pointer happening of this frame, in the order it happened (for the UI's routing).
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;  // the mouse is pointer 0; touches are 1 + their finger index
    Vector2 position{0, 0};
};

class Input {
public:
    static constexpr int kMaxTouches = 10;

    // Axes "Horizontal" (x, right positive) and "Vertical" (z, forward positive), in [-1, 1].
    // Keys give -1, 0 or 1; the stick gives its deflection past a dead zone.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    static bool GetKey(KeyCode k) { return Idx(k) >= 0 && _held[Idx(k)]; }
    static bool GetKeyDown(KeyCode k) { return Idx(k) >= 0 && _down[Idx(k)]; }
    static bool GetKeyUp(KeyCode k) { return Idx(k) >= 0 && _up[Idx(k)]; }
    static bool anyKeyDown() { return _anyDown; }

    // Mouse.
    static Vector2 mousePosition() { return _mouse; }
    static bool GetMouseButton(int b) { return b >= 0 && b < 3 && _mouseHeld[b]; }
    static bool GetMouseButtonDown(int b) { return b >= 0 && b < 3 && _mouseDown[b]; }
    static bool GetMouseButtonUp(int b) { return b >= 0 && b < 3 && _mouseUp[b]; }

    // Touches held or ended this frame; the mouse with its left button held counts as one.
    static int touchCount() { return _touchCount; }
    static Touch GetTouch(int i) { return i >= 0 && i < _touchCount ? _touches[i] : Touch{}; }
    static const std::vector<PointerEvent>& pointerEvents() { return _pointerEvents; }

    // Text typed this frame (UTF-8).
    static const std::string& inputString() { return _text; }
    // Everything a text field must replay of this frame, in the order it happened: the typed
    // text, a '\b' for every press (and key repeat) of Backspace and a '\r' for every Return.
    // Several presses of one key within a frame each count here, where GetKeyDown sees one.
    static const std::string& textEdits() { return _edits; }
    static constexpr char kBackspace = '\b';
    static constexpr char kReturn = '\r';

    // The on-screen joystick's axes, set by the touch control and read by movement.
    static void SetVirtualAxis(std::string_view name, float value);
    static float GetVirtualAxis(std::string_view name);

    // What the player has to play with: a game pad connected now, and a touch screen (told by
    // the system, or by a finger having touched it).
    static bool gamepadConnected() { return _gamepad; }
    static bool touchScreen() { return _touchScreen; }
    static void SetGamepadConnected(bool connected) { _gamepad = connected; }
    // A touch screen the system reports counts as in use until a key or the pad is.
    static void SetTouchScreen(bool touch) {
        _touchScreen = touch;
        if (touch) _lastDevice = InputDevice::Touch;
    }
    // The device of the latest press: a finger down, a key (the back key aside, which touch
    // devices have too), a pad's button or stick. Keys until anything says otherwise.
    static InputDevice lastDevice() { return _lastDevice; }
    static void SetLastDevice(InputDevice d) { _lastDevice = d; }

    // Counts input frames for the whole run (never reset), so a press can be told from one of
    // an earlier frame that happens to share its frame number.
    static unsigned frameSerial() { return _frameSerial; }

    // --- backend side ---
    static void BeginFrame();
    static void SetKey(KeyCode k, bool down);
    static void SetStick(float x, float y);  // left stick, y up positive, after the dead zone
    static void SetMousePosition(Vector2 p);
    // A press or release where it happened (no separate move is reported).
    static void SetMouseButton(int button, bool down, Vector2 p);
    static void TouchDown(int finger, Vector2 p);
    static void TouchMove(int finger, Vector2 p);
    static void TouchUp(int finger, Vector2 p);
    static void AddText(std::string_view utf8);
    // The system's key repeat of a held key: not a new press, but it edits text again.
    static void RepeatKey(KeyCode k);
    // Everything released (focus lost, scene tests).
    static void Reset();

private:
    static int Idx(KeyCode k) {
        int i = static_cast<int>(k);
        return i > 0 && i < static_cast<int>(KeyCode::Count) ? i : -1;
    }
    static int FindTouch(int finger);
    static void AddEditKey(KeyCode k);
    static void Pointer(PointerEvent::Type t, int id, Vector2 p);

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static inline std::array<bool, kKeys> _held{}, _down{}, _up{};
    static inline bool _anyDown = false;
    static inline Vector2 _mouse{0, 0};
    static inline std::array<bool, 3> _mouseHeld{}, _mouseDown{}, _mouseUp{};
    static inline float _stickX = 0, _stickY = 0;
    static inline float _virtualH = 0, _virtualV = 0;
    static inline std::array<Touch, kMaxTouches + 1> _touches{};
    static inline int _touchCount = 0;
    static inline std::vector<PointerEvent> _pointerEvents;
    static inline std::string _text;
    static inline std::string _edits;
    static inline unsigned _frameSerial = 1;
    static inline bool _gamepad = false, _touchScreen = false;
    static inline InputDevice _lastDevice = InputDevice::Keys;
};
