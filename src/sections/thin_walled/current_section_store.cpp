#include "sections/thin_walled/current_section_store.h"

#include "sections/profiles/current_section.h"
#include "sections/thin_walled/analysis_state.h"
#include "sections/thin_walled/line_geometry.h"
#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/line_values.h"
#include "sections/thin_walled/part_pass.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/section_summary.h"
#include "sections/thin_walled/section_values_from_integrals.h"
#include "sections/thin_walled/shear_integrals.h"
#include "sections/thin_walled/stress_points.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Results_Missing_Line = 10;
constexpr int Codes_Missing_Line = 11;
/// |I_w| at or below this is no warping constant.
constexpr double Least_Warping_Constant = 1e-10;
/// Centre point of station 10 of a line, counted from its first point.
constexpr int Last_Station_Centre = Section_Points_per_Line - 3;

double Reciprocal(double value)
{
    return value == 0.0 ? 0.0 : 1.0 / value;
}

struct RECIPROCALS
{
    double A, I_u, I_v, I_T, I_w;
};

/// The unit stresses of one station of a line in the straight-strip model.
void Store_Station(const VIRE_LINE& line, int line_index, int k, double t, const RECIPROCALS& r)
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    const VIRE_SECTION_VALUES& v = section.values;
    CUR_SECTION_WORK& work = Cur_Section_Work;
    const int a = section.packed_line_start[line_index], b = section.packed_line_end[line_index];
    const double ya = section.packed_node_y[a], za = section.packed_node_z[a];
    const double yb = section.packed_node_y[b], zb = section.packed_node_z[b];
    const double f = 0.1 * k;
    const double yc = ya + f * (yb - ya), zc = za + f * (zb - za);
    const double length = std::hypot(yb - ya, zb - za);
    const double ny = length > 0.0 ? -(zb - za) / length * t / 2 : 0.0;
    const double nz = length > 0.0 ? (yb - ya) / length * t / 2 : 0.0;
    const double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    const double q_y = -line.q_y[k], q_z = -line.q_z[k], q_w = -line.q_w[k];
    const int station = Section_Stations_per_Line * line_index + k;
    work.stations[station] = {q_y, q_z, q_w};
    const double omega = line.w_a + f * (line.w_e - line.w_a);
    const double c = work.cos_alpha, s = work.sin_alpha;
    const double y[3] = {yc, yc + ny, yc - ny};
    const double z[3] = {zc, zc + nz, zc - nz};
    const double open[3] = {0.0, -t * r.I_T, t * r.I_T};
    for (int m = 0; m < 3; ++m) {
        SECTION_POINT& point = work.points[3 * station + m];
        const double u = (y[m] - v.y_s) * c + (z[m] - v.z_s) * s;
        const double w = (z[m] - v.z_s) * c - (y[m] - v.y_s) * s;
        point = SECTION_POINT{};
        point.y = y[m];
        point.z = z[m];
        point.omega = omega;
        point.t = t;
        point.s_N = r.A;
        point.s_Mu = w * r.I_u;
        point.s_Mv = -u * r.I_v;
        point.t_Vu = (q_y * c + q_z * s) * inv_t;
        point.t_Vv = (q_z * c - q_y * s) * inv_t;
        point.t_T = inv_t > 0.0 ? line.tq * inv_t + open[m] : 0.0;
        point.t_T_open = inv_t > 0.0 ? open[m] : 0.0;
        point.s_B = omega * r.I_w;
        point.t_Tw = q_w * inv_t;
    }
}

VIRE_LINE* Line_from_Head(int id)
{
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (line->id == id) {
            return line;
        }
    }
    return nullptr;
}

/// Flow mode of the line factors (stress mode divides by the thickness).
constexpr int Flow_Mode = 0;

/// The outline's unit shear flows are per unit force along the principal axes it finds itself; the forces come
/// along the section's, whose angle given library values may set otherwise: an equal angle's outline finds its
/// axes at -45° where the library has them at +45°, and V_v would take the flows of V_u. A flow per unit force
/// at the section's angle, d past the outline's, is f_u·cos d + f_v·sin d.
struct FLOW_TURN
{
    double c, s;
};

FLOW_TURN Flow_Turn()
{
    const double d = Cur_Section_Work.alpha - VIRE_Outline_Blocks.section.alpha;
    return {std::cos(d), std::sin(d)};
}

