#include "customization/character_customization_visuals.h"

#include <memory>
#include <string_view>
#include <vector>

#include "content/figures/stick_figure.h"
#include "core/game_model.h"
#include "customization/character_customization_item_color.h"
#include "customization/character_customization_registry.h"
#include "frontend/enemy_tennis_player_info.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace {
using Types = CharacterCustomizationTypes;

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
        Log::Write("CharacterCustomizationVisuals: no figure skeleton found; the outfit is not attached");
        return;
    }
    auto bone = [root](Transform*& slot, std::string_view path) {
        if (!slot) slot = root->Find(path);
    };
    namespace P = StickFigurePaths;
    bone(_headTransform, P::Head);
    bone(_rightForeArmTransform, P::RightForeArm);
    bone(_leftForeArmTransform, P::LeftForeArm);
    bone(_rightArmTransform, P::RightArm);
    bone(_lefttArmTransform, P::LeftArm);
    bone(_rightLegTransform, P::RightCalf);
    bone(_leftLegTransform, P::LeftCalf);
    bone(_swordTransform, P::WeaponPivotRight);
    bone(_leftFootTransform, P::LeftFoot);
    bone(_rightFootTransform, P::RightFoot);
    bone(_rightUpperLegTransform, P::RightThigh);
    bone(_leftUpperLegTransform, P::LeftThigh);
}

void CharacterCustomizationVisuals::ClearCustomizationVisuals() {
    for (GameObject** o : {&_helmet, &_rightArmPad, &_leftArmPad, &_rightShoulderPad, &_leftShoulderPad, &_kneePadR,
                           &_kneePadL, &_sword, &_footL, &_footR, &_upperLegR, &_upperLegL})
        Discard(*o);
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

    int hat = 0, arms = 0, racket = 0, legs = 0;
    if (_isPlayer) {
        hat = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Hat);
        arms = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Arms);
        racket = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Racket);
        legs = CharacterCustomizationRegistry::GetActiveItemIndex(Types::Legs);
    } else {
        if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
        hat = GameModel::OpponentInfo->HatIndex;
        racket = GameModel::OpponentInfo->RacketIndex;
    }
    const std::string h = std::to_string(hat), a = std::to_string(arms), r = std::to_string(racket),
                      l = std::to_string(legs);
    AttachItem("PlayerCustomization/Helmets/Helmet" + h, _headTransform, _helmet);
    AttachItem("PlayerCustomization/ArmsR/ArmPadR" + a, _rightForeArmTransform, _rightArmPad);
    AttachItem("PlayerCustomization/ArmsL/ArmPadL" + a, _leftForeArmTransform, _leftArmPad);
    AttachItem("PlayerCustomization/ShoulderPadR/ShoulderPadR" + a, _rightArmTransform, _rightShoulderPad);
    AttachItem("PlayerCustomization/ShoulderPadL/ShoulderPadL" + a, _lefttArmTransform, _leftShoulderPad);
    AttachItem("PlayerCustomization/KneePadR/KneePadR" + l, _rightLegTransform, _kneePadR);
    AttachItem("PlayerCustomization/KneePadL/KneePadL" + l, _leftLegTransform, _kneePadL);
    AttachItem("PlayerCustomization/Swords/Sword" + r, _swordTransform, _sword);
    // The foot models are named from the other side: FootR belongs on the left foot.
    AttachItem("PlayerCustomization/FootR/FootR" + l, _leftFootTransform, _footL);
    AttachItem("PlayerCustomization/FootL/FootL" + l, _rightFootTransform, _footR);
    AttachItem("PlayerCustomization/UpperFootR/UpperFootR" + l, _rightUpperLegTransform, _upperLegR);
    AttachItem("PlayerCustomization/UpperFootL/UpperFootL" + l, _leftUpperLegTransform, _upperLegL);

    // The worn racket takes the place of the bare one the figure was built with.
    if (_sword && _swordTransform)
        if (Transform* bare = _swordTransform->Find("Racket")) bare->gameObject()->SetActive(false);

    // An opponent's pieces paint from its record: the hat's crown, and here also the shoes and
    // shorts legs, which our item models carry rather than the body.
    if (!_isPlayer) {
        std::vector<CharacterCustomizationItemColor*> pieces;
        for (GameObject* o : {_helmet, _rightArmPad, _leftArmPad, _rightShoulderPad, _leftShoulderPad, _kneePadR,
                              _kneePadL, _sword, _footL, _footR, _upperLegR, _upperLegL})
            if (o) o->GetComponentsInChildren(pieces, true);
        for (auto* piece : pieces) piece->SetIsPlayer(false);
    }
}
