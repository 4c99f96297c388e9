#pragma once
// The full-screen announcement banner: points, games, sets, the match, balls out, court
// invasions and tie-breaks, each with its icon and sound cue.
#include <string>

#include "platform/component.h"
#include "platform/ui/sprite.h"

class Animator;
class Text;
class Image;

class NotificationUI : public Component {
public:
    static inline NotificationUI* Instance = nullptr;

    Animator* _animator = nullptr;   // plays the banner's "FullScreenScore"
    GameObject* _scoreUI = nullptr;  // the banner's root
    Text* _scoreText = nullptr;
    Image* _imageAward = nullptr;
    const Sprite* _spriteWonGame = nullptr;
    const Sprite* _spriteWonSet = nullptr;
    const Sprite* _spriteWonMatch = nullptr;
    const Sprite* _spriteCheckmark = nullptr;
    const Sprite* _spriteFailedMark = nullptr;

    void Start() override;
    void OnDestroy() override;

    void DisplayScore(bool player1won);
    void DisplayPlayerWonGame(bool player1won);
    void DisplayPlayerWonSet(bool player1won);
    void DisplayPlayerWonMatch(bool player1won);
    void DisplayTieBreakStart();
    void BallOut(bool player1won);
    void OnCourtInvasion();
    void ShowNotification(const std::string& text, int fontSize);
    void SetAwardImage(const Sprite* sprite);
    void Deactivate();

private:
    void HideAward();
    void SetSpeed(float speed);
    void DisplayWon(bool player1won, const char* what, const Sprite* icon);
    static std::string OpponentName();
};
