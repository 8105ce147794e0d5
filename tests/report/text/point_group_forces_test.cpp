// Elastic bolt-group forces and the material factor epsilon, against hand calculations.

#include "report/text/point_group_forces.h"

#include "list_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using report_test::LIST_CAPTURE;

const double Square_Y[] = {50, -50, -50, 50};
const double Square_Z[] = {50, 50, -50, -50};

TEST(Point_Group, Torsion_On_Four_Bolts)
{
    // r = 50 sqrt(2) = 70.71 mm, I_p = 4 r^2 = 20000 mm2, T = M r / I_p.
    const double T = Calc_Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 0, 1e7, 0, 0, -1, POINT_GROUP_POLAR,
                                             nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_NEAR(T, 1e7 * 50 * std::sqrt(2.0) / 20000, 1e-6);
    const POINT_GROUP_VALUES g =
        Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 0, 1e7, 0, 0, POINT_GROUP_POLAR).Group;
    EXPECT_DOUBLE_EQ(g.weight_sum, 4);
    EXPECT_DOUBLE_EQ(g.polar_sum, 20000);
}

TEST(Point_Group, Eccentric_Shear_On_The_Selected_Bolt)
{
    // V_z = 100 kN at y_F = 100 mm: M' = 1e7 N mm about the centroid; bolt 1 at (50, 50) takes
    // T_y = -M' z / I_p = -25 kN, T_z = V_z / 4 + M' y / I_p = 25 + 25 kN.
    double T_y = 0, T_z = 0, uncarried = 1;
    const double T = Calc_Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 100, 0, 0, POINT_GROUP_POLAR,
                                             &T_y, &T_z, &uncarried, nullptr, 0);
    EXPECT_NEAR(T_y, -25000, 1e-6);
    EXPECT_NEAR(T_z, 50000, 1e-6);
    EXPECT_NEAR(T, std::hypot(25000, 50000), 1e-6);
    EXPECT_EQ(uncarried, 0);
    // Only y-distances carry the moment: I = sum y^2 = 10000 mm2, T_z = 25 + 1e7 * 50 / 10000 / 1000 kN.
    Calc_Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 100, 0, 0, POINT_GROUP_Y_DISTANCES, &T_y, &T_z,
                            nullptr, nullptr, 0);
    EXPECT_NEAR(T_y, 0, 1e-9);
    EXPECT_NEAR(T_z, 75000, 1e-6);
    EXPECT_DOUBLE_EQ(
        Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 100, 0, POINT_GROUP_Y_DISTANCES).Group.polar_sum,
        10000);
}

TEST(Point_Group, Weights_And_Reference_Points)
{
    const double w[] = {1, 1, 2, 0};
    double y_s, z_s, A, dz2, dy2, polar;
    Calc_Point_Group_Properties(4, Square_Y, Square_Z, w, &y_s, &z_s, &A, &dz2, &dy2, &polar, 0, 0, 0);
    EXPECT_DOUBLE_EQ(A, 4);
    EXPECT_DOUBLE_EQ(y_s, (50 - 50 - 100) / 4.0);
    EXPECT_DOUBLE_EQ(z_s, (50 + 50 - 100) / 4.0);
    Calc_Point_Group_Properties(4, Square_Y, Square_Z, nullptr, nullptr, nullptr, nullptr, &dz2, nullptr, nullptr, 2,
                                50, 50);
    EXPECT_DOUBLE_EQ(dz2, 2 * 100.0 * 100.0);
}

TEST(Point_Group, A_Single_Bolt_Cannot_Carry_A_Moment)
{
    LIST_CAPTURE list;
    const double y[] = {10}, z[] = {0};
    double uncarried = 0;
    const double T = Calc_Point_Group_Forces(1, y, z, nullptr, 2000, 0, 5e6, 10, 0, -1, POINT_GROUP_POLAR, nullptr,
                                             nullptr, &uncarried, list.File(), 0);
    EXPECT_DOUBLE_EQ(T, 2000);
    EXPECT_DOUBLE_EQ(uncarried, 5e6);
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n"
                           " Maximale Beanspruchung  max T╬\\i╬r = T╬\\1╬r = 2.00 kN  bei 1 Schrauben\n"
                           " ╬{C 1 165 75 165}I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = 5.00 kNm kann nicht "
                           "aufgenommen werden (n╬\\x╬r╬/.╬rn╬\\z╬r < 2) !╬{C 768}\n"
                           "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(
        Calc_Point_Group_Forces(1, y, z, nullptr, 0, 0, 0.0005, 0, 0, -1, 0, nullptr, nullptr, nullptr, nullptr, 0), 0);
}

