#pragma once
// Which of the ten backgrounds surrounds the court in the next match scene.
class TennisBackground {
public:
    static constexpr int Count = 10;
    static void SelectRandom();
    static void SelectIndex(int index) { _index = index; }
    static int index() { return _index; }

private:
    static inline int _index = 0;
};
