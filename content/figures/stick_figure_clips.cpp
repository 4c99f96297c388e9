#include "content/figures/stick_figure_clips.h"

#include <string>

#include "content/figures/stick_figure.h"

namespace {
namespace P = StickFigurePaths;

// Every key of a clip sets every bone below, so that each bone's curves share their key times
// and blending between clips always has both poses complete. Angles are Euler degrees.
struct Pose {
    float hipsY = StickFigure::HipHeight;
    Vector3 hips{0}, spine{0}, chest{0}, head{0};
    Vector3 lArm{0}, lFore{0}, lHand{0};
    Vector3 rArm{0}, rFore{0}, rHand{0};
    Vector3 lThigh{0}, lCalf{0}, lFoot{0};
    Vector3 rThigh{0}, rCalf{0}, rFoot{0};
};

void Key(AnimationClip& c, float t, const Pose& p, bool upperBodyOnly = false) {
    constexpr auto S = CurveInterpolation::Smooth;
    if (!upperBodyOnly) {
        c.AddPositionKey(P::Hips, t, {0, p.hipsY, 0}, S);
        c.AddEulerKey(P::Hips, t, p.hips, S);
        c.AddEulerKey(P::Spine, t, p.spine, S);
        c.AddEulerKey(P::LeftThigh, t, p.lThigh, S);
        c.AddEulerKey(P::LeftCalf, t, p.lCalf, S);
        c.AddEulerKey(P::LeftFoot, t, p.lFoot, S);
        c.AddEulerKey(P::RightThigh, t, p.rThigh, S);
        c.AddEulerKey(P::RightCalf, t, p.rCalf, S);
        c.AddEulerKey(P::RightFoot, t, p.rFoot, S);
    }
    c.AddEulerKey(P::Spine2, t, p.chest, S);
    c.AddEulerKey(P::Head, t, p.head, S);
    c.AddEulerKey(P::LeftArm, t, p.lArm, S);
    c.AddEulerKey(P::LeftForeArm, t, p.lFore, S);
    c.AddEulerKey(P::LeftHand, t, p.lHand, S);
    c.AddEulerKey(P::RightArm, t, p.rArm, S);
    c.AddEulerKey(P::RightForeArm, t, p.rFore, S);
    c.AddEulerKey(P::RightHand, t, p.rHand, S);
}

// The wide ready stance every clip starts from and returns to: knees bent over spread feet,
// leaning in, the racket held out in front with its face up so it reads from above, the left
// hand at its throat.
Pose Ready() {
    Pose p;
    p.hipsY = 0.90f;
    p.lThigh = {-16, 0, -11};
    p.lCalf = {32, 0, 0};
    p.lFoot = {-16, 0, 11};
    p.rThigh = {-16, 0, 11};
    p.rCalf = {32, 0, 0};
    p.rFoot = {-16, 0, -11};
    p.spine = {12, 0, 0};
    p.chest = {6, 0, 0};
    p.head = {-14, 0, 0};
    p.rArm = {-35, 0, 22};
    p.rFore = {-55, 0, 0};
    p.rHand = {-10, 0, 0};
    p.lArm = {-35, 0, -12};
    p.lFore = {-70, 0, 0};
    p.lHand = {0, 0, 0};
    return p;
}

std::shared_ptr<AnimationClip> New(const char* name, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>(name);
    c->wrapMode = wrap;
    return c;
}

std::shared_ptr<AnimationClip> MakeIdle() {
    auto c = New("Idle01", WrapMode::Loop);
    Pose a = Ready(), b = Ready();
    b.hipsY -= 0.018f;
    b.lCalf.x += 4;
    b.rCalf.x += 4;
    b.lThigh.x -= 2;
    b.rThigh.x -= 2;
    b.spine.x += 3;
    b.rArm.x -= 4;
    Key(*c, 0.0f, a);
    Key(*c, 1.0f, b);
    Key(*c, 2.0f, a);
    return c;
}

// One stride each side in 0.64 s: at 6 m/s that is 1.9 m a stride, a sprinter's.
std::shared_ptr<AnimationClip> MakeRun() {
    auto c = New("Run01", WrapMode::Loop);
    constexpr float T = 0.64f;
    auto stride = [](bool rightForward) {
        Pose p = Ready();
        p.hipsY = 0.88f;
        p.spine = {18, rightForward ? -8.0f : 8.0f, 0};
        p.chest = {4, 0, 0};
        p.head = {-18, 0, 0};
        Vector3 fwdThigh{-42, 0, 0}, fwdCalf{24, 0, 0}, fwdFoot{-8, 0, 0};
        Vector3 backThigh{28, 0, 0}, backCalf{70, 0, 0}, backFoot{-20, 0, 0};
        (rightForward ? p.rThigh : p.lThigh) = fwdThigh;
        (rightForward ? p.rCalf : p.lCalf) = fwdCalf;
        (rightForward ? p.rFoot : p.lFoot) = fwdFoot;
        (rightForward ? p.lThigh : p.rThigh) = backThigh;
        (rightForward ? p.lCalf : p.rCalf) = backCalf;
        (rightForward ? p.lFoot : p.rFoot) = backFoot;
        // Arms swing against the legs; the racket arm swings less.
        p.lArm = rightForward ? Vector3{-50, 0, -10} : Vector3{30, 0, -10};
        p.lFore = {-80, 0, 0};
        p.rArm = rightForward ? Vector3{-5, 0, 18} : Vector3{-45, 0, 18};
        p.rFore = {-60, 0, 0};
        p.rHand = {-20, 0, 0};
        return p;
    };
    auto passing = [](bool rightSwinging) {
        Pose p = Ready();
        p.hipsY = 0.93f;
        p.spine = {18, 0, 0};
        p.chest = {4, 0, 0};
        p.head = {-18, 0, 0};
        // The support leg is nearly straight under the body, the other folds as it swings through.
        (rightSwinging ? p.lThigh : p.rThigh) = {-5, 0, 0};
        (rightSwinging ? p.lCalf : p.rCalf) = {12, 0, 0};
        (rightSwinging ? p.lFoot : p.rFoot) = {-6, 0, 0};
        (rightSwinging ? p.rThigh : p.lThigh) = {-18, 0, 0};
        (rightSwinging ? p.rCalf : p.lCalf) = {95, 0, 0};
        (rightSwinging ? p.rFoot : p.lFoot) = {-25, 0, 0};
        p.lArm = {-10, 0, -10};
        p.lFore = {-80, 0, 0};
        p.rArm = {-25, 0, 18};
        p.rFore = {-60, 0, 0};
        p.rHand = {-20, 0, 0};
        return p;
    };
    Key(*c, 0.0f, stride(true));
    Key(*c, T * 0.25f, passing(false));
    Key(*c, T * 0.5f, stride(false));
    Key(*c, T * 0.75f, passing(true));
    Key(*c, T, stride(true));
    return c;
}

std::shared_ptr<AnimationClip> MakeJump() {
    auto c = New("Jump", WrapMode::Once);
    Pose crouch = Ready();
    crouch.hipsY = 0.74f;
    crouch.lThigh = {-50, 0, -11};
    crouch.rThigh = {-50, 0, 11};
    crouch.lCalf = crouch.rCalf = {95, 0, 0};
    crouch.lFoot = {-45, 0, 11};
    crouch.rFoot = {-45, 0, -11};
    crouch.spine = {30, 0, 0};
    crouch.lArm = {35, 0, -15};
    crouch.rArm = {35, 0, 15};
    crouch.lFore = crouch.rFore = {-20, 0, 0};
    Pose air = Ready();
    air.hipsY = 1.25f;
    air.lThigh = {-25, 0, -6};
    air.rThigh = {-25, 0, 6};
    air.lCalf = air.rCalf = {40, 0, 0};
    air.lFoot = air.rFoot = {20, 0, 0};
    air.spine = {-4, 0, 0};
    air.head = {-5, 0, 0};
    air.lArm = {-160, 0, -20};
    air.rArm = {-160, 0, 20};
    air.lFore = air.rFore = {-10, 0, 0};
    Pose land = crouch;
    land.hipsY = 0.80f;
    land.lArm = {-40, 0, -25};
    land.rArm = {-40, 0, 25};
    Key(*c, 0.0f, Ready());
    Key(*c, 0.14f, crouch);
    Key(*c, 0.36f, air);
    Key(*c, 0.56f, land);
    Key(*c, 0.8f, Ready());
    return c;
}

// Serve-like overhead: the left arm tosses while the racket drops behind the head (the trophy
// pose), the arm reaches up through contact at 0.3 s and sweeps down across the body.
std::shared_ptr<AnimationClip> MakeAttack01() {
    auto c = New("Attack01", WrapMode::Once);
    Pose trophy = Ready();
    trophy.hipsY = 0.86f;
    trophy.lThigh = {-22, 0, -11};
    trophy.rThigh = {-22, 0, 11};
    trophy.lCalf = trophy.rCalf = {45, 0, 0};
    trophy.lFoot = {-22, 0, 11};
    trophy.rFoot = {-22, 0, -11};
    trophy.spine = {-8, 30, 0};
    trophy.chest = {-6, 10, 0};
    trophy.head = {-25, -25, 0};
    trophy.lArm = {-170, 0, -5};
    trophy.lFore = {-5, 0, 0};
    trophy.rArm = {-10, 0, 95};
    trophy.rFore = {40, 0, 100};
    // Turned on the grip so the face, not the edge, shows from behind.
    trophy.rHand = {30, 80, 0};
    Pose contact = Ready();
    contact.hipsY = 0.97f;
    contact.lThigh = {-5, 0, -9};
    contact.rThigh = {-5, 0, 9};
    contact.lCalf = contact.rCalf = {8, 0, 0};
    contact.lFoot = {-3, 0, 9};
    contact.rFoot = {-3, 0, -9};
    contact.spine = {4, -5, 0};
    contact.chest = {2, -5, 0};
    contact.head = {-30, 0, 0};
    contact.lArm = {-70, 0, -20};
    contact.lFore = {-40, 0, 0};
    // Reaching up and a little forward, so the toss is met in front of the head.
    contact.rArm = {20, 0, 160};
    contact.rFore = {0, 0, 5};
    contact.rHand = {-10, 0, 0};
    Pose follow = Ready();
    follow.hipsY = 0.86f;
    follow.spine = {28, -35, 0};
    follow.chest = {8, -10, 0};
    follow.head = {-20, 20, 0};
    follow.rArm = {-45, 0, -30};
    follow.rFore = {-25, 0, 0};
    follow.rHand = {-10, 0, 0};
    follow.lArm = {-20, 0, -15};
    follow.lFore = {-90, 0, 0};
    follow.rThigh = {-30, 0, 11};
    follow.rCalf = {40, 0, 0};
    Key(*c, 0.0f, Ready());
    Key(*c, StickFigureClips::kAttack01WindUp, trophy);
    Key(*c, StickFigureClips::kAttack01Contact, contact);
    Key(*c, 0.55f, follow);
    Key(*c, 1.1f, Ready());
    return c;
}

// A short punch: hardly any backswing, the racket met out in front at chest height.
std::shared_ptr<AnimationClip> MakeAttack02() {
    auto c = New("Attack02", WrapMode::Once);
    Pose back = Ready();
    back.spine = {12, 18, 0};
    back.rArm = {-55, 0, 40};
    back.rFore = {-65, 0, 0};
    back.rHand = {25, 0, 0};
    Pose punch = Ready();
    punch.hipsY = 0.86f;
    punch.spine = {18, -6, 0};
    punch.rArm = {-85, 0, 18};
    punch.rFore = {-10, 0, 0};
    punch.rHand = {-35, 0, 0};
    punch.lArm = {-20, 0, -25};
    punch.lFore = {-60, 0, 0};
    punch.rThigh = {-35, 0, 11};
    punch.rCalf = {48, 0, 0};
    punch.rFoot = {-13, 0, -11};
    punch.lThigh = {8, 0, -11};
    punch.lCalf = {20, 0, 0};
    Key(*c, 0.0f, Ready());
    Key(*c, StickFigureClips::kAttack02WindUp, back);
    Key(*c, StickFigureClips::kAttack02Contact, punch);
    Key(*c, 0.4f, punch);
    Key(*c, 0.65f, Ready());
    return c;
}

// A backhand for the upper body: the shoulders turn away and the racket is taken back low on
// the left, then swung across in front to meet the ball out on the left at waist height and
// carried up and over to the right.
std::shared_ptr<AnimationClip> MakeAttack03() {
    auto c = New("Attack03", WrapMode::Once);
    Pose back = Ready();
    back.chest = {8, -50, 0};
    back.head = {-14, 40, 0};
    back.rArm = {-30, 0, -60};
    back.rFore = {-40, 0, 0};
    back.rHand = {20, 0, 0};
    back.lArm = {-40, 0, -5};
    back.lFore = {-60, 0, 0};
    Pose contact = Ready();
    contact.chest = {8, -15, 0};
    contact.head = {-16, 20, 0};
    contact.rArm = {-60, 0, -40};
    contact.rFore = {-5, 0, 0};
    contact.rHand = {-15, 0, 0};
    contact.lArm = {5, 0, -30};
    contact.lFore = {-30, 0, 0};
    Pose follow = Ready();
    follow.chest = {4, 30, 0};
    follow.head = {-14, -15, 0};
    follow.rArm = {-120, 0, 40};
    follow.rFore = {-20, 0, 0};
    follow.rHand = {-10, 0, 0};
    follow.lArm = {15, 0, -40};
    follow.lFore = {-20, 0, 0};
    Key(*c, 0.0f, Ready(), true);
    Key(*c, StickFigureClips::kAttack03WindUp, back, true);
    Key(*c, StickFigureClips::kAttack03Contact, contact, true);
    Key(*c, 0.5f, follow, true);
    Key(*c, 0.9f, Ready(), true);
    return c;
}

// High to low: the racket is taken up and back behind the right shoulder, cuts down and
// forward through contact at waist height and finishes low across the body.
std::shared_ptr<AnimationClip> MakeAttack04() {
    auto c = New("Attack04", WrapMode::Once);
    Pose back = Ready();
    back.spine = {10, 45, 0};
    back.chest = {4, 10, 0};
    back.head = {-14, -40, 0};
    back.rArm = {-35, 0, 75};
    back.rFore = {-55, 0, 0};
    back.rHand = {35, 0, 0};
    back.lArm = {-60, 0, 10};
    back.lFore = {-40, 0, 0};
    back.lThigh = {-10, 0, -11};
    back.rThigh = {-24, 0, 11};
    back.rCalf = {45, 0, 0};
    Pose contact = Ready();
    contact.hipsY = 0.86f;
    contact.spine = {18, 5, 0};
    contact.rArm = {-55, 0, 55};
    contact.rFore = {-15, 0, 0};
    contact.rHand = {-10, 0, 0};
    contact.lArm = {-10, 0, -35};
    contact.lFore = {-30, 0, 0};
    contact.lThigh = {-35, 0, -11};
    contact.lCalf = {48, 0, 0};
    contact.lFoot = {-13, 0, 11};
    Pose follow = contact;
    follow.spine = {22, -35, 0};
    follow.head = {-14, 20, 0};
    follow.rArm = {-65, 0, -25};
    follow.rFore = {-20, 0, 0};
    follow.rHand = {-20, 0, 0};
    follow.lArm = {15, 0, -30};
    Key(*c, 0.0f, Ready());
    Key(*c, StickFigureClips::kAttack04WindUp, back);
    Key(*c, StickFigureClips::kAttack04Contact, contact);
    Key(*c, 0.56f, follow);
    Key(*c, 0.95f, Ready());
    return c;
}

StickFigureClips::Clip Renamed(const StickFigureClips::Clip& source, const char* name) {
    auto c = std::make_shared<AnimationClip>(*source);
    c->name = name;
    return c;
}
}  // namespace

namespace StickFigureClips {
Clip Idle() { static const Clip c = MakeIdle(); return c; }
Clip Run() { static const Clip c = MakeRun(); return c; }
Clip Jump() { static const Clip c = MakeJump(); return c; }
Clip Attack01() { static const Clip c = MakeAttack01(); return c; }
Clip Attack02() { static const Clip c = MakeAttack02(); return c; }
Clip Attack03() { static const Clip c = MakeAttack03(); return c; }
Clip Attack04() { static const Clip c = MakeAttack04(); return c; }
Clip PlayerStand() { static const Clip c = Renamed(Idle(), "PlayerStand"); return c; }
Clip PlayerRun() { static const Clip c = Renamed(Run(), "PlayerRun"); return c; }
Clip PlayerAttackLob() { static const Clip c = Renamed(Attack01(), "PlayerAttackLob"); return c; }
}  // namespace StickFigureClips
