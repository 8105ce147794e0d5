#include "sections/profiles/profile_check.h"

#include "base/text_format.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_parts.h"
#include "sections/profiles/tapered_flange_sections.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double Small = 0.001;
constexpr double Pi = 3.141592653589793;
constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Corner_Shortening = 0.42920367320510344; ///< (2 − π/2): a rounded corner shortens the contour by it·r
constexpr double Least_Weld_Throat = 3.0;                 ///< mm
constexpr double Radians_per_Degree = Pi / 180.0;
constexpr int Shortest_Library_Name = 3;

enum CHECK_ERROR : int
{
    Error_Profile_Choice,
    Error_Section_Description,
};

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// The error as a red-marked list line and as a message box, both beginning with the label; 1.
int Note_Error(CHECK_ERROR error, const char* label, VALIDATION_NOTES& notes)
{
    const std::string text = std::string(label) + "Fehler bei der " +
                             (error == Error_Profile_Choice ? "Profilauswahl" : "Querschnittsbeschreibung");
    notes.Add_Line(text, VALIDATION_RED_ALARM);
    notes.Add_Box(text);
    return 1;
}

void Clear_Bottom(STEEL_PROFILE& p)
{
    p.b_u = p.t_fu = p.r_u = p.r2_u = p.a_u = 0.0;
    p.butt_weld_o = p.butt_weld_u = 0;
}

void Clear_Flanges_and_Corners(STEEL_PROFILE& p)
{
    p.rolled = 1;
    p.b_o = p.t_fo = p.b_u = p.t_fu = 0.0;
    p.r_o = p.r_u = p.r2_o = p.r2_u = p.a_o = p.a_u = 0.0;
    p.butt_weld_o = p.butt_weld_u = 0;
}

void Make_Welded_without_Corners(STEEL_PROFILE& p)
{
    p.rolled = 0;
    p.r_o = p.r_u = p.r2_o = p.r2_u = p.a_o = p.a_u = 0.0;
    p.butt_weld_o = p.butt_weld_u = 0;
}

/// Raises the top width of a trough until the inclined webs leave a gap under the top plate. Each round widens
/// the top, which steepens the webs less, so the widths converge; the round count is bounded all the same.
void Raise_Trough_Top_Width(STEEL_PROFILE& p)
{
    constexpr int Most_Rounds = 100;
    for (int round = 0; round < Most_Rounds; ++round) {
        const double alpha = Get_Profile_Web_Inclination(&p);
        const double w = 2.0 * (p.t_w / std::cos(alpha) - p.t_fo * std::tan(alpha));
        if (p.b_o >= w - Small)
            return;
        p.b_o = w;
        if (p.b_o > p.b_u)
            p.b_u = p.b_o;
    }
}

