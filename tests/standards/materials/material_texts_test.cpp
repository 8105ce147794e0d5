// The output-list texts of partial factors, plates and fasteners.

#include "material_streams.h"
#include "report/text/list_capture.h"

#include "standards/materials/bolt_tables.h"
#include "standards/materials/material_texts.h"

using namespace materials_test;

namespace {

class MATERIAL_TEXTS : public MATERIALS_TEST
{};

// The search resumes one byte after each hit, so overlapping matches count as well: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(MATERIAL_TEXTS, Partial_factor_lines)
{
    PARTIAL_FACTORS r;
    r.Use_Eurocode_Values = 1;
    r.Gamma_M2 = 1.25, r.Gamma_Mu = 1.1, r.Gamma_M5 = 1.0;
    report_test::LIST_CAPTURE list;
    Print_Partial_Factors(&r, list.File(), 0);
    const std::string all = list.Take();
    // The pattern also matches the \\Mu entry. Gamma_M5 is missing from this print because its row
    // has to be asked for.
    EXPECT_EQ(Count(all, "└╬\\M"), 11u);
    EXPECT_FALSE(Has(all, "M5╬r"));
    EXPECT_GT(all.find("Verankerung └╬\\Mu╬r = 1.10"), all.find("Brandfall"));
    EXPECT_TRUE(Has(all, "Lochleibung └╬\\M2╬r = 1.25\n"));

    r.Use_Eurocode_Values = 0;
    // With the row flag only the factor asked for is printed, and the switch set to 0 above brings
    // in the sentence with "unabhängig" ahead of it.
    Print_Partial_Factors(&r, list.File(), FACTOR_ROW_M5);
    const std::string one = list.Take();
    EXPECT_EQ(Count(one, "└╬\\M"), 1u);
    EXPECT_LT(one.find("unabhängig"), one.find("Hohlprofilverbindungen └╬\\M5╬r = 1.00"));
}

TEST_F(MATERIAL_TEXTS, Plate_items)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.T = 20, plate.B = 250, plate.L = 400;
    report_test::LIST_CAPTURE list;
    Print_Plate(&plate, list.File(), PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH, 0, "p");
    // The line break directly after the width shows that the length, which was not requested, is
    // left out. The "p" passed in becomes the index of both symbols.
    EXPECT_TRUE(Has(list.Take(), "Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 250.0 mm\n"));

    // Checked before the material rows are printed, so that they show the strengths of S235 for t
    // = 20 mm.
    Check_Plate(&plate, nullptr, 0, PLATE_CHECK_MATERIAL, nullptr);
    // The plate items and the material rows share one flag word, so their bits can be combined in
    // a single call.
    Print_Plate(&plate, list.File(), PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL | MATERIAL_ROW_BETA_W, 1, "p");
    const std::string text = list.Take();
    EXPECT_TRUE(Has(text, "Dicke t╬\\p╬r = 20.0 mm\n"));
    EXPECT_TRUE(Has(text, "Stahlgüte S235, Rechenparameter:\n"));
    EXPECT_TRUE(Has(text, "char. Streckgrenze f╬\\yp╬r = 235.0 N/mm², char. Zugfestigkeit f╬\\up╬r = 360.0 N/mm²\n"));
    EXPECT_TRUE(Has(text, "Kehlnähte ╗╬\\wp╬r = 0.80\n"));
}

TEST_F(MATERIAL_TEXTS, Material_by_thickness)
{
    STEEL_MATERIAL m;
    Reset_and_Check_Steel_Material(&m);
    // The grade changes after the check and is not checked again. The list still shows 355 and
    // 335, so the printer finds the strengths from the grade and not from those the check left for
    // S235.
    m.Grade_Index = 2;
    report_test::LIST_CAPTURE list;
    Print_Steel_Material_by_Thickness(&m, list.File(), 0, 0, "");
    const std::string text = list.Take();
    EXPECT_TRUE(Has(text, "Stahlgüte S355\n"));
    EXPECT_TRUE(Has(text, "t¾40mm╬r = 355.0 N/mm², f╬\\y,t¾80mm╬r = 335.0 N/mm², f╬\\y,t>80mm╬r = 335.0 N/mm²\n"));
}

