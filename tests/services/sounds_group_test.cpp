// Playing a cue group, the swish limiter and the button click, on the game clock.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"
#include "tests/test_support.h"

namespace {
// A constant signal at 1000 samples a second, so the length is exact: 0.5 s gives 500 samples.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1000);
}
}  // namespace

// Fixture with one group of three sources and three clips of 0.5 s. The extra clip of 0.3 s is
// shorter, so a source busy with it falls idle while the group's clip still sounds.
class SoundsGroupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Sounds", [] {});
        GameObject* o = GameObject::Create("Group");
        group = o->AddComponent<SoundsGroup>();
        group->_soundClips = {Tone("A", 0.5f), Tone("B", 0.5f), Tone("C", 0.5f)};
        for (int i = 0; i < 3; ++i) group->_audioSource.push_back(o->AddComponent<AudioSource>());
        other = Tone("Other", 0.3f);
        Step(1);
    }
    AudioSource* source(int i) { return group->_audioSource[static_cast<size_t>(i)]; }
    SoundsGroup* group = nullptr;
    std::shared_ptr<AudioClip> other;
};

TEST_F(SoundsGroupTest, EveryIdleSourceStartsTheSameDrawnClip) {
    std::set<AudioClip*> drawn;
    // Each round steps 0.6 s, longer than any of the clips, so all sources are idle again before
    // the next draw. With three clips drawn evenly, twelve equal draws in a row have a chance of 1
    // in 177147.
    for (int round = 0; round < 12; ++round) {
        group->PlayRandomSound();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(source(i)->isPlaying());
        EXPECT_EQ(source(0)->clip, source(1)->clip);
        EXPECT_EQ(source(0)->clip, source(2)->clip);
        drawn.insert(source(0)->clip.get());
        StepSeconds(0.6f);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(source(i)->isPlaying()) << "all end together";
    }
    EXPECT_GT(drawn.size(), 1u) << "the clip is drawn at random";
}

TEST_F(SoundsGroupTest, BusySourcesAreLeftAloneAndAllBusyIsSilent) {
    source(1)->SetClip(other);
    source(1)->Play();
    Step(6);  // 0.1 s into the other clip
    // Source 1 is busy, so only 0 and 2 start, and they share one drawn clip.
    group->PlayRandomSound();
    EXPECT_EQ(source(1)->clip, other) << "a busy source keeps its clip";
    EXPECT_NE(source(0)->clip, other);
    EXPECT_EQ(source(0)->clip, source(2)->clip);
    const std::shared_ptr<AudioClip> first = source(0)->clip;

    // Everything busy: a second call changes nothing and queues nothing.
    Random::InitState(3);
    // No source is idle now. If these calls were queued, something would still be sounding at the
    // 0.55 s check below.
    for (int i = 0; i < 5; ++i) group->PlayRandomSound();
    EXPECT_EQ(source(0)->clip, first);
    EXPECT_EQ(source(1)->clip, other);
    StepSeconds(0.25f);  // the other clip (0.3 s) is over, the group's (0.5 s) still sounds
    EXPECT_FALSE(source(1)->isPlaying());
    EXPECT_TRUE(source(0)->isPlaying());
    StepSeconds(0.3f);  // 0.55 s in: the group's clips end where they would have without the extra calls
    EXPECT_FALSE(source(0)->isPlaying());
    EXPECT_FALSE(source(2)->isPlaying());
}

TEST_F(SoundsGroupTest, AOneSourceGroupDropsASecondHitWhileTheFirstSounds) {
    // Only the first source stays in the group, so while it sounds there is no idle one to take
    // another hit.
    group->_audioSource.resize(1);
    group->PlayRandomSound();
    const std::shared_ptr<AudioClip> first = source(0)->clip;
    StepSeconds(0.2f);
    // Eight calls, so that a draw reaching the busy source would very likely change its clip.
    for (int i = 0; i < 8; ++i) group->PlayRandomSound();
    EXPECT_EQ(source(0)->clip, first);
    // Now 0.55 s after the first hit, past the 0.5 s clip. A restart at 0.2 s would have kept it
    // sounding until 0.7 s.
    StepSeconds(0.35f);
    EXPECT_FALSE(source(0)->isPlaying()) << "not restarted by the dropped hits";
}

