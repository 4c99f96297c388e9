/*
 * Plays a set of weighted clip states onto one hierarchy. Advance moves times and fades and flags
 * clips that reached their end; Apply must follow it, as it poses the bones and then stops the
 * flagged clips. Apply rebinds first if anything the bindings depend on has changed, sorts the
 * playing states by layer, snapshots the current pose, runs BlendLayer for each layer from the
 * highest down, and lets Write store the sums. States refer to shared bone and property slots by
 * index, and those slots carry the weight still free from one layer to the next.
 */
#include "platform/animation/animation_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace {
constexpr int Channel(TransformChannel c) { return static_cast<int>(c); }
constexpr std::uint16_t kAllEuler = 0x0380u;
// Slots of the three-element arrays layerSum, remaining and f, which keep separate weights for
// each kind of bone track.
constexpr int kPosition = 0, kRotation = 1, kScale = 2;
}  // namespace

void AnimationMixer::SetRoot(Transform* root) {
    // Setting the same root again keeps the bindings, so this can be called repeatedly without
    // forcing a rebind.
    if (root == _root) return;
    _root = root;
    _bound = false;
}

AnimationState* AnimationMixer::AddState(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    _bound = false;
    // States are held by pointer, so the address returned here stays good when the vector grows.
    _states.push_back(std::make_unique<AnimationState>(this, std::move(clip), std::string(name)));
    // Apply puts at most one index per state into _order, so room made here keeps it from
    // allocating during a frame.
    _order.reserve(_states.size());
    return _states.back().get();
}

void AnimationMixer::SetClip(AnimationState* s, std::shared_ptr<const AnimationClip> clip) {
    s->_clip = std::move(clip);
    // The state's targets and key hints still describe the old clip's tracks; the next Apply
    // rebuilds them.
    _bound = false;
}

AnimationState* AnimationMixer::Find(std::string_view name) const {
    for (const auto& s : _states)
        if (s->_name == name) return s.get();
    return nullptr;
}

int AnimationMixer::IndexOf(const AnimationState* state) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].get() == state) return static_cast<int>(i);
    return -1;
}

// Rewinds the state and cancels its fade. The weight drops to 0 as well, so enabling the state
// again shows nothing until a weight is set or faded in.
void AnimationMixer::Stop(AnimationState* s) {
    s->enabled = false;
    s->time = 0.0f;
    s->weight = 0.0f;
    s->_fading = false;
    s->_stopWhenFaded = false;
    s->_reachedEnd = false;
}

void AnimationMixer::FadeTo(AnimationState* s, float target, float fadeLength, bool stopWhenFaded) {
    if (fadeLength <= 0.0f) {
        s->weight = target;
        s->_fading = false;
        if (target <= 0.0f && stopWhenFaded) Stop(s);
        return;
    }
    s->_fadeTarget = target;
    // The rate is that of a full change from 0 to 1 over fadeLength, so a partial fade ends
    // sooner: from 0.5 to 1 with a length of 0.4 the rate is 2.5 per second and the fade takes 0.2
    // seconds.
    s->_fadeRate = 1.0f / fadeLength;
    s->_fading = true;
    s->_stopWhenFaded = stopWhenFaded;
}

bool AnimationMixer::AnyEnabled() const {
    for (const auto& s : _states)
        if (s->enabled) return true;
    return false;
}

void AnimationMixer::ReportOnce(std::string_view what) {
    for (const std::string& r : _reported)
        if (r == what) return;
    _reported.emplace_back(what);
    Log::Warning(what);
}

std::string AnimationMixer::Owner() const { return _root ? "'" + _root->name() + "'" : std::string("an unplaced object"); }

