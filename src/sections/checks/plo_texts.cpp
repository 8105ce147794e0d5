// The report of the plastic limit-stress method: neutral axis and twist of the limit state, limit strains and
// limit stresses of the section and of its lines, the load factors and the utilisation. Stresses in MN/m².

#include <cstdio>

#include "report/text/paragraph_writer.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/thin_walled/outline_triangulation.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

// Writes a finished result as German text to an open file. Write_PLO_Result lets the result's
// flags and the presence of the line table decide which blocks appear: limit state, stresses, load
// factors. The stress block builds its own triangulation and gets the ranges from the node
// functions; the rest is unit conversion and wording. Many output lines are put together from
// several calls, with the line break in the last one, so the order of the calls matters.
const char* const Sigma = "╠";
const char* const Tau = "Í";
const char* const Epsilon = "¥";
const char* const Delta = "ú";
const char* const Alpha = "║";
const char* const Per_Mille = "ë";
const char* const Twist = "╩";
constexpr double Degrees_per_Radian = 57.29577951308232;
// 1 kN/cm² equals 10 MN/m², so 23.5 is printed as 235.
constexpr double kN_per_cm2_to_MN_per_m2 = 10.0;
constexpr double Twist_Scale = 0.0001;
// A bimoment of 25000 kNcm² is printed as 2.5 kNm².
constexpr double kNcm2_to_kNm2 = 0.0001;
constexpr int Stress_Sigma = 0, Stress_Tau = 1, Stress_Sigma_v = 2;
constexpr DWQBTRI_OPTIONS* Default_Options = nullptr;

