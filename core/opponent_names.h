#pragma once
// The table of opponents' first names; stronger opponents come from later in the table.
#include <string>

class OpponentNames {
public:
    static constexpr int Count = 59;
    static void Init();
    static const std::string& GetNameStringByIndex(int index);
    // A random index around (Count - 1) * difficulty, from 5 below to 4 above, within the table.
    static int GenerateIndexByDifficulty(float difficulty);
    static std::string GenerateNameStringByDifficulty(float difficulty);
    static const std::string* Names();

private:
    static inline bool _inited = false;
};
