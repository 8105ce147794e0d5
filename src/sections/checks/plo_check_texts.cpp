// The texts of the plastic limit stresses in the report of the stress check: the limit state of the section
// with its limit strains and stresses (N/mm²), the load factors and the verdict U_pl <= 1.

#include <cstdio>

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/thin_walled/outline_triangulation.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

const char* const Sigma = "╠";
const char* const Tau = "Í";
const char* const Epsilon = "¥";
const char* const Per_Mille = "ë";
const char* const Alpha = "║";
const char* const Delta = "ú";
constexpr double Degrees_per_Radian = 57.29577951308232;
// 1 kN/cm² is 1000 N on 100 mm².
constexpr double kN_per_cm2_to_N_per_mm2 = 10.0;
constexpr double kNcm2_to_kNm2 = 0.0001;
// Indices into the extreme arrays, which hold σ, τ and σ_v in this order.
constexpr int Stress_Sigma = 0, Stress_Tau = 1, Stress_Sigma_v = 2;

// Takes the extremes in kN/cm² and converts both while printing.
void Write_Range(std::FILE* f, const char* heading, const char* symbol, const char* sub_min, const char* sub_max,
                 double lo, double hi)
{
    Write_OLI_Text(f, "%s%s", OLI_Line_Prefix, heading);
    Write_OLI_Text(f, "  %s╬\\%s╬r = %.2f N/mm╬/2╬r,  %s╬\\%s╬r = %.2f N/mm╬/2╬r\n", symbol, sub_min,
                   kN_per_cm2_to_N_per_mm2 * lo, symbol, sub_max, kN_per_cm2_to_N_per_mm2 * hi);
}

// Writes the neutral axis and the extremes over the outline nodes. The extremes are computed at
// detail 1 too, because a failed evaluation is reported at that level as well.
void Write_Limit_State(std::FILE* f, int detail, const LIMIT_STRESS_RESULT& kept)
{
    const PLO_RESULT& r = kept.Result;
    // Without a normal part there is no limit strain plane whose axis could be given.
    if ((r.Flags & PLO_No_Normal_Part) == 0 && detail >= 2) {
        Write_OLI_Text(f, "%sNulllinie der Grenzdehnungen (plast.):", OLI_Line_Prefix);
        Write_OLI_Text(f, "  y╬\\0╬r = %.2f cm,  z╬\\0╬r = %.2f cm,  %s = %.3f°\n", r.Axis_y, r.Axis_z, Alpha,
                       r.Axis_Angle * Degrees_per_Radian);
    }
    // The triangulation belongs to this function. When none can be built, the text ends after the
    // axis lines.
    DWQBTRI* tri = Build_VIRE_Outline_Triangulation_in_Axes(Cur_VIRE_Section.values.alpha, nullptr);
    if (tri == nullptr)
        return;
    double eps_min = 0.0, eps_max = 0.0, lo[3] = {}, hi[3] = {};
    // One failing node is enough for 0; the error line then replaces all the ranges.
    if (Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, kept.Table, &eps_min, &eps_max, lo, hi) == 0) {
        Write_OLI_Calculation_Error_Line(f, "");
    } else if (detail >= 2) {
        if ((r.Flags & PLO_No_Normal_Part) == 0) {
            Write_OLI_Text(f, "%sGrenzdehnungen des Querschnitts (plast.):", OLI_Line_Prefix);
            Write_OLI_Text(f, "  %s╬\\min╬r = %.2f %s,  %s╬\\max╬r = %.2f %s\n", Epsilon, eps_min, Per_Mille, Epsilon,
                           eps_max, Per_Mille);
            Write_Range(f, "Grenznormalspannungen des Querschnitts (plast.):", Sigma, "min", "max", lo[Stress_Sigma],
                        hi[Stress_Sigma]);
        }
        if ((r.Flags & PLO_No_Shear) == 0) {
            Write_Range(f, "Grenzschubspannungen des Querschnitts (plast.):", Tau, "min", "max", lo[Stress_Tau],
                        hi[Stress_Tau]);
        }
        // Needs no flag test, since the equivalent stress exists with either part alone.
        Write_Range(f, "Grenzvergleichsspannungen des Querschnitts (plast.):", Sigma, "V,min", "V,max",
                    lo[Stress_Sigma_v], hi[Stress_Sigma_v]);
    }
    // Both outcomes above must reach this line; a return added before it would leak the
    // triangulation.
    Free_DWQBTRI(tri);
}

