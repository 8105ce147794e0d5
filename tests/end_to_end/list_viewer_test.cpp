// The list viewer: a report written by the list writers, shown in the window, scrolled,
// zoomed and jumped by bookmark with scripted input, and printed beside the list. The
// screen is written as build/screenshots/list_viewer.png to be looked at.

#include "support/test_paths.h"

#include "base/base_path.h"
#include "host/print/paged_list.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box_recorder.h"
#include "host/sheets/prop_sheet.h"
#include "host/viewer/quick_view.h"
#include "report/text/headings.h"
#include "report/text/list_file.h"
#include "report/text/paragraph_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A report of `copies` times five chapters of nine paragraphs, as the list of the position `key` in the folder.
std::string Write_Report(const test_support::SCRATCH_DIR& scratch, int copies = 1, const std::string& key = "POS 7")
{
    Set_Base_Path(scratch.File(key).c_str());
    Output_List_File_Name = "_01.OLI";
    std::FILE* list = Open_OLI_File("7", "Stirnplattensto\xE1 Riegel", 1, OLI_RESERVE_WITHOUT_INPUT_CM, 0);
    EXPECT_NE(list, nullptr);
    const char* const chapters[] = {"Eingabe", "Schrauben", "N\x84hte", "Platte", "Brandschutz"};
    for (int copy = 0; copy < copies * 5; ++copy) {
        Write_OLI_Heading(list, 1, "%s", chapters[copy % 5]);
        for (int paragraph = 1; paragraph <= 9; ++paragraph) {
            Write_OLI_Text(list,
                           "Absatz %d: Die Stirnplatte t = %.1f mm aus S355 wird mit %d Schrauben M20 10.9 an den "
                           "Tr\x84ger angeschlossen; der Nachweis folgt EN 1993-1-8.\n",
                           paragraph, 20.0, 8);
            End_OLI_Paragraph(list);
        }
    }
    EXPECT_EQ(Close_OLI_File(list), 0);
    char path[Base_Path_Limit + 1];
    Build_Base_Path(path, Output_List_File_Name.c_str(), sizeof path);
    return path;
}

void Take_Screenshot_Named(const char* name)
{
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    Write_Screen_PNG((folder / name).string().c_str());
}

void Take_Screenshot()
{
    Take_Screenshot_Named("list_viewer.png");
}

/// The end of a long list, zoomed out, set anew from its index.
void Take_Screenshot_of_End()
{
    Take_Screenshot_Named("list_viewer_end.png");
}

TEST(LIST_VIEWER, ShowsScrollsZoomsJumpsAndPrintsBesideTheList)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string list = Write_Report(scratch);
    ASSERT_EQ(Init_Grafik_Mode_Sized(1200, 860), 1) << Screen_Open_Error();
    Init_Prop_Sheets();
    MESSAGE_BOX_RECORDER recorder;
    Begin_Input_Script();
    Script_Key(KEY_PAGE_DOWN);
    Script_Wheel(700, 500, -3);
    Script_Key('-');
    Script_Click(60, 78 + 2 * 18 + 9); // the third bookmark
    Script_Key('+');
    Set_Input_Script_End_Action(Take_Screenshot);
    EXPECT_EQ(Quick_OLI_View("K7-EC3", list.c_str()), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    End_Input_Script();
    EXPECT_TRUE(std::filesystem::exists(test_support::Binary_Dir() / "screenshots" / "list_viewer.png"));

    EXPECT_EQ(Quick_OLI_Print("K7-EC3", list.c_str()), 1);
    const std::string pdf = PDF_Path_for_List(list);
    EXPECT_TRUE(test_support::Read_File(pdf).starts_with("%PDF"));
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_NE(recorder.Lines()[0].find(pdf), std::string::npos); // the user learns where

    EXPECT_EQ(Quick_OLI_View("K7-EC3", scratch.File("fehlt.OLI").c_str()), 0);
    EXPECT_EQ(Quick_OLI_Print("K7-EC3", scratch.File("fehlt.OLI").c_str()), 0);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    EXPECT_EQ(Quick_OLI_View("K7-EC3", list.c_str()), 0); // no screen: said, not shown
}

