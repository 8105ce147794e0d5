// Build_Current_Section: request -> key -> (cache) -> geometry -> centring and placement -> given values ->
// thin-walled analysis -> stress points of the current section.

#include "sections/profiles/closed_form_sections.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/current_section_editor.h"
#include "sections/profiles/current_section_outline.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/standard_shape_lines.h"
#include "sections/profiles/standard_shape_values.h"
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/current_section_store.h"
#include "sections/thin_walled/section_extents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

constexpr int Shape_Library = 0;
constexpr int Shape_Closed_Form = -1;
constexpr int Name_Length = Section_Key_Name_Size - 1;
constexpr char Turn_Mark = '-';

/// Closed-form key values of directly given section values.
enum CLOSED_FORM_KEY : int
{
    Key_A = 0,
    Key_Iy = 1,
    Key_W1_Pos = 2,
    Key_W1_Neg = 3,
    Key_Shear_z = 4,
    Key_Iz = 5,
    Key_W2_Pos = 6,
    Key_W2_Neg = 7,
    Key_Shear_y = 8,
    Key_Wt = 9,
    Key_IT = 10,
    Key_y_s = 11,
    Key_z_s = 12,
    Key_y_Min = 13,
    Key_y_Max = 14,
    Key_z_Min = 15,
    Key_z_Max = 16,
};

struct BUILD
{
    SECTION_KEY key = Section_Key_Template;
    char turn = ' ';
    int axis_type = Axis_None;
    std::FILE* editor_source = nullptr;
    std::FILE* log = nullptr;
};

/// Copies the designation after the four leading characters, blanks removed at both ends, zero-filled.
void Fill_Key_Name(char key_name[], const char* name)
{
    std::memset(key_name, 0, Section_Key_Name_Size);
    if (name == nullptr || std::strlen(name) <= static_cast<std::size_t>(Request_Name_Lead)) {
        return;
    }
    const char* first = name + Request_Name_Lead;
    while (*first == ' ') {
        ++first;
    }
    std::size_t length = std::min(std::strlen(first), static_cast<std::size_t>(Name_Length));
    while (length > 0 && first[length - 1] == ' ') {
        --length;
    }
    std::memcpy(key_name, first, length); // NOLINT(bugprone-not-null-terminated-result): zeroed above
}

void Fill_Placement(SECTION_KEY& key, const SECTION_PLACEMENT* placement)
{
    if (placement == nullptr || (placement->dy == 0.0 && placement->dz == 0.0 && placement->angle == 0.0)) {
        return;
    }
    key.own_values = 1;
    key.values[0] = placement->dy;
    key.values[1] = placement->dz;
    key.values[2] = placement->angle;
}

/// Section values given in m-based units: area m², second moment m⁴, moduli m³.
void Fill_Given_Values(SECTION_KEY& key, const float p[])
{
    constexpr double cm2_per_m2 = 1e4, cm3_per_m3 = 1e6, cm4_per_m4 = 1e8;
    key.kind = Shape_Closed_Form;
    key.number = 0;
    key.parameters[Key_A] = static_cast<float>(cm2_per_m2 * p[0]);
    key.parameters[Key_Iy] = static_cast<float>(cm4_per_m4 * p[1]);
    key.parameters[Key_W1_Pos] = static_cast<float>(std::fabs(cm3_per_m3 * p[3]));
    key.parameters[Key_W1_Neg] = static_cast<float>(-std::fabs(cm3_per_m3 * p[2]));
}

