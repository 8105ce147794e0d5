// The profile block under scripted mouse and keys: a profile taken from the profile manager, a cancelled choice,
// parametric rows that follow their source, refused types and a disabled block.

#include "profile_sheet_fixture.h"

#include "base/base_path.h"
#include "host/screen/colours.h"
#include "sections/profiles/editor_files.h"

#include <cstring>

namespace {

std::string Name_of(const STEEL_PROFILE& profile)
{
    std::string name = profile.name;
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

TEST_F(PROFILE_SHEET_TEST, AnIPE300ChosenInTheProfileManagerFillsTheProfile)
{
    Install_Manager("IPE300");
    Set_Library_Profile(&profile, "IPE200");
    Build();
    Screenshot("profile_sheet_library");
    const VIEW_AREA_ITEM* button = Find_Kind(VIEW_BITMAP_BUTTON);
    ASSERT_NE(button, nullptr);
    Click_Item(*button, 20, 10);
    Handle_and_Build(); // the click sets the request; this build runs the manager

    EXPECT_EQ(Name_of(profile), "IPE300");
    EXPECT_EQ(profile.kind, PROFILE_LIBRARY);
    EXPECT_EQ(profile.type, PROFILE_I);
    // IPE 300 to EN 10365: h 300, b 150, t_w 7.1, t_f 10.7 mm, A 53.8 cm², I_y 8356 cm⁴.
    EXPECT_NEAR(profile.h, 300.0, 0.01);
    EXPECT_NEAR(profile.b_o, 150.0, 0.01);
    EXPECT_NEAR(profile.t_w, 7.1, 0.01);
    EXPECT_NEAR(profile.t_fo, 10.7, 0.01);
    EXPECT_NEAR(profile.values.A / 100.0, 53.8, 0.3);
    EXPECT_NEAR(profile.values.I_y / 1e4, 8356.0, 40.0);
    // The manager started on the old profile, offered the shapes of the end-plate page, and its answer is gone.
    const std::vector<std::string> arguments = Manager_Arguments();
    ASSERT_EQ(arguments.size(), 3U);
    EXPECT_EQ(arguments[0], "TRANSFER");
    EXPECT_EQ(arguments[1], "DEFAULT=IPE200");
    EXPECT_EQ(arguments[2], "FILTER=DLURKTZ");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "PROFIL"));
}

TEST_F(PROFILE_SHEET_TEST, ACancelledChoiceKeepsTheOldProfileAndAnOldAnswerIsNotTakenForIt)
{
    Install_Manager(""); // the user closes the manager without a choice
    test_support::Write_File(temp.Path() / "PROFIL", "HEA100\n");
    Set_Library_Profile(&profile, "IPE200");
    Build();
    Click_Item(*Find_Kind(VIEW_BITMAP_BUTTON), 20, 10);
    Handle_and_Build();
    EXPECT_EQ(Name_of(profile), "IPE200");
    EXPECT_NEAR(profile.h, 200.0, 0.01);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "PROFIL"));
}

TEST_F(PROFILE_SHEET_TEST, TheShippedLibraryIsNeverTakenForAnAnswerNorRemoved)
{
    // TEMP and DATA name one folder: its PROFIL is the profile library, not an answer.
    for (const char* file : {"PROFIL", "ProfilData.bin"}) {
        std::filesystem::copy_file(test_support::Binary_Dir() / "data" / file, temp.Path() / file);
    }
    const auto size = std::filesystem::file_size(temp.Path() / "PROFIL");
    Use_Data_Folder(temp.Path().string());
    Install_Manager("");
    Set_Library_Profile(&profile, "IPE200");
    Build();
    Click_Item(*Find_Kind(VIEW_BITMAP_BUTTON), 20, 10);
    Handle_and_Build();
    EXPECT_EQ(Name_of(profile), "IPE200");
    ASSERT_TRUE(std::filesystem::exists(temp.Path() / "PROFIL"));
    EXPECT_EQ(std::filesystem::file_size(temp.Path() / "PROFIL"), size);
}

