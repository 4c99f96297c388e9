#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/fog_band_cutter.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_overlay.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_view.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/render/sky_band.h"
#include "platform/render/texture2d.h"
#include "platform/window/window.h"

namespace {
// Per instance: model matrix (16), colour (4), emission (4).
constexpr int kInstanceFloats = 24;
// 24 floats of 4 bytes make 96 bytes per instance. The attribute offsets in the draw loop and the
// copy in OnRender must agree with this layout.
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);

// GL names of meshes and textures that ended, deleted at the start of the next frame while the
// context is current.
std::vector<GLuint> g_deadBuffers, g_deadTextures, g_deadVaos;
// Only notes the name, since a mesh or texture may end when no GL call is possible. The deletion
// itself waits for FlushReleases.
void QueueRelease(GpuResources::Kind kind, uint32_t name) {
    switch (kind) {
        case GpuResources::Kind::Buffer: g_deadBuffers.push_back(name); break;
        case GpuResources::Kind::Texture: g_deadTextures.push_back(name); break;
        case GpuResources::Kind::VertexArray: g_deadVaos.push_back(name); break;
    }
}
// Needs the context that made the names to be current. The lists are emptied afterwards, because
// GL may hand out a deleted name again and a second deletion would then hit a living object.
void FlushReleases() {
    if (!g_deadBuffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g_deadBuffers.size()), g_deadBuffers.data());
    if (!g_deadTextures.empty()) glDeleteTextures(static_cast<GLsizei>(g_deadTextures.size()), g_deadTextures.data());
    if (!g_deadVaos.empty()) glDeleteVertexArrays(static_cast<GLsizei>(g_deadVaos.size()), g_deadVaos.data());
    g_deadBuffers.clear();
    g_deadTextures.clear();
    g_deadVaos.clear();
}

// One source for every mesh shader; the variants are chosen by defines, so each draws only what
// it needs (on a software rasteriser every per-pixel operation shows): LIT adds the sun and the
// ambient light, TEXTURED the main texture, FOG 1 to 3 the fog mode, LINE the filtered strips
// of ground markings, PIXEL_FOG the fog of large surfaces worked out at each pixel. Light and fog
// are otherwise worked out per vertex, so a pixel costs an interpolated colour and one mix.
const char* kMeshVs = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_m0;
layout(location = 5) in vec4 i_m1;
layout(location = 6) in vec4 i_m2;
layout(location = 7) in vec4 i_m3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_emission;
uniform mat4 u_viewProj;
uniform mat4 u_view;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform highp vec3 u_fogParams;  // start, end, density
uniform vec2 u_viewport;         // pixels
#ifdef VERTEX_FOG
uniform vec3 u_fogColor;
#endif
out vec4 v_color;
#ifdef TEXTURED
out vec3 v_emission;
out vec2 v_uv;
#endif
#if FOG > 0 && !defined(VERTEX_FOG)
out highp float v_fog;
#endif
#ifdef LINE
out float v_across;
out float v_halfPixels;
#endif
void main() {
    mat4 m = mat4(i_m0, i_m1, i_m2, i_m3);
#ifdef LINE
    // A strip's normal is the offset of its vertex from the strip's centre line. Far away the
    // strip would be thinner than a pixel and break up into dashes; widen it to a pixel each
    // side, where its edge ramp makes a two-pixel tent, and lower its coverage to keep what the
    // thin line would have covered (a little more, so far lines still read): it fades with
    // distance instead of flickering.
    vec3 centre = a_pos - a_normal;
    vec4 wc = m * vec4(centre, 1.0);
    vec3 side = mat3(m) * a_normal;
    vec4 pc = u_viewProj * wc;
    vec4 ps = u_viewProj * (wc + vec4(side, 0.0));
    float h = max(length((ps.xy / ps.w - pc.xy / pc.w) * 0.5 * u_viewport), 1e-4);
    float drawn = max(h, 1.0);
    vec4 wp = wc + vec4(side * (drawn / h), 0.0);
    v_across = a_uv.y;
    v_halfPixels = drawn;
    vec3 n = normalize(mat3(m) * vec3(0.0, 1.0, 0.0));
    float coverage = min(1.0, 1.8 * 2.0 * h / (2.0 * drawn - 1.0));
#else
    vec4 wp = m * vec4(a_pos, 1.0);
    // The inverse transpose of a rotation times a scale is the matrix over the squared scale.
    vec3 s2 = vec3(dot(i_m0.xyz, i_m0.xyz), dot(i_m1.xyz, i_m1.xyz), dot(i_m2.xyz, i_m2.xyz));
    vec3 n = normalize(mat3(m) * (a_normal / max(s2, vec3(1e-12))));
    float coverage = 1.0;
#endif
    vec4 albedo = a_color * i_color;
#ifdef LIT
    vec3 light = u_ambient + u_lightColor * max(dot(n, u_toLight), 0.0);
    v_color = vec4(albedo.rgb * light, albedo.a * coverage);
#else
    v_color = vec4(albedo.rgb, albedo.a * coverage);
#endif
#ifdef TEXTURED
    v_emission = i_emission.rgb;
    v_uv = a_uv;
#else
    v_color.rgb += i_emission.rgb;
#endif
#if FOG > 0
    float dist = -(u_view * wp).z;
#endif
    // Linear fog is linear in depth, so an interpolated factor is exact where it is clamped per
    // pixel. Flat-coloured surfaces take it per vertex, fog colour mixed in, so their pixels only
    // interpolate a colour: close enough across our subdivided surfaces, and the exponential
    // kinds are approximate anyway.
#if FOG == 1
    float fog = (u_fogParams.y - dist) / max(u_fogParams.y - u_fogParams.x, 1e-4);
#elif FOG == 2
    float fog = exp(-u_fogParams.z * dist);
#elif FOG == 3
    float x = u_fogParams.z * dist;
    float fog = exp(-x * x);
#endif
#if FOG > 0 && defined(VERTEX_FOG)
    v_color.rgb = mix(u_fogColor, v_color.rgb, clamp(fog, 0.0, 1.0));
#elif FOG > 1 && defined(PIXEL_FOG)
    v_fog = dist;  // the exponential kinds are not linear in it: taken at each pixel
#elif FOG > 0
    v_fog = fog;
#endif
    gl_Position = u_viewProj * wp;
}
)";

