#include "services/ask_for_review_ui.h"

#include <ctime>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "services/privacy_policy.h"
#include "platform/url_opener.h"

int AskForReviewUI::DayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// A stored counter far out of range (a damaged or edited save) reads as the nearest sound one,
// so counting one more launch can never overflow.
int AskForReviewUI::LaunchCounter() { return PlayerPrefs::GetInt(LAUNCH_COUNTER, -1, -2, LaunchCounterMax); }
int AskForReviewUI::DayShown() { return PlayerPrefs::GetInt(DAY_SHOWN_REVIEW, 0, 0, 31); }

void AskForReviewUI::OnEnable() {
    const int day = DayOfMonth();
    if (!didLogLaunch) {
        didLogLaunch = true;
        PlayerPrefs::AddInt(LAUNCH_COUNTER, 1, -1, -2, LaunchCounterMax);
        Log::Write("Review: launch " + std::to_string(LaunchCounter()) + ", day " + std::to_string(day) +
                   ", shown on day " + std::to_string(DayShown()));
    }
    // Hidden without an answer: the launches keep counting towards the next ask.
    if (_window) _window->SetActive(false);
    if (wonMatchSinceAsked && day != DayShown() && PrivacyPolicy::Agreed() && LaunchCounter() > 1)
        Invoke(&AskForReviewUI::OpenWindow, 0.3f + 0.3f * Random::value());
}

void AskForReviewUI::OpenWindow() {
    wonMatchSinceAsked = false;
    if (_window) _window->SetActive(true);
    PlayerPrefs::SetInt(DAY_SHOWN_REVIEW, DayOfMonth());
}

void AskForReviewUI::CloseWindow() {
    if (_window) _window->SetActive(false);
    PlayerPrefs::SetInt(LAUNCH_COUNTER, -2);
}

void AskForReviewUI::OnButtonDoReview() {
    PlayerPrefs::SetInt(LAUNCH_COUNTER, -2);
    const std::string id = Application::identifier;
    UrlOpener::Open(Application::isEditor() ? "https://play.google.com/store/apps/details?id=" + id
                                            : "market://details?id=" + id);
    CloseWindow();
}
