/*
 * Builds the scenery around the court, one background per index. Build looks up a theme, lets its
 * function add boxes, blobs and cones to a Silhouettes, and shows the merged result as a single
 * mesh with one material; pieces that move become child objects with their own renderers. It then
 * sets sky, light and fog and tints the match scene's ground. The layout comes from a generator
 * seeded by the index alone, so the order and number of draws inside a theme function are part of
 * its design, while mirroring is drawn separately from Random.
 */
#include "content/scenery/background_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources.h"
#include "scenery/ambient_light_settings.h"
#include "scenery/move_transform.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scenery/rotate.h"
#include "scenery/set_random_rotation_speed.h"
#include "scenery/turn_off_random.h"
#include "scenery/tennis_background.h"

namespace {
using B = BackgroundBuilder;

// The templates' own stream: a background is laid out the same in every match, so it can be
// designed and checked; the game's seeded stream is left alone.
struct Lcg {
    // The whole state. Arithmetic on it wraps at 32 bits by design, and every draw advances it, so
    // one extra draw shifts all that follow.
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // Takes the upper 24 bits, because the low bits of such a generator repeat after short
        // cycles. A float holds 24 bits exactly, so the result runs from 0 to just below 1.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// The pieces of one background, merged as they are added.
class Silhouettes {
public:
    // A mirrored layout swaps left and right; the pieces keep their faces toward the outside.
    Silhouettes(uint32_t seed, bool mirrored)
        : rng{seed * 2654435761u + 12345u}, _flip(glm::scale(Matrix4x4(1), Vector3(mirrored ? -1.0f : 1.0f, 1, 1))) {
        // Unit shapes, so that a piece's dimensions can serve directly as its scale. The box is
        // centred on its origin, while the mound and the cone stand on theirs.
        _box = MeshBuilder::Box({1, 1, 1});
        _blob = MeshBuilder::Sphere(1.0f, 7, 5);
        _mound = MeshBuilder::Dome(1.0f, 7, 5);
        _cone = MeshBuilder::Cone(1, 1, 7);
    }
    // Theme functions draw from this too, in between the draws Scatter makes for positions.
    Lcg rng;

