// The loads table: shown in the record's display unit and stored back in N and N·mm, the component import merged
// into leading empty rows and logged, the text-file import of a '#S' group, and clearing.

#include "base/base_path.h"
#include "base/file_sheet.h"
#include "host/sheets/message_box_recorder.h"
#include "page_fixture.h"
#include "sections/profiles/steel_profile.h"
#include "ui/pages/end_plate/loads_picture.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/toolkit/table_editor.h"

#include <cstring>
#include <filesystem>

namespace {

class LOADS_TABLE : public END_PLATE_PAGE_TEST
{
  protected:
    test_support::SCRATCH_DIR Folder;
    static inline std::string File_to_Choose;
    static inline COMPONENT_FORCE_SETS Component;
    /// The open position: its forces import log is "Pos_01.EXP".
    const POSITION_CONTEXT Position{1};

    void SetUp() override
    {
        END_PLATE_PAGE_TEST::SetUp();
        Set_Base_Path(Folder.File("Pos").c_str());
        Set_Loads_Import_Services({[](int, COMPONENT_FORCE_SETS* sets) {
            *sets = Component;
            return static_cast<int>(sets->Sets.size());
        }});
        Set_File_Sheet([](int, char* name, std::size_t capacity) {
            std::snprintf(name, capacity, "%s", File_to_Choose.c_str());
            return true;
        });
    }
    void TearDown() override
    {
        Close_Loads_Table(&Record);
        Set_File_Sheet(nullptr);
        Set_Loads_Import_Services({});
        END_PLATE_PAGE_TEST::TearDown();
    }
    /// The loads tab as the shell builds it.
    void Build_Tab()
    {
        Clear_View_Area(Area);
        Reset_Widget_States();
        int y = 60;
        Build_Loads_Sheet(&Record, Area, 30, &y);
        Handle_Loads_Table_Event();
        Refresh_View_Area(Area);
    }
    std::vector<LOADS_TABLE_ROW> Rows() const
    {
        std::vector<LOADS_TABLE_ROW> rows;
        for (void* row = First_Table_Row(Loads_Table); row; row = Next_Table_Row(Loads_Table)) {
            rows.push_back(*static_cast<LOADS_TABLE_ROW*>(row));
        }
        return rows;
    }
    /// A request of the tab's buttons, answered by the question sheet's OK (Enter: the mouse stands on OK).
    int Request(VALUE_WORD* request)
    {
        *request = 1;
        Script_Key(KEY_ENTER);
        return Import_Internal_Forces(Position);
    }
    void Set_Combinations(int n)
    {
        Alloc_Load_Combinations(&Record, n);
        Record.Combination_Results.assign(n, COMBINATION_RESULT{});
        Record.Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
    }
};

// The directions of the forces are drawn on the joint's own plate and section, not on a bitmap of one I section.
TEST_F(LOADS_TABLE, TheForcesPictureIsDrawnFromTheJoint)
{
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "UPE 200"), 0);
    Commit();
    Build_Tab();
    Screenshot("loads_tab_channel");
    const VIEW_AREA_ITEM* picture = nullptr;
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        EXPECT_NE(item.Text, "EC3_stirnlasten_pic.bmp");
        if (item.Kind == VIEW_DRAWING && item.Draw == Draw_Loads_Picture_Item) {
            picture = &item;
        }
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->User_Data, &Record);
}

