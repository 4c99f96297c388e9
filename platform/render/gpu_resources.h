#pragma once
// GPU objects outlive nothing: when a mesh or texture ends, its GL names are handed to the
// backend that made them, which deletes them at the start of its next frame. With no backend
// (headless) there is nothing to release.
#include <cstdint>

class GpuResources {
public:
    enum class Kind { Buffer, Texture, VertexArray };
    using Releaser = void (*)(Kind kind, uint32_t name);

    static void SetReleaser(Releaser r) { _releaser = r; }
    static void Release(Kind kind, uint32_t name) {
        if (name != 0 && _releaser) _releaser(kind, name);
    }
    // A fresh identity for batching keys; never 0.
    static uint32_t NextId() { return ++_nextId; }

private:
    static inline Releaser _releaser = nullptr;
    static inline uint32_t _nextId = 0;
};
