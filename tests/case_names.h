#pragma once
// Readable names for the cases of a parameterised suite: a case's own words made into a test
// name ("exactly on the far baseline" gives ExactlyOnTheFarBaseline), so a failure names the
// case, and its description printed in full instead of the parameter's raw bytes.
#include <cctype>
#include <string>

inline std::string CaseName(const std::string& words) {
    std::string name;
    bool up = true;
    for (char ch : words) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) {
            name += up ? static_cast<char>(std::toupper(c)) : ch;
            up = false;
        } else if (ch == '-' || ch == '.') {
            name += ch == '-' ? "To" : "Point";
            up = true;
        } else {
            up = true;
        }
    }
    return name.empty() ? "Unnamed" : name;
}
