/*
 * Keeps a texture for each cached layer and repaints it only when the layer's quads or size differ
 * from those last drawn. Update finds each layer's slot, compares, and where needed makes a
 * texture of the right size and has Redraw fill it through the caller's draw function. It then
 * restores the framebuffer and clear colour that Redraw changed, and frees slots long unseen.
 */
#include "platform/ui/ui_layer_textures.h"

#include <GLES3/gl3.h>

#include "platform/ui/ui_cached_layer.h"

// The whole list is searched before a free slot is taken, since the id may sit further on. Adding
// a slot can move the others, so a returned reference holds only until the next call.
UiLayerTextures::Slot& UiLayerTextures::SlotFor(uint32_t id) {
    Slot* free = nullptr;
    for (Slot& s : _slots) {
        if (s.id == id) return s;
        if (s.id == 0 && !free) free = &s;
    }
    if (!free) free = &_slots.emplace_back();
    free->id = id;
    free->quads.clear();
    return *free;
}

bool UiLayerTextures::Unchanged(const Slot& s, const UiCachedLayer& layer) {
    const std::vector<UiVertex>& v = layer.mesh().vertices();
    if (s.width != layer.width() || s.height != layer.height() || s.quads.size() != v.size()) return false;
    // Positions are compared from the layer's corner, so a layer moved by whole pixels keeps its
    // picture: a vertex at 110.5 with the corner at 100 and one at 150.5 with it at 140 both give
    // 10.5.
    const float ox = static_cast<float>(layer.x()), oy = static_cast<float>(layer.y());
    for (size_t i = 0; i < v.size(); ++i) {
        const UiVertex& a = v[i];
        const UiVertex& b = s.quads[i];
        if (a.x - ox != b.x || a.y - oy != b.y || a.u != b.u || a.v != b.v || a.r != b.r || a.g != b.g ||
            a.b != b.b || a.a != b.a || a.mode != b.mode || a.outline != b.outline || a.softness != b.softness)
            return false;
    }
    return true;
}

int UiLayerTextures::Update(const std::vector<UiCachedLayer*>& layers, const DrawQuads& draw) {
    ++_frameCount;
    _frame.resize(layers.size());
    GLint previous = -1;
    GLfloat clear[4] = {};
    int drawn = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const UiCachedLayer& layer = *layers[i];
        Slot& s = SlotFor(layer.id());
        s.shown = _frameCount;
        _frame[i] = s.texture;
        if (s.texture && Unchanged(s, layer)) continue;
        // -1 means nothing is saved yet: the state is read once, before the first redraw, and a
        // frame without redraws asks GL for nothing.
        if (previous < 0) {
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
            glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        }
        if (!s.texture || s.width != layer.width() || s.height != layer.height()) {
            Free(s);
            s.width = layer.width();
            s.height = layer.height();
            glGenTextures(1, &s.texture);
            glBindTexture(GL_TEXTURE_2D, s.texture);
            // Drawn pixel for pixel where it was laid out: nearest texels, nothing blurred.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        // Set again because the texture may have just been made.
        _frame[i] = s.texture;
        const std::vector<UiVertex>& v = layer.mesh().vertices();
        const float ox = static_cast<float>(layer.x()), oy = static_cast<float>(layer.y());
        // These shifted quads are both what Redraw draws and what Unchanged compares against next
        // time.
        s.quads.assign(v.begin(), v.end());
        for (UiVertex& q : s.quads) q.x -= ox, q.y -= oy;
        Redraw(s, draw);
        ++drawn;
    }
    if (previous >= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        // Redraws come with a point or a pointer over a button, not every frame: the scratch
        // pixels go back rather than stay held.
        std::vector<uint8_t>().swap(_pixels);
    }
    // A layer last shown in frame 100 is kept through frame 700 and freed in 701; id 0 then lets
    // SlotFor reuse the slot.
    for (Slot& s : _slots)
        if (s.id && s.shown + kKeepFrames < _frameCount) {
            Free(s);
            s.id = 0;
        }
    return drawn;
}

void UiLayerTextures::Redraw(Slot& s, const DrawQuads& draw) {
    GLuint framebuffer = 0, colour = 0;
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, s.width, s.height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // Into clear texels the UI's blending leaves colour premultiplied by the coverage it built
    // up, which is what drawing the picture with (1, 1 - alpha) puts back exactly.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    draw(s.quads, s.width, s.height);
    _pixels.resize(static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Rows are read bottom first and uploaded in the same order, so the picture needs no flip.
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
}

void UiLayerTextures::Free(Slot& s) {
    if (s.texture) glDeleteTextures(1, &s.texture);
    s.texture = 0;
    s.width = s.height = 0;
    // Swapping with an empty vector gives the memory back, which clear() would keep.
    std::vector<UiVertex>().swap(s.quads);
}

void UiLayerTextures::Release() {
    for (Slot& s : _slots) Free(s);
    _slots.clear();
    // With the list empty, texture(i) gives 0 until the next Update.
    _frame.clear();
}