void Write_Limit_State(std::FILE* f, const char* p, const PLO_RESULT& r)
{
    if ((r.Flags & PLO_No_Normal_Part) == 0) {
        Write_OLI_Text(f, "%sNulllinie der Grenzdehnungen (plast.):", p);
        Write_OLI_Text(f, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", r.Axis_y, r.Axis_z, Alpha,
                       r.Axis_Angle * Degrees_per_Radian);
    }
    if ((r.Flags & PLO_Bimoment_Dropped) == 0) {
        Write_OLI_Text(f, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
        Write_OLI_Text(f, "  %s = %.3f %s/cm╬/2╬r\n", Twist, r.Limit_Plane.omega * Twist_Scale, Per_Mille);
    }
}

// Expects lo and hi in kN/cm². The heading carries no line break, so the values follow on the same
// line.
void Write_Range(std::FILE* f, const char* p, const char* heading, const char* symbol, double lo, double hi)
{
    Write_OLI_Text(f, "%s%s", p, heading);
    Write_OLI_Text(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", symbol,
                   kN_per_cm2_to_MN_per_m2 * lo, symbol, kN_per_cm2_to_MN_per_m2 * hi);
}

// If a node fails, a single error line replaces the whole block, although extremes of the other
// nodes may exist; the caller still goes on to the individual lines.
void Write_Section_Extremes(std::FILE* f, const char* p, const DWQBTRI* tri, const PLO_RESULT& r,
                            const PLO_LINE_TABLE* table)
{
    double eps_min = 0.0, eps_max = 0.0, lo[3] = {}, hi[3] = {};
    if (Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, table, &eps_min, &eps_max, lo, hi) == 0) {
        Write_OLI_Text(f, "%sFehler in Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
        return;
    }
    // Without normal stresses the result holds no limit plane, so strain and σ ranges would say
    // nothing.
    if ((r.Flags & PLO_No_Normal_Part) == 0) {
        Write_OLI_Text(f, "%sGrenzdehnungen des Querschnitts (plast.):", p);
        Write_OLI_Text(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", Epsilon, eps_min, Per_Mille, Epsilon,
                       eps_max, Per_Mille);
        Write_Range(f, p, "Grenznormalspannungen des Querschnitts (plast.):", Sigma, lo[Stress_Sigma],
                    hi[Stress_Sigma]);
    }
    if ((r.Flags & PLO_No_Shear) == 0)
        Write_Range(f, p, "Grenzschubspannungen des Querschnitts (plast.):", Tau, lo[Stress_Tau], hi[Stress_Tau]);
    // Printed regardless of the flags, since σ_v combines whichever of the two stresses is
    // present.
    Write_OLI_Text(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
    Write_OLI_Text(f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n", Sigma,
                   kN_per_cm2_to_MN_per_m2 * lo[Stress_Sigma_v], Sigma, kN_per_cm2_to_MN_per_m2 * hi[Stress_Sigma_v]);
}

// Writes one output line per row, or an error line in its place, so one failing line does not stop
// the report.
void Write_Line(std::FILE* f, const char* p, const DWQBTRI* tri, const PLO_RESULT& r, const PLO_LINE_TABLE& table,
                const PLO_LINE_ROW& row)
{
    // Welds get their shear stress straight from the table row, without asking the triangulation.
    // The formula matches the one for nodes: f_τ = 1.5 and Tau_max = 6 kN/cm² give 90 MN/m².
    if (row.Kind == PLO_Line_Kind_Weld) {
        Write_OLI_Text(f, "%s%3d:  Schweissnaht:  %s = %.2f\n", p, row.Id, Tau,
                       kN_per_cm2_to_MN_per_m2 * r.f_tau * row.Shear.Tau_max);
        return;
    }
    double lo[3] = {}, hi[3] = {};
    if (Calc_VIRE_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, row.Id, &r, &table, nullptr, nullptr, lo, hi) ==
        0) {
        Write_OLI_Text(f, "%s%3d: Fehler in Calc_VIRE_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", p,
                       row.Id);
        return;
    }
    const double s = kN_per_cm2_to_MN_per_m2;
    Write_OLI_Text(f, "%s%3d:  ", p, row.Id);
    Write_OLI_Text(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", Sigma, s * lo[Stress_Sigma], Sigma,
                   s * hi[Stress_Sigma]);
    // One value is enough, because τ comes from the row and is the same at all nodes of the line.
    Write_OLI_Text(f, ",  %s = %.2f", Tau, s * hi[Stress_Tau]);
    Write_OLI_Text(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", Sigma, s * lo[Stress_Sigma_v], Sigma,
                   s * hi[Stress_Sigma_v]);
}

// Owns the triangulation until the last line is written. If it cannot be built, the stress block
// is left out without a message. The angle comes from the current section, which must still be the
// one the result was calculated for.
void Write_Stresses(std::FILE* f, const char* p, const PLO_RESULT& r, const PLO_LINE_TABLE& table)
{
    DWQBTRI* tri = Build_VIRE_Outline_Triangulation_in_Axes(Cur_VIRE_Section.values.alpha, Default_Options);
    if (tri == nullptr)
        return;
    Write_Section_Extremes(f, p, tri, r, &table);
    Write_OLI_Text(f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n", p);
    // Stops at Count, as a reused table can hold older rows behind it.
    for (int i = 0; i < table.Count && i < static_cast<int>(table.Rows.size()); ++i)
        Write_Line(f, p, tri, r, table, table.Rows[static_cast<std::size_t>(i)]);
    Free_DWQBTRI(tri);
}

void Write_Normal_Factor(std::FILE* f, const char* p, const PLO_RESULT& r)
{
    if ((r.Flags & PLO_No_Normal_Part) != 0) {
        Write_OLI_Text(f, "%sKeine Normalspannungen vorhanden.\n", p);
    } else {
        Write_OLI_Text(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, Sigma, r.f_sigma);
    }
}

void Write_Load_Factors(std::FILE* f, const char* p, const TSV_FORCES& forces, const PLO_RESULT& r)
{
    // The shear factor is called a maximum only when there are no normal stresses. With both
    // present it is the shear level reached together with them, not a limit of its own.
    if ((r.Flags & PLO_No_Shear) != 0) {
        Write_OLI_Text(f, "%sKeine Schubspannungen vorhanden.\n", p);
    } else if ((r.Flags & PLO_No_Normal_Part) != 0) {
        Write_OLI_Text(f, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, Tau, r.f_tau);
    } else {
        Write_OLI_Text(f, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, Tau, r.f_tau);
    }
    Write_Normal_Factor(f, p, r);
    const bool dropped = (r.Flags & PLO_Bimoment_Dropped) != 0, not_iterated = (r.Flags & PLO_Not_Iterated) != 0;
    // The imbalance compares the bimoment raised by f_σ with the one the limit state really
    // produces: B = 20000 kNcm², f_σ = 1.5 and a limit value of 10000 give 20000 kNcm², printed as
    // 2.000 kNm².
    if (dropped) {
        Write_OLI_Text(f, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", p, Delta,
                       (forces.B * r.f_sigma - r.Limit_Forces.B) * kNcm2_to_kNm2);
    }
    Write_OLI_Text(f, "%sAusnutzung", p);
    // The bracket names the simplifications behind the utilisation; the comma appears only if both
    // apply.
    if (dropped || not_iterated) {
        Write_OLI_Text(f, " (%s%s%s)", dropped ? "ohne Verwölbungsgleichgewicht" : "",
                       dropped && not_iterated ? ", " : "", not_iterated ? "ohne Iteration der Schubausnutzung" : "");
    }
    Write_OLI_Text(f, ":  U╬\\%s,pl╬r = %.3f\n", Sigma, r.U_pl);
}

} // namespace

// Returns 0 only for a missing file or result. Errors inside the blocks appear as text and do not
// change the return value. Without a table the stress block is omitted; without forces the
// bimoment of an empty force set enters the imbalance, and nothing else in the report changes.
int Write_PLO_Result(std::FILE* file, const char* prefix, const TSV_FORCES* forces, const PLO_RESULT* result,
                     const PLO_LINE_TABLE* table)
{
    if (file == nullptr || result == nullptr)
        return 0;
    const char* p = prefix != nullptr ? prefix : "";
    const PLO_RESULT& r = *result;
    if ((r.Flags & PLO_Method) != 0)
        Write_Limit_State(file, p, r);
    if (table != nullptr)
        Write_Stresses(file, p, r, *table);
    if ((r.Flags & PLO_Valid) != 0)
        Write_Load_Factors(file, p, forces != nullptr ? *forces : TSV_FORCES{}, r);
    return 1;
}
