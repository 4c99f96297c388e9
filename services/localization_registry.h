#pragma once
// The game's language. The game is played in English whatever the device speaks; the texts
// themselves are the localization kit's tables.
#include <string>
#include <string_view>

class LocalizationRegistry {
public:
    static inline std::string langCode = "EN";

    // Selects the language once per process; later calls do nothing.
    static void Init();
    static bool inited() { return _inited; }
    // The text for a key in the game's language (Init first, so any caller may ask).
    static std::string GetText(std::string_view key);

private:
    static inline bool _inited = false;
};
