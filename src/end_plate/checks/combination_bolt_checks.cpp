#include "end_plate/checks/combination_bolt_checks.h"

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/resistance_conventions.h"
#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/checks/check_sections.h"
#include "end_plate/checks/combination_bolt_steps.h"
#include "end_plate/checks/plate_edges.h"
#include "end_plate/checks/single_bolt_checks.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/result_summary.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"
#include "standards/materials/partial_factors_annex.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// kN of the FE bolt values to N.
constexpr double Newton_per_Kilonewton = 1000.0;
/// A pitch this large means that there is no other bolt.
constexpr double No_Other_Bolt = 1e19;

/// f_u,θ/f_u of the end plate's steel: its tensile strength at the joint temperature is its yield strength there,
/// f_u,θ = k_y,θ f_y (the reduction of the fire record, EN 1993-1-2 Table 3.1, without strain hardening).
double Plate_Tensile_Fire_Factor(const END_PLATE& joint)
{
    const STEEL_MATERIAL& m = joint.Plate.Material;
    return m.Fu > 0.0 ? std::min(joint.Fire_Factor_fy * m.Fy / m.Fu, 1.0) : 0.0;
}

BOLT_CHECK_SETTINGS Settings_of(const END_PLATE& joint)
{
    BOLT_CHECK_SETTINGS s;
    s.Fire = joint.Design_Situation != SITUATION_PERSISTENT ? 1 : 0;
    s.Gamma_M3 = joint.Partial_Factors.Gamma_M3;
    if (s.Fire != 0) {
        // The connections give the resistances at 20 °C with γ_M2; EN 1993-1-2, D.1 turns each into the one in fire.
        s.Gamma_M2 = joint.Partial_Factors.Gamma_M2;
        s.Gamma_M_fi = joint.Gamma_Bolt_Used;
        s.Bolt_Fire_Factor = joint.Bolt_Fire_Factor;
        s.Plate_Fire_Factor = Plate_Tensile_Fire_Factor(joint);
        s.Plate_Yield_Fire_Factor = joint.Fire_Factor_fy;
    } else {
        s.Gamma_M2 = joint.Gamma_Bolt_Used;
    }
    s.Thread_in_Shear_Plane = joint.Thread_in_Shear_Plane_Used;
    s.Plastic_Bolts = joint.Plastic_Bolts;
    s.Extra_Info = joint.Print_Options.extra_info;
    s.Later_Edition = EC3_NAD_Version != 0;
    s.Gamma_M0 = Get_EN1993_Partial_Factors().Gamma_M0;
    return s;
}

/// The plate outline and, for a section of the cross-section editor, the opening in it.
PLATE_EDGES Edges_of(const END_PLATE& joint)
{
    PLATE_EDGES edges;
    auto add = [&edges](const OUTLINE_POLYGON& polygon) {
        std::vector<POINT_2D> corners;
        for (int i = 0; i < std::clamp(polygon.Count, 0, Max_Outline_Corners); ++i) {
            corners.push_back({polygon.Points[i].X, polygon.Points[i].Y});
        }
        edges.Outlines.push_back(std::move(corners));
    };
    constexpr int polygon_minimum = 3;
    if (joint.Plate_Outline.Count >= polygon_minimum) {
        add(joint.Plate_Outline);
    } else {
        Add_Rectangle_Edges(edges, joint.Plate.B, joint.Plate.L);
    }
    if (joint.Cut_Out != 0 && joint.Profile.kind == PROFILE_EDITOR && joint.Cut_Out_Outline.Count >= polygon_minimum) {
        add(joint.Cut_Out_Outline);
    }
    return edges;
}

/// One side of a straight section across the force (u_x, u_y) through bolt k: the bolts of k's row that it meets
/// before an edge, and its length from k to that edge (mm). Found is false outside every outline; Parted is true when
/// bolts of the row lie beyond that edge.
struct SECTION_SIDE
{
    int Bolts = 0;
    std::vector<double> Offsets; ///< mm across the force from k to each bolt taken, nearest first
    double Length = 0.0;
    bool Found = false;
    bool Parted = false;
};

