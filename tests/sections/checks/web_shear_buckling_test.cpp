// The shear buckling limit of EN 1993-1-5, 5.1(2) on the plates of thin-walled editor sections, whose webs carry no
// name: every plate held by other plates at both ends is taken as loaded in shear, over its mid-line length.

#include "sections/checks/web_shear_buckling.h"

#include "report/text/text_records.h"
#include "sections/checks/section_class.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

struct LINE
{
    int from, to;
    double t; // mm
};

/// An editor thin-walled section of S355 from its nodes (y, z in mm, numbered from 1) and lines.
STEEL_PROFILE Editor_Section(std::initializer_list<PROFILE_NODE> nodes, std::initializer_list<LINE> lines)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    p.object_type = 0;
    p.steel.Fy = 355.0;
    p.steel.E = 210000.0;
    p.nodes = nodes;
    int id = 0;
    for (const LINE& l : lines) {
        PROFILE_LINE line;
        line.id = ++id;
        line.start_node = l.from, line.end_node = l.to;
        line.t_start = line.t_end = l.t;
        p.lines.push_back(line);
    }
    return p;
}

/// A welded I 300 × 150 × 10.7 on its mid-lines (h_m = 289.3 mm), the web of the given thickness, optionally drawn
/// as two lines through a node at its middle.
STEEL_PROFILE Editor_I(double t_w, bool split_web)
{
    const double top = 5.35, bottom = 294.65;
    if (split_web) {
        return Editor_Section({{1, 0, top},
                               {2, 75, top},
                               {3, 150, top},
                               {4, 0, bottom},
                               {5, 75, bottom},
                               {6, 150, bottom},
                               {7, 75, 150.0}},
                              {{1, 2, 10.7}, {2, 3, 10.7}, {2, 7, t_w}, {7, 5, t_w}, {4, 5, 10.7}, {5, 6, 10.7}});
    }
    return Editor_Section({{1, 0, top}, {2, 75, top}, {3, 150, top}, {4, 0, bottom}, {5, 75, bottom}, {6, 150, bottom}},
                          {{1, 2, 10.7}, {2, 3, 10.7}, {2, 5, t_w}, {4, 5, 10.7}, {5, 6, 10.7}});
}

// S355: ε = √(235/355) = 0.814, 72ε/η = 58.6 with η = 1 and 48.8 with η = 1.2. A web of 3.5 mm has
// h_w/t_w = 289.3/3.5 = 82.66 beyond either limit; under V_z = 120 kN (τ ≈ 120·10³/(289.3 · 3.5) = 119 N/mm²,
// U 0.58 by the stresses) EN 1993-1-5, 5.2 and 5.3 give λ_w = 278.6/(86.4 · 3.5 · 0.814) = 1.13, χ_w = 0.83/1.13 =
// 0.73 and V_bw,Rd ≈ 146 kN, a resistance no check here computes. A web of 7.1 mm (40.7) is stocky; the flange
// halves, 75/10.7 = 7.0 with a free end, are outstands and never limit.
TEST(WebShearBuckling, EveryPlateOfAnEditorSectionHeldAtBothEndsIsAWeb)
{
    SECTION_SHEAR vertical;
    vertical.V_z = true;
    SECTION_SHEAR torsion;
    torsion.Torsion = true;
    for (const bool split : {false, true}) {
        EXPECT_EQ(Check_Profile_Web_Shear_Buckling(Editor_I(3.5, split), vertical, nullptr, 0), 1) << split;
        EXPECT_EQ(Check_Profile_Web_Shear_Buckling(Editor_I(3.5, split), torsion, nullptr, 0), 1) << split;
        EXPECT_EQ(Check_Profile_Web_Shear_Buckling(Editor_I(3.5, split), SECTION_SHEAR{}, nullptr, 0), 0) << split;
        EXPECT_EQ(Check_Profile_Web_Shear_Buckling(Editor_I(7.1, split), vertical, nullptr, 0), 0) << split;
    }
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Check_Profile_Web_Shear_Buckling(Editor_I(3.5, true), vertical, list, 1);
    std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
    std::rewind(list);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
    std::fclose(list);
    EXPECT_NE(text.find("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 82.66"), std::string::npos) << text;

    // A closed box 400 × 200 on its mid-lines with 5 mm flanges: each flange, 400/5 = 80, lies between two webs.
    const STEEL_PROFILE box = Editor_Section({{1, 0, 0}, {2, 400, 0}, {3, 400, 200}, {4, 0, 200}},
                                             {{1, 2, 5.0}, {2, 3, 12.0}, {3, 4, 5.0}, {4, 1, 12.0}});
    SECTION_SHEAR lateral;
    lateral.V_y = true;
    EXPECT_EQ(Check_Profile_Web_Shear_Buckling(box, lateral, nullptr, 0), 1);
}

