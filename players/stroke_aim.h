#pragma once
// What the opponent and the ball machine share when they strike: creating the slice copy at
// their feet, aiming it and handing it to the ball.
#include "platform/mathf.h"

class GameObject;
class Transform;
class BallTrajectory;

namespace StrokeAim {
// Heading in degrees, in [0, 360), of the horizontal direction from one point to another.
float HeadingTo(const Vector3& from, const Vector3& to);
// Turns a transform to look at a point, keeping only the heading.
void FaceFlat(Transform* t, const Vector3& target);
// Where the opponent or the machine runs while the ball is in play: the ball's x, and its depth
// once it is past the net limit (the net line + 1), else 5 behind that limit. netLimit gets c.
Vector3 RunTarget(const Vector3& ball, float netLineZ, float& netLimit);
// A copy of the slice trajectory template at (x, ground height, z); nullptr if there is none.
GameObject* CreateSliceCopy(const Vector3& hitterPosition);
// The serve rule: look at the target, turn by -1 or 0 degrees, keep only the heading.
void AimServeRule(Transform* copy, const Vector3& target);
// Puts the struck ball where the swing meets it: at the top of the serve's toss while that
// shows (so the real ball takes over from its stand-in without a jump), else at the racket head.
void PlaceAtContact(Transform* racketHead);
// Takes the ball from wherever it is to the hitter, under the court object, and sends it
// along the copy's trajectory. With a racket head the ball leaves from the racket (or the top
// of the toss) instead of the hitter's feet.
void LaunchBall(GameObject* copy, Transform* hitter, float speedMultiplier, Transform* racketHead = nullptr);
}  // namespace StrokeAim
