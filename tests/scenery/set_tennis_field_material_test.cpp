// Court surfaces: drawn per match outside a tournament, once per tournament inside one, never
// the same material on both surfaces, and the dark-court flag for the aiming ring.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <ostream>

#include "content/court_builder.h"
#include "content/scenery/surroundings_builder.h"
#include "core/game_model.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "players/target_reticle.h"
#include "scenery/set_tennis_field_material.h"
#include "tests/test_support.h"

namespace {
// Builds a bare court with the component under test on it. The scene's builder reads the materials
// member at each load, so a test can shorten the list first and then call Load; field points at
// the component of the latest load.
class CourtSurfaces : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag and the mode are static and outlive a test, so both are put back before and
        // after each one.
        TargetReticle::IsDark = false;
        GameModel::TennisGameMode = TennisGameMode::QuickMatch;
        Engine::Get().RegisterScene("Court", [this] {
            CourtParts parts = CourtBuilder::Build(nullptr);
            field = parts.root->AddComponent<SetTennisFieldMaterial>();
            field->_materials = materials;
            field->_rendererInner = parts.inner;
            field->_rendererOuter = parts.outer;
        });
    }
    void TearDown() override {
        TargetReticle::IsDark = false;
        GameModel::TennisGameMode = TennisGameMode::QuickMatch;
        EngineTest::TearDown();
    }
    // Loads the court scene with a seed; returns the pair it shows.
    std::pair<int, int> Load(uint32_t seed) {
        // Seeded before the load, so that any draw made while the court is built or in its first
        // frame comes from this seed.
        Random::InitState(seed);
        Engine::Get().LoadSceneNow("Court");
        // The indices are read only after a frame has run, when the component has chosen its pair.
        Step(1);
        return {field->_indexInner, field->_indexOuter};
    }
    std::vector<std::shared_ptr<Material>> materials = SurroundingsBuilder::SurfaceMaterials();
    SetTennisFieldMaterial* field = nullptr;
};

TEST_F(CourtSurfaces, TheRenderersShowTheDrawnPairAndTheTwoNeverMatch) {
    std::set<int> inners;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        auto [in, out] = Load(seed);
        ASSERT_NE(in, out) << "seed " << seed;
        ASSERT_GE(in, 0);
        ASSERT_LT(out, static_cast<int>(materials.size()));
        EXPECT_EQ(field->_rendererInner->sharedMaterial(), materials[in]);
        EXPECT_EQ(field->_rendererOuter->sharedMaterial(), materials[out]);
        inners.insert(in);
    }
    // Sixty seeds have to bring each material to the inner court at least once; a draw that could
    // not reach the last one would fail here.
    EXPECT_EQ(inners.size(), materials.size());  // every surface turns up on the inner court
}

TEST_F(CourtSurfaces, ATwoMaterialListAlwaysGivesZeroOneOrOneZero) {
    // Must come before the first Load, which hands the list to the component.
    materials.resize(2);
    std::set<std::pair<int, int>> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) seen.insert(Load(seed));
    // Equality asks for two things at once: both orders turned up, and no other pair did, such as
    // {0, 0}.
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 1}, {1, 0}}));
}

TEST_F(CourtSurfaces, ADrawOfTheFirstMaterialMarksTheCourtDarkAndAnyOtherDrawClearsIt) {
    bool sawDark = false, sawClearAfterDark = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Read before the load, which may change it: this is the flag as the previous court left
        // it.
        const bool wasDark = TargetReticle::IsDark;
        auto [in, out] = Load(seed);
        (void)out;
        EXPECT_EQ(TargetReticle::IsDark, in == 0) << "seed " << seed;
        sawDark |= in == 0;
        // Needs a dark court followed directly by one that is not, which shows that a later draw
        // clears the flag and does not merely leave it unset.
        sawClearAfterDark |= wasDark && in != 0;
    }
    EXPECT_TRUE(sawDark);
    EXPECT_TRUE(sawClearAfterDark);
}

