#pragma once
// Tagged heap wrappers: the one door through which the program's own code reaches the heap.
//
// Each wrapper takes the caller's source file, source line and a tag name (by convention "null") before the
// arguments of the run-time function it stands for. The tags are accepted for the call sites' sake and not used;
// the result is the run-time function's result, unchanged. Exhaustion shows only as a null result: callers test it
// and end the program with Abort_Out_of_Memory (base/out_of_memory.h).
//
// For zero-filled, counted blocks that stop the program themselves on exhaustion see base/counted_memory.h.

#include <cstddef>

/// A new block of size bytes, uninitialised; null when the heap is exhausted.
void* Malloc_Tagged(const char* source_file, int source_line, const char* tag, std::size_t size);

/// A new zero-filled block of count times size bytes; null when exhausted or when the product overflows.
void* Calloc_Tagged(const char* source_file, int source_line, const char* tag, std::size_t count, std::size_t size);

/// The block resized, moved when needed, its contents kept up to the smaller size. A null block makes a new one.
/// Null when exhausted; the old block then stays valid and stays the caller's.
void* Realloc_Tagged(const char* source_file, int source_line, const char* tag, void* block, std::size_t size);

/// A new copy of the text with its terminator; null when exhausted or for a null text.
char* Strdup_Tagged(const char* source_file, int source_line, const char* tag, const char* text);

/// Releases a block of this layer or of the counted layer; null does nothing.
void Free_Tagged(const char* source_file, int source_line, const char* tag, void* block);

/// Debugging hook of the heap layer, kept for its callers: does no work and answers 1.
int Check_Memory_Hook();
