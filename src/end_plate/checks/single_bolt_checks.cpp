#include "end_plate/checks/single_bolt_checks.h"

#include "base/rounding.h"

#include "connections/bolts/bearing_connection.h"
#include "connections/bolts/bolted_lap_joint.h"
#include "connections/bolts/resistance_conventions.h"
#include "connections/bolts/shear_connection.h"
#include "connections/bolts/tension_connection.h"
#include "geometry/scalar_routines.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// EN 1993-1-2, D.1: in the fire situation every resistance of the bolt, its bearing included, is the one at 20 °C
/// times k_b,θ γ_M2/γ_M,fi. Scaling the resistance keeps the cold rules: reduced strengths would move the bolt to a
/// weaker class with other factors (α_v 0.6 instead of 0.5 for a 10.9 bolt).
double Fire_Factor(const BOLT_CHECK_SETTINGS& settings)
{
    return Fire_Resistance_Factor(settings, settings.Bolt_Fire_Factor);
}

/// A slip-resistant bolt has slipped in fire and carries as a bearing-type bolt (EN 1993-1-2, D.1.1).
FASTENER Bolt_for_Check(const FASTENER& bolt, const BOLT_CHECK_SETTINGS& settings)
{
    FASTENER copy;
    Copy_Fastener(&bolt, &copy);
    if (settings.Fire != 0) {
        copy.Slip_Resistant = 0;
    }
    return copy;
}

STEEL_PLATE Plate_for_Check(const STEEL_PLATE& plate)
{
    STEEL_PLATE copy;
    Copy_Plate(&plate, &copy);
    return copy;
}

/// The list of the detailed connection texts: only from detail 2.
std::FILE* Detail_List(std::FILE* list, int detail)
{
    return detail >= 2 ? list : nullptr;
}

/// The connection gives no bearing resistance: a bolt failed, or the field has none.
bool Bearing_Calculation_Failed(const BEARING_CONNECTION_TERMS& terms)
{
    return terms.Bolt_Failed || terms.Resistance <= Negligible_Value;
}

/// The validation's findings of a refused connection, and the line that its data are refused.
void Write_Refusal(const VALIDATION_NOTES& notes, std::FILE* list)
{
    Write_Validation_Notes(notes, list, 0);
    Write_OLI_Data_Check_Error_Line(list, "");
}

void Write_Refusal(const BEARING_CONNECTION_FINDINGS& findings, std::FILE* list)
{
    Write_Bearing_Connection_Findings(findings, list, 0);
    Write_OLI_Data_Check_Error_Line(list, "");
}

/// The decimals of a distance along or across the force: one for a distance of the input (45.0 mm), up to four for
/// one that the force's direction derives (113.1371 mm on the diagonal), so that α_d and k_1 follow from it.
int Distance_Places(double distance)
{
    constexpr int fewest = 1, most = 4;
    return Exact_Decimals(distance, fewest, most);
}

/// "p = 0.0 mm" would read as a distance: a pitch without a bolt in that direction is "kein Nachbar".
void Write_Pitch(const char* name, double p, std::FILE* list)
{
    if (p > 0.0) {
        Write_OLI_Text(list, ",  %s = %.*lf mm", name, Distance_Places(p), p);
    } else {
        Write_OLI_Text(list, ",  %s: kein Nachbar", name);
    }
}

void Write_Bearing_Geometry(const BOLT_BEARING_GEOMETRY& geometry, std::FILE* list)
{
    Write_OLI_Text(list, "%sbezogen auf die Kraftrichtung: ╬te╬\\1╬r = %.*lf mm,  e╬\\2╬r = %.*lf mm", OLI_Line_Prefix,
                   Distance_Places(geometry.E1), geometry.E1, Distance_Places(geometry.E2), geometry.E2);
    Write_Pitch("p╬\\1╬r", geometry.P1, list);
    Write_Pitch("p╬\\2╬r", geometry.P2, list);
    Write_OLI_Text(list, "\n");
}

