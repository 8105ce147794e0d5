// The bolt sheet: the modal sheet "Schraube n" in which one free bolt's position, fastener, FE spring and preload
// are edited, or the bolt is removed.

#include "end_plate/model/bolt_values.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/value_refusals.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "report/pictures/gui_colours.h"
#include "standards/materials/fastener_resistance.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/toolkit/table_editor.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/fragment_pen.h"

#include <algorithm>
#include <cstdio>

namespace {

// The codes with which Edit_Prop_Sheet returns: three buttons that end the sheet, and CODE_AREA
// for input in the view area, which keeps it open.
enum BOLT_SHEET_CODE : int
{
    CODE_BREAK = 1,
    CODE_OK = 2,
    CODE_REMOVE = 3,
    CODE_AREA = 20,
};

// A negative X means that the sheet has not been placed yet; Edit_Clicked_Bolt then starts from
// the middle of the screen.
struct SHEET_CENTRE
{
    int X = -1, Y = -1;
};
SHEET_CENTRE Bolt_Sheet_Centre;

// 1 N/mm is 0.001 kN per 0.1 cm, hence 0.01 kN/cm.
constexpr double N_per_mm_to_kN_per_cm = 0.01;
constexpr double N_to_kN = 0.001;
constexpr int Screen_Margin = 104;
constexpr int Scroll_Bar = 17;

struct SHEET_SIZE
{
    int Width = 0, Height = 0, Content = 0;
    bool Scrolls = false;
};

// Picks the sheet's size for the short content (position only) or the full one, and cuts it down
// when the screen is too low. The height stays 85 pixels above the content in each case: 165 - 80,
// 615 - 530, and (NPIXEL_Y - 20) - (NPIXEL_Y - 105). On a screen 600 pixels high the full content
// of 530 exceeds the limit of 496, so it becomes 495 in a sheet of 580.
SHEET_SIZE Size_of_Sheet(bool uniform)
{
    SHEET_SIZE size{std::min(NPIXEL_X, 410) - 40, uniform ? 165 : 615, uniform ? 80 : 530};
    if (size.Content >= NPIXEL_Y - Screen_Margin) {
        size.Content = NPIXEL_Y - Screen_Margin - 1;
        size.Height = NPIXEL_Y - 20;
        // The scroll bar takes its 17 pixels from the content, so that the sheet as a whole keeps
        // its width: 353 + 17 instead of 370.
        size.Width -= Scroll_Bar;
        size.Scrolls = true;
    }
    return size;
}

// Returns the zero-based index of the first bolt flagged in Bolt_Clicked, or -1 when none is;
// texts and slots use this index plus one.
int First_Clicked_Bolt(const END_PLATE& r)
{
    for (int i = 0; i < std::min(r.Bolt_Count, Max_End_Plate_Bolts); ++i) {
        if (Bolt_Clicked[i] == 1) {
            return i;
        }
    }
    return -1;
}

/// Spring and preload of the copy, computed from its fastener in calculation units (the copy is in sheet units).
void Update_Computed_Values(const END_PLATE& r, END_PLATE_BOLT& copy)
{
    // The conversion works on a local fastener, so that the one shown in the sheet stays in sheet
    // units.
    FASTENER fastener = copy.Fastener;
    Fastener_from_Sheet_Units(&fastener);
    const bool fire = r.Design_Situation_Used == SITUATION_FIRE;
    if (copy.Spring_Auto) {
        copy.Spring_Stiffness = Calc_Bolt_Spring_Stiffness(fastener, 2.0 * r.Plate.T) * N_per_mm_to_kN_per_cm;
        if (fire) {
            // The fire factor reduces the computed stiffness only; a stiffness entered by the user
            // is left as it is.
            copy.Spring_Stiffness *= r.Fire_Factor_E;
        }
    }
    if (copy.Preload_Auto) {
        copy.Preload = Calc_Bolt_Preload(fastener) * N_to_kN;
    }
    const double bolt_fire = fire ? r.Bolt_Fire_Factor : 1.0;
    // Both resistances are renewed whatever the two switches say, because Build_Content passes
    // them to Preload_Refusal for an entered preload too. They differ in the factor handed over:
    // 1.0 here, Gamma_Bolt_Used below.
    copy.Ft_Rd = Calc_Bolt_Tension_Resistance(fastener, 0, 1.0, 0.0, nullptr, 0) * bolt_fire;
    copy.Ft_Rd_Gamma = Calc_Bolt_Tension_Resistance(fastener, 0, r.Gamma_Bolt_Used, 0.0, nullptr, 0) * bolt_fire;
}

// Fills the view area anew from the copy. The fields hold pointers into the copy, so it must
// outlive them; Edit_Clicked_Bolt keeps it until the area is released.
void Build_Content(int area, int width, const END_PLATE& r, END_PLATE_BOLT& copy, int number)
{
    Clear_View_Area(area);
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, 1, GUI_Colour_Table.black);
    char text[32];
    std::snprintf(text, sizeof text, "Schraube %d", number);
    pen.Heading(10, 20, text, GUI_Colour_Table.black);
    std::snprintf(text, sizeof text, "%d", number);
    int* flag = Take_Enable_Flag(true);
    pen.Symbol(100, 20, "x", text);
    pen.Number(125, 20, &copy.X, "%6.1f", flag, Clamp_Joint_Length, GUI_Colour_Table.black);
    pen.Text(190, 20, "mm", pen.Unit());
    pen.Symbol(225, 20, "y", text);
    pen.Number(250, 20, &copy.Y, "%6.1f", flag, Clamp_Joint_Length, GUI_Colour_Table.black);
    pen.Text(315, 20, "mm", pen.Unit());
    int y = 20 + 32;
    // With uniform bolts the position is the only thing to edit here, and the note takes the place
    // of the other fields.
    if (r.Uniform_Bolts_Used) {
        pen.Note(10, y, "Um weitere Schraubenparameter zu ändern, deaktivieren Sie bitte", GUI_Colour_Table.green);
        pen.Note(10, y + 12, "den Schalter 'einheitliche Schrauben' im ersten Register", GUI_Colour_Table.green);
        Refresh_View_Area(area);
        return;
    }
    Set_Fastener_Fields_Slot(number);
    Add_Fastener_Fields(&copy.Fastener, area, 10, &y, 22, 18, width, 1, FASTENER_FIELDS_END_PLATE, 1);
    y += 5;
    pen.Text(10, y, "Ersatzfeder der Schrauben (FE-Berechnung):", GUI_Colour_Table.black);
    // Adds a switch and the value it governs, on two lines of 22 pixels. With the switch on, the
    // number is blue and its field disabled, as Update_Computed_Values overwrites it; with the
    // switch off, it is black and can be entered.
    const auto automatic = [&](int* value, const char* label, const char* symbol, const char* index,
                               double* number_value, const char* unit, VIEW_CHANGE_FUNCTION clamp) {
        y += 22;
        pen.Check_Box(30, y, "automatisch", value, flag);
        y += 22;
        const bool given = *value == 0;
        const int colour = given ? GUI_Colour_Table.black : GUI_Colour_Table.blue;
        pen.Text(30, y, label, colour);
        pen.Symbol(140, y, symbol, index);
        pen.Number(170, y, number_value, "%10.1f", Take_Enable_Flag(given), clamp, colour);
        pen.Text(265, y, unit, pen.Unit());
    };
    automatic(&copy.Spring_Auto, "Federsteifigkeit", "c", "f", &copy.Spring_Stiffness, "kN/cm", Clamp_Spring_Stiffness);
    automatic(&copy.Preload_Auto, "Vorspannkraft", "F", "p,C", &copy.Preload, "kN", Clamp_Preload);
    // The sheet holds the preload in kN, the check takes it in N.
    Say_Refused_Value(area, &copy.Preload, Preload_Refusal(r, copy.Preload / N_to_kN, copy.Ft_Rd, copy.Ft_Rd_Gamma));
    Refresh_View_Area(area);
}

