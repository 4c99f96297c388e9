// The match scene carries the court-surface chooser, the background and the rain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenery/surroundings_builder.h"
#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "players/target_reticle.h"
#include "scenery/rain_controller.h"
#include "scenery/set_tennis_field_material.h"
#include "scenery/tennis_background.h"
#include "tests/match_support.h"

namespace {
// Starts matches and checks that the scene carries a court with its drawn surfaces, the chosen
// background and a rain controller, then works out by contrast which surface suits the dark ring.
// The background index and the random seed are set before StartMatch so that they are in force
// when the scene loads. The index and the dark flag are static, so TearDown resets both.
class MatchSurroundings : public MatchTest {
protected:
    void TearDown() override {
        TennisBackground::SelectIndex(0);
        TargetReticle::IsDark = false;
        MatchTest::TearDown();
    }
};

TEST_F(MatchSurroundings, TheMatchSceneShowsTheDrawnSurfacesTheChosenBackgroundAndMayRain) {
    // The number serves as background index and as seed, so the second match changes both.
    for (int bg : {2, 7}) {
        TennisBackground::SelectIndex(bg);
        Random::InitState(static_cast<uint32_t>(bg));
        StartMatch(TennisGameMode::QuickMatch, 1, 1);
        auto* field = GameObject::Find("Court")->GetComponent<SetTennisFieldMaterial>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->_materials.size(), 8u);
        EXPECT_EQ(field->_rendererInner, GameObject::Find("InnerCourt")->GetComponent<MeshRenderer>());
        EXPECT_EQ(field->_rendererInner->sharedMaterial(), field->_materials[static_cast<size_t>(field->_indexInner)]);
        EXPECT_EQ(field->_rendererOuter->sharedMaterial(), field->_materials[static_cast<size_t>(field->_indexOuter)]);
        EXPECT_EQ(TargetReticle::IsDark, field->_indexInner == 0);
        EXPECT_NE(GameObject::Find("TennisBackground" + std::to_string(bg)), nullptr);
        GameObject* rain = GameObject::Find("Rain");
        ASSERT_NE(rain, nullptr);
        auto* controller = rain->GetComponent<RainController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->_particles.size(), 1u);
        EXPECT_GE(controller->timerNext(), 40.0f);
    }
}

// The aiming ring turns dark blue on the first surface only: the one court where its dark blue
// stands out more than its white (contrast of relative luminances, as for text).
TEST_F(MatchSurroundings, TheDarkRingBelongsToTheOneCourtItReadsBetterOn) {
    auto lum = [](const Color& c) {
        // Turns an sRGB channel into linear light, straight near black and a power curve above it:
        // 0.5 becomes about 0.21.
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    auto contrast = [&](const Color& a, const Color& b) {
        // The added 0.05 keeps the divisor above zero; white against black gives 1.05 / 0.05 = 21.
        float x = lum(a) + 0.05f, y = lum(b) + 0.05f;
        return std::max(x, y) / std::min(x, y);
    };
    TargetReticle ring;
    const auto m = SurroundingsBuilder::SurfaceMaterials();
    // Checks both directions: the dark blue must win on material 0 and must not win on the others.
    // Reordering the list breaks this, because the dark flag follows index 0.
    for (size_t i = 0; i < m.size(); ++i)
        EXPECT_EQ(contrast(ring._colorDarkBlue, m[i]->color) > contrast(ring._colorWhite, m[i]->color), i == 0) << i;
}
}  // namespace
