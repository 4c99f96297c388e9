/*
 * Turns the frame's quads into OpenGL ES draw calls. Init builds the programs, the buffers and an
 * empty atlas texture. Render then collects the mesh and the cached layers, sends new atlas pixels
 * to the texture, refreshes the layers' own textures and draws the main quads last, since those
 * sample both. Layers and the main picture share one grouping object, one vertex buffer and
 * DrawQuads, so each list is grouped and drawn before the next is begun.
 */
#include "platform/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/log.h"
#include "platform/render/gl_program.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_quad_grouping.h"

namespace {
// Worked example for the glyph ramps: softness 50 gives w = 0.05 and k = 10, so the edge is alpha
// * 10 - 4.5, which is 0 at alpha 0.45 and 1 at 0.55. An outline of 51 moves the outer edge's
// centre to e = 0.3, so it ramps from 0.25 to 0.35. The floor of 0.001 keeps a softness of 0 from
// dividing by zero.
const char* kVs = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_params;  // mode, outline, softness, unused
uniform vec2 u_screen;
out vec4 v_color;
#ifndef SOLID
out vec2 v_uv;
#endif
#ifdef GLYPH
flat out vec4 v_ramp;
#endif
void main() {
    v_color = a_color;
#ifndef SOLID
    v_uv = a_uv;
#endif
#ifdef GLYPH
    // Two linear ramps over the atlas alpha, set up here once per vertex: the alpha of the quad
    // (outer) and the mix from the outline colour to the fill (fill). Mode 1: a distance-field
    // glyph, its edge ramping over 2w around 0.5, and the outline's edge further out. Mode 2:
    // the field drawn soft, for shadows.
    float w = max(a_params.z / 1000.0, 0.001);
    float k = 0.5 / w;
    if (a_params.x < 1.5) {
        vec2 edge = vec2(k, (w - 0.5) * k);
        if (a_params.y > 0.0) {
            float e = 0.5 - a_params.y / 255.0;
            v_ramp = vec4(k, (w - e) * k, edge);
        } else {
            v_ramp = vec4(edge, 0.0, 1.0);
        }
    } else {
        v_ramp = vec4(1.0 / 0.33, -0.22 / 0.33, 0.0, 1.0);
    }
#endif
    gl_Position = vec4(a_pos / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each kind of quad gets a shader of its own, as plain as it can be: a software rasteriser pays
// for every operation at every pixel the UI covers. Plain quads (the insides of panels, most of
// the UI's area) fetch nothing, pictures fetch and multiply, and only text works its ramps.
const char* kFs = R"(#version 300 es
precision mediump float;
in vec4 v_color;
#ifndef SOLID
uniform sampler2D u_tex;
in vec2 v_uv;
#endif
#ifdef GLYPH
flat in vec4 v_ramp;
#endif
out vec4 o_color;
void main() {
#if defined(SOLID)
    o_color = v_color;
#elif defined(GLYPH)
    vec4 t = texture(u_tex, v_uv);
    float outer = clamp(t.a * v_ramp.x + v_ramp.y, 0.0, 1.0);
    float fill = clamp(t.a * v_ramp.z + v_ramp.w, 0.0, 1.0);
    o_color = vec4(mix(vec3(0.03, 0.04, 0.07), v_color.rgb * t.rgb, fill), outer * v_color.a);
#else
    o_color = v_color * texture(u_tex, v_uv);
#endif
}
)";

// In the order of UiQuadGrouping::ShaderOf; a cached layer is drawn with the picture shader.
const char* kDefines[] = {"#define SOLID\n", "", "#define GLYPH\n"};
// Has to match what ShaderOf returns for a layer. It lies one past the end of the program table,
// so DrawQuads maps it to program 1 before indexing.
constexpr int kLayerShader = 3;

}  // namespace

UiRenderer::~UiRenderer() = default;

// Programs are built before any buffer or texture, so a failed build has only programs to undo. A
// repeated call returns early and keeps the existing objects.
bool UiRenderer::Init() {
    if (_programs[0].id) return true;
    const std::string head = "#version 300 es\n";
    for (int k = 0; k < kPrograms; ++k) {
        // The sources start with their own version line: the defines go right after it.
        std::string vs = kVs, fs = kFs;
        vs.insert(head.size(), kDefines[k]);
        fs.insert(head.size(), kDefines[k]);
        GLuint p = GlProgram::Build(vs.c_str(), fs.c_str(), "UI");
        // Dropping the programs already built sets slot 0 back to 0, which keeps ready() false and
        // makes Render return at once.
        if (!p) {
            ReleasePrograms();
            return false;
        }
        // The plain shader declares no u_tex, so its location is -1, which DrawQuads tests for.
        _programs[k] = {p, glGetUniformLocation(p, "u_screen"), glGetUniformLocation(p, "u_tex")};
    }

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised, 255 arriving as 1.0. The parameters below are not: mode 2 must
    // reach the shader as 2.0 for its comparisons to work.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, mode)));
    glBindVertexArray(0);

    // This texture starts empty: everything is painted again into it as it is first needed.
    UiAtlas::Get().Forget();
    // Created after Forget, so that the height and generation recorded here describe the atlas as
    // it is now.
    _texture = NewAtlasTexture(UiAtlas::Get().height());
    _textureHeight = UiAtlas::Get().height();
    _atlasGeneration = UiAtlas::Get().generation();
    _atlasVersion = 0;
    return true;
}

void UiRenderer::Release() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    ReleasePrograms();
    _layerTextures.Release();
    _texture = _vbo = _ibo = _vao = 0;
    // The sizes go back to zero with the names: after another Init the new buffers have no
    // storage, and DrawQuads allocates only when these say there is too little.
    _vboBytes = _indexQuads = 0;
    _textureHeight = 0;
}