/// One point of the outline model: every unit stress for forces at the centroid about the principal axes,
/// warping about the shear centre.
void Store_Outline_Point(const VIRE_LINE& line, double y, double z, SECTION_POINT& point)
{
    VIRE_STRESS_POINT p{};
    Calc_VIRE_Stress_Point(line.id, y, z, 0, Point_from_Centroid, 0.0, 0.0, Angle_from_Principal_Axes, 0.0,
                           Point_from_Shear_Centre, 0.0, 0.0, &p);
    point = SECTION_POINT{};
    point.y = y;
    point.z = z;
    point.t = p.t;
    point.omega = p.omega;
    point.s_N = p.sigma_N;
    point.s_Mu = p.sigma_My;
    point.s_Mv = p.sigma_Mz;
    point.s_B = p.sigma_B;
    const FLOW_TURN turn = Flow_Turn();
    point.t_Vu = turn.c * p.tau_Vy + turn.s * p.tau_Vz;
    point.t_Vv = turn.c * p.tau_Vz - turn.s * p.tau_Vy;
    point.t_T = p.tau_T;
    point.t_T_open = p.tau_T_open;
    point.t_Tw = p.tau_Tw;
}

/// The along range of one side of a line's outline, from one piece's end to another's start (or start to end).
struct FACE_RANGE
{
    double from, to;
    double at(int k) const { return from + (to - from) * k / (Section_Stations_per_Line - 1); }
};

