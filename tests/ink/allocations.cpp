// Kept apart from the tests that use it, so the compiler never pairs the allocation it sees here with
// the release it sees there.
#include "allocations.hpp"

#include <cstdlib>
#include <new>

long failAllocation = -1;
bool allocationFailed = false;

void* operator new(std::size_t size) {
    if (failAllocation >= 0 && failAllocation-- == 0) {
        allocationFailed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The standard library's nothrow allocations (the buffer of a stable sort, which copes without it)
// are released with the plain delete above, so they come from here too; they never fail.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
