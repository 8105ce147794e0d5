// The editor sheet of a welded connection and the application of its edits to the connection's record.

#include "ui/pages/weld_connection/weld_connection_sheet.h"

#include "connections/weld_lines/weld_line_check.h"
#include "connections/welds/weld_connection.h"
#include "connections/welds/weld_connection_geometry.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "standards/materials/partial_factors_annex.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/pages/weld_connection/weld_connection_drawing.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cstdio>

namespace {

// Columns relative to the sheet's x, pixels.
constexpr int Indent = 20;
constexpr int Choice_X = 120;
constexpr int Field_X = 250;
constexpr int Unit_X = 315;
constexpr int Weld_Row_Symbol_X = 40, Weld_Row_Throat_X = 70, Weld_Row_Length_Symbol_X = 150, Weld_Row_Length_X = 180,
              Weld_Row_Unit_X = 245;
constexpr int Subscript_Drop = 2;
constexpr int Group_Gap = 8;
/// The picture's square box: half the width less this, at most Picture_Largest.
constexpr int Picture_Margin = 50, Picture_Largest = 250, Picture_Half_Width_Limit = 300;
// A slot's length must exceed this for the "Vorbelegung:" button to give it a throat, so a length
// of 0 keeps its slot out.
constexpr double Least_Length = 0.01; // mm: a slot of this length or less is not used
// Serves twice: as the upper bound of the contact share field and as the divisor that turns the
// sheet's per cent into the geometry's fraction.
constexpr double Per_Cent = 100.0;

/// The profile types a connection takes: every type but no shape, the box and the trough.
constexpr int Connection_Profile_Types[] = {PROFILE_I, PROFILE_H,    PROFILE_DIL,       PROFILE_S,
                                            PROFILE_W, PROFILE_FLAT, PROFILE_ROUND_BAR, PROFILE_ANGLE,
                                            PROFILE_C, PROFILE_RHS,  PROFILE_CHS,       PROFILE_TEE,
                                            PROFILE_U, PROFILE_Z,    PROFILE_HALF_I,    Profile_Type_List_End};

// Both pointers stay null until Set_Weld_Sheet_Exchange_Functions installs them, so they are
// tested before each call.
WELD_SHEET_EXCHANGE_FUNCTION Import_Function = nullptr;
WELD_SHEET_EXCHANGE_FUNCTION Export_Function = nullptr;

// The array is static because the choice list receives a pointer to it that must outlive this
// call. It is refilled on every call so that the entries take the colour table's present black.
// The position of an entry is the value stored in the connection's standard, so the order must not
// change.
const CHOICE_ENTRY* Standard_Entries()
{
    static CHOICE_ENTRY entries[2];
    entries[0] = {GUI_Colour_Table.black, "Eurocode 3"};
    entries[1] = {GUI_Colour_Table.black, "DIN 18800 "};
    return entries;
}
// Entry 1 makes the connection's edition non-zero, which opens the filler metal rows and selects
// annex version 1 in Update_Weld_Connection_from_Sheet.
const CHOICE_ENTRY* Edition_Entries()
{
    static CHOICE_ENTRY entries[2];
    entries[0] = {GUI_Colour_Table.black, "Ausgabe 2010"};
    entries[1] = {GUI_Colour_Table.black, "Ausgabe 2025"};
    return entries;
}
// The position in the list is stored as filler_class. A larger Filler_Class_Count needs a further
// name here, since the missing entries of the array would be null.
const CHOICE_ENTRY* Filler_Entries()
{
    static CHOICE_ENTRY entries[Filler_Class_Count];
    const char* names[Filler_Class_Count] = {"G42", "G46", "G69", "G89"};
    for (int k = 0; k < Filler_Class_Count; ++k) {
        entries[k] = {GUI_Colour_Table.black, names[k]};
    }
    return entries;
}
// Both standards share the one static array and the same indices, so a chosen method keeps its
// number when the standard changes and only its label differs. A later call with the other
// standard also relabels the entries returned earlier.
const CHOICE_ENTRY* Method_Entries(bool din)
{
    static CHOICE_ENTRY entries[2];
    entries[0] = {GUI_Colour_Table.black, din ? "'Elastisch-Elastisch'" : "elastisch"};
    entries[1] = {GUI_Colour_Table.black, din ? "'Elastisch-Plastisch'" : "plastisch"};
    return entries;
}
const CHOICE_ENTRY* Shear_Entries()
{
    static CHOICE_ENTRY entries[3];
    entries[0] = {GUI_Colour_Table.black, "konventionell"};
    entries[1] = {GUI_Colour_Table.black, "Steifigkeiten"};
    entries[2] = {GUI_Colour_Table.black, "N/M-konform"};
    return entries;
}

/// Items of the sheet in its columns, all with the sheet's one active flag.
struct SHEET_PEN
{
    int area, x;
    // One pointer for all editable items, so that the fields, boxes, radio buttons and lists of a
    // page share a single active state.
    int* active;
    // These defaults are read from the colour table when a pen is created, so a pen built for each
    // page follows the table; callers give only area, x and active.
    int font = GUI_Colour_Table.font_normal;
    int small = GUI_Colour_Table.font_small;
    int black = GUI_Colour_Table.black;
    int grey = GUI_Colour_Table.dark_grey;

