#pragma once
// A flat shadow that follows a ball over the ground and shrinks as the ball rises. Its scale is
// kept between a speck under the highest lob and about twice the ball's size for a ball on the
// ground, and it hides while its ball is out of play (as its owner says) or under the court.
#include "platform/component.h"

class Renderer;

class ShadowTennisBall : public Component {
public:
    // (5 - height) x 0.1 would turn negative above 5 and grow without end under the court.
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 0.48f;
    // Above this the ball is parked out of sight (trajectories stay lower), not flying.
    static constexpr float kMaxShadowHeight = 15.0f;

    Transform* TennisBall = nullptr;  // the ball it follows
    Renderer* _renderer = nullptr;

    // Whether the ball is in play; the shadow shows only then (a shadow made on its own, as in
    // training, follows its ball from the start).
    void SetInPlay(bool inPlay);

    // After the ball has moved this frame (its flight in Update, physics before that).
    void LateUpdate() override;

private:
    // The scale under a ball at a height: (5 - height) x 0.1, kept within its range.
    static float ScaleAt(float height);
    void Apply();
    bool _inPlay = true;
    bool _visibleHeight = true;
};
