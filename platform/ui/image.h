#pragma once
// An image element: a sprite (or a plain or rounded rectangle) tinted by a colour, optionally
// filled only in part.
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

enum class ImageFill {
    None,        // the whole picture
    Horizontal,  // fillAmount of the width, from the left
    Vertical,    // fillAmount of the height, from the bottom
};

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;  // none: a plain (or, with a corner radius, rounded) rectangle
    float fillAmount = 1.0f;
    ImageFill fill = ImageFill::None;
    float cornerRadius = 0.0f;  // canvas units; rounds a plain rectangle
    bool preserveAspect = false;

    void Populate(UiMesh& mesh, const UiRect& rect, float alpha, float scale) override;
};
