/*
 * Holds one parsed table per language code and answers lookups from the current one. All methods
 * share a single Kit, which also remembers the missing keys already logged. A language has to be
 * added before it can be selected, and a failed lookup falls back to the key itself.
 */
#include "platform/localization_kit.h"

#include <map>
#include <set>

#include "platform/log.h"

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

struct Kit {
    std::map<std::string, Table> tables;
    std::string current;
    std::set<std::string, std::less<>> reported;  // keys found missing in the current language
};

// Built on first use, so it is ready even for calls made during static initialisation.
Kit& State() {
    static Kit kit;
    return kit;
}

// Stripping '\r' lets tables with Windows line ends parse alike. The result points into the
// caller's text.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

Table Parse(const std::string& code, std::string_view text) {
    Table table;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without a newline leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // Only the first '=' splits, so "A = b = c" gives key A the text "b = c". "A =" stores an
        // empty text, which counts as found, and a repeated key keeps its last text.
        const auto eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
        if (key.empty()) {
            Log::Write("Localization " + code + ": line " + std::to_string(lineNumber) + " is not KEY = text, skipped");
            continue;
        }
        table.insert_or_assign(std::string(key), std::string(Trim(line.substr(eq + 1))));
    }
    return table;
}
}  // namespace

void LocalizationKit::AddLanguage(const std::string& code, std::string_view table) {
    Kit& kit = State();
    kit.tables.insert_or_assign(code, Parse(code, table));
    // The new table may lack different keys, so missing ones are logged afresh.
    if (kit.current == code) kit.reported.clear();
}

void LocalizationKit::RemoveLanguage(const std::string& code) {
    Kit& kit = State();
    kit.tables.erase(code);
    if (kit.current == code) {
        kit.current.clear();
        kit.reported.clear();
    }
}

bool LocalizationKit::HasLanguage(const std::string& code) { return State().tables.count(code) != 0; }

bool LocalizationKit::SetCurrentLanguage(const std::string& code) {
    Kit& kit = State();
    if (!kit.tables.count(code)) {
        Log::Write("Localization: no table for language '" + code + "'");
        return false;
    }
    if (kit.current != code) kit.reported.clear();
    kit.current = code;
    return true;
}

const std::string& LocalizationKit::CurrentLanguage() { return State().current; }

void LocalizationKit::ResetReported() { State().reported.clear(); }

std::string LocalizationKit::GetText(std::string_view key) {
    Kit& kit = State();
    auto table = kit.tables.find(kit.current);
    if (table != kit.tables.end()) {
        auto it = table->second.find(key);
        if (it != table->second.end()) return it->second;
    }
    // insert reports true only for a key not yet in the set, which limits the log to one line per
    // key.
    if (kit.reported.insert(std::string(key)).second)
        Log::Write("Localization: no text for key '" + std::string(key) + "' in " +
                   (kit.current.empty() ? std::string("no language") : kit.current) + ", showing the key");
    return std::string(key);
}
