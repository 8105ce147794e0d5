// One list with every diagram and symbol of the picture writer, for looking at its typeset pages
// (build/screenshots/diagram_gallery.OLI; build/listview FILE --pdf OUT).

#include "report/diagrams/annotations.h"
#include "report/diagrams/arrows.h"
#include "report/diagrams/bar_diagram.h"
#include "report/diagrams/bolt_symbols.h"
#include "report/diagrams/distribution_diagram.h"
#include "report/diagrams/line_chart.h"
#include "report/diagrams/line_loads.h"
#include "report/diagrams/support_symbols.h"

#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_lines.h"
#include "report/text/list_file.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace {

// Closes the picture that the calling function opened. The record goes out without a stream
// argument, so a picture must already be open on the list. Chart() does without this helper
// because End_OLI_Chart writes the same closing record itself.
void End_Picture()
{
    Write_OLI_Picture_Record(" -1\n");
}

void Member_Diagrams(FILE* list)
{
    Begin_OLI_Picture_Uniform(list, -1, -3, 11, 3, 1.0, 0, nullptr);
    OLI_BAR_DIAGRAM d;
    Init_OLI_Bar_Diagram(&d, 5);
    // The five positions below run 0, 2.5, 5, 7.5 and 10, so the last one falls on this end.
    // Change the count, the spacing and End_X together.
    d.End_X = 10;
    const double values[] = {-2.0, 1.5, 2.5, 0.5, -1.0};
    for (int i = 0; i < 5; ++i) {
        d.Positions[i] = 2.5 * i;
        d.Values[i] = values[i];
    }
    d.Value_Scale = 0.8;
    Draw_OLI_Bar_Diagram(&d);
    // Pairs with the Init call above, which got the point count before Positions and Values were
    // filled. The diagram has to be drawn before this.
    Free_OLI_Bar_Diagram(&d);
    End_Picture();
}

void Distributions(FILE* list)
{
    Begin_OLI_Picture_Uniform(list, 0, 0, 12, 5, 1.0, 0, nullptr);
    const double heights[] = {0, 1, 2, 3, 4};
    // Not const, because the drawing call takes its values writable and may change them: equal
    // values, for instance, come back with the first and last one set to 0.
    double stresses[] = {-120, -60, 0, 60, 120};
    Draw_OLI_Distribution_Diagram(0.5, 0.5, 5, 4.5, heights, stresses, 5, "sigma [N/mm²]", "Schnitt 1", 0.3);
    double shear[] = {0, 40, 55, 40, 0};
    // This variant takes a lowest and a highest height instead of an array. Five values from 0 to
    // 300 stand 75 apart.
    Draw_OLI_Distribution_Diagram_Even(6.5, 0.5, 11, 4.5, 0, 300, shear, 5, "tau [N/mm²]", "Schnitt 2", 0.3);
    End_Picture();
}

