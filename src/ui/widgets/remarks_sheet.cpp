/*
 * Edits a text on a modal sheet through a private copy, and draws a page on which switched-off
 * program hints can be reactivated. Edit_Remarks_Text fills Remarks_Copy before it runs the sheet,
 * and Draw_Remarks_Page hands that buffer to the text box. The hint page works across two
 * drawings: the button writes into Reactivation_Clicked, and the next drawing acts on it. The
 * working copy and the button words are shared by the whole file, so two remarks sheets must not
 * be open at once.
 */
#include "ui/widgets/remarks_sheet.h"

#include "base/german_words.h"
#include "exchange/text_block.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/screen/input.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/page_sheet.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"
#include "ui/widgets/world_drawing.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// The working copy of the remarks text being edited.
char* Remarks_Copy = nullptr;
int Remarks_Active = 1;
// Becomes 1 through a click on the button and is set back to 0 by the next drawing of the hint
// page.
int Reactivation_Clicked = 0;
int Reactivation_Active = 1;

// Dividing by 2.0 keeps the half pixel for rounding: a page of 440 and a text of 101 give 169.5,
// hence 170. A text wider than the page gives a negative x.
int Centred_X(int page_width, const char* text, int font)
{
    return static_cast<int>(std::lround((page_width - Styled_Text_Width(text, font)) / 2.0));
}

void Draw_Explanation_Box(int page_width)
{
    // The box is 365 px wide, from p - 3 to p + 362. A page of 440 gives p = 38 and a box from 35
    // to 400.
    const int p = static_cast<int>(std::lround((page_width - 365) / 2.0));
    const int area = Get_Widget_Area();
    Add_Filled_Box_to_View_Area(area, p - 3, 202, p + 362, 262, Nearest_Color_Index(240, 240, 240));
    // The frame lines are drawn in the widget text colour, so it is changed for them and restored
    // before the heading and the text lines.
    const int text_colour = Widget_Text_Colour();
    Set_Widget_Text_Colour(Nearest_Color_Index(0, 95, 0));
    Set_World_Lines_Visible(1);
    Draw_World_Line(p - 3, 202, p + 362, 202);
    Draw_World_Line(p + 362, 202, p + 362, 262);
    Draw_World_Line(p + 362, 262, p - 3, 262);
    Draw_World_Line(p - 3, 262, p - 3, 202);
    Set_Widget_Text_Colour(text_colour);
    const char* heading = "Programmhinweise";
    // Drawn after the frame, because this patch from y 193 to 210 covers part of the top line at
    // 202 and so makes room for the heading.
    Add_Filled_Box_to_View_Area(area, p + 2, 210, p + 5 + Styled_Text_Width(heading, FONT_BASE | FONT_SHADOW) + 3, 193,
                                Nearest_Color_Index(255, 251, 240));
    Add_Widget_Shadow_Text(p + 5, 205, heading, nullptr);
    static const char* const Lines[] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                                        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                                        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen", "führen."};
    // The four lines fall at y 221, 231, 241 and 251, above the box's lower edge at 262; a fifth
    // would land on that edge.
    int y = 221;
    for (const char* line : Lines) {
        Add_Widget_Small_Text(p + 5, y, line, nullptr);
        y += 10;
    }
}

} // namespace

void Draw_Remarks_Page(int area, int /*table*/)
{
    Add_Text_Box_to_View_Area(area, 10, 10, 430, 210, Remarks_Copy, Remarks_Capacity, BLACK_CI, WHITE_CI, 1,
                              &Remarks_Active);
}

int Edit_Remarks_Text(char** text)
{
    if (text == nullptr) {
        return 0;
    }
    static PAGE_SHEET sheet;
    static SHEET_PAGE page;
    static bool initialised = false;
    // The sheet and its page are static and initialised once, so whatever they hold carries over
    // to the next opening; the fields set below are written each time.
    if (!initialised) {
        Init_Page_Sheet(&sheet);
        Init_Sheet_Pages(1, &page);
        initialised = true;
    }
    // A zero-filled buffer of the full capacity for the text box.
    Remarks_Copy = Copy_Text_Limited(*text, Remarks_Capacity);
    if (Remarks_Copy == nullptr) {
        return 0;
    }
    std::snprintf(sheet.Title, sizeof sheet.Title, "%s", "Vorbemerkung");
    std::snprintf(page.Upper_Title, sizeof page.Upper_Title, "%s", "Vorbemerkung");
    // The text box spans 10 to 430 by 10 to 210, which leaves a margin of 10 px on each side of
    // this content size.
    sheet.Content_Height = 220;
    sheet.Content_Width = 440;
    sheet.Kind = SHEET_CANCEL_HELP_OK;
    page.Draw = Draw_Remarks_Page;
    const int confirmed = Run_Single_Page_Sheet(&sheet, &page);
    // The caller receives a fresh copy, not Remarks_Copy itself, since the working buffer is freed
    // below whether or not the sheet was confirmed.
    if (confirmed) {
        Free_Text(*text);
        *text = Copy_Text_Limited(Remarks_Copy, Remarks_Capacity);
    }
    Free_Text(Remarks_Copy);
    // Cleared so that no pointer to freed memory stays behind for the draw callback.
    Remarks_Copy = nullptr;
    return confirmed;
}

void Draw_Hint_Reactivation_Page(int area, PROGRAM_HINT_FLAGS* hints, int page_width)
{
    Select_Widget_Area(area);
    // The click is handled before the counting, so the same drawing already shows no hint switched
    // off and an inactive button.
    if (Reactivation_Clicked != 0) {
        for (int& shown : hints->Shown) {
            shown = 1;
        }
        Reactivation_Clicked = 0;
    }
    int off = 0;
    for (const int shown : hints->Shown) {
        // Flags of 1, 0, 0, 1 give an off of 2, which then selects "sind" and "Hinweise"; 0 and 1
        // take the singular forms.
        off += shown == 0 ? 1 : 0;
    }
    Set_Widget_Font(FONT_BASE);
    Set_Widget_Text_Colour(BLACK_CI);
    const std::string first = std::string("Von insgesamt ") + Format_Count_Word(4) + " möglichen Programmhinweisen " +
                              (off < 2 ? "ist" : "sind");
    Add_Widget_Text(Centred_X(page_width, first.c_str(), FONT_BASE), 50, first.c_str(), nullptr);
    Set_Widget_Text_Colour(Nearest_Color_Index(0, 95, 0));
    const char* count = Format_Count_Word(off);
    Add_Widget_Shadow_Text(Centred_X(page_width, count, FONT_BASE | FONT_SHADOW), 75, count, nullptr);
    Set_Widget_Text_Colour(BLACK_CI);
    Add_Widget_Text(Centred_X(page_width, "deaktiviert.", FONT_BASE), 100, "deaktiviert.", nullptr);
    char comment[64];
    std::snprintf(comment, sizeof comment, "%d %s wieder aktivieren", off, off < 2 ? "Hinweis" : "Hinweise");
    Reactivation_Active = off > 0 ? 1 : 0; // nothing to switch on: the button is inactive
    Add_Bitmap_Button_to_View_Area(area, static_cast<int>(std::lround((page_width - 212) / 2.0)), 130, 212, 21,
                                   "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240), CURSOR_HAND,
                                   comment, 1, &Reactivation_Clicked, &Reactivation_Active);
    Draw_Explanation_Box(page_width);
}
