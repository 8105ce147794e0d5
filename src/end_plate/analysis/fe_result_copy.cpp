#include "end_plate/analysis/fe_result_copy.h"

#include "base/rounding.h"

#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_result_lookups.h"
#include "end_plate/model/end_plate.h"

#include "plate_fe/solver/fem_pl.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int Element_Corners = 4;

/// The mesh of the run is in the node and element records.
bool Mesh_Laid = false;
/// An anchor or load node this close (in element widths, in x and in y) marks a mesh node as near it.
constexpr double Near_Node_Share = 0.99;
/// A regular mesh holds no node in more than four elements.
constexpr int Max_Elements_at_Node = 4;

/// Plate results in the record's units.
constexpr double Deflection_to_mm = -10.0; // lifting positive
constexpr double Shear_to_kN_per_m = 100.0;
constexpr double Pressure_to_N_per_mm2 = 10.0;
constexpr double N_to_kN = 1e-3;
constexpr double Mm_to_Cm = 0.1;

/// Utilisations above 1 by less than this count as exactly 1 (rounding of the plastic iteration).
/// A limit strain of this or less is no limit.
constexpr double Smallest_Strain_Limit = 0.001;
/// Bolt moduli, N/mm²: stainless bolt grades (from grade index 7 on) and carbon steel.
constexpr double Stainless_Bolt_E = 200000.0;
constexpr double Steel_Bolt_E = 210000.0;
constexpr int First_Stainless_Bolt_Grade = 7;
constexpr double Smallest_Elongation = 0.001; // per cent
constexpr double Smallest_Preload = 0.001;    // N
constexpr double Percent = 100.0;

double Snap_Utilisation(double u)
{
    return Judged_Utilisation(u);
}

/// Principal moment magnitudes (|m_xx + m_yy| ± √(4 m_xy² + (m_xx − m_yy)²)) / 2.
void Principal_Moments(double m_xx, double m_yy, double m_xy, double& m_1, double& m_2)
{
    const double root = std::sqrt(4.0 * m_xy * m_xy + (m_xx - m_yy) * (m_xx - m_yy));
    m_1 = (std::fabs(m_xx + m_yy) + root) / 2.0;
    m_2 = (std::fabs(m_xx + m_yy) - root) / 2.0;
}

void Mark_Near(std::vector<FE_NODE_RESULT>& nodes, const std::vector<double>& px, const std::vector<double>& py,
               double t_x, double t_y, int FE_NODE_RESULT::*flag)
{
    for (FE_NODE_RESULT& n : nodes) {
        n.*flag = 0;
        for (std::size_t k = 0; k < px.size() && n.*flag == 0; ++k) {
            if (std::fabs(n.X - px[k]) < t_x && std::fabs(n.Y - py[k]) < t_y) {
                n.*flag = 1;
            }
        }
    }
}

