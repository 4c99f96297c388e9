#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/audio/audio_source.h"
#include "platform/audio/output_limiter.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
constexpr int kRate = 44100;
constexpr int kChunkSize = 1024;  // about 23 ms: short enough that a hit sounds on its frame
constexpr int kInitialChannels = 16;

void Quiet(const char*, int, const char*, int, const char*, ...) {}

// With no sound card ALSA prints its own "ALSA lib ..." lines to standard error before SDL can
// report the failure; the game says it once, in its own words ("Audio: no sound device").
// SDL loads the library itself, so its error printer is reached the same way.
void SilenceAlsaErrors() {
#ifdef __EMSCRIPTEN__
    return;  // a browser page has no ALSA, and no dynamic loading to look for it
#endif
    const char* wanted = std::getenv("SDL_AUDIODRIVER");
    if (wanted && *wanted && std::strstr(wanted, "alsa") == nullptr) return;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here: nothing to silence (the handle stays open while SDL uses it)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Quiet);
}
}  // namespace

AudioSystem& AudioSystem::Get() {
    // Never destroyed: sources may still end after static destruction began.
    static AudioSystem* instance = [] {
        auto* s = new AudioSystem();
        Engine::Get().AddSystem(s);
        return s;
    }();
    return *instance;
}

void AudioSystem::EnsureOpen() {
    if (_mode == Mode::Opening) FinishBackgroundOpen(false);
    if (_mode != Mode::Closed) return;
    if (_forcedSilent) {
        _mode = Mode::Silent;
        return;
    }
    // SDL's own choice first (it honours SDL_AUDIODRIVER), then the dummy driver, which always
    // opens and keeps the mixer's timing real even with no sound card.
    OpenWith({"", "dummy"});
}

bool AudioSystem::TryDriver(const std::string& driver, std::string& error) {
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Float mixing: the mixer's sum is not clamped on the way, so the limiter sees (and turns
    // down) a pile-up of cues before anything clips; SDL converts for the card afterwards. One
    // channel: every sound is mono and none is panned, so the clips play from their own samples
    // and SDL spreads the mix over the card's channels, where a stereo mix held a stereo copy of
    // every clip (1.1 MB).
    if (ok && Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, kChunkSize) != 0) {
        ok = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!ok) error = SDL_GetError();
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // back to SDL_AUDIODRIVER, if set
    return ok;
}

void AudioSystem::OpenInBackground() {
    if (_mode != Mode::Closed || _forcedSilent) return;
    _mode = Mode::Opening;
    _openerDone = false;
    // Only SDL's audio and the mixer are touched on that thread; the rest of the game keeps to
    // the main one and meets the device once it is there.
    _opener = SDL_CreateThread(
        [](void* self) {
            auto* audio = static_cast<AudioSystem*>(self);
            audio->_openerResult = audio->OpenFirst({"", "dummy"}, audio->_openerError);
            audio->_openerDone = true;
            return 0;
        },
        "AudioOpen", this);
    if (!_opener) {  // no thread to be had: open it here and now
        _openerResult = OpenFirst({"", "dummy"}, _openerError);
        _openerDone = true;
    }
}

void AudioSystem::FinishBackgroundOpen(bool wait) {
    if (_mode != Mode::Opening || (!wait && !_openerDone)) return;
    if (_opener) SDL_WaitThread(_opener, nullptr);
    _opener = nullptr;
    Opened(_openerResult, _openerError);
}

int AudioSystem::OpenFirst(const std::vector<std::string>& drivers, std::string& firstError) {
    // Every opening comes through here, the start-up's thread included (so loading ALSA to
    // quieten it never holds up the first frame).
    static const bool silenced = (SilenceAlsaErrors(), true);
    (void)silenced;
    for (size_t i = 0; i < drivers.size(); ++i) {
        std::string error;
        if (TryDriver(drivers[i], error)) return static_cast<int>(i);
        if (firstError.empty()) firstError = error;
    }
    return -1;
}

void AudioSystem::OpenWith(const std::vector<std::string>& drivers) {
    Close();
    std::string firstError;
    Opened(OpenFirst(drivers, firstError), firstError);
}

void AudioSystem::Opened(int i, const std::string& firstError) {
    if (i >= 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        _rate = freq;
        _channels = channels;
        _format = format;
        ++_generation;
        _owners.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), nullptr);
        _limiter = std::make_unique<OutputLimiter>(freq);
        Mix_SetPostMix(&AudioSystem::LimitOutput, this);
        const char* name = SDL_GetCurrentAudioDriver();
        const std::string driver = name ? name : "unknown";
        _mode = driver == "dummy" || driver == "disk" ? Mode::Dummy : Mode::Device;
        if (i == 0)
            Log::Info("Audio: " + driver + " driver, " + std::to_string(freq) + " Hz, " +
                       std::to_string(channels) + " channels");
        else
            Log::Info("Audio: no sound device (" + firstError + "), using the " + driver + " driver");
        return;
    }
    _mode = Mode::Silent;
    Log::Info("Audio: no sound device (" + firstError + "), playing silently");
}

void AudioSystem::ForceSilent() {
    Close();
    _forcedSilent = true;
    _mode = Mode::Silent;
    Log::Info("Audio: no sound device in a headless run, playing silently");
}

void AudioSystem::LimitOutput(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<AudioSystem*>(self);
    if (!audio->_limiter || audio->_format != AUDIO_F32SYS || audio->_channels <= 0) return;
    const int frames = bytes / static_cast<int>(sizeof(float)) / audio->_channels;
    audio->_limiter->Process(reinterpret_cast<float*>(stream), frames, audio->_channels);
}

int64_t AudioSystem::limitedFrames() const { return _limiter ? _limiter->limitedFrames() : 0; }

void AudioSystem::Close() {
    FinishBackgroundOpen(true);
    if (hasDevice()) {
        Mix_SetPostMix(nullptr, nullptr);
        if (_limiter && _limiter->limitedFrames() > 0)
            Log::Write("Output limiter: turned down " + std::to_string(_limiter->limitedFrames()) + " frames");
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    _owners.clear();
    _mode = Mode::Closed;
    _forcedSilent = false;
}

int AudioSystem::AcquireChannel(AudioSource* source) {
    if (!hasDevice()) return -1;
    auto it = std::find(_owners.begin(), _owners.end(), nullptr);
    if (it == _owners.end()) {
        // More sources than channels: double them. Happens while scenes are built, not per frame.
        const size_t old = _owners.size();
        _owners.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(old * 2 + 1))), nullptr);
        if (_owners.size() <= old) return -1;
        it = _owners.begin() + static_cast<long>(old);
    }
    *it = source;
    return static_cast<int>(it - _owners.begin());
}

void AudioSystem::ReleaseChannel(int channel, AudioSource* source) {
    if (channel < 0 || static_cast<size_t>(channel) >= _owners.size()) return;
    if (_owners[static_cast<size_t>(channel)] != source) return;
    Mix_HaltChannel(channel);
    _owners[static_cast<size_t>(channel)] = nullptr;
}
