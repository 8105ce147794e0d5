// Shear, torsion and tension resistances of a plate against the closed forms of EN 1993-1-1 6.2.

#include "material_streams.h"
#include "report/text/list_capture.h"

#include "standards/materials/plate_resistances.h"

#include <cmath>

using namespace materials_test;

namespace {

// The tests compare each resistance with its closed form worked out by hand, in mm, N/mm² and N.
// The functions take plain numbers and no record, but shear and tension also depend on the edition
// in EC3_NAD_Version, so cases after a switch follow the later rules. The printed list is captured
// to see which formulas were shown.
class PLATE_RESISTANCES : public MATERIALS_TEST
{};

constexpr double Sqrt3 = 1.7320508075688772;

TEST_F(PLATE_RESISTANCES, Shear)
{
    // t = 10, h = 200, f_y 235, f_u 360: V_pl,Rd = 235 · 2000 / √3 = 271.4 kN.
    const double V_pl = 235 * 10 * 200 / Sqrt3;
    // The net height equals the full height. Rupture would give 360 · 2000 / (√3 · 1.25) = 332.6
    // kN, so yielding governs.
    EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "h"), V_pl, 1e-6);
    // Net height 150: V_u,Rd = 360 · 1500 / (√3 · 1.25) = 249.4 kN governs.
    const double V_u = 360 * 10 * 150 / (Sqrt3 * 1.25);
    EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, nullptr, 0, "h"), V_u, 1e-6);
    // A factor of 0 drops the yield term instead of dividing by it, and the net section remains.
    EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 1.25, nullptr, 0, "h"), V_u, 1e-6);
    // Without a reduced height the net section is not considered either, so nothing is left and
    // the result is 0.
    EXPECT_EQ(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 0.0, 1.25, nullptr, 0, "h"), 0.0);
    EC3_NAD_Version = 1;
    // The later edition divides the area by 1.27: 271.4 / 1.27 = 213.67 kN, the value expected in
    // the list below.
    EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 0, "h"), V_pl / 1.27, 1e-6);

    report_test::LIST_CAPTURE list;
    Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, list.File(), 2, "hw");
    const std::string text = list.Take();
    EXPECT_NE(text.find("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 213.67 kN,  A╬\\v╬r = h"), std::string::npos) << text;
    EXPECT_EQ(text.find("V╬\\u,Rd"), std::string::npos) << text;
}

TEST_F(PLATE_RESISTANCES, Tension)
{
    // b = 200, t = 10: N_pl,Rd = 470 kN; net width 170: N_u,Rd = 0.9 · 1700 · 360 / 1.25 = 440.64 kN.
    EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 0, 0.9, 0, 1.0, 1.25, nullptr, 0), 470000, 1e-6);
    // The 0.8 passed in has no effect under the earlier edition, which uses 0.9.
    EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 170, 0.8, 0, 1.0, 1.25, nullptr, 0), 440640, 1e-6);
    // With the switch set, the net section is limited to yielding: 235 · 1700 = 399.5 kN, less
    // than both other values.
    EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 170, 0.9, 1, 1.0, 1.25, nullptr, 0), 399500, 1e-6);
    EC3_NAD_Version = 1; // the given k holds
    EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 170, 0.8, 0, 1.0, 1.25, nullptr, 0), 391680, 1e-6);

    report_test::LIST_CAPTURE list;
    EXPECT_EQ(Calc_Plate_Tension_Resistance(235, 360, 10, 200, 0, 0.9, 0, 0.0, 1.25, list.File(), 2), 0.0);
    EXPECT_EQ(list.Take().find("Zugtragfähigkeit"), std::string::npos);
    Calc_Plate_Tension_Resistance(235, 360, 10, 200, 170, 0.9, 0, 1.0, 1.25, list.File(), 1);
    const std::string text = list.Take();
    EXPECT_NE(text.find("= 470.00 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 440.64 kN\n"), std::string::npos)
        << text;
}

TEST_F(PLATE_RESISTANCES, Torsion)
{
    // W_t = 10 · 200² / 6, τ_Rd = 235 / √3.
    EXPECT_NEAR(Calc_Plate_Torsion_Resistance(235, 10, 200, 1.0, nullptr, 0, "h"), 10 * 200.0 * 200 / 6 * 235 / Sqrt3,
                1e-6);
    // A zero factor gives 0, not an infinite resistance.
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(235, 10, 200, 0.0, nullptr, 0, "h"), 0.0);
}

} // namespace
