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

bool Element_Smoothing()
{
    return Cur_FE_Model != nullptr && Cur_FE_Model->Element_Smoothing != 0;
}

double Plate_Thickness()
{
    return Cur_FE_Model != nullptr ? Cur_FE_Model->Thickness : 0.0;
}

const std::vector<FE_ELEMENT_DATA>& Elements(bool smoothed)
{
    return smoothed ? Smoothed_FE_Elements : Raw_FE_Elements;
}

const std::vector<FE_ELEMENT_DATA>& Model_Elements()
{
    return Elements(Element_Smoothing());
}

bool Mesh_Held()
{
    return FE_Mesh_Counts.Nodes >= 0 || Read_FE_Mesh() == 0;
}

bool Current(int n)
{
    return Read_FE_Results(n) == FE_READ_OK;
}

const FE_ELEMENT_DATA* Held_Element(int element, bool smoothed)
{
    const auto& array = Elements(smoothed);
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

FE_ELEMENT_DATA Element_Extreme(int n, FE_ELEMENT_DATA FE_RESULT_EXTREMES::*field)
{
    return Current(n) ? FE_Result_Extremes.*field : Empty_Element();
}

FE_NODE_DATA Node_Extreme(int n, FE_NODE_DATA FE_RESULT_EXTREMES::*field)
{
    return Current(n) ? FE_Result_Extremes.*field : Empty_Node();
}

FE_ANCHOR_DATA Anchor_Extreme(int n, FE_ANCHOR_DATA FE_RESULT_EXTREMES::*field)
{
    return Current(n) ? FE_Result_Extremes.*field : FE_ANCHOR_DATA{};
}

template <class RECORD>
int Copy_Array(int n, const std::vector<RECORD>& source, std::vector<RECORD>& array)
{
    if (!Current(n)) {
        return 0;
    }
    array = source;
    return int(array.size());
}

/// σ_v of the plate forces with the factor 4 of the plastic modulus, kN/cm².
double Comparison_Stress(const FE_ELEMENT_DATA& r, double t)
{
    if (t <= 0.0) {
        return 0.0;
    }
    const double t2 = t * t;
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

void Set_Out(double* out, double value)
{
    if (out != nullptr) {
        *out = value;
    }
}

} // namespace

int Get_FE_Mesh_Points(int& count, std::vector<double>& x, std::vector<double>& y, int kind)
{
    if (!Mesh_Held()) {
        count = 0;
        return 1;
    }
    if (kind == FE_MESH_ANCHORS) {
        x = FE_Mesh.Anchor_X, y = FE_Mesh.Anchor_Y;
    } else if (kind == FE_MESH_LOAD_NODES) {
        x = FE_Mesh.Load_X, y = FE_Mesh.Load_Y;
    } else {
        x = FE_Mesh.Node_X, y = FE_Mesh.Node_Y;
    }
    count = int(x.size());
    return 0;
}

int Get_FE_Element_Nodes(int& elements, int& nodes_per_element, std::vector<int>& nodes)
{
    if (!Mesh_Held()) {
        elements = nodes_per_element = 0;
        return 1;
    }
    elements = FE_Mesh_Counts.Elements;
    nodes_per_element = FE_Mesh_Counts.Nodes_per_Element;
    nodes = FE_Mesh.Element_Nodes;
    return 0;
}

int Get_FE_Element_Centre(int element, double& x, double& y)
{
    if (!Mesh_Held() || element < 0 || element >= FE_Mesh_Counts.Elements) {
        Report_Error(0, "Elementindex nicht vorhanden");
        return 1;
    }
    const int k = FE_Mesh_Counts.Nodes_per_Element;
    x = y = 0.0;
    for (int i = 0; i < k; ++i) {
        const std::size_t node = std::size_t(FE_Mesh.Element_Nodes[std::size_t(element * k + i)]);
        x += FE_Mesh.Node_X[node], y += FE_Mesh.Node_Y[node];
    }
    x /= k, y /= k;
    return 0;
}

void Init_FE_Element_Data(FE_ELEMENT_DATA& record)
{
    record = FE_ELEMENT_DATA{};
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
    r = {-1, m, m, m, m, m, m, m, m, m, m, m, m};
}

void Init_FE_Data_Missing(FE_NODE_DATA& r)
{
    const double m = FE_Missing_Record_Value;
    r = {-1, m, m, m, m, m, m, m, m, m, m, m, m};
}

FE_ELEMENT_DATA Get_FE_Element_Data(int n)
{
    FE_ELEMENT_DATA r;
    Init_FE_Data_Missing(r);
    if (Current(n)) {
        if (const FE_ELEMENT_DATA* held = Held_Element(n, Element_Smoothing())) {
            r = *held;
        }
    }
    return r;
}

FE_ELEMENT_DATA Get_FE_Min_Moment_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Min_M);
}
FE_ELEMENT_DATA Get_FE_Max_Moment_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Max_M);
}
FE_ELEMENT_DATA Get_FE_Min_Shear_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Min_Q);
}
FE_ELEMENT_DATA Get_FE_Max_Shear_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Max_Q);
}
FE_ELEMENT_DATA Get_FE_Min_Pressure_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Min_B);
}
FE_ELEMENT_DATA Get_FE_Max_Pressure_Element(int n)
{
    return Element_Extreme(n, &FE_RESULT_EXTREMES::Max_B);
}
double Get_FE_Mean_Element_Pressure(int n)
{
    return Current(n) ? FE_Result_Extremes.Mean_B.B : FE_Missing_Number;
}
double Get_FE_Element_Pressure_Sum(int n)
{
    return Current(n) ? FE_Result_Extremes.Sum_B.B : FE_Missing_Number;
}

