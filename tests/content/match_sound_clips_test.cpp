// The synthesised match cues, judged by their properties: lengths, levels, where their energy
// lies and how their pitch moves.
#include <gtest/gtest.h>

#include <set>
#include <ostream>

#include "content/sounds/match_sound_clips.h"
#include "content/sounds/sound_synth.h"
#include "content/sounds/ui_sound_clips.h"
#include "platform/audio/audio_clip.h"
#include "tests/content/sound_probe.h"

using namespace SoundProbe;
using SoundSynth::kRate;

namespace {
// The set returned follows SoundSynth::lengthsOnly at the moment of the call, so the cases that
// listen to these clips need that flag to be false.
const MatchSoundClips& Clips() { return MatchSoundClips::Get(); }

// The dominant frequency of each of n equal slices of a clip's first `span` samples.
std::vector<double> Pitches(const std::vector<float>& s, size_t slice, int n) {
    std::vector<double> out;
    // Slice i is probed from an eighth of the way in up to its end, which keeps the seam with the
    // previous note out of the reading. With slices of 800 samples, i = 1 covers samples 900 to
    // 1600. A slice wholly past the end of the clip has no power at any frequency, and Dominant
    // then returns its lower bound, 200.
    for (int i = 0; i < n; ++i)
        out.push_back(Dominant(s, kRate, slice * static_cast<size_t>(i) + slice / 8, slice * static_cast<size_t>(i + 1),
                               200, 3000, 5));
    return out;
}
}  // namespace

// The group is a pointer to member, so the cases can be listed when the tests are registered
// without building a single clip. Lengths are in seconds.
struct GroupCase {
    const char* name;
    const MatchSoundClips::Clips MatchSoundClips::*group;
    float minLength, maxLength;
};
// GoogleTest finds this by the argument's type and prints the group's name instead of the raw
// bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class EveryGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(EveryGroup, HasVariantsThatDifferAndStayInLevelAndLength) {
    const GroupCase& c = GetParam();
    const auto& clips = Clips().*c.group;
    ASSERT_GE(clips.size(), 2u);
    std::set<size_t> lengths;
    std::set<int> pitches;
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate(), kRate);
        EXPECT_GE(clip->length(), c.minLength) << clip->name();
        EXPECT_LE(clip->length(), c.maxLength) << clip->name();
        const float peak = Peak(clip->samples());
        EXPECT_LE(peak, 1.0f) << clip->name();
        // The lower bound also catches a silent clip, which would pass the ceiling above and every
        // upper bound here.
        EXPECT_GT(peak, 0.2f) << clip->name();
        // Silent at the end, so a clip never stops with a click.
        const auto& s = clip->samples();
        // The last twentieth of the clip is measured: for 1000 samples, 950 to 1000. Its RMS is
        // held against the clip's own peak, so quiet and loud cues meet the same rule.
        EXPECT_LT(Rms(s, s.size() - s.size() / 20), 0.1 * peak) << clip->name();
        lengths.insert(s.size());
        // The probe steps by 20 Hz, so two variants closer in pitch than one step can count as the
        // same.
        pitches.insert(static_cast<int>(Dominant(s, kRate)));
    }
    // Both sets need at least two values for the sum to pass. Three variants must reach 5, such as
    // three lengths and two pitches; three lengths at one pitch give 4 and fail.
    EXPECT_GT(lengths.size() + pitches.size(), clips.size() + 1) << "variants differ in length or pitch";
}

