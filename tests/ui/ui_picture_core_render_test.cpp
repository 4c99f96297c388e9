// Pictures with a one-coloured core are drawn as a plain quad for the core and eight sampled
// pieces around it. In real pixels that must look exactly like the picture drawn whole (an image
// filled to 100% takes the whole-picture path): no seam, no shift, no change of colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/ui_atlas.h"
#include "tests/offscreen_game.h"

namespace {
const Sprite kGlossyDisc{"CoreTestGlossyDisc"};

// A button-like picture: a soft shadow, a blue face and a lighter gloss over its upper half.
Color GlossyDisc(Vector2 p, float texel) {
    Color c{0, 0, 0, 0.4f * Mathf::Clamp01(1.0f - glm::length(p - Vector2{0, -0.1f}))};
    const float face = ShapeSdf::Coverage(ShapeSdf::Circle(p, {0, 0}, 0.75f - texel), texel);
    if (face > 0.0f) c = {0.2f, 0.5f, 0.9f, std::max(c.a, face)};
    const Vector2 g{p.x / 0.6f, (p.y - 0.3f) / 0.35f};
    if (glm::length(g) < 1.0f && face >= 1.0f) c = {0.4f, 0.65f, 0.95f, 1.0f};
    return c;
}
}  // namespace

class OffscreenPictureCore : public OffscreenGame {};

TEST_F(OffscreenPictureCore, ACoredPictureDrawsTheSamePixelsAsTheWholePicture) {
    UiAtlas::Get().RegisterPainter(kGlossyDisc.name, 256, GlossyDisc);
    const AtlasRect* a = UiAtlas::Get().Picture(kGlossyDisc.name);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->hasCore()) << "the face below the gloss is one colour";
    EXPECT_NEAR(a->coreColor.b, 0.9f, 0.01f);

    // At sizes that are neither the picture's own nor a whole multiple of it, so the rows and
    // columns of pixels fall at every phase of the texels. Each size is drawn cored at x and
    // whole at x + 300.
    const float sides[] = {171, 150, 133, 97};
    LoadScene("CoreTest", [&] {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->referenceResolution = {1280, 720};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 2; ++i) {
                auto* rt = GameObject::Create(i ? "Whole" : "Cored", canvas->transform())->AddComponent<RectTransform>();
                rt->Place({0, 0}, {20.0f + 300.0f * i + 600.0f * (k % 2), 20.0f + 200.0f * (k / 2)}, {sides[k], sides[k]});
                rt->pivot = {0, 0};
                auto* img = rt->gameObject()->AddComponent<Image>();
                img->sprite = &kGlossyDisc;
                img->color = {1, 0.9f, 0.8f, 0.9f};
                if (i) img->fill = ImageFill::Horizontal;  // fillAmount stays 1: the whole picture, one quad
            }
    });
    ASSERT_FLOAT_EQ(Canvas::active().front()->scaleFactor(), 1.0f);
    Step(2);
    Color face;
    ASSERT_TRUE(renderer->ReadPixel(20 + static_cast<int>(sides[0] / 2), 20 + static_cast<int>(sides[0] / 4), face));
    EXPECT_GT(face.b, 0.5f) << "the face is drawn";
    int compared = 0, differing = 0;
    float worst = 0;
    for (int k = 0; k < 4; ++k) {
        const int x0 = 20 + 600 * (k % 2), y0 = 20 + 200 * (k / 2);
        for (int y = y0 - 2; y < y0 + sides[k] + 2; ++y)
            for (int x = x0 - 2; x < x0 + sides[k] + 2; ++x) {
                Color cored, whole;
                ASSERT_TRUE(renderer->ReadPixel(x, y, cored));
                ASSERT_TRUE(renderer->ReadPixel(x + 300, y, whole));
                const float d =
                    std::max({std::fabs(cored.r - whole.r), std::fabs(cored.g - whole.g), std::fabs(cored.b - whole.b)});
                worst = std::max(worst, d);
                differing += d > 1.5f / 255.0f;
                ++compared;
            }
    }
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels; worst difference " << worst * 255.0f << " / 255";
}
