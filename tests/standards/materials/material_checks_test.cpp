// Check_Steel_Material, Check_Plate and Check_Fastener: the table values they fill in and the errors they find.

#include "material_streams.h"

#include "standards/materials/aluminium_grades.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_grades.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <string>

using namespace materials_test;

namespace {

// The tests fill a record by hand, run a check on it and compare both the return value and the
// fields the check writes back. The checks work in place, so a record carries its corrected or
// derived values into the next call unless it is reset or rebuilt. The edition in EC3_NAD_Version
// and the annex block are state shared by all calls: the fixture sets them before each test, and a
// test that changes them midway affects every call after that point. A return of 0 means accepted
// and 1 refused. Where the reason matters, the test reads it from a temporary list file or from
// the collected notes.
class MATERIAL_CHECKS : public MATERIALS_TEST
{};

// The reset comes first so that fields not named here hold defined values. The three pairs are f_y
// and f_u for t up to 40 mm, up to 80 mm and above 80 mm; a pair may stay 0 when the test uses no
// thickness in its range.
STEEL_MATERIAL User_Steel(int grade, double fy1, double fu1, double fy2, double fu2, double fy3, double fu3)
{
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    m.Grade_Index = grade;
    m.User_Values = 1;
    m.Fy_Range1 = fy1, m.Fu_Range1 = fu1, m.Fy_Range2 = fy2, m.Fu_Range2 = fu2, m.Fy_Range3 = fy3, m.Fu_Range3 = fu3;
    return m;
}

TEST_F(MATERIAL_CHECKS, Default_material_is_S235)
{
    STEEL_MATERIAL m;
    Reset_and_Check_Steel_Material(&m);
    EXPECT_DOUBLE_EQ(m.Fy, 235);
    EXPECT_DOUBLE_EQ(m.Fu, 360);
    // The check fills the strengths of the other ranges too, not only the governing 235 of the
    // first one.
    EXPECT_DOUBLE_EQ(m.Fy_Range2, 215);
    EXPECT_DOUBLE_EQ(m.Beta_w, 0.8);
    // The expected number is written as a quotient, 80769.23..., because EXPECT_DOUBLE_EQ allows
    // only a few units in the last place and a rounded 80769 would fail.
    EXPECT_DOUBLE_EQ(m.G, 210000 / 2.6);
    // An unnamed material holds blanks over the full width of the name, so comparing it with an
    // empty string would fail.
    EXPECT_STREQ(m.Name, "                         ");
}

TEST_F(MATERIAL_CHECKS, User_strengths_follow_the_thickness_range)
{
    // One record serves every case, so each call has to pick f_y and f_u afresh from the ranges
    // and leave the ranges themselves alone: at 60 mm, 220 / 360 must replace the 240 / 370 left
    // by the call at 40 mm.
    STEEL_MATERIAL m = User_Steel(0, 240, 370, 220, 360, 200, 350);
    struct CASE
    {
        double T, Fy, Fu;
    };
    // Above 80 mm the user's third range holds, not the second.
    for (const CASE& c : {CASE{10, 240, 370}, CASE{40, 240, 370}, CASE{60, 220, 360}, CASE{80, 220, 360},
                          CASE{80.5, 200, 350}, CASE{200, 200, 350}}) {
        EXPECT_EQ(Check_Steel_Material(&m, c.T, nullptr, 0, nullptr), 0);
        EXPECT_DOUBLE_EQ(m.Fy, c.Fy) << c.T;
        EXPECT_DOUBLE_EQ(m.Fu, c.Fu) << c.T;
    }
    STEEL_MATERIAL copy;
    // The copy is valued for the thickness given here: 200 mm lies in the third range, hence f_y =
    // 200.
    Copy_Steel_Material_for_Thickness(&m, &copy, 200);
    EXPECT_DOUBLE_EQ(copy.Fy, 200);
}

// EN 1993-1-1 Table 3.1 gives the grades' strengths up to 80 mm; above, the product standard's values (EN 10025-2:
// S235 215, S275 235, S355 315 N/mm² at 80 < t <= 100 mm; EN 10025-3: S460 N 400) are not held, so a thicker part of
// a listed grade is refused with its reason, in both editions. The DIN 18800 rows end at their own largest thickness
// (S235 100 mm, S355 80 mm). The user's strengths for t > 80 mm are taken.
TEST_F(MATERIAL_CHECKS, Table_strengths_end_with_their_table)
{
    for (const int edition : {0, 1}) {
        EC3_NAD_Version = edition;
        for (const int grade : {0, 1, 2, 7}) { // S235, S275, S355, S460 N/NL
            STEEL_MATERIAL m;
            Reset_Steel_Material(&m);
            m.Grade_Index = grade;
            // 80 mm itself still belongs to the table. The same record then goes to 85 mm, so an
            // accepted check must not make the next one pass.
            EXPECT_EQ(Check_Steel_Material(&m, 80.0, nullptr, 0, nullptr), 0) << grade;
            std::FILE* f = std::tmpfile();
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(Check_Steel_Material(&m, 85.0, f, 0, nullptr), 1) << grade;
            // The stream was just written to, and C requires repositioning before the same stream
            // is read. Without the rewind the loop would also start behind the text.
            std::rewind(f);
            std::string list;
            // The character stays an int until it has been compared with EOF; the umlauts in the
            // list are bytes above 127 and could be mistaken for EOF in a plain char.
            for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
                list += char(c);
            }
            std::fclose(f);
            EXPECT_NE(list.find("Dicke t = 85.0 mm > 80 mm: keine Tabellenwerte"), std::string::npos) << list;
        }
    }
    // The loop ends with edition 1, so the edition is put back before the remaining cases.
    EC3_NAD_Version = 0;
    // At the 85 mm where the listed grades are refused, the third user pair 315 / 470 applies.
    STEEL_MATERIAL user = User_Steel(2, 355, 490, 335, 470, 315, 470);
    EXPECT_EQ(Check_Steel_Material(&user, 85.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(user.Fy, 315);

    STEEL_MATERIAL din;
    Reset_Steel_Material(&din);
    // With this kind the index counts in the DIN table, which has its own rows and limits. Both
    // limits are inclusive: S235 passes at 100 mm and fails at 101 mm.
    din.Kind = MATERIAL_STEEL_DIN;
    din.Grade_Index = 0; // S235, to 100 mm
    EXPECT_EQ(Check_Steel_Material(&din, 100.0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Check_Steel_Material(&din, 101.0, nullptr, 0, nullptr), 1);
    din.Grade_Index = 2; // S355, to 80 mm
    EXPECT_EQ(Check_Steel_Material(&din, 81.0, nullptr, 0, nullptr), 1);
}

// EN 1993-1-1:2005 Table 3.1 gives the cold-formed hollow-section grades of EN 10219-1 (S355 MH/MLH among them)
// only for t <= 40 mm. A 45 mm part of such a grade has no strengths to check with: refused with the reason, not
// checked with f_y = f_u = 0 (which failed every check with a calculation error and no word of why).
TEST_F(MATERIAL_CHECKS, A_grade_without_values_for_the_thickness_is_refused)
{
    EC3_NAD_Version = 0;
    constexpr int S355_MH = 23;
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    m.Grade_Index = S355_MH;
    EXPECT_EQ(Check_Steel_Material(&m, 40.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.Fy, 355.0);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // 45 mm is below the general 80 mm limit, so this refusal comes from the empty second range of
    // this one grade, and its message names the grade.
    EXPECT_EQ(Check_Steel_Material(&m, 45.0, f, 0, nullptr), 1);
    std::rewind(f);
    std::string list;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
        list += char(c);
    }
    std::fclose(f);
    EXPECT_NE(list.find("Stahlgüte S355 MH/MLH: keine Tabellenwerte"), std::string::npos) << list;
    EXPECT_NE(list.find("t = 45.0 mm"), std::string::npos) << list;
}

TEST_F(MATERIAL_CHECKS, User_strength_errors_and_nearest_grade)
{
    // f_u lies 5 N/mm² below f_y, which is an error. The zeros in the second and third range are
    // none at 10 mm, as the accepted record after this one shows.
    STEEL_MATERIAL m = User_Steel(2, 355, 350, 0, 0, 0, 0);
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 1);
    // f_y exceeds f_u by only 0.0005. Such a small excess is accepted, and f_u is raised to f_y so
    // that the record never leaves the check with f_u < f_y.
    m = User_Steel(2, 355.0005, 355, 0, 0, 0, 0);
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.Fu, 355.0005);
    for (int edition : {0, 1}) {
        EC3_NAD_Version = edition;
        // The grade index passed in is 0, yet the nearest grade comes out as 2. It is therefore
        // found from the strengths, 360 being 5 away from the 355 of S355, and not copied from the
        // index.
        m = User_Steel(0, 360, 500, 340, 480, 320, 470);
        EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
        EXPECT_EQ(m.Nearest_Grade, 2) << "S355";
    }
    // Two values of 0.5 in one record still give 1, not 2: the return value is a flag and no count
    // of errors.
    m = User_Steel(0, 0.5, 500, 0, 0, 0, 0);
    m.E = 0.5;
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 1);
}

