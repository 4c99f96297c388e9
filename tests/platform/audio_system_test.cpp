// The sound device: opened once with its fallbacks, sources on real mixer channels, silence
// when no driver opens, and what the mixer really outputs (through SDL's disk driver).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "content/sounds/match_sound_clips.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/output_limiter.h"
#include "platform/game_object.h"
#include "tests/content/sound_probe.h"
#include "tests/test_support.h"

class AudioSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio().Close();
        LoadScene("Audio", [] {});
    }
    void TearDown() override {
        audio().Close();  // later tests open the device afresh
        EngineTest::TearDown();
    }
    static AudioSystem& audio() { return AudioSystem::Get(); }
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    static std::shared_ptr<AudioClip> Tone(float seconds) {
        return std::make_shared<AudioClip>("Tone", std::vector<float>(static_cast<size_t>(seconds * 44100), 0.2f), 44100);
    }
};

TEST_F(AudioSystemTest, TheDeviceOpensOnceWhenTheFirstSourceWakesAndPlaysOnTheMixer) {
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Closed);
    AudioSource* a = Source(Tone(0.5f));
    AudioSource* b = Source(Tone(0.5f));
    // The tests' SDL_AUDIODRIVER=dummy, or the default device falling back to it.
    EXPECT_TRUE(audio().hasDevice());
    EXPECT_EQ(Log::Count("Audio: "), 1);
    a->Play();
    b->Play();
    EXPECT_EQ(Mix_Playing(-1), 2) << "each source has a channel of its own";
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(b->isPlaying()) << "the game clock, not the device, tells when a clip is over";
}

TEST_F(AudioSystemTest, ManySourcesGetChannelsBeyondTheFirstSixteen) {
    auto clip = Tone(0.5f);
    audio().EnsureOpen();
    ASSERT_TRUE(audio().hasDevice());
    for (int i = 0; i < 20; ++i) Source(clip)->Play();
    EXPECT_EQ(Mix_Playing(-1), 20);
}

TEST_F(AudioSystemTest, ADriverThatFailsFallsBackToTheNextWithOneLogLine) {
    audio().OpenWith({"no-such-driver", "dummy"});
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Dummy);
    EXPECT_EQ(Log::Count("Audio: "), 1);
    EXPECT_EQ(Log::Count("using the dummy driver"), 1);
}

TEST_F(AudioSystemTest, WithNoDriverAtAllTheGameCarriesOnSilently) {
    audio().OpenWith({"no-such-driver", "nor-this-one"});
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Silent);
    EXPECT_EQ(Log::Count("Audio: "), 1);
    EXPECT_EQ(Log::Count("playing silently"), 1);
    auto clip = Tone(0.5f);
    AudioSource* s = Source(clip);
    EXPECT_EQ(clip->chunk(), nullptr);
    s->Play();
    StepSeconds(0.4f);
    EXPECT_TRUE(s->isPlaying()) << "a silent source still lasts as long as its clip";
    StepSeconds(0.2f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Silent) << "not retried";
}

TEST_F(AudioSystemTest, AHeadlessRunNeverOpensADevice) {
    audio().ForceSilent();
    AudioSource* s = Source(Tone(0.2f));
    audio().EnsureOpen();
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Silent);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Log::Count("Audio: "), 1);
}

// What the mixer sends to the card, through SDL's disk driver: the left channel of everything
// played within `seconds` after play() starts the sources.
template <typename Play>
std::vector<float> MixedOutput(AudioSystem& audio, const std::filesystem::path& dir, float seconds, Play play) {
    const std::string file = (dir / "mix.raw").string();
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);  // a few times faster than real time
    audio.OpenWith({"disk"});
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    EXPECT_EQ(audio.mode(), AudioSystem::Mode::Dummy);
    EXPECT_EQ(audio.deviceFormat(), AUDIO_F32SYS) << "mixed in floats, so nothing clips before the limiter";
    if (audio.deviceFormat() != AUDIO_F32SYS) return {};
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(audio.deviceChannels());
    auto written = [&] {
        std::ifstream probe(file, std::ios::binary | std::ios::ate);
        return probe ? static_cast<size_t>(probe.tellg()) : size_t{0};
    };
    // The device writes silence until the sources play; a busy machine may have written plenty
    // of it already, so the output to wait for counts from the play.
    const size_t before = written();
    play();
    const size_t want = before + static_cast<size_t>(static_cast<float>(audio.deviceRate()) * seconds) * frameBytes;
    for (int i = 0; i < 500 && written() < want; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio.Close();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GE(bytes.size(), want);
    std::vector<float> left(bytes.size() / frameBytes);
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + i * frameBytes, sizeof(float));
    return left;
}

