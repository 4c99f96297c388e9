// The match scene's sound controller has every cue group with clips and sources, and the cues
// the match raises reach them.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"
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
