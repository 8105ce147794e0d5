// The loads tab's picture: the joint's own section, not one section for every profile, with the force arrows at its
// centroid along its axes.

#include "end_plate/model/end_plate_geometry.h"
#include "page_fixture.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/steel_profile.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/pages/end_plate/loads_picture.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

class LOADS_PICTURE : public END_PLATE_PAGE_TEST
{
  protected:
    /// A box of 540 px round a plate of 400 x 400 mm: within the 70 px left for the arrows on each side the plate
    /// is drawn at 1 px/mm, its centre (the centroid of a centred section) in the box's middle.
    static constexpr int X1 = 100, Y1 = 100, Box = 540, Plate = 400;
    static constexpr int Centre_X = X1 + Box / 2, Centre_Y = Y1 + Box / 2;
};

/// A point of the section's own axes (mm from the centroid, y' and z') and what the picture must show there.
struct PROBE
{
    double y, z;
    bool on_section;
};

// Each shape is probed where its material lies and where the plate shows through: inside a tube and beside a web
// the plate, on the web, the wall, a flange or the bar the section; round the angle's centroid, which lies off its
// legs, the plate. A picture of an I section for every profile fails the tube, the angle and the flat bar.
TEST_F(LOADS_PICTURE, ThePictureShowsTheJointsOwnSectionAlongItsAxes)
{
    struct CASE
    {
        const char* name;
        void (*set)(END_PLATE& r);
        std::vector<PROBE> probes;
    };
    const double wall = 0.5 * (88.9 - 5.0) / std::numbers::sqrt2; // the tube's mid-wall, on the diagonal
    const CASE cases[] = {
        {"IPE 300",
         [](END_PLATE& r) { Set_Library_Profile(&r.Profile, "IPE300"); },
         {{2.0, -60.0, true}, {50.0, -60.0, false}, {50.0, -(150.0 - 5.0), true}, {50.0, 145.0, true}}},
        {"IPE 300 turned 30°",
         [](END_PLATE& r) {
             Set_Library_Profile(&r.Profile, "IPE300");
             r.Rotation = 30.0;
         },
         {{50.0, -60.0, false}, {50.0, -(150.0 - 5.0), true}, {-50.0, 150.0 - 5.0, true}}},
        {"R 88.9 x 5.0",
         [](END_PLATE& r) { Set_Default_Profile_Tube(&r.Profile); },
         {{15.0, -15.0, false}, {wall, -wall, true}}},
        {"L 150 x 100 x 10", [](END_PLATE& r) { Set_Default_Profile_L150x100x10(&r.Profile); }, {{3.0, -3.0, false}}},
        {"flat bar 100 x 10",
         [](END_PLATE& r) { Set_Default_Profile_Flat_Bar(&r.Profile); },
         {{2.0, -30.0, true}, {20.0, -30.0, false}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        Set_End_Plate_Defaults(&Record);
        c.set(Record);
        Record.Plate.B = Record.Plate.L = Plate;
        ASSERT_EQ(Check_End_Plate_Geometry(&Record, nullptr, 0, 0), 0);
        Draw_Loads_Picture_Item(X1, Y1, X1 + Box, Y1 + Box, &Record);
        Screenshot(std::string("loads_picture_") + std::to_string(&c - cases));
        const SECTION_AXES axes = Section_Axes_on_Screen(Record);
        // A direction of Draw_Screen_Arrow on the screen: (-cos phi, sin phi).
        const double yx = -std::cos(axes.Y), yy = std::sin(axes.Y), zx = -std::cos(axes.Z), zy = std::sin(axes.Z);
        for (const PROBE& p : c.probes) {
            const int x = Centre_X + static_cast<int>(std::lround(p.y * yx + p.z * zx));
            const int y = Centre_Y + static_cast<int>(std::lround(p.y * yy + p.z * zy));
            const int colour = static_cast<int>(Copy_Screen_Pixels(x, y, x, y).Pixels.at(0) & 0xFFFFFF);
            EXPECT_EQ(colour, p.on_section ? GUI_Colour_Table.light_violet : GUI_Colour_Table.lavender_grey)
                << "y' = " << p.y << ", z' = " << p.z;
        }
    }
}

} // namespace
