// The print-control sheet and the wrapping of the preliminary remarks.

#include "ui/widgets/print_control_sheet.h"

#include "ui/widgets/small_widgets.h"

#include "host/screen/colours.h"
#include "host/screen/input.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/sheets/sheet_model.h"
#include "host/system/current_object.h"
#include "report/pictures/gui_colours.h"
#include "report/print_options/remarks.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/comment_sheet.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <cstdio>

namespace {

/// Answers of the sheet.
constexpr int Page_Code = 1;
constexpr int OK_Code = 8;
constexpr int Break_Code = 9;
/// Half the sheet's size around its centre, px.
constexpr int Half_Width = 185, Half_Height = 292;
/// The break button's distance from the sheet's left edge, and OK's from its right edge, px.
constexpr int Button_Inset = 14;

/// The application number of this program; the family's other programs show variants of the page.
constexpr int This_Application = 164;

/// The result option of the fatigue programs' radio "maßgebender Kerbpunkt" (the value of the governing choice).
constexpr int Notch_Point_Value = 4;

/// How the page of a host application differs from this program's.
struct PAGE_VARIANT
{
    /// Past "minimal" more than the numbering box: the tabular and governing choices, the design values, the
    /// intermediate results, sketches and the tolerance.
    bool Further_Results = true;
    /// At y 113 "Bemessungskräfte" (design values) in place of the partial factors.
    bool Design_Forces_Instead_of_Factors = false;
    /// At y 292 "maßgebender Kerbpunkt" in place of "tabellarisch", without the combination choices.
    bool Notch_Point_Radio = false;
    /// The design-values box below the governing choice; null: none, and the rows below move up by 22 px.
    const char* Design_Label = "optimierte Tabelle (FEM-Ergebnisse)";
    /// The fatigue notes beside "tabellarisch" and "maßgebende Lastkombination".
    bool Fatigue_Notes = false;
};

PAGE_VARIANT Variant_of(int application)
{
    PAGE_VARIANT v;
    switch (application) {
    case This_Application:
    case 166:
    case 180:
        return v;
    case 150:
        v.Further_Results = false;
        return v;
    case 152:
        v.Further_Results = false;
        v.Design_Forces_Instead_of_Factors = true;
        return v;
    case 162:
        v.Notch_Point_Radio = true;
        v.Design_Label = nullptr;
        return v;
    case 153:
    case 154:
    case 155:
    case 157:
    case 158:
    case 161:
    case 168:
        v.Design_Label = "Bemessungsgrößen";
        return v;
    case 181:
        v.Design_Label = "Bemessungsgrößen";
        v.Fatigue_Notes = true;
        return v;
    default:
        // Without a host application number set, the page is this program's.
        if (application > 0) {
            v.Design_Label = nullptr;
        }
        return v;
    }
}

// Page state while the sheet is open.
VALUE_WORD Remarks_Button_Flag = 0;
int Remarks_Line_Count = 0;
int Detail_Combination_Choice = 0;
double Detail_Combination_Number = 1; // kept from one opening to the next

struct POSITION
{
    bool Set = false;
    int X = 0, Y = 0;
};
POSITION Print_Control_Position;

/// The number of the combination listed in detail: 1 up to what its "%4.0f" field shows. It is stored as a negative
/// int, so that a larger one would not even fit the record.
constexpr FIELD_RANGE Detail_Combination_Range = {1.0, 9999.0, "Lastkombination detailliert: Nr.", ""};

void Clamp_Detail_Combination(std::intptr_t field)
{
    Clamp_to_Field_Range<Detail_Combination_Range>(field);
}

enum DETAIL_CHOICE : int
{
    DETAIL_NONE = 0,
    DETAIL_GOVERNING = 1,
    DETAIL_NUMBER = 2,
};

void Choice_from_Record(const OLI_PROPS& record)
{
    if (record.combination_detail < 0) {
        Detail_Combination_Choice = DETAIL_NUMBER;
        Detail_Combination_Number = -record.combination_detail;
        return;
    }
    Detail_Combination_Choice = record.combination_detail == 0 ? DETAIL_NONE : DETAIL_GOVERNING;
    if (Detail_Combination_Number < 0.1) {
        Detail_Combination_Number = 1;
    }
}

void Choice_to_Record(OLI_PROPS& record)
{
    record.combination_detail = Detail_Combination_Choice == DETAIL_GOVERNING ? 1
                                : Detail_Combination_Choice == DETAIL_NUMBER
                                    ? -static_cast<int>(Detail_Combination_Number + 0.1)
                                    : 0;
}

void Clamp_Tolerance_Callback(std::intptr_t value)
{
    Clamp_Result_Tolerance(reinterpret_cast<double*>(value));
}

struct PAGE
{
    int Area = -1;
    int Font = 0x1000, Heading = 0x11000, Black = 0;
    int* Active = nullptr;