int Get_FE_Element_Data_Array(int n, std::vector<FE_ELEMENT_DATA>& array, int smoothed)
{
    return Copy_Array(n, smoothed != 0 ? Smoothed_FE_Elements : Raw_FE_Elements, array);
}
int Get_FE_Raw_Element_Data_Array(int n, std::vector<FE_ELEMENT_DATA>& array)
{
    return Copy_Array(n, Raw_FE_Elements, array);
}
int Get_FE_Node_Data_Array(int n, std::vector<FE_NODE_DATA>& array, int smoothed)
{
    return Copy_Array(n, smoothed != 0 ? Smoothed_FE_Nodes : Raw_FE_Nodes, array);
}
int Get_FE_Raw_Node_Data_Array(int n, std::vector<FE_NODE_DATA>& array)
{
    return Copy_Array(n, Raw_FE_Nodes, array);
}

FE_NODE_DATA Get_FE_Min_Pressure_Node(int n)
{
    return Node_Extreme(n, &FE_RESULT_EXTREMES::Node_Min_B);
}
FE_NODE_DATA Get_FE_Max_Pressure_Node(int n)
{
    return Node_Extreme(n, &FE_RESULT_EXTREMES::Node_Max_B);
}
double Get_FE_Mean_Node_Pressure(int n)
{
    return Current(n) ? FE_Result_Extremes.Node_Mean_B.B : FE_Missing_Number;
}
double Get_FE_Node_Pressure_Sum(int n)
{
    return Current(n) ? FE_Result_Extremes.Node_Sum_B.B : FE_Missing_Number;
}

void Get_FE_Anchor_Data(FE_ANCHOR_DATA& record, int ignored, int anchor)
{
    (void)ignored;
    record =
        anchor >= 0 && std::size_t(anchor) < FE_Anchors.size() ? FE_Anchors[std::size_t(anchor)] : FE_ANCHOR_DATA{};
}

FE_ANCHOR_DATA Get_FE_Min_Force_Anchor(int n)
{
    return Anchor_Extreme(n, &FE_RESULT_EXTREMES::Min_Force);
}
FE_ANCHOR_DATA Get_FE_Max_Force_Anchor(int n)
{
    return Anchor_Extreme(n, &FE_RESULT_EXTREMES::Max_Force);
}
double Get_FE_Mean_Anchor_Force(int n)
{
    return Current(n) ? FE_Result_Extremes.Mean_Force.Force : FE_Missing_Number;
}
double Get_FE_Anchor_Force_Sum(int n)
{
    return Current(n) ? FE_Result_Extremes.Sum_Force.Force : FE_Missing_Number;
}