void AnimationMixer::Advance(float dt) {
    for (const auto& p : _states) {
        AnimationState& s = *p;
        if (!s.enabled) continue;
        s._reachedEnd = false;
        s.time += dt * s.speed;
        if (s.finishes()) {
            float len = s.length();
            // A clip played backwards ends at 0 instead of at its length. The clamp below matters
            // for the pose: on a clip of length 1, time 0.95 plus a step of 0.1 gives 1.05, which
            // is sampled as 1.
            if (s.speed >= 0.0f ? s.time >= len : s.time <= 0.0f) {
                s.time = std::clamp(s.time, 0.0f, len);
                s._reachedEnd = true;  // its last frame is still shown, then it stops
            }
        }
        if (s._fading) {
            // The size of dt is used, so a fade still heads for its target when dt is negative.
            // Speed plays no part in it.
            s.weight = Mathf::MoveTowards(s.weight, s._fadeTarget, s._fadeRate * std::fabs(dt));
            if (s.weight == s._fadeTarget) {
                s._fading = false;
                // Stop also clears _reachedEnd, so a clip that fades out on the very frame it ends
                // is not reported as finished by Apply.
                if (s._fadeTarget <= 0.0f && s._stopWhenFaded) Stop(&s);
            }
        }
    }
}

// --- binding ---------------------------------------------------------------------------------

Transform* AnimationMixer::Resolve(std::string_view path) const {
    if (!_root) return nullptr;
    return path.empty() ? _root : _root->Find(path);
}

bool AnimationMixer::Allowed(const AnimationState& s, const Transform* t) const {
    if (s._mixing.empty()) return true;
    for (const AnimationState::Mixing& m : s._mixing) {
        // An entry whose path was not found allows nothing, yet it still counts as a limit: a
        // state with only such entries animates no bone, rather than all of them.
        if (!m.bone) continue;
        if (t == m.bone || (m.recursive && t->IsChildOf(m.bone))) return true;
    }
    return false;
}

bool AnimationMixer::LeftUndrawn(const Transform* t) const {
    if (Application::drawsFrames) return false;
    for (const Transform* b : _shownOnly)
        if (b && t->IsChildOf(b)) return true;
    return false;
}

// One slot per transform, shared by the states that animate it; this is where their weights meet.
// An index is returned because _bones may move its elements while binding goes on.
short AnimationMixer::BoneTargetFor(Transform* t) {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].transform == t) return static_cast<short>(i);
    BoneTarget b{};
    b.transform = t;
    _bones.push_back(b);
    return static_cast<short>(_bones.size() - 1);
}

short AnimationMixer::PropertyTargetFor(GameObject* object, std::string_view property) {
    AnimatedPropertyHost* host = nullptr;
    int index = 0;
    // The name "active" is not looked up on components: it keeps a null host, which Apply and
    // Write take to mean the object's own flag. For other names the first live component that
    // knows the property gets it.
    if (property != "active") {
        for (const auto& c : object->components()) {
            if (c->destroyed()) continue;
            if (auto* h = dynamic_cast<AnimatedPropertyHost*>(c.get())) {
                int i = h->FindAnimatedProperty(property);
                if (i >= 0) {
                    host = h;
                    index = i;
                    break;
                }
            }
        }
        if (!host) return -1;
    }
    // As with bones, states driving the same property share a slot, so their values blend instead
    // of overwriting each other.
    for (size_t i = 0; i < _properties.size(); ++i) {
        const PropertyTarget& p = _properties[i];
        if (p.object == object && p.host == host && p.index == index) return static_cast<short>(i);
    }
    PropertyTarget p{};
    p.object = object;
    p.host = host;
    p.index = index;
    _properties.push_back(p);
    return static_cast<short>(_properties.size() - 1);
}

