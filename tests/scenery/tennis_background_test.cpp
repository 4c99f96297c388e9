// Backgrounds: the index and its choosers, the ten templates, and that every template stays
// out of the play area and under the match camera, so it never hides the far player.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "content/camera_rig_builder.h"
#include "content/content.h"
#include "content/scenery/background_builder.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/resources.h"
#include "scenery/ambient_light_settings.h"
#include "scenery/tennis_background.h"
#include "tests/test_support.h"

namespace {
// Selects a background by index, loads a scene that holds just the background component, and
// examines what it creates: the object's name and place, its geometry, its sky and its fog. SetUp
// registers the content first, because the templates are looked up through Resources. The selected
// index is static, so tests set it before loading and TearDown puts 0 back. The parameterized
// tests repeat the geometry and sky checks for each template.
class Backgrounds : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
    void TearDown() override {
        TennisBackground::SelectIndex(0);
        EngineTest::TearDown();
    }
    // A scene with only the background component, as the match scene has it.
    void LoadWithBackground() {
        LoadScene("Surroundings", [] { GameObject::Create("TennisBackground")->AddComponent<TennisBackground>(); });
        // Steps past the load so that the created pieces have started, and so have mirrored or
        // moved themselves, before a test reads them.
        Step(2);
    }
};

TEST_F(Backgrounds, PathsAreThePrefixAndThePlainIndex) {
    const std::pair<int, const char*> cases[] = {{0, "TennisBackgrounds/TennisBackground0"},
                                                 {7, "TennisBackgrounds/TennisBackground7"},
                                                 {9, "TennisBackgrounds/TennisBackground9"}};
    for (const auto& [i, path] : cases) EXPECT_EQ(TennisBackground::TemplatePath(i), path);
}

TEST_F(Backgrounds, TenTemplatesExistAndNoEleventh) {
    for (int i = 0; i < TennisBackground::Count; ++i) EXPECT_TRUE(Resources::Has(TennisBackground::TemplatePath(i))) << i;
    // Index 10 is the first past the last template, 9, and -1 lies just before the first.
    EXPECT_FALSE(Resources::Has(TennisBackground::TemplatePath(10)));
    EXPECT_FALSE(Resources::Has(TennisBackground::TemplatePath(-1)));
}

TEST_F(Backgrounds, ARandomChoiceCoversZeroToNineAndMayRepeat) {
    Random::InitState(3);
    std::set<int> seen;
    bool repeated = false;
    // Outside the valid range, so the first draw can't count as a repeat.
    int last = -1;
    for (int i = 0; i < 300; ++i) {
        TennisBackground::SelectRandom();
        const int v = TennisBackground::index();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, TennisBackground::Count);
        repeated |= v == last;
        last = v;
        seen.insert(v);
    }
    // Together with the range checks in the loop, ten distinct values mean that each index from 0
    // to 9 came up.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_TRUE(repeated);  // the draw is not kept away from the previous one
}

TEST_F(Backgrounds, TheComponentCreatesTheChosenTemplateAtTheOrigin) {
    for (int i : {0, 4, 9}) {
        TennisBackground::SelectIndex(i);
        LoadWithBackground();
        // The component's own object is named without a number, so this name finds only the
        // created template.
        GameObject* bg = GameObject::Find("TennisBackground" + std::to_string(i));
        ASSERT_NE(bg, nullptr) << i;
        EXPECT_EQ(bg->transform()->position(), Vector3(0, 0, 0));
        EXPECT_EQ(bg->transform()->rotation(), Quaternion(1, 0, 0, 0));
        EXPECT_TRUE(Log::Contains("Background: " + TennisBackground::TemplatePath(i)));
    }
}

TEST_F(Backgrounds, AMissingTemplateCreatesNothing) {
    // Past the last index, 9, so no template has this path.
    TennisBackground::SelectIndex(12);
    LoadWithBackground();
    for (int i = 0; i < TennisBackground::Count; ++i)
        EXPECT_EQ(GameObject::Find("TennisBackground" + std::to_string(i)), nullptr);
    EXPECT_NE(GameObject::Find("TennisBackground"), nullptr);  // the scene plays on
}