/// Walks from bolt k across the force in the given sense (+1 or -1) to the edge, taking the bolts of its row (offset
/// along the force below d0) as long as no edge (an opening) comes between two of them.
SECTION_SIDE Walk_Section_Side(const END_PLATE& joint, const PLATE_EDGES& edges, int k, double ux, double uy,
                               double sense, double d0)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[k];
    const double sx = -uy * sense, sy = ux * sense; // across the force, in the sense of the walk
    std::vector<double> ahead;
    for (int j = 0; j < std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts); ++j) {
        const double dx = joint.Bolts[j].X - bolt.X, dy = joint.Bolts[j].Y - bolt.Y;
        const double across = dx * sx + dy * sy;
        if (j != k && std::fabs(dx * ux + dy * uy) < d0 && across >= d0) {
            ahead.push_back(across);
        }
    }
    std::sort(ahead.begin(), ahead.end());
    auto edge_from = [&](double at) {
        return Calc_Edge_Distance_in_Sense(edges, bolt.X + at * sx, bolt.Y + at * sy, sx, sy);
    };
    SECTION_SIDE side;
    double reached = 0.0; // from bolt k to the last bolt of the row on this side
    for (const double c : ahead) {
        if (edge_from(reached) < c - reached) {
            side.Parted = true; // the bolts beyond the edge tear through another section
            break;
        }
        reached = c;
        ++side.Bolts;
        side.Offsets.push_back(c);
    }
    const double end = edge_from(reached);
    side.Found = end < No_Edge_Distance;
    side.Length = reached + end;
    return side;
}

/// What a net section across the force loses at each hole that it meets (mm): the hole of bolt i across the force, as
/// the bolts of a joint are alike.
double Net_Hole_Size(const END_PLATE& joint, int i)
{
    return Bolt_Hole_Sizes(joint.Bolts[i].Fastener).Across;
}

/// The straight net section across the force through bolt i, when another bolt's hole lies on its line: the bolts of
/// the row on either side up to the edges, and its net length, that less their holes. A bolt alone on its line leaves
/// the geometry as it is.
void Row_Net_Section(const END_PLATE& joint, const PLATE_EDGES& edges, int i, double ux, double uy, double d0,
                     BOLT_BEARING_GEOMETRY& g)
{
    const SECTION_SIDE a = Walk_Section_Side(joint, edges, i, ux, uy, 1.0, d0);
    const SECTION_SIDE b = Walk_Section_Side(joint, edges, i, ux, uy, -1.0, d0);
    if ((a.Bolts + b.Bolts == 0 && !a.Parted && !b.Parted) || !a.Found || !b.Found) {
        return;
    }
    g.Row_Bolts = 1 + a.Bolts + b.Bolts;
    g.Row_Net_Length = std::max(0.0, a.Length + b.Length - g.Row_Bolts * Net_Hole_Size(joint, i));
    // The places of the row's holes, in order across the force: b's side walked in the negative sense.
    g.Row_Offsets.assign(b.Offsets.rbegin(), b.Offsets.rend());
    for (double& offset : g.Row_Offsets) {
        offset = -offset;
    }
    g.Row_Offsets.push_back(0.0);
    g.Row_Offsets.insert(g.Row_Offsets.end(), a.Offsets.begin(), a.Offsets.end());
}

/// The blocks that bolt i tears out with a run of its row (Row_Offsets) and the bolts ahead of that run up to the
/// nearer end edge along the force (u_x, u_y): two shear faces along the run's outer holes from the row to the edge,
/// less the row's half holes and the holes met on them, and the tension faces between the row's holes (EN 1993-1-8
/// 3.10.2); every bolt within the block loads it. A run without bolts ahead is the row's own block, formed by the
/// bearing connection.
void Field_Blocks(const END_PLATE& joint, const PLATE_EDGES& edges, int i, double ux, double uy, double d0,
                  BOLT_BEARING_GEOMETRY& g)
{
    const std::vector<double>& x = g.Row_Offsets;
    const auto own = std::find(x.begin(), x.end(), 0.0);
    if (x.size() < 2 || own == x.end()) {
        return;
    }
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    const double forward = Calc_Edge_Distance_in_Sense(edges, bolt.X, bolt.Y, ux, uy);
    const double backward = Calc_Edge_Distance_in_Sense(edges, bolt.X, bolt.Y, -ux, -uy);
    const double L = std::min(forward, backward);
    if (L >= No_Edge_Distance) {
        return;
    }
    const double fx = forward <= backward ? ux : -ux, fy = forward <= backward ? uy : -uy; // towards the end edge
    const double across_hole = Net_Hole_Size(joint, i);
    const std::size_t k = std::size_t(own - x.begin());
    for (std::size_t a = 0; a <= k; ++a) {
        double L_nt = 0.0;
        for (std::size_t b = a; b < x.size(); ++b) {
            if (b > a) {
                L_nt += std::max(0.0, x[b] - x[b - 1] - across_hole);
            }
            if (b <= a || b < k) {
                continue;
            }
            int bolts = 0, ahead = 0, holes_on_faces = 0;
            for (int j = 0; j < std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts); ++j) {
                const double dx = joint.Bolts[j].X - bolt.X, dy = joint.Bolts[j].Y - bolt.Y;
                const double along = dx * fx + dy * fy, across = -dx * uy + dy * ux;
                if (along <= -d0 || along > L || across < x[a] - 0.5 * d0 || across > x[b] + 0.5 * d0) {
                    continue;
                }
                ++bolts;
                if (along >= d0) {
                    ++ahead;
                    holes_on_faces +=
                        (std::fabs(across - x[a]) < 0.5 * d0 ? 1 : 0) + (std::fabs(across - x[b]) < 0.5 * d0 ? 1 : 0);
                }
            }
            if (ahead == 0) {
                continue; // no bolt ahead: the row's own block
            }
            const double L_nv = std::max(0.0, 2.0 * L - d0 - holes_on_faces * d0);
            g.Field_Blocks.push_back({bolts, L_nt, L_nv, 2.0 * L});
        }
    }
}

