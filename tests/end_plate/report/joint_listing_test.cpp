// The input echo of the joint as it stands in the list file.

#include "end_plate/model/end_plate_fixture.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/joint_listing.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

class JOINT_LISTING : public END_PLATE_TEST
{
  protected:
    std::string List_Text(const std::function<void(std::FILE*)>& write)
    {
        const std::string path = scratch.File("listing.oli");
        std::FILE* file = std::fopen(path.c_str(), "w");
        write(file);
        std::fclose(file);
        return test_support::Read_File(path);
    }
};

// The all-round weld follows the profile's outline: the list gives its throat, not the record's weld length,
// which no check uses.
TEST_F(JOINT_LISTING, The_All_Round_Weld_Shows_No_Length_It_Does_Not_Use)
{
    auto joint = Default_Joint();
    joint->Check_Welds = 1;
    joint->Weld_Layout = WELD_ALL_ROUND;
    joint->Weld.Throat = 4.0;
    joint->Weld.Length = 130.0;
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("Träger-Stirnplatte: umlaufende Kehlnaht, Nahtdicke a = 4.0 mm\n"), std::string::npos);
    EXPECT_EQ(text.find("Nahtlänge"), std::string::npos);
}

// The contact share the list names is the one the weld check takes: at most 75 % of the compression.
TEST_F(JOINT_LISTING, The_Contact_Share_Is_The_One_The_Weld_Check_Uses)
{
    auto joint = Default_Joint();
    joint->Check_Welds = 1;
    joint->Contact_Fraction = 0.9;
    std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("75% der Druckspannung wird über Kontakt abgetragen (eingegeben 90%, höchstens 75%)\n"),
              std::string::npos)
        << text;
    joint->Contact_Fraction = 0.5;
    text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("50% der Druckspannung wird über Kontakt abgetragen\n"), std::string::npos) << text;
}

// The default beam, a hollow section, is heated on all sides: its joint takes the beam's temperature (EN 1993-1-2,
// D.3(2)), and the list says why the ratio is 1.
TEST_F(JOINT_LISTING, A_Joint_Without_A_Floor_Says_Why_It_Takes_The_Beams_Temperature)
{
    auto joint = Default_Joint();
    joint->Design_Situation = SITUATION_FIRE;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("Abminderungsfaktor f╬\\░╬r = 1.000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Träger ohne Decke, oben beflammt: Anschluss mit der Temperatur des Trägers"),
              std::string::npos)
        << text;
}

TEST_F(JOINT_LISTING, Default_Joint_Names_Plate_Beam_Bolts_and_Method)
{
    auto joint = Default_Joint();
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("╬HVerbindung"), std::string::npos);
    EXPECT_NE(text.find("Stirnplatte (rechteckig): "), std::string::npos);
    EXPECT_NE(text.find("Träger: "), std::string::npos);
    EXPECT_NE(text.find("QR 60"), std::string::npos);
    EXPECT_NE(text.find("Trägerprofil mittig auf der Stirnplatte"), std::string::npos);
    EXPECT_NE(text.find("x╬\\s╬r = 60.0 mm, y╬\\s╬r = 60.0 mm"), std::string::npos);
    EXPECT_NE(text.find("gleichmäßige Anordnung der Schrauben, 2 vertikale und 2 horizontale Reihen"),
              std::string::npos);
    EXPECT_NE(text.find("Randabstände oben, unten e╬\\o╬r = e╬\\u╬r = 20.0 mm,  Schraubenabstände p╬\\y╬r = 80.0 mm"),
              std::string::npos);
    EXPECT_NE(text.find("Schnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise"), std::string::npos);
    EXPECT_NE(text.find("Nachweis der Schrauben, die Abstände werden überprüft"), std::string::npos);
    // A regular arrangement lists its coordinates only with the extra information.
    EXPECT_EQ(text.find("Koordinaten der Schraubenachsen"), std::string::npos);
    EXPECT_NE(List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 1); }).find("x╬\\4╬r = 100.0 mm"),
              std::string::npos);

    // Rows of spacings of their own are not "gleichmäßig".
    joint->Distribute_Evenly = 0;
    const std::string uneven = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_EQ(uneven.find("gleichmäßige Anordnung"), std::string::npos);
    EXPECT_NE(uneven.find("regelmäßige Anordnung der Schrauben, 2 vertikale und 2 horizontale Reihen"),
              std::string::npos);
}

TEST_F(JOINT_LISTING, The_Preload_Is_Marked_by_the_Rule_of_the_Check)
{
    // Elastic M10 8.8: F_t,Rk = 0.9 · 800 · 58 = 41.76 kN, F_t,Rd = 41.76 / 1.25 = 33.41 kN. The geometry check keeps
    // the preload below F_t,Rk; a preload of 35 kN passes it, and the listing marked it red "≥ F_t,Rk" because it
    // compared with F_t,Rd.
    auto joint = Default_Joint();
    joint->Plastic_Bolts = 0;
    joint->Template_Preload_Auto = 0;
    joint->Template_Preload = 35000.0;
    ASSERT_EQ(Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0), 0);
    ASSERT_NEAR(joint->Template_Ft_Rd, 41760.0, 1e-6);
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("Vorspannkraft der Schrauben F╬\\p,C╬r = 35.0 kN  <  F╬\\t,Rk╬r"), std::string::npos) << text;
}

