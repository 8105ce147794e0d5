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

constexpr std::array<const char*, Pin_Situation_Count> Situation_Titles = {
    "1: Symmetrische Situation - maximales Biegemoment",
    "2: Symmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "3: Asymmetrische Situation - maximale Scherkraft und zugehöriges Biegemoment",
    "4: Asymmetrische Situation - hohe Scherkraft und zugehöriges hohes Biegemoment",
};

const STEEL_PLATE& Eye_Bar(const BOLTED_LAP_JOINT& joint, int eye_bar)
{
    return eye_bar == PIN_EYE_BAR_2 ? joint.Plate_2 : joint.Plate_1;
}

struct PIN_ACTION
{
    double M = 0.0; ///< N mm
    double V = 0.0; ///< N
};

/// The pin model of EN 1993-1-8 Figure 3.11 and of the four situations of the later edition.
PIN_ACTION Pin_Action(const BOLTED_LAP_JOINT& j, int situation, double F)
{
    const double t1 = j.Plate_1.T, t2 = j.Plate_2.T, dt = j.Eye_Bar_Clearance;
    const double alpha = Calc_Pin_Load_Share(j);
    if (EC3_NAD_Version != 1) {
        return {F * (t1 + 4.0 * dt + 2.0 * t2) / 8.0, F};
    }
    switch (situation) {
    case PIN_SYMMETRIC_MAX_MOMENT:
        return {F * (t1 + 4.0 * dt + 2.0 * t2) / 8.0, 0.0};
    case PIN_SYMMETRIC_MAX_SHEAR:
        return {F * (t2 + 2.0 * dt) / 4.0, F / 2.0};
    case PIN_ASYMMETRIC_MAX_SHEAR:
        return {alpha * F * t2 / 2.0, alpha * F};
    case PIN_ASYMMETRIC_HIGH_SHEAR:
        return {(1.0 - alpha) * F * (t2 + 4.0 * dt) / 2.0, (1.0 - alpha) * F};
    default:
        return {};
    }
}

void Write_Moment(int situation, const char* ser, double M, std::FILE* list, int detail)
{
    const char* c = Detail_Colon(detail);
    const char* x = OLI_Times_Sign;
    const double kNm = M * Millimetre_to_Metre * Kilo;
    const bool later = EC3_NAD_Version == 1;
    if (!later) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, x, kNm);
    } else if (situation == PIN_SYMMETRIC_MAX_MOMENT) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r%s(t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, x, kNm);
    } else if (situation == PIN_SYMMETRIC_MAX_SHEAR) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (2%sút+t╬\\2╬r)/4 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, ser, x, x, kNm);
    } else if (situation == PIN_ASYMMETRIC_MAX_SHEAR) {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = ║%sF╬\\Ed%s╬r %s t╬\\2╬r/2 = %.2lf kNm", OLI_Line_Prefix, c,
                       ser, x, ser, x, kNm);
    } else {
        Write_OLI_Text(list, "%sBiegemoment%s M╬\\Ed%s╬r = (1-║)%sF╬\\Ed%s╬r %s (t╬\\2╬r+4%sút)/2 = %.2lf kNm",
                       OLI_Line_Prefix, c, ser, x, ser, x, x, kNm);
    }
}

bool Has_Share(int situation)
{
    return EC3_NAD_Version == 1 && (situation == PIN_ASYMMETRIC_MAX_SHEAR || situation == PIN_ASYMMETRIC_HIGH_SHEAR);
}

void Write_Thicknesses(const BOLTED_LAP_JOINT& j, int situation, std::FILE* list)
{
    if (EC3_NAD_Version != 1 || situation == PIN_SYMMETRIC_MAX_MOMENT) {
        Write_OLI_Text(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm", j.Plate_1.T, j.Plate_2.T,
                       j.Eye_Bar_Clearance);
    } else if (situation == PIN_SYMMETRIC_MAX_SHEAR) {
        Write_OLI_Text(list, ", t╬\\2╬r = %.1lf mm, út = %.1lf mm", j.Plate_2.T, j.Eye_Bar_Clearance);
    } else {
        Write_OLI_Text(list, ", t╬\\2╬r = %.1lf mm", j.Plate_2.T);
    }
}

