#include "players/bird_flight.h"

#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "players/player_figure.h"
#include "players/figure_settings.h"

namespace {
// The figure's facing and its right, level with the ground.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return Vec3::Normalized(v);
}
Vector3 RightOf(const Vector3& flatForward) { return {flatForward.z, 0, -flatForward.x}; }

// Pushes p out of the line of sight from the eye to a thing of the given radius at `at`: seen
// from the eye the thing covers radius x (the share of the way to it) at the depth of p, and p
// needs that much plus its own size. Beyond the thing, or behind the eye, p hides nothing.
Vector3 OutOfSight(const Vector3& eye, const Vector3& at, float radius, const Vector3& p, float ownRadius) {
    const Vector3 v = at - eye;
    const float lengthSq = glm::dot(v, v);
    if (lengthSq < 1e-6f) return p;
    const float share = glm::dot(p - eye, v) / lengthSq;
    if (share <= 0.0f || share >= 1.0f) return p;
    const Vector3 onLine = eye + v * share;
    const Vector3 off = p - onLine;
    const float need = radius * share + ownRadius;
    const float distance = glm::length(off);
    if (distance >= need) return p;
    // Straight in line: step aside, across the line and level with the ground.
    const Vector3 away = distance > 1e-4f ? off / distance : Vec3::Normalized(glm::cross(Vec3::up, v));
    return onLine + away * need;
}

// Whether the straight way from a to b passes within `radius` of `centre`.
bool SegmentEntersBall(const Vector3& a, const Vector3& b, const Vector3& centre, float radius) {
    const Vector3 d = b - a;
    const float lengthSq = glm::dot(d, d);
    const float t = lengthSq > 1e-8f ? Mathf::Clamp01(glm::dot(centre - a, d) / lengthSq) : 0.0f;
    return Vec3::Distance(a + d * t, centre) < radius;
}

// Pushes p out of the ball of the given radius about `centre`, straight away from it (upward
// when at its very centre).
Vector3 OutOfReach(const Vector3& centre, float radius, const Vector3& p) {
    const Vector3 off = p - centre;
    const float distance = glm::length(off);
    if (distance >= radius) return p;
    return centre + (distance > 1e-4f ? off / distance : Vec3::up) * radius;
}
}  // namespace

Vector3 BirdFlight::TargetPoint(const Vector3& figurePosition, const Vector3& figureForward, float side) {
    const Vector3 forward = Flat(figureForward);
    return figurePosition + forward * kAhead + RightOf(forward) * (side * kSideOffset) + Vector3(0, kHeight, 0);
}

void BirdFlight::Awake() { myTransform = transform(); }

void BirdFlight::Start() {
    myTransform = transform();
    _animation = GetComponent<Animation>();
    if (_animation && !FigureSettings::petStand01Animation.empty()) _animation->Play(FigureSettings::petStand01Animation);
}

void BirdFlight::ChooseSide() {
    Transform* figure = GameModel::Player->transform();
    const Vector3 right = RightOf(Flat(figure->forward()));
    float across = 0.0f;  // how far the ball is to the figure's right
    if (TennisBall* ball = TennisBall::Instance) across = glm::dot(ball->transform()->position() - figure->position(), right);
    if (_side < 0.0f && across < -kBallFarLeft)
        _side = 1.0f;
    else if (_side > 0.0f && across > -kBallBackFromLeft)
        _side = -1.0f;
}

void BirdFlight::FollowPlayer() {
    // The figure is gone once the match leaves for the map, and before it is made. The bird
    // touches nothing (its box is a trigger nobody listens to), so with no frame drawn it rests.
    if (!GameModel::Player || !myTransform || !Application::drawsFrames) return;
    ChooseSide();
    Transform* figure = GameModel::Player->transform();
    const Vector3 at = myTransform->position();
    Vector3 goal = TargetPoint(figure->position(), figure->forward(), _side);
    // Going over to the other side, it flies round the racket's reach, over the top, and does
    // not stop until it is clear.
    const Vector3 centre = figure->position() + Vector3(0, kSwingCentreHeight, 0);
    const float reach = kSwingReach + kBirdRadius;
    const bool round = SegmentEntersBall(at, goal, centre, reach);
    if (round) {
        const Vector3 way = Vec3::Normalized(Vec3::Normalized(at - centre) + Vec3::Normalized(goal - centre) + Vec3::up * 0.3f);
        goal = centre + way * (reach + 0.2f);
    }
    Vector3 d = goal - at;
    float length = glm::length(d);
    Vector3 direction = length > 1e-5f ? d / length : Vector3(0);
    if (length > kHoverDistance || round) {
        myTransform->SetRotation(Quat::Slerp(myTransform->rotation(), Quat::LookRotation(direction), kTurnFraction));
        myTransform->Translate(direction * movementSpeed * Time::fixedDeltaTime);
    }
    // Asking again while it plays lets the loop carry on.
    if (_animation && !FigureSettings::petStand01Animation.empty()) _animation->Play(FigureSettings::petStand01Animation);
}

void BirdFlight::KeepOutOfSight() {
    if (!Application::drawsFrames) return;  // out of a sight nobody has either
    Camera* camera = Camera::main();
    if (!GameModel::Player || !myTransform) return;  // no figure yet, or gone for the map: nothing to hide behind
    REQUIRE_WIRED(camera, "main camera in the scene");
    const Vector3 eye = camera->transform()->position();
    const Vector3 feet = GameModel::Player->transform()->position();
    Vector3 p = myTransform->position();
    // The figure as four points up its middle, the ball as one; twice over, since stepping out
    // of one line of sight may step into another.
    constexpr float kFigureHeights[] = {0.25f, 0.75f, 1.25f, 1.7f};
    TennisBall* ball = TennisBall::Instance;
    // The racket's reach comes last: a bird in the way of the view is a nuisance, one on the
    // racket a fault.
    const Vector3 swing = feet + Vector3(0, kSwingCentreHeight, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (float h : kFigureHeights) p = OutOfSight(eye, feet + Vector3(0, h, 0), kFigureClearance, p, kBirdRadius);
        if (ball && ball->visible())
            p = OutOfSight(eye, ball->_renderer->transform()->position(), kBallClearance, p, kBirdRadius);
        p = OutOfReach(swing, kSwingReach + kBirdRadius, p);
    }
    if (p != myTransform->position()) myTransform->SetPosition(p);
}
