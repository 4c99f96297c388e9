// The small components that make scenery vary from match to match: each draws its own numbers
// and acts on its own object, once or every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <ostream>

#include "content/scenes/game_tennis_scene.h"
#include "content/scenes/outro_scenes.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "scenery/cliff_randomization.h"
#include "scenery/move_transform.h"
#include "scenery/mythical_wheat_field.h"
#include "scenery/post_apoc_rock_scale_randomize.h"
#include "scenery/random_flip_x.h"
#include "scenery/random_rotate180.h"
#include "scenery/random_rotate90_increments.h"
#include "scenery/rotate.h"
#include "scenery/rotate_a_bit_on_start.h"
#include "scenery/rotate_on_start.h"
#include "scenery/scale_variation.h"
#include "scenery/set_material_white_color.h"
#include "scenery/set_random_material.h"
#include "scenery/set_random_rotation_speed.h"
#include "scenery/set_random_rotation_start.h"
#include "scenery/translate_random.h"
#include "scenery/turn_off_random.h"
#include "tests/test_support.h"

namespace {
// The object's heading about its vertical axis, in whole degrees 0..359.
int Yaw(const Transform* t) {
    // Facing +z gives 0 and facing +x gives 90, since x goes first into atan2. Rounding comes
    // before the wrap, so -0.4 becomes 0 and not 359.6 cut to 359.
    const Vector3 f = t->forward();
    int deg = static_cast<int>(std::lround(std::atan2(f.x, f.z) * Mathf::Rad2Deg));
    // Adding 360 between the two remainders is what brings negative angles into range: -20 becomes
    // 340, 180 and -180 both become 180, and 360 becomes 0.
    return ((deg % 360) + 360) % 360;
}

// Holds the one-object scene the tests share. Run loads it anew for each seed, so a test can loop
// over seeds and judge every draw from the same starting pose.
class Variation : public EngineTest {
public:
    // One object with the component added by `add`, started with a seed, after `seconds`.
    GameObject* Run(uint32_t seed, const std::function<void(GameObject*)>& add, float seconds = 0.0f) {
        // The seed must be set before the scene is built: a component may draw while it is added
        // or in the frame stepped below, and both have to come from this seed for a result to
        // repeat.
        Random::InitState(seed);
        GameObject* made = nullptr;
        LoadScene("Scenery", [&] {
            made = GameObject::Create("Rock");
            // Away from the origin in x and z, so that a component which overwrote the position
            // instead of shifting it would show up; tests measure moves from 10 and 20.
            made->transform()->SetPosition({10, 0, 20});
            add(made);
        });
        // One frame lets the components start. Whatever the callback set on them is already in
        // place by then, because it ran during the build.
        Step(1);
        if (seconds > 0) StepSeconds(seconds);
        return made;
    }
    template <typename T>
    GameObject* RunWith(uint32_t seed, float seconds = 0.0f) {
        // The component keeps its default fields. A test that has to set some calls Run with its
        // own callback.
        return Run(seed, [](GameObject* g) { g->AddComponent<T>(); }, seconds);
    }
};

// The cases are made when the suite is registered, before there is a fixture, so each takes the
// fixture as an argument of its run function.
struct TurnCase {
    const char* name;
    std::function<GameObject*(Variation&, uint32_t)> run;
    std::set<int> allowed;  // headings it may end at
    bool sometimesNone;     // half the time it does nothing
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// The upper end is left out: Range(-20, 20) holds 340 to 359 and 0 to 19, forty headings. As Yaw
// rounds to the nearest degree, a turn of 19.6 would read 20 and fall outside.
std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int i = from; i < to; ++i) s.insert(((i % 360) + 360) % 360);
    return s;
}

class Turns : public Variation, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, EndAtAllowedHeadingsOnlyAndVary) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        int yaw = Yaw(GetParam().run(*this, seed)->transform());
        // Stops at the first bad heading and names its seed, which is enough to replay that one
        // draw.
        ASSERT_TRUE(GetParam().allowed.count(yaw)) << "heading " << yaw << " seed " << seed;
        seen.insert(yaw);
    }
    // Small sets must turn up whole, both headings of {0, 180} and all four quarter turns, while
    // the sets of 40 and 360 headings need only four different ones.
    EXPECT_GE(seen.size(), std::min<size_t>(GetParam().allowed.size(), 4));
    // Zero is in the allowed set anyway; here it must really have come up in one of the 80 seeds,
    // as the case where the component leaves its object alone.
    if (GetParam().sometimesNone) {
        EXPECT_TRUE(seen.count(0));
    }
}

