/*
 * Shows a modal window in which the user picks one record of the profile database, and hands the
 * choice over as a result code and, on request, as a line of text in a file.
 * Run_Profile_Manager_Window builds a WINDOW on its stack, presets family and profile from the
 * request, and then loops over the codes that Edit_Prop_Sheet returns. A change of family or name
 * filter goes through Update_List, which selects the records anew and refills list and details; a
 * press on a row changes only the chosen record. The view areas and callbacks hold addresses
 * inside that WINDOW, so it must stay in place until the areas are released. The rulers work
 * through a file-wide frame that has to be set before they are drawn.
 */
#include "ui/pages/profiles/profile_manager_window.h"

#include "host/screen/colours.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/rulers.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "report/pictures/palette.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/sheet_line_drawing.h"
#include "sections/profiles/sheet_line_model.h"
#include "ui/pages/profiles/profile_manager_run.h"
#include "ui/toolkit/view_area.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The codes Edit_Prop_Sheet returns to the loop in Run_Profile_Manager_Window. The first two
// belong to the buttons, the others to the escape areas over the controls and the list. Each must
// differ from the others and from Sheet_Escaped, because all of them are cases of one switch.
enum WINDOW_CODE : int
{
    CODE_TAKE = 2,
    CODE_CANCEL = 3,
    CODE_CONTROLS = 10,
    CODE_LIST = 11,
};

constexpr int Window_Width = Profile_Manager_Window_Width, Window_Height = Profile_Manager_Window_Height;
constexpr int Margin = 12;
constexpr int Column_Split = 300;
constexpr int Controls_Height = 62;
constexpr int Button_Band = 46;
constexpr int Row_Height = 18;
constexpr int Text_Font = 0x1000;
constexpr int Heading_Font = 0x11000;
constexpr int Filter_Capacity = 24;
/// The drawing of the profile chosen, pixels inside the details area below its values: the rulers stand 6 pixels
/// off the drawing and are 18 pixels wide.
constexpr int Drawing_Gap = 4, Drawing_Inset = 30, Ruler_Gap = 6;
/// The database holds lengths in cm; the window shows mm.
constexpr double Mm_per_Database_Unit = 10.0;

/// A value shown in the details: its label, library index, the factor from the database unit and the unit.
struct DETAIL_ROW
{
    // The text goes to the view area as it stands, so it must fit left of the value column, which
    // starts 120 pixels further right.
    const char* label;
    int library_value;
    double factor;
    // Used as the format of a snprintf with one double, so it must hold exactly one floating-point
    // conversion.
    const char* format;
};
// Lengths carry the factor 10 from cm to mm, while area, moments of inertia and section modulus
// stay in cm units with factor 1. The order here is the order on the screen.
constexpr DETAIL_ROW Detail_Rows[] = {
    {"Höhe h", LIB_H, 10.0, "%.1f mm"},        {"Breite b", LIB_B, 10.0, "%.1f mm"},
    {"Stegdicke tw", LIB_TW, 10.0, "%.1f mm"}, {"Flanschdicke tf", LIB_TF, 10.0, "%.1f mm"},
    {"Radius r", LIB_R1, 10.0, "%.1f mm"},     {"Fläche A", LIB_A, 1.0, "%.2f cm²"},
    {"Iy", LIB_IY, 1.0, "%.1f cm4"},           {"Iz", LIB_IZ, 1.0, "%.1f cm4"},
    {"Wpl,y", LIB_WPL_Y, 1.0, "%.1f cm³"},
};

