#pragma once
// The stick figure shared by the player and the opponent: a skeleton of named bones under the
// figure's root, the hand and hit points the match uses, and (where a renderer exists) the
// solids drawn on the bones. The root stands on the ground; the figure is about 1.8 m tall and
// faces +z at rest. Bones rest unrotated, so a clip's Euler keys read as joint angles: -x lifts
// a limb forward, +z lifts the right arm sideways (-z the left), +x on the spine leans forward,
// +y on the spine turns the right shoulder back.
#include <memory>
#include <string_view>

#include "core/game_enums.h"
#include "core/stick_figure_paths.h"
#include "platform/mathf.h"

class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;


// The parts of a built figure that the game's components point at.
struct StickFigureRig {
    Transform* root = nullptr;
    Transform* hips = nullptr;
    Transform* leftHand = nullptr;
    Transform* weaponPivot = nullptr;
    Transform* ballHand = nullptr;       // holds the ball during this figure's serve
    Transform* ballHitPoint = nullptr;   // in front of the racket side: where returns start
    Transform* effectPoint = nullptr;    // where the directional hit effect appears
    Transform* ballHitArea = nullptr;    // the body's centre ahead of the figure: the reticle's test
    // The drawn parts, for the outfit to colour: one material for the whole body until it does.
    std::shared_ptr<Material> bodyMaterial;
    Transform* racket = nullptr;          // the starting racket, under the weapon pivot
    MeshRenderer* racketFrame = nullptr;  // the oval frame
    MeshRenderer* racketStrings = nullptr;
};

class StickFigure {
public:
    // Rest height of the hips above the root.
    static constexpr float HipHeight = 0.95f;
    static constexpr float LimbRadius = 0.045f;
    static constexpr float HeadRadius = 0.11f;

    // Builds the skeleton, the marker points and the drawn body under `root`: capsule limbs and
    // spine, a round head, and the starting racket in the right hand. The body is black until
    // an outfit colours it.
    // The torso, upper arms and shoulders wear the shirt's colour, pelvis and thighs the shorts,
    // the feet the shoes' (colour pieces that paint as the player until told otherwise).
    static StickFigureRig Build(GameObject* root);
    // A racket named "Racket" under `pivot`: grip, frame in `frameColor`, strings; `headScale`
    // grows the head. Build hangs the starting one; the worn rackets are made the same way.
    static Transform* BuildRacket(Transform* pivot, const Color& frameColor, float headScale);
    // One drawn part on `parent`: its mesh and material at a local pose.
    static MeshRenderer* AddSolid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                                  const std::shared_ptr<Material>& material, const Vector3& at,
                                  const Quaternion& rotation, const Vector3& scale = Vector3(1));
    // Makes the part wear the colour of `type` (as the player until told otherwise).
    static void AddColorPiece(MeshRenderer* renderer, CharacterCustomizationTypes type);
    static constexpr Color StarterRacketColor = Color::Hex(0xE5484D);
    // Number of bones Build makes (the racket pivot included, the marker points not).
    static int BoneCount();
};
