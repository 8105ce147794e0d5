// The current section built from library and parametric profiles, its cache and its failures.

#include "host/system/environment.h"
#include "sections/profiles/closed_form_sections.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/section_point_stresses.h"
#include "sections/profiles/standard_shape_values.h"
#include "sections/thin_walled/analysis_driver.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

namespace {

class CurrentSection : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
    }
};

/// A welded I-section 400 x 200 with a 10 mm web and 20 mm flanges, without weld throats.
STEEL_PROFILE Welded_I()
{
    STEEL_PROFILE profile;
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_I;
    profile.h = 400.0, profile.t_w = 10.0;
    profile.b_o = profile.b_u = 200.0;
    profile.t_fo = profile.t_fu = 20.0;
    Check_Profile(&profile, nullptr, 0, nullptr);
    return profile;
}

TEST_F(CurrentSection, LibraryAndWeldedProfilesGiveTheRecordsValues)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    const STEEL_PROFILE welded = Welded_I();
    // Closed form of the welded I: A = 2·200·20 + 360·10 mm², I_y = (200·400³ − 190·360³)/12 mm⁴.
    EXPECT_NEAR(welded.values.A / 100.0, 116.0, 1e-6);
    EXPECT_NEAR(welded.values.I_y / 1e4, 32794.667, 0.01);
    struct CASE
    {
        const STEEL_PROFILE* profile;
        double A, I_y; // cm², cm⁴: IPE 300 as published
    };
    const CASE cases[] = {{&ipe, 53.81, 8356.0}, {&welded, 116.0, 32794.667}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.profile->name);
        ASSERT_NE(Build_Section_from_Profile(c.profile, 0, 0), nullptr);
        EXPECT_EQ(Cur_Section_Axis_Type, Axis_y_z_Turned);
        const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
        EXPECT_NEAR(v.A, c.profile->values.A / 100.0, 0.01 * c.A);
        EXPECT_NEAR(v.I_u, c.profile->values.I_y / 1e4, 0.01 * c.I_y);
        EXPECT_NEAR(v.A, c.A, 0.01 * c.A);
        EXPECT_NEAR(v.I_u, c.I_y, 0.01 * c.I_y);
        // Five plate lines of 33 stress points; the centroid at the centre of the bounding box.
        EXPECT_EQ(Cur_Section_Work.point_count, 5 * Section_Points_per_Line);
        EXPECT_NEAR(Cur_Section_Work.y_s, 0.0, 1e-6);
        EXPECT_NEAR(Cur_Section_Work.z_s, 0.0, 1e-6);
        EXPECT_NEAR(Cur_Section_Work.points[0].s_N, 1.0 / v.A, 1e-9);
    }
}

/// A parametric profile with equal flanges and the corners given: rolled radii r (toe radii 0) or weld throats a.
STEEL_PROFILE Parametric(int type, double h, double t_w, double b, double t_f, int rolled, double r, double a)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h, p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_fo = p.t_fu = t_f;
    p.rolled = rolled;
    p.r_o = p.r_u = r;
    p.a_o = p.a_u = a;
    Check_Profile(&p, nullptr, 0, nullptr);
    return p;
}

