/*
 * Turns the loads of a welded joint into line forces on the throat of its weld, and from these
 * into three throat stresses or one resultant line force. Weld_Throat_Forces picks a load case,
 * forms the load terms of the weld, divides them by the effective length and turns them into the
 * throat plane; the stress and resultant calculations build on it when internal forces are the
 * input. The calculations leave the joint unchanged and return a record with a status. A Store
 * function copies the record into the joint and a Write function prints it, and storing has to
 * come first.
 */
#include "connections/welds/weld_throat_forces.h"

#include "connections/welds/weld_throat_force_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>

using namespace weld_throat;

namespace {

constexpr double Millimetres_per_Metre = 1000.0;

LOAD_CASE Load_Case(const WELDED_LAP_JOINT& j)
{
    // The tests run from the special to the general. A butt weld without full penetration passes
    // the first test and is treated like a fillet weld, and the eccentricity option counts only
    // for a weld on one named side.
    const WELD& w = j.Weld;
    if (w.Kind == WELD_BUTT && w.Full_Penetration != 0) {
        return LOAD_CASE::Full_Butt;
    }
    if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
        return LOAD_CASE::Shear_Only;
    }
    if (j.Weld_Side <= WELD_BOTH_SIDES) {
        return LOAD_CASE::Shared_Pair;
    }
    return (j.Options & WELD_ECCENTRICITY) != 0 ? LOAD_CASE::Eccentric_Single : LOAD_CASE::One_of_Pair;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

WELD_LOAD_TERMS Load_Terms(const WELDED_LAP_JOINT& j)
{
    WELD_LOAD_TERMS terms;
    terms.Case = Load_Case(j);
    const double t2 = j.Plate_2.T;
    const double M_p = Millimetres_per_Metre * j.M_p_Ed; // N·mm
    // The sign is dropped because this moment loads one end of the weld more, whichever way it
    // turns.
    const double M_s = Millimetres_per_Metre * std::fabs(j.M_s_Ed);
    // Plate bending as a couple of two forces with the lever arm t2: M_p_Ed = 100 N·m is 100 000
    // N·mm, which at t2 = 10 mm gives 10 000 N. The sign is kept for the case that weighs it
    // against N. A plate without thickness gives 0 instead of a division by zero.
    const double plate_bending = t2 > 0.0 ? M_p / t2 : 0.0;
    switch (terms.Case) {
    case LOAD_CASE::Full_Butt:
        // The edge of the butt weld with the larger stress: N and the bending of the plate add.
        terms.F_N = std::fabs(j.N_Ed) + 6.0 * std::fabs(plate_bending);
        // A moment in the plane of the weld peaks at 6 M / l² per length. Weld_Throat_Forces
        // supplies both divisions by l, so B stays in N·mm.
        terms.B = 6.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    case LOAD_CASE::Shear_Only:
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    case LOAD_CASE::Shared_Pair:
        // Each weld takes half of N and one force of the couple: N_Ed = 40 000 N with a couple
        // force of 10 000 N gives 30 000 N. Two welds also halve the factor 6 of M_s to 3.
        terms.F_N = std::fabs(plate_bending) + std::fabs(j.N_Ed) / 2.0;
        terms.B = 3.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed) / 2.0;
        terms.V_s = std::fabs(j.V_s_Ed) / 2.0;
        break;
    case LOAD_CASE::One_of_Pair: {
        // Whichever side is named, the weld on which plate bending adds to N governs.
        const double plus = std::fabs(j.N_Ed / 2.0 + plate_bending), minus = std::fabs(j.N_Ed / 2.0 - plate_bending);
        // For N_Ed = 40 000 N and a couple force of 10 000 N, plus is 30 000 N and minus 10 000 N,
        // so the plus side is kept. A tie goes to plus as well.
        terms.Plus_Side = plus >= minus;
        terms.F_N = terms.Plus_Side ? plus : minus;
        terms.B = 3.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    }
    case LOAD_CASE::Eccentric_Single: {
        terms.Plus_Side = j.Weld_Side == WELD_LEFT;
        const double eccentric = j.N_Ed * t2 / 2.0;
        // N acts at half the thickness of plate 2 from the weld. With N_Ed = 40 000 N, t2 = 10 mm
        // and M_p = 100 000 N·mm the left weld keeps 200 000 - 100 000 = 100 000 N·mm, the right
        // one 300 000 N·mm.
        terms.Delta_M = terms.Plus_Side ? eccentric - M_p : eccentric + M_p;
        const double a = j.Weld.Throat;
        // Only a positive Delta_M adds to the force, and the test of a also guards the division
        // below. For 100 000 N·mm and a = 5 mm the addition is 20 000 N, so N_Ed = 40 000 N
        // becomes F_N = 60 000 N.
        terms.Eccentric_Root = terms.Delta_M > Tolerance && a > 0.0;
        terms.F_N = terms.Eccentric_Root ? std::fabs(j.N_Ed + terms.Delta_M / a) : std::fabs(j.N_Ed);
        terms.B = 6.0 * M_s;
        terms.V_p = std::fabs(j.V_p_Ed);
        terms.V_s = std::fabs(j.V_s_Ed);
        break;
    }
    }
    return terms;
}

