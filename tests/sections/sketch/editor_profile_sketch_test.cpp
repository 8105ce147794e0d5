// Sketches of cross-section-editor profiles: polygons with holes and sheet lines.

#include "sections/sketch/editor_profile_sketch.h"

#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"

#include "../../report/pictures/picture_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Draws a plate with a hole and a curved sheet line into a captured output list and searches the
// records for exact coordinates. The fixture fixes scale and origin, so a section point (y, z)
// lands at (300 - y, 50 + z) in the picture. Mark() separates one drawing's records from those
// before it, which the checks for absent records depend on.
void Add_Node(STEEL_PROFILE& p, int id, double y, double z, int polygon)
{
    PROFILE_NODE node;
    node.id = id;
    node.y = y;
    node.z = z;
    node.polygon = polygon;
    p.nodes.push_back(node);
}

/// A solid 200 by 300 rectangle with a 100 by 100 hole.
STEEL_PROFILE Plate_with_Hole()
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    p.object_type = 1;
    const double outer[][2] = {{0, 0}, {-200, 0}, {-200, 300}, {0, 300}};
    const double hole[][2] = {{-50, 100}, {-150, 100}, {-150, 200}, {-50, 200}};
    // The polygon number separates the outlines: -1 for the outer one, 1 for the hole.
    for (int i = 0; i < 4; ++i)
        Add_Node(p, i + 1, outer[i][0], outer[i][1], -1);
    for (int i = 0; i < 4; ++i)
        Add_Node(p, i + 5, hole[i][0], hole[i][1], 1);
    p.values.y_s = -100;
    p.values.z_s = 150;
    p.values.y_M = -30;
    p.values.z_M = 10;
    p.values.alpha = 20;
    return p;
}

class Editor_Profile_Sketch : public test_support::PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Begin(-1000, 1000, 1000, -1000);
        Init_Profile_Sketch(&sketch_);
        sketch_.fill_colour = 5;
        sketch_.line_width = 1;
        // The sketch keeps a pointer, so the profile has to outlive the drawing call. Tests may
        // point it at another section.
        sketch_.profile = &profile_;
        // At this scale one unit of the section becomes one unit of the picture: the plate of
        // width 200 runs from 300 to 500. The sketch call returns the scale it used.
        sketch_.scale = 20;
        sketch_.origin_y = 300;
        sketch_.origin_z = 50;
    }
    bool Has(const std::string& text) { return Records().find(text) != std::string::npos; }
    STEEL_PROFILE profile_ = Plate_with_Hole();
    PROFILE_SKETCH sketch_;
};

TEST_F(Editor_Profile_Sketch, PolygonsAndHolesWithNumbersDimensionsAndMarks)
{
    EXPECT_EQ(Sketch_Editor_Profile(&sketch_, list_.Stream(), 0, Sketch_Axis_Cross_Named, 1), 20.0);
    EXPECT_TRUE(Has(" 18 4 300.000000 50.000000 500.000000 50.000000 500.000000 350.000000 300.000000 350.000000 \n"))
        << Records();
    // The hole's corner (-50, 100) becomes (300 + 50, 50 + 100) = (350, 150).
    EXPECT_TRUE(Has(" 18 4 350.000000 150.000000 450.000000 150.000000 450.000000 250.000000 350.000000 250.000000"));
    // The centroid (-100, 150) lands at (400, 200), with its letter 3 to the right. The shear
    // centre is given relative to the centroid: (-30, 10) leads to (430, 210), and the letter
    // again stands 3 further.
    EXPECT_TRUE(Has(" 9 403.000000 200.000000")) << "S beside the centroid";
    EXPECT_TRUE(Has(" 9 433.000000 210.000000")) << "M beside the shear centre";
    EXPECT_TRUE(Has("\xD3")) << "principal axes";
    // The hole's edges: four lines, the solid's four, and the dimension lines.
    Mark();
    Sketch_Editor_Profile(&sketch_, list_.Stream(), Sketch_No_Inner_Outline, Sketch_No_Marks, 0);
    EXPECT_TRUE(Has(" 18 4 350.000000 150.000000")) << "the hole is still filled";
    // The record searched for would be the hole's first edge line, which the option suppresses
    // while the filled polygon stays.
    EXPECT_FALSE(Has(" 1  350.000000 150.000000"));
}

TEST_F(Editor_Profile_Sketch, SheetLinesAndRefusedSections)
{
    STEEL_PROFILE sheet;
    sheet.kind = PROFILE_EDITOR;
    Add_Node(sheet, 1, -100, 0, 0);
    Add_Node(sheet, 2, -100, 300, 0);
    PROFILE_LINE line;
    line.id = 1;
    line.start_node = 1;
    line.end_node = 2;
    line.t_start = line.t_end = 10;
    // For a sheet line the sagitta is a length. Chord 300 and depth 30 give the radius (150² +
    // 30²) / (2·30) = 390, and the middle of the arc moves from 400 to 430.
    line.sagitta = 30;
    sheet.lines.push_back(line);
    sheet.editor.width = 10;
    sheet.editor.height = 300;
    sketch_.profile = &sheet;
    sketch_.origin_y = 300;
    EXPECT_EQ(Sketch_Editor_Profile(&sketch_, list_.Stream(), 0, Sketch_No_Marks, 1), 20.0);
    // The axis arc about (40, 200) with diameter 780 and the line number at (430, 200).
    EXPECT_TRUE(Has(" 9 430.000000 200.000000")) << Records();

    Mark();
    // A sheet section without lines is refused: the call still returns the scale but draws
    // nothing.
    sheet.lines.clear();
    EXPECT_EQ(Sketch_Editor_Profile(&sketch_, list_.Stream(), 0, 1, 1), 20.0);
    profile_.lines.push_back(line); // a polygon section with lines
    sketch_.profile = &profile_;
    EXPECT_EQ(Sketch_Editor_Profile(&sketch_, list_.Stream(), 0, 1, 1), 20.0);
    // Covers both refused calls, as nothing was marked between them.
    EXPECT_EQ(Records(), "");
}

} // namespace
