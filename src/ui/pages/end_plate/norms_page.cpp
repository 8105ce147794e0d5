// The standards and options page: design situation, edition, partial factors, exchange buttons, uniform steel, weld
// layout, uniform bolt, and the checks with their methods, above a drawing of the plate.

#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/value_refusals.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/exchange_requests.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/fragments/weld_fragment.h"
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

// Click targets of the four exchange buttons. This page hands their addresses to the buttons in
// Exchange_Buttons and does nothing else with them.
EXCHANGE_REQUESTS Exchange_Requests;

namespace {

/// Sibling programs whose buttons the page offers when they are installed below the program folder.
constexpr const char* Joint_Program = "\\K7-EC304\\morv_153.exe";
// The path starts with a separator because Program_Installed appends it directly to the value of
// EXEC.
constexpr const char* Connection_Program = "\\K7-EC307\\morv_156.exe";
// Separates "no preload" from "some preload" in Preload_Contradicts_Wrench. Both comparisons there
// are strict, so exactly 0.1 kN contradicts neither kind of bolt.
constexpr double Preload_Threshold = 0.1; ///< kN on the sheet
/// The uniform steel with E and β_w; an editor section's welds have no β_w row.
constexpr int Steel_Mask = PLATE_FIELDS_MATERIAL | PLATE_FIELDS_BETA_W | PLATE_FIELDS_E;
constexpr int Steel_Mask_Editor = PLATE_FIELDS_MATERIAL | PLATE_FIELDS_E;

// Filled at run time by Build_Name_Lists because the entries carry a colour from GUI_Colour_Table.
// The choice list in Situation_and_Factors is told a count of 2, which has to change together with
// this array.
CHOICE_ENTRY Edition_Entries[2];

// Fills Edition_Entries on the first call and returns at once on later ones. Build_Norms_Sheet
// calls it before any widget is added, so the choice list does not receive empty entries. The
// colour is copied on that first call; a later change of the colour table would not reach the
// entries.
void Build_Name_Lists()
{
    static bool built = false;
    if (built) {
        return;
    }
    Edition_Entries[0] = {GUI_Colour_Table.black, "EC 3 - Ausgabe 2010"};
    Edition_Entries[1] = {GUI_Colour_Table.black, "EC 3 - Ausgabe 2025"};
    built = true;
}

// Answers whether a sibling program exists below the folder named by the environment variable
// EXEC. An unset or empty EXEC counts as not installed; without that test the relative part alone
// would be looked up. The file system is asked on each call, so a rebuilt page reflects the
// current state.
bool Program_Installed(const char* relative)
{
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr || exec[0] == 0) {
        return false;
    }
    // With an error code, exists() reports a failed lookup as false instead of throwing, so an
    // unreadable folder merely hides the button.
    std::error_code error;
    return std::filesystem::exists(Resolve_Host_Path(std::string(exec) + relative), error);
}

/// The page's state while it is built: the record, the two columns and their running ends.
struct NORMS_PAGE
{
    // A reference, not a copy: the widgets get the addresses of the record's own fields, and some
    // builders also write to the record directly.
    END_PLATE& R;
    FRAGMENT_PEN Pen;
    // X and X2 are the left edges of the two columns, W is the page width. Row is the full line
    // step and Half the tighter step within a group.
    int X, X2, W, Row, Half;
    bool Editable;
    bool Fire() const { return R.Design_Situation == SITUATION_FIRE; }
    // Used for radio buttons, so that the chosen alternative stands out in the heading font.
    int Font(bool selected) const { return selected ? Font_Heading() : Font_Normal(); }
    // For choices that stay clickable even when Editable is false, such as the design situation,
    // the weld layout and the uniform steel and bolt boxes.
    int* Always() const { return Take_Enable_Flag(true); }
    // For widgets that depend on a condition. Callers combine Editable with the state of the
    // parent option, and one flag may serve several widgets that are enabled together.
    int* When(bool active) const { return Take_Enable_Flag(active); }
};

