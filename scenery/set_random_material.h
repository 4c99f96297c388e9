#pragma once
// Paints a group of renderers with one material drawn from a list.
#include <memory>
#include <vector>

#include "platform/component.h"

class Material;
class Renderer;

class SetRandomMaterial : public Component {
public:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<Renderer*> _renderers;

    void Start() override;
};