TEST_F(CurrentSection, ParametricShapesMeasureCAsTable52Does)
{
    // EN 1993-1-1, Table 5.2: c runs to the end of the root radius, to the weld toe a·√2 from the face, or to the
    // face where there is neither. Parts: I flanges 0, 1, 3, 4 and web 2; channel flange 0, web 1; tee flange 0,
    // stem 2; zed flange 0, web 1.
    const double leg_5 = 5.0 * std::numbers::sqrt2;
    struct CASE
    {
        const char* what;
        STEEL_PROFILE profile;
        int part;
        double c_t;
    };
    const CASE cases[] = {
        {"welded I, no throat, flange", Parametric(PROFILE_I, 300, 10, 198, 7, 0, 0, 0), 0, (198 - 10) / 2.0 / 7},
        {"welded I, no throat, web", Parametric(PROFILE_I, 300, 10, 198, 7, 0, 0, 0), 2, (300 - 14) / 10.0},
        {"welded I, a = 5, flange", Parametric(PROFILE_I, 300, 10, 198, 7, 0, 0, 5), 3, (94 - leg_5) / 7},
        {"welded I, a = 5, web", Parametric(PROFILE_I, 300, 10, 198, 7, 0, 0, 5), 2, (286 - 2 * leg_5) / 10},
        {"rolled I, r = 15, flange", Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 1, 15, 0), 1, 56.45 / 10.7},
        {"rolled I, r = 15, web", Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 1, 15, 0), 2, 248.6 / 7.1},
        {"rolled channel, flange", Parametric(PROFILE_U, 200, 8.5, 75, 11.5, 1, 11.5, 0), 0, (75 - 8.5 - 11.5) / 11.5},
        {"rolled channel, web", Parametric(PROFILE_U, 200, 8.5, 75, 11.5, 1, 11.5, 0), 1, (200 - 23 - 23) / 8.5},
        {"welded tee, a = 4, stem", Parametric(PROFILE_TEE, 150, 8, 120, 12, 0, 0, 4), 2,
         (150 - 12 - 4 * 1.41421356) / 8},
        {"welded zed, no throat, flange", Parametric(PROFILE_Z, 200, 6, 146, 8, 0, 0, 0), 0, (146 - 6) / 2.0 / 8},
    };
    for (const CASE& c : cases) {
        Invalidate_Section_Cache();
        ASSERT_NE(Build_Section_from_Profile(&c.profile, 0, 0), nullptr) << c.what;
        EXPECT_NEAR(Cur_Section_Work.parts[c.part].c_t, c.c_t, 1e-3) << c.what;
    }
}

TEST_F(CurrentSection, ParametricProfilesKeepTheirFillets)
{
    // I 300 x 150 x 7.1 x 10.7, r = 15: A = 2·150·10.7 + 278.6·7.1 + 4·(1 − π/4)·15² = 5381.2 mm².
    const STEEL_PROFILE ipe = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 1, 15, 0);
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    const double spandrel = 1 - std::numbers::pi / 4;
    EXPECT_NEAR(Cur_VIRE_Section.values.A, (2 * 150 * 10.7 + 278.6 * 7.1 + 4 * spandrel * 225) / 100, 1e-3);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, ipe.values.A / 100, 1e-3);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_u, ipe.values.I_y / 1e4, 0.05);
    // RHS 200 x 100 x 8, outer radius 12, inner radius 4: A = 2·(100·8 + 184·8) − 4·(1 − π/4)·(12² − 4²) = 4434.1 mm²
    // (the corners are mid-line arcs of radius 8 mm, integrated as polylines: 0.01 %), and the walls' c is their flat
    // width inside: 100 − 2·8 − 2·4 = 76 mm.
    STEEL_PROFILE rhs = Parametric(PROFILE_RHS, 200, 8, 100, 8, 1, 12, 0);
    rhs.r2_o = rhs.r2_u = 4;
    Check_Profile(&rhs, nullptr, 0, nullptr);
    Invalidate_Section_Cache();
    ASSERT_NE(Build_Section_from_Profile(&rhs, 0, 0), nullptr);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, (2 * (800 + 184 * 8) - 4 * spandrel * (144 - 16)) / 100, 0.01);
    EXPECT_NEAR(Cur_Section_Work.parts[0].c_t, 76.0 / 8, 1e-3);
}