/// Normalises the dimension fields of the type; false when they do not describe a section.
bool Validate_Dimensions(STEEL_PROFILE& p)
{
    switch (p.type) {
    case PROFILE_FLAT:
        Clear_Flanges_and_Corners(p);
        return p.t_w >= Small && p.h >= Small;
    case PROFILE_ROUND_BAR:
        Clear_Flanges_and_Corners(p);
        p.t_w = 0.0;
        return p.h >= Small;
    case PROFILE_ANGLE: {
        const double toe_of_leg_1 = p.r2_u; // an angle keeps both toe radii
        Clear_Bottom(p);
        p.r2_u = toe_of_leg_1;
        p.r2_o = std::min(p.r2_o, p.t_fo);
        p.r2_u = std::min(p.r2_u, p.t_w);
        return !(p.t_fo < Small || p.t_w < Small || p.b_o < p.t_w || p.h < p.t_fo);
    }
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        Clear_Bottom(p);
        p.r2_o = std::min(p.r2_o, p.t_fo);
        return !(p.t_fo < Small || p.b_o < p.t_w || p.t_w < Small || p.h < 2.0 * p.t_fo);
    case PROFILE_RHS:
        p.b_u = p.b_o, p.t_fu = p.t_fo, p.r_u = p.r_o, p.r2_u = p.r2_o, p.a_u = p.a_o;
        p.butt_weld_o = p.butt_weld_u = 0;
        // Walls that meet or overlap leave no hollow section.
        return !(p.t_w < Small || p.b_o < Small || p.t_fo < Small || p.h < Small || 2.0 * p.t_w >= p.b_o ||
                 2.0 * p.t_fo >= p.h);
    case PROFILE_CHS:
        Clear_Flanges_and_Corners(p);
        return !(p.t_w < Small || p.h < 2.0 * p.t_w);
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        p.b_o = std::max(p.b_o, p.t_w);
        p.b_u = p.t_fu = p.r_u = p.r2_u = p.a_u = 0.0;
        p.butt_weld_u = 0;
        p.r2_o = std::min(p.r2_o, p.t_fo);
        return !(p.t_fo < Small || p.t_w < Small || p.b_o < Small || p.h < p.t_fo);
    case PROFILE_BOX:
        p.b_o = std::max(p.b_o, 2.0 * p.t_w);
        p.b_u = std::max(p.b_u, 2.0 * p.t_w);
        if (p.t_fo < Small)
            p.t_fo = p.t_fu;
        if (p.t_fu < Small)
            p.t_fu = p.t_fo;
        Make_Welded_without_Corners(p);
        return !(p.u_o > p.b_o / 2.0 || p.u_u > p.b_u / 2.0 || p.h < 3.0 * std::fabs(p.b_o - p.b_u) || p.t_fo < Small ||
                 p.t_fu < Small || p.b_o < Small || p.b_u < Small || p.t_w < Small || p.h < p.t_fo + p.t_fu);
    case PROFILE_TROUGH:
        p.b_u = std::min(p.b_u, p.h + p.b_o);
        Make_Welded_without_Corners(p);
        if (p.t_w >= Small && p.h > Small)
            Raise_Trough_Top_Width(p);
        return !(p.t_fo < Small || p.b_o < Small || p.h < p.t_fo || p.t_w < Small || p.b_u < Small);
    default:
        if (!Is_I_Type(p.type))
            return false;
        p.b_o = std::max(p.b_o, p.t_w);
        p.b_u = std::max(p.b_u, p.t_w);
        if (p.t_fo < Small)
            p.t_fo = p.t_fu;
        if (p.t_fu < Small)
            p.t_fu = p.t_fo;
        p.r2_o = std::min(p.r2_o, p.t_fo);
        p.r2_u = std::min(p.r2_u, p.t_fu);
        return !(p.t_fo < Small || p.t_fu < Small || p.b_o < Small || p.b_u < Small || p.t_w < Small ||
                 p.h < p.t_fo + p.t_fu);
    }
}

/// One weld throat: the butt weld takes half the web; a fillet weld lies between 3 mm and the thinner plate. True
/// when a throat below 3 mm was raised to it, which the list notes.
bool Limit_Weld_Throat(double& a, int butt_weld, double t_w, double t_f)
{
    if (butt_weld != 0) {
        a = t_w / 2.0;
        return false;
    }
    if (a <= 0.01)
        return false;
    if (a < Least_Weld_Throat) {
        a = Least_Weld_Throat;
        return true;
    }
    if (t_w > 0.1 && t_w < a)
        a = t_w;
    if (t_f > 0.1 && t_f < a)
        a = t_f;
    return false;
}

void Limit_Weld_Throats(STEEL_PROFILE& p, const char* label, VALIDATION_NOTES& notes)
{
    const bool welded_type = p.type >= PROFILE_ANGLE && p.type <= PROFILE_HALF_I && p.type != PROFILE_CHS;
    if (p.rolled != 0 || !welded_type)
        return;
    if (Limit_Weld_Throat(p.a_o, p.butt_weld_o, p.t_w, p.t_fo)) {
        notes.Add_Line(
            Format_Report_String("%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.", label,
                                 Least_Weld_Throat, Least_Weld_Throat));
    }
    if (Limit_Weld_Throat(p.a_u, p.butt_weld_u, p.t_w, p.t_fu)) {
        notes.Add_Line(
            Format_Report_String("%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt", label,
                                 Least_Weld_Throat, Least_Weld_Throat));
    }
}

