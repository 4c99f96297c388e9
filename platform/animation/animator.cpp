/*
 * Keeps indices into one mixer's states for each layer and turns them into state weights. AddState
 * fills the mixer and the layers; Play and CrossFade look a name up and choose a layer's current
 * and outgoing state; Animate then sets their weights, advances the mixer and applies it. An index
 * of -1 means none, and a state's own layer field leads back to its layer.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/game_object.h"

Animator::Animator() = default;

Animator::~Animator() {
    // Covers an animator destroyed while still registered, so the system is not left holding a
    // dangling pointer.
    if (_registered) AnimationSystem::Unregister(this);
}

void Animator::Awake() { _mixer.SetRoot(transform()); }

void Animator::OnEnable() {
    _mixer.SetRoot(transform());
    AnimationSystem::Register(this);
    _registered = true;
}

void Animator::OnDisable() {
    AnimationSystem::Unregister(this);
    _registered = false;
}

void Animator::Start() {
    for (Layer& l : _layers)
        if (l.current < 0 && l.entry >= 0) Begin(l.entry, 0.0f, l.weight);
}

AnimationState* Animator::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, int layer) {
    _mixer.SetRoot(transform());
    if (!clip || layer < 0) {
        _mixer.ReportOnce("Animator on '" + gameObject()->name + "': state '" + std::string(name) +
                          (clip ? "' asked for a negative layer" : "' was given no clip") + "; skipped");
        return nullptr;
    }
    // Lower layers are made too: asking for layer 2 on an empty animator gives three. Resizing can
    // move the layers, so the reference below is taken after it.
    if (layer >= layerCount()) _layers.resize(static_cast<size_t>(layer) + 1);
    int existing = FindState(name, layer);
    WrapMode clipMode = clip->wrapMode;
    AnimationState* s = existing >= 0 ? _mixer.state(existing) : nullptr;
    // A name already on the layer gets the new clip in its old slot, so the indices the layer
    // stores still point at it.
    if (s)
        _mixer.SetClip(s, std::move(clip));
    else
        s = _mixer.AddState(std::move(clip), name);
    s->layer = layer;
    // Default and Once become ClampForever, because Once would stop and rewind the state at its
    // end.
    s->wrapMode = clipMode == WrapMode::Loop || clipMode == WrapMode::PingPong ? clipMode : WrapMode::ClampForever;
    Layer& l = _layers[static_cast<size_t>(layer)];
    if (l.entry < 0) l.entry = _mixer.IndexOf(s);
    return s;
}

// A negative layer matches every layer; the lowest index wins when two layers share a name.
int Animator::FindState(std::string_view name, int layer) const {
    for (int i = 0; i < _mixer.stateCount(); ++i) {
        const AnimationState* s = _mixer.state(i);
        if (layer >= 0 && s->layer != layer) continue;
        if (s->name() == name) return i;
    }
    return -1;
}

AnimationState* Animator::GetState(std::string_view name, int layer) const {
    int i = FindState(name, layer);
    return i >= 0 ? _mixer.state(i) : nullptr;
}

int Animator::Require(std::string_view name, int layer, const char* operation) {
    int i = FindState(name, layer);
    if (i < 0)
        _mixer.ReportOnce("Animator on '" + gameObject()->name + "': " + operation + "('" + std::string(name) +
                          "') skipped: no such state" + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
    return i;
}

void Animator::Begin(int index, float normalizedTime, float weight) {
    AnimationState* s = _mixer.state(index);
    Layer& l = _layers[static_cast<size_t>(s->layer)];
    // The state being started is left out, as it may itself be current or fading out.
    for (int other : {l.current, l.previous})
        if (other >= 0 && other != index) _mixer.Stop(_mixer.state(other));
    l.current = index;
    l.previous = -1;
    s->enabled = true;
    s->SetNormalizedTime(normalizedTime);
    s->weight = weight;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int i = Require(stateName, layer, "Play");
    if (i < 0) return;
    Begin(i, normalizedTime, _layers[static_cast<size_t>(_mixer.state(i)->layer)].weight);
}

void Animator::CrossFade(std::string_view stateName, float fadeSeconds, int layer, float normalizedTime) {
    int i = Require(stateName, layer, "CrossFade");
    if (i < 0) return;
    Layer& l = _layers[static_cast<size_t>(_mixer.state(i)->layer)];
    // Fading a state into itself would make it both current and previous, so it restarts instead.
    if (fadeSeconds <= 0.0f || l.current < 0 || l.current == i) {
        Begin(i, normalizedTime, l.weight);
        return;
    }
    // A layer blends two states at most: a fade to C during A to B drops A at once and fades B
    // out. The stop comes before the enabling below because the state dropped may be the one asked
    // for.
    if (l.previous >= 0) _mixer.Stop(_mixer.state(l.previous));
    l.previous = l.current;
    l.current = i;
    l.fade = 0.0f;
    l.fadeLength = fadeSeconds;
    AnimationState* s = _mixer.state(i);
    s->enabled = true;
    s->SetNormalizedTime(normalizedTime);
    s->weight = 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Playing states pick the new weight up in the next Animate.
    if (layer < 0 || layer >= layerCount()) return;
    _layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].previous >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    int i = _layers[static_cast<size_t>(layer)].current;
    if (i < 0) return info;
    const AnimationState* s = _mixer.state(i);
    info.name = s->name();
    info.normalizedTime = s->normalizedTime();
    info.length = s->length();
    info.speed = s->speed * speed;
    info.loop = s->wrapMode == WrapMode::Loop || s->wrapMode == WrapMode::PingPong;
    return info;
}

void Animator::Animate(float scaledDt, float unscaledDt) {
    float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt) * speed;
    for (Layer& l : _layers) {
        if (l.current < 0) continue;
        AnimationState* current = _mixer.state(l.current);
        float f = 1.0f;
        if (l.previous >= 0) {
            // The absolute value lets a fade progress during backward playback; at speed 0 it
            // stands still.
            l.fade += std::fabs(dt);
            if (l.fade >= l.fadeLength) {
                _mixer.Stop(_mixer.state(l.previous));
                l.previous = -1;
            } else {
                // With 0.1 of 0.4 seconds faded and layer weight 1, f is 0.25: the old state gets
                // 0.75, the new one 0.25.
                f = l.fade / l.fadeLength;
                _mixer.state(l.previous)->weight = l.weight * (1.0f - f);
            }
        }
        current->weight = l.weight * f;
    }
    _mixer.Advance(dt);
    _mixer.Apply();
}
