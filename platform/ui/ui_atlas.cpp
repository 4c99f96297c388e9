#include "platform/ui/ui_atlas.h"

#include <stb_truetype.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/log.h"
#include "platform/ui/shape_sdf.h"

struct UiAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
    float ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<uint32_t, UiGlyph> glyphs;
};

namespace {
constexpr int kPad = 2;  // empty texels between pictures, so filtering never bleeds
const char* const kFontPaths[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const UiGlyph kNoGlyph{};
}  // namespace

UiAtlas& UiAtlas::Get() {
    static UiAtlas atlas;
    return atlas;
}

void UiAtlas::AddWhite() {
    int x = 0, y = 0;
    Allocate(4, 4, x, y);
    uint8_t* d = Stage(x, y, 4, 4);
    for (int j = 0; j < 4; ++j) std::memset(d + j * StagedStride(4), 255, 16);
    _white = RectAt(x + 1, y + 1, 2, 2);
}

uint8_t* UiAtlas::Stage(int x, int y, int w, int h) {
    const size_t offset = _staging.size();
    _staging.resize(offset + StagedStride(w) * static_cast<size_t>(h + 2), 0);
    _uploads.push_back({x - 1, y - 1, w + 2, h + 2, offset});
    ++_version;
    return _staging.data() + offset + StagedStride(w) + 4;
}

void UiAtlas::ClearUploads() {
    _uploads.clear();
    // The first screens stage a burst of glyphs and pictures; later ones a few at a time.
    if (_staging.capacity() > (256u << 10)) std::vector<uint8_t>().swap(_staging);
    else _staging.clear();
}

void UiAtlas::Forget() {
    _pictures.clear();
    for (auto& f : _fonts)
        if (f) f->glyphs.clear();
    _uploads.clear();
    std::vector<uint8_t>().swap(_staging);
    _shelfX = _shelfY = _shelfH = 0;
    _full = false;
    AddWhite();
}

UiAtlas::UiAtlas() {
    AddWhite();
    // The shapes every UI needs: the disc that rounded panels and round buttons are cut from,
    // a ring, and a soft disc for shadows and glows.
    RegisterPainter("Disc", 128, [](Vector2 p, float texel) {
        return Color{1, 1, 1, ShapeSdf::Coverage(ShapeSdf::Circle(p, {0, 0}, 1.0f - texel), texel)};
    });
    RegisterPainter("Ring", 192, [](Vector2 p, float texel) {
        return Color{1, 1, 1, ShapeSdf::Coverage(ShapeSdf::Ring(p, {0, 0}, 0.93f, 0.05f), texel)};
    });
    RegisterPainter("SoftDisc", 64, [](Vector2 p, float) {
        const float t = Mathf::Clamp01(1.0f - glm::length(p));
        return Color{1, 1, 1, t * t * (3.0f - 2.0f * t)};
    });
}

const AtlasRect& UiAtlas::White() { return _white; }

bool UiAtlas::Allocate(int w, int h, int& x, int& y) {
    if (_full) return false;
    // kPad clear texels before each picture, and room for its one-texel border after it.
    if (_shelfX + kPad + w + 1 > kWidth) {
        _shelfY += _shelfH + kPad;
        _shelfX = 0;
        _shelfH = 0;
    }
    if (kPad + w + 1 > kWidth || _shelfY + kPad + h + 1 > kHeight) {
        _full = true;
        Log::Warning("UI atlas is full: further glyphs and pictures are not drawn");
        return false;
    }
    x = _shelfX + kPad;
    y = _shelfY + kPad;
    _shelfX += w + kPad;
    _shelfH = std::max(_shelfH, h);
    return true;
}

AtlasRect UiAtlas::RectAt(int x, int y, int w, int h) const {
    // Pictures are stored top row first; the lower left of the picture is its last row.
    const float fw = kWidth, fh = kHeight;
    return {x / fw, (y + h) / fh, (x + w) / fw, y / fh, w, h};
}

void UiAtlas::RegisterPainter(const std::string& name, int size, IconPainter painter) {
    _painters[name] = {std::max(1, std::min(size, 512)), std::move(painter)};
}

const AtlasRect* UiAtlas::Picture(std::string_view name) {
    if (auto it = _pictures.find(name); it != _pictures.end()) return &it->second;
    auto p = _painters.find(name);
    if (p == _painters.end()) {
        if (!_missingReported[std::string(name)]) {
            _missingReported[std::string(name)] = true;
            Log::Warning("UI sprite '" + std::string(name) + "' has no painter; it is not drawn");
        }
        return nullptr;
    }
    const int n = p->second.size;
    int x = 0, y = 0;
    if (!Allocate(n, n, x, y)) return nullptr;
    const float texel = 2.0f / n;
    uint8_t* staged = Stage(x, y, n, n);
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            Vector2 q{-1.0f + (col + 0.5f) * texel, 1.0f - (row + 0.5f) * texel};
            Color c = p->second.painter(q, texel);
            uint8_t* d = staged + row * StagedStride(n) + col * 4;
            d[0] = static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255.0f + 0.5f);
            d[1] = static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255.0f + 0.5f);
            d[2] = static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255.0f + 0.5f);
            d[3] = static_cast<uint8_t>(Mathf::Clamp01(c.a) * 255.0f + 0.5f);
        }
    }
    return &(_pictures[std::string(name)] = RectAt(x, y, n, n));
}