    void Text(int x, int y, const char* text) const { Add_Text_to_View_Area(Area, x, y, text, Font, Black, 0); }
    void Heading_Band(int y1, int y2, int text_y, const char* text) const
    {
        Add_Filled_Box_to_View_Area(Area, 10, y1, 340, y2, Nearest_Color_Index(203, 248, 235));
        Add_Text_to_View_Area(Area, 35, text_y, text, Heading, Black, 0);
    }
    void Check(int y, const char* text, int* value) const
    {
        Add_Check_Box_to_View_Area(Area, 55, y, text, Font, Black, value, Active);
    }
    void Radio(int x, int y, const char* text, int own, int* selection) const
    {
        Add_Radio_Button_to_View_Area(Area, x, y, text, Font, Black, own, selection, Active);
    }
    void Number(int x, int y, double* value, const char* format, VIEW_CHANGE_FUNCTION clamp) const
    {
        Add_Float_Field_to_View_Area(Area, x, y, value, format, Font, Black, Active);
        Set_Callback_of_Last_View_Item(Area, clamp);
    }
};

} // namespace

int Print_Remarks_Line_Count()
{
    return Remarks_Line_Count;
}

void Draw_Print_Control_Page(OLI_PROPS& record, int view_area)
{
    Clear_View_Area(view_area);
    PAGE page;
    page.Area = view_area;
    page.Font = GUI_Colour_Table.font_normal;
    page.Heading = GUI_Colour_Table.font_heading;
    page.Black = GUI_Colour_Table.black;
    page.Active = &GUI_Colour_Table.enabled;
    const PAGE_VARIANT variant = Variant_of(CurOb_Application_Number());

    page.Heading_Band(5, 25, 20, "Eingabeprotokoll");
    Add_Filled_Box_to_View_Area(view_area, 30, 33, 50, 52, GUI_Colour_Table.light_yellow);
    Add_Action_Button(page.Area, 55, 47, &Remarks_Button_Flag, "Vorbemerkungen", 0);
    char lines[32];
    std::snprintf(lines, sizeof lines, "(%d Zeilen)", Remarks_Line_Count);
    page.Text(175, 47, lines);
    page.Check(69, "Grafik", &record.graphics);
    if (record.graphics) {
        page.Text(95, 69, "im Maßstab  1 :");
        page.Number(195, 69, &record.scale_denominator, "%5.1f", Clamp_Non_Negative);
    }
    page.Check(91, "Eingabeparameter", &record.input_params);
    if (variant.Design_Forces_Instead_of_Factors) {
        page.Check(113, "Bemessungskräfte", &record.design_values);
    } else {
        page.Check(113, "Materialsicherheitsbeiwerte", &record.safety_factors);
    }
    page.Check(135, "zusätzliche Informationen", &record.extra_info);
    page.Check(157, "Parameter des nationalen Anhangs", &record.nad_params);
    page.Check(179, "Vorschriften", &record.regulations);

    page.Heading_Band(196, 216, 211, "Ergebnisse");
    page.Radio(55, 238, "ausführlich", OLI_RESULTS_DETAILED, &record.result_detail);
    page.Radio(55, 256, "standard", OLI_RESULTS_STANDARD, &record.result_detail);
    page.Radio(55, 274, "minimal", OLI_RESULTS_MINIMAL, &record.result_detail);
    if (!variant.Further_Results) {
        page.Check(301, "Abschnittsnummerierung unterdrücken", &record.suppress_numbering);
        Refresh_View_Area(view_area);
        return;
    }
    int y = 0;
    if (variant.Notch_Point_Radio) {
        page.Radio(55, 292, "maßgebender Kerbpunkt", Notch_Point_Value, &record.result_detail);
        y = 292 + 27;
    } else {
        page.Radio(55, 292, "tabellarisch", OLI_RESULTS_TABULAR, &record.result_detail);
        if (variant.Fatigue_Notes) {
            Add_Text_to_View_Area(view_area, 130, 292, "Ermüdung: maßgebender Kerbpunkt", GUI_Colour_Table.font_small,
                                  GUI_Colour_Table.brown_1, 0);
        }
        const bool tabular = record.result_detail == OLI_RESULTS_TABULAR;
        if (tabular) {
            page.Radio(75, 310, "maßgebende Lastkombination detailliert", DETAIL_GOVERNING, &Detail_Combination_Choice);
            page.Radio(75, 328, "Lastkombination detailliert: Nr.", DETAIL_NUMBER, &Detail_Combination_Choice);
            if (Detail_Combination_Choice == DETAIL_NUMBER) {
                page.Number(265, 328, &Detail_Combination_Number, "%4.0f", Clamp_Detail_Combination);
            }
            page.Radio(75, 346, "keine detaillierte Ausgabe", DETAIL_NONE, &Detail_Combination_Choice);
        }
        const int g = tabular ? 364 : 310;
        page.Radio(55, g, "maßgebende Lastkombination", OLI_RESULTS_GOVERNING_COMBINATION, &record.result_detail);
        if (variant.Fatigue_Notes) {
            page.Text(229, g, "/ Kerbpunkt");
        }
        y = g + 27;
        if (variant.Design_Label != nullptr) {
            page.Check(y, variant.Design_Label, &record.design_values);
            y += 22;
        }
    }
    page.Check(y, "Zwischenergebnisse", &record.intermediate_results);
    page.Check(y + 22, "Erläuterungsskizzen", &record.sketches);
    page.Check(y + 44, "Abschnittsnummerierung unterdrücken", &record.suppress_numbering);
    const int tolerance_y = y + 71;
    page.Text(35, tolerance_y, "Toleranz im Endergebnis");
    page.Number(190, tolerance_y, &record.tolerance_percent, "%4.1f", Clamp_Tolerance_Callback);
    page.Text(235, tolerance_y, "%");
    Refresh_View_Area(view_area);
}