TEST_F(LOADS_TABLE, TheDisplayUnitChangesTheNumbersShownNotTheNumbersStored)
{
    Set_Combinations(1);
    Record.Combinations[0].N = 1500.0;  // N
    Record.Combinations[0].M_y = 2e6;   // N·mm
    Record.Combinations[0].V_z = -25e3; // N
    Record.Loads_Unit = LOADS_N_NM;
    Build_Tab();
    Screenshot("loads_page");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Rows()[0].N, 1500.0);
    EXPECT_DOUBLE_EQ(Rows()[0].M_y, 2000.0);
    Record.Loads_Unit = LOADS_KN_KNCM;
    Build_Tab();
    EXPECT_DOUBLE_EQ(Rows()[0].N, 1.5);
    EXPECT_DOUBLE_EQ(Rows()[0].M_y, 200.0);
    EXPECT_DOUBLE_EQ(Rows()[0].V_z, -25.0);
    Type_into(&static_cast<LOADS_TABLE_ROW*>(First_Table_Row(Loads_Table))->M_z, "12,5");
    EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
    EXPECT_EQ(Import_Internal_Forces(Position), -1);
    Close_Loads_Table(&Record);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].N, 1500.0);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].M_y, 2e6);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].M_z, 12.5e4); // 12.5 kNcm
}

TEST_F(LOADS_TABLE, AClearedTableStoresOneBlankCombinationAndRemovesTheLog)
{
    Set_Combinations(3);
    test_support::Write_File(Folder.Path() / "Pos_01.EXP", "NVO-Export-Bauteil: Rahmen\n");
    Build_Tab();
    MESSAGE_BOX_RECORDER messages;
    // Asked first: "Nein" keeps every combination.
    messages.Queue_Answer(ANSWER_NO);
    Loads_Table_Clear_Request = 1;
    EXPECT_EQ(Import_Internal_Forces(Position), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 3);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("Sollen alle 3 Lastkombinationen"), std::string::npos) << messages.Lines()[0];
    messages.Queue_Answer(ANSWER_YES);
    Loads_Table_Clear_Request = 1;
    EXPECT_EQ(Import_Internal_Forces(Position), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Pos_01.EXP"));
    Close_Loads_Table(&Record);
    ASSERT_EQ(Record.Combination_Count, 1);
    EXPECT_EQ(Record.Combination_Results.size(), 1u);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].N, 0.0);
    EXPECT_EQ(std::string(Record.Combinations[0].Name).find_first_not_of(' '), std::string::npos);
}

TEST_F(LOADS_TABLE, ClearingOneCombinationAsksInTheSingular)
{
    Set_Combinations(1);
    Record.Combinations[0].V_z = 60e3;
    Build_Tab();
    MESSAGE_BOX_RECORDER messages;
    Loads_Table_Clear_Request = 1;
    EXPECT_EQ(Import_Internal_Forces(Position), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 1) << "Nein is the default";
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("Soll die Lastkombination der Tabelle gelöscht werden ?"), std::string::npos)
        << messages.Lines()[0];
}

TEST_F(LOADS_TABLE, AComponentImportFillsTheLeadingEmptyRowsAppendsTheRestAndIsLogged)
{
    Component = {"Rahmen Achse 3", "Berechnung", "Stiel oben", {}};
    for (int i = 1; i <= 3; ++i) {
        Component.Sets.push_back({1.0 * i, 2.0, 3.0, 4.0, 5.0 * i, 6.0}); // N, V_y, V_z, M_x, M_y, M_z
    }
    Set_Combinations(2);
    Record.Loads_Unit = LOADS_KN_KNM;
    Build_Tab();
    EXPECT_EQ(Request(&Forces_Component_Import_Request), -1);
    std::vector<LOADS_TABLE_ROW> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::string(rows[0].Name).substr(0, 11), "Import Lk 1");
    EXPECT_DOUBLE_EQ(rows[2].N, 3.0);
    EXPECT_DOUBLE_EQ(rows[2].M_y, 15.0);
    EXPECT_DOUBLE_EQ(rows[2].V_z, 3.0);
    EXPECT_DOUBLE_EQ(rows[2].M_z, 6.0);
    EXPECT_DOUBLE_EQ(rows[2].V_y, 2.0);
    EXPECT_DOUBLE_EQ(rows[2].M_x, 4.0);
    const std::string log = test_support::Read_File(Folder.Path() / "Pos_01.EXP");
    EXPECT_NE(log.find("NVO-Export-Bauteil: Rahmen Achse 3 (letzte Aktion: Berechnung)\n"), std::string::npos);
    EXPECT_NE(log.find("Kontrollpunkt: Stiel oben\n"), std::string::npos);
    EXPECT_NE(log.find("Import erfolgreich: "), std::string::npos);

    // A first row that holds a force keeps it: the three sets go behind the existing rows.
    Close_Loads_Table(&Record);
    Set_Combinations(2);
    Record.Combinations[0].N = 5000.0;
    Build_Tab();
    EXPECT_EQ(Request(&Forces_Component_Import_Request), -1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_DOUBLE_EQ(rows[0].N, 5.0);
    EXPECT_DOUBLE_EQ(rows[1].N, 0.0);
    EXPECT_DOUBLE_EQ(rows[4].N, 3.0);
}

