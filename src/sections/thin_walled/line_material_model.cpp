/*
 * Turns one line per call into a law, a group and a closed ring of nodes and edges, then gives the
 * group a strain plane fitted to the line's warping. VIRE_MATERIAL_BUILD carries the running ids,
 * the current group and the ends of the open ring from step to step, and gathers the sums over the
 * lines. The group has to exist before any edge is added.
 */
#include "sections/thin_walled/line_material_model.h"

#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>

namespace {

/// Section cm to engine metres.
constexpr double Metres_per_cm = 0.01;
/// Own strain of the fitted plane: w in cm2 to the engine's strain and its gradients per metre.
constexpr double Strain_per_Ordinate = 0.0001;
constexpr double Gradient_per_Slope = 0.01;
/// Law type of the stress-strain lines of the lines, and their name.
constexpr int Line_Law_Type = 2;
constexpr const char* Line_Law_Name = "VIRE";

// Returns null on failure. The node is freed here only when the section refuses it; its id is used
// up either way.
XMASQUE_NODE* Add_Node(VIRE_MATERIAL_BUILD& b, double y, double z)
{
    XMASQUE_NODE* node = New_XMASQUE_Node(++b.last_node_id, y * Metres_per_cm, z * Metres_per_cm);
    if (node != nullptr && Add_XMASQUE_Node(b.section, node) == 0) {
        Free_XMASQUE_Node(node);
        return nullptr;
    }
    return node;
}

bool Add_Edge(VIRE_MATERIAL_BUILD& b, XMASQUE_NODE* from, XMASQUE_NODE* to)
{
    XMASQUE_EDGE* edge = New_XMASQUE_Edge(++b.last_edge_id, from, to, 0.0);
    if (edge == nullptr) {
        return false;
    }
    if (Add_XMASQUE_Edge(b.section, edge) == 0) {
        Free_XMASQUE_Edge(edge);
        return false;
    }
    return Add_Edge_to_XMASQUE_Group(b.group, edge) != 0;
}

/// Adds the chords of one outline piece; a failure abandons the rest of the piece.
void Add_Piece(VIRE_MATERIAL_BUILD& b, const VIRE_OUTLINE_PIECE& piece)
{
    // The same subdivision as Walk_VIRE_Outline_Piece_Points uses for arcs: count = 4 gives 8
    // chords, count = 0 a single one.
    const int chords = std::max(1, 2 * piece.count);
    for (int j = 1; j <= chords; ++j) {
        // Only the first node of a line is taken from a piece's start. Later pieces continue from
        // last_node, so the pieces have to follow one another around the outline.
        if (b.first_node == nullptr) {
            double y0 = 0, z0 = 0;
            Get_VIRE_Line_Point(-1.0, &piece, &y0, &z0);
            b.first_node = b.last_node = Add_Node(b, y0, z0);
            if (b.first_node == nullptr) {
                return;
            }
        }
        double y = 0, z = 0;
        Get_VIRE_Line_Point(j == chords ? 1.0 : -1.0 + 2.0 * j / chords, &piece, &y, &z);
        XMASQUE_NODE* node = Add_Node(b, y, z);
        if (node == nullptr || !Add_Edge(b, b.last_node, node)) {
            return;
        }
        b.last_node = node;
    }
}

bool Add_Line_Group(VIRE_MATERIAL_BUILD& b, int id)
{
    XMASQUE_STRESS_STRAIN_LINE* law = New_XMASQUE_Stress_Strain_Line(id, Line_Law_Type, Line_Law_Name, &b.law);
    if (law == nullptr) {
        return false;
    }
    if (Add_XMASQUE_Stress_Strain_Line(b.section, law) == 0) {
        Free_XMASQUE_Stress_Strain_Line(law);
        return false;
    }
    b.group = New_XMASQUE_Group(id, law);
    if (b.group == nullptr) {
        return false;
    }
    if (Add_XMASQUE_Group(b.section, b.group) == 0) {
        Free_XMASQUE_Group(b.group);
        b.group = nullptr;
        return false;
    }
    return true;
}

/// Least-squares plane f = e + a y + b z of the warping ordinate about the pole over the outline area, added
/// to the sums; false when the outline integrals are singular.
bool Fit_Warping_Plane(VIRE_MATERIAL_BUILD& b, const VIRE_RESULT_ITEM& r, GROUP_STRAIN_PLANE& plane)
{
    const VIRE_OUTLINE_INTEGRALS& o = r.outline;
    const double A = o.A, S_y = o.Iy1, S_z = o.Iz1;
    const double y0 = b.y0, z0 = b.z0;
    const double yP = r.line_fields.w_pole_y, zP = r.line_fields.w_pole_z;
    // Constant part of w' once it is written as w + c + z0 y - y0 z; the integrals below expand
    // that form.
    const double c = y0 * zP - z0 * yP;
    // Integrals of w' = w + z0 (y - y_P) - y0 (z - z_P) with the centre-line integrals.
    const double W = r.Iw1 + c * r.A_l + z0 * r.Iy1_l - y0 * r.Iz1_l;
    const double Wy = r.Iwy + c * r.Iy1_l + z0 * r.Iyy_l - y0 * r.Iyz_l;
    const double Wz = r.Iwz + c * r.Iz1_l + z0 * r.Iyz_l - y0 * r.Izz_l;
    const double WW = r.Iww + c * c * r.A_l + y0 * y0 * r.Izz_l + z0 * z0 * r.Iyy_l +
                      2 * (c * (r.Iw1 + z0 * r.Iy1_l - y0 * r.Iz1_l) + z0 * r.Iwy - y0 * r.Iwz - y0 * z0 * r.Iyz_l);
    // Normal equations with e eliminated and multiplied through by A, which avoids dividing before
    // the singularity test. Iy1 and Iyy are used as the integrals of y and y2, not as moments
    // about the y axis.
    const double D_yy = A * o.Iyy - S_y * S_y, D_yz = A * o.Iyz - S_y * S_z, D_zz = A * o.Izz - S_z * S_z;
    const double R_y = A * Wy - S_y * W, R_z = A * Wz - S_z * W;
    const double det = D_zz * D_yy - D_yz * D_yz;
    if (det == 0.0) {
        return false;
    }
    const double a = (D_zz * R_y - D_yz * R_z) / det;
    const double bz = (D_yy * R_z - D_yz * R_y) / det;
    // Makes the plane's integral over the outline area equal W.
    const double e = A != 0.0 ? (W - a * S_y - bz * S_z) / A : 0.0;
    b.sum_ww += WW;
    b.sum_ff += e * e * A + a * a * o.Iyy + bz * bz * o.Izz + 2 * (e * (a * S_y + bz * S_z) + a * bz * o.Iyz);
    b.sum_f += e * A + a * S_y + bz * S_z;
    b.sum_fy += e * S_y + a * o.Iyy + bz * o.Iyz;
    b.sum_fz += e * S_z + a * o.Iyz + bz * o.Izz;
    // Ordinates go from cm2 to m2 and slopes from cm to m. e = 50 and a = 3 give 0.005 and 0.03;
    // at y = 10 cm the plane is 80 cm2, and 0.005 + 0.03 * 0.1 = 0.008 is the same in metres.
    plane.eps0 = e * Strain_per_Ordinate;
    plane.kappa_y = a * Gradient_per_Slope;
    plane.kappa_z = bz * Gradient_per_Slope;
    plane.flags = Group_Strain_In_Force;
    return true;
}

} // namespace

