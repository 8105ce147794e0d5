#include "connections/bolts/shear_resistance.h"

#include "connections/bolts/anchor_steel.h"
#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double Alpha_v_High = 0.6; ///< EN 1993-1-8 Table 3.4: shank, and threads of 4.6, 5.6, 8.8
constexpr double Alpha_v_Low = 0.5;  ///< threads of 4.8, 5.8, 6.8, 10.9 and the stainless classes
constexpr double Two_mm_Factor = 0.85;
constexpr double Rivet_Alpha = 0.6;
constexpr double Untested_Anchor_Factor = 0.85; ///< round steel anchors without suitability tests

/// Threads in the shear plane: α_v = 0.6 for 4.6, 5.6 and 8.8, else 0.5.
double Threaded_Alpha_v(int grade)
{
    return grade == BOLT_CLASS_4_6 || grade == BOLT_CLASS_5_6 || grade == BOLT_CLASS_8_8 ? Alpha_v_High : Alpha_v_Low;
}

bool Threads_in_Shear_Plane(const BOLTED_LAP_JOINT& joint)
{
    return (joint.Options & LAP_THREADS_IN_SHEAR_PLANE) != 0;
}

double Circle_Area(double d)
{
    return std::numbers::pi * d * d / 4.0;
}

struct SHEAR_TERMS
{
    double Alpha = 0.0;
    double Area = 0.0;
};

/// α_v and the area of a bolt or injection bolt (or an anchor bolt of a threaded rod with its shank in the plane).
SHEAR_TERMS Bolt_Shear_Terms(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    if (!Threads_in_Shear_Plane(joint)) {
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²\n", OLI_Line_Prefix,
                           Alpha_v_High, f.A * Square_Centimetre);
        }
        return {Alpha_v_High, f.A};
    }
    const double alpha = Threaded_Alpha_v(Table_Grade(f));
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", OLI_Line_Prefix, alpha);
        if (f.User_Grade == 0) {
            Write_OLI_Text(list, " für FK %s", Get_Bolt_Grade_Name(f.Grade_Index));
        }
        Write_OLI_Text(list, ",  A = %.2lf cm²\n", f.A_s * Square_Centimetre);
    }
    return {alpha, f.A_s};
}

/// Anchor bolt of a threaded rod or ribbed bar with its threads in the plane: α_b = 0.44 − 0.0003 f_yb.
SHEAR_TERMS Anchor_Thread_Terms(const FASTENER& f, std::FILE* list, int detail)
{
    constexpr double fyb_min = 235.0, fyb_max = 640.0;
    const double fyb = std::clamp(f.F_yb, fyb_min, fyb_max);
    const double alpha = 0.44 - 0.0003 * fyb;
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list,
                       "%sAnkerschraube:  ║╬\\v╬r = 0.44-0.0003%sf╬\\yb╬r = %.3lf,  f╬\\yb╬r = %.1lf N/mm²,  A = "
                       "%.2lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, alpha, fyb, f.A_s * Square_Centimetre);
    }
    return {alpha, f.A_s};
}

void Write_Bolt_Shear_Line(const BOLTED_LAP_JOINT& joint, const SHEAR_TERMS& terms, double F, std::FILE* list,
                           int detail)
{
    Write_OLI_Text(list, "%sAbschertragfähigkeit", OLI_Line_Prefix);
    if (joint.Shear_Planes > 1) {
        Write_OLI_Text(list, " je Scherfuge%s", Detail_Colon(detail));
    }
    Write_OLI_Text(list, " F╬\\v,Rd╬r = ");
    Write_OLI_Text(list, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN", OLI_Times_Sign, OLI_Times_Sign, F * Kilo);
    if (detail == DETAIL_LINE) {
        Write_OLI_Text(list, ",  ║╬\\v╬r = %.2lf", terms.Alpha);
    } else {
        Write_OLI_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²", joint.Fastener.F_ub);
    }
    Write_OLI_Text(list, "\n");
}

/// Bolts, injection bolts and anchor bolts of anchor kind 0. Returns false when no shear check is made (F = 0).
bool Bolt_Shear(const BOLTED_LAP_JOINT& joint, double reduction, std::FILE* list, int detail, double& F)
{
    const FASTENER& f = joint.Fastener;
    const double gamma_M2 = joint.Factors->Gamma_M2;
    if (f.Kind != FASTENER_ANCHOR) {
        if (Has_Large_Clearance(f) && reduction >= 1.0) {
            if (list != nullptr && detail >= DETAIL_LINE) {
                Write_OLI_Purple_Warning_Line(
                    list, "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen");
            }
            F = 0.0;
            return false;
        }
        if (f.Kind == FASTENER_BOLT && Is_Slot_Along_Force(f)) {
            if (list != nullptr && detail >= DETAIL_INPUTS) {
                Write_OLI_Text(list, "%sLangloch in Kraftrichtung: Abschernachweis nicht erforderlich\n",
                               OLI_Line_Prefix);
            }
            F = 0.0;
            return false;
        }
    }
    const SHEAR_TERMS terms = f.Kind == FASTENER_ANCHOR && Threads_in_Shear_Plane(joint)
                                  ? Anchor_Thread_Terms(f, list, detail)
                                  : Bolt_Shear_Terms(joint, list, detail);
    F = Divide_by_Gamma(terms.Alpha * f.F_ub * terms.Area, gamma_M2);
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_Bolt_Shear_Line(joint, terms, F, list, detail);
    }
    return true;
}

