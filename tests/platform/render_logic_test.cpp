// Renderer logic that needs no GPU: sorting, batching keys, mesh storage, pixels, fog, materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <vector>

#include "content/meshes/mesh_builder.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_view.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/render/sky_band.h"
#include "platform/render/texture2d.h"
#include "tests/test_support.h"

namespace {
// Each call builds a new Mesh, so two calls give equal geometry in different objects, and the
// batching tests below count them as different meshes.
std::shared_ptr<Mesh> Tri() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2});
    return m;
}
// Moves along z and nothing else. The depth a draw is sorted by is passed to Add separately, so
// this matrix has no say in the expected order.
Matrix4x4 At(float z) { return glm::translate(Matrix4x4(1.0f), Vector3(0, 0, z)); }
}  // namespace

TEST(DrawListTest, OpaqueFrontToBackThenTransparentBackToFront) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int i = 0; i < 6; ++i) meshes.push_back(Tri());
    Material opaque(ShaderKind::Lit), glass(ShaderKind::Unlit);
    glass.blend = BlendMode::Alpha;
    DrawList list;
    // Both lists are out of order on purpose. Opaque 5, 1, 3 must come out as 1, 3, 5 and glass 1,
    // 5, 3 as 5, 3, 1, with the glass after the opaque items though one of its depths ties for
    // nearest.
    const float opaqueDepths[] = {5, 1, 3}, glassDepths[] = {1, 5, 3};
    for (int i = 0; i < 3; ++i) list.Add(meshes[i].get(), &opaque, At(0), opaqueDepths[i]);
    for (int i = 0; i < 3; ++i) list.Add(meshes[3 + i].get(), &glass, At(0), glassDepths[i]);
    list.Finish();
    std::vector<float> order;
    for (const DrawItem& d : list.items()) order.push_back(d.depth);
    EXPECT_EQ(order, (std::vector<float>{1, 3, 5, 5, 3, 1}));
    // Index 2 is the last opaque item and index 3 the first transparent one. Both have depth 5, so
    // the flag alone tells them apart.
    EXPECT_FALSE(list.items()[2].transparent);
    EXPECT_TRUE(list.items()[3].transparent);
    EXPECT_EQ(list.batches().size(), 6u);  // six meshes: nothing to share
    EXPECT_EQ(list.opaqueBatchCount(), 3u);
}

TEST(DrawListTest, EqualMeshAndMaterialStateShareOneBatchWhateverTheColour) {
    auto mesh = Tri();
    // Held by pointer so that a material keeps its address while the vector grows; the list is
    // handed raw pointers to them.
    std::vector<std::unique_ptr<Material>> mats;
    DrawList list;
    // Red rises from 0 to 39/40 while the depth falls from 40 to 1, so the items go in back to
    // front and Finish has to turn them round.
    for (int i = 0; i < 40; ++i) {
        mats.push_back(std::make_unique<Material>(ShaderKind::Lit, Color(i / 40.0f, 0, 0)));
        list.Add(mesh.get(), mats.back().get(), At(static_cast<float>(i)), static_cast<float>(40 - i));
    }
    list.Finish();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].count, 40u);
    // Within the batch, front to back; the colour travels with each item.
    EXPECT_FLOAT_EQ(list.items().front().depth, 1.0f);
    // The nearest item is the one added last: i = 39 gives depth 40 - 39 = 1 and red 39/40.
    EXPECT_FLOAT_EQ(list.items().front().color.r, 39 / 40.0f);
}

TEST(DrawListTest, OpaqueGroupsBatchAcrossDepthButTransparentOnlyWhenAdjacent) {
    auto a = Tri(), b = Tri();
    Material m(ShaderKind::Lit), t(ShaderKind::Unlit);
    t.blend = BlendMode::Alpha;
    DrawList opaque;
    // Strict depth order would be a, b, a and need three batches. Two are expected, so opaque
    // items are grouped first and the groups are then ordered by their nearest member.
    opaque.Add(a.get(), &m, At(0), 1);
    opaque.Add(b.get(), &m, At(0), 2);
    opaque.Add(a.get(), &m, At(0), 3);
    opaque.Finish();
    ASSERT_EQ(opaque.batches().size(), 2u);
    EXPECT_EQ(opaque.batches()[0].count, 2u);  // both a's, whose nearest is the nearest of all
    EXPECT_EQ(opaque.items()[0].mesh, a.get());

    DrawList glass;
    // Already back to front at 3, 2, 1, with b between the two a's, so no neighbours share a key
    // and three items make three batches.
    glass.Add(a.get(), &t, At(0), 3);
    glass.Add(b.get(), &t, At(0), 2);
    glass.Add(a.get(), &t, At(0), 1);
    glass.Finish();
    EXPECT_EQ(glass.batches().size(), 3u);  // merging the a's would break back-to-front order
}