void UiRenderer::ReleasePrograms() {
    for (ProgramSlot& p : _programs) {
        if (p.id) glDeleteProgram(p.id);
        p = {};
    }
}

// Leaves the new texture bound, which ResizeAtlasTexture relies on. There are no mipmaps, so the
// minifying filter has to be set: the default one would leave the texture incomplete. The pixels
// are undefined until uploaded or copied.
uint32_t UiRenderer::NewAtlasTexture(int height) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UiAtlas::kWidth, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return t;
}

void UiRenderer::ResizeAtlasTexture(int height, bool keep) {
    const GLuint fresh = NewAtlasTexture(height);
    if (keep) {
        // The atlas only grew: its rows so far go over as they are, texture to texture.
        GLint reading = 0;
        // The caller's target may be bound for reading too, so the binding is put back after the
        // copy.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        // Reads from the old texture through the framebuffer and writes to the one bound by
        // NewAtlasTexture. Growing from 1024 to 2048 rows copies 1024.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, UiAtlas::kWidth, std::min(_textureHeight, height));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
        glDeleteFramebuffers(1, &fbo);
    }
    glDeleteTextures(1, &_texture);
    _texture = fresh;
    _textureHeight = height;
}

void UiRenderer::UploadAtlas() {
    UiAtlas& atlas = UiAtlas::Get();
    if (atlas.version() == _atlasVersion) return;
    _atlasVersion = atlas.version();
    // Old rows are carried over only if the generation is unchanged and the height grew. The
    // comparison needs the previous generation, so that is updated afterwards.
    if (atlas.height() != _textureHeight)
        ResizeAtlasTexture(atlas.height(), atlas.generation() == _atlasGeneration && atlas.height() > _textureHeight);
    _atlasGeneration = atlas.generation();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (const UiAtlas::Upload& u : atlas.pendingUploads())
        glTexSubImage2D(GL_TEXTURE_2D, 0, u.x, u.y, u.w, u.h, GL_RGBA, GL_UNSIGNED_BYTE, atlas.staging() + u.offset);
    // The pixels have been read by the time glTexSubImage2D returns, so the list can be emptied
    // here.
    atlas.ClearUploads();
}

void UiRenderer::Render(int width, int height) {
    _drawCalls = 0;
    if (!_programs[0].id || width <= 0 || height <= 0) return;
    UiBatcher::Build(_mesh, &_layers);  // paints pictures and bakes glyphs met for the first time
    if (_mesh.quadCount() == 0) return;
    UploadAtlas();
    if (!_layers.empty())
        _layerTextures.Update(_layers, [this](const std::vector<UiVertex>& quads, int w, int h) {
            _grouping.Group(quads);
            DrawQuads(_grouping.quads(), w, h);
        });
    // Grouped only after the layers are done, because their callback overwrites the same grouped
    // list.
    _grouping.Group(_mesh.vertices());
    DrawQuads(_grouping.quads(), width, height);
}

void UiRenderer::DrawQuads(const std::vector<UiVertex>& v, int width, int height) {
    const size_t quads = v.size() / 4;
    if (quads == 0) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const size_t bytes = v.size() * sizeof(UiVertex);
    if (bytes > _vboBytes) {
        // Doubling leaves headroom: 100 quads of four 24-byte vertices need 9600 bytes and reserve
        // 19200, so small growth does not reallocate.
        _vboBytes = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data());
    // The indices depend only on a quad's position, so they are rewritten only when the count
    // outgrows them. Quad 1 uses 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
    if (quads > _indexQuads) {
        _indexQuads = quads * 2;
        _indices.resize(_indexQuads * 6);
        for (size_t q = 0; q < _indexQuads; ++q) {
            const uint32_t b = static_cast<uint32_t>(q * 4);
            const uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            for (int k = 0; k < 6; ++k) _indices[q * 6 + k] = idx[k];
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)),
                     _indices.data(), GL_STATIC_DRAW);
    }

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a layer's target ends up premultiplied: white at alpha 0.5
    // over transparent black gives colour 0.5 and alpha 0.5, where a source factor of alpha would
    // leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    auto drawQuads = [](size_t first, size_t count) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
    };
    // Runs of quads of one kind.
    int current = -1;
    size_t runStart = 0;
    // Draws from runStart up to, not including, end. It reads current and runStart by reference,
    // so it must be called before either moves on to the next run.
    auto drawRun = [&](size_t end) {
        if (end == runStart) return;
        const bool layer = current == kLayerShader;
        const ProgramSlot& p = _programs[layer ? 1 : current];
        glUseProgram(p.id);
        glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
        if (p.tex >= 0) glUniform1i(p.tex, 0);
        if (!layer) {
            drawQuads(runStart, end - runStart);
            ++_drawCalls;
            return;
        }
        // Each layer's own picture, its colour already multiplied by its alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Neighbouring layer quads can use different textures, so each takes a draw call of its
        // own.
        for (size_t q = runStart; q < end; ++q) {
            glBindTexture(GL_TEXTURE_2D, _layerTextures.texture(v[q * 4].outline));
            drawQuads(q, 1);
            ++_drawCalls;
        }
        // The next run in this list expects the atlas and ordinary blending again.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, _texture);
    };
    for (size_t q = 0; q < quads; ++q) {
        const int k = UiQuadGrouping::ShaderOf(v[q * 4].mode);
        if (k == current) continue;
        if (current >= 0) drawRun(q);
        current = k;
        runStart = q;
    }
    // A run is drawn when the next one starts, so the last has to be drawn here. The list is not
    // empty, so current is set by now.
    drawRun(quads);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}
