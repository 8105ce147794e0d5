/*
 * Answers read-only queries on one solved load combination or a span of them: mesh geometry,
 * element, node and anchor records, their extremes, stresses derived from plate forces, contact
 * area and history tables. Single-element queries go through Held_Element, which turns a bad index
 * into a null pointer, and each caller then chooses its own fallback. Extremes are taken from
 * Find_FE_Result_Extremes through a pointer to member, so one helper per record type serves a
 * whole group of getters. Nothing is stored between calls, and a solution must already be filled.
 * The history table is built on the element history, and the look-up by point only finds the
 * element number for it.
 */
#include "end_plate/analysis/fe_result_lookups.h"

#include "base/messages.h"
#include "base/rounding.h"
#include "geometry/polygon_location.h"
#include "report/tables/table_writer.h"
#include "report/text/line_forms.h"
#include "sections/checks/plate_strip.h"

#include <algorithm>
#include <cmath>

namespace {

// Returns a reference into the solution, without looking at Has_Results; callers are guarded only
// by the size of the array.
const std::vector<FE_ELEMENT_DATA>& Elements(const FE_SOLUTION& s, bool smoothed)
{
    return smoothed ? s.Smoothed_Elements : s.Raw_Elements;
}

// The pointer aims into the solution's own vector, so it holds only while that vector is neither
// resized nor replaced. Null covers a negative index, one past the end and an empty array alike.
const FE_ELEMENT_DATA* Held_Element(const FE_SOLUTION& s, int element, bool smoothed)
{
    const auto& array = Elements(s, smoothed);
    return element >= 0 && std::size_t(element) < array.size() ? &array[std::size_t(element)] : nullptr;
}

FE_ELEMENT_DATA Empty_Element()
{
    FE_ELEMENT_DATA r;
    Init_FE_Element_Data(r);
    return r;
}

FE_NODE_DATA Empty_Node()
{
    FE_NODE_DATA r;
    Init_FE_Node_Data(r);
    return r;
}

// The pointer to member picks which extreme to return, so the public getters differ only in that
// argument. Has_Results is tested first, because the extremes are not sought in a solution without
// results. Each call runs Find_FE_Result_Extremes again; a caller that needs several extremes can
// call it once itself.
FE_ELEMENT_DATA Element_Extreme(const FE_SOLUTION& s, FE_ELEMENT_DATA FE_RESULT_EXTREMES::*field)
{
    return s.Has_Results ? Find_FE_Result_Extremes(s).*field : Empty_Element();
}

FE_NODE_DATA Node_Extreme(const FE_SOLUTION& s, FE_NODE_DATA FE_RESULT_EXTREMES::*field)
{
    return s.Has_Results ? Find_FE_Result_Extremes(s).*field : Empty_Node();
}

FE_ANCHOR_DATA Anchor_Extreme(const FE_SOLUTION& s, FE_ANCHOR_DATA FE_RESULT_EXTREMES::*field)
{
    return s.Has_Results ? Find_FE_Result_Extremes(s).*field : FE_ANCHOR_DATA{};
}

/// An extreme's value, or the missing number without results.
template <class RECORD>
double Extreme_Value(const FE_SOLUTION& s, RECORD FE_RESULT_EXTREMES::*field, double RECORD::*value)
{
    // The two member pointers bind from left to right: the first picks the record among the
    // extremes, the second the number in that record.
    return s.Has_Results ? Find_FE_Result_Extremes(s).*field.*value : FE_Missing_Number;
}

template <class RECORD>
int Copy_Array(const FE_SOLUTION& s, const std::vector<RECORD>& source, std::vector<RECORD>& array)
{
    // The array may still hold the records of an earlier solution here, so a caller must go by the
    // returned count and not by array.size().
    if (!s.Has_Results) {
        return 0;
    }
    array = source;
    return int(array.size());
}

/// σ_v of the plate forces with the factor 4 of the plastic modulus, kN/cm².
double Comparison_Stress(const FE_ELEMENT_DATA& r, double t)
{
    // Guards the divisions by t and t² below; a plate without thickness is given zero stress
    // rather than infinity or NaN.
    if (t <= 0.0) {
        return 0.0;
    }
    const double t2 = t * t;
    // With M_x = 10 kNcm/cm, no other moment and t = 2 cm, s_x = 4 · 10 / 4 = 10 kN/cm². A shear
    // force Q_x = 2 kN/cm adds tau_x = 2 / 2 = 1, and the result is √(100 + 3) ≈ 10.15 kN/cm².
    const double s_x = 4.0 * r.M_x / t2, s_y = 4.0 * r.M_y / t2, tau = 4.0 * r.M_xy / t2;
    const double tau_x = r.Q_x / t, tau_y = r.Q_y / t;
    return std::sqrt(s_x * s_x + s_y * s_y - s_x * s_y + 3.0 * (tau * tau + tau_x * tau_x + tau_y * tau_y));
}

/// The check of EN 1993-1-1 6.2.1 (5) on a strip of the plate: normal, shear and equivalent stresses of both signs.
constexpr int Plate_Strip_Steps = 0x31C;
/// Plate-strip forces from the element record: shear forces kN/cm to kN/m, moments kNcm/cm = kNm/m.
constexpr double Shear_to_kN_per_m = 100.0;
/// The check's stresses are N/mm²; the look-ups answer in kN/cm².
constexpr double N_per_mm2_to_kN_per_cm2 = 0.1;

// Lets callers pass null for any result they do not want.
void Set_Out(double* out, double value)
{
    if (out != nullptr) {
        *out = value;
    }
}

} // namespace

