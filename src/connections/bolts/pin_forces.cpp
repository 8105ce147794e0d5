/*
 * Works out the bending moment, shear and bearing values of a pin that joins two eye bars, and
 * prints their formula lines in German. Values are first formed into plain records from a const
 * joint, with the edition passed as an argument where it matters, and writers then turn these
 * records into text. The Calc_ functions at the end join both steps: they take the edition from
 * EC3_NAD_Version where one is needed, form the terms, hand them to the writer and then return the
 * numbers or store them in the joint's results. Forming does not depend on printing, so a null
 * list changes no value.
 */
#include "connections/bolts/pin_forces.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Millimetre_to_Metre = 0.001; ///< N mm to N m

// Indexed directly by the situation number, so the order must stay that of PIN_SITUATION.
constexpr std::array<const char*, Pin_Situation_Count> Situation_Titles = {
    "1: Symmetrische Situation - maximales Biegemoment",
    "2: Symmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "3: Asymmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment",
};

// The reference points into the joint passed in, so it must not outlive that joint.
const STEEL_PLATE& Eye_Bar(const BOLTED_LAP_JOINT& joint, int eye_bar)
{
    return eye_bar == PIN_EYE_BAR_2 ? joint.Plate_2 : joint.Plate_1;
}

// Raw result of the pin model, with the moment still in N mm because forces are in N and
// thicknesses in mm. Pin_Action_Terms converts the moment before it leaves this unit.
struct PIN_ACTION
{
    double M = 0.0; ///< N mm
    double V = 0.0; ///< N
};

/// The pin model of EN 1993-1-8 Figure 3.11 and of the four situations of the later edition.
PIN_ACTION Pin_Action(const PIN_ACTION_TERMS& t, double F)
{
    const double t1 = t.T_1, t2 = t.T_2, dt = t.Clearance, alpha = t.Alpha;
    // The situation is not looked at here. With F = 100000 N, t1 = 20, t2 = 10 and a clearance of
    // 1 mm the lever is (20 + 4 + 20)/8 = 5.5 mm, so M = 550000 N mm, and V is the full F.
    if (!t.Later_Edition) {
        return {F * (t1 + 4.0 * dt + 2.0 * t2) / 8.0, F};
    }
    // With the same numbers α is 34/64 = 0.531. Maximum moment gives 550000 N mm without shear,
    // symmetric maximum shear 300000 N mm with 50000 N, asymmetric maximum shear 265625 N mm with
    // 53125 N, and high shear 328125 N mm with 46875 N.
    switch (t.Situation) {
    case PIN_SYMMETRIC_MAX_MOMENT:
        return {F * (t1 + 4.0 * dt + 2.0 * t2) / 8.0, 0.0};
    case PIN_SYMMETRIC_MAX_SHEAR:
        return {F * (t2 + 2.0 * dt) / 4.0, F / 2.0};
    case PIN_ASYMMETRIC_MAX_SHEAR:
        return {alpha * F * t2 / 2.0, alpha * F};
    case PIN_ASYMMETRIC_HIGH_SHEAR:
        return {(1.0 - alpha) * F * (t2 + 4.0 * dt) / 2.0, (1.0 - alpha) * F};
    // An unknown situation yields zeros, yet Pin_Action_Terms still marks the record as formed.
    // The writer therefore tests the range of the situation itself.
    default:
        return {};
    }
}

const char* Serviceability_Index(bool serviceability)
{
    return serviceability ? ",ser" : "";
}

// Writes the moment text without a line end, so that shear, α and thicknesses can follow on the
// same line. The caller has to close the line.
void Write_Moment(const PIN_ACTION_TERMS& t, std::FILE* list, int detail)
{
    const char* c = Detail_Colon(detail);
    const char* x = OLI_Times_Sign;
    const char* ser = Serviceability_Index(t.Serviceability);
    const double kNm = t.M * Kilo;
    if (!t.Later_Edition) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, x, kNm);
    } else if (t.Situation == PIN_SYMMETRIC_MAX_MOMENT) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r%s(t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, x, kNm);
    } else if (t.Situation == PIN_SYMMETRIC_MAX_SHEAR) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (2%sút+t╬\\2╬r)/4 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, kNm);
    } else if (t.Situation == PIN_ASYMMETRIC_MAX_SHEAR) {
        // The arguments change order from here on: the multiplication sign after α or (1-α) comes
        // before the second index. They must match the %s places one by one, as swapped strings
        // would print wrongly without an error.
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = ║%sF╬\\Ed%s╬r %s t╬\\2╬r/2 = %.2lf kNm", OLI_Line_Prefix, c,
                       ser, x, ser, x, kNm);
    } else {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = (1-║)%sF╬\\Ed%s╬r %s (t╬\\2╬r+4%sút)/2 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, x, ser, x, x, kNm);
    }
}