void Chart(FILE* list)
{
    OLI_CHART_FRAME frame;
    Init_OLI_Chart_Frame(&frame);
    frame.Width = 12;
    frame.Height = 6;
    frame.X_Max = 1200;
    frame.Y_Max = 1.2;
    frame.X_Step = 200;
    frame.Y_Step = 0.2;
    frame.Grid = 1;
    // The titles are arrays inside the frame, so sizeof is their real capacity and a longer text
    // would be cut but still terminated.
    std::snprintf(frame.X_Title, sizeof frame.X_Title, "%s", "T [°C]");
    std::snprintf(frame.Y_Title, sizeof frame.Y_Title, "%s", "k_y");
    Begin_OLI_Chart(list, &frame);
    const double t[] = {20, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    const double k[] = {1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
    Write_OLI_Picture_Record(" 4 %d\n", 2); // the chart leaves its grid's dashes in force
    // The first number after 38 counts the dash lengths. 0 gives a solid line, so the curve does
    // not take over the grid's pattern.
    Write_OLI_Picture_Record(" 38 %d %s %d\n", 0, " ", 0);
    // Ten points give nine segments; the loop starts at 1 because each segment reaches back to the
    // point before it.
    for (int i = 1; i < 10; ++i) {
        Draw_OLI_Line(t[i - 1], k[i - 1], t[i], k[i]);
    }
    End_OLI_Chart();
}

void Bolts_and_Bands(FILE* list)
{
    // The window is in model units: 300 by 100 at a scale of 0.05 becomes 15 by 5 on paper.
    Begin_OLI_Picture_Uniform(list, 0, 0, 300, 100, 0.05, 0, nullptr);
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_HEAD_SIDE, 20, 40, 50, 0);
    Draw_OLI_Bolt_Symbol(0, OLI_BOLT_NUT_SIDE, 20, 70, 50, 0);
    Draw_OLI_Hatched_Band(40, 20, 70, 20, 6, 1);
    // Relies on the enumerators between these two being consecutive. Kind 2 stands at x = 110 and
    // each further kind 30 to the right, so an added kind also needs room before x = 300.
    for (int kind = OLI_BOLT_HEXAGON; kind <= OLI_BOLT_END_VIEW; ++kind) {
        Draw_OLI_Bolt_Symbol(0, kind, 20, 110 + 30 * (kind - 2), 50, 40);
    }
    End_Picture();
}

void Loads_and_Arrows(FILE* list)
{
    Begin_OLI_Picture_Uniform(list, 0, -1, 14, 5, 1.0, 0, nullptr);
    Draw_OLI_Uniform_Line_Load(0.5, 0, 4.5, 0, 1, 0.25, "q = 5 kN/m");
    Draw_OLI_Trapezoid_Line_Load(5.5, 0, 9.5, 0, 0.5, 1.5, 0.25, "q1/q2");
    Draw_OLI_Vertical_Load_Arrow(11, 0, 1.5, "F = 20 kN");
    Draw_OLI_Horizontal_Load_Arrow(12, 3, 1.2, "H");
    Draw_OLI_Moment_Arrow(2, 3.5, 0.6, 0.3, 5.5, 0.2, 0.15, OLI_ARROW_FILLED, 0.25, "M");
    Draw_OLI_Labelled_Arrow(6, 3.5, 0, 1.5, 0.25, 0.15, OLI_ARROW_FILLED, 0.25, "N");
    Draw_OLI_Axis_Arrow(8.5, 2.5, 1.5, 0, "y");
    // The angle is in radians, unlike that of the support symbols, which is in degrees. Both axes
    // start from the same point.
    Draw_OLI_Axis_Arrow(8.5, 2.5, 1.5, std::numbers::pi / 2, "z");
    End_Picture();
    // Member loads are given in model units, hence a second picture with its own scale: 2400 by
    // 700 at 0.005 is 12 by 3.5 on paper.
    Begin_OLI_Picture_Uniform(list, -200, -300, 2200, 400, 0.005, 0, nullptr);
    Draw_OLI_Member_Load_Vertical(0, 0, 1000, 0, 200, 100);
    Draw_OLI_Member_Load_Normal(1200, 0, 2000, 300, 150, 150);
    Draw_OLI_Member_Load_Tangential(0, -200, 900, -200, 50, 0);
    End_Picture();
}

void Symbols_and_Annotations(FILE* list)
{
    Begin_OLI_Picture_Uniform(list, 0, -1, 14, 5, 1.0, 0, nullptr);
    Draw_OLI_Level_Mark(1, 3, "+3.50", 1, 1);
    Draw_OLI_Level_Mark_with_Line(3, 3, 2, "+0.00", "OK Fundament", 64, 1);
    Draw_OLI_Ground_Level_Mark(7, 3, "GOK", 1);
    Draw_OLI_Support_Symbol(9, 3, 0, 64, 1, 1, 1);
    Draw_OLI_Ground_Hatch(11, 3, 0, 1);
    Draw_OLI_Arrow_Dimension(0.5, 0.5, 4.5, 0.5, "", "250");
    Draw_OLI_Section_Line(6, 0, 6, 2, 0.3, "A", "A");
    // The text is a printf format, so the argument has to match it: %.0f needs a double, and 5.0
    // prints as "a = 5 mm".
    Draw_OLI_Leader_Text(8, 0.5, 9, 1.5, 0.25, "a = %.0f mm", 5.0);
    Draw_OLI_Leader_Text_Flag(11, 0.5, 11.5, 1.5, 0, 0.25, "%s", "Naht");
    Draw_OLI_Bold_Text(1, 0, "fett");
    End_Picture();
    Begin_OLI_Picture_Uniform(list, -10, 0, 110, 40, 0.1, 0, nullptr);
    Draw_OLI_Rebar_Layer_Label(0, 20, 100, 20, 0.15, 2, 4, 15, 13.4, 0.035, 10, 2);
    End_Picture();
}

} // namespace

// Asserts only that the list can be opened and closed; the drawings are judged by eye. The order
// of the calls is the order of the pictures in the list.
TEST(Diagram_Gallery, EveryDiagramAndSymbolInOneList)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    FILE* list = std::fopen((folder / "diagram_gallery.OLI").string().c_str(), "wb");
    ASSERT_NE(list, nullptr);
    Member_Diagrams(list);
    Distributions(list);
    Chart(list);
    Bolts_and_Bands(list);
    Loads_and_Arrows(list);
    Symbols_and_Annotations(list);
    // The current list is a global. Clearing it before the close keeps later records from going to
    // a closed stream.
    Cur_OLI_File = nullptr;
    // Closing flushes what is still buffered, so a write that fails at this point shows up in the
    // result.
    EXPECT_EQ(std::fclose(list), 0);
}
