/*
 * Builds animation clips by keying alpha and scale over time. The four fades share one helper, and
 * each is built on its first call and then handed out again as the same clip. The banner clip is
 * built afresh on every call, because the path it drives is an argument.
 */
#include "content/ui/ui_clips.h"

#include "platform/animation/animation_clip.h"

namespace {
std::shared_ptr<const AnimationClip> Fade(const char* name, float from, float to, float seconds) {
    auto c = std::make_shared<AnimationClip>(name);
    // Holds the last key once the time runs out, so a finished fade keeps its end alpha.
    c->wrapMode = WrapMode::ClampForever;
    c->AddPropertyKey("", "alpha", 0.0f, from, CurveInterpolation::Smooth);
    c->AddPropertyKey("", "alpha", seconds, to, CurveInterpolation::Smooth);
    return c;
}
}  // namespace

std::shared_ptr<const AnimationClip> UiClips::FadeFromWhite() {
    static auto clip = Fade("FadeFromWhite", PointVeil, 0.0f, 0.5f);
    return clip;
}

std::shared_ptr<const AnimationClip> UiClips::FadeToWhite() {
    static auto clip = Fade("FadeToWhite", 0.0f, 1.0f, 0.5f);
    return clip;
}

std::shared_ptr<const AnimationClip> UiClips::FadeBlack() {
    static auto clip = Fade("FadeBlack", 0.0f, 1.0f, 1.0f);
    return clip;
}

std::shared_ptr<const AnimationClip> UiClips::FadeOutBlack() {
    static auto clip = Fade("FadeOutBlack", 1.0f, 0.0f, 0.5f);
    return clip;
}

std::shared_ptr<const AnimationClip> UiClips::FullScreenScore(const char* bannerPath) {
    // One second of clip time: at the announcements' speed of 0.5 that is the banner's two
    // seconds on screen.
    auto c = std::make_shared<AnimationClip>("FullScreenScore");
    c->wrapMode = WrapMode::Once;
    const float s = BannerScale;
    // With a banner scale of 1.7 the keys run 0.935, 1.836, 1.649 and then 1.7, held to the end.
    const struct {
        float t, scale;
    } grow[] = {{0.0f, s * 0.55f}, {0.09f, s * 1.08f}, {0.16f, s * 0.97f}, {0.22f, s}, {1.0f, s}};
    for (const auto& k : grow) {
        c->AddPropertyKey(bannerPath, "localScale.x", k.t, k.scale, CurveInterpolation::Smooth);
        c->AddPropertyKey(bannerPath, "localScale.y", k.t, k.scale, CurveInterpolation::Smooth);
    }
    // Full alpha comes at 0.07, just before the size peaks at 0.09; the fade-out takes the last
    // 0.18.
    const struct {
        float t, alpha;
    } fade[] = {{0.0f, 0.0f}, {0.07f, 1.0f}, {0.82f, 1.0f}, {1.0f, 0.0f}};
    for (const auto& k : fade) c->AddPropertyKey(bannerPath, "alpha", k.t, k.alpha, CurveInterpolation::Linear);
    c->SetLength(1.0f);
    return c;
}