// The pock that comes out must still be a pock, its energy between 1 and 2 kHz.
TEST_F(AudioSystemTest, TheMixerOutputOfAHitHasItsEnergyWhereThePockHasIt) {
    const auto& hit = MatchSoundClips::Get().hits[0];
    const std::vector<float> left = MixedOutput(audio(), dir, 0.5f, [&] { Source(hit)->Play(); });
    const size_t frames = left.size();
    // The hit's stretch of the output: from the first loud sample, the clip's length.
    size_t start = 0;
    while (start < frames && std::fabs(left[start]) < 0.01f) ++start;
    ASSERT_LT(start, frames) << "the hit was heard";
    const size_t end = std::min(frames, start + hit->samples().size());
    std::vector<float> heard(left.begin() + static_cast<long>(start), left.begin() + static_cast<long>(end));
    const double f = SoundProbe::Dominant(heard, audio().deviceRate());
    EXPECT_GE(f, 1000);
    EXPECT_LE(f, 2000);
    EXPECT_GT(SoundProbe::BandShare(heard, audio().deviceRate(), 900, 2100), 0.5);
    EXPECT_GT(SoundProbe::Peak(heard), 0.3f) << "at the source's full volume";
}

TEST_F(AudioSystemTest, TheStartUpOpeningRunsBesideTheFramesAndSourcesPlayOnceItIsDone) {
    audio().OpenInBackground();
    AudioSource* click = Source(Tone(0.2f));  // made while the device may still be opening
    const auto started = std::chrono::steady_clock::now();
    // The frames go on meanwhile; each takes over the device once it is there.
    while (!audio().hasDevice() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(audio().hasDevice());
    EXPECT_EQ(Log::Count("Audio: "), 1) << "one line, written on the main thread";
    click->Play();
    EXPECT_EQ(Mix_Playing(-1), 1) << "the clip made before the device is converted for it when played";
}

TEST_F(AudioSystemTest, ClosingWhileTheStartUpOpeningRunsWaitsForIt) {
    audio().OpenInBackground();
    audio().Close();
    EXPECT_EQ(audio().mode(), AudioSystem::Mode::Closed);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing of the device is left open";
}

// Four loud tones at once would sum to 2.8: the output is turned down under the ceiling and
// stays a clean sine (no flat tops, as clipping anywhere on the way would leave).
TEST_F(AudioSystemTest, APileUpOfCuesIsTurnedDownUnderTheCeilingWithoutClipping) {
    std::vector<float> sine(44100 / 2);
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.7f * std::sin(2.0f * 3.14159265f * 441.0f * static_cast<float>(i) / 44100.0f);
    auto tone = std::make_shared<AudioClip>("Loud", sine, 44100);
    Log::StartCapture();  // what this device's close says, not an earlier one's
    const std::vector<float> left = MixedOutput(audio(), dir, 0.4f, [&] {
        for (int i = 0; i < 4; ++i) Source(tone)->Play();
    });
    ASSERT_FALSE(left.empty());
    size_t start = 0;
    while (start < left.size() && std::fabs(left[start]) < 0.01f) ++start;
    ASSERT_LT(start + 8820, left.size()) << "the tones were heard";
    // Past the first period the limiter holds its gain: the rest is a sine at the ceiling.
    const std::vector<float> steady(left.begin() + static_cast<long>(start + 441), left.begin() + static_cast<long>(start + 8820));
    const float peak = SoundProbe::Peak(steady);
    EXPECT_LE(peak, OutputLimiter::kCeiling + 1e-4f);
    EXPECT_GT(peak, OutputLimiter::kCeiling * 0.97f);
    size_t nearTop = 0;
    for (float v : steady) nearTop += std::fabs(v) > 0.98f * peak;
    EXPECT_LT(static_cast<double>(nearTop) / static_cast<double>(steady.size()), 0.2) << "a sine spends 13 % near its peak";
    EXPECT_GT(audio().limitedFrames(), 0);
    EXPECT_EQ(Log::Count("Output limiter: turned down"), 1) << "the close logs what the limiter did";
}
