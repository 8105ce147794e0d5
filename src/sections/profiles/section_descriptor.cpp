/*
 * Fills, converts and resolves the description of a member's section. The three setters first
 * reset the descriptor to its defaults, then store a library name, a parametric shape or an editor
 * section. Dimensions pass between shapes through a generic form: Generic_of_Shape and
 * Generic_of_Library build it, and Shape_of_Generic turns it back into the ten slots, whose
 * meaning depends on the shape. Resolve_Section_Descriptor comes last and turns the descriptor
 * into the builder's request, parameters or name. It relies on the stored record number, so a
 * changed name needs Complete_Named_Section_Descriptor first.
 */
#include "sections/profiles/section_descriptor.h"

#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_series.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The values index Request_Shape_of and go into the text record as plain numbers, so they must not
// be renumbered. A shape without its own case in a switch below takes the default layout there: d0
// height, d1 width, d5 flange thickness, d6 web thickness.
enum PARAMETRIC_SHAPE : int
{
    Shape_I = 0,
    Shape_RHS = 1,
    Shape_Channel = 2,
    Shape_Tee = 3,
    Shape_Angle = 4,
    Shape_Zed = 5,
    Shape_CHS = 6,
    Shape_Box = 7,
    Shape_Open_Box = 8,
    Shape_Box_Q24 = 9,
    Shape_Flat = 10,
    Shape_Round_Bar = 11,
    Shape_Unequal_I = 12,
};

/// Request shape codes of the parametric shapes 0..12.
constexpr int Request_Shape_of[Descriptor_Largest_Shape + 1] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int Descriptor_Name_Length = Descriptor_Name_Size - 1;

bool Is_Library_Profile(const SECTION_DESCRIPTOR& d)
{
    return d.parametric == 0 && d.shape != Descriptor_Editor_Shape;
}

/// The defaults; the item names the default profile in its series, so that a change of shape starts from it.
void Reset_to_Defaults(SECTION_DESCRIPTOR* descriptor)
{
    *descriptor = SECTION_DESCRIPTOR{}; // drops the hold of an attached editor section
    // Looked up after the assignment, because the search needs the default series and name; a
    // negative result leaves the default item in place.
    const int item = Find_Series_Item(descriptor->series, descriptor->name);
    if (item >= 0)
        descriptor->item = item;
}

// The reset has to come first, since it would overwrite the material and the member code.
void Reset_Keeping_Nothing(SECTION_DESCRIPTOR* descriptor, int material, int member)
{
    Reset_to_Defaults(descriptor);
    descriptor->material = material;
    descriptor->member = member;
}

/// Generic form of one set of dimensions of a parametric shape.
SECTION_DIMENSIONS Generic_of_Shape(int shape, const double* d)
{
    // Values that a shape lacks are filled in by proportion, so that another shape can start from
    // them. A flat bar of 10 by 2 gives height and width 10, thicknesses 2, second width 4 and web
    // distances 2; a round bar of 2 gives height and width 20 with thicknesses 2.
    switch (shape) {
    case Shape_Box:
        return {{d[3], d[2], d[1], d[0], d[2], 2 * d[4], d[4], d[4], d[0], d[0]}};
    case Shape_Open_Box:
        return {{d[0], d[1], d[3], d[4], d[1], d[2], d[6], d[7], d[4], d[5]}};
    case Shape_Box_Q24:
        return {{d[0], d[1], d[2], d[3], d[1], 2 * d[6], d[5], d[6], d[3], d[4]}};
    case Shape_Flat:
        return {{d[0], d[0], d[1], d[1], d[0], 0.4 * d[0], 0.2 * d[0], 0.2 * d[0], d[1], d[1]}};
    case Shape_Round_Bar:
        return {{10 * d[0], 10 * d[0], d[0], d[0], 10 * d[0], 4 * d[0], 2 * d[0], 2 * d[0], d[0], d[0]}};
    case Shape_Unequal_I:
        return {{d[0], d[1], d[6], d[5], d[1], d[2], 0.2 * d[1], 0.2 * d[1], d[5], d[4]}};
    default:
        return {{d[0], d[1], d[6], d[5], d[1], 0.4 * d[1], 0.2 * d[1], 0.2 * d[1], d[5], d[5]}};
    }
}

