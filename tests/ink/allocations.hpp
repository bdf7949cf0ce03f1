// The test program's operator new fails (throws std::bad_alloc) once `allocationsLeft` reaches zero,
// so a test can make any one allocation of the runtime fail; -1 lets every allocation through.
#pragma once

extern long allocationsLeft;
