// Every profile type sketched into one output list, which the list viewer turns into pages for a look.

#include "sections/sketch/profile_sketch.h"

#include "host/system/environment.h"
#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "report/text/line_forms.h"
#include "report/text/list_file.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// A parametric profile of the type with its dimensions, completed by Check_Profile.
STEEL_PROFILE Parametric(int type, int rolled, double h, double t_w, double b, double t_f)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = type;
    p.rolled = rolled;
    p.h = h;
    p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_fo = p.t_fu = t_f;
    // Rolled shapes get radii derived from their plates, for instance 1.5·8.5 = 12.75 and 0.5·11.5
    // = 5.75 for the C shape. Welded ones get a weld size of 5 instead, so the two kinds of corner
    // are both drawn.
    if (rolled) {
        p.r_o = p.r_u = 1.5 * t_w;
        p.r2_o = p.r2_u = 0.5 * t_f;
    } else {
        p.a_o = p.a_u = 5;
    }
    return p;
}

// Sheet lines refer to nodes by id, so the ids given here must match the start_node and end_node
// values used later.
void Add_Node(STEEL_PROFILE& p, int id, double y, double z, int polygon)
{
    PROFILE_NODE node;
    node.id = id;
    node.y = y;
    node.z = z;
    node.polygon = polygon;
    p.nodes.push_back(node);
}

/// An editor section of polygons: a 200 by 300 plate with a hole of 100 by 100, an arc on its right edge.
STEEL_PROFILE Editor_Plate_with_Hole()
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    p.object_type = 1;
    const double outer[][2] = {{0, 0}, {-200, 0}, {-200, 300}, {0, 300}};
    const double hole[][2] = {{-50, 100}, {-150, 100}, {-150, 200}, {-50, 200}};
    for (int i = 0; i < 4; ++i)
        Add_Node(p, i + 1, outer[i][0], outer[i][1], -1);
    for (int i = 0; i < 4; ++i)
        Add_Node(p, i + 5, hole[i][0], hole[i][1], 1);
    // This is the last outer node, so its arc runs back to the first one, along y = 0. The value
    // is a fraction of the chord: 0.1·300 = 30 deep.
    p.nodes[3].sagitta = 0.1;
    // Entered by hand because the test does not run Check_Profile on editor sections. The centroid
    // is that of the plate, which the centred hole leaves in place.
    p.values.y_s = -100;
    p.values.z_s = 150;
    p.values.alpha = 20;
    return p;
}

/// An editor section of three sheet lines: a channel 100 wide and 200 high, its web curved.
STEEL_PROFILE Editor_Channel()
{
    STEEL_PROFILE p;
    p.kind = PROFILE_EDITOR;
    const double nodes[][2] = {{-100, 0}, {0, 0}, {0, 200}, {-100, 200}};
    for (int i = 0; i < 4; ++i)
        Add_Node(p, i + 1, nodes[i][0], nodes[i][1], 0);
    // Line j joins nodes j + 1 and j + 2, so four nodes give three lines and the channel stays
    // open between the last and the first.
    for (int j = 0; j < 3; ++j) {
        PROFILE_LINE line;
        line.id = j + 1;
        line.start_node = j + 1;
        line.end_node = j + 2;
        line.t_start = line.t_end = 8;
        // Here the sagitta is a length, unlike that of a polygon node: the web of height 200 bends
        // by 15.
        line.sagitta = j == 1 ? 15 : 0;
        p.lines.push_back(line);
    }
    p.editor.width = 100;
    p.editor.height = 200;
    p.values.y_s = -30;
    p.values.z_s = 100;
    p.values.y_M = 40;
    return p;
}

// The entries below are brace-initialised by position, so the order of the members must not change
// without them.
struct GALLERY_ITEM
{
    std::string title;
    STEEL_PROFILE profile;
    int flip = 0, mirror = 0, options = 0;
    bool plates = false; ///< web plates on both sides and stiffeners
};

