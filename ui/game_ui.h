#pragma once
// The head-up display: the three shot buttons and their dimming, the white fades between
// points and on leaving, the black fade, the scoreboard object, and the stage list in
// tournament matches.
#include <string>

#include "platform/component.h"

class Animation;
class Button;
class CanvasGroup;
class Image;
class Text;
class ShotCommands;

class GameUI : public Component {
public:
    static inline GameUI* Instance = nullptr;

    Button* _buttonSlice = nullptr;
    Button* _buttonLob = nullptr;
    Button* _buttonVolley = nullptr;
    CanvasGroup* _buttonSliceCanvasGroup = nullptr;
    CanvasGroup* _buttonLobCanvasGroup = nullptr;
    CanvasGroup* _buttonVolleyCanvasGroup = nullptr;
    Animation* _fadeOutWhite = nullptr;  // on the full-screen white overlay
    Animation* _uiFadeBlack = nullptr;   // on the full-screen black overlay
    GameObject* ScoreUI = nullptr;
    Text* _debugText = nullptr;


    // Teaching cues. A ring around each shot button that beats while a swing started now would
    // strike the ball, and "EARLY" or "LATE" shown under the figure for a moment after a miss.
    Image* _swingPulseSlice = nullptr;
    Image* _swingPulseLob = nullptr;
    Image* _swingPulseVolley = nullptr;
    Text* _swingFeedback = nullptr;
    static constexpr float SwingFeedbackTime = 0.5f;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void SetAttackRangeButtonEnabled(bool isActive);
    // True while the shot buttons are enabled (the slice button's flag).
    bool CanAttackRange() const;

    void PlayFadeFromWhite();
    void PlayFadeFromWhiteAfterLostTournamentMatch();
    void PlayFadeToWhite();
    void DisableFadeFromWhite();
    void StartFadeBlack();

    // sliceOnly: only the slice would be taken (training, after a lost ball), so only it beats.
    void SetSwingCue(bool on, bool sliceOnly = false);
    bool swingCueShown() const { return _swingCue; }
    void ShowSwingFeedback(const std::string& word);
    void Update() override;

private:
    void FillStageList();
    void BindShotButtons();
    static ShotCommands* FindPlayerAttack();
    static void PlayFade(Animation* fade, const char* clip, float speed);
    bool _canAttackRange = true;  // kept for scenes without a slice button
    bool _swingCue = false;
    bool _swingCueSliceOnly = false;
    float _swingCueTime = 0.0f;
    float _swingFeedbackLeft = 0.0f;
};
