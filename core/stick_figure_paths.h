/*
 * Spells out the figure's bone hierarchy as slash-separated paths, one compile-time constant per
 * bone. A path contains its parent's whole path plus one more segment, so renaming or moving a
 * bone means changing the constants of the bones below it as well. The tree forks at the hips into
 * the spine and two legs, and at the neck into the head and two arms.
 */
#pragma once
// The stick figure's bone paths, from the figure's root. The figure builder makes these bones;
// the shots, the dresser and the scenes find them by path.
#include <string_view>

namespace StickFigurePaths {
// The views point at string literals, which live as long as the program, so a copy can be kept
// without owning the text.
inline constexpr std::string_view Hips = "b_Bip/b_Hips";
inline constexpr std::string_view Spine = "b_Bip/b_Hips/b_Spine";
inline constexpr std::string_view Spine1 = "b_Bip/b_Hips/b_Spine/b_Spine1";
inline constexpr std::string_view Spine2 = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2";
inline constexpr std::string_view Neck = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck";
inline constexpr std::string_view Head = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_Head";
// Both arm chains hang from b_Neck, beside the head, and not from b_Spine2, so their paths must
// include the neck.
inline constexpr std::string_view LeftClav = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_LeftClav";
inline constexpr std::string_view LeftArm = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_LeftClav/b_LeftArm";
inline constexpr std::string_view LeftForeArm =
    "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_LeftClav/b_LeftArm/b_LeftForeArm";
inline constexpr std::string_view LeftHand =
    "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_LeftClav/b_LeftArm/b_LeftForeArm/b_LeftHand";
inline constexpr std::string_view RightClav = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav";
inline constexpr std::string_view RightArm = "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav/b_RightArm";
inline constexpr std::string_view RightForeArm =
    "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav/b_RightArm/b_RightForeArm";
// WeaponPivotRight is a child of this bone and repeats its path, so the two must change together.
inline constexpr std::string_view RightHand =
    "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav/b_RightArm/b_RightForeArm/b_RightHand";
// Where the racket and its trail hang.
inline constexpr std::string_view WeaponPivotRight =
    "b_Bip/b_Hips/b_Spine/b_Spine1/b_Spine2/b_Neck/b_RightClav/b_RightArm/b_RightForeArm/b_RightHand/WeaponPivotRight";
// The legs start at the hips, so their paths skip the spine.
inline constexpr std::string_view LeftThigh = "b_Bip/b_Hips/b_LeftThigh";
inline constexpr std::string_view LeftCalf = "b_Bip/b_Hips/b_LeftThigh/b_LeftCalf";
inline constexpr std::string_view LeftFoot = "b_Bip/b_Hips/b_LeftThigh/b_LeftCalf/b_LeftFoot";
inline constexpr std::string_view RightThigh = "b_Bip/b_Hips/b_RightThigh";
inline constexpr std::string_view RightCalf = "b_Bip/b_Hips/b_RightThigh/b_RightCalf";
inline constexpr std::string_view RightFoot = "b_Bip/b_Hips/b_RightThigh/b_RightCalf/b_RightFoot";
}  // namespace StickFigurePaths