/// θ' of the decomposition: θ for a full-penetration butt weld, θ/2 otherwise, 90° for a joint in line.
double Decomposition_Angle(const WELD& w)
{
    // With 90° the sine is 1 and the cosine 0, so for a joint in line F_N goes fully into σ⊥ and
    // V_s into τ⊥. A fillet weld with an opening angle of 90° is split under 45°.
    constexpr double in_line = 0.1, right_angle = 90.0;
    if (w.Opening_Angle < in_line) {
        return right_angle;
    }
    return w.Kind == WELD_BUTT && w.Full_Penetration != 0 ? w.Opening_Angle : w.Opening_Angle / 2.0;
}

bool Carries_Shear_Only(const WELD& w)
{
    // Load_Case assigns the same two kinds to Shear_Only, so the two tests have to change
    // together.
    return w.Kind == WELD_SLOT || w.Kind == WELD_PLUG;
}

/// A given force per length of weld; its stress f_w,Ed = F_w,Ed / a.
WELD_RESULTANT_FORCE Given_Line_Force(const WELDED_LAP_JOINT& j)
{
    WELD_RESULTANT_FORCE r;
    r.F_w_Ed_Input = j.F_w_Ed_Input;
    r.f_w_Ed_Input = j.f_w_Ed_Input;
    const double a = j.Weld.Throat;
    // A loaded weld without a throat returns with F_w_Ed still 0, but with the given inputs
    // already copied, so that storing the record does not erase them.
    if (a < Tolerance && j.F_w_Ed_Input > Tolerance) {
        r.Status = WELD_THROAT_NO_THROAT;
        return r;
    }
    r.F_w_Ed = j.F_w_Ed_Input;
    // 500 000 N/m is 500 N/mm, which on a = 5 mm gives 100 N/mm².
    r.f_w_Ed_Input = a >= Tolerance ? Kilo * r.F_w_Ed / a : 0.0;
    return r;
}

/// A given stress on the throat area; its force per length F_w,Ed = f_w,Ed a.
WELD_RESULTANT_FORCE Given_Stress(const WELDED_LAP_JOINT& j)
{
    WELD_RESULTANT_FORCE r;
    r.F_w_Ed_Input = j.F_w_Ed_Input;
    r.f_w_Ed_Input = j.f_w_Ed_Input;
    const double a = j.Weld.Throat;
    if (a < Tolerance && j.f_w_Ed_Input > Tolerance) {
        r.Status = WELD_THROAT_NO_THROAT;
        return r;
    }
    // The reverse conversion: 100 N/mm² on a = 5 mm gives 500 000 N/m. The result also replaces
    // the line force input, so that both inputs describe the same load.
    r.F_w_Ed = Millimetres_per_Metre * j.f_w_Ed_Input * a;
    r.F_w_Ed_Input = r.F_w_Ed;
    return r;
}

/// F_w,Ed = (F(σ⊥)² + F(τ⊥)² + F(τ∥)²)^½ of the internal forces; slot and plug welds carry shear only.
WELD_RESULTANT_FORCE Resultant_of_Internal_Forces(const WELDED_LAP_JOINT& j)
{
    WELD_RESULTANT_FORCE r;
    r.F_w_Ed_Input = j.F_w_Ed_Input;
    r.f_w_Ed_Input = j.f_w_Ed_Input;
    r.Forces = Weld_Throat_Forces(j);
    if (r.Forces.Status != WELD_THROAT_FOUND) {
        r.Status = r.Forces.Status;
        return r;
    }
    r.Shear_Only = Carries_Shear_Only(j.Weld);
    const WELD_THROAT_FORCES& f = r.Forces;
    const double sigma = r.Shear_Only ? 0.0 : f.F_Sigma_Perp;
    // Turning F_N and V_s through θ' keeps the sum of their squares, so the resultant does not
    // depend on the opening angle.
    r.F = Kilo * std::sqrt(f.F_Tau_Par * f.F_Tau_Par + sigma * sigma + f.F_Tau_Perp * f.F_Tau_Perp);
    const double a = j.Weld.Throat;
    // F is set before this exit because the writer still shows the resultant formula ahead of the
    // line about the missing throat.
    if (a < Tolerance && r.F > Tolerance) {
        r.Status = WELD_THROAT_NO_THROAT;
        return r;
    }
    r.f_w_Ed_Input = a >= Tolerance && r.F != 0.0 ? r.F / a : 0.0;
    r.F_w_Ed = Millimetres_per_Metre * r.F;
    r.F_w_Ed_Input = r.F_w_Ed;
    return r;
}