/// The zigzag net sections through bolt i and each bolt j staggered against it (offset along the force by s >= d0
/// and across it by p >= d0): from the edge beyond i, through the holes of i's row on that side, i, j and those of
/// j's row beyond it to the far edge, less the holes plus s²/(4p) for the diagonal (EN 1993-1-1 6.2.2.2(4)). Keeps
/// the one whose share per bolt is the least; a diagonal that an edge crosses forms none.
void Staggered_Net_Section(const END_PLATE& joint, const PLATE_EDGES& edges, int i, double ux, double uy, double d0,
                           BOLT_BEARING_GEOMETRY& g)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    for (int j = 0; j < std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts); ++j) {
        const double dx = joint.Bolts[j].X - bolt.X, dy = joint.Bolts[j].Y - bolt.Y;
        const double s = std::fabs(dx * ux + dy * uy), across = -dx * uy + dy * ux, p = std::fabs(across);
        if (j == i || s < d0 || p < d0 ||
            Calc_Edge_Distance_in_Sense(edges, bolt.X, bolt.Y, dx, dy) < std::hypot(dx, dy)) {
            continue;
        }
        const double toward = across > 0.0 ? 1.0 : -1.0;
        const SECTION_SIDE a = Walk_Section_Side(joint, edges, i, ux, uy, -toward, d0);
        const SECTION_SIDE b = Walk_Section_Side(joint, edges, j, ux, uy, toward, d0);
        if (!a.Found || !b.Found) {
            continue;
        }
        const int bolts = 2 + a.Bolts + b.Bolts;
        const double term = s * s / (4.0 * p);
        const double length = std::max(0.0, a.Length + p + b.Length - bolts * Net_Hole_Size(joint, i) + term);
        if (g.Staggered_Bolts == 0 || length / bolts < g.Staggered_Net_Length / g.Staggered_Bolts) {
            g.Staggered_Bolts = bolts;
            g.Staggered_Net_Length = length;
            g.Staggered_Term = term;
        }
    }
}

/// The geometry of bolt i for bearing under its shear (T_y, T_z). The point section's y' runs against the plate's x
/// and z' with its y; the sense does not matter, since both edges along a line are measured. The pitches are those of
/// EN 1993-1-8 Figure 3.1 and Table 3.4, between the bolt and its neighbours along and across the force: another
/// bolt whose hole overlaps the bolt's line of force (offset across it below the hole diameter d0) and lies ahead or
/// behind gives p1, its offset along the force. Every other bolt stands beside the bolt's line and gives p2: one in
/// the same row across the force (offset along it below d0) its offset across, one staggered against it its distance
/// L from the bolt, which Table 3.3 holds to 2.4 d0 where it holds p2 of a row. A force oblique to the bolt grid sees
/// the grid as staggered rows: 45° on an 80 x 80 grid gives p2 = 80 mm, not the diagonal 113 mm beside the bolt. A
/// bolt without such a neighbour has no p1 (α_d from e1 alone) or no p2 (k1 from e2 alone). A joint without any bolt
/// ahead or behind, in or beside the line, has one bolt row (EN 1993-1-8 3.6.1(10)). The straight net section across
/// the force through the bolt meets the holes of its row, not those of staggered bolts; a zigzag one meets both.
BOLT_BEARING_GEOMETRY Bearing_Geometry(const END_PLATE& joint, const PLATE_EDGES& edges, int i, double T_y, double T_z)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    const double T = std::hypot(T_y, T_z);
    const double ux = T > Negligible_Value ? -T_y / T : 0.0, uy = T > Negligible_Value ? T_z / T : 1.0;
    const double d0 = bolt.Fastener.D + bolt.Fastener.Clearance;
    double p_along = No_Other_Bolt, p_across = No_Other_Bolt;
    bool staggered = false, in_row = false;
    BOLT_BEARING_GEOMETRY g;
    for (int j = 0; j < std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts); ++j) {
        if (j == i) {
            continue;
        }
        const double dx = joint.Bolts[j].X - bolt.X, dy = joint.Bolts[j].Y - bolt.Y;
        const double along = std::fabs(dx * ux + dy * uy), across = std::fabs(-dx * uy + dy * ux);
        if (along >= d0) {
            g.One_Row = false;
            if (across < d0) {
                p_along = std::min(p_along, along);
            } else {
                p_across = std::min(p_across, std::hypot(along, across));
                staggered = true;
            }
        } else if (across >= d0) {
            p_across = std::min(p_across, across);
            in_row = true;
        }
    }
    g.P2_Staggered = staggered && !in_row;
    Row_Net_Section(joint, edges, i, ux, uy, d0, g);
    Field_Blocks(joint, edges, i, ux, uy, d0, g);
    Staggered_Net_Section(joint, edges, i, ux, uy, d0, g);
    g.E1 = Calc_Edge_Distance_along_Direction(edges, bolt.X, bolt.Y, ux, uy);
    g.E2 = Calc_Edge_Distance_along_Direction(edges, bolt.X, bolt.Y, -uy, ux);
    g.P1 = p_along < No_Other_Bolt ? p_along : 0.0;
    g.P2 = p_across < No_Other_Bolt ? p_across : 0.0;
    return g;
}

