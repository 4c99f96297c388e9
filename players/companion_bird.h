#pragma once
// The companion bird that flies after the player's figure: sets the bird up when it is created
// (its follower, its trigger box, its clips) and stops it where it is once the match leaves for
// the map.
#include "platform/component.h"

class Animation;
class BirdFlight;

class CompanionBird : public Component {
public:
    Animation* _animation = nullptr;
    BirdFlight* _flight = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLoadMap();
};
