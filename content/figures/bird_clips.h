#pragma once
// The companion bird's clips, keyframed here in code on the bones of BirdBuilder: a hovering
// flap and a quick peck. Each is built once, on first use, and shared by every bird.
#include <memory>

#include "platform/animation/animation_clip.h"

namespace BirdClips {
using Clip = std::shared_ptr<const AnimationClip>;

// Their names become the static names of FigureSettings.
Clip Stand();   // "PetStand01": wings beating, the body bobbing with each stroke; loops
Clip Attack();  // "PetAttack01": a dip and a peck with the wings thrown up; once
}  // namespace BirdClips