int Add_VIRE_Line_to_Material_Section(VIRE_SIDE_ENTRY* entry, void* build)
{
    if (entry == nullptr || entry->line == nullptr || build == nullptr) {
        return 1;
    }
    VIRE_MATERIAL_BUILD& b = *static_cast<VIRE_MATERIAL_BUILD*>(build);
    const VIRE_LINE& L = *entry->line;
    ++b.line_count;
    if (!Add_Line_Group(b, L.id)) {
        return 0;
    }
    const VIRE_RESULT_ITEM* item = L.result_item;
    // Auxiliary lines keep their law and empty group but get no edges and no strain.
    if (item != nullptr && item->kind == Result_Auxiliary_Line) {
        return 1;
    }
    // Without this reset the first edge would start at the previous line's last node.
    b.first_node = b.last_node = nullptr;
    for (const VIRE_OUTLINE_PIECE& piece : L.outline) {
        if (Is_Valid_Outline_Piece(piece)) {
            Add_Piece(b, piece);
        }
    }
    // Closes the ring. Each chord made its own end node, even back at the start point, so this
    // edge can have zero length.
    if (b.first_node != nullptr && b.last_node != nullptr && !Add_Edge(b, b.last_node, b.first_node)) {
        return 0;
    }
    GROUP_STRAIN_PLANE plane{};
    // A failed fit returns before it touches the sums, so such a line adds nothing to them and its
    // group gets a zero plane.
    if (item == nullptr || !Fit_Warping_Plane(b, *item, plane)) {
        plane = GROUP_STRAIN_PLANE{};
    }
    Set_XMASQUE_Group_Strain(b.group, &plane);
    return 1;
}

int Create_Engine_Object_for_Group(int flag, VIRE_ENGINE_OBJECT_RECORD* record)
{
    if (flag == 0 || record == nullptr) {
        return 1;
    }
    // Raised before the creation, so a failed attempt uses up its id too.
    ++record->counter;
    record->section = New_XMASQUE_Section(record->counter, 0);
    return record->section != nullptr ? 1 : 0;
}
