#pragma once
// A picture an image element can show. Ours are drawn by code, so a sprite is a name and the
// drawing routine the UI renderer looks up by that name.
#include <string>

struct Sprite {
    std::string name;
};
