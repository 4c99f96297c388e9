#pragma once
// The second ball that shows a serve's toss and strike while the real ball is hidden for a
// moment. Its "TennisServe" animation moves its child ball up and away and hides it at the end.
#include "platform/component.h"
#include "platform/mathf.h"

class Animator;
class Renderer;

class TennisBallServeContainer : public Component {
public:
    static inline TennisBallServeContainer* Instance = nullptr;

    Renderer* _ballRenderer = nullptr;
    Renderer* _trailerRenderer = nullptr;
    Animator* _animator = nullptr;

    void Start() override;
    void OnDestroy() override;

    // Moves to startPosition, turns to the Euler angles lookRotation, shows the ball and its
    // trail and plays "TennisServe" from the beginning.
    void Play(const Vector3& startPosition, const Vector3& lookRotation);
    void SetInactive();
    // Where the drawn stand-in is while it shows, so the real ball can take over exactly there.
    bool TossPosition(Vector3& out) const;
};