const char* kMeshFs = R"(
precision mediump float;
in vec4 v_color;
#ifdef TEXTURED
in vec3 v_emission;
in highp vec2 v_uv;
uniform sampler2D u_tex;
#endif
#if FOG > 0 && !defined(VERTEX_FOG)
in highp float v_fog;
uniform vec3 u_fogColor;
#endif
#if FOG > 1 && defined(PIXEL_FOG)
uniform highp vec3 u_fogParams;
#endif
#ifdef LINE
in float v_across;
in float v_halfPixels;
#endif
out vec4 o_color;
void main() {
    vec4 c = v_color;
#ifdef TEXTURED
    c *= texture(u_tex, v_uv);
    c.rgb += v_emission;
#endif
#ifdef LINE
    // Pixels from the strip's edge: the outermost pixel ramps out.
    c.a *= clamp((1.0 - abs(v_across)) * v_halfPixels, 0.0, 1.0);
#endif
#if FOG > 1 && defined(PIXEL_FOG)
    highp float x = u_fogParams.z * v_fog;
#if FOG == 2
    float fog = exp(-x);
#else
    float fog = exp(-x * x);
#endif
    c.rgb = mix(u_fogColor, c.rgb, clamp(fog, 0.0, 1.0));
#elif FOG > 0 && !defined(VERTEX_FOG)
    c.rgb = mix(u_fogColor, c.rgb, clamp(v_fog, 0.0, 1.0));
#endif
    o_color = c;
}
)";

// The sky: a band from just below the horizon to the top of the screen (two triangles), each
// pixel's view ray picking the sky's colour. Below the horizon the land covers the screen, and a
// software rasteriser would pay for every pixel of a full-screen sky, hidden or not.
const char* kSkyVs = R"(
uniform mat4 u_invViewProj;
uniform float u_bottom;  // NDC y of the band's lower edge
out vec3 v_ray;
void main() {
    int i = gl_VertexID;
    vec2 p = vec2(i == 1 || i == 2 || i == 4 ? 1.0 : -1.0, i == 2 || i == 4 || i == 5 ? 1.0 : u_bottom);
    vec4 far = u_invViewProj * vec4(p, 1.0, 1.0);
    vec4 near = u_invViewProj * vec4(p, -1.0, 1.0);
    v_ray = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";
// High precision: the ray's squared length overflows a half float.
const char* kSkyFs = R"(
precision highp float;
in vec3 v_ray;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
out vec4 o_color;
void main() {
    float e = clamp(normalize(v_ray).y, 0.0, 1.0);
    o_color = vec4(mix(u_horizon, u_zenith, sqrt(e)), 1.0);
}
)";

// The world drawn smaller, spread over the screen: one triangle covering it, sampling the
// world's texture with its linear filter.
const char* kUpscaleVs = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* kUpscaleFs = R"(
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = vec4(texture(u_tex, v_uv).rgb, 1.0); }
)";

