#pragma once
// Draws the UI over the frame with OpenGL ES 3.0: one atlas texture and one vertex buffer, and a
// shader for each kind of quad (plain, picture, distance-field text), so the UI is one draw call
// for each run of quads of one kind. A cached layer is one quad of its own picture, drawn into
// it first where it changed. Runs after the 3D pass, into whatever framebuffer is bound, given a
// current context; it leaves depth testing and culling off and blending on as it found them off.
#include <cstdint>
#include <vector>

#include "platform/render/render_overlay.h"
#include "platform/ui/ui_layer_textures.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_quad_grouping.h"

class UiRenderer : public RenderOverlay {
public:
    UiRenderer() = default;
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Builds the shader and buffers; false (with one log line) when the context cannot.
    bool Init();
    bool ready() const { return _programs[0].id != 0; }
    // Lays out and draws every enabled canvas into a target of width x height pixels (the
    // render resolution the canvases are laid out for).
    void Render(int width, int height);
    int DrawOverlay(int width, int height) override {
        Render(width, height);
        return _drawCalls;
    }
    // Frees the GL objects; call while the context is still current.
    void Release();

    int drawCalls() const { return _drawCalls; }
    size_t quadCount() const { return _mesh.quadCount(); }

private:
    void UploadAtlas();
    static uint32_t NewAtlasTexture(int height);
    // A texture of the atlas's new height; keep copies over what the old one held.
    void ResizeAtlasTexture(int height, bool keep);
    void ReleasePrograms();
    // Draws quads already grouped by shader into the bound target of width x height pixels.
    void DrawQuads(const std::vector<UiVertex>& v, int width, int height);
    // Plain quads, pictures (and cached layers), text.
    static constexpr int kPrograms = 3;
    struct ProgramSlot {
        uint32_t id = 0;
        int screen = -1, tex = -1;
    };
    ProgramSlot _programs[kPrograms];
    uint32_t _vao = 0, _vbo = 0, _ibo = 0, _texture = 0;
    size_t _vboBytes = 0;
    size_t _indexQuads = 0;
    uint32_t _atlasVersion = 0, _atlasGeneration = 0;
    int _textureHeight = 0;
    int _drawCalls = 0;
    UiMesh _mesh;
    UiQuadGrouping _grouping;
    std::vector<uint32_t> _indices;
    std::vector<UiCachedLayer*> _layers;
    UiLayerTextures _layerTextures;
};
