// Report of the standard-section check: the force header, the plastic resistances and each step of the chain as
// formulas with their values. Forces in kN, moments in kNm, areas in cm², moduli in cm³, stresses in N/mm².

#include <cmath>
#include <string>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/standard_resistance.h"
#include "sections/profiles/steel_profile.h"

namespace {

// The chain works in N and mm, so each value is scaled only when it is printed; the struct keeps
// its own units.
constexpr double kN = 0.001;
constexpr double kNm = 1e-6;
// 1 kNm² is 1000 N times 10⁶ mm², hence 10⁻⁹ for the bimoment, not the 10⁻⁶ of the moments.
constexpr double kNm2 = 1e-9;
constexpr double To_cm2 = 0.01; // from mm²
// The verdict on torsion is left out, and a shear reduction is shown as zero, up to this value; it
// is the last digit that the three printed decimals can show.
constexpr double Print_Threshold = 0.001;
// In N and Nmm, the same limits as those under which the check sets its forces to zero. Change
// them together with Small_Force_N and Small_Moment_Nmm, or the report drops lines for forces that
// were checked.
constexpr double Present_Force = 10.0;
constexpr double Present_Moment = 100.0;
// A force item is short, so four fit on a line; a resistance carries its formula and takes half a
// line.
constexpr int Header_Items_per_Line = 4;
constexpr int Resistance_Items_per_Line = 2;

/// Items of a line separated by ", ", wrapping after a number of items.
class ITEM_LINE
{
  public:
    ITEM_LINE(std::FILE* file, int per_line) : File(file), Per_Line(per_line) {}
    // Returns the separator to print before the next item, and writes the line break itself. It is
    // called among the arguments of Write_OLI_Text, which are evaluated before that call prints,
    // so the break lands ahead of the item. Call it exactly once per item printed, since each call
    // counts one.
    const char* Next()
    {
        // With Per_Line = 4 the items at Count 0 to 3 share the first line; at Count 4 the line
        // wraps and the fifth item starts without a comma. The count goes on to 5 here too,
        // otherwise each later item would wrap again.
        if (Count > 0 && Count % Per_Line == 0) {
            Write_OLI_Text(File, "\n%s  ", OLI_Line_Prefix);
            ++Count;
            return "";
        }
        return Count++ == 0 ? "" : ", ";
    }

