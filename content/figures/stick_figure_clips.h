#pragma once
// The stick figure's clips, keyframed here in code: a wide ready stance breathing, a run cycle,
// a jump, and the swings (a serve-like overhead lob, a volley punch, a backhand for the upper
// body, a high-to-low slice). Each is built once, on first use, and shared by every figure.
#include <memory>

#include "platform/animation/animation_clip.h"

namespace StickFigureClips {
using Clip = std::shared_ptr<const AnimationClip>;

// The player's clips; their names become the static names of FigureSettings.
Clip Idle();       // "Idle01", loops
Clip Run();        // "Run01", loops
Clip Jump();       // "Jump", once
Clip Attack01();   // "Attack01": lob and serve, once
Clip Attack02();   // "Attack02": volley punch, once
Clip Attack03();   // "Attack03": backhand, keyed on the upper body only, once
Clip Attack04();   // "Attack04": slice, once
// Seconds into each swing at which the racket meets the ball.
inline constexpr float kAttack01Contact = 0.3f;
inline constexpr float kAttack02Contact = 0.22f;
inline constexpr float kAttack03Contact = 0.3f;
inline constexpr float kAttack04Contact = 0.36f;
// The wind-up pose of each swing: the racket all the way back.
inline constexpr float kAttack01WindUp = 0.16f;
inline constexpr float kAttack02WindUp = 0.1f;
inline constexpr float kAttack03WindUp = 0.16f;
inline constexpr float kAttack04WindUp = 0.2f;

// The opponent's three, the same motions under the names its AI plays.
Clip PlayerStand();
Clip PlayerRun();
Clip PlayerAttackLob();
}  // namespace StickFigureClips
