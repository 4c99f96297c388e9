#pragma once
// A wheat field that is standing, partly cut or cut, by chance, each match: cut stalks take the
// place of standing ones.
#include <vector>

#include "platform/component.h"
#include "platform/resources.h"

class GameObject;

class MythicalWheatField : public Component {
public:
    std::vector<GameObject*> _wheat;
    ObjectTemplate _cutWheat;

    void Start() override;

private:
    void Cut(int count);
};
