#pragma once
// Asks the player, now and then, to rate the game. Each launch counts once; from the third
// launch after the last answer, on a day of the month not yet asked on, and only once the start
// policy is accepted, the window opens a moment after the menu does.
#include "platform/component.h"

class AskForReviewUI : public Component {
public:
    static constexpr const char* LAUNCH_COUNTER = "LAUNCH_COUNTER";
    static constexpr const char* DAY_SHOWN_REVIEW = "DAY_SHOWN_REVIEW";

    GameObject* _window = nullptr;

    // Per process: the launch is counted by the first enable only.
    static inline bool didLogLaunch = false;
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