TEST_F(MATERIAL_CHECKS, Table_grades_and_the_German_weld_factor)
{
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    // The Q steels above S460 are listed from the later edition on. The earlier one refuses them with the reason and
    // keeps the grade: a record is checked before its edition is read, and the later edition then values it from the
    // grade's own row (S500 Q/QL/QL1: f_y 500 / 450, f_u 580 / 580 N/mm² for t <= 40 / 40 < t <= 80 mm, β_w 0.9;
    // S690 Q/QL/QL1: 690 / 630, 770 / 710, β_w 1.1), never as the S235 it was put to.
    struct Q_GRADE
    {
        int Grade;
        const char* Name;
        double Fy_40, Fy_80, Fu_40, Fu_80, Beta_w;
    };
    for (const Q_GRADE& q : {Q_GRADE{31, "S500 Q/QL/QL1", 500, 450, 580, 580, 0.9},
                             Q_GRADE{34, "S690 Q/QL/QL1", 690, 630, 770, 710, 1.1}}) {
        // The previous pass ended with edition 1, so each pass has to go back before it can expect
        // the refusal.
        EC3_NAD_Version = 0;
        m.Grade_Index = q.Grade;
        // Declared inside the loop, so that the two notes counted below belong to this grade
        // alone.
        VALIDATION_NOTES notes;
        EXPECT_EQ(Find_Steel_Material_Errors(m, 10, "Träger: ", notes), 1);
        EXPECT_EQ(m.Grade_Index, q.Grade);
        const std::string refusal = std::string("Träger: Stahlgüte ") + q.Name +
                                    " nach EC 3 - Ausgabe 2010 nicht zugelassen (erst nach EC 3 - Ausgabe 2025)";
        // An assertion, not an expectation, because the subscripts that follow need both entries
        // to exist. One call leaves the same sentence twice.
        ASSERT_EQ(notes.Notes.size(), 2u);
        EXPECT_EQ(notes.Notes[0].Text, refusal);
        EXPECT_EQ(notes.Notes[1].Text, refusal);
        EC3_NAD_Version = 1;
        // 10.7 mm falls in the first range and 45 mm in the second, so S690 goes from 690 / 770 to
        // 630 / 710 on the same record.
        EXPECT_EQ(Check_Steel_Material(&m, 10.7, nullptr, 0, nullptr), 0) << q.Name;
        EXPECT_EQ(m.Grade_Index, q.Grade);
        EXPECT_DOUBLE_EQ(m.Fy, q.Fy_40);
        EXPECT_DOUBLE_EQ(m.Fu, q.Fu_40);
        EXPECT_DOUBLE_EQ(m.Beta_w, q.Beta_w);
        EXPECT_EQ(Check_Steel_Material(&m, 45, nullptr, 0, nullptr), 0);
        EXPECT_DOUBLE_EQ(m.Fy, q.Fy_80);
        EXPECT_DOUBLE_EQ(m.Fu, q.Fu_80);
        EXPECT_STREQ(Get_Steel_Grade_Name(0, m.Grade_Index), q.Name);
    }
    EC3_NAD_Version = 0;

    m.Grade_Index = 6; // S420 N/NL
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.Beta_w, 1.0);
    // This changes the shared annex block, not the record. Beta_w keeps its old value until the
    // material is checked again, and then goes from 1.0 to 0.88.
    Use_German_Annex();
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.Beta_w, 0.88);
    m.Grade_Index = 21; // S460 NH/NLH
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.Beta_w, 0.85);
}