TEST_F(PROFILE_SHEET_TEST, ALibraryNameTakesTheFirstAllowedTypeItFits)
{
    // Neither the I section nor the flat bar fits an angle's name; the angle, third in the list, does.
    Set_Library_Profile(&profile, "IPE200");
    std::memset(profile.name, ' ', Profile_Name_Size - 1);
    std::memcpy(profile.name, "L 150 X 100 X 10", 16);
    Build();
    EXPECT_EQ(profile.type, PROFILE_ANGLE);
    EXPECT_NEAR(profile.h, 150.0, 0.01);
    EXPECT_NEAR(profile.b_o, 100.0, 0.01);
    EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PROFILE_SHEET_TEST, ARefusedLibraryNameIsReportedOnceNotAtEveryRebuild)
{
    constexpr int angles_only[] = {3, -1};
    allowed = angles_only;
    Set_Library_Profile(&profile, "IPE200");
    Build();
    Build();
    ASSERT_EQ(messages->Messages().size(), 1U);
    EXPECT_TRUE(Message_Has("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."));
    EXPECT_TRUE(Message_Has(" 'L' "));
    EXPECT_NE(Find_Text("L-Profil"), nullptr);
}

TEST_F(PROFILE_SHEET_TEST, AParametricTypeOutsideTheListIsReplacedAfterAMessage)
{
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_ROUND_BAR;
    Build();
    EXPECT_EQ(profile.type, PROFILE_I);
    EXPECT_TRUE(Message_Has("Gewählter Profiltyp kann nicht berechnet werden"));
    EXPECT_TRUE(Message_Has(" 'Flachstahl' "));
    EXPECT_FALSE(Message_Has(" 'Rundstahl' ")); // the end-plate list holds neither 2 nor 0
    // The letters follow the list, each entry giving the letters of its type.
    EXPECT_TRUE(Message_Has(" 'I'  'L'  'H'  'C'  'D'  'Rechteckrohr'  'Kreisrohr'  'S'  'T'  'U'  'W'  'Z'  'I/2' "));
}

TEST_F(PROFILE_SHEET_TEST, AnyTypeOrOneTypeOnly)
{
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_Z;
    // 0 allows every type: the list is offered and the zed is kept without a message.
    constexpr int any[] = {0, -1};
    allowed = any;
    Build();
    EXPECT_NE(Find_Text("Profilklasse"), nullptr);
    EXPECT_EQ(profile.type, PROFILE_Z);
    EXPECT_TRUE(messages->Messages().empty());
    // One type only: no list; the type is forced and named in its heading.
    constexpr int hollow_only[] = {8, -1};
    allowed = hollow_only;
    Build();
    EXPECT_EQ(Find_Text("Profilklasse"), nullptr);
    EXPECT_EQ(profile.type, PROFILE_RHS);
    EXPECT_NE(Find_Text("Rechteckhohlprofil"), nullptr);
    EXPECT_NE(Find_Text("warmgefertigt", VIEW_RADIO_BUTTON), nullptr);
    EXPECT_TRUE(messages->Messages().empty());
    Screenshot("profile_sheet_single_type");
}

