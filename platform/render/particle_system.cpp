#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_view.h"
#include "platform/render/view_frustum.h"
#include "platform/render/texture2d.h"
#include "platform/time.h"

namespace {
uint32_t g_seedCounter = 0;
}

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() {
    // A soft round dot, additive: sparks and dust without any image file. Its outer texels are
    // clear, so the triangle drawn around it (below) adds nothing beyond the dot.
    static std::shared_ptr<Material> m = [] {
        auto tex = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                float dx = (x + 0.5f) / 8.0f - 1.0f, dy = (y + 0.5f) / 8.0f - 1.0f;
                float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                if (x == 0 || y == 0 || x == 15 || y == 15) a = 0;
                tex->SetPixel(x, y, Color(1, 1, 1, a * a));
            }
        tex->wrapMode = TextureWrapMode::Clamp;
        tex->Apply();
        auto mat = std::make_shared<Material>(ShaderKind::Unlit);
        mat->name = "Default-Particle";
        mat->blend = BlendMode::Additive;
        mat->depthWrite = false;
        mat->doubleSided = true;
        mat->mainTexture = tex;
        return mat;
    }();
    return m;
}

void ParticleSystem::Awake() {
    Seed(0x2545F491u * (++g_seedCounter));
    if (!sharedMaterial()) SetSharedMaterial(DefaultMaterial());
    EnsureStorage();
    if (playOnAwake) _playing = true;
}

void ParticleSystem::EnsureStorage() {
    maxParticles = std::clamp(maxParticles, 1, 10000);
    const size_t cap = static_cast<size_t>(maxParticles);
    if (_particles.size() == cap) return;
    _particles.resize(cap);
    _count = std::min(_count, cap);
    // Sized once for the largest count, so drawing never reallocates.
    _mesh.Resize(cap * 3, cap * 3);
}

float ParticleSystem::Rand01() {
    // xorshift32
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    return (_rng & 0xFFFFFF) / 16777215.0f;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitCarry = 0;
    if (clear) _count = 0;
}

void ParticleSystem::Emit(int n) {
    EnsureStorage();
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Quaternion rot = t->rotation();
    const float maxAngle = Mathf::Clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
    for (int i = 0; i < n && _count < _particles.size(); ++i) {
        // A direction uniformly inside the cone around +z.
        float cosA = 1.0f - Rand01() * (1.0f - std::cos(maxAngle));
        float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        float phi = Rand01() * 2.0f * Mathf::PI;
        Vector3 dir(sinA * std::cos(phi), sinA * std::sin(phi), cosA);
        Particle& p = _particles[_count++];
        p.position = origin + rot * (Vector3(dir.x, dir.y, 0) * shapeRadius);
        p.velocity = rot * dir * startSpeed;
        p.age = 0;
        p.lifetime = std::max(startLifetime, 0.01f);
    }
}

void ParticleSystem::Update() {
    // Particles only ever show; nothing in the game reads them.
    if (Application::drawsFrames) Simulate(Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    EnsureStorage();
    const Vector3 g(0, -9.81f * gravityModifier * dt, 0);
    for (size_t i = 0; i < _count;) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles[--_count];  // swap the last one in; order does not matter
            continue;
        }
        p.velocity += g;
        p.position += p.velocity * dt;
        ++i;
    }
    if (_playing && _emission && rateOverTime > 0) {
        _emitCarry += rateOverTime * dt;
        int n = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::Collect(DrawList& list, const RenderView& view) {
    if (_count == 0 || !sharedMaterial()) return;
    auto& v = _mesh.vertices();
    auto& c = _mesh.colors();
    auto& uv = _mesh.uv();
    auto& tri = _mesh.triangles();
    auto& nrm = _mesh.normals();
    // Draw only the live particles: shrink the index count, keep the storage. Each is one
    // camera-facing triangle around its dot (the dot's disc is the triangle's inscribed circle):
    // three vertices and one triangle to set up instead of a quad's four and two, which is most
    // of what a particle a few pixels across costs a software rasteriser.
    v.resize(_count * 3);
    c.resize(_count * 3);
    uv.resize(_count * 3);
    nrm.resize(_count * 3);
    tri.resize(_count * 3);
    // The corners at 90, 330 and 210 degrees (clockwise, facing the camera), twice the dot's
    // radius out; the dot fills uv 0..1.
    constexpr float kCos30 = 0.8660254f;
    const Vector2 corner[3] = {{0, 2}, {2 * kCos30, -1}, {-2 * kCos30, -1}};
    // Weather falls over a wider space than the view: the particles out of sight are left out,
    // a triangle set up and thrown away each otherwise.
    const ViewFrustum frustum(view.projection * view.view);
    Vector3 lo(1e30f), hi(-1e30f);
    size_t drawn = 0;
    for (size_t i = 0; i < _count; ++i) {
        const Particle& p = _particles[i];
        float life = p.age / p.lifetime;
        float half = 0.5f * startSize * Mathf::LerpUnclamped(1.0f, sizeAtDeath, life);
        if (!frustum.Sees(p.position, 2.0f * std::fabs(half))) continue;
        Color col = startColor;
        if (colorOverLifetime) {
            Color k = Color::Lerp(colorAtBirth, colorAtDeath, life);
            col = {col.r * k.r, col.g * k.g, col.b * k.b, col.a * k.a};
        }
        const Vector3 r = view.right * half, u = view.up * half;
        const size_t b = drawn * 3;
        for (int k = 0; k < 3; ++k) {
            v[b + k] = p.position + r * corner[k].x + u * corner[k].y;
            uv[b + k] = {0.5f + 0.5f * corner[k].x, 0.5f + 0.5f * corner[k].y};
            c[b + k] = col;
            nrm[b + k] = -view.forward;
            tri[b + k] = static_cast<uint32_t>(b + k);
        }
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        ++drawn;
    }
    if (drawn == 0) return;
    // Shrinking keeps the storage.
    v.resize(drawn * 3);
    c.resize(drawn * 3);
    uv.resize(drawn * 3);
    nrm.resize(drawn * 3);
    tri.resize(drawn * 3);
    _mesh.MarkChanged();
    list.Add(&_mesh, sharedMaterial().get(), Matrix4x4(1.0f), view.DepthOf((lo + hi) * 0.5f));
}
