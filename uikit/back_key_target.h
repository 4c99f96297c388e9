#pragma once
// The device's back key (Escape on a desktop, a pad's Back, Android's back) goes to the
// topmost open panel that answers it: of the active targets, the one of highest priority, the
// latest opened on a tie. One press reaches one target once, whatever opens or closes in answer
// within the frame.
#include <functional>
#include <vector>

#include "platform/component.h"

class BackKeyTarget : public Component {
public:
    // Higher answers first.
    enum Priority : int { Hud = 0, Screen = 10, Panel = 20, Dialog = 30 };

    int priority = Screen;
    std::function<void()> onBack;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The target the next press goes to, or none.
    static BackKeyTarget* Topmost();

private:
    static inline std::vector<BackKeyTarget*> _open;  // in the order they were enabled
    static inline unsigned _answeredFrame = 0;         // Input::frameSerial of the last answer
};