TEST_F(PROFILE_SHEET_TEST, WithOneValueForBothFlangesTheBottomFollowsTheTop)
{
    unsymmetric = 0;
    flags = PROFILE_SHEET_STEEL_GRADE | 4; // the end-plate page's: with the grade and its E
    Set_Default_Profile_HE280A(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    Build();
    Screenshot("profile_sheet_parametric");
    EXPECT_NE(Find_Text("Stahlsorte"), nullptr);
    EXPECT_NE(Find_Text("Flanschbreite"), nullptr);
    EXPECT_EQ(Find_Text("Flanschbreite unten"), nullptr);
    Type_into_Field(*Find_Field(&profile.b_o), "240");
    Handle_and_Build();
    EXPECT_DOUBLE_EQ(profile.b_o, 240.0);
    EXPECT_DOUBLE_EQ(profile.b_u, 240.0);
    EXPECT_DOUBLE_EQ(profile.t_fu, profile.t_fo);
}

TEST_F(PROFILE_SHEET_TEST, AWeldedISectionWithButtWeldsShowsNoThroats)
{
    Set_Default_Profile_HE280A(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.rolled = 0;
    profile.butt_weld_o = profile.butt_weld_u = 2;
    Build();
    Screenshot("profile_sheet_welded");
    EXPECT_NE(Find_Text(" (oben durchgeschweißt)"), nullptr);
    EXPECT_NE(Find_Text(" (unten durchgeschweißt)"), nullptr);
    EXPECT_EQ(Find_Field(&profile.a_o), nullptr);
    EXPECT_EQ(Find_Field(&profile.a_u), nullptr);
    // A fillet weld brings its throat field back.
    Click_Switch(*Find_Text("Kehlnaht", VIEW_RADIO_BUTTON));
    Handle_and_Build();
    EXPECT_EQ(profile.butt_weld_o, 0);
    EXPECT_NE(Find_Field(&profile.a_o), nullptr);
}

TEST_F(PROFILE_SHEET_TEST, ADisabledBlockIsGreyAndTakesNoInput)
{
    enabled = 0;
    Set_Default_Profile_HE280A(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    Build();
    const int light_grey = Nearest_RGB_Color(192, 192, 192);
    for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
        if (item.Kind == VIEW_TEXT && item.Text != "mm") {
            EXPECT_EQ(item.Colour, light_grey) << item.Text;
        }
        if (item.Active != nullptr) {
            EXPECT_EQ(*item.Active, 0) << item.Text;
        }
    }
    Click_Switch(*Find_Text("Profil aus Profilmanager", VIEW_RADIO_BUTTON));
    EXPECT_EQ(Edit_Once(), 0);
    EXPECT_EQ(profile.kind, PROFILE_PARAMETRIC);
}

} // namespace

namespace {

/// An editor section of two sheet lines, the second an arc of 0.5 cm sagitta, as the cross-section editor saves it.
const std::string Edited_Section = "\nOBJECT\n1 13 14\n\xae" + std::string("Blech", 5) + std::string(19, ' ') +
                                   "\xaf\nNODES 3\n1 0 0\n2 0 10\n3 5 10\nLINES 2\n1 1 2 1\n2 2 3 1\n"
                                   "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0.5 0 0 0 0 0 1 0 0 0\n"
                                   " -1\nVALUES\n.A__ 15\n.YMX 5\n.ZMN 0\n";

TEST_F(PROFILE_SHEET_TEST, AnEditorSectionWithArcsIsImportedStraightWithTwoNotes)
{
    const std::filesystem::path editor = exec.Path() / "K7-PRYM" / "P.EXE";
    std::filesystem::create_directories(editor.parent_path());
    test_support::Write_File(temp.Path() / "edited", Edited_Section);
    test_support::Write_File(editor,
                             "#!/bin/sh\nprintf '%s\\n' \"$3\" > \"$TEMP/arguments\"\ncp \"$TEMP/edited\" \"$2\"\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    Set_Base_Path(temp.File("POS").c_str());
    Set_Editor_Input_File_Name("_01.PYN");

    Init_Profile(&profile);
    profile.kind = PROFILE_EDITOR;
    Build();
    Screenshot("profile_sheet_editor");
    Click_Item(*Find_Text("K7-PRYM aufrufen"), 4, -4);
    Handle_and_Build();

    EXPECT_EQ(Manager_Arguments().at(0).substr(0, 6), "K7-EC3"); // the caller's name
    ASSERT_EQ(profile.lines.size(), 2U);
    EXPECT_EQ(profile.lines[1].sagitta, 0.0);
    std::vector<std::string> notes;
    for (const RECORDED_MESSAGE& message : messages->Messages()) {
        if (message.Call == MESSAGE_DRAWN) {
            notes.push_back(message.Box.Lines.at(0));
        }
    }
    ASSERT_EQ(notes.size(), 2U);
    EXPECT_EQ(notes[0], "K7-PRYM-Querschnitt: Es können keine Kreisbögen importiert werden, der Stich wird ignoriert.");
    EXPECT_TRUE(notes[1].starts_with("K7-PRYM-Querschnitt: Manuelle Kontrolle der Elementierung"));
    EXPECT_TRUE(std::filesystem::exists(temp.File("POS_01.PYN"))); // the editor input file for the analysis

    Editor_Sections.clear();
    Set_Base_Path(nullptr);
    Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
}

} // namespace