TEST_F(CurrentSection, UnchangedProfileIsBuiltOnceUntilAnAnalysisReplacesIt)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    // A mark in the built state survives an equal request and is gone after a rebuild.
    Cur_Section_Work.points[0].sigma = 123.0;
    Cur_Section_Axis_Type = Axis_Principal;
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    EXPECT_EQ(Cur_Section_Work.points[0].sigma, 123.0);
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_y_z_Turned); // the new request's axis type
    EXPECT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_EQ(Cached_Section_Descriptor.kind, Section_Key_Invalid);
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    EXPECT_EQ(Cur_Section_Work.points[0].sigma, 0.0);
    // The same profile turned is another section: y and z change places.
    const double I_u = Cur_VIRE_Section.values.I_u, I_v = Cur_VIRE_Section.values.I_v;
    SECTION_REQUEST request;
    SECTION_PARAMETERS parameters;
    char name[Request_Name_Size];
    Section_Library_Descriptor.turned = 1;
    ASSERT_EQ(Resolve_Section_Descriptor(&Section_Library_Descriptor, 0.5, &request, &parameters, name), 1);
    Section_Library_Descriptor.turned = 0;
    ASSERT_EQ(Build_Current_Section(nullptr, &request, name, &parameters, Axis_y_z_Turned, nullptr, nullptr), 0);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_u, I_v, 1e-3 * I_v);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_v, I_u, 1e-3 * I_u);
}

TEST_F(CurrentSection, StressPointsCarryTheUnitStressesOfIPE300)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // Web (line 3) at mid-height: tau = V_z S_y / (I_y t_w) with S_y = W_pl,y / 2 = 314.2 cm³ (published
    // W_pl,y = 628.4 cm³); no bending stress on the neutral axis.
    const int web_centre = 2 * Section_Points_per_Line + 3 * 5;
    const SECTION_POINT& web = Cur_Section_Work.points[web_centre];
    EXPECT_NEAR(web.t, 0.71, 1e-6);
    EXPECT_NEAR(web.t_Vv, 314.2 / (8356.0 * 0.71), 0.01 * 0.053);
    EXPECT_NEAR(web.s_Mu, 0.0, 1e-9);
    // Open section: St. Venant shear t / I_T on the two faces, opposite in sign, none on the mid-line.
    const SECTION_POINT* face = &Cur_Section_Work.points[web_centre + 1];
    EXPECT_NEAR(web.t_T, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(face[0].t_T), 0.71 / v.I_T, 1e-3 * 0.71 / v.I_T);
    EXPECT_NEAR(face[0].t_T, -face[1].t_T, 1e-9);
    // Top flange (line 1) at its tip: sigma per M_y = z / I_y at the flange mid-line, z = -(30 - 1.07) / 2.
    const SECTION_POINT& tip = Cur_Section_Work.points[0];
    EXPECT_NEAR(tip.s_Mu, -(30.0 - 1.07) / 2 / v.I_u, 1e-6);
    EXPECT_NEAR(tip.t_Vv, 0.0, 1e-6); // the shear flow starts at the free edge
    EXPECT_EQ(Cur_Section_Work.parts[2].code, Part_Internal);
    EXPECT_EQ(Cur_Section_Work.parts[0].code, Part_Outstand_Free_Start);
}

TEST_F(CurrentSection, LoadCaseStressesAndTheirExtremes)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    ASSERT_NE(Build_Section_from_Profile(&ipe, 0, 0), nullptr);
    // M_y = 1000 kNcm: sigma = M_y / W_el,y at the outer flange faces (published W_el,y = 557.1 cm³);
    // V_z = 100 kN: tau = V_z S_y / (I_y t_w) at mid-web.
    Calc_Section_Point_Stresses(0.0, 0.0, 100.0, 0.0, 1000.0, 0.0, 0.0, 0.0);
    const CUR_SECTION_WORK& work = Cur_Section_Work;
    EXPECT_NEAR(work.sigma.max, 1000.0 / 557.1, 0.005 * 1.795);
    EXPECT_NEAR(work.sigma.min, -work.sigma.max, 1e-9);
    EXPECT_NEAR(work.tau.abs_max, 100.0 * 314.2 / (8356.0 * 0.71), 0.01 * 5.3);
    EXPECT_EQ(work.points[work.sigma.max_point].sigma, work.sigma.max);
    const SECTION_POINT& top = work.points[work.sigma.min_point];
    EXPECT_NEAR(std::fabs(top.z), 15.0, 1e-6);
    // Without a valid section every stress is 0.
    Cur_Section_Axis_Type = Axis_None;
    Calc_Section_Point_Stresses(10.0, 5.0, 100.0, 3.0, 1000.0, 200.0, 0.0, 0.0);
    EXPECT_EQ(work.sigma_v.abs_max, 0.0);
}

