/*
 * Builds the player from registered content and checks what it sets up, what it gives up when the
 * map starts loading, and how it copes with incomplete settings. Content must be registered first,
 * then the scene with its settings loaded, and only then the player created, because the figure
 * looks for its settings, clips and bones while it starts. Tests change the settings between those
 * steps to reach the failure cases.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/figures/figures.h"
#include "content/figures/stick_figure.h"
#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/physics/box_collider.h"
#include "players/cs_player.h"
#include "players/cs_player_attack.h"
#include "players/cs_player_movement.h"
#include "players/cs_setting.h"
#include "tests/test_support.h"

class PlayerSetup : public EngineTest {
protected:
    void SetUp() override {
        // Registration comes before any scene or player, since MakePlayer creates the figure by
        // its name.
        EngineTest::SetUp();
        RegisterContent();
    }
    GameObject* MakePlayer() {
        GameObject* p = GameFactory::Create("Player", {0, 0, 0});
        // A few frames let the components start and find each other before a test looks at them.
        Step(3);
        return p;
    }
};

TEST_F(PlayerSetup, TheFigureRegistersAttachesItsComponentsAndItsClips) {
    LoadScene("WithSettings", [] { BuildPlayerSceneObjects(); });
    GameObject* p = MakePlayer();
    auto* player = p->GetComponent<csPlayer>();
    EXPECT_EQ(GameModel::Player, player);
    EXPECT_EQ(GameModel::PlayerTransform, p->transform());
    EXPECT_EQ(player->PlayerAttack, p->GetComponent<csPlayerAttack>());
    EXPECT_EQ(player->Movement, p->GetComponent<csPlayerMovement>());
    EXPECT_TRUE(p->GetComponent<BoxCollider>()->isTrigger);
    Animation* anim = player->_animation;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetClipCount(), 7);
    // No clip starts by itself; the movement and attack code decide what plays.
    EXPECT_FALSE(anim->playAutomatically);
    // The swing sits one layer above the run, so the two are kept apart in the animation.
    EXPECT_EQ(anim->GetState(csSetting::playerAttack03Animation)->layer, 1);
    EXPECT_EQ(anim->GetState(csSetting::playerRun01Animation)->layer, 0);
    EXPECT_EQ(anim->GetState(csSetting::playerRun01Animation)->wrapMode, WrapMode::Loop);
    EXPECT_EQ(anim->GetState(csSetting::playerJumpAnimation)->wrapMode, WrapMode::Once);
    // The racket trail hangs on the right hand.
    GameObject* weapon = GameObject::Find("WeaponSingleSword");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->transform()->parent(), p->transform()->Find(StickFigurePaths::WeaponPivotRight));
}

TEST_F(PlayerSetup, LeavingForTheMapStopsTheFigure) {
    LoadScene("WithSettings", [] { BuildPlayerSceneObjects(); });
    GameObject* p = MakePlayer();
    auto* player = p->GetComponent<csPlayer>();
    // Fetched now because the csPlayer component is gone after the event, and reading its fields
    // then would touch a destroyed object.
    csPlayerMovement* movement = player->Movement;
    csPlayerAttack* attack = player->PlayerAttack;
    GameModel::OnStartLoadMapInvoke();
    Step(1);
    // The player and animation components are removed, while movement and attack stay on the
    // object and are only disabled. The global pointer is cleared as well, so no other code can
    // reach the removed component through it.
    EXPECT_EQ(p->GetComponent<csPlayer>(), nullptr);
    EXPECT_EQ(p->GetComponent<Animation>(), nullptr);
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(attack->enabled());
    EXPECT_EQ(GameModel::Player, nullptr);
}

TEST_F(PlayerSetup, MissingSettingsClipsOrBonesAreSkippedWithALogLine) {
    struct Case {
        const char* scene;
        // Runs while the scene loads, before the player exists, so the damage is in place when the
        // figure starts. A plain function pointer is enough because the lambdas capture nothing.
        void (*build)();
        const char* logged;
    };
    // Each row takes away one thing: the whole settings object, a single clip, or the bone the
    // weapon hangs on. The expected messages differ, so a line logged by an earlier row cannot
    // satisfy a later one.
    const Case cases[] = {
        {"NoSettings", [] {}, "no csSetting object in the scene"},
        {"NoRunClip",
         [] {
             BuildPlayerSceneObjects();
             csSetting::Find()->playerRun01 = nullptr;
         },
         "has no clip for"},
        {"NoPivot",
         [] {
             BuildPlayerSceneObjects();
             csSetting::Find()->weaponPivotName = "b_Bip/b_Nowhere";
         },
         "has no bone \"b_Bip/b_Nowhere\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadScene(c.scene, c.build);
        GameObject* p = MakePlayer();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Log::Contains(c.logged));
        // The figure still runs: frames with it standing and swinging go by.
        p->GetComponent<csPlayerAttack>()->LobAttack();
        // One second spans the swing's delayed steps as well as the clip changes, so a missing
        // clip or bone would also be met there, not only at start.
        StepSeconds(1.0f);
        EXPECT_EQ(GameModel::PlayerTransform, p->transform());
    }
}
