// The small display services: the shop's figures fitted to the screen's shape, the late
// position pin, the animator speed setters, the smoothed frame rate and its development
// readout, the development capture and freeze keys, and the opponent colour of a character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/game_model.h"
#include "core/utils.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "services/borders_aspect_offset.h"
#include "services/fps_counter.h"
#include "services/late_offset.h"
#include "services/screen_shot_maker.h"
#include "services/set_animator_animation_speed.h"
#include "services/set_animator_speed.h"
#include "tests/match_support.h"

// The tests here change process-wide state: the editor flag, the screen's size and the held keys.
// The fixture therefore undoes all three after each test, so that the order in which tests run
// doesn't matter.
class DisplayServicesTest : public MatchTest {
protected:
    // GoogleTest runs this even when an ASSERT has left the test body early, which is why the
    // shared state is reset here and not at the end of each test. The engine-level resets come
    // first, while the match fixture is still up.
    void TearDown() override {
        Engine::Get().isEditor = false;
        Screen::Reset(1280, 720);
        Input::Reset();
        MatchTest::TearDown();
    }
    // One stroke takes two frames: the key is down for the first and up for the second. A test
    // that counts time after a press must add those two frames.
    void Press(KeyCode k) {
        Input::SetKey(k, true);
        Step(1);
        Input::SetKey(k, false);
        Step(1);
    }
};

