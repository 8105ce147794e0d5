#pragma once
// An input page of the end-plate editor on SDL's dummy driver at 1280 × 800: a frameless sheet over the screen with
// one view area and its escape area (code 100), as the main sheet has, and a default joint held in sheet units.
// Build() lays a page as the shell does; the helpers find items by their text or by the variable they edit, so that
// a test clicks where the page put them.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/end_plate_units.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/environment.h"
#include "report/pictures/host_colours.h"
#include "report/pictures/palette.h"
#include "support/test_paths.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/toolkit/table_editor.h"
#include "ui/toolkit/view_area.h"
#include "ui/toolkit/view_area_internal.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using PAGE_BUILDER = void (*)(END_PLATE*, int, int, int*, int, int, int, int);

class END_PLATE_PAGE_TEST : public ::testing::Test
{
  protected:
    static constexpr int Screen_Width = 1280, Screen_Height = 800;
    static constexpr int Area_Code = 100;
    static constexpr int Page_X = 10, Page_Y = 20, Row = 22, Half = 18;
    static constexpr int Page_Width = Screen_Width - 40;

    static void SetUpTestSuite()
    {
        // The profile library of the default joint is shipped data.
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        // The pages are laid out on the whole 1280 x 800 frame buffer of the dummy driver, whatever display the
        // program is started on: a desktop's window is cut to the display (to 727 px on a 768 px one).
        const char* driver = NVOGetEnv("SDL_VIDEODRIVER");
        Given_Driver() = driver != nullptr ? driver : "";
        Driver_Was_Set() = driver != nullptr;
        NVOSetEnv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(Init_Grafik_Mode_Sized(Screen_Width, Screen_Height), 1) << Screen_Open_Error();
    }
    static void TearDownTestSuite()
    {
        Exit_Grafik_Mode();
        if (Driver_Was_Set()) {
            NVOSetEnv("SDL_VIDEODRIVER", Given_Driver().c_str(), 1);
        } else {
            NVOUnsetEnv("SDL_VIDEODRIVER");
        }
    }
    static std::string& Given_Driver()
    {
        static std::string driver;
        return driver;
    }
    static bool& Driver_Was_Set()
    {
        static bool set = false;
        return set;
    }

    int Area = -1;
    END_PLATE Record;
    int Page_End = 0;

