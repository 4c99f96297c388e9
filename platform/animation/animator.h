#pragma once
// The state-machine animator, kept minimal: named states mapping to clips on layers, one current
// state per layer, played from a normalised time or cross-faded to, and a playback speed. A
// state that does not loop holds its last frame once it ends; its normalised time goes on past 1.
// The first state added to a layer is its entry state, played when the animator starts unless
// something was played on that layer already.
//
//   auto* animator = banner->AddComponent<Animator>();
//   animator->AddState("Idle", idleClip);
//   animator->AddState("FullScreenScore", showClip);
//   animator->speed = 0.5f;
//   animator->Play("FullScreenScore");                   // layer -1: wherever the state is; time 0
//   animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_mixer.h"
#include "platform/component.h"

struct AnimatorStateInfo {
    std::string_view name;  // empty when the layer plays nothing
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

enum class AnimatorUpdateMode {
    Normal,        // scaled time: stands still while the game is paused
    UnscaledTime,  // real time: for screens that animate during a pause
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Adds a state on a layer (made on demand). A name is unique within its layer.
    AnimationState* AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, int layer = 0);
    bool HasState(int layer, std::string_view name) const { return FindState(name, layer) >= 0; }
    // The state's own speed multiplies the animator's.
    AnimationState* GetState(std::string_view name, int layer = -1) const;

    // Starts a state at a normalised time; layer -1 finds the state on any layer. The layer's
    // other states stop. A name that is not there is skipped with one log line.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Blends from the layer's current state to this one over fadeSeconds of animator time.
    void CrossFade(std::string_view stateName, float fadeSeconds, int layer = -1, float normalizedTime = 0.0f);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Called by the animation system once a frame.
    void Animate(float scaledDt, float unscaledDt);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Layer {
        int entry = -1;
        int current = -1;
        int previous = -1;  // fading out during a cross-fade
        float fade = 0.0f, fadeLength = 0.0f;
        float weight = 1.0f;
    };

    int FindState(std::string_view name, int layer) const;
    int Require(std::string_view name, int layer, const char* operation);
    void Begin(int index, float normalizedTime, float weight);

    AnimationMixer _mixer{"Animator"};
    std::vector<Layer> _layers;
    bool _registered = false;
};
