#pragma once
// The companion bird's flight: every physics step it heads for a point just ahead of the
// player's figure, up and to its back left, and hovers once it is within reach of that point.
#include "platform/component.h"
#include "platform/mathf.h"

class Animation;

class csPetAI : public Component {
public:
    // Farther than this from its point the bird flies; nearer, it hovers.
    static constexpr float kHoverDistance = 2.0f;
    // The share of the remaining turn taken each physics step (not scaled by time).
    static constexpr float kTurnFraction = 0.1f;

    Transform* myTransform = nullptr;
    float movementSpeed = 5.0f;  // units per second
    Animation* _animation = nullptr;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override { FollowPlayer(); }

    // One follow step.
    void FollowPlayer();
    // Where the bird heads for, from the figure's position and facing.
    static Vector3 TargetPoint(const Vector3& figurePosition, const Vector3& figureForward);
};
