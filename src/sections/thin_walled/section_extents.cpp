/*
 * Finds the box around the section's material and moves the whole section rigidly.
 * Calc_VIRE_Section_Extents prefers the stored extents and otherwise measures either the outline
 * pieces or the widened centre lines, depending on the model. Transform_VIRE_Section changes nodes
 * and line geometry but not the stored extents, so a valid stored box is still returned after a
 * motion until the section values are renewed.
 */
#include "sections/thin_walled/section_extents.h"

#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/topology.h"

#include <algorithm>
#include <cmath>

namespace {

struct BOX
{
    bool set;
    double y_min, z_min, y_max, z_max;
};

/// The first point sets the box; later points lower the minimum when smaller, else raise the maximum.
void Extend(BOX& box, double y, double z)
{
    if (!box.set) {
        box = {true, y, z, y, z};
        return;
    }
    // One test per axis is enough, because the minimum never exceeds the maximum once the first
    // point is in: a value below the one cannot be above the other.
    if (y < box.y_min) {
        box.y_min = y;
    } else if (y > box.y_max) {
        box.y_max = y;
    }
    if (z < box.z_min) {
        box.z_min = z;
    } else if (z > box.z_max) {
        box.z_max = z;
    }
}

BOX Outline_Box()
{
    // Topology is rebuilt before the outlines, and both before the walk, which reads the pieces
    // stored on the lines. The call therefore changes the section's working data, not just the
    // box.
    _Winged_Edge_Structure();
    Set_Line_Outlines();
    BOX box{};
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        for (const VIRE_OUTLINE_PIECE& piece : line->outline) {
            if (Is_Valid_Outline_Piece(piece)) {
                // The lambda captures nothing, so the box reaches it through the data pointer.
                Walk_VIRE_Outline_Piece_Points(
                    piece, [](double y, double z, void* data) { Extend(*static_cast<BOX*>(data), y, z); }, &box);
            }
        }
    }
    return box;
}

BOX Centreline_Box()
{
    BOX box{};
    for (const VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        const VIRE_NODE* a = line->start_node;
        const VIRE_NODE* e = line->end_node;
        if (a == nullptr || e == nullptr) {
            continue;
        }
        const double half = line->t_mean * 0.5;
        const double l = std::hypot(e->y - a->y, e->z - a->z);
        // A line from (0, 0) to (10, 0) with t_mean 0.4 has d_y = 0 and d_z = 0.2, giving y from 0
        // to 10 and z from -0.2 to 0.2. A line of zero length has no direction and is widened by
        // the half thickness both ways.
        const double d_y = l > 0.0 ? std::abs(half * (e->z - a->z) / l) : std::abs(half);
        const double d_z = l > 0.0 ? std::abs(half * (e->y - a->y) / l) : std::abs(half);
        if (!box.set) {
            // Starts from a real node; starting from zeros would pull the origin into the box.
            box = {true, a->y, a->z, a->y, a->z};
        }
        for (const VIRE_NODE* node : {a, e}) {
            box.y_max = std::max(box.y_max, node->y + d_y);
            box.y_min = std::min(box.y_min, node->y - d_y);
            box.z_max = std::max(box.z_max, node->z + d_z);
            box.z_min = std::min(box.z_min, node->z - d_z);
        }
    }
    return box;
}

} // namespace

void Calc_VIRE_Centreline_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    const BOX box = Centreline_Box();
    *y_min = box.y_min;
    *z_min = box.z_min;
    *y_max = box.y_max;
    *z_max = box.z_max;
}

int Calc_VIRE_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Both ranges must be truly positive, so cleared values or a box flat in one direction lead to
    // a new measurement.
    if (v.y_min < v.y_max && v.z_min < v.z_max) {
        *y_min = v.y_min;
        *z_min = v.z_min;
        *y_max = v.y_max;
        *z_max = v.z_max;
        return 0;
    }
    const BOX box = Is_VIRE_Outline_Model() ? Outline_Box() : Centreline_Box();
    *y_min = box.y_min;
    *z_min = box.z_min;
    *y_max = box.y_max;
    *z_max = box.z_max;
    return 1;
}

int Transform_VIRE_Section(const VIRE_MOTION& motion)
{
    const double c = std::cos(motion.phi);
    const double s = std::sin(motion.phi);
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        const double y = node->y + motion.dy;
        const double z = node->z + motion.dz;
        // Both results need the shifted y and z, hence the local copies. Node (1, 0) with dy = 1,
        // dz = 0 and phi = pi/2 shifts to (2, 0) and turns to (0, 2).
        node->y = c * y - s * z;
        node->z = s * y + c * z;
    }
    // Runs after the node loop so that both ends have moved, and each node moves once however many
    // lines share it.
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (line->start_node == nullptr || line->end_node == nullptr) {
            continue;
        }
        Set_VIRE_Line_Geometry(line->start_node->y, line->start_node->z, line->end_node->y, line->end_node->z,
                               line->geometry.f, line->t_start, line->t_end, Line_Straightness_Tolerance,
                               &line->geometry);
    }
    return 1;
}
