#include "platform/ui/ui_quad_grouping.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {
// A quad named by the red channel of its colour; x, y, w, h in pixels.
struct Q {
    int id;
    UiVertexMode mode;
    float x, y, w, h;
};

std::vector<UiVertex> Mesh(const std::vector<Q>& qs) {
    UiMesh m;
    for (const Q& q : qs) {
        const Color c(q.id / 255.0f, 0, 0, 1);
        if (q.mode == UiVertexMode::Solid) m.AddSolid({q.x, q.y, q.w, q.h}, c);
        else m.AddQuad({q.x, q.y, q.w, q.h}, 0, 0, 1, 1, c, q.mode);
    }
    return m.vertices();
}

// The ids in drawn order, and the number of runs of one shader they make.
std::string Drawn(const UiQuadGrouping& g, int& runs) {
    std::string s;
    const auto& v = g.quads();
    for (size_t i = 0; i < v.size(); i += 4) s += std::to_string(v[i].r) + " ";
    runs = UiQuadGrouping::Runs(v);
    return s;
}
}  // namespace

TEST(UiQuadGrouping, RegroupsOnlyWhereNothingOverlapsAnotherShader) {
    using M = UiVertexMode;
    struct Case {
        const char* what;
        std::vector<Q> quads;
        std::string order;
        int runs;
    };
    const Case cases[] = {
        {"two panels side by side, each a plain inside, a sampled rim and text: one run per shader",
         {{1, M::Solid, 0, 0, 100, 50},
          {2, M::Texture, 0, 50, 100, 4},
          {3, M::Glyph, 10, 10, 20, 20},
          {4, M::Solid, 200, 0, 100, 50},
          {5, M::Texture, 200, 50, 100, 4},
          {6, M::Glyph, 210, 10, 20, 20}},
         "1 4 2 5 3 6 ",
         3},
        {"a plain quad over a picture stays over it",
         {{1, M::Texture, 0, 0, 100, 100}, {2, M::Solid, 50, 50, 100, 100}, {3, M::Texture, 300, 0, 10, 10}},
         "1 3 2 ",
         2},
        {"overlapping quads of one shader keep their order",
         {{1, M::Solid, 0, 0, 100, 100}, {2, M::Solid, 50, 50, 100, 100}, {3, M::Solid, 10, 10, 10, 10}},
         "1 2 3 ",
         1},
        {"pieces that only share an edge may swap",
         {{1, M::Texture, 0, 0, 10, 10}, {2, M::Solid, 10, 0, 10, 10}, {3, M::Texture, 20, 0, 10, 10}},
         "2 1 3 ",
         2},
        {"text on a panel on a picture, a picture over the text: four levels",
         {{1, M::Texture, 0, 0, 100, 100},
          {2, M::Solid, 10, 10, 80, 80},
          {3, M::Glyph, 20, 20, 10, 10},
          {4, M::Texture, 25, 25, 10, 10}},
         "1 2 3 4 ",
         4},
        {"a quad facing the other way overlaps all the same",
         {{1, M::Texture, 0, 0, 100, 100}, {2, M::Solid, 80, 80, -60, -60}, {3, M::Texture, 40, 40, 10, 10}},
         "1 2 3 ",
         3},
    };
    for (const Case& c : cases) {
        UiQuadGrouping g;
        g.Group(Mesh(c.quads));
        int runs = 0;
        EXPECT_EQ(Drawn(g, runs), c.order) << c.what;
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

TEST(UiQuadGrouping, AManyQuadScreenGroupsAsComparingEveryPairWould) {
    // A screen of text rows over panels over pictures, hundreds of quads: the grid that finds
    // the earlier quads near each must find every one that overlaps. Checked against comparing
    // every pair.
    std::vector<Q> qs;
    int id = 0;
    for (int panel = 0; panel < 6; ++panel) {
        const float px = 40.0f + 220.0f * panel, py = 100.0f + 37.0f * panel;
        qs.push_back({id++ % 250, UiVertexMode::Texture, px - 8, py - 8, 176, 316});
        qs.push_back({id++ % 250, UiVertexMode::Solid, px, py, 160, 300});
        for (int row = 0; row < 12; ++row)
            for (int ch = 0; ch < 8; ++ch)
                qs.push_back({id++ % 250, ch % 3 ? UiVertexMode::Glyph : UiVertexMode::GlyphShadow, px + 10 + 18.0f * ch,
                              py + 10 + 24.0f * row, 20, 26});
        qs.push_back({id++ % 250, UiVertexMode::Texture, px + 120, py + 250, 90, 90});  // a badge over the corner
    }
    const std::vector<UiVertex> in = Mesh(qs);
    UiQuadGrouping g;
    g.Group(in);
    // Every pair that overlaps keeps its order unless both take one shader... and then too.
    const auto& out = g.quads();
    ASSERT_EQ(out.size(), in.size());
    std::vector<size_t> position(in.size() / 4);
    for (size_t i = 0; i < out.size(); i += 4)
        for (size_t j = 0; j < in.size(); j += 4)
            if (std::memcmp(&out[i], &in[j], sizeof(UiVertex) * 4) == 0) position[j / 4] = i / 4;
    auto box = [&](size_t q) {
        const UiVertex* v = &in[q * 4];
        return std::array<float, 4>{std::min(v[0].x, v[2].x), std::min(v[0].y, v[2].y), std::max(v[0].x, v[2].x),
                                    std::max(v[0].y, v[2].y)};
    };
    int overlapping = 0;
    for (size_t a = 0; a < position.size(); ++a)
        for (size_t b = a + 1; b < position.size(); ++b) {
            const auto p = box(a), q = box(b);
            if (!(p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3])) continue;
            ++overlapping;
            EXPECT_LT(position[a], position[b]) << "quad " << a << " was under quad " << b;
        }
    EXPECT_GT(overlapping, 1000) << "the screen is a real test of overlaps";
    // Laid out, each panel is four runs (rim, inside, text, badge); apart, the six regroup into
    // four in all.
    int runs = 0;
    Drawn(g, runs);
    EXPECT_EQ(runs, 4);
}
