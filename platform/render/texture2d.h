#pragma once
// A picture made by code: pixels live on the CPU, Apply() hands them to the GPU at the next
// frame. Reading a pixel outside the picture follows the wrap mode, as sampling would.
#include <cstdint>
#include <vector>

#include "platform/mathf.h"

enum class TextureFormat { RGB24, RGBA32 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    int bytesPerPixel() const { return _format == TextureFormat::RGB24 ? 3 : 4; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // (0, 0) is the bottom-left pixel. Out-of-range writes are ignored.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    // Fills the whole picture with one colour.
    void Fill(const Color& c);
    // Marks the pixels for upload; nothing reaches the GPU before this.
    void Apply() { ++_version; }

    const std::vector<uint8_t>& pixels() const { return _pixels; }
    uint32_t id() const { return _id; }
    uint32_t version() const { return _version; }

    // Backend bookkeeping.
    uint32_t gpuName = 0;
    uint32_t gpuVersion = 0;
    uint32_t gpuGeneration = 0;  // the context the name belongs to

private:
    int WrapCoord(int v, int size) const;

    int _width, _height;
    TextureFormat _format;
    bool _mipChain;
    std::vector<uint8_t> _pixels;
    uint32_t _id;
    uint32_t _version = 1;
};