// Builds the top of the left column and returns the y below it. Each block moves y on by what it
// has added, so leaving out the edition list closes the gap by itself.
int Situation_and_Factors(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    Add_Filled_Box_to_View_Area(p.Pen.Area, p.X - 7, y - 14, p.X2 - 10, y + 6, GUI_Colour_Table.pale_red);
    int* always = p.Always();
    const char* standard = r.Edition == EDITION_2025 ? "Standard EN 1993-1-1, 8.2" : "Standard EN 1993-1-1, 6.2";
    p.Pen.Radio(p.X + 20, y, standard, SITUATION_PERSISTENT, &r.Design_Situation, always, p.Font(!p.Fire()));
    p.Pen.Radio(p.X + 240, y, "Brandfall EN 1993-1-2, 4.2", SITUATION_FIRE, &r.Design_Situation, always,
                p.Font(p.Fire()));
    y += p.Row + 5;
    // Without single welds the edition is no choice: building the page sets the record to the
    // first generation and shows no list. In the fire situation with single welds enabled the list
    // is left out too, but the stored edition is kept.
    if (Single_Welds_Enabled < 1) {
        r.Edition = EDITION_FIRST_GENERATION;
    } else if (!p.Fire()) {
        Add_Choice_List_to_View_Area(p.Pen.Area, p.X + 20, y, Edition_Entries, Font_Normal(), 16, 2, &r.Edition,
                                     always);
        y += p.Row - 5;
        Add_Grey_Line(p.Pen.Area, p.X, p.W - 10, y);
        y += p.Row;
    }
    // Moves y on through the pointer. The fire situation selects another set of factors, although
    // both sets live in the same Partial_Factors of the record.
    Add_Partial_Factor_Fields(&r.Partial_Factors, p.Pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable,
                              GUI_Colour_Table.black, p.Fire() ? FACTORS_FIRE : FACTORS_NORMAL, 1);
    return y;
}

// Background of one button row, from 14 px above to 6 px below the text position y. Callers add it
// before the button that stands on it.
void Yellow_Box(const NORMS_PAGE& p, int x1, int x2, int y)
{
    Add_Filled_Box_to_View_Area(p.Pen.Area, x1, y - 14, x2, y + 6, GUI_Colour_Table.light_yellow);
}

// Places the two buttons for own data below each other and the sibling programs' buttons to their
// right, or below them when single welds are disabled. Returns the lower end of whichever reaches
// further down. With y = 100 and Row = 20 the own buttons end at 140; two siblings beside them
// also end at 140, but below them they start at 140 and end at 180.
int Exchange_Buttons(NORMS_PAGE& p, int y)
{
    const int area = p.Pen.Area;
    Yellow_Box(p, p.X2 - 5, p.X2 + 130, y);
    Add_Action_Button(area, p.X2 + 20, y, &Exchange_Requests.Export_Own_Data, "Daten exportieren", 0);
    Yellow_Box(p, p.X2 - 5, p.X2 + 130, y + p.Row);
    Add_Action_Button(area, p.X2 + 20, y + p.Row, &Exchange_Requests.Import_Own_Data, "Daten importieren", 0);
    int c = p.X2 + 170;
    int row_y = y;
    int end = y + 2 * p.Row;
    // The narrow arrangement: the siblings start in the column itself, on the first row after the
    // own-data buttons.
    if (Single_Welds_Enabled < 1) {
        c = p.X2;
        row_y = end;
    }
    // Adds one sibling button and moves row_y and end on, both captured by reference. If the first
    // program is not installed, the second button therefore takes its row and leaves no gap.
    const auto sibling = [&](VALUE_WORD* request, const char* text, int picture_x) {
        Yellow_Box(p, c - 5, c + 225, row_y);
        Add_Action_Button(area, c + 20, row_y, request, text, 0);
        // Lays a 55 by 14 px patch in the background colour over part of the row and then the
        // picture on the same rectangle. Patch and picture must keep the same coordinates, and
        // picture_x has to be adapted when the caption's wording changes.
        Add_Filled_Box_to_View_Area(area, c + picture_x, row_y - 12, c + picture_x + 55, row_y + 2,
                                    GUI_Colour_Table.light_yellow);
        Add_Picture_to_View_Area(area, "VuzK7.bmp", c + picture_x, row_y - 12, c + picture_x + 55, row_y + 2,
                                 GUI_Colour_Table.white);
        row_y += p.Row;
        end = std::max(end, row_y);
    };
    if (Program_Installed(Joint_Program)) {
        sibling(&Exchange_Requests.Import_Joint, "Daten aus K7-EC3GW importieren", 83);
    }
    if (Program_Installed(Connection_Program)) {
        sibling(&Exchange_Requests.Export_Weld_Connection, "Daten nach K7-EC3KA exportieren", 90);
    }
    return end;
}