TEST(DrawListTest, BatchKeyFollowsTextureBlendAndMeshButNotColour) {
    auto mesh = Tri(), other = Tri();
    auto tex = std::make_shared<Texture2D>(2, 2);
    Material base(ShaderKind::Lit);
    // The variants are copies of base that differ in colour alone or in one other property, so a
    // changed key can be put down to that property.
    Material recoloured = base;
    recoloured.SetColor("_Color", Color(0, 1, 0));
    recoloured.SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f));
    Material textured = base;
    textured.mainTexture = tex;
    Material blended = base;
    blended.blend = BlendMode::Additive;
    Material unlit = base;
    unlit.shader = ShaderKind::Unlit;
    // Key takes just the mesh and the material, so it can be compared here without building a
    // list.
    const uint64_t k = DrawList::Key(mesh.get(), &base);
    EXPECT_EQ(DrawList::Key(mesh.get(), &recoloured), k);
    EXPECT_NE(DrawList::Key(mesh.get(), &textured), k);
    EXPECT_NE(DrawList::Key(mesh.get(), &blended), k);
    EXPECT_NE(DrawList::Key(mesh.get(), &unlit), k);
    EXPECT_NE(DrawList::Key(other.get(), &base), k);
}

TEST(DrawListTest, LongRunsAreCutAtTheInstanceLimit) {
    auto mesh = Tri();
    Material m(ShaderKind::Lit);
    DrawList list;
    // Every item has the same key, so the instance limit is the one thing that can split the run:
    // a full batch comes first and the 10 left over follow.
    const uint32_t n = DrawList::kMaxBatch + 10;
    for (uint32_t i = 0; i < n; ++i) list.Add(mesh.get(), &m, At(0), static_cast<float>(i));
    list.Finish();
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].count, DrawList::kMaxBatch);
    EXPECT_EQ(list.batches()[1].count, 10u);
}

TEST(DrawListTest, RebuildingEachFrameKeepsItsStorage) {
    auto mesh = Tri();
    Material m(ShaderKind::Lit);
    DrawList list;
    // Room for 64 covers the 50 items added per frame, so the array has no need to grow and move.
    list.Reserve(64);
    for (int i = 0; i < 50; ++i) list.Add(mesh.get(), &m, At(0), 1);
    list.Finish();
    // The address can match later only if Clear keeps the capacity and Finish sorts without
    // leaving the items in another array.
    const DrawItem* before = list.items().data();
    list.Clear();
    for (int i = 0; i < 50; ++i) list.Add(mesh.get(), &m, At(0), 1);
    list.Finish();
    EXPECT_EQ(list.items().data(), before);
}

