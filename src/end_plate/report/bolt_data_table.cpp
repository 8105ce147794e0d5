// The table of the fastener data of every bolt of a free arrangement.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_listing.h"
#include "host/print/list_directives.h"
#include "report/tables/table_cells.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// Characters of one cell; the number column ends at 4.5.
constexpr double Cell_Width = 7.0;
constexpr double First_Column_End = 4.5;
constexpr int Legend_Items_per_Line = 4;
// In %: an elongation up to this value counts as not given, and its cell shows -- instead of a
// number.
constexpr double Elongation_Present = 0.001;

/// Which columns the table has.
struct BOLT_COLUMNS
{
    bool Strengths = false;  ///< f_yb, f_ub of user grades
    bool Elongation = false; ///< ε_ub beside them
    bool Countersink = false;
    bool Wrench = false;
    bool Holes = false;
    bool Dimensions = false; ///< the eleven dimensions of user sizes
};

int Bolts_in_Table(const END_PLATE& joint)
{
    // A negative count gives a table of head and legend without rows; a count above the maximum is
    // cut, so no loop here indexes a bolt beyond it.
    return std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
}

// One bolt with a grade or size of its own opens the columns for the whole table, so the other
// rows fill them too. The mask works both ways: the elongation bit adds a column, the NO_ bits
// take columns away. Mask 0 with table bolts alone gives Countersink, Wrench and Holes.
BOLT_COLUMNS Choose_Columns(const END_PLATE& joint, int mask)
{
    BOLT_COLUMNS c;
    for (int b = 0; b < Bolts_in_Table(joint); ++b) {
        c.Strengths = c.Strengths || joint.Bolts[b].Fastener.User_Grade;
        c.Dimensions = c.Dimensions || joint.Bolts[b].Fastener.User_Size;
    }
    c.Elongation = c.Strengths && (mask & BOLT_TABLE_ELONGATION);
    c.Countersink = !(mask & BOLT_TABLE_NO_COUNTERSINK);
    c.Wrench = !(mask & BOLT_TABLE_NO_WRENCH);
    // Leaving out the countersink leaves out the holes as well, whatever the holes bit says.
    c.Holes = !(mask & (BOLT_TABLE_NO_HOLES | BOLT_TABLE_NO_COUNTERSINK));
    return c;
}

constexpr const char* Dimension_Titles[] = {"    d  ",      "    úd ",      "    A  ",      "    A╬\\s╬r ",
                                            "    d╬\\ks╬r", "    d╬\\ke╬r", "    t╬\\k╬r ", "    t╬\\m╬r ",
                                            "    d╬\\p╬r ", "    t╬\\p╬r ", "    n╬\\p╬r "};
constexpr const char* Dimension_Units[] = {"    mm ", "    mm ", "    mm²", "    mm²", "    mm ", "    mm ",
                                           "    mm ", "    mm ", "    mm ", "    mm ", "       "};
constexpr int Dimension_Count = 11;

void Write_Head(std::FILE* list, const BOLT_COLUMNS& c)
{
    // Cells per block: a up to the strengths and elongation, b from TP to the holes (two cells), d
    // the dimensions. With every column a = 4, b = 5 and d = 11, so the blocks end at 7·4 + 4.5 =
    // 32.5, then 67.5 and 144.5.
    const int a = 1 + (c.Strengths ? 2 : 0) + (c.Elongation ? 1 : 0);
    const int b = 1 + (c.Countersink ? 1 : 0) + (c.Wrench ? 1 : 0) + (c.Holes ? 2 : 0);
    const int d = c.Dimensions ? Dimension_Count : 0;
    OLI_setFlags(list, 0x280);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    if (c.Dimensions) {
        std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    }
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", Cell_Width * a + First_Column_End,
                 Cell_Width * (a + b) + First_Column_End, Cell_Width * (a + b + d) + First_Column_End,
                 Cell_Width * (a + b + d) + First_Column_End);
    // From here the titles, then the units, are put cell by cell under the same conditions as in
    // Write_Row; a cell missing in one of the three shifts the columns to its right.
    std::fputs("     ", list);
    std::fputs("   FK  ", list);
    if (c.Strengths) {
        std::fputs("   f╬\\yb╬r    f╬\\ub╬r ", list);
    }
    if (c.Elongation) {
        std::fputs("   ¥╬\\ub╬r ", list);
    }
    std::fputs("   TP  ", list);
    if (c.Countersink) {
        std::fputs("  Senk ", list);
    }
    if (c.Wrench) {
        std::fputs("Schlüss", list);
    }
    if (c.Holes) {
        std::fputs(" Lochsp úd╬\\groß╬r", list);
    }
    for (int k = 0; k < d; ++k) {
        std::fputs(Dimension_Titles[k], list);
    }
    std::fputs("\n --  ", list);
    std::fputs("       ", list);
    if (c.Strengths) {
        std::fputs("  N/mm²  N/mm²", list);
    }
    if (c.Elongation) {
        std::fputs("    %  ", list);
    }
    std::fputs("       ", list);
    if (c.Countersink) {
        std::fputs("       ", list);
    }
    if (c.Wrench) {
        std::fputs("       ", list);
    }
    if (c.Holes) {
        std::fputs("           mm ", list);
    }
    for (int k = 0; k < d; ++k) {
        std::fputs(Dimension_Units[k], list);
    }
    std::fputs("\n", list);
}

