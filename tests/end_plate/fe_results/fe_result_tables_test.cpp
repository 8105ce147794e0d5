#include "end_plate/fe_results/fe_result_tables.h"

#include "fe_results_fixture.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/verdict_marks.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

using namespace fe_results_test;

constexpr int Per_Combination = FE_Table_Wanted;
constexpr int Envelope = FE_Table_Wanted | FE_Table_Envelope | FE_Table_Envelope_2;

class FeResultTables : public ::testing::Test
{
  protected:
    std::string Tables(const END_PLATE_FE_RESULTS& r, int flags, int index = 0, int count = 1, int at_nodes = 1,
                       int intermediate = 0)
    {
        Write_End_Plate_Force_Tables(index, count, &r, flags, list.File(), at_nodes, 0, intermediate);
        return list.Take();
    }

    report_test::LIST_CAPTURE list;
};

TEST_F(FeResultTables, HeadingFollowsTheColumnsShown)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    Set_All_Nodes(r, 0, Node_u_z, 0.2);
    const int flags = Per_Combination | FE_Table_Deflection | FE_Table_Contact_Pressure | FE_Table_Plate_Utilisation;
    EXPECT_NE(Tables(r, flags).find("╬HVerformung der Stirnplatte\n"), std::string::npos);
    Set_All_Nodes(r, 0, Node_b_z, 0.5);
    EXPECT_NE(Tables(r, flags).find("╬HSchnittgrößen in der Stirnplatte\n"), std::string::npos);
    Set_All_Nodes(r, 0, Node_U_p, 0.4);
    const std::string text = Tables(r, flags);
    EXPECT_NE(text.find("╬HAusnutzung der Stirnplatte\n"), std::string::npos);
    EXPECT_NE(text.find("     u╬\\z╬r       b╬\\z╬r      U╬\\p╬r  \n"), std::string::npos);
    EXPECT_NE(text.find("\n5.5 19.4 19.6 37.5 37.5 37.5 37.5 37.5 45.5\n"), std::string::npos);
    EXPECT_EQ(Count_of(text, "\n 1     "), 1); // rows numbered from 1
}

TEST_F(FeResultTables, ColumnsNeedAValueAndAPlateTableNeedsAMainColumn)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 2, 5.0, 1, 0);
    Set_All_Nodes(r, 0, Node_u_z, 0.0009); // within 0.001: not present
    Set_All_Nodes(r, 0, Node_Sigma_x, 120.0);
    Set_All_Nodes(r, 0, Node_m_1, 4.0);
    const int flags = Per_Combination | FE_Table_Deflection | FE_Table_Stresses | FE_Table_Principal_Moments;
    EXPECT_EQ(Tables(r, flags), "");
    Set_All_Nodes(r, 0, Node_m_xx, 2.0);
    const std::string text = Tables(r, flags | FE_Table_Moments);
    EXPECT_EQ(text.find("u╬\\z"), std::string::npos);
    EXPECT_NE(text.find("     m╬\\xx╬r      m╬\\1╬r       ╠╬\\x╬r  "), std::string::npos);
    EXPECT_NE(text.find("m╬\\xx╬r: Momente;  m╬\\1╬r: Hauptschnittgrößen;  ╠╬\\x╬r: Spannungen"), std::string::npos);
}

TEST_F(FeResultTables, SmallestDeflectionIsMarkedOnlyWhenThePlateLiftsEverywhere)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 0);
    std::span<FE_NODE_VALUES> v = Combination_Node_Values(r, 0);
    const double lifting[] = {0.002, 0.5, 0.3, 0.3};
    for (int k = 0; k < 4; ++k)
        v[size_t(k)].U_z = lifting[k];
    const int flags = Per_Combination | FE_Table_Deflection;
    std::string text = Tables(r, flags);
    EXPECT_EQ(Count_of(text, "╬u"), 2); // smallest and largest
    v[0].U_z = 0.0005;
    text = Tables(r, flags);
    EXPECT_EQ(Count_of(text, "╬u"), 1);
    EXPECT_NE(text.find("╬u   0.500╬r"), std::string::npos);
}