    // A box standing on the ground at (x, z), turned by yaw degrees.
    void Box(float x, float z, const Vector3& size, const Color& c, float yaw = 0, float y = 0) {
        // Applied right to left: scale, turn, then move. Here y is the height of the box's
        // underside, so a 0.35 m roof slab at y = 4 has its centre at 4.175.
        Add(*_box, glm::translate(Matrix4x4(1), Vector3(x, y + size.y * 0.5f, z)) *
                       glm::mat4_cast(Quat::Euler(0, yaw, 0)) * glm::scale(Matrix4x4(1), size),
            c);
    }
    // An ellipsoid: a tree's crown; on the ground (y 0) only its upper half, a hill, a dune,
    // a bush, since the land would cover the lower half after shading it.
    void Blob(float x, float z, const Vector3& radii, const Color& c, float y = 0) {
        // The exact comparison with 0 is what picks the half shape. For a raised blob y is the
        // centre, not the underside as in Box.
        Add(y == 0 ? *_mound : *_blob, glm::translate(Matrix4x4(1), Vector3(x, y, z)) * glm::scale(Matrix4x4(1), radii), c);
    }
    void ConeAt(float x, float z, float radius, float height, const Color& c, float y = 0) {
        Add(*_cone, glm::translate(Matrix4x4(1), Vector3(x, y, z)) * glm::scale(Matrix4x4(1), Vector3(radius, height, radius)), c);
    }
    void RoundTree(float x, float z, float h, const Color& crown, const Color& trunk) {
        // At h = 4 the trunk ends at 1.8 m and the crown spans about 1.12 to 3.84 m, so the
        // trunk's top is hidden inside it.
        Box(x, z, {0.3f, h * 0.45f, 0.3f}, trunk);
        Blob(x, z, {h * 0.3f, h * 0.34f, h * 0.3f}, crown, h * 0.62f);
    }
    void Pine(float x, float z, float h, const Color& c, const Color* cap = nullptr) {
        ConeAt(x, z, h * 0.28f, h, c);
        // The cap's tip ends 2 cm above the tree's. At the cap's base the tree has a radius of
        // 0.098 h against the cap's 0.13 h, so the cap stays outside the green all the way up and
        // their surfaces don't coincide.
        if (cap) ConeAt(x, z, h * 0.13f, h * 0.35f, *cap, h * 0.65f + 0.02f);
    }
    // Tiered stands facing the court, along x from x0 to x1 at depth z (behind the far end).
    void BackStand(float x0, float x1, float z, int tiers, const Color& seats, const Color& rim) {
        // Each tier is a solid block from the ground up, 1.4 m deep and 1 m taller than the one
        // before: three tiers from z = 21 reach z = 25.2 and a height of 3 m.
        for (int t = 0; t < tiers; ++t)
            Box((x0 + x1) * 0.5f, z + t * 1.4f + 0.7f, {x1 - x0, 1.0f + t * 1.0f, 1.4f}, t % 2 ? rim : seats);
    }
    // The same along z at a side, sign -1 left, +1 right.
    void SideStand(float side, float x, float z0, float z1, int tiers, const Color& seats, const Color& rim) {
        // x is the distance from the middle line to the stand's inner edge, positive for both
        // sides; side alone decides which way the tiers step outward.
        for (int t = 0; t < tiers; ++t)
            Box(side * (x + t * 1.4f + 0.7f), (z0 + z1) * 0.5f, {1.4f, 1.0f + t * 1.0f, z1 - z0}, t % 2 ? rim : seats);
    }
    // Places n pieces of up to `reach` metres at random outside the play area and calls f(x, z).
    template <typename F>
    void Scatter(int n, float reach, float nearZ, float farZ, float halfWidth, F f) {
        // The limit of 20 tries per piece ends the loop even when the area lies mostly inside the
        // clear zone; fewer than n pieces are placed then.
        for (int i = 0, tries = 0; i < n && tries < n * 20; ++tries) {
            float x = rng.Range(-halfWidth, halfWidth), z = rng.Range(nearZ, farZ);
            // Rejected only when inside the clear rectangle on both axes, so a piece may stand
            // beside the court at any z. A rejected spot has already used two draws.
            if (std::fabs(x) < B::kClearHalfWidth + reach && std::fabs(z) < B::kClearHalfLength + reach) continue;
            f(x, z);
            ++i;
        }
    }
    std::shared_ptr<Mesh> Finish() {
        _mesh->RecalculateBounds();
        _mesh->MarkChanged();
        return _mesh;
    }

private:
    // The flip stands leftmost and so acts last: it mirrors the piece's place and its yaw in the
    // finished layout, turning x into -x.
    void Add(const Mesh& piece, const Matrix4x4& m, const Color& c) { _mesh->Append(piece, _flip * m, &c); }
    Matrix4x4 _flip;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> _box, _blob, _mound, _cone;
};

// The theme table fills this by position, so a theme that changes the fog must also spell out sun,
// intensity and ambient. A new field belongs at the end, or the existing values slide into the
// wrong members.
struct Look {
    Color horizon, zenith, ground;
    Color sun = Color(1.0f, 0.96f, 0.88f);
    float sunIntensity = 0.85f;
    Color ambient = Color(0.50f, 0.54f, 0.62f);
    float fogStart = 40.0f, fogEnd = 160.0f;
};

const Color kTrunk = Color::Hex(0x5A4030);

// From the court outward: hedges along both sides at x = ±11.2, stands behind them from x = 13, a
// stand across the far end, and trees from z = 24 on.
void Club(Silhouettes& s) {
    const Color seat = Color::Hex(0x3E6B52), rim = Color::Hex(0x8D9A94), hedge = Color::Hex(0x2F5A3A);
    s.BackStand(-15, 15, 21.0f, 3, seat, rim);
    for (float side : {-1.0f, 1.0f}) {
        s.Box(side * 11.2f, 2.0f, {0.8f, 1.3f, 36.0f}, hedge);
        s.SideStand(side, 13.0f, -6.0f, 16.0f, 2, seat, rim);
    }
    s.Scatter(26, 2.5f, 24.0f, 70.0f, 60.0f, [&](float x, float z) {
        s.RoundTree(x, z, s.rng.Range(3.6f, 4.9f), Color::Hex(0x3F7A40), kTrunk);
    });
}

void Park(Silhouettes& s) {
    const Color a = Color::Hex(0x4E8A3E), b = Color::Hex(0x35663A), hedge = Color::Hex(0x2E5230);
    for (float side : {-1.0f, 1.0f}) s.Box(side * 11.0f, 3.0f, {0.9f, 1.0f, 30.0f}, hedge);
    // At 22 m wide it ends on the lines of the two side hedges, x = ±11.
    s.Box(0, 20.6f, {22.0f, 1.0f, 0.9f}, hedge);
    // The range starts at z = -12, alongside the court, and relies on Scatter to keep the trees
    // out of the play area.
    s.Scatter(70, 2.5f, -12.0f, 90.0f, 70.0f, [&](float x, float z) {
        s.RoundTree(x, z, s.rng.Range(3.0f, 4.9f), s.rng.Next() < 0.5f ? a : b, kTrunk);
    });
}

void Hills(Silhouettes& s) {
    const Color a = Color::Hex(0x6F9A52), b = Color::Hex(0x557F45), c = Color::Hex(0x44683C);
    const Color tones[] = {a, b, c};
    // Centres start at z = 55, and with a depth radius of up to 22 m the nearest slope can come
    // forward to z = 33.
    for (int i = 0; i < 14; ++i) {
        float z = s.rng.Range(55.0f, 150.0f), x = s.rng.Range(-150.0f, 150.0f);
        s.Blob(x, z, {s.rng.Range(25.0f, 45.0f), s.rng.Range(3.0f, 4.9f), s.rng.Range(12.0f, 22.0f)}, tones[i % 3]);
    }
    for (float side : {-1.0f, 1.0f})
        s.Blob(side * 45.0f, 10.0f, {25.0f, 4.0f, 30.0f}, b);
    s.Scatter(14, 2.0f, 22.0f, 45.0f, 40.0f, [&](float x, float z) { s.RoundTree(x, z, 4.0f, c, kTrunk); });
}

void City(Silhouettes& s) {
    const Color tones[] = {Color::Hex(0x8C8F99), Color::Hex(0xA89F8E), Color::Hex(0x6C7482)};
    const Color roof = Color::Hex(0x4A4F5A);
    for (int row = 0; row < 4; ++row) {
        // Rows lie 16 m apart and buildings are at most 10 m deep, so one row never runs into the
        // next. Within a row the step can be smaller than a building's width, and neighbours may
        // merge into one block.
        float z = 26.0f + row * 16.0f;
        for (float x = -80.0f; x < 80.0f; x += s.rng.Range(7.0f, 12.0f)) {
            float h = s.rng.Range(2.6f, 4.6f), w = s.rng.Range(5.0f, 9.0f), d = s.rng.Range(6.0f, 10.0f);
            // Next stays below 1, so the index is 0 to 2: a draw of 0.5 gives 1.5 and picks tone
            // 1.
            s.Box(x, z, {w, h, d}, tones[static_cast<int>(s.rng.Next() * 3) % 3]);
            s.Box(x, z, {w * 0.9f, 0.35f, d * 0.9f}, roof, 0, h);
        }
    }
    for (float side : {-1.0f, 1.0f})
        for (float z = -10.0f; z < 24.0f; z += 9.0f) {
            float h = s.rng.Range(2.2f, 3.4f);
            s.Box(side * 21.0f, z, {8.0f, h, 7.0f}, tones[1]);
            s.Box(side * 21.0f, z, {7.2f, 0.35f, 6.3f}, roof, 0, h);
        }
}

// Uses no random draws and is symmetric about x = 0, so a mirrored match shows the same shapes.
void Stadium(Silhouettes& s) {
    const Color seat = Color::Hex(0x2E4C7A), rim = Color::Hex(0xD9DDE3), wall = Color::Hex(0x23324A);
    s.BackStand(-20, 20, 20.5f, 4, seat, rim);
    for (float side : {-1.0f, 1.0f}) {
        s.SideStand(side, 13.0f, -6.0f, 20.0f, 3, seat, rim);
        s.Box(side * 20.0f, 24.0f, {6.0f, 4.8f, 6.0f}, wall);  // corner towers
    }
    // A low wall just in front of the far stand: it ends at z = 20.3, and the first tier begins at
    // 20.5.
    s.Box(0, 20.1f, {40.0f, 0.9f, 0.4f}, wall);
}

void Desert(Silhouettes& s) {
    const Color a = Color::Hex(0xB8734A), b = Color::Hex(0x9A5A3C), c = Color::Hex(0xD19A66);
    for (int i = 0; i < 18; ++i) {
        float z = s.rng.Range(40.0f, 140.0f), x = s.rng.Range(-140.0f, 140.0f);
        float w = s.rng.Range(10.0f, 30.0f), d = s.rng.Range(8.0f, 18.0f), h = s.rng.Range(2.8f, 4.9f);
        float yaw = s.rng.Range(-20.0f, 20.0f);
        s.Box(x, z, {w, h, d}, i % 2 ? a : b, yaw);
        // Shares the block's yaw so that it shows evenly all around: a 20 m wide block gets a 23 m
        // foot, 1.5 m more at each end.
        s.Box(x, z, {w * 1.15f, h * 0.35f, d * 1.15f}, c, yaw);  // the scree at its foot
    }
    s.Scatter(20, 1.5f, 21.0f, 50.0f, 50.0f, [&](float x, float z) {
        s.Blob(x, z, {s.rng.Range(1.5f, 3.0f), s.rng.Range(0.6f, 1.4f), s.rng.Range(1.5f, 3.0f)}, b);
    });
}

void Forest(Silhouettes& s) {
    const Color a = Color::Hex(0x2F5A3C), b = Color::Hex(0x23472F), c = Color::Hex(0x3B6B45);
    const Color tones[] = {a, b, c};
    // Counts only the trees actually placed, since Scatter doesn't call the function for a
    // rejected spot, so the three tones alternate evenly.
    int i = 0;
    s.Scatter(120, 1.5f, -15.0f, 80.0f, 70.0f, [&](float x, float z) {
        s.Pine(x, z, s.rng.Range(3.5f, 4.9f), tones[i++ % 3]);
    });
}

void Seaside(Silhouettes& s) {
    const Color sand = Color::Hex(0xE0C68E), dune = Color::Hex(0xC9AD74), sea = Color::Hex(0x3C8DB5);
    const Color huts[] = {Color::Hex(0xE5484D), Color::Hex(0xF2F2F2), Color::Hex(0x3A6EA5), Color::Hex(0xFFD23F)};
    // A slab 2 cm thick whose top lies just above y = 0. It covers z = 40 to 150, which includes
    // the sailboat's course at z = 60.
    s.Box(0, 95.0f, {400.0f, 0.02f, 110.0f}, sea, 0, 0.0f);
    for (int i = 0; i < 10; ++i)
        s.Blob(-90.0f + i * 20.0f + s.rng.Range(-4.0f, 4.0f), s.rng.Range(28.0f, 36.0f),
               {s.rng.Range(9.0f, 14.0f), s.rng.Range(1.5f, 3.0f), 6.0f}, i % 2 ? sand : dune);
    for (int i = 0; i < 9; ++i) {
        float x = -24.0f + i * 6.0f;
        s.Box(x, 22.5f, {2.2f, 2.4f, 2.2f}, huts[i % 4]);
        // The roof starts where the 2.4 m walls end and overhangs them by 15 cm on each side.
        s.Box(x, 22.5f, {2.5f, 0.3f, 2.5f}, Color::Hex(0x8A6A48), 0, 2.4f);
    }
    for (float side : {-1.0f, 1.0f})
        for (float z = -8.0f; z < 20.0f; z += 7.0f)
            s.Blob(side * s.rng.Range(14.0f, 18.0f), z, {3.0f, 1.2f, 3.0f}, dune);
}

void EveningTown(Silhouettes& s) {
    const Color walls[] = {Color::Hex(0x5B4E63), Color::Hex(0x6E5A5A), Color::Hex(0x4C5670)};
    const Color roof = Color::Hex(0x3A2F3F), window = Color::Hex(0xF2C46B);
    auto house = [&](float x, float z, float yaw) {
        // Width and height are drawn before the wall tone; swapping these draws would change the
        // whole town.
        float w = s.rng.Range(4.0f, 6.5f), h = s.rng.Range(2.4f, 3.2f);
        s.Box(x, z, {w, h, 4.5f}, walls[static_cast<int>(s.rng.Next() * 3) % 3], yaw);
        // A roof slab and a lit window toward the court.
        s.Box(x, z, {w * 0.72f, 1.2f, 4.3f}, roof, yaw, h);
        s.Box(x, z - 2.3f, {0.7f, 0.7f, 0.1f}, window, yaw, h * 0.45f);
    };
    // The step of at least 7 m exceeds the widest house, 6.5 m, so the houses in a row stay apart.
    for (int row = 0; row < 3; ++row)
        for (float x = -70.0f; x < 70.0f; x += s.rng.Range(7.0f, 10.0f)) house(x, 24.0f + row * 12.0f, 0);
    for (float side : {-1.0f, 1.0f})
        for (float z = -8.0f; z < 20.0f; z += 8.0f) house(side * 18.0f, z, 90.0f);
}

void Winter(Silhouettes& s) {
    const Color snow = Color::Hex(0xEEF2F6), shade = Color::Hex(0xC9D3DE), pine = Color::Hex(0x2C4A3C);
    for (int i = 0; i < 14; ++i) {
        float z = s.rng.Range(50.0f, 150.0f), x = s.rng.Range(-150.0f, 150.0f);
        s.Blob(x, z, {s.rng.Range(25.0f, 45.0f), s.rng.Range(3.0f, 4.9f), s.rng.Range(12.0f, 22.0f)}, i % 2 ? snow : shade);
    }
    // The address of a local is fine here, as Scatter calls the function before it returns and
    // Pine only reads the colour during the call.
    s.Scatter(60, 1.5f, -12.0f, 60.0f, 60.0f, [&](float x, float z) { s.Pine(x, z, s.rng.Range(3.5f, 4.9f), pine, &snow); });
}

// A renderer of its own for a piece that moves, in the background's material.
GameObject* Prop(const char* name, Transform* parent, const Vector3& at, std::shared_ptr<Mesh> mesh,
                 const std::shared_ptr<Material>& mat) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    // Done before the pointer is moved into the filter, after which mesh is empty. Callers append
    // pieces and leave the bounds to this.
    mesh->RecalculateBounds();
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return go;
}

// A windmill on the hills, turning at its own pace each match.
void HillsProps(Transform* root, const std::shared_ptr<Material>& mat) {
    // Props are placed directly and take no part in the mirroring, so the hub is at x = 24 in
    // either layout. At 3.3 m high it matches the tower, whose box reaches from the hub down to
    // the ground.
    const Vector3 hub(24.0f, 3.3f, 40.0f);
    auto tower = std::make_shared<Mesh>();
    const Color wall = Color::Hex(0xE8E2D4), cap = Color::Hex(0x7A4B3A), sail = Color::Hex(0xF4F1EA);
    auto box = MeshBuilder::Box({1, 1, 1});
    tower->Append(*box, glm::translate(Matrix4x4(1), Vector3(0, -1.65f, 0.6f)) * glm::scale(Matrix4x4(1), Vector3(1.4f, 3.3f, 1.4f)), &wall);
    tower->Append(*box, glm::translate(Matrix4x4(1), Vector3(0, 0.1f, 0.6f)) * glm::scale(Matrix4x4(1), Vector3(1.6f, 0.5f, 1.6f)), &cap);
    Prop("Windmill", root, hub, tower, mat);
    auto blades = std::make_shared<Mesh>();
    for (int i = 0; i < 4; ++i)
        blades->Append(*box, glm::mat4_cast(Quat::Euler(0, 90.0f * i, 0)) * glm::translate(Matrix4x4(1), Vector3(0.8f, 0, 0)) *
                                 glm::scale(Matrix4x4(1), Vector3(1.5f, 0.06f, 0.35f)), &sail);
    // The blades' own vertical axis points at the court, so turning about it spins the sails.
    GameObject* b = Prop("WindmillBlades", root, hub + Vector3(0, 0, -0.3f), blades, mat);
    b->transform()->SetLocalEulerAngles({-90.0f, 0, 0});
    auto* turn = b->AddComponent<Rotate>();
    auto* speed = b->AddComponent<SetRandomRotationSpeed>();
    // The speed component works on the Rotate given to it here, so that one is added first.
    speed->_rotate = turn;
    speed->_min = 0.4f;
    speed->_max = 1.6f;
}

// A sailing boat crossing the bay, there in most matches.
void SeasideProps(Transform* root, const std::shared_ptr<Material>& mat) {
    auto boat = std::make_shared<Mesh>();
    const Color hull = Color::Hex(0x6B3E2E), sail = Color::Hex(0xF7F4EC);
    auto box = MeshBuilder::Box({1, 1, 1});
    boat->Append(*box, glm::translate(Matrix4x4(1), Vector3(0, 0.3f, 0)) * glm::scale(Matrix4x4(1), Vector3(4.0f, 0.6f, 1.3f)), &hull);
    // The sail spans y = 0.6 to 3.8, starting exactly on top of the hull.
    boat->Append(*box, glm::translate(Matrix4x4(1), Vector3(0.2f, 2.2f, 0)) * glm::scale(Matrix4x4(1), Vector3(2.2f, 3.2f, 0.08f)), &sail);
    GameObject* b = Prop("Sailboat", root, {-30.0f, 0, 60.0f}, boat, mat);
    b->AddComponent<MoveTransform>()->SetSpeed({0.5f, 0, 0});
    b->AddComponent<TurnOffRandom>()->_value = 0.3f;
}

// One row of the table. A row's position is the background's index and also determines its seed,
// so reordering rows changes their random layouts as well as their numbers.
struct Theme {
    void (*build)(Silhouettes&);
    Look look;
    // Stays null for a theme without moving pieces; Build checks for that.
    void (*props)(Transform*, const std::shared_ptr<Material>&) = nullptr;
};

// Skies deepen toward the zenith from a horizon the fog shares, so the land melts into it.
const Theme kThemes[TennisBackground::Count] = {
    {Club, {Color::Hex(0xDCE8F2), Color::Hex(0x5E93CC), Color::Hex(0x6E8F5A)}},
    {Park, {Color::Hex(0xE3EDE6), Color::Hex(0x6FA3D6), Color::Hex(0x6A9456), Color(1.0f, 0.97f, 0.86f), 0.9f}},
    {Hills,
     {Color::Hex(0xF1E6CF), Color::Hex(0x7BA6D4), Color::Hex(0x7A9A58), Color(1.0f, 0.9f, 0.74f), 0.9f,
      Color(0.55f, 0.54f, 0.56f)},
     HillsProps},
    {City, {Color::Hex(0xD7DBE0), Color::Hex(0x7D93AD), Color::Hex(0x7C8A72), Color(0.95f, 0.95f, 0.95f), 0.75f,
            Color(0.55f, 0.57f, 0.62f), 35.0f, 140.0f}},
    {Stadium, {Color::Hex(0xF2C9A0), Color::Hex(0x4B4A82), Color::Hex(0x5E7D4E), Color(1.0f, 0.82f, 0.62f), 0.8f,
               Color(0.50f, 0.48f, 0.60f)}},
    {Desert, {Color::Hex(0xF3E3C3), Color::Hex(0x6FA0D0), Color::Hex(0xC9A66B), Color(1.0f, 0.95f, 0.82f), 0.95f,
              Color(0.58f, 0.54f, 0.52f), 45.0f, 180.0f}},
    {Forest, {Color::Hex(0xCFDCD6), Color::Hex(0x6D8FA8), Color::Hex(0x557A48), Color(0.95f, 0.97f, 0.92f), 0.75f,
              Color(0.48f, 0.54f, 0.56f), 30.0f, 120.0f}},
    {Seaside,
     {Color::Hex(0xE6F0F5), Color::Hex(0x4F9AD8), Color::Hex(0xD8BE88), Color(1.0f, 0.98f, 0.9f), 0.95f,
      Color(0.56f, 0.60f, 0.66f), 45.0f, 190.0f},
     SeasideProps},
    {EveningTown, {Color::Hex(0xF0B58A), Color::Hex(0x3B3F7A), Color::Hex(0x56704A), Color(1.0f, 0.76f, 0.55f), 0.7f,
                   Color(0.46f, 0.45f, 0.60f)}},
    {Winter, {Color::Hex(0xE4E9EE), Color::Hex(0x9AAFC4), Color::Hex(0xDDE3E8), Color(0.95f, 0.97f, 1.0f), 0.7f,
              Color(0.60f, 0.63f, 0.68f), 30.0f, 130.0f}},
};

// The land is the match scene's; a background gives it its colour.
void TintGround(const Color& c) {
    GameObject* ground = GameObject::Find("Ground");
    auto* r = ground ? ground->GetComponent<MeshRenderer>() : nullptr;
    // Without a ground object, a renderer or a material, the land simply keeps its look.
    if (!r || !r->sharedMaterial()) return;
    // Tints a copy, because the shared material may be in use by other renderers, which would
    // change colour too.
    auto m = std::make_shared<Material>(*r->sharedMaterial());
    m->color = c;
    r->SetSharedMaterial(m);
}
}  // namespace

