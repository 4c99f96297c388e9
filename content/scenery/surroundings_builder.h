#pragma once
// What makes each match look a little different: the court's two surfaces drawn from the
// palettes, the background of the match, and the showers that come and go.
#include <memory>
#include <vector>

struct CourtParts;
class GameObject;
class Material;
class Transform;

class SurroundingsBuilder {
public:
    // The court surfaces to draw from. Index 0 is the light grass: with it on the inner court
    // the aiming ring turns dark blue.
    static std::vector<std::shared_ptr<Material>> SurfaceMaterials();
    // Adds the court-surface chooser to the court, the background and the rain to the scene.
    static void Build(const CourtParts& court, Transform* rainParent);
};
