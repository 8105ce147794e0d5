/*
 * Runs a modal dialog that asks for a file path and copies it into the caller's buffer. The init
 * call stores its settings in the shared Setup, and the dialog call reads them and updates the
 * remembered folder after a success. The dialog works in passes: it lists the folder, builds a
 * sheet, lets it run, takes it down and acts on the code it answered. Entering a folder, picking a
 * file from the list or a refused name leads to another pass, while an accepted path or a cancel
 * ends the loop. Paths stay in the file system's bytes and are converted only for showing and
 * typing.
 */
#include "host/sheets/file_dialog.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "host/system/code_page.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// These settings outlive a single dialog, and the initial values serve a dialog that runs before
// any init call. Capacity counts the terminating zero, so 261 admits a path of 260 bytes.
struct DIALOG_SETUP
{
    std::string Title = "Datei";
    std::string Folder;
    std::string Filter_Text;
    std::string Pattern = "*.*";
    int Capacity = 261;
};

DIALOG_SETUP Setup;

constexpr int Dialog_Width = 560;
constexpr int Dialog_Height = 470;
constexpr int Margin = 16;
constexpr int Name_Columns = 56;
constexpr std::size_t Name_Limit = 1024;

// The codes the sheet answers with. They tell the dialog loop whether a button, the list or the
// name field ended the edit.
enum DIALOG_CODE : int
{
    CODE_OK = 1,
    CODE_BREAK = 2,
    CODE_LIST = 3,
    CODE_NAME = 4,
};

// Paths are opaque bytes as the file system holds them; only what the dialog shows is
// turned into code page 850, and only what the user types comes from it.
fs::path To_Path(const std::string& bytes)
{
    return fs::path(bytes);
}

std::string From_Path(const fs::path& path)
{
    return path.string();
}

// For display only: the result is code page 850 and must not be used as a path again.
std::string Shown(const std::string& bytes)
{
    return Convert_UTF8_to_CP850(bytes);
}

/// The folder as shown above the list: its end when it is too long for the width.
std::string Shown_Folder(const std::string& folder, int width)
{
    // The text is shortened after the conversion because code page 850 has one byte per character,
    // so dropping one byte at a time cannot split a character.
    std::string shown = Shown(folder);
    if (Text_Width_in_Font(shown, FONT_BASE | FONT_BOLD) <= width) {
        return shown;
    }
    const std::string dots = "...";
    // At least one character stays behind the dots, so the loop also ends for a width that nothing
    // fits.
    while (shown.size() > 1 && Text_Width_in_Font(dots + shown, FONT_BASE | FONT_BOLD) > width) {
        shown.erase(0, 1);
    }
    return dots + shown;
}

// The error_code overload makes a missing or unreadable folder answer false instead of throwing.
bool Is_Folder(const std::string& folder)
{
    std::error_code error;
    return !folder.empty() && fs::is_directory(To_Path(folder), error);
}

// Tries the folder from Setup first, then the process's current directory, and falls back to the
// root when even that cannot be read.
std::string Start_Folder()
{
    if (Is_Folder(Setup.Folder)) {
        return Setup.Folder;
    }
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string("/") : From_Path(current);
}

// Walks both strings together and calls itself for what follows a '*'. With "a.dat" and "*.dat",
// the rest "a.dat" fails at the first character, then ".dat" matches to the end.
bool Match(const char* name, const char* pattern)
{
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            // The star may cover nothing, so the first try starts at the current character. The
            // end of the name is tried too, which lets a trailing '*' match. Each way out of this
            // loop returns, so the comparison below never sees a star.
            for (const char* rest = name;; ++rest) {
                if (Match(rest, pattern + 1)) {
                    return true;
                }
                if (!*rest) {
                    return false;
                }
            }
        }
        // The name must still have a character here, even for '?'. The casts are needed because
        // tolower is undefined for negative char values, which bytes above 127 can be.
        if (!*name || (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                                              std::tolower(static_cast<unsigned char>(*name)))) {
            return false;
        }
    }
    // The pattern is used up, so the name must be as well: "a.datx" does not match "*.dat".
    return *name == '\0';
}

} // namespace