/// Edges farther than this many hole diameters from a bolt do not limit its bearing: the end distance enters α_d =
/// e1/(3 d0) up to 3 d0 and the edge distance k1 = 2.8 e2/d0 - 1.7 up to 1.5 d0 (EN 1993-1-8 Table 3.4).
constexpr double Bearing_Edge_Reach = 3.0;

/// The more severe of two bearing results: a failure, else the larger utilisation.
bool More_Severe(const BOLT_BEARING_RESULT& a, const BOLT_BEARING_RESULT& b)
{
    if (a.Failed != 0 || b.Failed != 0) {
        return a.Failed != 0 && b.Failed == 0;
    }
    return a.U_b > b.U_b;
}

/// Bearing of the plate at bolt i under its shear (T_y, T_z). Along the shear, e1 and e2 are measured along and
/// across it; but a force oblique to the edge that the bolt tears out to meets that edge farther off than the bolt
/// stands from it (at 45° √2 times), and bearing and tear-out would take the longer distance. So the bolt is also
/// checked, for every edge within reach, under the parts of its force normal and parallel to that edge, as
/// EN 1993-1-8:2005 Table 3.4, note 3) allows for a load not parallel to an edge; the most severe check governs.
BOLT_BEARING_RESULT Governing_Bearing(const END_PLATE& joint, const GROUP_CHECK& check, int i, double T_y, double T_z)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    auto along = [&](double t_y, double t_z, int force) {
        BOLT_BEARING_RESULT r = Check_Bolt_Bearing(bolt.Fastener, joint.Plate, check.settings,
                                                   Bearing_Geometry(joint, check.edges, i, t_y, t_z), t_y, t_z);
        r.Force = force;
        return r;
    };
    BOLT_BEARING_RESULT governing = along(T_y, T_z, BEARING_RESULTANT);
    double least = governing.Least_Bearing;
    const double d0 = bolt.Fastener.D + bolt.Fastener.Clearance;
    // The force in plate coordinates is (-T_y, T_z), as Bearing_Geometry lays it.
    const double f_x = -T_y, f_y = T_z;
    for (const POINT_2D& n : Edge_Normals_within(check.edges, bolt.X, bolt.Y, Bearing_Edge_Reach * d0)) {
        const double normal = f_x * n.X + f_y * n.Y, parallel = -f_x * n.Y + f_y * n.X;
        if (std::fabs(normal) <= Negligible_Value || std::fabs(parallel) <= Negligible_Value) {
            continue; // the force is parallel to this edge: the check along it is the one above
        }
        const BOLT_BEARING_RESULT parts[2] = {
            along(-normal * n.X, normal * n.Y, BEARING_NORMAL_TO_EDGE),
            along(parallel * n.Y, parallel * n.X, BEARING_PARALLEL_TO_EDGE),
        };
        for (const BOLT_BEARING_RESULT& part : parts) {
            if (part.Least_Bearing > Negligible_Value && (least <= Negligible_Value || part.Least_Bearing < least)) {
                least = part.Least_Bearing;
            }
            if (More_Severe(part, governing)) {
                governing = part;
            }
        }
    }
    governing.Least_Bearing = least;
    return governing;
}

