#pragma once
// Gives the inner and the outer court two different surfaces out of a list. A tournament draws
// its pair once and keeps it (saved) for every stage; any other match draws anew each load.
#include <memory>
#include <vector>

#include "platform/component.h"

class Material;
class Renderer;

class SetTennisFieldMaterial : public Component {
public:
    // At least two: the outer court needs a material the inner court does not have.
    std::vector<std::shared_ptr<Material>> _materials;
    Renderer* _rendererInner = nullptr;
    Renderer* _rendererOuter = nullptr;
    int _indexInner = 0;
    int _indexOuter = 0;

    void Start() override;

    // Draws a new pair; the first material on the inner court marks the court as dark.
    void SetRandomColors();
    // Puts the current pair on the two renderers.
    void SetColors();
    // A uniform index into the list that is not the one given.
    int GetNewInt(int NotThisDirection) const;
};
