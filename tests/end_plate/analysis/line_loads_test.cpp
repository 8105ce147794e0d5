// Line loads from the beam stresses, against the beam's internal forces: integrated over the lines they give N,
// M_y and M_z back for every profile type, angle and weld layout, and closed forms for an I section.

#include "end_plate/analysis/line_loads.h"

#include "sections/profiles/steel_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

STEEL_PROFILE Profile(int type, double h, double t_w, double b_o, double t_fo, double b_u, double t_fu, double y_s,
                      double z_s)
{
    STEEL_PROFILE p;
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_o = b_o, p.t_fo = t_fo, p.b_u = b_u, p.t_fu = t_fu;
    p.values.y_s = y_s, p.values.z_s = z_s;
    return p;
}

/// The I section of the closed forms: 200 x 10 flanges, 300 high, 8 mm web, A = 63.2 cm² on its centre lines.
STEEL_PROFILE I_300()
{
    return Profile(PROFILE_I, 300.0, 8.0, 200.0, 10.0, 200.0, 10.0, -100.0, 150.0);
}

struct BUILT
{
    FE_MODEL Model;
    FE_LINE_LOADS Loads;
    LINE_LOAD_RESULT Result = LINE_LOADS_BUILT;
};

BUILT Build(const LINE_LOAD_SOURCE& source)
{
    BUILT b;
    Init_FE_Model(b.Model, 0, 32, 32, 0, {});
    b.Result = Build_FE_Line_Loads(source, b.Model, b.Loads, nullptr, 0, 0);
    return b;
}

LINE_LOAD_SOURCE Source(const STEEL_PROFILE& p, double n, double m_y, double m_z, double alpha = 0.0)
{
    LINE_LOAD_SOURCE s;
    s.Profile = &p;
    s.X_0 = 150.0, s.Y_0 = 250.0;
    s.Alpha = alpha;
    s.N = n, s.M_y = m_y, s.M_z = m_z;
    return s;
}

/// N [N], M_y and M_z [N·mm] of the line loads about the profile's reference point, in the profile's axes.
struct RESULTANTS
{
    double N = 0.0, M_y = 0.0, M_z = 0.0;
};

RESULTANTS Integrate(const BUILT& b, const LINE_LOAD_SOURCE& s)
{
    double f = 0.0, sx = 0.0, sy = 0.0;
    const double x0 = 0.1 * s.X_0, y0 = 0.1 * s.Y_0;
    for (std::size_t i = 0; i < b.Model.Line_Loads.size(); ++i) {
        const FE_POINT a = b.Model.Load_Nodes[std::size_t(b.Model.Line_Loads[i].Start)];
        const FE_POINT e = b.Model.Load_Nodes[std::size_t(b.Model.Line_Loads[i].End)];
        const double l = std::hypot(e.X - a.X, e.Y - a.Y);
        const double qa = b.Loads.Start_Intensity[i], qe = b.Loads.End_Intensity[i];
        // Exact integrals of a linear load times a linear lever arm along the line.
        f += l * (qa + qe) / 2.0;
        sx += l * (qa * (2.0 * (a.X - x0) + (e.X - x0)) + qe * ((a.X - x0) + 2.0 * (e.X - x0))) / 6.0;
        sy += l * (qa * (2.0 * (a.Y - y0) + (e.Y - y0)) + qe * ((a.Y - y0) + 2.0 * (e.Y - y0))) / 6.0;
    }
    // Local axes: u = X cos α − Y sin α, v = X sin α + Y cos α; compression is positive on the plate.
    const double alpha = s.Alpha * std::numbers::pi / 180.0;
    const double su = sx * std::cos(alpha) - sy * std::sin(alpha);
    const double sv = sx * std::sin(alpha) + sy * std::cos(alpha);
    return {-1000.0 * f, -1e4 * sv, -1e4 * su};
}