/// Whether the tension resistance that a bolt's weight takes (N) is a slip-resistant bolt's design preload F_p,Cd =
/// 0.7 f_ub A_s/γ_M7 (EN 1993-1-8 3.9.1) rather than k2 f_ub A_s/γ_M2: the value decides, not the bolt's kind alone.
bool Is_Design_Preload(const END_PLATE& joint, const FASTENER& bolt, double taken, bool later_edition)
{
    constexpr double tolerance = 0.5; // N
    const double gamma = joint.Gamma_Bolt_Used, gamma_M7 = joint.Partial_Factors.Gamma_M7;
    const double design_preload =
        Bolt_Tension_Terms(Bolt_Tension_Inputs(bolt, 0, gamma, gamma_M7, later_edition)).F_t_Rd;
    const double material = Bolt_Tension_Terms(Bolt_Tension_Inputs(bolt, 0, gamma, 0.0, later_edition)).F_t_Rd;
    return design_preload < material - tolerance && std::fabs(taken - design_preload) < tolerance;
}

/// Coordinates relative to the load point, tension forces and the shear weights f_vt,i of the point section.
void Build_Point_Section(const END_PLATE& joint, int index, GROUP_CHECK& check)
{
    const int n = static_cast<int>(check.bolts.size());
    double area_sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const FASTENER& f = joint.Bolts[i].Fastener;
        area_sum += joint.Thread_in_Shear_Plane_Used == 0 ? f.A : f.A_s;
    }
    for (int i = 0; i < n; ++i) {
        const END_PLATE_BOLT& bolt = joint.Bolts[i];
        BOLT_CHECK_VALUES& b = check.bolts[i];
        b.y = joint.Centroid_On_Plate_X - bolt.X;
        b.z = bolt.Y - joint.Centroid_On_Plate_Y;
        const double A = joint.Thread_in_Shear_Plane_Used == 0 ? bolt.Fastener.A : bolt.Fastener.A_s;
        b.Area_Share = area_sum > Negligible_Value ? n * A / area_sum : 0.0;
        b.Weight = b.Area_Share;
        b.Weight_F_t_Rd = bolt.Ft_Rd_Gamma;
        // Named in the text of the weights, which only shear with tension forms.
        b.Weight_Design_Preload =
            check.S && check.T &&
            Is_Design_Preload(joint, bolt.Fastener, b.Weight_F_t_Rd, check.settings.Later_Edition);
        if (check.T) {
            const BOLT_VALUES* values = Get_Bolt_Values(joint.FE_Results, index, i);
            b.F_t = values != nullptr ? Newton_per_Kilonewton * values->F_t : 0.0;
            b.F_t_Applied = values != nullptr ? Newton_per_Kilonewton * values->F_t_Applied : 0.0;
            // Tension in the combination but no FE value of this bolt: its tension cannot be checked.
            check.failed = check.failed || values == nullptr;
        }
        if (check.S && check.T && b.F_t > Negligible_Value) {
            const double ratio = bolt.Ft_Rd_Gamma > Negligible_Value ? b.F_t / bolt.Ft_Rd_Gamma : 1.0;
            b.Weight *= 1.0 - (joint.Plastic_Bolts != 0 ? ratio : ratio / Shear_Tension_Interaction_Divisor);
        }
        if (b.Weight < Negligible_Value) {
            b.Weight = 0.0;
        }
    }
}

/// The shear resultant of every bolt (3.12 and the elastic bolt-group method). Shear that the weighted group
/// cannot carry, or a moment it cannot take, fails every bolt's shear check.
void Distribute_Shear(const END_PLATE& joint, const LOAD_COMBINATION& c, GROUP_CHECK& check)
{
    const int n = static_cast<int>(check.bolts.size());
    const ROTATED_SHEAR V = Rotate_Shear(joint, c);
    std::vector<double> y(n), z(n), w(n);
    double weight_sum = 0.0;
    for (int i = 0; i < n; ++i) {
        y[i] = check.bolts[i].y;
        z[i] = check.bolts[i].z;
        w[i] = check.bolts[i].Weight;
        weight_sum += w[i];
    }
    check.shear = Point_Group_Forces(n, y.data(), z.data(), w.data(), V.V_y, V.V_z, c.M_x, 0.0, 0.0, POINT_GROUP_POLAR);
    bool carried = weight_sum > Negligible_Value && std::fabs(check.shear.Uncarried) <= Negligible_Value;
    for (int i = 0; i < n && carried; ++i) {
        BOLT_CHECK_VALUES& b = check.bolts[i];
        const POINT_GROUP_SHARE& share = check.shear.Points[std::size_t(i)];
        b.T = share.T;
        b.T_y = share.T_y;
        b.T_z = share.T_z;
        carried = std::isfinite(b.T);
    }
    if (!carried) {
        check.failed = true;
        for (BOLT_CHECK_VALUES& b : check.bolts) {
            b.T = b.T_y = b.T_z = 0.0;
            b.U_v = b.U_vt = b.U_max = Failed_Utilisation;
        }
    }
}

