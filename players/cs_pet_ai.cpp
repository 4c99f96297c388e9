#include "players/cs_pet_ai.h"

#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/time.h"
#include "players/cs_player.h"
#include "players/cs_setting.h"

namespace {
// From one unit ahead of the figure: one unit toward -x, 1.5 up and one toward -z, in world
// axes, so the bird rides above the figure's back left shoulder from the camera's side.
const Vector3 kOffset{-1.0f, 1.5f, -1.0f};
}  // namespace

Vector3 csPetAI::TargetPoint(const Vector3& figurePosition, const Vector3& figureForward) {
    return figurePosition + Vec3::Normalized(figureForward) + kOffset;
}

void csPetAI::Awake() { myTransform = transform(); }

void csPetAI::Start() {
    myTransform = transform();
    _animation = GetComponent<Animation>();
    if (_animation && !csSetting::petStand01Animation.empty()) _animation->Play(csSetting::petStand01Animation);
}

void csPetAI::FollowPlayer() {
    // The figure is gone once the match leaves for the map, and before it is made.
    if (!GameModel::Player || !myTransform) return;
    Transform* figure = GameModel::Player->transform();
    Vector3 d = TargetPoint(figure->position(), figure->forward()) - myTransform->position();
    float length = glm::length(d);
    Vector3 direction = length > 1e-5f ? d / length : Vector3(0);
    if (length > kHoverDistance) {
        myTransform->SetRotation(Quat::Slerp(myTransform->rotation(), Quat::LookRotation(direction), kTurnFraction));
        myTransform->Translate(direction * movementSpeed * Time::fixedDeltaTime);
    }
    // Asking again while it plays lets the loop carry on.
    if (_animation && !csSetting::petStand01Animation.empty()) _animation->Play(csSetting::petStand01Animation);
}