/// The finish a hollow section's name states: its "(k)" cold-formed or "(w)" hot-formed, in either case, blanks
/// ignored; 0 for a name without it.
char Stated_Finish(const char* name, std::size_t size)
{
    char compact[Profile_Name_Size] = {};
    std::memcpy(compact, name, std::min(size, sizeof compact - 1));
    Remove_Blanks(compact);
    const std::size_t length = std::strlen(compact);
    if (length < 3 || compact[length - 3] != '(' || compact[length - 1] != ')')
        return 0;
    const char letter = char(std::tolower(static_cast<unsigned char>(compact[length - 2])));
    return letter == 'k' || letter == 'w' ? letter : 0;
}

/// Library hollow sections end in "(k)" cold-formed or "(w)" hot-formed. A name without its finish ("RHS 200x100x8")
/// takes the values of the record the library finds for it, and the flag says which finish those values are: the
/// list must not print "warmgefertigt" beside the radii and values of the cold-formed record.
void Set_Hot_Formed_Flag(STEEL_PROFILE& p)
{
    if (p.type != PROFILE_RHS && p.type != PROFILE_CHS) {
        p.hot_formed = 0;
        return;
    }
    if (p.kind != PROFILE_LIBRARY)
        return;
    char finish = Stated_Finish(p.name, sizeof p.name);
    if (finish == 0) {
        char name[Profile_Name_Size] = {};
        std::memcpy(name, p.name, sizeof name - 1);
        Trim_Blanks(name);
        if (const DATABASE_PROFILE* record = Find_Database_Profile(name); record != nullptr)
            finish = Stated_Finish(record->name.c_str(), record->name.size());
    }
    p.hot_formed = finish == 'k' ? 0 : 1;
}

double Web_Depth(const STEEL_PROFILE& p, double c_o, double c_u, double e_o)
{
    switch (p.type) {
    case PROFILE_FLAT:
        return p.h;
    case PROFILE_ANGLE:
        return p.h - p.t_fo - (c_o + e_o);
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        return p.h - 2.0 * c_o - 2.0 * p.t_fo;
    case PROFILE_RHS:
        if (EC3_NAD_Version == 0) {
            return (p.steel.Kind == MATERIAL_ALUMINIUM && p.rolled != 0 && c_o > 0.1) ? p.h - 2.0 * p.t_fo
                                                                                      : p.h - 2.0 * p.t_fo - 2.0 * e_o;
        }
        return (p.rolled != 0 && c_o > 0.1) ? p.h - 3.0 * p.t_fo : p.h - 2.0 * p.t_fo - 2.0 * e_o;
    case PROFILE_CHS:
        return p.h - 2.0 * p.t_w;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return p.h - c_o - p.t_fo;
    case PROFILE_BOX:
        return p.h - (p.t_fo + p.t_fu + c_o + c_u);
    case PROFILE_TROUGH:
        return (p.h - p.t_fo) / std::cos(Get_Profile_Web_Inclination(&p));
    default:
        return Is_I_Type(p.type) ? p.h - (p.t_fo + p.t_fu + c_o + c_u) : 0.0;
    }
}

/// Perimeter; a rounded corner of radius r shortens the contour by (2 − π/2)·r.
double Perimeter(const STEEL_PROFILE& p, double c_o, double c_u, double e_o, double e_u)
{
    const double k = Corner_Shortening;
    switch (p.type) {
    case PROFILE_FLAT:
        return 2.0 * (p.h + p.t_w);
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        return Pi * p.h;
    case PROFILE_ANGLE:
        return 2.0 * (p.h + p.b_o) - k * (e_o + e_u + c_o);
    case PROFILE_C:
    case PROFILE_U:
        return 2.0 * p.h + 4.0 * p.b_o - 2.0 * p.t_w - 2.0 * k * (e_o + c_o);
    case PROFILE_RHS:
        return 2.0 * (p.h + p.b_o) - 4.0 * k * c_o;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
    case PROFILE_Z:
        return 2.0 * (p.h + p.b_o) - 2.0 * k * (e_o + c_o);
    case PROFILE_BOX:
        return 2.0 * p.h + 2.0 * p.u_o + 2.0 * p.u_u + p.b_o + p.b_u;
    case PROFILE_TROUGH:
        return p.b_o + p.b_u + 2.0 * p.h / std::cos(Get_Profile_Web_Inclination(&p));
    default:
        return Is_I_Type(p.type) ? 2.0 * (p.h + p.b_o + p.b_u - p.t_w) - 2.0 * k * (e_o + e_u + c_o + c_u) : 0.0;
    }
}

