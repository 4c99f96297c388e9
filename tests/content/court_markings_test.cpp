// The court as the game builds it, seen from what the renderer is handed: lines that carry what
// their shader needs to keep far lines whole, and land that leaves the court to the court.
#include <gtest/gtest.h>

#include <cmath>

#include "content/content.h"
#include "content/court_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "tests/test_support.h"

namespace {
using D = CourtDimensions;

class CourtMarkings : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        ASSERT_TRUE(Engine::Get().LoadSceneNow("CourtPreview"));
    }
    static const Mesh& MeshOf(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<MeshFilter>()->mesh;
    }
};

// Each line's corners carry their offset from the line's centre (across the line, half its
// width) and their side in uv.y; the lines blend over the court with their coverage.
TEST_F(CourtMarkings, EveryLineCornerKnowsItsOffsetFromTheCentreLine) {
    const Mesh& m = MeshOf("Lines");
    const Material& mat = *GameObject::Find("Lines")->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(mat.shader, ShaderKind::Line);
    EXPECT_EQ(mat.blend, BlendMode::Alpha);
    EXPECT_FALSE(mat.depthWrite);
    ASSERT_EQ(m.vertices().size() % 4, 0u);
    ASSERT_GT(m.vertices().size(), 0u);
    for (size_t q = 0; q < m.vertices().size(); q += 4) {
        for (size_t i = q; i < q + 4; ++i) {
            const Vector3& off = m.normals()[i];
            const float half = glm::length(off);
            EXPECT_TRUE(std::fabs(half - D::kLineWidth * 0.5f) < 1e-4f || std::fabs(half - D::kBaselineWidth * 0.5f) < 1e-4f)
                << "corner " << i << " is " << half << " m from its centre line";
            EXPECT_EQ(off.y, 0.0f);
            EXPECT_EQ(off.x == 0.0f || off.z == 0.0f, true) << "across the line, which runs along x or z";
            EXPECT_EQ(m.uv()[i].y, (off.x + off.z) < 0 ? -1.0f : 1.0f);
        }
        // Corners of one side share a centre line with the other side's: the strip is whole.
        const Vector3 c0 = m.vertices()[q] - m.normals()[q], c2 = m.vertices()[q + 2] - m.normals()[q + 2];
        const bool alongX = m.normals()[q].x == 0.0f;
        EXPECT_NEAR(alongX ? c0.z - c2.z : c0.x - c2.x, 0.0f, 1e-5f);
    }
}

// The land around the court leaves a hole under the court and its run-off, so the court's
// pixels are not drawn twice, and it still reaches under the run-off's edge (no crack).
TEST_F(CourtMarkings, TheLandStopsUnderTheRunOffAndCoversEverythingAround) {
    const Mesh& m = MeshOf("Ground");
    const float ox = D::kDoublesWidth * 0.5f + D::kRunOffSide, oz = D::HalfLength() + D::kRunOffBack;
    double area = 0;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        area += 0.5 * std::fabs(glm::cross(b - a, c - a).y);
        const Vector3 mid = (a + b + c) / 3.0f;
        EXPECT_FALSE(std::fabs(mid.x) < ox - 1.0f && std::fabs(mid.z) < oz - 1.0f) << "land under the court";
    }
    const double hole = 4.0 * (ox - 0.5) * (oz - 0.5);
    EXPECT_NEAR(area, 400.0 * 400.0 - hole, 1.0);
}
}  // namespace