TEST_F(DisplayServicesTest, TheShopsFiguresTakeTheWideScaleFromAnAspectOfExactlyOnePointSix) {
    // The first two rows straddle the limit: 1600/1000 is exactly 1.6 and already takes 0.8, while
    // 1599/1000 = 1.599 still takes 0.65. The others are ordinary shapes on either side: 1.78 and
    // 2.22 are wide, 1.33 is narrow.
    const struct {
        int w, h;
        float scale;
    } cases[] = {{1600, 1000, 0.8f}, {1599, 1000, 0.65f}, {1280, 720, 0.8f}, {2400, 1080, 0.8f}, {1024, 768, 0.65f}};
    for (const auto& c : cases) {
        // The size is set before the load, so the scene starts up already seeing the shape under
        // test.
        Screen::Reset(c.w, c.h);
        ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
        Step(1);
        GameObject* stage = GameObject::Find("Figures");
        ASSERT_NE(stage, nullptr);
        EXPECT_FLOAT_EQ(stage->transform()->localScale().x, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(stage->transform()->localScale().y, c.scale) << c.w << "x" << c.h;
        // At the wide scale the figures stand at their own size.
        const float figure = GameObject::Find("Player")->transform()->lossyScale().y;
        // The lossy scale includes the parents, so the stage's scale shows in it. At 0.8 the
        // figure comes out at 0.8 / 0.8 = 1, and at 0.65 it comes out at 0.65 / 0.8 = 0.8125.
        EXPECT_NEAR(figure, c.scale / 0.8f, 1e-5f) << c.w << "x" << c.h;
    }
}

TEST_F(DisplayServicesTest, BordersAspectOffsetSlidesAlongTheObjectsOwnX) {
    // Turned a quarter round, the object's own x is the world's -z.
    const struct {
        int w, h;
        float offset;
    } cases[] = {{1024, 768, 0.7f}, {1280, 720, 4.7f - 3.0f * 1280.0f / 720.0f}, {2000, 1000, -1.3f}};
    for (const auto& c : cases) {
        Screen::Reset(c.w, c.h);
        GameObject* o = nullptr;
        LoadScene("BordersTest", [&] {
            o = GameObject::Create("Edge");
            // A start away from the origin shows that the offset is added to the placed position
            // and doesn't replace it. World x must stay at 1, while z becomes 2 - offset, for
            // example 2 + 1.3 = 3.3 on the widest screen.
            o->transform()->SetPosition({1, 0, 2});
            o->transform()->SetEulerAngles({0, 90, 0});
            o->AddComponent<BordersAspectOffset>();
        });
        Step(1);
        const Vector3 p = o->transform()->position();
        EXPECT_NEAR(p.x, 1.0f, 1e-4f);
        EXPECT_NEAR(p.z, 2.0f - c.offset, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST_F(DisplayServicesTest, LateOffsetPutsTheObjectBackAfterItsAnimationAndItsParentMoved) {
    GameObject *moved = nullptr, *pinned = nullptr, *parent = nullptr;
    LoadScene("LateOffsetTest", [&] {
        auto clip = std::make_shared<AnimationClip>("Sway");
        // Looping keeps the clip writing positions for the whole test, so the pin has something to
        // override in every frame that is checked.
        clip->wrapMode = WrapMode::Loop;
        clip->AddPositionKey("", 0.0f, {0, 0, 0});
        clip->AddPositionKey("", 1.0f, {2, 1, 0});
        clip->SetLength(1.0f);
        parent = GameObject::Create("Parent");
        // Both children play the same clip under the same parent and differ only in the
        // LateOffset. The unpinned one is the control: it proves the clip really moves its object.
        for (GameObject** o : {&moved, &pinned}) {
            *o = GameObject::Create(o == &moved ? "Moved" : "Pinned", parent->transform());
            auto* anim = (*o)->AddComponent<Animation>();
            anim->AddClip(clip);
            anim->clip = clip;
        }
        pinned->AddComponent<LateOffset>()->_latePos = {0.5f, 0, 0.25f};
    });
    StepSeconds(0.5f);
    // The parent moves and only one frame follows. The pin is a local position, so it must hold in
    // the parent's space and still travel with the parent: 3 + 0.5 = 3.5 in world x.
    parent->transform()->SetPosition({3, 0, 0});
    Step(1);
    EXPECT_GT(moved->transform()->localPosition().x, 0.5f);  // the clip moves what is not pinned
    EXPECT_NEAR(Vec3::Distance(pinned->transform()->localPosition(), {0.5f, 0, 0.25f}), 0.0f, 1e-6f);
    EXPECT_NEAR(Vec3::Distance(pinned->transform()->position(), {3.5f, 0, 0.25f}), 0.0f, 1e-5f);
}

TEST_F(DisplayServicesTest, TheAnimatorSettersStartTheirStateAndSpeed) {
    Animator *plain = nullptr, *started = nullptr;
    LoadScene("AnimatorSpeedTest", [&] {
        // Each clip lasts one second, so a state's normalized time equals the seconds played times
        // the animator's speed.
        auto clip = [](const char* name) {
            auto c = std::make_shared<AnimationClip>(name);
            c->AddPositionKey("", 0.0f, {0, 0, 0});
            c->AddPositionKey("", 1.0f, {1, 0, 0});
            c->SetLength(1.0f);
            return c;
        };
        for (Animator** a : {&plain, &started}) {
            GameObject* o = GameObject::Create(a == &plain ? "Plain" : "Started");
            *a = o->AddComponent<Animator>();
            (*a)->AddState("Idle", clip("Idle"));
            (*a)->AddState("Wave", clip("Wave"));
        }
        // This setter is given a speed but no state, so its animator is expected to remain in
        // Idle, the state added first. The other setter also names Wave and must switch to it.
        auto* speed = plain->gameObject()->AddComponent<SetAnimatorSpeed>();
        speed->_animator = plain;
        speed->_speed = 0.5f;
        auto* wave = started->gameObject()->AddComponent<SetAnimatorAnimationSpeed>();
        wave->_animator = started;
        wave->_animationName = "Wave";
        wave->_speed = 2.0f;
    });
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(plain->speed, 0.5f);
    EXPECT_TRUE(plain->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(started->speed, 2.0f);
    const AnimatorStateInfo info = started->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Wave"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 0.04f);  // a quarter second at twice the speed
}

TEST_F(DisplayServicesTest, TheFrameRateIsPublishedAlwaysAndShownCutToAWholeNumberInDevelopmentOnly) {
    for (bool dev : {false, true}) {
        Engine::Get().isEditor = dev;
        // The value is static and survives the scene change, so it is cleared to keep the first
        // pass from satisfying the second.
        GameModel::Framerate = 0.0f;
        ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
        // A rate of 59.9 tells cutting from rounding: the readout must say 59, where rounding
        // would give 60. Four seconds leave the smoothing time to settle within 0.01.
        StepSeconds(4.0f, 1.0f / 59.9f);
        EXPECT_NEAR(GameModel::Framerate, 59.9f, 0.01f) << dev;
        GameObject* readout = GameObject::Find("TextFps");
        // Presence must equal the flag, so a readout outside development fails just as a missing
        // one does in it. The text is read only when there is an object to read it from.
        ASSERT_EQ(readout != nullptr, dev);
        if (dev) {
            EXPECT_EQ(readout->GetComponent<Text>()->text, "59");
        }
        EXPECT_EQ(GameObject::Find("Display")->GetComponent<ScreenShotMaker>() != nullptr, dev);
    }
}

TEST_F(DisplayServicesTest, InDevelopmentKSavesAtTwiceTheResolutionAndTheShotKeysFreezeAndRelease) {
    // The flag is set before the scene loads, because the capture component is on the Display
    // object only when the scene was loaded in development.
    Engine::Get().isEditor = true;
    Application::dataPath = dir.string();
    std::string path;
    int superSize = 0;
    // The handler stands in for the renderer and only notes what it was asked for, so no image is
    // written.
    ScreenCapture::SetHandler([&](const std::string& p, int s) {
        path = p;
        superSize = s;
    });
    const int counterBefore = ScreenShotMaker::counter;
    // The counter is static and goes into the file name. From zero, the first shot is Screens0.png
    // and the counter then stands at 1.
    ScreenShotMaker::counter = 0;
    ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
    Step(2);
    Press(KeyCode::K);
    EXPECT_EQ(path, dir.string() + "/Screens0.png");
    EXPECT_EQ(superSize, 2);
    EXPECT_EQ(ScreenShotMaker::counter, 1);

    Press(KeyCode::Z);
    Step(13);  // the freeze comes a moment after the stroke, within 0.2 s
    EXPECT_EQ(Time::timeScale, 0.0f);
    // Frames and key input go on while the time scale is zero; otherwise the release key could
    // never be seen.
    Press(KeyCode::X);
    EXPECT_EQ(Time::timeScale, 1.0f);

    // The handler refers to this function's locals, so it has to be removed before they go out of
    // scope. The counter and the data path are static too and are put back for later tests.
    ScreenCapture::SetHandler(nullptr);
    ScreenShotMaker::counter = counterBefore;
    Application::dataPath.clear();
}

TEST(UtilsTest, ACharactersCodeBroughtIntoOneToAHundredIsTheHueOfItsColour) {
    // The code is brought into 1 to 100 and divided by 100. 'A' is 65 and gives 0.65, 'd' is 100
    // and stays 1.0, 'e' is 101 and wraps to 0.01. The codes 200 and 233 must be read as unsigned,
    // giving 1.0 and 0.33; a signed char would make them negative. Zero stays zero.
    const struct {
        char c;
        float hue;
    } cases[] = {{'A', 0.65f}, {'d', 1.0f}, {'e', 0.01f}, {'2', 0.50f}, {static_cast<char>(200), 1.0f},
                 {static_cast<char>(233), 0.33f}, {'\0', 0.0f}};
    for (const auto& k : cases) {
        const Color want = Color::HSVToRGB(k.hue, 1, 1), got = Utils::GetColorFromChar(k.c);
        // The double cast prints the code as a number from 0 to 255 in a failure message, even for
        // the unprintable cases.
        EXPECT_NEAR(got.r, want.r, 1e-5f) << static_cast<int>(static_cast<unsigned char>(k.c));
        EXPECT_NEAR(got.g, want.g, 1e-5f) << static_cast<int>(static_cast<unsigned char>(k.c));
        EXPECT_NEAR(got.b, want.b, 1e-5f) << static_cast<int>(static_cast<unsigned char>(k.c));
        EXPECT_FLOAT_EQ(got.a, 1.0f);
    }
    // A hundred wraps to the same red as nothing at all.
    const Color red = Utils::GetColorFromChar('d');
    EXPECT_NEAR(red.r, 1.0f, 1e-5f);
    EXPECT_NEAR(red.g, 0.0f, 1e-5f);
}