/// The mesh into the node and element records; false when the solution holds none or it does not fit the records.
bool Lay_Mesh(END_PLATE_FE_RESULTS& r, const FE_SOLUTION& solution, const PLATE_FRAME& frame)
{
    const FE_MODEL& model = solution.Model;
    int count = 0;
    std::vector<double> x, y, ax, ay, lx, ly;
    if (Get_FE_Mesh_Points(solution, count, x, y, FE_MESH_NODES) != 0 || count != r.Node_Result_Count ||
        std::size_t(count) > r.Node_Results.size()) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        r.Node_Results[std::size_t(i)].X = x[std::size_t(i)];
        r.Node_Results[std::size_t(i)].Y = y[std::size_t(i)];
    }
    const double t_x = Near_Node_Share * model.Size_X / Clamp_FE_Element_Count(model.Elements_X, model.Max_Elements);
    const double t_y = Near_Node_Share * model.Size_Y / Clamp_FE_Element_Count(model.Elements_Y, model.Max_Elements);
    if (Get_FE_Mesh_Points(solution, count, ax, ay, FE_MESH_ANCHORS) != 0 ||
        Get_FE_Mesh_Points(solution, count, lx, ly, FE_MESH_LOAD_NODES) != 0) {
        return false;
    }
    std::vector<FE_NODE_RESULT>& nodes = r.Node_Results;
    Mark_Near(nodes, ax, ay, t_x, t_y, &FE_NODE_RESULT::Near_Anchor);
    Mark_Near(nodes, lx, ly, t_x, t_y, &FE_NODE_RESULT::Near_Load);
    for (FE_NODE_RESULT& n : nodes) {
        const OUTLINE_POINT p = To_Plate_Axes(frame, {n.X, n.Y}, Mm_to_Cm);
        n.X = p.X, n.Y = p.Y;
    }

    int elements = 0, per_element = 0;
    std::vector<int> lists;
    if (Get_FE_Element_Nodes(solution, elements, per_element, lists) != 0 || elements != r.Element_Result_Count ||
        per_element != Element_Corners || std::size_t(elements) > r.Element_Results.size()) {
        return false;
    }
    // The counts of the run before are cleared: a new run may lay another mesh.
    for (FE_NODE_RESULT& n : nodes) {
        n.Element_Count = 0;
    }
    for (int e = 0; e < elements; ++e) {
        FE_ELEMENT_RESULT& element = r.Element_Results[std::size_t(e)];
        element.No_Plate = 0;
        for (int k = 0; k < Element_Corners; ++k) {
            const int node = lists[std::size_t(e * Element_Corners + k)];
            element.Nodes[k] = node;
            if (++nodes[std::size_t(node)].Element_Count > Max_Elements_at_Node) {
                return false;
            }
        }
    }
    return true;
}

bool Copy_Nodes(END_PLATE& ep, int combination, const FE_SOLUTION& solution)
{
    END_PLATE_FE_RESULTS& r = ep.FE_Results;
    const std::vector<FE_NODE_DATA>& data = solution.Nodes();
    const std::span<FE_NODE_VALUES> values = Combination_Node_Values(r, combination);
    if (!solution.Has_Results || int(data.size()) != r.Node_Result_Count || values.size() != data.size() ||
        r.Node_Results.size() < data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const FE_NODE_DATA& d = data[i];
        FE_NODE_VALUES& v = values[i];
        v = FE_NODE_VALUES{};
        v.U_z = Deflection_to_mm * d.W;
        v.M_xx = d.M_x, v.M_yy = d.M_y, v.M_xy = d.M_xy;
        v.Q_x = Shear_to_kN_per_m * d.Q_x, v.Q_y = Shear_to_kN_per_m * d.Q_y;
        v.B_z = Pressure_to_N_per_mm2 * d.B;
        v.Sigma_z = Pressure_to_N_per_mm2 * d.Sigma_z;
        v.Eps_pl = d.Eps_pl;
        v.U_q_pl = Snap_Utilisation(d.U_q_pl);
        v.U_pl = d.U_pl;
        v.U_eps = ep.Max_Edge_Strain > Smallest_Strain_Limit ? Snap_Utilisation(d.Eps_pl / ep.Max_Edge_Strain) : 0.0;
        Principal_Moments(v.M_xx, v.M_yy, v.M_xy, v.M_1, v.M_2);
        v.Q_1 = std::hypot(v.Q_x, v.Q_y);
        v.Flags = FE_VALUES_PRESENT;
        r.Node_Results[i].No_Plate = 0;
        if (Is_FE_Node_Valid(&d) == 0) {
            v.Flags += FE_VALUES_NOT_CHECKED;
            r.Node_Results[i].No_Plate = 1;
        }
    }
    return true;
}

bool Copy_Elements(END_PLATE_FE_RESULTS& r, int combination, const PLATE_FRAME& frame, const FE_SOLUTION& solution)
{
    const std::vector<FE_ELEMENT_DATA>& data = solution.Elements();
    const std::span<FE_ELEMENT_VALUES> values = Combination_Element_Values(r, combination);
    if (!solution.Has_Results || int(data.size()) != r.Element_Result_Count || values.size() != data.size() ||
        r.Element_Results.size() < data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const FE_ELEMENT_DATA& d = data[i];
        FE_ELEMENT_RESULT& element = r.Element_Results[i];
        FE_ELEMENT_VALUES& v = values[i];
        element.No_Plate = 0;
        const OUTLINE_POINT centre = To_Plate_Axes(frame, {d.X, d.Y}, Mm_to_Cm);
        element.X = centre.X, element.Y = centre.Y;
        v = FE_ELEMENT_VALUES{};
        v.U_z = Deflection_to_mm * d.W;
        v.M_xx = d.M_x, v.M_yy = d.M_y, v.M_xy = d.M_xy;
        v.Q_x = Shear_to_kN_per_m * d.Q_x, v.Q_y = Shear_to_kN_per_m * d.Q_y;
        v.B_z = Pressure_to_N_per_mm2 * d.B;
        v.Flags = FE_VALUES_PRESENT;
        if (Is_FE_Element_Valid(&d) == 0) {
            v.Flags += FE_VALUES_NOT_CHECKED;
            element.No_Plate = 1;
        }
    }
    return true;
}