// Without a mesh only count is reset; x and y keep their old contents. A kind other than the
// anchors or load nodes yields the mesh nodes, so an unknown number is not an error.
int Get_FE_Mesh_Points(const FE_SOLUTION& s, int& count, std::vector<double>& x, std::vector<double>& y, int kind)
{
    const FE_MESH& m = s.Mesh;
    if (!m.Held()) {
        count = 0;
        return 1;
    }
    if (kind == FE_MESH_ANCHORS) {
        x = m.Anchor_X, y = m.Anchor_Y;
    } else if (kind == FE_MESH_LOAD_NODES) {
        x = m.Load_X, y = m.Load_Y;
    } else {
        x = m.Node_X, y = m.Node_Y;
    }
    count = int(x.size());
    return 0;
}

// The node list is flat: the nodes of element e start at e · nodes_per_element. On failure both
// counts become 0 but the list is left as it was.
int Get_FE_Element_Nodes(const FE_SOLUTION& s, int& elements, int& nodes_per_element, std::vector<int>& nodes)
{
    if (!s.Mesh.Held()) {
        elements = nodes_per_element = 0;
        return 1;
    }
    elements = s.Mesh.Element_Count();
    nodes_per_element = s.Mesh.Nodes_per_Element;
    nodes = s.Mesh.Element_Nodes;
    return 0;
}

// On a bad index x and y are not touched.
int Get_FE_Element_Centre(const FE_SOLUTION& s, int element, double& x, double& y)
{
    const FE_MESH& m = s.Mesh;
    if (!m.Held() || element < 0 || element >= m.Element_Count()) {
        Report_Error(0, "Elementindex nicht vorhanden");
        return 1;
    }
    const int k = m.Nodes_per_Element;
    x = y = 0.0;
    for (int i = 0; i < k; ++i) {
        // Element 2 of a mesh with four nodes per element reads entries 8 to 11 of the flat node
        // list.
        const std::size_t node = std::size_t(m.Element_Nodes[std::size_t(element * k + i)]);
        x += m.Node_X[node], y += m.Node_Y[node];
    }
    x /= k, y /= k;
    return 0;
}

void Init_FE_Element_Data(FE_ELEMENT_DATA& record)
{
    record = FE_ELEMENT_DATA{};
    // Must follow the reset, which would otherwise overwrite the weight.
    record.Area_Weight = 1.0;
}

void Init_FE_Node_Data(FE_NODE_DATA& record)
{
    record = FE_NODE_DATA{};
    record.Weight = 1.0;
}

void Init_FE_Data_Missing(FE_ELEMENT_DATA& r)
{
    const double m = FE_Missing_Record_Value;
    // Filled by position: the index, then twelve numbers. A change in the order or number of the
    // record's members must be carried over here; a member added at the end would silently take
    // its default instead of the missing value.
    r = {-1, m, m, m, m, m, m, m, m, m, m, m, m};
}