/// The shear text; prefix when it starts its line.
void Write_Shear(int situation, const char* ser, double V, bool prefix, std::FILE* list, int detail)
{
    const char* c = Detail_Colon(detail);
    const char* p = prefix ? OLI_Line_Prefix : "";
    const double kN = V * Kilo;
    if (EC3_NAD_Version != 1) {
        Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN", p, c, ser, ser, kN);
        return;
    }
    switch (situation) {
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

void Write_Pin_Action(const BOLTED_LAP_JOINT& j, int situation, const char* ser, const PIN_ACTION& a, bool moment,
                      bool shear, std::FILE* list, int detail)
{
    const bool later = EC3_NAD_Version == 1;
    const bool known = !later || (situation >= PIN_SYMMETRIC_MAX_MOMENT && situation <= PIN_ASYMMETRIC_HIGH_SHEAR);
    if (!known || (!moment && !shear)) {
        return;
    }
    if (moment) {
        Write_Moment(situation, ser, a.M, list, detail);
    }
    if (later && situation == PIN_SYMMETRIC_MAX_MOMENT) {
        // The symmetric situation of maximum moment has no shear in the pin: its line stands alone.
        if (moment) {
            if (detail >= DETAIL_INPUTS) {
                Write_Thicknesses(j, situation, list);
            }
            Write_OLI_Text(list, "\n");
        }
        if (shear) {
            Write_OLI_Text(list, "%sScherkraft%s F╬\\v,Ed%s╬r = 0\n", OLI_Line_Prefix, Detail_Colon(detail), ser);
        }
        return;
    }
    if (shear) {
        if (moment) {
            Write_OLI_Text(list, ", ");
        }
        Write_Shear(situation, ser, a.V, !moment, list, detail);
    }
    if (Has_Share(situation)) {
        Write_OLI_Text(list, ", ║ = %.3lf", Calc_Pin_Load_Share(j));
    }
    if (moment && detail >= DETAIL_INPUTS) {
        Write_Thicknesses(j, situation, list);
    }
    Write_OLI_Text(list, "\n");
}

double Yield_of_Pin_and_Bar(const BOLTED_LAP_JOINT& j, int eye_bar)
{
    return std::min(Eye_Bar(j, eye_bar).Material.Fy, j.Fastener.Plate.Material.Fy);
}

} // namespace

const char* Get_Pin_Situation_Title(int situation)
{
    if (situation < 0 || situation >= Pin_Situation_Count) {
        return "";
    }
    return Situation_Titles[static_cast<std::size_t>(situation)];
}

double Calc_Pin_Load_Share(const BOLTED_LAP_JOINT& joint)
{
    if (EC3_NAD_Version != 1) {
        return 0.5;
    }
    const double t = joint.Plate_1.T + joint.Plate_2.T, dt = joint.Eye_Bar_Clearance;
    const double denominator = 2.0 * t + 4.0 * dt;
    return denominator > 0.0 ? (t + 4.0 * dt) / denominator : 0.5;
}

void Calc_Pin_Moment_and_Shear(const BOLTED_LAP_JOINT& joint, int situation, int serviceability, double* M_out,
                               double* V_out, std::FILE* list, int detail)
{
    if (joint.Fastener.Kind != FASTENER_PIN) {
        if (M_out != nullptr) {
            *M_out = 0.0;
        }
        if (V_out != nullptr) {
            *V_out = 0.0;
        }
        return;
    }
    const double lever = (joint.Plate_1.T + 4.0 * joint.Eye_Bar_Clearance + 2.0 * joint.Plate_2.T) / 8.0;
    if (lever < 0.0) {
        return;
    }
    const double F = serviceability != 0 ? joint.F_v_Ed_ser : joint.F_v_Ed;
    const PIN_ACTION a = Pin_Action(joint, situation, F);
    if (M_out != nullptr) {
        *M_out = a.M * Millimetre_to_Metre;
    }
    if (V_out != nullptr) {
        *V_out = a.V;
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Pin_Action(joint, situation, serviceability != 0 ? ",ser" : "", a, M_out != nullptr, V_out != nullptr,
                         list, detail);
    }
}

double Calc_Eye_Bar_2_Bearing_Force(const BOLTED_LAP_JOINT& joint, int serviceability, std::FILE* list, int detail)
{
    const double share = Calc_Pin_Load_Share(joint);
    const char* ser = serviceability != 0 ? ",ser" : "";
    const double F = share * (serviceability != 0 ? joint.F_v_Ed_ser : joint.F_v_Ed);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n", OLI_Line_Prefix,
                       Detail_Colon(detail), ser, share, OLI_Times_Sign, ser, F * Kilo);
    }
    return F;
}