/// Bolt elongation, force and strain from the anchor results.
bool Copy_Bolts(END_PLATE& ep, int combination, const PLATE_FRAME& frame, const FE_SOLUTION& solution)
{
    END_PLATE_FE_RESULTS& r = ep.FE_Results;
    const std::span<BOLT_VALUES> values = Combination_Bolt_Values(r, combination);
    if (ep.Bolt_Count == 0 || values.empty()) {
        return ep.Bolt_Count == 0;
    }
    if (int(solution.Anchors.size()) != ep.Bolt_Count || int(values.size()) != ep.Bolt_Count) {
        return false;
    }
    for (int i = 0; i < ep.Bolt_Count; ++i) {
        const END_PLATE_BOLT& bolt = ep.Bolts[i];
        const FASTENER& f = bolt.Fastener;
        const FE_ANCHOR_DATA anchor = Get_FE_Anchor_Data(solution, i);
        BOLT_VALUES& v = values[std::size_t(i)];
        v = BOLT_VALUES{};
        v.W_t = Deflection_to_mm * anchor.Displacement;
        v.F_t = N_to_kN * bolt.Preload - anchor.Force;
        if (f.Elongation > Smallest_Elongation) {
            const bool stainless = f.Grade_Index >= First_Stainless_Bolt_Grade && f.User_Grade == 0;
            const double e_b = stainless ? Stainless_Bolt_E : Steel_Bolt_E;
            const double t = ep.Plate.T;
            double strain = t > 0.0 ? std::max(0.0, v.W_t / t) : 0.0;
            if (bolt.Preload > Smallest_Preload && f.A_s > 0.0) {
                strain += bolt.Preload / (e_b * f.A_s);
            }
            v.Eps_wt = Percent * strain;
            if (ep.Plastic_Bolts != 0 && ep.Bolt_Strain_Factor > 0.0) {
                v.U_wt = Snap_Utilisation(std::fabs(v.Eps_wt) / (f.Elongation * ep.Bolt_Strain_Factor));
            }
        }
        v.Flags = FE_VALUES_PRESENT;
        if (std::size_t(i) < r.Bolt_Results.size()) {
            const OUTLINE_POINT at = To_Plate_Axes(frame, {bolt.X, bolt.Y});
            r.Bolt_Results[std::size_t(i)].X = Mm_to_Cm * at.X;
            r.Bolt_Results[std::size_t(i)].Y = Mm_to_Cm * at.Y;
        }
    }
    return true;
}

FE_COMBINATION_SUMMARY* Summary_of(END_PLATE_FE_RESULTS& r, int combination)
{
    return combination >= 0 && std::size_t(combination) < r.FE_Combination_Results.size()
               ? &r.FE_Combination_Results[std::size_t(combination)]
               : nullptr;
}