double Rivet_Shear(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    const double A0 = Circle_Area(f.Plate.T);
    const double gamma_M2 = joint.Factors->Gamma_M2;
    const double F = Divide_by_Gamma(Rivet_Alpha * f.Plate.Material.Fu * A0, gamma_M2);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                       OLI_Line_Prefix, OLI_Times_Sign, A0 * Square_Centimetre);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = "
                       "%.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(detail), OLI_Times_Sign, OLI_Times_Sign, F * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²", f.Plate.Material.Fu);
        }
        Write_OLI_Text(list, "\n");
    }
    return F;
}

/// EN 1993-1-8 Table 3.10: a pin, or a bolt used as a pin with α_v of its threads.
double Pin_Shear(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    const bool bolt = (joint.Options & LAP_PIN_IS_BOLT) != 0;
    const double alpha = bolt ? Threaded_Alpha_v(Table_Grade(f)) : Alpha_v_High;
    const double A = Circle_Area(f.Plate.B);
    const double gamma_M2 = joint.Factors->Gamma_M2;
    const double F = Divide_by_Gamma(alpha * f.Plate.Material.Fu * A, gamma_M2);
    if (list != nullptr && detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", OLI_Line_Prefix,
                       bolt ? "der Schraube" : "des Bolzens", OLI_Times_Sign, A * Square_Centimetre);
    }
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN",
                       OLI_Line_Prefix, Detail_Colon(detail), alpha, OLI_Times_Sign, OLI_Times_Sign, F * Kilo);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, ",  f╬\\up╬r = %.1lf N/mm²", f.Plate.Material.Fu);
        }
        Write_OLI_Text(list, "\n");
    }
    return F;
}

/// Anchor bolts: the steel failure of a headed anchor or anchor plate, or the threaded rod with its 0.85 factor.
double Anchor_Shear(const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    if (f.Anchor_Head_Plate != 0) {
        return Calc_Anchor_Steel_Shear_Resistance(joint, list, detail);
    }
    double F = 0.0;
    Bolt_Shear(joint, 1.0, list, detail, F);
    if (f.Anchor_Tested == 0) {
        F *= Untested_Anchor_Factor;
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%sAnkerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r%s0.85 = %.2lf kN\n",
                           OLI_Line_Prefix, OLI_Times_Sign, F * Kilo);
        }
    }
    return F;
}

/// EN 1993-1-8 3.6.1(12): packing plates thicker than d/3 reduce the shear resistance by β_p; a pin made as a bolt
/// names its layer a separating layer.
double Apply_Packing_Reduction(const BOLTED_LAP_JOINT& joint, double F, std::FILE* list, int detail)
{
    constexpr double min_packing = 0.01;
    const double t_p = joint.Packing_Thickness;
    if (joint.Has_Packing == 0 || t_p <= min_packing) {
        return F;
    }
    const double d = joint.Fastener.D;
    const char* label = joint.Fastener.Kind == FASTENER_PIN ? "Trennschicht" : "Futterblech";
    if (!Packing_Reduces(d, t_p)) {
        if (list != nullptr && detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, label);
            Write_OLI_Text(list, " mit t╬\\p╬r ¾ d/3 = %.1lf mm  ê  keine Abminderung\n", d / 3.0);
        }
        return F;
    }
    const double beta_p = Packing_Factor(d, t_p);
    const double reduced = F * beta_p;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%s%s", OLI_Line_Prefix, label);
        Write_OLI_Text(list, " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r", t_p, d / 3.0);
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, " = 9%sd/(8%sd+3%st╬\\p╬r)", OLI_Times_Sign, OLI_Times_Sign, OLI_Times_Sign);
        }
        Write_OLI_Text(list, " = %.2lf  ê  F╬\\v,Rd╬r = %.3lf kN\n", beta_p, reduced * Kilo);
    }
    return reduced;
}

