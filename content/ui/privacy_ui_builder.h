#pragma once
// The privacy screens every scene with a privacy component shares: the start policy (where a
// scene asks for it), the small banner, the full privacy panel with its links and opt-outs, the
// final opt-out dialog and its fade, and the scene's inactive ads component.
class PrivacyPolicy;

namespace PrivacyUiBuilder {
// Builds the screens on a canvas of their own, above the scene's and below its fades.
PrivacyPolicy* Build(bool withStartPolicy);
}  // namespace PrivacyUiBuilder
