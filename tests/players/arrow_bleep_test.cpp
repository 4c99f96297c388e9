#include <gtest/gtest.h>

#include "players/arrow_bleep.h"
#include "tests/test_support.h"

using ArrowBleepTest = EngineTest;

TEST_F(ArrowBleepTest, BlinksFiveTimesThenStaysHidden) {
    ArrowBleep* bleep = nullptr;
    GameObject* arrow = nullptr;
    LoadScene("Arrow", [&] {
        GameObject* o = GameObject::Create("ArrowBleep");
        bleep = o->AddComponent<ArrowBleep>();
        arrow = GameObject::Create("Arrow", o->transform());
        bleep->_arrow = arrow;
    });
    Step(1);
    EXPECT_FALSE(arrow->activeSelf());  // hidden at start
    bleep->PlayAnimation();
    // Sample between the flips: shown, hidden, shown, hidden, shown, then hidden for good.
    const float at[] = {0.15f, 0.45f, 0.75f, 1.05f, 1.35f, 1.65f, 2.5f};
    const bool shown[] = {true, false, true, false, true, false, false};
    float t = 0;
    const float dt = 0.01f;
    for (int i = 0; i < 7; ++i) {
        while (t + dt / 2 < at[i]) {
            Engine::Get().Frame(dt);
            t += dt;
        }
        EXPECT_EQ(arrow->activeSelf(), shown[i]) << "at " << at[i];
    }
    EXPECT_FALSE(bleep->IsInvoking(&ArrowBleep::UpdateAnimation));
}