// A free end is checked at both corners of its end face: with principal axes at 45° the inner corner of an angle's
// leg carries the largest stress of a moment about y or z. L 120 × 120 × 12 (published I_u = 584, I_v = 152 cm⁴,
// e = 3.40 cm; I_y = I_z = 368, I_yz = −216 cm⁴), M_z = 5 kNm: the inner corner of the tip of the leg along y lies
// at y = −(12 − 3.40) = −8.60, z = 3.40 − 1.20 = 2.20 cm from the centroid, and
//   σ = M_z (I_y·y − I_yz·z)/(I_y·I_z − I_yz²) = 500 · (368·8.60 − 216·2.20)/(368² − 216²) = 15.15 kN/cm²,
// where the middle of the end face (z = 2.80) gives 14.42 and the outer corner 13.69. L 150 × 90 × 10 under
// M_y = 6 kNm, as two plates without fillets (I_y 537.6, I_z 149.6, I_yz −164.3 cm⁴, centroid 2.065/5.065 cm from
// the backs): σ = M_y (I_z·z − I_yz·y)/(I_y·I_z − I_yz²) = 14.73 kN/cm² at the inner corner of the long leg's tip;
// the section of the library, with its fillets and rounded toes, differs from the two plates by about 1 %.
TEST_F(CurrentSection, AFreeEndIsCheckedAtBothCornersOfItsEndFace)
{
    struct CASE
    {
        const char* name;
        double M_y, M_z, sigma; // kNcm, kN/cm²
        double tolerance;
    } cases[] = {{"L 120x120x12", 0.0, 500.0, 15.15, 0.005}, {"L 150x90x10", 600.0, 0.0, 14.73, 0.015}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        STEEL_PROFILE angle;
        Init_Profile(&angle);
        ASSERT_EQ(Set_Library_Profile(&angle, c.name), 0);
        Invalidate_Section_Cache();
        ASSERT_NE(Build_Section_from_Profile(&angle, 0, 0), nullptr);
        Calc_Section_Point_Stresses(0.0, 0.0, 0.0, 0.0, c.M_y, c.M_z, 0.0, 0.0);
        const CUR_SECTION_WORK& work = Cur_Section_Work;
        EXPECT_NEAR(work.sigma.abs_max, c.sigma, c.tolerance * c.sigma);
    }
}

TEST_F(CurrentSection, UnknownLibraryProfileFailsAndSaysSo)
{
    STEEL_PROFILE unknown;
    Init_Profile(&unknown);
    unknown.kind = PROFILE_LIBRARY;
    unknown.type = PROFILE_I;
    std::strcpy(unknown.name, "IPE999");
    EXPECT_EQ(Build_Section_from_Profile(&unknown, 0, 0), nullptr);
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_None);

    SECTION_REQUEST request;
    request.library_record = 311; // a stale record number does not rescue an unknown name
    SECTION_PARAMETERS parameters;
    char log_text[200] = {};
    std::FILE* log = fmemopen(log_text, sizeof log_text - 1, "w");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Build_Current_Section(nullptr, &request, "    IPE999", &parameters, Axis_y_z_Turned, nullptr, log), 1);
    // The same request fails again at once, without a second message.
    EXPECT_EQ(Build_Current_Section(nullptr, &request, "    IPE999", &parameters, Axis_y_z_Turned, nullptr, log), 1);
    // Placed elsewhere it is another request, and it fails on its own lookup rather than on cached zeros.
    const SECTION_PLACEMENT shifted = {1.0, 0.0, 0.0};
    EXPECT_EQ(Build_Current_Section(&shifted, &request, "    IPE999", &parameters, Axis_y_z_Turned, nullptr, nullptr),
              1);
    std::fclose(log);
    EXPECT_EQ(std::string(log_text), " Profil nicht bekannt.\n");
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_None);
}

