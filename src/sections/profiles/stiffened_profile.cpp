// Section values of a stiffened profile as an output-list text, and stresses at its stress points.

#include "sections/profiles/stiffened_profile.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "sections/thin_walled/stress_points.h"

#include <algorithm>
#include <cmath>

// Works out the section values of a profile with stiffeners and openings, prints them as
// output-list text and calculates stresses at chosen points. Stress work runs in two phases
// through one entry point: a call without forces fills this table with the unit stresses of each
// point, and later calls with forces combine those entries into stresses. The table is global and
// holds one stiffened profile at a time, so preparing another replaces the entries the first would
// need.
VIRE_STRESS_POINT Profile_Stress_Point_Table[Stress_Point_Slots];

namespace {

constexpr double mm_per_cm = 10.0;
constexpr double Least_Force = 0.001;
constexpr double Least_Plastic_Modulus = 0.1; ///< mm³

// A null text suppresses the message; callers report the failure through their return value as
// well.
void Write_Failure(std::FILE* text, const char* what)
{
    if (text != nullptr) {
        Write_OLI_Text(text, "%s%s %s\n", OLI_Line_Prefix, what, Get_Red_Alarm_Mark());
    }
}

} // namespace

void Init_Stiffened_Profile(STIFFENED_PROFILE* stiffened)
{
    if (stiffened == nullptr) {
        return;
    }
    *stiffened = STIFFENED_PROFILE{};
    // Value initialisation alone is not enough: this also sets the blank-filled name and the run's
    // profile-manager flag.
    Init_Profile(&stiffened->profile);
    for (STIFFENER_SET& set : stiffened->stiffeners) {
        Init_Profile(&set.profile);
        set.side = 0;
    }
    for (PROFILE_STRESS_POINT& point : stiffened->points) {
        point = PROFILE_STRESS_POINT{};
        // The member default of -1 marks an empty slot; 0 makes the slot count as used once
        // point_count covers it.
        point.id = 0;
    }
}

void Clear_Profile_Forces(PROFILE_FORCES* forces)
{
    if (forces != nullptr) {
        *forces = PROFILE_FORCES{};
    }
}

int Write_Section_Values_Text(STIFFENED_PROFILE* stiffened, STEEL_PROFILE* profile, std::FILE* text, int detail,
                              int plastic)
{
    if (stiffened == nullptr || profile == nullptr) {
        return 1;
    }
    // A non-zero check result goes back unchanged and without text, so callers can tell it from
    // the 1 returned below.
    const int checked = Check_Profile(profile, nullptr, 0, "");
    if (checked != 0) {
        return checked;
    }
    // Kept before the general calculation updates y_s. With -100.0 here and -103.5 afterwards, the
    // printed shift is -3.5 mm.
    const double plain_y_s = profile->values.y_s;
    if (Calc_General_Section_Values(profile, stiffened->stiffeners, stiffened->openings, stiffened->mirror, 0,
                                    nullptr) != 0) {
        Write_Failure(text, "Querschnittswerte nicht ermittelbar");
        return 1;
    }
    // The values are already in the profile here, so a null text or detail 0 serves callers that
    // only want the numbers.
    if (text == nullptr || detail <= 0) {
        return 0;
    }
    const PROFILE_VALUES& v = profile->values;
    Write_OLI_Text(text, "%s", OLI_Line_Prefix);
    if (detail == 1) {
        Write_OLI_Text(text, "Querschnittswerte");
        Write_OLI_Text(text, ": ");
    } else {
        Write_OLI_Text(text, "╬_");
        Write_OLI_Text(text, "Querschnittswerte");
        Write_OLI_Text(text, "\n%s", OLI_Line_Prefix);
    }
    // The y shift is that of the centroid caused by the stiffeners and openings.
    Write_OLI_Text(text,
                   "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf "
                   "cm╬/4╬r\n",
                   v.A * 0.01, v.z_s, v.I_y * 0.0001, v.y_s - plain_y_s, v.I_z * 0.0001);
    // One modulus above the limit is enough to print both.
    if (plastic != 0 && (v.W_pl_y > Least_Plastic_Modulus || v.W_pl_z > Least_Plastic_Modulus)) {
        Write_OLI_Text(text, "%s", OLI_Line_Prefix);
        Write_OLI_Text(text, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r", v.W_pl_y * 0.001,
                       v.W_pl_z * 0.001);
        Write_OLI_Text(text, "\n");
    }
    return 0;
}