TEST(LineLoads, ISectionGivesTheClosedFormIntensities)
{
    const STEEL_PROFILE p = I_300();
    // Line order: top flange, bottom flange, web.
    BUILT b = Build(Source(p, -100e3, 0.0, 0.0));
    ASSERT_EQ(b.Result, LINE_LOADS_BUILT);
    ASSERT_EQ(b.Model.Line_Loads.size(), 3u);
    EXPECT_NEAR(b.Loads.Start_Intensity[0], 100.0 / 63.2 * 1.0, 1e-9); // 1.58 kN/cm
    EXPECT_NEAR(b.Loads.Start_Intensity[2], 100.0 / 63.2 * 0.8, 1e-9); // 1.27 kN/cm

    b = Build(Source(p, 0.0, 10e6, 0.0)); // M_y = 10 kNm: the top compressed
    EXPECT_NEAR(b.Loads.Start_Intensity[0], 1.44, 0.01);
    EXPECT_NEAR(b.Loads.End_Intensity[0], 1.44, 0.01);
    EXPECT_NEAR(b.Loads.Start_Intensity[1], -1.44, 0.01);
    EXPECT_NEAR(b.Loads.Start_Intensity[2], 1.16, 0.01);
    EXPECT_NEAR(b.Loads.End_Intensity[2], -1.16, 0.01);

    b = Build(Source(p, 0.0, 0.0, 10e6)); // M_z = 10 kNm
    EXPECT_NEAR(b.Loads.Start_Intensity[0], 7.5, 0.01);
    EXPECT_NEAR(b.Loads.End_Intensity[0], -7.5, 0.01);
    EXPECT_NEAR(b.Loads.Start_Intensity[2], 0.0, 1e-9);
}

TEST(LineLoads, TurnedProfileCarriesTheSameValuesOnItsTurnedLines)
{
    const STEEL_PROFILE p = I_300();
    const BUILT straight = Build(Source(p, -50e3, 20e6, -5e6));
    const BUILT turned = Build(Source(p, -50e3, 20e6, -5e6, 90.0));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(turned.Loads.Start_Intensity[i], straight.Loads.Start_Intensity[i], 1e-9);
        EXPECT_NEAR(turned.Loads.End_Intensity[i], straight.Loads.End_Intensity[i], 1e-9);
    }
}

struct STATICS_CASE
{
    const char* Name;
    STEEL_PROFILE Profile;
    double Alpha;
    int Welds;
    int Mirror;
};

TEST(LineLoads, LinesGiveBackNAndBothMomentsForEveryTypeAngleAndWeldLayout)
{
    // Reference points off the line section's centroid on purpose: N acts at the profile's centroid.
    const STATICS_CASE cases[] = {
        {"I", I_300(), 0.0, 0, 0},
        {"I unequal flanges, welds", Profile(PROFILE_I, 400.0, 10.0, 250.0, 16.0, 150.0, 12.0, -125.0, 170.0), 30.0, 1,
         0},
        {"H turned", Profile(PROFILE_H, 280.0, 10.5, 280.0, 18.0, 280.0, 18.0, -140.0, 140.0), -75.0, 0, 0},
        {"U", Profile(PROFILE_U, 200.0, 8.5, 75.0, 11.5, 75.0, 11.5, -20.1, 100.0), 15.0, 0, 0},
        {"C welds", Profile(PROFILE_C, 200.0, 8.0, 80.0, 10.0, 80.0, 10.0, -22.0, 100.0), 0.0, 1, 0},
        {"T", Profile(PROFILE_TEE, 140.0, 15.0, 140.0, 15.0, 0.0, 0.0, -70.0, 39.0), 45.0, 0, 0},
        {"half I welds", Profile(PROFILE_HALF_I, 150.0, 7.1, 150.0, 10.7, 0.0, 0.0, -75.0, 35.0), 120.0, 1, 0},
        {"Z mirrored", Profile(PROFILE_Z, 200.0, 8.0, 80.0, 10.0, 80.0, 10.0, -80.0, 100.0), 10.0, 0, 1},
        {"L", Profile(PROFILE_ANGLE, 150.0, 10.0, 100.0, 10.0, 0.0, 0.0, -23.4, 98.0), 0.0, 0, 0},
        {"L mirrored, welds", Profile(PROFILE_ANGLE, 120.0, 12.0, 120.0, 12.0, 0.0, 0.0, -34.0, 86.0), 200.0, 1, 1},
        {"RHS welds", Profile(PROFILE_RHS, 300.0, 10.0, 200.0, 10.0, 200.0, 10.0, -100.0, 150.0), 35.0, 1, 0},
        {"flat bar", Profile(PROFILE_FLAT, 200.0, 20.0, 0.0, 0.0, 0.0, 0.0, -10.0, 100.0), 0.0, 0, 0},
        {"flat bar, turned, welds", Profile(PROFILE_FLAT, 100.0, 150.0, 0.0, 0.0, 0.0, 0.0, -75.0, 50.0), 60.0, 1, 0},
        {"tube welds", Profile(PROFILE_CHS, 219.1, 8.0, 0.0, 0.0, 0.0, 0.0, -109.55, 109.55), 10.0, 1, 0},
    };
    const double forces[][3] = {{80e3, 0.0, 0.0}, {0.0, 30e6, 0.0}, {0.0, 0.0, -12e6}, {-150e3, -25e6, 9e6}};
    for (const STATICS_CASE& c : cases) {
        for (const auto& f : forces) {
            LINE_LOAD_SOURCE s = Source(c.Profile, f[0], f[1], f[2], c.Alpha);
            s.X_0 += 3.0, s.Y_0 -= 7.0;
            s.Single_Welds = c.Welds;
            s.Mirror = c.Mirror;
            const double throats[Single_Weld_Count] = {5.0, 4.0, 3.0, 6.0, 7.0, 0.0, 4.0};
            std::copy(std::begin(throats), std::end(throats), s.Weld_Throats);
            const BUILT b = Build(s);
            ASSERT_EQ(b.Result, LINE_LOADS_BUILT) << c.Name;
            const RESULTANTS r = Integrate(b, s);
            const double scale = 1e-6 * (std::fabs(f[0]) + (std::fabs(f[1]) + std::fabs(f[2])) / 100.0) + 1e-6;
            EXPECT_NEAR(r.N, f[0], 1e3 * scale) << c.Name;
            EXPECT_NEAR(r.M_y, f[1], 1e5 * scale) << c.Name;
            EXPECT_NEAR(r.M_z, f[2], 1e5 * scale) << c.Name;
        }
    }
}