    void Text(int dx, int y, const char* text) const { Add_Text_to_View_Area(area, x + dx, y, text, font, black, 0); }
    void Heading(int y, const char* text) const
    {
        Add_Text_to_View_Area(area, x, y, text, GUI_Colour_Table.font_heading, black, 0);
    }
    void Unit(int dx, int y, const char* text) const { Add_Text_to_View_Area(area, x + dx, y, text, font, grey, 0); }
    // Draws a letter with its index 8 pixels to the right and 2 lower in the small font. The
    // offset is fixed and fits a single narrow letter; a longer text would run into its index.
    void Symbol(int dx, int y, const char* letter, const char* index) const
    {
        Add_Text_to_View_Area(area, x + dx, y, letter, font, black, 0);
        Add_Text_to_View_Area(area, x + dx + 8, y + Subscript_Drop, index, small, black, 0);
    }
    void Field(int dx, int y, double* value, const char* format, VIEW_CHANGE_FUNCTION change = Clamp_Non_Negative) const
    {
        Add_Float_Field_to_View_Area(area, x + dx, y, value, format, font, black, active);
        // The callback goes to the item added last, so no other item may be added between the
        // field and this call. Without a callback of its own a field is kept from going negative.
        Set_Callback_of_Last_View_Item(area, change);
    }
    void Check(int dx, int y, const char* text, int* state) const
    {
        Add_Check_Box_to_View_Area(area, x + dx, y, text, font, black, state, active);
    }
    void Radio(int dx, int y, const char* text, int value, int* selection) const
    {
        Add_Radio_Button_to_View_Area(area, x + dx, y, text, font, black, value, selection, active);
    }
    void Choice(int dx, int y, const CHOICE_ENTRY* entries, int width, int count, int* index) const
    {
        Add_Choice_List_to_View_Area(area, x + dx, y, entries, font, width, count, index, active);
    }
};

// Like the other row functions, this one takes y by reference and leaves it at the first free row
// below its block, so the blocks can be stacked in any height. The rows depend on the standard
// stored in the connection, hence the sheet has to be built again after the standard was changed.
void Standard_Rows(const SHEET_PEN& pen, WELD_CONNECTION& c, int& y, int line_height, int spacing)
{
    const WELD_DRAWING_STATE& d = Weld_Drawing_State;
    const bool din = c.standard == WELD_STANDARD_DIN18800;
    pen.Text(0, y, "Vorschrift");
    pen.Choice(Choice_X, y, Standard_Entries(), 12, 2, &c.standard);
    // The edition exists for Eurocode 3 only; it stands 140 pixels right of the standard in the
    // same row and therefore needs no step of y.
    if (d.variant_flag && !din) {
        pen.Choice(Choice_X + 140, y, Edition_Entries(), 12, 2, &c.edition);
    }
    y += line_height;
    if (din) {
        pen.Text(0, y, "Materialsicherheitsbeiwert");
        pen.Symbol(Field_X - 30, y, "\xC0", "M");
        pen.Field(Field_X, y, &c.material_factor, "%6.2f");
        y += line_height;
    } else {
        // This call receives the address of y and advances it itself, so no line height is added
        // here as in the DIN branch.
        Add_Partial_Factor_Fields(&c.partial_factors, pen.area, pen.x, &y, line_height, Group_Gap, 0, 1, pen.black,
                                  FACTORS_NORMAL, 0);
    }
    // The buttons only set their request words in the drawing state;
    // Run_Weld_Sheet_Exchange_Requests acts on them later and clears them.
    Add_Action_Button(pen.area, pen.x + Indent, y, &Weld_Drawing_State.export_request, "Daten exportieren", 0);
    Add_Action_Button(pen.area, pen.x + Indent + 180, y, &Weld_Drawing_State.import_request, "Daten importieren", 0);
    y += spacing + Group_Gap;
}

// Each check box opens the rows that depend on it: common steel its grade fields, the filler metal
// its class, the own strength its value, the section check its method. Closed rows take no space,
// and their values stay in the record.
void Material_Rows(const SHEET_PEN& pen, WELD_CONNECTION& c, int& y, int line_height, int spacing)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    pen.Check(Indent, y, "einheitliche Stahlsorte", &g.common_material);
    y += line_height;
    if (g.common_material) {
        // The grade fields keep their state by slot: 0 for the common steel, 1 for the plate and 2
        // for the profile. The slot must be set right before the fields are added, or two steels
        // would share one state.
        Set_Steel_Grade_Fields_Slot(0);
        Add_Steel_Grade_Fields(&g.common_steel, pen.area, pen.x, &y, line_height, Group_Gap, 0, 1, pen.black, 0);
    }
    // Filler metal is asked for only with the variant switch set, under Eurocode 3 and with
    // edition 1; each of the three conditions alone is not enough.
    const bool filler_rows = Weld_Drawing_State.variant_flag && c.standard == WELD_STANDARD_EC3 && c.edition;
    if (filler_rows) {
        pen.Check(Indent, y, "Schweißzusatzwerkstoff", &g.high_strength_filler);
        pen.Text(200, y, "bei hochfesten Blechen");
        y += line_height;
        if (g.high_strength_filler) {
            pen.Choice(Indent, y, Filler_Entries(), 5, Filler_Class_Count, &g.filler_class);
            pen.Check(Indent + 100, y, "Vorgabe", &g.own_filler_strength);
            y += line_height;
            if (g.own_filler_strength) {
                pen.Text(Indent, y, "Zugfestigkeit des Schweißzusatzwerkstoffs");
                pen.Field(Field_X + 30, y, &g.f_u_FM, "%6.0f");
                pen.Unit(Unit_X + 30, y, "N/mm²");
                y += line_height;
            }
        }
    }
    const bool din = c.standard == WELD_STANDARD_DIN18800;
    pen.Check(Indent, y, "Querschnittstragfähigkeit", &c.section_check);
    if (c.section_check) {
        // The step is taken only when the method row follows. Otherwise y still stands on the
        // check box's own row and the closing step below moves past it.
        y += line_height;
        pen.Text(Indent * 2, y, "Verfahren");
        pen.Choice(Choice_X, y, Method_Entries(din), 18, 2, &c.section_method);
        if (din) {
            Add_Text_to_View_Area(pen.area, pen.x + Choice_X + 170, y, "nicht Hohlprofil, Flachstahl", pen.small,
                                  pen.grey, 0);
        }
    }
    y += spacing + Group_Gap;
}