TEST_F(Backgrounds, AboutHalfTheMatchesShowTheLayoutMirrored) {
    TennisBackground::SelectIndex(3);
    std::vector<Vector3> plain, mirrored;
    // Stops as soon as both layouts have been seen. Forty fixed seeds are the limit, and the
    // assertions below fail if one layout never came up.
    for (uint32_t seed = 1; seed <= 40 && (plain.empty() || mirrored.empty()); ++seed) {
        // Capture restarts for each seed. Otherwise a mirrored line logged for an earlier seed
        // would file a later plain layout under mirrored.
        Log::StartCapture();
        Random::InitState(seed);
        LoadWithBackground();
        // A reference into the loaded scene's mesh. The assignment below copies the vertices, so
        // they remain usable after the next load replaces the scene.
        const auto& v = GameObject::Find("Silhouettes")->GetComponent<MeshFilter>()->mesh->vertices();
        (Log::Contains("Background mirrored: TennisBackground3") ? mirrored : plain) = v;
    }
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size(), mirrored.size());
    // Samples every 97th vertex. Mirroring flips x alone and keeps the vertex order, so (3, 1, 5)
    // must reappear at the same index as (-3, 1, 5).
    for (size_t i = 0; i < plain.size(); i += 97) EXPECT_EQ(mirrored[i], Vector3(-plain[i].x, plain[i].y, plain[i].z));
}

// Every vertex of every background piece, in world space, after the pieces have started
// (mirrored, turned or moved as they do).
class EveryBackground : public Backgrounds, public ::testing::WithParamInterface<int> {};

TEST_P(EveryBackground, StaysOutsideThePlayAreaAndBelowTheCameraInOneToThreeDraws) {
    const int i = GetParam();
    // A fixed seed for each template, 11 for the first and 20 for the last, so a failure can be
    // repeated.
    Random::InitState(static_cast<uint32_t>(i) + 11u);
    TennisBackground::SelectIndex(i);
    LoadWithBackground();
    GameObject* bg = GameObject::Find("TennisBackground" + std::to_string(i));
    ASSERT_NE(bg, nullptr);
    int draws = 0;
    size_t vertices = 0;
    const float eye = CameraRigBuilder::kOriginOffset.y;
    std::vector<Transform*> stack{bg->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // Children are pushed before the mesh check below, so a grouping object without a mesh
        // still has its children visited.
        for (int c = 0; c < t->childCount(); ++c) stack.push_back(t->GetChild(c));
        auto* filter = t->gameObject()->GetComponent<MeshFilter>();
        // Inactive pieces count neither as draws nor towards the limits on position.
        if (!filter || !filter->mesh || !t->gameObject()->activeInHierarchy()) continue;
        ++draws;
        const Matrix4x4 m = t->localToWorldMatrix();
        for (const Vector3& v : filter->mesh->vertices()) {
            // The fourth component is 1 so that the matrix applies the piece's position as well as
            // its rotation and scale.
            const Vector3 w = Vector3(m * Vector4(v, 1.0f));
            ++vertices;
            ASSERT_LT(w.y, eye - 0.5f) << "background " << i << " rises over the camera's horizon";
            // Being clear along one axis is enough: a piece behind the baseline may stand at x = 0
            // as long as its z is far enough out.
            ASSERT_TRUE(std::fabs(w.x) >= BackgroundBuilder::kClearHalfWidth ||
                        std::fabs(w.z) >= BackgroundBuilder::kClearHalfLength)
                << "background " << i << " stands in the play area at " << w.x << ", " << w.z;
        }
    }
    // Keeps a nearly empty template from passing merely because the loop had few vertices to
    // check.
    EXPECT_GT(vertices, 200u);
    EXPECT_GE(draws, 1);
    EXPECT_LE(draws, 3);
}

TEST_P(EveryBackground, BringsItsOwnSkyAndFogWithTheHorizonShared) {
    TennisBackground::SelectIndex(GetParam());
    LoadWithBackground();
    ASSERT_TRUE(RenderSettings::skybox);
    EXPECT_EQ(RenderSettings::skybox->shader, ShaderKind::SkyGradient);
    EXPECT_TRUE(RenderSettings::fog);
    // With the same colour as the horizon, distant pieces fade into the sky without a visible
    // edge.
    EXPECT_EQ(RenderSettings::fogColor, RenderSettings::skybox->GetColor("_HorizonColor"));
    // The fog begins behind the far baseline, so the court stays sharp.
    EXPECT_GE(RenderSettings::fogStartDistance, 30.0f);
    EXPECT_GT(RenderSettings::fogEndDistance, RenderSettings::fogStartDistance);
}

// Range leaves out its end value, so the last template tested is Count - 1.
INSTANTIATE_TEST_SUITE_P(Templates, EveryBackground, ::testing::Range(0, TennisBackground::Count));
}  // namespace
