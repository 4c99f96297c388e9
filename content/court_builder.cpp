#include "content/court_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>

#include "content/camera_rig_builder.h"
#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture2d.h"

using D = CourtDimensions;

float CourtDimensions::NetTop(float x) {
    float t = Mathf::Clamp01(std::fabs(x) / PostX());
    // The cable hangs in a shallow curve: flat near the strap, rising toward the posts.
    return kNetHeightCentre + (kNetHeightPost - kNetHeightCentre) * t * t;
}

namespace {
// Surfaces lie on y = 0; the lines float a centimetre above so the depth test never mixes them.
constexpr float kLineLift = 0.01f;
const Vector3 kUp(0, 1, 0);

MeshRenderer* AddRenderer(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

// A flat strip on the ground from (x0, z0) to (x1, z1).
void GroundRect(Mesh& m, float x0, float z0, float x1, float z1, float y = 0.0f) {
    MeshBuilder::AddQuad(m, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, kUp);
}

// A line: the strip as a ground rectangle, each corner also carrying its offset from the strip's
// centre line (in the normal) and its side (uv.y, -1 or 1), from which the line shader keeps
// far lines a pixel wide and filters their edges.
void LineStrip(Mesh& m, float x0, float z0, float x1, float z1, float y) {
    const size_t first = m.vertices().size();
    GroundRect(m, x0, z0, x1, z1, y);
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(z1 - z0);
    const float xc = (x0 + x1) * 0.5f, zc = (z0 + z1) * 0.5f;
    for (size_t i = first; i < m.vertices().size(); ++i) {
        const Vector3& p = m.vertices()[i];
        const Vector3 offset = alongX ? Vector3(0, 0, p.z - zc) : Vector3(p.x - xc, 0, 0);
        m.normals()[i] = offset;
        m.uv()[i].y = (alongX ? p.z - zc : p.x - xc) < 0 ? -1.0f : 1.0f;
    }
}

std::shared_ptr<Mesh> LinesMesh() {
    auto m = std::make_shared<Mesh>();
    const float hl = D::HalfLength(), hs = D::kSinglesWidth * 0.5f, hd = D::kDoublesWidth * 0.5f;
    const float w = D::kLineWidth, bw = D::kBaselineWidth, y = kLineLift;
    // Lines lie inside the court's measurements: their outer edges are the court's edges.
    for (float s : {-1.0f, 1.0f}) {
        LineStrip(*m, -hd, s * hl, hd, s * (hl - bw), y);                        // baselines
        LineStrip(*m, s * hd, -hl, s * (hd - w), hl, y);                         // doubles sidelines
        LineStrip(*m, s * hs, -hl, s * (hs - w), hl, y);                         // singles sidelines
        LineStrip(*m, -hs, s * (D::kServiceLine - w), hs, s * D::kServiceLine, y);  // service lines
        LineStrip(*m, -w * 0.5f, s * (hl - bw - D::kCentreMarkLength), w * 0.5f, s * (hl - bw), y);  // centre marks
    }
    LineStrip(*m, -w * 0.5f, -D::kServiceLine, w * 0.5f, D::kServiceLine, y);  // centre service line
    m->RecalculateBounds();
    return m;
}

// The run-off: a frame around the inner court, so the two surfaces never overlap.
std::shared_ptr<Mesh> OuterMesh() {
    auto m = std::make_shared<Mesh>();
    const float hl = D::HalfLength(), hd = D::kDoublesWidth * 0.5f;
    const float ol = hl + D::kRunOffBack, od = hd + D::kRunOffSide;
    GroundRect(*m, -od, hl, od, ol);    // behind the far baseline
    GroundRect(*m, -od, -ol, od, -hl);  // behind the near baseline
    GroundRect(*m, -od, -hl, -hd, hl);  // left
    GroundRect(*m, hd, -hl, od, hl);    // right
    m->RecalculateBounds();
    return m;
}

// Netting: dark cords on a faint veil, 4.5 cm cells; mipmaps melt it into a grey band far away.
std::shared_ptr<Texture2D> NetTexture() {
    auto t = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32, true);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool cord = x % 8 == 0 || y % 8 == 0;
            t->SetPixel(x, y, cord ? Color(0.06f, 0.07f, 0.08f, 0.95f) : Color(0.1f, 0.1f, 0.12f, 0.18f));
        }
    // Far off and small on screen, the netting reads from its mip levels; the nearest level is
    // as good as a blend of two there, at half the texels read.
    t->filterMode = FilterMode::Bilinear;
    t->wrapMode = TextureWrapMode::Repeat;
    t->Apply();
    return t;
}