/// The bearing resistance in fire. Bearing is a resistance of the bolt and takes k_b,θ γ_M2/γ_M,fi (EN 1993-1-2,
/// D.1); a block torn out of the plate (EN 1993-1-8 3.10.2) is a failure of the plate, as punching is: its faces take
/// the plate's f_y,θ and f_u,θ with γ_M,fi in place of γ_M0 and γ_M2. Scaling the cold block by k_b,θ γ_M2/γ_M,fi
/// would give its shear faces γ_M2/γ_M0 = 1.25 times f_y,θ below 400 °C.
double Fire_Bearing_Resistance(const BOLTED_BEARING_CONNECTION& connection, const BEARING_CONNECTION_RULES& rules,
                               const BOLT_CHECK_SETTINGS& settings, BOLT_BEARING_RESULT& result)
{
    result.Fire_Bearing = Fire_Factor(settings) * result.Terms.Bearing_Sum;
    if (!result.Terms.Block_Checked) {
        return result.Fire_Bearing;
    }
    BOLTED_BEARING_CONNECTION hot = connection;
    result.F_y_Fire = hot.Plate.Material.Fy *= settings.Plate_Yield_Fire_Factor;
    result.F_u_Fire = hot.Plate.Material.Fu *= settings.Plate_Fire_Factor;
    hot.Gamma_M2 = settings.Gamma_M_fi;
    BEARING_CONNECTION_RULES hot_rules = rules;
    hot_rules.Gamma_M0 = settings.Gamma_M_fi;
    const BEARING_CONNECTION_TERMS terms = Bearing_Connection_Terms(hot, hot_rules);
    if (terms.Bolt_Failed || terms.Block_Failed) {
        return 0.0; // no resistance
    }
    result.Fire_Block = terms.Block_Minimum;
    return std::min(result.Fire_Bearing, result.Fire_Block);
}

/// Bearing under the resultant T: |T| / F_b,Rd, or -1 when the check is not possible.
double Check_Bearing_along_Force(double T, const BOLT_CHECK_SETTINGS& settings, BOLT_BEARING_RESULT& result)
{
    BOLTED_BEARING_CONNECTION connection = result.Connection;
    if (BEARING_CONNECTION_FINDINGS findings = Find_Bearing_Connection_Errors(connection); findings.Result != 0) {
        result.Invalid = true;
        result.Refusal = std::move(findings);
        return Failed_Utilisation;
    }
    BEARING_CONNECTION_RULES rules;
    rules.Later_Edition = settings.Later_Edition;
    rules.Gamma_M0 = settings.Gamma_M0;
    result.Terms = Bearing_Connection_Terms(connection, rules);
    if (Bearing_Calculation_Failed(result.Terms)) {
        return Failed_Utilisation;
    }
    result.F_b_Rd =
        settings.Fire != 0 ? Fire_Bearing_Resistance(connection, rules, settings, result) : result.Terms.Resistance;
    if (result.F_b_Rd <= Negligible_Value) {
        return Failed_Utilisation;
    }
    return Snap_Utilisation(std::fabs(T) / result.F_b_Rd);
}

/// F_tp,t,Rd = min(F_t,t,Rd, B_p,t,Rd) from the parts at 20 °C that the connection check formed: the bolt's tension
/// takes k_b,θ (EN 1993-1-2, D.1.2), punching is a failure of the plate and takes the plate's f_u,θ/f_u, B_p,Rd being
/// proportional to f_u (EN 1993-1-8 Table 3.4).
double Fire_Tension_Resistance(const BOLTED_TENSION_CONNECTION& connection, const BOLT_CHECK_SETTINGS& settings,
                               BOLT_TENSION_RESULT& result)
{
    result.B_p_Rd = connection.B_p_Rd;
    double resistance = Fire_Resistance_Factor(settings, settings.Plate_Fire_Factor) * result.B_p_Rd;
    if (connection.Check_Tension != 0) {
        result.F_t_Rd = connection.F_t_Rd;
        resistance = std::min(resistance, Fire_Factor(settings) * result.F_t_Rd);
    }
    return resistance;
}

} // namespace

double Fire_Resistance_Factor(const BOLT_CHECK_SETTINGS& settings, double k)
{
    if (settings.Fire == 0) {
        return 1.0;
    }
    constexpr double least_gamma = 0.001;
    return settings.Gamma_M_fi < least_gamma ? 0.0 : k * settings.Gamma_M2 / settings.Gamma_M_fi;
}