TEST(Point_Group, Derivation_Lines)
{
    LIST_CAPTURE list;
    double T_y, T_z;
    Calc_Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 0, 0, 2, POINT_GROUP_POLAR, &T_y, &T_z, nullptr,
                            list.File(), 1);
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n"
              " Schwerpunktskoordinaten  y╬\\s╬r' = 0.00 mm,  z╬\\s╬r' = 0.00 mm\n"
              " Querschnittsfläche  A' = n╬\\x╬r╬/.╬rn╬\\z╬r = 4,  polares Trägheitsmoment I╬\\p╬r' = "
              "\xB2y╬\\i╬r'\xFD + \xB2z╬\\i╬r'\xFD = 200.00 cm\xFD\n"
              " Schnittgrößen im Schwerpunkt  V╬\\y╬r' = 0.00 kN,  V╬\\z╬r' = 100.00 kN,  M╬\\x╬r' = 0.000 kNm\n"
              " Beanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'╬/.╬rz╬\\i╬r',  "
              "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'╬/.╬ry╬\\i╬r',  "
              "T╬\\i╬r╬r = (T╬\\y,i╬r\xFD + T╬\\z,i╬r\xFD)╬/1/2╬r\n"
              " Punkt 3: ╬ty╬\\3╬r' = -50.00 mm ╬tz╬\\3╬r' = -50.00 mm ╬tT╬\\3╬r = T╬\\z,3╬r = 25.00 kN\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

// With weights the printed sums are the ones the forces follow: four bolts of the square with weights 1, 1 (top) and
// 0.91, 0.91 (bottom) give A' = Σ f_vt,i = 3.82 (not the count 4; printed to the five decimals of the weights); the
// centroid stays on the line of V_z, so V_z = 100 kN puts 100·1/3.82 = 26.18 kN on bolt 1.
TEST(Point_Group, Weighted_Sums_Are_Printed_As_Used)
{
    const double w[] = {1.0, 1.0, 0.91, 0.91};
    LIST_CAPTURE list;
    double T_y, T_z;
    Calc_Point_Group_Forces(4, Square_Y, Square_Z, w, 0, 1e5, 0, 0, 0, 0, POINT_GROUP_POLAR, &T_y, &T_z, nullptr,
                            list.File(), 1);
    End_OLI_Paragraph(list.File());
    EXPECT_NE(list.Text().find(" Querschnittsfläche  A' = \xB2"
                               "f╬\\vt,i╬r = 3.82000,"),
              std::string::npos)
        << list.Text();
    EXPECT_NEAR(T_z, 1e5 / 3.82, 1e-6);
}

TEST(Point_Group, Weighted_Groups_Print_The_Sum_Of_Their_Weights)
{
    // Two bolts at z = ±50 mm with the weights 0.973 and 0.105 under V_z = 100 kN: A' = 1.078 (a count would print
    // "2", or rounded "1"), T_z,1 = 0.973 · 100 / 1.078 = 90.26 kN. z_s = (0.973 − 0.105) · 50 / 1.078 = 40.26 mm;
    // I_p' = 0.973 · 9.74² + 0.105 · 90.26² = 947.7 mm² = 9.48 cm².
    LIST_CAPTURE list;
    const double y[] = {0, 0}, z[] = {50, -50}, w[] = {0.973, 0.105};
    double T_y, T_z;
    Calc_Point_Group_Forces(2, y, z, w, 0, 1e5, 0, 0, 0, 0, POINT_GROUP_POLAR, &T_y, &T_z, nullptr, list.File(), 1);
    End_OLI_Paragraph(list.File());
    EXPECT_NEAR(T_z, 0.973 * 1e5 / 1.078, 1e-6);
    EXPECT_NE(list.Text().find("A' = ▓f╬\\vt,i╬r = 1.07800,  polares Trägheitsmoment I╬\\p╬r' = "
                               "▓f╬\\vt,i╬r╬/.╬r(y╬\\i╬r'² + z╬\\i╬r'²) = 9.48 cm²"),
              std::string::npos)
        << list.Text();
}

