#pragma once
// Keys, axes and pointers as the game reads them. A backend (SDL, or the tests) feeds the state
// before each frame's Update; game code only reads.
#include <string_view>

enum class KeyCode : int {
    None = 0,
    Escape,  // the device's back key
    Space,
    Return,
    Z,
    X,
    C,
    F11,
    F12,
    Count,
};

class Input {
public:
    // Pressed this frame.
    static bool GetKeyDown(KeyCode key);
    // Held.
    static bool GetKey(KeyCode key);
    // "Horizontal" and "Vertical", each in [-1, 1]; 0 for any other name.
    static float GetAxis(std::string_view name);

    // Backend side.
    static void EndFrame();  // clears the pressed-this-frame flags; the engine calls it after each frame
    static void SetKey(KeyCode key, bool down);
    static void SetAxis(std::string_view name, float value);
    static void Clear();
};