// Merged, each small plain piece's triangles stand where its own instanced draw put them, in
// the colour that draw shaded; pieces the merge cannot carry keep their own draws.
TEST(DrawListTest, MergedPiecesLandWhereTheirOwnDrawsPutThem) {
    // The three normals differ and have unit length (0.6² + 0.8² = 1), so a normal that is turned
    // or scaled wrongly shows up in the comparison further down. The first vertex takes its own
    // colour, to tell vertex colour from material tint.
    auto tri = [](const Color& vertexColour) {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        m->SetNormals({{0, 0, -1}, {0, 0.6f, -0.8f}, {0.6f, 0, -0.8f}});
        m->SetColors({vertexColour, Color::White(), Color::White()});
        m->SetTriangles({0, 1, 2});
        return m;
    };
    auto plain = tri(Color(0.5f, 1, 1)), pictured = tri(Color::White()), mirrored = tri(Color::White()),
         lamp = tri(Color::White());
    // A one-pixel texture gives the same colour at every texture coordinate, so it can be folded
    // into the vertex colours. The 2x2 picture below cannot.
    auto onePixel = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24);
    onePixel->SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f));
    auto picture = std::make_shared<Texture2D>(2, 2);
    auto big = std::make_shared<Mesh>();
    // One vertex over the limit for a merged piece. The contents do not matter, as the count alone
    // has to keep it out.
    big->Resize(PieceMerger::kMaxVertices + 1, 3);

    // Red and white can be merged. The other three each have one property that rules it out: a
    // texture of several pixels, an emission colour, or transparency.
    Material red(ShaderKind::Lit, Color(1, 0.2f, 0.2f)), white(ShaderKind::Lit), textured(ShaderKind::Lit),
        glowing(ShaderKind::Lit), glass(ShaderKind::Lit);
    white.mainTexture = onePixel;
    textured.mainTexture = picture;
    glowing.SetColor("_EmissionColor", Color(0.3f, 0.3f, 0.3f));
    glass.blend = BlendMode::Alpha;
    // Read from the right: scale, then rotate, then move. The uneven scale (2, 1, 0.5) matters,
    // because normals multiplied by this matrix as they are would no longer stand square to the
    // surface.
    const Matrix4x4 turned = glm::translate(Matrix4x4(1), Vector3(1, 2, 3)) * glm::mat4_cast(Quat::Euler(0, 40, 10)) *
                             glm::scale(Matrix4x4(1), Vector3(2, 1, 0.5f));
    // Mirrors x before moving to z = 4. The negative determinant reverses the winding, which the
    // merge has to undo.
    const Matrix4x4 flipped = glm::scale(At(4), Vector3(-1, 1, 1));
    // The arguments of one Add call, kept so that the checks below can work out the expected
    // vertices from the same values.
    struct Piece {
        Mesh* mesh;
        const Material* material;
        Matrix4x4 model;
        float depth;
    };
    // Three different meshes, so the pieces could not share an instanced draw; one batch for all
    // three can come only from merging.
    const Piece merged[] = {{plain.get(), &red, turned, 1}, {pictured.get(), &white, At(2), 2}, {mirrored.get(), &red, flipped, 3}};
    const Piece kept[] = {{pictured.get(), &textured, At(5), 5}, {lamp.get(), &glowing, At(6), 6}, {big.get(), &red, At(7), 7}};
    DrawList list;
    // Set once. The second frame below expects merging to be still on after Clear.
    list.SetMergingPieces(true);
    for (const Piece& p : merged) list.Add(p.mesh, p.material, p.model, p.depth);
    for (const Piece& p : kept) list.Add(p.mesh, p.material, p.model, p.depth);
    // Nearer than everything else at 0.5, and still expected last, because transparent items
    // follow the opaque ones whatever their depth.
    list.Add(plain.get(), &glass, At(0), 0.5f);
    list.Finish();

    // The merged draw first (where its nearest piece was), the three it cannot carry, the glass.
    ASSERT_EQ(list.batches().size(), 5u);
    EXPECT_EQ(list.opaqueBatchCount(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.items()[1 + i].mesh, kept[i].mesh);
    EXPECT_TRUE(list.items()[4].transparent);
    const DrawItem& m = list.items()[0];
    EXPECT_FLOAT_EQ(m.depth, 1.0f);
    // The merged vertices already hold world positions, so any other model matrix would move them
    // a second time.
    EXPECT_EQ(m.model, Matrix4x4(1.0f));
    ASSERT_EQ(m.mesh->vertexCount(), 9u);
    ASSERT_EQ(m.mesh->indexCount(), 9u);
    // Read back from the texture, so the expected tint is the stored 8-bit value and not the float
    // that was written.
    const Color texel = onePixel->GetPixel(0, 0);
    for (int p = 0; p < 3; ++p) {
        const Piece& piece = merged[p];
        const glm::mat3 r(piece.model);
        // The squared lengths of the model's columns, which are its squared scales as there is no
        // shear. Dividing a normal by them and then multiplying by r leaves the rotation and one
        // over the scale. For a scale of 2 that is 2 / 4 = 1/2, and a mirrored axis keeps its
        // sign: -1 / 1 = -1.
        const Vector3 s2(glm::dot(r[0], r[0]), glm::dot(r[1], r[1]), glm::dot(r[2], r[2]));
        Color tint = piece.material->color;
        if (piece.material == &white) tint = {texel.r, texel.g, texel.b, 1};
        for (int v = 0; v < 3; ++v) {
            // Pieces lie in the merged mesh in the order they were added, three vertices apiece,
            // so vertex 1 of piece 2 is at 7.
            const size_t at = static_cast<size_t>(p * 3 + v);
            const Vector3 where = Vector3(piece.model * Vector4(piece.mesh->vertices()[v], 1));
            const Vector3 normal = glm::normalize(r * (piece.mesh->normals()[v] / s2));
            const Color own = piece.mesh->colors()[v];
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(m.mesh->vertices()[at][k], where[k], 1e-5f) << "piece " << p << " vertex " << v;
                EXPECT_NEAR(m.mesh->normals()[at][k], normal[k], 1e-5f) << "piece " << p << " vertex " << v;
            }
            // The expected colour is vertex colour times tint. For the first vertex of the plain
            // piece under red, that is 0.5 * 1 = 0.5 in red and 1 * 0.2 = 0.2 in blue.
            EXPECT_NEAR(m.mesh->colors()[at].r, own.r * tint.r, 1e-6f) << "piece " << p << " vertex " << v;
            EXPECT_NEAR(m.mesh->colors()[at].b, own.b * tint.b, 1e-6f) << "piece " << p << " vertex " << v;
        }
    }
    // The mirrored piece's winding is turned back, so its face still faces the camera.
    const auto& t = m.mesh->triangles();
    // Indices are shifted by the vertices that come before: the first piece keeps 0, 1, 2 and the
    // second becomes 3, 4, 5.
    EXPECT_EQ((std::vector<uint32_t>(t.begin(), t.begin() + 6)), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    // The shift here is 6, and the last two corners are swapped, so 0, 1, 2 becomes 6, 8, 7.
    EXPECT_EQ((std::vector<uint32_t>(t.begin() + 6, t.end())), (std::vector<uint32_t>{6, 8, 7}));

    // The next frame rebuilds the merged mesh in the same storage, not on top of the last one.
    const Vector3* storage = m.mesh->vertices().data();
    // Copied out now because m refers to an item of the list, which Clear is about to drop.
    Mesh* mergedMesh = m.mesh;
    list.Clear();
    for (const Piece& p : merged) list.Add(p.mesh, p.material, p.model, p.depth);
    list.Finish();
    EXPECT_EQ(list.items()[0].mesh, mergedMesh);
    // Nine again; appending to the last frame's vertices would give 18.
    EXPECT_EQ(mergedMesh->vertexCount(), 9u);
    EXPECT_EQ(mergedMesh->vertices().data(), storage);
}