// Builds the left column below the grey line: uniform steel, weld layout with its weld fields, and
// the details of the weld check. What appears depends on the record, so a changed option takes
// effect on the layout when the page is built again. Returns the y below the last row.
int Steel_and_Welds(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    pen.Check_Box(p.X + 20, y, "einheitliche Stahlsorte", &r.Uniform_Steel, p.Always(), Font_Heading());
    if (p.Fire()) {
        pen.Text(p.X + 160, y, "(Raumtemperatur)", GUI_Colour_Table.blue);
    }
    y += p.Row;
    if (r.Uniform_Steel) {
        const int mask = r.Profile.kind == PROFILE_EDITOR ? Steel_Mask_Editor : Steel_Mask;
        Add_Steel_Grade_Fields_by_Thickness(&r.Steel, pen.Area, p.X + 20, &y, p.Row, p.Half, 0, p.Editable,
                                            GUI_Colour_Table.black, mask);
    }
    y += 10;
    // Without single welds there is no layout to choose: the record is set to the all-round weld
    // on each build, and a plain heading replaces the radio buttons.
    if (Single_Welds_Enabled < 1) {
        r.Weld_Layout = WELD_ALL_ROUND;
        pen.Heading(p.X, y, "umlaufende Schweißnaht", GUI_Colour_Table.black);
        y += p.Row;
        Add_Weld_Fields(&r.Weld, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, WELD_FIELDS_END_PLATE, nullptr);
    } else {
        int* always = p.Always();
        const bool around = r.Weld_Layout == WELD_ALL_ROUND;
        pen.Radio(p.X + 20, y, "umlaufende Schweißnaht", WELD_ALL_ROUND, &r.Weld_Layout, always, p.Font(around));
        y += p.Row;
        if (around) {
            Add_Weld_Fields(&r.Weld, pen.Area, p.X + 20, &y, p.Row, p.Half, 0, p.Editable, WELD_FIELDS_END_PLATE,
                            nullptr);
            // Neglecting short welds is offered for all-round fillet welds on profiles that are
            // neither solid nor hollow. Otherwise the box is missing, while the stored value stays
            // untouched.
            if (r.Weld.Kind == WELD_FILLET && !Is_Solid_or_Hollow_Profile(r.Profile.type)) {
                pen.Check_Box(p.X + 40, y, "kurze Nähte vernachlässigen", &r.Neglect_Short_Welds, p.When(p.Editable));
                y += p.Row;
            }
        } else {
            // Takes back part of the full row added after the first radio button, so that the
            // second one follows at half distance. With Row = 20 and Half = 15 the step becomes 20
            // - 5 = 15.
            y += p.Half - p.Row;
        }
        pen.Radio(p.X + 20, y, "Einzel-Kehlnähte", WELD_SINGLE_FILLETS, &r.Weld_Layout, always, p.Font(!around));
        if (Is_Editor_Profile_Allowed() == 1) {
            pen.Note(p.X + 130, y, "nicht K7-PRYM-Profile", GUI_Colour_Table.brown_1);
        }
        y += p.Row;
    }
    // These rows belong to the weld check, whose box stands in the right column (Add_Weld_Checks).
    // While it is not ticked they take no space here.
    if (r.Check_Welds) {
        int* flag = p.When(p.Editable);
        // Bound to a value of the sheet, not to a field of the record as most numbers here are.
        // Clamp_0_to_100 is passed as the field's callback.
        pen.Number(p.X + 5, y, &Sheet_Contact_Percent, "%3.0f", flag, Clamp_0_to_100, GUI_Colour_Table.black);
        pen.Text(p.X + 40, y, "% der Druckspannung über Kontakt abtragen", pen.Label());
        y += p.Row;
        WELD& w = r.Weld;
        pen.Check_Box(p.X + 20, y, "Schweißzusatzwerkstoff bei hochfesten Blechen", &w.Use_Filler_Metal, flag);
        if (w.Use_Filler_Metal) {
            // The list stays visible but is disabled once the strength is given by hand, since the
            // typed value then takes the place of the choice.
            Add_Choice_List_to_View_Area(pen.Area, p.X + 320, y, Filler_Metal_Choice_Entries(), Font_Normal(), 4,
                                         Filler_Metal_Count, &w.Filler_Metal,
                                         p.When(p.Editable && !w.Filler_Strength_Given));
            pen.Check_Box(p.X + 410, y, "Vorgabe", &w.Filler_Strength_Given, flag);
        }
        y += p.Row;
        // Both conditions are needed: Filler_Strength_Given can still be set after the filler
        // metal has been switched off, and its field must then disappear with the rest.
        if (w.Use_Filler_Metal && w.Filler_Strength_Given) {
            pen.Text(p.X + 20, y, "Zugfestigkeit des Schweißzusatzwerkstoffs", pen.Label());
            pen.Symbol(p.X + 280, y, "f", "u,FM");
            pen.Number(p.X + 320, y, &w.Filler_Strength, "%6.1f", flag,
                       Clamp_to_Field_Range<weld_field_ranges::Filler_Strength>, GUI_Colour_Table.black);
            pen.Text(p.X + 385, y, "N/mm²", pen.Unit());
            y += p.Row;
        }
    }
    return y;
}

