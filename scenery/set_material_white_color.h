#pragma once
// Repaints an object with the game's plain material, only in the scenes "Game" and "Outro2"
// (elsewhere the object keeps its own look).
#include <memory>

#include "platform/component.h"

class Material;

class SetMaterialWhiteColor : public Component {
public:
    std::shared_ptr<Material> _gameMaterial;

    void Start() override;

private:
    void Apply();
};