void Init_FE_Data_Missing(FE_NODE_DATA& r)
{
    const double m = FE_Missing_Record_Value;
    r = {-1, m, m, m, m, m, m, m, m, m, m, m, m};
}

FE_ELEMENT_DATA Get_FE_Element_Data(const FE_SOLUTION& s, int element)
{
    FE_ELEMENT_DATA r;
    Init_FE_Data_Missing(r);
    // The model's own setting chooses between raw and smoothed here, whereas the array, history
    // and stress functions take that choice from their caller.
    if (const FE_ELEMENT_DATA* held = Held_Element(s, element, s.Model.Element_Smoothing != 0)) {
        r = *held;
    }
    return r;
}

FE_ELEMENT_DATA Get_FE_Min_Moment_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Min_M);
}
FE_ELEMENT_DATA Get_FE_Max_Moment_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Max_M);
}
FE_ELEMENT_DATA Get_FE_Min_Shear_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Min_Q);
}
FE_ELEMENT_DATA Get_FE_Max_Shear_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Max_Q);
}
FE_ELEMENT_DATA Get_FE_Min_Pressure_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Min_B);
}
FE_ELEMENT_DATA Get_FE_Max_Pressure_Element(const FE_SOLUTION& s)
{
    return Element_Extreme(s, &FE_RESULT_EXTREMES::Max_B);
}
double Get_FE_Mean_Element_Pressure(const FE_SOLUTION& s)
{
    // The extremes keep means and sums as whole records, of which only the pressure B is wanted
    // here.
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Mean_B, &FE_ELEMENT_DATA::B);
}
double Get_FE_Element_Pressure_Sum(const FE_SOLUTION& s)
{
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Sum_B, &FE_ELEMENT_DATA::B);
}

int Get_FE_Element_Data_Array(const FE_SOLUTION& s, std::vector<FE_ELEMENT_DATA>& array, int smoothed)
{
    return Copy_Array(s, smoothed != 0 ? s.Smoothed_Elements : s.Raw_Elements, array);
}
int Get_FE_Raw_Element_Data_Array(const FE_SOLUTION& s, std::vector<FE_ELEMENT_DATA>& array)
{
    return Copy_Array(s, s.Raw_Elements, array);
}
int Get_FE_Node_Data_Array(const FE_SOLUTION& s, std::vector<FE_NODE_DATA>& array, int smoothed)
{
    return Copy_Array(s, smoothed != 0 ? s.Smoothed_Nodes : s.Raw_Nodes, array);
}
int Get_FE_Raw_Node_Data_Array(const FE_SOLUTION& s, std::vector<FE_NODE_DATA>& array)
{
    return Copy_Array(s, s.Raw_Nodes, array);
}

FE_NODE_DATA Get_FE_Min_Pressure_Node(const FE_SOLUTION& s)
{
    return Node_Extreme(s, &FE_RESULT_EXTREMES::Node_Min_B);
}
FE_NODE_DATA Get_FE_Max_Pressure_Node(const FE_SOLUTION& s)
{
    return Node_Extreme(s, &FE_RESULT_EXTREMES::Node_Max_B);
}
double Get_FE_Mean_Node_Pressure(const FE_SOLUTION& s)
{
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Node_Mean_B, &FE_NODE_DATA::B);
}
double Get_FE_Node_Pressure_Sum(const FE_SOLUTION& s)
{
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Node_Sum_B, &FE_NODE_DATA::B);
}

FE_ANCHOR_DATA Get_FE_Anchor_Data(const FE_SOLUTION& s, int anchor)
{
    // Has_Results is not consulted; the range check alone decides. The caller receives a copy.
    return anchor >= 0 && std::size_t(anchor) < s.Anchors.size() ? s.Anchors[std::size_t(anchor)] : FE_ANCHOR_DATA{};
}

FE_ANCHOR_DATA Get_FE_Min_Force_Anchor(const FE_SOLUTION& s)
{
    return Anchor_Extreme(s, &FE_RESULT_EXTREMES::Min_Force);
}
FE_ANCHOR_DATA Get_FE_Max_Force_Anchor(const FE_SOLUTION& s)
{
    return Anchor_Extreme(s, &FE_RESULT_EXTREMES::Max_Force);
}
double Get_FE_Mean_Anchor_Force(const FE_SOLUTION& s)
{
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Mean_Force, &FE_ANCHOR_DATA::Force);
}
double Get_FE_Anchor_Force_Sum(const FE_SOLUTION& s)
{
    return Extreme_Value(s, &FE_RESULT_EXTREMES::Sum_Force, &FE_ANCHOR_DATA::Force);
}