namespace {

/// Prepares the unit stresses of every stress point on the analysed model.
int Prepare_Stress_Points(STIFFENED_PROFILE& s, std::FILE* text)
{
    // Checked before any loop, because the count indexes both the points and the table, each with
    // 50 slots.
    if (s.point_count > Most_Stress_Points) {
        Write_Failure(text, "max. Anzahl Spannungspunkte überschritten");
        return 1;
    }
    for (const STIFFENER_SET& set : s.stiffeners) {
        if (set.count > Most_Stiffeners) {
            Write_Failure(text, "max. Anzahl Steifen überschritten");
            return 1;
        }
    }
    const int count = std::max(s.point_count, 0);
    // Clears stresses of earlier forces, since evaluation with negligible forces returns without
    // writing any.
    for (int i = 0; i < count; ++i) {
        s.points[i].sigma = s.points[i].tau = s.points[i].sigma_v = 0.0;
    }
    // Must run before the loop below, which needs the line_id that the model assigns to each
    // point.
    if (Calc_General_Section_Values(&s.profile, s.stiffeners, s.openings, s.mirror, count, s.points) != 0) {
        Write_Failure(text, "Querschnittswerte nicht ermittelbar");
        return 1;
    }
    int result = 0;
    for (int i = 0; i < count; ++i) {
        Profile_Stress_Point_Table[i] = VIRE_STRESS_POINT{};
        const PROFILE_STRESS_POINT& point = s.points[i];
        // Here 0 means failure, unlike the calls above. Coordinates go in as cm, so y = -140 mm
        // becomes -14. A failing point sets the result to 1, but the remaining points are still
        // prepared.
        if (point.id >= 0 && Calc_VIRE_Stress_Point(point.line_id, point.y / mm_per_cm, point.z / mm_per_cm, 0,
                                                    Point_from_Centroid, 0.0, 0.0, 0, 0.0, Point_from_Shear_Centre, 0.0,
                                                    0.0, &Profile_Stress_Point_Table[i]) == 0) {
            result = 1;
        }
    }
    return result;
}

/// The stresses of the forces at every prepared point, N/mm².
int Evaluate_Stress_Points(STIFFENED_PROFILE& s, const PROFILE_FORCES& f)
{
    if (std::fabs(f.N) < Least_Force && std::fabs(f.M_y) < Least_Force && std::fabs(f.V_z) < Least_Force &&
        std::fabs(f.M_z) < Least_Force && std::fabs(f.V_y) < Least_Force && std::fabs(f.M_x) < Least_Force) {
        return 0;
    }
    // N and V in kN, moments in kNcm; torsion, bimoment and warping torsion take no part.
    const VIRE_FORCES forces{f.N * 0.001, f.M_y * 0.0001, f.M_z * 0.0001, f.V_y * 0.001, f.V_z * 0.001, 0.0, 0.0, 0.0};
    // The points and their count must be those of the last preparation, as entry i of the table
    // belongs to point i.
    const int count = std::min(std::max(s.point_count, 0), Stress_Point_Slots);
    for (int i = 0; i < count; ++i) {
        PROFILE_STRESS_POINT& point = s.points[i];
        if (point.id < 0) {
            continue;
        }
        double out[3] = {};
        if (Calc_Stress_Point_Stresses(&Profile_Stress_Point_Table[i], &forces, out) == 0) {
            // Points before the failing one already carry the new stresses; the later ones keep
            // their previous values.
            return 1;
        }
        // Forces in kN and lengths in cm give kN/cm², so 23.5 becomes 235 N/mm².
        constexpr double N_per_mm2_per_kN_per_cm2 = 10.0;
        point.sigma = out[0] * N_per_mm2_per_kN_per_cm2;
        point.tau = out[1] * N_per_mm2_per_kN_per_cm2;
        point.sigma_v = out[2] * N_per_mm2_per_kN_per_cm2;
    }
    return 0;
}

} // namespace

int Calc_Profile_Stress_Points(STIFFENED_PROFILE* stiffened, const PROFILE_FORCES* forces, std::FILE* text)
{
    if (stiffened == nullptr) {
        return 1;
    }
    // Prepare once with null forces, then call once per load combination; the text is used only
    // while preparing.
    return forces == nullptr ? Prepare_Stress_Points(*stiffened, text) : Evaluate_Stress_Points(*stiffened, *forces);
}