// The test calls this twice, to draw and to count, so a new entry raises the expected number of
// pictures by itself.
std::vector<GALLERY_ITEM> Gallery()
{
    std::vector<GALLERY_ITEM> items;
    // Reused for one default profile after another. Each entry stores its own copy, so a later
    // setter does not alter earlier ones.
    STEEL_PROFILE p;
    Set_Default_Profile_HE280A(&p);
    items.push_back({"HE280A", p});
    items.push_back({"HE280A mit Stegblechen und Steifen", p, 0, 0, 0, true});
    Set_Default_Profile_IPE200(&p);
    items.push_back({"IPE200", p});
    Set_Default_Profile_L150x100x10(&p);
    items.push_back({"L150x100x10, Schenkel nummeriert", p, 0, 0, Sketch_Number_Angle_Legs});
    items.push_back({"L150x100x10 gedreht", p, 1, 0});
    Set_Default_Profile_Half_IPE200(&p);
    items.push_back({"1/2 IPE200", p});
    items.push_back({"1/2 IPE200 gedreht", p, 1, 0});
    Set_Default_Profile_Tube(&p);
    items.push_back({"Rohr", p});
    Set_Default_Profile_Flat_Bar(&p);
    items.push_back({"Flachstahl", p});
    items.push_back({"geschweisstes I-Profil", Parametric(PROFILE_I, 0, 400, 10, 200, 20)});
    STEEL_PROFILE mono = Parametric(PROFILE_I, 0, 400, 10, 250, 20);
    // Parametric makes both flanges equal, so the second one is changed afterwards to 180 x 15
    // against 250 x 20.
    mono.b_u = 180;
    mono.t_fu = 15;
    items.push_back({"geschweisstes I-Profil, ungleiche Gurte", mono});
    items.push_back({"H-Profil", Parametric(PROFILE_H, 1, 200, 9, 200, 15)});
    items.push_back({"C-Profil", Parametric(PROFILE_C, 1, 200, 8.5, 75, 11.5)});
    items.push_back({"U-Profil geschweisst, gespiegelt", Parametric(PROFILE_U, 0, 200, 8, 80, 12), 0, 1});
    items.push_back({"Rechteck", Parametric(PROFILE_RHS, 1, 200, 8, 120, 8)});
    items.push_back({"Rechteck geschweisst", Parametric(PROFILE_RHS, 0, 200, 10, 120, 12)});
    // Has the same dimensions as the first rectangle, so any difference between the two pictures
    // comes from the option.
    items.push_back({"Rechteck voll", Parametric(PROFILE_RHS, 1, 200, 8, 120, 8), 0, 0, Sketch_Solid_Rectangle});
    items.push_back({"T-Profil geschweisst", Parametric(PROFILE_TEE, 0, 150, 10, 200, 15)});
    items.push_back({"Z-Profil", Parametric(PROFILE_Z, 1, 200, 8, 80, 10)});
    items.push_back({"Rundstahl", Parametric(PROFILE_ROUND_BAR, 1, 60, 0, 0, 0)});
    STEEL_PROFILE box = Parametric(PROFILE_BOX, 0, 300, 11, 200, 17);
    box.b_u = 180;
    box.t_fu = 13;
    box.u_o = 20;
    box.u_u = 25;
    items.push_back({"Hohlkasten", box});
    STEEL_PROFILE trough = Parametric(PROFILE_TROUGH, 0, 200, 8, 150, 10);
    trough.b_u = 250;
    items.push_back({"Trapez", trough});
    items.push_back({"Querschnittseditor: Blech mit Loch", Editor_Plate_with_Hole()});
    items.push_back({"Querschnittseditor: Bleche", Editor_Channel()});
    return items;
}

TEST(Profile_Sketch_Gallery, EveryTypeDrawsOnePictureWithMarksAndDimensions)
{
    // The data directory has to be set before the library state is reset and before Gallery()
    // makes the first profile, so that lookups go to the build tree's data.
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Init_Plot_Palette();
    Set_OLI_Colour_Output(1);
    const std::string path = (test_support::Binary_Dir() / "profile_sketches.lst").string();
    // Opening with "wb" empties the file of an earlier run, whose pictures would otherwise be
    // counted too.
    std::FILE* list = std::fopen(path.c_str(), "wb");
    ASSERT_NE(list, nullptr);
    // The reference is not const because Check_Profile completes the item's profile in place.
    for (GALLERY_ITEM& item : Gallery()) {
        // Editor sections keep the values entered with them.
        if (item.profile.kind != PROFILE_EDITOR)
            Check_Profile(&item.profile, nullptr, 0, "");
        Write_OLI_Text_Line(list, "%s", item.title.c_str());
        PROFILE_SKETCH sketch;
        Init_Profile_Sketch(&sketch);
        sketch.fill_colour = 5;
        sketch.line_width = 2;
        sketch.line_colour = 0;
        sketch.flip = item.flip;
        sketch.mirror = item.mirror;
        sketch.profile = &item.profile;
        // Declared outside the condition because the sketch stores their addresses, which must
        // still be valid when Sketch_Profile runs.
        STEEL_PLATE web_plate, stiffener;
        web_plate.T = 8;
        stiffener.T = 10;
        if (item.plates) {
            sketch.web_plate_count = 2;
            sketch.web_plate = &web_plate;
            sketch.web_plate_weld_size = 4;
            sketch.stiffeners = 1;
            sketch.stiffener_plate = &stiffener;
        }
        // The scale is left as Init_Profile_Sketch sets it, and a positive result is the scale the
        // picture was drawn with.
        const double s = Sketch_Profile(&sketch, list, item.options, Sketch_Axis_Cross_Named, 1);
        EXPECT_GT(s, 0.0) << item.title;
    }
    // Cleared before the file is closed, so the shared pointer cannot refer to a closed stream in
    // later tests.
    Cur_OLI_File = nullptr;
    // Closing also flushes the buffered output, which must happen before the file is read back.
    std::fclose(list);
    const std::string text = test_support::Read_File(path);
    size_t pictures = 0;
    // Searching on from one character past the last hit counts every occurrence once and ends at
    // npos.
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, Gallery().size());
}

} // namespace
