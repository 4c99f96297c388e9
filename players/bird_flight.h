#pragma once
// The companion bird's flight: every physics step it heads for a point beside and above the
// player's figure, over the shoulder on the side away from the ball (the left one, unless the
// ball is out on that side), and hovers once it is within reach of that point. Every frame it
// also keeps out of the camera's way (it never stays between the camera and the figure or the
// ball) and out of the racket's reach, however the figure swings.
#include "platform/component.h"
#include "platform/mathf.h"

class Animation;

class BirdFlight : public Component {
public:
    // Farther than this from its point the bird flies; nearer, it hovers. Close enough that it
    // stays beside the figure rather than drifting over it.
    static constexpr float kHoverDistance = 0.3f;
    // The share of the remaining turn taken each physics step (not scaled by time).
    static constexpr float kTurnFraction = 0.1f;
    // Its point: this far out to the side of the figure, this high, and a little ahead.
    static constexpr float kSideOffset = 1.4f;
    static constexpr float kHeight = 2.3f;
    static constexpr float kAhead = 0.3f;
    // The bird keeps to the left shoulder, away from the racket arm and its swings, and goes
    // over to the right only while the ball is this far out on the left.
    static constexpr float kBallFarLeft = 0.6f;
    // ...and comes back once the ball is no farther left than this.
    static constexpr float kBallBackFromLeft = 0.1f;
    // Seen from the camera the figure is kept clear of the bird by this much around its middle
    // line, the ball by this much, and the bird itself is about this wide.
    static constexpr float kFigureClearance = 0.45f;
    static constexpr float kBallClearance = 0.15f;
    static constexpr float kBirdRadius = 0.3f;
    // The racket's reach: arm and racket swing within this far of a point this high over the
    // figure's feet, whichever way they swing; the bird keeps out of that ball (and its own size).
    static constexpr float kSwingCentreHeight = 1.35f;
    static constexpr float kSwingReach = 1.3f;

    Transform* myTransform = nullptr;
    float movementSpeed = 5.0f;  // units per second
    Animation* _animation = nullptr;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override { FollowPlayer(); }
    void LateUpdate() override { KeepOutOfSight(); }

    // One follow step.
    void FollowPlayer();
    // Moves the bird out of every line of sight from the camera to the figure and the ball, and
    // out of the racket's reach.
    void KeepOutOfSight();
    // Where the bird heads for, from the figure's position and facing; side +1 is the figure's
    // right, -1 its left.
    static Vector3 TargetPoint(const Vector3& figurePosition, const Vector3& figureForward, float side);
    float side() const { return _side; }

private:
    void ChooseSide();
    float _side = -1.0f;
};
