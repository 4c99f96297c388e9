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

void AskForReviewUI::OnEnable() {
    const int day = DayOfMonth();
    if (!didLogLaunch) {
        didLogLaunch = true;
        PlayerPrefs::SetInt(LAUNCH_COUNTER, PlayerPrefs::GetInt(LAUNCH_COUNTER, -1) + 1);
        Log::Write("Review: launch " + std::to_string(PlayerPrefs::GetInt(LAUNCH_COUNTER, -1)) + ", day " +
                   std::to_string(day) + ", shown on day " + std::to_string(PlayerPrefs::GetInt(DAY_SHOWN_REVIEW, 0)));
    }
    // Hidden without an answer: the launches keep counting towards the next ask.
    if (_window) _window->SetActive(false);
    if (wonMatchSinceAsked && day != PlayerPrefs::GetInt(DAY_SHOWN_REVIEW, 0) && PrivacyPolicy::Agreed() &&
        PlayerPrefs::GetInt(LAUNCH_COUNTER, -1) > 1)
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
