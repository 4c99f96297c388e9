#pragma once
// The clip-based animation player: clips added under names, played, cross-faded and queued on
// layers. The animation system advances every enabled one after Update and the delayed calls.
//
//   auto* anim = figure->AddComponent<Animation>();
//   anim->AddClip(runClip, "PlayerRun");
//   anim->playAutomatically = false;
//   anim->CrossFade("PlayerRun");                      // 0.3 s blend, others of its layer fade out
//   anim->CrossFadeQueued("PlayerStand", 0.3f);        // after the clips playing now complete
//   if (AnimationState* s = (*anim)["PlayerRun"]) s->speed = 1.5f;
//
// A name with no clip is skipped with one log line (once per name), never a crash.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_mixer.h"
#include "platform/component.h"

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode {
    CompleteOthers,  // start once every clip playing at the call has finished (a loop never does)
    PlayNow,         // start at once
};

class Animation : public Component {
public:
    // A player holds at most this many clips (the queue remembers what it waits for in a mask).
    static constexpr int kMaxClips = 64;

    Animation();
    ~Animation() override;

    // Clips. Adding a name that exists gives that state the new clip.
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name);
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip);  // under the clip's name
    int GetClipCount() const { return _mixer.stateCount(); }
    // The state of a clip by name, or nullptr (quietly: callers check).
    AnimationState* operator[](std::string_view name) const { return _mixer.Find(name); }
    AnimationState* GetState(std::string_view name) const { return _mixer.Find(name); }

    // The default clip: played by Play() and, with playAutomatically, when the player starts.
    std::shared_ptr<const AnimationClip> clip;
    bool playAutomatically = true;
    // Given to clips added from now on; Default lets each clip keep its own mode.
    WrapMode wrapMode = WrapMode::Default;

    // Starts a clip at full weight and stops the others of its layer (or all). A clip already
    // playing carries on from where it is. Returns false for an unknown name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play();
    // Blends a clip in over fadeLength seconds and fades the others of its layer (or all) out;
    // they stop when their weight reaches 0.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Cross-fades to a clip once the clips playing now have all finished. Asking again for a clip
    // that already waits renews its wait instead of queueing it twice.
    void CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                         QueueMode queue = QueueMode::CompleteOthers, PlayMode mode = PlayMode::StopSameLayer);
    void PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                    PlayMode mode = PlayMode::StopSameLayer) {
        CrossFadeQueued(name, 0.0f, queue, mode);
    }
    // Fades one clip's weight toward a target without touching the others.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);

    // Stops and rewinds every clip, and forgets the queue.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the current pose now, without moving time on.
    void Sample();

    bool isPlaying() const { return _mixer.AnyEnabled(); }
    bool IsPlaying(std::string_view name) const;
    int queuedCount() const { return static_cast<int>(_queue.size()); }

    // Called by the animation system once a frame.
    void Animate(float dt);

    // Bones (with everything below them) whose pose is only ever looked at, never read by the
    // game: a run that draws no frame leaves their curves unsampled. Time, fades and the ends
    // of clips run on as ever.
    void SetShownOnly(std::vector<Transform*> bones) { _mixer.SetShownOnly(std::move(bones)); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Queued {
        AnimationState* state;
        float fadeLength;
        PlayMode mode;
        std::uint64_t waitFor;  // states playing at the call, by index
    };

    AnimationState* Require(std::string_view name, const char* operation);
    void StartQueued();

    AnimationMixer _mixer{"Animation"};
    std::vector<Queued> _queue;
    bool _registered = false;
};
