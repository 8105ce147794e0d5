// The EN 1990, EN 1992 and EN 1995 tables of the annex output, and the switches that
// pick their rows.

#include "host/print/list_reader.h"
#include "host/system/current_object.h"
#include "standards/annex/nad_ec0_output.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec2_groups.h"
#include "standards/annex/nad_ec2_output.h"
#include "standards/annex/nad_ec5.h"
#include "standards/annex/nad_ec5_output.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_record.h"

#include "nad_environment.h"
#include "nad_stream.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

using nad_test::NAD_FIXTURE;
using test_support::Write_File;

namespace {

// Adds a selectable program to the annex fixture. The tables printed depend on the program number
// and on the "#NADS" content of its definition file, so a test calls Define_Program before
// printing; without it no program is selected and all groups are printed.
class NadTables : public NAD_FIXTURE
{
  protected:
    void TearDown() override
    {
        // The current object is global; without this reset the next test would still run as the
        // last program chosen here.
        Set_Current_Object(CURRENT_OBJECT{});
        NAD_FIXTURE::TearDown();
    }

    /// Runs as program `application` with the given "#NADS" line content.
    void Define_Program(int application, const std::string& nads)
    {
        // Definitions already read are dropped first, because a test may give the same program new
        // content, as the switch test does with 114.
        Reset_Program_Definitions();
        std::filesystem::create_directories(Exec() / "prog");
        // Program 114 with " 4" gives prog/APP114.DEF starting with "#NADS 4". Content that starts
        // with -1 carries its own line end and goes on in the next line.
        Write_File(Exec() / "prog" / ("APP" + std::to_string(application) + ".DEF"),
                   "#NADS" + nads + "\n#NAME\n\xAEprog\xAF\n");
        Run_As(application);
    }

    static void Run_As(int application)
    {
        CURRENT_OBJECT object;
        object.Application_Number = application;
        Set_Current_Object(object);
    }

    // Takes any callable that accepts the stream pointer and drops its result; a test that needs
    // the return value calls the print function directly.
    template <typename PRINT>
    static std::string Printed(PRINT print)
    {
        auto stream = nad_test::Empty_Stream();
        print(stream.get());
        return nad_test::Text_of(stream.get());
    }
};

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    // The search goes on one character after each hit, so overlapping hits count as well: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// One character per switch, so a failed comparison shows which switches differ. Any value other
// than 0 counts as on.
std::string Switched_On()
{
    std::string on;
    for (int n = 0; n < EC2_GROUP_COUNT; ++n) {
        on += NAD_EC2_Groups[n] != 0 ? '1' : '0';
    }
    return on;
}

/// The switch string with the given switches on.
std::string Switches(std::initializer_list<int> on)
{
    // Index n is the position in the string, so {0, 2} gives "101" followed by zeros. The numbers
    // must lie below EC2_GROUP_COUNT, as s[n] is not checked.
    std::string s(EC2_GROUP_COUNT, '0');
    for (int n : on) {
        s[n] = '1';
    }
    return s;
}

} // namespace

TEST_F(NadTables, ConcreteSwitchesFollowTheProgram)
{
    Select_NAD_EC2_Groups();
    EXPECT_EQ(Switched_On(), std::string(EC2_GROUP_COUNT, '1')) << "no program selected";

    struct CASE
    {
        int Application;
        std::string Nads;
        std::string Expected;
    };
    // The first three cases share " 4" and differ only in the program number, which alone changes
    // the result. In the last two the explicit string accounts for switch 0, while the number adds
    // 30 for program 77 and 31 for program 114.
    const CASE cases[] = {
        {999, " 4", Switches({0, 2, 30})},
        {114, " 4", Switches({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31})},
        {56, " 4", Switches({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30})},
        // An explicit string: a 1 and thirty zeros, the buildings through the number.
        {77, "-1\n 1 1 1" + std::string(30, '0') + " 1 1 1 1 1 1 1", Switches({0, 30})},
        {114, "-1\n 1 1 1" + std::string(30, '0') + " 1 1 1 1 1 1 1", Switches({0, 31})},
    };
    for (const CASE& c : cases) {
        Define_Program(c.Application, c.Nads);
        // The switches still hold the result of the case before, or all ones in the first pass. A
        // selection that set switches without clearing the others would fail here.
        Select_NAD_EC2_Groups();
        EXPECT_EQ(Switched_On(), c.Expected) << c.Application << " #NADS" << c.Nads;
    }
}