// Passed on to Match, "*.*" would demand a dot and hide a name such as "README", so it is answered
// beforehand, as is an empty pattern.
bool Name_Matches_Pattern(const std::string& name, const std::string& pattern)
{
    // "*.*" stands for every file, with or without an extension.
    if (pattern == "*.*" || pattern.empty()) {
        return true;
    }
    return Match(name.c_str(), pattern.c_str());
}

// A folder that cannot be opened gives no names but still "[..]" if it is below the root, so the
// user can go back up. If reading fails midway, the names found until then are kept.
std::vector<std::string> List_Folder_Entries(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> folders, files;
    std::error_code error;
    for (fs::directory_iterator entry(To_Path(folder), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = From_Path(entry->path().filename());
        // Names that begin with a dot are left out, folders as well as files.
        if (name.empty() || name[0] == '.') {
            continue;
        }
        // An error of its own keeps one entry of unknown kind from ending the whole listing; such
        // an entry is treated as a file.
        std::error_code kind_error;
        if (entry->is_directory(kind_error)) {
            folders.push_back("[" + name + "]");
        } else if (Name_Matches_Pattern(name, pattern)) {
            files.push_back(name);
        }
    }
    // The order is by byte value, so "Z" comes before "a". The brackets are already part of the
    // folder names here.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    std::vector<std::string> entries;
    // "/" has no relative part and gets no way up; "/data" has one.
    if (To_Path(folder).has_relative_path()) {
        entries.emplace_back("[..]");
    }
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

// Copies the texts, so the caller's strings need not live on. A null or empty title or pattern
// falls back to its default, and a missing start folder leaves the choice to Start_Folder. The
// capacity is raised to at least 2, room for one character and the zero.
int InitNVOGetFileNameEx(const char* title, const char* start_folder, const char* filter_text, const char* pattern,
                         int capacity)
{
    Setup.Title = title && *title ? title : "Datei";
    Setup.Folder = start_folder ? start_folder : "";
    Setup.Filter_Text = filter_text ? filter_text : "";
    Setup.Pattern = pattern && *pattern ? pattern : "*.*";
    Setup.Capacity = capacity > 1 ? capacity : 2;
    return 1;
}

// Writes `name` only on success, so a cancel leaves it untouched. The buffer must hold as many
// bytes as the capacity given to the init call.
int NVOGetFileNameEx(int flags, char* name)
{
    if (!name || !Grafik_Mode_Active()) {
        return 0;
    }
    std::string folder = Start_Folder();
    // Declared outside the loop so that the typed name survives a change of folder or a refusal.
    // The extra byte is for the zero.
    std::vector<char> typed(Name_Limit + 1, '\0');
    for (;;) {
        const std::vector<std::string> entries = List_Folder_Entries(folder, Setup.Pattern);
        int chosen = -1;
        int x1 = (NPIXEL_X - Dialog_Width) / 2, y1 = (NPIXEL_Y - Dialog_Height) / 2;
        int x2 = x1 + Dialog_Width - 1, y2 = y1 + Dialog_Height - 1;
        // The corners are passed by address and may be changed, so the positions below are derived
        // from them only after this call.
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, Setup.Title.c_str(), 0, 1);
        const int top = y1 + sheets::Title_Height + Margin;
        const std::string shown_folder = Shown_Folder(folder, x2 - x1 - 2 * Margin);
        Draw_Funny_Text_to_PS(x1 + Margin, top + 12, shown_folder.c_str(), FONT_BASE | FONT_BOLD, look::Text);
        const int list = Add_Stringlist_to_PS(x1 + Margin, top + 24, x2 - Margin, y2 - 110, &chosen, CODE_LIST);
        // The rows are added in the order of `entries`, which makes `chosen` an index into that
        // vector.
        for (const std::string& entry : entries) {
            Fill_Stringlist_of_PS(0, list, Shown(entry).c_str());
        }
        Draw_Funny_Text_to_PS(x1 + Margin, y2 - 80, "Dateiname", FONT_BASE, look::Text);
        const int field = Add_Text_to_PS(x1 + Margin + 80, y2 - 95, Name_Columns - 12, typed.data(),
                                         static_cast<int>(typed.size()), CODE_NAME);
        if (!Setup.Filter_Text.empty()) {
            Draw_Funny_Text_to_PS(x1 + Margin + 80, y2 - 58, Setup.Filter_Text.c_str(), FONT_SMALL,
                                  look::Text_Inactive);
        }
        const int button_y = y2 - Margin - sheets::Button_Height + 1;
        Add_Single_Button_to_PS(x1 + Margin, button_y, 1, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
        const int ok_width = sheets::Button_Width(SYMBOLIC_OK_RASTER, "OK");
        Add_Single_Button_to_PS(x2 - Margin - ok_width + 1, button_y, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
        Set_Windows_OK_Button(CODE_OK);
        Set_Windows_Break_Button(CODE_BREAK);
        Move_Mouse_Cursor_to_Button_of_PS(field, 0, 0);
        Activate_Prop_Sheet();
        int code = Edit_Prop_Sheet();
        // Enter in the name field takes the name, as OK does.
        while (code == CODE_NAME) {
            code = LAST_SHEET_EDIT_KEY == KEY_ENTER ? CODE_OK : Edit_Prop_Sheet();
        }
        Undefine_Prop_Sheet();
        if (code == CODE_BREAK || code == Sheet_Escaped) {
            return 0;
        }
        if (code == CODE_LIST && chosen >= 0 && chosen < static_cast<int>(entries.size())) {
            const std::string& entry = entries[static_cast<std::size_t>(chosen)];
            // The brackets added by List_Folder_Entries mark a folder. From "/data/plans", "[..]"
            // leads to "/data" and "[old]" to "/data/plans/old".
            if (entry.size() > 2 && entry.front() == '[' && entry.back() == ']') {
                const std::string sub = entry.substr(1, entry.size() - 2);
                folder = From_Path(sub == ".." ? To_Path(folder).parent_path() : To_Path(folder) / To_Path(sub));
            } else {
                // A file picked in the list only fills the name field; the next pass shows it
                // there, and OK or Enter accepts it.
                std::strncpy(typed.data(), Shown(entry).c_str(), Name_Limit);
            }
            continue;
        }
        if (code != CODE_OK || typed[0] == '\0') {
            continue;
        }
        // An absolute typed path stands by itself. Otherwise "a.dat" in "/data" becomes
        // "/data/a.dat".
        const fs::path typed_path = To_Path(Convert_CP850_to_UTF8(typed.data()));
        const std::string path = From_Path(typed_path.is_absolute() ? typed_path : To_Path(folder) / typed_path);
        std::error_code error;
        // File_Dialog_Read, 4105 or 0x1009, contains the bit 0x1000, while File_Dialog_Write, 8196
        // or 0x2004, does not. A folder's name fails this test too.
        if ((flags & File_Must_Exist) && !fs::is_regular_file(To_Path(path), error)) {
            Init_Message();
            Set_Message_Title(Setup.Title.c_str());
            Fill_Message(("Die Datei gibt es nicht: " + path).c_str());
            Draw_Message();
            continue;
        }
        // A path that does not fit with its zero is refused, not cut, and the dialog opens again
        // with the typed name. This check is what keeps the copy below within the capacity.
        if (path.size() + 1 > static_cast<std::size_t>(Setup.Capacity)) {
            Init_Message();
            Set_Message_Title(Setup.Title.c_str());
            Fill_Message("Der Pfad ist zu lang.");
            Draw_Message();
            continue;
        }
        std::memcpy(name, path.c_str(), path.size() + 1);
        // Only a success moves the remembered folder; the next init call replaces it.
        Setup.Folder = From_Path(To_Path(path).parent_path());
        return 1;
    }
}