// These are the two situations whose formulas contain α, so its value is printed for them alone.
bool Has_Share(const PIN_ACTION_TERMS& t)
{
    return t.Later_Edition && (t.Situation == PIN_ASYMMETRIC_MAX_SHEAR || t.Situation == PIN_ASYMMETRIC_HIGH_SHEAR);
}

void Write_Thicknesses(const PIN_ACTION_TERMS& t, std::FILE* list)
{
    if (!t.Later_Edition || t.Situation == PIN_SYMMETRIC_MAX_MOMENT) {
        Write_OLI_Text(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm", t.T_1, t.T_2, t.Clearance);
    } else if (t.Situation == PIN_SYMMETRIC_MAX_SHEAR) {
        Write_OLI_Text(list, ", t╬\\2╬r = %.1lf mm, út = %.1lf mm", t.T_2, t.Clearance);
    } else {
        Write_OLI_Text(list, ", t╬\\2╬r = %.1lf mm", t.T_2);
    }
}

/// The shear text; prefix when it starts its line.
void Write_Shear(const PIN_ACTION_TERMS& t, bool prefix, std::FILE* list, int detail)
{
    const char* c = Detail_Colon(detail);
    const char* p = prefix ? OLI_Line_Prefix : "";
    const char* ser = Serviceability_Index(t.Serviceability);
    const double kN = t.V * Kilo;
    if (!t.Later_Edition) {
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN", p, c, ser, ser, kN);
        return;
    }
    // The default branch is meant for the high shear situation. Maximum moment would land here too
    // and get the wrong formula, which Write_Pin_Action_Terms prevents by returning before it
    // calls this function.
    switch (t.Situation) {
    case PIN_SYMMETRIC_MAX_SHEAR:
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r/2 = %.2lf kN", p, c, ser, ser, kN);
        break;
    case PIN_ASYMMETRIC_MAX_SHEAR:
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = ║%sF╬\\Ed%s╬r = %.2lf kN", p, c, ser, OLI_Times_Sign, ser,
                       kN);
        break;
    default:
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = (1-║)%sF╬\\Ed%s╬r = %.2lf kN", p, c, ser, OLI_Times_Sign,
                       ser, kN);
        break;
    }
}

/// The symmetric situation of maximum moment has no shear in the pin: its lines stand alone.
void Write_Moment_without_Shear(const PIN_ACTION_TERMS& t, bool moment, bool shear, std::FILE* list, int detail)
{
    // The moment text itself has already been written by Write_Moment; this part adds the
    // thicknesses and ends the line, so that the shear line below can start with its own prefix.
    if (moment) {
        if (detail >= DETAIL_INPUTS) {
            Write_Thicknesses(t, list);
        }
        Write_OLI_Text(list, "\n");
    }
    if (shear) {
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = 0\n", OLI_Line_Prefix, Detail_Colon(detail),
                       Serviceability_Index(t.Serviceability));
    }
}

// The weaker of the two materials governs: a pin with 355 N/mm² in an eye bar with 235 N/mm² gives
// 235. The pin's material is kept in Fastener.Plate.
double Yield_of_Pin_and_Bar(const BOLTED_LAP_JOINT& j, int eye_bar)
{
    return std::min(Eye_Bar(j, eye_bar).Material.Fy, j.Fastener.Plate.Material.Fy);
}