// A surface whose fog is worked out per pixel has a few corners. Wholly nearer than where linear
// fog begins, the fog is nothing at each of them, and the ordinary per-vertex program draws it
// exactly: the per-pixel fog would cost a software rasteriser two fifths again on a surface as
// large as the court.
constexpr size_t kFogCheckVertices = 64;
bool FogReaches(const std::vector<DrawItem>& items, const DrawBatch& b, const Matrix4x4& view) {
    if (RenderSettings::fogMode != FogMode::Linear) return true;
    for (uint32_t i = b.first; i < b.first + b.count; ++i) {
        const DrawItem& it = items[i];
        if (it.mesh->vertexCount() > kFogCheckVertices) return true;
        const Matrix4x4 toView = view * it.model;
        for (const Vector3& v : it.mesh->vertices())
            if (-(toView * Vector4(v, 1.0f)).z >= RenderSettings::fogStartDistance) return true;
    }
    return false;
}

// How a per-pixel-fog surface (a plane of a few large triangles) is drawn this frame, by the
// cheapest program exact for it: before the fog, or with no fog, the ordinary one; in linear fog,
// that one again over its pieces cut where the fog begins and ends (fog mixed in at their
// corners is exact, and the fog per pixel costs a software rasteriser more than the rest of the
// plane's shading), or the textured one, which clamps its interpolated fog at each pixel anyway;
// in the exponential kinds, the fog per pixel.
enum class PlaneFog : uint8_t { Ordinary, Cut, PerPixel };
PlaneFog PlaneFogOf(const std::vector<DrawItem>& items, const DrawBatch& b, const Matrix4x4& view, int fog) {
    const Material& mat = *items[b.first].material;
    if (!mat.pixelFog || fog == 0 || !FogReaches(items, b, view)) return PlaneFog::Ordinary;
    if (fog == 1 && mat.mainTexture) return PlaneFog::Ordinary;
    if (fog == 1 && b.count == 1) return PlaneFog::Cut;
    return PlaneFog::PerPixel;
}

// Sends colour times k and drops alpha. A location of -1 means the program has no such uniform,
// and nothing is sent.
void SetColor3(int loc, const Color& c, float k = 1.0f) {
    if (loc >= 0) glUniform3f(loc, c.r * k, c.g * k, c.b * k);
}
}  // namespace

// Makes no GL call, so it may run before a context exists; the sample count is only a wish until
// Init compares it with the driver's limit.
GlRenderer::GlRenderer(Window* window, int msaaSamples) : _window(window), _requestedSamples(msaaSamples) {}

GlRenderer::~GlRenderer() {
    if (!_sky.id) return;
    DestroyTargets();
    for (auto& byKind : _mesh)
        for (auto& byTex : byKind)
            for (auto& byFog : byTex)
                for (Program& p : byFog)
                    if (p.id) glDeleteProgram(p.id);
    glDeleteProgram(_sky.id);
    if (_upscale.id) glDeleteProgram(_upscale.id);
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteTextures(1, &_whiteTex);
    DestroyOutputTarget();
    FlushReleases();
    GpuResources::SetReleaser(nullptr);
}

// Looks up the uniforms of the mesh and sky programs with one list. A name the program lacks, or
// that the GLSL compiler dropped as unused, gives -1, which the setters test or GL ignores. On
// failure the id is 0 and the locations are not touched.
bool GlRenderer::Build(Program& p, const char* vs, const char* fs) {
    p.id = GlProgram::Build(vs, fs, "Scene");
    if (!p.id) return false;
    auto loc = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProj = loc("u_viewProj");
    p.view = loc("u_view");
    p.toLight = loc("u_toLight");
    p.lightColor = loc("u_lightColor");
    p.ambient = loc("u_ambient");
    p.fogParams = loc("u_fogParams");
    p.fogColor = loc("u_fogColor");
    p.tex = loc("u_tex");
    p.invViewProj = loc("u_invViewProj");
    p.horizon = loc("u_horizon");
    p.zenith = loc("u_zenith");
    p.viewport = loc("u_viewport");
    p.bottom = loc("u_bottom");
    return true;
}

// The first index into _mesh, and the number MeshProgram turns into defines: 0 is unlit, 1 lit, 2
// a lit line.
int GlRenderer::ProgramKind(ShaderKind shader) {
    return shader == ShaderKind::Line ? 2 : shader == ShaderKind::Lit ? 1 : 0;
}

GlRenderer::Program& GlRenderer::MeshProgram(int kind, bool textured, bool pixelFog, int fog) {
    Program& p = _mesh[kind][textured][pixelFog][fog];
    if (p.id || p.failed) return p;
    std::string defs = "#version 300 es\n#define FOG " + std::to_string(fog) + "\n";
    if (kind >= 1) defs += "#define LIT\n";
    if (kind == 2) defs += "#define LINE\n";
    if (textured) defs += "#define TEXTURED\n";
    if (pixelFog) defs += "#define PIXEL_FOG\n";
    else if (!textured && kind != 2) defs += "#define VERTEX_FOG\n";
    if (!Build(p, (defs + kMeshVs).c_str(), (defs + kMeshFs).c_str())) {
        p.id = 0;
        p.failed = true;
    }
    return p;
}

