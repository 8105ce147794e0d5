/*
 * Prints the first concrete entry and the steel entries of a material set as two tables side by
 * side in the output list, followed by notes on special bars. Write_Material_Set_Table decides
 * which parts exist and places them; the helpers above it write the rows and keep no state between
 * calls. The standards flag of the set picks the old or the newer column layout. The two material
 * tables are opened by their helpers but ended by Write_Material_Set_Table. The order of the
 * position calls matters: the start is stored before the concrete table and restored before the
 * steel table.
 */
#include "standards/materials/concrete_table.h"

#include "host/print/list_directives.h"
#include "standards/materials/concrete_values.h"

#include <cmath>
#include <cstdio>

namespace {

/// The bytes the list font draws as signs.
constexpr const char* Epsilon = "¥";
constexpr const char* Per_Mille = "ë";
constexpr const char* Sigma = "╠";
constexpr const char* Rho = "╦";
constexpr const char* Gamma = "└";
constexpr const char* Beta = "╗";
constexpr const char* Greater_Equal = "‗";

/// The position slot of the table's start, and the column of the steel table (cm, characters).
constexpr int Start_Slot = 8;
constexpr int Second_Column_Mode = 0x80001;
constexpr float Second_Column_Left = 1.5f;
constexpr int Second_Column_Chars = 7;
constexpr float Room_Needed = 3.5f;
constexpr int Below_Lowest = 4;
constexpr int Relative = 1;
constexpr float Explanation_Gap = -0.5f;
constexpr float Note_Gap = -0.6f;
// Class indices 5 to 17 are the rows C12/15 to C80/95 of the class table. Lightweight_Names runs
// parallel to them, so its 13 texts and these two bounds must change together.
constexpr int First_Lightweight_Name_Class = 5;
constexpr int Last_Lightweight_Name_Class = 17;
constexpr const char* Lightweight_Names[] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33",
                                             " LC35/38", " LC40/44", " LC45/50", " LC50/55", " LC55/60",
                                             " LC60/66", " LC70/77", " LC80/88"};
// Indexed directly by grade, so a grade must be tested against 0 and Last_Old_Steel before it is
// used here.
constexpr double Old_Steel_Beta_S[] = {220, 420, 500};
constexpr double Old_Steel_E_s = 210000.0;
constexpr int Last_Old_Steel = 2;
// The steel table in concrete_values.cpp has rows 0 to 12; a larger extra_grade gives no
// comparison row.
constexpr int Last_Table_Grade = 12;

// Ends the table that is still open, moves by Explanation_Gap and opens a second table for the
// text, so one table is open again on return. The argument lines must equal the number of text
// lines written afterwards.
void Begin_Explanations(std::FILE* list, int lines)
{
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, Relative, Explanation_Gap);
    std::fprintf(list, "#SHOWTABLE\n0 0 %d\n", lines);
}

// Normal and lightweight concrete share the class index, so the LC name is chosen here: index 8
// (C25/30) gives entry 8 - 5 = 3, LC25/28. Lightweight entries outside 5 to 17 keep the name
// stored in the entry.
const char* Concrete_Name(const CONCRETE_ENTRY& c)
{
    if (c.Lightweight != 0 && c.Class_Index >= First_Lightweight_Name_Class &&
        c.Class_Index <= Last_Lightweight_Name_Class) {
        return Lightweight_Names[c.Class_Index - First_Lightweight_Name_Class];
    }
    return c.Name;
}