// A set beyond the table in the shown unit (1000 kNm are 1e6 Nm) is refused whole, before it is logged; a typed
// value beyond it is set to the table's limit.
TEST_F(LOADS_TABLE, ForcesBeyondTheTableAreNeitherImportedNorTyped)
{
    Component = {"Rahmen", "Berechnung", "", {{1.0, 0.0, 0.0, 0.0, 1000.0, 0.0}}};
    Set_Combinations(1);
    Record.Combinations[0].N = 5000.0;
    Record.Loads_Unit = LOADS_N_NM;
    Build_Tab();
    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Request(&Forces_Component_Import_Request), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 1);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("Kombination 1: 1000000.00 übersteigt"), std::string::npos)
        << messages.Lines()[0];
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Pos_01.EXP"));

    Type_into(&static_cast<LOADS_TABLE_ROW*>(First_Table_Row(Loads_Table))->V_z, "-12345678");
    EXPECT_EQ(Edit_Prop_Sheet(), Area_Code);
    EXPECT_EQ(Import_Internal_Forces(Position), -1);
    Close_Loads_Table(&Record);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].V_z, -999999.99); // N
    EXPECT_TRUE(Forces_within_Table(Record.Combinations[0]));
}

TEST_F(LOADS_TABLE, ATextFileGroupIsAppendedAsReadInTheTableOrder)
{
    File_to_Choose = Folder.File("forces.txt");
    test_support::Write_File(File_to_Choose,
                             "#K comment 9 9 9\n#S\n1 2 3\n4 5 6 LK7\n1,5;2;3;4;5;6\n#E\n7 7 7 7 7 7\n");
    Set_Combinations(1);
    Record.Loads_Unit = LOADS_KN_KNCM;
    Build_Tab();
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    // The lone row without forces of the new position is replaced, not kept before the import.
    const std::vector<LOADS_TABLE_ROW> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0].Name).substr(0, 4), "LK7 ");
    EXPECT_EQ(std::strlen(rows[0].Name), 40u);
    const double expected[6] = {1, 2, 3, 4, 5, 6};
    const double read[6] = {rows[0].N, rows[0].M_y, rows[0].V_z, rows[0].M_z, rows[0].V_y, rows[0].M_x};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(read[i], expected[i]);
    }
    EXPECT_DOUBLE_EQ(rows[1].N, 1.5);

    // A file without a '#S' group and a file that cannot be opened each say what went wrong, and leave the table as
    // it is.
    test_support::Write_File(File_to_Choose, "#K\n1 2 3 4 5 6\n");
    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 2);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("kein Steuerwort '#S'"), std::string::npos) << messages.Lines()[0];
    File_to_Choose = Folder.File("gibt_es_nicht.txt");
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), 2);
    ASSERT_EQ(messages.Lines().size(), 2u);
    EXPECT_NE(messages.Lines()[1].find("kann nicht geöffnet werden"), std::string::npos) << messages.Lines()[1];
}