TEST_F(FeResultTables, GoverningRowsTakeEachMarkOnce)
{
    // Node 1 holds the largest m_xx and the largest q_x: it takes the m_xx mark, the q_x mark goes to node 3.
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 0);
    std::span<FE_NODE_VALUES> v = Combination_Node_Values(r, 0);
    const double m_xx[] = {1.0, 9.0, 2.0, 2.0};
    const double q_x[] = {3.0, 20.0, 4.0, 19.9995};
    for (int k = 0; k < 4; ++k) {
        v[size_t(k)].M_xx = m_xx[k];
        v[size_t(k)].Q_x = q_x[k];
    }
    const std::string text = Tables(r, Per_Combination | FE_Table_Moments | FE_Table_Shear | FE_Table_Governing_Rows);
    // Node 1: minimum m_xx; node 2: maximum m_xx; node 4: maximum q_x; node 3 holds no mark of its own.
    EXPECT_NE(text.find("\n 1     "), std::string::npos);
    EXPECT_NE(text.find("\n 2     "), std::string::npos);
    EXPECT_EQ(text.find("\n 3     "), std::string::npos);
    EXPECT_NE(text.find("\n 4     "), std::string::npos);
    EXPECT_EQ(Count_of(text, " 0 0 0 0 0 0 0 2"), 0); // few rows, few columns: one page column
}

// The page sets a table's columns apart where two blanks stand between figures; one blank joins them into one field.
// Shear forces reach four digits and a sign at a bolt ("-1838.01" beside "62.08" once read "62.08 -1838.01"), in every
// table of nodes or elements, per combination or as the envelope.
TEST_F(FeResultTables, ShearForceColumnsKeepTheirWidestFiguresApart)
{
    const auto set = [](FE_NODE_VALUES& v) {
        v.M_xx = v.M_xy = -1234.56;
        v.Q_x = -1693.89;
        v.Q_y = -1838.01;
        v.U_p = 0.5;
    };
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 0);
    for (FE_NODE_VALUES& v : Combination_Node_Values(r, 0))
        set(v);
    for (FE_NODE_RESULT& node : r.Node_Results) {
        node.Envelope = Combination_Node_Values(r, 0)[0];
        set(node.Envelope);
    }
    const std::string tables[] = {Tables(r, Per_Combination | FE_Table_Moments | FE_Table_Shear),
                                  Tables(r, Envelope | FE_Table_Plate_Utilisation, -1, 2)};
    for (std::string text : tables) {
        for (const char* markup : {"╬u", "╬r"}) {
            for (std::size_t at = text.find(markup); at != std::string::npos; at = text.find(markup, at))
                text.erase(at, std::strlen(markup));
        }
        EXPECT_NE(text.find("-1693.89"), std::string::npos) << text;
        EXPECT_EQ(text.find(" -1234.56 -1693.89"), std::string::npos) << text;
        EXPECT_EQ(text.find(" -1693.89 -1838.01"), std::string::npos) << text;
    }
}

TEST_F(FeResultTables, GoverningRowsKeepTheLargestPlasticStrainAndSectionUtilisation)
{
    // m_xx puts its minimum on node 1 and its maximum on node 2; the largest ε_pl lies at node 4 and the largest
    // Ð_pl at node 3. The compact table must list all four, though the plastic cells are never underlined.
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 0);
    std::span<FE_NODE_VALUES> v = Combination_Node_Values(r, 0);
    const double m_xx[] = {1.0, 9.0, 2.0, 2.0};
    const double eps_pl[] = {0.5, 1.0, 0.5, 12.5};
    const double xi_pl[] = {0.2, 0.3, 0.95, 0.4};
    for (int k = 0; k < 4; ++k) {
        v[size_t(k)].M_xx = m_xx[k];
        v[size_t(k)].Eps_pl = eps_pl[k];
        v[size_t(k)].U_pl = xi_pl[k];
    }
    const int flags = Per_Combination | FE_Table_Moments | FE_Table_Plastic_Strain | FE_Table_Plastic_Section |
                      FE_Table_Governing_Rows;
    const std::string text = Tables(r, flags);
    for (const char* row : {"\n 1     ", "\n 2     ", "\n 3     ", "\n 4     "}) {
        EXPECT_NE(text.find(row), std::string::npos) << row << text;
    }
    EXPECT_EQ(text.find("╬u  12.500╬r"), std::string::npos); // the cell itself stays plain
}

TEST_F(FeResultTables, LongOrWideTablesMayBreakIntoPageColumns)
{
    struct CASE
    {
        int nx, ny;        // governing rows are 2 per column here
        bool many_columns; // 7 value columns instead of 6
        int lines;
    };
    const CASE cases[] = {{15, 1, false, 0}, {15, 1, true, 1}};
    for (const CASE& c : cases) {
        END_PLATE_FE_RESULTS r = Make_Results(c.nx, c.ny, 5.0, 1, 0);
        int flags = Per_Combination | FE_Table_Governing_Rows | FE_Table_Moments | FE_Table_Shear;
        std::span<FE_NODE_VALUES> v = Combination_Node_Values(r, 0);
        for (size_t k = 0; k < v.size(); ++k) {
            v[k].M_xx = v[k].M_yy = v[k].M_xy = v[k].Q_x = v[k].Q_y = double(k + 1);
            v[k].B_z = v[k].U_z = c.many_columns ? 0.5 : 0.0;
        }
        if (c.many_columns)
            flags |= FE_Table_Contact_Pressure | FE_Table_Deflection;
        EXPECT_EQ(Count_of(Tables(r, flags), " 0 0 0 0 0 0 0 2"), c.lines) << c.many_columns;
    }
    END_PLATE_FE_RESULTS all_rows = Make_Results(15, 1, 5.0, 1, 0);
    Set_All_Nodes(all_rows, 0, Node_u_z, 0.3);
    EXPECT_EQ(Count_of(Tables(all_rows, Per_Combination | FE_Table_Deflection), " 0 0 0 0 0 0 0 2"), 1);
}