/// The point of a face at the along-parameter p: on the first valid piece of the face (pieces in the order of
/// growing along values) whose range reaches p, the last one when none does, at p clamped to its range.
void Face_Point(const VIRE_LINE& line, const int (&pieces)[3], double p, double* y, double* z)
{
    const VIRE_OUTLINE_PIECE* chosen = nullptr;
    for (const int index : pieces) {
        const VIRE_OUTLINE_PIECE& piece = line.outline[index];
        if (!Is_Valid_Outline_Piece(piece)) {
            continue;
        }
        chosen = &piece;
        if (std::max(piece.s1, piece.s2) >= p) {
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = &line.outline[pieces[2]];
    }
    const double a = chosen->s1, b = chosen->s2;
    const double clamped = std::clamp(p, std::min(a, b), std::max(a, b));
    const double parameter = b != a ? (2 * clamped - (a + b)) / (b - a) : 0.0;
    Get_VIRE_Line_Point(parameter, chosen, y, z);
}

/// Whether station k of a line lies at a free end: its first station at a start node, its last at an end node,
/// that no other line meets.
bool Free_End_Station(const VIRE_LINE& line, int k)
{
    const VIRE_NODE* node = k == 0 ? line.start_node : k == Section_Stations_per_Line - 1 ? line.end_node : nullptr;
    return node != nullptr && node->use_count == 1;
}

/// An end cut within this angle (rad) of the line's normal is square.
constexpr double Least_End_Cut_Angle = 1e-9;

/// The two corners of the end face of a free end at s = ±1: the centre point moved by half the thickness across
/// the line. A toe radius rounds the corner of an inner face off the face points of the outline; the corner is
/// where the stress of a moment about an inclined principal axis peaks (the inner corner of an angle's leg), and
/// as the extreme of the plate it bounds the stress on the rounded edge.
void End_Face_Corners(const VIRE_LINE& line, double s, double y_c, double z_c, double* y1, double* z1, double* y2,
                      double* z2)
{
    constexpr double Step = 0.01; // of the line parameter, towards the inside of the line
    double y_in = 0.0, z_in = 0.0;
    Calc_Line_Point(&line.geometry, s - Step * s, &y_in, &z_in);
    const double sense = s < 0.0 ? 1.0 : -1.0; // the tangent along growing s
    const double dy = sense * (y_in - y_c), dz = sense * (z_in - z_c);
    const double length = std::hypot(dy, dz);
    if (!(length > 0.0)) {
        return;
    }
    const double half = Line_Thickness_at(line, s) / 2.0;
    const double n_y = -dz / length * half, n_z = dy / length * half; // the side q = +1
    *y1 = y_c + n_y, *z1 = z_c + n_z;
    *y2 = y_c - n_y, *z2 = z_c - n_z;
    // An oblique end cut (the tip of a sloped flange, cut parallel to the web) moves each corner along its face to
    // the cut, where the outline has it.
    const bool at_start = s < 0.0;
    const double rho = at_start ? line.face_angle_start : line.face_angle_end;
    const VIRE_NODE* node = at_start ? line.start_node : line.end_node;
    if (std::fabs(rho) <= Least_End_Cut_Angle || node == nullptr) {
        return;
    }
    const VIRE_LINE_GEOMETRY& g = line.geometry;
    const double a = at_start ? g.theta + g.phi + rho : g.theta - g.phi + rho;
    double s1 = s, s2 = s;
    if (Calc_Line_Node_Rot_Outline(node, &line, &s1, a, 1.0) != 0) {
        Get_VIRE_Geometry_Point(s1, 1.0, &g, y1, z1);
    }
    if (Calc_Line_Node_Rot_Outline(node, &line, &s2, a, -1.0) != 0) {
        Get_VIRE_Geometry_Point(s2, -1.0, &g, y2, z2);
    }
}

/// The stations of a line of the outline model at s = -1, -0.8, ..., +1: the centre point on the centre line,
/// the two face points on the two sides of the outline, each at its own along range (face 1 on the side q = +1
/// from the end of piece k8 to the start of piece k6, face 2 on the side q = -1 from the start of piece k1 to the
/// end of piece k3), so that they lie on the faces as they are, fillets and tapers included.
void Store_Outline_Line(VIRE_LINE& line, int line_index)
{
    CUR_SECTION_WORK& work = Cur_Section_Work;
    const FACE_RANGE centre{line.outline[Outline_K0].s1, line.outline[Outline_K4].s2};
    const FACE_RANGE face_1{line.outline[Outline_K8].s2, line.outline[Outline_K6].s1};
    const FACE_RANGE face_2{line.outline[Outline_K1].s1, line.outline[Outline_K3].s2};
    static constexpr int Face_1_Pieces[3] = {Outline_K8, Outline_K7, Outline_K6};
    static constexpr int Face_2_Pieces[3] = {Outline_K1, Outline_K2, Outline_K3};
    for (int k = 0; k < Section_Stations_per_Line; ++k) {
        const double s = 0.2 * k - 1.0;
        VIRE_SHEAR_FACTORS flows{};
        Get_Line_Shear_Factors(&line, &flows, Reference_Centroid, s, 0.0, Flow_Mode);
        VIRE_STRESS_FACTORS ordinate{};
        Get_Line_Stress_Factors(&line, Reference_Shear_Centre, &ordinate, s, 0.0, 0.0, Flow_Mode);
        const int station = Section_Stations_per_Line * line_index + k;
        const FLOW_TURN turn = Flow_Turn();
        work.stations[station] = {turn.c * flows.f1 + turn.s * flows.f2, turn.c * flows.f2 - turn.s * flows.f1,
                                  ordinate.g4};
        if (k == 0) {
            work.lines[line_index].tq = flows.f3;
            work.lines[line_index].w_start = line.w_a = ordinate.g1;
        } else if (k == Section_Stations_per_Line - 1) {
            work.lines[line_index].w_end = line.w_e = ordinate.g1;
        }
        double yc = 0.0, zc = 0.0, y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
        Calc_Line_Point(&line.geometry, centre.at(k), &yc, &zc);
        Face_Point(line, Face_1_Pieces, face_1.at(k), &y1, &z1);
        Face_Point(line, Face_2_Pieces, face_2.at(k), &y2, &z2);
        if (Free_End_Station(line, k)) {
            End_Face_Corners(line, s, yc, zc, &y1, &z1, &y2, &z2);
        }
        Store_Outline_Point(line, yc, zc, work.points[3 * station]);
        Store_Outline_Point(line, y1, z1, work.points[3 * station + 1]);
        Store_Outline_Point(line, y2, z2, work.points[3 * station + 2]);
    }
}

int Store_Outline_Model()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    // The stress factors read the section values with the given values applied, restored afterwards.
    const bool previous = VIRE_Reading_Summary_Input;
    VIRE_Reading_Summary_Input = true;
    int result = 0;
    for (int i = 0; i < section.packed_line_count && result == 0; ++i) {
        VIRE_LINE* line = Find_VIRE_Line(section.packed_line_ids[i]);
        if (line == nullptr) {
            result = Results_Missing_Line;
        } else {
            Store_Outline_Line(*line, i);
        }
    }
    VIRE_Reading_Summary_Input = previous;
    return result;
}

/// A closed ring of at least this many lines on one circle is a circular hollow section. From eight sides on, the
/// tube's limits on d/t (EN 1993-1-1, Table 5.2 sheet 3: 50ε², 70ε², 90ε²) are stricter than the limits of its sides
/// taken as internal plates (33ε, 38ε, 42ε on c/t with c = d·sin(π/n), that is 86ε, 99ε, 110ε on d/t at n = 8).
constexpr int Least_Ring_Lines = 8;
/// Relative spread of the node radii and of the thicknesses within which a ring is circular and of one wall.
constexpr double Ring_Tolerance = 0.01;