/// σ_h,Ed of EN 1993-1-8 (3.13), the contact stress of a pin in its hole (Hertz).
void Form_Bearing_Stress(PIN_SERVICEABILITY_TERMS& t)
{
    // The division is made only for a usable d²t; otherwise -1 marks the radicand as invalid. For
    // d = 50, d0 = 51, t = 20 mm, E = 210000 N/mm² and F = 100000 N, d²t is 50000, the radicand
    // 420000 and the stress 0.591 × 648.1 = 383 N/mm².
    const double d2t = t.D * t.D * t.T;
    const double radicand = d2t > Zero_Resistance ? t.E * t.F_b_Ed_ser * (t.D_0 - t.D) / d2t : -1.0;
    // The sign of the radicand follows force times gap, so a negative force in a normal hole ends
    // here as well as a hole smaller than the pin.
    if (d2t <= Zero_Resistance || radicand <= Negative_Resistance) {
        t.Stress_Status = PIN_STRESS_IMPOSSIBLE;
        t.Sigma_h_Ed = -1.0;
        return;
    }
    t.Stress_Status = PIN_STRESS_FORMED;
    // A radicand that is zero or slightly negative, as when d0 equals d apart from rounding,
    // counts as no stress. This keeps a negative number out of the square root.
    t.Sigma_h_Ed = radicand < Zero_Resistance ? 0.0 : 0.591 * std::sqrt(radicand);
}

} // namespace

const char* Get_Pin_Situation_Title(int situation)
{
    // An index out of range gives an empty string rather than null, so the result can be printed
    // without a check.
    if (situation < 0 || situation >= Pin_Situation_Count) {
        return "";
    }
    return Situation_Titles[static_cast<std::size_t>(situation)];
}

double Pin_Load_Share(const BOLTED_LAP_JOINT& joint, bool later_edition)
{
    if (!later_edition) {
        return 0.5;
    }
    // Here t is the sum of both thicknesses. For 20 and 10 mm with a clearance of 1 mm, α = (30 +
    // 4)/(60 + 4) = 0.531. Without clearance it is exactly 0.5, and with positive thicknesses it
    // grows with the gap but stays below 1.
    const double t = joint.Plate_1.T + joint.Plate_2.T, dt = joint.Eye_Bar_Clearance;
    const double denominator = 2.0 * t + 4.0 * dt;
    // When thicknesses and clearance are all zero there is nothing to divide by, and the even
    // split is used.
    return denominator > 0.0 ? (t + 4.0 * dt) / denominator : 0.5;
}

PIN_ACTION_TERMS Pin_Action_Terms(const BOLTED_LAP_JOINT& joint, int situation, bool serviceability, bool later_edition)
{
    PIN_ACTION_TERMS t;
    t.Later_Edition = later_edition;
    t.Situation = situation;
    t.Serviceability = serviceability;
    t.T_1 = joint.Plate_1.T;
    t.T_2 = joint.Plate_2.T;
    t.Clearance = joint.Eye_Bar_Clearance;
    t.Alpha = Pin_Load_Share(joint, later_edition);
    // This lever serves as a plausibility test for every situation, including those that use
    // another formula. With t1 = 20 and t2 = 10 mm it turns negative once the clearance falls
    // below -10 mm.
    const double lever = (t.T_1 + 4.0 * t.Clearance + 2.0 * t.T_2) / 8.0;
    // The inputs are already filled in at this point, so a record that is not formed still carries
    // thicknesses and α, while M and V keep their zeros.
    if (joint.Fastener.Kind != FASTENER_PIN || lever < 0.0) {
        return t;
    }
    const PIN_ACTION a = Pin_Action(t, serviceability ? joint.F_v_Ed_ser : joint.F_v_Ed);
    t.Formed = true;
    // Only the moment changes its unit, for example 550000 N mm to 550 N m; the shear stays in N.
    t.M = a.M * Millimetre_to_Metre;
    t.V = a.V;
    return t;
}

void Write_Pin_Action_Terms(const PIN_ACTION_TERMS& t, bool moment, bool shear, std::FILE* list, int detail)
{
    // The earlier edition ignores the situation, so any number is accepted there. Under the later
    // one an unknown number must be stopped, because the writers below would treat it as high
    // shear.
    const bool known =
        !t.Later_Edition || (t.Situation >= PIN_SYMMETRIC_MAX_MOMENT && t.Situation <= PIN_ASYMMETRIC_HIGH_SHEAR);
    if (list == nullptr || detail < DETAIL_LINE || !t.Formed || !known || (!moment && !shear)) {
        return;
    }
    if (moment) {
        Write_Moment(t, list, detail);
    }
    // This branch must come after the moment text, which it completes, and before Write_Shear,
    // which has no formula for this situation.
    if (t.Later_Edition && t.Situation == PIN_SYMMETRIC_MAX_MOMENT) {
        Write_Moment_without_Shear(t, moment, shear, list, detail);
        return;
    }
    if (shear) {
        if (moment) {
            Write_OLI_Text(list, ", ");
        }
        // The shear needs the line prefix only when no moment text has opened the line.
        Write_Shear(t, !moment, list, detail);
    }
    if (Has_Share(t)) {
        Write_OLI_Text(list, ", ║ = %.3lf", t.Alpha);
    }
    if (moment && detail >= DETAIL_INPUTS) {
        Write_Thicknesses(t, list);
    }
    Write_OLI_Text(list, "\n");
}

