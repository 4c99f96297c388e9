#pragma once
// Keys, axes and pointers as the game reads them. A backend (SDL, or the tests) feeds the state
// before each frame's Update; game code only reads.
#include <string>
#include <string_view>
#include <vector>

#include "platform/mathf.h"

enum class KeyCode : int {
    None = 0,
    Escape,  // the device's back key
    Space,
    Return,
    Backspace,
    Z,
    X,
    C,
    F11,
    F12,
    Count,
};

// One pointer happening of this frame, in the order it happened (for the UI's routing).
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;  // the mouse is pointer 0; touches are 1 + their finger index
    Vector2 position{0, 0};  // screen pixels, origin at the bottom left
};

class Input {
public:
    // Pressed this frame.
    static bool GetKeyDown(KeyCode key);
    // Held.
    static bool GetKey(KeyCode key);
    // "Horizontal" and "Vertical", each in [-1, 1]; 0 for any other name.
    static float GetAxis(std::string_view name);

    // The on-screen joystick's axes, set by the touch control and read by movement.
    static void SetVirtualAxis(std::string_view name, float value);
    static float GetVirtualAxis(std::string_view name);

    // Pointer happenings of this frame and the mouse.
    static const std::vector<PointerEvent>& pointerEvents();
    static Vector2 mousePosition();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // Backend side.
    static void EndFrame();  // clears the this-frame state; the engine calls it after each frame
    static void SetKey(KeyCode key, bool down);
    static void SetAxis(std::string_view name, float value);
    static void SetMousePosition(Vector2 p);
    // A press or release where it happened; only the left button acts as a finger.
    static void SetMouseButton(int button, bool down, Vector2 p);
    static void TouchDown(int finger, Vector2 p);
    static void TouchMove(int finger, Vector2 p);
    static void TouchUp(int finger, Vector2 p);
    static void AddText(std::string_view utf8);
    static void Clear();
};