TEST_F(FeResultTables, EnvelopeLeavesOutRecordsWithoutValues)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 2);
    for (FE_NODE_RESULT& node : r.Node_Results) {
        node.Envelope = Combination_Node_Values(r, 0)[0];
        node.Envelope.U_p = 0.5;
        node.Envelope.M_xx = 3.0;
    }
    // A node that no combination entered keeps the start values of its envelope.
    FE_NODE_VALUES& untouched = r.Node_Results[2].Envelope;
    untouched = FE_NODE_VALUES{};
    untouched.U_z = untouched.M_xx = untouched.B_z = -1e20;
    r.Node_Results[3].Envelope.U_p = 1.2;
    for (BOLT_RESULT& bolt : r.Bolt_Results) {
        bolt.Envelope.Flags = FE_VALUES_PRESENT;
        bolt.Envelope.U_s = 0.3;
        bolt.Envelope.F_t = 40.0;
    }
    r.Bolt_Results[1].Envelope = BOLT_VALUES{};
    r.Bolt_Results[1].Envelope.F_t = -1e20;
    const std::string text = Tables(r, Envelope | FE_Table_Plate_Utilisation | FE_Table_Bolt_Utilisation, -1, 3);
    EXPECT_EQ(text.find("e+20"), std::string::npos);
    EXPECT_EQ(text.find("100000000000000000000"), std::string::npos);
    EXPECT_NE(text.find("Maximale Ausnutzung der Stirnplatte aus 3 Lk: max U╬\\p╬r╬H mit Zugehörigen"),
              std::string::npos);
    EXPECT_EQ(text.find("\n 3     "), std::string::npos);
    EXPECT_NE(text.find("\n 4     "), std::string::npos);
    EXPECT_NE(text.find(std::string(" ") + Get_Red_Colour_Markup() + "╬H> 1╬r"), std::string::npos);
    const std::string bolts = text.substr(text.find("Maximale Ausnutzung der Schrauben"));
    EXPECT_NE(bolts.find("\n 1     "), std::string::npos);
    EXPECT_EQ(bolts.find("\n 2     "), std::string::npos); // the bolt without values
    EXPECT_NE(text.find("x,y: Knotenkoordinaten;  u╬\\z╬r"), std::string::npos);
}

TEST_F(FeResultTables, RowMarksFollowTheAcceptedExcess)
{
    // Two bolts of the envelope table: U_s = 1.040 lies within 1 + 5 % = 1.05 and holds, as the check lines say
    // "1.040  ≤  1 + 5% Toleranz  ok"; U_s = 1.051 lies above 1.05 and stays exceeded. Without a tolerance both are.
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 2);
    const double u_s[] = {1.040, 1.051};
    for (size_t b = 0; b < 2; ++b) {
        r.Bolt_Results[b].Envelope.Flags = FE_VALUES_PRESENT;
        r.Bolt_Results[b].Envelope.U_s = u_s[b];
    }
    const std::string red = Get_Red_Colour_Markup(), reset = Get_Colour_Reset_Markup();
    // The row of bolt 1 ends in the plain value and the short tolerance form; bolt 2 in the red value and "> 1".
    const std::string held = "   ---     ---     ---     1.040 \xF3 1+5%\n";
    const std::string exceeded =
        "   ---     ---     ---   " + red + "╬u  1.051╬r" + reset + " " + red + "╬H> 1╬r" + reset + "\n";
    {
        const ACCEPTED_EXCESS_SCOPE five_per_cent(5.0);
        const std::string text = Tables(r, Envelope | FE_Table_Bolt_Utilisation, -1, 1);
        EXPECT_NE(text.find(held), std::string::npos) << text;
        EXPECT_NE(text.find(exceeded), std::string::npos) << text;
    }
    const std::string text = Tables(r, Envelope | FE_Table_Bolt_Utilisation, -1, 1);
    EXPECT_EQ(Count_of(text, red + "╬H> 1╬r"), 2);
    EXPECT_EQ(text.find("1+5%"), std::string::npos);
}

