#pragma once
// What the win screens and the outros are made of: the court under open sky with the camera
// close in front of a spot on it, the player's figure cheering, the trophy on its plinth, the
// band of text at the top, and the slow black fade that ends an outro.
#include <string>

#include "platform/mathf.h"

class GameObject;
class Text;
class Transform;
struct Sprite;

namespace CelebrationSet {
// Ground, court, sky and sun; the camera stands `cameraOffset` from `spot`, looking at `lookAt`.
void BuildStage(const Vector3& spot, const Vector3& cameraOffset, const Vector3& lookAt);
// The player's figure jumping for joy, facing the camera, both arms up.
GameObject* CheeringFigure(const Vector3& at);
// A gold cup on a white plinth standing at `at`; the cup turns slowly when `spin` is set.
GameObject* Trophy(const Vector3& at, bool spin);
// A screen canvas with a rounded band at the top: the icon, then the large headline; and a
// smaller line near the bottom. Returns the headline's text.
Text* HeadlineCanvas(const Sprite* icon, const std::string& headline, const std::string& subtitle, Transform** canvas = nullptr);
// "+N GOLD" above that smaller line: what the match just won earned.
void GoldLine(Transform* canvas);
// A full-screen black overlay, hidden, that darkens over about four seconds once shown.
GameObject* SlowFadeToBlack();
}  // namespace CelebrationSet