TEST(LineLoads, ModelWidthsStayThePlateThicknessesWhileWeldsCarryTheStresses)
{
    STEEL_PROFILE p = I_300();
    LINE_LOAD_SOURCE s = Source(p, -100e3, 0.0, 0.0);
    s.Single_Welds = 1;
    const double throats[Single_Weld_Count] = {4.0, 4.0, 3.0, 5.0, 5.0, 0.0, 3.0};
    std::copy(std::begin(throats), std::end(throats), s.Weld_Throats);
    const BUILT b = Build(s);
    EXPECT_DOUBLE_EQ(b.Model.Line_Loads[0].Width, 1.0);
    EXPECT_DOUBLE_EQ(b.Model.Line_Loads[2].Width, 0.8);
    EXPECT_DOUBLE_EQ(b.Loads.Width[0], 0.8);
    EXPECT_DOUBLE_EQ(b.Loads.Width[1], 1.0);
    EXPECT_DOUBLE_EQ(b.Loads.Width[2], 0.6);
}

TEST(LineLoads, UnsupportedShapesAndSingularSectionsAreRefused)
{
    const STEEL_PROFILE round_bar = Profile(PROFILE_ROUND_BAR, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, -25.0, 25.0);
    EXPECT_EQ(Build(Source(round_bar, 1e3, 0.0, 0.0)).Result, LINE_LOADS_UNSUPPORTED_PROFILE);
    STEEL_PROFILE editor;
    editor.kind = PROFILE_EDITOR;
    EXPECT_EQ(Build(Source(editor, 1e3, 0.0, 0.0)).Result, LINE_LOADS_UNSUPPORTED_PROFILE);
    // One straight editor line has no second moment across it.
    editor.nodes = {{1, 0.0, 0.0, 0.0, 0}, {2, 0.0, 100.0, 0.0, 0}};
    editor.lines = {{1, 1, 2, 0, 10.0, 10.0}};
    EXPECT_EQ(Build(Source(editor, 1e3, 0.0, 0.0)).Result, LINE_LOADS_NO_STRESSES);
}

TEST(LineLoads, EditorSectionLaysEveryFoundLineAndSkipsLinesWithoutNodes)
{
    STEEL_PROFILE editor;
    editor.kind = PROFILE_EDITOR;
    editor.values.y_s = -50.0, editor.values.z_s = 50.0;
    editor.nodes = {{1, 0.0, 0.0, 0.0, 0}, {2, -100.0, 0.0, 0.0, 0}, {3, -100.0, 100.0, 0.0, 0}};
    editor.lines = {{1, 1, 2, 0, 10.0, 10.0}, {2, 2, 3, 0, 8.0, 12.0}, {3, 3, 9, 0, 5.0, 5.0}};
    const LINE_LOAD_SOURCE s = Source(editor, 40e3, 5e6, 2e6);
    const BUILT b = Build(s);
    ASSERT_EQ(b.Result, LINE_LOADS_BUILT);
    ASSERT_EQ(b.Model.Line_Loads.size(), 2u);
    EXPECT_DOUBLE_EQ(b.Model.Line_Loads[1].Width, 1.0); // the mean of 8 and 12 mm
    const RESULTANTS r = Integrate(b, s);
    EXPECT_NEAR(r.N, 40e3, 1e-3);
    EXPECT_NEAR(r.M_y, 5e6, 1e-1);
    EXPECT_NEAR(r.M_z, 2e6, 1e-1);
}

