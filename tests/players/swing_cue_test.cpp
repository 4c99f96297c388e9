// The moment to swing: the cue on the reticle and the shot buttons shows in exactly the frames
// in which a shot pressed then strikes the ball, and a swing that misses says whether it came
// early or late.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tennis_ball.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/ui/text.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/target_reticle.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"
#include "ui/game_ui.h"

namespace {
constexpr uint32_t kSeed = 7;
constexpr float kDt = 1.0f / 60.0f;
}  // namespace

class SwingCue : public MatchTest {
protected:
    void TearDown() override {
        Input::Reset();
        MatchTest::TearDown();
    }
    // A fresh training scene from the same seed, run to the frame before the machine's first
    // stroke, with the figure in the ball's path, ahead of the point where its chain ends (where
    // the free ball's bounce, which the cue does not model, would decide).
    void StartTraining() {
        LoadTraining(kSeed);
        const int machine = MatchRecorder::HitCount("machine");
        frame = 0;
        while (MatchRecorder::HitCount("machine") == machine && frame < 600) Frame();
        ASSERT_LT(frame, 600) << "the machine never served";
        Vector3 at = GameModel::PlayerTransform->position();
        GameModel::PlayerTransform->SetPosition({0.0f, at.y, -7.9f});
        attack = GameModel::Player->PlayerAttack;
    }
    void Frame() {
        Engine::Get().Frame(kDt);
        ++frame;
    }
    PlayerShots* attack = nullptr;
    int frame = 0;
};

TEST_F(SwingCue, ShowsInExactlyTheFramesInWhichAShotStrikesTheBall) {
    // The cue of every frame of the machine's first ball, the figure standing still. (The first
    // scene of a process makes some things once and draws differently: it is left out.)
    StartTraining();
    StartTraining();
    std::vector<bool> cue;
    std::vector<bool> shown;
    std::vector<PlayerShots::SwingWindow> seen;
    std::vector<float> ring;
    for (int i = 0; i < 150; ++i) {
        Frame();
        cue.push_back(attack->swingMoment());
        const TargetReticle* reticle = TargetReticle::Instance;
        shown.push_back(GameModel::GameUI->swingCueShown() && reticle->pulsing() &&
                        reticle->gameObject()->activeSelf() && reticle->openness() == 1.0f);
        seen.push_back(attack->swingWindow());
        ring.push_back(reticle->gameObject()->activeSelf() ? reticle->openness() : 0.0f);
    }
    int cueFrames = 0;
    for (size_t i = 0; i < cue.size(); ++i) {
        EXPECT_EQ(shown[i], cue[i]) << "buttons and a full reticle follow the cue, frame " << i;
        cueFrames += cue[i];
    }
    ASSERT_GT(cueFrames, 2) << "the ball comes at the figure: there is a moment to swing";
    // The span seen coming is the span that comes: the ring, open before it, closes on its first
    // frame and stays full to its last.
    int firstSeen = -1;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i].ahead) continue;
        if (firstSeen < 0) firstSeen = static_cast<int>(i);
        const size_t opens = i + static_cast<size_t>(seen[i].opensIn), closes = i + static_cast<size_t>(seen[i].closesIn);
        ASSERT_LT(closes + 1, cue.size());
        EXPECT_TRUE(cue[opens] && cue[closes] && !cue[closes + 1]) << "frame " << i;
        if (seen[i].opensIn > 0) {
            EXPECT_FALSE(cue[opens - 1]) << "frame " << i;
        }
        EXPECT_EQ(ring[i] > 1.0f, seen[i].opensIn > 0) << "frame " << i;
        if (i > 0 && seen[i - 1].ahead) {
            EXPECT_LE(ring[i], ring[i - 1]) << "the ring only closes, frame " << i;
        }
    }
    ASSERT_GE(firstSeen, 0);
    EXPECT_GT(seen[static_cast<size_t>(firstSeen)].opensIn, 20) << "seen coming a third of a second ahead at least";

    // Then the same ball again, the X key pressed in one frame each time: it strikes the ball
    // exactly when the cue showed in that frame. Frames around the window are all tried.
    int first = -1, last = -1;
    for (size_t i = 0; i < cue.size(); ++i)
        if (cue[i]) last = static_cast<int>(i), first = first < 0 ? static_cast<int>(i) : first;
    for (int k = std::max(0, first - 12); k <= std::min(static_cast<int>(cue.size()) - 1, last + 12); ++k) {
        StartTraining();
        for (int i = 0; i < k; ++i) Frame();
        const int hits = MatchRecorder::HitCount("player");
        Input::SetKey(KeyCode::X, true);
        Frame();
        Input::SetKey(KeyCode::X, false);
        EXPECT_EQ(attack->swingMoment(), cue[static_cast<size_t>(k)]) << "the same run, frame " << k;
        // Judged at the latest 1.2 s later (the ball 24 away); a miss says which way it missed.
        std::string said;
        for (int i = 0; i < 90; ++i) {
            Frame();
            const Text* word = GameModel::GameUI->_swingFeedback;
            if (said.empty() && word->gameObject()->activeSelf()) said = word->text;
        }
        const bool struck = MatchRecorder::HitCount("player") > hits;
        EXPECT_EQ(struck, cue[static_cast<size_t>(k)]) << "a press in frame " << k;
        EXPECT_EQ(said, struck ? "" : k < first ? "EARLY" : "LATE") << "a press in frame " << k;
    }
}