// Plate, picture and profile share the lower left and right halves of this block. The plate fields
// run first because the picture starts at the y they leave behind.
void Member_Rows(const SHEET_PEN& pen, WELD_CONNECTION& c, int& y, int line_height, int spacing, int width)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    pen.Heading(y, "Platte");
    y += line_height;
    // With a common steel the plate shows its thickness alone, since Apply_Steels overwrites the
    // plate's material from the common one anyway.
    const int plate_mask = PLATE_FIELDS_THICKNESS | (g.common_material ? 0 : PLATE_FIELDS_MATERIAL);
    Set_Steel_Grade_Fields_Slot(1);
    Add_Plate_Fields(&g.plate, pen.area, pen.x, &y, line_height, Group_Gap, 0, 1, pen.black, plate_mask, "p");
    y += Group_Gap;
    // The picture at the right half of the sheet, level with the profile block.
    const int half = width / 2;
    // The box grows with the sheet and then stops: a width of 500 gives half = 250 and a box of
    // 200, a width of 600 gives 300 and 250, and a width of 800 stays at 250. The limit and the
    // largest size meet at half = 300, so the size does not jump there.
    const int box = half <= Picture_Half_Width_Limit ? half - Picture_Margin : Picture_Largest;
    // The scale lives in the shared drawing state and must fit the same box as the item added
    // below, so both use the one value.
    Set_Weld_Drawing_Scale(0, box, box, &g);
    // Half of the margin goes to the left of the picture. With a width of 500 it spans x + 275 to
    // x + 475, which leaves 25 pixels on either side.
    const int picture_x = pen.x + half + Picture_Margin / 2;
    Add_Drawing_Callback_to_View_Area(pen.area, picture_x, y, picture_x + box, y + box, &g,
                                      Draw_Weld_Connection_Picture);
    // Kept before y moves on, because the profile fields start at the picture's top and may end
    // above or below its bottom.
    const int picture_bottom = y + box + Group_Gap;
    pen.Heading(y, "Profil");
    y += line_height;
    Set_Steel_Grade_Fields_Slot(2);
    Edit_Profile_Sheet(&g.profile, pen.area, pen.x, &y, line_height, spacing, 0, 1, Connection_Profile_Types,
                       g.common_material ? 0 : PROFILE_SHEET_STEEL_GRADE, 0, 1, 20, 0, nullptr);
    // The next block starts below the taller of the two columns, so a profile with few fields
    // cannot let the weld rows run into the picture.
    y = std::max(y, picture_bottom) + Group_Gap;
}