bool GlRenderer::Init() {
    const std::string head = "#version 300 es\n";
    // The sky now, to know the driver runs our shaders at all; the mesh variants as a frame
    // first needs them, all of that frame's at once before it draws.
    if (!Build(_sky, (head + kSkyVs).c_str(), (head + kSkyFs).c_str())) return false;
    GpuResources::NewContext();
    g_deadBuffers.clear();  // names queued by an earlier context are not this one's
    g_deadTextures.clear();
    g_deadVaos.clear();
    GpuResources::SetReleaser(&QueueRelease);
    glGenBuffers(1, &_instanceVbo);
    glGenVertexArrays(1, &_emptyVao);
    glGenTextures(1, &_whiteTex);
    glBindTexture(GL_TEXTURE_2D, _whiteTex);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = _requestedSamples > 1 ? std::min(_requestedSamples, static_cast<int>(maxSamples)) : 0;
    if (_samples < 2) _samples = 0;
    _list.Reserve(1024);
    _list.SetMergingPieces(true);
    _instanceData.reserve(1024 * kInstanceFloats);
    _planeFog.reserve(1024);
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
               reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", MSAA " + std::to_string(_samples));
    return true;
}

// Safe on targets that were never made, as GL ignores the name 0 in deletions. Zeroing the size as
// well makes the next EnsureTargets build anew instead of returning early.
void GlRenderer::DestroyTargets() {
    GLuint fbos[2] = {_msFbo, _fbo};
    GLuint rbs[3] = {_msColor, _msDepth, _depth};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    glDeleteTextures(1, &_color);
    _msFbo = _msColor = _msDepth = _fbo = _color = _depth = 0;
    _targetW = _targetH = 0;
}

// Called every frame, and does nothing while size and mode stay the same. Direct mode draws into
// the window's own framebuffer and so needs no object here. Any change throws all targets away and
// builds the set that mode and sample count call for.
bool GlRenderer::EnsureTargets(int w, int h, bool direct) {
    if (w == _targetW && h == _targetH && direct == _direct && (_fbo || _msFbo || direct)) return true;
    DestroyTargets();
    // Set after DestroyTargets, which has just zeroed the size.
    _targetW = w;
    _targetH = h;
    _direct = direct;
    if (!direct) {
        // The plain target: a texture, so the frame can be read back and scaled to the window.
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        // With multisampling, depth belongs to the multisampled target, and this one merely
        // receives the resolved colour.
        if (_samples == 0) {
            glGenRenderbuffers(1, &_depth);
            glBindRenderbuffer(GL_RENDERBUFFER, _depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        }
    }
    if (_samples == 0) return true;
    glGenFramebuffers(1, &_msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
    glGenRenderbuffers(1, &_msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
    // Same colour format as the plain target, because a multisample resolve needs the two to
    // match.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
    glGenRenderbuffers(1, &_msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Renderer: multisampled target refused, drawing without MSAA");
        // Setting the count to 0 ends the recursion after one retry and keeps later frames from
        // trying again. The targets are rebuilt from nothing because the plain one was made
        // without the depth buffer it now needs.
        _samples = 0;
        DestroyTargets();
        return EnsureTargets(w, h, direct);
    }
    return true;
}

// Holds the frame at the screen's size when the world was drawn at another one. It has colour
// only: the scaled picture and the overlay go into it, and no depth test of the world does. A
// renderbuffer is enough, since it is read by blits and glReadPixels, not sampled.
void GlRenderer::EnsureOutputTarget(int w, int h) {
    if (w == _outW && h == _outH && _outFbo) return;
    DestroyOutputTarget();
    _outW = w;
    _outH = h;
    glGenRenderbuffers(1, &_outColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _outColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenFramebuffers(1, &_outFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _outFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _outColor);
}

void GlRenderer::DestroyOutputTarget() {
    glDeleteFramebuffers(1, &_outFbo);
    glDeleteRenderbuffers(1, &_outColor);
    _outFbo = _outColor = 0;
    _outW = _outH = 0;
}

// Brings a mesh's GL buffers up to date and leaves its vertex array bound. A mesh whose version
// has been uploaded to this context returns at once, with the vertex array possibly unbound, so
// the caller binds it itself.
void GlRenderer::Upload(Mesh& m) {
    if (m.gpuGeneration != GpuResources::contextGeneration()) {
        // Names from a context that is gone: forget them (deleting them would hit this one's).
        m.gpuVao = m.gpuVbo = m.gpuIbo = 0;
        m.gpuVboBytes = m.gpuIboBytes = 0;
        m.gpuGeneration = GpuResources::contextGeneration();
    }
    if (m.gpuVersion == m.version() && m.gpuVao) return;
    m.gpuVersion = m.version();
    if (!m.gpuVao) {
        glGenVertexArrays(1, &m.gpuVao);
        glGenBuffers(1, &m.gpuVbo);
        glGenBuffers(1, &m.gpuIbo);
        glBindVertexArray(m.gpuVao);
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
        // The index buffer binding is stored in the vertex array. Binding the array again later
        // brings it back, which both the index upload below and the draw call depend on.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
        const GLsizei s = sizeof(Mesh::GpuVertex);
        glEnableVertexAttribArray(0);
        // The offsets 0, 12, 24 and 32 follow from three floats, three floats and two floats
        // before the colour bytes. They must change together with Mesh::GpuVertex.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(24));
        glEnableVertexAttribArray(3);
        // Normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, s, reinterpret_cast<void*>(32));
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        // Locations 4 to 9 are the four matrix columns, colour and emission. The divisor 1 moves
        // them on once per instance instead of once per vertex. Their pointers are set in the draw
        // loop, because the offset depends on the batch.
        for (int i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribDivisor(4 + i, 1);
        }
    } else {
        glBindVertexArray(m.gpuVao);
    }
    const auto& verts = m.Interleaved();
    const size_t vb = verts.size() * sizeof(Mesh::GpuVertex);
    const size_t ib = m.triangles().size() * sizeof(uint32_t);
    // Unlike the index buffer, this binding is not part of the vertex array, so it has to be made
    // again on either path.
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
    // Same size or smaller: overwrite in place. Larger: grow once.
    if (vb > m.gpuVboBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), verts.data(), GL_DYNAMIC_DRAW);
        // The capacity, not the bytes in use: a mesh that shrinks leaves old data at the end,
        // which the index count keeps from being drawn. A mesh going from 100 to 60 and back to
        // 100 vertices allocates only once.
        m.gpuVboBytes = vb;
        ++m.gpuReallocations;
    } else if (vb) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), verts.data());
    }
    if (ib > m.gpuIboBytes) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), m.triangles().data(), GL_DYNAMIC_DRAW);
        m.gpuIboBytes = ib;
        ++m.gpuReallocations;
    } else if (ib) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), m.triangles().data());
    }
}

