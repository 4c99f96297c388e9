/*
 * Turns requests to play, fade, blend and queue clips into changes on the mixer's states: an
 * enabled flag, a time, and a weight that fades toward a target. Between OnEnable and OnDisable
 * the animation system knows this player and calls Animate, which moves time on, applies the pose
 * and then looks at the queue. States are addressed by name from outside and by index inside,
 * where the queue keeps the indices it waits for as bits of a 64-bit mask.
 */
#include "platform/animation/animation.h"

#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/game_object.h"

Animation::Animation() = default;

Animation::~Animation() {
    // OnDisable may not have run, and the system must not keep a pointer to a destroyed player.
    if (_registered) AnimationSystem::Unregister(this);
}

void Animation::Awake() { _mixer.SetRoot(transform()); }

void Animation::OnEnable() {
    _mixer.SetRoot(transform());
    AnimationSystem::Register(this);
    _registered = true;
}

void Animation::OnDisable() {
    AnimationSystem::Unregister(this);
    _registered = false;
}

void Animation::Start() {
    // A clip started before Start ran is left alone instead of being replaced by the default one.
    if (playAutomatically && clip && !isPlaying()) Play();
}

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string_view name) {
    _mixer.SetRoot(transform());
    if (!c) {
        _mixer.ReportOnce("Animation on '" + gameObject()->name + "': AddClip('" + std::string(name) +
                          "') was given no clip; skipped");
        return nullptr;
    }
    // The limit applies to new names alone, so replacing the clip of an existing name still works
    // with 64 states. A state with index 64 would have no bit in the queue's mask.
    if (!_mixer.Find(name) && _mixer.stateCount() >= kMaxClips) {
        _mixer.ReportOnce("Animation on '" + gameObject()->name + "': more than " + std::to_string(kMaxClips) +
                          " clips; '" + std::string(name) + "' skipped");
        return nullptr;
    }
    // The player's own mode wins over the clip's. If both are Default, the state gets Once, so it
    // never holds Default.
    WrapMode mode = wrapMode != WrapMode::Default ? wrapMode : c->wrapMode;
    AnimationState* s = _mixer.Find(name);
    if (s)
        _mixer.SetClip(s, std::move(c));
    else
        s = _mixer.AddState(std::move(c), name);
    s->wrapMode = mode == WrapMode::Default ? WrapMode::Once : mode;
    // Each state can wait in the queue at most once, so this is all the queue will ever need.
    _queue.reserve(static_cast<size_t>(_mixer.stateCount()));
    return s;
}

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> c) {
    // The name is copied out first because c is moved in the same call. A null c goes on with an
    // empty name and is reported there.
    std::string name = c ? c->name : std::string();
    return AddClip(std::move(c), name);
}

AnimationState* Animation::Require(std::string_view name, const char* operation) {
    AnimationState* s = _mixer.Find(name);
    if (!s)
        _mixer.ReportOnce("Animation on '" + gameObject()->name + "': " + operation + "('" + std::string(name) +
                          "') skipped: no clip has that name");
    return s;
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Require(name, "Play");
    if (!s) return false;
    for (int i = 0; i < _mixer.stateCount(); ++i) {
        AnimationState* o = _mixer.state(i);
        if (o != s && o->enabled && (mode == PlayMode::StopAll || o->layer == s->layer)) _mixer.Stop(o);
    }
    s->enabled = true;
    _mixer.FadeTo(s, 1.0f, 0.0f, false);
    return true;
}

