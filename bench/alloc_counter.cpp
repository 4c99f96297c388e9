#include "bench/alloc_counter.h"

#include <execinfo.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::size_t> g_allocs{0};
std::atomic<std::size_t> g_own{0};

struct Range {
    const char* begin = nullptr;
    const char* end = nullptr;
    bool Has(const void* p) const { return p >= begin && p < end; }
};
Range g_program, g_libstdcxx;
bool g_rangesKnown = false;
thread_local bool t_inside = false;
std::atomic<int> g_classifying{0};

// The executable code of the program and of the C++ library, which both load before main.
int FindRanges(dl_phdr_info* info, size_t, void*) {
    const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
    const bool cxx = !program && std::strstr(info->dlpi_name, "libstdc++") != nullptr;
    if (!program && !cxx) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        Range& r = program ? g_program : g_libstdcxx;
        r.begin = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        r.end = r.begin + ph.p_memsz;
    }
    return 0;
}

// Ours when the first caller outside operator new and the C++ library is the program's code:
// a std::string or std::vector growing for us still counts, the driver's compiler does not.
bool AskedByProgram() {
    if (!g_rangesKnown) {
        g_rangesKnown = true;
        dl_iterate_phdr(&FindRanges, nullptr);
    }
    void* frames[24];
    const int n = backtrace(frames, 24);
    for (int i = 2; i < n; ++i) {  // past Allocate and operator new
        if (g_libstdcxx.Has(frames[i])) continue;
        return g_program.Has(frames[i]);
    }
    return false;
}

[[gnu::noinline]] void* Allocate(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (!t_inside && g_classifying.load(std::memory_order_relaxed) > 0) {
        t_inside = true;  // backtrace may allocate the first time
        if (AskedByProgram()) g_own.fetch_add(1, std::memory_order_relaxed);
        t_inside = false;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::size_t AllocCounter::Count() { return g_allocs.load(std::memory_order_relaxed); }
std::size_t AllocCounter::OwnCount() { return g_own.load(std::memory_order_relaxed); }
AllocCounter::Classifying::Classifying() { g_classifying.fetch_add(1, std::memory_order_relaxed); }
AllocCounter::Classifying::~Classifying() { g_classifying.fetch_sub(1, std::memory_order_relaxed); }

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
