/*
 * Splits each triangle that crosses a fog edge into smaller ones and copies the rest as they are.
 * Cut first works out one view distance per vertex, then walks the triangles, and for a crossed
 * one builds the boundary with its crossing points and fans out a piece per band. Emit appends
 * each resulting corner to the output. The two scratch arrays are members and are refilled on each
 * use, so one cutter cannot run two cuts at once.
 */
#include "platform/render/fog_band_cutter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/mesh.h"

void FogBandCutter::Cut(const Mesh& mesh, const Matrix4x4& toView, float start, float end, Mesh& out) {
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<uint32_t>& tri = mesh.triangles();
    // The arrays read below belong to the source mesh, so the output must be a different one.
    out.Clear();
    _distance.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) _distance[i] = -(toView * Vector4(v[i], 1.0f)).z;

    const float edges[2] = {start, end};
    const int nEdges = end > start ? 2 : 1;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
        const uint32_t corner[3] = {tri[t], tri[t + 1], tri[t + 2]};
        const float d[3] = {_distance[corner[0]], _distance[corner[1]], _distance[corner[2]]};
        const float lo = std::min({d[0], d[1], d[2]}), hi = std::max({d[0], d[1], d[2]});
        bool crossed = false;
        // The comparison is strict: a triangle that only touches an edge goes through whole.
        for (int e = 0; e < nEdges; ++e) crossed = crossed || (lo < edges[e] && edges[e] < hi);
        if (!crossed) {
            for (uint32_t c : corner) Emit(mesh, {c, c, 0.0f, 0.0f}, out);
            continue;
        }
        // The triangle's boundary in its own order, with the points where it crosses each edge
        // of the fog. Each band's piece is convex, and its corners are the boundary points whose
        // distance lies within the band, in that order.
        _boundary.clear();
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = corner[k], q = corner[(k + 1) % 3];
            const float dp = d[k], dq = d[(k + 1) % 3];
            _boundary.push_back({p, p, 0.0f, dp});
            const uint32_t a = std::min(p, q), b = std::max(p, q);
            const float da = _distance[a], db = _distance[b];
            for (int i = 0; i < nEdges; ++i) {
                // Crossings are added in the direction of travel: with edges 10 and 20, a side
                // from 30 down to 0 meets 20 first.
                const float e = edges[dp <= dq ? i : nEdges - 1 - i];
                // The point stores the edge's own value as its distance, so the inclusive band
                // test below puts it in both neighbouring bands without rounding.
                if ((dp < e && e < dq) || (dq < e && e < dp)) _boundary.push_back({a, b, (e - da) / (db - da), e});
            }
        }
        for (int band = 0; band <= nEdges; ++band) {
            const float from = band == 0 ? -kInf : edges[band - 1], to = band == nEdges ? kInf : edges[band];
            const Corner* first = nullptr;
            const Corner* previous = nullptr;
            // Fans the piece out from its first corner. Distances 0, 30, 30 with edges 10 and 20
            // give the boundary 0, 10, 20, 30, 30, 20, 10, hence one, two and two triangles. A
            // band holding fewer than three points yields none.
            for (const Corner& c : _boundary) {
                if (c.d < from || c.d > to) continue;
                if (!first) {
                    first = &c;
                } else if (previous) {
                    Emit(mesh, *first, out);
                    Emit(mesh, *previous, out);
                    Emit(mesh, c, out);
                }
                if (&c != first) previous = &c;
            }
        }
    }
    out.MarkChanged();
}

void FogBandCutter::Emit(const Mesh& mesh, const Corner& c, Mesh& out) const {
    const uint32_t a = c.a, b = c.b;
    const float w = c.w;
    const auto lerp = [w](const auto& x, const auto& y) { return x + (y - x) * w; };
    // Corners are not shared: the index is the vertex count before the push below.
    out.triangles().push_back(static_cast<uint32_t>(out.vertices().size()));
    out.vertices().push_back(a == b ? mesh.vertices()[a] : lerp(mesh.vertices()[a], mesh.vertices()[b]));
    if (mesh.normals().size() == mesh.vertices().size()) {
        const Vector3 n = a == b ? mesh.normals()[a] : lerp(mesh.normals()[a], mesh.normals()[b]);
        const float length = glm::length(n);
        // Blending shortens normals (halfway between two perpendicular ones the length is about
        // 0.71); opposite ones can cancel out, and are then not divided.
        out.normals().push_back(length > 1e-6f ? n / length : n);
    } else {
        out.normals().push_back(Vector3(0, 1, 0));
    }
    // An attribute without one entry per vertex gets a default, which keeps the output arrays
    // equally long.
    const bool coloured = mesh.colors().size() == mesh.vertices().size();
    const Color& ca = coloured ? mesh.colors()[a] : Color::White();
    const Color& cb = coloured ? mesh.colors()[b] : Color::White();
    out.colors().push_back(a == b ? ca : Color(lerp(ca.r, cb.r), lerp(ca.g, cb.g), lerp(ca.b, cb.b), lerp(ca.a, cb.a)));
    const bool mapped = mesh.uv().size() == mesh.vertices().size();
    out.uv().push_back(!mapped ? Vector2(0) : a == b ? mesh.uv()[a] : lerp(mesh.uv()[a], mesh.uv()[b]));
}