// True when the entered preload does not fit the kind of bolt: a preloadable bolt with less than
// 0.1 kN, or another bolt with more. A preloadable bolt with 0 kN contradicts, as does a
// non-preloadable one with 50 kN. Bolt_Column turns the answer into a red note.
bool Preload_Contradicts_Wrench(const END_PLATE& r)
{
    // An automatic preload is not an entry of the user, so it is not compared.
    if (r.Template_Preload_Auto != 0) {
        return false;
    }
    const bool large = r.Bolt_Template.Preloadable != 0;
    return (large && r.Template_Preload < Preload_Threshold) || (!large && r.Template_Preload > Preload_Threshold);
}

// Builds the right column down to the shear plane choice and returns the y below it. The template
// fields are shown in either case; the uniform box and the bolt arrangement decide whether they
// can be edited.
int Bolt_Column(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    pen.Check_Box(p.X2 + 20, y, "einheitliche Schrauben", &r.Uniform_Bolts, p.Always(), Font_Heading());
    if (p.Fire()) {
        pen.Text(p.X2 + 160, y, "(Raumtemperatur)", GUI_Colour_Table.blue);
    }
    if (!r.Uniform_Bolts) {
        pen.Note(p.X2, y + 14, "Schraubenparameter können bei 'freier' Schraubenanordnung übersteuert werden",
                 GUI_Colour_Table.green);
        y += 14;
    }
    y += p.Row;
    // The template stays editable without uniform bolts as long as the arrangement is
    // BOLTS_REGULAR or a later value. The comparison relies on the order of the arrangement
    // constants.
    const bool active = p.Editable && (r.Uniform_Bolts || r.Bolt_Arrangement >= BOLTS_REGULAR);
    Add_Fastener_Fields(&r.Bolt_Template, pen.Area, p.X2, &y, p.Row, p.Half, 0, active, FASTENER_FIELDS_END_PLATE, 1);
    // The fastener fields have already moved y below themselves, so the note counts two rows back
    // up to stand beside them.
    if (Preload_Contradicts_Wrench(r)) {
        const bool large = r.Bolt_Template.Preloadable != 0;
        pen.Note(p.X2 + 350, y - 2 * p.Row - 12, "FEM-Berechnung", GUI_Colour_Table.red);
        pen.Note(p.X2 + 350, y - 2 * p.Row, large ? "ohne Vorspannung !" : "mit Vorspannung !", GUI_Colour_Table.red);
    }
    int* flag = p.When(p.Editable);
    pen.Radio(p.X2 + 20, y, "Schraubengewinde in der Scherfuge", 1, &r.Thread_in_Shear_Plane, flag);
    y += p.Half;
    pen.Radio(p.X2 + 20, y, "Schraubenschaft in der Scherfuge", 0, &r.Thread_in_Shear_Plane, flag);
    return y + p.Row;
}