TEST(MeshTest, SameSizeRebuildReusesEveryArray) {
    Mesh m;
    std::vector<Vector3> v(100, Vector3(1));
    // Every index is 0, which is in range for the 100 vertices. This test depends on array sizes,
    // not on shapes.
    std::vector<uint32_t> t(300, 0);
    std::vector<Color> c(100, Color::White());
    m.SetVertices(v);
    m.SetTriangles(t);
    m.SetColors(c);
    const Vector3* vp = m.vertices().data();
    const uint32_t* tp = m.triangles().data();
    // Asking for the interleaved copy here makes sure it exists, so the later call has storage to
    // reuse.
    const auto* ip = m.Interleaved().data();
    const uint32_t version = m.version();
    // New positions at the same count: the arrays may stay where they are, but the interleaved
    // copy has to be filled again.
    v.assign(100, Vector3(2));
    m.SetVertices(v);
    m.SetTriangles(t);
    m.SetColors(c);
    EXPECT_EQ(m.vertices().data(), vp);
    EXPECT_EQ(m.triangles().data(), tp);
    EXPECT_EQ(m.Interleaved().data(), ip);
    EXPECT_GT(m.version(), version);
    EXPECT_FLOAT_EQ(m.Interleaved()[5].px, 2.0f);  // the interleaved copy follows the change
    // Shrinking and clearing keep storage too.
    m.Resize(10, 30);
    // Goes down to 10 vertices, then to none, then back to 100. The old address survives only if
    // neither step gives up capacity.
    m.Clear();
    m.Resize(100, 300);
    EXPECT_EQ(m.vertices().data(), vp);
}

TEST(MeshTest, RecalculatedNormalsPointOutOfEveryProceduralSolid) {
    const std::shared_ptr<Mesh> solids[] = {MeshBuilder::Box({1, 2, 3}), MeshBuilder::Sphere(0.5f),
                                            MeshBuilder::Capsule(0.3f, 1.5f), MeshBuilder::Cylinder(0.4f, 1.0f),
                                            MeshBuilder::Dome(0.5f, 7, 5)};
    for (const auto& s : solids) {
        ASSERT_GT(s->indexCount(), 0u);
        const auto& v = s->vertices();
        const auto& t = s->triangles();
        int outward = 0, faces = 0;
        // Written as i + 2 < size because size() - 2 would wrap round to a huge number for an
        // empty mesh.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            Vector3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // The length of the cross product is twice the triangle's area. Near zero its
            // direction is mostly rounding error, so such a face is left out of both counts.
            if (glm::length(n) < 1e-7f) continue;  // pole slivers
            ++faces;
            // The face's centre, seen as a direction from the origin, stands for outward. That
            // holds for convex shapes built around the origin; a solid placed elsewhere would need
            // its own centre subtracted first.
            outward += glm::dot(n, (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f) > 0 ? 1 : 0;
        }
        EXPECT_EQ(outward, faces);
    }
    // Flat shapes have no inside, so the rule for them is that every face points up. The braced
    // list lives as long as the loop, which keeps these meshes alive.
    for (const auto& flat : {MeshBuilder::Plane(2, 2, 3, 3), MeshBuilder::Disc(1), MeshBuilder::Ring(0.5f, 1)}) {
        const auto& v = flat->vertices();
        const auto& t = flat->triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3)
            EXPECT_GT(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.0f);
    }
}