// The table keeps to the 10,000 combinations the data file's reader takes: a file of 10,005 rows into a table of
// four gives 9,996 rows more and says that the rest was left out.
TEST_F(LOADS_TABLE, AnImportBeyondTheReadersLimitTakesWhatFitsAndSaysSo)
{
    File_to_Choose = Folder.File("viele.txt");
    std::string file = "#S\n";
    for (int i = 0; i < 10005; ++i) {
        file += std::to_string(i + 1) + " 2 3 4 5 6\n";
    }
    test_support::Write_File(File_to_Choose, file);
    Set_Combinations(4);
    for (LOAD_COMBINATION& c : Record.Combinations) {
        c.N = 1000.0;
    }
    Build_Tab();
    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    EXPECT_EQ(Table_Row_Count(Loads_Table), Max_Loads_Table_Rows);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("Es wurden 9996 Schnittgrößenkombinationen eingelesen"), std::string::npos)
        << messages.Lines()[0];
    EXPECT_NE(messages.Lines()[0].find("höchstens 10000 Lastkombinationen: 5 oder mehr der Datei blieben aus"),
              std::string::npos)
        << messages.Lines()[0];
    Close_Loads_Table(&Record);
    EXPECT_EQ(Record.Combination_Count, Max_Loads_Table_Rows);
}

TEST_F(LOADS_TABLE, DecimalCommasAndCrlfLineEndsAreReadInTheTabsUnitAndStoredInNewtonAndMillimetre)
{
    File_to_Choose = Folder.File("Schnittgrößen.txt");
    test_support::Write_File(File_to_Choose, "#Kommentar aus der Tabellenkalkulation\r\n"
                                             "#S\r\n"
                                             "-12,5; 3,25; 0,5; -7,75; 1,5; -0,25; LK 1\r\n"
                                             "100;-200,5\r\n"
                                             "0 0 0 0\r\n");
    Set_Combinations(1);
    Record.Combinations[0].N = -1000.0;
    Record.Loads_Unit = LOADS_KN_KNCM;
    Build_Tab();
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    const std::vector<LOADS_TABLE_ROW> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[1].N, -12.5);
    EXPECT_DOUBLE_EQ(rows[1].M_x, -0.25);
    EXPECT_EQ(std::string(rows[1].Name), "LK 1" + std::string(36, ' ')) << "no carriage return in the name";
    EXPECT_EQ(std::string(rows[2].Name), std::string(40, ' '));

    // The tab's unit kN and kNcm: forces × 1000 to N, moments × 1e4 to N·mm, signs as written.
    Close_Loads_Table(&Record);
    ASSERT_EQ(Record.Combination_Count, 3);
    EXPECT_DOUBLE_EQ(Record.Combinations[0].N, -1000.0);
    const LOAD_COMBINATION& first = Record.Combinations[1];
    const double stored[6] = {first.N, first.M_y, first.V_z, first.M_z, first.V_y, first.M_x};
    const double expected[6] = {-12.5e3, 3.25e4, 0.5e3, -7.75e4, 1.5e3, -0.25e4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(stored[i], expected[i]) << i;
    }
    EXPECT_DOUBLE_EQ(Record.Combinations[2].N, 100e3);
    EXPECT_DOUBLE_EQ(Record.Combinations[2].M_y, -200.5e4);
}

