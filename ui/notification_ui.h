#pragma once
// The full-screen announcement banner: points, games, sets, the match, balls out, court
// invasions and tie-breaks.
#include <string>

#include "platform/component.h"
#include "platform/ui/sprite.h"

class Text;
class Image;

class NotificationUI : public Component {
public:
    static inline NotificationUI* Instance = nullptr;

    GameObject* _scoreUI = nullptr;  // the banner's root
    Text* _scoreText = nullptr;
    Image* _imageAward = nullptr;
    float _animatorSpeed = 1.0f;  // playback speed of the banner's show animation
    Sprite _spriteWonGame{"WonGame"}, _spriteWonSet{"WonSet"}, _spriteWonMatch{"WonMatch"};
    Sprite _spriteCheckmark{"Checkmark"}, _spriteFailedMark{"FailedMark"};

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void DisplayScore(bool player1won);
    void DisplayPlayerWonGame(bool player1won);
    void DisplayPlayerWonSet(bool player1won);
    void DisplayPlayerWonMatch(bool player1won);
    void DisplayTieBreakStart();
    void BallOut(bool player1won);
    void OnCourtInvasion();
    void ShowNotification(const std::string& text, int fontSize);
    void SetAwardImage(const Sprite& sprite);
    void Deactivate();

private:
    void HideAward();
    void DisplayWon(bool player1won, const char* what, const Sprite& icon);
    static std::string OpponentName();
};
