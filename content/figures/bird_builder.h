#pragma once
// The companion bird's look: a small low-poly bird in flat colours, a round body with a pale
// breast, a head with beak and eyes, a tail, and two swept wings on their own bones so its clips
// can flap them. The root is the bird's centre; it faces +z at rest.
#include <string_view>

class Transform;

namespace BirdPaths {
inline constexpr std::string_view Body = "b_Body";
inline constexpr std::string_view LeftWing = "b_Body/b_WingL";
inline constexpr std::string_view RightWing = "b_Body/b_WingR";
}  // namespace BirdPaths

namespace BirdBuilder {
// Builds the bones and the drawn parts under `root`.
void Build(Transform* root);
}
