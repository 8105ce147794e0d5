/*
 * Derives section values by building a thin-walled model of the profile, running the analysis and
 * converting the shared current section from cm and radians to mm and degrees. Plain compact flat
 * bars and round bars get formula values, which a successful analysis replaces only when stress
 * points are given. Model, analysis and storing must follow in that order, because storing reads
 * the shared section rather than an argument. Plastic moduli are an extra step governed by a
 * file-wide flag.
 */
#include "sections/profiles/general_section_values.h"

#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_thin_walled_model.h"
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/plastic_moduli.h"

#include <algorithm>
#include <cmath>

namespace {

// Stays in force for later calls until set again; while it is 0, plastic moduli already held by a
// profile are neither cleared nor rewritten here.
int Plastic_Moduli_Flag = 0;

constexpr double Small = 0.001;
constexpr double Pi = 3.141592653589793;
constexpr double Degrees_per_Radian = 57.29577951308232;
// Slightly above 5 so that a ratio of exactly 5, such as 50 x 10, passes the strict comparison.
constexpr double Compact_Flat_Bar_Ratio = 5.001;
constexpr double cm = 10.0, cm2 = 100.0, cm4 = 1e4, cm6 = 1e6;

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

double Zero_if_Small(double value)
{
    return std::fabs(value) < Small ? 0.0 : value;
}

void Clear_General_Values(PROFILE_VALUES& v)
{
    v.A = v.y_s = v.z_s = v.y_M = v.z_M = v.I_y = v.I_z = v.I_yz = v.I_T = v.I_w = v.alpha = 0.0;
    if (Plastic_Moduli_Flag != 0)
        v.W_pl_y = v.W_pl_z = 0.0;
}

void Set_Flat_Bar_Values(const STEEL_PROFILE& p, PROFILE_VALUES& v)
{
    const double h = p.h, t = p.t_w;
    v.A = h * t;
    // The centroid lies on the negative y side of the reference edge: h = 100 and t = 10 give y_s
    // = -5 and z_s = 50.
    v.y_s = -t / 2.0;
    v.z_s = h / 2.0;
    v.I_y = h * h * h * t / 12.0;
    v.I_z = t * t * t * h / 12.0;
    v.I_T = Calc_Rectangle_Torsion_Values(t, h, nullptr);
    v.I_w = 0.0;
    if (Plastic_Moduli_Flag != 0) {
        v.W_pl_y = t * h * h / 4.0;
        v.W_pl_z = h * t * t / 4.0;
    }
}

void Set_Round_Bar_Values(const STEEL_PROFILE& p, PROFILE_VALUES& v)
{
    const double r = p.h / 2.0, r4 = r * r * r * r;
    v.A = Pi * r * r;
    v.y_s = -r;
    v.z_s = r;
    v.I_y = v.I_z = Pi / 4.0 * r4;
    v.I_T = Pi / 2.0 * r4;
    v.I_w = 0.0;
    if (Plastic_Moduli_Flag != 0)
        v.W_pl_y = v.W_pl_z = 4.0 / 3.0 * r * r * r;
}

/// y_s of the model (from the profile's vertical axis) into the profile's reference at its outer edge.
double Shift_Centroid_y(const STEEL_PROFILE& p, double y_s, int mirror)
{
    switch (p.type) {
    case PROFILE_FLAT:
        return y_s - p.t_w / 2.0;
    case PROFILE_ANGLE:
        // The mirrored case subtracts y_s: with b_o = 100, +22 mirrored and -22 unmirrored both
        // give -72.
        return mirror != 0 ? -p.b_o / 2.0 - y_s : -p.b_o / 2.0 + y_s;
    case PROFILE_C:
    case PROFILE_RHS:
    case PROFILE_TEE:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
        return -p.b_o / 2.0 + y_s;
    case PROFILE_BOX:
        // The wider plate including both overhangs sets the edge: b_u = 200 with u_u = 10 makes
        // 220, b_o = 180 with u_o = 30 makes 240, so the shift is -120.
        return -std::max(p.b_u + 2.0 * p.u_u, p.b_o + 2.0 * p.u_o) / 2.0 + y_s;
    default:
        return Is_I_Type(p.type) ? -std::max(p.b_o, p.b_u) / 2.0 + y_s : y_s;
    }
}

/// Rolled profiles whose root radii exceed their plates: the model's torsion constant misses the fillet junctions.
double Rolled_Torsion_Factor(const STEEL_PROFILE& p)
{
    if (p.rolled == 0)
        return 1.0;
    const double plate = Get_Max_Profile_Thickness(&p);
    switch (p.type) {
    case PROFILE_ANGLE:
        return std::max(p.t_fo, p.t_w) < p.r_o ? 0.99 : 1.0;
    case PROFILE_C:
    case PROFILE_TEE:
    case PROFILE_U:
    case PROFILE_HALF_I:
        return std::max(p.t_fo, p.t_w) < p.r_o ? 1.12 : 1.0;
    case PROFILE_Z:
        return std::max(p.t_fo, p.t_w) < std::max(p.r_o, p.r_u) ? 1.12 : 1.0;
    default:
        return Is_I_Type(p.type) && plate < std::max(p.r_o, p.r_u) ? 1.3 : 1.0;
    }
}

void Store_Analysed_Values(const STEEL_PROFILE& p, int mirror, PROFILE_VALUES& v)
{
    const VIRE_SECTION_VALUES& s = Cur_VIRE_Section.values;
    v.A = s.A * cm2;
    v.y_s = Shift_Centroid_y(p, s.y_s * cm, mirror);
    v.z_s = s.z_s * cm;
    // Shift_Centroid_y has no case for round shapes and would return the model's y_s unshifted, so
    // the centroid is set from the diameter.
    if (p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS) {
        v.y_s = -p.h / 2.0;
        v.z_s = p.h / 2.0;
    }
    v.I_y = s.I_y * cm4;
    v.I_z = s.I_z * cm4;
    v.I_yz = s.I_yz * cm4;
    v.I_T = s.I_T * cm4 * Rolled_Torsion_Factor(p);
    v.I_w = s.I_w * cm6;
    v.alpha = s.alpha * Degrees_per_Radian;
    // A difference of two model coordinates does not depend on the origin, so the edge shift is
    // not applied here.
    v.y_M = (s.y_M - s.y_s) * cm;
    v.z_M = (s.z_M - s.z_s) * cm;
    for (double* value : {&v.A, &v.y_s, &v.z_s, &v.y_M, &v.z_M, &v.I_y, &v.I_z, &v.I_yz, &v.I_T, &v.I_w, &v.alpha})
        *value = Zero_if_Small(*value);
}

/// W_pl,y and W_pl,z: from the parts list of the plain standard shape (exact with its fillets), else from the limit
/// states of the analysed section about y and z. False when those cannot be found.
bool Store_Plastic_Moduli(STEEL_PROFILE& p, bool plain)
{
    PROFILE_VALUES& v = p.values;
    if (plain) {
        Calc_Profile_Plastic_Moduli(&p, &v.W_pl_y, &v.W_pl_z);
    } else {
        constexpr double mm3_per_cm3 = 1000.0;
        VIRE_PLASTIC_ROWS rows;
        // A negative modulus counts as not found; returning here leaves both plastic moduli of the
        // profile unwritten.
        if (Calc_VIRE_Plastic_Moduli(&rows) == 0 || rows.row[0].W < 0.0 || rows.row[1].W < 0.0)
            return false;
        v.W_pl_y = rows.row[0].W * mm3_per_cm3;
        v.W_pl_z = rows.row[1].W * mm3_per_cm3;
    }
    v.W_pl_y = Zero_if_Small(v.W_pl_y);
    v.W_pl_z = Zero_if_Small(v.W_pl_z);
    return true;
}

} // namespace

