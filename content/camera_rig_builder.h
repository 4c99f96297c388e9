#pragma once
// The match camera and its light. "CameraPivot" stands at the player's position (the match flow
// moves it there every frame); under it "Main Camera" sits behind and above the player's
// baseline, looking down the court at about 21 degrees with a 50-degree field of view, so the
// far baseline and the opponent stay in view on a phone. "cameraStart" and "cameraOrigin" are
// the two poses of the opening move, also under the pivot. "Directional Light" is the sun.
#include "platform/mathf.h"

class Camera;
class GameObject;
class Light;
class Transform;

struct CameraRig {
    Transform* pivot = nullptr;
    Camera* camera = nullptr;
    Transform* cameraStart = nullptr;
    Transform* cameraOrigin = nullptr;
    Light* sun = nullptr;
};

class CameraRigBuilder {
public:
    // Camera pose relative to the pivot at the end of the opening move.
    static constexpr Vector3 kOriginOffset{0.0f, 5.6f, -7.0f};
    static constexpr float kOriginPitch = 21.0f;
    // Where the opening move starts: high above and behind, looking steeply down.
    static constexpr Vector3 kStartOffset{0.0f, 13.0f, -12.0f};
    static constexpr float kStartPitch = 38.0f;
    // The sun's Euler angles: afternoon light from behind the player's left shoulder.
    static constexpr Vector3 kSunEuler{50.0f, 30.0f, 0.0f};

    static CameraRig Build(const Vector3& pivotPosition);
    // The daylight look: sky gradient, ambient light, soft linear fog behind the far baseline.
    static void ApplyDaylight(const CameraRig& rig);
};