void Store_Throat_Forces(WELDED_LAP_JOINT& j, const WELD_THROAT_FORCES& f)
{
    // Without an effective length these three are 0 and overwrite whatever line forces the joint
    // held.
    j.F_Sigma_Perp = f.F_Sigma_Perp;
    j.F_Tau_Perp = f.F_Tau_Perp;
    j.F_Tau_Par = f.F_Tau_Par;
}

void Write_Throat_Forces(const WELDED_LAP_JOINT& j, const WELD_THROAT_FORCES& f, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    // The missing length is reported at every detail level; only its heading depends on the
    // detail.
    if (f.Status == WELD_THROAT_NO_LENGTH) {
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                           OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
    } else if (detail >= DETAIL_LINE) {
        Write_Throat_Force_Texts(j, f.Load, f.Lines, list, detail);
    }
}

void Write_Given_Line_Force(const WELDED_LAP_JOINT& j, const WELD_RESULTANT_FORCE& r, std::FILE* list, int detail)
{
    constexpr double given_length = 0.1; // mm
    if (r.Status == WELD_THROAT_NO_THROAT) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht wirksam");
        return;
    }
    if (list != nullptr && detail >= DETAIL_LINE && j.Weld.Length > given_length) {
        Write_OLI_Text(list, "%s", OLI_Line_Prefix);
        Write_OLI_Text(list, detail == DETAIL_LINE ? "Nahtkraft "
                                                   : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                                                     "Kraft ");
        Write_OLI_Text(list, "F╬\\w,Ed╬r = %.2lf kN/m\n", r.F_w_Ed * Kilo);
    }
}

void Write_Given_Stress(const WELD_RESULTANT_FORCE& r, std::FILE* list, int detail)
{
    if (r.Status == WELD_THROAT_NO_THROAT) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht ermittelbar");
        return;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, "%sresultierende Nahtkraft ", OLI_Line_Prefix);
        } else {
            Write_OLI_Text(list, "%s%s%s", OLI_Line_Prefix, Resultant_Heading, OLI_Line_Prefix);
        }
        Write_OLI_Text(list, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", OLI_Times_Sign);
        Write_OLI_Text(list, " = %.2lf kN/m\n", r.F_w_Ed * Kilo);
    }
}

} // namespace

void Store_Weld_Throat_Stresses(WELDED_LAP_JOINT& j, const WELD_THROAT_STRESSES& t)
{
    // With other inputs the record's line forces were read from the joint, so there is nothing to
    // write back.
    if (t.From_Internal_Forces) {
        Store_Throat_Forces(j, t.Forces);
    }
    j.Sigma_Perp = t.Sigma_Perp;
    j.Tau_Perp = t.Tau_Perp;
    j.Tau_Par = t.Tau_Par;
}

void Write_Weld_Throat_Stresses(const WELDED_LAP_JOINT& j, const WELD_THROAT_STRESSES& t, std::FILE* list, int detail)
{
    if (t.From_Internal_Forces) {
        Write_Throat_Forces(j, t.Forces, list, detail);
    }
    // A missing effective length matches neither branch, because Write_Throat_Forces has already
    // reported it.
    if (t.Status == WELD_THROAT_NO_THROAT) {
        Write_No_Throat_Line(list, detail, Stress_Heading, "Spannungen nicht ermittelbar");
    } else if (t.Status == WELD_THROAT_FOUND && j.Weld.Throat >= Tolerance && list != nullptr &&
               detail >= DETAIL_LINE) {
        // The stresses printed here come from the joint and not from t, so
        // Store_Weld_Throat_Stresses must have run on this joint before.
        Write_Stress_Terms(j, list, detail);
    }
}

void Store_Weld_Resultant_Force(WELDED_LAP_JOINT& j, const WELD_RESULTANT_FORCE& r)
{
    // With line forces or stresses as input r.Forces holds only zeros, and storing it would wipe
    // the line forces of the joint.
    if (j.Force_Input == WELD_INTERNAL_FORCES) {
        Store_Throat_Forces(j, r.Forces);
    }
    j.F_w_Ed = r.F_w_Ed;
    j.F_w_Ed_Input = r.F_w_Ed_Input;
    j.f_w_Ed_Input = r.f_w_Ed_Input;
}

