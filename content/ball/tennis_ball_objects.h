#pragma once
// The match ball and its companions: the ball with its shadow, the serve's second ball, and the
// free physics ball and shadow that training leaves lying on the court.
class GameObject;
class Transform;

// The ball of the match under the court object, with its ground shadow beside it.
GameObject* BuildTennisBall(Transform* court);
GameObject* BuildTennisBallServeContainer();
// Templates the match flow copies in training.
GameObject* BuildPhysicsBall();
GameObject* BuildPhysicsShadow();
