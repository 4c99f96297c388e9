/*
 * Breaks a string into lines and turns its glyphs into textured quads. PreferredSize and Populate
 * each set _glyphScale and then call BreakLines, which measures with Advance; Populate then has
 * Emit draw the lines, with an extra pass for a shadow. Both overwrite the same _lines and
 * _glyphScale, so neither may rely on what the other left there.
 */
#include "platform/ui/text.h"

#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/utf8.h"

namespace {
bool Bold(FontStyle s) { return s == FontStyle::Bold; }
}  // namespace

float Text::Advance(std::string_view s) const {
    const float scale = _glyphScale;
    UiAtlas& atlas = UiAtlas::Get();
    const bool bold = Bold(fontStyle);
    float w = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = Utf8::Next(s, i);
        if (prev) w += atlas.Kerning(prev, cp, bold) * scale;
        w += atlas.Glyph(cp, bold).advance * scale;
        prev = cp;
    }
    return w;
}

void Text::BreakLines(float maxWidth) {
    _lines.clear();
    const std::string_view s = text;
    size_t start = 0;
    // The <= gives an empty text one line and a trailing newline an empty last line, so _lines is
    // not empty afterwards; Emit subtracts 1 from its size.
    while (start <= s.size()) {
        size_t nl = s.find('\n', start);
        if (nl == std::string_view::npos) nl = s.size();
        // Greedy wrap at spaces within [start, nl).
        size_t lineBegin = start;
        while (true) {
            const float full = Advance(s.substr(lineBegin, nl - lineBegin));
            if (!wrap || full <= maxWidth) {
                _lines.push_back({lineBegin, nl, full});
                break;
            }
            size_t cut = std::string_view::npos;
            // Keeps the last space whose prefix fits. With characters 1 wide and maxWidth 5, "aa
            // bb cc" is cut at index 5, leaving "aa bb" and "cc".
            for (size_t sp = s.find(' ', lineBegin); sp != std::string_view::npos && sp < nl; sp = s.find(' ', sp + 1)) {
                if (Advance(s.substr(lineBegin, sp - lineBegin)) > maxWidth) break;
                cut = sp;
            }
            if (cut == std::string_view::npos || cut == lineBegin) {
                _lines.push_back({lineBegin, nl, full});  // one long word: let it overflow
                break;
            }
            _lines.push_back({lineBegin, cut, Advance(s.substr(lineBegin, cut - lineBegin))});
            // The space at the cut belongs to neither line, so it does not shift centred or
            // right-aligned text.
            lineBegin = cut + 1;
        }
        if (nl == s.size()) break;
        start = nl + 1;
    }
}

Vector2 Text::PreferredSize(float maxWidth) {
    _glyphScale = fontSize / UiAtlas::kBakedPixels;
    BreakLines(maxWidth);
    UiAtlas& atlas = UiAtlas::Get();
    const bool bold = Bold(fontStyle);
    const float scale = fontSize / UiAtlas::kBakedPixels;
    const float lineH = (atlas.Ascent(bold) - atlas.Descent(bold) + atlas.LineGap(bold)) * scale * lineSpacing;
    float w = 0;
    for (const Line& l : _lines) w = std::max(w, l.width);
    return {w, lineH * static_cast<float>(_lines.size())};
}

void Text::Populate(UiMesh& mesh, const UiRect& rect, float alpha, float scale) {
    if (text.empty() || color.a * alpha <= 0.0f || fontSize <= 0) return;
    _glyphScale = fontSize * scale / UiAtlas::kBakedPixels;
    // The rectangle is in output units, and _glyphScale now is too, so widths compare directly.
    BreakLines(rect.width);
    // The whole shadow goes in first, so that no glyph's shadow falls on its neighbour.
    if (shadow) Emit(mesh, rect, alpha, scale, true);
    Emit(mesh, rect, alpha, scale, false);
}

void Text::Emit(UiMesh& mesh, const UiRect& rect, float alpha, float unit, bool shadowPass) {
    UiAtlas& atlas = UiAtlas::Get();
    const bool bold = Bold(fontStyle);
    const float scale = _glyphScale;
    const float ascent = atlas.Ascent(bold) * scale, descent = atlas.Descent(bold) * scale;
    const float lineH = (ascent - descent + atlas.LineGap(bold) * scale) * lineSpacing;
    const float blockH = lineH * static_cast<float>(_lines.size() - 1) + (ascent - descent);
    // Relies on the order of TextAnchor: MiddleRight is 5, giving column 2 and row 1.
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockH * 0.5f : rect.y + blockH;
    Color c = shadowPass ? shadowColor : Tinted(alpha);
    if (shadowPass) c.a *= color.a * alpha;
    // The outline travels to the shader as a distance-field value: the field changes by
    // kFieldScale per baked pixel, and one output unit is 1 / scale baked pixels.
    const float field = outlineWidth * unit / scale * UiAtlas::kFieldScale;
    // A very thin outline is raised to 1, because the cast would cut a fraction to 0, which stands
    // for none.
    const uint8_t outline = shadowPass || outlineWidth <= 0 ? 0 : static_cast<uint8_t>(Mathf::Clamp(field, 1.0f, 110.0f));
    const UiVertexMode mode = shadowPass ? UiVertexMode::GlyphShadow : UiVertexMode::Glyph;
    // The field changes by kFieldScale / 255 per baked pixel, that is per 1 / scale screen
    // pixels; the edge ramps over about one screen pixel, as a derivative would measure it.
    const float perPixel = UiAtlas::kFieldScale / 255.0f / std::max(scale, 1e-3f);
    // Sent in thousandths: a ramp of 0.09 becomes 90, and the clamp keeps the result between 4 and
    // 250, within a byte.
    const uint8_t softness =
        static_cast<uint8_t>(Mathf::Clamp(0.9f * perPixel, 0.004f, 0.25f) * 1000.0f + 0.5f);
    const Vector2 off = shadowPass ? shadowOffset * unit : Vector2{0, 0};
    const std::string_view s = text;
    for (size_t li = 0; li < _lines.size(); ++li) {
        const Line& l = _lines[li];
        float x = col == 0 ? rect.x : col == 1 ? rect.center().x - l.width * 0.5f : rect.xMax() - l.width;
        const float baseline = top - ascent - lineH * static_cast<float>(li);
        uint32_t prev = 0;
        for (size_t i = l.begin; i < l.end;) {
            const uint32_t cp = Utf8::Next(s, i);
            // The same steps as in Advance; if they differed, l.width would not match what is
            // drawn and alignment would drift.
            if (prev) x += atlas.Kerning(prev, cp, bold) * scale;
            const UiGlyph& g = atlas.Glyph(cp, bold);
            if (g.rect.width > 0) {
                // yOffset runs downwards from the baseline to the bitmap's top: with -20 and
                // height 26, the quad's bottom is 6 baked pixels below the baseline.
                const UiRect q{x + g.xOffset * scale + off.x, baseline - (g.yOffset + g.rect.height) * scale + off.y,
                               g.rect.width * scale, g.rect.height * scale};
                mesh.AddQuad(q, g.rect.u0, g.rect.v0, g.rect.u1, g.rect.v1, c, mode, outline, softness);
            }
            x += g.advance * scale;
            prev = cp;
        }
    }
}