TEST_F(CurrentSection, GivenSectionValuesGiveTwoStressPoints)
{
    SECTION_REQUEST request;
    request.shape = -1;
    SECTION_PARAMETERS parameters;
    parameters.p[0] = 0.01f; // A = 100 cm²
    parameters.p[1] = 1e-4f; // I = 10000 cm⁴
    parameters.p[2] = 5e-4f; // W = 500 cm³ (bottom)
    parameters.p[3] = 4e-4f; // W = 400 cm³ (top)
    ASSERT_EQ(Build_Current_Section(nullptr, &request, "    ", &parameters, Axis_y_z_Plane, nullptr, nullptr), 0);
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_y_z_Plane);
    ASSERT_EQ(Cur_Section_Work.point_count, 2);
    EXPECT_NEAR(Cur_Section_Work.points[0].s_N, 0.01, 1e-6);
    EXPECT_NEAR(Cur_Section_Work.points[0].s_Mu, 1.0 / 400.0, 1e-6);
    EXPECT_NEAR(Cur_Section_Work.points[1].s_Mu, -1.0 / 500.0, 1e-6);
    EXPECT_EQ(Cur_Section_Work.points[0].t_Vv, 0.0);
}

TEST_F(CurrentSection, SolidBarsAreBuiltFromClosedForms)
{
    // A flat bar 20 x 1 cm (height p0, width p1): A = 20 cm², I_y = 20³ / 12 cm⁴, W_y = 66.67 cm³.
    SECTION_REQUEST request;
    request.shape = 11;
    SECTION_PARAMETERS parameters;
    parameters.p[0] = 20.0f;
    parameters.p[1] = 1.0f;
    ASSERT_EQ(Build_Current_Section(nullptr, &request, "    ", &parameters, Axis_y_z_Turned, nullptr, nullptr), 0);
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_Resultant_Shear_Principal);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 20.0, 1e-5);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_u, 8000.0 / 12, 1e-3);
    ASSERT_EQ(Cur_Section_Work.point_count, 4);
    const SECTION_POINT& corner = Cur_Section_Work.points[0];
    EXPECT_NEAR(corner.y, 0.5, 1e-6);
    EXPECT_NEAR(corner.z, 10.0, 1e-6);
    EXPECT_NEAR(corner.s_Mu, 1.0 / (8000.0 / 12 / 10), 1e-6);
    EXPECT_NEAR(corner.t_Vv, 1.5 / 20.0, 1e-6); // 1.5 V / A
    // A solid circle of 4 cm: I = pi d⁴ / 64.
    request.shape = 12;
    parameters.p[0] = 4.0f;
    parameters.p[1] = 0.0f;
    ASSERT_EQ(Build_Current_Section(nullptr, &request, "    ", &parameters, Axis_Principal, nullptr, nullptr), 0);
    EXPECT_EQ(Cur_Section_Axis_Type, Axis_Resultant_Shear);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_u, std::numbers::pi * 256.0 / 64, 1e-3);
}

