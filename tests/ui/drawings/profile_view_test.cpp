// Profiles on the screen: fitting and given scales, the mirror and option switches, rotation, the area of the filled
// section against the tabulated area, weld marks, stiffeners, and a gallery of every type for a look by eye.

#include "ui/drawings/profile_view.h"

#include "drawing_fixture.h"
#include "host/system/environment.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"

#include <cmath>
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
        p.a_o = p.a_u = 4;
    }
    EXPECT_EQ(Check_Profile(&p, nullptr, 0, ""), 0) << type;
    return p;
}

class PROFILE_VIEW_TEST : public DRAWING_TEST
{
  protected:
    static constexpr int Fill = 0xD5D5FF;

    static void SetUpTestSuite()
    {
        DRAWING_TEST::SetUpTestSuite();
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }

    static PROFILE_VIEW View(STEEL_PROFILE& p, int x1, int y1, double scale)
    {
        PROFILE_VIEW v;
        Init_Profile_View(&v);
        v.x1 = x1;
        v.y1 = y1;
        v.scale = scale;
        v.fill_colour = Fill;
        v.outline_width = 1;
        v.outline_colour = 0;
        v.profile = &p;
        return v;
    }
};

TEST_F(PROFILE_VIEW_TEST, AFittedSectionNarrowsItsBoxAndHangsFromTheTopMiddle)
{
    STEEL_PROFILE p = Parametric(PROFILE_I, 0, 200, 6, 100, 10);
    PROFILE_VIEW v = View(p, 100, 100, 0.0);
    v.x2 = 300;
    v.y2 = 200;
    Draw_Profile_on_Screen(&v, 0);
    // sx = 180 / 100, sy = 80 / 200: s = 0.4, the box ends at x1 + 20 + 40 and the top middle is (x1 + 30, y1 + 10).
    const int background = GUI_Colour_Table.sheet_background;
    EXPECT_EQ(Screen_Pixel(160, 150), background);
    EXPECT_EQ(Screen_Pixel(161, 150), White);
    EXPECT_EQ(Screen_Pixel(130, 109), background);
    EXPECT_EQ(Screen_Pixel(130, 112), Fill); // in the top flange, 4 px thick
    EXPECT_EQ(Screen_Pixel(130, 150), Fill); // the web
    EXPECT_EQ(Screen_Pixel(109, 150), background);
    // With a scale of 2 the top middle sits at (x1, y1) and no box is filled.
    Clear_Screen();
    v = View(p, 400, 100, 2.0);
    Draw_Profile_on_Screen(&v, 0);
    EXPECT_EQ(Screen_Pixel(400, 105), Fill);
    EXPECT_EQ(Screen_Pixel(400 - 95, 105), Fill);
    EXPECT_EQ(Screen_Pixel(400 - 105, 105), White);
    EXPECT_EQ(Screen_Pixel(400, 98), White);
    EXPECT_EQ(Count_Colour(background, 0, 0, Width - 1, Height - 1), 0);
}

TEST_F(PROFILE_VIEW_TEST, TheFilledAreaIsTheTabulatedSectionArea)
{
    // Areas of EN 10365 and of closed forms: IPE 300 53.8 cm², HE 280 A 97.3 cm²; a 200 x 120 x 8 rolled tube is
    // given by its own radii; the flat bar 100 x 10 is 10 cm².
    struct CASE
    {
        const char* name;
        double area; // mm²
    };
    const CASE library[] = {{"IPE300", 5381.0}, {"HE280A", 9726.0}};
    // At 1.8 px a mm the smoothed edge adds or takes at most a pixel along the perimeter.
    const double s = 1.8;
    int x = 200;
    for (const CASE& c : library) {
        STEEL_PROFILE p;
        Init_Profile(&p);
        ASSERT_EQ(Set_Library_Profile(&p, c.name), 0) << c.name;
        Clear_Screen();
        PROFILE_VIEW v = View(p, x, 10, s);
        v.outline_colour = -1;
        Draw_Profile_on_Screen(&v, 0);
        const int pixels = Count_Colour(Fill, 0, 0, Width - 1, Height - 1);
        EXPECT_NEAR(pixels / (s * s), c.area, p.values.U / s) << c.name;
        EXPECT_NEAR(p.values.A, c.area, 0.005 * c.area) << c.name;
    }
    STEEL_PROFILE flat = Parametric(PROFILE_FLAT, 0, 100, 10, 0, 0);
    Clear_Screen();
    PROFILE_VIEW v = View(flat, 100, 100, 3.0);
    v.outline_colour = -1;
    Draw_Profile_on_Screen(&v, 0);
    EXPECT_NEAR(Count_Colour(Fill, 0, 0, Width - 1, Height - 1) / 9.0, 1000.0, 220 / 3.0);
}

