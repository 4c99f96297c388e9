#include "platform/ui/ui_atlas.h"

#include <stb_truetype.h>

#include <cstring>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/ui_font_files.h"

struct UiAtlas::Font {
    // The font file mapped, not read: only the pages of the glyphs met are read in, and they are
    // the system's to drop again (read into the heap, each face was 0.7 to 1 MB for good).
    const unsigned char* data = nullptr;
    size_t size = 0;
    ~Font() {
        if (data) ::munmap(const_cast<unsigned char*>(data), size);
    }
    bool Map(const char* path) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = static_cast<const unsigned char*>(p);
                size = static_cast<size_t>(st.st_size);
            }
        }
        ::close(fd);
        return data != nullptr;
    }
    stbtt_fontinfo info{};
    float scale = 1.0f;
    float ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<uint32_t, UiGlyph> glyphs;
};

namespace {
constexpr int kPad = 2;  // empty texels between pictures, so filtering never bleeds
const UiGlyph kNoGlyph{};
constexpr uint32_t kMissingLetter = '?';

// Texels, top row first, inclusive.
struct TexelBox {
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1;
    int Area() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
};

uint32_t TexelAt(const uint8_t* px, size_t stride, int col, int row) {
    uint32_t v;
    std::memcpy(&v, px + row * stride + col * 4, 4);
    return v;
}

// The largest rectangle of texels equal to colour: row by row, the heights of the runs of equal
// texels ending in that row make a histogram whose largest rectangle a stack finds.
TexelBox LargestRectOf(const uint8_t* px, size_t stride, int n, uint32_t colour) {
    std::vector<int> height(static_cast<size_t>(n) + 1, 0), stack;
    TexelBox best;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) height[col] = TexelAt(px, stride, col, row) == colour ? height[col] + 1 : 0;
        stack.clear();
        for (int col = 0; col <= n; ++col) {  // height[n] stays 0 and empties the stack
            while (!stack.empty() && height[stack.back()] >= height[col]) {
                const int h = height[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const TexelBox box{left, row - h + 1, col - 1, row};
                if (h > 0 && box.Area() > best.Area()) best = box;
            }
            stack.push_back(col);
        }
    }
    return best;
}

// Gives a painted n x n picture its core: the largest one-coloured rectangle, of the colour at
// its centre or of the one halfway below it (a button's face under its gloss), kept to where
// filtering reads only that colour.
void FindCore(const uint8_t* px, size_t stride, int n, AtlasRect& rect) {
    TexelBox best;
    uint32_t colour = 0;
    for (int row : {n / 2, n * 3 / 4}) {
        const uint32_t c = TexelAt(px, stride, n / 2, row);
        const TexelBox box = LargestRectOf(px, stride, n, c);
        if (box.Area() > best.Area()) best = box, colour = c;
    }
    // A sample reads its two nearest texels each way: it sees the core's colour alone from half
    // a texel inside the core's first texel to half a texel inside its last.
    const float fn = static_cast<float>(n);
    const float x0 = (best.c0 + 0.5f) / fn, x1 = (best.c1 + 0.5f) / fn;
    const float y0 = (fn - best.r1 - 0.5f) / fn, y1 = (fn - best.r0 - 0.5f) / fn;
    // Worth nine quads for one only when it saves a good part of the picture.
    if ((x1 - x0) * (y1 - y0) < 0.12f) return;
    uint8_t b[4];
    std::memcpy(b, &colour, 4);
    rect.coreX0 = x0, rect.coreX1 = x1, rect.coreY0 = y0, rect.coreY1 = y1;
    rect.coreColor = {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
}
}  // namespace

UiAtlas& UiAtlas::Get() {
    static UiAtlas atlas;
    static const bool hooked = (Engine::Get().AddSystem(&atlas), true);
    (void)hooked;
    return atlas;
}

void UiAtlas::OnSceneUnloading() {
    if (_height > kStartHeight || _top > kMaxHeight / 2) Forget();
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
    _skyline.assign(1, Span{0, 0, kWidth - 1});  // the last column and row: the final borders
    _height = kStartHeight;
    ++_generation;
    ++_version;
    _top = 0;
    _usedTexels = 0;
    _full = _stuck = false;
    AddWhite();
}

bool UiAtlas::Renew() {
    if (!_full || _stuck) return false;
    Log::Write("UI atlas full: starting it afresh with what the screen shows");
    Forget();
    return true;
}

void UiAtlas::Stick() {
    if (_stuck) return;
    _stuck = true;
    Log::Warning("UI atlas is full: further glyphs and pictures are not drawn");
}

