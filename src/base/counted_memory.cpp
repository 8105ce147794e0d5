/*
 * Hands out zero-filled heap blocks, keeps a count of the live ones and ends the program when
 * memory runs out. Requests pass through Total_Size, which adds the slack, and Resize_to_Total,
 * which resizes, counts or releases; the public functions differ mainly in which bytes they clear
 * afterwards. Text copies bypass that path and are counted separately.
 */
#include "base/counted_memory.h"

#include "base/memory.h"
#include "base/messages.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr const char* Source_Tag = "counted_memory.cpp";
constexpr const char* Tag_Name = "null";

std::int32_t Allocation_Slack = 0;
std::int32_t Live_Allocation_Count = 0;

/// Ends the program after an exhausted allocation. The message goes through Report_Message, which formats into a
/// fixed buffer and so cannot recurse into this allocator; a second failure while the message is out (a message
/// group growing in collect mode) ends at once.
[[noreturn]] void Stop_on_Exhaustion()
{
    static bool stopping = false;
    if (!stopping) {
        stopping = true;
        Report_Message("Speicher nicht aussreichend!");
    }
    std::exit(0);
}

/// size plus slack, or stop when the sum does not fit into a size_t.
std::size_t Total_Size(std::size_t size)
{
    const auto slack = static_cast<std::size_t>(Allocation_Slack);
    // Compares against the maximum less the slack because size + slack itself could wrap round to
    // a small total.
    if (size > std::numeric_limits<std::size_t>::max() - slack) {
        Stop_on_Exhaustion();
    }
    return size + slack;
}

void Zero_Fill(void* block, std::size_t from, std::size_t to)
{
    if (from < to) {
        std::memset(static_cast<unsigned char*>(block) + from, 0, to - from);
    }
}

/// The common step: resize to total bytes, count a new block, release on a total of 0.
void* Resize_to_Total(void* block, std::size_t total)
{
    // Handled apart from the resize so that the count falls. Only the local pointer is nulled, so
    // callers must replace their own with the returned null.
    if (total == 0) {
        Free_Counted_Block(&block);
        return nullptr;
    }
    void* resized = Realloc_Tagged(Source_Tag, __LINE__, Tag_Name, block, total);
    if (resized == nullptr) {
        Stop_on_Exhaustion();
    }
    // Only a block made from null raises the count; resizing an existing one leaves it unchanged.
    if (block == nullptr) {
        ++Live_Allocation_Count;
    }
    return resized;
}

} // namespace

void Set_Allocation_Slack(std::int32_t slack)
{
    Allocation_Slack = slack < 0 ? 0 : slack;
}

void Reset_Live_Allocation_Count()
{
    Live_Allocation_Count = 0;
}

std::int32_t Get_Live_Allocation_Count()
{
    return Live_Allocation_Count;
}

void* Check_Allocation_Pointer(void* pointer)
{
    if (pointer == nullptr) {
        Stop_on_Exhaustion();
    }
    return pointer;
}

void* Alloc_Counted(std::size_t size)
{
    const std::size_t total = Total_Size(size);
    void* block = Resize_to_Total(nullptr, total);
    Zero_Fill(block, 0, total);
    return block;
}

void* Resize_Counted(void* block, std::size_t size, bool clear_all)
{
    const std::size_t total = Total_Size(size);
    void* resized = Resize_to_Total(block, total);
    Zero_Fill(resized, clear_all ? 0 : size, total);
    return resized;
}

void* Resize_Counted_Keeping(void* block, std::size_t size, std::size_t keep)
{
    const std::size_t total = Total_Size(size);
    void* resized = Resize_to_Total(block, total);
    // Growing from 40 to 80 bytes with keep 40 and no slack clears bytes 40 to 79. A keep above
    // the old size leaves the bytes between the two undefined.
    Zero_Fill(resized, keep, total);
    return resized;
}

double** Alloc_Counted_Double_Matrix(double** block, std::size_t n, std::size_t m)
{
    if (n == 0 || m == 0) {
        return nullptr;
    }
    constexpr std::size_t max_bytes = std::numeric_limits<std::size_t>::max();
    // The first test keeps n * m in the second from wrapping.
    if (m > max_bytes / n || n * m > (max_bytes - n * sizeof(double*)) / sizeof(double)) {
        Stop_on_Exhaustion();
    }
    const std::size_t bytes = n * sizeof(double*) + n * m * sizeof(double);
    // Old values do not stay in their rows when n changes, because the pointer table in front of
    // them changes length; refill the matrix after a resize.
    auto rows = static_cast<double**>(Resize_Counted(block, bytes, false));
    auto first_value = reinterpret_cast<double*>(rows + n);
    for (std::size_t i = 0; i < n; ++i) {
        rows[i] = first_value + i * m;
    }
    return rows;
}

void Alloc_Counted_Double_Copy(int n, double** place, const double* source)
{
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(double)) {
        Stop_on_Exhaustion();
    }
    // source must not point into the block held in place, since resizing may move or release it.
    auto values = static_cast<double*>(Resize_Counted(*place, count * sizeof(double), false));
    if (values != nullptr && count > 0) {
        std::memcpy(values, source, count * sizeof(double));
    }
    *place = values;
}

char* Strdup_Counted(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    // The copy gets no slack bytes, and as it does not go through Resize_to_Total it is counted
    // here.
    char* copy = Strdup_Tagged(Source_Tag, __LINE__, Tag_Name, text);
    if (copy == nullptr) {
        Stop_on_Exhaustion();
    }
    ++Live_Allocation_Count;
    return copy;
}

void Free_Counted_Block(void** place)
{
    if (place == nullptr || *place == nullptr) {
        return;
    }
    Free_Tagged(Source_Tag, __LINE__, Tag_Name, *place);
    --Live_Allocation_Count;
    *place = nullptr;
}
