// The match scene's sound controller has every cue group with clips and sources, and the cues
// the match raises reach them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/output_limiter.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"
#include "tests/content/sound_probe.h"
#include "tests/match_support.h"

class MatchSoundsScene : public MatchTest {};

TEST_F(MatchSoundsScene, EveryCueHasItsGroupAndTheMatchSoundsThem) {
    StartMatch(TennisGameMode::QuickMatch, 1, 6);
    SoundsController* sounds = GameModel::SoundsController;
    ASSERT_NE(sounds, nullptr);
    for (SoundsGroup* g : {sounds->_tennisBallHits, sounds->_tennisBallBounce, sounds->_swordSlashGroup,
                           sounds->_wonPoint, sounds->_wonRound}) {
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->_soundClips.empty()) << g->gameObject()->name;
        EXPECT_FALSE(g->_audioSource.empty()) << g->gameObject()->name;
    }
    ASSERT_NE(sounds->_buttonAudio, nullptr);
    EXPECT_TRUE(sounds->_buttonAudio->clip);
    EXPECT_FALSE(Log::Contains("SoundsGroup"));

    AudioSource* jingle = sounds->_wonPoint->_audioSource[0];
    EXPECT_FALSE(jingle->isPlaying());
    Point(true);
    EXPECT_TRUE(jingle->isPlaying()) << "the point announcement plays the jingle";

    gm->OnButtonPause();
    EXPECT_TRUE(sounds->_buttonAudio->isPlaying());
    EXPECT_EQ(sounds->played.button, 1);
}

// The loudest a group can sound: its loudest clip on every source at once, at their gains.
float LoudestPeak(const SoundsGroup* g) {
    float clip = 0, sources = 0;
    for (const auto& c : g->_soundClips) clip = std::max(clip, SoundProbe::Peak(c->samples()));
    for (const AudioSource* s : g->_audioSource) sources += s->volume;
    return clip * sources;
}

// Headroom in the shipped mix: the cues that come together in a rally (a hit, the swing's swish,
// a bounce), or a jingle over a hit, stay under the limiter's ceiling even with their peaks
// aligned, so the limiter only meets rarer pile-ups.
TEST_F(MatchSoundsScene, TheCuesThatMeetInARallyFitUnderTheLimiterCeiling) {
    StartMatch(TennisGameMode::QuickMatch, 1, 6);
    SoundsController* s = GameModel::SoundsController;
    ASSERT_NE(s, nullptr);
    const float hit = LoudestPeak(s->_tennisBallHits), bounce = LoudestPeak(s->_tennisBallBounce),
                swish = LoudestPeak(s->_swordSlashGroup);
    EXPECT_LE(hit + swish + bounce, OutputLimiter::kCeiling);
    EXPECT_LE(hit + LoudestPeak(s->_wonPoint), OutputLimiter::kCeiling);
    EXPECT_LE(hit + LoudestPeak(s->_wonRound), OutputLimiter::kCeiling);
    // Still a hit that carries: the loudest cue, clearly over the bounce and the swish.
    EXPECT_GT(hit, 0.4f);
    EXPECT_GT(hit, 1.5f * bounce);
    EXPECT_GT(hit, 2.0f * swish);
}
