/*
 * Stores, inverts and applies the section's reference frame and re-expresses strain planes in a
 * frame. Setting a frame changes only the stored values; Apply_XMASQUE_Section_Frame then derives
 * the nodes' frame coordinates from their unchanged y and z, so repeated turns do not accumulate
 * errors in the geometry.
 */
#include "sections/strain_plane/section_frame.h"

#include <cmath>

XMASQUE_FRAME Inverse_Frame(const XMASQUE_FRAME& frame)
{
    if (frame.y0 == 0.0 && frame.z0 == 0.0) {
        return {0.0, 0.0, -frame.angle};
    }
    const double c = std::cos(frame.angle);
    const double s = std::sin(frame.angle);
    // The new origin is the old section origin seen in the frame. For frame (1, 0, 90°) the
    // inverse is (0, 1, -90°): point (1, 2) maps to (2, 0), and the inverse takes that back to (1,
    // 2).
    return {-(frame.y0 * c + frame.z0 * s), frame.y0 * s - frame.z0 * c, -frame.angle};
}

int Set_XMASQUE_Section_Frame(XMASQUE_SECTION* section, double y0, double z0, double angle, int flags)
{
    if (section == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME frame{y0, z0, angle};
    section->frame = (flags & Frame_Invert) != 0 ? Inverse_Frame(frame) : frame;
    return 1;
}

int Copy_XMASQUE_Section_Frame(XMASQUE_SECTION* section, const XMASQUE_FRAME* frame, int flags)
{
    if (section == nullptr || frame == nullptr) {
        return 0;
    }
    return Invert_XMASQUE_Frame(frame, &section->frame, flags);
}

int Invert_XMASQUE_Frame(const XMASQUE_FRAME* source, XMASQUE_FRAME* target, int flags)
{
    if (source == nullptr || target == nullptr) {
        return 0;
    }
    if (source != target) {
        *target = *source;
    }
    if ((flags & Frame_Invert) != 0) {
        *target = Inverse_Frame(*target);
    }
    return 1;
}

int Apply_XMASQUE_Section_Frame(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    const XMASQUE_FRAME& f = section->frame;
    const double c = std::cos(f.angle);
    const double s = std::sin(f.angle);
    for (XMASQUE_NODE* node : section->nodes) {
        if (node != nullptr) {
            const double dy = node->y - f.y0;
            const double dz = node->z - f.z0;
            node->frame_y = c * dy + s * dz;
            node->frame_z = c * dz - s * dy;
        }
    }
    section->flags |= Section_Frame_Applied;
    // Records which frame the node coordinates now belong to, since section->frame may be changed
    // again without them.
    section->applied_frame = f;
    return 1;
}

int Transform_Strain_Plane_to_Frame(const GROUP_STRAIN_PLANE* plane, double y0, double z0, double angle,
                                    GROUP_STRAIN_PLANE* out)
{
    if (out == nullptr) {
        return 0;
    }
    if (plane == nullptr) {
        *out = GROUP_STRAIN_PLANE{};
        return 0;
    }
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The copy lets plane and out be the same object, as Own_Strain_Square uses it; otherwise
    // kappa_z would be computed from the new kappa_y.
    const GROUP_STRAIN_PLANE p = *plane;
    // The new eps0 is the strain at the frame's origin.
    out->eps0 = p.eps0 + p.kappa_y * y0 + p.kappa_z * z0;
    out->kappa_y = p.kappa_y * c + p.kappa_z * s;
    out->kappa_z = p.kappa_z * c - p.kappa_y * s;
    out->flags = p.flags;
    out->spare = p.spare;
    return 1;
}