std::vector<FE_ELEMENT_DATA> Get_FE_Element_History(int element, int combinations, int smoothed)
{
    std::vector<FE_ELEMENT_DATA> history(std::size_t(std::max(combinations, 0)));
    for (int i = 0; i < combinations; ++i) {
        Init_FE_Data_Missing(history[std::size_t(i)]);
        if (Current(i)) {
            if (const FE_ELEMENT_DATA* held = Held_Element(element, smoothed != 0)) {
                history[std::size_t(i)] = *held;
            }
        }
    }
    return history;
}

double Calc_FE_Element_Comparison_Stress(int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(element, smoothed != 0);
    return r != nullptr ? Comparison_Stress(*r, Plate_Thickness()) : 0.0;
}

double Calc_FE_Element_Bending_Stress(int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(element, smoothed != 0);
    const double t = Plate_Thickness();
    return r != nullptr && t > 0.0 ? 6.0 * r->M / (t * t) : 0.0;
}

double Calc_FE_Element_Shear_Stress(int element, int smoothed)
{
    const FE_ELEMENT_DATA* r = Held_Element(element, smoothed != 0);
    const double t = Plate_Thickness();
    return r != nullptr && t > 0.0 ? 1.5 * r->Q / t : 0.0;
}

int Check_FE_Element_Plate_Strip(int element, int grade_selector, double grade_value, int smoothed, double* out_1,
                                 double* out_2, double* out_3, double* utilisation)
{
    const FE_ELEMENT_DATA* r = Held_Element(element, smoothed != 0);
    if (r == nullptr) {
        return 0;
    }
    PLATE_STRIP_CHECK check;
    check.t = Plate_Thickness();
    check.Mask = Plate_Strip_Steps;
    check.Grade_Id = grade_selector;
    check.Gamma = grade_value;
    PLATE_STRIP_FORCES forces;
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

int Find_FE_Max_Plate_Strip_Element(int n, int grade_selector, double grade_value, int& element, double* out_1,
                                    double* out_2, double* out_3, double* utilisation)
{
    element = -1;
    double kept[4] = {-1.0, -1.0, -1.0, -1.0};
    if (!Current(n)) {
        return 1;
    }
    const int smoothed = Element_Smoothing() ? 1 : 0;
    for (int e = 0; e < int(Model_Elements().size()); ++e) {
        double v[4] = {};
        Check_FE_Element_Plate_Strip(e, grade_selector, grade_value, smoothed, &v[0], &v[1], &v[2], &v[3]);
        if (v[3] > kept[3]) {
            element = e;
            std::copy(v, v + 4, kept);
        }
    }
    Set_Out(out_1, kept[0]), Set_Out(out_2, kept[1]), Set_Out(out_3, kept[2]), Set_Out(utilisation, kept[3]);
    return 0;
}

void Find_FE_Max_Comparison_Stress_Element(FE_ELEMENT_DATA& record, int n, double f, double* stress,
                                           double* utilisation)
{
    if (!Current(n)) {
        Init_FE_Data_Missing(record);
        return;
    }
    const auto& elements = Model_Elements();
    const double t = Plate_Thickness();
    double best_u = FE_Missing_Number, best_stress = 0.0;
    std::size_t best = elements.size();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const double s = Comparison_Stress(elements[e], t);
        const double u = s * (1.0 / f);
        if (u > best_u) {
            best_u = u, best_stress = s, best = e;
        }
    }
    if (best == elements.size()) {
        Init_FE_Data_Missing(record);
        return;
    }
    Set_Out(stress, best_stress);
    Set_Out(utilisation, best_u);
    record = elements[best];
}

