#pragma once
// What a UI component implements to hear pointers. The event system sends a press to the
// topmost element under the pointer (or the nearest ancestor that listens), and every later
// move and the release of that pointer go to the same listeners, wherever the pointer is by
// then: each finger keeps its own target.
#include "platform/mathf.h"

class Canvas;

struct PointerEventData {
    int pointerId = 0;            // 0 the mouse, 1 + n the n-th finger
    Vector2 position{0, 0};       // canvas units
    Vector2 pressPosition{0, 0};  // where this pointer went down
    Vector2 delta{0, 0};          // since the last happening of this pointer
    bool pointerOver = false;     // still over the pressed element (up and drag)
    const Canvas* canvas = nullptr;
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Up over the same element it went down on.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    // Another element was pressed while this one was the selected one (text input focus).
    virtual void OnDeselect() {}

protected:
    IPointerHandler() = default;
    IPointerHandler(const IPointerHandler&) = default;
    // Forgets every pointer that holds this listener, so a listener that ends mid-press is
    // never called again.
    virtual ~IPointerHandler();
};
