#pragma once
// The game's procedural solids, all centred on the origin, y up, in metres. Faces wind
// clockwise seen from outside (the renderer's front faces). Low segment counts keep the look
// faceted and cheap.
#include <memory>

#include "platform/mathf.h"

class Mesh;

class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 10);
    // Of Sphere(radius, segments, rings), exactly what lies above y = 0, open at its base: for
    // what rests on the ground, which hides (and would be drawn over) a lower half.
    static std::shared_ptr<Mesh> Dome(float radius, int segments = 16, int rings = 10);
    // Along y; height is the whole length, caps included (at least 2 radius).
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 12, int capRings = 4);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
    // In the x-z plane facing up; subdivided so fog and light vary across it.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int divisionsX = 1, int divisionsZ = 1);
    static std::shared_ptr<Mesh> Disc(float radius, int segments = 24);
    static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments = 32);
    // Flat facets from a base circle on y = 0 up to a tip at y = height; the base is closed
    // only when asked (most cones stand on something that hides it).
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments, bool closedBase = false);

    // Adds a flat quad to a mesh: corners in any order around the quad, turned to face along
    // `front`.
    static void AddQuad(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                        const Vector3& front, const Color& color = Color::White());
    // Turns every triangle of a convex solid to face away from its centre.
    static void OrientOutward(Mesh& m, const Vector3& centre);
};