/// The state of the open window.
struct WINDOW
{
    // Borrowed from the caller of Run_Profile_Manager_Window, which keeps it alive while the
    // window runs.
    const PROFILE_MANAGER_REQUEST* request = nullptr;
    std::vector<std::string> families;
    // Holds pointers into the strings of families, so families must not change once Fill_Controls
    // has run.
    std::vector<CHOICE_ENTRY> family_entries;
    // Index into families, written by the choice list through its address; Update_List clamps it
    // before use.
    int family = 0;
    // One byte more than the capacity for the closing zero. The text is padded with blanks, so it
    // has to be trimmed before it is compared with names.
    char filter[Filter_Capacity + 1] = {};
    // The records behind the list rows, in row order; they belong to the database.
    std::vector<const DATABASE_PROFILE*> profiles;
    // Null or one of the records in profiles. Update_List restores this rule after each new
    // selection by comparing pointers, not names.
    const DATABASE_PROFILE* chosen = nullptr;
    // Row index of the last press, or -1 for none. It refers to the rows as last filled in, so the
    // loop resets it after handling.
    VALUE_WORD clicked = -1;
    int controls = -1, list = -1, details = -1;
};

std::string Upper(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes beyond ASCII give where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Trimmed(const char* text)
{
    // The text must not be null. If it is all blanks, the first erase empties the string; the
    // second search then finds nothing, and npos + 1 wraps to 0, which leaves the empty string
    // valid.
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool Passes(const DATABASE_PROFILE& record, const std::string& filter)
{
    // A record without a name never passes. An empty filter admits every shape, including 0; with
    // letters given, a record of shape 0 is refused before the search. With the filter "DU", for
    // instance, shape 'U' passes and 'L' does not.
    return !record.name.empty() &&
           (filter.empty() || (record.shape != 0 && filter.find(static_cast<char>(record.shape)) != std::string::npos));
}

/// The answer file, or empty when TEMP is unset or names the folder of the shipped profile library.
std::string Answer_Path()
{
    const char* temp = NVOGetEnv("TEMP");
    if (temp == nullptr || *temp == '\0') {
        return {};
    }
    // Both paths go through Resolve_Host_Path, so that the comparison below and the later fopen
    // see the same file.
    std::string answer = Resolve_Host_Path(std::string(temp) + "\\" + Profile_Manager_Answer_File);
    if (const char* data = NVOGetEnv("DATA")) {
        std::error_code error;
        const std::string library = Resolve_Host_Path(std::string(data) + "\\" + Profile_Library_File);
        // Compares the files themselves rather than their spelling, so a different way of writing
        // the same path is also caught. The overload with an error code does not throw: when the
        // answer file does not exist yet, the result is false and the path is used.
        if (std::filesystem::equivalent(answer, library, error)) {
            return {};
        }
    }
    return answer;
}

bool Write_Answer(const std::string& name)
{
    const std::string path = Answer_Path();
    if (path.empty()) {
        return false;
    }
    // Mode "w" truncates an existing file, so an earlier answer is gone as soon as this succeeds.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fprintf(file, "%s\n", name.c_str()) > 0;
    // The output is buffered, so a full disk may show only when the file is closed; hence both
    // results count. fclose stands first so that the file is closed even if the write failed.
    return std::fclose(file) == 0 && written;
}

// Declared ahead because the typing callback needs it, while its definition needs the fill
// functions further down.
void Update_List(WINDOW& w);

/// The list follows the name filter as it is typed.
void Follow_Filter(const char* /*buffer*/, void* user_data)
{
    // Runs while the controls area is being edited. Update_List may refill the list and the
    // details from here, but it must not rebuild the controls themselves.
    Update_List(*static_cast<WINDOW*>(user_data));
}

void Fill_Controls(WINDOW& w)
{
    // Static because the view area items receive its address and use it after this function has
    // returned.
    static int active = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    // Called once, after the families are known. The entries must be complete before their address
    // is given to the choice list, since a later push_back could move them.
    w.family_entries.clear();
    for (const std::string& family : w.families) {
        w.family_entries.push_back({black, family.c_str()});
    }
    Clear_View_Area(w.controls);
    Add_Text_to_View_Area(w.controls, 6, 20, "Profilreihe", Text_Font, black, 0);
    Add_Choice_List_to_View_Area(w.controls, 110, 20, w.family_entries.data(), Text_Font, 16,
                                 static_cast<int>(w.family_entries.size()), &w.family, &active);
    Add_Text_to_View_Area(w.controls, 6, 48, "Name enthält", Text_Font, black, 0);
    Add_Text_Field_to_View_Area(w.controls, 110, 48, w.filter, Text_Font, black, &active);
    Set_Text_Field_Width(w.controls, 16);
    Set_Typing_Callback_of_Last_View_Item(w.controls, Follow_Filter, &w);
    Refresh_View_Area(w.controls);
}

/// Scrolls the list by whole rows so that the row lies in view, about in its middle; the top row is never cut.
void Show_Row(WINDOW& w, int row)
{
    int width = 0, height = 0;
    View_Area_Visible_Size(w.list, &width, &height);
    // At least one row, so that a very low list still gives a sensible range.
    const int rows_shown = std::max(1, height / Row_Height);
    const int count = static_cast<int>(w.profiles.size());
    // With 20 rows in view out of 100, row 50 gives first = 40, and row 98 gives 88, clamped to 80
    // so that the list ends at its last row. A list shorter than the view stays at 0.
    const int first = std::clamp(row - rows_shown / 2, 0, std::max(0, count - rows_shown));
    int now_x = 0, now_y = 0;
    Inquire_View_Area_Scroll(w.list, &now_x, &now_y);
    // The scroll call takes a difference, not a position: first = 40 and a present offset of 180
    // give 720 - 180 = 540 pixels.
    int dx = 0, dy = first * Row_Height - now_y;
    // Leaves the list still when the row can be seen, so that choosing a row does not move it
    // under the pointer. An offset that cuts a row is corrected even then.
    if (row >= now_y / Row_Height && row < now_y / Row_Height + rows_shown && now_y % Row_Height == 0) {
        return; // in view already
    }
    Scroll_View_Area_by(w.list, &dx, &dy);
}

void Fill_List(WINDOW& w)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    // The row chosen lies on the light selection colour, its name in bold black; a pressed row flashes the same.
    const int selection = Nearest_RGB_Color(0xD6, 0xE6, 0xF6);
    Clear_View_Area(w.list);
    // y is the text line of a row, so the first row stands one row height below the top edge.
    int y = Row_Height;
    int chosen_row = -1;
    for (std::size_t i = 0; i < w.profiles.size(); ++i, y += Row_Height) {
        const bool chosen = w.profiles[i] == w.chosen;
        if (chosen) {
            // Reaches from 13 pixels above the text line to 4 below it, which is 18 pixels and
            // thus exactly one Row_Height; neighbouring rows are not touched.
            Add_Filled_Box_to_View_Area(w.list, 2, y - 13, Column_Split - Margin - 22, y + 4, selection);
            chosen_row = static_cast<int>(i);
        }
        // The row index is the value the link leaves in w.clicked, and the loop uses it directly
        // as an index into w.profiles. The rows must therefore be filled again whenever that
        // vector changes.
        Add_Link_Text_to_View_Area(w.list, 8, y, w.profiles[i]->name.c_str(), chosen ? Heading_Font : Text_Font, black,
                                   0, selection, static_cast<VALUE_WORD>(i), &w.clicked);
    }
    if (w.profiles.empty()) {
        Add_Text_to_View_Area(w.list, 8, Row_Height, "keine Profile", Text_Font, Nearest_RGB_Color(160, 160, 160), 0);
    }
    Refresh_View_Area(w.list);
    if (chosen_row >= 0) {
        Show_Row(w, chosen_row);
    }
}

/// The rulers round the drawing read mm from the profile's left and top edge, as its width and height are given.
struct RULER_FRAME
{
    // Pixel position of the profile's upper left corner, which is the zero point of both rulers.
    int left = 0, top = 0;
    // Must not be zero, since the conversions to mm divide by it.
    double px_per_mm = 1.0;
} Ruler_Frame;

double Ruler_Mm_X(double px)
{
    // The inverse of Ruler_Px_X, and the two must stay so: with left = 400 and 0.5 pixels per mm,
    // pixel 450 reads 100 mm, and 100 mm leads back to pixel 450.
    return (px - Ruler_Frame.left) / Ruler_Frame.px_per_mm;
}
double Ruler_Px_X(double mm)
{
    return Ruler_Frame.left + mm * Ruler_Frame.px_per_mm;
}
double Ruler_Mm_Y(double py)
{
    // Counts downwards from the top edge, as the screen does, so the profile's height is read from
    // top to bottom.
    return (py - Ruler_Frame.top) / Ruler_Frame.px_per_mm;
}
double Ruler_Px_Y(double mm)
{
    return Ruler_Frame.top + mm * Ruler_Frame.px_per_mm;
}

void Draw_Rulers_in_mm(int left, int top, int right, int bottom, double px_per_mm)
{
    // The ruler package takes plain function pointers without user data, so the frame has to be
    // stored before Draw_Lineal calls them.
    Ruler_Frame = {left, top, px_per_mm};
    Set_Lineal_Type(RULER_TOP | RULER_BOTTOM | RULER_LEFT | RULER_RIGHT);
    Set_Lineal_Color(look::Border_Dark, look::Text, 0);
    Set_Lineal_Viewport(0, left - Ruler_Gap, top - Ruler_Gap, right + Ruler_Gap, bottom + Ruler_Gap);
    Set_Lineal_Transform(Ruler_Mm_X, Ruler_Px_X, Ruler_Mm_Y, Ruler_Px_Y);
    Draw_Lineal();
}

/// The profile fitted into the rectangle and centred in it, with its rulers around it.
void Draw_Chosen_Profile(int x1, int y1, int x2, int y2, void* user_data)
{
    const auto* record = static_cast<const DATABASE_PROFILE*>(user_data);
    // The inset of 30 pixels on each side holds the gap of 6 and the ruler's 18, with 6 to spare.
    x1 += Drawing_Inset, y1 += Drawing_Inset, x2 -= Drawing_Inset, y2 -= Drawing_Inset;
    const std::unique_ptr<SHEET_LINE_MODEL> model = Build_Sheet_Line_Model_of_Profile(record);
    if (model == nullptr) {
        Draw_Database_Profile(record->name.c_str(), x1, y1, x2, y2); // round bars have no sheet lines
        return;
    }
    // Must come before the extents are read below, and before the drawing.
    Calc_Sheet_Line_Outlines(model.get());
    const double width = model->y_max - model->y_min, height = model->z_max - model->z_min;
    if (width > 0.0 && height > 0.0) {
        // The smaller ratio decides, so that the profile fits both ways undistorted. A profile 15
        // cm wide and 30 cm high in 300 by 300 pixels gives min(20, 10) = 10 pixels per cm; it is
        // then 150 pixels wide, with 75 spare on either side and none above or below.
        const double scale = std::min((x2 - x1) / width, (y2 - y1) / height);
        const int spare_x = static_cast<int>((x2 - x1) - scale * width) / 2;
        const int spare_y = static_cast<int>((y2 - y1) - scale * height) / 2;
        const int left = x1 + spare_x, top = y1 + spare_y, right = x2 - spare_x, bottom = y2 - spare_y;
        // The sheet-line rulers read the model's own axes; these read the profile's size.
        const int rulers = std::exchange(Sheet_Line_Screen_Style.rulers, 0);
        Draw_Sheet_Line_Model(model.get(), left, top, right, bottom);
        // The style is shared with other sheet-line drawings, so the old setting has to be put
        // back.
        Sheet_Line_Screen_Style.rulers = rulers;
        // The scale is in pixels per cm while the rulers need pixels per mm: 10 becomes 1.0.
        Draw_Rulers_in_mm(left, top, left + static_cast<int>(scale * width), top + static_cast<int>(scale * height),
                          scale / Mm_per_Database_Unit);
    }
}

void Fill_Details(WINDOW& w)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    Clear_View_Area(w.details);
    if (w.chosen == nullptr) {
        Add_Text_to_View_Area(w.details, 10, 24, "Bitte wählen Sie ein Profil.", Text_Font, black, 0);
        Refresh_View_Area(w.details);
        return;
    }
    Add_Text_to_View_Area(w.details, 10, 24, w.chosen->name.c_str(), Heading_Font, black, 0);
    int y = 50;
    for (const DETAIL_ROW& row : Detail_Rows) {
        // The library index must be translated to the database's own index before the record is
        // read. A stored height of 20.0 cm becomes 200.0 and is shown as "200.0 mm".
        const double value = w.chosen->values[Database_Index_of_Library_Value(row.library_value)] * row.factor;
        if (value <= 0.0) {
            continue; // a value the shape does not have
        }
        char text[40];
        std::snprintf(text, sizeof text, row.format, value);
        Add_Text_to_View_Area(w.details, 10, y, row.label, Text_Font, black, 0);
        Add_Text_to_View_Area(w.details, 130, y, text, Text_Font, black, 0);
        // Advanced only for a value that is shown, so a skipped one leaves no gap and the drawing
        // gains the room.
        y += Row_Height;
    }
    int width = 0, height = 0;
    View_Area_Visible_Size(w.details, &width, &height);
    // The drawing takes what is left below the values: with all nine shown, y is 50 + 9 * 18 = 212
    // and the drawing starts at 216. The const_cast only suits the callback's signature;
    // Draw_Chosen_Profile takes the record back as const.
    Add_Drawing_Callback_to_View_Area(w.details, 0, y + Drawing_Gap, width - 1, height - 1,
                                      const_cast<DATABASE_PROFILE*>(w.chosen), Draw_Chosen_Profile);
    Refresh_View_Area(w.details);
}

