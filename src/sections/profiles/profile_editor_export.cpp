// Parametric profiles as editor sections: the node-and-line layout of every type, the exchange file and its VALUES
// block of principal second moments.

#include "sections/profiles/profile_editor_export.h"

#include "base/base_path.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_thin_walled_model.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

EXCHANGE_NODE Profile_Node_Table[Profile_Table_Capacity];
EXCHANGE_LINE Profile_Line_Table[Profile_Table_Capacity];
double Profile_Line_Scale = 1.0;

namespace {

constexpr double cm_per_mm = 0.1;
/// A flange exists when its width and thickness both exceed this (mm).
constexpr double Least_Flange = 0.001;
constexpr int Circle_Node_Count = 32;
constexpr const char* Export_Section_Name = "VIRE_QImport";
constexpr int Export_Object_Number = 14;
constexpr double Least_Principal_Angle = 0.001; ///< rad
constexpr double cm4_per_mm4 = 1e-4;

/// The layout being built, mm: nodes numbered from 1, lines from 1.
struct LAYOUT
{
    int node_count = 0;
    int line_count = 0;

    int Node(double y, double z)
    {
        if (node_count < Profile_Table_Capacity) {
            Profile_Node_Table[node_count] = {node_count + 1, cm_per_mm * y, cm_per_mm * z};
        }
        return ++node_count;
    }

