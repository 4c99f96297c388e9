#pragma once
// Keeps an interface element over a point of the 3D world, as the main camera sees it: a word
// under the player's figure, a name tag over a figure. The element is anchored at its canvas's
// lower left and moved after the frame's motion, so it never lags a frame behind.
#include "platform/component.h"
#include "platform/mathf.h"

class Canvas;
class RectTransform;

class FollowWorldPoint : public Component {
public:
    Transform* target = nullptr;           // nothing to follow: the element stays where it is
    Vector3 worldOffset{0, 0, 0};          // added to the target's position
    Vector2 canvasOffset{0, 0};            // then moved by this many canvas units

    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* _rect = nullptr;
    Canvas* _canvas = nullptr;
};