void Write_Weld_Resultant_Force(const WELDED_LAP_JOINT& j, const WELD_RESULTANT_FORCE& r, std::FILE* list, int detail)
{
    // Force_Input selects the writer, so it must still have the value it had when r was
    // calculated.
    if (j.Force_Input == WELD_LINE_FORCES) {
        Write_Given_Line_Force(j, r, list, detail);
        return;
    }
    if (j.Force_Input == WELD_STRESSES) {
        Write_Given_Stress(r, list, detail);
        return;
    }
    Write_Throat_Forces(j, r.Forces, list, detail);
    if (r.Forces.Status != WELD_THROAT_FOUND) {
        return;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Resultant_Formula(j, r.Shear_Only, r.F, list, detail);
    }
    if (r.Status == WELD_THROAT_NO_THROAT) {
        Write_No_Throat_Line(list, detail, Resultant_Heading, "Kraft nicht ermittelbar");
    }
}

WELD_THROAT_FORCES Weld_Throat_Forces(const WELDED_LAP_JOINT& j)
{
    WELD_THROAT_FORCES forces;
    // The effective length is read and not derived here; it has to be in the joint before the
    // call.
    const double l = j.Effective_Length;
    if (l < Tolerance) {
        forces.Status = WELD_THROAT_NO_LENGTH;
        return forces;
    }
    forces.Load = Load_Terms(j);
    LINE_FORCES& f = forces.Lines;
    // For F_N = 30 000 N, B = 150 000 N·mm and l = 100 mm this gives (1500 + 30 000) / 100 = 315
    // N/mm.
    f.F_N_l = (forces.Load.B / l + forces.Load.F_N) / l;
    f.F_Vs_l = forces.Load.V_s / l;
    f.F_Vp_l = forces.Load.V_p / l;
    f.Theta = Decomposition_Angle(j.Weld);
    if (forces.Load.Case == LOAD_CASE::Shear_Only) {
        forces.F_Tau_Perp = Millimetres_per_Metre * f.F_Vs_l;
        forces.F_Tau_Par = Millimetres_per_Metre * f.F_Vp_l;
    } else {
        const double theta = Radians(f.Theta);
        // Under 45° and without V_s, 315 N/mm gives about 222 700 N/m for both σ⊥ and τ⊥. V_s adds
        // to σ⊥ but lowers τ⊥, which can become negative; the stresses take its absolute value and
        // the resultant squares it.
        forces.F_Sigma_Perp = Millimetres_per_Metre * (f.F_N_l * std::sin(theta) + f.F_Vs_l * std::cos(theta));
        forces.F_Tau_Perp = Millimetres_per_Metre * (f.F_N_l * std::cos(theta) - f.F_Vs_l * std::sin(theta));
        forces.F_Tau_Par = Millimetres_per_Metre * f.F_Vp_l;
    }
    return forces;
}

WELD_THROAT_STRESSES Weld_Throat_Stresses(const WELDED_LAP_JOINT& j)
{
    WELD_THROAT_STRESSES t;
    t.From_Internal_Forces = j.Force_Input == WELD_INTERNAL_FORCES;
    if (t.From_Internal_Forces) {
        t.Forces = Weld_Throat_Forces(j);
        if (t.Forces.Status != WELD_THROAT_FOUND) {
            t.Status = t.Forces.Status;
            return t;
        }
    } else {
        t.Forces.F_Sigma_Perp = j.F_Sigma_Perp;
        t.Forces.F_Tau_Perp = j.F_Tau_Perp;
        t.Forces.F_Tau_Par = j.F_Tau_Par;
    }
    const WELD_THROAT_FORCES& f = t.Forces;
    const double a = j.Weld.Throat;
    // Only a loaded weld without a throat is an error. An unloaded one returns WELD_THROAT_FOUND
    // with stresses of 0, which is why the writer tests the throat again.
    if (a < Tolerance) {
        const bool loaded = std::fabs(f.F_Sigma_Perp) > Tolerance || std::fabs(f.F_Tau_Perp) > Tolerance ||
                            std::fabs(f.F_Tau_Par) > Tolerance;
        t.Status = loaded ? WELD_THROAT_NO_THROAT : WELD_THROAT_FOUND;
        return t;
    }
    t.Sigma_Perp = Carries_Shear_Only(j.Weld) ? 0.0 : Kilo * std::fabs(f.F_Sigma_Perp) / a;
    // 222 700 N/m on a = 5 mm gives 222.7 / 5, about 44.5 N/mm².
    t.Tau_Perp = Kilo * std::fabs(f.F_Tau_Perp) / a;
    t.Tau_Par = Kilo * std::fabs(f.F_Tau_Par) / a;
    return t;
}

WELD_RESULTANT_FORCE Weld_Resultant_Force(const WELDED_LAP_JOINT& j)
{
    if (j.Force_Input == WELD_LINE_FORCES) {
        return Given_Line_Force(j);
    }
    if (j.Force_Input == WELD_STRESSES) {
        return Given_Stress(j);
    }
    // Every other value of Force_Input is treated as internal forces.
    return Resultant_of_Internal_Forces(j);
}