/// Closed-form values of a solid bar as key values; the axis types of beams become those of solid bars.
void Fill_Closed_Form_Key(BUILD& build, int kind, float first, float second)
{
    const float in[2] = {first, second};
    double v[Closed_Value_Count];
    Calc_Closed_Form_Section_Values(kind, in, v, Closed_Value_Count);
    float* k = build.key.parameters;
    std::fill(k, k + Section_Key_Parameter_Count, 0.0f);
    const auto put = [k](int key, double value) { k[key] = static_cast<float>(value); };
    put(Key_A, v[Closed_A]);
    put(Key_Iy, v[Closed_Iy]);
    put(Key_W1_Pos, v[Closed_Wy_Pos]);
    put(Key_W1_Neg, v[Closed_Wy_Neg]);
    put(Key_Shear_z, v[Closed_Av_z]);
    put(Key_Iz, v[Closed_Iz]);
    put(Key_W2_Pos, v[Closed_Wz_Pos]);
    put(Key_W2_Neg, v[Closed_Wz_Neg]);
    put(Key_Shear_y, v[Closed_Av_y]);
    put(Key_Wt, v[Closed_Wt]);
    put(Key_IT, v[Closed_IT]);
    put(Key_y_Min, v[Closed_y_Min]);
    put(Key_y_Max, v[Closed_y_Max]);
    put(Key_z_Min, -v[Closed_Top]);
    put(Key_z_Max, v[Closed_Height] - v[Closed_Top]);
    build.key.kind = Shape_Closed_Form;
    build.key.number = 0;
    if (build.axis_type == Axis_Principal) {
        build.axis_type = Axis_Resultant_Shear;
    } else if (build.axis_type == Axis_y_z_Turned) {
        build.axis_type = Axis_Resultant_Shear_Principal;
    }
}

/// A flat bar or round bar of the library by its closed form; 0 when the library does not know it.
int Fill_Solid_Bar_Key(BUILD& build, int shape_class, std::FILE* log)
{
    float values[Library_Value_Count] = {};
    char trailer[Library_Trailer_Size + 1] = {};
    const int record = Look_Up_Section_Profile(build.key.name, values, trailer);
    if (record <= 0 || trailer[0] == 'E') {
        if (log != nullptr) {
            std::fprintf(log, " %s\n", "Profil nicht bekannt.");
        }
        return 0;
    }
    if (shape_class == SHAPE_CLASS_ROUND_BAR) {
        Fill_Closed_Form_Key(build, Closed_Circle, values[0], 0.0f);
    } else if (build.turn == Turn_Mark) {
        Fill_Closed_Form_Key(build, Closed_Rectangle, values[0], values[1]);
    } else {
        Fill_Closed_Form_Key(build, Closed_Rectangle, values[1], values[0]);
    }
    return 1;
}

/// Library values of the name; 1 when the library knows the profile.
int Fill_Library_Values(SECTION_KEY& key, std::FILE* log)
{
    key.kind = Shape_Library;
    const SECTION_KEY& cached = Cached_Section_Descriptor;
    if (cached.kind == Shape_Library && cached.number == key.number &&
        std::memcmp(cached.name, key.name, sizeof key.name) == 0) {
        // A cached area of 0 is the trace of a failed lookup (reported then): the request fails again.
        std::memcpy(key.parameters, cached.parameters, sizeof key.parameters);
        return key.parameters[LIB_A] > 0.0f ? 1 : 0;
    }
    float values[Library_Value_Count] = {};
    char trailer[Library_Trailer_Size + 1] = {};
    const int record = Look_Up_Section_Profile(key.name, values, trailer);
    if (record <= 0 || trailer[0] == 'E') {
        if (log != nullptr) {
            std::fprintf(log, " %s\n", "Profil nicht bekannt.");
        }
        return 0;
    }
    std::copy(values, values + Library_Value_Count, key.parameters);
    return 1;
}