// Registers the plate drawing at the lower left and returns its lower edge. The scale is computed
// for an area smaller than the frame: with W = 800 the frame is 360 px wide and the drawing gets
// 340 by 250 px.
int Drawing(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const int width = p.W / 2 - 60;
    Compute_Drawing_Scale(&r, width, (p.W / 2 - 40) * 3 / 4 - 20);
    // The display switches are fields of the record, which is what the drawing callback receives.
    // They are set on each build so that switches left by another use of the record do not show
    // here.
    r.Draw_Centroid = 0;
    r.Draw_Extent = 0;
    r.Draw_Bolts_Marked = 1;
    r.Draw_FE_Mesh = 0;
    Number_Outline_Points = 0;
    const int bottom = y + Drawing_Height + 20;
    Add_Drawing_Callback_to_View_Area(p.Pen.Area, p.X, y, p.X + p.W / 2 - 40, bottom, &r, Draw_End_Plate_Item);
    return bottom;
}

// The column of the checks: options, their sub-options and the radio buttons of a method, pixels from its left.
constexpr int Option_X = 20;
constexpr int Sub_Option_X = 40;
constexpr int Method_First_X = 110;
constexpr int Method_Second_X = 200;
constexpr int Rule_End_X = 250; ///< the grey line between the groups of checks
constexpr int Rule_Above = 8;   ///< the line stands this far above the next row

// Expects the y of the next row, not of the last one, and draws the line above it. Callers
// therefore move y on before calling.
void Add_Group_Rule(const NORMS_PAGE& p, int y)
{
    Add_Grey_Line(p.Pen.Area, p.X2 + Option_X, p.X2 + Rule_End_X, y - Rule_Above);
}

/// The three modes: the FE analysis alone, with the elastic checks, or plastic.
int Add_Check_Modes(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    const int x = p.X2 + Option_X;
    int* editable = p.When(p.Editable);
    // The three buttons share Check_Mode. Other parts of this column compare it with < and >, so
    // the constants must keep the order FE only, elastic, plastic.
    pen.Radio(x, y, "nur Schnittgrößenermittlung (FEM) elastisch", CHECK_MODE_FE_ONLY, &r.Check_Mode, editable);
    y += p.Half;
    pen.Radio(x, y, "Schnittgrößenermittlung (FEM) elastisch und Tragfähigkeitsnachweise", CHECK_MODE_ELASTIC,
              &r.Check_Mode, editable);
    y += p.Half;
    pen.Radio(x, y, "Schnittgrößenermittlung (FEM) und Tragfähigkeitsnachweise plastisch", CHECK_MODE_PLASTIC,
              &r.Check_Mode, editable);
    y += p.Half;
    Add_Group_Rule(p, y);
    // Puts the next row a full Row below the line, not below y. With y = 100 and Row = 20 the line
    // is at 92 and the next row at 112.
    return y - Rule_Above + p.Row;
}

/// "Verfahren" elastic or plastic of a check.
int Add_Method(const NORMS_PAGE& p, int y, int* value, int* flag)
{
    // Writes 0 for elastic and 1 for plastic into *value. The caller's flag governs both buttons;
    // the caption does not depend on it.
    const FRAGMENT_PEN& pen = p.Pen;
    pen.Text(p.X2 + Option_X, y, "Verfahren", pen.Or_Grey(GUI_Colour_Table.black));
    pen.Radio(p.X2 + Method_First_X, y, "elastisch", 0, value, flag);
    pen.Radio(p.X2 + Method_Second_X, y, "plastisch", 1, value, flag);
    return y + p.Half;
}

/// The stress check of the plate with its contact pressures, and the section check of the beam.
int Add_Plate_and_Section_Checks(NORMS_PAGE& p, int y, bool checks)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    pen.Check_Box(p.X2 + Option_X, y, "Spannungsnachweis der Stirnplatte", &r.Check_Plate_Stress, p.When(checks));
    y += p.Half;
    // In the plastic mode the plate's method is already fixed, so the row is left out and the
    // following rows move up. Plate_Check_Plastic keeps its stored value. The beam's method below
    // is offered in every mode.
    if (r.Check_Mode < CHECK_MODE_PLASTIC) {
        y = Add_Method(p, y, &r.Plate_Check_Plastic, p.When(checks && r.Check_Plate_Stress));
    }
    pen.Check_Box(p.X2 + Sub_Option_X, y, "Nachweis der Kontaktpressungen", &r.Check_Contact_Pressure,
                  p.When(checks && r.Check_Plate_Stress));
    y += p.Row;
    pen.Check_Box(p.X2 + Option_X, y, "Querschnittsnachweis des Trägers", &r.Check_Section, p.When(checks));
    y += p.Half;
    y = Add_Method(p, y, &r.Section_Check_Plastic, p.When(checks && r.Check_Section));
    Add_Group_Rule(p, y);
    return y + p.Half;
}