TEST(LineLoads, TubeIsLaidAs32LinesAndRefinedInto96)
{
    const STEEL_PROFILE tube = Profile(PROFILE_CHS, 219.1, 8.0, 0.0, 0.0, 0.0, 0.0, -109.55, 109.55);
    const BUILT b = Build(Source(tube, 100e3, 0.0, 0.0));
    ASSERT_EQ(b.Model.Line_Loads.size(), 32u);
    std::vector<FE_POINT> nodes;
    std::vector<FE_LINE_LOAD> lines;
    FE_LINE_LOADS refined;
    Refine_FE_Line_Loads(b.Model, b.Loads, 3, nodes, lines, refined);
    EXPECT_EQ(lines.size(), 96u);
    EXPECT_EQ(nodes.size(), 192u);
    // Each strip carries a third; only the middle one the width and the strip flag.
    double total = 0.0, unrefined = 0.0;
    for (int i = 0; i < refined.Count(); ++i) {
        total += refined.Start_Intensity[std::size_t(i)];
        EXPECT_EQ(refined.Strip_Flag[std::size_t(i)], i % 3 == 1 ? 1.0 : 0.0);
    }
    for (const double q : b.Loads.Start_Intensity) {
        unrefined += q;
    }
    EXPECT_NEAR(total, unrefined, 1e-12);
}

TEST(LineLoads, HollowSectionsOpenThePlateInsideTheirWalls)
{
    STEEL_PROFILE rhs = Profile(PROFILE_RHS, 300.0, 10.0, 200.0, 10.0, 200.0, 10.0, -100.0, 150.0);
    LINE_LOAD_SOURCE s = Source(rhs, 1e3, 0.0, 0.0);
    s.Cut_Out = 1;
    s.Cut_Out_Clearance = 2.0;
    BUILT b = Build(s);
    EXPECT_EQ(b.Model.Hole_Kind, FE_HOLE_RECTANGLE);
    EXPECT_NEAR(b.Model.Hole_X1, 0.1 * (150.0 - 100.0 + 10.0 + 2.0), 1e-12);
    EXPECT_NEAR(b.Model.Hole_Y2, 0.1 * (250.0 + 150.0 - 10.0 - 2.0), 1e-12);

    const STEEL_PROFILE tube = Profile(PROFILE_CHS, 200.0, 10.0, 0.0, 0.0, 0.0, 0.0, -100.0, 100.0);
    s = Source(tube, 1e3, 0.0, 0.0);
    s.Cut_Out = 1;
    b = Build(s);
    EXPECT_EQ(b.Model.Hole_Kind, FE_HOLE_CIRCLE);
    EXPECT_NEAR(b.Model.Hole_X1, 15.0, 1e-12);
    EXPECT_NEAR(b.Model.Hole_X2, 0.1 * 90.0 * (1.0 - 0.0048152733), 1e-9);
}

TEST(LineLoads, OutputListStatesTheMethodAndEveryLinesStressesAndIntensities)
{
    STEEL_PROFILE p = I_300();
    LINE_LOAD_SOURCE s = Source(p, -100e3, 0.0, 0.0);
    s.Single_Welds = 1;
    const double throats[Single_Weld_Count] = {4.0, 4.0, 3.0, 5.0, 5.0, 0.0, 3.0};
    std::copy(std::begin(throats), std::end(throats), s.Weld_Throats);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    FE_MODEL model;
    FE_LINE_LOADS loads;
    ASSERT_EQ(Build_FE_Line_Loads(s, model, loads, list, 2, 1), LINE_LOADS_BUILT);
    std::fclose(list);
    const std::string out(text, size);
    std::free(text);
    EXPECT_NE(out.find("Blechstärken durch die zugehörigen Kehlnahtdicken ersetzt"), std::string::npos);
    EXPECT_NE(out.find("Lin.  3:"), std::string::npos);
    // The web's welds, 6 mm together, carry the stress at its start: σ = q / 0.6 cm.
    char stress[64], intensity[64];
    std::snprintf(stress, sizeof stress, "= %.2lf N/mm²", 10.0 * loads.Start_Intensity[2] / 0.6);
    std::snprintf(intensity, sizeof intensity, "= %.2lf kN/m", 100.0 * loads.Start_Intensity[2]);
    EXPECT_NE(out.find(stress), std::string::npos);
    EXPECT_NE(out.find(intensity), std::string::npos);
    EXPECT_NEAR(10.0 * loads.Start_Intensity[2] / 0.6, 10.0 * loads.Start_Intensity[0] / 0.8, 1e-9); // same height

    // Without the print switch nothing is written.
    list = open_memstream(&text, &size);
    Build_FE_Line_Loads(s, model, loads, list, 2, 0);
    std::fclose(list);
    EXPECT_EQ(size, 0u);
    std::free(text);
}