void Fill_Summary(const END_PLATE& ep, const FE_SOLUTION& solution, FE_COMBINATION_SUMMARY& s)
{
    const FE_RESULT_SUMS& res = solution.Sums;
    s.Iterations = solution.Iterations;
    s.Contact_Area = res[SUM_BEDDED_AREA];
    s.External_Sum = -res[SUM_LOAD];
    s.Bedding_Sum = res[SUM_BEDDING_FORCE];
    s.Bolt_Sum = -res[SUM_ANCHOR_FORCE];
    // The rotation plane of the plate through the profile's walls, at the profile's centroid (mm).
    s.U_z_m = (ep.Plate.B / 2.0 - ep.Centroid_On_Plate_X) * res[SUM_PLANE_SLOPE_X] +
              (ep.Plate.L / 2.0 - ep.Centroid_On_Plate_Y) * res[SUM_PLANE_SLOPE_Y] - 10.0 * res[SUM_PLANE_CENTRE];
    const double beta = (ep.Rotation + 90.0) * std::numbers::pi / 180.0, degrees = 180.0 / std::numbers::pi;
    s.Phi_y = degrees * (res[SUM_PLANE_SLOPE_X] * std::cos(beta) - res[SUM_PLANE_SLOPE_Y] * std::sin(beta));
    s.Phi_z = -degrees * (res[SUM_PLANE_SLOPE_X] * std::sin(beta) + res[SUM_PLANE_SLOPE_Y] * std::cos(beta));
    s.Accuracy = solution.Tolerance;
}

/// Plastic bolts: the lower bound of their utilisation; false when it cannot be found or they are overloaded.
bool Plastic_Bolts_Hold(const END_PLATE& ep, const FE_SOLUTION& solution, FE_COMBINATION_SUMMARY* s)
{
    if (ep.Plastic_Bolts == 0 || s == nullptr) {
        return true;
    }
    const double u_pl_min = solution.Sums[SUM_ANCHOR_UTILISATION];
    s->U_pl_Min = u_pl_min;
    if (u_pl_min < 0.0 || solution.Code == FE_ANCHOR_OVERLOAD) {
        s->Flags |= FE_SUMMARY_PLASTIC_BOLTS_OVERLOADED;
        return false;
    }
    return true;
}

/// The solution's text of a working-files failure as a sentence of its own: without the blank that follows the
/// message's colon.
std::string Working_Files_Sentence(const FE_SOLUTION& solution)
{
    const std::size_t start = solution.Error_Text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : solution.Error_Text.substr(start);
}

} // namespace

void Reset_FE_Mesh_Layout()
{
    Mesh_Laid = false;
}

void Mark_FE_Combination(END_PLATE_FE_RESULTS& results, int combination, int flag)
{
    for (FE_NODE_VALUES& v : Combination_Node_Values(results, combination)) {
        v.Flags = flag;
    }
    for (FE_ELEMENT_VALUES& v : Combination_Element_Values(results, combination)) {
        v.Flags = flag;
    }
    for (BOLT_VALUES& v : Combination_Bolt_Values(results, combination)) {
        v.Flags = flag;
    }
}

int Take_FE_Results(END_PLATE& ep, int combination, const PLATE_FRAME& frame, const FE_SOLUTION& solution)
{
    END_PLATE_FE_RESULTS& r = ep.FE_Results;
    const int code = solution.Code;
    if (code < 0) {
        Mark_FE_Combination(r, combination, FE_VALUES_ABORTED);
        return code;
    }
    FE_COMBINATION_SUMMARY* summary = Summary_of(r, combination);
    if (summary != nullptr) {
        *summary = FE_COMBINATION_SUMMARY{};
        if (code == FE_RESULT_WRITE_FAILED) {
            summary->Flags |= FE_SUMMARY_WORKING_FILES_FAILED;
            summary->Working_Files_Error = Working_Files_Sentence(solution);
        }
    }
    // The mesh is laid once a run, as soon as a solve has made one: the plate does not change between the
    // combinations. A mesh that does not fit the records, missing values or a count mismatch leave no values, and
    // the combination fails.
    if (!Mesh_Laid) {
        Mesh_Laid = Lay_Mesh(r, solution, frame);
    }
    const bool copied = Mesh_Laid && code == FE_OK && Copy_Nodes(ep, combination, solution) &&
                        Copy_Elements(r, combination, frame, solution) && Copy_Bolts(ep, combination, frame, solution);
    if (copied && summary != nullptr) {
        Fill_Summary(ep, solution, *summary);
    }
    const bool plastic_ok = Plastic_Bolts_Hold(ep, solution, summary);
    if (!copied || !plastic_ok || summary == nullptr) {
        Mark_FE_Combination(r, combination, FE_VALUES_FAILED);
        return 1;
    }
    return 0;
}
