#pragma once
// A started "GameTennis" scene with its interface, and a finger to press it with.
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/match_support.h"

class HudTest : public MatchTest {
protected:
    // The screen pixel at the middle of a UI element.
    static Vector2 ScreenPoint(const Component* c) {
        const RectTransform* rt = c->GetComponent<RectTransform>();
        const float s = Canvas::active().front()->scaleFactor();
        return rt->CanvasRect().center() * s;
    }
    void Tap(const Component* c, int finger = 0) {
        Input::TouchDown(finger, ScreenPoint(c));
        Input::TouchUp(finger, ScreenPoint(c));
        Step(1);
    }
};
