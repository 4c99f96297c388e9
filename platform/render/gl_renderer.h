#pragma once
// OpenGL ES 3.0 renderer. Draws the main camera's view straight into the window when the render
// resolution is the window's size, else into its own framebuffer that is then scaled to the
// window (and always offscreen, where tests read it back); multisampled on request. Equal
// mesh-and-material draws are instanced into one call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mathf.h"
#include "platform/render/draw_list.h"
#include "platform/render/fog_band_cutter.h"
#include "platform/render/material.h"
#include "platform/render/render_backend.h"

class Window;
class RenderOverlay;
class Mesh;
class Texture2D;
class Material;

class GlRenderer : public RenderBackend {
public:
    // msaaSamples 0 or 1 turns multisampling off; more asks for up to what the driver offers.
    // Off by default: it doubles a software rasteriser's frame, and the court's lines filter
    // their own edges.
    GlRenderer(Window* window, int msaaSamples = 0);
    ~GlRenderer() override;

    // Compiles the shaders; false (with a log line) when the context cannot run them.
    bool Init();
    void OnRender() override;
    bool SaveScreenshot(const std::string& path) override;
    const FrameStats& lastFrame() const override { return _stats; }
    int msaaSamples() const { return _samples; }
    // Saves "screenshot-N.png" with the first unused N in the folder; returns the path or "".
    std::string SaveNumberedScreenshot(const std::string& folder);
    // Draws the next frame at superSize times the resolution and saves it to path.
    void CaptureNextFrame(const std::string& path, int superSize);
    // The size the world was last drawn at (below the screen's when the render scale is).
    int worldWidth() const { return _targetW; }
    int worldHeight() const { return _targetH; }

    // Drawn over each frame after the 3D pass (the UI); not owned, nullptr for none.
    void SetOverlay(RenderOverlay* overlay) { _overlay = overlay; }

    // Small plain opaque pieces merged into one draw per kind of surface (on by default; off
    // draws each as its own, for comparing the two).
    void SetMergingPieces(bool on) { _list.SetMergingPieces(on); }

    // Reads one pixel of the last frame (origin bottom left), for tests and tools.
    bool ReadPixel(int x, int y, Color& out);

private:
    struct Program {
        uint32_t id = 0;
        int viewProj = -1, view = -1, toLight = -1, lightColor = -1, ambient = -1;
        int fogParams = -1, fogColor = -1, tex = -1;
        int invViewProj = -1, horizon = -1, zenith = -1, viewport = -1, bottom = -1;
        unsigned frame = 0;  // the frame whose uniforms it holds
        bool failed = false;
    };
    // The mesh shader variant: kind (0 unlit, 1 lit, 2 line strips), textured or not, fog per
    // pixel or not, fog mode 0 (none) to 3.
    Program& MeshProgram(int kind, bool textured, bool pixelFog, int fog);
    static int ProgramKind(ShaderKind shader);
    void PreparePrograms(const Matrix4x4& view, int fog);
    bool Build(Program& p, const char* vs, const char* fs);
    // Targets for a frame of w x h; direct: the window's own framebuffer takes the frame.
    bool EnsureTargets(int w, int h, bool direct);
    void DestroyTargets();
    void EnsureOutputTarget(int w, int h);
    void DestroyOutputTarget();
    void Upload(Mesh& m);
    uint32_t Bind(Texture2D* t);
    void DrawSky(const Material& sky, const Matrix4x4& viewProj, float bottom);
    void SetupFrameUniforms(Program& p, const Matrix4x4& view, const Matrix4x4& viewProj, int w, int h);
    void Present();
    // Spreads the world's target over the final frame (_finalFbo, _finalW x _finalH).
    void DrawUpscaled();
    // Binds the last frame for glReadPixels; false when there is none.
    bool BindFrameForReading();
    // The state every pass here assumes, whatever ran before (the overlay, a tool).
    void ResetState();

    Window* _window;
    RenderOverlay* _overlay = nullptr;
    int _requestedSamples;
    int _samples = 0;
    Program _mesh[3][2][2][4];  // kind, textured, fog per pixel, fog mode
    Program _sky;
    // Per-pixel-fog surfaces cut where linear fog begins and ends, one mesh for each drawn so
    // this frame, kept for the next.
    FogBandCutter _fogCutter;
    std::vector<std::unique_ptr<Mesh>> _fogPieces;
    std::vector<uint8_t> _planeFog;  // how this frame draws each batch's fog, batch by batch
    Program _upscale;  // built the first time the world is drawn smaller
    unsigned _frame = 0;
    uint32_t _instanceVbo = 0;
    size_t _instanceBytes = 0;
    uint32_t _emptyVao = 0;
    uint32_t _whiteTex = 0;
    // Render targets: a multisampled one resolved into a plain one, or the plain one alone.
    uint32_t _msFbo = 0, _msColor = 0, _msDepth = 0;
    uint32_t _fbo = 0, _color = 0, _depth = 0;
    int _targetW = 0, _targetH = 0;
    bool _direct = false;     // the frame goes straight to the window
    bool _capturing = false;  // drawing the last frame again to read it: no swap
    // The screen-sized target the world is scaled up into when it is drawn smaller, and the
    // one that holds the finished frame (the plain target when the sizes agree).
    uint32_t _outFbo = 0, _outColor = 0;
    int _outW = 0, _outH = 0;
    uint32_t _finalFbo = 0;
    int _finalW = 0, _finalH = 0;
    std::string _capturePath;
    int _captureSuperSize = 1;
    bool _haveFrame = false;
    DrawList _list;
    std::vector<float> _instanceData;
    FrameStats _stats;
};