/// d/t of the wall when the section is one circular ring (d = 2R + t, R the radius of the mid-line through the
/// nodes), else 0: every line a plate line of one thickness, every node bound to exactly two lines, every node at
/// the same distance from their mean.
double Circular_Ring_d_over_t(const VIRE_SECTION& section)
{
    const int n = section.packed_line_count;
    if (n < Least_Ring_Lines) {
        return 0.0;
    }
    std::vector<const VIRE_NODE*> nodes;
    double t = 0.0;
    for (int i = 0; i < n; ++i) {
        const VIRE_LINE* line = Line_from_Head(section.packed_line_ids[i]);
        if (line == nullptr || line->kind != Line_Plate || line->start_node == nullptr || line->end_node == nullptr ||
            line->start_node->use_count != 2 || line->end_node->use_count != 2) {
            return 0.0;
        }
        if (i == 0) {
            t = line->t_start;
        }
        if (!(t > 0.0) || std::fabs(line->t_start - t) > Ring_Tolerance * t ||
            std::fabs(line->t_end - t) > Ring_Tolerance * t) {
            return 0.0;
        }
        for (const VIRE_NODE* node : {line->start_node, line->end_node}) {
            if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
                nodes.push_back(node);
            }
        }
    }
    if (static_cast<int>(nodes.size()) != n) {
        return 0.0;
    }
    double y_c = 0.0, z_c = 0.0;
    for (const VIRE_NODE* node : nodes) {
        y_c += node->y / n, z_c += node->z / n;
    }
    double r_min = HUGE_VAL, r_max = 0.0;
    for (const VIRE_NODE* node : nodes) {
        const double r = std::hypot(node->y - y_c, node->z - z_c);
        r_min = std::min(r_min, r), r_max = std::max(r_max, r);
    }
    if (!(r_max > 0.0) || r_max - r_min > Ring_Tolerance * r_max) {
        return 0.0;
    }
    return (r_min + r_max + t) / t;
}

/// The packed index of a line, -1 when it is not packed.
int Packed_Index(const VIRE_SECTION& section, int line_id)
{
    for (int j = 0; j < section.packed_line_count && j < Section_Part_Capacity; ++j) {
        if (section.packed_line_ids[j] == line_id) {
            return j;
        }
    }
    return -1;
}

/// How the outline model's unit shear flows are formed, part by part: each part's share of the section's forces
/// in its own principal axes (Calc_VIRE_Part_Shear_Share), whose flows are per unit V_y, V_z and are read per unit
/// force along the section's principal axes at its angle a: V_y = V_u·cos a − V_v·sin a, V_z = V_u·sin a +
/// V_v·cos a.
void Store_Outline_Shear_Parts(CUR_SECTION_WORK& work)
{
    const VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    if (!Is_VIRE_Group(root) || root->children == nullptr) {
        return;
    }
    VIRE_PART_PASS pass{};
    Calc_VIRE_Section_Values(nullptr, Get_VIRE_Integral_Block(*root), &pass.section);
    const double c = work.cos_alpha, s = work.sin_alpha;
    int parts = 0;
    for (int k = 0; k < root->count; ++k) {
        VIRE_RESULT_ITEM* part = root->children[k];
        if (part == nullptr || part->children == nullptr) {
            continue;
        }
        Calc_VIRE_Pass_Part_Values(part, &pass);
        const VIRE_PART_SHEAR_SHARE share = Calc_VIRE_Part_Shear_Share(pass.section, pass.part);
        SECTION_SHEAR_PART line;
        line.valid = true;
        line.part = parts++;
        line.I_u = pass.part.I_u;
        line.I_v = pass.part.I_v;
        line.alpha = pass.part.alpha;
        line.m_uu = share.U_y * c + share.U_z * s;
        line.m_uv = share.U_z * c - share.U_y * s;
        line.m_vu = share.W_y * c + share.W_z * s;
        line.m_vv = share.W_z * c - share.W_y * s;
        for (int i = 0; i < part->count; ++i) {
            const VIRE_RESULT_ITEM* child = part->children[i];
            const int j = Is_VIRE_Line_Item(child) && child->line != nullptr
                              ? Packed_Index(Cur_VIRE_Section, child->line->id)
                              : -1;
            if (j >= 0) {
                work.line_shear[j] = line;
            }
        }
    }
    work.shear_part_count = parts;
}