constexpr int kNetSegments = 16;
constexpr float kNetCell = 0.09f;  // two cells per texture repeat

// The band, and before it (drawn first, so the band blends over it) its shadow cast on the
// court along the sun's direction: the same netting texture at half strength, which gives the
// net its depth from behind.
std::shared_ptr<Mesh> NetBandMesh(const Vector3& sunDirection) {
    auto m = std::make_shared<Mesh>();
    const float px = D::PostX();
    const float tape = 0.05f;  // the band stops under the tape
    const float down = std::max(-sunDirection.y, 0.2f);
    const Vector2 shift(sunDirection.x / down, sunDirection.z / down);  // ground offset per metre of height
    auto strip = [&](bool shadow) {
        const uint32_t base = static_cast<uint32_t>(m->vertices().size());
        for (int i = 0; i <= kNetSegments; ++i) {
            float x = -px + 2.0f * px * i / kNetSegments;
            float top = D::NetTop(x) - (shadow ? 0.0f : tape);
            if (shadow) {
                m->vertices().push_back({x, kLineLift * 0.5f, 0.0f});
                m->vertices().push_back({x + shift.x * top, kLineLift * 0.5f, shift.y * top});
            } else {
                m->vertices().push_back({x, 0.0f, 0.0f});
                m->vertices().push_back({x, top, 0.0f});
            }
            m->uv().push_back({x / kNetCell, 0.0f});
            m->uv().push_back({x / kNetCell, top / kNetCell});
            for (int k = 0; k < 2; ++k) {
                m->normals().push_back(shadow ? Vector3(0, 1, 0) : Vector3(0, 0, -1));
                m->colors().push_back(shadow ? Color(0, 0, 0, 0.45f) : Color::White());
            }
        }
        for (uint32_t i = 0; i < kNetSegments; ++i) {
            uint32_t b0 = base + i * 2, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
            m->triangles().insert(m->triangles().end(), {b0, t0, t1, b0, t1, b1});
        }
    };
    strip(true);
    strip(false);
    m->RecalculateBounds();
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> NetFrameMesh() {
    auto frame = std::make_shared<Mesh>();
    const float px = D::PostX();
    const Color white = Color::White(), post = Color::Hex(0x23402F), cable = Color(0.85f, 0.85f, 0.85f);
    // The tape: a white band 5 cm high and 2 cm thick following the cable, in short boxes.
    for (int i = 0; i < kNetSegments; ++i) {
        float x0 = -px + 2.0f * px * i / kNetSegments, x1 = -px + 2.0f * px * (i + 1) / kNetSegments;
        float xm = (x0 + x1) * 0.5f, y0 = D::NetTop(x0), y1 = D::NetTop(x1);
        auto box = MeshBuilder::Box({x1 - x0 + 0.01f, 0.05f, 0.02f});
        float slope = std::atan2(y1 - y0, x1 - x0) * Mathf::Rad2Deg;
        Matrix4x4 mtx = glm::translate(Matrix4x4(1.0f), Vector3(xm, (y0 + y1) * 0.5f - 0.025f, 0)) *
                        glm::mat4_cast(Quat::Euler(0, 0, slope));
        frame->Append(*box, mtx, &white);
    }
    // The centre strap holding the net down to 0.914 m.
    auto strap = MeshBuilder::Box({0.05f, D::kNetHeightCentre, 0.022f});
    frame->Append(*strap, glm::translate(Matrix4x4(1.0f), Vector3(0, D::kNetHeightCentre * 0.5f, 0)), &white);
    // A thin cord along the bottom edge.
    auto cord = MeshBuilder::Box({2.0f * px, 0.02f, 0.015f});
    frame->Append(*cord, glm::translate(Matrix4x4(1.0f), Vector3(0, 0.01f, 0)), &cable);
    // Posts, with a cap.
    auto postMesh = MeshBuilder::Cylinder(0.05f, D::kNetHeightPost + 0.03f, 12);
    for (float s : {-1.0f, 1.0f})
        frame->Append(*postMesh,
                      glm::translate(Matrix4x4(1.0f), Vector3(s * px, (D::kNetHeightPost + 0.03f) * 0.5f, 0)), &post);
    frame->RecalculateBounds();
    return frame;
}
// The land around the court, 400 m square, with a hole under the court and its run-off: a
// software rasteriser pays for every pixel a triangle covers, hidden or not, so the land is not
// drawn again beneath the court. The hole stops half a metre inside the run-off's edge, so no
// crack can open between the two. Four rectangles and no more: its fog is exact however large
// its triangles (`pixelFog`), and every edge across the screen costs the rasteriser a row of
// part-covered blocks.
std::shared_ptr<Mesh> GroundMesh() {
    auto m = std::make_shared<Mesh>();
    const float hx = D::kDoublesWidth * 0.5f + D::kRunOffSide - 0.5f;
    const float hz = D::HalfLength() + D::kRunOffBack - 0.5f;
    constexpr float e = 200.0f;
    GroundRect(*m, -e, hz, e, e);     // beyond the far end
    GroundRect(*m, -e, -e, e, -hz);   // behind the near end
    GroundRect(*m, -e, -hz, -hx, hz);  // left
    GroundRect(*m, hx, -hz, e, hz);    // right
    m->RecalculateBounds();
    return m;
}
}  // namespace

