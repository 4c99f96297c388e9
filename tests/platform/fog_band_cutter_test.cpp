// Cutting a surface where linear fog begins and ends: every piece lies in one band of the fog,
// the pieces cover the triangle exactly and face the same way, the colours and texture
// coordinates follow across the cuts, and an edge two triangles share is cut at the same points
// in both, so the surface stays closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "platform/render/fog_band_cutter.h"
#include "platform/render/mesh.h"

namespace {
// Looking down +z from the origin, a point's distance is its z: the view turns z into -z.
const Matrix4x4 kToView = glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1));

float Area(const Vector3& a, const Vector3& b, const Vector3& c) { return 0.5f * glm::length(glm::cross(b - a, c - a)); }

float TotalArea(const Mesh& m) {
    float sum = 0;
    for (size_t t = 0; t + 2 < m.triangles().size(); t += 3)
        sum += Area(m.vertices()[m.triangles()[t]], m.vertices()[m.triangles()[t + 1]], m.vertices()[m.triangles()[t + 2]]);
    return sum;
}

// The band a triangle lies in (0 before the fog, 1 within, 2 beyond), or -1 when it crosses an edge.
int BandOf(const Mesh& m, size_t t, float start, float end) {
    float lo = 1e30f, hi = -1e30f;
    for (int k = 0; k < 3; ++k) {
        const float d = m.vertices()[m.triangles()[t + k]].z;
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    constexpr float eps = 1e-4f;
    if (hi <= start + eps) return 0;
    if (lo >= start - eps && hi <= end + eps) return 1;
    if (lo >= end - eps) return 2;
    return -1;
}
}  // namespace

TEST(FogBandCutterTest, EveryPieceLiesInOneBandCoversTheTriangleAndFacesTheSameWay) {
    struct Case {
        const char* name;
        Vector3 a, b, c;
        float start, end;
        size_t pieces;  // triangles out
    };
    const Case cases[] = {
        {"wholly before the fog", {0, 0, 1}, {0, 0, 9}, {5, 0, 1}, 10, 50, 1},
        {"wholly within it", {0, 0, 12}, {0, 0, 40}, {5, 0, 12}, 10, 50, 1},
        {"wholly beyond it", {0, 0, 60}, {0, 0, 90}, {5, 0, 60}, 10, 50, 1},
        {"across the start", {0, 0, 2}, {0, 0, 30}, {5, 0, 2}, 10, 50, 3},
        {"across both edges", {-40, 0, 0}, {-40, 0, 150}, {40, 0, 150}, 15, 60, 5},
        {"across both, a corner between them", {0, 0, 0}, {0, 0, 100}, {5, 0, 30}, 10, 50, 5},
        {"a corner on the start", {0, 0, 10}, {0, 0, 30}, {5, 0, 0}, 10, 50, 2},
        {"no fog between start and end: one cut", {0, 0, 0}, {0, 0, 100}, {5, 0, 0}, 40, 40, 3},
    };
    FogBandCutter cutter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh in, out;
        in.SetVertices({c.a, c.b, c.c});
        in.SetTriangles({0, 1, 2});
        cutter.Cut(in, kToView, c.start, c.end, out);
        ASSERT_EQ(out.triangles().size() % 3, 0u);
        EXPECT_EQ(out.triangles().size() / 3, c.pieces);
        EXPECT_NEAR(TotalArea(out), Area(c.a, c.b, c.c), 1e-3f * Area(c.a, c.b, c.c)) << "the pieces cover it, once";
        const Vector3 facing = glm::cross(c.b - c.a, c.c - c.a);
        for (size_t t = 0; t < out.triangles().size(); t += 3) {
            const Vector3 p = out.vertices()[out.triangles()[t]], q = out.vertices()[out.triangles()[t + 1]],
                          r = out.vertices()[out.triangles()[t + 2]];
            EXPECT_GE(glm::dot(glm::cross(q - p, r - p), facing), 0.0f) << "piece " << t / 3 << " is turned over";
            if (c.end > c.start) {
                EXPECT_GE(BandOf(out, t, c.start, c.end), 0) << "piece " << t / 3 << " crosses an edge of the fog";
            } else {
                const float lo = std::min({p.z, q.z, r.z}), hi = std::max({p.z, q.z, r.z});
                EXPECT_TRUE(hi <= c.start + 1e-4f || lo >= c.start - 1e-4f) << "piece " << t / 3;
            }
        }
    }
}

