#include "base/memory.h"

#include <cstdlib>
#include <cstring>

void* Malloc_Tagged(const char* /*source_file*/, int /*source_line*/, const char* /*tag*/, std::size_t size)
{
    return std::malloc(size);
}

void* Calloc_Tagged(const char* /*source_file*/, int /*source_line*/, const char* /*tag*/, std::size_t count,
                    std::size_t size)
{
    return std::calloc(count, size);
}

void* Realloc_Tagged(const char* /*source_file*/, int /*source_line*/, const char* /*tag*/, void* block,
                     std::size_t size)
{
    return std::realloc(block, size);
}

char* Strdup_Tagged(const char* /*source_file*/, int /*source_line*/, const char* /*tag*/, const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t bytes = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(bytes));
    if (copy != nullptr) {
        std::memcpy(copy, text, bytes);
    }
    return copy;
}

void Free_Tagged(const char* /*source_file*/, int /*source_line*/, const char* /*tag*/, void* block)
{
    std::free(block);
}

int Check_Memory_Hook()
{
    return 1;
}
