#pragma once
// The profile block on a page of its own, under SDL's dummy driver: the page is rebuilt after every handled
// click, as the editor's loop does. EXEC is a scratch folder in which a test puts the profile manager it needs;
// DATA is the build's shipped data; TEMP a folder of its own.

#include "../annex/annex_page_fixture.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "sections/profiles/profile_library.h"
#include "temp_folder_guard.h"
#include "ui/pages/profiles/profile_sheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class PROFILE_SHEET_TEST : public ANNEX_PAGE_TEST
{
  protected:
    /// The end-plate page's list: I sections first, then the flat bar, the angle and types 5 to 15.
    static constexpr int End_Plate_Types[] = {4, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};
    static constexpr int Row_Step = 22, Radio_Step = 18;

    test_support::SCRATCH_DIR exec;
    TEMP_FOLDER temp;
    std::optional<MESSAGE_BOX_RECORDER> messages;
    STEEL_PROFILE profile;

    int enabled = 1;
    int unsymmetric = 1;
    int flags = 0;
    const int* allowed = End_Plate_Types;

    void SetUp() override
    {
        ANNEX_PAGE_TEST::SetUp();
        Use_Data_Folder((test_support::Binary_Dir() / "data").string());
        NVOSetEnv("EXEC", exec.Path().string().c_str(), 1);
        messages.emplace();
    }
    void TearDown() override
    {
        messages.reset();
        Reset_Profile_Sheet_State();
        Reset_Profile_Library_State();
        ANNEX_PAGE_TEST::TearDown();
    }

    static void Use_Data_Folder(const std::string& folder)
    {
        NVOSetEnv("DATA", folder.c_str(), 1);
        Reset_Profile_Library_State();
        Reset_Profile_Sheet_State();
    }

    /// A profile manager in EXEC that notes its arguments in TEMP, keeps its window open for a moment and, unless
    /// the answer is empty (the user cancels), answers with a CRLF line as some tools write.
    void Install_Manager(const std::string& answer) const
    {
        const std::filesystem::path program = exec.Path() / "Stabkat";
        std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TEMP/arguments\"\n";
        if (!answer.empty()) {
            script += "printf '  " + answer + "\\r\\n' > \"$TEMP/PROFIL\"\n";
        }
        script += "sleep 0.3\n";
        test_support::Write_File(program, script);
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> Manager_Arguments() const
    {
        std::vector<std::string> lines;
        std::string text = test_support::Read_File(temp.Path() / "arguments");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    }

    /// Builds the page as the editor does: a fresh area, the first slot, the block at (10, 30).
    int Build()
    {
        Clear_View_Area(Area);
        Reset_Widget_States();
        Set_Profile_Sheet_Slot(0);
        int y = 30;
        Edit_Profile_Sheet(&profile, Area, 10, &y, Row_Step, Radio_Step, 0, enabled, allowed, flags, 0, unsymmetric, 26,
                           Profile_Sheet_Layout_Beside, nullptr);
        Refresh_View_Area(Area);
        return y;
    }
    /// One scripted action handled, then the page rebuilt.
    void Handle_and_Build()
    {
        EXPECT_NE(Edit_Once(), 0) << "the scripted action changed nothing";
        Build();
    }

    const VIEW_AREA_ITEM* Find_Kind(VIEW_ITEM_KIND kind) const
    {
        return Find([&](const VIEW_AREA_ITEM& item) { return item.Kind == kind; });
    }
    void Click_Item(const VIEW_AREA_ITEM& item, int dx, int dy) const
    {
        const POINT at = Bring_into_View(item);
        Script_Click(at.X + dx, at.Y + dy);
    }
    bool Message_Has(const std::string& line) const
    {
        for (const RECORDED_MESSAGE& message : messages->Messages()) {
            for (const std::string& text : message.Box.Lines) {
                if (text == line) {
                    return true;
                }
            }
        }
        return false;
    }
};