TEST(MeshTest, LathedSolidsAreClosedAndHaveNoTriangleWithoutArea) {
    // Every edge of a closed surface is shared by exactly two triangles; points are matched by
    // position, as the seam and the poles repeat them with other texture coordinates.
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    };
    // Radii run from 0.045 to 40 and the divisions from fine to very coarse, so the area check
    // below has to work at any size.
    const Case cases[] = {{"sphere", MeshBuilder::Sphere(0.5f, 14, 9)},
                          {"coarse sphere", MeshBuilder::Sphere(40.0f, 5, 3)},
                          {"capsule", MeshBuilder::Capsule(0.045f, 0.5f, 6, 2)},
                          {"one-ring capsule", MeshBuilder::Capsule(0.3f, 1.5f, 4, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& v = c.mesh->vertices();
        const auto& t = c.mesh->triangles();
        // Maps each vertex to the number of its distinct position, so vertices repeated at a seam
        // or pole count as one point when edges are matched.
        std::vector<int> point(v.size());
        std::vector<Vector3> points;
        for (size_t i = 0; i < v.size(); ++i) {
            size_t k = 0;
            while (k < points.size() && glm::length(points[k] - v[i]) > 1e-4f) ++k;
            // The search ran to the end without a match, so this position is new and takes the
            // next number, which k already holds.
            if (k == points.size()) points.push_back(v[i]);
            point[i] = static_cast<int>(k);
        }
        std::map<std::pair<int, int>, int> edges;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
            // The area limit scales with the square of the longest side, so it judges shape and
            // not size: a side of 0.01 asks for more than 1e-8, a side of 10 for more than 0.01.
            const float longest = std::max({glm::length(b - a), glm::length(d - b), glm::length(a - d)});
            EXPECT_GT(glm::length(glm::cross(b - a, d - a)), 1e-4f * longest * longest)
                << "triangle " << i / 3 << " has no area";
            // The remainder closes the loop, giving the edges 0-1, 1-2 and 2-0.
            for (int e = 0; e < 3; ++e) {
                const int from = point[t[i + e]], to = point[t[i + (e + 1) % 3]];
                // Smaller number first, because two neighbouring triangles run along their shared
                // edge in opposite directions and must land on the same key. A new key starts from
                // zero.
                ++edges[{std::min(from, to), std::max(from, to)}];
            }
        }
        // Without this, a mesh with no triangles would pass, as the loop below would have nothing
        // to check.
        ASSERT_FALSE(edges.empty());
        // One use would mean a hole beside the edge, three or more an extra face. The numbers
        // printed are those of the merged points, not vertex indices.
        for (const auto& [edge, uses] : edges) EXPECT_EQ(uses, 2) << "edge " << edge.first << "-" << edge.second;
    }
}

TEST(MeshTest, ADomeIsExactlyTheSpheresPartAboveTheGround) {
    // Odd rings put a band across the equator, cut where its facet meets y = 0; even ones a ring on it.
    struct Case {
        int rings;
        float baseRadius;
    };
    // Five rings are 36 degrees apart, so the two nearest the equator lie at 18 degrees (PI / 10)
    // on either side. The facet between them is upright and meets y = 0 at 2 cos 18° = 1.902.
    // Three rings give 30 degrees and 1.732; four have a ring on the equator itself, at the full
    // 2.
    const Case cases[] = {{5, 2.0f * std::cos(Mathf::PI / 10)}, {4, 2.0f}, {3, 2.0f * std::cos(Mathf::PI / 6)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rings);
        const auto dome = MeshBuilder::Dome(2.0f, 7, c.rings), sphere = MeshBuilder::Sphere(2.0f, 7, c.rings);
        int above = 0;
        for (const Vector3& p : sphere->vertices()) {
            // An equator point that rounds to just under zero is skipped here. The base radius
            // check further down still covers that ring.
            if (p.y < 0) continue;
            ++above;
            bool kept = false;
            for (const Vector3& q : dome->vertices()) kept = kept || glm::length(p - q) < 1e-5f;
            EXPECT_TRUE(kept) << "a point of the sphere above the ground is the dome's too";
        }
        ASSERT_GT(above, 0);
        // The start of 1 lies above the ground, so the dome must really reach down to 0 to pass.
        // Base stays 0, and fails its check, if no vertex lies at ground level.
        float lowest = 1, base = 0;
        for (const Vector3& q : dome->vertices()) {
            lowest = std::min(lowest, q.y);
            if (std::fabs(q.y) < 1e-5f) base = std::max(base, std::hypot(q.x, q.z));
        }
        EXPECT_NEAR(lowest, 0.0f, 1e-5f) << "nothing under the ground";
        EXPECT_NEAR(base, c.baseRadius, 1e-4f) << "it meets the ground where the sphere does";
        // Matching points alone would also let a whole sphere through but for the height check; a
        // lower index count shows that faces were dropped too.
        EXPECT_LT(dome->indexCount(), sphere->indexCount());
    }
}

TEST(TextureTest, PixelsReadBackAsWrittenInBothFormats) {
    struct Case {
        TextureFormat format;
        Color write, expect;
    };
    // Channels are stored in eight bits, rounded to nearest: 0.5 * 255 = 127.5 becomes 128 and
    // 0.25 * 255 = 63.75 becomes 64. RGB24 has no alpha, so the 0.1 written is lost and reads back
    // as 1.
    const Case cases[] = {
        {TextureFormat::RGBA32, Color(1, 0.5f, 0, 0.25f), Color(1, 128 / 255.0f, 0, 64 / 255.0f)},
        {TextureFormat::RGB24, Color(0.2f, 0.4f, 0.6f, 0.1f), Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1)},
    };
    for (const Case& c : cases) {
        // The picture is not square and the pixel is off its diagonal, so a mix-up of x and y, or
        // of width and height, would touch a different pixel.
        Texture2D t(4, 3, c.format);
        t.SetPixel(2, 1, c.write);
        Color got = t.GetPixel(2, 1);
        EXPECT_NEAR(got.r, c.expect.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expect.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expect.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expect.a, 1e-6f);
        EXPECT_EQ(t.GetPixel(0, 0), Color::White());  // a fresh texture is white
    }
}