GameObject* CourtBuilder::BuildGround(const Color& c) {
    GameObject* ground = GameObject::Create("Ground");
    // A hair below the court, so the two never fight over depth.
    ground->transform()->SetPosition({0, -0.02f, 0});
    ground->AddComponent<MeshFilter>()->mesh = GroundMesh();
    auto mat = std::make_shared<Material>(ShaderKind::Lit, c);
    mat->name = "Ground";
    mat->pixelFog = true;
    // Drawn after the court, so the strip they share fails the depth test early.
    mat->sortOffset = 1;
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return ground;
}

Vector3 CourtBuilder::DefaultSunDirection() { return Quat::Euler(CameraRigBuilder::kSunEuler) * Vec3::forward; }

std::shared_ptr<Material> CourtBuilder::SurfaceMaterial(const Color& c, const char* name) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, c);
    m->name = name;
    m->pixelFog = true;  // whole planes: the fog cannot be left to their few corners
    return m;
}

CourtParts CourtBuilder::Build(Transform* parent, const Color& innerColor, const Color& outerColor,
                               const Vector3& sunDirection) {
    CourtParts parts;
    parts.root = GameObject::Create("Court", parent);
    Transform* root = parts.root->transform();
    // One quad: its fog is exact however large its triangles, and an edge inside it would only cost.
    auto innerMesh = MeshBuilder::Plane(D::kDoublesWidth, D::kLength, 1, 1);
    parts.inner = AddRenderer("InnerCourt", root, innerMesh, SurfaceMaterial(innerColor, "InnerCourt"));
    parts.outer = AddRenderer("OuterCourt", root, OuterMesh(), SurfaceMaterial(outerColor, "OuterCourt"));

    // Pure white lines, a little emissive so they stay crisp in fog and shade. They filter their
    // own edges and blend over the court, the first of the see-through draws, so shadows lie
    // over them.
    auto lineMat = std::make_shared<Material>(ShaderKind::Line, Color(0.92f, 0.92f, 0.92f));
    lineMat->name = "CourtLines";
    lineMat->SetColor("_EmissionColor", Color(0.25f, 0.25f, 0.25f, 1));
    lineMat->blend = BlendMode::Alpha;
    lineMat->depthWrite = false;
    lineMat->sortOffset = -1;
    parts.lines = AddRenderer("Lines", root, LinesMesh(), lineMat);

    auto frameMat = std::make_shared<Material>(ShaderKind::Lit, Color::White());
    frameMat->name = "NetFrame";
    frameMat->SetColor("_EmissionColor", Color(0.08f, 0.08f, 0.08f, 1));
    parts.netFrame = AddRenderer("NetFrame", root, NetFrameMesh(), frameMat);

    auto netMat = std::make_shared<Material>(ShaderKind::Lit, Color::White());
    netMat->name = "Net";
    netMat->blend = BlendMode::Alpha;
    netMat->depthWrite = false;
    netMat->doubleSided = true;
    netMat->mainTexture = NetTexture();
    parts.net = AddRenderer("Net", root, NetBandMesh(sunDirection), netMat);
    return parts;
}
