// Report texts of the method of partial internal forces. Moments are kept in kNcm and printed in kNm.

#include "report/text/paragraph_writer.h"
#include "sections/checks/tsv_partial_forces.h"

namespace {

constexpr double kNcm_to_kNm = 0.01;
/// Symbols of the list's font.
constexpr const char* Arrow = "ê";
constexpr const char* Less_Equal = "¾";
constexpr const char* Tau = "Í";
constexpr const char* Sigma = "╠";
constexpr const char* Reduction = "┴";

// Shared by circles and rectangles, where V_s holds the resultant shear force and T_w the whole
// primary torsion moment rather than a web share.
void Write_Shear_Line(std::FILE* f, const char* p, const TSV_SECTION_RESULT& r)
{
    Write_OLI_Text(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", p, r.V_s,
                   r.T_w * kNcm_to_kNm, Arrow, Tau, r.U_tau);
}

/// Returns false when the texts end before the closing line.
bool Write_Circle(std::FILE* f, const char* p, const TSV_SECTION_RESULT& r)
{
    Write_Shear_Line(f, p, r);
    // Shear alone exceeds the section, so no reduction factor exists. Returning true still lets
    // the caller write the load factor line if the search has completed the result.
    if ((r.Flags & TSV_Stage_Shear) == 0) {
        return true;
    }
    Write_OLI_Text(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", p, Reduction, Tau, r.rho_s);
    // Calc_Circle sets no stage bit, the shear bit alone or all four, so for its results this
    // block and the two after it appear together or not at all.
    if ((r.Flags & TSV_Stage_Flanges) != 0) {
        Write_OLI_Text(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n", p,
                       r.N_min, Less_Equal, Less_Equal, r.N_max, r.N, Arrow, r.U_N);
    }
    if ((r.Flags & TSV_Stage_Normal_Force) != 0) {
        Write_OLI_Text(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", p,
                       r.M_min * kNcm_to_kNm, Less_Equal, Less_Equal, r.M_max * kNcm_to_kNm, r.M * kNcm_to_kNm, Arrow,
                       r.U_My);
    }
    if ((r.Flags & TSV_Stage_Bending) != 0) {
        if ((r.Flags & TSV_Complete) == 0) {
            // Bending was reached but U is not final; the caller then ends the report as well.
            return false;
        }
        Write_OLI_Text(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", p, Sigma, r.U);
    }
    return true;
}

// Needs no stage tests, because Calc_Rectangle sets all stages at once. The lines follow the order
// in which the utilisation builds up: bending about y with N, then both axes, then shear. M holds
// the moment about y, and M_Sa_u the one about z.
void Write_Rectangle(std::FILE* f, const char* p, const TSV_SECTION_RESULT& r)
{
    Write_Shear_Line(f, p, r);
    Write_OLI_Text(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n", p, r.N,
                   r.M * kNcm_to_kNm, Arrow, r.U_My);
    Write_OLI_Text(f, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n", p,
                   r.M_Sa_u * kNcm_to_kNm, r.U_My, Arrow, r.U_MS);
    Write_OLI_Text(f, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", p, Sigma, r.U);
}

// Ties a plate's presence bit to the index letter printed for it.
struct PLATE_TEXT
{
    int Flag;
    const char* Index;
};

// The order top flange, bottom flange, web is shared with the local arrays U_tau, rho and U_MS in
// Write_Plates, which are read with the same index. Changing it here alone would print values
// under the wrong plate.
constexpr PLATE_TEXT Plates[] = {{TSV_Top_Flange, "o"}, {TSV_Bottom_Flange, "u"}, {TSV_Web, "s"}};

/// One value per present plate, the first without and the later ones with a comma before it.
template <typename VALUE>
void Write_Plate_List(std::FILE* f, const TSV_SECTION_RESULT& r, const char* format, int plates, VALUE value)
{
    const char* separator = "";
    for (int i = 0; i < plates; ++i) {
        if ((r.Flags & Plates[i].Flag) != 0) {
            // The format must take exactly a separator string, an index string and the value, in
            // this order.
            Write_OLI_Text(f, format, separator, Plates[i].Index, value(i));
            // Changes only after a plate has been written, so a section without a top flange does
            // not start its list with a comma.
            separator = ",";
        }
    }
}

// Follows the evaluation stage by stage and stops at the first stage bit it finds missing, so
// limits that were not reached are not printed with their initial values. Flange and web lines
// depend on the plate bits, which lets one routine serve sections with one or two flanges.
void Write_Plates(std::FILE* f, const char* p, const TSV_SECTION_RESULT& r)
{
    if ((r.Flags & TSV_Top_Flange) != 0) {
        Write_OLI_Text(
            f, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n", p,
            r.V_o, r.T_o * kNcm_to_kNm, r.M_Sa_o * kNcm_to_kNm);
    }
    if ((r.Flags & TSV_Bottom_Flange) != 0) {
        Write_OLI_Text(
            f, "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n",
            p, r.V_u, r.T_u * kNcm_to_kNm, r.M_Sa_u * kNcm_to_kNm);
    }
    if ((r.Flags & TSV_Web) != 0) {
        Write_OLI_Text(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", p, r.V_s,
                       r.T_w * kNcm_to_kNm);
    }
    Write_OLI_Text(f, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", p, r.N,
                   r.M_y_s * kNcm_to_kNm);
    const double U_tau[] = {r.U_tau_o, r.U_tau_u, r.U_tau_s};
    Write_OLI_Text(f, "%sAusnutzung aus Schub:", p);
    const char* separator = "";
    // Written out instead of using Write_Plate_List, as this format also needs the Tau symbol
    // between separator and index.
    for (int i = 0; i < 3; ++i) {
        if ((r.Flags & Plates[i].Flag) != 0) {
            Write_OLI_Text(f, "%s  U╬\\%s,%s╬r = %.3f", separator, Tau, Plates[i].Index, U_tau[i]);
            separator = ",";
        }
    }
    // Closes the line begun before the loop; the pieces in between carry no line break.
    Write_OLI_Text(f, "  %s  U╬\\%s╬r = %.3f\n", Arrow, Tau, r.U_tau);
    // The shear utilisations above are written in any case, so the report shows why the evaluation
    // ended here.
    if ((r.Flags & TSV_Stage_Shear) == 0) {
        return;
    }
    const double rho[] = {r.rho_o, r.rho_u, r.rho_s};
    Write_OLI_Text(f, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    separator = "";
    for (int i = 0; i < 3; ++i) {
        if ((r.Flags & Plates[i].Flag) != 0) {
            Write_OLI_Text(f, "%s  %s╬\\y,%s,%s╬r = %.3f", separator, Reduction, Tau, Plates[i].Index, rho[i]);
            separator = ",";
        }
    }
    Write_OLI_Text(f, "\n");
    const double U_MS[] = {r.U_MS_o, r.U_MS_u};
    Write_OLI_Text(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", p);
    // The count 2 limits the list to the flanges. U_MS has no third entry, so a count of 3 would
    // read past its end when a web is present.
    Write_Plate_List(f, r, "%s  U╬\\MS,%s╬r = %.3f", 2, [&](int i) { return U_MS[i]; });
    Write_OLI_Text(f, "  %s  U╬\\MS╬r = %.3f\n", Arrow, r.U_MS);
    // The limit normal forces rest on the flange bending check, so they appear only once that
    // stage is done.
    if ((r.Flags & TSV_Stage_Flanges) == 0) {
        return;
    }
    if ((r.Flags & TSV_Top_Flange) != 0) {
        Write_OLI_Text(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", p, r.N_min_o, Less_Equal,
                       Less_Equal, r.N_max_o);
    }
    if ((r.Flags & TSV_Bottom_Flange) != 0) {
        Write_OLI_Text(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", p, r.N_min_u, Less_Equal,
                       Less_Equal, r.N_max_u);
    }
    if ((r.Flags & TSV_Web) != 0) {
        Write_OLI_Text(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", p, r.N_min_s, Less_Equal,
                       Less_Equal, r.N_max_s);
    }
    Write_OLI_Text(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", p, r.N_min,
                   Less_Equal, Less_Equal, r.N_max, Arrow, r.U_N);
    // The moment limits are those left beside the given normal force and are written only when the
    // normal force stage was passed.
    if ((r.Flags & TSV_Stage_Normal_Force) != 0) {
        Write_OLI_Text(f,
                       "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n",
                       p, r.M_min_s * kNcm_to_kNm, Less_Equal, Less_Equal, r.M_max_s * kNcm_to_kNm, Arrow, r.U_My);
    }
}

} // namespace

// Returns 1 also when nothing or only part of the report is written; 0 means a missing file or
// result. A null prefix is treated as no prefix.
int Write_TSV_Result(std::FILE* file, int, const char* prefix, const TSV_SECTION_RESULT* result)
{
    if (file == nullptr || result == nullptr) {
        return 0;
    }
    const TSV_SECTION_RESULT& r = *result;
    // Not set when the evaluation had no usable input, for example a circle with zero wall
    // thickness, so there is nothing to report.
    if ((r.Flags & TSV_Partial_Forces) == 0) {
        return 1;
    }
    const char* p = prefix != nullptr ? prefix : "";
    if ((r.Flags & TSV_Circle) != 0) {
        if (!Write_Circle(file, p, r)) {
            return 1;
        }
    } else if ((r.Flags & TSV_Rectangle) != 0) {
        // The circle and rectangle bits are tested first; anything else with partial forces is
        // written as a set of plates.
        Write_Rectangle(file, p, r);
    } else {
        Write_Plates(file, p, r);
    }
    // True when the complete bit is set and the rectangle bit is not. Rectangles have already
    // printed their U and get no load factor search. For an incomplete evaluation the line appears
    // only if the search raised U: a factor of 0.8 prints 1.250.
    if ((r.Flags & (TSV_Complete | TSV_Rectangle)) == TSV_Complete) {
        Write_OLI_Text(file, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", p, Sigma,
                       r.U);
    }
    return 1;
}
