#pragma once
// The companion bird's look: a small low-poly bird in flat colours, a round body with a head,
// beak and eyes, a fanned tail and two swept wings on their own bones so its clips can flap
// them. The root is the bird's centre; it faces +z at rest.
#include <string_view>

class Transform;

namespace BirdPaths {
inline constexpr std::string_view Body = "b_Body";
inline constexpr std::string_view Head = "b_Body/b_Head";
inline constexpr std::string_view LeftWing = "b_Body/b_WingL";
inline constexpr std::string_view RightWing = "b_Body/b_WingR";
inline constexpr std::string_view Tail = "b_Body/b_Tail";
}  // namespace BirdPaths

namespace BirdBuilder {
// Builds the bones and the drawn parts under `root`.
void Build(Transform* root);
}