// A welded I 800 × 300 × t_w / 45 of S355 (EN 1993-1-1:2005 Table 3.1: the 45 mm flanges 335 N/mm², the web up to
// 40 mm 355 N/mm²). The web's limit 72ε/η takes the web's ε = √(235/355) = 0.8136, not the flanges' 0.8375 (with
// η = 1.2: 48.82, not 50.25). A web of h_w = 710 mm and a slenderness halfway between the two limits needs the shear
// buckling proof of EN 1993-1-5, 5.2 and 5.3; by the flanges' ε it passed without one.
TEST(WebShearBuckling, AThinWebBetweenThickFlangesTakesItsOwnEpsilon)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 0;
    const NAD_EC3* block = Get_NAD_EC3();
    const double eta = block != nullptr && block->Part_8.Eta > 0.0 ? block->Part_8.Eta : 1.0;
    const double web_limit = 72.0 * std::sqrt(235.0 / 355.0) / eta,
                 flange_limit = 72.0 * std::sqrt(235.0 / 335.0) / eta;
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 800.0, p.b_o = p.b_u = 300.0, p.t_fo = p.t_fu = 45.0, p.a_o = p.a_u = 5.0;
    p.t_w = 710.0 / ((web_limit + flange_limit) / 2.0);
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&p.steel, 45.0, nullptr, 0, ""), 0);
    ASSERT_DOUBLE_EQ(p.steel.Fy, 335.0);
    SECTION_SHEAR shear;
    shear.V_z = true;
    EXPECT_EQ(Check_Profile_Web_Shear_Buckling(p, shear, nullptr, 0), 1);
    // With the web 1 % stockier than its own limit it needs no proof.
    p.t_w = 710.0 / web_limit * 1.01;
    EXPECT_EQ(Check_Profile_Web_Shear_Buckling(p, shear, nullptr, 0), 0);
    EC3_NAD_Version = edition;
}

// The same girder in fire (EN 1993-1-2, 4.2.2: ε = 0.85 (235/f_y)^0.5 with f_y at 20 °C). The profile carries the
// steel at temperature, one f_y for every thickness (here 0.78 × 335 = 261.3 N/mm²); the web's limit still takes the
// web's own f_y at 20 °C: 72 · 0.85 · (235/355)^0.5 / η = 49.79 / η, not the flanges' 72 · 0.85 · (235/335)^0.5 / η
// = 51.26 / η. A web halfway between the two needs the shear buckling proof.
TEST(WebShearBuckling, InFireAThinWebBetweenThickFlangesTakesItsOwnSteelAt20Degrees)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 0;
    const NAD_EC3* block = Get_NAD_EC3();
    const double eta = block != nullptr && block->Part_8.Eta > 0.0 ? block->Part_8.Eta : 1.0;
    const double web_limit = 72.0 * 0.85 * std::sqrt(235.0 / 355.0) / eta,
                 flange_limit = 72.0 * 0.85 * std::sqrt(235.0 / 335.0) / eta;
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 800.0, p.b_o = p.b_u = 300.0, p.t_fo = p.t_fu = 45.0, p.a_o = p.a_u = 5.0;
    p.t_w = 710.0 / ((web_limit + flange_limit) / 2.0);
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&p.steel, 45.0, nullptr, 0, ""), 0);
    const STEEL_MATERIAL steel_20 = p.steel;
    ASSERT_DOUBLE_EQ(steel_20.Fy, 335.0);
    constexpr double k_y = 0.78; // k_y,θ at 500 °C (EN 1993-1-2, Table 3.1)
    p.steel.Fy = p.steel.Fy_Range1 = p.steel.Fy_Range2 = p.steel.Fy_Range3 = k_y * steel_20.Fy;
    SECTION_SHEAR shear;
    shear.V_z = true;
    shear.Epsilon = 0.85 * std::sqrt(235.0 / steel_20.Fy);
    shear.Steel_by_Thickness = &steel_20;
    EXPECT_EQ(Check_Profile_Web_Shear_Buckling(p, shear, nullptr, 0), 1);
    p.t_w = 710.0 / web_limit * 1.01;
    EXPECT_EQ(Check_Profile_Web_Shear_Buckling(p, shear, nullptr, 0), 0);
    EC3_NAD_Version = edition;
}

} // namespace