/// The key of the request; 0 when it names nothing that can be built.
int Fill_Key(BUILD& build, const SECTION_REQUEST& request, const char* name, const SECTION_PARAMETERS& parameters,
             std::FILE* log)
{
    SECTION_KEY& key = build.key;
    key.kind = request.shape;
    key.number = request.library_record;
    Fill_Key_Name(key.name, name);
    build.turn = name != nullptr && name[0] == Turn_Mark ? Turn_Mark : ' ';
    if (request.shape < 0) {
        Fill_Given_Values(key, parameters.p);
        return 1;
    }
    if (request.shape == Request_Editor_Shape) {
        return 1;
    }
    // A library designation without a record (the descriptor's lookup failed) is looked up again rather than
    // built as a standard shape of zero dimensions.
    if (request.library_record >= 1 || request.shape == Shape_Library) {
        const int shape_class = Get_Profile_Shape_Class(key.name);
        if (shape_class == SHAPE_CLASS_FLAT || shape_class == SHAPE_CLASS_ROUND_BAR) {
            return Fill_Solid_Bar_Key(build, shape_class, log);
        }
        return Fill_Library_Values(key, log);
    }
    if (request.shape == Shape_Flat) {
        Fill_Closed_Form_Key(build, Closed_Rectangle, parameters.p[1], parameters.p[0]);
        return 1;
    }
    if (request.shape == Shape_Round_Bar) {
        Fill_Closed_Form_Key(build, Closed_Circle, parameters.p[0], parameters.p[1]);
        return 1;
    }
    Make_Standard_Shape_Key(request.shape, key.parameters, parameters.p, key.name, &build.turn);
    return 1;
}

double Reciprocal(double value)
{
    return value == 0.0 ? 0.0 : 1.0 / value;
}

/// The section values of a closed form, and its stress points: the top and bottom fibre for beam axis types,
/// the four corners of the bounding box for the others. (0 divisors give unit stresses of 0.)
void Store_Closed_Form_Values(const SECTION_KEY& key, int axis_type)
{
    const float* k = key.parameters;
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    v.A = k[Key_A];
    v.I_y0 = v.I_y = v.I_u = k[Key_Iy];
    v.I_z0 = v.I_z = v.I_v = k[Key_Iz];
    v.y_s = k[Key_y_s];
    v.z_s = k[Key_z_s];
    v.W_u_pos = k[Key_W1_Pos];
    v.W_u_neg = k[Key_W1_Neg];
    v.z_min = k[Key_z_Min];
    v.z_max = k[Key_z_Max];
    const double smallest = std::min(k[Key_y_Max] - k[Key_y_Min], k[Key_z_Max] - k[Key_z_Min]);
    CUR_SECTION_WORK& work = Cur_Section_Work;
    work.station_count = 1;
    work.shear_part_count = 0;
    for (SECTION_SHEAR_PART& line : work.line_shear)
        line = SECTION_SHEAR_PART{};
    const bool corners = axis_type == Axis_Principal || axis_type == Axis_y_z_Turned ||
                         axis_type == Axis_Resultant_Shear || axis_type == Axis_Resultant_Shear_Principal ||
                         axis_type == Axis_Resultants;
    const bool solid = axis_type >= Axis_Resultant_Shear;
    if (corners) {
        v.I_T = k[Key_IT];
        v.W_v_pos = k[Key_W2_Pos];
        v.W_v_neg = k[Key_W2_Neg];
        v.y_min = k[Key_y_Min];
        v.y_max = k[Key_y_Max];
    }
    work.point_count = corners ? 4 : 2;
    for (int i = 0; i < work.point_count; ++i) {
        const bool at_z_min = corners ? i >= 2 : i == 1;
        const bool left = corners && i % 2 == 1;
        SECTION_POINT& point = work.points[i];
        point = SECTION_POINT{};
        point.y = corners ? (left ? k[Key_y_Min] : k[Key_y_Max]) : 0.0;
        point.z = at_z_min ? k[Key_z_Min] : k[Key_z_Max];
        point.t = smallest;
        point.s_N = Reciprocal(k[Key_A]);
        point.s_Mu = Reciprocal(at_z_min ? k[Key_W1_Neg] : k[Key_W1_Pos]);
        if (!corners) {
            point.t_Vv = Reciprocal(k[Key_Shear_z]);
            continue;
        }
        point.s_Mv = Reciprocal(left ? k[Key_W2_Neg] : k[Key_W2_Pos]);
        // Solid bars: the mean shear stress 1.5 V / A of the rectangle.
        point.t_Vu = solid ? 1.5 * Reciprocal(k[Key_A]) : Reciprocal(k[Key_Shear_y]);
        point.t_Vv = solid ? 1.5 * Reciprocal(k[Key_A]) : Reciprocal(k[Key_Shear_z]);
        point.t_T = Reciprocal(k[Key_Wt]);
    }
    if (key.own_values == 0) {
        return;
    }
    // The placement moves and turns the centroid, the shear centre and the points.
    const double dy = key.values[0], dz = key.values[1], c = std::cos(key.values[2]), s = std::sin(key.values[2]);
    const auto place = [&](double& y, double& z) {
        const double y1 = y + dy, z1 = z + dz;
        y = c * y1 - s * z1;
        z = s * y1 + c * z1;
    };
    place(v.y_s, v.z_s);
    place(v.y_M, v.z_M);
    v.y_min = v.z_min = HUGE_VAL;
    v.y_max = v.z_max = -HUGE_VAL;
    for (int i = 0; i < work.point_count; ++i) {
        SECTION_POINT& point = work.points[i];
        place(point.y, point.z);
        v.y_min = std::min(v.y_min, point.y);
        v.y_max = std::max(v.y_max, point.y);
        v.z_min = std::min(v.z_min, point.z);
        v.z_max = std::max(v.z_max, point.z);
    }
}