/// The trough's top plate (a trapezoid) and the inner trapezoid of its void.
struct TROUGH_VALUES
{
    double alpha, A, z_s, I_y, I_z;
};

TROUGH_VALUES Trough_Values(const STEEL_PROFILE& p)
{
    TROUGH_VALUES v{};
    v.alpha = Get_Profile_Web_Inclination(&p);
    const double c = std::cos(v.alpha), s = std::tan(v.alpha);
    double outer_area = 0.0, outer_sym = 0.0, inner_area = 0.0, inner_sym = 0.0;
    Calc_Trapezoid_Values(&outer_area, nullptr, nullptr, p.h, p.b_o, p.b_u, &outer_sym);
    Calc_Trapezoid_Values(&inner_area, nullptr, nullptr, p.h - p.t_fo, p.b_o + 2.0 * (p.t_fo * s - p.t_w / c),
                          p.b_u - 2.0 * p.t_w / c, &inner_sym);
    v.A = outer_area - inner_area;
    double plate_area = 0.0, plate_I = 0.0, plate_e = 0.0;
    Calc_Trapezoid_Values(&plate_area, &plate_I, &plate_e, p.t_fo, p.b_o, p.b_o + 2.0 * p.t_fo * s, nullptr);
    const double web_height = p.h - p.t_fo, web_area = web_height * p.t_w / c;
    v.z_s = ((p.t_fo + p.h) * web_area + plate_area * plate_e) / (2.0 * web_area + plate_area);
    const double web_arm = p.t_fo + web_height / 2.0 - v.z_s;
    v.I_y = plate_I + plate_area * (plate_e - v.z_s) * (plate_e - v.z_s) +
            2.0 * web_area * (web_height * web_height / 12.0 + web_arm * web_arm);
    v.I_z = outer_sym - inner_sym;
    return v;
}

double Ring_Quartic(const STEEL_PROFILE& p)
{
    const double outer = p.h / 2.0, inner = (p.h - 2.0 * p.t_w) / 2.0;
    return std::pow(outer, 4) - std::pow(inner, 4);
}

/// Area, centroid and second moments from the parts list or the closed forms of the round and trough types.
void Calc_Area_and_Moments(STEEL_PROFILE& p)
{
    PROFILE_VALUES& v = p.values;
    PROFILE_PARTS parts;
    if (Build_Profile_Parts(p, &parts)) {
        const PARTS_MOMENTS m = Calc_Parts_Moments(parts);
        v.A = m.A;
        if (m.S_z > Small && m.A > Small)
            v.z_s = m.z_s;
        if (m.S_p > Small && m.A > Small)
            v.y_s = -m.p_s;
        v.I_y = m.I_y;
        v.I_z = m.I_z;
        v.I_yz = (p.type == PROFILE_ANGLE || p.type == PROFILE_Z) ? m.I_yz : 0.0;
        // A library IPN, UPN or T has sloped flange faces: parallel plates of the nominal t_f overstate its
        // values (UPN 200: I_z 167 against 148 cm⁴), so its real outline replaces them.
        TAPERED_SECTION_VALUES tapered;
        if (Calc_Tapered_Section_Values(p, Get_Profile_Tapered_Family(p), &tapered)) {
            v.A = tapered.A;
            v.y_s = tapered.y_s, v.z_s = tapered.z_s;
            v.I_y = tapered.I_y, v.I_z = tapered.I_z;
        }
        return;
    }
    switch (p.type) {
    case PROFILE_ROUND_BAR:
        v.A = Quarter_Pi * p.h * p.h;
        v.I_y = v.I_z = Quarter_Pi * std::pow(p.h / 2.0, 4);
        v.z_s = p.h / 2.0, v.y_s = -p.h / 2.0;
        break;
    case PROFILE_CHS:
        v.A = Pi * p.t_w * (p.h - p.t_w);
        v.I_y = v.I_z = Quarter_Pi * Ring_Quartic(p);
        v.z_s = p.h / 2.0, v.y_s = -p.h / 2.0;
        break;
    case PROFILE_TROUGH: {
        const TROUGH_VALUES t = Trough_Values(p);
        v.A = t.A, v.z_s = t.z_s, v.y_s = -p.b_u / 2.0, v.I_y = t.I_y, v.I_z = t.I_z;
        break;
    }
    default:
        break;
    }
    v.I_yz = 0.0;
}