// Under the earlier edition the share is 0.5, so the force is F/2 whatever the thicknesses and the
// clearance are.
EYE_BAR_2_FORCE_TERMS Eye_Bar_2_Force_Terms(const BOLTED_LAP_JOINT& joint, bool serviceability, bool later_edition)
{
    EYE_BAR_2_FORCE_TERMS t;
    t.Serviceability = serviceability;
    t.Share = Pin_Load_Share(joint, later_edition);
    t.F = t.Share * (serviceability ? joint.F_v_Ed_ser : joint.F_v_Ed);
    return t;
}

void Write_Eye_Bar_2_Force_Terms(const EYE_BAR_2_FORCE_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const char* ser = Serviceability_Index(t.Serviceability);
    Write_OLI_Text(list, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n", OLI_Line_Prefix,
                   Detail_Colon(detail), ser, t.Share, OLI_Times_Sign, ser, t.F * Kilo);
}

PIN_SERVICEABILITY_TERMS Pin_Serviceability_Terms(const BOLTED_LAP_JOINT& joint, int eye_bar)
{
    PIN_SERVICEABILITY_TERMS t;
    // Any other number is stored as eye bar 1, matching the plate that Eye_Bar selects, so the
    // test for halving below can rely on the stored value.
    t.Eye_Bar = eye_bar == PIN_EYE_BAR_2 ? PIN_EYE_BAR_2 : PIN_EYE_BAR_1;
    const STEEL_PLATE& bar = Eye_Bar(joint, eye_bar);
    t.T = bar.T;
    t.E = bar.Material.E;
    // The pin uses the fields of a plate: B holds its diameter d and T the diameter d0 of the
    // hole, not a thickness.
    t.D = joint.Fastener.Plate.B;
    t.D_0 = joint.Fastener.Plate.T;
    t.F_y_min = Yield_of_Pin_and_Bar(joint, eye_bar);
    // The contact stress needs no partial factor, and Calc_Pin_Bearing_Stress accepts a joint
    // without Factors. A missing pointer is therefore replaced by 0 here instead of being
    // dereferenced.
    const double gamma = joint.Factors != nullptr ? joint.Factors->Gamma_M6_ser : 0.0;
    // With f_y,min = 235 N/mm², d = 50 mm, t = 20 mm and a factor of 1.0 this gives 0.6 × 235 × 50
    // × 20 = 141000 N, and the stress limit below 587.5 N/mm².
    t.F_b_Rd_ser = Divide_by_Gamma(0.6 * t.F_y_min * t.D * t.T, gamma);
    t.F_h_Rd = Divide_by_Gamma(2.5 * t.F_y_min, gamma);
    constexpr int double_shear = 2;
    t.Halved = t.Eye_Bar == PIN_EYE_BAR_2 && joint.Shear_Planes == double_shear;
    // The half is fixed and does not use the load share α.
    t.F_b_Ed_ser = t.Halved ? joint.F_v_Ed_ser / 2.0 : joint.F_v_Ed_ser;
    // Has to come last, since it reads the dimensions, the modulus and the force set above.
    Form_Bearing_Stress(t);
    return t;
}

void Write_Pin_Bearing_Resistance_SLS(const PIN_SERVICEABILITY_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list,
                   "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = "
                   "%.2lf kN",
                   OLI_Line_Prefix, Detail_Colon(detail), x, x, x, t.F_b_Rd_ser * Kilo);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", t.F_y_min, t.T);
    }
    Write_OLI_Text(list, "\n");
}

