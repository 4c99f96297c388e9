/*
 * Drives one window with a single message slot: a new text replaces the last one, and OK hides the
 * window but leaves its text in place.
 */
#include "ui/notification_window.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"

void NotificationWindow::Start() {
    Instance = this;
    if (_window) _window->SetActive(false);
}

void NotificationWindow::ShowNotification(const std::string& text) {
    if (_window) _window->SetActive(true);
    if (_notificationText) _notificationText->text = text;
}

void NotificationWindow::OnButtonOk() {
    if (_window) _window->SetActive(false);
}
