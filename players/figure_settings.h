#pragma once
// The scene's settings object: the clips the player's figure and the companion bird play, and
// where the racket hangs.
// When it wakes it publishes the clips' names in the static names every shot and movement rule
// refers to, so the code never fixes a clip name itself.
#include <memory>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/component.h"

class Animation;
class AnimationState;

class FigureSettings : public Component {
public:
    using Clip = std::shared_ptr<const AnimationClip>;

    // Set in the scene.
    Clip playerIdle01, playerRun01, playerJump;
    Clip playerAttack01, playerAttack02, playerAttack03, playerAttack04;
    Clip petStand01, petAttack01;
    // Seconds into each swing at which its racket meets the ball, set with the clips: the shots
    // time their swings so that this moment comes when the ball is struck.
    float playerAttack01Contact = 0.3f, playerAttack02Contact = 0.22f, playerAttack03Contact = 0.3f,
          playerAttack04Contact = 0.36f;
    // ...and at which its racket is all the way back: the preparation a press takes at once.
    float playerAttack01WindUp = 0.16f, playerAttack02WindUp = 0.1f, playerAttack03WindUp = 0.16f,
          playerAttack04WindUp = 0.2f;
    static constexpr const char* kDefaultRacketPivot =
        "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav/b_RightArm/b_RightForeArm/b_RightHand/"
        "WeaponPivotRight";
    std::string racketPivotName = kDefaultRacketPivot;

    static inline std::string playerIdle01Animation;
    static inline std::string playerRun01Animation;
    static inline std::string playerJumpAnimation;
    static inline std::string playerAttack01Animation;
    static inline std::string playerAttack02Animation;
    static inline std::string playerAttack03Animation;
    static inline std::string playerAttack04Animation;
    static inline std::string petStand01Animation;
    static inline std::string petAttack01Animation;

    // The names are published on Awake already, so a figure made in the same build as this
    // object (a scene that holds both) finds them set.
    void Awake() override { PublishNames(); }
    void Start() override { PublishNames(); }

    // The settings object of the current scene, or nullptr.
    static FigureSettings* Find();
    // Adds one of these clips to a figure's player under its static name, with its wrap mode; a
    // clip the settings object lacks is skipped with one log line naming the figure (`owner`).
    static AnimationState* AddClip(Animation* animation, const Clip& clip, const std::string& name, WrapMode wrap,
                                   const char* owner);

private:
    void PublishNames();
};
