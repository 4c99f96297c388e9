#pragma once
// Cuts a mesh where linear fog begins and where it is whole, as a camera sees it, so that every
// triangle out lies wholly in front of the fog, within it or beyond it. Linear fog is linear in
// the distance along the view, as everything is across a triangle: once no triangle crosses the
// fog's start or end, fog mixed into the colour at the corners is exact at every pixel, and the
// few large triangles of a plane need no fog worked out per pixel (which costs a software
// rasteriser more than the rest of the plane's shading). An edge two triangles share is cut at
// the same points in both, so no crack opens along it.
#include <cstdint>
#include <vector>

#include "platform/mathf.h"

class Mesh;

class FogBandCutter {
public:
    // `toView` takes the mesh's space into the camera's, where a point's distance is -z. The
    // pieces go into `out` in the mesh's own space, its storage kept from one call to the next.
    // With `end` not beyond `start` the fog has one edge, and the mesh is cut there alone.
    void Cut(const Mesh& mesh, const Matrix4x4& toView, float start, float end, Mesh& out);

private:
    // A point on the boundary of a triangle: vertex a, or the point a fraction w of the way
    // from vertex a to vertex b (a < b, whichever way the triangle runs), at distance d.
    struct Corner {
        uint32_t a, b;
        float w, d;
    };
    void Emit(const Mesh& mesh, const Corner& c, Mesh& out) const;
    std::vector<float> _distance;
    std::vector<Corner> _boundary;
};
