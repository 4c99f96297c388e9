#pragma once
// The localization kit: a table of texts by key for each language, and the language the game
// speaks now. A table is plain text, one "KEY = text" a line; blank lines and lines starting
// with '#' are skipped, and spaces around the key and the text are trimmed.
#include <string>
#include <string_view>

class LocalizationKit {
public:
    // Adds a language's table under its code ("EN"), replacing any table it had.
    static void AddLanguage(const std::string& code, std::string_view table);
    static void RemoveLanguage(const std::string& code);
    static bool HasLanguage(const std::string& code);

    // Switches to the language; an unknown code keeps the current one and says so in the log.
    static bool SetCurrentLanguage(const std::string& code);
    static const std::string& CurrentLanguage();

    // The current language's text for the key. A key it lacks reads as the key itself, and
    // the log says so once per key and language.
    static std::string GetText(std::string_view key);
    // As at launch: no missing key reported yet, so each is logged once again.
    static void ResetReported();
};
