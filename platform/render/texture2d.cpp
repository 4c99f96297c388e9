/*
 * Keeps a picture as tightly packed rows of 3 or 4 bytes a pixel, row y = 0 first, and converts
 * between those bytes and float colours. SetPixel and Fill change only the CPU bytes and leave
 * version() alone, so a batch of writes needs one Apply() after it. Reads outside the picture are
 * wrapped or clamped, while writes there are dropped.
 */
#include "platform/render/texture2d.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/gpu_resources.h"

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(width), _height(height), _format(format), _mipChain(mipChain), _id(GpuResources::NextId()) {
    if (_width < 1 || _height < 1 || _width > 8192 || _height > 8192) {
        Log::Warning("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is out of range, using 1x1");
        _width = _height = 1;
    }
    _pixels.assign(static_cast<size_t>(_width) * _height * bytesPerPixel(), 255);
}

Texture2D::~Texture2D() {
    // The name means something only in the context that made it; in a newer one the same number
    // may belong to another texture.
    if (gpuGeneration == GpuResources::contextGeneration()) GpuResources::Release(GpuResources::Kind::Texture, gpuName);
}

int Texture2D::WrapCoord(int v, int size) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    int r = v % size;
    // The C++ remainder keeps the sign of v: with size 4, v = -1 gives r = -1, and adding 4 yields
    // 3, the last pixel.
    return r < 0 ? r + size : r;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * bytesPerPixel()];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    if (_format == TextureFormat::RGBA32) p[3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = WrapCoord(x, _width);
    y = WrapCoord(y, _height);
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * bytesPerPixel()];
    float a = _format == TextureFormat::RGBA32 ? p[3] / 255.0f : 1.0f;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, a};
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, c);
}