/// How the unit shear flows of each line are formed: by the parts of the outline model, or in the centreline
/// model by the section alone in its own axes, with its second moments turned into them (I_u = I_y c² + I_z s² −
/// 2 I_yz c s), which given library values leave.
void Store_Shear_Parts(CUR_SECTION_WORK& work)
{
    work.shear_part_count = 0;
    for (SECTION_SHEAR_PART& line : work.line_shear) {
        line = SECTION_SHEAR_PART{};
    }
    if (Is_VIRE_Outline_Model()) {
        Store_Outline_Shear_Parts(work);
        return;
    }
    const double c = work.cos_alpha, s = work.sin_alpha;
    const double I_y = VIRE_Analysis.I_y_tw, I_z = VIRE_Analysis.I_z_tw, I_yz = VIRE_Analysis.I_yz_tw;
    SECTION_SHEAR_PART line;
    line.valid = true;
    line.I_u = I_y * c * c + I_z * s * s - 2.0 * I_yz * c * s;
    line.I_v = I_y * s * s + I_z * c * c + 2.0 * I_yz * c * s;
    line.alpha = work.alpha;
    for (int j = 0; j < Cur_VIRE_Section.packed_line_count && j < Section_Part_Capacity; ++j) {
        work.line_shear[j] = line;
    }
    work.shear_part_count = 1;
}

} // namespace

int Store_VIRE_Results_in_Current_Section()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    const VIRE_SECTION_VALUES& v = section.values;
    CUR_SECTION_WORK& work = Cur_Section_Work;
    const int n = section.packed_line_count;
    work.part_count = n;
    work.station_count = Section_Stations_per_Line * n;
    work.point_count = Section_Points_per_Line * n;
    work.alpha = v.alpha;
    work.y_s = v.y_s;
    work.z_s = v.z_s;
    work.y_M = v.y_M;
    work.z_M = v.z_M;
    work.cos_alpha = std::cos(v.alpha);
    work.sin_alpha = std::sin(v.alpha);
    Store_Shear_Parts(work);
    if (Is_VIRE_Outline_Model()) {
        return Store_Outline_Model();
    }
    const RECIPROCALS r = {Reciprocal(v.A), Reciprocal(v.I_u), Reciprocal(v.I_v), Reciprocal(v.I_T),
                           std::fabs(v.I_w) <= Least_Warping_Constant ? 0.0 : 1.0 / v.I_w};
    for (int i = 0; i < n; ++i) {
        const VIRE_LINE* line = Line_from_Head(section.packed_line_ids[i]);
        if (line == nullptr) {
            return Results_Missing_Line;
        }
        work.lines[i] = {line->tq, line->w_a, line->w_e};
        const double t = section.packed_line_t[i];
        for (int k = 0; k < Section_Stations_per_Line; ++k) {
            Store_Station(*line, i, k, t, r);
        }
    }
    return 0;
}

int Store_VIRE_Line_Part_Codes()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    // A tube is one curved wall, not a polygon of flat plates between its nodes.
    const double ring_d_over_t = Circular_Ring_d_over_t(section);
    for (int i = 0; i < section.packed_line_count; ++i) {
        const VIRE_LINE* line = Line_from_Head(section.packed_line_ids[i]);
        if (line == nullptr) {
            return Codes_Missing_Line;
        }
        SECTION_PART& part = Cur_Section_Work.parts[i];
        if (ring_d_over_t > 0.0) {
            part.code = Part_Circular_Wall;
            part.c_t = ring_d_over_t;
            part.first_point = Section_Points_per_Line * i;
            part.last_point = Section_Points_per_Line * i + Last_Station_Centre;
            part.red_start = part.red_end = 0.0;
            continue;
        }
        switch (line->support) {
        case Support_Start:
            part.code = Part_Outstand_Free_End;
            break;
        case Support_End:
            part.code = Part_Outstand_Free_Start;
            break;
        case Support_Both:
            part.code = Part_Internal;
            break;
        default:
            part.code = Part_Unclassified;
            part.c_t = 0.0;
            continue;
        }
        part.c_t = line->t_elem != 0.0 ? std::fabs(line->c_elem / line->t_elem) : 0.0;
        part.first_point =
            Section_Points_per_Line * line->first_index + (line->start_flip == 1 ? Last_Station_Centre : 0);
        part.last_point = Section_Points_per_Line * line->last_index + (line->end_flip == 1 ? Last_Station_Centre : 0);
        part.red_start = line->red_start;
        part.red_end = line->red_end;
    }
    return 0;
}