TEST(FogBandCutterTest, ColoursAndTextureCoordinatesFollowAcrossTheCuts) {
    // Along z from 0 to 100 the colour runs from black to red and v from 0 to 1: at every corner
    // out, both still say where along it the corner is.
    Mesh in, out;
    in.SetVertices({{0, 0, 0}, {0, 0, 100}, {10, 0, 0}});
    in.SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    in.SetColors({Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 0, 0, 1)});
    in.SetUVs({{0, 0}, {0, 1}, {1, 0}});
    in.SetTriangles({0, 1, 2});
    FogBandCutter cutter;
    cutter.Cut(in, kToView, 25, 75, out);
    ASSERT_EQ(out.triangles().size() / 3, 5u);
    for (size_t i = 0; i < out.vertexCount(); ++i) {
        const Vector3 p = out.vertices()[i];
        const float along = p.z / 100.0f;
        EXPECT_NEAR(out.colors()[i].r, along, 1e-5f) << "corner " << i;
        EXPECT_NEAR(out.uv()[i].y, along, 1e-5f) << "corner " << i;
        EXPECT_NEAR(out.uv()[i].x, p.x / 10.0f, 1e-5f) << "corner " << i;
        EXPECT_EQ(out.normals()[i], Vector3(0, 1, 0));
    }
}

TEST(FogBandCutterTest, AnEdgeTwoTrianglesShareIsCutAtTheSamePointsInBoth) {
    // A rectangle of two triangles running away from the camera at a slant: the diagonal they
    // share crosses both edges of the fog, and each triangle meets it from its own side.
    Mesh in, out;
    in.SetVertices({{-30, 0, 3}, {-10, 0, 140}, {35, 0, 120}, {20, 0, 1}});
    in.SetTriangles({0, 1, 2, 0, 2, 3});
    FogBandCutter cutter;
    cutter.Cut(in, kToView, 17.3f, 61.9f, out);
    // The corners out that lie on the diagonal from (-30, 0, 3) to (35, 0, 120), strictly inside it.
    const Vector3 from(-30, 0, 3), to(35, 0, 120);
    std::set<std::tuple<float, float, float>> onDiagonal;
    std::vector<int> uses;
    for (const Vector3& p : out.vertices()) {
        const Vector3 along = p - from;
        const float cross = glm::length(glm::cross(along, to - from)) / glm::length(to - from);
        if (cross > 1e-3f || glm::length(along) < 1e-3f || glm::length(p - to) < 1e-3f) continue;
        onDiagonal.insert({p.x, p.y, p.z});
    }
    // Bit for bit the same points from both sides: two distances cut it, so two points, each
    // used by the pieces of both triangles.
    ASSERT_EQ(onDiagonal.size(), 2u);
    for (const auto& [x, y, z] : onDiagonal) {
        int left = 0, right = 0;
        for (size_t t = 0; t < out.triangles().size(); t += 3) {
            Vector3 centre(0);
            bool has = false;
            for (int k = 0; k < 3; ++k) {
                const Vector3 p = out.vertices()[out.triangles()[t + k]];
                centre += p / 3.0f;
                has = has || (p.x == x && p.y == y && p.z == z);
            }
            if (!has) continue;
            (glm::cross(to - from, centre - from).y > 0 ? left : right)++;
        }
        EXPECT_GT(left, 0) << "z " << z;
        EXPECT_GT(right, 0) << "z " << z;
    }
}
