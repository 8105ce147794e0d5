// Detailing rules of EN 1993-1-8 for joints: supplementary web plates, bolt rows at stiffeners, minimum stiffener
// lengths, negligible plates and bolt-row positions.

#include "connections/joint/joint_detailing_checks.h"

#include "base/text_format.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A plate thickness, plate width or r at or below 0.1 mm counts as not entered; rules that need it
// are skipped or take a substitute.
constexpr double Length_Given = 0.1;
// Half of the last decimal that the lines print, so a difference under 0.05 mm does not fail a
// rule.
constexpr double Dimension_Tolerance = 0.05;
// In N/mm². It opens the steel grade rule; the wider Same_Strength then decides whether the
// difference is levelled out.
constexpr double Strength_Tolerance = 0.05;
/// A strength within this of the column's counts as equal (N/mm²).
constexpr double Same_Strength = 0.1;
// In mm for row positions and stiffener lengths; also the value that ε and the weld thickness must
// exceed to count as present.
constexpr double Position_Tolerance = 0.001;
/// EN 1993-1-8 6.2.6.1 (13): t_s ≥ h_wc/(40 ε) with annex edition 1 (0.025 = 1/40); b_s ≤ 40 ε t_s otherwise.
constexpr double Web_Height_Factor = 0.025;
constexpr double Width_Factor = 40.0;
// Two fillet welds of throat a each take a leg of √2 a from the width, together 2√2 a; a = 5 mm
// takes 14.1 mm.
constexpr double Two_Sqrt_2 = 2.828427124746190;
constexpr double Negligible_Limit = 2.5;
constexpr double Negligible_Tolerance = 0.001;
constexpr double N_to_kN = 0.001;
// The levels add up: from 1 on the formula and a line with force and shear strength appear, from 2
// on also t and r.
constexpr int Detail_with_Formula = 1;
constexpr int Detail_with_Inputs = 2;

/// One rule line of the web plate: written on failure or with print_all, ending with its verdict when marks is set.
struct RULE_WRITER
{
    // Null makes the rules silent: no line is written and EC3_Condition_Pending stays as it is.
    std::FILE* list;
    int marks;
    // Without it Condition and Error leave no line for a passing rule.
    int print_all;