// Returns the texture's name after uploading what changed. It binds only on the way, and not at
// all for null, so the caller must still bind the result.
uint32_t GlRenderer::Bind(Texture2D* t) {
    if (!t) return _whiteTex;
    // A name from an earlier context means nothing here and is dropped without deletion, as in
    // Upload.
    if (t->gpuGeneration != GpuResources::contextGeneration()) {
        t->gpuName = 0;
        t->gpuGeneration = GpuResources::contextGeneration();
    }
    const bool fresh = t->gpuName == 0;
    if (fresh) glGenTextures(1, &t->gpuName);
    glBindTexture(GL_TEXTURE_2D, t->gpuName);
    if (fresh || t->gpuVersion != t->version()) {
        t->gpuVersion = t->version();
        GLenum fmt = t->format() == TextureFormat::RGB24 ? GL_RGB : GL_RGBA;
        GLenum ifmt = t->format() == TextureFormat::RGB24 ? GL_RGB8 : GL_RGBA8;
        // Rows are tightly packed. An RGB row of 5 pixels takes 15 bytes, while GL's default
        // alignment of 4 would read it as 16 and skew the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Storage is allocated once and overwritten afterwards, so a texture has to keep its size
        // and format for as long as it keeps its name.
        if (fresh)
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(ifmt), t->width(), t->height(), 0, fmt,
                         GL_UNSIGNED_BYTE, t->pixels().data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width(), t->height(), fmt, GL_UNSIGNED_BYTE, t->pixels().data());
        const bool mips = t->mipChain();
        // Needed after each upload, or the smaller levels would go on showing the old pixels.
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        // With a mip chain, point and bilinear filtering read the one nearest level (half the
        // texels of trilinear, which blends two).
        const GLint mag = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        // Without mip levels the minifying filter must be a plain one; a mipmap filter would leave
        // the texture incomplete. Filter and wrap modes are applied only here, together with an
        // upload.
        const GLint min = !mips                                   ? mag
                          : t->filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                          : t->filterMode == FilterMode::Bilinear  ? GL_LINEAR_MIPMAP_NEAREST
                                                                   : GL_NEAREST_MIPMAP_NEAREST;
        GLint wrap = t->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return t->gpuName;
}

void GlRenderer::PreparePrograms(const Matrix4x4& view, int fog) {
    // Every variant this frame draws with, built before the first draw rather than between two;
    // how each batch's fog is drawn is decided here once for the frame.
    _planeFog.clear();
    for (const DrawBatch& b : _list.batches()) {
        const Material& mat = *_list.items()[b.first].material;
        const PlaneFog planeFog = PlaneFogOf(_list.items(), b, view, fog);
        _planeFog.push_back(static_cast<uint8_t>(planeFog));
        MeshProgram(ProgramKind(mat.shader), mat.mainTexture != nullptr, planeFog == PlaneFog::PerPixel, fog);
    }
}

