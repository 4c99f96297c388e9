// SDL and SDL_mixer, opened at the first call into them rather than when the program starts. The
// two bring about sixty shared libraries with them (X11, Wayland, PulseAudio, the codecs), and
// loading those was most of a headless run's start-up, although such a run never opens a window
// or a sound device. Each function the game calls is defined here under its own name and passes
// the call on to the library, loaded by the first one. A call to an SDL function missing from the
// lists below is an undefined reference at link time: add the function to its list, as it is
// declared in SDL's headers.
//
// The browser build links SDL statically and has no dynamic loading: none of this there.
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

// X(return type, name, (parameters), (arguments))
#define COURTSIDE_SDL_FUNCTIONS(X) \
    X(int, SDL_BuildAudioCVT, (SDL_AudioCVT *cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate), (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate)) \
    X(int, SDL_ConvertAudio, (SDL_AudioCVT *cvt), (cvt)) \
    X(SDL_Thread *, SDL_CreateThread, (SDL_ThreadFunction fn, const char *name, void *data), (fn, name, data)) \
    X(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags)) \
    X(void, SDL_Delay, (Uint32 ms), (ms)) \
    X(void, SDL_DestroyWindow, (SDL_Window *window), (window)) \
    X(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window *window), (window)) \
    X(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context)) \
    X(SDL_Window *, SDL_GL_GetCurrentWindow, (void), ()) \
    X(void, SDL_GL_GetDrawableSize, (SDL_Window *window, int *w, int *h), (window, w, h)) \
    X(int, SDL_GL_MakeCurrent, (SDL_Window *window, SDL_GLContext context), (window, context)) \
    X(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value)) \
    X(int, SDL_GL_SetSwapInterval, (int interval), (interval)) \
    X(void, SDL_GL_SwapWindow, (SDL_Window *window), (window)) \
    X(void, SDL_GL_UnloadLibrary, (void), ()) \
    X(void, SDL_GameControllerClose, (SDL_GameController *gamecontroller), (gamecontroller)) \
    X(Sint16, SDL_GameControllerGetAxis, (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis), (gamecontroller, axis)) \
    X(Uint8, SDL_GameControllerGetButton, (SDL_GameController *gamecontroller, SDL_GameControllerButton button), (gamecontroller, button)) \
    X(SDL_Joystick *, SDL_GameControllerGetJoystick, (SDL_GameController *gamecontroller), (gamecontroller)) \
    X(SDL_GameController *, SDL_GameControllerOpen, (int joystick_index), (joystick_index)) \
    X(const char *, SDL_GetCurrentAudioDriver, (void), ()) \
    X(const char *, SDL_GetCurrentVideoDriver, (void), ()) \
    X(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect *rect), (displayIndex, rect)) \
    X(const char *, SDL_GetError, (void), ()) \
    X(int, SDL_GetNumTouchDevices, (void), ()) \
    X(int, SDL_GetNumVideoDrivers, (void), ()) \
    X(Uint64, SDL_GetPerformanceCounter, (void), ()) \
    X(Uint64, SDL_GetPerformanceFrequency, (void), ()) \
    X(const char *, SDL_GetVideoDriver, (int index), (index)) \
    X(int, SDL_GetWindowDisplayMode, (SDL_Window *window, SDL_DisplayMode *mode), (window, mode)) \
    X(Uint32, SDL_GetWindowFlags, (SDL_Window *window), (window)) \
    X(void, SDL_GetWindowSize, (SDL_Window *window, int *w, int *h), (window, w, h)) \
    X(int, SDL_Init, (Uint32 flags), (flags)) \
    X(int, SDL_InitSubSystem, (Uint32 flags), (flags)) \
    X(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index)) \
    X(int, SDL_JoystickAttachVirtual, (SDL_JoystickType type, int naxes, int nbuttons, int nhats), (type, naxes, nbuttons, nhats)) \
    X(void, SDL_JoystickClose, (SDL_Joystick *joystick), (joystick)) \
    X(int, SDL_JoystickDetachVirtual, (int device_index), (device_index)) \
    X(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick *joystick), (joystick)) \
    X(SDL_Joystick *, SDL_JoystickOpen, (int device_index), (device_index)) \
    X(int, SDL_JoystickSetVirtualAxis, (SDL_Joystick *joystick, int axis, Sint16 value), (joystick, axis, value)) \
    X(int, SDL_NumJoysticks, (void), ()) \
    X(int, SDL_OpenURL, (const char *url), (url)) \
    X(int, SDL_PollEvent, (SDL_Event *event), (event)) \
    X(int, SDL_PushEvent, (SDL_Event *event), (event)) \
    X(void, SDL_Quit, (void), ()) \
    X(void, SDL_QuitSubSystem, (Uint32 flags), (flags)) \
    X(SDL_bool, SDL_ResetHint, (const char *name), (name)) \
    X(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value)) \
    X(SDL_bool, SDL_SetHintWithPriority, (const char *name, const char *value, SDL_HintPriority priority), (name, value, priority)) \
    X(int, SDL_SetWindowFullscreen, (SDL_Window *window, Uint32 flags), (window, flags)) \
    X(void, SDL_SetWindowSize, (SDL_Window *window, int w, int h), (window, w, h)) \
    X(void, SDL_WaitThread, (SDL_Thread *thread, int *status), (thread, status)) \
    X(Uint32, SDL_WasInit, (Uint32 flags), (flags))