TEST_F(PROFILE_VIEW_TEST, SwitchesThatChangeNothingAndSwitchesThatFillTheHole)
{
    STEEL_PROFILE channel = Parametric(PROFILE_C, 1, 200, 8.5, 75, 11.5);
    PROFILE_VIEW v = View(channel, 100, 200, 1.0);
    Draw_Profile_on_Screen(&v, 0);
    const SCREEN_PIXELS plain = Copy_Screen_Pixels(0, 0, 300, 400);
    Clear_Screen();
    v.mirror_y = 1;
    Draw_Profile_on_Screen(&v, 0);
    EXPECT_EQ(Copy_Screen_Pixels(0, 0, 300, 400).Pixels, plain.Pixels);

    STEEL_PROFILE tube = Parametric(PROFILE_CHS, 1, 100, 5, 0, 0);
    PROFILE_VIEW t = View(tube, 400, 50, 1.0);
    Draw_Profile_on_Screen(&t, 0);
    EXPECT_NE(Screen_Pixel(400, 100), Fill);
    EXPECT_EQ(Screen_Pixel(400, 53), Fill);
    t.x1 = 550;
    Draw_Profile_on_Screen(&t, VIEW_NO_INNER_OUTLINE);
    EXPECT_EQ(Screen_Pixel(550, 100), Fill);
    // The halo outline of 3 px: the disc grows by 1 px and a black circle marks the true radius.
    t.x1 = 700;
    t.outline_width = 3;
    t.outline_colour = 0xFF0000;
    Draw_Profile_on_Screen(&t, VIEW_NO_INNER_OUTLINE);
    EXPECT_EQ(Screen_Pixel(700, 50), 0x000000);
    EXPECT_EQ(Screen_Pixel(700, 100), Fill);

    STEEL_PROFILE rhs = Parametric(PROFILE_RHS, 1, 200, 8, 120, 8);
    PROFILE_VIEW r = View(rhs, 450, 300, 1.0);
    Draw_Profile_on_Screen(&r, 0);
    EXPECT_NE(Screen_Pixel(450, 400), Fill);
    r.x1 = 650;
    Draw_Profile_on_Screen(&r, VIEW_SOLID_RHS);
    EXPECT_EQ(Screen_Pixel(650, 400), Fill);
    Screenshot("profile_view_switches");
}

TEST_F(PROFILE_VIEW_TEST, AQuarterTurnSwingsAnISectionToTheRightOfItsTopMiddle)
{
    STEEL_PROFILE p = Parametric(PROFILE_I, 1, 200, 6, 100, 10);
    PROFILE_VIEW v = View(p, 300, 300, 1.0);
    v.angle = 90;
    Draw_Profile_on_Screen(&v, 0);
    EXPECT_EQ(Screen_Pixel(300 + 100, 300), Fill); // the web runs to the right
    EXPECT_EQ(Screen_Pixel(300 + 5, 300 + 45), Fill);
    EXPECT_EQ(Screen_Pixel(300 - 20, 300), White);
    EXPECT_EQ(Count_Colour(Fill, 0, 0, 290, Height - 1), 0);
}

TEST_F(PROFILE_VIEW_TEST, WeldedSectionsShowTheirFilletsAndRolledOnesTheirStiffenersAtTheRoots)
{
    const int weld = GUI_Colour_Table.grey, plate = GUI_Colour_Table.pale_grey;
    STEEL_PROFILE welded = Parametric(PROFILE_I, 0, 300, 10, 200, 15);
    PROFILE_VIEW v = View(welded, 200, 100, 1.0);
    Draw_Profile_on_Screen(&v, 0);
    // Fillets of leg R(4 √2) = 6 px at the four web-flange corners: 2 px into the corner below the top flange.
    EXPECT_EQ(Screen_Pixel(200 - 5 - 2, 100 + 15 + 2), weld);
    EXPECT_EQ(Screen_Pixel(200 + 5 + 2, 100 + 15 + 2), weld);
    EXPECT_EQ(Screen_Pixel(200 - 5 - 2, 100 + 285 - 2), weld);
    EXPECT_EQ(Screen_Pixel(200 + 5 + 2, 100 + 285 - 2), weld);
    EXPECT_EQ(Count_Colour(plate, 0, 0, Width - 1, Height - 1), 0);

    STEEL_PROFILE rolled = Parametric(PROFILE_I, 1, 300, 10, 200, 15);
    STEEL_PLATE stiffener;
    stiffener.T = 10;
    PROFILE_VIEW r = View(rolled, 550, 100, 1.0);
    r.stiffeners = 1;
    r.stiffener = &stiffener;
    r.stiffener_snip = -1; // no snips: the stiffener follows the root radius of 15 mm
    Draw_Profile_on_Screen(&r, 0);
    EXPECT_EQ(Count_Colour(weld, 350, 0, Width - 1, Height - 1) > 0, true); // its edges
    EXPECT_EQ(Screen_Pixel(550 - 50, 250), plate);
    EXPECT_EQ(Screen_Pixel(550 + 50, 250), plate);
    EXPECT_EQ(Screen_Pixel(550 - 7, 100 + 17), Fill); // the root fillet stays the section's
    // The width of the narrower outstand: (200 - 10) / 2 = 95 mm.
    EXPECT_EQ(Screen_Pixel(550 - 5 - 93, 250), plate);
    EXPECT_NE(Screen_Pixel(550 - 5 - 97, 250), plate);
    Screenshot("profile_view_welds_stiffeners");
}

