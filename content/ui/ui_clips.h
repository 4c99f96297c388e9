#pragma once
// The UI's animation clips, on the property curves of the animation system: the white fades
// between points ("FadeFromWhite", "FadeToWhite"), the black fade ("FadeBlack"), both on the
// alpha of the overlay's transparency group, and the banner's entrance ("FullScreenScore"):
// it grows in past its size, settles, holds, and fades out by the time it is hidden.
#include <memory>

class AnimationClip;

namespace UiClips {
std::shared_ptr<const AnimationClip> FadeFromWhite();
std::shared_ptr<const AnimationClip> FadeToWhite();
std::shared_ptr<const AnimationClip> FadeBlack();
// The black cover lifting in half a second, as a scene opens ("FadeOutBlack").
std::shared_ptr<const AnimationClip> FadeOutBlack();
// Drives the object at `bannerPath` below the animator.
std::shared_ptr<const AnimationClip> FullScreenScore(const char* bannerPath);
// The banner's resting scale: the announcement texts keep their own font sizes and the banner
// as a whole is shown this much larger, so even the 30-point lines read large on a phone.
constexpr float BannerScale = 1.7f;
// The fade before a point starts from this light veil of white, not from full white.
constexpr float PointVeil = 0.35f;
}  // namespace UiClips