UiAtlas::Font* UiAtlas::LoadedFont(bool bold) {
    const int i = bold ? 1 : 0;
    if (_fonts[i]) return _fonts[i].get();
    if (_fontTried[i]) return nullptr;
    _fontTried[i] = true;
    std::ifstream in(kFontPaths[i], std::ios::binary);
    auto font = std::make_unique<Font>();
    font->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (font->data.empty() || !stbtt_InitFont(&font->info, font->data.data(), stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
        Log::Warning(std::string("UI font '") + kFontPaths[i] + "' could not be read; text is not drawn");
        return nullptr;
    }
    font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, kBakedPixels);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&font->info, &a, &d, &g);
    font->ascent = a * font->scale;
    font->descent = d * font->scale;
    font->lineGap = g * font->scale;
    _fonts[i] = std::move(font);
    return _fonts[i].get();
}

const UiGlyph& UiAtlas::Glyph(uint32_t codepoint, bool bold) {
    Font* f = LoadedFont(bold);
    if (!f) return kNoGlyph;
    if (auto it = f->glyphs.find(codepoint); it != f->glyphs.end()) return it->second;
    UiGlyph g;
    int adv = 0, lsb = 0;
    const int index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint));
    stbtt_GetGlyphHMetrics(&f->info, index, &adv, &lsb);
    g.advance = adv * f->scale;
    int w = 0, h = 0, xo = 0, yo = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&f->info, f->scale, index, static_cast<int>(kFieldPadding), 128,
                                           kFieldScale, &w, &h, &xo, &yo);
    int x = 0, y = 0;
    if (sdf && Allocate(w, h, x, y)) {
        uint8_t* staged = Stage(x, y, w, h);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                uint8_t* d = staged + row * StagedStride(w) + col * 4;
                d[0] = d[1] = d[2] = 255;
                d[3] = sdf[row * w + col];
            }
        g.rect = RectAt(x, y, w, h);
        g.xOffset = static_cast<float>(xo);
        g.yOffset = static_cast<float>(yo);
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    g.valid = true;  // a space has an advance and no bitmap
    return f->glyphs[codepoint] = g;
}

float UiAtlas::Kerning(uint32_t a, uint32_t b, bool bold) {
    Font* f = LoadedFont(bold);
    return f ? stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b)) * f->scale : 0.0f;
}

float UiAtlas::Ascent(bool bold) {
    Font* f = LoadedFont(bold);
    return f ? f->ascent : kBakedPixels * 0.76f;
}
float UiAtlas::Descent(bool bold) {
    Font* f = LoadedFont(bold);
    return f ? f->descent : -kBakedPixels * 0.24f;
}
float UiAtlas::LineGap(bool bold) {
    Font* f = LoadedFont(bold);
    return f ? f->lineGap : 0.0f;
}