void AnimationMixer::BindState(AnimationState& s) {
    // Mixing bones are resolved before the tracks, since Allowed compares against them below.
    for (AnimationState::Mixing& m : s._mixing) {
        m.bone = Resolve(m.path);
        if (!m.bone)
            ReportOnce(std::string(_kind) + " on " + Owner() + ": mixing transform '" + m.path + "' of state '" +
                       s._name + "' not found; the state animates nothing there");
    }
    const AnimationClip* clip = s._clip.get();
    // These sizes double as a record of what was bound: Apply compares them with the clip's track
    // counts to notice added tracks. A state without a clip gets empty arrays, matching the counts
    // of 0 used there.
    s._boneTargets.assign(clip ? clip->boneTracks().size() : 0, -1);
    s._propertyTargets.assign(clip ? clip->propertyTracks().size() : 0, -1);
    // Layout: kChannelCount hints for each bone track, in track order, then one for each property
    // track. BlendLayer indexes it the same way.
    s._keyHints.assign(clip ? clip->boneTracks().size() * AnimationClip::kChannelCount + clip->propertyTracks().size() : 0, 0);
    if (!clip) return;
    const auto& bones = clip->boneTracks();
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* t = Resolve(bones[i].path);
        if (!t) {
            ReportOnce(std::string(_kind) + " on " + Owner() + ": clip '" + clip->name + "' animates bone path '" +
                       bones[i].path + "', which is not there; its curves are skipped");
            continue;
        }
        // A track shut out here stays at -1 without a log line, and BlendLayer skips it.
        if (Allowed(s, t) && !LeftUndrawn(t)) s._boneTargets[i] = BoneTargetFor(t);
    }
    const auto& props = clip->propertyTracks();
    for (size_t i = 0; i < props.size(); ++i) {
        Transform* t = Resolve(props[i].path);
        short target = t ? PropertyTargetFor(t->gameObject(), props[i].property) : -1;
        if (target < 0) {
            ReportOnce(std::string(_kind) + " on " + Owner() + ": clip '" + clip->name + "' animates '" +
                       props[i].property + "' at '" + props[i].path + "', which is not there; that curve is skipped");
            continue;
        }
        // The slot was already made above, even if the state may not drive it. A slot nobody feeds
        // keeps its remaining weight at 1, so Write leaves the property alone.
        if (Allowed(s, t)) s._propertyTargets[i] = target;
    }
}

// Rebuilds the slots for all states together, as clearing the lists makes every stored index
// meaningless. Needs a root, which Apply checks beforehand. The values recorded at the end are
// what Apply compares to decide whether to bind again.
void AnimationMixer::Bind() {
    _bones.clear();
    _properties.clear();
    for (const auto& s : _states) BindState(*s);
    _bound = true;
    _boundVersion = _root->subtreeVersion();
    _boundDrawing = Application::drawsFrames;
}

// --- blending --------------------------------------------------------------------------------

void AnimationMixer::SampleBone(const AnimationClip::BoneTrack& track, BoneTarget& b, float t, const float f[3],
                                unsigned short* hints) {
    // Adding i to an X channel must give Y and Z, so the enumerators of position, Euler and scale
    // have to stay consecutive in that order.
    auto has = [&](TransformChannel c, int i) { return track.Has(static_cast<TransformChannel>(Channel(c) + i)); };
    auto at = [&](TransformChannel c, int i) {
        const size_t channel = static_cast<size_t>(Channel(c) + i);
        return track.curves[channel].Evaluate(t, hints[channel]);
    };
    if (f[kPosition] > 0.0f) {
        Vector3 p = b.current;  // channels the clip leaves alone keep their value
        for (int i = 0; i < 3; ++i)
            if (has(TransformChannel::PositionX, i)) p[i] = at(TransformChannel::PositionX, i);
        b.position += p * f[kPosition];
    }
    if (f[kRotation] > 0.0f) {
        Quaternion q;
        if (track.HasEuler()) {
            bool all = (track.channels & kAllEuler) == kAllEuler;
            // If some angles are not animated they are filled from the bone's current rotation;
            // with all three present the conversion is skipped.
            Vector3 e = all ? Vector3(0.0f) : Quat::ToEuler(b.currentRotation);
            for (int i = 0; i < 3; ++i)
                if (has(TransformChannel::EulerX, i)) e[i] = at(TransformChannel::EulerX, i);
            q = Quat::Euler(e);
        } else {
            q = b.currentRotation;
            if (track.Has(TransformChannel::RotationX)) q.x = at(TransformChannel::RotationX, 0);
            if (track.Has(TransformChannel::RotationY)) q.y = at(TransformChannel::RotationY, 0);
            if (track.Has(TransformChannel::RotationZ)) q.z = at(TransformChannel::RotationZ, 0);
            if (track.Has(TransformChannel::RotationW)) q.w = at(TransformChannel::RotationW, 0);
            // Components are interpolated separately, so the result is in general not of unit
            // length. One too short to normalise is replaced by the current rotation.
            float len = glm::length(q);
            q = len > 1e-6f ? q / len : b.currentRotation;
        }
        // A quaternion and its negative are the same rotation. Aligning each state to the same
        // reference keeps their weighted sum from cancelling out.
        if (glm::dot(q, b.currentRotation) < 0.0f) q = -q;  // blend the short way round
        b.rotation += q * f[kRotation];
    }
    if (f[kScale] > 0.0f) {
        Vector3 s = b.currentScale;
        for (int i = 0; i < 3; ++i)
            if (has(TransformChannel::ScaleX, i)) s[i] = at(TransformChannel::ScaleX, i);
        b.scale += s * f[kScale];
    }
}