TEST_F(CurrentSection, BoxShapesAreBuiltFromTheirPlates)
{
    const struct CASE
    {
        const char* name;
        int shape;
        SECTION_DIMENSIONS g;
        int lines;
        double A; ///< cm², the plates' areas without overlaps
    } cases[] = {
        // Flanges 30 x 2 at 48 cm between their mid-lines, two webs 1 x 46 at 5 cm from the edges.
        {"Q31", 7, {{50, 30, 1, 2, 0, 0, 5}}, 8, 2 * 60.0 + 2 * 46.0},
        // Bottom flange 30 x 2, webs 1 x 36.5 at 5 cm from its edges, two top plates 10 x 1.5.
        {"Q23", 8, {{40, 30, 1, 0, 30, 10, 5, 3, 2, 1.5}}, 9, 60.0 + 2 * 36.5 + 2 * 15.0},
        // Bottom flange 30 x 2, webs 1 x 38 from the top edge, a top plate 1.5 thick 4 cm down between the webs.
        {"Q24", 9, {{40, 30, 1, 0, 30, 0, 5, 4, 2, 1.5}}, 8, 60.0 + 2 * 38.0 + 19 * 1.5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SECTION_DESCRIPTOR d;
        ASSERT_EQ(Set_Parametric_Section_Descriptor(&d, 5, 100, c.shape, 0, &c.g, &c.g), 1);
        ASSERT_EQ(Build_Current_Section_of_Descriptor(&d, 0.5, nullptr, Axis_y_z_Turned), 1);
        EXPECT_EQ(Cur_VIRE_Section.packed_line_count, c.lines);
        EXPECT_NEAR(Cur_VIRE_Section.values.A, c.A, 1e-6 * c.A);
        EXPECT_GT(Cur_Section_Work.point_count, 0);
    }
    // Q31: I_y = 2 (30·2³/12 + 60·24²) + 2·46³/12.
    SECTION_DESCRIPTOR d;
    const SECTION_DIMENSIONS q31{{50, 30, 1, 2, 0, 0, 5}};
    Set_Parametric_Section_Descriptor(&d, 5, 100, 7, 0, &q31, &q31);
    ASSERT_EQ(Build_Current_Section_of_Descriptor(&d, 0.5, nullptr, Axis_y_z_Turned), 1);
    EXPECT_NEAR(Cur_VIRE_Section.values.I_y, 85382.667, 0.01);
    EXPECT_EQ(Cur_Section_Work.parts[1].code, 2); // the top flange between the webs is an internal part
    EXPECT_NEAR(Cur_Section_Work.parts[1].c_t, (20.0 - 1.0) / 2.0, 1e-6);
}

TEST(ClosedForms, StackedPlatesAndValuesInMetres)
{
    // A tee: top plate 20 x 2 on a stem 1 x 18. z_s = (18·11 + 40·1)/58 below the top; I_y by parallel axes.
    const float tee[] = {20, 18, 1, 2};
    CLOSED_FORM_VALUES v{};
    Calc_Closed_Form_Section_Values(Closed_Two_Plates, tee, v.data(), Closed_Value_Count);
    EXPECT_DOUBLE_EQ(v[Closed_A], 58.0);
    EXPECT_NEAR(v[Closed_Top], 4.1034483, 1e-6);
    EXPECT_NEAR(v[Closed_Iy], 1740.7126, 1e-3);
    EXPECT_NEAR(v[Closed_Iz], (40.0 * 400.0 + 18.0) / 12.0, 1e-9);
    EXPECT_NEAR(v[Closed_Wy_Neg], -1740.7126 / (20.0 - 4.1034483), 1e-3);
    EXPECT_DOUBLE_EQ(v[Closed_Height], 20.0);
    // An I 30 high from three plates: I_y = (15·30³ − 14.29·27.86³)/12.
    const float i[] = {1.07f, 15, 27.86f, 0.71f, 1.07f, 15};
    Calc_Closed_Form_Section_Values(Closed_Three_Plates, i, v.data(), Closed_Value_Count);
    EXPECT_NEAR(v[Closed_Iy], (15 * 27000.0 - 14.29 * std::pow(27.86, 3)) / 12, 0.05);
    EXPECT_NEAR(v[Closed_Top], 15.0, 1e-5);
    // Values in metres: 0.01 m², I_y 1e-4 m⁴ with W+ 1e-3 m³ (10 cm to the top fibre), no W-: half the height.
    float given[13] = {0.01f, 1e-4f, 2e-5f, 1e-6f, 0.2f, 0.3f};
    given[9] = 1e-3f;
    Calc_Closed_Form_Section_Values(Closed_Given_in_Metres, given, v.data(), Closed_Value_Count);
    EXPECT_NEAR(v[Closed_A], 100.0, 1e-4);
    EXPECT_NEAR(v[Closed_Top], 10.0, 1e-4);
    EXPECT_NEAR(v[Closed_Wy_Neg], -10000.0 / 15.0, 1e-2);
    EXPECT_NEAR(v[Closed_Av_z], 200.0 / 3.0, 1e-4);
    EXPECT_DOUBLE_EQ(v[Closed_Wt], 0.0);
}

TEST(RectangleTorsion, SquareAndThinStrip)
{
    // St. Venant torsion of a rectangle: I_T = 0.1406 a⁴ for a square, c t³ / 3 (1 - 0.630 t / c) for a strip.
    double I_T = 0.0;
    const double W_t = Calc_Rectangle_Torsion(2.0, 2.0, &I_T);
    EXPECT_NEAR(I_T, 0.1406 * 16.0, 0.001 * 16.0);
    EXPECT_NEAR(W_t, 0.208 * 8.0, 0.001 * 8.0); // W_t = 0.208 a³
    Calc_Rectangle_Torsion(100.0, 1.0, &I_T);
    EXPECT_NEAR(I_T, 100.0 / 3 * (1.0 - 0.630 / 100), 0.01);
    EXPECT_EQ(Calc_Rectangle_Torsion(0.0, 1.0, &I_T), 0.0);
    EXPECT_EQ(I_T, 0.0);
}

} // namespace