/// What the slip resistance of a bolt is formed with (EN 1993-1-8 3.9): the preload the bolt is tightened to, which
/// the FE model and the list's instruction to the fitter take too, and the tension that the load applies (3.9.2),
/// the bolt's force in the same combination analysed without preloads. The rise of the preloaded bolt's force is not
/// that tension: the clamped plates take most of the load. A bearing-type bolt keeps its fastener and has no applied
/// tension here.
struct SLIP_INPUTS
{
    FASTENER Fastener;
    double F_t_Ed = 0.0; ///< N
};
SLIP_INPUTS Slip_Inputs(const END_PLATE_BOLT& bolt, double F_t_Applied)
{
    SLIP_INPUTS slip;
    Copy_Fastener(&bolt.Fastener, &slip.Fastener);
    if (bolt.Fastener.Slip_Resistant == 0) {
        return slip;
    }
    if (bolt.Preload > Negligible_Value) {
        slip.Fastener.F_pC = bolt.Preload; // the smaller of it and 0.7 f_ub A_s is taken (Slip_Preload_Terms)
    }
    slip.F_t_Ed = std::max(0.0, F_t_Applied);
    return slip;
}

/// The checks of one bolt, computed before they are printed: shear with tension (or slip), bearing under the bolt's
/// shear, tension with punching; a check is made where its force is present.
struct BOLT_CHECKS
{
    bool Shear = false, Bearing = false, Tension = false;
    SLIP_INPUTS Slip;
    BOLT_SHEAR_RESULT Shear_Result;
    BOLT_BEARING_RESULT Bearing_Result;
    BOLT_TENSION_RESULT Tension_Result;
};

BOLT_CHECKS Make_Bolt_Checks(const END_PLATE& joint, int i, GROUP_CHECK& check)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    BOLT_CHECK_VALUES& b = check.bolts[i];
    BOLT_CHECKS checks;
    checks.Shear = check.S && b.T > Negligible_Value;
    checks.Bearing = check.S && (std::fabs(b.T_z) > Negligible_Value || std::fabs(b.T_y) > Negligible_Value);
    checks.Tension = b.F_t > Negligible_Value;
    if (checks.Shear) {
        checks.Slip = Slip_Inputs(bolt, b.F_t_Applied);
        const BOLT_SHEAR_RESULT& shear = checks.Shear_Result =
            Check_Bolt_Shear(checks.Slip.Fastener, check.settings, b.T, b.F_t, check.T, checks.Slip.F_t_Ed);
        if (shear.Failed != 0) {
            check.failed = true;
            b.U_v = b.U_vt = b.U_max = Failed_Utilisation;
        } else {
            b.U_v = shear.U_v;
            b.U_vt = shear.U_vt;
            b.U_t = shear.U_t;
        }
    }
    if (checks.Bearing) {
        const BOLT_BEARING_RESULT& bearing = checks.Bearing_Result = Governing_Bearing(joint, check, i, b.T_y, b.T_z);
        b.U_b = bearing.U_b;
        check.failed = check.failed || bearing.Failed != 0;
    }
    if (checks.Tension) {
        const BOLT_TENSION_RESULT& tension = checks.Tension_Result =
            Check_Bolt_Tension(bolt.Fastener, joint.Plate, check.settings, b.F_t, check.S);
        b.U_tp = tension.U_tp;
        if (tension.Failed != 0) {
            check.failed = true;
            b.U_max = Failed_Utilisation;
        }
        if (joint.Plastic_Bolts != 0) {
            // The FE model limits a plastic bolt's force to F_t,f <= F_t,Rd; the list still shows how far it goes.
            b.U_t = tension.U_t;
        }
    }
    if (checks.Shear && checks.Bearing) {
        // M12 and M14 in 2 mm holes: a detail that EN 1993-1-8 3.6.1(5) does not permit fails the bolt.
        const TWO_MM_CLEARANCE_RULE& rule = check.clearance[std::size_t(i)] =
            Two_mm_Clearance_Rule(checks.Shear_Result, checks.Bearing_Result);
        if (!rule.Met) {
            check.failed = true;
            b.U_max = Failed_Utilisation;
        }
    }
    const double own_tension = joint.Plastic_Bolts != 0 ? b.U_t : 0.0;
    for (const double u : {b.U_tp, own_tension, b.U_v, b.U_vt, b.U_b}) {
        b.U_max = Running_Maximum(b.U_max, u, Bolt_Failure_Threshold);
    }
    return checks;
}