GameObject* BackgroundBuilder::Build(int index) {
    // Returns before the mirror draw, so a bad index leaves the Random stream where it was.
    if (index < 0 || index >= TennisBackground::Count) return nullptr;
    const Theme& theme = kThemes[index];
    GameObject* root = GameObject::Create("TennisBackground" + std::to_string(index));
    // The layout is designed (its own stream); whether it shows mirrored is the match's draw,
    // made into the mesh rather than a negative scale, so back faces stay culled.
    const bool mirrored = Random::value() > 0.5f;
    if (mirrored) Log::Write("Background mirrored: TennisBackground" + std::to_string(index));
    // The same index gives the same seed in each match; adding 1 keeps the seed of background 0
    // from being zero.
    Silhouettes s(static_cast<uint32_t>(index) + 1u, mirrored);
    theme.build(s);
    GameObject* shapes = GameObject::Create("Silhouettes", root->transform());
    // Taken only after the theme has added its pieces, since Finish computes the bounds from what
    // has been merged so far.
    shapes->AddComponent<MeshFilter>()->mesh = s.Finish();
    // White, because the colours come with the pieces; this one material serves the merged mesh
    // and the props.
    auto mat = std::make_shared<Material>(ShaderKind::Lit, Color::White());
    mat->name = "Background";
    shapes->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    if (theme.props) theme.props(root->transform(), mat);

    const Look& l = theme.look;
    auto* light = root->AddComponent<AmbientLightSettings>();
    light->UseSkyGradient(l.horizon, l.zenith);
    light->lightDirectionalColor = l.sun;
    light->lightDirectionalIntensity = l.sunIntensity;
    light->ambientLight = l.ambient;
    light->fogStart = l.fogStart;
    light->fogEnd = l.fogEnd;
    TintGround(l.ground);
    return root;
}

void BackgroundBuilder::Register() {
    for (int i = 0; i < TennisBackground::Count; ++i)
        Resources::Register(TennisBackground::TemplatePath(i), [i] { return Build(i); });
}