void Write_Pin_Bearing_Stress(const PIN_SERVICEABILITY_TERMS& t, std::FILE* list, int detail)
{
    // An impossible stress is stored as -1, which must not appear in the text as a result.
    if (list == nullptr || detail < DETAIL_LINE || t.Stress_Status != PIN_STRESS_FORMED) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list,
                   "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = "
                   "%.1lf N/mm²",
                   OLI_Line_Prefix, Detail_Colon(detail), x, x, x, x, t.Sigma_h_Ed);
    if (detail >= DETAIL_INPUTS && t.Halved) {
        Write_OLI_Text(list, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
    }
    Write_OLI_Text(list, "\n");
}

void Write_Pin_Bearing_Stress_Limit(const PIN_SERVICEABILITY_TERMS& t, std::FILE* list, int detail)
{
    if (list == nullptr || detail < DETAIL_LINE) {
        return;
    }
    Write_OLI_Text(list, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²",
                   OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, t.F_h_Rd);
    if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", t.F_y_min);
    }
    Write_OLI_Text(list, "\n");
}

double Calc_Pin_Load_Share(const BOLTED_LAP_JOINT& joint)
{
    return Pin_Load_Share(joint, EC3_NAD_Version == 1);
}

void Calc_Pin_Moment_and_Shear(const BOLTED_LAP_JOINT& joint, int situation, int serviceability, double* M_out,
                               double* V_out, std::FILE* list, int detail)
{
    const PIN_ACTION_TERMS t = Pin_Action_Terms(joint, situation, serviceability != 0, EC3_NAD_Version == 1);
    // A pin that was not formed can only have a negative lever arm, and then the outputs keep the
    // caller's values. Any other fastener passes on, receives zeros and prints nothing.
    const bool untouched = !t.Formed && joint.Fastener.Kind == FASTENER_PIN;
    if (untouched) {
        return;
    }
    if (M_out != nullptr) {
        *M_out = t.M;
    }
    if (V_out != nullptr) {
        *V_out = t.V;
    }
    // The outputs the caller asks for also decide which parts are printed.
    Write_Pin_Action_Terms(t, M_out != nullptr, V_out != nullptr, list, detail);
}

double Calc_Eye_Bar_2_Bearing_Force(const BOLTED_LAP_JOINT& joint, int serviceability, std::FILE* list, int detail)
{
    const EYE_BAR_2_FORCE_TERMS t = Eye_Bar_2_Force_Terms(joint, serviceability != 0, EC3_NAD_Version == 1);
    Write_Eye_Bar_2_Force_Terms(t, list, detail);
    return t.F;
}

int Calc_Pin_Bearing_Stress_Limit(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    // Leaves the stored results alone and reports 0, so the return value does not tell a skipped
    // calculation from a successful one.
    if (joint == nullptr || joint->Factors == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return 0;
    }
    const PIN_SERVICEABILITY_TERMS t = Pin_Serviceability_Terms(*joint, eye_bar);
    Write_Pin_Bearing_Stress_Limit(t, list, detail);
    (eye_bar == PIN_EYE_BAR_2 ? joint->Results.f_h_Rd_2 : joint->Results.f_h_Rd) = t.F_h_Rd;
    return t.F_h_Rd < Negative_Resistance ? 1 : 0;
}

int Calc_Pin_Bearing_Stress(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    if (joint == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return 0;
    }
    // The stress is stored even when it is impossible, so the result then holds -1 and the return
    // value is 1.
    const PIN_SERVICEABILITY_TERMS t = Pin_Serviceability_Terms(*joint, eye_bar);
    Write_Pin_Bearing_Stress(t, list, detail);
    (eye_bar == PIN_EYE_BAR_2 ? joint->Results.Sigma_h_Ed_2 : joint->Results.Sigma_h_Ed) = t.Sigma_h_Ed;
    return t.Stress_Status == PIN_STRESS_FORMED ? 0 : 1;
}

int Calc_Pin_Bearing_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    // A null joint or missing factors count as an error here, unlike in the two functions above,
    // and the kind of fastener is not tested.
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    const PIN_SERVICEABILITY_TERMS t = Pin_Serviceability_Terms(*joint, eye_bar);
    Write_Pin_Bearing_Resistance_SLS(t, list, detail);
    (eye_bar == PIN_EYE_BAR_2 ? joint->Results.F_b_Rd_ser_2 : joint->Results.F_b_Rd_ser) = t.F_b_Rd_ser;
    return t.F_b_Rd_ser < Negative_Resistance ? 1 : 0;
}