/// Moves the section so that the centre of its bounding box lies at the origin; turns a turned profile.
void Centre_Section(char turn)
{
    double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
    Calc_VIRE_Section_Extents(&y_min, &z_min, &y_max, &z_max);
    const double yc = (y_min + y_max) / 2, zc = (z_min + z_max) / 2;
    VIRE_SECTION& section = Cur_VIRE_Section;
    if (turn == Turn_Mark) {
        Transform_VIRE_Section({-yc, -zc, std::numbers::pi / 2});
        for (int k = 0; k < section.packed_node_count; ++k) {
            const double y = section.packed_node_y[k], z = section.packed_node_z[k];
            section.packed_node_y[k] = static_cast<float>(zc - z);
            section.packed_node_z[k] = static_cast<float>(y - yc);
        }
        return;
    }
    if (yc == 0.0 && zc == 0.0) {
        return;
    }
    Transform_VIRE_Section({-yc, -zc, 0.0});
    for (int k = 0; k < section.packed_node_count; ++k) {
        section.packed_node_y[k] = static_cast<float>(section.packed_node_y[k] - yc);
        section.packed_node_z[k] = static_cast<float>(section.packed_node_z[k] - zc);
    }
}

void Place_Section(const SECTION_KEY& key)
{
    if (key.own_values == 0) {
        return;
    }
    const double dy = key.values[0], dz = key.values[1], angle = key.values[2];
    Transform_VIRE_Section({dy, dz, angle});
    VIRE_SECTION& section = Cur_VIRE_Section;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 0; k < section.packed_node_count; ++k) {
        const double y = section.packed_node_y[k] + dy, z = section.packed_node_z[k] + dz;
        section.packed_node_y[k] = static_cast<float>(c * y - s * z);
        section.packed_node_z[k] = static_cast<float>(s * y + c * z);
    }
}

