#pragma once
// Keeps a high ball in the match camera's frame: while the ball flies (or is about to fly)
// above the top of the view, the camera tilts up a few degrees, gently, and settles back once
// the ball comes down. It works on top of whatever else places the camera (the match's opening
// move, the rig that follows the player): each frame it takes the pose it finds, unless that is
// the pose it left itself, as the one to tilt from.
#include "platform/component.h"
#include "platform/mathf.h"

class BallCameraFraming : public Component {
public:
    // The ball is kept at least this far inside the top edge of the view (the scoreboard and
    // the pause button sit there).
    static constexpr float kTopMargin = 3.0f;
    // Never more than this: the player's figure at the bottom of the view stays in it.
    static constexpr float kMaxTilt = 10.0f;
    // How quickly the tilt follows what is wanted, per second.
    static constexpr float kEase = 5.0f;

    void LateUpdate() override;

    // Degrees of upward tilt applied now.
    float tilt() const { return _tilt; }

private:
    // The tilt wanted for a ball at a world position, seen from the base pose.
    float TiltFor(const Vector3& point) const;
    float WantedTilt() const;

    bool _hasBase = false;
    Vector3 _basePosition{0, 0, 0};
    Quaternion _baseRotation{1, 0, 0, 0};
    Vector3 _leftPosition{0, 0, 0};
    Quaternion _leftRotation{1, 0, 0, 0};
    float _tilt = 0.0f;
};
