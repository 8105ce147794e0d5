// The values of a parameter record: sizing, copying, the caller's arrays, the text form.

#include "exchange/param_objects.h"

#include "base/memory.h"
#include "exchange/quoted_strings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* Source_Name = "nvoparam";
constexpr const char* Tag = "null";

char* Copy_Text(const char* text)
{
    return Strdup_Tagged(Source_Name, __LINE__, Tag, text);
}

void Free_Block(void* block)
{
    Free_Tagged(Source_Name, __LINE__, Tag, block);
}

/// Resizes one array of `count` elements to `wanted`, zeroing new elements. False and
/// nothing changed when memory runs out.
template <typename T>
bool Resize_Array(T*& array, std::int32_t& count, std::int32_t wanted)
{
    // An unchanged count never reaches the allocator, so that kind cannot fail.
    if (wanted == count) {
        return true;
    }
    // Handled apart from the reallocation, because a request for zero bytes may return null and
    // would then look like exhausted memory.
    if (wanted == 0) {
        Free_Block(array);
        array = nullptr;
        count = 0;
        return true;
    }
    void* block = Realloc_Tagged(Source_Name, __LINE__, Tag, array, static_cast<std::size_t>(wanted) * sizeof(T));
    if (block == nullptr) {
        return false;
    }
    // Stored only after success: until then the old block and the old count still belong together.
    array = static_cast<T*>(block);
    if (wanted > count) {
        // Reallocation leaves the added part uninitialised. Growing from 2 to 5 fills elements 2
        // to 4; for strings this gives nulls, on which the later freeing and null tests depend.
        std::fill(array + count, array + wanted, T{});
    }
    count = wanted;
    return true;
}

bool Resize_Strings(PARAM_LIST& list, std::int32_t wanted)
{
    // Texts beyond the new count are freed while their pointers can still be reached. Each slot is
    // nulled as well, so that if the shrinking fails and the old count stays, no slot points to
    // freed memory. When the list grows, the loop does not run.
    for (std::int32_t i = wanted; i < list.String_Count; ++i) {
        Free_Block(list.Strings[i]);
        list.Strings[i] = nullptr;
    }
    return Resize_Array(list.Strings, list.String_Count, wanted);
}

/// The count of one kind on the stream: read when `passed` is 0 or more, else none.
bool Read_Count(std::FILE* stream, std::int32_t passed, std::int32_t& on_stream)
{
    on_stream = 0;
    if (passed < 0) {
        return true;
    }
    // Checked before anything is allocated, so a damaged count cannot size an array or drive a
    // reading loop.
    return std::fscanf(stream, " %d", &on_stream) == 1 && on_stream >= 0 && on_stream <= Param_List_Max_Count;
}

std::int32_t Needed_Targets(int n, const int* targets)
{
    if (n <= 0) {
        return 0;
    }
    if (targets == nullptr) {
        return n;
    }
    // The number of slots needed is the largest target plus one: targets 4, -1, 2 need 5. When all
    // are negative the maximum is at most -1 and the result is 0.
    return std::max(0, *std::max_element(targets, targets + n) + 1);
}

int Index_of(const int* map, int i)
{
    return map != nullptr ? map[i] : i;
}

// Moves source[sources[i]] to target[targets[i]], where a null map stands for i itself. Sources 2,
// 0 without a target map put source[2] into slot 0 and source[0] into slot 1. There is no upper
// bound check: the target must already be sized by Needed_Targets, and the source must cover its
// largest index.
template <typename T>
void Copy_Mapped(T* target, const T* source, const int* sources, int n, const int* targets)
{
    for (int i = 0; source != nullptr && i < n; ++i) {
        const int to = Index_of(targets, i);
        const int from = Index_of(sources, i);
        if (to >= 0 && from >= 0) {
            target[to] = source[from];
        }
    }
}

// With 2 values in the list and n = 4, entries 0 and 1 come from the list and 2 and 3 from the
// defaults. For strings only the pointers are copied, so the texts stay with their owner.
template <typename T>
void Get_Values(const T* values, std::int32_t count, T* out, const T* defaults, int n)
{
    if (out == nullptr) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        out[i] = i < count ? values[i] : (defaults != nullptr ? defaults[i] : T{});
    }
}

} // namespace

int Init_Param_List(PARAM_LIST* list)
{
    if (list == nullptr) {
        return 0;
    }
    *list = PARAM_LIST{};
    return 1;
}

int Resize_Param_List(PARAM_LIST* list, std::int32_t int_count, std::int32_t real_count, std::int32_t string_count)
{
    if (list == nullptr) {
        return 0;
    }
    // The three results are kept apart instead of chained, so a failure in one kind does not stop
    // the others from being resized. After a 0, some counts may be new and others old.
    const bool ints = Resize_Array(list->Ints, list->Int_Count, std::max(int_count, 0));
    const bool reals = Resize_Array(list->Reals, list->Real_Count, std::max(real_count, 0));
    const bool strings = Resize_Strings(*list, std::max(string_count, 0));
    return ints && reals && strings ? 1 : 0;
}