// The list prints the section the line stresses are taken from, so that each σ_x can be recomputed from the page.
// The I 300 on its centre lines (flanges 200 × 10 at ±145 mm, web 290 × 8): A = 63.20 cm², I_yy = 2 · 2000 · 145² +
// 8 · 290³/12 = 10035.93 cm⁴ across the flanges, I_xx = 2 · 10 · 200³/12 = 1333.33 cm⁴ along them (the web's line
// has no extent in x), I_xy = 0. Under N = 100 kN tension (−100 on the plate, compression positive), M_y = 10 kNm
// and M_z = 5 kNm every printed σ_x follows from N/A + k_x·(x_s − x) + k_y·(y − y_s) with the printed figures.
TEST(LineLoads, TheListPrintsTheSectionItsStressesAreTakenFrom)
{
    STEEL_PROFILE p = I_300();
    const LINE_LOAD_SOURCE s = Source(p, 100e3, 10e6, 5e6);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    FE_MODEL model;
    FE_LINE_LOADS loads;
    ASSERT_EQ(Build_FE_Line_Loads(s, model, loads, list, 2, 1), LINE_LOADS_BUILT);
    std::fclose(list);
    const std::string out(text, size);
    std::free(text);
    const auto after = [&](const std::string& label) {
        const std::size_t at = out.find(label);
        EXPECT_NE(at, std::string::npos) << label << "\n" << out;
        return at == std::string::npos ? std::nan("") : std::atof(out.c_str() + at + label.size());
    };
    const double A = after("Linienquerschnitt: A = "), x_s = after("Schwerpunkt x╬\\s╬r = "),
                 y_s = after(", y╬\\s╬r = ");
    EXPECT_NEAR(A, 63.20, 0.005);
    EXPECT_NEAR(after("(x-x╬\\s╬r)² = "), 1333.33, 0.005);
    EXPECT_NEAR(after("(y-y╬\\s╬r)² = "), 10035.93, 0.005);
    EXPECT_NEAR(after("(y-y╬\\s╬r) = "), 0.0, 0.005);
    const double N = after("(y-y╬\\s╬r), N = ");
    EXPECT_DOUBLE_EQ(N, -100.0);
    const double k_x = after("/D = "),
                 k_y = after(" N/mm³, k╬\\y╬r = (M╬\\y╬r╬/.╬rI╬\\xx╬r + M╬\\x╬r╬/.╬rI╬\\xy╬r)/D = ");
    // k in N/mm³; the moments about the centroid over the second moments: M_y/I_yy = 10⁷/10035.93·10⁴.
    EXPECT_NEAR(std::fabs(k_y), 1.0e7 / 10035.93e4, 1e-5);
    EXPECT_NEAR(std::fabs(k_x), 5.0e6 / 1333.33e4, 1e-5);
    // Every printed stress from the printed section values and its printed point.
    int rows = 0;
    for (std::size_t at = out.find("╬tx╬\\"); at != std::string::npos; at = out.find("╬tx╬\\", at + 1)) {
        double x = 0.0, y = 0.0, sigma = 0.0;
        char end = 0;
        if (std::sscanf(out.c_str() + at, "╬tx╬\\%c╬r = %lf mm, y╬\\%*c╬r = %lf mm: ╬t╠╬\\x%*c╬r = %lf N/mm²", &end, &x,
                        &y, &sigma) != 4)
            continue;
        EXPECT_NEAR(10.0 * N / A + k_x * (x_s - x) + k_y * (y - y_s), sigma, 0.02) << out.substr(at, 80);
        ++rows;
    }
    EXPECT_EQ(rows, 6);
}

} // namespace