    void Line(int a, int b, double t, double r1 = 0, double r2 = 0, double r3 = 0, double r4 = 0)
    {
        VIRE_LINE_PROPS props{t, t, 0.0, 0.0, 0.0, r1, r2, r3, r4};
        Set_Profile_Line_Entry(++line_count, a, b, &props);
    }
};

struct CORNERS
{
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0; ///< top, bottom, top toe, bottom toe
};

bool Has(double width, double thickness)
{
    return width > Least_Flange && thickness > Least_Flange;
}

void Circle(LAYOUT& m, double R, double t)
{
    for (int k = 1; k <= Circle_Node_Count; ++k) {
        const double phi = (k - 1) * std::numbers::pi / 16.0;
        m.Node(R * std::sin(phi), R * std::cos(phi));
    }
    for (int k = 1; k <= Circle_Node_Count; ++k) {
        m.Line(k, k % Circle_Node_Count + 1, t);
    }
}

void Angle(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_web = (p.b_o - p.t_w) / 2, z_leg = p.h - p.t_fo / 2;
    const int top = m.Node(y_web, 0.0);
    if (Has(p.b_o, p.t_fo)) {
        const int toe = m.Node(-p.b_o / 2, z_leg);
        const int heel = m.Node(y_web, z_leg);
        m.Line(toe, heel, p.t_fo, 0, c.c4, 0, c.c1);
        m.Line(top, heel, p.t_w, c.c3, 0, c.c1, 0);
        return;
    }
    m.Line(top, m.Node(y_web, z_leg), p.t_w, c.c3, 0, c.c1, 0);
}

void Double_Tee(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_o = p.t_fo / 2, z_u = p.h - p.t_fu / 2;
    const bool top = Has(p.b_o, p.t_fo), bottom = Has(p.b_u, p.t_fu);
    int web_top = 0, web_bottom = 0;
    if (top) {
        const int right = m.Node(p.b_o / 2, z_o);
        web_top = m.Node(0, z_o);
        const int left = m.Node(-p.b_o / 2, z_o);
        m.Line(right, web_top, p.t_fo, 0, c.c3, 0, c.c1);
        m.Line(left, web_top, p.t_fo, c.c3, 0, c.c1, 0);
    } else {
        web_top = m.Node(0, z_o);
    }
    if (bottom) {
        const int right = m.Node(p.b_u / 2, z_u);
        web_bottom = m.Node(0, z_u);
        const int left = m.Node(-p.b_u / 2, z_u);
        m.Line(right, web_bottom, p.t_fu, c.c4, 0, c.c2, 0);
        m.Line(left, web_bottom, p.t_fu, 0, c.c4, 0, c.c2);
    } else {
        web_bottom = m.Node(0, z_u);
    }
    m.Line(web_top, web_bottom, p.t_w, c.c1, c.c1, c.c2, c.c2);
}

void Channel(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_web = (p.b_o - p.t_w) / 2, z_o = p.t_fo / 2, z_u = p.h - p.t_fo / 2;
    if (!Has(p.b_o, p.t_fo)) {
        m.Line(m.Node(y_web, z_o), m.Node(y_web, z_u), p.t_w, c.c1, 0, c.c1, 0);
        return;
    }
    const int n1 = m.Node(-p.b_o / 2, z_o), n2 = m.Node(y_web, z_o);
    const int n3 = m.Node(-p.b_o / 2, z_u), n4 = m.Node(y_web, z_u);
    m.Line(n1, n2, p.t_fo, c.c3, 0, c.c1, 0);
    m.Line(n3, n4, p.t_fo, 0, c.c3, 0, c.c1);
    m.Line(n2, n4, p.t_w, c.c1, 0, c.c1, 0);
}

void Hollow_Rectangle(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y = (p.b_o - p.t_w) / 2, z_o = p.t_fo / 2, z_u = p.h - p.t_fo / 2;
    const int n1 = m.Node(y, z_o), n2 = m.Node(-y, z_o), n3 = m.Node(y, z_u), n4 = m.Node(-y, z_u);
    m.Line(n1, n2, p.t_fo, c.c1, c.c3, c.c1, c.c3);
    m.Line(n3, n4, p.t_fo, c.c3, c.c1, c.c3, c.c1);
    m.Line(n1, n3, p.t_w, c.c3, c.c1, c.c3, c.c1);
    m.Line(n2, n4, p.t_w, c.c1, c.c3, c.c1, c.c3);
}

void Tee(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_o = p.t_fo / 2;
    if (!Has(p.b_o, p.t_fo)) {
        m.Line(m.Node(0, z_o), m.Node(0, p.h), p.t_w, c.c1, c.c1, 0, 0);
        return;
    }
    const int n1 = m.Node(p.b_o / 2, z_o), n2 = m.Node(0, z_o), n3 = m.Node(-p.b_o / 2, z_o), n4 = m.Node(0, p.h);
    m.Line(n1, n2, p.t_fo, 0, c.c3, 0, c.c1);
    m.Line(n2, n3, p.t_fo, 0, c.c1, 0, c.c3);
    m.Line(n2, n4, p.t_w, c.c1, c.c1, 0, 0);
}

void Zed(LAYOUT& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_o = p.t_fo / 2, z_u = p.h - p.t_fo / 2;
    if (!Has(p.b_o, p.t_fo)) {
        m.Line(m.Node(0, z_o), m.Node(0, z_u), p.t_w, 0, c.c1, c.c1, 0);
        return;
    }
    const int n1 = m.Node(p.b_o / 2, z_o), n2 = m.Node(0, z_o), n3 = m.Node(-p.b_o / 2, z_u), n4 = m.Node(0, z_u);
    m.Line(n1, n2, p.t_fo, 0, c.c3, 0, c.c1);
    m.Line(n3, n4, p.t_fo, 0, c.c3, 0, c.c1);
    m.Line(n2, n4, p.t_w, 0, c.c1, c.c1, 0);
}

/// Welded box: two webs, flanges with or without overhangs beyond the webs.
void Box(LAYOUT& m, const STEEL_PROFILE& p)
{
    const double w_o = (p.b_o - p.t_w) / 2, w_u = (p.b_u - p.t_w) / 2;
    const double e_o = p.b_o / 2 + p.u_o, e_u = p.b_u / 2 + p.u_u, z_o = p.t_fo / 2, z_u = p.h - p.t_fu / 2;
    const auto flange = [&m](double w, double e, double z, double t, bool overhang, int* right_web, int* left_web) {
        if (overhang) {
            const int n1 = m.Node(e, z);
            *right_web = m.Node(w, z);
            *left_web = m.Node(-w, z);
            const int n4 = m.Node(-e, z);
            m.Line(n1, *right_web, t);
            m.Line(*right_web, *left_web, t);
            m.Line(*left_web, n4, t);
            return;
        }
        *right_web = m.Node(w, z);
        *left_web = m.Node(-w, z);
        m.Line(*right_web, *left_web, t);
    };
    int top_right = 0, top_left = 0, bottom_right = 0, bottom_left = 0;
    flange(w_o, e_o, z_o, p.t_fo, p.u_o > Least_Flange, &top_right, &top_left);
    flange(w_u, e_u, z_u, p.t_fu, p.u_u > Least_Flange, &bottom_right, &bottom_left);
    m.Line(top_right, bottom_right, p.t_w);
    m.Line(top_left, bottom_left, p.t_w);
}

/// Trough: a top plate and two inclined webs down to the bottom edge.
void Trough(LAYOUT& m, const STEEL_PROFILE& p)
{
    double alpha = 0, t_h = 0, offset = 0, half_base = 0;
    Get_Section_Type_Dimensions(&p, 0.0, &alpha, &t_h, &offset, &half_base);
    const int n1 = m.Node((p.b_u - t_h) / 2, p.h), n2 = m.Node(-(p.b_u - t_h) / 2, p.h);
    // The top plate's mid-line lies half its thickness below the top edge, as in every other layout here.
    const int n3 = m.Node(offset - half_base, p.t_fo / 2), n4 = m.Node(half_base - offset, p.t_fo / 2);
    m.Line(n2, n3, p.t_w);
    m.Line(n3, n4, p.t_fo);
    m.Line(n4, n1, p.t_w);
}

/// Fills the tables; false for a type without a layout.
bool Lay_Out(const STEEL_PROFILE& p, LAYOUT& m)
{
    CORNERS c;
    Get_Profile_Corner_Sizes(&p, &c.c1, &c.c2, &c.c3, &c.c4);
    switch (p.type) {
    case PROFILE_FLAT:
        m.Line(m.Node(0, 0), m.Node(0, p.h), p.t_w);
        return true;
    case PROFILE_ROUND_BAR:
        Circle(m, p.h / 4, p.h / 2);
        return true;
    case PROFILE_CHS:
        Circle(m, (p.h - p.t_w) / 2, p.t_w);
        return true;
    case PROFILE_ANGLE:
        Angle(m, p, c);
        return true;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        Double_Tee(m, p, c);
        return true;
    case PROFILE_C:
    case PROFILE_U:
        Channel(m, p, c);
        return true;
    case PROFILE_RHS:
        Hollow_Rectangle(m, p, c);
        return true;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Tee(m, p, c);
        return true;
    case PROFILE_Z:
        Zed(m, p, c);
        return true;
    case PROFILE_BOX:
        Box(m, p);
        return true;
    case PROFILE_TROUGH:
        Trough(m, p);
        return true;
    default:
        return false;
    }
}

/// The VALUES block: principal second moments (cm⁴) and angle (rad) of the checked profile.
void Append_Values(const std::string& path, const STEEL_PROFILE& p)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        return;
    }
    const PROFILE_VALUES& v = p.values;
    const double w = p.values.alpha * std::numbers::pi / 180.0;
    double I_1 = v.I_y, I_2 = v.I_z, alpha = w;
    if (std::fabs(w) > Least_Principal_Angle) {
        alpha = 0.5 * std::atan(-2.0 * v.I_yz / (v.I_y - v.I_z));
        const double c = std::cos(2 * alpha), s = std::sin(2 * alpha);
        I_1 = (v.I_y + v.I_z) / 2 + (v.I_y - v.I_z) / 2 * c - v.I_yz * s;
        I_2 = (v.I_y + v.I_z) / 2 - (v.I_y - v.I_z) / 2 * c + v.I_yz * s;
    }
    std::fprintf(file, "\nVALUES\n.EY_ %lf\n.EZ_ %lf\n.I11 %lf\n.I22 %lf\n.ALF %lf\n\n", 0.0, 0.0, I_1 * cm4_per_mm4,
                 I_2 * cm4_per_mm4, alpha);
    std::fclose(file);
}

} // namespace

