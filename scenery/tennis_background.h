#pragma once
// Which of the ten backgrounds surrounds the court in the next match scene, and the component
// in the match scene that puts it there. The index lives for the process only: a fresh launch
// starts at background 0 until a menu entry chooses.
#include <string>

#include "platform/component.h"

class TennisBackground : public Component {
public:
    static constexpr int Count = 10;
    static constexpr const char* PathPrefix = "TennisBackgrounds/TennisBackground";

    static void SelectRandom();
    static void SelectIndex(int index) { _index = index; }
    static int index() { return _index; }
    // "TennisBackgrounds/TennisBackground" followed by the index in plain decimal.
    static std::string TemplatePath(int index);

    // Creates the chosen background at the origin; a missing template creates nothing.
    void Start() override;

private:
    static inline int _index = 0;
};