UiAtlas::UiAtlas() {
    Forget();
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

bool UiAtlas::Grow() {
    if (_height >= kMaxHeight) return false;
    // Rows are counted from the top, so what is there keeps its texels; only v, a fraction of
    // the height, halves.
    auto rescale = [](AtlasRect& r) { r.v0 *= 0.5f, r.v1 *= 0.5f; };
    rescale(_white);
    for (auto& [name, rect] : _pictures) rescale(rect);
    for (auto& f : _fonts)
        if (f)
            for (auto& [cp, g] : f->glyphs) rescale(g.rect);
    _height *= 2;
    _grown = true;
    ++_version;
    Log::Write("UI atlas grown to " + std::to_string(kWidth) + "x" + std::to_string(_height));
    return true;
}

bool UiAtlas::Allocate(int w, int h, int& x, int& y) {
    if (_full) return false;
    // Skyline packing, lowest bottom edge first: glyphs and pictures of every size fill the gaps
    // beside each other. Each takes kPad clear texels before it (its one-texel border and the
    // border of the picture before it); the last row and column keep room for the final borders.
    const int fw = w + kPad, fh = h + kPad;
    int best = -1, bestX = 0, bestY = 0, bestBottom = _height;
    for (size_t i = 0; i < _skyline.size(); ++i) {
        const int left = _skyline[i].x;
        if (left + fw > kWidth - 1) break;
        int top = 0;
        for (size_t j = i; j < _skyline.size() && _skyline[j].x < left + fw; ++j) top = std::max(top, _skyline[j].y);
        if (top + fh <= _height - 1 && top + fh < bestBottom) {
            best = static_cast<int>(i);
            bestX = left;
            bestY = top;
            bestBottom = top + fh;
        }
    }
    if (best < 0) {
        if (Grow()) return Allocate(w, h, x, y);
        _full = true;
        return false;
    }
    // The new span over [bestX, bestX + fw); the spans it covers go, a partly covered one shrinks.
    auto at = _skyline.begin() + best;
    at = _skyline.insert(at, Span{bestX, bestBottom, fw});
    auto next = at + 1;
    while (next != _skyline.end() && next->x < bestX + fw) {
        const int end = next->x + next->width;
        if (end <= bestX + fw) {
            next = _skyline.erase(next);
        } else {
            next->width = end - (bestX + fw);
            next->x = bestX + fw;
            break;
        }
    }
    // Neighbours at one height are one span.
    for (size_t i = 0; i + 1 < _skyline.size();) {
        if (_skyline[i].y == _skyline[i + 1].y) {
            _skyline[i].width += _skyline[i + 1].width;
            _skyline.erase(_skyline.begin() + static_cast<long>(i) + 1);
        } else {
            ++i;
        }
    }
    x = bestX + kPad;
    y = bestY + kPad;
    _top = std::max(_top, bestBottom);
    _usedTexels += static_cast<size_t>(w) * static_cast<size_t>(h);
    return true;
}

AtlasRect UiAtlas::RectAt(int x, int y, int w, int h) const {
    // Pictures are stored top row first; the lower left of the picture is its last row.
    const float fw = kWidth, fh = static_cast<float>(_height);
    AtlasRect r;
    r.u0 = x / fw, r.v0 = (y + h) / fh, r.u1 = (x + w) / fw, r.v1 = y / fh;
    r.width = w, r.height = h;
    return r;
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
    AtlasRect rect = RectAt(x, y, n, n);
    FindCore(staged, StagedStride(n), n, rect);
    return &(_pictures[std::string(name)] = rect);
}

UiAtlas::Font* UiAtlas::LoadedFont(bool bold) {
    const int i = bold ? 1 : 0;
    if (_fonts[i]) return _fonts[i].get();
    if (_fontTried[i]) return nullptr;
    _fontTried[i] = true;
    auto font = std::make_unique<Font>();
    const std::string path = UiFontFiles::Find(bold);
    if (!font->Map(path.c_str()) || stbtt_GetFontOffsetForIndex(font->data, 0) < 0 ||
        !stbtt_InitFont(&font->info, font->data, stbtt_GetFontOffsetForIndex(font->data, 0))) {
        Log::Warning("UI font '" + path + "' could not be read; text is not drawn");
        return nullptr;
    }
    Log::Write("UI font '" + path + "' read");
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
    const int index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint));
    // A letter the font lacks (a name typed in another script, where the browser's fonts are cut
    // down) shows as a question mark, not as the font's empty box: the player sees it was not drawn.
    if (index == 0 && codepoint > ' ' && codepoint != kMissingLetter) {
        const UiGlyph mark = Glyph(kMissingLetter, bold);
        return f->glyphs[codepoint] = mark;
    }
    UiGlyph g;
    int adv = 0, lsb = 0;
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
