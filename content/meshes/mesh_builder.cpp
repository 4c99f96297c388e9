/*
 * Builds the game's basic solids in code: round shapes by turning a profile around the y axis in
 * Lathe, the rest by placing vertices directly. Vert appends a vertex and hands back its index,
 * and Face joins three indices into a triangle, choosing the winding from a front direction the
 * caller passes, so shape code can list corners without minding their order. Finish comes once the
 * arrays are full, to refresh the bounds and flag the mesh as changed; AddQuad leaves that step to
 * its caller.
 */
#include "content/meshes/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/mesh.h"

namespace {
void Finish(Mesh& m) {
    m.RecalculateBounds();
    m.MarkChanged();
}
// Triangle (a, b, c) faces where cross(b - a, c - a) points; swap b and c to flip it.
void Face(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const Vector3& front) {
    const auto& v = m.vertices();
    Vector3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
    auto& t = m.triangles();
    t.push_back(a);
    // A zero dot product keeps the order given, so a triangle without area, or one at right angles
    // to its front, is still added.
    if (glm::dot(n, front) >= 0) {
        t.push_back(b);
        t.push_back(c);
    } else {
        t.push_back(c);
        t.push_back(b);
    }
}
// The four arrays grow together, so one index is valid in each of them. The index returned is that
// of the new last vertex: 0 in an empty mesh, 4 for the fifth vertex.
uint32_t Vert(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c = Color::White()) {
    m.vertices().push_back(p);
    m.normals().push_back(n);
    m.uv().push_back(uv);
    m.colors().push_back(c);
    return static_cast<uint32_t>(m.vertices().size() - 1);
}
// A surface of revolution around y from a profile of (radius, y) points, smooth-shaded.
std::shared_ptr<Mesh> Lathe(const std::vector<Vector2>& profile, const std::vector<Vector2>& normals, int segments) {
    auto m = std::make_shared<Mesh>();
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s <= segments; ++s) {
            // The last column lands on the first one's position again, so that u reaches 1 there
            // instead of running back to 0 inside the final segment.
            float a = 2.0f * Mathf::PI * s / segments;
            float ca = std::cos(a), sa = std::sin(a);
            Vector3 p(profile[r].x * ca, profile[r].y, profile[r].x * sa);
            // Normalised here, so a caller may pass a blend of two normals that is shorter than 1,
            // as Dome does.
            Vector3 n = Vec3::Normalized(Vector3(normals[r].x * ca, normals[r].y, normals[r].x * sa));
            // v divides by rows - 1, so a profile needs at least two points.
            Vert(*m, p, n, {static_cast<float>(s) / segments, static_cast<float>(r) / (rows - 1)});
        }
    const int stride = segments + 1;
    // A row on the axis is one point: the band's triangle with two corners there has no area,
    // and the rasteriser would still transform and set it up.
    float widest = 0;
    for (const Vector2& p : profile) widest = std::max(widest, std::fabs(p.x));
    // In floats cos(pi / 2) comes out as a tiny number rather than 0, so a pole is recognised by a
    // tolerance, taken relative to the widest radius to work at any size.
    auto onAxis = [&](int r) { return std::fabs(profile[r].x) <= 1e-5f * widest; };
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 16 segments the stride is 17, so r = 1, s = 2 gives i0 = 19, i1 = 20 and, a row
            // further on, i2 = 36, i3 = 37. The first triangle has two corners on row r and the
            // second has two on row r + 1, hence the separate axis tests.
            uint32_t i0 = r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            Vector3 outward = (*m).normals()[i0] + (*m).normals()[i3];
            if (!onAxis(r)) Face(*m, i0, i1, i3, outward);
            if (!onAxis(r + 1)) Face(*m, i0, i3, i2, outward);
        }
    Finish(*m);
    return m;
}
}  // namespace

void MeshBuilder::AddQuad(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Vector3& front, const Color& color) {
    Vector3 n = Vec3::Normalized(front);
    uint32_t i0 = Vert(m, a, n, {0, 0}, color), i1 = Vert(m, b, n, {0, 1}, color);
    uint32_t i2 = Vert(m, c, n, {1, 1}, color), i3 = Vert(m, d, n, {1, 0}, color);
    // Both triangles share the diagonal from a to c, so the corners must go around the quad; a
    // crossed order would fold it.
    Face(m, i0, i1, i2, n);
    Face(m, i0, i2, i3, n);
}

