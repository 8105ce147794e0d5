#include "connections/welds/welded_lap_joint_validation.h"

#include "connections/welds/weld_check.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Tolerance = 0.001;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

/// Puts the throat back on every exit of the validation.
struct THROAT_GUARD
{
    WELD& Weld;
    double Throat;
    ~THROAT_GUARD() { Weld.Throat = Throat; }
};

/// The penetration depth may not reach beyond the weld's root geometry, nor across half the plate of a pair.
void Limit_Penetration(WELDED_LAP_JOINT& j)
{
    WELD& w = j.Weld;
    constexpr double given = 0.1;
    if (w.Kind != WELD_FILLET || w.Penetration_Depth <= given || j.Packing_Plate != 0) {
        return;
    }
    const double a = w.Throat, theta = Radians(w.Opening_Angle);
    auto limit = [&](double bound) {
        if (bound > given && bound < w.Penetration_Depth) {
            w.Penetration_Depth = bound;
        }
    };
    const double sin_opposite = std::sin(std::numbers::pi - theta);
    if (sin_opposite != 0.0) {
        limit(a / std::cos(theta / 2.0) - a * std::sin(theta / 2.0) / sin_opposite);
    }
    if (j.Weld_Side == WELD_BOTH_SIDES) {
        const double t2 = j.Plate_2.T;
        constexpr double thin_limit = 15.0, thin_deduction = 3.0, factor = 0.2, min_rest = 0.2;
        const double dt = t2 <= thin_limit ? thin_deduction : factor * t2;
        if (t2 - dt > min_rest && (t2 - dt) / 2.0 < w.Penetration_Depth) {
            w.Penetration_Depth = (t2 - dt) / 2.0;
        }
        const double phi = (std::numbers::pi - theta) / 2.0;
        if (std::sin(theta) != 0.0) {
            limit(a / std::cos(phi) - a * std::sin(phi) / std::sin(theta));
        }
    }
}

/// A full-penetration butt weld's throat is the plate it joins (each side t/2 of a weld on both sides).
void Set_Full_Butt_Throat(WELDED_LAP_JOINT& j, std::FILE* list, int list_all)
{
    WELD& w = j.Weld;
    const double t1 = j.Plate_1.T, t2 = j.Plate_2.T;
    const bool text = list != nullptr && list_all != 0;
    if (w.Opening_Angle >= Tolerance) {
        w.Throat = j.Weld_Side > WELD_BOTH_SIDES ? t2 : t2 / 2.0;
        if (text) {
            Write_OLI_Text(list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix, t2);
        }
    } else {
        w.Throat = std::min(t1, t2);
        if (text) {
            Write_OLI_Text(list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", OLI_Line_Prefix,
                           w.Throat);
        }
    }
}