/// The name filter back to its full width of blanks behind the text, so that the next edit may type as much.
void Pad_Filter(WINDOW& w)
{
    // The buffer must be zero-terminated within its capacity, or the subtraction below would wrap.
    // "IPE" has length 3 and gets 21 blanks.
    const std::size_t length = std::strlen(w.filter);
    std::memset(w.filter + length, ' ', Filter_Capacity - length);
    w.filter[Filter_Capacity] = '\0';
}

/// The family and filter in force: the list of their profiles; the profile chosen stays when it is among them.
void Update_List(WINDOW& w)
{
    Pad_Filter(w);
    if (w.families.empty()) {
        // No family passes the shape filter, so there is no valid index to clamp; the list then
        // shows its placeholder.
        w.profiles.clear();
    } else {
        w.family = std::clamp(w.family, 0, static_cast<int>(w.families.size()) - 1);
        // Without the trimming, the padding would count as part of the name sought and hardly
        // anything would match. A field of blanks becomes the empty text, which every name
        // contains.
        w.profiles = Family_Profiles(w.families[w.family], w.request->filter, Trimmed(w.filter));
    }
    if (std::find(w.profiles.begin(), w.profiles.end(), w.chosen) == w.profiles.end()) {
        // Clears the choice before the fill functions run, so that OK cannot take a profile the
        // list no longer shows.
        w.chosen = nullptr;
    }
    Fill_List(w);
    Fill_Details(w);
}

