/*
 * Holds a fixed table of names and picks from it by difficulty. The strings are filled in on first
 * use: the accessors go through Init themselves, so callers need no set-up call. A difficulty
 * becomes a slightly random index, which is then looked up as a name.
 */
#include "core/opponent_names.h"

#include <array>

#include "platform/mathf.h"
#include "platform/random.h"

namespace {
// Roughly from club players to champions. One name is short (three letters) on purpose: the
// colour rule reads four letters, and the record handles a name that lacks the fourth.
std::array<std::string, OpponentNames::Count> g_names;
const char* const kNames[OpponentNames::Count] = {
    "Timmy",  "Ollie",  "Bobby",   "Hugo",   "Milo",    "Rosie",   "Percy",   "Nell",    "Alfie",   "Daisy",
    "Teddy",  "Lottie", "Freddie", "Ivy",    "Archie",  "Poppy",   "Louis",   "Greta",   "Marco",   "Elena",
    "Tomas",  "Ines",   "Viktor",  "Maren",  "Pablo",   "Sofia",   "Anders",  "Leila",   "Dmitri",  "Carmen",
    "Kenji",  "Astrid", "Rafael",  "Nadia",  "Stefan",  "Yasmin",  "Lukas",   "Beatriz", "Henrik",  "Amara",
    "Mateo",  "Freya",  "Gustavo", "Ingrid", "Nikolai", "Valeria", "Rodrigo", "Svetlana","Bjorn",   "Isabela",
    "Andre",  "Martina","Novak",   "Serena", "Roger",   "Steffi",  "Bjorg",   "Monica",  "Max",
};
}  // namespace

void OpponentNames::Init() {
    // Filling the table only once keeps pointers and references already handed out valid.
    if (_inited) return;
    for (int i = 0; i < Count; ++i) g_names[static_cast<size_t>(i)] = kNames[i];
    _inited = true;
}

const std::string* OpponentNames::Names() {
    Init();
    return g_names.data();
}

const std::string& OpponentNames::GetNameStringByIndex(int index) {
    Init();
    // An index outside the table takes the nearest end: -1 gives the first name, 100 the last.
    return g_names[static_cast<size_t>(Mathf::Clamp(index, 0, Count - 1))];
}

int OpponentNames::GenerateIndexByDifficulty(float difficulty) {
    Init();
    int r = Random::Range(-5, 5);
    // Difficulty 0.5 gives 58 * 0.5 = 29, so the result lies between 24 and 33. At 1 the base is
    // 58 and offsets above zero are clamped back, so the last name comes up about half the time.
    int base = static_cast<int>(static_cast<float>(Count - 1) * Mathf::Clamp01(difficulty));
    return Mathf::Clamp(base + r, 0, Count - 1);
}

std::string OpponentNames::GenerateNameStringByDifficulty(float difficulty) {
    return GetNameStringByIndex(GenerateIndexByDifficulty(difficulty));
}