// Sends what stays the same for a whole frame and leaves the program in use. Uniform values belong
// to a program, so each variant needs them once per frame; the frame mark tells the draw loop that
// this has been done.
void GlRenderer::SetupFrameUniforms(Program& p, const Matrix4x4& view, const Matrix4x4& viewProj, int w, int h) {
    p.frame = _frame;
    glUseProgram(p.id);
    if (p.viewport >= 0) glUniform2f(p.viewport, static_cast<float>(w), static_cast<float>(h));
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(p.view, 1, GL_FALSE, &view[0][0]);
    // The sampler reads texture unit 0, the unit OnRender makes active.
    if (p.tex >= 0) glUniform1i(p.tex, 0);
    Light* sun = RenderWorld::Get().MainLight();
    if (p.toLight >= 0) {
        // The light's direction turned into GL's mirrored frame is not needed: lighting is done
        // with world-space normals and the world-space direction.
        Vector3 d = sun ? sun->DirectionToLight() : Vector3(0, 1, 0);
        glUniform3f(p.toLight, d.x, d.y, d.z);
        // With no sun the direction is a harmless upward vector and the colour is black at
        // intensity 0, which leaves the ambient light alone.
        SetColor3(p.lightColor, sun ? sun->color : Color::Black(), sun ? sun->intensity : 0.0f);
        SetColor3(p.ambient, RenderSettings::ambientLight, RenderSettings::ambientIntensity);
    }
    if (p.fogParams >= 0)
        glUniform3f(p.fogParams, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fogDensity);
    SetColor3(p.fogColor, RenderSettings::fogColor);
}

// Draws the band from NDC height bottom up to 1; a bottom of 1 or more leaves no band. It changes
// program, depth writes, blending, culling and vertex array without restoring them, so the draw
// loop has to forget its cached state afterwards.
void GlRenderer::DrawSky(const Material& sky, const Matrix4x4& viewProj, float bottom) {
    if (bottom >= 1.0f) return;
    glUseProgram(_sky.id);
    Matrix4x4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(_sky.invViewProj, 1, GL_FALSE, &inv[0][0]);
    glUniform1f(_sky.bottom, bottom);
    SetColor3(_sky.horizon, sky.GetColor("_HorizonColor"));
    SetColor3(_sky.zenith, sky.GetColor("_ZenithColor"));
    glEnable(GL_DEPTH_TEST);
    // The band lies at depth 1.0, equal to the cleared depth. A strict less-than test would reject
    // it even where nothing covers it.
    glDepthFunc(GL_LEQUAL);
    // The sky is behind everything, so it has no depth worth writing.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++_stats.drawCalls;
}

