#pragma once
// A branch of the UI that seldom changes (a card of hints, say), drawn once into a picture of its
// own and then shown as that one picture a frame: a software rasteriser pays for every quad at
// every pixel, and a card of text and key caps is a hundred of them. The branch is still laid out
// each frame; the renderer draws it again only when its quads differ from the ones it drew (what
// it shows, the screen's scale, a pressed button's tint). Pointers reach its controls as before.
// Disabled, the branch is drawn quad by quad with the rest.
#include <cstdint>

#include "platform/component.h"
#include "platform/ui/ui_mesh.h"

class UiCachedLayer : public Component {
public:
    UiCachedLayer();

    // Tells this layer from every other, even one made where a destroyed one was.
    uint32_t id() const { return _id; }
    // This frame's quads of the branch, in screen pixels, and the whole pixels they cover
    // (within the screen).
    UiMesh& mesh() { return _mesh; }
    const UiMesh& mesh() const { return _mesh; }
    int x() const { return _x; }
    int y() const { return _y; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Works out the pixels the mesh covers on a screen of the given size; false when none.
    bool Bound(int screenWidth, int screenHeight);

private:
    uint32_t _id;
    UiMesh _mesh;
    int _x = 0, _y = 0, _width = 0, _height = 0;
};
