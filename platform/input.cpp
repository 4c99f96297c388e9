#include "platform/input.h"

#include "platform/mathf.h"

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
bool g_held[kKeys] = {};
bool g_down[kKeys] = {};
float g_horizontal = 0.0f, g_vertical = 0.0f;
int Index(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : 0;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return g_down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return g_held[Index(key)]; }

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") return g_horizontal;
    if (name == "Vertical") return g_vertical;
    return 0.0f;
}

void Input::EndFrame() {
    for (bool& d : g_down) d = false;
}

void Input::SetKey(KeyCode key, bool down) {
    int i = Index(key);
    if (i == 0) return;
    if (down && !g_held[i]) g_down[i] = true;
    g_held[i] = down;
}

void Input::SetAxis(std::string_view name, float value) {
    value = Mathf::Clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal") g_horizontal = value;
    if (name == "Vertical") g_vertical = value;
}

void Input::Clear() {
    for (int i = 0; i < kKeys; ++i) g_held[i] = g_down[i] = false;
    g_horizontal = g_vertical = 0.0f;
}