/// Values that the rolled-profile library gives but a parametric profile must compute: torsion, warping and plastic
/// moduli. Library profiles keep the values of their record.
void Calc_Parametric_General_Values(STEEL_PROFILE& p)
{
    PROFILE_VALUES& v = p.values;
    v.I_T = Calc_Profile_Torsion_Constant(&p);
    Calc_Profile_Plastic_Moduli(&p, &v.W_pl_y, &v.W_pl_z);
    v.I_w = 0.0;
    if (Is_I_Type(p.type) && p.symmetric != 0) {
        const double lever = p.h - p.t_fo; // distance of the flange mid-planes
        v.I_w = v.I_z * lever * lever / 4.0;
    }
    v.y_M = v.z_M = 0.0;
    v.alpha = 0.0;
    if (std::fabs(v.I_yz) > Small) {
        // Principal angle of an unsymmetric section (angle, zed), degrees.
        v.alpha = 0.5 * std::atan2(-2.0 * v.I_yz, v.I_y - v.I_z) / Radians_per_Degree;
    }
}

/// The geometry that decides the thin-walled values of a standard shape.
struct MODEL_GEOMETRY
{
    int kind, type, rolled, butt_weld_o, butt_weld_u, plastic;
    double h, t_w, b_o, t_fo, b_u, t_fu, u_o, u_u, r_o, r_u, r2_o, r2_u, a_o, a_u;
    int tapered; ///< TAPERED_FAMILY: a library IPN, UPN or T is modelled with its sloped faces

    bool operator==(const MODEL_GEOMETRY&) const = default;
};

MODEL_GEOMETRY Geometry_of(const STEEL_PROFILE& p)
{
    return {p.kind,        p.type,        p.rolled,
            p.butt_weld_o, p.butt_weld_u, Get_Plastic_Moduli_Flag(),
            p.h,           p.t_w,         p.b_o,
            p.t_fo,        p.b_u,         p.t_fu,
            p.u_o,         p.u_u,         p.r_o,
            p.r_u,         p.r2_o,        p.r2_u,
            p.a_o,         p.a_u,         Get_Profile_Tapered_Family(p)};
}

/// The values of the last analysed model: a profile checked again unchanged (every load combination) is not
/// analysed again.
struct MODEL_CACHE
{
    bool valid = false;
    MODEL_GEOMETRY geometry{};
    PROFILE_VALUES values{};
};
MODEL_CACHE Model_Cache;

