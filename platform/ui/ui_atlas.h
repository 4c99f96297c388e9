#pragma once
// The one texture every UI draw samples: glyphs of DejaVu Sans and DejaVu Sans Bold as
// distance fields (baked on first use of each character, so start-up pays nothing), and the
// procedural pictures — discs for rounded panels and round buttons, rings, icons — painted by
// code the first time a sprite name is asked for. One texture keeps the UI at one draw call.
// The texels live in that texture only: what is painted waits in a small staging buffer until
// the renderer takes it, so the atlas is never kept twice.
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

    // A painted rectangle waiting for the texture: w x h RGBA texels (rows top first) at
    // staging() + offset, to go at (x, y). Each carries a clear border of one texel, so filtering
    // at a picture's edge never reads what the texture held before.
    struct Upload {
        int x, y, w, h;
        size_t offset;
    };
    const std::vector<Upload>& pendingUploads() const { return _uploads; }
    const uint8_t* staging() const { return _staging.data(); }
    // The renderer has taken every pending upload.
    void ClearUploads();
    // Bumps whenever texels change; the renderer uploads when it differs from what it has.
    uint32_t version() const { return _version; }
    // A new texture starts empty: forget every glyph and picture, so each is painted again (and
    // so uploaded to it) when next asked for.
    void Forget();

private:
    UiAtlas();
    struct Font;
    bool Allocate(int w, int h, int& x, int& y);
    AtlasRect RectAt(int x, int y, int w, int h) const;
    Font* LoadedFont(bool bold);

    // Staging for a w x h picture at (x, y): returns its first texel (inside the border).
    uint8_t* Stage(int x, int y, int w, int h);
    // Row stride of a staged picture of width w, in bytes.
    static size_t StagedStride(int w) { return static_cast<size_t>(w + 2) * 4; }
    void AddWhite();

    std::vector<uint8_t> _staging;
    std::vector<Upload> _uploads;
    uint32_t _version = 1;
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
