/*
 * Keeps the filler-metal table with its lookups, and resets, copies and compares WELD records.
 * Name and strength lookups go through Get_Filler_Metal, whose null result marks an index outside
 * the table; the correlation factor is instead found by scanning strengths. Default welds are
 * cleared, given their few preset values and then passed to Check_Weld.
 */
#include "connections/welds/weld.h"

#include "connections/welds/weld_check.h"

#include <cmath>
#include <cstring>

namespace {

/// EN 1993-1-12 Table 1 and the correlation factors of its filler metals.
constexpr FILLER_METAL Filler_Metals[Filler_Metal_Count] = {
    {"G42", 500.0, 0.89},
    {"G46", 530.0, 0.85},
    {"G69", 770.0, 1.09},
    {"G89", 940.0, 1.19},
};

constexpr double Compare_Tolerance = 0.01;

bool Near(double a, double b)
{
    return std::fabs(a - b) <= Compare_Tolerance;
}

} // namespace

const FILLER_METAL* Get_Filler_Metal(int index)
{
    return index >= 0 && index < Filler_Metal_Count ? &Filler_Metals[index] : nullptr;
}

// Picks the first row at least as strong as the given value, which relies on the rows ascending by
// F_u: 510 gives 0.85, 600 gives 1.09. Anything above the last row takes 1.19.
double Get_Filler_Metal_Beta_w(double f_u_FM)
{
    // Keeps a value a rounding error above a table strength, such as 500.0005, in that row.
    constexpr double tolerance = 0.001;
    for (const FILLER_METAL& metal : Filler_Metals) {
        if (f_u_FM < metal.F_u + tolerance) {
            return metal.Beta_w;
        }
    }
    return Filler_Metals[Filler_Metal_Count - 1].Beta_w;
}

void Reset_Weld(WELD* weld)
{
    if (weld != nullptr) {
        *weld = WELD{};
    }
}

int Reset_Weld_to_Defaults(WELD* weld)
{
    if (weld == nullptr) {
        return 0;
    }
    constexpr double default_throat = 4.0, default_length = 130.0;
    Reset_Weld(weld);
    weld->Throat = default_throat;
    weld->Length = default_length;
    weld->Full_Length = 1;
    return Check_Weld(weld, 0.0, 0.0, SIDES_BOTH, 0, nullptr, 0, "", 0);
}

void Copy_Weld(const WELD* source, WELD* target)
{
    if (target == nullptr) {
        return;
    }
    // Clearing first means a null source leaves an empty weld, not the old one.
    Reset_Weld(target);
    if (source != nullptr) {
        *target = *source;
    }
}

int Compare_Welds(const WELD* a, const WELD* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const bool equal = a->Kind == b->Kind && a->Full_Penetration == b->Full_Penetration &&
                       a->Full_Length == b->Full_Length && a->Use_Filler_Metal == b->Use_Filler_Metal &&
                       a->Filler_Metal == b->Filler_Metal && a->Filler_Strength_Given == b->Filler_Strength_Given &&
                       Near(a->Throat, b->Throat) && Near(a->Penetration_Depth, b->Penetration_Depth) &&
                       Near(a->Length, b->Length) && Near(a->Opening_Angle, b->Opening_Angle) &&
                       Near(a->Hole_Diameter, b->Hole_Diameter) && Near(a->Hole_Length, b->Hole_Length) &&
                       Near(a->Filler_Strength, b->Filler_Strength);
    return equal ? 1 : 0;
}

const char* Get_Filler_Metal_Name(int index)
{
    // One buffer serves all calls, so copy the name before asking for a second one.
    static char name[8];
    name[0] = '\0';
    if (const FILLER_METAL* metal = Get_Filler_Metal(index)) {
        std::snprintf(name, sizeof name, "%s", metal->Name);
    }
    return name;
}

double Get_Filler_Metal_Strength(int given, int index, double value)
{
    const FILLER_METAL* metal = Get_Filler_Metal(index);
    // The null test must come before metal->F_u is read. With given 0, index 1 yields 530, while
    // index 7 yields value.
    return given != 0 || metal == nullptr ? value : metal->F_u;
}