    /// Writes the line of a rule whose failure is a constructive condition.
    void Condition(bool fails, const std::string& line) const
    {
        if (list == nullptr || !(fails || print_all)) {
            return;
        }
        Write_OLI_Text(list, "%s", line.c_str());
        if (marks) {
            Write_OLI_Text(list, "  %s", fails ? Get_EC3_Condition_Mark() : Get_Purple_Ok_Mark());
        }
        Write_OLI_Text(list, "\n");
        // Set whether or not a mark was written, so the condition stays on record for lists
        // without marks.
        if (fails) {
            EC3_Condition_Pending = 1;
        }
    }
    /// Writes the line of a rule whose failure is an error.
    void Error(bool fails, const std::string& line) const
    {
        // Same gate as in Condition, but a failure leaves EC3_Condition_Pending alone.
        if (list == nullptr || !(fails || print_all)) {
            return;
        }
        Write_OLI_Text(list, "%s", line.c_str());
        if (marks) {
            Write_OLI_Text(list, "  %s", fails ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
        }
        Write_OLI_Text(list, "\n");
    }
};

// Both annex editions share this line. The sign is chosen from the two float values, while the
// verdict behind it comes from the caller's comparison with tolerance.
std::string Width_against_Web_Height(double b_s, double h_wc)
{
    return Format_Report_String("%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm", OLI_Line_Prefix, b_s,
                                Get_Compare_Sign_GE(static_cast<float>(b_s), static_cast<float>(h_wc)), h_wc);
}

std::string Thickness_against_Web(double t_s, double t_wc)
{
    return Format_Report_String("%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm", OLI_Line_Prefix,
                                t_s, Get_Compare_Sign_LE(static_cast<float>(t_s), static_cast<float>(t_wc)), t_wc);
}

// The plate counts as weaker when either its yield or its tensile strength is lower. The strengths
// come by value, so levelling them here does not reach the caller's materials.
void Steel_Grade_Rule(const RULE_WRITER& w, double fy_s, double fu_s, double fy_c, double fu_c)
{
    if (!(fy_s < fy_c - Strength_Tolerance || fu_s < fu_c - Strength_Tolerance || w.print_all)) {
        return;
    }
    // 234.92 against 235 opens the rule, being more than 0.05 lower, but differs by less than 0.1;
    // it is set to 235 and does not count as weaker.
    if (std::fabs(fy_s - fy_c) < Same_Strength) {
        fy_s = fy_c;
    }
    if (std::fabs(fu_s - fu_c) < Same_Strength) {
        fu_s = fu_c;
    }
    const bool weaker = fy_s < fy_c || fu_s < fu_c;
    const std::string line = Format_Report_String("%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil",
                                                  OLI_Line_Prefix, weaker ? "<" : "\xF2");
    if (w.list == nullptr) {
        return;
    }
    Write_OLI_Text(w.list, "%s", line.c_str());
    // A weaker plate gets its condition mark even with marks off, unlike in
    // RULE_WRITER::Condition; here marks governs the ok mark alone.
    if (weaker) {
        Write_OLI_Text(w.list, "  %s", Get_EC3_Condition_Mark());
        EC3_Condition_Pending = 1;
    } else if (w.marks) {
        Write_OLI_Text(w.list, "  %s", Get_Purple_Ok_Mark());
    }
    Write_OLI_Text(w.list, "\n");
}

/// The stiffener zones and row positions of the row tests.
struct ROW_LAYOUT
{
    // Counts after clamping to Detailing_Max_Rows, so loops that run up to them stay inside the
    // arrays below.
    int rows = 0, stiffeners = 0;
    // Positions on the same axis as the stiffener centres, starting at the first row.
    double row[Detailing_Max_Rows] = {};
    double stiffener[Detailing_Max_Rows] = {};
    // Distance from a stiffener's centre to the edge of its zone.
    double half_zone[Detailing_Max_Rows] = {};
};

// Turns pitches into positions. n rows need n - 1 pitches; n stiffeners need n - 1 pitches, but n
// thicknesses and n welds. With first_row 60, row pitches 100 and 80 and first_stiffener 150, the
// rows lie at 60, 160 and 240 and the first stiffener at 210.
ROW_LAYOUT Lay_Out_Rows(int rows, const double* row_pitches, double first_row, int stiffeners,
                        const double* stiffener_pitches, double first_stiffener, const double* thicknesses,
                        const double* welds, double d)
{
    ROW_LAYOUT l;
    // A count above 20 is cut without notice and a negative one becomes 0.
    l.rows = std::clamp(rows, 0, Detailing_Max_Rows);
    l.stiffeners = std::clamp(stiffeners, 0, Detailing_Max_Rows);
    // A negative first_row is taken as 0. This moves the stiffeners too, because they are counted
    // from this start.
    const double start = std::max(first_row, 0.0);
    for (int k = 0; k < l.rows; ++k) {
        l.row[k] = k == 0 ? start : l.row[k - 1] + row_pitches[k - 1];
    }
    for (int j = 0; j < l.stiffeners; ++j) {
        l.stiffener[j] = j == 0 ? start + first_stiffener : l.stiffener[j - 1] + stiffener_pitches[j - 1];
        // Half the plate, half the bolt and the weld: t = 10, d = 20 and a weld of 5 give 5 + 10 +
        // 5 = 20 mm on either side.
        l.half_zone[j] = thicknesses[j] / 2.0 + d / 2.0 + welds[j];
    }
    return l;
}

// The first two kinds ignore Row; the text of the third prints it.
std::string Bolt_Row_Finding_Text(const STIFFENER_ROW_FINDING& finding)
{
    switch (finding.Kind) {
    case STIFFENER_ROW_FIRST_IN_ZONE:
        return "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)";
    case STIFFENER_ROW_SEVERAL_ABOVE:
        return "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)";
    case STIFFENER_ROW_IN_ZONE:
        break;
    }
    return "Schraubenreihe " + std::to_string(finding.Row) + " befindet sich in Höhe einer Steife (eines Flanschs)";
}

} // namespace

