// Rain: starts wet in about three matches in ten, and alternates with dry spells of 40 to 79
// seconds, switching every emitter's emission with it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/particle_system.h"
#include "scenery/rain_controller.h"
#include "tests/test_support.h"

namespace {
// One controller drives two emitters: `a` on its own object, `b` on another, so `b` is reached
// through the _particles list.
class Rain : public EngineTest {
protected:
    // Seeds ahead of the scene load, so the same seed gives the same weather again.
    void Load(uint32_t seed) {
        Random::InitState(seed);
        LoadScene("Rain", [this] {
            GameObject* go = GameObject::Create("Rain");
            a = go->AddComponent<ParticleSystem>();
            b = GameObject::Create("Rain2")->AddComponent<ParticleSystem>();
            rain = go->AddComponent<RainController>();
            rain->_particles = {a, b};
        });
        Step(1);
    }
    ParticleSystem* a = nullptr;
    ParticleSystem* b = nullptr;
    RainController* rain = nullptr;
};

TEST_F(Rain, StartsWetExactlyWhenTheFirstDrawIsAboveSevenTenths) {
    int wet = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Takes the seed's first draw here; Load then seeds again, so the controller meets the
        // same number. A further draw ahead of the controller's would break this match.
        Random::InitState(seed);
        const bool expected = Random::value() > 0.7f;
        Load(seed);
        ASSERT_EQ(rain->raining(), expected) << "seed " << seed;
        EXPECT_EQ(a->emissionEnabled(), expected);
        EXPECT_EQ(b->emissionEnabled(), expected);
        wet += expected ? 1 : 0;
    }
    // Three in ten of 200 seeds is 60; the limits allow 41 to 79.
    EXPECT_GT(wet, 40);
    EXPECT_LT(wet, 80);
}

TEST_F(Rain, EachSpellLastsAWholeNumberOfSecondsFromFortyToSeventyNineThenTurns) {
    Load(5);
    for (int spell = 0; spell < 6; ++spell) {
        const bool wet = rain->raining();
        const float length = rain->timerNext();
        ASSERT_GE(length, 40.0f);
        ASSERT_LE(length, 79.0f);
        ASSERT_EQ(length, std::floor(length));
        // Stops half a second short of the turn, then steps one second across it. With a length of
        // 52 and the timer at 0.4, 51.1 s brings it to 51.5, and the next second passes 52.
        StepSeconds(length - rain->timer() - 0.5f, 0.1f);
        ASSERT_EQ(rain->raining(), wet) << "turned early in spell " << spell;
        StepSeconds(1.0f, 0.1f);
        ASSERT_NE(rain->raining(), wet) << "did not turn in spell " << spell;
        EXPECT_EQ(a->emissionEnabled(), !wet);
        // The timer restarts at the turn, so it reads about half a second here; the next round
        // subtracts that.
        EXPECT_LT(rain->timer(), 1.0f);
    }
}

TEST_F(Rain, SetRainEnabledSwitchesEveryEmitterAndSkipsAMissingOne) {
    Load(1);
    // The null entry must be passed over in both directions. No frame is stepped after the calls,
    // so emission has to change at once.
    rain->_particles.push_back(nullptr);
    rain->SetRainEnabled(true);
    EXPECT_TRUE(a->emissionEnabled());
    EXPECT_TRUE(b->emissionEnabled());
    rain->SetRainEnabled(false);
    EXPECT_FALSE(a->emissionEnabled());
    EXPECT_FALSE(b->emissionEnabled());
}
}  // namespace
