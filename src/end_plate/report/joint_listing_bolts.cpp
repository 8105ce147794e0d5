// The joint listing: the bolt arrangement and the per-bolt values of the FE model.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_listing_steps.h"
#include "end_plate/report/strain_limits.h"
#include "host/print/list_directives.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>

namespace {

/// Spacings of one direction listed on a line.
constexpr int Spacings_per_Line = 6;
/// Bolt coordinates listed on a line, and their tab stops in characters.
constexpr int Coordinates_per_Line = 3;
// One stop for each coordinate pair of a line. Write_Bolt_Coordinates passes Coordinates_per_Line
// as the number of stops, so both have to change together.
constexpr double Coordinate_Tabs[] = {1.0, 28.0, 55.0};
/// Units of the table.
constexpr double N_per_mm_to_kN_per_cm = 0.01;
// Serves forces and preloads, which the joint keeps in N and the table shows in kN.
constexpr double N_to_kN = 0.001;
/// A preload above this (N) is printed.
constexpr double Preload_Printed = 0.1;

// A row of n bolts has n - 1 spacings: 4 bolts give 3, and 1 or 0 bolts give 0. The upper bound
// keeps the count within the spacing arrays.
int Used_Spacings(int count)
{
    return std::clamp(count - 1, 0, Max_Bolt_Spacings);
}

/// "p_y,1-2 = 70.0 mm, p_y,2-3 = ..." with a line break after every sixth.
void Write_Spacings(std::FILE* list, const char* axis, const double* spacings, int count)
{
    Write_OLI_Text(list, "%sSchraubenabstände ", OLI_Line_Prefix);
    for (int j = 0; j < count; ++j) {
        // The break replaces the comma before the seventh spacing (j = 6), the thirteenth and so
        // on.
        if (j > 0 && j % Spacings_per_Line == 0) {
            Write_OLI_Text(list, "\n%s  ", OLI_Line_Prefix);
        } else if (j > 0) {
            Write_OLI_Text(list, ", ");
        }
        // Spacing j lies between bolts j + 1 and j + 2, so index 0 is printed as p_y,1-2.
        Write_OLI_Text(list, "p╬\\%s,%d-%d╬r = %.1lf mm", axis, j + 1, j + 2, spacings[j]);
    }
    Write_OLI_Text(list, "\n");
}

void Write_Regular_Arrangement(const END_PLATE& joint, std::FILE* list)
{
    // "gleichmäßig" only for bolts distributed evenly; rows of their own spacings are a regular arrangement.
    Write_OLI_Text(list, "%s%s Anordnung der Schrauben, %d vertikale und %d horizontale Reihen\n", OLI_Line_Prefix,
                   joint.Distribute_Evenly ? "gleichmäßige" : "regelmäßige", joint.Bolts_X, joint.Bolts_Y);
    // Even distribution makes opposite edges and all spacings of a direction equal, so the top and
    // left edges and the first spacing of each direction stand for the rest.
    if (joint.Distribute_Evenly) {
        Write_OLI_Text(list, "%sRandabstände oben, unten e╬\\o╬r = e╬\\u╬r = %.1lf mm", OLI_Line_Prefix,
                       joint.Edge_Top);
        // Bolts_Y counts the horizontal rows and so governs the spacings in y. A single row has no
        // spacing, and the first array entry is then not printed.
        if (joint.Bolts_Y > 1) {
            Write_OLI_Text(list, ",  Schraubenabstände p╬\\y╬r = %.1lf mm", joint.Spacing_Y[0]);
        }
        Write_OLI_Text(list, "\n");
        Write_OLI_Text(list, "%sRandabstände links, rechts e╬\\l╬r = e╬\\r╬r = %.1lf mm", OLI_Line_Prefix,
                       joint.Edge_Left);
        if (joint.Bolts_X > 1) {
            Write_OLI_Text(list, ",  Schraubenabstände p╬\\x╬r = %.1lf mm", joint.Spacing_X[0]);
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    Write_OLI_Text(list, "%sRandabstände oben e╬\\o╬r = %.1lf mm, unten e╬\\u╬r = %.1lf mm\n", OLI_Line_Prefix,
                   joint.Edge_Top, joint.Edge_Bottom);
    if (joint.Bolts_Y > 1) {
        Write_Spacings(list, "y", joint.Spacing_Y, Used_Spacings(joint.Bolts_Y));
    }
    Write_OLI_Text(list, "%sRandabstände links e╬\\l╬r = %.1lf mm, rechts e╬\\r╬r = %.1lf mm\n", OLI_Line_Prefix,
                   joint.Edge_Left, joint.Edge_Right);
    if (joint.Bolts_X > 1) {
        Write_Spacings(list, "x", joint.Spacing_X, Used_Spacings(joint.Bolts_X));
    }
}

// Bounds the loops over joint.Bolts for both the value table and the coordinate list, so that they
// list the same bolts and stay inside the array.
int Listed_Bolts(const END_PLATE& joint)
{
    return std::clamp(joint.Bolt_Count, 0, Max_End_Plate_Bolts);
}

// States the two factors that Write_Bolt_Value_Rows multiplies into each bolt's plastic force and
// strain; the reader needs them to follow those columns.
void Write_Plastic_Bolt_Factors(const END_PLATE& joint, std::FILE* list)
{
    Write_OLI_Text(list, "%splastische Grenzkraft F╬\\t,f╬r = f╬\\t,f╬r%sF╬\\t,Rd╬r, f╬\\t,f╬r = %.3lf\n",
                   OLI_Line_Prefix, OLI_Times_Sign, joint.Bolt_Utilisation_Factor);
    Write_OLI_Text(list, "%swirksame Bruchdehnung ¥╬\\t,f╬r = f╬\\t,¥╬r%s¥╬\\ub╬r, f╬\\t,¥╬r = %.3lf", OLI_Line_Prefix,
                   OLI_Times_Sign, joint.Bolt_Strain_Factor);
    // The test uses Strain_Factor_Marked while the text quotes Strain_Factor_Limit, so the two
    // constants have to be kept in step.
    if (joint.Bolt_Strain_Factor > Strain_Factor_Marked) {
        Write_OLI_Text(list, " > %.2lf %s╬r", Strain_Factor_Limit, Get_Red_Alarm_Mark());
    }
    Write_OLI_Text(list, "\n");
}

void Write_Bolt_Value_Rows(const END_PLATE& joint, std::FILE* list, bool plastic)
{
    for (int b = 0; b < Listed_Bolts(joint); ++b) {
        const END_PLATE_BOLT& bolt = joint.Bolts[b];
        std::fprintf(list, " %-4d", b + 1);
        if (bolt.Fastener.Kind == FASTENER_BOLT) {
            std::fprintf(list, " %6.1lf %6.1lf", bolt.X, bolt.Y);
        }
        // 1 N/mm is 0.001 kN per 0.1 cm, hence the factor 0.01: a stiffness of 500000 N/mm is
        // printed as 5000.0 kN/cm.
        std::fprintf(list, " %10.1lf", bolt.Spring_Stiffness * N_per_mm_to_kN_per_cm);
        // Must follow the same switch as the headings in Write_Bolt_Value_Table, otherwise the
        // preload would land under another heading. As an example, a strain factor of 0.25 on an
        // elongation of 12 % gives 3.00.
        if (plastic) {
            std::fprintf(list, " %6.1lf", joint.Bolt_Utilisation_Factor * bolt.Ft_Rd_Gamma * N_to_kN);
            std::fprintf(list, " %6.2lf", joint.Bolt_Strain_Factor * bolt.Fastener.Elongation);
        }
        // A bolt without preload gets dashes instead of 0.0, which keeps the column filled.
        if (bolt.Preload > Preload_Printed) {
            std::fprintf(list, " %6.1lf", bolt.Preload * N_to_kN);
        } else {
            std::fprintf(list, "    -- ");
        }
        std::fprintf(list, "\n");
    }
}

/// The table of the bolt values of a free arrangement with bolts of their own.
void Write_Bolt_Value_Table(const END_PLATE& joint, std::FILE* list)
{
    const bool plastic = joint.Plastic_Bolts != 0;
    if (plastic) {
        Write_Plastic_Bolt_Factors(joint, list);
    }
    // The table is written straight to the file with fprintf, so the running paragraph of
    // Write_OLI_Text has to be ended first.
    End_OLI_Paragraph(list);
    OLI_setFlags(list, 0x280);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
    std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // The number of columns behind the stiffness: the preload alone, or plastic force, strain and
    // preload. Each is 7 characters wide in the rows, so the last position below becomes 36.5 or
    // 50.5.
    const int m = plastic ? 3 : 1;
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 18.5, 18.5, 29.5, 7.0 * m + 29.5);
    std::fputs("         x      y         c╬\\f╬r  ", list);
    if (plastic) {
        std::fputs("   F╬\\t,f╬r   ¥╬\\t,f╬r", list);
    }
    std::fputs("   F╬\\p,C╬r\n", list);
    std::fputs("         mm     mm      kN/cm     kN ", list);
    // The kN already written belongs to the preload in an elastic table but to the plastic force
    // in a plastic one; the units added here are then those of the strain and the preload.
    if (plastic) {
        std::fputs("    %      kN ", list);
    }
    std::fputs("\n", list);
    Write_Bolt_Value_Rows(joint, list, plastic);
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 0x380);
    // Style 3 holds for the legend only; style 4 is set at the end for the text that follows.
    Set_OLI_Text_Style(3);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    // A running number instead of fixed ones, so that the legend closes up when the two plastic
    // entries are missing: three items fill one line, five take two.
    int item = 0;
    Write_OLI_List_Item(list, item++, Coordinates_per_Line, "x,y: Koordinaten der Schraubenachse auf der Stirnplatte");
    Write_OLI_List_Item(list, item++, Coordinates_per_Line, "c╬\\f╬r: Federsteifigkeit der Schraube (FEM)");
    if (plastic) {
        Write_OLI_List_Item(list, item++, Coordinates_per_Line, "F╬\\t,f╬r: plastische Grenzkraft der Schraube (FEM)");
        Write_OLI_List_Item(list, item++, Coordinates_per_Line, "¥╬\\t,f╬r: wirksame Bruchdehnung der Schraube (FEM)");
    }
    Write_OLI_List_Item(list, item++, Coordinates_per_Line, "F╬\\p,C╬r ¾ F╬\\t,Rk╬r: Vorspannkraft der Schraube (FEM)");
    Write_OLI_Text(list, "\n");
    Set_OLI_Text_Style(4);
}

void Write_Bolt_Coordinates(const END_PLATE& joint, std::FILE* list)
{
    // The stops must be set before the pairs are written, because each pair begins with a tab mark
    // that moves it to the next stop.
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, Coordinate_Tabs, Coordinates_per_Line);
    Write_OLI_Text(list, "%sKoordinaten der Schraubenachsen:\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%s", OLI_Line_Prefix);
    for (int b = 0; b < Listed_Bolts(joint); ++b) {
        // Starts a new line before bolts 4, 7 and so on, so that each line begins again at the
        // first tab stop.
        if (b > 0 && b % Coordinates_per_Line == 0) {
            Write_OLI_Text(list, "\n%s", OLI_Line_Prefix);
        }
        const END_PLATE_BOLT& bolt = joint.Bolts[b];
        Write_OLI_Text(list, "╬tx╬\\%d╬r = %.1lf mm, y╬\\%d╬r = %.1lf mm", b + 1, bolt.X, b + 1, bolt.Y);
    }
    Write_OLI_Text(list, "\n");
}

} // namespace

void Write_Bolt_Listing(const END_PLATE& joint, std::FILE* list, int extra_info)
{
    Write_OLI_Text(list, "%sSchrauben:\n", OLI_Line_Prefix);
    if (joint.Bolt_Arrangement == BOLTS_CIRCLE) {
        Write_OLI_Text(list,
                       "%skreisförmige Anordnung von %d Schrauben im Radius r = %.1lf mm um den Trägerschwerpunkt\n",
                       OLI_Line_Prefix, joint.Circle_Bolt_Count, joint.Circle_Radius);
    } else if (joint.Bolt_Arrangement == BOLTS_REGULAR) {
        Write_Regular_Arrangement(joint, list);
    }
    const bool free = joint.Bolt_Arrangement == BOLTS_FREE;
    // Bolts of their own in a free arrangement need the table, which gives their coordinates as
    // well. Free but uniform bolts always get the plain coordinates, since no pattern above
    // describes their places; circles and regular rows get them only as extra information.
    if (free && !joint.Uniform_Bolts_Used) {
        Write_Bolt_Value_Table(joint, list);
    } else if (extra_info || free) {
        Write_Bolt_Coordinates(joint, list);
    }
}