TEST_F(MATERIAL_CHECKS, DIN_and_aluminium_kinds)
{
    STEEL_MATERIAL m;
    Reset_Steel_Material(&m);
    m.Kind = MATERIAL_STEEL_DIN;
    m.Grade_Index = 3; // the separator after S355 means S355
    EXPECT_EQ(Check_Steel_Material(&m, 50, nullptr, 0, nullptr), 0);
    // The corrected index is written back, so a caller sees 2 after passing 3.
    EXPECT_EQ(m.Grade_Index, 2);
    // 50 mm takes the second range, 335, while the first range is still filled, with the DIN value
    // 360 instead of the 355 of the Eurocode table.
    EXPECT_DOUBLE_EQ(m.Fy, 335);
    EXPECT_DOUBLE_EQ(m.Fy_Range1, 360);
    EXPECT_DOUBLE_EQ(m.Beta_w, 0.8);

    // The reset keeps the strengths and the corrected index of the DIN steel out of the aluminium
    // case.
    Reset_Steel_Material(&m);
    m.Kind = MATERIAL_ALUMINIUM;
    m.Grade_Index = 43;
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.Fy, 255);
    EXPECT_DOUBLE_EQ(m.E, 70000);
    // The check sets this from the table row: row 43 gives 0 and row 33 gives 1 on the same
    // record.
    EXPECT_EQ(m.Buckling_Class_B, 0);
    m.Grade_Index = 33;
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    EXPECT_EQ(m.Buckling_Class_B, 1);
    m.Grade_Index = 50; // a row whose values the table does not hold
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 1);
    // 6082 T6/T651 of 6 < t <= 12.5 mm (EN 1999-1-1 Table 3.2a): a 20 mm or a 6 mm part lies outside its row.
    m.Grade_Index = 43;
    EXPECT_EQ(Check_Steel_Material(&m, 12.5, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Check_Steel_Material(&m, 20.0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(Check_Steel_Material(&m, 6.0, nullptr, 0, nullptr), 1);
}

TEST_F(MATERIAL_CHECKS, Plate_dimensions)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.B = 120;
    // The flags choose which dimensions are checked. For a round plate the length is not an input
    // but follows the width, hence L = 120 below.
    EXPECT_EQ(Check_Plate(&plate, nullptr, 0, PLATE_CHECK_ROUND | PLATE_CHECK_LENGTH | PLATE_CHECK_WIDTH, nullptr), 0);
    EXPECT_DOUBLE_EQ(plate.L, 120);
    plate.T = 0.05;
    // 0.05 mm is refused as too thin, and the material of the plate still shows the strength of
    // S235 afterwards.
    EXPECT_EQ(Check_Plate(&plate, nullptr, 0, PLATE_CHECK_THICKNESS, nullptr), 1);
    EXPECT_DOUBLE_EQ(plate.Material.Fy, 235);
    plate.T = 85;
    // Besides returning 1, the call leaves the material switched to user values, so the caller's
    // plate is changed. 85 mm lies beyond the 80 mm for which the table has strengths.
    EXPECT_EQ(Check_Plate_Thickness_Limit(&plate, "", 0), 1);
    EXPECT_EQ(plate.Material.User_Values, 1);
}

TEST_F(MATERIAL_CHECKS, Default_fastener_is_a_preloaded_M20_10_9)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    EXPECT_DOUBLE_EQ(f.D, 20);
    EXPECT_DOUBLE_EQ(f.Clearance, 2);
    EXPECT_DOUBLE_EQ(f.A_s, 244.8);
    EXPECT_DOUBLE_EQ(f.S, 32);
    EXPECT_DOUBLE_EQ(f.T_p, 4);
    EXPECT_DOUBLE_EQ(f.T_m, 18);
    // The class name gives both strengths: 10 · 100 = 1000 and 0.9 · 1000 = 900 N/mm².
    EXPECT_DOUBLE_EQ(f.F_yb, 900);
    EXPECT_DOUBLE_EQ(f.F_ub, 1000);
    EXPECT_DOUBLE_EQ(f.Elongation, 9);
    EXPECT_EQ(f.Washer_Sides, 2);
    EXPECT_EQ(f.Preloaded, 1);
}