// The options edited here go to two places: shear distribution, method and short pieces straight
// into the connection, contact share and the two checks into the drawing state, from where
// Store_Weld_Sheet_in_Connection carries them over.
void Weld_Method_Rows(const SHEET_PEN& pen, WELD_CONNECTION& c, int& y, int line_height, int spacing)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    // For an editor section the note and the missing choices only inform the user; the all-round
    // weld and the simplified method are enforced in Update_Weld_Connection_from_Sheet.
    const bool editor = g.profile.kind == PROFILE_EDITOR;
    const bool round = g.profile.type == PROFILE_ROUND_BAR || g.profile.type == PROFILE_CHS;
    pen.Heading(y, "Nachweis der Schweißnähte");
    y += line_height;
    if (editor) {
        Add_Text_to_View_Area(pen.area, pen.x + Indent, y,
                              "K7-PRYM-Profil: nur umlaufende Naht, vereinfachtes Verfahren", pen.small, pen.grey, 0);
        y += line_height;
    }
    pen.Text(Indent, y, "Kontaktabtrag");
    pen.Field(Field_X - 90, y, &d.contact_share, "%5.1f", Clamp_Percent_Field);
    pen.Unit(Field_X - 30, y, "%");
    y += line_height;
    // The choice of how shear is shared out is offered neither for editor sections nor for round
    // bars and circular hollow sections; the stored value remains as it was.
    if (!editor && !round) {
        pen.Text(Indent, y, "Querkraftaufteilung:");
        pen.Choice(Field_X - 90, y, Shear_Entries(), 13, 3, &g.shear_distribution);
        y += line_height;
    }
    pen.Radio(Indent, y, "richtungsbezogenes Verfahren", 1, &c.weld_method);
    pen.Radio(Indent + 220, y, "vereinfachtes Verfahren", 0, &c.weld_method);
    y += spacing;
    pen.Check(Indent, y, "Überprüfung der Nahtdicke", &d.check_thickness);
    // One field under two labels: for an editor section the same switch stands for adapting the
    // throats in proportion, otherwise for neglecting short welds. Code that reads short_pieces
    // has to look at the profile's kind as well.
    pen.Check(Indent + 220, y, editor ? "Nahtdicke proportional anpassen" : "kurze Nähte vernachlässigen",
              &g.short_pieces);
    y += spacing;
    pen.Check(Indent, y, "Überprüfung der Nahtlänge", &d.check_length);
    y += spacing + Group_Gap;
}