/// Library values given to the analysis (bits 1 to 4 of Section_Value_Sources); (yc, zc) the centring shift.
void Give_Library_Values(const SECTION_KEY& key, char turn, double yc, double zc)
{
    const float* k = key.parameters;
    VIRE_SECTION& section = Cur_VIRE_Section;
    VIRE_SECTION_VALUES& v = section.values;
    if ((Section_Value_Sources & Source_Library_Values) != 0) {
        v.A = k[LIB_A];
        v.y_s = -yc - k[LIB_EY];
        v.z_s = -zc - k[LIB_ZS_FROM_BOTTOM];
        v.alpha = std::atan(k[LIB_TAN_ALPHA]);
        v.I_u = k[LIB_IU];
        v.I_v = k[LIB_IV];
        v.W_u_pos = std::fabs(k[LIB_W1_POS]);
        v.W_u_neg = -std::fabs(k[LIB_W1_NEG]);
        v.W_v_pos = std::fabs(k[LIB_W2_POS]);
        v.W_v_neg = -std::fabs(k[LIB_W2_NEG]);
        section.flags |= VIRE_Flag_Values_Given;
    }
    // The two shear values (Source_Library_Shear) are not handed on: the analysis reads its flag 0x10 as given
    // plastic moduli, which they are not.
    if ((Section_Value_Sources & Source_Library_Torsion) != 0 && k[LIB_IT] > 0) {
        v.I_T = k[LIB_IT];
        section.flags |= VIRE_Flag_Torsion_Given;
    }
    if ((Section_Value_Sources & Source_Library_Warping) != 0 && k[LIB_IW] > 0) {
        v.I_w = k[LIB_IW];
        section.flags |= VIRE_Flag_Warping_Given;
    }
    if (turn != Turn_Mark) {
        return;
    }
    if ((section.flags & VIRE_Flag_Values_Given) != 0) {
        const double y_s = v.y_s, W_u_pos = v.W_u_pos, W_u_neg = v.W_u_neg;
        v.y_s = -v.z_s;
        v.z_s = y_s;
        std::swap(v.I_u, v.I_v);
        v.W_u_pos = -v.W_v_neg;
        v.W_u_neg = -v.W_v_pos;
        v.W_v_pos = W_u_pos;
        v.W_v_neg = W_u_neg;
    }
}

/// Closed-form values of a standard shape given to the analysis (bits 13 to 16 of Section_Value_Sources).
void Give_Standard_Shape_Values(const SECTION_KEY& key)
{
    int flags = 0;
    flags |= (Section_Value_Sources & Source_Shape_Values) != 0 ? Shape_Values_Section : 0;
    flags |= (Section_Value_Sources & Source_Shape_Torsion) != 0 ? Shape_Values_Torsion : 0;
    flags |= (Section_Value_Sources & Source_Shape_Warping) != 0 ? Shape_Values_Warping : 0;
    flags |= (Section_Value_Sources & Source_Shape_Shear) != 0 ? Shape_Values_Shear : 0;
    STANDARD_SHAPE_VALUES shape;
    if (flags == 0 || Calc_Standard_Shape_Values(key.kind, key.parameters, flags, &shape) == 0) {
        return;
    }
    VIRE_SECTION& section = Cur_VIRE_Section;
    VIRE_SECTION_VALUES& v = section.values;
    if ((shape.flags & Shape_Values_Section) != 0) {
        v.A = shape.A;
        v.y_s = shape.y_s;
        v.z_s = shape.z_s;
        v.alpha = shape.alpha;
        v.I_u = shape.I_1;
        v.I_v = shape.I_2;
        v.W_u_pos = shape.W_1_pos;
        v.W_u_neg = shape.W_1_neg;
        v.W_v_pos = shape.W_2_pos;
        v.W_v_neg = shape.W_2_neg;
        section.flags |= VIRE_Flag_Values_Given;
    }
    if ((shape.flags & Shape_Values_Torsion) != 0) {
        v.I_T = shape.I_T;
        section.flags |= VIRE_Flag_Torsion_Given;
    }
}

/// Given values follow the placement.
void Place_Given_Values(const SECTION_KEY& key)
{
    VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    if (key.own_values == 0 || (Cur_VIRE_Section.flags & VIRE_Flag_Values_Given) == 0) {
        return;
    }
    const double dy = key.values[0], dz = key.values[1], angle = key.values[2];
    const double c = std::cos(angle), s = std::sin(angle);
    const double y = v.y_s + dy, z = v.z_s + dz;
    v.alpha += angle;
    v.y_s = c * y - s * z;
    v.z_s = s * y + c * z;
}

