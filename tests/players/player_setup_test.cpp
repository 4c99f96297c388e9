/*
 * Builds the player's figure through the factory in small scenes and checks what it registers,
 * what it takes down on the way to the map and how it copes with incomplete settings. The scene
 * with its settings object is loaded before the figure is made, because the figure looks for its
 * settings while it starts. The static GameModel holds the current figure, so registration and
 * removal are read from there as well as from the object.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/figures/figures.h"
#include "content/figures/stick_figure.h"
#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/physics/box_collider.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/player_movement.h"
#include "players/figure_settings.h"
#include "tests/test_support.h"

class PlayerSetup : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
    // The frames after creation let the new components run their start code, which is what the
    // tests then look at.
    GameObject* MakePlayer() {
        GameObject* p = GameFactory::Create("Player", {0, 0, 0});
        Step(3);
        return p;
    }
};

TEST_F(PlayerSetup, TheFigureRegistersAttachesItsComponentsAndItsClips) {
    LoadScene("WithSettings", [] { BuildPlayerSceneObjects(); });
    GameObject* p = MakePlayer();
    auto* player = p->GetComponent<PlayerFigure>();
    EXPECT_EQ(GameModel::Player, player);
    EXPECT_EQ(GameModel::PlayerTransform, p->transform());
    EXPECT_EQ(player->PlayerAttack, p->GetComponent<PlayerShots>());
    EXPECT_EQ(player->Movement, p->GetComponent<PlayerMovement>());
    EXPECT_TRUE(p->GetComponent<BoxCollider>()->isTrigger);
    Animation* anim = player->_animation;
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetClipCount(), 7);
    EXPECT_FALSE(anim->playAutomatically);
    EXPECT_EQ(anim->GetState(FigureSettings::playerAttack03Animation)->layer, 1);
    EXPECT_EQ(anim->GetState(FigureSettings::playerRun01Animation)->layer, 0);
    EXPECT_EQ(anim->GetState(FigureSettings::playerRun01Animation)->wrapMode, WrapMode::Loop);
    EXPECT_EQ(anim->GetState(FigureSettings::playerJumpAnimation)->wrapMode, WrapMode::Once);
    // The racket trail hangs on the right hand.
    GameObject* weapon = GameObject::Find("WeaponSingleSword");
    ASSERT_NE(weapon, nullptr);
    // The parent is found by its path in the figure's own skeleton, so a trail hung on another
    // bone fails here.
    EXPECT_EQ(weapon->transform()->parent(), p->transform()->Find(StickFigurePaths::WeaponPivotRight));
}

TEST_F(PlayerSetup, LeavingForTheMapStopsTheFigure) {
    LoadScene("WithSettings", [] { BuildPlayerSceneObjects(); });
    GameObject* p = MakePlayer();
    auto* player = p->GetComponent<PlayerFigure>();
    // Both pointers are taken before the event, since the PlayerFigure that holds them is gone
    // afterwards. Movement and shots stay on the object and are only switched off.
    PlayerMovement* movement = player->Movement;
    PlayerShots* attack = player->PlayerAttack;
    GameModel::OnStartLoadMapInvoke();
    // One frame lets the removals take effect before the components are looked up.
    Step(1);
    EXPECT_EQ(p->GetComponent<PlayerFigure>(), nullptr);
    EXPECT_EQ(p->GetComponent<Animation>(), nullptr);
    EXPECT_FALSE(movement->enabled());
    EXPECT_FALSE(attack->enabled());
    EXPECT_EQ(GameModel::Player, nullptr);
}

TEST_F(PlayerSetup, MissingSettingsClipsOrBonesAreSkippedWithALogLine) {
    // The builder is a plain function pointer, so its lambdas cannot capture anything; each one
    // sets up its whole scene by itself.
    struct Case {
        const char* scene;
        void (*build)();
        const char* logged;
    };
    const Case cases[] = {
        {"NoSettings", [] {}, "no FigureSettings object in the scene"},
        {"NoRunClip",
         [] {
             BuildPlayerSceneObjects();
             // The settings object has to be built first, or Find would have nothing to return.
             // The clip is cleared before the figure exists, so the figure meets the gap during
             // its own start.
             FigureSettings::Find()->playerRun01 = nullptr;
         },
         "has no clip for"},
        {"NoPivot",
         [] {
             BuildPlayerSceneObjects();
             FigureSettings::Find()->racketPivotName = "b_Bip/b_Nowhere";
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
        p->GetComponent<PlayerShots>()->LobAttack();
        // A second is long enough for the swing to be judged as well as begun, so the code that
        // runs after the press also meets the missing part.
        StepSeconds(1.0f);
        EXPECT_EQ(GameModel::PlayerTransform, p->transform());
    }
}
