#pragma once
// The stop of the program when the heap is exhausted.
//
// Callers of the tagged wrappers (base/memory.h) test each result and call this on null:
//
//     auto* nodes = static_cast<NODE*>(Malloc_Tagged(__FILE__, __LINE__, "null", count * sizeof(NODE)));
//     if (nodes == nullptr) {
//         Abort_Out_of_Memory();
//     }
//
// The counted allocator (base/counted_memory.h) stops by itself and needs no such test.

/// Shows the host message "Die Aktion erfordert eine Speicherkapazität, die" / "vom Rechner zur Zeit nicht zur
/// Verfügung gestellt" / "wird. Die Sitzung muß leider abgebrochen werden." and, once it is acknowledged, ends the
/// program with exit code 0, in a batch run as well. Does not return.
[[noreturn]] void Abort_Out_of_Memory();
