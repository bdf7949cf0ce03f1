// The test program's operator new can be made to fail (throw std::bad_alloc) at one chosen
// allocation, so a test can watch the runtime meet memory running out at any point of a call.
#pragma once

// The allocation to fail, counted from now (0: the next one); -1 fails none. Reset to -1 when used.
extern long failAllocation;
// Set when an allocation was made to fail.
extern bool allocationFailed;
