#pragma once
// Hands the game's text tables to the localization kit.
namespace LocalizationTables {
// The English table, built from content/localization/english.txt.
extern const char* const English;
void Register();
}  // namespace LocalizationTables