void Free_Param_List(PARAM_LIST* list)
{
    if (list == nullptr) {
        return;
    }
    // Resizing to zero only frees, so it cannot fail and its result needs no check.
    Resize_Param_List(list, 0, 0, 0);
    *list = PARAM_LIST{};
}

void Clear_Param_List_Values(PARAM_LIST* list)
{
    if (list == nullptr) {
        return;
    }
    // An empty list has null arrays and zero counts, which makes these ranges empty.
    std::fill(list->Ints, list->Ints + list->Int_Count, 0);
    std::fill(list->Reals, list->Reals + list->Real_Count, 0.0);
    for (std::int32_t i = 0; i < list->String_Count; ++i) {
        Free_Block(list->Strings[i]);
        list->Strings[i] = nullptr;
    }
}

// With the flag, the arrays take the counts found on the stream. Without it they take the passed
// counts: if 2 ints are asked for and 5 are on the stream, the first 2 are kept and 3 are read and
// dropped; if 4 are asked for and 2 are there, the last two stay 0. A negative passed count means
// that the stream holds no count for that kind, so none of its values are read.
int Read_Param_List(std::FILE* stream, std::int32_t int_count, std::int32_t real_count, std::int32_t string_count,
                    PARAM_LIST* list, int flags)
{
    if (stream == nullptr || list == nullptr) {
        return 0;
    }
    *list = PARAM_LIST{};
    std::int32_t ints_on_stream = 0;
    std::int32_t reals_on_stream = 0;
    std::int32_t strings_on_stream = 0;
    if (!Read_Count(stream, int_count, ints_on_stream) || !Read_Count(stream, real_count, reals_on_stream) ||
        !Read_Count(stream, string_count, strings_on_stream)) {
        return 0;
    }
    const bool from_stream = (flags & PARAM_LIST_COUNTS_FROM_STREAM) != 0;
    if (Resize_Param_List(list, from_stream ? ints_on_stream : int_count, from_stream ? reals_on_stream : real_count,
                          from_stream ? strings_on_stream : string_count) == 0) {
        return 0;
    }
    for (std::int32_t i = 0; i < ints_on_stream; ++i) {
        int value = 0;
        // Values without a slot are scanned too, since the next kind starts right after them.
        if (std::fscanf(stream, " %d", &value) != 1) {
            return 0;
        }
        if (i < list->Int_Count) {
            list->Ints[i] = value;
        }
    }
    for (std::int32_t i = 0; i < reals_on_stream; ++i) {
        double value = 0.0;
        if (std::fscanf(stream, " %lf", &value) != 1 || !std::isfinite(value)) {
            return 0; // "nan" and "inf" scan as numbers but are no value of an exchanged object
        }
        if (i < list->Real_Count) {
            list->Reals[i] = value;
        }
    }
    for (std::int32_t i = 0; i < strings_on_stream; ++i) {
        char text[Quoted_String_Buffer_Size];
        Read_Quoted_String(stream, text);
        // The copy is made only when a slot exists. If it fails, the slot holds null and the list
        // can still be freed normally.
        if (i < list->String_Count && (list->Strings[i] = Copy_Text(text)) == nullptr) {
            return 0;
        }
    }
    return 1;
}

int Write_Param_List(std::FILE* stream, const PARAM_LIST* list)
{
    if (stream == nullptr || list == nullptr) {
        return 0;
    }
    // A null array is written as count 0, so the count line agrees with the values that follow.
    const std::int32_t ints = list->Ints != nullptr ? list->Int_Count : 0;
    const std::int32_t reals = list->Reals != nullptr ? list->Real_Count : 0;
    const std::int32_t strings = list->Strings != nullptr ? list->String_Count : 0;
    bool ok = std::fprintf(stream, "%d %d %d\n", ints, reals, strings) >= 0;
    for (std::int32_t i = 0; ok && i < ints; ++i) {
        ok = std::fprintf(stream, " %d", list->Ints[i]) >= 0;
    }
    if (ok && ints > 0) {
        ok = std::fputc('\n', stream) != EOF;
    }
    for (std::int32_t i = 0; ok && i < reals; ++i) {
        // Six decimals round the value: 1.23456789 is written as 1.234568e+00 and reads back as
        // 1.234568.
        ok = std::fprintf(stream, " %.6e", list->Reals[i]) >= 0;
    }
    if (ok && reals > 0) {
        ok = std::fputc('\n', stream) != EOF;
    }
    for (std::int32_t i = 0; ok && i < strings; ++i) {
        // Write_Quoted_String reports success with 0, unlike the functions here, which return 1.
        ok = Write_Quoted_String(stream, list->Strings[i]) == 0 && std::fputc('\n', stream) != EOF;
    }
    return ok ? 1 : 0;
}