// Runs the rules of the active edition, then the steel grade rule common to both. The return value
// depends on too_wide alone, so a call without a list still tells whether the plate fits.
int Check_Web_Plate_Dimensions(const STEEL_PLATE& plate, double a_s, double t_wc, double d_c, double h_wc,
                               const STEEL_MATERIAL* column, int marks, std::FILE* list, int print_all)
{
    // Without a column the plate is measured against its own steel, so the grade rule finds no
    // difference.
    const STEEL_MATERIAL& reference = column != nullptr ? *column : plate.Material;
    const double fy_c = reference.Fy, fu_c = reference.Fu, E = reference.E;
    // ε follows the reference steel, which is the column's when one is given, not the plate's.
    const double eps = Calc_Epsilon(fy_c, E, nullptr);
    const RULE_WRITER w{list, marks, print_all};
    // A copy, because the thickness may be moved onto the limit below.
    double t_s = plate.T;
    const double b_s = plate.B;
    int result = 0;
    // A missing thickness is not judged; the line just states that the web's thickness is assumed.
    if (t_s <= Length_Given && list != nullptr && print_all) {
        Write_OLI_Text(list, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n", OLI_Line_Prefix, t_wc);
    }
    // Both lengths must be known. With h_wc = 244 a plate of 244.04 mm still fits and one of
    // 244.06 mm does not.
    const bool too_wide = b_s > Length_Given && h_wc > Dimension_Tolerance && b_s > h_wc + Dimension_Tolerance;
    if (EC3_NAD_Version) {
        // With this edition the thickness is compared with the web's as long as the plate is not
        // wider than d_c; a missing width falls under this as well.
        if (t_s > Length_Given && b_s < d_c + Dimension_Tolerance) {
            w.Condition(t_s < t_wc - Dimension_Tolerance, Thickness_against_Web(t_s, t_wc));
        }
        // The test of ε also keeps the division below away from zero.
        if (t_s > Length_Given && eps > Position_Tolerance && h_wc > Dimension_Tolerance) {
            const double limit = Web_Height_Factor * h_wc / eps;
            // For h_wc = 244 and ε = 1 the limit is 6.1 mm. A plate of 6.08 mm is set to 6.1, so
            // verdict, sign and printed value agree.
            if (t_s > limit - Dimension_Tolerance && t_s < limit + Dimension_Tolerance) {
                t_s = limit;
            }
            w.Condition(t_s < limit,
                        Format_Report_String(
                            "%sStegblechdicke t╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r/(40%s¥) = %.2lf mm,  h╬\\wc╬r = %.1lf "
                            "mm,  ¥ = %.2lf",
                            OLI_Line_Prefix, t_s,
                            Get_Compare_Sign_LE(static_cast<float>(t_s), static_cast<float>(limit)), OLI_Times_Sign,
                            limit, h_wc, eps));
        }
        if (b_s > Length_Given && d_c > Dimension_Tolerance) {
            w.Condition(
                b_s < d_c - Dimension_Tolerance,
                Format_Report_String("%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  d╬\\c╬r = %.1lf mm", OLI_Line_Prefix,
                                     b_s, Get_Compare_Sign_LE(static_cast<float>(b_s), static_cast<float>(d_c)), d_c));
        }
        if (b_s > Length_Given && h_wc > Dimension_Tolerance) {
            w.Error(too_wide, Width_against_Web_Height(b_s, h_wc));
        }
    } else {
        // Here the comparison with the web does not depend on the plate's width.
        if (t_s > Length_Given) {
            w.Condition(t_s < t_wc - Dimension_Tolerance, Thickness_against_Web(t_s, t_wc));
        }
        if (b_s > Length_Given) {
            // Without a plate thickness the web's stands in. t_s = 8 and ε = 1 allow 40 · 1 · 8 =
            // 320 mm.
            const double limit = Width_Factor * eps * (t_s <= Length_Given ? t_wc : t_s);
            w.Condition(
                b_s > limit + Dimension_Tolerance,
                Format_Report_String("%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm,  ¥ = %.2lf",
                                     OLI_Line_Prefix, b_s,
                                     Get_Compare_Sign_GE(static_cast<float>(b_s), static_cast<float>(limit)),
                                     OLI_Times_Sign, OLI_Times_Sign, limit, eps));
        }
        if (b_s > Length_Given && h_wc > Dimension_Tolerance) {
            w.Error(too_wide, Width_against_Web_Height(b_s, h_wc));
        }
        if (b_s > Length_Given && a_s > Position_Tolerance) {
            // The welds need room beside the plate, so it may fall short of d_c by their legs: d_c
            // = 196 and a_s = 5 ask for 196 - 14.1 = 181.9 mm.
            const double limit = d_c - Two_Sqrt_2 * a_s;
            w.Condition(
                b_s < limit - Dimension_Tolerance,
                Format_Report_String("%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm",
                                     OLI_Line_Prefix, b_s,
                                     Get_Compare_Sign_LE(static_cast<float>(b_s), static_cast<float>(limit)),
                                     OLI_Times_Sign, OLI_Times_Sign, limit));
        } else if (b_s > Length_Given && b_s < d_c - Dimension_Tolerance) {
            // Without a weld thickness the width is held against d_c itself. This branch is
            // entered on failure alone, so a sufficient width leaves no line even with print_all.
            const RULE_WRITER failing_only{list, marks, 0};
            failing_only.Condition(
                true, Format_Report_String("%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den "
                                           "Ausrundungen d╬\\c╬r = %.1lf mm",
                                           OLI_Line_Prefix, b_s, "<", d_c));
        }
    }
    if (too_wide) {
        result = 1;
    }
    Steel_Grade_Rule(w, plate.Material.Fy, plate.Material.Fu, fy_c, fu_c);
    // With marks on, the not-ok mark already shows the error, so this closing warning is for lists
    // without marks.
    if (!marks && result == 1 && list != nullptr) {
        Write_OLI_Purple_Warning_Line(list, "Abmessungen des Stegblechs überprüfen");
    }
    return result;
}

// Gives at most one finding about the first stiffener, followed by at most one per row. A first
// row well inside the first zone is reported twice, as STIFFENER_ROW_FIRST_IN_ZONE and as
// STIFFENER_ROW_IN_ZONE with Row 1.
std::vector<STIFFENER_ROW_FINDING> Find_Bolt_Rows_at_Stiffeners(const int* rows, const double* row_pitches,
                                                                double first_row, int stiffeners,
                                                                const double* stiffener_pitches, double first_stiffener,
                                                                const double* thicknesses, const double* welds,
                                                                double d)
{
    std::vector<STIFFENER_ROW_FINDING> found;
    if (rows == nullptr || *rows <= 0) {
        return found;
    }
    const ROW_LAYOUT l = Lay_Out_Rows(*rows, row_pitches, first_row, stiffeners, stiffener_pitches, first_stiffener,
                                      thicknesses, welds, d);
    if (l.stiffeners > 0) {
        const double low = l.stiffener[0] - l.half_zone[0], high = l.stiffener[0] + l.half_zone[0];
        if (l.row[0] >= low && l.row[0] <= high) {
            found.push_back({STIFFENER_ROW_FIRST_IN_ZONE, 1});
        } else if (l.row[0] < low && l.rows >= 2 && l.row[1] < low) {
            // Two rows must lie above the zone: with its upper edge at 80, rows at 20 and 70 are
            // reported, rows at 20 and 120 are not.
            found.push_back({STIFFENER_ROW_SEVERAL_ABOVE, 0});
        }
    }
    for (int i = 0; i < l.rows; ++i) {
        for (int j = 0; j < l.stiffeners; ++j) {
            const double p = l.row[i];
            // The zone is narrowed by 0.001 on both edges, so a row that just touches it passes. A
            // centre at 110 with half zone 20 catches a row at 95 but not one at 90.
            if (p > l.stiffener[j] - l.half_zone[j] + Position_Tolerance &&
                p < l.stiffener[j] + l.half_zone[j] - Position_Tolerance) {
                found.push_back({STIFFENER_ROW_IN_ZONE, i + 1});
                // A row inside two overlapping zones is reported once.
                break;
            }
        }
    }
    return found;
}

void Write_Bolt_Row_Finding(const STIFFENER_ROW_FINDING& finding, std::FILE* list)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s  %s\n", OLI_Line_Prefix, Bolt_Row_Finding_Text(finding).c_str(), Get_Not_Ok_Mark());
    }
}