// Three radio buttons on one weld_mode choose the kind of weld, and the rows of the chosen mode
// are opened beneath or beside its button. Single welds come last because their list has as many
// rows as the profile has numbered slots.
void Weld_Rows(const SHEET_PEN& pen, WELD_CONNECTION& c, int& y, int line_height, int spacing)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    pen.Radio(Indent, y, "umlaufende Kehlnaht", WELD_MODE_ALL_ROUND_FILLET, &d.weld_mode);
    y += spacing;
    if (d.weld_mode == WELD_MODE_ALL_ROUND_FILLET) {
        const struct
        {
            const char* index;
            double* value;
        } throats[] = {{"w", &g.a_w1}, {"fo", &g.a_w2}, {"fu", &g.a_wfu}};
        // The three throats stand side by side at offsets 40, 150 and 260, each field 30 pixels
        // right of its symbol; dx ends at 370, where the common unit is written.
        int dx = Weld_Row_Symbol_X;
        for (const auto& t : throats) {
            pen.Symbol(dx, y, "a", t.index);
            pen.Field(dx + 30, y, t.value, "%5.1f");
            dx += 110;
        }
        pen.Unit(dx, y, "mm");
        y += line_height;
    }
    // With the variant switch set, the all-round butt weld leaves full penetration to the user.
    // Without it the label states full penetration, and Store_Weld_Sheet_in_Connection sets it.
    if (d.variant_flag) {
        pen.Radio(Indent, y, "umlaufende Stumpfnaht", WELD_MODE_ALL_ROUND_BUTT, &d.weld_mode);
        if (d.weld_mode == WELD_MODE_ALL_ROUND_BUTT) {
            pen.Radio(Indent + 220, y, "durchgeschweißt", 1, &g.full_penetration);
            pen.Radio(Indent + 360, y, "nicht durchgeschweißt", 0, &g.full_penetration);
        }
    } else {
        pen.Radio(Indent, y, "durchgeschweißte Stumpfnaht", WELD_MODE_ALL_ROUND_BUTT, &d.weld_mode);
    }
    y += spacing;
    pen.Radio(Indent, y, "Einzelnähte", WELD_MODE_SINGLE, &d.weld_mode);
    // The remaining rows belong to single welds, so the other modes end here after stepping past
    // the radio button.
    if (d.weld_mode != WELD_MODE_SINGLE) {
        y += spacing;
        return;
    }
    pen.Text(Indent + 120, y, "als");
    // Despite its name butt_weld_colour is more than a colour: in single mode it decides the weld
    // kind that is stored in the connection.
    pen.Radio(Indent + 170, y, "Kehlnaht", 0, &d.butt_weld_colour);
    pen.Radio(Indent + 270, y, "Stumpfnaht", 1, &d.butt_weld_colour);
    y += spacing;
    if (d.butt_weld_colour) {
        pen.Check(Indent + 170, y, "durchgeschweißt", &g.full_penetration);
    } else {
        pen.Check(Indent + 170, y, "voll ausgeführt", &g.full_length);
    }
    y += spacing;
    // One row a weld, by its number.
    for (int number = 1; number <= Weld_Slot_Count; ++number) {
        for (int k = 0; k < g.slot_count && k < Weld_Slot_Count; ++k) {
            if (g.numbers[k] != number) {
                continue;
            }
            char index[12];
            std::snprintf(index, sizeof index, "w%d", number);
            pen.Symbol(Weld_Row_Symbol_X - 10, y, "a", index);
            // The fields point at slot k, not at the weld's number, because throats and lengths
            // are stored by slot.
            pen.Field(Weld_Row_Throat_X, y, &g.throats[k], "%5.1f");
            pen.Symbol(Weld_Row_Length_Symbol_X - 10, y, "l", index);
            pen.Field(Weld_Row_Length_X, y, &g.lengths[k], "%6.1f");
            pen.Unit(Weld_Row_Unit_X, y, "mm");
            y += line_height;
        }
    }
    // The button sets a request that Update_Weld_Connection_from_Sheet serves. The throat beside
    // it is a_w1, the very field that the all-round fillet weld shows as its first throat.
    Add_Action_Button(pen.area, pen.x + Indent, y, &d.redistribute_request, "Vorbelegung:", 0);
    pen.Symbol(Indent + 120, y, "a", "w");
    pen.Field(Indent + 150, y, &g.a_w1, "%5.1f");
    pen.Unit(Indent + 215, y, "mm");
    y += spacing;
}

} // namespace