/// Torsion, warping, shear centre and principal angle from the analysed thin-walled model; the closed forms stay
/// when the model cannot be analysed.
void Take_Thin_Walled_Values(STEEL_PROFILE& p)
{
    const MODEL_GEOMETRY geometry = Geometry_of(p);
    if (!Model_Cache.valid || !(Model_Cache.geometry == geometry)) {
        STEEL_PROFILE model = p;
        Model_Cache.valid = false;
        if (Calc_General_Section_Values(&model, 0) != 0)
            return;
        Model_Cache = {true, geometry, model.values};
    }
    const PROFILE_VALUES& analysed = Model_Cache.values;
    PROFILE_VALUES& v = p.values;
    // A rolled I keeps its closed form with the fillet junctions: the analysed model lets its plates overlap in the
    // junctions and overstates I_T (HEB 300: 194.5 against the published 185.0 cm⁴), and the torsional shear
    // τ = M_x·t/I_T with it. A hollow section of one wall thickness keeps the formula of its product standard,
    // which the tables publish (the model's own value depends on whether it integrates the outline or the
    // mid-line of the rounded corners: RHS 200 × 100 × 8 cold-formed 1810.7 or 1802.7 cm⁴).
    const bool closed_form = (Is_I_Type(p.type) && p.rolled != 0) ||
                             (p.type == PROFILE_RHS && std::fabs(p.t_w - p.t_fo) < Small && p.t_fo == p.t_fu);
    if (!closed_form)
        v.I_T = analysed.I_T;
    v.I_w = analysed.I_w;
    v.y_M = analysed.y_M;
    v.z_M = analysed.z_M;
    v.alpha = analysed.alpha;
    if (geometry.plastic != 0)
        v.W_pl_y = analysed.W_pl_y, v.W_pl_z = analysed.W_pl_z;
}

/// The values of a sloped-flange library profile that its real outline gives better than the thin-walled model:
/// torsion (the model's plates overlap in the junctions) and the plastic moduli. The shear centre and the warping
/// constant stay those of the model, whose flanges slope: both refer to one shear centre.
void Take_Tapered_General_Values(STEEL_PROFILE& p)
{
    const TAPERED_FAMILY family = Get_Profile_Tapered_Family(p);
    TAPERED_SECTION_VALUES tapered;
    if (!Calc_Tapered_Section_Values(p, family, &tapered))
        return;
    PROFILE_VALUES& v = p.values;
    v.I_T = tapered.I_T;
    v.W_pl_y = tapered.W_pl_y, v.W_pl_z = tapered.W_pl_z;
}

double Elastic_Plastic_Modulus(double W_pl, double W_el, double beta)
{
    const double k = std::min(std::max(beta, 0.0), 1.0);
    return std::max(W_pl - k * (W_pl - W_el), 0.0);
}

/// Moduli of semi-compact (class 3) sections by interpolation between the plastic and the elastic modulus.
void Calc_Elastic_Plastic_Moduli(STEEL_PROFILE& p)
{
    PROFILE_VALUES& v = p.values;
    v.W_ep_y = v.W_ep_z = 0.0;
    const bool i_type = Is_I_Type(p.type) && p.symmetric != 0;
    const bool hollow = p.type == PROFILE_RHS || (p.type == PROFILE_BOX && p.symmetric != 0 && p.u_o < 0.01);
    if (!i_type && !hollow && p.type != PROFILE_CHS)
        return;
    const double eps = Calc_Epsilon(p.steel.Fy, p.steel.E, nullptr);
    if (eps <= 0.0)
        return;
    const double P = -v.y_s;
    if (p.type == PROFILE_CHS) {
        const double W_el = Pi * (std::pow(p.h, 4) - std::pow(p.h - 2.0 * p.t_w, 4)) / (32.0 * p.h);
        const double beta = (p.h / (p.t_w * eps * eps) - 70.0) / 70.0;
        if (v.W_pl_y >= 0.01)
            v.W_ep_y = Elastic_Plastic_Modulus(v.W_pl_y, W_el, beta);
        if (v.W_pl_z >= 0.01)
            v.W_ep_z = Elastic_Plastic_Modulus(v.W_pl_z, W_el, beta);
        return;
    }
    const double flange_limit = i_type ? 10.0 : 34.0; // c/t limits of EN 1993-1-1 Table 5.2: outstand / internal
    const double web = (v.d_w / (p.t_w * eps) - 83.0) / 38.0;
    const double flange = p.t_fo > Small ? v.c_fo / (p.t_fo * eps) - flange_limit : 0.0;
    if (v.W_pl_y >= 0.01 && v.z_s > Small)
        v.W_ep_y = Elastic_Plastic_Modulus(v.W_pl_y, v.I_y / v.z_s, std::max(web, flange / 4.0));
    if (v.W_pl_z >= 0.01 && P > Small)
        v.W_ep_z = Elastic_Plastic_Modulus(v.W_pl_z, v.I_z / P, flange / (i_type ? 6.0 : 4.0));
}