void Show_Bolt_Row_Finding(const STIFFENER_ROW_FINDING& finding)
{
    PrintMessage("%s !", Bolt_Row_Finding_Text(finding).c_str());
}

// The result follows from the findings alone; a null list and show = 0 make it a silent test.
int Check_Bolt_Rows_at_Stiffeners(const int* rows, const double* row_pitches, double first_row, int stiffeners,
                                  const double* stiffener_pitches, double first_stiffener, const double* thicknesses,
                                  const double* welds, double d, std::FILE* list, int show)
{
    const std::vector<STIFFENER_ROW_FINDING> found = Find_Bolt_Rows_at_Stiffeners(
        rows, row_pitches, first_row, stiffeners, stiffener_pitches, first_stiffener, thicknesses, welds, d);
    for (const STIFFENER_ROW_FINDING& finding : found) {
        Write_Bolt_Row_Finding(finding, list);
        if (show) {
            Show_Bolt_Row_Finding(finding);
        }
    }
    return found.empty() ? 0 : 1;
}

void Limit_Bolt_Rows_to_Last_Stiffener(int* rows, const double* row_pitches, double first_row, int stiffeners,
                                       const double* stiffener_pitches, double first_stiffener,
                                       const double* thicknesses, const double* welds, double d)
{
    // With a single row or without a stiffener *rows stays unchanged.
    if (rows == nullptr || *rows <= 1 || stiffeners < 1) {
        return;
    }
    const ROW_LAYOUT l = Lay_Out_Rows(*rows, row_pitches, first_row, stiffeners, stiffener_pitches, first_stiffener,
                                      thicknesses, welds, d);
    const int last = l.stiffeners - 1;
    // The near edge of the last zone. A centre at 210 with t = 10, d = 20 and weld 5 gives 190; of
    // rows at 60, 160 and 240 two remain. The tolerance keeps a row exactly on the edge.
    const double limit = l.stiffener[last] - welds[last] - thicknesses[last] / 2.0 - d / 2.0 + Position_Tolerance;
    // The first row beyond the limit ends the count, so the result may be 0. This relies on
    // positions that do not decrease.
    for (int k = 0; k < l.rows; ++k) {
        if (l.row[k] > limit) {
            *rows = k;
            return;
        }
    }
    *rows = l.rows;
}

