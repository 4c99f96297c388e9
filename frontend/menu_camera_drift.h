#pragma once
// Keeps the menu's backdrop alive: the camera sways slowly to and fro around a point of the
// court, always looking at it, like a broadcast camera between points.
#include "platform/component.h"
#include "platform/mathf.h"

class MenuCameraDrift : public Component {
public:
    Vector3 target{0, 0, 0};
    float radius = 21.5f;         // metres from the target, along the ground
    float height = 7.5f;          // metres above the target
    float centreHeading = -31.0f; // degrees; 0 looks up the court from behind the player's baseline
    float swing = 9.0f;           // degrees either side of the centre heading
    float period = 40.0f;         // seconds for one sway there and back

    void Start() override { Place(); }
    void Update() override;

private:
    void Place();
    float _time = 0.0f;
};