// The last argument turns each group's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MatchSounds, EveryGroup,
                         ::testing::Values(GroupCase{"hits", &MatchSoundClips::hits, 0.04f, 0.08f},
                                           GroupCase{"bounces", &MatchSoundClips::bounces, 0.05f, 0.15f},
                                           GroupCase{"swishes", &MatchSoundClips::swishes, 0.15f, 0.35f},
                                           GroupCase{"wonPoint", &MatchSoundClips::wonPoint, 0.2f, 0.6f},
                                           GroupCase{"wonRound", &MatchSoundClips::wonRound, 0.3f, 0.8f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MatchSounds, APockHasItsEnergyBetweenOneAndTwoKilohertz) {
    for (const auto& clip : Clips().hits) {
        const double f = Dominant(clip->samples(), kRate);
        EXPECT_GE(f, 1000) << clip->name();
        EXPECT_LE(f, 2000) << clip->name();
        // The strongest frequency alone could be a thin peak over wide noise, so most of the
        // probed power must lie around it too.
        EXPECT_GT(BandShare(clip->samples(), kRate, 900, 2100), 0.6) << clip->name();
    }
}

TEST(MatchSounds, ABounceIsLowerAndSofterThanAHit) {
    // The first hit stands for the whole group as the level each bounce must stay under.
    const float hitPeak = Peak(Clips().hits[0]->samples());
    for (const auto& clip : Clips().bounces) {
        EXPECT_LT(Dominant(clip->samples(), kRate), 400) << clip->name();
        EXPECT_LT(Peak(clip->samples()), hitPeak) << clip->name();
        EXPECT_GT(BandShare(clip->samples(), kRate, 50, 500), 0.6) << clip->name();
    }
}

TEST(MatchSounds, ASwishSweepsUpward) {
    for (const auto& clip : Clips().swishes) {
        const auto& s = clip->samples();
        const size_t third = s.size() / 3;
        // Noise is ragged: compare the centres of gravity of the first and last third.
        auto centre = [&](size_t from, size_t to) {
            // The mean frequency weighted by power: 3 parts at 400 Hz and 1 part at 800 Hz give
            // 500 Hz. A silent span divides zero by zero, and the comparison with the resulting
            // NaN fails.
            double num = 0, den = 0;
            for (double f = 200; f <= 6000; f += 50) {
                const double p = Power(s, f, kRate, from, to);
                num += f * p;
                den += p;
            }
            return num / den;
        };
        EXPECT_GT(centre(2 * third, s.size()), 1.5 * centre(0, third)) << clip->name();
    }
}

TEST(MatchSounds, PointJinglesRiseAndTheGameJingleIsAMajorArpeggio) {
    struct Case {
        std::shared_ptr<AudioClip> clip;
        float noteSeconds;
        int notes;
    };
    const auto& p = Clips().wonPoint;
    const auto& r = Clips().wonRound;
    // Note length and count belong to the clip at that index, so reordering the variants means
    // reordering these cases. The indexing needs three point jingles and two round jingles.
    for (const Case& c : {Case{p[0], 0.11f, 2}, Case{p[1], 0.1f, 2}, Case{p[2], 0.09f, 3}, Case{r[0], 0.1f, 4},
                          Case{r[1], 0.095f, 4}}) {
        const auto pitch = Pitches(c.clip->samples(), static_cast<size_t>(c.noteSeconds * kRate), c.notes);
        // Each note must be over a tenth higher than the one before: after 500 Hz, above 550 Hz.
        for (size_t i = 1; i < pitch.size(); ++i) EXPECT_GT(pitch[i], pitch[i - 1] * 1.1) << c.clip->name();
        if (c.notes == 4) {
            // Root, major third, fifth, octave: ratios 2^(4/12), 2^(7/12), 2.
            EXPECT_NEAR(pitch[1] / pitch[0], 1.26, 0.03) << c.clip->name();
            EXPECT_NEAR(pitch[2] / pitch[0], 1.498, 0.03) << c.clip->name();
            EXPECT_NEAR(pitch[3] / pitch[0], 2.0, 0.04) << c.clip->name();
        }
    }
}

TEST(MatchSounds, TheClickIsATenMillisecondTick) {
    const auto& click = Clips().click;
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->length(), 0.01f, 0.0005f);
    EXPECT_LE(Peak(click->samples()), 1.0f);
    // Loudest at once, nearly gone by the end.
    const auto& s = click->samples();
    // The first quarter's RMS must be over four times the last quarter's.
    EXPECT_GT(Rms(s, 0, s.size() / 4), 4 * Rms(s, 3 * s.size() / 4));
}

// A headless run builds its clips as silence of the right lengths; a heard run later in the same
// process (as tests run) must get the cues themselves, whichever of the two came first.
TEST(MatchSounds, AHeadlessRunsSilentClipsNeverStandInForTheHeardOnes) {
    // The flag is global, so the destructor clears it even when an ASSERT leaves the test early;
    // otherwise later tests would get silent clips.
    struct Restore {
        ~Restore() { SoundSynth::lengthsOnly = false; }
    } restore;
    SoundSynth::lengthsOnly = true;
    // This reference is read again after the heard set is fetched, so the second Get must neither
    // refill nor replace the silent set.
    const MatchSoundClips& silent = MatchSoundClips::Get();
    const auto silentClick = UiSoundClips::Click();
    SoundSynth::lengthsOnly = false;
    const MatchSoundClips& heard = MatchSoundClips::Get();
    // The loop indexes both sets together, so a difference in size has to stop the test here.
    ASSERT_EQ(silent.hits.size(), heard.hits.size());
    for (size_t i = 0; i < heard.hits.size(); ++i) {
        EXPECT_GT(Peak(heard.hits[i]->samples()), 0.2f) << heard.hits[i]->name();
        EXPECT_EQ(Peak(silent.hits[i]->samples()), 0.0f) << "a headless run does none of the work";
        EXPECT_EQ(silent.hits[i]->samples().size(), heard.hits[i]->samples().size()) << "and keeps the lengths";
    }
    EXPECT_GT(Peak(heard.click->samples()), 0.2f);
    EXPECT_GT(Peak(UiSoundClips::Click()->samples()), 0.2f);
    EXPECT_EQ(Peak(silentClick->samples()), 0.0f);
    EXPECT_EQ(silentClick->samples().size(), UiSoundClips::Click()->samples().size());
}

TEST(MatchSounds, TheClipsAreMadeOnceAndTheSameEveryTime) {
    EXPECT_EQ(&MatchSoundClips::Get(), &MatchSoundClips::Get());
    // Equal arguments give equal samples, one by one; changing only the last argument gives a
    // different sound.
    EXPECT_EQ(SoundSynth::Pock(1400, 0.05f, 7), SoundSynth::Pock(1400, 0.05f, 7));
    EXPECT_NE(SoundSynth::Pock(1400, 0.05f, 7), SoundSynth::Pock(1400, 0.05f, 8));
}
