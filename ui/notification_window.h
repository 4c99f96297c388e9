#pragma once
// A small modal message with an OK button (the shop's notices).
#include <string>

#include "platform/component.h"

class Text;

class NotificationWindow : public Component {
public:
    static inline NotificationWindow* Instance = nullptr;

    GameObject* _window = nullptr;
    Text* _notificationText = nullptr;

    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void ShowNotification(const std::string& text);
    void OnButtonOk();
};
