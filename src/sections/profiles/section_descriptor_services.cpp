// Range restriction, evaluation at a position, change of shape and the flat-bar test of section descriptors.

#include "sections/profiles/hollow_sections.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_series.h"
#include "sections/profiles/section_descriptor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// The item of a free input: the name stays as typed.
constexpr int Free_Input_Item = 65536;
// Series of a free input that has become a circular hollow section. On this path the typed name
// stays and no designation is looked up.
constexpr int Free_Hollow_Series = 4096;
constexpr int Free_Flat_Series = 4097;
// Positions run from 0 to 1 along the member; an end this close to its old place keeps its stored
// value exactly.
constexpr double Position_Tolerance = 1e-6;

enum DESCRIPTOR_SHAPE_NUMBER : int
{
    Shape_I = 0,
    Shape_RHS = 1,
    Shape_Channel = 2,
    Shape_Tee = 3,
    Shape_Angle = 4,
    Shape_Zed = 5,
    Shape_CHS = 6,
    Shape_Flat = 10,
};

// Linear between the two ends: start 200 and end 400 give 250 at x = 0.25. x is not clamped, so
// values outside 0 to 1 extrapolate.
double At(const SECTION_DESCRIPTOR& d, int i, double x)
{
    return (1.0 - x) * d.start[i] + x * d.end[i];
}

/// The series a library descriptor of the shape selects from.
int Series_for_Shape(int shape, int series)
{
    // A series that already fits the new shape survives, so going to Shape_I from Series_H keeps
    // Series_H, while coming from Series_U gives Series_I.
    const auto keep_if = [series](std::initializer_list<int> kept, int otherwise) {
        return std::find(kept.begin(), kept.end(), series) != kept.end() ? series : otherwise;
    };
    switch (shape) {
    case Shape_I:
        return keep_if({Series_DIL, Series_H, Series_I, Series_M, Series_S, Series_W}, Series_I);
    case Shape_RHS:
        return Series_Hollow;
    case Shape_Channel:
        return keep_if({Series_C, Series_U}, Series_C);
    case Shape_Tee:
        return keep_if({Series_Half_I, Series_Tee}, Series_Tee);
    case Shape_Angle:
        return Series_Angle;
    case Shape_Zed:
        return Series_Z;
    default:
        return -1;
    }
}

void Set_Name(SECTION_DESCRIPTOR* d, const char* name)
{
    // Zeroing the whole field and copying at most size - 1 characters keeps the name terminated,
    // with no rest of a longer old name behind it.
    std::memset(d->name, 0, sizeof d->name);
    std::memcpy(d->name, name, strnlen(name, Descriptor_Name_Size - 1));
    float values[Library_Value_Count];
    char trailer[Library_Trailer_Size + 1];
    // Name and record must change together, since Get_Flat_Bar_Dimensions rejects a descriptor
    // whose stored record differs from a fresh look-up of its name.
    d->library_record = Look_Up_Section_Profile(d->name, values, trailer);
}

/// A library descriptor takes the next designation of its new shape; false when it becomes parametric.
bool Change_Library_Shape(int shape, SECTION_DESCRIPTOR* d)
{
    d->haunched = 0;
    const int series = Series_for_Shape(shape, d->series);
    if (series >= 0) {
        d->series = series;
        const std::vector<std::string>& names = Profile_Series_Table()[series].names;
        if (d->item != Free_Input_Item && !names.empty()) {
            // The item is an index into the old series' list, which may be longer: item 30 becomes
            // 23 in a list of 24 names.
            d->item = std::clamp(d->item, 0, int(names.size()) - 1);
            Set_Name(d, names[d->item].c_str());
        }
        d->shape = shape;
        return true;
    }
    if (shape == Shape_CHS) {
        d->shape = shape;
        if (d->item == Free_Input_Item) {
            d->series = Free_Hollow_Series;
            return true;
        }
        int in_range = 0;
        Clamp_Hollow_Section_Indices(&d->item, &d->wall_index, &in_range);
        char name[Hollow_Name_Size];
        Find_Hollow_Section_Name(d->item, d->wall_index, name);
        Set_Name(d, name);
        return true;
    }
    // Only a free input can become a flat here; a flat asked of a library item falls through and
    // turns parametric.
    if (shape == Shape_Flat && d->item == Free_Input_Item) {
        d->series = Free_Flat_Series;
        d->shape = shape;
        return true;
    }
    d->parametric = 1;
    d->shape = shape;
    return false;
}

} // namespace

// Hands the editor section over to the caller and leaves the descriptor without one; null when
// there is no descriptor.
EDITOR_SECTION_PTR Release_Descriptor_Editor_Section(SECTION_DESCRIPTOR* descriptor)
{
    if (descriptor == nullptr) {
        return nullptr;
    }
    EDITOR_SECTION_PTR section = std::move(descriptor->editor_section);
    descriptor->editor_section = nullptr;
    return section;
}

