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
    if (rolled) {
        p.r_o = p.r_u = 1.5 * t_w;
        p.r2_o = p.r2_u = 0.5 * t_f;
    } else {
        p.a_o = p.a_u = 5;
    }
    return p;
}

struct GALLERY_ITEM
{
    std::string title;
    STEEL_PROFILE profile;
    int flip = 0, mirror = 0, options = 0;
};

std::vector<GALLERY_ITEM> Gallery()
{
    std::vector<GALLERY_ITEM> items;
    STEEL_PROFILE p;
    Set_Default_Profile_HE280A(&p);
    items.push_back({"HE280A", p});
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
    mono.b_u = 180;
    mono.t_fu = 15;
    items.push_back({"geschweisstes I-Profil, ungleiche Gurte", mono});
    items.push_back({"H-Profil", Parametric(PROFILE_H, 1, 200, 9, 200, 15)});
    items.push_back({"C-Profil", Parametric(PROFILE_C, 1, 200, 8.5, 75, 11.5)});
    items.push_back({"U-Profil geschweisst, gespiegelt", Parametric(PROFILE_U, 0, 200, 8, 80, 12), 0, 1});
    items.push_back({"Rechteck", Parametric(PROFILE_RHS, 1, 200, 8, 120, 8)});
    items.push_back({"Rechteck geschweisst", Parametric(PROFILE_RHS, 0, 200, 10, 120, 12)});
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
    return items;
}

TEST(Profile_Sketch_Gallery, EveryTypeDrawsOnePictureWithMarksAndDimensions)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Init_Plot_Palette();
    Set_OLI_Colour_Output(1);
    const std::string path = (test_support::Binary_Dir() / "profile_sketches.lst").string();
    std::FILE* list = std::fopen(path.c_str(), "wb");
    ASSERT_NE(list, nullptr);
    for (GALLERY_ITEM& item : Gallery()) {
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
        const double s = Sketch_Profile(&sketch, list, item.options, Sketch_Axis_Cross_Named, 1);
        EXPECT_GT(s, 0.0) << item.title;
    }
    Cur_OLI_File = nullptr;
    std::fclose(list);
    const std::string text = test_support::Read_File(path);
    size_t pictures = 0;
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, Gallery().size());
}

} // namespace
