/*
 * Orders, copies and releases section keys, each of which owns a growable data buffer beside its
 * fixed fields. Comparison and copying treat the fixed fields first and the buffer second, and
 * rely on data_length to say how many buffer bytes count. Buffer pointer and capacity belong to
 * one key and are never taken over from another.
 */
#include "sections/thin_walled/section_key.h"

#include "base/memory.h"

#include <cstring>

namespace {

// Uses only the less-than operator, so large integers of opposite sign cannot overflow as they
// could in a subtraction.
template <typename VALUE>
int Compare_Values(VALUE a, VALUE b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int Compare_Fixed_Fields(const SECTION_KEY& a, const SECTION_KEY& b)
{
    int result = Compare_Values(a.kind, b.kind);
    if (result == 0) {
        result = Compare_Values(a.number, b.number);
    }
    if (result == 0) {
        result = Compare_Values(a.own_values, b.own_values);
    }
    for (int i = 0; result == 0 && i < Section_Key_Parameter_Count; ++i) {
        // Floating-point fields are compared exactly, without a tolerance, so the smallest
        // difference makes two keys unequal.
        result = Compare_Values(a.parameters[i], b.parameters[i]);
    }
    for (int i = 0; result == 0 && i < 3; ++i) {
        result = Compare_Values(a.values[i], b.values[i]);
    }
    if (result == 0) {
        // The whole array counts, including bytes after the text's end; leftovers there would make
        // equal names differ.
        const int text = std::memcmp(a.name, b.name, sizeof a.name);
        result = Compare_Values(text, 0);
    }
    if (result == 0) {
        result = Compare_Values(a.spare, b.spare);
    }
    if (result == 0) {
        result = Compare_Values(a.data_length, b.data_length);
    }
    return result;
}

// Leaves out data and data_capacity: copying the pointer would give one buffer two owners.
void Copy_Fixed_Fields(SECTION_KEY& destination, const SECTION_KEY& source)
{
    destination.kind = source.kind;
    destination.number = source.number;
    destination.own_values = source.own_values;
    std::memcpy(destination.parameters, source.parameters, sizeof source.parameters);
    std::memcpy(destination.values, source.values, sizeof source.values);
    std::memcpy(destination.name, source.name, sizeof source.name);
    destination.spare = source.spare;
    destination.data_length = source.data_length;
}

} // namespace

int Compare_Section_Keys(const SECTION_KEY* a, const SECTION_KEY* b)
{
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const int fixed = Compare_Fixed_Fields(*a, *b);
    // At this point both data lengths are equal, so a's length also fits b in the bytewise
    // comparison.
    if (fixed != 0 || a->data_length <= 0) {
        return fixed;
    }
    if (a->data == nullptr || b->data == nullptr) {
        return a->data == b->data ? 0 : (a->data == nullptr ? -1 : 1);
    }
    return Compare_Values(std::memcmp(a->data, b->data, static_cast<std::size_t>(a->data_length)), 0);
}

int Copy_Section_Key(SECTION_KEY* destination, const SECTION_KEY* source)
{
    if (destination == nullptr || source == nullptr) {
        return 0;
    }
    Copy_Fixed_Fields(*destination, *source);
    const int length = source->data_length;
    // The destination keeps its old buffer and capacity for later copies; the data length just
    // copied marks it as unused.
    if (length <= 0) {
        return 1;
    }
    // Buffers only grow: a capacity of 16 becomes 40 for 40 bytes and stays 40 when 8 bytes
    // follow.
    if (destination->data_capacity < length) {
        void* grown = Realloc_Tagged(__FILE__, __LINE__, "null", destination->data, static_cast<std::size_t>(length));
        if (grown == nullptr) {
            // The length was already copied with the fixed fields and must not claim data that
            // never arrived.
            destination->data_length = 0;
            return 0;
        }
        destination->data = static_cast<unsigned char*>(grown);
        destination->data_capacity = length;
    }
    if (source->data != nullptr) {
        std::memcpy(destination->data, source->data, static_cast<std::size_t>(length));
    } else {
        // A source with a length but no buffer yields that many zero bytes, so no stale content
        // stays behind.
        std::memset(destination->data, 0, static_cast<std::size_t>(length));
    }
    return 1;
}

void Free_Section_Key_Data(SECTION_KEY* key)
{
    if (key == nullptr) {
        return;
    }
    if (key->data != nullptr) {
        Free_Tagged(__FILE__, __LINE__, "null", key->data);
    }
    // Clearing pointer and capacity permits a second call and makes the next copy allocate anew.
    // The fixed fields other than the length keep their values.
    key->data = nullptr;
    key->data_capacity = 0;
    key->data_length = 0;
}