// The form returned for editor sections, for names that the lookup does not find and for
// parametric shape numbers outside 0..12: 20 cm high, 10 cm wide, plates 1 cm thick.
constexpr SECTION_DIMENSIONS Editor_Generic = {{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};

/// Generic form of a library profile from its values h, b, t_w, t_f (cm), with the rules of zeds and flat bars.
SECTION_DIMENSIONS Generic_of_Library(const SECTION_DESCRIPTOR& descriptor)
{
    float values[Library_Value_Count];
    char trailer[Library_Trailer_Size + 1];
    if (Look_Up_Section_Profile(descriptor.name, values, trailer) <= 0)
        return Editor_Generic;
    double h = values[LIB_H], b = values[LIB_B];
    const double t_w = values[LIB_TW], t_f = values[LIB_TF];
    const char first = descriptor.name[0];
    // The first letter of the name alone selects the rule. A flat bar has h as its height and b in
    // the web thickness slot g2; turning it swaps the two, and the web distances become 2h instead
    // of 2b.
    if (first == 'F' || first == 'f') {
        if (descriptor.turned != 0)
            return {{b, t_w, h, t_f, t_w, t_w, 2 * h, 2 * h, t_f, t_f}};
        return {{h, t_w, b, t_f, t_w, t_w, 2 * b, 2 * b, t_f, t_f}};
    }
    // Reduces b to the width of one flange, b being two flanges that overlap by the web thickness:
    // b = 11 and t_w = 1 give 6, and 6 + 6 - 1 is 11 again.
    if (first == 'Z' || first == 'z')
        b = (b + t_w) / 2.0;
    return {{h, b, t_w, t_f, b, b, 2 * t_w, 2 * t_w, t_f, t_f}};
}

// Inverse of the two functions above. Slots that a shape does not use are left as they were, so d
// must already hold valid numbers.
void Shape_of_Generic(int shape, bool parametric, const SECTION_DIMENSIONS& form, double* d)
{
    const double* g = form.g;
    // A library profile uses four slots whatever its series: h = 30, b = 15, t_w = 0.71 and t_f =
    // 1.07 end up in d0, d1, d6 and d5.
    if (!parametric) {
        d[0] = g[0], d[1] = g[1], d[5] = g[3], d[6] = g[2];
        return;
    }
    switch (shape) {
    case Shape_Box:
        d[0] = g[3], d[1] = g[2], d[2] = g[1], d[3] = g[0], d[4] = g[6];
        return;
    case Shape_Open_Box:
        d[0] = g[0], d[1] = g[4], d[2] = g[5], d[3] = g[2], d[4] = g[8], d[5] = g[9], d[6] = g[6], d[7] = g[7];
        return;
    case Shape_Box_Q24:
        d[0] = g[0], d[1] = g[4], d[2] = g[2], d[3] = g[8], d[4] = g[9], d[5] = g[6], d[6] = g[7];
        return;
    case Shape_Flat:
        d[0] = g[0], d[1] = g[2];
        return;
    case Shape_Round_Bar:
        d[0] = g[2];
        return;
    case Shape_Unequal_I:
        d[0] = g[0], d[1] = g[4], d[2] = g[5], d[4] = g[9], d[5] = g[8], d[6] = g[2];
        return;
    default:
        d[0] = g[0], d[1] = g[1], d[5] = g[3], d[6] = g[2];
        return;
    }
}

/// p0..p7 of the builder from the dimensions of a parametric shape.
void Shape_Parameters(int shape, const double* d, float* p)
{
    // Writes the list from p0 upwards, narrowed to float; parameters beyond its end keep the
    // caller's values.
    const auto set = [p](std::initializer_list<double> values) {
        int i = 0;
        for (const double value : values)
            p[i++] = float(value);
    };
    switch (shape) {
    case Shape_CHS:
        p[0] = float(d[0]), p[2] = float(d[5]);
        return;
    // The three box shapes pass both webs together in p6: webs of 1.2 cm each give 2.4.
    case Shape_Box:
        set({d[2], d[0], d[4], 0.0, d[2], d[0], 2 * d[1], d[3]});
        return;
    case Shape_Open_Box:
        set({d[2], d[5], d[6], d[7], d[1], d[4], 2 * d[3], d[0]});
        return;
    case Shape_Box_Q24:
        set({d[1], d[4], d[5], d[6], d[1], d[3], 2 * d[2], d[0]});
        return;
    case Shape_Flat:
        set({d[0], d[1]});
        return;
    case Shape_Round_Bar:
        set({d[0], 0.0});
        return;
    case Shape_Unequal_I:
        set({d[0], d[5], d[4], d[6], d[1], d[2]});
        return;
    default:
        set({d[0], d[1], d[6], d[5]});
        return;
    }
}

} // namespace