std::vector<FE_ELEMENT_DATA> Get_FE_Element_History(std::span<const FE_SOLUTION> solutions, int element, int smoothed)
{
    std::vector<FE_ELEMENT_DATA> history(solutions.size());
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        // Filled before the look-up so that a combination without this element stands out from one
        // whose results are really zero. Entry i always belongs to solution i, so no combination
        // is dropped.
        Init_FE_Data_Missing(history[i]);
        if (const FE_ELEMENT_DATA* held = Held_Element(solutions[i], element, smoothed != 0)) {
            history[i] = *held;
        }
    }
    return history;
}

double Calc_FE_Element_Comparison_Stress(const FE_SOLUTION& s, int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(s, element, smoothed != 0);
    return r != nullptr ? Comparison_Stress(*r, s.Model.Thickness) : 0.0;
}

// Elastic counterpart of the comparison stress, with the section modulus t²/6: M = 10 kNcm/cm and
// t = 2 cm give 6 · 10 / 4 = 15 kN/cm², where the plastic factor 4 gives 10. A missing element or
// thickness gives 0.
double Calc_FE_Element_Bending_Stress(const FE_SOLUTION& s, int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(s, element, smoothed != 0);
    const double t = s.Model.Thickness;
    return r != nullptr && t > 0.0 ? 6.0 * r->M / (t * t) : 0.0;
}

double Calc_FE_Element_Shear_Stress(const FE_SOLUTION& s, int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(s, element, smoothed != 0);
    const double t = s.Model.Thickness;
    // The factor 1.5 is the peak of the parabolic shear distribution over a rectangular section: Q
    // = 2 kN/cm and t = 2 cm give 1.5 kN/cm².
    return r != nullptr && t > 0.0 ? 1.5 * r->Q / t : 0.0;
}

int Check_FE_Element_Plate_Strip(const FE_SOLUTION& s, int element, int grade_selector, double grade_value,
                                 int smoothed, double* out_1, double* out_2, double* out_3, double* utilisation)
{
    const FE_ELEMENT_DATA* r = Held_Element(s, element, smoothed != 0);
    // The outputs are not written on this path, and 0 is also what a failed check returns, so a
    // caller that must tell the two apart has to preset them.
    if (r == nullptr) {
        return 0;
    }
    PLATE_STRIP_CHECK check;
    check.t = s.Model.Thickness;
    check.Mask = Plate_Strip_Steps;
    check.Grade_Id = grade_selector;
    check.Gamma = grade_value;
    PLATE_STRIP_FORCES forces;
    // 0.5 kN/cm becomes 50 kN/m. The moments below need no factor, and the stresses come back
    // scaled by 0.1, so 235 N/mm² is reported as 23.5 kN/cm².
    forces.v_x = Shear_to_kN_per_m * r->Q_x, forces.v_y = Shear_to_kN_per_m * r->Q_y;
    forces.m_x = r->M_x, forces.m_y = r->M_y, forces.m_xy = r->M_xy;
    PLATE_STRIP_STRESSES stresses;
    PLATE_STRIP_UTILISATIONS u;
    const int passed = Check_Plate_Strip(&check, &forces, &stresses, &u);
    Set_Out(out_1, N_per_mm2_to_kN_per_cm2 * stresses.sigma_abs_max);
    Set_Out(out_2, N_per_mm2_to_kN_per_cm2 * stresses.tau_max);
    Set_Out(out_3, N_per_mm2_to_kN_per_cm2 * stresses.sigma_v);
    Set_Out(utilisation, u.U_max);
    return passed;
}