/// The family and row of the default name, when the filter lets it pass.
void Choose_Default(WINDOW& w)
{
    // When the name is unknown or filtered out, the window opens on the first family with nothing
    // chosen.
    const DATABASE_PROFILE* record = Find_Database_Profile(w.request->default_name.c_str());
    if (record == nullptr || !Passes(*record, w.request->filter)) {
        return;
    }
    const auto at = std::find(w.families.begin(), w.families.end(), Profile_Family_of(record->name));
    if (at != w.families.end()) {
        // Family and record are set together: Update_List would drop a chosen record that is not
        // in the family shown.
        w.family = static_cast<int>(at - w.families.begin());
        w.chosen = record;
    }
}

void Define_Window(WINDOW& w, int x, int y)
{
    // The corners are inclusive, hence the - 1: at x = 0 the window covers pixels 0 to 719.
    const int right = x + Window_Width - 1, bottom = y + Window_Height - 1;
    Define_Prop_Sheet(x, y, right, bottom, 1, 0, Profile_Manager_Title, 0, 1);
    Set_Windows_OK_Button(CODE_TAKE);
    Set_Windows_Break_Button(CODE_CANCEL);
    const int top = y + 34, lower = bottom - Button_Band, split = x + Column_Split;
    w.controls = Define_View_Area(x + Margin, top, split, top + Controls_Height, 0, 0);
    // Repeats the rectangle of the view area just defined, so that a press there ends
    // Edit_Prop_Sheet with this code. Whoever moves one of the two must move the other.
    Add_Escape_Area_to_PS(x + Margin, top, split, top + Controls_Height, 1, CODE_CONTROLS);
    w.list = Define_View_Area(x + Margin, top + Controls_Height + 8, split, lower, 0, 1);
    Add_Escape_Area_to_PS(x + Margin, top + Controls_Height + 8, split - 16, lower, 1, CODE_LIST);
    w.details = Define_View_Area(split + Margin, top, right - Margin, lower, 0, 0);
    Add_Single_Button_to_PS(x + Margin, bottom - 36, 1, CODE_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(right - Margin - 92, bottom - 36, 1, CODE_TAKE, 0, SYMBOLIC_OK_RASTER, 0);
}

/// Takes the profile chosen: its name into the answer file when the request asks for it. Answers whether the
/// window stays open (nothing is chosen).
bool Take(const WINDOW& w, const PROFILE_MANAGER_REQUEST& request, int* result)
{
    // *result is left untouched here, so OK without a choice simply returns to the window.
    if (w.chosen == nullptr) {
        return true;
    }
    *result =
        !request.transfer || Write_Answer(w.chosen->name) ? PROFILE_MANAGER_CHOSEN : PROFILE_MANAGER_NO_ANSWER_FILE;
    // The window also closes when the answer could not be written; the caller learns of it from
    // the result alone. Without a transfer request no file is touched and the choice counts as
    // made.
    return false;
}

} // namespace

