#pragma once
// Routes this frame's pointer happenings (mouse and fingers) to the UI, before Update. A press
// goes to the topmost active, visible element that catches pointers, across the enabled
// canvases from the last drawn down; its listeners keep that pointer until it is lifted. Made,
// and added to the engine, when the first canvas is enabled — after the input backend, which
// the game adds before its first frame, so it reads the happenings the backend just reported.
#include <array>

#include "platform/engine_system.h"
#include "platform/ui/pointer_handler.h"

class GameObject;
class Graphic;

class UiEventSystem : public EngineSystem {
public:
    static constexpr int kMaxPointers = 16;
    static constexpr int kMaxListeners = 4;  // listening components on one pressed object

    static UiEventSystem& Get();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    void OnInput() override;
    void OnSceneUnloading() override { ReleaseAll(); }

    // The topmost graphic catching pointers at a screen position, or nullptr.
    Graphic* Raycast(Vector2 screen) const;
    // The object that would take a press at a screen position (the graphic's nearest listening
    // ancestor), or nullptr.
    GameObject* PressTarget(Vector2 screen) const;

    // Selection (text input focus): the selected listener hears OnDeselect when anything else
    // is pressed.
    void SetSelected(IPointerHandler* h) { _selected = h; }
    IPointerHandler* selected() const { return _selected; }

    // Drops every reference to a listener that ends; nothing to do before the system exists.
    static void Forget(IPointerHandler* h);
    void ReleaseAll();

private:
    UiEventSystem() = default;
    static inline UiEventSystem* _instance = nullptr;
    struct Press {
        bool down = false;
        GameObject* object = nullptr;  // only compared, never followed: listeners carry the liveness
        std::array<IPointerHandler*, kMaxListeners> listeners{};
        int count = 0;
        Vector2 pressPosition{0, 0};
        Vector2 last{0, 0};
        const Canvas* canvas = nullptr;
    };
    void Down(int id, Vector2 screen);
    void Move(int id, Vector2 screen);
    void Up(int id, Vector2 screen);
    PointerEventData Data(int id, const Press& p, Vector2 screen) const;

    std::array<Press, kMaxPointers> _press{};
    IPointerHandler* _selected = nullptr;
};
