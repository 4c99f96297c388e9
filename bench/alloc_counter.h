#pragma once
// Counts heap allocations made through operator new, so a benchmark can report how many a
// frame makes. The replacement operators live in alloc_counter.cpp. Count() is every
// allocation; OwnCount() only those asked for by code of this program (the caller lies in the
// executable), not by the libraries it loads: the GL driver's shader compiler allocates as it
// builds a variant the first time a draw needs it, which is the driver's business, not a
// steady frame's.
#include <atomic>
#include <cstddef>

namespace AllocCounter {
std::size_t Count();
// Counted only while a Classifying scope is open: telling whose an allocation is takes a stack
// walk, too dear for start-up benchmarks in which the driver allocates thousands of times.
std::size_t OwnCount();
class Classifying {
public:
    Classifying();
    ~Classifying();
    Classifying(const Classifying&) = delete;
    Classifying& operator=(const Classifying&) = delete;
};
}  // namespace AllocCounter