/// Analysis, results and, for sections that are not standard shapes, the part data.
int Analyse_and_Store(bool standard)
{
    const int analysed = Analyse_VIRE_Section();
    if (analysed > 0) {
        return analysed;
    }
    const int stored = Store_VIRE_Results_in_Current_Section();
    if (stored > 0) {
        return stored;
    }
    return standard ? 0 : Store_VIRE_Line_Part_Codes();
}

/// Whether the values that the checks divide by and compare with are all finite.
bool Finite_Section_Values(const VIRE_SECTION_VALUES& v)
{
    const double values[] = {v.A,      v.y_s,     v.z_s,     v.I_y,     v.I_z,     v.I_yz,  v.I_T,  v.I_u,
                             v.I_v,    v.W_u_pos, v.W_u_neg, v.W_v_pos, v.W_v_neg, v.y_M,   v.z_M,  v.I_w,
                             v.W_pl_u, v.W_pl_v,  v.y_min,   v.y_max,   v.z_min,   v.z_max, v.t_max};
    return std::all_of(std::begin(values), std::end(values), [](double x) { return std::isfinite(x); });
}

/// An editor section from its block of the editor input file; not centred, but placed.
int Build_Editor_Section(const BUILD& build)
{
    const int read = Add_Editor_Section_Lines(build.editor_source, build.key.name, build.log);
    if (read != 0) {
        return read;
    }
    if (Pack_VIRE_Section_Arrays() != 0) {
        return VIRE_Packing_Cut;
    }
    Place_Section(build.key);
    const int analysed = Analyse_and_Store(false);
    if (analysed == 0 && !Finite_Section_Values(Cur_VIRE_Section.values)) {
        // Coordinates of a finite but absurd size overflow the second moments: the block is as good as broken.
        return Editor_Section_Read_Failed;
    }
    return analysed;
}

/// EN 1993-1-1, Table 5.2 measures c of a rolled section from its root radius and takes t from the profile's
/// table. The outline of sloped flanges (IPN, UPN, EN 10055 tees) gives its plates other ends and a mean thickness
/// over c (UPN 200 flange 58.9/11.3 against 55.0/11.5): its parts take the table's c and t, part by part in the
/// order of the outline's lines, which is the order of the standard layout of the shape.
void Give_Nominal_Part_Ratios(const SECTION_KEY& key)
{
    const std::vector<STANDARD_PART_RATIO> nominal =
        Get_Standard_Shape_Part_Ratios(key.number, key.name, key.parameters);
    CUR_SECTION_WORK& work = Cur_Section_Work;
    if (int(nominal.size()) != work.part_count) {
        return;
    }
    for (int i = 0; i < work.part_count; ++i) {
        SECTION_PART& part = work.parts[i];
        if (part.code == Part_Unclassified || !(nominal[i].t > 0.0)) {
            continue;
        }
        part.c_t = std::max(nominal[i].c_t, 0.0);
        part.t = nominal[i].t;
    }
}

/// Geometry, values and analysis of a key that is not the cached one.
int Build_Section_of_Key(BUILD& build)
{
    const SECTION_KEY& key = build.key;
    if (key.kind == Shape_Closed_Form) {
        Store_Closed_Form_Values(key, build.axis_type);
        return 0;
    }
    if (key.kind == Request_Editor_Shape) {
        return Build_Editor_Section(build);
    }
    int standard = 0;
    // A library profile of the database keeps its fillets and sloped flanges; others are standard shapes.
    const bool outline = key.kind == Shape_Library && key.number >= 1 &&
                         Add_Database_Outline_Lines(key.name, key.parameters[LIB_B], key.parameters[LIB_H]);
    if (!outline) {
        Build_Standard_Shape_Lines(key.number, key.name, key.parameters, &standard);
    }
    std::memcpy(Cur_VIRE_Section.name, key.name, VIRE_Name_Size - 1); // the key name zero-filled, cut to 27
    Cur_VIRE_Section.name[VIRE_Name_Size - 1] = '\0';
    double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
    Calc_VIRE_Section_Extents(&y_min, &z_min, &y_max, &z_max);
    Centre_Section(build.turn);
    Place_Section(key);
    if (key.kind == Shape_Library && key.number >= 1) {
        Give_Library_Values(key, build.turn, (y_min + y_max) / 2, (z_min + z_max) / 2);
    } else if (key.kind >= Shape_I) {
        Give_Standard_Shape_Values(key);
    }
    Place_Given_Values(key);
    const int result = Analyse_and_Store(standard != 0);
    if (result == 0 && outline && Has_Database_Sloped_Faces(key.name)) {
        Give_Nominal_Part_Ratios(key);
    }
    return result;
}

} // namespace

