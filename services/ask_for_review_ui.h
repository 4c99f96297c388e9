#pragma once
// Asks the player, now and then, to rate the game: only when the menu opens after a match the
// player won (never at launch, before any play), and then from the third launch after the last
// answer, on a day of the month not yet asked on, once the start policy is accepted. Each
// launch counts once.
#include "platform/component.h"

class AskForReviewUI : public Component {
public:
    static constexpr const char* LAUNCH_COUNTER = "LAUNCH_COUNTER";
    static constexpr const char* DAY_SHOWN_REVIEW = "DAY_SHOWN_REVIEW";

    GameObject* _window = nullptr;

    // Per process: the launch is counted by the first enable only.
    static inline bool didLogLaunch = false;
    // Set by the match flow when the player wins a match; the next ask clears it.
    static inline bool wonMatchSinceAsked = false;
    // Today's day of the month, by the local clock.
    static int DayOfMonth();
    // The most launches counted; a larger stored count reads as this.
    static constexpr int LaunchCounterMax = 1000000;
    static int LaunchCounter();
    static int DayShown();

    void OnEnable() override;
    void OpenWindow();
    void CloseWindow();
    void OnButtonDoReview();
};