TEST(LIST_VIEWER, APlotIsTitledAsAPlanOfItsDrawing)
{
    const std::string plot = "velk-Blattbox (1.0)A\n1: IPE 300, überstehende Stirnplatte\n10.7 22.0\n*TABLES\n*EOT\n"
                             "*ENTITIES\n*EOI\n";
    EXPECT_EQ(Viewer_Window_Title("listview", "/tmp/Beispiel0001.SPF", plot),
              "listview - Plan 1: IPE 300, überstehende Stirnplatte (Beispiel0001.SPF)");
    const std::string untitled = "velk-Blattbox (1.0)A\n\n10.7 22.0\n*TABLES\n*EOT\n*ENTITIES\n*EOI\n";
    EXPECT_EQ(Viewer_Window_Title(nullptr, "B0001.SPF", untitled), "Plan B0001.SPF");
    EXPECT_EQ(Viewer_Window_Title("K7-EC3", "/tmp/POS 7_01.OLI", "#CONTENTS\n"), "K7-EC3 - Druckliste POS 7_01.OLI");
    EXPECT_EQ(Viewer_Window_Title("/home/statik/Projekt 12/Beispiel", "/home/statik/Projekt 12/Beispiel_01.OLI",
                                  "#CONTENTS\n"),
              "Beispiel - Druckliste Beispiel_01.OLI");
}

/// The peak memory in MB of a process of its own that shows the list, goes to its end, back to its start and
/// pages down, and closes the viewer.
double Peak_MB_of_Viewing(const std::string& list)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (Init_Grafik_Mode_Sized(1200, 860) != 1) {
            ::_exit(2);
        }
        Init_Prop_Sheets();
        Begin_Input_Script();
        Script_Key(KEY_END);
        Script_Key(KEY_HOME);
        for (int i = 0; i < 5; ++i) {
            Script_Key(KEY_PAGE_DOWN);
        }
        Script_Key('-');
        Script_Key('-');
        Script_Key(KEY_END);
        Set_Input_Script_End_Action(Take_Screenshot_of_End);
        const int shown = Quick_OLI_View("K7-EC3", list.c_str());
        ::_exit(shown == 1 ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return double(usage.ru_maxrss) / 1024.0;
}

// The viewer laid out the whole list before it showed its first page and kept every page: 1.37 GB for a list of
// 394 MB, about 3.5 MB a combination printed in detail. It keeps the pages near the one shown and sets the others
// anew from an index of the list, as the typesetter sets a PDF page by page.
TEST(VIEWER_MEMORY, ALongListIsShownInTheMemoryOfAFewPages)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and red zones are not the program's memory";
#endif
    constexpr int Short_Report = 10, Long_Report = 100;
    /// What a page may add: its place in the index and its outline entries, well below a page kept whole.
    constexpr double Most_kB_per_Page = 8.0;
    constexpr double Budget_MB = 300.0;
    const test_support::SCRATCH_DIR scratch;
    const std::string short_list = Write_Report(scratch, Short_Report, "Kurz");
    const std::string long_list = Write_Report(scratch, Long_Report, "Lang");
    std::unique_ptr<print::PAGED_LIST> paged;
    ASSERT_EQ(print::PAGED_LIST::Open(short_list, paged), print::PAGED_LIST_STATUS::Ok);
    const int short_pages = paged->Page_Count();
    ASSERT_EQ(print::PAGED_LIST::Open(long_list, paged), print::PAGED_LIST_STATUS::Ok);
    const int long_pages = paged->Page_Count();
    paged.reset();
    ASSERT_GT(long_pages, 8 * short_pages);
    const double short_MB = Peak_MB_of_Viewing(short_list);
    const double long_MB = Peak_MB_of_Viewing(long_list);
    ASSERT_GT(short_MB, 0.0);
    ASSERT_GT(long_MB, 0.0);
    EXPECT_LT(long_MB, Budget_MB);
    const double kB_per_page = (long_MB - short_MB) * 1024.0 / double(long_pages - short_pages);
    EXPECT_LT(kB_per_page, Most_kB_per_Page)
        << short_MB << " MB for " << short_pages << " pages, " << long_MB << " MB for " << long_pages;
}

} // namespace
