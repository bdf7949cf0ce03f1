#pragma once
// Counts heap allocations, to show that a steady frame makes none: include it in one source of a
// benchmark program and read g_allocations around the frames. The replacement pair is malloc/free
// on both sides, which the compiler cannot see through.

#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
inline std::atomic<long long> g_allocations{0};

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
