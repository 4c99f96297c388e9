#pragma once
// Draws the UI as the game does over the frame, then reads a block of the target it drew into
// (origin bottom left, RGBA rows bottom first), before anything else goes over it.
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "platform/render/render_overlay.h"
#include "platform/ui/ui_renderer.h"

class UiReadBack : public RenderOverlay {
public:
    explicit UiReadBack(UiRenderer& ui) : _ui(ui) {}
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> pixels;
    int DrawOverlay(int width, int height) override {
        const int calls = _ui.DrawOverlay(width, height);
        if (w > 0 && h > 0) {
            GLint target = 0;
            glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
            pixels.assign(static_cast<size_t>(w) * h * 4, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }
        return calls;
    }
    // The largest difference of a colour channel between two reads, and how many differ by more
    // than `by` (alpha left out: the frame is opaque).
    struct Difference {
        int worst = 0, over = 0;
    };
    static Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int by) {
        Difference d;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (i % 4 == 3) continue;
            const int e = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
            d.worst = e > d.worst ? e : d.worst;
            d.over += e > by;
        }
        return d;
    }

private:
    UiRenderer& _ui;
};