void MeshBuilder::OrientOutward(Mesh& m, const Vector3& centre) {
    auto& t = m.triangles();
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
        // Compares the face's normal with the direction from the centre to the triangle's
        // centroid. That is only a reliable test when the centre lies inside a convex solid.
        // Swapping two indices turns the face; vertices and stored normals stay as they are.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0) std::swap(t[i + 1], t[i + 2]);
    }
    m.MarkChanged();
}

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            Vector3 n(0);
            n[axis] = static_cast<float>(sign);
            Vector3 u(0), w(0);
            u[(axis + 1) % 3] = 1;
            w[(axis + 2) % 3] = 1;
            // For size (2, 4, 6) and the +x face, c is (1, 0, 0), du (0, 2, 0) and dw (0, 0, 3),
            // which puts the corners at (1, ±2, ±3).
            Vector3 c = n * h;
            Vector3 du = u * h, dw = w * h;
            AddQuad(*m, c - du - dw, c - du + dw, c + du + dw, c + du - dw, n);
        }
    Finish(*m);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    std::vector<Vector2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings - Mathf::PI * 0.5f;  // bottom to top
        Vector2 n(std::cos(phi), std::sin(phi));
        profile.push_back(n * radius);
        normals.push_back(n);
    }
    return Lathe(profile, normals, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Dome(float radius, int segments, int rings) {
    std::vector<Vector2> profile, normals;
    Vector2 below(0, -1);
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings - Mathf::PI * 0.5f;  // the sphere's own rings
        Vector2 n(std::cos(phi), std::sin(phi));
        if (n.y < 0) {
            below = n;
            continue;
        }
        if (profile.empty() && n.y > 0) {
            // The sphere's band across the equator, cut where its facet meets y = 0.
            const float t = -below.y / (n.y - below.y);
            // With 5 rings the nearest ones lie at -18 and +18 degrees, so t is 0.5 and the rim's
            // radius is 0.951 of the full one, on the flat facet rather than the true circle. A
            // ring exactly at y = 0 serves as the rim itself and skips this.
            profile.push_back(Vector2(below.x + (n.x - below.x) * t, 0) * radius);
            normals.push_back(below + (n - below) * t);
        }
        profile.push_back(n * radius);
        normals.push_back(n);
    }
    return Lathe(profile, normals, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    height = std::max(height, 2.0f * radius);
    // Half the length of the straight part, never negative thanks to the clamp above: radius 0.5
    // and height 2 give 0.5. No row is added for the wall, since the band between the bottom cap's
    // last row and the top cap's first one forms it.
    const float half = height * 0.5f - radius;
    std::vector<Vector2> profile, normals;
    for (int r = 0; r <= capRings; ++r) {  // bottom cap
        float phi = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * r / capRings;
        Vector2 n(std::cos(phi), std::sin(phi));
        profile.push_back(Vector2(n.x * radius, -half + n.y * radius));
        normals.push_back(n);
    }
    for (int r = 0; r <= capRings; ++r) {  // top cap
        float phi = Mathf::PI * 0.5f * r / capRings;
        Vector2 n(std::cos(phi), std::sin(phi));
        profile.push_back(Vector2(n.x * radius, half + n.y * radius));
        normals.push_back(n);
    }
    return Lathe(profile, normals, segments);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * Mathf::PI * s / segments, a1 = 2.0f * Mathf::PI * (s + 1) / segments;
        Vector3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius), p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        Vector3 n0 = Vec3::Normalized(p0), n1 = Vec3::Normalized(p1);
        // Each segment has its own ten vertices, four for the side and six for the caps.
        // Neighbours repeat the same radial normals along their shared edge, so the side still
        // shades smoothly, while the caps keep a hard rim.
        uint32_t b0 = Vert(*m, p0 - Vector3(0, h, 0), n0, {0, 0}), b1 = Vert(*m, p1 - Vector3(0, h, 0), n1, {1, 0});
        uint32_t t0 = Vert(*m, p0 + Vector3(0, h, 0), n0, {0, 1}), t1 = Vert(*m, p1 + Vector3(0, h, 0), n1, {1, 1});
        Face(*m, b0, t0, t1, n0 + n1);
        Face(*m, b0, t1, b1, n0 + n1);
        // Caps: fans from the centre with flat normals.
        for (int cap = -1; cap <= 1; cap += 2) {
            Vector3 n(0, static_cast<float>(cap), 0);
            uint32_t c = Vert(*m, n * h, n, {0.5f, 0.5f});
            uint32_t e0 = Vert(*m, p0 + n * h, n, {0, 0}), e1 = Vert(*m, p1 + n * h, n, {1, 0});
            Face(*m, c, e0, e1, n);
        }
    }
    Finish(*m);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int dx, int dz) {
    auto m = std::make_shared<Mesh>();
    // At least one cell each way, since the counts are divisors below. A grid of 2 by 1 cells has
    // 3 by 2 vertices and 4 triangles.
    dx = std::max(dx, 1);
    dz = std::max(dz, 1);
    for (int z = 0; z <= dz; ++z)
        for (int x = 0; x <= dx; ++x) {
            float u = static_cast<float>(x) / dx, v = static_cast<float>(z) / dz;
            Vert(*m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    for (int z = 0; z < dz; ++z)
        for (int x = 0; x < dx; ++x) {
            uint32_t i0 = z * (dx + 1) + x, i1 = i0 + 1, i2 = i0 + dx + 1, i3 = i2 + 1;
            Face(*m, i0, i2, i3, {0, 1, 0});
            Face(*m, i0, i3, i1, {0, 1, 0});
        }
    Finish(*m);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments, bool closedBase) {
    auto m = std::make_shared<Mesh>();
    auto& v = m->vertices();
    auto& t = m->triangles();
    for (int s = 0; s < segments; ++s) {
        float a0 = 2.0f * Mathf::PI * s / segments, a1 = 2.0f * Mathf::PI * (s + 1) / segments;
        const Vector3 p0(radius * std::cos(a0), 0, radius * std::sin(a0)), p1(radius * std::cos(a1), 0, radius * std::sin(a1));
        uint32_t b = static_cast<uint32_t>(v.size());
        // Facets share no vertices, so each can have a flat normal of its own.
        v.insert(v.end(), {p0, p1, Vector3(0, height, 0)});
        t.insert(t.end(), {b, b + 1, b + 2});
        if (closedBase) {
            v.insert(v.end(), {p0, p1, Vector3(0)});
            t.insert(t.end(), {b + 3, b + 4, b + 5});
        }
    }
    // The centre must lie strictly inside: at y = 0 it would be in the base's plane, and the test
    // could not tell which way the base faces. Winding is settled before the normals are
    // recalculated.
    OrientOutward(*m, Vector3(0, 0.3f * height, 0));
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float radius, int segments) { return Ring(0.0f, radius, segments); }

std::shared_ptr<Mesh> MeshBuilder::Ring(float inner, float outer, int segments) {
    auto m = std::make_shared<Mesh>();
    const Vector3 up(0, 1, 0);
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * Mathf::PI * s / segments;
        Vector3 d(std::cos(a), 0, std::sin(a));
        float k = outer > 0 ? inner / outer : 0.0f;
        // The texture lies flat across the ring, its middle at (0.5, 0.5). With inner 1 and outer
        // 2, k is 0.5 and the inner edge's u runs from 0.25 to 0.75.
        Vert(*m, d * inner, up, {0.5f + 0.5f * k * d.x, 0.5f + 0.5f * k * d.z});
        Vert(*m, d * outer, up, {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z});
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices alternate inner, outer, so the next spoke's pair is two further on. The loop
        // above adds one closing spoke, which keeps this valid for the last segment.
        uint32_t i0 = s * 2, o0 = i0 + 1, i1 = i0 + 2, o1 = i0 + 3;
        Face(*m, i0, o0, o1, up);
        if (inner > 0) Face(*m, i0, o1, i1, up);  // a disc's inner edge is one point
    }
    Finish(*m);
    return m;
}