int Build_Current_Section(const SECTION_PLACEMENT* placement, const SECTION_REQUEST* request, const char* name,
                          const SECTION_PARAMETERS* parameters, int axis_type, std::FILE* editor_source, std::FILE* log)
{
    // A change of the checks' axis type makes the cached section stale as well.
    static const bool invalidator_installed = (Install_Section_Cache_Invalidator(Invalidate_Section_Cache), true);
    (void)invalidator_installed;
    if (request == nullptr || parameters == nullptr) {
        Cur_Section_Axis_Type = Axis_None;
        return 1;
    }
    BUILD build;
    build.axis_type = axis_type;
    build.editor_source = editor_source;
    build.log = log;
    // The turn mark is the key's variable part, so that a turned profile never meets its unturned cache.
    build.key.data = reinterpret_cast<unsigned char*>(&build.turn);
    build.key.data_length = 1;
    Fill_Placement(build.key, placement);
    const int known = Fill_Key(build, *request, name, *parameters, log);
    if (Compare_Section_Keys(&build.key, &Cached_Section_Descriptor) == 0) {
        if (Cur_Section_Axis_Type == Axis_None) {
            return 1;
        }
        Cur_Section_Axis_Type = build.axis_type;
        return 0;
    }
    const int kept = Copy_Section_Key(&Cached_Section_Descriptor, &build.key);
    Reset_VIRE_Section();
    Reset_Current_Section();
    if (kept == 0 || known == 0) {
        // An unknown profile must not go on with zero section values: the request fails, now and when repeated.
        return 1;
    }
    const int result = Build_Section_of_Key(build);
    if (result > 0) {
        Cur_Section_Axis_Type = Axis_None;
        return result;
    }
    Cur_Section_Axis_Type = build.axis_type;
    return 0;
}

int Build_Current_Section_without_Forces(const SECTION_REQUEST* request, const char* name,
                                         const SECTION_PARAMETERS* parameters, int axis_type, std::FILE* editor_source,
                                         std::FILE* log)
{
    return Build_Current_Section(nullptr, request, name, parameters, axis_type, editor_source, log);
}

int Build_Current_Section_of_Descriptor(const SECTION_DESCRIPTOR* descriptor, double x,
                                        const SECTION_PLACEMENT* placement, int axis_type)
{
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size] = {};
    if (Resolve_Section_Descriptor(descriptor, x, &request, &parameters, name) == 0) {
        return 0;
    }
    return Build_Current_Section_of_Request(placement, &request, &parameters, name, axis_type);
}

int Build_Current_Section_of_Request(const SECTION_PLACEMENT* placement, const SECTION_REQUEST* request,
                                     const SECTION_PARAMETERS* parameters, const char* name, int axis_type)
{
    if (request == nullptr) {
        return 0;
    }
    std::FILE* source = request->shape == Request_Editor_Shape ? Open_Editor_Input_File("r") : nullptr;
    const int result = Build_Current_Section(placement, request, name, parameters, axis_type, source, nullptr);
    if (source != nullptr) {
        std::fclose(source);
    }
    return result == 0 ? 1 : 0;
}