/// The weld check and its method; with single welds the methods share one row.
int Add_Weld_Checks(NORMS_PAGE& p, int y, bool checks)
{
    constexpr int All_Round_Option_X = 180;
    constexpr int Simplified_X = 250;
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    const int x = p.X2;
    pen.Check_Box(x + Option_X, y, "Nachweis der Schweißnähte", &r.Check_Welds, p.When(checks));
    y += p.Half;
    // One flag for all sub-options: they need the weld check itself to be ticked as well as a mode
    // with checks.
    int* welds = p.When(checks && r.Check_Welds);
    // Sets the same field as the box under the all-round layout in Steel_and_Welds. That box
    // appears with single welds enabled and this one without, so the page does not show the option
    // twice.
    if (Single_Welds_Enabled == 0 && !Is_Solid_or_Hollow_Profile(r.Profile.type)) {
        pen.Text(x + Sub_Option_X, y, "umlaufende Kehlnaht:", pen.Label());
        pen.Check_Box(x + All_Round_Option_X, y, "kurze Nähte vernachlässigen", &r.Neglect_Short_Welds, welds);
        y += p.Half;
    }
    if (Single_Welds_Enabled > 0) {
        pen.Text(x + Option_X, y, "Verfahren", pen.Label());
        pen.Radio(x + Method_First_X, y, "richtungsbezogen", 0, &r.Weld_Check_Simplified, welds);
        pen.Radio(x + Simplified_X, y, "vereinfacht", 1, &r.Weld_Check_Simplified, welds);
        y += p.Half;
    } else {
        pen.Radio(x + Sub_Option_X, y, "Nachweis mit dem richtungsbezogenen Verfahren", 0, &r.Weld_Check_Simplified,
                  welds);
        y += p.Half;
        pen.Radio(x + Sub_Option_X, y, "Nachweis mit dem vereinfachten Verfahren", 1, &r.Weld_Check_Simplified, welds);
        y += p.Half;
    }
    Add_Group_Rule(p, y);
    return y + p.Half;
}

// Adds the bolt check and, depending on it, the spacing check. Check_Bolts also decides in
// Add_Resistance_Options whether the two minimum options can be chosen.
int Add_Bolt_Checks(NORMS_PAGE& p, int y, bool checks)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    pen.Check_Box(p.X2 + Option_X, y, "Nachweis der Schrauben", &r.Check_Bolts, p.When(checks));
    y += p.Half;
    pen.Check_Box(p.X2 + Sub_Option_X, y, "Schraubenabstände überprüfen", &r.Check_Bolt_Spacing,
                  p.When(checks && r.Check_Bolts));
    y += p.Half;
    Add_Group_Rule(p, y);
    return y + p.Half;
}

/// The load increase and the plastic bolts with their limits.
int Add_Resistance_Options(NORMS_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    const int x = p.X2;
    // With the plastic plate the load increase is part of the method: the box stays black but cannot be clicked.
    if (r.Check_Mode == CHECK_MODE_PLASTIC) {
        pen.Check_Box(x + Option_X, y, "", &r.Load_Increase, p.When(false));
        pen.Text(x + Option_X, y, "Gesamttragfähigkeit aus Laststeigerung (zeitintensiv!)", GUI_Colour_Table.black);
    } else {
        pen.Check_Box(x + Option_X, y, "Gesamttragfähigkeit aus Laststeigerung (zeitintensiv!)", &r.Load_Increase,
                      p.When(p.Editable));
    }
    if (Force_Factor_Applies(r.Force_Factor)) {
        // The factor of the data file, which no field sets: kept, applied to every combination as in the list, and
        // shown, so that the results here and the saved file agree with the list.
        y += p.Half;
        const std::string factor =
            std::string("Faktorisierung der Schnittgrößen mit ") + Format_Force_Factor(r.Force_Factor);
        pen.Text(x + Option_X, y, factor.c_str(), GUI_Colour_Table.blue);
    }
    y += p.Half;
    pen.Check_Box(x + Option_X, y, "Schrauben plastisch berechnen", &r.Plastic_Bolts, p.When(p.Editable));
    y += p.Half;
    // A load increase disables the sub-options of the plastic bolts, even while the plastic bolts
    // themselves remain ticked. Disabling does not clear the stored ticks.
    const bool plastic = p.Editable && r.Plastic_Bolts && !r.Load_Increase;
    pen.Check_Box(x + Sub_Option_X, y, "plastische Ausnutzung der Schraubenzugkräfte berücksichtigen",
                  &r.Plastic_Bolt_Force_Utilisation, p.When(plastic));
    y += p.Half;
    // The two minima additionally need a mode with checks and the bolt check. In the FE-only mode
    // with plastic bolts and no load increase, the box above can be clicked while these two
    // cannot.
    const bool minima = plastic && r.Check_Mode > CHECK_MODE_FE_ONLY && r.Check_Bolts;
    pen.Check_Box(x + Sub_Option_X, y, "minimale plastische Ausnutzung der Verbindung berücksichtigen",
                  &r.Min_Plastic_Utilisation, p.When(minima));
    y += p.Half;
    pen.Check_Box(x + Sub_Option_X, y, "minimale elastische Zugtragfähigkeit berücksichtigen", &r.Min_Elastic_Tension,
                  p.When(minima));
    return y + p.Row;
}