TEST_F(NadTables, ConcreteTablesWithEveryRule)
{
    // No program is selected, so every switch is on and the building, fire and bridge tables all
    // appear.
    const std::string text = Printed(Print_NAD_EC2_Parameters);
    EXPECT_TRUE(Has(text, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 1\n EN 1992-1-2 (EC 2, Brandfall)\n"));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 1\n EN 1992-2 (EC 2, Betonbrücken)\n"));
    // One column heading for each of the three tables.
    EXPECT_EQ(Count(text, " Kapitel      Wert                          Bedeutung\n"), 3);
    // EN 1992-1-1 2.4.2.4(1) and 9.2.1.2/9.2.1.4: recommended γc, γs, β1 and β2.
    EXPECT_TRUE(Has(text, "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende "
                          "Bemessungssituation\n"));
    EXPECT_TRUE(Has(text, " 9.2.1.2(1)   ╗╬\\1╬r = 0.15                     Mindeststützmomente"));
    EXPECT_TRUE(Has(text, " 9.2.1.4(1)   ╗╬\\2╬r = 0.25                     Verankerung"));
    EXPECT_TRUE(Has(text, " 12.6.3(2)    "));
    EXPECT_TRUE(Has(text, " 6.2.2(101)   C╬\\Rd,c╬r = "));
    EXPECT_TRUE(Has(text, " 6.4.2.2(2)   k╬\\m╬r = "));
    // Every table that is opened must also be closed.
    EXPECT_EQ(Count(text, "#SHOWTABLE"), Count(text, "#END_OF_TEXT"));
}

TEST_F(NadTables, ConcreteFormChoices)
{
    // A reference to the active annex itself: what is set here is what the table prints, without
    // any file.
    NAD_EC2& b = *Get_NAD_EC2();
    b.Rules_Flag = 1;
    // Together with the rules flag, the formula form prints a reference to the German annex in
    // place of a number.
    b.Lambda_lim_Form = EC2_FORM_FORMULA;
    b.As_min_Beams_Form = EC2_FORM_VALUE;
    b.As_min_Beams = 2.5;
    b.As_min_Columns_Form = EC2_FORM_FORMULA;
    b.As_min_Columns = 0.15;
    // With 0 there is no lower bound, so the row for columns ends after its first line.
    b.As_min_Columns_Lower = 0;
    std::string text = Printed(Print_NAD_EC2_Building_Table);
    EXPECT_TRUE(Has(text, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert der Schlankheit für "
                          "Einzeldruckglieder\n"));
    EXPECT_TRUE(Has(text, " 9.2.1.1(1)   A╬\\s,min╬r = 2.50  cm²            Mindestbewehrung für Balken und "
                          "Platten [cm²]\n"));
    EXPECT_TRUE(Has(text, " 9.5.2(2)     A╬\\s,min╬r = 0.150 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen "
                          "[cm²]\n"));

    // From here the choices are turned round: the slenderness limit becomes a plain value, 25
    // printed as 25.00, and the minimum for beams becomes a formula.
    b.Lambda_lim_Form = EC2_FORM_VALUE;
    b.Lambda_lim = 25;
    // A lower bound above 0 adds a second line to the row, and the description moves down to that
    // line.
    b.As_min_Columns_Lower = 0.002;
    b.Rules_Flag = 0;
    b.As_min_Beams_Form = EC2_FORM_FORMULA;
    // In the formula form this number is the factor before f_ctm/f_yk, no longer an area in cm² as
    // the 2.5 before.
    b.As_min_Beams = 0.26;
    text = Printed(Print_NAD_EC2_Building_Table);
    EXPECT_TRUE(Has(text, " 5.8.3.1(1)   ┼╬\\lim╬r = 25.00                  Grenzwert"));
    EXPECT_TRUE(Has(text, "N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 A╬\\c╬r             Mindestbewehrung für "
                          "Stützen [cm²]\n"));
    EXPECT_TRUE(Has(text, " 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
                          "                     ‗ 0.0013 b╬\\t╬r d          Mindestbewehrung"));
}

