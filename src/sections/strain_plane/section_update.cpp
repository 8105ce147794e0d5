/*
 * Keeps a section's derived data current by redoing only the steps whose validity flag is missing.
 * Update_Strain_Plane_Section runs the frame, limit, law and group steps in that order, and
 * section->flags is the shared record of which results still hold. Invalidating a section or
 * changing its options only clears flags, so the recomputation waits for the next update.
 */
#include "sections/strain_plane/section_update.h"

#include "sections/strain_plane/law_segments.h"
#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/strain_plane.h"

#include <algorithm>
#include <cmath>

namespace {

// Exact comparison is intended for change detection: a frame that differs in the last bit counts
// as new.
bool Same_Frame(const XMASQUE_FRAME& a, const XMASQUE_FRAME& b)
{
    return a.y0 == b.y0 && a.z0 == b.z0 && a.angle == b.angle;
}

bool Same_Options(const STRAIN_PLANE_OPTIONS& a, const STRAIN_PLANE_OPTIONS& b)
{
    return a.flags == b.flags && a.factor == b.factor;
}

} // namespace

int Update_Strain_Plane_Section(XMASQUE_SECTION* section, int mask)
{
    if (section == nullptr) {
        return 0;
    }
    // The results are combined bitwise, so one failed step makes the return value 0 while the
    // later steps still run.
    int ok = 1;
    if (mask != 0) {
        section->flags &= ~(mask & Section_Stale_Mask);
    }
    // The frame is compared as well as flagged because it can be written directly, as
    // Get_Hull_Ultimate_Strain_Plane does when it turns the angle for one request.
    if ((section->flags & Section_Frame_Applied) == 0 || !Same_Frame(section->frame, section->applied_frame)) {
        ok &= Apply_XMASQUE_Section_Frame(section);
    }
    if ((section->flags & Section_Limits_Valid) == 0) {
        ok &= Calc_XMASQUE_Material_Limits(section);
    }
    if ((section->flags & Section_Segments_Valid) == 0) {
        // The hull uses the pre-strain plane of the compiled laws, so it must not outlive them.
        section->flags &= ~Section_Hull_Valid;
        ok &= Build_All_Stress_Strain_Segments(section);
    }
    if ((section->flags & Section_Groups_Checked) == 0) {
        ok &= Check_XMASQUE_Group_Strains(section);
    }
    return ok;
}

int Check_XMASQUE_Group_Strains(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    section->flags &= ~Section_Has_Group_Strain;
    // Is_Strain_Plane_Active reads the global flag word, so the word is replaced for the loop; the
    // loop leaves by break, not return, so that it is put back.
    const int saved = Strain_Plane_Flags;
    Strain_Plane_Flags = Strain_Plane_Group_Strains; // look at the own states whatever the caller's setting
    for (const XMASQUE_GROUP* group : section->groups) {
        if (group != nullptr && Is_Strain_Plane_Active(&group->own_strain)) {
            section->flags |= Section_Has_Group_Strain;
            break;
        }
    }
    Strain_Plane_Flags = saved;
    section->flags |= Section_Groups_Checked;
    return 1;
}

int Invalidate_XMASQUE_Section(XMASQUE_SECTION* section, int mask)
{
    if (section == nullptr) {
        return 0;
    }
    section->flags &= ~(mask & Section_Stale_Mask);
    return 1;
}

int Set_Strain_Plane_Options(XMASQUE_SECTION* section, const STRAIN_PLANE_OPTIONS* options)
{
    if (section == nullptr) {
        return 0;
    }
    const STRAIN_PLANE_OPTIONS& o = options != nullptr ? *options : Default_Strain_Plane_Options;
    // Setting equal options again keeps the compiled laws valid and costs no rebuild.
    if (!Same_Options(o, section->options)) {
        section->options = o;
        section->flags &= ~Section_Segments_Valid;
    }
    return 1;
}

int Get_Strain_Plane_Options(const XMASQUE_SECTION* section, STRAIN_PLANE_OPTIONS* out)
{
    if (section == nullptr || out == nullptr) {
        return 0;
    }
    *out = section->options;
    return 1;
}

int Calc_XMASQUE_Material_Limits(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    MATERIAL_LIMITS& m = section->limits;
    m = MATERIAL_LIMITS{};
    // Each seed lies at the far end of its range, so the first line replaces it.
    double only_limit = No_Strain_Limit;
    double only_strength = -No_Strain_Limit;
    double two_compression = No_Strain_Limit;
    double two_tension = -No_Strain_Limit;
    bool any_only = false;
    bool any_two = false;
    for (const XMASQUE_STRESS_STRAIN_LINE* line : section->lines) {
        if (line == nullptr) {
            continue;
        }
        // The sign of epsu does not matter. A compression-only line with epsu -0.0035 and epsD
        // -0.002 gives the limits -0.0035 and -0.002; a two-sided line with epsu 0.025 gives
        // -0.025 and 0.025.
        const double limit = std::abs(line->law.epsu);
        if (Is_Compression_Only_Law(*line)) {
            any_only = true;
            only_limit = std::min(only_limit, -limit);
            only_strength = std::max(only_strength, line->law.epsD);
        } else {
            any_two = true;
            two_compression = std::min(two_compression, -limit);
            two_tension = std::max(two_tension, limit);
        }
    }
    // With no line at all the seeds would remain as huge limits, so zeros are stored instead.
    if (!any_only && !any_two) {
        only_limit = only_strength = two_compression = two_tension = 0.0;
    } else if (!any_only) {
        // Without compression-only material the compression limits are those of the two-sided laws:
        // both the limit and the strength strain are the (negative) compression limit.
        only_limit = two_compression;
        only_strength = two_compression;
    } else if (!any_two) {
        two_compression = only_limit;
        two_tension = only_strength;
    }
    m.compression_only_limit = only_limit;
    m.compression_only_strength_strain = only_strength;
    m.two_sided_compression_limit = two_compression;
    m.two_sided_tension_limit = two_tension;
    section->flags |= Section_Limits_Valid;
    return 1;
}