// Start and end dimensions remain 0 here although the name is set;
// Complete_Named_Section_Descriptor fills them from the library.
int Init_Section_Descriptor(SECTION_DESCRIPTOR* descriptor)
{
    if (descriptor == nullptr)
        return 0;
    Reset_to_Defaults(descriptor);
    return 1;
}

int Copy_Section_Descriptor(SECTION_DESCRIPTOR* destination, const SECTION_DESCRIPTOR* source)
{
    if (destination == nullptr || source == nullptr)
        return 0;
    *destination = *source; // an attached editor section gains a holder
    return 1;
}

int Set_Named_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member, const char* name)
{
    if (descriptor == nullptr)
        return 0;
    Reset_Keeping_Nothing(descriptor, material, member);
    // Without a name the default profile stays, with its dimensions still 0. A longer name is cut
    // to 35 characters, and the cleared buffer supplies the terminating zero. The name must lie
    // outside the descriptor, whose own name the reset has just rewritten.
    if (name != nullptr) {
        std::memset(descriptor->name, 0, sizeof descriptor->name);
        std::memcpy(descriptor->name, name, strnlen(name, Descriptor_Name_Length));
        Complete_Named_Section_Descriptor(descriptor);
    }
    return 1;
}

int Set_Parametric_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member, int shape, int haunched,
                                      const SECTION_DIMENSIONS* start, const SECTION_DIMENSIONS* end)
{
    if (descriptor == nullptr)
        return 0;
    Reset_Keeping_Nothing(descriptor, material, member);
    // Shape, parametric flag and haunch flag must be stored before the dimensions, because
    // Set_Section_Descriptor_Dimensions reads all three to choose the slots.
    descriptor->shape = shape;
    descriptor->parametric = 1;
    descriptor->haunched = haunched != 0 ? 1 : 0;
    if (start != nullptr && end != nullptr)
        Set_Section_Descriptor_Dimensions(descriptor, start, end);
    return 1;
}

int Set_Editor_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member,
                                  const EDITOR_SECTION_PTR& section)
{
    if (descriptor == nullptr)
        return 0;
    Reset_Keeping_Nothing(descriptor, material, member);
    descriptor->shape = Descriptor_Editor_Shape;
    descriptor->editor_section = section;
    return 1;
}

// Returns 1 even when the name is not found: the record number shows that, and the dimensions are
// then those of Editor_Generic. Parametric and editor sections pass through unchanged.
int Complete_Named_Section_Descriptor(SECTION_DESCRIPTOR* descriptor)
{
    if (descriptor == nullptr)
        return 0;
    if (!Is_Library_Profile(*descriptor))
        return 1;
    float values[Library_Value_Count];
    char trailer[Library_Trailer_Size + 1];
    descriptor->library_record = Look_Up_Section_Profile(descriptor->name, values, trailer);
    const SECTION_DIMENSIONS form = Generic_of_Library(*descriptor);
    Shape_of_Generic(descriptor->shape, false, form, descriptor->start);
    // Equal ends keep a library profile constant along the member even if the haunch flag is set.
    std::copy(std::begin(descriptor->start), std::end(descriptor->start), descriptor->end);
    return 1;
}