PROFILE_MANAGER_REQUEST Parse_Profile_Manager_Arguments(std::span<const char* const> arguments)
{
    PROFILE_MANAGER_REQUEST request;
    constexpr std::string_view Default_Key = "DEFAULT=", Filter_Key = "FILTER=";
    // Starts at 1 to pass over the program's path; an empty span gives no round at all. Unknown
    // arguments are ignored, and of a repeated key the last one holds.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // A string_view must not be built from a null pointer, so null is read as an empty
        // argument.
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (argument == "TRANSFER") {
            request.transfer = true;
        } else if (argument.starts_with(Default_Key)) {
            request.default_name = std::string(argument.substr(Default_Key.size()));
            // Undoes the coding of blanks that keeps the name in one argument: "DEFAULT=HE~200~A"
            // gives "HE 200 A".
            std::replace(request.default_name.begin(), request.default_name.end(), '~', ' ');
        } else if (argument.starts_with(Filter_Key)) {
            request.filter = std::string(argument.substr(Filter_Key.size()));
        }
    }
    return request;
}

std::string Profile_Family_of(const std::string& name)
{
    const std::size_t digit = name.find_first_of("0123456789");
    // A name without a digit has digit = npos, so substr takes it whole and it becomes its own
    // family.
    std::string family = Trimmed(name.substr(0, digit).c_str());
    if (digit == std::string::npos) {
        return family;
    }
    const std::string rest = name.substr(digit);
    if (family == "HE" || family.ends_with(" HE")) {
        // rest begins with the digit found and so is never empty. A name that ends in a digit adds
        // no grade.
        const char grade = rest.back();
        family += std::isalpha(static_cast<unsigned char>(grade)) ? std::string(1, grade) : std::string();
    } else if (family == "L") {
        const std::string upper = Upper(rest);
        // Two different separators mean three measures: in "L 100 x 50 x 10" the first and last "
        // X " lie apart, so the legs are unequal. "L 50 x 5" has just one, both searches meet
        // there, and the angle counts as equal.
        const bool unequal = upper.find(" X ") != upper.rfind(" X ");
        family += unequal ? " ungleichschenklig" : " gleichschenklig";
    }
    if (const std::size_t finish = rest.rfind('('); finish != std::string::npos) {
        // Takes everything from the last bracket on, so hot and cold finished sections of the same
        // series become separate families.
        family += " " + rest.substr(finish);
    }
    return family;
}