double Calc_FE_Contact_Area(int n, double threshold, double* force)
{
    if (!Current(n)) {
        return -1.0;
    }
    const double area = FE_Mesh.Width_X * FE_Mesh.Width_Y;
    const int k = FE_Mesh_Counts.Nodes_per_Element;
    const auto& elements = Model_Elements();
    double contact = 0.0, sum = 0.0, largest = -1e100;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        int pressed = 0;
        for (int i = 0; i < k; ++i) {
            const std::size_t node = std::size_t(FE_Mesh.Element_Nodes[e * std::size_t(k) + std::size_t(i)]);
            if (node < Raw_FE_Nodes.size() && Round_to_Decimals(Raw_FE_Nodes[node].B - threshold, 5) > 0.0) {
                ++pressed;
            }
        }
        const double b = elements[e].B;
        if (Round_to_Decimals(b - threshold, 5) > 0.0) {
            contact += 0.25 * pressed * area;
        }
        sum += b * area;
        largest = std::max(largest, b);
    }
    if (force != nullptr) {
        *force = threshold < largest ? sum : 0.0;
    }
    return contact;
}

double Calc_FE_Contact_Area_Default(int n, double* force)
{
    return Calc_FE_Contact_Area(n, 0.0, force);
}

void Write_FE_Element_History_Table(std::FILE* output, int element, int combinations)
{
    const std::vector<FE_ELEMENT_DATA> raw = Get_FE_Element_History(element, combinations, 0);
    const std::vector<FE_ELEMENT_DATA> smooth = Get_FE_Element_History(element, combinations, 1);
    if (raw.empty()) {
        return;
    }
    Write_OLI_Text_Line(output, "El.nr.%d, mit x╬\\m╬r/y╬\\m╬r = %.2f/%.2f cm", raw[0].Index, raw[0].X, raw[0].Y);
    std::vector<OLI_TABLE_COLUMN> columns;
    Init_OLI_Table_Columns(7, columns);
    columns[0].Header = "LK";
    columns[0].Kind = OLI_COLUMN_ROW_NUMBER;
    columns[0].Width = std::max(3, int(std::to_string(combinations).size()));
    columns[0].Mode = 1;
    struct VALUE_COLUMN
    {
        const char* Header;
        const char* Unit;
        const std::vector<FE_ELEMENT_DATA>* Source;
        double FE_ELEMENT_DATA::*Field;
    };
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
        column.Values = &((*values[c].Source)[0].*values[c].Field);
        column.Stride = int(sizeof(FE_ELEMENT_DATA));
        column.Factor = 1.0;
    }
    const int no_captions[3] = {0, 0, 0};
    OliTabelle(output, 7, combinations, columns, nullptr, nullptr, 0, 0, no_captions, {}, 0, {});
}

void Write_FE_Element_History_at_Point(std::FILE* output, double x, double y, int combinations)
{
    if (!Mesh_Held() || FE_Mesh_Counts.Elements <= 0) {
        Write_FE_Element_History_Table(output, 0, combinations);
        return;
    }
    // At most ten corners of an element polygon are tested.
    constexpr int Max_Polygon_Corners = 10;
    const int k = std::min(FE_Mesh_Counts.Nodes_per_Element, Max_Polygon_Corners);
    std::vector<double> px(static_cast<std::size_t>(k)), py(static_cast<std::size_t>(k));
    for (int e = 0; e < FE_Mesh_Counts.Elements; ++e) {
        for (int i = 0; i < k; ++i) {
            const std::size_t node =
                std::size_t(FE_Mesh.Element_Nodes[std::size_t(e * FE_Mesh_Counts.Nodes_per_Element + i)]);
            px[std::size_t(i)] = FE_Mesh.Node_X[node], py[std::size_t(i)] = FE_Mesh.Node_Y[node];
        }
        const int where = Locate_Point_in_Polygon(px, py, x, y);
        if (where == Inside_Polygon || where == On_Outline) {
            Write_FE_Element_History_Table(output, e, combinations);
            return;
        }
    }
}
