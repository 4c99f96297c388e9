#pragma once
// Identity of a delayed call: the bytes of a member-function pointer. Comparing these is how
// CancelInvoke(&T::Method) finds the calls it cancels, without strings or reflection.
#include <cstring>

struct InvokeKey {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};

    template <typename T>
    static InvokeKey Of(void (T::*fn)()) {
        static_assert(sizeof(fn) <= sizeof(bytes), "member pointer larger than expected");
        InvokeKey k;
        std::memcpy(k.bytes, &fn, sizeof fn);
        return k;
    }
    template <typename T>
    void (T::*As() const)() {
        void (T::*fn)();
        std::memcpy(&fn, bytes, sizeof fn);
        return fn;
    }
    bool operator==(const InvokeKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};