/// The 0.85 reduction of 2 mm clearances, then the long-joint factor, for bolts, rivets and injection bolts.
double Apply_Clearance_and_Long_Joint(const BOLTED_LAP_JOINT& joint, double reduction, double F, std::FILE* list,
                                      int detail)
{
    if (reduction < 1.0) {
        const double reduced = F * reduction;
        if (list != nullptr && detail >= DETAIL_LINE) {
            Write_OLI_Text(list, "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  ", OLI_Line_Prefix);
            Write_OLI_Text(list, "F╬\\v,Rd╬r = %.1lf%s%.2lf = %.2lf kN\n", reduction, OLI_Times_Sign, F * Kilo,
                           reduced * Kilo);
        }
        F = reduced;
    }
    return Calc_Long_Joint_Factor("v", list, detail, joint.P1, joint.Joint_Length, joint.Fastener.D, F);
}

} // namespace

int Calc_Shear_Reduction_Factor(const FASTENER& fastener, double* factor)
{
    const int grade = Table_Grade(fastener);
    const bool reduced_class = grade == BOLT_CLASS_4_8 || grade == BOLT_CLASS_5_8 || grade == BOLT_CLASS_6_8 ||
                               grade == BOLT_CLASS_8_8 || grade == BOLT_CLASS_10_9;
    const int size = Table_Size(fastener);
    const double clearance = Hole_Clearance(fastener);
    constexpr double clearance_low = 1.001, clearance_high = 2.001;
    const bool user_small_bolt = fastener.Kind == FASTENER_BOLT && fastener.User_Size != 0 &&
                                 (size == BOLT_M12 || size == BOLT_M14) && clearance > clearance_low &&
                                 clearance < clearance_high;
    const bool applies = reduced_class && (user_small_bolt || fastener.Clearance_2mm != 0);
    if (factor != nullptr) {
        *factor = applies ? Two_mm_Factor : 1.0;
    }
    return applies ? 1 : 0;
}

int Calc_Shear_Resistance_per_Plane(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail)
{
    if (joint == nullptr || joint->Factors == nullptr) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    double reduction = 1.0;
    Calc_Shear_Reduction_Factor(j.Fastener, &reduction);
    double F = 0.0;
    switch (j.Fastener.Kind) {
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
        if (!Bolt_Shear(j, reduction, list, detail, F)) {
            j.Results.F_v_Rd = 0.0;
            return 0;
        }
        F = Apply_Packing_Reduction(j, F, list, detail);
        F = Apply_Clearance_and_Long_Joint(j, reduction, F, list, detail);
        break;
    case FASTENER_RIVET:
        F = Rivet_Shear(j, list, detail);
        F = Apply_Packing_Reduction(j, F, list, detail);
        F = Apply_Clearance_and_Long_Joint(j, reduction, F, list, detail);
        break;
    case FASTENER_PIN:
        F = Pin_Shear(j, list, detail);
        if ((j.Options & LAP_PIN_IS_BOLT) != 0) {
            F = Apply_Packing_Reduction(j, F, list, detail);
        }
        break;
    case FASTENER_ANCHOR:
        F = Anchor_Shear(j, list, detail);
        break;
    default:
        F = 0.0;
        break;
    }
    j.Results.F_v_Rd = F;
    return F < Negative_Resistance ? 1 : 0;
}

double Calc_Long_Joint_Factor(const char* letter, std::FILE* list, int detail, double p1, double L_j, double d,
                              double F)
{
    constexpr double min_pitch = 0.1, length_tolerance = 0.001, beta_min = 0.75, no_reduction = 0.999;
    if (p1 <= min_pitch || L_j <= p1 + length_tolerance || d <= 0.0) {
        return F;
    }
    // EN 1993-1-8 (3.5): β_Lf = 1 − (L_j − 15 d)/(200 d), 0.75 <= β_Lf <= 1.0.
    const double x = (15.0 * d - L_j) * 0.005 / d;
    const double unlimited = 1.0 + x;
    const bool limited = x < -(1.0 - beta_min);
    const double beta = limited ? beta_min : unlimited;
    const bool reduces = beta < no_reduction;
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, "%slanger Anschluss in Kraftrichtung:  ", OLI_Line_Prefix);
        Write_OLI_Text(list, "╗╬\\Lf╬r");
        if (detail >= DETAIL_INPUTS) {
            Write_OLI_Text(list, " = 1-(L╬\\j╬r-15%sd)/(200%sd)", OLI_Times_Sign, OLI_Times_Sign);
            Write_OLI_Text(list, " = %.3lf", unlimited);
            if (limited) {
                Write_OLI_Text(list, " < 0.75 = ╗╬\\Lf╬r");
            }
        } else {
            Write_OLI_Text(list, " = %.3lf", beta);
        }
        if (!reduces) {
            if (detail >= DETAIL_INPUTS) {
                Write_OLI_Text(list, " ‗ 1");
            }
            Write_OLI_Text(list, "  ê  keine Abminderung\n");
        } else {
            Write_OLI_Text(list, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n", letter, OLI_Times_Sign, F * Kilo,
                           F * beta * Kilo);
        }
    }
    return reduces ? F * beta : F;
}