/// The detailed texts of one bolt's checks (from detail 2): each under its heading, the connection's formulas, then
/// the utilisations.
void Write_Bolt_Checks(const END_PLATE& joint, int i, const GROUP_CHECK& check, const BOLT_CHECKS& checks,
                       std::FILE* list, int detail)
{
    const END_PLATE_BOLT& bolt = joint.Bolts[i];
    const BOLT_CHECK_VALUES& b = check.bolts[i];
    std::FILE* detail_list = detail >= 2 ? list : nullptr;
    if (checks.Shear) {
        Write_OLI_Text(detail_list, "%sSchraube %d ╬SAbscheren%s\n", OLI_Line_Prefix, i + 1, check.T ? " mit Zug" : "");
        if (bolt.Fastener.Slip_Resistant != 0 && check.settings.Fire == 0 && check.T) {
            Write_Applied_Tension(i + 1, checks.Slip.F_t_Ed, Any_Bolt_Preloaded(joint), detail_list);
        }
        Write_Bolt_Shear_Check(checks.Shear_Result, detail_list, detail);
        if (checks.Shear_Result.Failed == 0) {
            Write_Shear_Lines(i + 1, checks.Shear_Result, check.settings, detail_list);
        }
    }
    if (checks.Bearing) {
        Write_OLI_Text(detail_list, "%sSchraube %d ╬SLochleibung\n", OLI_Line_Prefix, i + 1);
        Write_Bearing_Force(i + 1, checks.Bearing_Result, detail_list);
        Write_Bolt_Bearing_Check(checks.Bearing_Result, detail_list, detail);
        Write_Bearing_Lines(i + 1, checks.Bearing_Result, check.settings, detail_list);
        Write_Two_mm_Clearance_Rule(i + 1, check.clearance[std::size_t(i)], detail_list);
    }
    if (checks.Tension) {
        Write_OLI_Text(detail_list, "%sSchraube %d ╬S%sDurchstanzen\n", OLI_Line_Prefix, i + 1,
                       joint.Plastic_Bolts != 0 ? "" : "Zug und ");
        Write_Bolt_Tension_Check(checks.Tension_Result, detail_list, detail);
        Write_Tension_Lines(i + 1, checks.Tension_Result, b.U_tp, check.settings, detail_list);
    }
}

/// The bolts' values of the combination and the combination's maxima.
void Store_Results(END_PLATE& joint, int index, GROUP_CHECK& check)
{
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    check.min_U_t_s = 0.0;
    for (int i = 0; i < static_cast<int>(check.bolts.size()); ++i) {
        const BOLT_CHECK_VALUES& b = check.bolts[i];
        const double shear = check.T ? b.U_vt : b.U_v;
        if (BOLT_VALUES* values = Get_Bolt_Values(joint.FE_Results, index, i)) {
            // Tension with punching; a plastic bolt's U_tp is punching alone, its own tension comes in beside it.
            values->U_t = joint.Plastic_Bolts != 0 ? Running_Maximum(b.U_tp, b.U_t, Bolt_Failure_Threshold) : b.U_tp;
            if (check.S) {
                values->U_vt = shear;
            }
            values->U_b = b.U_b;
        }
        r.Tension_Punching = Running_Maximum(r.Tension_Punching, b.U_tp, Bolt_Failure_Threshold);
        if (joint.Plastic_Bolts != 0) {
            check.max_U_t = Running_Maximum(check.max_U_t, b.U_t, Bolt_Failure_Threshold);
        }
        r.Shear_Tension = Running_Maximum(r.Shear_Tension, shear, Bolt_Failure_Threshold);
        r.Bearing = Running_Maximum(r.Bearing, b.U_b, Bolt_Failure_Threshold);
        check.min_U_t_s = i == 0 ? b.U_t : std::min(check.min_U_t_s, b.U_t);
    }
    r.Bolts = r.Tension_Punching < Bolt_Failure_Threshold || r.Tension_Punching > 0.0 ? r.Tension_Punching : 0.0;
    r.Bolts = Running_Maximum(r.Bolts, check.max_U_t, Bolt_Failure_Threshold);
    r.Bolts = Running_Maximum(r.Bolts, r.Shear_Tension, Bolt_Failure_Threshold);
    r.Bolts = Running_Maximum(r.Bolts, r.Bearing, Bolt_Failure_Threshold);
    if (check.failed) {
        r.Bolts = Failed_Utilisation; // a check that was not possible never passes
    }
}