// F_Ed = 200000 N, t = 10, f_y = 235 and γ_M0 = 1.0 give τ_Rd = 135.7 and 100000 / 1357 = 73.7 mm;
// with r = 15 the plate needs 88.7 mm.
int Check_Min_Stiffener_Length(int stiffener, const STEEL_PLATE& plate, double r, double t, double F_Ed, double f_y,
                               double gamma_M0, const char* subscript, double* l_min, std::FILE* list, int detail)
{
    constexpr double missing = 0.001;
    // These three values are divisors or lead to one. The early return writes no line and leaves
    // *l_min untouched.
    if (gamma_M0 < missing || f_y < missing || t < missing) {
        return 1;
    }
    const char* kind = stiffener ? "st" : "R";
    const char* sub = subscript != nullptr ? subscript : "";
    const double tau_Rd = Calc_fy_over_gamma_sqrt3(f_y, gamma_M0);
    double needed = 0.5 * F_Ed / (t * tau_Rd) + r;
    const double l = plate.L;
    // A length that matches within 0.001 is made equal, so the printed sign does not contradict
    // the verdict.
    if (needed > l - Position_Tolerance && needed < l + Position_Tolerance) {
        needed = l;
    }
    const bool fails = needed > l + Position_Tolerance;
    if (l_min != nullptr) {
        *l_min = needed;
    }
    if (list != nullptr) {
        Write_OLI_Text(list, "%sl╬\\%s,min╬r", OLI_Line_Prefix, kind);
        if (detail >= Detail_with_Formula) {
            Write_OLI_Text(list, " = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)", OLI_Times_Sign, sub, OLI_Times_Sign);
            if (r > Length_Given) {
                Write_OLI_Text(list, " + r╬\\%s╬r", kind);
            }
        }
        Write_OLI_Text(list, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r  %s\n", needed,
                       Get_Compare_Sign_GE(static_cast<float>(needed), static_cast<float>(l)), l, kind,
                       fails ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
        if (detail >= Detail_with_Formula) {
            Write_OLI_Text(list,
                           "%s  mit F╬\\Ed╬r = %.2lf kN,  Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²",
                           OLI_Line_Prefix, F_Ed * N_to_kN, sub, OLI_Times_Sign, tau_Rd);
            if (detail >= Detail_with_Inputs) {
                Write_OLI_Text(list, ",  t╬\\%s╬r = %.1lf mm", sub, t);
                if (r > Length_Given) {
                    Write_OLI_Text(list, ",  r╬\\%s╬r = %.1lf mm", kind, r);
                }
            }
            Write_OLI_Text(list, "\n");
        }
    }
    return fails ? 1 : 0;
}

int Is_Negligible_Thickness(double t)
{
    // 0 means no plate and is not negligible; 2.4 is negligible, 2.5 is not.
    return t > Negligible_Tolerance && t < Negligible_Limit - Negligible_Tolerance ? 1 : 0;
}

// Reads n - 1 pitches and fills n positions. Unlike Lay_Out_Rows it keeps a negative first_row and
// has no upper limit on n, so the caller must provide the room.
void Calc_Bolt_Row_Positions(int n, double* positions, double first_row, const double* row_pitches)
{
    if (positions == nullptr || n < 1) {
        return;
    }
    positions[0] = first_row;
    for (int k = 1; k < n; ++k) {
        positions[k] = positions[k - 1] + row_pitches[k - 1];
    }
}
