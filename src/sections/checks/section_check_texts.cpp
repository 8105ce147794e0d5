// Report lines of the main section check.

#include "sections/checks/section_check_texts.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

namespace {

// SECTION_CHECK_RESULT holds its design values in kN/cm², but the report shows MN/m²: 21.4 kN/cm²
// is printed as 214.0.
constexpr double MN_per_kN_cm2 = 10.0;

} // namespace

// In the plane only N, V_z and M_y are printed, without axis indices. The partial factor appears
// only for an accidental combination.
void Write_Check_Forces_Text(const SECTION_CHECK_TEXT_CONTEXT& c, const SECTION_FORCES& f, bool spatial, int situation,
                             double gamma_M0)
{
    const CHECK_LABELS& l = *c.Labels;
    if ((situation & Situation_Accidental_Bits) != 0)
        Write_OLI_Text(c.File, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", OLI_Line_Prefix, "└", gamma_M0);
    if (!spatial) {
        Write_OLI_Text(c.File, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", OLI_Line_Prefix, f.N,
                       l.Shear, f.V_z, f.M_y);
        return;
    }
    // T is the sum of the St. Venant and the warping part: T_t = 0.5 and T_w = 0.3 kNm print as
    // 0.800. The line below gives the parts separately.
    Write_OLI_Text(
        c.File,
        "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  "
        "M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n",
        OLI_Line_Prefix, f.N, l.Shear, f.V_y, l.Shear, f.V_z, OLI_Line_Prefix, f.T_t + f.T_w, f.M_y, f.M_z);
    // Compared with exact zero, so even a tiny warping moment or bimoment brings out the line,
    // possibly with 0.000 as its printed value.
    if (f.T_w != 0.0 || f.B != 0.0) {
        Write_OLI_Text(c.File, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n",
                       OLI_Line_Prefix, l.Torsion_St_Venant, f.T_t, l.Torsion_Warping, f.T_w, l.Bimoment, f.B);
    }
}

// Prints what the caller has worked out: U is not recomputed from governing/f_d, so the three
// values must belong together. The first call leaves the line open and the second one ends it.
void Write_Given_Values_Stress_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double sigma_top, double sigma_bottom,
                                    double governing, double f_d, double U)
{
    Write_OLI_Text(c.File, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r",
                   OLI_Line_Prefix, "╠", sigma_top, "╠", sigma_bottom);
    Write_OLI_Text(c.File, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", "╠", "╠", governing, f_d, U);
}

// All stresses must arrive in MN/m². Nothing is converted here, unlike the design values in
// Write_Elastic_Check_Line.
void Write_Point_Stress_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double sigma_max, double sigma_min, double sigma_abs,
                             double tau_max, double sigma_v_max)
{
    Write_OLI_Text(c.File, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n",
                   OLI_Line_Prefix, "╠", sigma_max, "╠", sigma_min);
    Write_OLI_Text(c.File,
                   "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f "
                   "MN/m╬/2╬r\n",
                   OLI_Line_Prefix, "╠", sigma_abs, "Í", tau_max, "╠", sigma_v_max);
}

// M_gr is expected in kNm, the unit in which Accept_Utilisation stores it.
void Write_Interaction_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double M_gr, double U)
{
    Write_OLI_Text(c.File, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", OLI_Line_Prefix,
                   M_gr, "ê", "pl", U);
}