void Get_Section_Descriptor_Dimensions(const SECTION_DESCRIPTOR* descriptor, SECTION_DIMENSIONS* start,
                                       SECTION_DIMENSIONS* end)
{
    if (descriptor == nullptr)
        return;
    SECTION_DIMENSIONS first = Editor_Generic, second = Editor_Generic;
    if (descriptor->parametric != 0 && descriptor->shape >= 0 && descriptor->shape <= Descriptor_Largest_Shape) {
        first = Generic_of_Shape(descriptor->shape, descriptor->start);
        second = descriptor->haunched != 0 ? Generic_of_Shape(descriptor->shape, descriptor->end) : first;
    } else if (Is_Library_Profile(*descriptor)) {
        // Read from the library by name again, so values stored in start and end have no influence
        // here.
        first = second = Generic_of_Library(*descriptor);
    }
    if (start != nullptr)
        *start = first;
    if (end != nullptr)
        *end = second;
}

void Set_Section_Descriptor_Dimensions(SECTION_DESCRIPTOR* descriptor, const SECTION_DIMENSIONS* start,
                                       const SECTION_DIMENSIONS* end)
{
    if (descriptor == nullptr || start == nullptr)
        return;
    const bool parametric = descriptor->parametric != 0;
    Shape_of_Generic(descriptor->shape, parametric, *start, descriptor->start);
    // A circular hollow shape takes its end from the start even when haunched, so it does not
    // taper. Without an end form the start is likewise used for both.
    if (descriptor->haunched != 0 && end != nullptr && descriptor->shape != Shape_CHS) {
        Shape_of_Generic(descriptor->shape, parametric, *end, descriptor->end);
    } else {
        std::copy(std::begin(descriptor->start), std::end(descriptor->start), descriptor->end);
    }
}

int Resolve_Section_Descriptor(const SECTION_DESCRIPTOR* descriptor, double x, SECTION_REQUEST* request,
                               SECTION_PARAMETERS* parameters, char* name)
{
    if (descriptor == nullptr || request == nullptr || parameters == nullptr || name == nullptr)
        return 0;
    double d[Descriptor_Dimension_Count];
    for (int i = 0; i < Descriptor_Dimension_Count; ++i) {
        // Linear between the ends: 30 at the start and 50 at the end give 35 at x = 0.25. x is not
        // clamped, so values outside 0..1 extrapolate.
        d[i] = descriptor->haunched != 0 ? (1.0 - x) * descriptor->start[i] + x * descriptor->end[i]
                                         : descriptor->start[i];
    }
    request->material = descriptor->material;
    request->zero = 0;
    request->library_record = 0;
    // Stays -1 when the resolution fails below. The fields owned by the caller are not touched.
    request->shape = -1;
    if (descriptor->shape == Descriptor_Editor_Shape) {
        // An index below 1 means that no listed section is attached, and the request fails.
        // Section 7 is named "#Q000007" after four blanks.
        const int number = Get_Editor_Section_Index(descriptor->editor_section.get());
        if (number < 1)
            return 0;
        std::snprintf(name, Request_Name_Size, "    #Q%06d", number);
        request->shape = Request_Editor_Shape;
        return 1;
    }
    if (descriptor->parametric == 0) {
        // Four lead characters, 35 padded or cut name characters and the terminator fill the 40 of
        // Request_Name_Size exactly. The minus sign in the lead marks a turned profile.
        std::snprintf(name, Request_Name_Size, "%s%-35.35s", descriptor->turned != 0 ? "-   " : "    ",
                      descriptor->name);
        request->library_record = descriptor->library_record;
        request->shape = 0;
        return 1;
    }
    if (descriptor->shape < 0 || descriptor->shape > Descriptor_Largest_Shape)
        return 0;
    // The codes are not simply shape + 1: the channel (2) becomes 3, the tee (3) becomes 2 and the
    // hollow rectangle (1) becomes 4. Code 0 is kept for library profiles. The name buffer is not
    // written for parametric shapes.
    request->shape = Request_Shape_of[descriptor->shape];
    Shape_Parameters(descriptor->shape, d, parameters->p);
    const SHAPE_CORNERS& c = descriptor->corners;
    parameters->p[Parameter_Root_Top] = float(c.root_top);
    parameters->p[Parameter_Root_Bottom] = float(c.root_bottom);
    parameters->p[Parameter_Toe_Top] = float(c.toe_top);
    parameters->p[Parameter_Toe_Bottom] = float(c.toe_bottom);
    parameters->p[Parameter_Rolled_Corners] = float(c.rolled);
    return 1;
}