// Ranks the elements by utilisation alone; the three stresses reported are those of the winning
// element, not the largest of each kind. Without results element is -1 and the outputs stay
// unwritten.
int Find_FE_Max_Plate_Strip_Element(const FE_SOLUTION& s, int grade_selector, double grade_value, int& element,
                                    double* out_1, double* out_2, double* out_3, double* utilisation)
{
    element = -1;
    // Starting below zero lets an element with utilisation 0 win over none at all. With an empty
    // element list the -1 values are what the caller receives.
    double kept[4] = {-1.0, -1.0, -1.0, -1.0};
    if (!s.Has_Results) {
        return 1;
    }
    const int smoothed = s.Model.Element_Smoothing != 0 ? 1 : 0;
    for (int e = 0; e < int(s.Elements().size()); ++e) {
        double v[4] = {};
        Check_FE_Element_Plate_Strip(s, e, grade_selector, grade_value, smoothed, &v[0], &v[1], &v[2], &v[3]);
        // The strict comparison keeps the first of several equally utilised elements.
        if (v[3] > kept[3]) {
            element = e;
            std::copy(v, v + 4, kept);
        }
    }
    Set_Out(out_1, kept[0]), Set_Out(out_2, kept[1]), Set_Out(out_3, kept[2]), Set_Out(utilisation, kept[3]);
    return 0;
}

// The stress and utilisation are written only when an element is found, so they keep their old
// values beside a missing record.
FE_ELEMENT_DATA Find_FE_Max_Comparison_Stress_Element(const FE_SOLUTION& s, double f, double* stress,
                                                      double* utilisation)
{
    FE_ELEMENT_DATA record;
    Init_FE_Data_Missing(record);
    if (!s.Has_Results) {
        return record;
    }
    const auto& elements = s.Elements();
    const double t = s.Model.Thickness;
    double best_u = FE_Missing_Number, best_stress = 0.0;
    std::size_t best = elements.size();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        // This s is the element's stress and hides the solution of the same name inside the loop.
        const double s = Comparison_Stress(elements[e], t);
        const double u = s * (1.0 / f);
        if (u > best_u) {
            best_u = u, best_stress = s, best = e;
        }
    }
    // The list's size serves as the mark for "none found", as it can never be a valid index; this
    // also covers an empty list.
    if (best == elements.size()) {
        return record;
    }
    Set_Out(stress, best_stress);
    Set_Out(utilisation, best_u);
    return elements[best];
}

// Each element counts with a quarter of its area per pressed node, provided its own pressure also
// exceeds the threshold. An element of 2 × 3 cm with three of four nodes pressed adds 0.25 · 3 · 6
// = 4.5 cm². All elements share the one cell size of the mesh.
double Calc_FE_Contact_Area(const FE_SOLUTION& s, double threshold, double* force)
{
    if (!s.Has_Results) {
        return -1.0;
    }
    const double area = s.Mesh.Width_X * s.Mesh.Width_Y;
    const int k = s.Mesh.Nodes_per_Element;
    const auto& elements = s.Elements();
    double contact = 0.0, sum = 0.0, largest = -1e100;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        int pressed = 0;
        for (int i = 0; i < k; ++i) {
            const std::size_t node = std::size_t(s.Mesh.Element_Nodes[e * std::size_t(k) + std::size_t(i)]);
            // Rounding to five decimals keeps numerical noise from counting as contact: an excess
            // of 0.000004 is taken as 0. The nodes' raw pressures are used, whichever element
            // records are in use.
            if (node < s.Raw_Nodes.size() && Round_to_Decimals(s.Raw_Nodes[node].B - threshold, 5) > 0.0) {
                ++pressed;
            }
        }
        const double b = elements[e].B;
        if (Round_to_Decimals(b - threshold, 5) > 0.0) {
            contact += 0.25 * pressed * area;
        }
        // The sum runs over all elements, also those below the threshold; the threshold only
        // decides, through the largest pressure, whether the sum or 0 is reported.
        sum += b * area;
        largest = std::max(largest, b);
    }
    if (force != nullptr) {
        *force = threshold < largest ? sum : 0.0;
    }
    return contact;
}

double Calc_FE_Contact_Area_Default(const FE_SOLUTION& s, double* force)
{
    return Calc_FE_Contact_Area(s, 0.0, force);
}

