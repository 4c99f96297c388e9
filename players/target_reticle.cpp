#include "players/target_reticle.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "uikit/hud_palette.h"

namespace {
// The interface's accent, the one colour of every teaching cue.
constexpr Color kAccent = HudPalette::Accent;
// The ring stands this much wider than full when it starts closing, this long before the span.
constexpr float kWide = 1.6f;
constexpr float kCloseSpan = 0.6f;
}  // namespace

Color TargetReticle::SchemeColor(float alpha) const {
    Color c = IsDark ? _colorDarkBlue : _colorWhite;
    c.a = alpha;
    return c;
}

void TargetReticle::OnEnable() { Paint(_pulse ? 1.0f : 0.0f, 1.0f); }

void TargetReticle::Paint(float towardAccent, float scale, float towardWhite) {
    const Color accent = Color::Lerp(Color{kAccent.r, kAccent.g, kAccent.b, 1.0f}, Color::White(), towardWhite);
    auto repaint = [&](Color& color) {
        const Color c = SchemeColor(color.a);
        color = Color::Lerp(c, Color{accent.r, accent.g, accent.b, c.a}, towardAccent);
    };
    for (Renderer* r : _renderers) {
        if (!r) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r))
            repaint(sprite->color);
        else if (Material* m = r->material())
            repaint(m->color);
    }
    transform()->SetLocalScale(Vector3(scale, 1.0f, scale));
}

void TargetReticle::SetPulse(bool on) {
    if (on == _pulse) return;
    _pulse = on;
    if (!on && gameObject()->activeInHierarchy()) Paint(0.0f, 1.0f);
}

float TargetReticle::OpennessAt(float opensIn) {
    // Wide open this long before the span, closing at an even pace to full at its first frame.
    return 1.0f + kWide * Mathf::Clamp01(opensIn / kCloseSpan);
}

void TargetReticle::SetWindow(bool ahead, float opensIn, float closesIn) {
    const bool wasAhead = _windowAhead;
    // The span's length is known at its first frame; later frames only count down its end.
    if (ahead && opensIn <= 0.0f && !(wasAhead && _opensIn <= 0.0f)) _windowLength = closesIn;
    _windowAhead = ahead;
    _opensIn = opensIn;
    _closesIn = closesIn;
    _openness = ahead ? OpennessAt(opensIn) : 1.0f;
    if (!gameObject()->activeInHierarchy()) return;
    if (!ahead) {
        if (wasAhead) Paint(_pulse ? 1.0f : 0.0f, 1.0f);
    } else if (opensIn > 0.0f) {
        // Warming toward the accent as it closes.
        Paint(0.45f * (1.0f - (_openness - 1.0f) / kWide), _openness);
    } else {
        // Full: the accent, lit toward white at the middle of the span.
        const float half = std::max(_windowLength * 0.5f, 1e-3f);
        const float peak = 1.0f - Mathf::Clamp01(std::fabs(closesIn - half) / half);
        Paint(1.0f, 1.0f, 0.6f * peak);
    }
}