void GlRenderer::OnRender() {
    if (!_sky.id) return;
    FlushReleases();
    _stats = {};
    if (!_capturePath.empty()) Screen::SetSuperSize(_captureSuperSize);
    const int w = Screen::renderWidth(), h = Screen::renderHeight();
    // A visible window is drawn into directly when the world is drawn at its full size and
    // nothing needs a target of our own: no full-screen copy. Offscreen (tests, screenshots),
    // a world drawn smaller and scaled up, a capture at a super size and multisampling keep
    // targets (samples resolve only into a target of the same format, which the window's is not).
    int ww = 0, wh = 0;
    if (_window && !_window->offscreen()) _window->DrawableSize(ww, wh);
    const bool direct = ww == w && wh == h && w == Screen::width() && h == Screen::height() &&
                        _samples == 0 && _capturePath.empty();
    EnsureTargets(w, h, direct);
    ResetState();
    glBindFramebuffer(GL_FRAMEBUFFER, _samples ? _msFbo : _direct ? 0 : _fbo);
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    Camera* cam = Camera::main();
    if (!cam) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Present();
        return;
    }
    const RenderView view = cam->MakeView(static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
    const Matrix4x4 viewProj = view.projection * view.view;
    const Material* sky = cam->clearFlags == CameraClearFlags::Skybox ? RenderSettings::skybox.get() : nullptr;
    // Under a sky, whatever neither the sky band nor the land covers reads as the horizon.
    const Color clear = sky ? sky->GetColor("_HorizonColor") : cam->backgroundColor;
    const float skyBottom = sky ? SkyBand::Bottom(view, viewProj) : 1.0f;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    RenderWorld::Get().BuildDrawList(view, _list);
    const auto& items = _list.items();
    int fog = 0;
    if (RenderSettings::fog)
        fog = RenderSettings::fogMode == FogMode::Linear ? 1 : RenderSettings::fogMode == FogMode::Exponential ? 2 : 3;
    PreparePrograms(view.view, fog);
    size_t cuts = 0;
    _instanceData.resize(items.size() * kInstanceFloats);
    for (size_t i = 0; i < items.size(); ++i) {
        float* d = &_instanceData[i * kInstanceFloats];
        const DrawItem& it = items[i];
        std::copy(&it.model[0][0], &it.model[0][0] + 16, d);
        d[16] = it.color.r, d[17] = it.color.g, d[18] = it.color.b, d[19] = it.color.a;
        d[20] = it.emission.r, d[21] = it.emission.g, d[22] = it.emission.b, d[23] = it.emission.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const size_t bytes = _instanceData.size() * sizeof(float);
    if (bytes > _instanceBytes) {
        _instanceBytes = std::max(bytes, static_cast<size_t>(64 * kInstanceStride)) * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceBytes), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());

    ++_frame;
    glEnable(GL_DEPTH_TEST);
    // Our meshes wind clockwise seen from the front; screen winding is the same as in the world.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    uint32_t curProgram = 0;
    int curBlend = -1, curCull = -1, curDepthWrite = -1;
    const auto& batches = _list.batches();
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        // The sky goes after the opaque objects, at the far plane: the depth test then shades
        // only the pixels nothing covers, instead of the whole screen.
        if (bi == _list.opaqueBatchCount() && sky) {
            DrawSky(*sky, viewProj, skyBottom);
            curProgram = 0;
            curBlend = curCull = curDepthWrite = -1;
        }
        const DrawBatch& b = batches[bi];
        const DrawItem& first = items[b.first];
        const Material& mat = *first.material;
        const PlaneFog planeFog = static_cast<PlaneFog>(_planeFog[bi]);
        const bool cut = planeFog == PlaneFog::Cut;
        Program& prog = MeshProgram(ProgramKind(mat.shader), mat.mainTexture != nullptr, planeFog == PlaneFog::PerPixel, fog);
        if (!prog.id) continue;
        if (cut && cuts == _fogPieces.size()) _fogPieces.push_back(std::make_unique<Mesh>());
        Mesh& mesh = cut ? *_fogPieces[cuts++] : *first.mesh;
        if (cut)
            _fogCutter.Cut(*first.mesh, view.view * first.model, RenderSettings::fogStartDistance,
                           RenderSettings::fogEndDistance, mesh);
        if (prog.id != curProgram) {
            if (prog.frame != _frame) SetupFrameUniforms(prog, view.view, viewProj, w, h);
            else glUseProgram(prog.id);
            curProgram = prog.id;
            curBlend = -1;  // the fog colour below is per program
        }
        int blend = static_cast<int>(mat.blend);
        if (blend != curBlend) {
            if (mat.blend == BlendMode::Opaque) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                if (mat.blend == BlendMode::Alpha)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            }
            // Additive light fades to nothing in fog rather than to the fog's colour.
            if (prog.fogColor >= 0)
                SetColor3(prog.fogColor, mat.blend == BlendMode::Additive ? Color::Black() : RenderSettings::fogColor);
            curBlend = blend;
        }
        int cull = mat.doubleSided ? 0 : 1;
        if (cull != curCull) {
            if (cull) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
            curCull = cull;
        }
        int dw = mat.depthWrite ? 1 : 0;
        if (dw != curDepthWrite) {
            glDepthMask(dw ? GL_TRUE : GL_FALSE);
            curDepthWrite = dw;
        }
        if (!mesh.Drawable()) continue;
        glBindTexture(GL_TEXTURE_2D, Bind(mat.mainTexture.get()));
        Upload(mesh);
        glBindVertexArray(mesh.gpuVao);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        const size_t base = static_cast<size_t>(b.first) * kInstanceStride;
        for (int c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                  reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<void*>(base + 16 * sizeof(float)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<void*>(base + 20 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++_stats.drawCalls;
        _stats.instances += static_cast<int>(b.count);
        _stats.triangles += static_cast<int>(mesh.indexCount() / 3 * b.count);
    }
    if (_list.opaqueBatchCount() == batches.size() && sky) DrawSky(*sky, viewProj, skyBottom);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    Present();
}

// Turns off what could clip, blend or mask the next clear or blit. The overlay shares this
// context, so its leftovers are cleared here both before a frame and after the overlay.
void GlRenderer::ResetState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawUpscaled() {
    if (!_upscale.id && !_upscale.failed) {
        const std::string head = "#version 300 es\n";
        if (!Build(_upscale, (head + kUpscaleVs).c_str(), (head + kUpscaleFs).c_str())) _upscale.failed = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _finalFbo);
    glViewport(0, 0, _finalW, _finalH);
    if (!_upscale.id) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
        glBlitFramebuffer(0, 0, _targetW, _targetH, 0, 0, _finalW, _finalH, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(_upscale.id);
    glUniform1i(_upscale.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
}

void GlRenderer::Present() {
    const int w = _targetW, h = _targetH;
    const GLuint target = _direct ? 0 : _fbo;
    if (_samples) {
        // Resolve the samples into the plain target that screenshots read.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    _finalFbo = target;
    _finalW = w;
    _finalH = h;
    const int sw = Screen::width(), sh = Screen::height();
    if (sw != w || sh != h) {
        // The world was drawn smaller: scale it up first, so the interface goes on at the
        // screen's own resolution and stays sharp. A visible window of the screen's size takes
        // it straight into its own framebuffer: a full-screen target and copy fewer, which a
        // software-rendered phone browser pays for with half its frame rate. The scaling is a
        // drawn triangle, not a blit: a scaled blit is a slow path in software renderers.
        int ww = 0, wh = 0;
        if (_window && !_window->offscreen() && _capturePath.empty()) _window->DrawableSize(ww, wh);
        const bool intoWindow = ww == sw && wh == sh;
        if (!intoWindow) EnsureOutputTarget(sw, sh);
        _finalFbo = intoWindow ? 0 : _outFbo;
        _finalW = sw;
        _finalH = sh;
        DrawUpscaled();
    }
    // The overlay goes on the resolved frame: flat UI gains nothing from multisampling.
    if (_overlay) {
        glBindFramebuffer(GL_FRAMEBUFFER, _finalFbo);
        _stats.drawCalls += _overlay->DrawOverlay(_finalW, _finalH);
        ResetState();  // whatever the overlay left on must not clip or blend the copy below
    }
    _haveFrame = true;
    if (_capturing) return;  // drawn again to be read: the back buffer must stay as it is
    // Offscreen nobody sees the window's surface: no copy into it and no swap.
    if (_window && !_window->offscreen()) {
        if (_finalFbo != 0) {
            int ww = 0, wh = 0;
            _window->DrawableSize(ww, wh);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _finalFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, _finalW, _finalH, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT,
                              ww == _finalW && wh == _finalH ? GL_NEAREST : GL_LINEAR);
        }
        _window->Swap();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!_capturePath.empty()) {
        SaveScreenshot(_capturePath);
        _capturePath.clear();
        Screen::SetSuperSize(1);
    }
}

// Only notes the wish; the next OnRender enlarges the frame and its Present writes it. A second
// call before then replaces the first. The factor is held to 1 to 4, so 0 becomes 1 and 10 becomes
// 4.
void GlRenderer::CaptureNextFrame(const std::string& path, int superSize) {
    _capturePath = path;
    _captureSuperSize = std::clamp(superSize, 1, 4);
}

bool GlRenderer::BindFrameForReading() {
    if (!_haveFrame) return false;
    if (_finalFbo == 0) {
        // The window's back buffer is undefined after a swap: draw the same frame again into it
        // (nothing has moved since) and read it before it is shown.
        _capturing = true;
        OnRender();
        _capturing = false;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _finalFbo);
    return true;
}

// Coordinates count from the bottom left of the final picture, as GL does. The cheap range tests
// come first because binding the frame may draw it all over again. When it returns false, out is
// unchanged.
bool GlRenderer::ReadPixel(int x, int y, Color& out) {
    if (!_haveFrame || x < 0 || y < 0 || x >= _finalW || y >= _finalH || !BindFrameForReading()) return false;
    uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    out = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    return true;
}

// Writes the last frame at its final size, overlay included, and logs the outcome either way.
// Without a frame it returns false and writes no file.
bool GlRenderer::SaveScreenshot(const std::string& path) {
    if (!_haveFrame || !BindFrameForReading()) {
        Log::Warning("No screenshot '" + path + "': no frame has been rendered");
        return false;
    }
    // Read after the bind, since drawing the frame again goes through Present, which sets these
    // sizes.
    const int w = _finalW, h = _finalH;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Alpha is the fourth byte of each pixel, so it lies at 3, 7, 11 and so on.
    for (auto i = 3u; i < px.size(); i += 4) px[i] = 255;  // the frame is opaque
    // GL's rows run bottom to top, PNG's top to bottom.
    stbi_flip_vertically_on_write(1);
    bool ok = stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
    // The flip is a global setting of the image library and is undone for its other users.
    stbi_flip_vertically_on_write(0);
    Log::Line(ok ? LogLevel::Info : LogLevel::Error, ok ? "Screenshot saved to " + path : "Screenshot could not be written to " + path);
    return ok;
}

// Takes the lowest free number and returns the path written, or an empty text when writing fails
// or all numbers up to 99999 are taken. With 1 and 3 present it writes 2.
std::string GlRenderer::SaveNumberedScreenshot(const std::string& folder) {
    std::error_code ec;
    // An error here is not reported at once: if the folder is missing, the write fails and
    // SaveScreenshot logs that.
    std::filesystem::create_directories(folder, ec);
    for (int n = 1; n < 100000; ++n) {
        std::string p = folder + "/screenshot-" + std::to_string(n) + ".png";
        if (!std::filesystem::exists(p, ec)) return SaveScreenshot(p) ? p : std::string();
    }
    return {};
}