TEST(TextureTest, ReadsOutsideThePictureFollowTheWrapMode) {
    Texture2D t(4, 1, TextureFormat::RGB24);
    t.SetPixel(0, 0, Color(1, 0, 0));
    t.SetPixel(3, 0, Color(0, 0, 1));
    t.SetPixel(4, 0, Color(0, 1, 0));  // outside: ignored
    // Had the green write above wrapped or been clamped, it would have replaced the red or the
    // blue end and one of the reads below would fail.
    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(t.GetPixel(4, 0), Color(1, 0, 0));   // one past the end is the first column
    // One before the start is the last column. A plain remainder would not do, as -1 % 4 is -1 in
    // C++.
    EXPECT_EQ(t.GetPixel(-1, 0), Color(0, 0, 1));
    t.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(t.GetPixel(4, 0), Color(0, 0, 1));   // the last column
    // Repeat would give column 3, which is blue, so this read tells the two modes apart.
    EXPECT_EQ(t.GetPixel(-5, 0), Color(1, 0, 0));
}

TEST(TextureTest, ApplyMarksThePixelsForUpload) {
    Texture2D t(1, 1, TextureFormat::RGB24);
    // SetPixel leaves the version alone, so many pixels can be written and then announced by a
    // single Apply.
    const uint32_t v = t.version();
    t.SetPixel(0, 0, Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(t.version(), v);  // nothing reaches the GPU before Apply
    t.Apply();
    EXPECT_GT(t.version(), v);
}

TEST_F(EngineTest, ATextureOfImpossibleSizeFallsBackToOnePixelAndSaysSo) {
    // One side is too small and the other too large. Both become 1, so the bad height is not cut
    // down to some maximum.
    Texture2D t(0, 50000);
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 1);
    EXPECT_TRUE(Log::Contains("out of range"));
}