double Snap_Utilisation(double U)
{
    // A NaN or infinite ratio (0/0, a resistance of 0, the root of a negative number) is no utilisation: every
    // comparison with 1 would let it pass, so it becomes the value of a check that was not possible.
    if (!std::isfinite(U)) {
        return Failed_Utilisation;
    }
    return Judged_Utilisation(U);
}

double Running_Maximum(double r, double u, double failure_threshold)
{
    // A NaN is neither greater nor below anything and would silently drop out of the maximum.
    if (!std::isfinite(r) || !std::isfinite(u)) {
        return Failed_Utilisation;
    }
    if (r > Part_Failure_Threshold && (u > r || u < failure_threshold)) {
        return u;
    }
    return r;
}

BOLT_SHEAR_RESULT Check_Bolt_Shear(const FASTENER& bolt, const BOLT_CHECK_SETTINGS& settings, double T, double F_t,
                                   bool has_tension, double F_t_Ed)
{
    BOLT_SHEAR_RESULT result;
    BOLTED_SHEAR_CONNECTION& setup = result.Connection;
    Init_Bolted_Shear_Connection(&setup);
    setup.Use_Eurocode_Values = 0;
    setup.Gamma_M2 = settings.Gamma_M2;
    setup.Gamma_M3 = settings.Gamma_M3;
    setup.Fastener = Bolt_for_Check(bolt, settings);
    // In fire the bolt has slipped and is a bearing-type bolt, with the tension interaction of Table 3.4.
    result.Slip = setup.Fastener.Slip_Resistant != 0 ? 1 : 0;
    setup.Bolt_Count = 1;
    setup.Thread_Options = settings.Thread_in_Shear_Plane != 0 ? SHEAR_THREADS_IN_PLANE : 0;
    setup.Has_Tension = has_tension ? 1 : 0;
    setup.F_t_Ed = F_t_Ed; // the applied tension reduces the slip resistance (EN 1993-1-8 (3.8a))
    BOLTED_SHEAR_CONNECTION connection = setup;
    if (VALIDATION_NOTES notes; Find_Shear_Connection_Errors(connection, notes) != 0) {
        result.Invalid = true;
        result.Refusal = std::move(notes);
        result.Failed = 1;
    } else {
        result.Terms = Shear_Connection_Terms(connection, settings.Later_Edition);
        result.Failed = result.Terms.Result != 0 ? 1 : 0;
    }
    result.F_v_Rd = Fire_Factor(settings) * result.Terms.Shear_Resistance;
    result.F_t_Rd = Fire_Factor(settings) * result.Terms.Tension_Resistance;
    // A shear force without a shear resistance is a failure, not a utilisation of 0.
    if (result.Failed == 0 && result.F_v_Rd <= Negligible_Value) {
        result.Failed = 1;
    }
    if (result.Failed != 0) {
        result.U_v = result.U_vt = Failed_Utilisation;
        return result;
    }
    result.U_v = Snap_Utilisation(T / result.F_v_Rd);
    if (result.Slip != 0) {
        result.U_vt = result.U_v; // category C: F_v,Ed <= F_s,Rd, the tension already in F_s,Rd (Table 3.2)
        return result;
    }
    result.U_t_Ratio = result.F_t_Rd > Negligible_Value ? Snap_Utilisation(F_t / result.F_t_Rd) : 0.0;
    double u_t = result.U_t_Ratio;
    if (settings.Plastic_Bolts != 0 && u_t > 1.0) {
        u_t = 1.0; // the plastic FE model limits the bolt force; its tension is judged by punching alone
    }
    if (result.U_v > 0.0 && u_t > 0.0) {
        result.U_t = u_t;
        result.U_vt = Snap_Utilisation(result.U_v + u_t / Shear_Tension_Interaction_Divisor);
    } else {
        result.U_vt = result.U_v;
    }
    return result;
}