TEST_F(NadTables, TimberTablesFollowTheProgram)
{
    // Turns off the rows that belong to the German rules; the check for "Gipskarton" depends on
    // it.
    Get_NAD_EC5()->Rules_Flag = 0;
    std::string text = Printed(Print_NAD_EC5_Parameters);
    EXPECT_TRUE(Has(text, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n"));
    EXPECT_TRUE(Has(text, " ständig und vorübergehend   Vollholz           1.30\n"));
    EXPECT_TRUE(Has(text, " ständig    0.60  0.60  0.50\n"));
    EXPECT_TRUE(Has(text, " k╬\\def╬r =     0.60  0.80  2.00\n"));
    EXPECT_TRUE(Has(text, " w╬\\inst╬r         l/300    l/150\n"));
    EXPECT_TRUE(Has(text, " k╬\\shape╬r = 1 + 0.15 h/b, jedoch maximal 2.00\n"));
    EXPECT_TRUE(Has(text, " Tab. 2.3     └╬\\M╬r = 1.30                     Vollholz\n"));
    EXPECT_TRUE(Has(text, "              └╬\\M╬r = 1.25                     Nagelplatten\n"));
    EXPECT_FALSE(Has(text, "Gipskarton")) << "only under the German annex's rules";
    // The factor could appear both in its own group and in the clause list. With all groups on it
    // must still appear just once.
    EXPECT_EQ(Count(text, " Rissfaktor k╬\\cr╬r"), 1) << "printed once, in its own group";

    Define_Program(242, " 32");
    text = Printed(Print_NAD_EC5_Parameters);
    EXPECT_TRUE(Has(text, "Materialsicherheitsbeiwerte"));
    EXPECT_TRUE(Has(text, "k╬\\shape╬r"));
    EXPECT_FALSE(Has(text, " Kapitel "));

    // The same "#NADS" content as for program 242 but a different selection: this program gets the
    // clause list and loses the material factors, which 242 has the other way round.
    Define_Program(73, " 32");
    text = Printed(Print_NAD_EC5_Parameters);
    EXPECT_FALSE(Has(text, "Materialsicherheitsbeiwerte"));
    EXPECT_TRUE(Has(text, "Ausgewählte Nachweisparameter")) << "the clause list is a table group";
    EXPECT_TRUE(Has(text, " Kapitel      Wert                          Bedeutung\n"));
    EXPECT_EQ(Count(text, " Rissfaktor k╬\\cr╬r"), 1) << "the clause list states k_cr";
}

TEST_F(NadTables, TimberAnnexRules)
{
    NAD_EC5& b = *Get_NAD_EC5();
    b.Rules_Flag = 1;
    // The German rule prints separate lines for softwood and hardwood. They replace the common
    // line for solid and glued laminated timber, hence the check that it is absent.
    b.Crack_Method = EC5_CRACK_GERMAN_RULE;
    b.Net_Deflection_Combination = EC5_QUASI_PERMANENT;
    b.NA20 = 1;
    const std::string text = Printed(Print_NAD_EC5_Parameters);
    EXPECT_TRUE(Has(text, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n k╬\\cr╬r = 0.67       für Laubholz\n"));
    EXPECT_FALSE(Has(text, "für Voll- und Brettschichtholz"));
    EXPECT_TRUE(Has(text, " quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n"));
    EXPECT_TRUE(Has(text, "              └╬\\M╬r = 1.30                     Gipskarton, etc.\n"));
    EXPECT_TRUE(Has(text, " 3.1.3        Tabelle NA.4 nicht anwenden   Modifikationsbeiwerte\n\n"));
    EXPECT_TRUE(Has(text, " 9.2.4.2      Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln\n (NA.20)  \n"));
    EXPECT_TRUE(Has(text, " 9.2.4.2      Keine Erhöhung der char. Tragf.\n (NA.21)  \n"));
}

TEST_F(NadTables, LoadFactorTables)
{
    auto stream = nad_test::Empty_Stream();
    // Called directly because the return value matters: 1 when the bridge part is printed, 0 when
    // it is left out, as for program 77 further down.
    EXPECT_EQ(Print_NAD_EC0_Parameters(stream.get()), 1);
    const std::string text = nad_test::Text_of(stream.get());
    // EN 1990 Table A1.2(B) and A1.1 for buildings, the built-in values of the annex.
    EXPECT_TRUE(Has(text, " Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n"));
    EXPECT_TRUE(Has(text, " ständige Lasten                    1.35  1.00\n"));
    EXPECT_TRUE(Has(text, " veränderliche Lasten               1.50  0.00\n"));
    EXPECT_TRUE(Has(text, " außergewöhnliche Einwirkungen      1.00  1.00\n"));
    EXPECT_EQ(Count(text, " außergewöhnliche Einwirkungen "), 1) << "accidental table only";
    EXPECT_TRUE(Has(text, " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30\n"));
    EXPECT_TRUE(Has(text, " Lagerräume                         E      1.00  0.90  0.80  0.80\n"));
    EXPECT_TRUE(Has(text, " Schienenverkehr Lastgruppe 11 bis 31   1.45  0.00\n"));
    EXPECT_TRUE(Has(text, " LM 71                               0.80   a    0.00\n"));
    EXPECT_TRUE(
        Has(text, " Horizontaler Erddruck infolge       0.80   a    0.00\n Überschreitung der Verkehrslasten "));
    EXPECT_TRUE(Has(text, " F╬\\W╬/**   ╬r" + std::string(29, ' ') + "1.00  0.00  0.00\n"));
    EXPECT_TRUE(Has(text, " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"));
    EXPECT_FALSE(Has(text, "Nationale Anhänge zu den Eurocodes")) << "all rules are shown";
    EXPECT_EQ(Count(text, "#SHOWTABLE"), Count(text, "#END_OF_TEXT"));

    Define_Program(77, "-1\n 10 0 0 0 0 0 0 0 0 0");
    // A fresh stream, so that the bridge tables printed before cannot turn up in the second text.
    stream = nad_test::Empty_Stream();
    EXPECT_EQ(Print_NAD_EC0_Parameters(stream.get()), 0) << "no bridge part";
    const std::string buildings = nad_test::Text_of(stream.get());
    EXPECT_TRUE(Has(buildings, "Lastfaktoren (Hochbau)"));
    EXPECT_FALSE(Has(buildings, "Brückenbau"));
}

TEST_F(NadTables, UsedParametersInEurocodeOrderFormOneReadableList)
{
    auto stream = nad_test::Empty_Stream();
    // Both calls write to the same stream, the load factors first. Their order is what puts EN
    // 1990 ahead of the other Eurocodes.
    EXPECT_EQ(Print_NAD_EC0_if_Used(stream.get()), 1);
    Print_Used_NAD_Parameters(stream.get());
    const std::string text = nad_test::Text_of(stream.get());
    const size_t concrete = text.find("EN 1992-1-1 (EC 2, Hochbau)");
    const size_t steel = text.find("EN 1993-1-1 (EC 3, Hochbau)");
    const size_t timber = text.find("DIN EN 1995-1-1 und");
    const size_t aluminium = text.find("EN 1999-1-1");
    // npos is the largest value of its type, so without this check a missing concrete table would
    // pass the next comparison.
    ASSERT_NE(concrete, std::string::npos);
    EXPECT_LT(text.find("Lastfaktoren (Hochbau)"), concrete);
    EXPECT_LT(concrete, steel);
    EXPECT_LT(steel, timber);
    EXPECT_LT(timber, aluminium);

    // Reads the joined output of both calls as one list, which fails if any table is left open or
    // text is out of place between them.
    const print::LIST_READ_RESULT list = print::Read_List(text);
    EXPECT_EQ(list.Status, print::LIST_READ_STATUS::Ok) << "every table reads without a gap";
}

TEST_F(NadTables, BridgeProgramPrintsTheBridgeTable)
{
    // The same definition as in the switch test: switch 31 is on and the buildings switch 30 is
    // off.
    Define_Program(114, " 4");
    const std::string text = Printed(Print_NAD_EC2_Parameters);
    const size_t bridges = text.find(" EN 1992-2 (EC 2, Betonbrücken)\n");
    ASSERT_NE(bridges, std::string::npos);
    const std::string building = text.substr(0, bridges);
    const std::string bridge = text.substr(bridges);
    // These rows do not need the buildings switch, so they stay in the building table even for a
    // bridge program.
    for (const char* clause : {" 6.2.2(6) ", " 6.3.2(4) ", " 6.8.4(1) ", " 7.3.4(3) ", " 9.2.1.1(1) ", " 9.2.2(5) "}) {
        EXPECT_TRUE(Has(building, clause)) << clause;
    }
    for (const char* clause : {" 2.4.2.4(1) ", " 3.1.6(1)P ", " 6.2.2(1) ", " 6.2.3(2) ", " 6.8.7(1) ", " 9.5.2(2) "}) {
        EXPECT_FALSE(Has(building, clause)) << clause << " needs the buildings switch";
    }
    for (const char* clause : {" 2.4.2.4(1) ", " 5.10.9(1)P ", " 3.1.6(101)P ", " 3.1.6(102)P ", " 6.2.2(101) ",
                               " 6.2.3(2) ", " 6.8.7(101) ", " 7.2(102) "}) {
        EXPECT_TRUE(Has(bridge, clause)) << clause;
    }
    // The row for columns was absent from the building part too, so this program does not print it
    // at all.
    EXPECT_FALSE(Has(bridge, " 9.5.2(2) "));
    EXPECT_FALSE(Has(text, "Brandfall"));
}
