#pragma once
// SDL's keyboard, mouse, touch, text and game-controller events into Input. Window events go
// to the window (quit, resize, focus) through a handler, so one loop drains SDL's queue.
#include <SDL2/SDL.h>

#include <array>
#include <functional>

#include "platform/engine_system.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/mathf.h"

class SdlInput : public EngineSystem {
public:
    // Stick deflection below this reads as rest.
    static constexpr float kDeadZone = 0.2f;

    SdlInput();
    ~SdlInput() override;

    // Drains the event queue into Input (before Update).
    void OnInput() override;
    // One event; returns false when it is not an input event.
    bool HandleEvent(const SDL_Event& e);
    // Reads the first game controller's left stick and d-pad into Input's stick.
    void PollControllers();

    std::function<void(const SDL_Event&)> onOtherEvent;

    static KeyCode Translate(SDL_Keycode k);
    // Stick value in [-1, 1] from SDL's raw axis, with the dead zone removed and rescaled.
    static float StickValue(Sint16 raw);

private:
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    static Vector2 ToScreen(float windowX, float windowY);
    // The game's finger number for SDL's finger id: a finger coming down takes the lowest free
    // number and gives it back when it lifts (browsers hand out ids of any size). -1 when all
    // numbers are held, or for a finger the game never saw come down.
    int FingerSlot(SDL_FingerID id, Uint32 type);

    struct FingerSlotEntry {
        SDL_FingerID id = 0;
        bool held = false;
    };
    std::array<FingerSlotEntry, Input::kMaxTouches> _fingerSlots{};

    std::array<SDL_GameController*, 4> _controllers{};
};
