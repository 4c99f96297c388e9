#include "customization/character_customization_visuals.h"

#include <memory>
#include <string_view>
#include <vector>

#include "core/game_model.h"
#include "core/stick_figure_paths.h"
#include "customization/character_customization_item_color.h"
#include "customization/character_customization_registry.h"
#include "core/enemy_tennis_player_info.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace {
using Types = CharacterCustomizationTypes;
using V = CharacterCustomizationVisuals;
enum class Pick { Hat, Arms, Legs, Racket };

// The outfit, in attaching order: the model's path prefix, which worn index picks it, the bone
// it hangs on (found by path on a stick figure) and where the created object is kept.
struct Slot {
    const char* prefix;
    Pick pick;
    std::string_view bone;
    Transform* V::*point;
    GameObject* V::*created;
};
namespace P = StickFigurePaths;
// The foot models are named from the other side: FootR belongs on the left foot.
const Slot kSlots[] = {
    {"PlayerCustomization/Helmets/Helmet", Pick::Hat, P::Head, &V::_headTransform, &V::_helmet},
    {"PlayerCustomization/ArmsR/ArmPadR", Pick::Arms, P::RightForeArm, &V::_rightForeArmTransform, &V::_rightArmPad},
    {"PlayerCustomization/ArmsL/ArmPadL", Pick::Arms, P::LeftForeArm, &V::_leftForeArmTransform, &V::_leftArmPad},
    {"PlayerCustomization/ShoulderPadR/ShoulderPadR", Pick::Arms, P::RightArm, &V::_rightArmTransform,
     &V::_rightShoulderPad},
    {"PlayerCustomization/ShoulderPadL/ShoulderPadL", Pick::Arms, P::LeftArm, &V::_lefttArmTransform,
     &V::_leftShoulderPad},
    {"PlayerCustomization/KneePadR/KneePadR", Pick::Legs, P::RightCalf, &V::_rightLegTransform, &V::_kneePadR},
    {"PlayerCustomization/KneePadL/KneePadL", Pick::Legs, P::LeftCalf, &V::_leftLegTransform, &V::_kneePadL},
    {"PlayerCustomization/Swords/Sword", Pick::Racket, P::WeaponPivotRight, &V::_racketTransform, &V::_racket},
    {"PlayerCustomization/FootR/FootR", Pick::Legs, P::LeftFoot, &V::_leftFootTransform, &V::_footL},
    {"PlayerCustomization/FootL/FootL", Pick::Legs, P::RightFoot, &V::_rightFootTransform, &V::_footR},
    {"PlayerCustomization/UpperFootR/UpperFootR", Pick::Legs, P::RightThigh, &V::_rightUpperLegTransform,
     &V::_upperLegR},
    {"PlayerCustomization/UpperFootL/UpperFootL", Pick::Legs, P::LeftThigh, &V::_leftUpperLegTransform,
     &V::_upperLegL},
};

void Discard(GameObject*& obj) {
    if (!obj) return;
    // Off at once, gone at the end of the frame: a second Refresh in the same frame never shows
    // two outfits.
    obj->SetActive(false);
    GameObject::Destroy(obj);
    obj = nullptr;
}
}  // namespace

void CharacterCustomizationVisuals::FindAttachmentPoints() {
    // The figure's skeleton hangs from "b_Bip" on the figure's root: this object or an ancestor.
    Transform* root = transform();
    while (root && !root->Find("b_Bip")) root = root->parent();
    if (!root) {
        Log::Warning("CharacterCustomizationVisuals: no figure skeleton found; the outfit is not attached");
        return;
    }
    for (const Slot& s : kSlots)
        if (!(this->*s.point)) this->*s.point = root->Find(s.bone);
}

void CharacterCustomizationVisuals::ClearCustomizationVisuals() {
    for (const Slot& s : kSlots) Discard(this->*s.created);
}

GameObject* CharacterCustomizationVisuals::AttachItem(const std::string& path, Transform* parentTransform,
                                                      GameObject*& createdObject) {
    createdObject = nullptr;
    if (!parentTransform) return nullptr;
    GameObject* item = GameFactory::Create(path, parentTransform->position());
    if (!item) return nullptr;
    item->transform()->SetParent(parentTransform);
    item->transform()->SetLocalPosition(Vector3(0));
    item->transform()->SetLocalRotation(Quat::identity);
    createdObject = item;
    return item;
}

void CharacterCustomizationVisuals::Refresh() {
    ++refreshCount;
    if (!_headTransform) FindAttachmentPoints();
    ClearCustomizationVisuals();

    int worn[4] = {0, 0, 0, 0};  // by Pick
    if (_isPlayer) {
        worn[static_cast<int>(Pick::Hat)] = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Hat);
        worn[static_cast<int>(Pick::Arms)] = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Arms);
        worn[static_cast<int>(Pick::Legs)] = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Legs);
        worn[static_cast<int>(Pick::Racket)] = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Racket);
    } else {
        if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
        worn[static_cast<int>(Pick::Hat)] = GameModel::OpponentInfo->HatIndex;
        worn[static_cast<int>(Pick::Racket)] = GameModel::OpponentInfo->RacketIndex;
    }
    for (const Slot& s : kSlots)
        AttachItem(s.prefix + std::to_string(worn[static_cast<int>(s.pick)]), this->*s.point, this->*s.created);

    // The worn racket takes the place of the bare one the figure was built with.
    if (_racket && _racketTransform)
        if (Transform* bare = _racketTransform->Find("Racket")) bare->gameObject()->SetActive(false);

    // An opponent's pieces paint from its record: the hat's crown, and here also the shoes and
    // shorts legs, which our item models carry rather than the body.
    if (!_isPlayer) {
        std::vector<CharacterCustomizationItemColor*> pieces;
        for (const Slot& s : kSlots)
            if (GameObject* o = this->*s.created) o->GetComponentsInChildren(pieces, true);
        for (auto* piece : pieces) piece->SetIsPlayer(false);
    }
}