// Starts from the preloaded M20 10.9 and changes the kind and the two indices only. Diameter,
// areas and strengths remain those of the default until Check_Fastener has run. Size 6 is M20, and
// class 6 is 10.9.
FASTENER Fastener_of(int kind, int size, int grade)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    f.Kind = kind, f.Size_Index = size, f.Grade_Index = grade;
    return f;
}

TEST_F(MATERIAL_CHECKS, Fastener_options_and_errors)
{
    FASTENER f = Fastener_of(FASTENER_INJECTION_BOLT, 3, 6);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1) << "M10 injection bolt";
    f = Fastener_of(FASTENER_INJECTION_BOLT, 6, 0);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1) << "class 4.6 injection bolt";
    // M20 in class 10.9 is allowed for an injection bolt, so only the hole type is left to judge.
    // The long slot is no error: it is replaced by an oversize hole and the return value stays 0,
    // which means a caller must read the hole type back.
    f = Fastener_of(FASTENER_INJECTION_BOLT, 6, 6);
    f.Hole_Type = HOLE_LONG_SLOT_ACROSS;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.Hole_Type, HOLE_OVERSIZE);

    f = Fastener_of(FASTENER_BOLT, 6, 6);
    // Both switches are set together to show which one wins: countersinking takes away the
    // preload, and slip resistance is then cleared silently instead of being refused.
    f.Countersunk = 1, f.Slip_Resistant = 1;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0) << "the countersunk note is no error";
    EXPECT_EQ(f.Preloadable, 0);
    EXPECT_EQ(f.Slip_Resistant, 0);

    f = Fastener_of(FASTENER_BOLT, 6, 6);
    // For an ordinary bolt the long slot becomes a short slot in the same direction, not the
    // oversize hole an injection bolt gets.
    f.Hole_Type = HOLE_LONG_SLOT_ALONG;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(f.Hole_Type, HOLE_SHORT_SLOT_ALONG);

    f = Fastener_of(FASTENER_BOLT, 6, BOLT_CLASS_STAINLESS_80);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0) << "A4-80 up to M20";
    f = Fastener_of(FASTENER_BOLT, BOLT_M24, BOLT_CLASS_STAINLESS_80);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);
    // The default record is preloaded; choosing a stainless class clears that without an error.
    f = Fastener_of(FASTENER_BOLT, BOLT_M16, BOLT_CLASS_STAINLESS_70);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.Preloaded, 0);

    // Switched on last, because the annex then holds for every later call in the test.
    Use_German_Annex();
    f = Fastener_of(FASTENER_BOLT, 6, BOLT_CLASS_5_8);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);
}