// Fixture with only the swish group and the button's source set; the other cue groups stay unset,
// which the last test relies on. No frame is stepped here, so the swish timer counts just the
// frames a test steps itself.
class SoundsControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Sounds", [] {});
        GameObject* o = GameObject::Create("SoundsController");
        sounds = o->AddComponent<SoundsController>();
        sounds->_swordSlashGroup = o->AddComponent<SoundsGroup>();
        sounds->_swordSlashGroup->_soundClips = {Tone("Swish", 0.1f)};
        swish = o->AddComponent<AudioSource>();
        sounds->_swordSlashGroup->_audioSource = {swish};
        sounds->_buttonAudio = GameObject::Create("Button")->AddComponent<AudioSource>();
        sounds->_buttonAudio->SetClip(Tone("Click", 0.5f));
    }
    SoundsController* sounds = nullptr;
    AudioSource* swish = nullptr;
};

// Frames of 0.25 s add up exactly, so "exactly one second" is exact.
TEST_F(SoundsControllerTest, TheSwishSoundsAtMostOnceASecond) {
    const float dt = 0.25f;
    // The frames are counted from the previous swing, heard or not. A refused swing must not reset
    // the timer: the last one comes 0.5 s after a refused swing but 1.25 s after the last heard
    // one, and sounds.
    struct Swing {
        int framesBefore;
        bool sounds;
    } swings[] = {
        {3, false},  // 0.75 s into the scene: nothing in the first second
        {1, false},  // exactly 1 s: the timer must exceed it
        {1, true},   // 1.25 s
        {3, false},  // 0.75 s after the last swish
        {2, true},   // 1.25 s after it
    };
    int heard = 0;
    for (const Swing& s : swings) {
        Step(s.framesBefore, dt);
        sounds->PlaySwingWhoosh();
        heard += s.sounds;
        EXPECT_EQ(sounds->played.slash, heard) << "after " << Time::time << " s";
        // The swish lasts 0.1 s, less than one frame of 0.25 s, so an earlier one is over by now
        // and a playing source means this swing started it.
        EXPECT_EQ(swish->isPlaying(), s.sounds) << "after " << Time::time << " s";
    }
}

TEST_F(SoundsControllerTest, TheSwishTimerStandsStillWhilePaused) {
    Step(2, 0.25f);
    Time::timeScale = 0.0f;
    // If paused time counted, the swing after it would be heard. Only the 0.5 s before the pause
    // counts, so that swing is refused, and three more frames bring the timer to 1.25 s.
    Step(40, 0.25f);  // ten paused seconds
    Time::timeScale = 1.0f;
    sounds->PlaySwingWhoosh();
    EXPECT_EQ(sounds->played.slash, 0);
    Step(3, 0.25f);
    sounds->PlaySwingWhoosh();
    EXPECT_EQ(sounds->played.slash, 1);
}

TEST_F(SoundsControllerTest, TheClickRestartsFromTheBeginning) {
    AudioSource* click = sounds->_buttonAudio;
    sounds->PlayButtonAudio();
    StepSeconds(0.3f);
    // Unlike a cue group, which leaves a busy source alone, the click starts over. The first press
    // would end at 0.5 s; restarted at 0.3 s, the click runs until 0.8 s, so it sounds at 0.6 s
    // and is over at 0.85 s.
    sounds->PlayButtonAudio();  // mid-click
    StepSeconds(0.3f);
    EXPECT_TRUE(click->isPlaying()) << "0.6 s after the first press, 0.3 s after the second";
    StepSeconds(0.25f);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_EQ(sounds->played.button, 2);
}

TEST_F(SoundsControllerTest, CuesWithoutAGroupAreCountedAndSilent) {
    // The counters go up even where no group is set, and neither cue falls back on the swish
    // source.
    sounds->PlayTennisBallHit();
    sounds->WonPoint();
    EXPECT_EQ(sounds->played.hit, 1);
    EXPECT_EQ(sounds->played.wonPoint, 1);
    EXPECT_FALSE(swish->isPlaying());
}