std::vector<std::string> Profile_Families(const std::string& filter)
{
    std::vector<std::string> families;
    for (const auto& record : Get_Database_Profiles()) {
        // The same test as in Family_Profiles, so each family listed here has at least one profile
        // until a name text narrows it.
        if (!Passes(*record, filter)) {
            continue;
        }
        std::string family = Profile_Family_of(record->name);
        if (std::find(families.begin(), families.end(), family) == families.end()) {
            families.push_back(std::move(family));
        }
    }
    return families;
}

std::vector<const DATABASE_PROFILE*> Family_Profiles(const std::string& family, const std::string& filter,
                                                     const std::string& name_part)
{
    std::vector<const DATABASE_PROFILE*> profiles;
    const std::string part = Upper(name_part);
    for (const auto& record : Get_Database_Profiles()) {
        if (Passes(*record, filter) && Profile_Family_of(record->name) == family &&
            Upper(record->name).find(part) != std::string::npos) {
            // Hands out a pointer to a record the database owns; it is also what w.chosen is
            // compared with.
            profiles.push_back(record.get());
        }
    }
    // The database is sorted by name ("IPE600" before "IPE80", "x10.0" before "x3.6"); a family reads by size:
    // height, width, then the wall and flange thicknesses, as numbers.
    std::stable_sort(profiles.begin(), profiles.end(), [](const DATABASE_PROFILE* a, const DATABASE_PROFILE* b) {
        const auto size = [](const DATABASE_PROFILE* p) {
            return std::tuple(p->values[LIB_H], p->values[LIB_B], p->values[LIB_TW], p->values[LIB_TF]);
        };
        // The tuples compare member by member, a later one deciding only when those before it are
        // equal. Where all four agree, the stable sort keeps the database order.
        return size(a) < size(b);
    });
    return profiles;
}