    void SetUp() override
    {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Begin_Input_Script();
        Init_GUI_Colours();
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 0, 1);
        Area = Define_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 1);
        Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, Area_Code);
        Activate_Prop_Sheet();
        Set_End_Plate_Defaults(&Record);
        To_Sheet_Units();
        Field_Correction_Notes.clear(); // the notes of a test before name fields of its own record
    }
    void TearDown() override
    {
        Delete_Tables_of_Area(Area);
        Release_All_View_Areas();
        Undefine_Prop_Sheet();
        Exit_Prop_Sheets();
        End_Input_Script();
    }

    /// The shell's pair of conversions around page editing.
    void To_Sheet_Units()
    {
        Convert_End_Plate_to_Sheet_Units(&Record);
        Fastener_to_Sheet_Units(&Record.Bolt_Template);
        Convert_Joint_to_Sheet_Units(&Record);
    }
    void From_Sheet_Units()
    {
        Convert_Joint_from_Sheet_Units(&Record);
        Fastener_from_Sheet_Units(&Record.Bolt_Template);
        Convert_End_Plate_from_Sheet_Units(&Record);
    }
    /// The tab's commit: back to calculation units, the geometry check, and sheet units again.
    void Commit()
    {
        From_Sheet_Units();
        Check_End_Plate_Geometry(&Record, nullptr, 0, 0);
        To_Sheet_Units();
    }

    void Build(PAGE_BUILDER builder)
    {
        Clear_View_Area(Area);
        Reset_Widget_States();
        Set_Steel_Grade_Fields_Slot(0);
        Set_Fastener_Fields_Slot(0);
        int y = Page_Y;
        builder(&Record, Area, Page_X, &y, Row, Half, Page_Width, 1);
        Page_End = y;
        Refresh_View_Area(Area);
    }

    /// Runs the sheet until the area's code and lets the area handle it: 1 when a value changed.
    int Edit_Once()
    {
        const int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, Area_Code);
        return code == Area_Code ? Edit_View_Area(Area) : -1;
    }

    const VIEW_AREA_ITEM* Find_Text(const char* text, int kind = 0) const
    {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if ((kind == 0 || item.Kind == kind) && item.Text == text) {
                return &item;
            }
        }
        return nullptr;
    }
    int Count_Text(const char* text) const
    {
        int n = 0;
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            n += item.Text == text;
        }
        return n;
    }
    const VIEW_AREA_ITEM* Find_Number(const double* value) const
    {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_FLOAT_FIELD && item.Number == value) {
                return &item;
            }
        }
        return nullptr;
    }
    const VIEW_AREA_ITEM* Find_Switch(const int* value, int kind) const
    {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == kind && item.Value == value) {
                return &item;
            }
        }
        return nullptr;
    }
    static bool Is_Active(const VIEW_AREA_ITEM* item) { return item != nullptr && (!item->Active || *item->Active); }

    /// Clicks an item at its label (check boxes and radio buttons: on their mark left of x).
    void Click(const VIEW_AREA_ITEM* item)
    {
        ASSERT_NE(item, nullptr);
        const bool mark = item->Kind == VIEW_CHECK_BOX || item->Kind == VIEW_RADIO_BUTTON;
        Script_Click(item->X1 + (mark ? -15 : 10), item->Y1 - 4);
    }
    /// Types into a number field: click, clear, text, Enter, and Esc for the walk to the next field.
    void Type_into(const double* value, const std::string& text)
    {
        const VIEW_AREA_ITEM* field = Find_Number(value);
        ASSERT_NE(field, nullptr);
        Click(field);
        for (int i = 0; i < 14; ++i) {
            Script_Key(KEY_BACKSPACE);
        }
        Script_Text(text);
        Script_Key(KEY_ENTER);
        Script_Key(KEY_ESCAPE);
    }

    /// Boxes that share more than a pixel's row or column: framed fields stacked row on row touch by design.
    static bool Cover(const SCREEN_BOX& a, const SCREEN_BOX& b)
    {
        return std::min(a.X2, b.X2) - std::max(a.X1, b.X1) >= 1 && std::min(a.Y2, b.Y2) - std::max(a.Y1, b.Y1) >= 1;
    }

    /// The items of the page that show something over another, and the slips beside fields that cover an item or
    /// another slip, each pair named by its texts: a page lays out its texts, fields, marks and notes apart.
    std::vector<std::string> Overlapping_Items() const
    {
        const SCROLLABLE_VIEW_AREA& area = *View_Area(Area);
        const VIEW_ORIGIN origin{};
        struct SHOWN
        {
            SCREEN_BOX Box;
            std::string Name;
            bool Small = false;
            int Y = 0;
        };
        std::vector<SHOWN> shown, pictures;
        for (const VIEW_AREA_ITEM& item : area.Items) {
            const bool drawn_apart = item.Kind == VIEW_PICTURE || item.Kind == VIEW_DRAWING ||
                                     item.Kind == VIEW_BITMAP_BUTTON || item.Kind == VIEW_TEXT_BOX;
            // Dot leaders run on from their label by design.
            const bool leader = !item.Text.empty() && item.Text.find_first_not_of(". ") == std::string::npos;
            SCREEN_BOX box = Shown_Box(item, origin);
            const bool small = item.Kind == VIEW_TEXT && (item.Font & ~FONT_STYLE_MASK) == FONT_SMALL;
            if (small) {
                // The small notes and indices: their ink from 7 px above their y to 1 px below.
                box.Y1 = item.Y1 - 7, box.Y2 = item.Y1 + 1;
            }
            if (drawn_apart && !box.Empty()) {
                pictures.push_back({box, "picture (kind " + std::to_string(item.Kind) + ")"});
            }
            if (!drawn_apart && !leader && !box.Empty()) {
                shown.push_back(
                    {box, "\"" + item.Text + "\" (kind " + std::to_string(item.Kind) + ")", small, item.Y1});
            }
        }
        std::vector<std::string> overlaps;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // An index stands two pixels below its symbol, on purpose against it.
                const bool index = (shown[i].Small != shown[j].Small) && std::abs(shown[i].Y - shown[j].Y) == 2;
                if (!index && Cover(shown[i].Box, shown[j].Box)) {
                    overlaps.push_back(shown[i].Name + " on " + shown[j].Name);
                }
            }
        }
        const std::vector<PLACED_FIELD_NOTE> notes = Place_Field_Notes(area, origin);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const std::string name = "slip \"" + notes[i].Lines.front() + "\"";
            std::vector<SHOWN> all = shown;
            all.insert(all.end(), pictures.begin(), pictures.end());
            for (const SHOWN& item : all) {
                if (Cover(notes[i].Box, item.Box)) {
                    overlaps.push_back(name + " on " + item.Name);
                }
            }
            for (std::size_t j = i + 1; j < notes.size(); ++j) {
                if (Cover(notes[i].Box, notes[j].Box)) {
                    overlaps.push_back(name + " on slip \"" + notes[j].Lines.front() + "\"");
                }
            }
        }
        return overlaps;
    }

    static void Screenshot(const std::string& name)
    {
        const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_EQ(Write_Screen_PNG((folder / (name + ".png")).string().c_str()), 1);
    }
};