bool Animation::Play() {
    if (!clip) return false;
    // Matches the clip object, not its name, so a default clip added under another name is found
    // too. Otherwise it is added under its own name, which can fail at the clip limit.
    for (int i = 0; i < _mixer.stateCount(); ++i)
        if (_mixer.state(i)->clip() == clip.get()) return Play(_mixer.state(i)->name());
    AnimationState* s = AddClip(clip);
    return s && Play(s->name());
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = Require(name, "CrossFade");
    if (!s) return;
    if (fadeLength <= 0.0f) {
        Play(name, mode);
        return;
    }
    for (int i = 0; i < _mixer.stateCount(); ++i) {
        AnimationState* o = _mixer.state(i);
        if (o != s && o->enabled && (mode == PlayMode::StopAll || o->layer == s->layer))
            _mixer.FadeTo(o, 0.0f, fadeLength, true);
    }
    // A stopped clip starts from weight 0, whatever weight it had left. One that is still enabled,
    // perhaps fading out, turns round from its current weight without a jump.
    if (!s->enabled) {
        s->enabled = true;
        s->weight = 0.0f;
    }
    _mixer.FadeTo(s, 1.0f, fadeLength, false);
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode) {
    AnimationState* s = Require(name, "CrossFadeQueued");
    if (!s) return;
    if (queue == QueueMode::PlayNow) {
        CrossFade(name, fadeLength, mode);
        return;
    }
    // One bit per enabled state: with states 0 and 2 playing, waitFor is 1 + 4 = 5. The requested
    // clip counts as well if it is playing, so it then waits for its own end.
    std::uint64_t waitFor = 0;
    for (int i = 0; i < _mixer.stateCount(); ++i)
        if (_mixer.state(i)->enabled) waitFor |= std::uint64_t{1} << i;
    if (waitFor == 0) {
        CrossFade(name, fadeLength, mode);
        return;
    }
    // The latest request for a clip is the one that counts, and it goes to the back.
    _queue.erase(std::remove_if(_queue.begin(), _queue.end(), [&](const Queued& q) { return q.state == s; }),
                 _queue.end());
    _queue.push_back(Queued{s, fadeLength, mode, waitFor});
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = Require(name, "Blend");
    if (!s) return;
    if (!s->enabled) {
        s->enabled = true;
        s->weight = 0.0f;
    }
    _mixer.FadeTo(s, targetWeight, fadeLength, false);
}

void Animation::Stop() {
    for (int i = 0; i < _mixer.stateCount(); ++i) _mixer.Stop(_mixer.state(i));
    _queue.clear();
}

void Animation::Stop(std::string_view name) {
    // The queue stays as it is, unlike in Stop() without a name: an entry that waited for this
    // clip alone can start at the next Animate.
    if (AnimationState* s = Require(name, "Stop")) _mixer.Stop(s);
}

void Animation::Rewind() {
    for (int i = 0; i < _mixer.stateCount(); ++i) _mixer.state(i)->time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Require(name, "Rewind")) s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = _mixer.Find(name);
    return s && s->enabled;
}

void Animation::Sample() {
    _mixer.SetRoot(transform());
    _mixer.Apply();
}

// Strikes stopped clips from each entry's mask and starts the entries whose mask is empty. With
// waitFor 5 and state 0 stopped, playing is 4 and 5 & 4 leaves 4; once state 2 stops too, the mask
// is 0. The playing mask is taken once before the loop, so clips started here don't count for the
// entries after them.
void Animation::StartQueued() {
    std::uint64_t playing = 0;
    for (int k = 0; k < _mixer.stateCount(); ++k)
        if (_mixer.state(k)->enabled) playing |= std::uint64_t{1} << k;
    size_t kept = 0;
    for (size_t i = 0; i < _queue.size(); ++i) {
        Queued q = _queue[i];
        // A clip of the snapshot that has stopped once has finished, even if it plays again.
        q.waitFor &= playing;
        if (q.waitFor != 0) {
            // Waiting entries move to the front in their old order, with the reduced mask. kept
            // never passes i, so no unread entry is overwritten.
            _queue[kept++] = q;
            continue;
        }
        // In request order, so the latest request ends up owning its layer.
        q.state->time = 0.0f;
        CrossFade(q.state->name(), q.fadeLength, q.mode);
    }
    _queue.resize(kept);
}

void Animation::Animate(float dt) {
    // The queue comes last, so it sees the clips that stopped during this frame's advance. A clip
    // it starts gets its first time step in the next Animate.
    _mixer.Advance(dt);
    _mixer.Apply();
    if (!_queue.empty()) StartQueued();
}