BOLT_BEARING_RESULT Check_Bolt_Bearing(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, const BOLT_BEARING_GEOMETRY& geometry,
                                       double T_y, double T_z)
{
    BOLT_BEARING_RESULT result;
    result.Geometry = geometry;
    BOLTED_BEARING_CONNECTION& setup = result.Connection;
    Init_Bolted_Bearing_Connection(&setup);
    setup.Use_Eurocode_Values = 0;
    setup.Gamma_M2 = settings.Gamma_M2;
    setup.Fastener = Bolt_for_Check(bolt, settings);
    setup.Plate = Plate_for_Check(plate);
    setup.Rows = 1;
    setup.Bolts_per_Row = 1;
    setup.Packing_Thickness = 0.0;
    // The connection applies the rule to a bolt without p1; another row beside the bolt's line lifts it.
    setup.Single_Row_Rule = geometry.One_Row ? 1 : 0;
    setup.Shear_Planes = 1;
    setup.E1 = geometry.E1;
    setup.E2 = geometry.E2;
    setup.P1 = geometry.P1;
    setup.P2 = geometry.P2;
    setup.P2_Staggered = geometry.P2_Staggered ? 1 : 0;
    setup.Row_Bolts = geometry.Row_Bolts;
    setup.Row_Net_Length = geometry.Row_Net_Length;
    setup.Row_Offsets = geometry.Row_Offsets;
    setup.Field_Blocks = geometry.Field_Blocks;
    setup.Staggered_Bolts = geometry.Staggered_Bolts;
    setup.Staggered_Net_Length = geometry.Staggered_Net_Length;
    setup.Staggered_Term = geometry.Staggered_Term;
    const double T = std::hypot(T_y, T_z);
    result.T = T;
    if (T > Negligible_Value) {
        result.Checked = true;
        result.U_b = Check_Bearing_along_Force(T, settings, result);
        if (!Bearing_Calculation_Failed(result.Terms)) {
            result.Least_Bearing = result.Terms.Bearing_Sum;
        }
    }
    if (result.U_b < Part_Failure_Threshold) {
        result.Failed = 1;
        result.U_b = Failed_Utilisation;
    }
    return result;
}

BOLT_TENSION_RESULT Check_Bolt_Tension(const FASTENER& bolt, const STEEL_PLATE& plate,
                                       const BOLT_CHECK_SETTINGS& settings, double F_t, bool /*with_shear*/)
{
    BOLT_TENSION_RESULT result;
    BOLTED_TENSION_CONNECTION& setup = result.Connection;
    Init_Bolted_Tension_Connection(&setup);
    setup.Use_Eurocode_Values = 0;
    setup.Gamma_M2 = settings.Gamma_M2;
    setup.Fastener = Bolt_for_Check(bolt, settings);
    setup.Bolt_Count = 1;
    setup.Plate = Plate_for_Check(plate);
    setup.Check_Punching = 1;
    setup.Check_Tension = settings.Plastic_Bolts != 0 ? 0 : 1;

    result.F_t = F_t;
    BOLTED_TENSION_CONNECTION connection = setup;
    VALIDATION_NOTES notes;
    const int invalid = Find_Tension_Connection_Errors(connection, notes);
    // The category of the bolt as its shear check names it (EN 1993-1-8 Table 3.2): E when preloaded, else D.
    connection.Category = connection.Fastener.Preloaded != 0 ? CATEGORY_E : CATEGORY_D;
    if (invalid != 0) {
        result.Invalid = true;
        result.Refusal = std::move(notes);
        result.Failed = 1;
    } else {
        result.Terms = Tension_Connection_Terms(connection, settings.Later_Edition);
        connection.Resistance = result.Terms.Resistance;
        connection.F_t_Rd = result.Terms.F_t_Rd;
        connection.B_p_Rd = result.Terms.B_p_Rd;
        result.Failed = result.Terms.Resistance <= Negligible_Value ? 1 : 0;
    }
    result.F_tp_Rd = settings.Fire != 0 && result.Failed == 0 ? Fire_Tension_Resistance(connection, settings, result)
                                                              : connection.Resistance;
    if (result.Failed == 0 && result.F_tp_Rd <= Negligible_Value) {
        result.Failed = 1;
    }
    if (result.Failed != 0) {
        result.U_tp = Failed_Utilisation;
    } else {
        result.U_tp = Snap_Utilisation(F_t / result.F_tp_Rd);
    }
    if (settings.Plastic_Bolts != 0) {
        // The elastic tension utilisation: tension of the bolt alone.
        BOLTED_TENSION_CONNECTION elastic = connection;
        elastic.Check_Tension = 1;
        elastic.Check_Punching = 0;
        const TENSION_CONNECTION_TERMS own = Tension_Connection_Terms(elastic, settings.Later_Edition);
        const bool ok = own.Resistance > Negligible_Value;
        result.Own_F_t_Rd = Fire_Factor(settings) * own.Resistance;
        result.U_t =
            ok && result.Own_F_t_Rd > Negligible_Value ? Snap_Utilisation(F_t / result.Own_F_t_Rd) : Failed_Utilisation;
    }
    return result;
}

