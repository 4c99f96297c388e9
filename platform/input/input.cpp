/*
 * Turns the calls a backend makes into state the game can poll. Setters keep levels, such as held
 * keys, apart from this frame's edges, and also append to the pointer list and the text.
 * BeginFrame drops the edges and lists but keeps the levels, so it has to run between one frame's
 * readers and the next frame's events. The left mouse button is stored twice, as a button and as a
 * touch with its own finger id.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace {
// The mouse's finger id in the touch list, apart from real fingers.
constexpr int kMouseFinger = -1;
}  // namespace

// Opposite keys cancel, and the sum is clamped because keys and stick add up: Right held with the
// stick at 0.5 gives 1.5, read as 1, while Right with the stick at -0.25 gives 0.75. The virtual
// axes are not part of the sum.
float Input::GetAxis(std::string_view name) {
    auto key = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal") {
        float k = key(KeyCode::RightArrow, KeyCode::D) - key(KeyCode::LeftArrow, KeyCode::A);
        return Mathf::Clamp(k + _stickX, -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        float k = key(KeyCode::UpArrow, KeyCode::W) - key(KeyCode::DownArrow, KeyCode::S);
        return Mathf::Clamp(k + _stickY, -1.0f, 1.0f);
    }
    return 0.0f;
}

// The value stays until the next call or Reset, as BeginFrame leaves it alone. An unknown name
// changes nothing.
void Input::SetVirtualAxis(std::string_view name, float value) {
    value = Mathf::Clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal") _virtualH = value;
    if (name == "Vertical") _virtualV = value;
}

float Input::GetVirtualAxis(std::string_view name) {
    if (name == "Horizontal") return _virtualH;
    if (name == "Vertical") return _virtualV;
    return 0.0f;
}

void Input::BeginFrame() {
    ++_frameSerial;
    _down.fill(false);
    _up.fill(false);
    _mouseDown.fill(false);
    _mouseUp.fill(false);
    _anyDown = false;
    _text.clear();
    _edits.clear();
    _pointerEvents.clear();
    // Ended touches leave the list; the others are stationary until they move.
    int w = 0;
    // Compacts the list in place and keeps its order. w never passes i, so no entry is overwritten
    // before it has been read.
    for (int i = 0; i < _touchCount; ++i) {
        Touch t = _touches[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        _touches[w++] = t;
    }
    _touchCount = w;
}

// A press and release within one frame leave the key not held but set both edges, so GetKeyDown
// still sees a quick tap.
void Input::SetKey(KeyCode k, bool down) {
    int i = Idx(k);
    if (i < 0 || _held[i] == down) return;  // key repeat is not a new press
    _held[i] = down;
    (down ? _down : _up)[i] = true;
    if (down) _anyDown = true;
    if (down && k != KeyCode::Escape) _lastDevice = InputDevice::Keys;
    // Each press edits text, even the second of two within one frame.
    if (down) AddEditKey(k);
}

void Input::SetStick(float x, float y) {
    _stickX = Mathf::Clamp(x, -1.0f, 1.0f);
    _stickY = Mathf::Clamp(y, -1.0f, 1.0f);
    if (_stickX != 0 || _stickY != 0) _lastDevice = InputDevice::Pad;
}

int Input::FindTouch(int finger) {
    for (int i = 0; i < _touchCount; ++i)
        if (_touches[i].fingerId == finger) return i;
    return -1;
}

void Input::Pointer(PointerEvent::Type t, int id, Vector2 p) {
    // Past 64 events a frame the rest are dropped from this list only; the callers still update
    // buttons and touches.
    if (_pointerEvents.size() < 64) _pointerEvents.push_back({t, id, p});
}

void Input::SetMousePosition(Vector2 p) {
    if (p == _mouse) return;
    _mouse = p;
    if (_mouseHeld[0]) {
        int i = FindTouch(kMouseFinger);
        if (i >= 0) {
            _touches[i].position = p;
            // A touch that began this frame stays Began even if it moves, or readers would miss
            // its start.
            if (_touches[i].phase != TouchPhase::Began) _touches[i].phase = TouchPhase::Moved;
        }
    }
    Pointer(PointerEvent::Type::Move, 0, p);
}

void Input::SetMouseButton(int b, bool down, Vector2 p) {
    _mouse = p;
    if (b < 0 || b >= 3 || _mouseHeld[b] == down) return;
    _mouseHeld[b] = down;
    (down ? _mouseDown : _mouseUp)[b] = true;
    if (b != 0) return;
    Pointer(down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0, _mouse);
    int i = FindTouch(kMouseFinger);
    // The array has one entry more than kMaxTouches, which leaves room for the mouse beside ten
    // fingers.
    if (down && i < 0 && _touchCount < static_cast<int>(_touches.size()))
        _touches[_touchCount++] = {kMouseFinger, _mouse, TouchPhase::Began};
    else if (!down && i >= 0)
        _touches[i] = {kMouseFinger, _mouse, TouchPhase::Ended};
}

void Input::TouchDown(int finger, Vector2 p) {
    _touchScreen = true;
    _lastDevice = InputDevice::Touch;
    Pointer(PointerEvent::Type::Down, 1 + finger, p);
    int i = FindTouch(finger);
    // A finger number can come down again in the frame it lifted, while its ended entry is still
    // listed. Reusing that entry keeps one per finger.
    if (i >= 0) {
        _touches[i] = {finger, p, TouchPhase::Began};
    } else if (_touchCount < static_cast<int>(_touches.size())) {
        _touches[_touchCount++] = {finger, p, TouchPhase::Began};
    }
}

void Input::TouchMove(int finger, Vector2 p) {
    Pointer(PointerEvent::Type::Move, 1 + finger, p);
    int i = FindTouch(finger);
    if (i < 0) return;
    _touches[i].position = p;
    if (_touches[i].phase != TouchPhase::Began) _touches[i].phase = TouchPhase::Moved;
}

void Input::TouchUp(int finger, Vector2 p) {
    Pointer(PointerEvent::Type::Up, 1 + finger, p);
    int i = FindTouch(finger);
    if (i < 0) return;
    _touches[i].position = p;
    // The entry stays listed so this frame's readers see the end; BeginFrame removes it.
    _touches[i].phase = TouchPhase::Ended;
}

namespace {
// Far more than anyone types in a frame; a flood past it is dropped whole events at a time.
constexpr size_t kTypedPerFrame = 1024;
}  // namespace

void Input::AddText(std::string_view utf8) {
    // Dropping the whole event avoids cutting a UTF-8 character in two. _edits receives all that
    // _text does, so this check bounds both.
    if (_edits.size() + utf8.size() > kTypedPerFrame) return;
    _text.append(utf8);
    _edits.append(utf8);
}

void Input::AddEditKey(KeyCode k) {
    if (_edits.size() >= kTypedPerFrame) return;
    if (k == KeyCode::Backspace) _edits.push_back(kBackspace);
    if (k == KeyCode::Return) _edits.push_back(kReturn);
}

void Input::RepeatKey(KeyCode k) {
    if (GetKey(k)) AddEditKey(k);
}

// Nothing is reported as released: touches vanish without an Ended phase, and BeginFrame wipes the
// key and button edges. The mouse position and last device stay.
void Input::Reset() {
    _held.fill(false);
    _mouseHeld.fill(false);
    _stickX = _stickY = 0;
    _virtualH = _virtualV = 0;
    _touchCount = 0;
    BeginFrame();
}