void Set_Profile_Line_Entry(int n, int node_a, int node_b, const VIRE_LINE_PROPS* props_mm)
{
    if (n > Profile_Table_Capacity) {
        return;
    }
    EXCHANGE_LINE& line = Profile_Line_Table[n < 1 ? 0 : n - 1];
    line = EXCHANGE_LINE{};
    if (props_mm == nullptr) {
        return;
    }
    const double k = Profile_Line_Scale;
    line.id = n;
    line.node_a = node_a;
    line.node_b = node_b;
    line.t_a = line.t_b = k * props_mm->t_start; // callers pass equal end thicknesses
    line.sagitta = k * props_mm->sagitta;
    line.r1 = k * props_mm->r_start_left;
    line.r2 = k * props_mm->r_start_right;
    line.r3 = k * props_mm->r_end_left;
    line.r4 = k * props_mm->r_end_right;
}

int Get_Profile_Node_Entry(int i, EXCHANGE_NODE* node)
{
    if (i < 0 || i >= Profile_Table_Capacity || node == nullptr) {
        return 0;
    }
    *node = Profile_Node_Table[i];
    return 1;
}

int Get_Profile_Line_Entry(int i, EXCHANGE_LINE* line)
{
    if (i < 0 || i >= Profile_Table_Capacity || line == nullptr) {
        return 0;
    }
    *line = Profile_Line_Table[i];
    return 1;
}

