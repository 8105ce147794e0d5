/*
 * Finds a topic in a help file and shows it as wrapped, scrollable text in a modal sheet. The path
 * is set once by the init call and shared by later requests. Showing a topic reads it into a local
 * record, wraps its lines to the sheet's width, sizes the scroll area by their number and waits
 * for the close button. The drawing callback gets that same record by pointer, so it must live
 * until the sheet is removed.
 */
#include "host/sheets/help_view.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/scrollable_area.h"
#include "host/sheets/sheet_model.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Empty until Init_Helpview has run; opening it then fails, and Helpview reports the topic as
// missing.
std::string Help_Path;
constexpr const char* Topic_Mark = "#TOPIC";
constexpr int Help_Width = 620;
constexpr int Help_Height = 460;
constexpr int Line_Height = 19;
constexpr int Margin = 16;

// The file is read in binary mode, so lines ending in CR LF keep their CR after getline. It has to
// go, or topic names would not compare equal.
void Trim_Line_End(std::string* line)
{
    while (!line->empty() && (line->back() == '\r' || line->back() == '\n')) {
        line->pop_back();
    }
}

// Draws the visible part of the topic for the scroll area. The record is the HELP_TOPIC handed
// over when the area was added.
void Draw_Help_Text(int /*scroll_x*/, int scroll_y, int x1, int y1, int x2, int y2, void* record)
{
    const auto& topic = *static_cast<const HELP_TOPIC*>(record);
    pxFgc(look::Field);
    pxRect(x1, y1, x2, y2);
    Pop_RFont(FONT_BASE);
    pxFgc(look::Text);
    for (std::size_t i = 0; i < topic.Lines.size(); ++i) {
        // Line i sits one line height below the one before and moves up by the scroll offset.
        // Unscrolled, the first baseline is y1 + 8 + 19 - 5 = y1 + 22.
        const int baseline = y1 + Margin / 2 + static_cast<int>(i + 1) * Line_Height - scroll_y - 5;
        // Lines more than one line height outside the area are skipped; the margin keeps partly
        // visible lines at the edges.
        if (baseline < y1 - Line_Height || baseline > y2 + Line_Height) {
            continue;
        }
        pxText(x1 + Margin / 2, baseline, topic.Lines[i].c_str(), static_cast<int>(topic.Lines[i].size()));
    }
    Push_RFont();
}

/// Breaks the lines of a topic at blanks so that each fits the text's width in the base font; a word longer than
/// the width keeps a line of its own.
void Wrap_Help_Lines(HELP_TOPIC& topic, int width)
{
    std::vector<std::string> wrapped;
    for (const std::string& line : topic.Lines) {
        std::string rest = line;
        while (Text_Width_in_Font(rest, FONT_BASE) > width) {
            std::size_t cut = rest.size();
            // Goes back from blank to blank until the part before it fits, so each line takes as
            // many whole words as possible.
            do {
                cut = rest.rfind(' ', cut - 1);
            } while (cut != std::string::npos && cut > 0 && Text_Width_in_Font(rest.substr(0, cut), FONT_BASE) > width);
            // No usable blank is left, so the rest stays whole and is added below the loop.
            if (cut == std::string::npos || cut == 0) {
                break;
            }
            wrapped.push_back(rest.substr(0, cut));
            // The blank at the break is dropped along with the finished part, so the next line
            // starts with the word after it.
            rest.erase(0, cut + 1);
        }
        wrapped.push_back(rest);
    }
    topic.Lines = std::move(wrapped);
}

} // namespace

// Replaces any earlier path. "help" and "a.txt" give "help/a.txt"; a folder that already ends in a
// slash or backslash gets no second one, and without a folder the name is used as it is.
void Init_Helpview(const char* folder, const char* file)
{
    Help_Path.clear();
    if (folder && *folder) {
        Help_Path = folder;
        if (Help_Path.back() != '/' && Help_Path.back() != '\\') {
            Help_Path += '/';
        }
    }
    Help_Path += file ? file : "";
}

// Appends to `result` without clearing it, so the caller passes an empty record.
bool Read_Help_Topic(const std::string& path, const std::string& topic, HELP_TOPIC* result)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::string line;
    bool inside = false;
    bool titled = false;
    while (std::getline(file, line)) {
        Trim_Line_End(&line);
        if (line.rfind(Topic_Mark, 0) == 0) {
            // The next mark ends the topic, so if a name occurs twice the first one counts.
            if (inside) {
                break;
            }
            std::string name = line.substr(std::string(Topic_Mark).size());
            // Blanks before the name are skipped; the rest must equal the topic exactly, including
            // case and trailing blanks.
            name.erase(0, name.find_first_not_of(' '));
            inside = name == topic;
            continue;
        }
        if (!inside) {
            continue;
        }
        if (!titled) {
            result->Title = line;
            titled = true;
        } else {
            result->Lines.push_back(line);
        }
    }
    // `inside` stays set once the topic is found, so a topic without a title or text still counts
    // as found.
    return inside || titled;
}

int Helpview(const char* topic)
{
    HELP_TOPIC help;
    const std::string name = topic ? topic : "";
    if (!Read_Help_Topic(Help_Path, name, &help)) {
        Init_Message();
        Set_Message_Title("Hilfe");
        Fill_Message(("Zu diesem Thema gibt es keine Hilfe: " + name).c_str());
        Draw_Message();
        return 0;
    }
    // Without graphics the answer still tells that the topic exists, but nothing is shown.
    if (!Grafik_Mode_Active()) {
        return 1;
    }
    int x1 = (NPIXEL_X - Help_Width) / 2, y1 = (NPIXEL_Y - Help_Height) / 2;
    int x2 = x1 + Help_Width - 1, y2 = y1 + Help_Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    enum : int
    {
        CODE_CLOSE = 1
    };
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, help.Title.empty() ? "Hilfe" : help.Title.c_str(), 0, 1);
    const int button_y = y2 - Margin - sheets::Button_Height + 1;
    // The area receives the address of `help`, so the lines wrapped below are the ones drawn once
    // the sheet is active.
    const int area = Add_Scrollable_Area_to_PS(x1 + Margin, y1 + sheets::Title_Height + Margin, x2 - Margin,
                                               button_y - Margin, 1, 0, 10, 10, Draw_Help_Text, &help, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, 1, 0);
    // The width leaves out the sheet's two margins, half a margin of inset on either side of the
    // text, and the slider. At the full 620 px that is 572 less the slider.
    Wrap_Help_Lines(help, x2 - x1 + 1 - 3 * Margin - sheets::Slider_Width);
    // The scrollable height follows the wrapped lines, so this must come after the wrapping: 10
    // lines need 16 + 190 = 206 px.
    Resize_Origin_of_Scrollable_Area_PS(area, 0, Margin + static_cast<int>(help.Lines.size()) * Line_Height);
    const int width = sheets::Button_Width(SYMBOLIC_OK_RASTER, "OK");
    Add_Single_Button_to_PS(x2 - Margin - width + 1, button_y, 1, CODE_CLOSE, 0, SYMBOLIC_OK_RASTER, 0);
    // The single button takes both the OK and the break role, and its code is the one that ends
    // the loop below.
    Set_Windows_OK_Button(CODE_CLOSE);
    Set_Windows_Break_Button(CODE_CLOSE);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != CODE_CLOSE) {
    }
    Undefine_Prop_Sheet();
    return 1;
}

namespace sheets {

void Open_Help(const std::string& topic)
{
    Helpview(topic.c_str());
}

} // namespace sheets
