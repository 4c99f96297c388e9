#pragma once
// Counts heap allocations made through operator new, so a benchmark can report how many a
// frame makes. The replacement operators live in alloc_counter.cpp.
#include <atomic>
#include <cstddef>

namespace AllocCounter {
std::size_t Count();
}
