#pragma once
// The court's colliders (ground, net, net posts) and the match scene's layer settings.
class Transform;

void BuildTennisCourtPhysics(Transform* court);
