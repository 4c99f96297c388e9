#pragma once
// The one texture every UI draw samples: glyphs of DejaVu Sans and DejaVu Sans Bold as
// distance fields (baked on first use of each character, so start-up pays nothing), and the
// procedural pictures — discs for rounded panels and round buttons, rings, icons — painted by
// code the first time a sprite name is asked for. One texture keeps the UI at one draw call.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mathf.h"

struct AtlasRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // (u0, v0) at the picture's lower left
    int width = 0, height = 0;             // texels
};

struct UiGlyph {
    AtlasRect rect;
    float xOffset = 0, yOffset = 0;  // from the pen to the bitmap's upper left, baked pixels, y down
    float advance = 0;               // baked pixels
    bool valid = false;
};

// Paints one picture: called once per texel with the texel's centre in [-1, 1] (y up) and the
// size of one texel in those units; returns the colour (straight alpha).
using IconPainter = std::function<Color(Vector2 p, float texel)>;

class UiAtlas {
public:
    static constexpr int kWidth = 1024, kHeight = 2048;
    static constexpr float kBakedPixels = 40.0f;  // em size glyphs are baked at
    static constexpr float kFieldPadding = 5.0f;  // texels of distance field around each glyph
    static constexpr float kFieldScale = 128.0f / kFieldPadding;  // field value steps per texel

    static UiAtlas& Get();

    // A white texel, for plain quads.
    const AtlasRect& White();
    // A picture by sprite name; nullptr (and one log line per name) for a name with no painter.
    const AtlasRect* Picture(std::string_view name);
    // Registers how a sprite name is painted, at size x size texels. Names already painted keep
    // their picture.
    void RegisterPainter(const std::string& name, int size, IconPainter painter);

    // Glyphs; a font that cannot be read gives no glyphs (and one log line).
    const UiGlyph& Glyph(uint32_t codepoint, bool bold);
    float Kerning(uint32_t a, uint32_t b, bool bold);
    // Baked-pixel line metrics.
    float Ascent(bool bold);
    float Descent(bool bold);  // negative
    float LineGap(bool bold);

    const uint8_t* pixels() const { return _pixels.data(); }
    // Bumps whenever texels change; the renderer uploads when it differs from what it has.
    uint32_t version() const { return _version; }
    // The rows changed since the last call, [y0, y1); false when none did.
    bool TakeDirtyRows(int& y0, int& y1);

private:
    UiAtlas();
    struct Font;
    bool Allocate(int w, int h, int& x, int& y);
    AtlasRect RectAt(int x, int y, int w, int h) const;
    Font* LoadedFont(bool bold);

    std::vector<uint8_t> _pixels;  // RGBA, row 0 first
    uint32_t _version = 1;
    int _dirtyY0 = 0, _dirtyY1 = kHeight;  // everything, until first uploaded
    void MarkDirty(int y, int h) {
        _dirtyY0 = std::min(_dirtyY0, y);
        _dirtyY1 = std::max(_dirtyY1, y + h);
        ++_version;
    }
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
    bool _full = false;
    AtlasRect _white;
    struct PainterEntry {
        int size;
        IconPainter painter;
    };
    std::map<std::string, PainterEntry, std::less<>> _painters;
    std::map<std::string, AtlasRect, std::less<>> _pictures;
    std::map<std::string, bool, std::less<>> _missingReported;
    std::array<std::unique_ptr<Font>, 2> _fonts;
    std::array<bool, 2> _fontTried{};
};