int Edit_Print_Remarks(OLI_PROPS& record)
{
    int result = 0;
    if (Remarks_Button_Flag != 0) {
        Choice_to_Record(record);
        std::string edited = record.remarks;
        Edit_User_Comment(edited, "Vorbemerkungen");
        // A text of a few characters is taken as none.
        record.remarks = edited.size() > OLI_REMARKS_MINIMUM ? edited : std::string();
        Choice_from_Record(record);
        Remarks_Button_Flag = 0;
        result = 1;
    }
    Remarks_Line_Count = Wrap_OLI_Remarks(record.remarks);
    return result;
}

int Edit_Print_Control(OLI_PROPS& record)
{
    if (!Print_Control_Position.Set) {
        Print_Control_Position = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
    }
    int x1 = Print_Control_Position.X - Half_Width, y1 = Print_Control_Position.Y - Half_Height;
    int x2 = Print_Control_Position.X + Half_Width - 1, y2 = Print_Control_Position.Y + Half_Height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Print_Control_Position.X = x1 + Half_Width;
    Print_Control_Position.Y = y1 + Half_Height;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1);
    // Break on the left, help in the middle, OK on the right, each as far from its edge as break is from the left.
    // The buttons show their symbol with its word, wider than a bare symbol: each is placed by its own width.
    const int button_y = y2 - 29;
    const int break_button =
        Add_Single_Button_to_PS(x1 + Button_Inset, button_y, 1, Break_Code, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Windows_Break_Button(Break_Code);
    const int help_width = sheets::Button_Width(SYMBOLIC_HELP_RASTER, sheets::Button_Label(SYMBOLIC_HELP_RASTER));
    Add_Help_to_PS((x1 + x2 - help_width) / 2, button_y, 1, 0, 0, "ec301_ausdruck");
    const int ok_width = sheets::Button_Width(SYMBOLIC_OK_RASTER, sheets::Button_Label(SYMBOLIC_OK_RASTER));
    Add_Single_Button_to_PS(x2 - Button_Inset - ok_width + 1, button_y, 1, OK_Code, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Define_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, Page_Code);
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Choice_from_Record(record);
    Edit_Print_Remarks(record);
    for (;;) {
        Draw_Print_Control_Page(record, area);
        if (Edit_Print_Remarks(record)) {
            Draw_Print_Control_Page(record, area);
        }
        const int code = Edit_Prop_Sheet();
        if (code == Page_Code) {
            Edit_View_Area(area);
        } else if (code == OK_Code || code == Break_Code || code == Sheet_Escaped || code == No_Sheet) {
            break;
        }
    }
    Print_Control_Position.X += dx;
    Print_Control_Position.Y += dy;
    Prop_Sheet_Displacement(nullptr, nullptr);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    Choice_to_Record(record);
    return 0;
}
