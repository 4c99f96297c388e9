#pragma once
// The tennis court as geometry: the inner court (the doubles court) and the outer court (the
// run-off around it) as two renderers, the white lines with the real markings, and the net (a
// translucent band with a white tape, a centre strap and two posts).
//
// Court frame: y up, +z from the player's half to the opponent's, the net line at z = 0 and the
// court centre at the origin, +x the player's right.
#include <memory>

#include "platform/mathf.h"

class GameObject;
class Material;
class MeshRenderer;
class Transform;

struct CourtDimensions {
    static constexpr float kLength = 23.77f;        // baseline to baseline
    static constexpr float kSinglesWidth = 8.23f;
    static constexpr float kDoublesWidth = 10.97f;
    static constexpr float kServiceLine = 6.40f;    // from the net
    static constexpr float kLineWidth = 0.05f;
    static constexpr float kBaselineWidth = 0.10f;
    static constexpr float kCentreMarkLength = 0.10f;
    static constexpr float kNetHeightCentre = 0.914f;
    static constexpr float kNetHeightPost = 1.07f;
    static constexpr float kPostOutside = 0.914f;   // posts stand this far outside the doubles lines
    static constexpr float kRunOffBack = 6.40f;     // outer court behind each baseline
    static constexpr float kRunOffSide = 3.66f;     // and beside each doubles line
    static float HalfLength() { return kLength * 0.5f; }
    static float PostX() { return kDoublesWidth * 0.5f + kPostOutside; }
    // Height of the net's top at x, sagging from the posts to the centre.
    static float NetTop(float x);
};

struct CourtParts {
    GameObject* root = nullptr;
    MeshRenderer* inner = nullptr;
    MeshRenderer* outer = nullptr;
    MeshRenderer* lines = nullptr;
    MeshRenderer* net = nullptr;       // the translucent band
    MeshRenderer* netFrame = nullptr;  // tape, strap and posts
};

class CourtBuilder {
public:
    // The direction the sun shines along in the camera rig's daylight; the net's shadow falls
    // that way.
    static Vector3 DefaultSunDirection();
    // Hard court colours by default.
    static CourtParts Build(Transform* parent, const Color& inner = Color::Hex(0x3A6EA5),
                            const Color& outer = Color::Hex(0x4F8A5B),
                            const Vector3& sunDirection = DefaultSunDirection());
    // The land around the court out to the horizon, where the fog takes it.
    static GameObject* BuildGround(const Color& c = Color::Hex(0x6E8F5A));
    // A court surface material of one colour (for the list of surfaces a match draws from).
    static std::shared_ptr<Material> SurfaceMaterial(const Color& c, const char* name = "CourtSurface");
};