TEST_F(MATERIAL_TEXTS, Countersunk_rivet_with_nut_side_depth)
{
    EC3_NAD_Version = 1;
    FASTENER f;
    Reset_Fastener(&f);
    f.Kind = FASTENER_RIVET;
    f.Plate.T = 17;
    f.Countersunk = 1;
    Check_Fastener(&f, nullptr, 0);
    // Set after the check, so that the printer sees exactly these depths. With 0 on one side, only
    // the nut side appears in the text.
    f.T_ks = 0, f.T_ms = 5;
    report_test::LIST_CAPTURE list;
    Print_Fastener(&f, -1, 0, list.File(), 0);
    const std::string text = list.Take();
    EXPECT_TRUE(Has(text, "Niet: Nietwerkstoff: USt 36\n")) << text;
    EXPECT_TRUE(Has(text, "Nietlochs d╬\\0╬r = 17.0 mm, Senkniet (t╬\\m,s╬r = 5.0 mm)\n")) << text;
}

TEST_F(MATERIAL_TEXTS, Bolt_descriptions)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    report_test::LIST_CAPTURE list;
    Print_Fastener(&f, 1, 0, list.File(), 0);
    std::string text = list.Take();
    EXPECT_TRUE(Has(text, "Schraube: Festigkeitsklasse 10.9, Schraubengröße M20, große Schlüsselweite (HV-Schraube), "
                          "vorgespannt (zur Info: Regelvorspannkraft F╬\\p,C╬r*\u00a0=\u00a00.7"))
        << text;
    // 0.7 · 900 · 244.8 N, bound to its name by no-break spaces so that the line does not wrap between them.
    EXPECT_TRUE(Has(text, "\u00a0=\u00a0154.2\u00a0kN)\n")) << text;
    EXPECT_TRUE(Has(text, "Gewinde in der Scherfuge\n"));

    f.Grade_Index = BOLT_CLASS_STAINLESS_70;
    // The class was changed by its index alone; the check brings the dependent fields into line
    // before they are printed.
    Check_Fastener(&f, nullptr, 0);
    Print_Fastener(&f, -1, FASTENER_PRINT_ELONGATION, list.File(), 1);
    text = list.Take();
    // A stainless class prints this sentence in place of a number, while class 8.8 below prints
    // 12.0 %.
    EXPECT_TRUE(Has(text, "Edelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n")) << text;
    EXPECT_FALSE(Has(text, "Bruchdehnung ¥"));

    f.Grade_Index = BOLT_CLASS_8_8;
    Check_Fastener(&f, nullptr, 0);
    Print_Fastener(&f, -1, FASTENER_PRINT_ELONGATION, list.File(), 1);
    EXPECT_TRUE(Has(list.Take(), "Bruchdehnung ¥╬\\ub╬r = 12.0 %\n"));
}

TEST_F(MATERIAL_TEXTS, User_size_with_a_wide_clearance)
{
    FASTENER f;
    Reset_Fastener_to_Defaults(&f);
    // A user size brings its own diameter, clearance and areas: 314.2 is π · 20² / 4. The
    // clearance of 3 mm exceeds the 2 mm of a standard M20, which the list then reports.
    f.User_Size = 1, f.D = 20, f.Clearance = 3, f.A = 314.2, f.A_s = 245;
    Check_Fastener(&f, nullptr, 0);
    report_test::LIST_CAPTURE list;
    Print_Fastener(&f, -1, 0, list.File(), 0);
    const std::string text = list.Take();
    EXPECT_TRUE(Has(text, "Schraubengröße nicht normiert")) << text;
    EXPECT_TRUE(Has(text, "normales Lochspiel (Nennlochspiel úd = 3.0 mm > 2.0 mm ")) << text;
    EXPECT_TRUE(Has(text, "Abmessungen:\n")) << text;
}

} // namespace