void Set_Plastic_Moduli_Flag(int flag)
{
    Plastic_Moduli_Flag = flag;
}

int Get_Plastic_Moduli_Flag()
{
    return Plastic_Moduli_Flag;
}

int Calc_General_Section_Values(STEEL_PROFILE* profile, int mirror)
{
    return Calc_General_Section_Values(profile, nullptr, nullptr, mirror, 0, nullptr);
}

int Calc_General_Section_Values(STEEL_PROFILE* profile, const STIFFENER_SET* stiffeners, const OPENING_SET* openings,
                                int mirror, int point_count, PROFILE_STRESS_POINT* points)
{
    if (profile == nullptr || profile->kind == PROFILE_EDITOR)
        return 1;
    STEEL_PROFILE& p = *profile;
    PROFILE_VALUES& v = p.values;
    if (points == nullptr)
        point_count = 0;
    Clear_General_Values(v);
    Build_VIRE_Model_of_Profile(&p, stiffeners, openings, mirror, point_count, points);
    // The analysis runs even when a closed form follows, so the current section matches this
    // profile and its status can be returned.
    const int status = Calc_VIRE_Section();
    const double longer = std::max(p.h, p.t_w), shorter = std::min(p.h, p.t_w);
    const bool plain = stiffeners == nullptr && openings == nullptr;
    bool closed_form = false;
    if (p.type == PROFILE_FLAT && plain && shorter > 0.0 && longer / shorter < Compact_Flat_Bar_Ratio) {
        Set_Flat_Bar_Values(p, v);
        closed_form = true;
    } else if (p.type == PROFILE_ROUND_BAR) {
        Set_Round_Bar_Values(p, v);
        closed_form = true;
    }
    // With stress points the function goes on, and the analysed values then overwrite the closed
    // forms.
    if (closed_form && point_count == 0)
        return status;
    int result = 0;
    // The area is still in cm² here, so the limit is 0.1 mm²; it is tested first and gives 1
    // whatever the status.
    if (Cur_VIRE_Section.values.A < Small) {
        result = 1;
    } else if (status != 0) {
        result = status;
    } else {
        Store_Analysed_Values(p, mirror, v);
        if (Plastic_Moduli_Flag != 0 && !Store_Plastic_Moduli(p, plain))
            result = 1;
    }
    // Entries with a negative id are skipped. Values stored above remain in the profile even when
    // this check returns 1.
    for (int i = 0; i < point_count; ++i) {
        if (points[i].id >= 0 && points[i].line_id == 0)
            return 1; // a point in an opening or off the plates
    }
    return result;
}