// Needs a non-empty concrete list. The heading, unit and value rows are put together from pieces
// under the same conditions (mean values, Austrian, density), so a column must be changed in all
// three rows or they shift against each other.
void Write_Concrete_Table(std::FILE* list, const MATERIAL_SET& s, int mean_values, int explanations)
{
    const CONCRETE_ENTRY& c = s.Concrete.front();
    const bool austrian = s.Austrian_Flag != 0;
    // The density is shown where it cannot be taken for granted: for lightweight concrete and for
    // the user class.
    const bool density_column = c.Lightweight != 0 || c.Class_Index == Concrete_User_Class;
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
    if (mean_values != 0) {
        std::fprintf(list, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", Epsilon, Epsilon);
    } else {
        std::fprintf(list, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ", austrian ? "Í╬\\d╬r" : "║ ",
                     Epsilon, Epsilon);
    }
    if (density_column) {
        std::fprintf(list, "  %s╬\\c╬r ", Rho);
    }
    std::fprintf(list, "    E╬\\cm╬r   f╬\\ctm╬r \n");
    if (mean_values != 0) {
        std::fprintf(list, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", Per_Mille, Per_Mille);
    } else {
        std::fprintf(list, "          MN/m╬/2╬r %s  %s     %s     -   ", austrian ? "MN/m╬/2╬r" : " -   ", Per_Mille,
                     Per_Mille);
    }
    if (density_column) {
        std::fprintf(list, "kg/m╬/3╬r");
    }
    std::fprintf(list, "  MN/m╬/2╬r  MN/m╬/2╬r\n");
    // The text lies in a static buffer of Format_n_Value, so it has to be printed before that
    // function is called again.
    const char* n_text = Format_n_Value(c.N);
    if (mean_values != 0) {
        std::fprintf(list, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Concrete_Name(c), c.F_ck, c.F_cm, c.Eps_c2, c.Eps_cu2,
                     n_text);
    } else {
        // The third column is τ_d under the Austrian flag, else α. An Austrian set with a user
        // class of f_ck = 27 N/mm² shows 0.09 · 3 = 0.27.
        const double third = austrian ? Get_Concrete_tau_d(c.Class_Index, c.F_ck) : c.Alpha;
        std::fprintf(list, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Concrete_Name(c), c.F_ck, third, c.Eps_c2, c.Eps_cu2,
                     n_text);
    }
    if (density_column) {
        std::fprintf(list, "%5.0lf", c.Density);
    }
    std::fprintf(list, "%9.1lf%6.3lf\n", c.E_cm, c.F_ctm);
    if (explanations == 0) {
        return;
    }
    // Strength, strains, stresses and modulus make four lines; the Austrian shear stress adds a
    // fifth. The density text extends the last line and does not count.
    Begin_Explanations(list, austrian ? 5 : 4);
    if (mean_values != 0) {
        std::fprintf(list,
                     " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n");
    } else {
        std::fprintf(list, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
                     austrian ? "" : "║╬\\c╬r ", Gamma);
    }
    if (austrian) {
        std::fprintf(list, "  Rechenwert der Schubspannungen Í╬\\d╬r\n");
    }
    std::fprintf(list, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n", Epsilon,
                 Epsilon);
    // Strains are negative in compression, so the ranges run downwards from 0: the parabola holds
    // until ε_c2, the constant stress from there to ε_c2u. The signs are passed as arguments in
    // reading order and must follow the format exactly.
    std::fprintf(list,
                 " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  "
                 "%s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
                 Sigma, Epsilon, Epsilon, Greater_Equal, Epsilon, Epsilon, Sigma, Epsilon, Greater_Equal, Epsilon,
                 Epsilon);
    // No line end yet, because the density may still be appended; the closing row's text starts
    // with it.
    std::fprintf(list, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r");
    if (density_column) {
        std::fprintf(list, ", Rohdichte %s╬\\c╬r", Rho);
    }
    std::fprintf(list, "\n0 0 -1 -1\n");
}

// The old layout reads the same entry fields under other signs: F_ck appears as β_WN, F_cd as β_R
// and Eps_c2 as ε_b1. It needs a non-empty concrete list too.
void Write_Old_Concrete_Table(std::FILE* list, const MATERIAL_SET& s, int explanations)
{
    const CONCRETE_ENTRY& c = s.Concrete.front();
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    std::fprintf(list, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", Beta, Beta, Epsilon);
    std::fprintf(list, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", Per_Mille);
    std::fprintf(list, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.Name, c.F_ck, c.F_cd, c.Eps_c2, c.N, c.E_cm);
    if (explanations == 0) {
        return;
    }
    Begin_Explanations(list, 3);
    std::fprintf(list, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n", Beta,
                 Beta);
    std::fprintf(list, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n",
                 Epsilon);
    std::fprintf(
        list,
        "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  "
        "%s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
        Sigma, Beta, Epsilon, Epsilon, Greater_Equal, Epsilon, Epsilon, Sigma, Beta, Epsilon, Greater_Equal, Epsilon,
        Epsilon);
    std::fprintf(list, "0 0 -1 -1\n");
}

// The suffix tells lower from upper reinforcement. The name column is padded to 13 characters but
// not cut, so a longer name pushes the numbers to the right.
void Write_Steel_Row(std::FILE* list, const STEEL_ENTRY& e, const char* suffix)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%s", e.Name, suffix);
    std::fprintf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name, e.F_yk, e.F_tk, e.Eps_uk, e.E_s);
}

// Tests the rows that are printed, not the whole set. With grades 3 and 4 in the set and one row
// shown, grade 4 counts as not held and can still appear as the comparison row.
bool Holds_Grade(const MATERIAL_SET& s, int grade, bool two_rows)
{
    const std::size_t shown = two_rows && s.Steel.size() > 1 ? 2 : 1;
    for (std::size_t i = 0; i < shown && i < s.Steel.size(); ++i) {
        if (s.Steel[i].Grade_Index == grade) {
            return true;
        }
    }
    return false;
}

// Needs a non-empty steel list. The newer standards are handled completely in the first branch,
// which returns; the code after it is the DIN 1045 layout with one strength column.
void Write_Steel_Table(std::FILE* list, const MATERIAL_SET& s, int extra_grade, int two_rows, int explanations)
{
    const STEEL_ENTRY& first = s.Steel.front();
    const bool two = two_rows != 0;
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    if (s.Standards_Flag != 0) {
        std::fprintf(list, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", Epsilon);
        std::fprintf(list, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", Per_Mille);
        if (!two) {
            Write_Steel_Row(list, first, "");
        } else {
            // Two user grades share an index but may hold different values, so they are not merged
            // and are marked as lower and upper. Two equal catalogue grades, such as B500B twice,
            // give a single row.
            const bool user_first = first.Grade_Index == Steel_Grade_User;
            Write_Steel_Row(list, first, user_first ? " ╬T(unten)╬r" : "");
            if (s.Steel.size() > 1) {
                const STEEL_ENTRY& second = s.Steel[1];
                const bool same = second.Grade_Index == first.Grade_Index && !user_first;
                if (!same) {
                    Write_Steel_Row(list, second, second.Grade_Index == Steel_Grade_User ? " ╬T(oben)╬r " : "");
                }
            }
        }
        // The range test comes before the lookups because the grade indexes tables; the last test
        // avoids printing a row twice.
        if (extra_grade >= 0 && extra_grade <= Last_Table_Grade && !Holds_Grade(s, extra_grade, two)) {
            // The old steels have no separate tensile strength, so the same value fills both
            // strength columns, with 5 ‰ as ultimate strain.
            if (extra_grade <= Last_Old_Steel) {
                std::fprintf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", Get_Reinforcing_Steel_Name(extra_grade, 0),
                             Old_Steel_Beta_S[extra_grade], Old_Steel_Beta_S[extra_grade], 5.0, Old_Steel_E_s);
            } else {
                double eps_uk = 0.0;
                const double f_yk = Get_Steel_f_yk(extra_grade);
                // Also fills eps_uk, so this call has to precede the print. Grade 3 (B500A) gives
                // f_tk = 1.05 · 500 = 525 and ε_uk = 25 ‰.
                const double f_tk = Get_Steel_f_tk(extra_grade, f_yk, &eps_uk);
                std::fprintf(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", Get_Reinforcing_Steel_Name(extra_grade, 0), f_yk,
                             f_tk, eps_uk, Get_Steel_E_s(extra_grade));
            }
        }
        if (explanations != 0) {
            Begin_Explanations(list, 3);
            std::fprintf(list, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", Gamma);
            std::fprintf(list, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", Gamma);
            std::fprintf(list, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", Epsilon);
            std::fprintf(list, "0 0 -1 -1\n");
        }
        return;
    }
    std::fprintf(list, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", Beta);
    std::fprintf(list, "               MN/m╬/2╬r   MN/m╬/2╬r\n");
    // Here the strength comes from F_yd, whereas the newer layout prints the characteristic F_yk
    // and F_tk.
    std::fprintf(list, "%-13s %6.1lf%9.1lf\n", first.Name, first.F_yd, first.E_s);
    const bool several = s.Steel.size() > 1;
    if (several && s.Steel[1].Grade_Index != first.Grade_Index) {
        std::fprintf(list, "%-13s %6.1lf%9.1lf\n", s.Steel[1].Name, s.Steel[1].F_yd, s.Steel[1].E_s);
    }
    // A comparison row in this layout needs a second steel entry in the set and a grade of 0 to 2.
    // Both entries are checked, whatever two_rows says.
    if (several && extra_grade >= 0 && extra_grade <= Last_Old_Steel && !Holds_Grade(s, extra_grade, true)) {
        std::fprintf(list, "%-13s %6.1lf%9.1lf\n", Get_Reinforcing_Steel_Name(extra_grade, 0),
                     Old_Steel_Beta_S[extra_grade], Old_Steel_E_s);
    }
    if (explanations != 0) {
        Begin_Explanations(list, 2);
        std::fprintf(list, " Streckgrenze der Bewehrung %s╬\\S╬r\n", Beta);
        std::fprintf(list, " Elastizitätsmodul E╬\\s╬r\n");
        std::fprintf(list, "0 0 -1 -1\n");
    }
}

// Writes a complete one-line table, including its end mark. The text must bring its own line end,
// since the closing row follows it directly.
void Write_Note(std::FILE* list, const char* text)
{
    OLI_setYPositionCM(list, Relative, Note_Gap);
    std::fprintf(list, "#SHOWTABLE\n0 0 1\n%s0 0 -1 -1\n#END_OF_TEXT\n", text);
}

void Write_Notes(std::FILE* list, const MATERIAL_SET& s, int extra_grade)
{
    const bool second = s.Steel.size() > 1;
    // The second entry is read only after its existence is known; the first must exist.
    const auto has = [&](int grade) {
        return s.Steel.front().Grade_Index == grade || (second && s.Steel[1].Grade_Index == grade);
    };
    if (has(Steel_Grade_Glass_Fibre)) {
        Write_Note(list, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                         "(Zulassung Z-1.6-238 vom 8.7.2019)\n");
    }
    // This note also appears when the grade is shown merely for comparison.
    if (has(Steel_Grade_Lattice_Girder) || extra_grade == Steel_Grade_Lattice_Girder) {
        Write_Note(list, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. "
                         "Handbuch)\n");
    }
}

} // namespace

// A null list or set returns before anything is written. The left margins are set first, and room
// is reserved before the start position is stored, so that both tables refer to the same start.
void Write_Material_Set_Table(std::FILE* list, const MATERIAL_SET* set, int extra_grade, int two_rows, int mean_values,
                              int explanations, double margin_x, int margin_count)
{
    if (list == nullptr || set == nullptr) {
        return;
    }
    const MATERIAL_SET& s = *set;
    OLI_setMarginsChar(list, 1, float(margin_x), margin_count, 0.0f, margin_count);
    OLI_resetMaxMargin(list);
    OLI_reserveSpaceCM(list, Room_Needed);
    // A negative class or grade index in the first entry means that part is not shown, just like
    // an empty list.
    const bool concrete = !s.Concrete.empty() && s.Concrete.front().Class_Index >= 0;
    const bool steel = !s.Steel.empty() && s.Steel.front().Grade_Index >= 0;
    if (concrete) {
        OLI_storeYPosition(list, Start_Slot);
        if (s.Standards_Flag != 0) {
            Write_Concrete_Table(list, s, mean_values, explanations);
        } else {
            Write_Old_Concrete_Table(list, s, explanations);
        }
        std::fprintf(list, "#END_OF_TEXT\n");
        // Without steel there is no second column and there are no notes, so the left margins stay
        // in force.
        if (!steel) {
            return;
        }
        OLI_restoreYPosition(list, Start_Slot);
        OLI_setMarginsChar(list, Second_Column_Mode, Second_Column_Left, Second_Column_Chars, 0.0f,
                           Second_Column_Chars);
    } else if (!steel) {
        return;
    }
    Write_Steel_Table(list, s, extra_grade, two_rows, explanations);
    // Ends either the steel table itself or, after Begin_Explanations, the table of explanations.
    std::fprintf(list, "#END_OF_TEXT\n");
    // The notes go under both columns, so the left margins are set again and the position moves
    // with Below_Lowest. Without a concrete table the margins were not changed.
    if (concrete) {
        OLI_setMarginsChar(list, 1, float(margin_x), margin_count, 0.0f, margin_count);
        OLI_setYPositionCM(list, Below_Lowest, 0.0f);
    }
    Write_Notes(list, s, extra_grade);
}