// Reading stops at the next control line, at the first token that is not a number (a footer line) or after the
// combinations the table takes; the rest of a line behind the sixth value is the combination's name. What was read
// is appended, and the user is told how many rows were taken and where reading stopped.
// A combination goes by its red cross only when the user says yes; the question stands on "Nein". A row without
// forces and name goes without a question.
TEST_F(LOADS_TABLE, ACombinationIsDeletedOnlyWhenTheUserSaysYes)
{
    Set_Combinations(3);
    Record.Combinations[0].V_z = 60e3;
    Build_Tab();
    const TABLE_EDITOR& table = Table_Editors[Loads_Table];
    ASSERT_NE(table.Confirm_Delete, nullptr);
    const void* first = First_Table_Row(Loads_Table);
    {
        MESSAGE_BOX_RECORDER messages;
        EXPECT_FALSE(table.Confirm_Delete(1, first));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].Call, MESSAGE_ASKED);
        EXPECT_EQ(messages.Messages()[0].Default_Answer, ANSWER_NO);
        EXPECT_NE(messages.Lines()[0].find("Soll die Lastkombination 1 gelöscht werden ?"), std::string::npos)
            << messages.Lines()[0];
        messages.Queue_Answer(ANSWER_YES);
        EXPECT_TRUE(table.Confirm_Delete(1, first));
    }
    MESSAGE_BOX_RECORDER messages;
    First_Table_Row(Loads_Table);
    const void* empty = Next_Table_Row(Loads_Table);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(table.Confirm_Delete(2, empty));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LOADS_TABLE, AFileIsReadUpToWhereItsDataEndAndTheUserIsToldHowFar)
{
    struct CASE
    {
        const char* what;
        const char* file;
        int taken;
        const char* message;
        const char* last_name; ///< the name of the last row appended
    };
    const CASE cases[] = {
        {"a footer line", "#S\r\n1 2 3 4 5 6 LK 1\r\n7 8 9 10 11 12 LK 2\r\nEnde der Daten\r\n", 2,
         "Das Einlesen endete in Zeile 4: \"Ende\" ist keine Zahl.", "LK 2"},
        {"a seventh token", "#S\r\n1 2 3 4 5 6 LK 1\r\n1 2 3 4 5 6 7\r\n", 2, "Es wurden 2 Schnittgrößen", "7"},
        {"a letter in a number", "#S\r\n1 2 3 4 5 6 LK 1\r\n1 2 3o0 4 5 6 LK 2\r\n", 1,
         "Das Einlesen endete in Zeile 3: \"3o0\" ist keine Zahl.", "LK 1"},
        {"a combination cut short", "#S\r\n1 2 3 4 5 6\r\n1 2 3 4 5\r\n#E\r\n", 1,
         "Die letzte Kombination hat nur 5 von 6 Werten und wurde nicht übernommen.", ""},
        {"the next control line", "#S\r\n1 2 3 4 5 6 LK 1\r\n#E Ende\r\n7 8 9 10 11 12\r\n", 1,
         "Es wurde 1 Schnittgrößenkombination eingelesen und an die Tabelle angehängt.", "LK 1"},
    };
    File_to_Choose = Folder.File("lasten.txt");
    for (const CASE& c : cases) {
        Close_Loads_Table(&Record);
        Set_Combinations(2);
        Record.Combinations[1].M_y = 5e6;
        Build_Tab();
        test_support::Write_File(File_to_Choose, c.file);
        MESSAGE_BOX_RECORDER messages;
        EXPECT_EQ(Request(&Forces_File_Import_Request), -1) << c.what;
        EXPECT_EQ(Table_Row_Count(Loads_Table), 2 + c.taken) << c.what;
        ASSERT_EQ(messages.Lines().size(), 1u) << c.what;
        EXPECT_NE(messages.Lines()[0].find(c.message), std::string::npos) << c.what << ": " << messages.Lines()[0];
        const std::string count = c.taken == 1 ? "Es wurde 1 Schnittgrößenkombination eingelesen"
                                               : "Es wurden " + std::to_string(c.taken) + " Schnittgrößen";
        EXPECT_NE(messages.Lines()[0].find(count), std::string::npos) << c.what << ": " << messages.Lines()[0];
        const std::vector<LOADS_TABLE_ROW> rows = Rows();
        std::string name = rows.back().Name;
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, c.last_name) << c.what;
    }
}