namespace {

TEST(StandardShapeValues, ClosedFormsOfIAndAngle)
{
    // I 30 x 15 x 0.71 x 1.07 cm without radii: A = 2·15·1.07 + 27.86·0.71, I_y = (15·30³ − 14.29·27.86³) / 12.
    float I[Section_Parameter_Count] = {30.0f, 15.0f, 0.71f, 1.07f};
    STANDARD_SHAPE_VALUES v;
    ASSERT_EQ(Calc_Standard_Shape_Values(1, I, Shape_Values_Section | Shape_Values_Torsion, &v), 1);
    EXPECT_NEAR(v.A, 2 * 15 * 1.07 + 27.86 * 0.71, 1e-4);
    EXPECT_NEAR(v.I_1, (15 * 27000.0 - 14.29 * std::pow(27.86, 3)) / 12, 0.01);
    EXPECT_NEAR(v.W_1_pos, v.I_1 / 15, 1e-6);
    EXPECT_NEAR(v.W_1_neg, -v.I_1 / 15, 1e-6);
    EXPECT_GT(v.I_T, (2 * 15 * std::pow(1.07, 3) + 27.86 * std::pow(0.71, 3)) / 3 * 0.9);
    // An equal-leg angle: I_y = I_z, the principal axes at 45 degrees, I_1 + I_2 = I_y + I_z.
    float L[Section_Parameter_Count] = {10.0f, 10.0f, 1.0f, 1.0f};
    ASSERT_EQ(Calc_Standard_Shape_Values(5, L, Shape_Values_Section, &v), 1);
    EXPECT_NEAR(std::fabs(v.alpha), std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(v.A, 19.0, 1e-9);
    // By hand, sharp corners: centroid 2.1316 cm from the outer faces, I_y = I_z = 266.33 − 19·2.1316² = 180.0 cm⁴.
    EXPECT_NEAR(v.I_1 + v.I_2, 2 * 180.0, 0.05);
    EXPECT_EQ(Calc_Standard_Shape_Values(11, L, Shape_Values_Section, &v), 0);
}

} // namespace

namespace {

// The stress points at the tip of a sloped flange lie on the tip as rolled: the flange ends in a face parallel to
// the web, b/2 from the section's middle (IPN 200: 45 mm; UPN 200: the tip 37.5 mm from the middle of b = 75), not
// on a cut square to the flange's sloped mid-line (0.3 mm further out at the inner face).
TEST_F(CurrentSection, TipPointsOfASlopedFlangeLieOnItsTip)
{
    struct CASE
    {
        const char* name;
        double y_tip; // cm, from the middle of the bounding box
    } cases[] = {{"IPN200", 4.5}, {"UPN200", -3.75}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        STEEL_PROFILE p;
        Init_Profile(&p);
        ASSERT_EQ(Set_Library_Profile(&p, c.name), 0);
        Invalidate_Section_Cache();
        ASSERT_NE(Build_Section_from_Profile(&p, 0, 0), nullptr);
        // Line 0 is a flange from its tip; station 0 holds the centre point and the corners of both faces.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Cur_Section_Work.points[k].y, c.y_tip, 1e-4) << "point " << k;
        }
    }
}

} // namespace