int Restrict_Section_Descriptor_Range(SECTION_DESCRIPTOR* descriptor, double a, double b)
{
    if (descriptor == nullptr) {
        return 0;
    }
    // Without a haunch the dimensions are the same everywhere, so a restricted range changes
    // nothing.
    if (descriptor->haunched == 0) {
        return 1;
    }
    // Both new ends are interpolated from the untouched copy. With 10 to 20, a = 0.25 and b = 0.5
    // the result is 12.5 to 15; reading the already moved start would give 16.25 for the end.
    const SECTION_DESCRIPTOR old = *descriptor;
    for (int i = 0; i < Descriptor_Dimension_Count; ++i) {
        if (std::fabs(a) > Position_Tolerance) {
            descriptor->start[i] = At(old, i, a);
        }
        if (std::fabs(b - 1.0) > Position_Tolerance) {
            descriptor->end[i] = At(old, i, b);
        }
    }
    return 1;
}

// Both ends of the destination receive the value at x, so it is constant along its length even
// though the haunched flag is copied as it stands.
int Evaluate_Section_Descriptor_at(SECTION_DESCRIPTOR* destination, const SECTION_DESCRIPTOR* source, double x)
{
    if (destination == nullptr || source == nullptr) {
        return 0;
    }
    *destination = *source;
    for (int i = 0; i < Descriptor_Dimension_Count; ++i) {
        const double value = source->haunched != 0 ? At(*source, i, x) : source->start[i];
        destination->start[i] = destination->end[i] = value;
    }
    return 1;
}

int Change_Section_Descriptor_Shape(int shape, SECTION_DESCRIPTOR* descriptor)
{
    if (descriptor == nullptr) {
        return 0;
    }
    SECTION_DIMENSIONS start, end;
    // Read before anything changes, because the steps below overwrite the shape, series and name
    // that describe the old section.
    Get_Section_Descriptor_Dimensions(descriptor, &start, &end);
    if (shape == Descriptor_Editor_Shape) {
        descriptor->shape = shape;
        return 1;
    }
    // A parametric descriptor skips the library step altogether; a library one arrives here only
    // after Change_Library_Shape has made it parametric. Either way the old dimensions are then
    // written back under the new shape.
    if (descriptor->parametric != 0 || !Change_Library_Shape(shape, descriptor)) {
        if (shape == Shape_CHS) {
            descriptor->haunched = 0; // a circular hollow section is never haunched
        }
        descriptor->shape = shape;
        Set_Section_Descriptor_Dimensions(descriptor, &start, &end);
        return 1;
    }
    double* d = descriptor->start;
    d[0] = start.g[0], d[1] = start.g[1], d[5] = start.g[3], d[6] = start.g[2];
    // A library section does not vary along its length, and Change_Library_Shape has cleared the
    // haunched flag, so the end repeats the start.
    std::copy(std::begin(descriptor->start), std::end(descriptor->start), descriptor->end);
    return 1;
}

// Returns 1 for a flat bar, from the library or parametric, and 0 otherwise. The outputs are
// written in both cases, as zeros on failure, and either pointer may be null.
int Get_Flat_Bar_Dimensions(const SECTION_DESCRIPTOR* descriptor, double x, double* first, double* second)
{
    double a = 0.0, b = 0.0;
    int result = 0;
    if (descriptor != nullptr && descriptor->parametric == 0 && descriptor->shape != Descriptor_Editor_Shape &&
        Get_Profile_Shape_Class(descriptor->name) == SHAPE_CLASS_FLAT) {
        float values[Library_Value_Count];
        char trailer[Library_Trailer_Size + 1];
        const int record = Look_Up_Section_Profile(descriptor->name, values, trailer);
        // The record must exist and still be the one stored with the name; otherwise the result
        // stays 0.
        if (record > 0 && record == descriptor->library_record) {
            a = values[LIB_H], b = values[LIB_B];
            if (descriptor->turned != 0) {
                std::swap(a, b);
            }
            result = 1;
        }
    } else if (descriptor != nullptr && descriptor->parametric != 0 && descriptor->shape == Shape_Flat) {
        // Without a haunch the start dimensions count, whatever x is.
        const double t = descriptor->haunched != 0 ? x : 0.0;
        a = At(*descriptor, 0, t), b = At(*descriptor, 1, t);
        result = 1;
    }
    if (first != nullptr) {
        *first = a;
    }
    if (second != nullptr) {
        *second = b;
    }
    return result;
}

// Equality test, not an ordering: 1 on a match, 0 on a difference or a null pointer. The record
// must hold at least two ints; memcpy reads them without requiring alignment.
int Match_Second_Int(const void* record, const void* key)
{
    if (record == nullptr || key == nullptr) {
        return 0;
    }
    int a = 0, b = 0;
    std::memcpy(&a, static_cast<const char*>(record) + sizeof(int), sizeof a);
    std::memcpy(&b, key, sizeof b);
    return a == b ? 1 : 0;
}

// As Match_Second_Int, but on the int after two others, so the record must hold at least three.
int Match_Third_Int(const void* record, const void* key)
{
    if (record == nullptr || key == nullptr) {
        return 0;
    }
    int a = 0, b = 0;
    std::memcpy(&a, static_cast<const char*>(record) + 2 * sizeof(int), sizeof a);
    std::memcpy(&b, key, sizeof b);
    return a == b ? 1 : 0;
}
