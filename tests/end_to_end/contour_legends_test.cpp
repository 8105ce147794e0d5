// The legends of the contour pictures against the figures printed above them: the first example with every FE
// picture switched on and the contact pressure checked, recalculated by the program; each picture's legend, as the
// viewer labels it from the picture's range record, must run from the caption's printed minimum to its printed
// maximum (once the shear forces' legends ran to -1.5 x max or -max, and a contact-pressure legend began at
// "1.42e-14" where the caption printed 0.00).

#include "program_runs.h"
#include "report_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/picture_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test_support::Read_File;
using test_support::SCRATCH_DIR;

constexpr int Batch_Finished = 1;
constexpr int Every_Contour_Picture = 0x0FFFFFF1;

/// One picture: the printed extremes of its caption and the labels its legend gets.
struct PICTURE_LEGEND
{
    std::string Caption;
    std::string Printed_Min, Printed_Max; ///< empty where the caption prints none
    std::vector<std::string> Labels;      ///< top (upper) first
    std::string Keys;                     ///< names below the legend
};

/// The number after "NAME = " up to the blank or comma behind it.
std::string Printed_Figure(const std::string& caption, const std::string& name)
{
    const std::size_t at = caption.find(name);
    if (at == std::string::npos)
        return "";
    const std::size_t from = caption.find("= ", at) + 2;
    return caption.substr(from, caption.find_first_of(" ,", from) - from);
}

/// Each range record " 72 lower upper decimals «keys»" with the last caption line that states extremes before it.
std::vector<PICTURE_LEGEND> Legends_of(const std::string& list)
{
    std::vector<PICTURE_LEGEND> legends;
    std::istringstream lines(list);
    std::string line, caption;
    while (std::getline(lines, line)) {
        if (line.find("max ") != std::string::npos && line.find(" = ") != std::string::npos) {
            caption = line;
            continue;
        }
        if (!line.starts_with(" 72 "))
            continue;
        std::istringstream numbers(line.substr(4));
        double lower = 0.0, upper = 0.0;
        int decimals = -1;
        numbers >> lower >> upper >> decimals;
        PICTURE_LEGEND legend{caption, "", "", print::Contour_Legend_Labels(lower, upper, decimals), ""};
        if (caption.find("min ") != std::string::npos)
            legend.Printed_Min = Printed_Figure(caption, "min ");
        legend.Printed_Max = Printed_Figure(caption, "max ");
        if (const std::size_t open = line.find('\xAE'); open != std::string::npos)
            legend.Keys = line.substr(open + 1, line.find('\xAF') - open - 1);
        legends.push_back(legend);
    }
    return legends;
}

/// The list of the first example with every FE picture on, the contact pressure checked and the results in detail.
std::string Every_Picture_List(const SCRATCH_DIR& scratch)
{
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string key = scratch.File("Konturen");
    Write_Changed_First_Example(key, environment, [](END_PLATE& record) {
        record.FE_Output_Selected = record.FE_Output_Contour = Every_Contour_Picture;
        record.Check_Contact_Pressure = 1;
        record.Print_Options.result_detail = OLI_RESULTS_DETAILED; // with the line loads
        record.Print_Options.intermediate_results = 1;
    });
    EXPECT_EQ(Run_Batch(key, 1, environment), Batch_Finished);
    return Read_File(key + "_01.OLI");
}

TEST(CONTOUR_LEGENDS, EveryLegendRunsFromThePrintedMinimumToThePrintedMaximum)
{
    const SCRATCH_DIR scratch;
    const std::vector<PICTURE_LEGEND> legends = Legends_of(Every_Picture_List(scratch));
    ASSERT_GE(legends.size(), 10u) << "u_z, b_z, the moments, the shear forces and the utilisations";
    bool shear_seen = false, contact_seen = false;
    for (const PICTURE_LEGEND& legend : legends) {
        ASSERT_EQ(legend.Labels.size(), 11u) << legend.Caption;
        EXPECT_EQ(legend.Labels.front(), legend.Printed_Max) << legend.Caption;
        if (!legend.Printed_Min.empty()) {
            EXPECT_EQ(legend.Labels.back(), legend.Printed_Min) << legend.Caption;
        }
        shear_seen = shear_seen || legend.Caption.find("min q") != std::string::npos;
        if (legend.Caption.find("min b") != std::string::npos) {
            contact_seen = true;
            // The white of the cells without contact and the cross at the peak are named below the legend.
            EXPECT_EQ(legend.Keys, "kein Kontakt|Maximum");
        }
    }
    EXPECT_TRUE(shear_seen);
    EXPECT_TRUE(contact_seen);
}