struct ModeCase {
    const char* name;
    TennisGameMode mode;
    bool keepsPair;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CourtSurfacesByMode : public CourtSurfaces, public ::testing::WithParamInterface<ModeCase> {};

// One load gives the reference pair and eleven more follow with other seeds. In a tournament all
// eleven must repeat it; elsewhere they must give at least four different pairs.
TEST_P(CourtSurfacesByMode, ATournamentKeepsItsPairOtherMatchesDrawEachLoad) {
    GameModel::TennisGameMode = GetParam().mode;
    const auto first = Load(1);
    std::set<std::pair<int, int>> later;
    for (uint32_t seed = 2; seed <= 12; ++seed) later.insert(Load(seed));
    if (GetParam().keepsPair) {
        EXPECT_EQ(later, (std::set<std::pair<int, int>>{first}));
        EXPECT_TRUE(TournamentRegistry::TournamentFieldColorsSet());
        // The registry must hold the pair on show, inner and outer not swapped, since later loads
        // take it from there.
        EXPECT_EQ(TournamentRegistry::CourtInnerColorIndex(), first.first);
        EXPECT_EQ(TournamentRegistry::CourtOuterColorIndex(), first.second);
    } else {
        EXPECT_GT(later.size(), 3u);
        EXPECT_FALSE(TournamentRegistry::TournamentFieldColorsSet());  // nothing saved
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CourtSurfacesByMode,
                         ::testing::Values(ModeCase{"QuickMatch", TennisGameMode::QuickMatch, false},
                                           ModeCase{"Training", TennisGameMode::Training, false},
                                           ModeCase{"Tournament", TennisGameMode::Tournament, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CourtSurfaces, ATournamentPairOutlivesARelaunchAndANewTournamentDrawsAgain) {
    // A seed whose draw differs from seed 1's, to tell a new draw from the kept pair.
    const auto drawnBySeed1 = Load(1);
    // This search has to run before the mode changes: inside a tournament each load would return
    // the kept pair, and the loop would not end.
    uint32_t other = 2;
    while (Load(other) == drawnBySeed1) ++other;
    const auto drawnByOther = Load(other);

    GameModel::TennisGameMode = TennisGameMode::Tournament;
    TournamentRegistry::InitTournament();
    // The first load of a tournament still draws, and the same seed gives the same pair as outside
    // one.
    EXPECT_EQ(Load(1), drawnBySeed1);

    // Relaunch: the store is closed and opened again; the next stage draws nothing.
    PlayerPrefs::Close();
    PlayerPrefs::Open((dir / "prefs.sqlite").string());
    TournamentRegistry::SetCurrentStage(1);
    TargetReticle::IsDark = false;
    // Loaded with the seed known to draw a different pair, so getting seed 1's pair shows that it
    // came from the store and not from a draw.
    EXPECT_EQ(Load(other), drawnBySeed1);
    EXPECT_FALSE(TargetReticle::IsDark);  // the saved pair leaves the flag alone

    TournamentRegistry::EndTournament();
    TournamentRegistry::InitTournament();
    // Checked before any load, as the next one saves a pair again.
    EXPECT_FALSE(TournamentRegistry::TournamentFieldColorsSet());
    // The same seed that was overruled by the kept pair above now gets its own draw, so nothing of
    // the old tournament is left.
    EXPECT_EQ(Load(other), drawnByOther);
    EXPECT_TRUE(TournamentRegistry::TournamentFieldColorsSet());
}

TEST_F(CourtSurfaces, AListOfOneMaterialIsRefusedWithOneLogLine) {
    materials.resize(1);
    Load(1);
    // Two different surfaces cannot be drawn from one material, so the component reports it, once
    // only, and the inner court does not take on the lone material.
    EXPECT_EQ(Log::Count("at least two surface materials"), 1);
    EXPECT_NE(field->_rendererInner->sharedMaterial(), materials[0]);
}
}  // namespace