// The two cases run for 0.3 s have components that turn only after a fifth of a second; read after
// the first frame alone, they would still be at 0.
INSTANTIATE_TEST_SUITE_P(
    Components, Turns,
    ::testing::Values(
        TurnCase{"RandomRotate180", [](Variation& v, uint32_t s) { return v.RunWith<RandomRotate180>(s); }, {0, 180}, true},
        TurnCase{"RotateABitOnStart", [](Variation& v, uint32_t s) { return v.RunWith<RotateABitOnStart>(s); },
                 Range(-20, 20), true},
        TurnCase{"RotateOnStart", [](Variation& v, uint32_t s) { return v.RunWith<RotateOnStart>(s); }, Range(0, 360), true},
        TurnCase{"SetRandomRotationStart",
                 [](Variation& v, uint32_t s) { return v.RunWith<SetRandomRotationStart>(s, 0.3f); }, Range(0, 360), false},
        TurnCase{"RandomRotate90Increments",
                 [](Variation& v, uint32_t s) { return v.RunWith<RandomRotate90Increments>(s, 0.3f); }, {0, 90, 180, 270},
                 false}),
    [](const auto& p) { return std::string(p.param.name); });

// Checked on both sides of the wait: about 0.1 s in, the object still faces its first way, and
// about 0.3 s in, it has turned.
TEST_F(Variation, DelayedTurnsWaitTheirFifthOfASecond) {
    GameObject* g = RunWith<SetRandomRotationStart>(4);
    StepSeconds(0.1f);
    EXPECT_EQ(Yaw(g->transform()), 0);
    StepSeconds(0.2f);
    EXPECT_NE(Yaw(g->transform()), 0);  // seed 4 does not draw a full turn
}

TEST_F(Variation, ScaleAndMoveStayInTheirRanges) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Each component gets a run of its own under the same seed, so none of them shifts the
        // numbers another one draws. Here one factor, from 0.5 to 1.5, must serve all three axes.
        Vector3 s = RunWith<ScaleVariation>(seed)->transform()->localScale();
        ASSERT_NEAR(s.x, s.y, 1e-6f);
        ASSERT_NEAR(s.y, s.z, 1e-6f);
        ASSERT_GE(s.x, 0.5f);
        ASSERT_LE(s.x, 1.5f);

        Vector3 p = RunWith<TranslateRandom>(seed)->transform()->position();
        ASSERT_LE(std::fabs(p.x - 10), 1.0f);
        // Compared exactly, because the shift is sideways only and the height must not be touched
        // at all.
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_LE(std::fabs(p.z - 20), 1.0f);

        // A cliff varies in the vertical alone: up to 3 units up or down and a height scale from
        // 0.7 to 1.3, with its x scale left at exactly 1.
        Transform* cliff = RunWith<CliffRandomization>(seed)->transform();
        ASSERT_LE(std::fabs(cliff->position().y), 3.0f);
        ASSERT_LE(std::fabs(cliff->localScale().y - 1.0f), 0.3f);
        ASSERT_EQ(cliff->localScale().x, 1.0f);

        // The ranges differ by axis: x and z only grow, up to 1.5, while y may shrink to 0.5 or
        // grow to 1.3. Nothing here ties one axis to another.
        Vector3 r = RunWith<PostApocRockScaleRandomize>(seed)->transform()->localScale();
        ASSERT_GE(r.x, 1.0f);
        ASSERT_LE(r.x, 1.5f);
        ASSERT_GE(r.y, 0.5f);
        ASSERT_LE(r.y, 1.3f);
        ASSERT_GE(r.z, 1.0f);
        ASSERT_LE(r.z, 1.5f);
    }
}