// The blocks run from top to bottom on a local row, and the caller's *y changes only at the end.
// The items hold addresses inside the connection and the drawing state, so edits arrive there
// directly without a copy back.
void Build_Weld_Connection_Sheet(WELD_CONNECTION* connection, int area, int x, int* y, int line_height, int spacing,
                                 int width)
{
    if (!connection || !y) {
        return;
    }
    const SHEET_PEN pen{area, x, Take_Widget_State(1)};
    int row = *y;
    Standard_Rows(pen, *connection, row, line_height, spacing);
    Material_Rows(pen, *connection, row, line_height, spacing);
    Member_Rows(pen, *connection, row, line_height, spacing, width);
    Weld_Method_Rows(pen, *connection, row, line_height, spacing);
    Weld_Rows(pen, *connection, row, line_height, spacing);
    *y = row;
}

void Store_Weld_Sheet_in_Connection(WELD_CONNECTION* connection)
{
    if (!connection) {
        return;
    }
    WELD_CONNECTION_GEOMETRY& g = connection->geometry;
    const WELD_DRAWING_STATE& d = Weld_Drawing_State;
    // Translates the one choice of the sheet into the two fields of the geometry, weld kind and
    // all-round switch. The default branch covers single welds and any unknown mode.
    switch (d.weld_mode) {
    case WELD_MODE_ALL_ROUND_BUTT:
        g.weld_kind = CONNECTION_BUTT_WELD;
        g.all_round = 1;
        if (!d.variant_flag) {
            g.full_penetration = 1;
        }
        break;
    case WELD_MODE_ALL_ROUND_FILLET:
        g.weld_kind = CONNECTION_FILLET_WELD;
        g.all_round = 1;
        break;
    default:
        g.all_round = 0;
        g.weld_kind = d.butt_weld_colour ? CONNECTION_BUTT_WELD : CONNECTION_FILLET_WELD;
        break;
    }
    // The sheet asks whether to check and the geometry whether to skip, hence the negation;
    // copying the switches unchanged would turn both checks round.
    g.skip_length_check = !d.check_length;
    g.skip_thickness_check = !d.check_thickness;
    // The sheet works in per cent and the geometry in fractions: 40 becomes 0.4.
    g.contact_share = d.contact_share / Per_Cent;
}

namespace {

/// The steels take the standard's grade set; one common steel serves profile and plate for their thicknesses.
void Apply_Steels(WELD_CONNECTION& c)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    // The kind has to be set before the material check and the copies below, as it names the grade
    // set they are to work with.
    const int kind = c.standard == WELD_STANDARD_DIN18800 ? MATERIAL_STEEL_DIN : MATERIAL_STEEL;
    g.common_steel.Kind = kind;
    g.profile.steel.Kind = kind;
    g.plate.Material.Kind = kind;
    const double t_profile = Get_Max_Profile_Thickness(&g.profile);
    // The common steel is checked for the profile's greatest thickness. The copies that follow are
    // made per part, because the plate may be thicker than the profile.
    Check_Steel_Material(&g.common_steel, t_profile, nullptr, 0, "");
    if (g.common_material) {
        Copy_Steel_Material_for_Thickness(&g.common_steel, &g.profile.steel, t_profile);
        Copy_Steel_Material_for_Thickness(&g.common_steel, &g.plate.Material, g.plate.T);
    }
}

/// The rules of DIN 18800: fillet welds, no contact, all short pieces counted; parametric profiles lose their
/// flange welds' throats.
void Apply_DIN_18800_Rules(WELD_CONNECTION& c)
{
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    g.weld_kind = CONNECTION_FILLET_WELD;
    g.contact_share = 0.0;
    g.short_pieces = 0;
    if (g.profile.kind == PROFILE_PARAMETRIC) {
        g.profile.a_o = g.profile.a_u = 0.0;
        g.profile.butt_weld_o = g.profile.butt_weld_u = 0;
    }
}

} // namespace