TEST(FogTest, FactorsFollowTheThreeModes) {
    struct Case {
        FogMode mode;
        float d, start, end, density, expect;
    };
    // The factor is the share of the surface colour that is left: 1 is clear, 0 is all fog. Linear
    // is (end - d) / (end - start) held to 0..1, so 20 gives 10 / 20 = 0.5. The exponential modes
    // use density * d, the second one squared: at 10 both give exp(-1), at 20 they give exp(-2)
    // and exp(-4). Their start and end are equal, so using those would divide by zero.
    const Case cases[] = {
        {FogMode::Linear, 0, 10, 30, 1, 1.0f},     {FogMode::Linear, 10, 10, 30, 1, 1.0f},
        {FogMode::Linear, 20, 10, 30, 1, 0.5f},    {FogMode::Linear, 30, 10, 30, 1, 0.0f},
        {FogMode::Linear, 90, 10, 30, 1, 0.0f},    {FogMode::Exponential, 0, 0, 0, 0.1f, 1.0f},
        {FogMode::Exponential, 10, 0, 0, 0.1f, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 10, 0, 0, 0.1f, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 20, 0, 0, 0.1f, std::exp(-4.0f)},
        {FogMode::Exponential, 20, 0, 0, 0.1f, std::exp(-2.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RenderSettings::FogFactor(c.mode, c.d, c.start, c.end, c.density), c.expect, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.d;
}

TEST(FogTest, ShadingBlendsTowardTheFogColourWithDistance) {
    // These settings are static and shared by the whole program, so the test clears them both
    // before and after its own changes.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(1, 1, 1);
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 20;
    const Color albedo(0.2f, 0.4f, 0.6f);
    // Fog runs from 10 to 20, so distances 5, 15 and 25 give factors 1, 0.5 and 0. The first
    // colour is therefore the lit surface without fog, and the middle one must be its average with
    // white.
    Color nearC = RenderSettings::ShadeLit(albedo, {0, 1, 0}, {0, 1, 0}, Color::White(), 0.5f, Color::Clear(), 5);
    Color midC = RenderSettings::ShadeLit(albedo, {0, 1, 0}, {0, 1, 0}, Color::White(), 0.5f, Color::Clear(), 15);
    Color farC = RenderSettings::ShadeLit(albedo, {0, 1, 0}, {0, 1, 0}, Color::White(), 0.5f, Color::Clear(), 25);
    EXPECT_NEAR(midC.r, (nearC.r + 1.0f) * 0.5f, 1e-5f);
    EXPECT_EQ(farC, Color(1, 1, 1, 1));
    RenderSettings::Reset();
}

TEST_F(EngineTest, ARendererOwnsACopyOfItsMaterialOnlyOnceItAsksForOne) {
    auto shared = std::make_shared<Material>(ShaderKind::Lit, Color(1, 0, 0));
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // The first call to material() gives this renderer its own copy, so the blue goes there and
    // the shared red stays as it was.
    ra->material()->SetColor("_Color", Color(0, 0, 1));
    EXPECT_EQ(shared->color, Color(1, 0, 0));
    EXPECT_EQ(rb->sharedMaterial().get(), shared.get());
    // Once a copy exists, sharedMaterial() returns it too, not the material that was set at first.
    EXPECT_EQ(ra->sharedMaterial()->color, Color(0, 0, 1));
    EXPECT_EQ(ra->material(), ra->material());  // the same copy from then on
    // Setting a shared material drops the private copy, so the renderer shows red again.
    ra->SetSharedMaterial(shared);
    EXPECT_EQ(ra->sharedMaterial().get(), shared.get());
}

TEST(MaterialTest, NamedColoursTintAndEmit) {
    Material m(ShaderKind::Unlit, Color(1, 0.5f, 1, 1));
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    EXPECT_EQ(m.EffectiveColor(), Color(1, 0.5f, 1, 1));
    // The tint multiplies the base colour channel by channel, alpha included: (1, 0.5, 1, 1) times
    // (0.5, 1, 0, 0.5) is (0.5, 0.5, 0, 0.5).
    m.SetColor("_TintColor", Color(0.5f, 1, 0, 0.5f));
    EXPECT_EQ(m.GetColor("_TintColor"), Color(0.5f, 1, 0, 0.5f));
    EXPECT_EQ(m.EffectiveColor(), Color(0.5f, 0.5f, 0, 0.5f));
    // No emission colour was set, so it is zero in all four channels, alpha too.
    EXPECT_EQ(m.Emission(), Color(0, 0, 0, 0));
    // "_Color" is another name for the color field, while the tint is kept apart from it.
    m.SetColor("_Color", Color(0, 0, 0));
    EXPECT_EQ(m.color, Color(0, 0, 0));
}

TEST_F(EngineTest, RenderersTakePartOnlyWhileEnabledOnAnActiveObject) {
    GameObject* go = GameObject::Create("Thing");
    go->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box({1, 1, 1});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>());
    // Fetches the list again on every call, since the steps below change what is in it.
    auto has = [&] {
        const auto& v = RenderWorld::Get().renderers();
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    EXPECT_TRUE(has());
    r->SetEnabled(false);
    EXPECT_FALSE(has());
    r->SetEnabled(true);
    // The renderer's own enabled flag stays on, so making the object active again is enough to
    // bring it back.
    go->SetActive(false);
    EXPECT_FALSE(has());
    go->SetActive(true);
    EXPECT_TRUE(has());
    // From here on r may point to a destroyed component. The check compares its address and does
    // not read through it.
    GameObject::DestroyImmediate(go);
    EXPECT_FALSE(has());
}

TEST_F(EngineTest, TheMainCameraIsTheOneTaggedMainCamera) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    // With no tagged camera in the scene, main() falls back to one that is there.
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
    GameObject* main = GameObject::Create("Main Camera");
    main->tag = "MainCamera";
    auto* cam = main->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // A tagged camera on an inactive object does not count, so the fallback applies again.
    main->SetActive(false);
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

TEST_F(EngineTest, CameraProjectsTheWorldAsItSeesIt) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 5, -10});
    go->transform()->SetEulerAngles({20, 0, 0});
    auto* cam = go->AddComponent<Camera>();
    // A point on the view axis, 12 units ahead. It must land in the middle of the screen, and its
    // z must be that distance, whatever the camera's tilt.
    const Vector3 ahead = go->transform()->position() + go->transform()->forward() * 12.0f;
    Vector3 s = cam->WorldToScreenPoint(ahead, 1280, 720);
    EXPECT_NEAR(s.x, 640, 0.01f);
    EXPECT_NEAR(s.y, 360, 0.01f);
    EXPECT_NEAR(s.z, 12, 1e-4f);
    // The player's right is the screen's right; up is up.
    EXPECT_GT(cam->WorldToScreenPoint(ahead + Vector3(1, 0, 0), 1280, 720).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint(ahead + Vector3(0, 1, 0), 1280, 720).y, 360);
    // And back again.
    const Vector3 p(3, 0, 4);
    // The z of the screen point carries the depth. Without it the way back would know a ray and
    // not which point on it.
    Vector3 sp = cam->WorldToScreenPoint(p, 1280, 720);
    Vector3 back = cam->ScreenToWorldPoint(sp, 1280, 720);
    EXPECT_NEAR(Vec3::Distance(back, p), 0.0f, 1e-3f);
}

