#pragma once
// The look of the training ball machine: a squat body on wheels, a see-through hopper full of
// balls and a launch tube pointing at the player.
class Transform;

namespace BallMachineBuilder {
void Build(Transform* root);
}
