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

    // Bumped for every new GL context: GL names from an older context mean nothing in the new
    // one (a window reopened, a phone's context lost on pause), so meshes and textures that
    // outlive a context upload afresh.
    static uint32_t contextGeneration() { return _generation; }
    static void NewContext() { ++_generation; }

private:
    static inline uint32_t _generation = 1;
    static inline Releaser _releaser = nullptr;
    static inline uint32_t _nextId = 0;
};