TEST_F(Variation, FlipXMirrorsAboutHalfTheTimeAndLogsTheName) {
    int flipped = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        // Started again for each seed, since the log has to speak for this run alone: the line of
        // an earlier flip would make the next unflipped rock fail.
        Log::StartCapture();
        const bool f = RunWith<RandomFlipX>(seed)->transform()->localScale().x < 0;
        ASSERT_EQ(Log::Contains("RandomFlipX: Rock"), f);
        flipped += f ? 1 : 0;
    }
    // A wide band around the expected 50. The seeds are fixed, so the count is the same on each
    // run and moves only when the drawing changes.
    EXPECT_GT(flipped, 30);
    EXPECT_LT(flipped, 70);
}

struct TurnOffCase {
    const char* name;
    float value;
    int minHidden, maxHidden;  // of 100
};
void PrintTo(const TurnOffCase& c, std::ostream* os) { *os << c.name; }
class TurnOff : public Variation, public ::testing::WithParamInterface<TurnOffCase> {};

TEST_P(TurnOff, HidesItsObjectAsOftenAsItsValueSays) {
    int hidden = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed)
        hidden += Run(seed, [](GameObject* g) { g->AddComponent<TurnOffRandom>()->_value = GetParam().value; })->activeSelf() ? 0 : 1;
    EXPECT_GE(hidden, GetParam().minHidden);
    EXPECT_LE(hidden, GetParam().maxHidden);
}
INSTANTIATE_TEST_SUITE_P(Values, TurnOff,
                         ::testing::Values(TurnOffCase{"Never", 0.0f, 0, 0}, TurnOffCase{"ByDefault", 0.7f, 55, 85},
                                           TurnOffCase{"Always", 1.01f, 100, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Variation, RotateTurnsByItsVectorEveryFrameAndTheSpeedIsDrawnInRange) {
    Rotate* turn = nullptr;
    GameObject* g = Run(9, [&](GameObject* o) {
        turn = o->AddComponent<Rotate>();
        auto* speed = o->AddComponent<SetRandomRotationSpeed>();
        // The drawn speed is written into this Rotate, so the link has to be made before the first
        // frame.
        speed->_rotate = turn;
        speed->_min = 2.0f;
        speed->_max = 3.0f;
    });
    const float v = turn->Vector.y;
    EXPECT_GE(v, 2.0f);
    EXPECT_LE(v, 3.0f);
    EXPECT_EQ(turn->Vector.x, 0.0f);
    // Taken after Run, whose first frame may already have turned the object, so only the ten
    // frames below are measured.
    const int before = Yaw(g->transform());
    // At a speed of 2.5 ten frames must turn it 25 degrees; a turn scaled by frame time would give
    // less than one degree here. The tolerance of 1 below covers the rounding of both headings.
    Step(10, 1.0f / 30.0f);  // per frame, whatever the frame time
    EXPECT_NEAR(Yaw(g->transform()), (before + static_cast<int>(std::lround(10 * v))) % 360, 1);
}

TEST_F(Variation, MoveTransformDriftsByFrameTimeAndTakesANewSpeed) {
    MoveTransform* move = nullptr;
    GameObject* g = Run(1, [&](GameObject* o) { (move = o->AddComponent<MoveTransform>())->SetSpeed({2, 0, 0}); });
    const float x0 = g->transform()->position().x;
    StepSeconds(1.0f);
    // Speed is in units a second, so 2 for one second is 2 units. The tolerance is a little more
    // than one frame at 60 Hz, which moves 0.033.
    EXPECT_NEAR(g->transform()->position().x - x0, 2.0f, 0.05f);
    move->SetSpeed({0, 0, -1});
    StepSeconds(2.0f);
    // The first speed had no z part, so z was still 20 when the new one took over: two seconds at
    // -1 lead to 18.
    EXPECT_NEAR(g->transform()->position().z, 18.0f, 0.05f);
}

TEST_F(Variation, RandomMaterialGivesOneDrawnMaterialToEveryRenderer) {
    std::vector<std::shared_ptr<Material>> mats = {std::make_shared<Material>(), std::make_shared<Material>(),
                                                   std::make_shared<Material>()};
    std::set<Material*> used;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        MeshRenderer *r1 = nullptr, *r2 = nullptr;
        Run(seed, [&](GameObject* o) {
            r1 = o->AddComponent<MeshRenderer>();
            // Put on a second object to show that the renderers come from the list and not from
            // the component's own object.
            r2 = GameObject::Create("Other")->AddComponent<MeshRenderer>();
            auto* s = o->AddComponent<SetRandomMaterial>();
            s->_materials = mats;
            s->_renderers = {r1, r2};
        });
        // Compares pointers: both renderers must hold the very same material, not two that look
        // alike.
        ASSERT_EQ(r1->sharedMaterial(), r2->sharedMaterial());
        used.insert(r1->sharedMaterial().get());
    }
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(Variation, WhiteMaterialOnlyInTheGameAndOutroScenes) {
    auto white = std::make_shared<Material>();
    // "Game" is a scene of the older games that this build does not ship; the other two are the
    // game's own, with the wall put into them once built.
    LoadScene("Game", [] {});
    for (const char* scene : {"Game", "Outro2", "GameTennis"}) {
        // "Game" is already active from the load above and is not loaded again; the other two are
        // loaded by name.
        if (SceneManager::ActiveSceneName() != scene) {
            ASSERT_TRUE(Engine::Get().LoadSceneNow(scene));
        }
        GameObject* o = GameObject::Create("Wall");
        MeshRenderer* r = o->AddComponent<MeshRenderer>();
        o->AddComponent<SetMaterialWhiteColor>()->_gameMaterial = white;
        StepSeconds(0.05f);
        EXPECT_NE(r->sharedMaterial(), white) << scene;  // not before a tenth of a second
        StepSeconds(0.1f);
        // One comparison for both outcomes: in "Game" and "Outro2" the wall must be white by now,
        // about 0.15 s in, and in "GameTennis" it must not be.
        EXPECT_EQ(r->sharedMaterial() == white, std::string(scene) != "GameTennis") << scene;
    }
    // The game's own scenes of those names come back for the tests after this one.
    Engine::Get().Reset();
    RegisterOutroScenes();
    Engine::Get().RegisterScene("GameTennis", BuildGameTennisScene);
}

TEST_F(Variation, WheatIsStandingPartlyCutOrCut) {
    std::set<int> cutCounts;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::vector<GameObject*> wheat;
        GameObject* field = Run(seed, [&](GameObject* o) {
            for (int i = 0; i < 5; ++i) {
                GameObject* w = GameObject::Create("Wheat", o->transform());
                // A world position, although the field is the parent and stands at (10, 0, 20).
                // The cut copies are later looked for at these same world positions.
                w->transform()->SetPosition({static_cast<float>(i), 0, 0});
                wheat.push_back(w);
            }
            auto* f = o->AddComponent<MythicalWheatField>();
            f->_wheat = wheat;
            f->_cutWheat = [] { return GameObject::Create("CutWheat"); };
        });
        int cut = 0;
        // Hidden pieces are the cut ones. With a count of 2, pieces 0 and 1 must be hidden and 2
        // to 4 still standing.
        for (int i = 0; i < 5; ++i) cut += wheat[static_cast<size_t>(i)]->activeSelf() ? 0 : 1;
        // The cut ones are the first k, each replaced where it stood, under the field.
        for (int i = 0; i < 5; ++i) ASSERT_EQ(wheat[static_cast<size_t>(i)]->activeSelf(), i >= cut);
        int copies = 0;
        for (int c = 0; c < field->transform()->childCount(); ++c) {
            GameObject* child = field->transform()->GetChild(c)->gameObject();
            // The field's children include the wheat itself, hidden or not, so the copies are told
            // apart by name.
            if (child->name != "CutWheat") continue;
            // The running count is also the expected x, which holds only if the copies were added
            // in the order of the pieces they replace.
            ASSERT_EQ(child->transform()->position(), Vector3(static_cast<float>(copies), 0, 0));
            ++copies;
        }
        ASSERT_EQ(copies, cut);
        cutCounts.insert(cut);
    }
    EXPECT_TRUE(cutCounts.count(0));
    EXPECT_TRUE(cutCounts.count(5));
    // Six counts are possible, 0 to 5. Four different ones leave at least two that are neither 0
    // nor 5.
    EXPECT_GE(cutCounts.size(), 4u);  // partly cut fields in between
}
}  // namespace
