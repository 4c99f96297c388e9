#pragma once
// The sound device. The game opens it at start-up on a thread of its own, so opening a slow
// device never holds up the first frame; sources played before it is ready are silent. Opened
// on first use otherwise. The default device is tried first, then SDL's dummy driver, then
// nothing: the game carries on silently, with one log line saying which. Headless runs never
// open a device. Each source gets a mixer channel of its own, and the mix passes a limiter.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/output_limiter.h"
#include "platform/engine_system.h"

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    enum class Mode { Closed, Opening, Device, Dummy, Silent };

    static AudioSystem& Get();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the device if it was not tried yet; cheap afterwards. While the start-up opening
    // is under way it does not wait: there is no device yet.
    void EnsureOpen();
    // Starts opening the device off the main thread (the default drivers of EnsureOpen).
    void OpenInBackground();
    // Takes over the device once the start-up opening is done; called every frame.
    void OnInput() override { FinishBackgroundOpen(false); }
    // Opens with these drivers in order ("" = SDL's choice), falling back to silence. Tests
    // name the drivers; the game uses EnsureOpen.
    void OpenWith(const std::vector<std::string>& drivers);
    // Never open a device (headless runs); closes one that is open.
    void ForceSilent();
    // Closes the device; the next EnsureOpen tries again.
    void Close();

    Mode mode() const { return _mode; }
    bool hasDevice() const { return _mode == Mode::Device || _mode == Mode::Dummy; }
    // Counts the openings of the device, so clips and channels made for an old one are remade.
    int generation() const { return _generation; }
    int deviceRate() const { return _rate; }
    int deviceChannels() const { return _channels; }
    unsigned short deviceFormat() const { return _format; }

    // A mixer channel for a source, and back; -1 when there is no device.
    int AcquireChannel(AudioSource* source);
    void ReleaseChannel(int channel, AudioSource* source);

    // Frames of the mixed output the limiter has turned down since the device opened.
    int64_t limitedFrames() const;

    void OnSceneUnloading() override {}

private:
    AudioSystem() = default;
    bool TryDriver(const std::string& driver, std::string& error);
    // Tries the drivers in order; the index of the one that opened, or -1.
    int OpenFirst(const std::vector<std::string>& drivers, std::string& firstError);
    // Records the device opened (or not) and logs it; the mixer's channels are made here.
    void Opened(int driverIndex, const std::string& firstError);
    void FinishBackgroundOpen(bool wait);

    struct SDL_Thread* _opener = nullptr;  // SDL's own thread, so SDL tidies what it keeps per thread
    std::atomic<bool> _openerDone{false};
    int _openerResult = -1;
    std::string _openerError;
    // The mixer's post-mix hook, on its thread: the limiter over the whole output.
    static void LimitOutput(void* self, uint8_t* stream, int bytes);

    Mode _mode = Mode::Closed;
    bool _forcedSilent = false;
    int _generation = 0;
    int _rate = 0;
    int _channels = 0;
    unsigned short _format = 0;
    std::vector<AudioSource*> _owners;  // per mixer channel, null when free
    std::unique_ptr<OutputLimiter> _limiter;  // made with each opening of the device
};
