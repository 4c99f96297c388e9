#pragma once
// The one texture every UI draw samples: glyphs of DejaVu Sans and DejaVu Sans Bold as
// distance fields (baked on first use of each character, so start-up pays nothing), and the
// procedural pictures — discs for rounded panels and round buttons, rings, icons — painted by
// code the first time a sprite name is asked for. One texture holds them all, so the UI never
// changes texture between its draws.
// The texels live in that texture only: what is painted waits in a small staging buffer until
// the renderer takes it, so the atlas is never kept twice. The texture starts at a quarter of its
// largest size, what a match on a desktop shows, and doubles its rows whenever something new
// finds no room (what it holds stays where it is; the frame is laid out again with the new
// coordinates), up to 1024 x 1024. A scene change after it grew, or with over half of the largest
// size used, starts it afresh at the small size; so does something new that finds no room at the
// largest (the frame is then laid out again): only what is on screen is painted anew.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine_system.h"
#include "platform/mathf.h"

struct AtlasRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // (u0, v0) at the picture's lower left
    int width = 0, height = 0;             // texels
    // A part of a picture that is all one colour, as fractions of its width and height from its
    // lower left: drawn as a plain quad of that colour it costs no texture fetch. Pictures have
    // one when it is big enough to be worth the extra quads.
    float coreX0 = 0, coreY0 = 0, coreX1 = 0, coreY1 = 0;
    Color coreColor;
    bool hasCore() const { return coreX1 > coreX0 && coreY1 > coreY0; }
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

class UiAtlas : public EngineSystem {
public:
    static constexpr int kWidth = 1024, kStartHeight = 256, kMaxHeight = 1024;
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

    // Glyphs; a font that cannot be read gives no glyphs (and one log line), and a letter the
    // font lacks gives the question mark's.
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

    // Lays a frame's interface out with `lay`, which asks for the glyphs and pictures it draws.
    // When one found no room (in this pass or since the last), the atlas starts afresh and the
    // frame is laid out again into it. A frame that alone outgrows the atlas keeps what fits,
    // and the atlas stays as it is until the next scene or texture (one warning).
    template <typename Lay>
    void LayOut(Lay&& lay) {
        const bool renewed = Renew();
        LayOutGrowing(lay);
        if (!renewed && Renew()) LayOutGrowing(lay);
        if (_full) Stick();
    }
    // The next scene paints most of what it shows anyway: over half full, start afresh, so the
    // atlas rarely runs out in the middle of a scene (repainting a screen takes 15 to 40 ms).
    void OnSceneUnloading() override;
    // Something asked for found no room at the largest size.
    bool full() const { return _full; }
    // Rows of the texture now (it is kWidth wide), and a count that moves each time it starts
    // afresh: a texture that only grew keeps what it held.
    int height() const { return _height; }
    uint32_t generation() const { return _generation; }
    // Texels of the texture used by pictures and glyphs, and the rows they reach.
    size_t usedTexels() const { return _usedTexels; }
    int usedRows() const { return _top; }

private:
    UiAtlas();
    struct Font;
    // Growing moves every picture's v: the frame is laid out again with the new ones.
    template <typename Lay>
    void LayOutGrowing(Lay& lay) {
        do {
            _grown = false;
            lay();
        } while (_grown);
    }
    bool Allocate(int w, int h, int& x, int& y);
    // Doubles the rows, keeping every picture where it is; false at the largest size.
    bool Grow();
    // Forgets everything when something found no room and the atlas is not stuck.
    bool Renew();
    void Stick();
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
    uint32_t _generation = 0;
    int _height = kStartHeight;
    bool _grown = false;
    // The packing's lower outline: spans of columns [x, x + width) free from row y down.
    struct Span {
        int x, y, width;
    };
    std::vector<Span> _skyline;
    int _top = 0;  // rows reached by the lowest picture
    size_t _usedTexels = 0;
    bool _full = false;
    bool _stuck = false;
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