// The whole group's distribution at once: V_z = 100 kN at y_F = 100 mm on the square, M' = 1e7 N mm, I_p' = 20000
// mm²; each bolt takes T_y = -M' z/I_p' = ∓25 kN and T_z = 25 kN + M' y/I_p' = 25 ± 25 kN. Each point prints the text
// that the single computation of that point prints.
TEST(Point_Group, Forces_Of_Every_Point_Formed_Once)
{
    const POINT_GROUP_FORCES f =
        Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 100, 0, POINT_GROUP_POLAR);
    ASSERT_TRUE(f.Loaded);
    ASSERT_EQ(f.Points.size(), 4u);
    const double T_y[] = {-25000, -25000, 25000, 25000}, T_z[] = {50000, 0, 0, 50000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(f.Points[i].T_y, T_y[i], 1e-6) << i;
        EXPECT_NEAR(f.Points[i].T_z, T_z[i], 1e-6) << i;
        EXPECT_NEAR(f.Points[i].T, std::hypot(T_y[i], T_z[i]), 1e-6) << i;
        LIST_CAPTURE single, shared;
        double t_y, t_z;
        Calc_Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 1e5, 0, 100, 0, i, POINT_GROUP_POLAR, &t_y, &t_z,
                                nullptr, single.File(), 1);
        End_OLI_Paragraph(single.File());
        Write_Point_Group_Share(f, i, shared.File(), 1);
        End_OLI_Paragraph(shared.File());
        EXPECT_EQ(shared.Text(), single.Text()) << i;
    }
    EXPECT_EQ(f.Uncarried, 0.0);
    EXPECT_FALSE(Point_Group_Forces(4, Square_Y, Square_Z, nullptr, 0, 0, 0, 0, 0, POINT_GROUP_POLAR).Loaded);
    // One bolt cannot carry a moment: it stays uncarried, and the point's text warns.
    const double y[] = {10}, z[] = {0};
    const POINT_GROUP_FORCES one = Point_Group_Forces(1, y, z, nullptr, 2000, 0, 5e6, 10, 0, POINT_GROUP_POLAR);
    EXPECT_DOUBLE_EQ(one.Uncarried, 5e6);
    LIST_CAPTURE list;
    Write_Point_Group_Share(one, 0, list.File(), 0);
    End_OLI_Paragraph(list.File());
    EXPECT_NE(list.Text().find("M' = 5.00 kNm kann nicht aufgenommen werden"), std::string::npos) << list.Text();
}

TEST(Epsilon, Factor_And_Text)
{
    LIST_CAPTURE list;
    EXPECT_NEAR(Calc_Epsilon(355, 210000, list.File()), std::sqrt(235.0 / 355.0), 1e-12);
    EXPECT_NEAR(Calc_Epsilon(235, 0, nullptr), 1.0, 1e-12);
    EXPECT_NEAR(Calc_Epsilon(235, 70000, list.File()), std::sqrt(1.0 / 3.0), 1e-12);
    EXPECT_NEAR(Calc_Epsilon(5000, 70000, list.File()), std::sqrt(235.0 / 5000 / 3.0), 1e-12);
    EXPECT_EQ(Calc_Epsilon(0, 210000, list.File()), 0);
    End_OLI_Paragraph(list.File());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n \xBE = (235/355)╬/0.5╬r = 0.814"
                           "\xBE = (235/235╬/.╬r70000/210000)╬/0.5╬r = 0.577"
                           "\xBE = (70000/210000)╬/0.5╬r = 0.125\n"
                           "#END_OF_TEXT\n0x0\n-1\n");
}

} // namespace