TWO_MM_CLEARANCE_RULE Two_mm_Clearance_Rule(const BOLT_SHEAR_RESULT& shear, const BOLT_BEARING_RESULT& bearing)
{
    TWO_MM_CLEARANCE_RULE rule;
    const FASTENER& bolt = shear.Connection.Fastener;
    // A slip-resistant bolt's F_v_Rd holds its slip resistance; a check that failed has failed the bolt already.
    if (shear.Slip != 0 || shear.Failed != 0 || bearing.Failed != 0 || bolt.Kind != FASTENER_BOLT ||
        Calc_Shear_Reduction_Factor(bolt, nullptr) != 1) {
        return rule;
    }
    rule.F_v_Rd = shear.Terms.Shear_Resistance;
    rule.F_b_Rd = bearing.Least_Bearing;
    rule.Applies = rule.F_v_Rd > Negligible_Value && rule.F_b_Rd > Negligible_Value;
    rule.Met = !rule.Applies || rule.F_v_Rd >= rule.F_b_Rd;
    return rule;
}

void Write_Two_mm_Clearance_Rule(int k, const TWO_MM_CLEARANCE_RULE& rule, std::FILE* list)
{
    if (list == nullptr || rule.Met) {
        return;
    }
    Write_OLI_Text(list,
                   "%sSchraube %d: F╬\\v,Rd╬r = %.2lf kN < F╬\\b,Rd╬r = %.2lf kN: 2 mm Lochspiel bei M12/M14 nach "
                   "EN 1993-1-8, 3.6.1(5) nicht zulässig %s\n",
                   OLI_Line_Prefix, k, rule.F_v_Rd * Kilo, rule.F_b_Rd * Kilo, Get_Red_Alarm_Mark());
}

void Write_Bolt_Shear_Check(const BOLT_SHEAR_RESULT& shear, std::FILE* list, int detail)
{
    if (shear.Invalid) {
        Write_Refusal(shear.Refusal, list);
        return;
    }
    Write_Shear_Connection_Terms(shear.Terms, Detail_List(list, detail), detail);
    if (shear.Terms.Result != 0) {
        Write_OLI_Calculation_Error_Line(list, "");
    }
}

void Write_Bolt_Bearing_Check(const BOLT_BEARING_RESULT& bearing, std::FILE* list, int detail)
{
    if (!bearing.Checked) {
        return;
    }
    if (list != nullptr) {
        Write_Bearing_Geometry(bearing.Geometry, list);
    }
    if (bearing.Invalid) {
        Write_Refusal(bearing.Refusal, list);
        return;
    }
    Write_Bearing_Connection_Terms(bearing.Terms, Detail_List(list, detail), detail);
    if (Bearing_Calculation_Failed(bearing.Terms)) {
        Write_OLI_Calculation_Error_Line(list, "");
    }
}

void Write_Bolt_Tension_Check(const BOLT_TENSION_RESULT& tension, std::FILE* list, int detail)
{
    if (tension.Invalid) {
        Write_Refusal(tension.Refusal, list);
        return;
    }
    Write_Tension_Connection_Terms(tension.Terms, Detail_List(list, detail), detail);
    if (tension.Terms.Resistance <= Negligible_Value) {
        Write_OLI_Calculation_Error_Line(list, "");
    }
}