void Calc_Shear_Areas(STEEL_PROFILE& p, double e_o, double e_u)
{
    PROFILE_VALUES& v = p.values;
    v.A_vz = Calc_Profile_Shear_Area(&p);
    const auto spandrel = [](double r) { return Spandrel_Factor * r * r; };
    if (p.type == PROFILE_FLAT || p.type == PROFILE_ROUND_BAR) {
        v.A_vy = v.A;
    } else if (p.type == PROFILE_CHS) {
        v.A_vy = 2.0 / Pi * v.A;
    } else if (Is_I_Type(p.type)) {
        v.A_vy = p.b_o * p.t_fo + p.b_u * p.t_fu - 2.0 * (spandrel(e_o) + spandrel(e_u));
    } else if (p.type == PROFILE_Z) {
        v.A_vy = (p.b_o + p.t_w) * p.t_fo - 2.0 * spandrel(e_o);
    } else {
        v.A_vy = v.A - v.A_vz;
    }
}

/// Values of an editor section as the editor delivered them; 1 when it has none that fit.
int Take_Editor_Values(STEEL_PROFILE& p)
{
    const bool fits = p.editor_section != nullptr &&
                      ((p.object_type == 0 && !p.lines.empty()) || (p.object_type != 0 && p.lines.empty()));
    if (!fits)
        return 1;
    const EDITOR_VALUES& e = p.editor;
    PROFILE_VALUES& v = p.values;
    p.symmetric = 0;
    v.y_s = e.e_y, v.z_s = e.e_z;
    v.d_w = v.c_fo = v.c_fu = 0.0;
    v.A = e.A, v.U = e.U;
    v.y_M = e.y_M - e.e_y, v.z_M = e.z_M - e.e_z;
    v.I_T = e.I_T, v.I_w = e.C_M;
    if (std::fabs(e.alpha) > 0.01) {
        const double phi = -2.0 * e.alpha * Radians_per_Degree;
        const double mean = (e.I_1 + e.I_2) / 2.0, half = (e.I_1 - e.I_2) / 2.0;
        v.I_y = mean + half * std::cos(phi);
        v.I_z = mean - half * std::cos(phi);
        v.I_yz = half * std::sin(phi);
        v.alpha = e.alpha;
    } else {
        v.I_y = e.I_1, v.I_z = e.I_2, v.I_yz = 0.0, v.alpha = 0.0;
    }
    return 0;
}