  private:
    std::FILE* File;
    int Per_Line;
    int Count = 0;
};

// Ends a verdict begun by Write_Verdict_Start: the caller has written only the quotient in
// symbols, without a line break.
void Write_Verdict_Tail(std::FILE* file, double u)
{
    Write_OLI_Text(file, " = %.3lf  %s╬r\n", u, Utilisation_Comparison(u).c_str());
}

// Headings belong to detail 1 and more; at detail 0 the verdict lines follow each other without
// them.
void Write_Heading(std::FILE* file, int detail, const char* heading)
{
    if (detail >= 1)
        Write_OLI_Text(file, "%s╬_%s\n", OLI_Line_Prefix, heading);
}

// At detail 0 the verdict is still written, only without the word in front, because no heading or
// formula line sets it apart there.
void Write_Verdict_Start(std::FILE* file, int detail)
{
    Write_OLI_Text(file, "%s%s", OLI_Line_Prefix, detail >= 1 ? "Nachweis: " : "");
}

bool Is_I_Family(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

// The stress and the modulus are explanation and depend on detail, while the verdict depends on
// U_T alone. For a tube the modulus is a single value; the other shapes name it as the smallest
// one.
void Write_Torsion(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    Write_Heading(file, detail, "Torsion");
    const bool chs = c.Type == PROFILE_CHS;
    if (detail >= 1) {
        Write_OLI_Text(file,
                       chs ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"
                           : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²",
                       OLI_Line_Prefix, c.Tau_t);
        // W_t is in mm³, and 1000 mm³ make 1 cm³.
        if (detail >= 2)
            Write_OLI_Text(file, chs ? ",  W╬\\t╬r = %.2lf cm·" : ",  min W╬\\t╬r = %.2lf cm·", c.W_t * 0.001);
        Write_OLI_Text(file, "\n");
    }
    if (c.U_T > Print_Threshold) {
        Write_Verdict_Start(file, detail);
        Write_OLI_Text(file, "Í╬\\t,Ed╬r/Í╬\\Rd╬r");
        Write_Verdict_Tail(file, c.U_T);
    }
}

// Written only when both steps were reached, as f_T links them: it lowers V_pl,Rd to the
// resistance that the shear verdict then uses. With V_pl,z,Rd = 200 kN and f_T,z = 0.9 the line
// ends in 180 kN.
void Write_Shear_with_Torsion(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    if (detail < 1 || !c.Torsion_Checked || !c.Shear_Checked)
        return;
    Write_Heading(file, detail, "Querkraft und Torsion");
    if (std::fabs(c.Forces.V_z) > Present_Force) {
        Write_OLI_Text(
            file, "%sAbminderung V╬\\z╬r:  f╬\\T,z╬r = %.3lf  ê  V╬\\%sz,Rd╬r = V╬\\pl,z,Rd╬r%sf╬\\T,z╬r = %.2lf kN\n",
            OLI_Line_Prefix, c.f_T_z, c.V_z_Rd.Label.c_str(), OLI_Times_Sign, c.V_z_Rd.Value * kN);
    }
    if (std::fabs(c.Forces.V_y) > Present_Force) {
        Write_OLI_Text(
            file, "%sAbminderung V╬\\y╬r:  f╬\\T,y╬r = %.3lf  ê  V╬\\%sy,Rd╬r = V╬\\pl,y,Rd╬r%sf╬\\T,y╬r = %.2lf kN\n",
            OLI_Line_Prefix, c.f_T_y, c.V_y_Rd.Label.c_str(), OLI_Times_Sign, c.V_y_Rd.Value * kN);
    }
}

// The quotient is named with the label of the working resistance, so a reduction for torsion shows
// in the index: "pl,T," gives V_pl,T,z,Rd.
void Write_Shear(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    Write_Heading(file, detail, "Querkraft");
    // A tube has its resultant shear in V_z and zero in V_y, so it gets one verdict, without an
    // axis in the symbols.
    const bool chs = c.Type == PROFILE_CHS;
    if (std::fabs(c.Forces.V_z) > Present_Force) {
        Write_Verdict_Start(file, detail);
        Write_OLI_Text(file, chs ? "V╬\\Ed╬r/V╬\\%sRd╬r" : "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r", c.V_z_Rd.Label.c_str());
        Write_Verdict_Tail(file, c.U_V_z);
    }
    if (std::fabs(c.Forces.V_y) > Present_Force) {
        Write_Verdict_Start(file, detail);
        Write_OLI_Text(file, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r", c.V_y_Rd.Label.c_str());
        Write_Verdict_Tail(file, c.U_V_y);
    }
}

// Compares half the shear resistance with the force and gives ρ with its formula. For V_Rd = 200
// kN and V = 150 kN the half is 100 kN and ρ = (150/100 - 1)² = 0.25. V_Rd must be the resistance
// already reduced for torsion, since its label goes into the formula.
void Write_Rho_Line(std::FILE* file, const char* part, const char* axis, const LABELLED_RESISTANCE& V_Rd, double V,
                    double rho)
{
    const double half = 0.5 * V_Rd.Value;
    Write_OLI_Text(file, "%s%s%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN", OLI_Line_Prefix, part,
                   0.5, OLI_Times_Sign, V_Rd.Label.c_str(), axis, half * kN,
                   Get_Compare_Sign_LE(static_cast<float>(half), static_cast<float>(std::fabs(V))), axis,
                   std::fabs(V) * kN);
    if (rho <= Print_Threshold) {
        Write_OLI_Text(file, ":  ╦╬\\%s╬r = %.0lf  (keine Abminderung)\n", axis, 0.0);
    } else {
        Write_OLI_Text(file, ":  ╦╬\\%s╬r = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² = %.3lf\n", axis, axis, 0.5,
                       OLI_Times_Sign, V_Rd.Label.c_str(), axis, rho);
    }
}

// There are two sources of ρ. With a shear reduction each direction has its own line, and only for
// a force that is present; with torsion alone one formula covers both directions.
void Write_Reduction_Factors(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    if (detail < 1)
        return;
    if (c.Shear_Reduction) {
        Write_OLI_Text(file, "%sAbminderungsfaktoren:\n", OLI_Line_Prefix);
        const bool i_family = Is_I_Family(c.Type);
        if (std::fabs(c.Forces.V_z) > Present_Force)
            Write_Rho_Line(file, i_family ? "Steg:  " : "z-Ri:  ", "z", c.V_z_Rd, c.Forces.V_z, c.Rho_z);
        if (std::fabs(c.Forces.V_y) > Present_Force)
            Write_Rho_Line(file, i_family ? "Flansche:  " : "y-Ri:  ", "y", c.V_y_Rd, c.Forces.V_y, c.Rho_y);
    } else if (c.Torsion_Checked && (c.Rho_y > 0.0 || c.Rho_z > 0.0)) {
        // One value stands for both factors, taken from Rho_z. For a torsional stress of 0.6 of
        // its resistance the printed formula gives 1 - (1 - 0.36)^1/2 = 0.2.
        Write_OLI_Text(file,
                       "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = 1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf\n",
                       OLI_Line_Prefix, c.Rho_z);
    }
}

void Write_Axial(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    // This block precedes the test of Axial_Checked on purpose: the reduced area and its N_Rd are
    // shown whenever the label says "red", even if no axial verdict follows.
    if (detail >= 1 && c.Area_Label == "red") {
        Write_OLI_Text(file, "%s╬_Normalkraft und Querkraft%s\n", OLI_Line_Prefix, c.Torsion_Checked ? "/Torsion" : "");
        Write_OLI_Text(file, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", OLI_Line_Prefix,
                       c.N_Rd.Label.c_str(), c.Area_Label.c_str(), OLI_Times_Sign, c.N_Rd.Value * kN);
        if (detail >= 2)
            Write_OLI_Text(file, ",  A╬\\%s╬r = %.2lf cm²", c.Area_Label.c_str(), c.A_V * 0.01);
        Write_OLI_Text(file, "\n");
    }
    if (!c.Axial_Checked)
        return;
    Write_Heading(file, detail, "Normalkraft");
    Write_Verdict_Start(file, detail);
    Write_OLI_Text(file, "|N╬\\Ed╬r|/N╬\\%sRd╬r", c.N_Rd.Label.c_str());
    Write_Verdict_Tail(file, c.U_N);
}

// Shows the bending resistances in the order in which they were lowered, first for shear and then
// for the axial force. The stored copies from before the second step are needed because M_y_Rd and
// M_z_Rd hold the final values by now.
void Write_Bending_Reductions(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    if (detail < 1)
        return;
    const bool m_y = std::fabs(c.Forces.M_y) > Present_Moment;
    const bool m_z = std::fabs(c.Forces.M_z) > Present_Moment;
    if (c.Bending_with_Shear) {
        Write_OLI_Text(file, "%s╬_Biegung und Querkraft%s\n", OLI_Line_Prefix, c.Torsion_Checked ? "/Torsion" : "");
        // The resistances of this step, before any reduction for the axial force.
        const LABELLED_RESISTANCE& M_y = c.M_y_Rd_before_N;
        const LABELLED_RESISTANCE& M_z = c.M_z_Rd_before_N;
        // The label tells whether shear lowered this axis: "pl,V," is printed as M_pl,V,y,Rd,
        // while a plain "pl," or "pl,T," gets no line.
        if (m_y && M_y.Label.find("V,") != std::string::npos) {
            Write_OLI_Text(file, "%s  ê  M╬\\%sy,Rd╬r = %.2lf kNm\n", OLI_Line_Prefix, M_y.Label.c_str(),
                           M_y.Value * kNm);
        }
        if (m_z && M_z.Label.find("V,") != std::string::npos) {
            Write_OLI_Text(file, "%s  ê  M╬\\%sz,Rd╬r = %.2lf kNm\n", OLI_Line_Prefix, M_z.Label.c_str(),
                           M_z.Value * kNm);
        }
    }
    // f_N is the factor between the two stored resistances: 100 kNm before the step and f_N,y =
    // 0.9 give 90 kNm.
    if (!c.Bending_with_Axial)
        return;
    Write_OLI_Text(file, "%s╬_Biegung und Normalkraft\n", OLI_Line_Prefix);
    if (m_y) {
        // The product is named by its own label, its factor by the label the resistance had before (6.2.9.1).
        Write_OLI_Text(file,
                       "%sAbminderung M╬\\y╬r:  M╬\\%sy,Rd╬r = M╬\\%sy,Rd╬r%sf╬\\N,y╬r = %.2lf kNm,  f╬\\N,y╬r = %.3lf",
                       OLI_Line_Prefix, c.M_y_Rd.Label.c_str(), c.M_y_Rd_before_N.Label.c_str(), OLI_Times_Sign,
                       c.M_y_Rd.Value * kNm, c.f_N_y);
        if (detail >= 2)
            Write_OLI_Text(file, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = %.3lf", c.N_Rd.Label.c_str(), c.n, c.a);
        Write_OLI_Text(file, "\n");
    }
    if (m_z) {
        Write_OLI_Text(file,
                       "%sAbminderung M╬\\z╬r:  M╬\\%sz,Rd╬r = M╬\\%sz,Rd╬r%sf╬\\N,z╬r = %.2lf kNm,  f╬\\N,z╬r = %.3lf",
                       OLI_Line_Prefix, c.M_z_Rd.Label.c_str(), c.M_z_Rd_before_N.Label.c_str(), OLI_Times_Sign,
                       c.M_z_Rd.Value * kNm, c.f_N_z);
        if (detail >= 2)
            Write_OLI_Text(file, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = %.3lf", c.N_Rd.Label.c_str(), c.n, c.a_z);
        Write_OLI_Text(file, "\n");
    }
}

// With both moments present the verdict is the sum of Term_y and Term_z, otherwise a single
// quotient.
void Write_Bending(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    Write_Heading(file, detail, "Biegung");
    Write_Verdict_Start(file, detail);
    const bool m_y = std::fabs(c.Forces.M_y) > Present_Moment;
    const bool m_z = std::fabs(c.Forces.M_z) > Present_Moment;
    if (m_y && m_z) {
        // A flat bar adds the two quotients linearly; the other shapes raise them to exponents
        // first. Quotients of 0.6 and 0.5 give 1.1 linearly, but 0.36 + 0.5 = 0.86 with exponents
        // 2 and 1. Both formats take the same two labels in the same order.
        const bool flat = c.Type == PROFILE_FLAT;
        Write_OLI_Text(file,
                       flat ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"
                            : "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                       c.M_y_Rd.Label.c_str(), c.M_z_Rd.Label.c_str());
        if (detail >= 1)
            Write_OLI_Text(file, " = %.3lf + %.3lf", c.Term_y, c.Term_z);
        Write_OLI_Text(file, " = %.3lf  %s╬r\n", c.U_M, Utilisation_Comparison(c.U_M).c_str());
        if (detail >= 1 && !flat) {
            Write_OLI_Text(file, "%s  mit ║ = %.2lf,  ╗ = %.2lf", OLI_Line_Prefix, c.Exponent_y, c.Exponent_z);
            if (Is_I_Family(c.Type))
                Write_OLI_Text(file, " = 5%sn ‗ 1", OLI_Times_Sign);
            Write_OLI_Text(file, "\n");
        }
        return;
    }
    // M_z is taken without a test of its own, so Bending_Checked has to mean that at least one
    // moment exceeds Present_Moment.
    if (m_y) {
        Write_OLI_Text(file, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r", c.M_y_Rd.Label.c_str());
    } else {
        Write_OLI_Text(file, "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r", c.M_z_Rd.Label.c_str());
    }
    Write_Verdict_Tail(file, c.U_M);
}

} // namespace

void Write_Standard_Section_Header(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c)
{
    const STANDARD_SECTION_FORCES& f = c.Forces;
    const bool chs = c.Type == PROFILE_CHS;
    Write_OLI_Text(file, "%splastischer Spannungsnachweis für  ", OLI_Line_Prefix);
    ITEM_LINE line(file, Header_Items_per_Line);
    if (f.N != 0.0)
        Write_OLI_Text(file, "%sN╬\\Ed╬r = %.2lf kN", line.Next(), f.N * kN);
    // A tube's resultants are kept in M_y and V_z, so these two are printed without an axis, and
    // M_z and V_y need no branch.
    if (chs) {
        if (f.M_y != 0.0)
            Write_OLI_Text(file, "%sM╬\\Ed╬r = %.2lf kNm", line.Next(), f.M_y * kNm);
        if (f.V_z != 0.0)
            Write_OLI_Text(file, "%sV╬\\Ed╬r = %.2lf kN", line.Next(), f.V_z * kN);
    } else {
        if (f.M_y != 0.0)
            Write_OLI_Text(file, "%sM╬\\%s,Ed╬r = %.2lf kNm", line.Next(), "y", f.M_y * kNm);
        if (f.V_z != 0.0)
            Write_OLI_Text(file, "%sV╬\\%s,Ed╬r = %.2lf kN", line.Next(), "z", f.V_z * kN);
        if (f.M_z != 0.0)
            Write_OLI_Text(file, "%sM╬\\%s,Ed╬r = %.2lf kNm", line.Next(), "z", f.M_z * kNm);
        if (f.V_y != 0.0)
            Write_OLI_Text(file, "%sV╬\\%s,Ed╬r = %.2lf kN", line.Next(), "y", f.V_y * kN);
    }
    if (f.T != 0.0)
        Write_OLI_Text(file, "%sT╬\\t,Ed╬r = %.2lf kNm", line.Next(), f.T * kNm);
    if (f.M_w != 0.0)
        Write_OLI_Text(file, "%sM╬\\ð,Ed╬r = %.2lf kNm", line.Next(), f.M_w * kNm);
    if (f.B != 0.0)
        Write_OLI_Text(file, "%sB╬\\Ed╬r = %.2lf kNm²", line.Next(), f.B * kNm2);
    Write_OLI_Text(file, "\n");
}

// Lists the unreduced plastic values, each only if its force is present, so it must follow
// Fill_Plastic_Resistances. The file must not be null.
void Write_Standard_Section_Resistances(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int fire_switch)
{
    const STANDARD_SECTION_FORCES& f = c.Forces;
    // Completes the index of the partial factor: M0 normally, M,fi in fire.
    const char* g = fire_switch != 0 ? ",fi" : "0";
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(file, "%splastische Kenngrößen: ", OLI_Line_Prefix);
    ITEM_LINE line(file, Resistance_Items_per_Line);
    // The areas with three decimals: the profile's values give them with two, from which A·f_y/γ_M0 missed the
    // printed resistance by several units of its last digit (RHS 160 × 80 × 8: 33.64 cm² · 23.5 = 790.54 kN for the
    // 790.60 kN of A = 33.6426 cm²).
    if (f.N != 0.0)
        Write_OLI_Text(file, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN (A = %.3lf cm²)", line.Next(), x, g,
                       c.N_pl * kN, c.A * To_cm2);
    if (c.Type == PROFILE_CHS) {
        if (f.M_y != 0.0) {
            Write_OLI_Text(file, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", line.Next(), x, g,
                           c.M_pl_y * kNm);
        }
        // The shear formula has two multiplication signs, so x is passed twice. For A_v = 20 cm²,
        // f_y = 235 N/mm² and γ = 1 it gives 2000 · 235 / 3^1/2 = 271.35 kN.
        if (f.V_z != 0.0) {
            Write_OLI_Text(file,
                           "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN (A╬\\v╬r = %.3lf cm²)",
                           line.Next(), x, x, g, c.V_pl_z * kN, c.A_vz * To_cm2);
        }
    } else {
        if (f.M_y != 0.0) {
            Write_OLI_Text(file, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", line.Next(), x, g,
                           c.M_pl_y * kNm);
        }
        if (f.V_z != 0.0) {
            Write_OLI_Text(
                file, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN (A╬\\vz╬r = %.3lf cm²)",
                line.Next(), x, x, g, c.V_pl_z * kN, c.A_vz * To_cm2);
        }
        if (f.M_z != 0.0) {
            Write_OLI_Text(file, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", line.Next(), x, g,
                           c.M_pl_z * kNm);
        }
        if (f.V_y != 0.0) {
            Write_OLI_Text(
                file, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN (A╬\\vy╬r = %.3lf cm²)",
                line.Next(), x, x, g, c.V_pl_y * kN, c.A_vy * To_cm2);
        }
    }
    Write_OLI_Text(file, "\n");
}

// Follows the order of the chain, since each step prints resistances that the one before has
// lowered. Call it after Calc_Standard_Section_Utilisation, which fills the values and flags read
// here.
void Write_Standard_Section_Chain(std::FILE* file, const STANDARD_RESISTANCE_CHECK& c, int detail)
{
    // The check calls this function without testing the file, unlike the header and the
    // resistances, so a run without a report ends here.
    if (file == nullptr)
        return;
    if (c.Torsion_Checked)
        Write_Torsion(file, c, detail);
    Write_Shear_with_Torsion(file, c, detail);
    if (c.Shear_Checked)
        Write_Shear(file, c, detail);
    // The factors ρ act on the axial and bending resistances, so they are written ahead of both.
    if (c.Shear_Reduction || c.Axial_Checked || c.Bending_Checked)
        Write_Reduction_Factors(file, c, detail);
    Write_Axial(file, c, detail);
    if (c.Bending_Checked) {
        Write_Bending_Reductions(file, c, detail);
        Write_Bending(file, c, detail);
    }
}