/// With plastic bolts the utilisation of the bolts takes in the chosen plastic contributions.
void Add_Plastic_Contributions(END_PLATE& joint, int index, const GROUP_CHECK& check, std::FILE* list, int detail)
{
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    if (joint.Plastic_Bolts == 0) {
        return;
    }
    const bool elastic = joint.Min_Elastic_Tension != 0 && check.min_U_t_s > Negligible_Value;
    const bool min_plastic = joint.Min_Plastic_Utilisation != 0 && r.Min_Plastic > Negligible_Value;
    const bool bolt_forces = joint.Plastic_Bolt_Force_Utilisation != 0 && r.Plastic_Bolt_Forces > Negligible_Value;
    if (r.Bolts > Part_Failure_Threshold) {
        if (elastic) {
            r.Bolts = std::max(r.Bolts, check.min_U_t_s);
        }
        if (min_plastic) {
            r.Bolts = std::max(r.Bolts, r.Min_Plastic);
        }
        if (bolt_forces) {
            r.Bolts = std::max(r.Bolts, r.Plastic_Bolt_Forces);
        }
    }
    if (list != nullptr && detail >= 1 && (elastic || min_plastic || bolt_forces)) {
        Write_Plastic_Contributions(r, check.min_U_t_s, {elastic, min_plastic, bolt_forces}, list);
    }
}

} // namespace

ROTATED_SHEAR Rotate_Shear(const END_PLATE& joint, const LOAD_COMBINATION& c)
{
    const double alpha = joint.Rotation * std::numbers::pi / 180.0;
    return {c.V_y * std::cos(alpha) - c.V_z * std::sin(alpha), c.V_z * std::cos(alpha) + c.V_y * std::sin(alpha)};
}

int Check_Combination_Bolts(END_PLATE& joint, int index, std::FILE* list, int detail)
{
    if (index < 0 || index >= static_cast<int>(joint.Combinations.size()) ||
        index >= static_cast<int>(joint.Combination_Results.size())) {
        return 1;
    }
    const LOAD_COMBINATION& c = joint.Combinations[index];
    GROUP_CHECK check;
    check.S = std::fabs(c.V_z) > Negligible_Value || std::fabs(c.V_y) > Negligible_Value ||
              std::fabs(c.M_x) > Negligible_Value;
    check.T = c.F_t_Max > Negligible_Value;
    if (joint.Check_Mode == CHECK_MODE_FE_ONLY || joint.Check_Bolts == 0 || !(check.S || check.T)) {
        return 0;
    }
    Open_Check_Section(list, "Schrauben");
    constexpr double tabs[] = {12.0, 26.0, 40.0, 54.0, 68.0};
    if (list != nullptr) {
        Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, tabs, static_cast<int>(std::size(tabs)));
    }
    if (list != nullptr && detail >= 1) {
        Write_Design_Values(joint, c, DESIGN_VALUES_SHEAR, c.F_t_Min, c.F_t_Max, list);
        Add_OLI_Vertical_Space(Check_Block_Space);
    }
    COMBINATION_RESULT& r = joint.Combination_Results[index];
    const int n = std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
    if (n < 1) {
        // Forces to carry and no bolt to carry them.
        r.Bolts = Failed_Utilisation;
        Write_OLI_Proof_Impossible_Line(list, "");
        Close_Check_Section(list);
        return 1;
    }
    check.settings = Settings_of(joint);
    check.edges = Edges_of(joint);
    check.bolts.assign(n, BOLT_CHECK_VALUES{});
    check.clearance.assign(std::size_t(n), TWO_MM_CLEARANCE_RULE{});
    Build_Point_Section(joint, index, check);
    const bool intermediate = list != nullptr && detail >= 1 && joint.Print_Options.intermediate_results != 0;
    if (intermediate) {
        Write_Point_Section(joint, check, list);
    }
    if (check.S) {
        Distribute_Shear(joint, c, check);
        if (intermediate) {
            Write_Shear_Distribution(check, list, detail);
        }
    }
    for (int i = 0; i < n; ++i) {
        const BOLT_CHECKS checks = Make_Bolt_Checks(joint, i, check);
        Write_Bolt_Checks(joint, i, check, checks, list, detail);
    }
    Store_Results(joint, index, check);
    Write_Bolt_Lines(joint, check, list, detail);
    Write_Combination_Lines(joint, index, check, list, detail);
    Add_Plastic_Contributions(joint, index, check, list, detail);
    if (detail < 2) {
        // The detailed texts name it under the bolt's bearing; the shorter lists before the result.
        for (int i = 0; i < n; ++i) {
            Write_Two_mm_Clearance_Rule(i + 1, check.clearance[std::size_t(i)], list);
        }
    }
    Write_Result_Line(joint, index, check, list, detail);
    Close_Check_Section(list);
    return check.failed ? 1 : 0;
}