// The code decides which ratio the message names. For an exceeded normal force with ratio 1.05 and
// limit 1.00 it ends in "1.05 > 1.00". An unknown code prints a general message and leaves ratio
// and limit unused. The newline after the switch closes the line for all cases.
void Write_Interaction_Error_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int code, double ratio, double limit)
{
    Write_OLI_Text(c.File, "%s╬bFehler╬r in Interaktion:  ", OLI_Line_Prefix);
    switch (code) {
    case Interaction_Normal_Force_Exceeded:
        Write_OLI_Text(c.File, "N / N╬\\pl╬r = %.2f > %.2f", ratio, limit);
        break;
    case Interaction_Shear_Exceeded:
        Write_OLI_Text(c.File, "%s / %s╬\\pl╬r = %.2f > %.2f", c.Labels->Shear, c.Labels->Shear, ratio, limit);
        break;
    case Interaction_Tension_Exceeded:
        Write_OLI_Text(c.File, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", ratio, limit);
        break;
    case Interaction_Moment_Exceeded:
        Write_OLI_Text(c.File, "M / M╬\\pl╬r = %.2f > %.2f", ratio, limit);
        break;
    default:
        Write_OLI_Text(c.File, "unbekannter Fehler !!!");
    }
    Write_OLI_Text(c.File, "\n");
}

// Compares for equality, so it needs the single bit of the failed method and not the whole mask.
// Any value other than the first two gets the message of the plain partial internal forces.
void Write_Plastic_Method_Failure_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int method_bit)
{
    if (method_bit == Mask_Limit_Stresses) {
        Write_OLI_Text(c.File, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n", OLI_Line_Prefix);
    } else if (method_bit == Mask_Extended_Partial_Forces) {
        Write_OLI_Text(c.File, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n", OLI_Line_Prefix);
    } else {
        Write_OLI_Text(c.File, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", OLI_Line_Prefix);
    }
}

void Write_Partial_Forces_Failure_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int flags, int section_kind)
{
    const char* p = OLI_Line_Prefix;
    // These three shapes have no separate flanges, so a failure at the flange stage is reported as
    // one of the bending moments.
    const bool solid =
        section_kind == TSV_Kind_Tube || section_kind == TSV_Kind_Solid_Circle || section_kind == TSV_Kind_Rectangle;
    // The stages are tested in the order shear, flanges, normal force, bending, and the first
    // missing flag picks the message. If shear is set but both flanges and normal force are
    // missing, the flanges are reported. Reordering the branches would name a later stage than the
    // one that stopped the method.
    if ((flags & TSV_Partial_Forces) == 0) {
        Write_OLI_Text(c.File, "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n", p);
    } else if ((flags & TSV_Stage_Shear) == 0) {
        Write_OLI_Text(c.File, "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n", p);
    } else if ((flags & TSV_Stage_Flanges) == 0 && solid) {
        Write_OLI_Text(c.File,
                       "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n", p);
    } else if ((flags & TSV_Stage_Flanges) == 0) {
        Write_OLI_Text(
            c.File, "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n", p);
    } else if ((flags & TSV_Stage_Normal_Force) == 0) {
        Write_OLI_Text(c.File,
                       "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
                       "!!!╬r\n",
                       p);
    } else if ((flags & TSV_Stage_Bending) == 0) {
        Write_OLI_Text(c.File,
                       "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht "
                       "aufgenommen werden !!!╬r\n",
                       p);
    } else {
        Write_OLI_Text(c.File, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", p);
    }
    // Follows every one of the messages above and matches Fail_Method, which switches the elastic
    // bits on before this text is written.
    Write_OLI_Text(c.File, "%s╬bDer Nachweis wird elastisch geführt !!!\n", p);
}

// Builds one line from the parts that the mask selects. The stresses come in MN/m² and the design
// values are converted here, while the utilisations are printed as stored in the result.
void Write_Elastic_Check_Line(const SECTION_CHECK_TEXT_CONTEXT& c, int mask, double sigma, double tau, double sigma_v,
                              const SECTION_CHECK_RESULT& r)
{
    const double f_d = MN_per_kN_cm2 * r.f_d, tau_Rd = MN_per_kN_cm2 * r.tau_Rd;
    const double sigma_v_Rd = MN_per_kN_cm2 * r.sigma_v_Rd;
    Write_OLI_Text(c.File, "%s", OLI_Line_Prefix);
    // Stays empty until a part has been written, so a line that starts with τ has no leading
    // comma, and one with σ and τ has a comma between them.
    const char* separator = "";
    if ((mask & Mask_Normal_Stress) != 0) {
        Write_OLI_Text(c.File, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", separator, "╠", "╠", sigma, f_d, r.U_sigma);
        separator = ",  ";
    }
    if ((mask & Mask_Shear_Stress) != 0) {
        Write_OLI_Text(c.File, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", separator, "Í", "Í", tau, tau_Rd, r.U_tau);
        separator = ",  ";
    }
    if ((mask & Mask_Equivalent_Stress) != 0) {
        // In this case the note replaces the equivalent stress: neither σ_v nor U_v is printed.
        if ((mask & Mask_Equivalent_When_Both_High) != 0) {
            Write_OLI_Text(c.File, "  (El. 747)");
        } else {
            Write_OLI_Text(c.File, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", separator, "╠", "╠", sigma_v,
                           sigma_v_Rd, r.U_v);
        }
    }
    if ((mask & Mask_Local_Plastification) != 0)
        Write_OLI_Text(c.File, "  (El. 749)");
    if ((mask & Mask_Simplified_Stresses) != 0)
        Write_OLI_Text(c.File, "  (El. 750)");
    Write_OLI_Text(c.File, "\n");
}

// The level must be 0, 1 or 2, because it is used as an array index for DIN 18800. For the other
// families it turns into the class 3 - level: level 0 checks against class 3, level 2 against
// class 1.
void Write_c_t_Text(const SECTION_CHECK_TEXT_CONTEXT& c, int level, bool newer, double epsilon, double internal,
                    double outstand)
{
    const char* label = c.Labels->c_t;
    if (c.Family == Family_DIN_18800) {
        static const char* const tables[] = {"12-14", "15", "18"};
        Write_OLI_Text(c.File,
                       "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n",
                       OLI_Line_Prefix, label, tables[level], "¥", epsilon, label, internal, label, outstand);
        return;
    }
    // The newer edition matters for steel only. The aluminium table is the same either way.
    const char* table = c.Family == Family_EN_1999_1_1
                            ? "EN 1999-1-1, Tab. 6.2"
                            : (newer ? "EN 1993-1-1:2025, Tab. 7.3-5" : "EN 1993-1-1, Tab. 5.2");
    Write_OLI_Text(c.File, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n",
                   OLI_Line_Prefix, label, table, 3 - level, "¥", epsilon, label, internal, label, outstand);
}

// The text states N > 0 as a fixed phrase, so it is meant for a member in tension, which is
// positive here.
void Write_No_Buckling_Text(const SECTION_CHECK_TEXT_CONTEXT& c, double N)
{
    Write_OLI_Text(c.File, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", OLI_Line_Prefix, N);
}

void Write_Buckling_Text(const SECTION_CHECK_TEXT_CONTEXT& c, const BUCKLING_DIRECTION& d, bool spatial)
{
    // A spatial check names the axis, and Direction is then not read. In a plane check Direction
    // chooses the wording and Axis is not read.
    if (spatial) {
        Write_OLI_Text(c.File, "%sKnicken um die %s-Achse", OLI_Line_Prefix, d.Axis);
    } else if (d.Direction == 0) {
        Write_OLI_Text(c.File, "%sKnicken in der Ebene", OLI_Line_Prefix);
    } else {
        Write_OLI_Text(c.File, "%sKnicken aus der Ebene heraus", OLI_Line_Prefix);
    }
    // The product is only displayed, so L_cr must already equal β·L: with β = 0.70 and L = 500 cm
    // the caller passes 350 cm.
    Write_OLI_Text(c.File, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n", "ß",
                   d.beta, d.L, d.L_cr, "lambda", d.lambda_bar, "║", d.Curve, d.alpha);
    // Again a display of finished values: χ = 0.800 and N_pl,d = 1000 kN must come with N_b,Rd =
    // 800 kN.
    Write_OLI_Text(c.File,
                   "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n",
                   OLI_Line_Prefix, "Phi", d.Phi, "chi", d.chi, d.N_pl_d, d.N_b_Rd, "ê", d.U);
}