TEST(ScreenTest, TheRenderResolutionFollowsTheWindowUntilTheGameSetsOne) {
    Screen::Reset(1280, 720);
    Screen::SetWindowSize(1600, 900);
    EXPECT_EQ(Screen::width(), 1600);
    // From here the window size and the render size are separate: the next window change moves
    // windowWidth() and leaves width() at 640.
    Screen::SetResolution(640, 360, true);
    Screen::SetWindowSize(1920, 1080);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    EXPECT_EQ(Screen::windowWidth(), 1920);
    EXPECT_TRUE(Screen::fullScreen());
    Screen::SetResolution(0, 100, false);  // refused
    // A zero width refuses the whole request, so the valid height of 100 is not taken on its own.
    EXPECT_EQ(Screen::width(), 640);
    // The screen state is static and would carry over into later tests.
    Screen::Reset(1280, 720);
}

TEST_F(EngineTest, LightAndFogStartFromTheDefaultsInEveryScene) {
    NullRenderer renderer;
    // The engine is given the address of a local object, so the renderer has to be removed again
    // before this test returns.
    Engine::Get().AddSystem(&renderer);
    LoadScene("Foggy", [] {
        RenderSettings::fog = true;
        RenderSettings::fogEndDistance = 42;
    });
    EXPECT_TRUE(RenderSettings::fog);
    // This scene sets nothing, so the fog flag and the end distance of 42 must have been put back
    // by the scene change itself.
    LoadScene("Plain", [] {});
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 300.0f);
    EXPECT_FALSE(renderer.SaveScreenshot("never.png"));
    EXPECT_TRUE(Log::Contains("headless"));
    Engine::Get().RemoveSystem(&renderer);
}

TEST_F(EngineTest, AMeshWhoseTrianglesNameMissingVerticesIsNotDrawnAndSaysSoOnce) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2});
    EXPECT_TRUE(m.Drawable());
    // Three vertices allow indices 0 to 2, so 7 names one that is not there.
    m.SetTriangles({0, 1, 7});
    EXPECT_FALSE(m.Drawable());
    // Asked a second time on purpose: the answer stays no, but the log must still hold a single
    // message.
    EXPECT_FALSE(m.Drawable());
    EXPECT_EQ(Log::Count("missing vertex"), 1);
    // Eight vertices make index 7 valid, so the earlier refusal must not outlast a change to the
    // mesh.
    m.SetVertices(std::vector<Vector3>(8, Vector3(0)));
    EXPECT_TRUE(m.Drawable());
}

// The sky is drawn only from a little below the horizon up: every level direction across the
// screen shows above the band's edge, the land a few degrees below level shows under it, and a
// camera looking straight down (no horizon in view) keeps the whole screen.
TEST_F(EngineTest, TheSkyBandStartsJustBelowTheHorizon) {
    GameObject* go = GameObject::Create("Main Camera");
    auto* cam = go->AddComponent<Camera>();
    // Angles are pitch, yaw and roll in degrees. Positive pitch looks down, so 90 puts the horizon
    // out of view.
    const struct {
        Vector3 euler;
        bool horizonInView;
    } cases[] = {{{0, 0, 0}, true}, {{20, 0, 0}, true}, {{22, 35, 0}, true}, {{-10, 200, 0}, true}, {{90, 0, 0}, false}};
    for (const auto& c : cases) {
        go->transform()->SetPosition({0, 5, -14});
        go->transform()->SetEulerAngles(c.euler);
        const RenderView view = cam->MakeView(16.0f / 9.0f);
        const Matrix4x4 viewProj = view.projection * view.view;
        const float bottom = SkyBand::Bottom(view, viewProj);
        // With w = 0 the input is a direction, a point infinitely far away, so the camera's
        // position has no effect. The result after the divide is where that direction meets the
        // screen, from -1 at the bottom to 1 at the top.
        auto ndcY = [&](const Vector3& along) {
            const Vector4 p = viewProj * Vector4(along, 0.0f);
            return p.y / p.w;
        };
        if (!c.horizonInView) {
            // -1 is the bottom edge of the screen, so the band covers all of it. The loop moves on
            // here because a forward vector pointing straight down has no level part, and
            // normalizing it below would divide by zero.
            EXPECT_EQ(bottom, -1.0f);
            continue;
        }
        const Vector3 f = glm::normalize(Vector3(view.forward.x, 0, view.forward.z));
        const Vector3 r = glm::normalize(Vector3(view.right.x, 0, view.right.z));
        // k is the tangent of the angle to the side, so 0.8 is about 39 degrees off the middle.
        for (float k : {-0.8f, -0.3f, 0.0f, 0.3f, 0.8f}) {
            // Bottom must lie between two bounds: under the horizon here, and above the lowered
            // direction in the next check. The drop of tan 10° = 0.176 is a full ten degrees at k
            // = 0 and about 7.8 at k = 0.8, where the level part is 1.28 long.
            EXPECT_GT(ndcY(f + r * k), bottom) << c.euler.x << " " << c.euler.y << " level at " << k;
            // Ten degrees below level: land, under the band.
            EXPECT_LT(ndcY(f + r * k + Vector3(0, -std::tan(10.0f * Mathf::Deg2Rad), 0)), bottom) << k;
        }
    }
}
