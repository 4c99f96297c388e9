#pragma once
// The small card a first match and a first training open with: how to run, the three shots and
// that any shot serves while the player holds the ball, drawn for the controls in use (keys on
// a desktop, thumbs on a touch screen, the pad when one is connected). It goes once the player
// first returns a ball, or is closed; either way it is not shown in that mode again (the
// preference store remembers it). It sits under the scoreboard, clear of the court and the
// opponent; training's machine waits for it to be closed, or for a few seconds.
#include "core/game_model.h"
#include "platform/component.h"
#include "platform/mathf.h"

class MatchHintCard : public Component {
public:
    static constexpr const char* MATCH_HINTS_SEEN = "MATCH_HINTS_SEEN";
    static constexpr const char* TRAINING_HINTS_SEEN = "TRAINING_HINTS_SEEN";

    enum class Controls { Keys, Thumbs, Pad };
    // A pad when one is connected, else thumbs on a touch screen, else the keys.
    static Controls ControlsInUse();
    // Whether this mode's card is still to be seen.
    static bool Due(TennisGameMode mode);

    // Where the card sits on the HUD (reference units, anchored at the top left, its own top
    // left corner there): under the scoreboard, beside the court. Its lines are drawn at this
    // scale of their full size.
    static constexpr Vector2 kPosition{36.0f, -196.0f};
    static constexpr Vector2 kSize{560.0f, 152.0f};
    static constexpr float kContentScale = 0.7f;
    // Training's machine holds its first ball this long while the card is up.
    static constexpr float kTrainingWait = 4.0f;
    // True while a card just opened should keep the machine from serving.
    static bool HoldsTraining();

    GameObject* _card = nullptr;  // the card itself; one set of lines per kind of controls:
    GameObject* _keys = nullptr;
    GameObject* _thumbs = nullptr;
    GameObject* _pad = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Closes the card for good (the card's close button, and the first returned ball).
    void Dismiss();
    bool shown() const { return _card && _card->activeSelf(); }

private:
    void OnBallStruck(BallStriker by);
    void OnPointEnd() { _incoming = false; }
    void ShowControls(Controls c);
    static inline MatchHintCard* _open = nullptr;
    bool _incoming = false;  // the other side has struck a ball the player can return
    float _shownAt = 0.0f;
    Controls _showing = Controls::Keys;
};