int Param_List_Has_Values(const PARAM_LIST* list)
{
    if (list == nullptr) {
        return 0;
    }
    const bool ints = std::any_of(list->Ints, list->Ints + list->Int_Count, [](std::int32_t v) { return v != 0; });
    const bool reals = std::any_of(list->Reals, list->Reals + list->Real_Count, [](double v) { return v != 0.0; });
    // Only the pointer is tested, so an empty string counts as a value.
    const bool strings =
        std::any_of(list->Strings, list->Strings + list->String_Count, [](const char* s) { return s != nullptr; });
    return ints || reals || strings ? 1 : 0;
}

int Copy_Param_List(PARAM_LIST* destination, const PARAM_LIST* source)
{
    if (destination == nullptr) {
        return 0;
    }
    // Without this test, copying a list onto itself would free its values before they were read.
    if (destination == source) {
        return 1;
    }
    // The destination's old arrays are freed, so it must be initialised before the call.
    Free_Param_List(destination);
    if (source == nullptr) {
        return 1;
    }
    if (Resize_Param_List(destination, source->Int_Count, source->Real_Count, source->String_Count) == 0) {
        return 0;
    }
    std::copy(source->Ints, source->Ints + source->Int_Count, destination->Ints);
    std::copy(source->Reals, source->Reals + source->Real_Count, destination->Reals);
    for (std::int32_t i = 0; i < source->String_Count; ++i) {
        // The resize left all slots null, so after a failed copy the destination holds the strings
        // made so far and nulls, and can be freed.
        if (source->Strings[i] != nullptr && (destination->Strings[i] = Copy_Text(source->Strings[i])) == nullptr) {
            return 0;
        }
    }
    return 1;
}

int Get_Param_List_Values(const PARAM_LIST* list, std::int32_t* ints, const std::int32_t* int_defaults, int n_ints,
                          double* reals, const double* real_defaults, int n_reals, char** strings,
                          char* const* string_defaults, int n_strings)
{
    if (list == nullptr) {
        return 0;
    }
    Get_Values<std::int32_t>(list->Ints, list->Int_Count, ints, int_defaults, n_ints);
    Get_Values<double>(list->Reals, list->Real_Count, reals, real_defaults, n_reals);
    // The caller receives borrowed pointers, which end with the text when the list is cleared,
    // freed or has that string replaced.
    Get_Values<char*>(list->Strings, list->String_Count, strings, string_defaults, n_strings);
    return 1;
}

int Set_Param_List_Values(PARAM_LIST* list, const std::int32_t* ints, const int* int_sources, int n_ints,
                          const int* int_targets, const double* reals, const int* real_sources, int n_reals,
                          const int* real_targets, const char* const* strings, const int* string_sources, int n_strings,
                          const int* string_targets)
{
    if (list == nullptr) {
        return 0;
    }
    // With 3 ints present and the single target 6, the count becomes 7 and slots 3 to 5 are 0. The
    // size follows from n and the targets alone, so a kind whose values are null still grows.
    const std::int32_t int_count = std::max(list->Int_Count, Needed_Targets(n_ints, int_targets));
    const std::int32_t real_count = std::max(list->Real_Count, Needed_Targets(n_reals, real_targets));
    const std::int32_t string_count = std::max(list->String_Count, Needed_Targets(n_strings, string_targets));
    if (Resize_Param_List(list, int_count, real_count, string_count) == 0) {
        return 0;
    }
    Copy_Mapped(list->Ints, ints, int_sources, n_ints, int_targets);
    Copy_Mapped(list->Reals, reals, real_sources, n_reals, real_targets);
    bool copied = true;
    // Strings cannot go through Copy_Mapped, because each slot owns its text: the old one has to
    // be freed and the new one duplicated.
    for (int i = 0; strings != nullptr && i < n_strings; ++i) {
        const int to = Index_of(string_targets, i);
        const int from = Index_of(string_sources, i);
        if (to < 0) {
            continue;
        }
        Free_Block(list->Strings[to]);
        list->Strings[to] = nullptr;
        // A negative source or a null text leaves the slot null, whereas Copy_Mapped leaves a
        // number unchanged in the negative case.
        if (from >= 0 && strings[from] != nullptr) {
            list->Strings[to] = Copy_Text(strings[from]);
            // A failed copy is remembered while the loop goes on, so the remaining strings are
            // still stored.
            copied = copied && list->Strings[to] != nullptr;
        }
    }
    return copied ? 1 : 0;
}

std::int32_t Get_Param_Int(const PARAM_LIST* list, int index)
{
    // A stored 0 and an index out of range give the same result; a caller that must tell them
    // apart has to compare with Int_Count.
    return list != nullptr && index >= 0 && index < list->Int_Count ? list->Ints[index] : 0;
}

double Get_Param_Real(const PARAM_LIST* list, int index)
{
    return list != nullptr && index >= 0 && index < list->Real_Count ? list->Reals[index] : 0.0;
}

const char* Get_Param_String(const PARAM_LIST* list, int index)
{
    // The text remains the list's property. Null means either an empty slot or an index out of
    // range.
    return list != nullptr && index >= 0 && index < list->String_Count ? list->Strings[index] : nullptr;
}