/// Check_Profile's calculation: validates, normalises and completes the profile and notes what it reports; 0 valid,
/// 1 on an error.
int Complete_Profile(STEEL_PROFILE& p, const char* label, VALIDATION_NOTES& notes)
{
    if (p.kind == PROFILE_EDITOR) {
        Clear_Editor_Section_Used_Flags();
        const int result = Take_Editor_Values(p);
        if (result == 0)
            Mark_Editor_Section_Used(p.editor_section.get());
        const int steel = Find_Steel_Material_Errors(p.steel, Get_Max_Profile_Thickness(&p), label, notes);
        return steel != 0 ? 1 : result;
    }
    if (p.type == PROFILE_DEFAULT)
        return 0;
    if (p.kind == PROFILE_LIBRARY) {
        Normalize_HE_Profile_Name(p.name);
        char compact[Profile_Name_Size];
        std::memcpy(compact, p.name, sizeof compact);
        compact[Profile_Name_Size - 1] = 0;
        Remove_Blanks(compact);
        if (int(std::strlen(compact)) < Shortest_Library_Name)
            return Note_Error(Error_Profile_Choice, label, notes);
    }
    if (p.type < 0 || p.type >= Profile_Type_Count || !Validate_Dimensions(p))
        return Note_Error(Error_Section_Description, label, notes);
    Limit_Weld_Throats(p, label, notes);
    Set_Hot_Formed_Flag(p);

    double c_o = 0.0, c_u = 0.0, e_o = 0.0, e_u = 0.0;
    Get_Profile_Corner_Sizes(&p, &c_o, &c_u, &e_o, &e_u);
    PROFILE_VALUES& v = p.values;
    v.d_w = Web_Depth(p, c_o, c_u, e_o);
    v.c_fo = Calc_Profile_Flange_Width(&p, 1);
    v.c_fu = Calc_Profile_Flange_Width(&p, 0);
    Calc_Area_and_Moments(p);
    double rc_o = c_o, rc_u = c_u, re_o = e_o, re_u = e_u; // corner terms of the contour: rolled profiles only
    if (p.rolled == 0)
        rc_o = rc_u = re_o = re_u = 0.0;
    v.U = Perimeter(p, rc_o, rc_u, re_o, re_u);
    Calc_Shear_Areas(p, p.rolled != 0 ? e_o : 0.0, p.rolled != 0 ? e_u : 0.0);
    // The corners of the flanges count by what the profile has: root radii when rolled, weld throats when welded
    // (a radius left in the record of a welded profile, or a throat in that of a rolled one, has no part in it).
    const bool corners_equal = p.rolled != 0 ? std::fabs(p.r_o - p.r_u) < 0.01
                                             : std::fabs(p.a_o - p.a_u) < 0.01 && p.butt_weld_o == p.butt_weld_u;
    p.symmetric = (std::fabs(p.t_fo - p.t_fu) < 0.01 && std::fabs(p.b_o - p.b_u) < 0.01 && corners_equal) ? 1 : 0;
    if (p.kind == PROFILE_PARAMETRIC)
        Calc_Parametric_General_Values(p);
    Take_Thin_Walled_Values(p);
    Take_Tapered_General_Values(p);
    const int steel = Find_Steel_Material_Errors(p.steel, Get_Max_Profile_Thickness(&p), label, notes);
    Calc_Elastic_Plastic_Moduli(p);
    return steel != 0 ? 1 : 0;
}

} // namespace

PROFILE_CHECK_FINDINGS Find_Profile_Check(STEEL_PROFILE& profile, const char* label)
{
    PROFILE_CHECK_FINDINGS findings;
    findings.Result = Complete_Profile(profile, label != nullptr ? label : "", findings.Notes);
    return findings;
}

void Write_Profile_Check(const PROFILE_CHECK_FINDINGS& findings, std::FILE* file, int show)
{
    Write_Validation_Notes(findings.Notes, file, show);
}

int Check_Profile(STEEL_PROFILE* profile, std::FILE* file, int show, const char* label)
{
    if (profile == nullptr)
        return 0;
    const PROFILE_CHECK_FINDINGS findings = Find_Profile_Check(*profile, label);
    Write_Profile_Check(findings, file, show);
    return findings.Result;
}

double Calc_Profile_Iy(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    STEEL_PROFILE copy = *profile;
    Calc_Area_and_Moments(copy);
    return copy.values.I_y;
}

double Calc_Profile_Iz(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    STEEL_PROFILE copy = *profile;
    Calc_Area_and_Moments(copy);
    return copy.values.I_z;
}

void Calc_Profile_Plastic_Moduli(const STEEL_PROFILE* profile, double* W_pl_y, double* W_pl_z)
{
    double y = 0.0, z = 0.0;
    if (profile != nullptr) {
        PROFILE_PARTS parts;
        if (Build_Profile_Parts(*profile, &parts)) {
            Calc_Parts_Plastic_Moduli(parts, &y, &z);
        } else if (profile->type == PROFILE_ROUND_BAR) {
            y = z = std::pow(profile->h, 3) / 6.0;
        } else if (profile->type == PROFILE_CHS) {
            y = z = (std::pow(profile->h, 3) - std::pow(profile->h - 2.0 * profile->t_w, 3)) / 6.0;
        }
    }
    if (W_pl_y != nullptr)
        *W_pl_y = y;
    if (W_pl_z != nullptr)
        *W_pl_z = z;
}
