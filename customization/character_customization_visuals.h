#pragma once
// Dresses a figure in its outfit (hat, arm and shoulder pads, knee pads, feet and upper-leg
// pieces, racket hung on its bones), and holds the figure's hand and hit points.
#include <string>

#include "platform/component.h"

class GameObject;
class Transform;

class CharacterCustomizationVisuals : public Component {
public:
    Transform* BallHandTransform = nullptr;  // holds the ball during this figure's serve
    Transform* BallHitPoint = nullptr;       // where one kind of hit effect is placed
    int refreshCount = 0;

    bool _isPlayer = true;         // false: dress as the opponent of the current match
    bool _refreshOnStart = false;  // dress when the component starts

    // Attachment points. Left empty, they are found on the stick figure this component sits on
    // (or under) at the first Refresh.
    Transform* _headTransform = nullptr;
    Transform* _rightForeArmTransform = nullptr;
    Transform* _leftForeArmTransform = nullptr;
    Transform* _rightArmTransform = nullptr;
    Transform* _lefttArmTransform = nullptr;
    Transform* _rightLegTransform = nullptr;
    Transform* _leftLegTransform = nullptr;
    Transform* _racketTransform = nullptr;
    Transform* _leftFootTransform = nullptr;
    Transform* _rightFootTransform = nullptr;
    Transform* _rightUpperLegTransform = nullptr;
    Transform* _leftUpperLegTransform = nullptr;

    // What the last Refresh attached.
    GameObject* _helmet = nullptr;
    GameObject* _rightArmPad = nullptr;
    GameObject* _leftArmPad = nullptr;
    GameObject* _rightShoulderPad = nullptr;
    GameObject* _leftShoulderPad = nullptr;
    GameObject* _kneePadR = nullptr;
    GameObject* _kneePadL = nullptr;
    GameObject* _racket = nullptr;
    GameObject* _footL = nullptr;
    GameObject* _footR = nullptr;
    GameObject* _upperLegR = nullptr;
    GameObject* _upperLegL = nullptr;

    void Start() override {
        if (_refreshOnStart) Refresh();
    }

    // Takes off whatever was attached before and puts on the saved (player) or drawn (opponent)
    // outfit.
    void Refresh();
    void ClearCustomizationVisuals();
    GameObject* AttachItem(const std::string& path, Transform* parentTransform, GameObject*& createdObject);

private:
    void FindAttachmentPoints();
};