// Stacks the groups of the checks, each starting at the y the previous one returned. The
// resistance options do not get the checks flag: they also apply to the FE analysis alone and
// follow Editable.
int Checks(NORMS_PAGE& p, int y)
{
    p.Pen.Heading(p.X2, y, "Nachweise", GUI_Colour_Table.black);
    y = Add_Check_Modes(p, y + p.Row);
    // Beyond the FE analysis alone, the checks can be chosen.
    const bool checks = p.Editable && p.R.Check_Mode > CHECK_MODE_FE_ONLY;
    y = Add_Plate_and_Section_Checks(p, y, checks);
    y = Add_Weld_Checks(p, y, checks);
    y = Add_Bolt_Checks(p, y, checks);
    return Add_Resistance_Options(p, y);
}

} // namespace

// Builds the whole page from *y downwards and leaves in *y the position one row below its longer
// column. The record must not be null. Each band starts both columns at the same height and ends
// at the longer one, so the grey lines across the page cut through neither column.
void Build_Norms_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable)
{
    Build_Name_Lists();
    NORMS_PAGE p{*record,      FRAGMENT_PEN::For(area, editable, GUI_Colour_Table.black), x, x + w / 2, w, row, half,
                 editable != 0};
    // Kept in a local because both halves of the top band start here, while *y is not written
    // until the end.
    const int top = *y;
    const int left_end = Situation_and_Factors(p, top);
    const int right_end = Exchange_Buttons(p, top);
    const int top_end = std::max(left_end, right_end);
    Add_Grey_Line(area, 10, w - 10, top_end - 5);
    const int line_y = top_end + p.Row - 5;
    // Tab walks down the left column (situation, factors, steel, welds) and then down the right (bolts, checks).
    const int steel_end = Steel_and_Welds(p, line_y);
    // Widgets added from here on belong to the second walk column, so this call must stay between
    // the left and the right column. The exchange buttons stand at the right but were added
    // earlier and belong to the first.
    Set_View_Area_Walk_Column(area, 1);
    const int bolt_end = Bolt_Column(p, line_y);
    const int lower = std::max(steel_end, bolt_end);
    Add_Grey_Line(area, 10, w - 10, lower - 5);
    const int bottom_y = lower + p.Row;
    const int drawing_end = Drawing(p, bottom_y);
    const int checks_end = Checks(p, bottom_y);
    // Back to the first column, so that widgets added after this page do not continue in the
    // second.
    Set_View_Area_Walk_Column(area, 0);
    // The values that the geometry check refuses, said beside their fields in its words.
    Say_Refused_Value(area, &record->Weld.Throat, Weld_Throat_Refusal(*record, -1));
    // The field is named by the address of its value, the same address its widget was built with.
    // These calls come after the builders, which may still have changed the record, for instance
    // its weld layout.
    Say_Refused_Value(area, &record->Weld.Filler_Strength, Filler_Strength_Refusal(*record));
    Say_Refused_Value(area, &record->Thread_in_Shear_Plane, Fitted_Bolt_Thread_Refusal(*record));
    *y = std::max(drawing_end, checks_end) + row;
}