// The order of the steps matters: steels and factors first, then the profile and its weld slots,
// then the sheet's choices, and after them the rules that override those choices. The geometry
// check and the drawing state come behind all of these, so that they see the final values.
void Update_Weld_Connection_from_Sheet(WELD_CONNECTION* connection)
{
    if (!connection) {
        return;
    }
    WELD_CONNECTION& c = *connection;
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    const bool din = c.standard == WELD_STANDARD_DIN18800;
    const bool editor = g.profile.kind == PROFILE_EDITOR;
    Apply_Steels(c);
    // The annex version must be chosen before the partial factors are taken from it. Version 1
    // needs both Eurocode 3 and edition 1; DIN 18800 falls back to 0 whatever edition is still
    // stored.
    Set_EC3_NAD_Version(c.standard == WELD_STANDARD_EC3 && c.edition ? 1 : 0);
    Set_Partial_Factors_from_NAD(&c.partial_factors);
    if (din) {
        Complete_Symmetric_Profile(&g.profile);
    }
    if (!editor) {
        Check_Profile(&g.profile, nullptr, 0, "");
        // New slots are laid out only when the profile differs from the copy of the last one;
        // otherwise every edit of the sheet would replace the lengths the user typed. A negative
        // answer of the setup counts as no slots, and the copy is renewed so that the next edit
        // compares with this profile.
        if (!Compare_Profiles(&g.profile, &d.saved_profile)) {
            g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
            Copy_Profile(&g.profile, &d.saved_profile);
        }
    }
    // The store has to precede the DIN and editor rules. It writes weld kind, contact share and
    // all-round switch from the sheet and would undo them if it came later.
    Store_Weld_Sheet_in_Connection(&c);
    if (din) {
        Apply_DIN_18800_Rules(c);
    }
    // Only the all-round weld and the simplified method apply to an editor section, whatever the
    // radio buttons say.
    if (editor) {
        g.all_round = 1;
        c.weld_method = 0;
    }
    Check_Weld_Connection_Geometry(&g, nullptr, 0);
    Prepare_Weld_Connection_Drawing(&c);
    if (!editor) {
        Limit_Weld_Line_Lengths(&g.profile, g.lengths);
        if (d.redistribute_request) {
            for (int k = 0; k < Weld_Slot_Count; ++k) {
                // Only slots in use take the throat. With a_w1 = 5 and lengths of 120, 0 and 80
                // mm, the first and third slots get 5 and the second keeps its value.
                if (g.lengths[k] > Least_Length) {
                    g.throats[k] = g.a_w1;
                }
            }
            g.a_w2 = g.a_wfu = g.a_w1;
        }
    }
    // Cleared outside the branch, so a press made with an editor section is dropped instead of
    // taking effect when another profile is chosen later.
    d.redistribute_request = 0;
}

void Set_Weld_Sheet_Exchange_Functions(WELD_SHEET_EXCHANGE_FUNCTION import_own_data,
                                       WELD_SHEET_EXCHANGE_FUNCTION export_own_data)
{
    Import_Function = import_own_data;
    Export_Function = export_own_data;
}

void Run_Weld_Sheet_Exchange_Requests()
{
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    // The import runs before the export, so if both were requested the export sees the data just
    // read in. The grade picks are reset after the import because they belong to the steels it may
    // have replaced.
    if (d.import_request && Import_Function) {
        Import_Function();
        Reset_Steel_Grade_Fields_Slots();
    }
    if (d.export_request && Export_Function) {
        Export_Function();
    }
    d.import_request = 0;
    d.export_request = 0;
}

void Clamp_Percent_Field(std::intptr_t field)
{
    // The callback's integer argument carries the address of a double, so this function may be set
    // only on float fields. An entry of 120 becomes 100 and one of -5 becomes 0.
    double* value = reinterpret_cast<double*>(field);
    *value = std::clamp(*value, 0.0, Per_Cent);
}