// The share of a state at a target: its weight, scaled down when the layer carries more than
// the weight the layers above left over.
static float Share(float weight, float layerSum, float remaining) {
    // With 1 remaining, weights 0.5 and 1 sum to 1.5 and get 0.5 / 1.5 = 0.33 and 0.67. A layer
    // summing to 0.4 is not scaled up: its states keep their own weights.
    return layerSum > 0.0f ? weight * std::min(layerSum, remaining) / layerSum : 0.0f;
}

// Takes one layer, the range [begin, end) of _order, in two passes: a state's share depends on the
// layer's total at each target, so the weights are summed before anything is sampled.
void AnimationMixer::BlendLayer(size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
        const AnimationState& s = *_states[static_cast<size_t>(_order[k])];
        const auto& tracks = s._clip->boneTracks();
        for (size_t i = 0; i < s._boneTargets.size(); ++i) {
            if (s._boneTargets[i] < 0) continue;
            BoneTarget& b = _bones[static_cast<size_t>(s._boneTargets[i])];
            // Counted by kind, so a clip that only rotates a bone leaves the bone's position and
            // scale to lower layers.
            if (tracks[i].HasPosition()) b.layerSum[kPosition] += s.weight;
            if (tracks[i].HasRotation()) b.layerSum[kRotation] += s.weight;
            if (tracks[i].HasScale()) b.layerSum[kScale] += s.weight;
        }
        for (short target : s._propertyTargets)
            if (target >= 0) _properties[static_cast<size_t>(target)].layerSum += s.weight;
    }
    for (size_t k = begin; k < end; ++k) {
        AnimationState& s = *_states[static_cast<size_t>(_order[k])];
        const AnimationClip& clip = *s._clip;
        unsigned short* hints = s._keyHints.data();
        float t = WrapClipTime(s.time, clip.length(), s.wrapMode);
        const auto& tracks = clip.boneTracks();
        for (size_t i = 0; i < s._boneTargets.size(); ++i) {
            if (s._boneTargets[i] < 0) continue;
            BoneTarget& b = _bones[static_cast<size_t>(s._boneTargets[i])];
            const AnimationClip::BoneTrack& track = tracks[i];
            float f[3] = {
                track.HasPosition() ? Share(s.weight, b.layerSum[kPosition], b.remaining[kPosition]) : 0.0f,
                track.HasRotation() ? Share(s.weight, b.layerSum[kRotation], b.remaining[kRotation]) : 0.0f,
                track.HasScale() ? Share(s.weight, b.layerSum[kScale], b.remaining[kScale]) : 0.0f,
            };
            SampleBone(track, b, t, f, &hints[i * AnimationClip::kChannelCount]);
        }
        const auto& props = clip.propertyTracks();
        unsigned short* propertyHints = &hints[tracks.size() * AnimationClip::kChannelCount];
        for (size_t i = 0; i < s._propertyTargets.size(); ++i) {
            if (s._propertyTargets[i] < 0) continue;
            PropertyTarget& p = _properties[static_cast<size_t>(s._propertyTargets[i])];
            p.value += props[i].curve.Evaluate(t, propertyHints[i]) * Share(s.weight, p.layerSum, p.remaining);
        }
    }
    for (BoneTarget& b : _bones)
        for (int c = 0; c < 3; ++c) {
            // Taken off after the whole layer is blended, so its states all see the same
            // remainder. A sum of 0.3 leaves 0.7 for the layers below; a sum of 1.5 leaves 0. The
            // sum is then cleared for the next layer.
            b.remaining[c] -= std::min(b.layerSum[c], b.remaining[c]);
            b.layerSum[c] = 0.0f;
        }
    for (PropertyTarget& p : _properties) {
        p.remaining -= std::min(p.layerSum, p.remaining);
        p.layerSum = 0.0f;
    }
}