int Calc_Pin_Bearing_Stress_Limit(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    if (joint == nullptr || joint->Factors == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return 0;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const double f_y = Yield_of_Pin_and_Bar(j, eye_bar);
    const double f_h = Divide_by_Gamma(2.5 * f_y, j.Factors->Gamma_M6_ser);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²",
                       OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, f_h);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        }
        Write_OLI_Text(list, "\n");
    }
    (eye_bar == PIN_EYE_BAR_2 ? j.Results.f_h_Rd_2 : j.Results.f_h_Rd) = f_h;
    return f_h < Negative_Resistance ? 1 : 0;
}

int Calc_Pin_Bearing_Stress(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    if (joint == nullptr || joint->Fastener.Kind != FASTENER_PIN) {
        return 0;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const bool second = eye_bar == PIN_EYE_BAR_2;
    const STEEL_PLATE& bar = Eye_Bar(j, eye_bar);
    const double d = j.Fastener.Plate.B, d0 = j.Fastener.Plate.T, t = bar.T, E = bar.Material.E;
    constexpr int double_shear = 2;
    const bool halved = second && j.Shear_Planes == double_shear;
    const double F = halved ? j.F_v_Ed_ser / 2.0 : j.F_v_Ed_ser;
    double& stored = second ? j.Results.Sigma_h_Ed_2 : j.Results.Sigma_h_Ed;
    const double d2t = d * d * t;
    const double radicand = d2t > Zero_Resistance ? E * F * (d0 - d) / d2t : -1.0;
    if (d2t <= Zero_Resistance || radicand <= Negative_Resistance) {
        stored = -1.0;
        return 1;
    }
    // EN 1993-1-8 (3.13): the contact stress of a pin in its hole (Hertz).
    const double sigma = radicand < Zero_Resistance ? 0.0 : 0.591 * std::sqrt(radicand);
    if (list != nullptr && detail >= DETAIL_LINE) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(list,
                       "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = "
                       "%.1lf N/mm²",
                       OLI_Line_Prefix, Detail_Colon(detail), x, x, x, x, sigma);
        if (detail >= DETAIL_INPUTS && halved) {
            Write_OLI_Text(list, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
        }
        Write_OLI_Text(list, "\n");
    }
    stored = sigma;
    return 0;
}

int Calc_Pin_Bearing_Resistance_SLS(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail, int eye_bar)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    const double t = Eye_Bar(j, eye_bar).T, d = j.Fastener.Plate.B;
    const double f_y = Yield_of_Pin_and_Bar(j, eye_bar);
    const double F = Divide_by_Gamma(0.6 * f_y * d * t, j.Factors->Gamma_M6_ser);
    if (list != nullptr && detail >= DETAIL_LINE) {
        const char* x = OLI_Times_Sign;
        Write_OLI_Text(
            list,
            "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = "
            "%.2lf kN",
            OLI_Line_Prefix, Detail_Colon(detail), x, x, x, F * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y, t);
        }
        Write_OLI_Text(list, "\n");
    }
    (eye_bar == PIN_EYE_BAR_2 ? j.Results.F_b_Rd_ser_2 : j.Results.F_b_Rd_ser) = F;
    return F < Negative_Resistance ? 1 : 0;
}