/// A detailing rule "value >= minimum" with its line, marks and message.
bool Check_Minimum(std::FILE* list, int show_messages, int list_all, bool violated, const char* line, double value,
                   const char* sign, double minimum, const char* message)
{
    if (list != nullptr && (violated || list_all != 0)) {
        Write_OLI_Text(list, line, OLI_Line_Prefix, value, sign, minimum);
        Write_OLI_Text(list, "  %s\n", violated ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (violated && show_messages != 0) {
        PrintMessage(message, value, minimum);
    }
    return violated;
}

/// EN 1993-1-8 4.3.5: slot width at least 4 t; plug holes at least t + 8 mm, plugs as thick as the plate up to
/// 16 mm, at least 16 mm or t/2 above.
int Check_Hole_Rules(const WELDED_LAP_JOINT& j, std::FILE* list, int show_messages, int list_all)
{
    const WELD& w = j.Weld;
    const double t1 = j.Plate_1.T, d = w.Hole_Diameter, a = w.Throat;
    int result = 0;
    if (w.Kind == WELD_SLOT) {
        const double d_min = 4.0 * t1;
        char line[128];
        std::snprintf(line, sizeof line, "%%sLochdurchmesser d = %%.1lf mm %%s 4%st = %%.1lf mm", OLI_Times_Sign);
        result |= Check_Minimum(list, show_messages, list_all, d < d_min - Tolerance, line, d,
                                Get_Compare_Sign_LE(float(d), float(d_min)), d_min,
                                "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm")
                      ? 1
                      : 0;
        return result;
    }
    if (w.Kind != WELD_PLUG) {
        return 0;
    }
    constexpr double hole_extra = 8.0, thick_plate = 16.0, very_thick_plate = 32.0;
    const double d_min = t1 + hole_extra;
    result |= Check_Minimum(list, show_messages, list_all, d < d_min - Tolerance,
                            "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", d,
                            Get_Compare_Sign_LE(float(d), float(d_min)), d_min,
                            "Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm")
                  ? 1
                  : 0;
    if (t1 > thick_plate) {
        const double a_min = t1 >= very_thick_plate ? t1 / 2.0 : thick_plate;
        const char* line = t1 > very_thick_plate
                               ? "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"
                               : "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm";
        result |= Check_Minimum(list, show_messages, list_all, a < a_min - Tolerance, line, a,
                                Get_Compare_Sign_GE(float(a), float(a_min)), a_min,
                                "Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm")
                      ? 1
                      : 0;
    } else {
        const bool violated = std::fabs(a - t1) > Tolerance;
        result |= Check_Minimum(list, show_messages, list_all, violated,
                                "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm", a,
                                violated ? "!=" : "=", t1, "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm")
                      ? 1
                      : 0;
    }
    return result;
}

/// The sides that Check_Weld sees: 1 for slot and plug welds; a weld of a pair with internal forces counts as
/// welded from both sides.
int Sides_for_Check(const WELDED_LAP_JOINT& j)
{
    const WELD& w = j.Weld;
    if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
        return WELD_LEFT;
    }
    const bool root_weld = w.Kind == WELD_FILLET || (w.Kind == WELD_BUTT && w.Full_Penetration == 0);
    if (j.Force_Input == WELD_INTERNAL_FORCES && root_weld && j.Weld_Side > WELD_BOTH_SIDES &&
        (j.Options & WELD_ECCENTRICITY) == 0) {
        return WELD_BOTH_SIDES;
    }
    return j.Weld_Side;
}

} // namespace

int Validate_Welded_Lap_Joint(WELDED_LAP_JOINT* joint, std::FILE* list, int show_messages, int list_all)
{
    if (joint == nullptr) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    WELD& w = j.Weld;
    const THROAT_GUARD guard{w, w.Throat};
    const bool shear_only = w.Kind == WELD_SLOT || w.Kind == WELD_PLUG;
    bool axial_ignored = false;
    if (shear_only) {
        axial_ignored = j.N_Ed != 0.0 || j.M_p_Ed != 0.0 || j.M_s_Ed != 0.0;
        j.Weld_Side = WELD_LEFT;
        j.Force_Input = WELD_INTERNAL_FORCES;
        j.N_Ed = j.M_p_Ed = j.M_s_Ed = 0.0;
    }
    Limit_Penetration(j);
    if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
        Set_Full_Butt_Throat(j, list, list_all);
    }
    if ((j.Options & WELD_VALIDATED_BY_CALLER) == 0) {
        const int weld_error =
            Check_Weld(&w, j.Plate_1.T, j.Plate_2.T, Sides_for_Check(j), 0, list, show_messages, "", list_all);
        const int plate_1 =
            Check_Plate(&j.Plate_1, list, show_messages, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Blech 1: ");
        const int plate_2 =
            Check_Plate(&j.Plate_2, list, show_messages, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Blech 2: ");
        if (weld_error != 0 || plate_1 != 0 || plate_2 != 0) {
            return 1;
        }
    }
    const int rules = Check_Hole_Rules(j, list, show_messages, list_all);
    if (axial_ignored && list != nullptr) {
        Write_OLI_Text(list,
                       w.Kind == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                           : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
    }
    j.Effective_Length = Calc_Effective_Weld_Length(&w, list_all != 0 ? list : nullptr);
    if (w.Kind == WELD_FILLET && (j.Options & WELD_VALIDATED_BY_CALLER) == 0) {
        Check_Effective_Weld_Length(w.Kind, w.Full_Penetration, w.Throat, j.Effective_Length, list, "", list_all);
    }
    if (rules != 0 && list != nullptr) {
        Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    return rules;
}