// A plastic bolt's column of tension holds max(U_t, U_tp), the larger of its own tension and punching, which the
// combination's list gives apart as U_t and U_tp: the column is named for what it holds, not as punching alone.
TEST_F(FeResultTables, TheBoltTensionColumnIsNamedForWhatItHolds)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 1);
    r.Bolt_Results[0].Envelope.Flags = FE_VALUES_PRESENT;
    r.Bolt_Results[0].Envelope.U_t = 0.899;
    r.Bolt_Results[0].Envelope.U_s = 0.899;
    for (const int plastic : {0, 1}) {
        Write_End_Plate_Force_Tables(-1, 1, &r, Envelope | FE_Table_Bolt_Utilisation, list.File(), 1, plastic, 0);
        const std::string text = list.Take();
        const char* column = plastic != 0 ? "  U╬\\t,tp╬r " : "   U╬\\tp╬r  ";
        const char* legend =
            plastic != 0 ? "U╬\\t,tp╬r = max(U╬\\t╬r, U╬\\tp╬r): Ausnutzung aus Zug der Schraube und Durchstanzen"
                         : "U╬\\tp╬r: Ausnutzung aus Zug/Durchstanzen";
        EXPECT_NE(text.find(column), std::string::npos) << plastic << "\n" << text;
        EXPECT_NE(text.find(legend), std::string::npos) << plastic << "\n" << text;
        EXPECT_EQ(text.find(plastic != 0 ? "U╬\\tp╬r:" : "U╬\\t,tp"), std::string::npos) << plastic << "\n" << text;
    }
}

TEST_F(FeResultTables, EnvelopeTablesNeedAUtilisationOfOneHundredth)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 1);
    for (FE_NODE_RESULT& node : r.Node_Results) {
        node.Envelope.Flags = FE_VALUES_PRESENT;
        node.Envelope.U_p = 0.009;
    }
    r.Bolt_Results[0].Envelope.Flags = FE_VALUES_PRESENT;
    r.Bolt_Results[0].Envelope.U_s = 0.009;
    EXPECT_EQ(Tables(r, Envelope | FE_Table_Plate_Utilisation | FE_Table_Bolt_Utilisation, -1, 2), "");
    EXPECT_EQ(Tables(r, Envelope | FE_Table_Plate_Utilisation, -1, 0), "");
}

TEST_F(FeResultTables, BoltColumnsMarkTheGoverningBolt)
{
    END_PLATE_FE_RESULTS r = Make_Results(1, 1, 5.0, 1, 2);
    std::span<BOLT_VALUES> b = Combination_Bolt_Values(r, 0);
    b[0].F_t = 30.0;
    b[1].F_t = 45.0;
    std::string text = Tables(r, Per_Combination | FE_Table_Bolt_Force);
    EXPECT_NE(text.find("╬HZugkraft in den Schrauben╬r"), std::string::npos);
    EXPECT_NE(text.find(" ╬u   45.00╬r"), std::string::npos);

    b[0].U_wt = 1.2;
    b[0].Eps_wt = 0.8;
    b[0].W_t = 0.3;
    b[0].U_s = 0.7;
    text = Tables(r, Per_Combination | FE_Table_Bolt_Force | FE_Table_Bolt_Strain | FE_Table_Bolt_Utilisation);
    EXPECT_NE(text.find("╬HAusnutzung der Schrauben╬r"), std::string::npos);
    EXPECT_EQ(text.find("╬u   45.00╬r"), std::string::npos); // U_s marks the governing bolt instead
    EXPECT_NE(text.find(std::string(Get_Red_Colour_Markup()) + "╬H  1.200 ╬r"), std::string::npos);
    EXPECT_EQ(text.find("> 1"), std::string::npos); // U_s stays below 1
    EXPECT_NE(text.find("     mm       kN       %  "), std::string::npos);
}

TEST_F(FeResultTables, ElementTablesCarryTheirTitleInTheBlock)
{
    END_PLATE_FE_RESULTS r = Make_Results(2, 1, 5.0, 1, 0);
    for (FE_ELEMENT_VALUES& v : Combination_Element_Values(r, 0)) {
        v.M_xx = 2.0;
        v.U_p = 0.6;
    }
    Combination_Element_Values(r, 0)[1].Flags |= FE_VALUES_NOT_CHECKED;
    const std::string text = Tables(r, Per_Combination | FE_Table_Moments | FE_Table_Plate_Utilisation, 0, 1, 0);
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 0\n ╬HAusnutzung der Stirnplatte\n1 1 -1 -1 6"), std::string::npos);
    EXPECT_NE(text.find("\n4.5 18.4 18.6 27.5 27.5 27.5\n"), std::string::npos);
    EXPECT_NE(text.find("\n 1      25.0   25.0"), std::string::npos);
    EXPECT_EQ(text.find("\n 2   "), std::string::npos); // without plate material
}

} // namespace