// Two pictures stand side by side, and each keeps its captions within its own width: "min m_xy = -4.67 kNm/m, max
// m_xy = 4.67 kNm/m" once ran into the neighbour's "min q_x = …". No two printed lines of a page share a place.
TEST(CONTOUR_LEGENDS, TheCaptionsOfSideBySidePicturesStandApart)
{
    const SCRATCH_DIR scratch;
    static const auto context = print::Make_Print_Context();
    const print::LIST_READ_RESULT read = print::Read_List(Every_Picture_List(scratch));
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    const print::LAID_OUT_LIST laid_out = print::Lay_Out_List(read.Document, context.get());
    struct BOX
    {
        double Left, Right, Top, Bottom;
    };
    int compared = 0;
    for (const print::PAGE& page : laid_out.Pages) {
        std::vector<BOX> boxes;
        for (const print::PAGE_ITEM& item : page.Items) {
            if (item.Kind != print::ITEM_KIND::Text_Line)
                continue;
            PangoLayoutLine* line = pango_layout_get_line_readonly(item.Layout.get(), item.Line_Index);
            PangoRectangle ink, logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            if (ink.width <= 0)
                continue;
            const auto pt = [](int units) { return double(units) / PANGO_SCALE; };
            boxes.push_back({item.X + pt(ink.x), item.X + pt(ink.x + ink.width), item.Y + pt(logical.y) + 1.0,
                             item.Y + pt(logical.y + logical.height) - 1.0});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const BOX& a = boxes[i];
                const BOX& b = boxes[j];
                ++compared;
                const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
                EXPECT_TRUE(apart) << "page " << &page - laid_out.Pages.data() + 1 << ": lines " << i << " and " << j
                                   << " overlap";
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// A tab stop beyond the 17 cm of text sends what follows it onto a line of its own: the line-load listing once set its
// value at 31 cm, so that each line's stress stood below its point and "Lin. 28:" between two lines' values.
TEST(CONTOUR_LEGENDS, EveryTabStopInCentimetresLiesWithinTheText)
{
    constexpr double Text_Width = 17.0; // cm
    const SCRATCH_DIR scratch;
    const print::LIST_READ_RESULT read = print::Read_List(Every_Picture_List(scratch));
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    int stops = 0;
    for (const print::PARAGRAPH& paragraph : read.Document.Paragraphs) {
        for (const print::PARA_SEGMENT& segment : paragraph.Segments) {
            for (const print::TAB_STOP& stop : segment.Format.Tabs) {
                if (stop.Unit != print::LENGTH_UNIT::Centimetre)
                    continue;
                ++stops;
                EXPECT_LT(stop.Position, Text_Width) << (segment.Lines.empty() ? "" : segment.Lines[0].Text);
            }
        }
    }
    EXPECT_GT(stops, 0);
}

// The plate's loads count compression positive (the section check counts tension positive), and the listing says so:
// under the first combination's M_y = +140 kNm the IPE 300's top flange, above the centroid at y_s = 230 mm, is
// compressed, so its lines print a positive stress and the bottom flange's a negative one.
TEST(CONTOUR_LEGENDS, ThePlateLoadsStateTheirSignRule)
{
    const SCRATCH_DIR scratch;
    const std::string list = Every_Picture_List(scratch);
    const std::string heading = "Spannungen in den Querschnittspunkten (Druck positiv)";
    const std::size_t at = list.find(heading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(list.find("Linienlasten auf der Stirnplatte (Druck positiv)"), std::string::npos);
    std::istringstream lines(list.substr(at, list.find("Linienlasten", at) - at));
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        const std::size_t y = line.find("y╬\\a╬r = "), sigma = line.find("xa╬r = ");
        if (y == std::string::npos || sigma == std::string::npos)
            continue;
        // Both markers are 9 and 7 bytes in the list's code page.
        const double y_a = std::atof(line.c_str() + y + 9), sigma_a = std::atof(line.c_str() + sigma + 7);
        if (std::fabs(sigma_a) < 1.0)
            continue;
        EXPECT_EQ(sigma_a > 0.0, y_a < 230.0) << line;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