// A slip-resistant M10 10.9 (A_s = 58 mm²) with γ_M7 = 1.1: the bolts keep their own tension resistance,
// F_t,Rd = 0.9 · 1000 · 58/1.25 = 41.76 kN and F_t,Rk = 0.9 · 1000 · 58 = 52.2 kN, not the design preload
// F_p,Cd = 0.7 · 1000 · 58/1.1 = 36.9 kN; plastic: F_t,f = 0.95 · 41.76 = 39.7 kN. The list names what it takes.
TEST_F(JOINT_LISTING, A_Slip_Resistant_Bolt_Lists_Its_Own_Tension_Resistance)
{
    for (const int plastic : {0, 1}) {
        auto joint = Default_Joint();
        joint->Plastic_Bolts = plastic;
        joint->Plastic_Bolts_Auto = 0;
        joint->Bolt_Utilisation_Factor = 0.95;
        joint->Bolt_Template.Grade_Index = BOLT_CLASS_10_9;
        joint->Bolt_Template.Preloadable = 1;
        joint->Bolt_Template.Slip_Resistant = 1;
        joint->Template_Preload_Auto = 0;
        joint->Template_Preload = 20000.0;
        joint->Partial_Factors.Use_Eurocode_Values = 0;
        joint->Partial_Factors.Gamma_M7 = 1.1;
        joint->Gamma_Bolt_Used = 1.25; // as the recalculation sets it
        ASSERT_EQ(Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0), 0);
        const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
        const char* expected = plastic != 0 ? "= 39.7 kN, f╬\\t,f╬r = 0.950, F╬\\t,Rd╬r = (k╬\\2"
                                            : "Zugtragfähigkeit der Schrauben F╬\\t,Rd╬r = 41.8 kN, Vorspannkraft";
        EXPECT_NE(text.find(expected), std::string::npos) << plastic << text;
        EXPECT_NE(text.find(plastic != 0 ? "  <  F╬\\t,f╬r" : "  <  F╬\\t,Rk╬r"), std::string::npos) << text;
        EXPECT_EQ(text.find("p,Cd"), std::string::npos) << text;
    }
}

TEST_F(JOINT_LISTING, The_Effective_Elongation_Is_Printed_As_It_Is_Formed)
{
    // 10.9: ε_ub = 9 %, f_t,ε = 0.25: ε_t,f = 2.25 %, which one decimal printed as "2.2%" (rounding half to even).
    auto joint = Default_Joint();
    joint->Plastic_Bolts = 1;
    joint->Bolt_Template.Grade_Index = BOLT_CLASS_10_9;
    ASSERT_EQ(Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0), 0);
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("¥╬\\ub╬r = 2.25%, f╬\\t,¥╬r = 0.250"), std::string::npos) << text;
}

TEST_F(JOINT_LISTING, Free_Bolts_of_Their_Own_Get_the_Value_and_Data_Tables)
{
    auto joint = Default_Joint();
    joint->Bolt_Arrangement = BOLTS_FREE;
    joint->Uniform_Bolts = 0;
    joint->Uniform_Bolts_Used = 0;
    const std::string text = List_Text([&](std::FILE* f) { Write_Joint_Listing(*joint, f, 1, 0); });
    EXPECT_NE(text.find("c╬\\f╬r: Federsteifigkeit der Schraube (FEM)"), std::string::npos);
    EXPECT_NE(text.find("\n 4   "), std::string::npos);

    // Without user strengths or sizes the data table has the columns FK, TP, Senk and Schlüss only.
    const std::string table =
        List_Text([&](std::FILE* f) { Write_Bolt_Data_Table(*joint, f, BOLT_TABLE_OUTPUT_LIST); });
    EXPECT_NE(table.find("        FK     TP    Senk Schlüss\n"), std::string::npos);
    EXPECT_NE(table.find(" 1       8.8   M10   nein   groß \n"), std::string::npos);
    EXPECT_EQ(table.find("Lochsp"), std::string::npos);
}

TEST_F(JOINT_LISTING, Point_Table_Lists_the_Corners)
{
    OUTLINE_POLYGON polygon;
    EXPECT_TRUE(List_Text([&](std::FILE* f) { Write_Point_Table(polygon, "p", f); }).empty());
    polygon.Count = 3;
    polygon.Points[1] = {120.0, 0.0};
    polygon.Points[2] = {60.0, 95.5};
    const std::string text = List_Text([&](std::FILE* f) { Write_Point_Table(polygon, "of", f); });
    EXPECT_NE(text.find("x╬\\of ╬r"), std::string::npos);
    EXPECT_NE(text.find("\n 3      60.0   95.5"), std::string::npos);
}

} // namespace