std::string Get_Section_File_Path()
{
    return std::string(Get_Base_Path()) + Get_Position_File_Suffix() + ".XPR";
}

int Write_Profile_as_Editor_Section(SECTION_DESCRIPTOR* descriptor, int material, int member,
                                    const STEEL_PROFILE* profile)
{
    if (profile == nullptr || profile->kind != PROFILE_PARAMETRIC) {
        return 1;
    }
    Profile_Line_Scale = cm_per_mm;
    for (int i = 0; i < Profile_Table_Capacity; ++i) {
        Profile_Node_Table[i] = {i + 1, 0.0, 0.0};
        Profile_Line_Table[i] = EXCHANGE_LINE{};
    }
    LAYOUT layout;
    if (!Lay_Out(*profile, layout) || layout.node_count > Profile_Table_Capacity ||
        layout.line_count > Profile_Table_Capacity) {
        return 1;
    }
    EXCHANGE_SOURCE source;
    source.name = Export_Section_Name;
    source.object_number = Export_Object_Number;
    source.nodes.assign(Profile_Node_Table, Profile_Node_Table + layout.node_count);
    source.lines.assign(Profile_Line_Table, Profile_Line_Table + layout.line_count);
    // Written beside the section file and put in its place only when complete.
    const std::string section_path = Get_Section_File_Path();
    const std::string& exchange = Get_Exchange_File_Path();
    const std::string written_path = exchange == section_path ? section_path + "~" : exchange;
    EDITOR_SECTION_PTR section = Write_Exchange_File(source, written_path);
    if (section == nullptr || section->kind == EDITOR_SECTION_EMPTY) {
        std::remove(written_path.c_str());
        if (section != nullptr) {
            Delete_Editor_Section(section);
        }
        return 1;
    }
    if (descriptor != nullptr) {
        Set_Editor_Section_Descriptor(descriptor, material, member, section);
        section.reset();
        Save_Editor_Sections();
    } else {
        section.reset();
        Purge_Unreferenced_Editor_Sections();
    }
    if (std::rename(written_path.c_str(), section_path.c_str()) != 0) {
        return 0; // the section is attached; the file is only kept for the editor
    }
    Append_Values(section_path, *profile);
    return 0;
}