int Run_Profile_Manager_Window(const PROFILE_MANAGER_REQUEST& request)
{
    WINDOW w;
    w.request = &request;
    w.families = Profile_Families(request.filter);
    // The closing zero is there already from the initialisation of the array.
    std::memset(w.filter, ' ', Filter_Capacity);
    // Needs the families, and must precede Fill_Controls and Update_List, which show its outcome.
    Choose_Default(w);

    // On a screen of just the window's size both come to 0.
    int x = (NPIXEL_X - Window_Width) / 2, y = (NPIXEL_Y - Window_Height) / 2;
    Define_Window(w, x, y);
    Fill_Controls(w);
    Update_List(w);
    Activate_Prop_Sheet();

    int result = PROFILE_MANAGER_CANCELLED;
    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case CODE_CONTROLS:
            if (Edit_View_Area(w.controls)) {
                Update_List(w);
            }
            break;
        case CODE_LIST:
            // An edit of the list may end without a press on a row; clicked is then still -1 and
            // nothing changes.
            if (Edit_View_Area(w.list) && w.clicked >= 0 && w.clicked < static_cast<VALUE_WORD>(w.profiles.size())) {
                const DATABASE_PROFILE* clicked = w.profiles[static_cast<std::size_t>(w.clicked)];
                // A double click on a row takes its profile, as OK does.
                const bool take = Last_Press_Clicks() >= 2 && clicked == w.chosen;
                w.chosen = clicked;
                w.clicked = -1;
                if (take) {
                    open = Take(w, request, &result);
                    // Leaves the switch, not the loop; the loop ends through open. The refill
                    // below is skipped.
                    break;
                }
                Fill_List(w);
                Fill_Details(w);
            }
            // Also forgets a value that was out of range, so that it cannot be taken for a press
            // next time.
            w.clicked = -1;
            break;
        case CODE_TAKE:
            open = Take(w, request, &result);
            break;
        case CODE_CANCEL:
        // Leaving the sheet by escape counts as cancelling: result keeps its initial value and no
        // answer is written.
        case Sheet_Escaped:
            open = false;
            break;
        default:
            break;
        }
    }
    // Releases the areas while w still exists, since their items point into it.
    Release_View_Area(w.controls);
    Release_View_Area(w.list);
    Release_View_Area(w.details);
    Undefine_Prop_Sheet();
    return result;
}