TEST_F(MATERIAL_CHECKS, User_strengths_and_sizes_take_the_nearest_standard_values)
{
    FASTENER f = Fastener_of(FASTENER_BOLT, 6, 6);
    // f_yb exceeds f_ub by 0.05, which is tolerated, and here f_yb is lowered to f_ub.
    // Check_Steel_Material settles the same conflict the other way, by raising f_u.
    f.User_Grade = 1, f.F_yb = 650, f.F_ub = 649.95;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(f.F_yb, 649.95);
    // Both values are set again since the accepted check has changed f_yb. The excess is now 0.2
    // and is refused.
    f.F_yb = 650, f.F_ub = 649.8;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);

    struct CASE
    {
        double F_ub;
        int Grade;
    };
    // The first two strengths lie midway between classes, and the lower one is taken: 450 between
    // 400 and 500 gives 4.6, 700 between 600 and 800 gives 6.8. 1200 is above the 1000 of class
    // 10.9 and still takes that class.
    for (const CASE& c : {CASE{450, BOLT_CLASS_4_6}, CASE{700, BOLT_CLASS_6_8}, CASE{1200, BOLT_CLASS_10_9}}) {
        f = Fastener_of(FASTENER_BOLT, 6, 0);
        f.User_Grade = 1, f.F_yb = 300, f.F_ub = c.F_ub;
        Check_Fastener(&f, nullptr, 0);
        EXPECT_EQ(f.Grade_Index, c.Grade) << c.F_ub;
        EXPECT_EQ(f.Last_Grade_Index, c.Grade);
    }
    f = Fastener_of(FASTENER_BOLT, 6, 6);
    // 13 is 1 away from M12 and 3 away from M16, the next size in the table.
    f.User_Size = 1, f.D = 13;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(f.Size_Index, BOLT_M12);
}