// The utilisation is the reciprocal of the factor: 1.25 prints as 0.800.
void Write_Factor(std::FILE* f, const char* text, const char* symbol, double factor)
{
    Write_OLI_Text(f, "%s%s: f╬\\%s,pl╬r = %.3f", OLI_Line_Prefix, text, symbol, factor);
    // A factor of 0 or less has no meaningful reciprocal, so only the factor is printed.
    if (factor > 0.0)
        Write_OLI_Text(f, "  ê  U╬\\%s,pl╬r = %.3f", symbol, 1.0 / factor);
    Write_OLI_Text(f, "\n");
}

// Each factor appears only if its stresses take part; the verdict line follows in every case and
// names the simplifications made.
void Write_Load_Factors(std::FILE* f, const LIMIT_STRESS_RESULT& kept)
{
    const PLO_RESULT& r = kept.Result;
    if ((r.Flags & PLO_No_Shear) == 0) {
        Write_Factor(f,
                     (r.Flags & PLO_No_Normal_Part) != 0 ? "max. Lastfaktor der Schubspannungen (plast.)"
                                                         : "Lastfaktor der Schubspannungen (plast.)",
                     Tau, r.f_tau);
    }
    if ((r.Flags & PLO_No_Normal_Part) == 0)
        Write_Factor(f, "max. Lastfaktor der Normalspannungen (plast.)", Sigma, r.f_sigma);
    const bool dropped = (r.Flags & PLO_Bimoment_Dropped) != 0, not_iterated = (r.Flags & PLO_Not_Iterated) != 0;
    if (dropped) {
        // The imbalance is the applied bimoment at the limit load factor less the one the limit
        // state carries. With B = 20000 kNcm², f_sigma = 1.5 and a limit value of 10000 kNcm²,
        // 2.000 kNm² is printed.
        Write_OLI_Text(f, "%sVerwölbungsungleichgewicht: %sB = %.3f kNm╬/2╬r\n", OLI_Line_Prefix, Delta,
                       (kept.Forces.B * r.f_sigma - r.Limit_Forces.B) * kNcm2_to_kNm2);
    }
    Write_OLI_Text(f, "%sNachweis", OLI_Line_Prefix);
    if (dropped || not_iterated) {
        // The comma appears only when both remarks do.
        Write_OLI_Text(f, ": Ausnutzung (%s%s%s)", dropped ? "ohne Verwölbungsgleichgewicht" : "",
                       dropped && not_iterated ? ", " : "", not_iterated ? "ohne Iteration der Schubausnutzung" : "");
    }
    // The temporary string lives until the end of this statement, so its c_str() stays valid
    // during the call.
    Write_OLI_Text(f, ": U╬\\pl╬r = %.3f  %s\n", r.U_pl, Utilisation_Comparison(r.U_pl).c_str());
}

} // namespace

void Write_PLO_Check_Texts(std::FILE* file, int detail, const LIMIT_STRESS_RESULT& kept)
{
    if (file == nullptr || detail <= 0)
        return;
    // The two flags are tested separately, so a result without a load factor can still show its
    // limit state.
    if ((kept.Result.Flags & PLO_Method) != 0)
        Write_Limit_State(file, detail, kept);
    if ((kept.Result.Flags & PLO_Valid) != 0)
        Write_Load_Factors(file, kept);
}

void Free_Limit_Stress_Result(LIMIT_STRESS_RESULT* kept)
{
    if (kept == nullptr)
        return;
    // The record has no destructor, so the table is freed first, while its pointer can still be
    // read; delete alone would leak it. The record itself must come from new.
    Free_PLO_Line_Table(kept->Table);
    delete kept;
}