void AnimationMixer::Write() {
    for (BoneTarget& b : _bones) {
        Transform* t = b.transform;
        // A remainder below 1 means some state took weight here; otherwise the transform is not
        // written. With one state at weight 0.25 pulling x from 4 to 8, this gives 2 + 4 * 0.75 =
        // 5.
        if (b.remaining[kPosition] < 1.0f) t->SetLocalPosition(b.position + b.current * b.remaining[kPosition]);
        if (b.remaining[kRotation] < 1.0f) {
            Quaternion q = b.rotation + b.currentRotation * b.remaining[kRotation];
            if (glm::length(q) > 1e-6f) t->SetLocalRotation(q);
        }
        if (b.remaining[kScale] < 1.0f) t->SetLocalScale(b.scale + b.currentScale * b.remaining[kScale]);
    }
    // Properties last: setting one may run game code (an object switched on or off).
    for (size_t i = 0; i < _properties.size(); ++i) {
        PropertyTarget& p = _properties[i];
        if (p.remaining >= 1.0f) continue;
        float v = p.value + p.current * p.remaining;
        // The active flag blends as 0 or 1. A clip switching an active object off at weight 0.4
        // leaves 0.6, so it stays on; at weight 0.5 the result is 0.5 and it goes off.
        if (p.host)
            p.host->SetAnimatedProperty(p.index, v);
        else
            p.object->SetActive(v > 0.5f);
    }
}

bool AnimationMixer::Apply() {
    if (!_root) return false;
    // drawsFrames counts because LeftUndrawn is consulted only while binding, so a change in it
    // needs new bindings.
    bool stale = !_bound || _boundVersion != _root->subtreeVersion() || _boundDrawing != Application::drawsFrames;
    for (size_t i = 0; i < _states.size() && !stale; ++i) {
        const AnimationState& s = *_states[i];
        // A shared clip may have gained tracks since it was bound.
        size_t bones = s._clip ? s._clip->boneTracks().size() : 0;
        size_t props = s._clip ? s._clip->propertyTracks().size() : 0;
        stale = s._boneTargets.size() != bones || s._propertyTargets.size() != props;
    }
    if (stale) Bind();

    // Playing states, highest layer first, in the order they were added within a layer.
    _order.clear();
    for (size_t i = 0; i < _states.size(); ++i) {
        const AnimationState& s = *_states[i];
        if (!s.enabled || s.weight <= 0.0f || !s._clip) continue;
        // Inserting before the first strictly lower layer keeps equal layers in the order they
        // were added: layers 0, 1, 0 give the order 1, 0, 2.
        auto at = std::find_if(_order.begin(), _order.end(),
                               [&](short o) { return _states[static_cast<size_t>(o)]->layer < s.layer; });
        _order.insert(at, static_cast<short>(i));
    }
    // With nothing playing the pose is neither read nor written, so transforms keep what other
    // code sets.
    if (!_order.empty()) {
        for (BoneTarget& b : _bones) {
            // Read once, before any layer: all states fill their missing channels from this same
            // pose, and Write mixes it in for the weight left over.
            b.current = b.transform->localPosition();
            b.currentRotation = b.transform->localRotation();
            b.currentScale = b.transform->localScale();
            b.position = b.scale = Vector3(0.0f);
            // All four components are zero, not the identity, because weighted rotations are added
            // onto it.
            b.rotation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
            for (int c = 0; c < 3; ++c) {
                b.layerSum[c] = 0.0f;
                b.remaining[c] = 1.0f;
            }
        }
        for (PropertyTarget& p : _properties) {
            p.current = p.host ? p.host->GetAnimatedProperty(p.index) : (p.object->activeSelf() ? 1.0f : 0.0f);
            p.value = p.layerSum = 0.0f;
            p.remaining = 1.0f;
        }
        for (size_t begin = 0; begin < _order.size();) {
            int layer = _states[static_cast<size_t>(_order[begin])]->layer;
            size_t end = begin;
            while (end < _order.size() && _states[static_cast<size_t>(_order[end])]->layer == layer) ++end;
            BlendLayer(begin, end);
            begin = end;
        }
        Write();
    }

    bool finished = false;
    // Done after Write, so the end pose has been shown before the clip rewinds. It walks all
    // states, so one that ended at weight 0 is stopped too.
    for (const auto& s : _states)
        if (s->enabled && s->_reachedEnd && s->finishes()) {
            Stop(s.get());
            finished = true;
        }
    return finished;
}
