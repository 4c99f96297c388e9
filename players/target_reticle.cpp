/*
 * Colours the reticle's renderers by blending the court's scheme with the accent, and scales the
 * ring across the ground. OnEnable, SetPulse and Update all draw through Paint, which starts from
 * the scheme colour each time, so blends do not pile up from frame to frame.
 */
#include "players/target_reticle.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "uikit/hud_palette.h"

namespace {
// The interface's accent, the one colour of every teaching cue.
constexpr Color kAccent = HudPalette::Accent;
}  // namespace

Color TargetReticle::SchemeColor(float alpha) const {
    Color c = IsDark ? _colorDarkBlue : _colorWhite;
    c.a = alpha;
    return c;
}

void TargetReticle::OnEnable() { Paint(_pulse ? 1.0f : 0.0f, 1.0f); }

void TargetReticle::Paint(float towardAccent, float scale) {
    for (Renderer* r : _renderers) {
        if (!r) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            const Color c = SchemeColor(sprite->color.a);
            sprite->color = Color::Lerp(c, Color{kAccent.r, kAccent.g, kAccent.b, c.a}, towardAccent);
        } else if (Material* m = r->material()) {
            const Color c = SchemeColor(m->color.a);
            m->color = Color::Lerp(c, Color{kAccent.r, kAccent.g, kAccent.b, c.a}, towardAccent);
        }
    }
    transform()->SetLocalScale(Vector3(scale, 1.0f, scale));
}

void TargetReticle::SetPulse(bool on) {
    if (on == _pulse) return;
    _pulse = on;
    _pulseTime = 0.0f;
    // A hidden reticle needs no repaint here, because OnEnable paints it when it shows again.
    if (!on && gameObject()->activeInHierarchy()) Paint(0.0f, 1.0f);
}

void TargetReticle::Update() {
    if (!_pulse) return;
    // Four beats a second, from the first frame of the cue at full brightness.
    _pulseTime += Time::unscaledDeltaTime;
    // beat runs from 1 to 0 and back in 0.25 s: at 1 the colour is fully accent and the scale
    // 1.18, at 0 the blend is 0.75 and the scale 1.
    const float beat = 0.5f + 0.5f * std::cos(_pulseTime * 2.0f * Mathf::PI * 4.0f);
    Paint(0.75f + 0.25f * beat, 1.0f + 0.18f * beat);
}
