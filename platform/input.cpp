/*
 * Holds key, axis, mouse and text state at file level, written by a backend through the setters
 * and read by the game through the getters. Presses, pointer events and text pile up until
 * EndFrame empties them, so feeding has to come before the game reads and EndFrame after it. Held
 * keys, axes and the mouse position stay as last set. The virtual axes are stored apart, and
 * GetAxis does not mix them in.
 */
#include "platform/input.h"

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
// A frame never carries more pointer happenings than this; the rest are dropped, so a flood of
// touch events cannot grow memory.
constexpr size_t kMaxPointerEvents = 64;
constexpr size_t kMaxText = 256;
bool g_held[kKeys] = {};
bool g_down[kKeys] = {};
float g_horizontal = 0.0f, g_vertical = 0.0f;
float g_virtualH = 0.0f, g_virtualV = 0.0f;
bool g_mouseHeld = false;
Vector2 g_mouse{0, 0};
std::vector<PointerEvent>& Events() {
    static std::vector<PointerEvent> events = [] {
        std::vector<PointerEvent> v;
        // With the cap reserved up front no push reallocates, since clear() keeps the capacity.
        v.reserve(kMaxPointerEvents);
        return v;
    }();
    return events;
}
std::string& Text() {
    static std::string text;
    return text;
}
// Maps None and anything out of range to slot 0. SetKey refuses to write that slot, so it stays
// false and the getters can index with the result directly.
int Index(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : 0;
}
void Pointer(PointerEvent::Type t, int id, Vector2 p) {
    if (Events().size() < kMaxPointerEvents) Events().push_back({t, id, p});
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return g_down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return g_held[Index(key)]; }

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") return g_horizontal;
    if (name == "Vertical") return g_vertical;
    return 0.0f;
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    value = Mathf::Clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal") g_virtualH = value;
    if (name == "Vertical") g_virtualV = value;
}

float Input::GetVirtualAxis(std::string_view name) {
    if (name == "Horizontal") return g_virtualH;
    if (name == "Vertical") return g_virtualV;
    return 0.0f;
}

const std::vector<PointerEvent>& Input::pointerEvents() { return Events(); }
Vector2 Input::mousePosition() { return g_mouse; }
const std::string& Input::inputString() { return Text(); }

void Input::EndFrame() {
    for (bool& d : g_down) d = false;
    Events().clear();
    Text().clear();
}

void Input::SetKey(KeyCode key, bool down) {
    int i = Index(key);
    if (i == 0) return;
    // Only the change from up to down is a press, so key repeat adds none. A press and release
    // within one frame still leaves g_down true.
    if (down && !g_held[i]) g_down[i] = true;
    g_held[i] = down;
}

void Input::SetAxis(std::string_view name, float value) {
    value = Mathf::Clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal") g_horizontal = value;
    if (name == "Vertical") g_vertical = value;
}

void Input::SetMousePosition(Vector2 p) {
    if (p == g_mouse) return;
    g_mouse = p;
    Pointer(PointerEvent::Type::Move, 0, p);
}

void Input::SetMouseButton(int button, bool down, Vector2 p) {
    // Stored before the early return, so the other buttons update the position too, without
    // queueing an event.
    g_mouse = p;
    if (button != 0 || g_mouseHeld == down) return;
    g_mouseHeld = down;
    Pointer(down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0, p);
}

void Input::TouchDown(int finger, Vector2 p) { Pointer(PointerEvent::Type::Down, 1 + finger, p); }
void Input::TouchMove(int finger, Vector2 p) { Pointer(PointerEvent::Type::Move, 1 + finger, p); }
void Input::TouchUp(int finger, Vector2 p) { Pointer(PointerEvent::Type::Up, 1 + finger, p); }

void Input::AddText(std::string_view utf8) {
    // A chunk that does not fit is dropped whole, so no UTF-8 character is cut: with 250 bytes
    // stored, 6 more fit and 7 do not.
    if (Text().size() + utf8.size() <= kMaxText) Text().append(utf8);
}

void Input::Clear() {
    for (int i = 0; i < kKeys; ++i) g_held[i] = g_down[i] = false;
    g_horizontal = g_vertical = 0.0f;
    g_virtualH = g_virtualV = 0.0f;
    g_mouseHeld = false;
    Events().clear();
    Text().clear();
}