/// Every type, welded and rolled, with axes, plates and turns, on one screen.
struct GALLERY_ITEM
{
    std::string title;
    STEEL_PROFILE profile;
    int options = 0;
    int mirror_z = 0, mirror_y = 0;
    double angle = 0.0;
    bool plates = false;
};

std::vector<GALLERY_ITEM> Gallery()
{
    std::vector<GALLERY_ITEM> items;
    STEEL_PROFILE p;
    Set_Default_Profile_HE280A(&p);
    items.push_back({"HE280A", p});
    items.push_back({"HE280A Steifen, Stegbleche", p, 0, 0, 0, 0, true});
    Set_Default_Profile_L150x100x10(&p);
    items.push_back({"L150x100x10", p, VIEW_NUMBER_ANGLE_LEGS});
    items.push_back({"L gespiegelt", p, VIEW_NUMBER_ANGLE_LEGS, 1, 0});
    Set_Default_Profile_Half_IPE200(&p);
    items.push_back({"1/2 IPE200", p});
    Set_Default_Profile_Tube(&p);
    items.push_back({"Rohr", p});
    Set_Default_Profile_Flat_Bar(&p);
    items.push_back({"Flachstahl", p});
    items.push_back({"I geschweisst", Parametric(PROFILE_I, 0, 400, 10, 200, 20)});
    items.push_back({"I geschweisst 30 Grad", Parametric(PROFILE_I, 0, 400, 10, 200, 20), 0, 0, 0, 30});
    STEEL_PROFILE mono = Parametric(PROFILE_I, 0, 400, 10, 250, 20);
    mono.b_u = 180;
    mono.t_fu = 15;
    items.push_back({"I ungleiche Gurte", mono, 0, 0, 0, 0, true});
    items.push_back({"C-Profil", Parametric(PROFILE_C, 1, 200, 8.5, 75, 11.5)});
    items.push_back({"U geschweisst", Parametric(PROFILE_U, 0, 200, 8, 80, 12)});
    items.push_back({"Rechteck", Parametric(PROFILE_RHS, 1, 200, 8, 120, 8)});
    items.push_back({"Rechteck geschweisst", Parametric(PROFILE_RHS, 0, 200, 10, 120, 12)});
    items.push_back({"T geschweisst", Parametric(PROFILE_TEE, 0, 150, 10, 200, 15)});
    items.push_back({"T gespiegelt", Parametric(PROFILE_TEE, 0, 150, 10, 200, 15), 0, 1, 0});
    items.push_back({"Z-Profil", Parametric(PROFILE_Z, 1, 200, 8, 80, 10)});
    items.push_back({"Z geschweisst", Parametric(PROFILE_Z, 0, 200, 8, 80, 10)});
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
    items.push_back({"L geschweisst", Parametric(PROFILE_ANGLE, 0, 150, 12, 100, 12), VIEW_NUMBER_ANGLE_LEGS});
    return items;
}

TEST_F(PROFILE_VIEW_TEST, EveryTypeFittedIntoItsBoxWithAxes)
{
    constexpr int Columns = 6, Cell_W = 130, Cell_H = 150;
    std::vector<GALLERY_ITEM> items = Gallery();
    STEEL_PLATE web_plate, stiffener;
    web_plate.T = 8;
    stiffener.T = 10;
    stiffener.L = 150;
    for (size_t i = 0; i < items.size(); ++i) {
        GALLERY_ITEM& item = items[i];
        const int x = 5 + static_cast<int>(i % Columns) * Cell_W, y = 5 + static_cast<int>(i / Columns) * Cell_H;
        PROFILE_VIEW v = View(item.profile, x, y + 14, 0.0);
        v.x2 = x + Cell_W - 8;
        v.y2 = y + Cell_H - 6;
        v.show_axes = 1;
        v.mirror_z = item.mirror_z;
        v.mirror_y = item.mirror_y;
        v.angle = item.angle;
        if (item.plates) {
            v.web_plates = 2;
            v.web_plate = &web_plate;
            v.web_plate_weld = 4;
            v.stiffeners = 1;
            v.stiffener = &stiffener;
        }
        pxFgc(0);
        pxText(x, y + 10, item.title.c_str(), static_cast<int>(item.title.size()));
        const int before = Count_Colour(Fill, x, y, x + Cell_W - 1, y + Cell_H - 1);
        Draw_Profile_on_Screen(&v, item.options);
        EXPECT_GT(Count_Colour(Fill, x, y, x + Cell_W - 1, y + Cell_H - 1), before + 200) << item.title;
    }
    Screenshot("profile_view_gallery");
}

} // namespace