TEST_F(LOADS_TABLE, AFaultyFileLeavesTheTableAsItIsAndSaysWhy)
{
    struct CASE
    {
        const char* what;
        const char* file;
        const char* message;
    };
    const CASE cases[] = {
        {"a decimal comma too many", "#S\r\n1,5,2 2 3 4 5 6\r\n",
         "Das Einlesen endete in Zeile 2: \"1,5,2\" ist keine Zahl."},
        {"an empty file", "", "Die Datei enthält kein Steuerwort '#S'."},
        {"an empty group", "#S\r\n#E\r\n1 2 3 4 5 6\r\n", "Die Gruppe '#S' der Datei enthält keine Werte."},
        // The reader takes the control word in capitals at the start of a line only.
        {"a control word in small letters", "#s\r\n1 2 3 4 5 6\r\n", "Die Datei enthält kein Steuerwort '#S'."},
        {"an indented control word", "  #S\r\n1 2 3 4 5 6\r\n", "Die Datei enthält kein Steuerwort '#S'."},
        // The fields show at most 999999.99 kN / kNm, and the position file takes no more back.
        {"a moment beyond the table, its row over two lines", "#S\r\n1 2 3 4 5 6 LK 1\r\n1 2\r\n3 -1000000 5 6\r\n",
         "Zeile 4: -1000000.00 übersteigt den Bereich der Tabelle"},
        {"a force beyond the table", "#S\r\n2e7 0 0 0 0 0\r\n", "Zeile 2: 20000000.00 übersteigt"},
    };
    File_to_Choose = Folder.File("lasten.txt");
    Set_Combinations(2);
    Record.Combinations[1].M_y = 5e6;
    Build_Tab();
    for (const CASE& c : cases) {
        test_support::Write_File(File_to_Choose, c.file);
        MESSAGE_BOX_RECORDER messages;
        EXPECT_EQ(Request(&Forces_File_Import_Request), -1) << c.what;
        EXPECT_EQ(Table_Row_Count(Loads_Table), 2) << c.what;
        ASSERT_EQ(messages.Lines().size(), 1u) << c.what;
        EXPECT_NE(messages.Lines()[0].find("Es wurden keine Schnittgrößenkombinationen eingelesen."), std::string::npos)
            << c.what << ": " << messages.Lines()[0];
        EXPECT_NE(messages.Lines()[0].find(c.message), std::string::npos) << c.what << ": " << messages.Lines()[0];
    }
    Close_Loads_Table(&Record);
    EXPECT_DOUBLE_EQ(Record.Combinations[1].M_y, 5e6);
}

} // namespace

namespace {

// A file's force factor of 2.4 scales every combination in the calculation: the tab where the loads are typed says
// so below the table; without a factor it says nothing.
TEST_F(LOADS_TABLE, TheTabSaysWhenAForceFactorScalesTheLoads)
{
    Set_Combinations(2);
    const auto note = [this]() -> const VIEW_AREA_ITEM* {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_TEXT && item.Text.find("Faktorisierung der Schnittgrößen mit") == 0) {
                return &item;
            }
        }
        return nullptr;
    };
    Build_Tab();
    EXPECT_EQ(note(), nullptr);
    Record.Force_Factor = 2.4;
    Build_Tab();
    Screenshot("loads_page_force_factor");
    ASSERT_NE(note(), nullptr);
    EXPECT_EQ(note()->Text,
              "Faktorisierung der Schnittgrößen mit 2.40: gerechnet wird mit den Werten der Tabelle mal 2.40");
}

} // namespace

namespace {

// "1 2 3 4 5 6 7 Sieben": the seventh number is read as the start of the name, as the import's dialog says a name
// may follow the six values; the message names the file's line (the second, below "#S"), the clean line is not named.
TEST_F(LOADS_TABLE, ALineWithASeventhNumberIsNamed)
{
    File_to_Choose = Folder.File("sieben.txt");
    test_support::Write_File(File_to_Choose, "#S\n1 2 3 4 5 6 7 Sieben\n1 2 3 4 5 6 Acht\n");
    Set_Combinations(1);
    Build_Tab();
    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Request(&Forces_File_Import_Request), -1);
    const std::vector<LOADS_TABLE_ROW> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0].Name).substr(0, 8), "7 Sieben");
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("Zeile 2: mehr als 6 Zahlen, die siebte wurde als Beginn der Bezeichnung"),
              std::string::npos)
        << messages.Lines()[0];
    EXPECT_EQ(messages.Lines()[0].find("Zeilen"), std::string::npos) << messages.Lines()[0];
}

} // namespace