TEST_F(MATERIAL_CHECKS, Anchor_strengths)
{
    FASTENER f = Fastener_of(FASTENER_ANCHOR, 6, 0);
    // The material index decides where the strengths come from. Class 0, which is 4.6, is set as
    // well but not used: the result is the 235 of the plate steel, not 4 · 100 · 0.6 = 240.
    f.Material_Index = FASTENER_MATERIAL_PLATE;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0) << "S235";
    EXPECT_DOUBLE_EQ(f.F_yb, 235);
    EXPECT_DOUBLE_EQ(f.Elongation, 120);
    f.Plate.Material.User_Values = 1;
    // Refused although f_y lies below f_u, so the refusal does not come from the order of the two
    // strengths.
    f.Plate.Material.Fy_Range1 = 230, f.Plate.Material.Fu_Range1 = 360;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);
    f = Fastener_of(FASTENER_ANCHOR, 6, BOLT_CLASS_8_8);
    f.Material_Index = FASTENER_MATERIAL_BOLT_CLASS;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    // Now the bolt class counts: 8 · 100 · 0.8 = 640.
    EXPECT_DOUBLE_EQ(f.F_yb, 640);
    EXPECT_DOUBLE_EQ(f.Thread_Length, 40);
}

TEST_F(MATERIAL_CHECKS, Partial_factors_from_the_annex)
{
    PARTIAL_FACTORS user;
    user.Gamma_M2 = 1.5;
    Set_Partial_Factors_from_NAD(&user);
    EXPECT_DOUBLE_EQ(user.Gamma_M2, 1.5) << "user values are never changed";

    PARTIAL_FACTORS r;
    r.Use_Eurocode_Values = 1;
    Set_Partial_Factors_from_NAD(&r);
    // The expected factors are read from the same shared block the setter uses, so the test checks
    // which part each factor comes from and does not depend on the numbers of an annex.
    const NAD_EC3* ec3 = Get_NAD_EC3();
    EXPECT_DOUBLE_EQ(r.Gamma_M2, ec3->Part_1.Gamma_M2);
    EXPECT_DOUBLE_EQ(r.Gamma_M7, ec3->Part_8.Gamma_M7);
    EXPECT_DOUBLE_EQ(r.Gamma_Mu, ec3->Part_8.Gamma_Mu);

    NAD_EC9* ec9 = Get_NAD_EC9();
    ec9->Gamma_M0 = 1.15, ec9->Gamma_M1 = 1.2;
    r.Annex_Source = FACTORS_FROM_EN1999;
    // 7 is a marker: it survives the call, which shows that this source leaves Gamma_M2 as it was.
    r.Gamma_M2 = 7;
    Set_Partial_Factors_from_NAD(&r);
    EXPECT_DOUBLE_EQ(r.Gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(r.Gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(r.Gamma_M2, 7);
    EXPECT_DOUBLE_EQ(r.Gamma_M_fi, ec3->Part_1.Gamma_M_fi);
    r.Annex_Source = 1;
    Set_Partial_Factors_from_NAD(&r);
    // Gamma_M0 held 1.15 from the previous call, so the 0 is written by the setter and is not a
    // leftover.
    EXPECT_DOUBLE_EQ(r.Gamma_M0, 0);
    EXPECT_DOUBLE_EQ(r.Gamma_M_ser, ec3->Part_8.Gamma_M_ser);
}

} // namespace

namespace {

class PIN_AND_RIVET_CHECKS : public MATERIALS_TEST
{};

// The strengths come from the plate steel. The record's plate also carries the hole, 21 mm, and
// the pin, 20 mm, so the hole is large enough unless a test narrows it.
FASTENER Plate_Steel_Fastener(int kind, int grade)
{
    FASTENER f;
    Reset_Fastener(&f);
    f.Kind = kind;
    f.Material_Index = FASTENER_MATERIAL_PLATE;
    f.Plate.Material.Grade_Index = grade;
    f.Plate.T = 21, f.Plate.B = 20;
    return f;
}

TEST_F(PIN_AND_RIVET_CHECKS, Materials_by_annex)
{
    // Rivets of plate steel S235 take f_ur = 400 N/mm².
    FASTENER rivet = Plate_Steel_Fastener(FASTENER_RIVET, 0);
    EXPECT_EQ(Check_Fastener(&rivet, nullptr, 0), 0);
    // The 400 replaces the 360 that S235 has as a plate, and it is written into the plate material
    // of the rivet itself.
    EXPECT_DOUBLE_EQ(rivet.Plate.Material.Fu, 400);
    FASTENER pin = Plate_Steel_Fastener(FASTENER_PIN, 1); // S275
    EXPECT_EQ(Check_Fastener(&pin, nullptr, 0), 0);
    // A hole of 15 mm is smaller than the pin of 20 mm; the check widens it in the record.
    pin.Plate.T = 15;
    Check_Fastener(&pin, nullptr, 0);
    EXPECT_DOUBLE_EQ(pin.Plate.T, 20) << "the hole is at least the pin";

    // The S275 pin passed under the recommended annex. The same pin is built again below and
    // refused, so the annex alone makes the difference.
    Use_German_Annex();
    pin = Plate_Steel_Fastener(FASTENER_PIN, 1);
    EXPECT_EQ(Check_Fastener(&pin, nullptr, 0), 1) << "NA-DE allows S235 and S355 pins only";
    // Only the grade changes on the refused record, which then passes.
    pin.Plate.Material.Grade_Index = 2;
    EXPECT_EQ(Check_Fastener(&pin, nullptr, 0), 0);
    rivet = Plate_Steel_Fastener(FASTENER_RIVET, 2);
    EXPECT_EQ(Check_Fastener(&rivet, nullptr, 0), 1) << "NA-DE allows S235 rivets only";

    FASTENER class_pin;
    Reset_Fastener(&class_pin);
    class_pin.Kind = FASTENER_PIN;
    class_pin.Material_Index = FASTENER_MATERIAL_SECOND;
    EXPECT_EQ(Check_Fastener(&class_pin, nullptr, 0), 1) << "no pin diameter";
    // The strengths are filled in even though the check returned 1 for the missing diameter.
    EXPECT_DOUBLE_EQ(class_pin.Plate.Material.Fy, 350);
    EXPECT_DOUBLE_EQ(class_pin.Plate.Material.Fu, 450);
}

} // namespace