// Both histories hold one record per combination, so raw and smoothed values of a row belong
// together. With no solutions nothing is written.
void Write_FE_Element_History_Table(std::FILE* output, std::span<const FE_SOLUTION> solutions, int element)
{
    const int combinations = int(solutions.size());
    const std::vector<FE_ELEMENT_DATA> raw = Get_FE_Element_History(solutions, element, 0);
    const std::vector<FE_ELEMENT_DATA> smooth = Get_FE_Element_History(solutions, element, 1);
    if (raw.empty()) {
        return;
    }
    Write_OLI_Text_Line(output, "El.nr.%d, mit x╬\\m╬r/y╬\\m╬r = %.2f/%.2f cm", raw[0].Index, raw[0].X, raw[0].Y);
    std::vector<OLI_TABLE_COLUMN> columns;
    Init_OLI_Table_Columns(7, columns);
    columns[0].Header = "LK";
    columns[0].Kind = OLI_COLUMN_ROW_NUMBER;
    // At least three characters, widened when the row numbers need more: 1000 combinations give 4.
    columns[0].Width = std::max(3, int(std::to_string(combinations).size()));
    columns[0].Mode = 1;
    struct VALUE_COLUMN
    {
        const char* Header;
        const char* Unit;
        const std::vector<FE_ELEMENT_DATA>* Source;
        double FE_ELEMENT_DATA::*Field;
    };
    // The order here is the order of the columns: three raw values, then the same three smoothed,
    // placed after the row-number column. Adding an entry also means raising the column count 7 in
    // both calls.
    const VALUE_COLUMN values[] = {
        {"m╬\\1", "kNcm/cm", &raw, &FE_ELEMENT_DATA::M},     {"q╬\\1", "kN/cm", &raw, &FE_ELEMENT_DATA::Q},
        {"╠╬\\b", "kN/cm╬/2", &raw, &FE_ELEMENT_DATA::B},    {"m╬\\1,gl", "kNcm/cm", &smooth, &FE_ELEMENT_DATA::M},
        {"q╬\\1,gl", "kN/cm", &smooth, &FE_ELEMENT_DATA::Q}, {"╠╬\\b,gl", "kN/cm╬/2", &smooth, &FE_ELEMENT_DATA::B}};
    for (std::size_t c = 0; c < std::size(values); ++c) {
        OLI_TABLE_COLUMN& column = columns[c + 1];
        column.Header = values[c].Header;
        column.Kind = values[c].Unit;
        column.Width = 8;
        column.Decimals = 2;
        // Points at the field in the first record; the stride of one whole record leads to the
        // same field of the next combination. The columns therefore refer to raw and smooth, which
        // must stay alive and unresized until the table is written.
        column.Values = &((*values[c].Source)[0].*values[c].Field);
        column.Stride = int(sizeof(FE_ELEMENT_DATA));
        column.Factor = 1.0;
    }
    const int no_captions[3] = {0, 0, 0};
    OliTabelle(output, 7, combinations, columns, nullptr, nullptr, 0, 0, no_captions, {}, 0, {});
}

// The element is sought in the first solution's mesh only, and its number is then used for all
// solutions, which therefore need the same element numbering. A point outside every element writes
// nothing.
void Write_FE_Element_History_at_Point(std::FILE* output, std::span<const FE_SOLUTION> solutions, double x, double y)
{
    const FE_MESH* mesh = solutions.empty() ? nullptr : &solutions.front().Mesh;
    if (mesh == nullptr || mesh->Element_Count() <= 0) {
        Write_FE_Element_History_Table(output, solutions, 0);
        return;
    }
    // At most ten corners of an element polygon are tested.
    constexpr int Max_Polygon_Corners = 10;
    const int per = mesh->Nodes_per_Element;
    const int k = std::min(per, Max_Polygon_Corners);
    std::vector<double> px(static_cast<std::size_t>(k)), py(static_cast<std::size_t>(k));
    for (int e = 0; e < mesh->Element_Count(); ++e) {
        for (int i = 0; i < k; ++i) {
            // The offset uses the full node count per element, not the capped k, or later elements
            // would start at the wrong entry.
            const std::size_t node = std::size_t(mesh->Element_Nodes[std::size_t(e * per + i)]);
            px[std::size_t(i)] = mesh->Node_X[node], py[std::size_t(i)] = mesh->Node_Y[node];
        }
        const int where = Locate_Point_in_Polygon(px, py, x, y);
        // A point on an edge shared by two elements matches both; returning at the first match
        // writes one table, for the lower element number.
        if (where == Inside_Polygon || where == On_Outline) {
            Write_FE_Element_History_Table(output, solutions, e);
            return;
        }
    }
}