// Fills the two hole columns. A normal hole has no enlarged clearance to show, so its second
// column stays blank.
void Write_Hole_Cells(std::FILE* list, const FASTENER& f)
{
    switch (f.Hole_Type) {
    case HOLE_NORMAL:
        std::fputs(" normal        ", list);
        break;
    case HOLE_OVERSIZE:
        std::fputs("  groß ", list);
        Write_OLI_Cell_6_1(list, f.Hole_Extra);
        break;
    default:
        std::fputs(" normal", list);
        Write_OLI_Cell_6_1(list, f.Hole_Extra + f.D + f.Clearance);
        break;
    }
}

void Write_Dimension_Cells(std::FILE* list, const FASTENER& f)
{
    // These ten values share one number cell; the washer count is an integer and follows apart, in
    // a format 7 wide for one digit.
    for (double v : {f.D, f.Clearance, f.A, f.A_s, f.S, f.E_corner, f.T_k, f.T_m, f.D_p, f.T_p}) {
        Write_OLI_Cell_6_1(list, v);
    }
    std::fprintf(list, "    %d  ", f.Washer_Sides);
}

// A fastener of another kind gets its number and an otherwise empty row, so the numbers stay those
// of the bolt array.
void Write_Row(std::FILE* list, const BOLT_COLUMNS& c, int number, const FASTENER& f)
{
    std::fprintf(list, " %-4d", number);
    if (f.Kind == FASTENER_BOLT) {
        // A grade of its own has no table name: the cell stays blank and the strengths, whose
        // columns this same flag opens, tell the grade.
        if (f.User_Grade) {
            std::fputs("       ", list);
        } else {
            std::fprintf(list, "  %5s", Get_Bolt_Grade_Name(f.Grade_Index));
        }
        if (c.Strengths) {
            Write_OLI_Cell_6_1(list, f.F_yb);
            Write_OLI_Cell_6_1(list, f.F_ub);
        }
        if (c.Elongation) {
            if (f.Elongation > Elongation_Present) {
                Write_OLI_Cell_6_1(list, f.Elongation);
            } else {
                std::fputs("    -- ", list);
            }
        }
        if (f.User_Size) {
            std::fputs("       ", list);
        } else {
            std::fprintf(list, "   %-3s ", Get_Bolt_Size_Name(f.Size_Index));
        }
        if (c.Countersink) {
            std::fputs(f.Countersunk ? "   ja  " : "  nein ", list);
        }
        if (c.Wrench) {
            std::fputs(f.Preloadable ? "  groß " : " normal", list);
        }
        if (c.Holes) {
            Write_Hole_Cells(list, f);
        }
        if (c.Dimensions) {
            Write_Dimension_Cells(list, f);
        }
    }
    std::fputs("\n", list);
}

// Explains the columns in their order, under the flags that Write_Head used. With every column
// there are 20 items, which at four to a line make five lines.
void Write_Legend(std::FILE* list, const BOLT_COLUMNS& c)
{
    std::vector<const char*> items = {"FK: Festigkeitsklasse"};
    if (c.Strengths) {
        items.push_back("f╬\\yb╬r: char. Streckgrenze");
        items.push_back("f╬\\ub╬r: char. Zugfestigkeit");
    }
    if (c.Elongation) {
        items.push_back("¥╬\\ub╬r: Bruchdehnung");
    }
    items.push_back("TP: Schraubengröße");
    if (c.Countersink) {
        items.push_back("Senk: Senkschraube");
    }
    if (c.Wrench) {
        items.push_back("Schlüss: Schlüsselweite");
    }
    if (c.Holes) {
        items.push_back("Lochsp: Lochspiel");
        items.push_back("úd╬\\groß╬r: Lochspiel bei übergroßen Löchern");
    }
    if (c.Dimensions) {
        for (const char* item :
             {"d: Nennwert des Schraubendurchmessers", "úd: Nennlochspiel", "A: Bruttoquerschnitt (Schaft)",
              "A╬\\s╬r: Spannungsquerschnitt", "d╬\\ks╬r: Schlüsselweite des Schraubenkopfes",
              "d╬\\ke╬r: Eckenmaß des Schraubenkopfes", "t╬\\k╬r: Schraubenkopfhöhe", "t╬\\m╬r: Mutterhöhe",
              "d╬\\p╬r: Durchmesser einer Unterlegscheibe", "t╬\\p╬r: Blechdicke einer Unterlegscheibe",
              "n╬\\p╬r: Anzahl Unterlegscheiben"}) {
            items.push_back(item);
        }
    }
    // Ends the table that Write_Head opened with #SHOWTABLE, so it has to come after the last row
    // and before the legend text.
    std::fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 0x380);
    Set_OLI_Text_Style(3);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    for (std::size_t k = 0; k < items.size(); ++k) {
        Write_OLI_List_Item(list, static_cast<int>(k), Legend_Items_per_Line, items[k]);
    }
    Write_OLI_Text(list, "\n");
    Set_OLI_Text_Style(4);
}

} // namespace

void Write_Bolt_Data_Table(const END_PLATE& joint, std::FILE* list, int mask)
{
    if (!list) {
        return;
    }
    // Chosen once and handed to all three writers, so head, rows and legend agree on the columns.
    const BOLT_COLUMNS c = Choose_Columns(joint, mask);
    Write_Head(list, c);
    for (int b = 0; b < Bolts_in_Table(joint); ++b) {
        Write_Row(list, c, b + 1, joint.Bolts[b].Fastener);
    }
    Write_Legend(list, c);
}
