// The file name sheet.

#include "ui/widgets/file_name_sheet.h"

#include "base/base_path.h"
#include "base/file_sheet.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/file_dialog.h"
#include "host/sheets/prop_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Lets the user type a file name or pick one in the system dialog, and hands it back only on OK.
// Run_File_Name_Sheet edits a working copy, and the codes below tell its loop which item ended a
// round. Browse replaces that copy with the chosen file. One file-level record keeps the sheet's
// centre and whether the dialog has been set up, so both last from call to call.
enum FILE_SHEET_CODE : int
{
    NAME_CODE = 14,
    BREAK_CODE = 15,
    OK_CODE = 16,
    BROWSE_CODE = 17,
};
/// Half the sheet's size, px; the name field is 45 characters wide over up to 260, the browse button of 80 px
/// stands beside it and OK below the button, both 15 px off the sheet's right edge.
constexpr int Half_Width = 245, Half_Height = 62;
// Relative to the sheet's left edge: 2 × 245 − 15 = 475, so OK with its 92 px starts at 383.
constexpr int Browse_X = 394, Right_Edge_X = 2 * Half_Width - 15;
constexpr int OK_Width = 92;
constexpr int Field_Characters = 45;
// 260 characters and the closing zero.
constexpr int Name_Capacity = 261;

struct POSITION
{
    bool Set = false;
    int X = 0, Y = 0;
    bool Dialog_Ready = false;
};
POSITION Sheet_Position;

void Browse(int write, std::vector<char>& name)
{
    if (!Sheet_Position.Dialog_Ready) {
        // The first browse starts in the folder of the name typed, else in the position's folder; later ones where
        // the last file was chosen.
        std::string typed(name.data());
        // For a name of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // string goes and the base folder is used. "C:\Daten\a.txt " gives "C:\Daten\".
        typed.erase(typed.find_last_not_of(' ') + 1);
        const std::size_t slash = typed.find_last_of("/\\");
        const std::string folder = slash != std::string::npos ? typed.substr(0, slash + 1) : Get_Base_Dir();
        InitNVOGetFileNameEx("Dateiname", folder.c_str(), "alle Dateien (*.*)", "*.*", Name_Capacity);
        Sheet_Position.Dialog_Ready = true;
    }
    // The dialog fills its own buffer, so breaking it off leaves the typed name as it was.
    std::vector<char> chosen(Name_Capacity, 0);
    if (NVOGetFileNameEx(write ? File_Dialog_Write : File_Dialog_Read, chosen.data())) {
        std::snprintf(name.data(), name.size(), "%s", chosen.data());
    }
}

} // namespace

bool Run_File_Name_Sheet(int write, char* name, std::size_t capacity)
{
    if (!Sheet_Position.Set) {
        Sheet_Position = {true, NPIXEL_X / 2, NPIXEL_Y / 2, false};
    }
    int x1 = Sheet_Position.X - Half_Width, y1 = Sheet_Position.Y - Half_Height;
    int x2 = Sheet_Position.X + Half_Width, y2 = Sheet_Position.Y + Half_Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Stored after the frame check, so that the next call starts from the corrected place.
    Sheet_Position.X = x1 + Half_Width;
    Sheet_Position.Y = y1 + Half_Height;

    char title[64];
    std::snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 5, 1);
    Draw_Funny_Text_to_PS(x1 + 11, y1 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", FONT_BASE,
                          look::Text);
    // At least 261 bytes even for a smaller caller's buffer, because Browse may put a full path
    // here.
    std::vector<char> edited(std::max<std::size_t>(capacity, Name_Capacity), 0);
    std::snprintf(edited.data(), edited.size(), "%s", name);
    const int field = Add_Text_to_PS(x1 + 12, y1 + 59, Field_Characters, edited.data(),
                                     static_cast<int>(std::min(capacity, edited.size())), NAME_CODE);
    Set_Text_Button_to_ScrollMode(field, Name_Capacity - 1);
    const int break_button = Add_Single_Button_to_PS(x1 + 12, y1 + 95, 1, BREAK_CODE, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + Right_Edge_X - OK_Width, y1 + 95, 1, OK_CODE, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + Browse_X, y1 + 59, 1, BROWSE_CODE, 0, "...", 0);
    Set_Windows_Break_Button(BREAK_CODE);
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    Activate_Prop_Sheet();
    bool confirmed = false;
    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case BROWSE_CODE:
            Browse(write, edited);
            // Browse changed the buffer behind the field's back; the redraw brings the new name
            // onto the sheet.
            Redraw_Prop_Sheet();
            break;
        case OK_CODE:
            confirmed = true;
            open = false;
            break;
        // The field edits the buffer directly, so leaving it needs no action.
        case NAME_CODE:
            break;
        default: // break button, Esc, no sheet
            open = false;
            break;
        }
    }
    Undefine_Prop_Sheet();
    if (confirmed) {
        // The one place where the caller's name changes, cut to capacity − 1 characters.
        std::snprintf(name, capacity, "%s", edited.data());
    }
    return confirmed;
}

void Install_File_Name_Sheet()
{
    // The base layer reaches the sheet through this function pointer and needs no knowledge of the
    // widgets.
    Set_File_Sheet(Run_File_Name_Sheet);
}