// Kept apart from the SDL list because these names are looked up in a different library. The
// parentheses around each parameter list and argument list make it a single macro argument
// whatever commas it holds, which Mix_SetPostMix relies on with its function pointer parameter.
// SDL_mixer's header declares the same names with C linkage, so an entry whose types disagree with
// it is a compile error instead of a bad call at run time.
#define COURTSIDE_SDL_MIXER_FUNCTIONS(X) \
    X(int, Mix_AllocateChannels, (int numchans), (numchans)) \
    X(void, Mix_CloseAudio, (void), ()) \
    X(void, Mix_FreeChunk, (Mix_Chunk *chunk), (chunk)) \
    X(int, Mix_HaltChannel, (int channel), (channel)) \
    X(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize), (frequency, format, channels, chunksize)) \
    X(int, Mix_PlayChannel, (int channel, Mix_Chunk *chunk, int loops), (channel, chunk, loops)) \
    X(int, Mix_Playing, (int channel), (channel)) \
    X(int, Mix_QuerySpec, (int *frequency, Uint16 *format, int *channels), (frequency, format, channels)) \
    X(Mix_Chunk *, Mix_QuickLoad_RAW, (Uint8 *mem, Uint32 len), (mem, len)) \
    X(void, Mix_SetPostMix, (void (*mix_func)(void *udata, Uint8 *stream, int len), void *arg), (mix_func, arg)) \
    X(int, Mix_Volume, (int channel, int volume), (channel, volume))

namespace {
// Returns a handle that is never null, since a failed load ends the program here. The wrappers
// have arbitrary return types and no common way to tell their caller that the library is absent.
// Nothing closes the handle again, so the function pointers the wrappers keep stay valid.
void* Open(const char* library) {
    // RTLD_NOW resolves the library's undefined symbols during the load, so an incomplete
    // installation fails here with a message and not in the middle of some later call. RTLD_LOCAL
    // keeps its symbols out of the lookup for libraries loaded afterwards; Find does not need them
    // there because it searches through the handle.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "courtside: cannot load %s: %s\n", library, dlerror());
        std::exit(1);
    }
    return handle;
}

void* Sdl() {
    // A static local is initialised on the first call only, and C++ makes other threads wait until
    // that is done, so wrappers called from several threads still share one load.
    static void* handle = Open("libSDL2-2.0.so.0");
    return handle;
}

// Has its own handle, so a run that calls SDL but no Mix_ function never loads the mixer and its
// codecs.
void* SdlMixer() {
    static void* handle = Open("libSDL2_mixer-2.0.so.0");
    return handle;
}

// Looks the name up in the given library and what it depends on. Searching by handle matters: the
// wrappers in this program carry the same names, and a global search could find a wrapper, which
// would then call itself.
void* Find(void* library, const char* name) {
    void* f = dlsym(library, name);
    if (!f) {
        // Reached at the first call of the function concerned, not when the library loads, so an
        // installed library that lacks one listed function serves until that function is needed.
        std::fprintf(stderr, "courtside: the SDL library here has no %s\n", name);
        std::exit(1);
    }
    return f;
}
}  // namespace

// Defines one wrapper. SDL_Delay, for example, becomes a C function taking Uint32 ms that calls
// Find(Sdl(), "SDL_Delay") the first time, keeps the pointer in its static f, and from then on
// only does return f(ms). The library argument is the name of a function, not a handle, so nothing
// is opened before a wrapper runs. Returning the call's result also works for void functions, as
// C++ allows returning a void expression.
#define COURTSIDE_FORWARD(library, ret, name, params, args)                                   \
    extern "C" ret name params {                                                              \
        static const auto f = reinterpret_cast<ret(*) params>(Find(library(), #name));         \
        return f args;                                                                        \
    }
// The lists call X with four arguments; these two adapters add the library in front, so one
// forwarding macro serves both lists.
#define COURTSIDE_FORWARD_SDL(ret, name, params, args) COURTSIDE_FORWARD(Sdl, ret, name, params, args)
#define COURTSIDE_FORWARD_SDL_MIXER(ret, name, params, args) COURTSIDE_FORWARD(SdlMixer, ret, name, params, args)
// Each entry expands to a complete function definition, so no semicolons are needed. These
// definitions are what the game's SDL calls link against.
COURTSIDE_SDL_FUNCTIONS(COURTSIDE_FORWARD_SDL)
COURTSIDE_SDL_MIXER_FUNCTIONS(COURTSIDE_FORWARD_SDL_MIXER)
#endif
