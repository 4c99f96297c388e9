#pragma once
// The mark on the court where to stand for the ball coming toward the player: it appears as the
// other side strikes, at the place from which a press has the longest span to reach (StandSpot),
// and goes when the player strikes, the point ends or the ball has gone by.
#include "core/game_model.h"
#include "platform/component.h"
#include "platform/mathf.h"

class StandMark : public Component {
public:
    static inline StandMark* Instance = nullptr;
    // The picture, a child shown while the mark is up.
    GameObject* _picture = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool shown() const { return _shown; }
    // The spot for the latest ball struck toward the player (ground height).
    const Vector3& spot() const { return _spot; }

private:
    void OnBallStruck(BallStriker striker);
    void Show(bool on);
    bool _pending = false;
    bool _shown = false;
    Vector3 _spot{0, 0, 0};
};