// Closes the gap by moving each later bolt down one place, in rising order so that no bolt is
// overwritten before it has been copied. With five bolts and i = 1, bolts 2, 3 and 4 move to 1, 2
// and 3, and the count becomes 4.
void Remove_Bolt(END_PLATE& r, int i)
{
    for (int k = i; k + 1 < r.Bolt_Count; ++k) {
        Copy_End_Plate_Bolt(&r.Bolts[k + 1], &r.Bolts[k], 1);
    }
    r.Bolt_Count = std::max(r.Bolt_Count - 1, 0);
}

// Replaces the table by a new one at its recorded place, so that its rows follow the changed
// bolts. The handle in Bolt_Table changes; a negative one means there is no table to renew.
void Rebuild_Bolt_Table(END_PLATE& r)
{
    if (Bolt_Table < 0) {
        return;
    }
    Delete_Table(Bolt_Table);
    const BOLT_TABLE_PLACE& place = Bolt_Table_Place;
    Bolt_Table = Build_Bolt_Table(place.Area, place.Y, place.X + 5, place.X + 220, &r);
    Set_Table_Max_Rows(Bolt_Table, Max_End_Plate_Bolts);
    Draw_Table(Bolt_Table);
}

} // namespace

// Runs the sheet for the clicked bolt on a copy, so that the record changes only after OK or a
// confirmed removal. Each pass of the loop rebuilds the content, waits for input and recomputes
// the dependent values after an edit.
void Edit_Clicked_Bolt(END_PLATE* record)
{
    END_PLATE& r = *record;
    const int i = First_Clicked_Bolt(r);
    if (i < 0) {
        return;
    }
    END_PLATE_BOLT copy;
    Copy_End_Plate_Bolt(&r.Bolts[i], &copy, 1);
    const SHEET_SIZE size = Size_of_Sheet(r.Uniform_Bolts_Used != 0);
    if (Bolt_Sheet_Centre.X < 0) {
        Bolt_Sheet_Centre = {NPIXEL_X / 2, NPIXEL_Y / 2};
    }
    const int bar = size.Scrolls ? Scroll_Bar : 0;
    int x1 = Bolt_Sheet_Centre.X - (size.Width + bar + 20) / 2, x2 = x1 + size.Width + bar + 19;
    int y1 = Bolt_Sheet_Centre.Y - size.Height / 2, y2 = y1 + size.Height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The check may have moved the frame, so the centre is taken from it again; the displacement
    // added after the loop then counts from where the sheet really opened.
    Bolt_Sheet_Centre = {(x1 + x2) / 2, (y1 + y2) / 2};
    char title[32];
    std::snprintf(title, sizeof title, "Schraube %d", i + 1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 12, 1);
    // Break at the left, OK at the right, remove in the middle; the buttons carry their labels, so the right one
    // stands its width inside the edge.
    const int button_width = sheets::Button_Width(SYMBOLIC_OK_RASTER, "OK");
    const int break_button = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 20 - button_width, y2 - 28, 1, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS((x1 + x2 - button_width) / 2, y2 - 28, 1, CODE_REMOVE, 0, SYMBOLIC_REMOVE_RASTER, 0);
    Set_Windows_OK_Button(CODE_OK);
    Set_Windows_Break_Button(CODE_BREAK);
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    const int ax1 = x1 + 10, ay1 = y1 + 40;
    // The escape area covers the same rectangle as the view area below, so input there comes back
    // as CODE_AREA and is handed to Edit_View_Area.
    const int escape = Add_Escape_Area_to_PS(ax1, ay1, ax1 + size.Width + bar, ay1 + size.Content, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Define_View_Area(ax1, ay1, ax1 + size.Width + bar, ay1 + size.Content, 0, size.Scrolls ? 1 : 0);
    Activate_Prop_Sheet();
    // The fastener list of the sheet shows this bolt only: its slot starts from the bolt's own record.
    Set_Fastener_Fields_Slot(i + 1);
    Reset_Fastener_Fields_Slots();
    int code = 0;
    do {
        Build_Content(area, size.Width, r, copy, i + 1);
        code = Edit_Prop_Sheet();
        if (code == CODE_AREA && Edit_View_Area(area)) {
            FASTENER fastener = copy.Fastener;
            Fastener_from_Sheet_Units(&fastener);
            // The fastener is written back by way of calculation units and ends in sheet units
            // again, as Update_Computed_Values expects it.
            copy.Fastener = fastener;
            Fastener_to_Sheet_Units(&copy.Fastener);
            Update_Computed_Values(r, copy);
        }
    } while (code != CODE_BREAK && code != CODE_OK && code != CODE_REMOVE && code != Sheet_Escaped && code != No_Sheet);
    int dx = 0, dy = 0;
    // The displacement is read while the sheet still exists, and kept for the next opening.
    Prop_Sheet_Displacement(&dx, &dy);
    Bolt_Sheet_Centre.X += dx;
    Bolt_Sheet_Centre.Y += dy;
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    Reset_Fastener_Fields_Slots();
    // The mark is cleared however the sheet was left; otherwise the next call would find this bolt
    // again.
    Bolt_Clicked[i] = 0;
    if (code == CODE_OK) {
        Copy_End_Plate_Bolt(&copy, &r.Bolts[i], 1);
    } else if (code == CODE_REMOVE && Confirm_Bolt_Delete(i + 1, nullptr)) {
        Remove_Bolt(r, i);
    } else {
        return;
    }
    Rebuild_Bolt_Table(r);
}
