// The block of the fire tab: whether the steel temperature is computed or given, the fire duration and curve, the
// surface, the section factor and shadow, the protection with its pictures and material, and the shadow factor.

#include "ui/pages/fire/fire_page.h"

#include "fire/fire_design_record.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/system/current_object.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "standards/annex/nad_record.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>
#include <array>

namespace {

namespace ranges = fire_field_ranges;

// Columns relative to the block's x, pixels.
constexpr int Check_Box_X = 20;
constexpr int Symbol_X = 220;
constexpr int Field_X = 250;
constexpr int Unit_X = 315;
constexpr int Narrow_Mark_X = 345;
constexpr int Choice_X = 220;
constexpr int Material_Field_X = 160;
constexpr int Cladding_Text_X = 69;
constexpr int Section_Factor_Symbol_X = 205;
/// Remarks start at this screen column (or behind the narrow mark's column, whichever lies further right).
constexpr int Remark_X = 360;
/// Layouts narrower than this show "(*)" for the remarks and one footnote.
constexpr int Narrow_Layout_Width = 460;
/// Subscripts sit this much lower than their symbol; small notes this much below their row.
constexpr int Subscript_Drop = 2;
constexpr int Note_Drop = 12;
/// The protection block starts this far below the last row; standard profiles' shadow factor 5 px lower still.
constexpr int Protection_Gap = 12;
constexpr int Shadow_Factor_Gap = 5;
/// The pictures of the exposure and protection: a box right of the radio buttons.
constexpr int Picture_X1 = 310, Picture_X2 = 450, Picture_Above = 15, Picture_Below = 65;
/// Widths of choice lists and text fields in characters.
constexpr int Curve_List_Width = 14;
constexpr int Surface_List_Width = 14;
constexpr int Shadow_List_Width = 4;
constexpr int Material_List_Width = 15;
constexpr int Name_Width_Narrow = 24, Name_Width_Wide = 34;
/// The host application that offers the choice of the fire curve.
constexpr int Fire_Curve_Application = 169;
/// Values below this count as not given.
constexpr double Least_Given = 0.001;

constexpr const char* Footnote = "(*)  =0: wird berechnet";

struct FIRE_CHOICES
{
    std::array<CHOICE_ENTRY, 3> curves, surfaces, materials;
    std::array<CHOICE_ENTRY, 6> shadows;
};

/// The four choice lists; built once, their colours from the sheet colours of the run.
FIRE_CHOICES& Choices()
{
    static FIRE_CHOICES choices;
    static bool built = false;
    if (!built) {
        const GUI_COLOUR_TABLE& c = GUI_Colour_Table;
        choices.curves = {{{c.black, "Einheitstemperatur"}, {c.black, "Außenbrand"}, {c.black, "Hydrokarbon"}}};
        choices.surfaces = {
            {{c.black, "unbehandelter Stahl"}, {c.black, "feuerverzinkter Stahl"}, {c.blue, "Vorgabe"}}};
        choices.shadows = {{{c.black, "keine"},
                            {c.black, "oben"},
                            {c.black, "unten"},
                            {c.black, "links"},
                            {c.black, "rechts"},
                            {c.blue, "frei"}}};
        choices.materials = {
            {{c.black, "Parametervorgabe"}, {c.brown_1, "Putzbekleidung EC"}, {c.brown_1, "Plattenbekleidung EC"}}};
        built = true;
    }
    return choices;
}

/// The shadowed sides a profile type admits, black; the others orange (EN 1993-1-2, 4.2.5.1).
void Colour_Shadow_Entries(int type)
{
    enum SIDE : int
    {
        TOP = 1,
        BOTTOM = 2,
        LEFT = 4,
        RIGHT = 8
    };
    int allowed = 0;
    switch (type) {
    case PROFILE_FLAT:
        allowed = TOP | BOTTOM | LEFT | RIGHT;
        break;
    case PROFILE_ANGLE:
        allowed = BOTTOM | LEFT;
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_Z:
        allowed = TOP | BOTTOM;
        break;
    case PROFILE_C:
    case PROFILE_U:
        allowed = TOP | BOTTOM | LEFT;
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        allowed = TOP;
        break;
    default:
        break;
    }
    const int sides[] = {TOP, BOTTOM, LEFT, RIGHT};
    for (int k = 0; k < 4; ++k) {
        Choices().shadows[k + 1].Colour = (allowed & sides[k]) ? GUI_Colour_Table.black : GUI_Colour_Table.orange;
    }
}

/// The pictures of the exposure and the protection of a standard profile type, drawn over each other.
struct FIRE_PICTURES
{
    const char* fire = nullptr;
    const char* box = nullptr;
    const char* contour = nullptr;
    const char* profile = nullptr;
};

FIRE_PICTURES Pictures_of_Type(int type)
{
    FIRE_PICTURES p;
    switch (type) {
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_U:
        p.fire = "brand/ec3_feuer_u.bmp";
        p.box = "brand/ec3_verkleid_kasten_u.bmp";
        break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        p.fire = "brand/ec3_feuer_rund.bmp";
        p.box = "brand/ec3_verkleid_rund.bmp";
        break;
    case PROFILE_FLAT:
        p.fire = "brand/ec3_feuer_flach.bmp";
        p.box = "brand/ec3_verkleid_flach.bmp";
        break;
    default:
        p.fire = "brand/ec3_feuer.bmp";
        p.box = "brand/ec3_verkleid_kasten.bmp";
        break;
    }
    switch (type) {
    case PROFILE_FLAT:
        p.contour = "brand/ec3_verkleid_flach.bmp";
        p.profile = "brand/ec3_profil_flach.bmp";
        break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
        p.contour = "brand/ec3_verkleid_rund.bmp";
        p.profile = "brand/ec3_profil_r.bmp";
        break;
    case PROFILE_ANGLE:
        p.contour = "brand/ec3_verkleid_l.bmp";
        p.profile = "brand/ec3_profil_l.bmp";
        break;
    case PROFILE_C:
    case PROFILE_U:
        p.contour = "brand/ec3_verkleid_u.bmp";
        p.profile = "brand/ec3_profil_u.bmp";
        break;
    case PROFILE_RHS:
        p.contour = "brand/ec3_verkleid_m.bmp";
        p.profile = "brand/ec3_profil_m.bmp";
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        p.contour = "brand/ec3_verkleid_t.bmp";
        p.profile = "brand/ec3_profil_t.bmp";
        break;
    case PROFILE_Z:
        p.contour = "brand/ec3_verkleid_z.bmp";
        p.profile = "brand/ec3_profil_z.bmp";
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        p.contour = "brand/ec3_verkleid_i.bmp";
        p.profile = "brand/ec3_profil_i.bmp";
        break;
    default: // no shape, boxes and troughs: no profile picture
        break;
    }
    return p;
}

const char* Shadow_Picture(int choice)
{
    constexpr const char* Pictures[] = {nullptr, "brand/ec3_abschatt_o.bmp", "brand/ec3_abschatt_u.bmp",
                                        "brand/ec3_abschatt_l.bmp", "brand/ec3_abschatt_r.bmp"};
    return choice > 0 && choice <= FIRE_SHEET_SHADOW_RIGHT ? Pictures[choice] : nullptr;
}

/// The rows of the block: labels, symbols with subscripts, fields, units and remarks in their columns.
class FIRE_ROWS
{
  public:
    FIRE_ROWS(int area, int x, int width, int active)
        : area_(area), x_(x), narrow_(width < Narrow_Layout_Width), active_(active),
          state_(Take_Widget_State(active ? 1 : 0))
    {
        const GUI_COLOUR_TABLE& c = GUI_Colour_Table;
        label_ = active ? c.black : c.silver;
        unit_ = active ? c.dark_grey : c.silver;
    }

    bool Narrow() const { return narrow_; }
    int* State() const { return state_; }
    int Label_Colour() const { return label_; }
    /// A state of its own for items enabled on a further condition.
    int* State_if(bool enabled) const { return Take_Widget_State(active_ && enabled ? 1 : 0); }

    void Text(int dx, int y, const char* text, bool small = false) const
    {
        Add_Text_to_View_Area(area_, x_ + dx, y, text, small ? Font_Small() : Font_Normal(), label_, 0);
    }
    void Coloured_Text(int dx, int y, const char* text, int colour, bool small = false) const
    {
        Add_Text_to_View_Area(area_, x_ + dx, y, text, small ? Font_Small() : Font_Normal(), colour, 0);
    }
    /// A symbol at its column with its subscript behind it, 2 px lower, and what follows the subscript (the "/V"
    /// of a section factor). Placed by the widths of the texts, so no part runs into the next.
    void Symbol(int dx, int y, const char* letter, const char* subscript, const char* tail = nullptr) const
    {
        Add_Text_to_View_Area(area_, x_ + dx, y, letter, Font_Normal(), label_, 0);
        int behind = x_ + dx + Text_Width_in_Font(letter, Font_Normal());
        if (subscript && *subscript) {
            Add_Text_to_View_Area(area_, behind, y + Subscript_Drop, subscript, Font_Small(), label_, 0);
            behind += Text_Width_in_Font(subscript, Font_Small());
        }
        if (tail) {
            Add_Text_to_View_Area(area_, behind, y, tail, Font_Normal(), label_, 0);
        }
    }
    /// A number field; `change` holds it within the range that the record's reader accepts (fire_field_ranges).
    void Field(int y, double* value, const char* format, VIEW_CHANGE_FUNCTION change, int* state = nullptr,
               int colour = -1) const
    {
        Add_Float_Field_to_View_Area(area_, x_ + Field_X, y, value, format, Font_Normal(),
                                     colour < 0 ? GUI_Colour_Table.black : colour, state ? state : state_);
        Set_Callback_of_Last_View_Item(area_, change);
    }
    void Unit(int y, const char* unit) const
    {
        Add_Text_to_View_Area(area_, x_ + Unit_X, y, unit, Font_Normal(), unit_, 0);
    }
    /// The remark of a wide layout, or "(*)" of a narrow one when `marked`.
    void Remark(int y, const char* remark, bool marked = true) const
    {
        if (narrow_) {
            if (marked) {
                Add_Text_to_View_Area(area_, x_ + Narrow_Mark_X, y, "(*)", Font_Normal(), unit_, 0);
            }
            return;
        }
        if (remark) {
            Add_Text_to_View_Area(area_, std::max(Remark_X, x_ + Narrow_Mark_X), y, remark, Font_Normal(), unit_, 0);
        }
    }
    /// A row of label, symbol, field and unit.
    void Value_Row(int y, int label_dx, const char* label, const char* letter, const char* subscript, double* value,
                   const char* format, const char* unit, VIEW_CHANGE_FUNCTION change, int* state = nullptr,
                   int colour = -1) const
    {
        Text(label_dx, y, label);
        Symbol(Symbol_X, y, letter, subscript);
        Field(y, value, format, change, state, colour);
        if (unit) {
            Unit(y, unit);
        }
    }
    void Choice(int dx, int y, const CHOICE_ENTRY* entries, int width, int count, int* index) const
    {
        Add_Choice_List_to_View_Area(area_, x_ + dx, y, entries, Font_Normal(), width, count, index, state_);
    }
    void Radio(int y, const char* text, int value, int* selection) const
    {
        Add_Radio_Button_to_View_Area(area_, x_ + Check_Box_X, y, text, Font_Normal(), label_, value, selection,
                                      state_);
    }
    void Picture(int y, const char* file) const
    {
        if (file) {
            Add_Picture_to_View_Area(area_, file, x_ + Picture_X1, y - Picture_Above, x_ + Picture_X2,
                                     y + Picture_Below, WHITE_CI);
        }
    }
    int Area() const { return area_; }
    int X() const { return x_; }

  private:
    static int Font_Normal() { return GUI_Colour_Table.font_normal; }
    static int Font_Small() { return GUI_Colour_Table.font_small; }

    int area_, x_;
    bool narrow_;
    int active_;
    int* state_;
    int label_ = 0, unit_ = 0;
};

/// The section factor and, when it is computed, the shadow and the exposed perimeter.
void Section_Factor_Rows(const FIRE_ROWS& rows, FIRE_DESIGN& f, int& y, int line_height, bool standard,
                         bool protected_member)
{
    const char* index = protected_member ? "p" : "m";
    rows.Text(0, y, "Profilfaktor");
    if (protected_member) {
        rows.Text(Cladding_Text_X, y, "der Verkleidung");
    }
    rows.Symbol(Section_Factor_Symbol_X, y, "A", index, "/V");
    rows.Field(y, &f.given_section_factor, "%6.1f",
               Clamp_to_Field_Range<ranges::Section_Factor, PAGE_UNITS::Record_Times, ranges::Millimetres_per_Metre>);
    rows.Unit(y, "1/m");
    rows.Remark(y, "=0: wird berechnet");
    y += line_height;
    if (f.given_section_factor >= Least_Given) {
        Fire_Sheet_Shadow_Choice = FIRE_SHEET_PERIMETER_GIVEN;
        return;
    }
    const bool open_standard = standard && !Is_Convex_Fire_Profile_Type(f.profile.type);
    if (open_standard) {
        Colour_Shadow_Entries(f.profile.type);
        rows.Text(0, y, "Abschattung (durch Wand, Decke)");
        rows.Choice(Field_X, y, Choices().shadows.data(), Shadow_List_Width, 6, &Fire_Sheet_Shadow_Choice);
        y += line_height;
    } else {
        Fire_Sheet_Shadow_Choice = FIRE_SHEET_PERIMETER_GIVEN;
    }
    if (Fire_Sheet_Shadow_Choice != FIRE_SHEET_PERIMETER_GIVEN) {
        return;
    }
    rows.Value_Row(y, 0, protected_member ? "innere Abwicklung d. Verkleidung" : "beflammte Oberfläche", "A", index,
                   &f.given_exposed_perimeter, "%6.1f", "mm", Clamp_to_Field_Range<ranges::Exposed_Perimeter>);
    if (standard) {
        rows.Remark(y, "=0: allseitig beflammt", false);
    }
    if (protected_member) {
        rows.Text(0, y + Note_Drop, "an den beflammten Seiten", true);
        y += Note_Drop;
    }
    y += line_height;
}

/// The radio buttons of the protection, with the pictures of exposure, shadow, cladding and profile for standard
/// profiles.
void Protection_Rows(const FIRE_ROWS& rows, FIRE_DESIGN& f, int& y, int line_height, int spacing, bool standard)
{
    y += Protection_Gap;
    if (!standard) {
        rows.Radio(y, "Profil ungeschützt", PROTECTION_NONE, &f.protection);
        rows.Radio(y + spacing, "Profil bekleidet", PROTECTION_BOX, &f.protection);
        y += spacing + line_height;
        return;
    }
    const FIRE_PICTURES pictures = Pictures_of_Type(f.profile.type);
    rows.Picture(y, pictures.fire);
    if (f.protection == PROTECTION_BOX) {
        rows.Picture(y, pictures.box);
    } else if (f.protection == PROTECTION_CONTOUR) {
        rows.Picture(y, pictures.contour);
    }
    rows.Picture(y, Shadow_Picture(Fire_Sheet_Shadow_Choice));
    rows.Picture(y, pictures.profile);
    rows.Radio(y, "Profil ungeschützt", PROTECTION_NONE, &f.protection);
    rows.Radio(y + spacing, "profilfolgende Bekleidung", PROTECTION_CONTOUR, &f.protection);
    rows.Radio(y + 2 * spacing, "Kastenbekleidung", PROTECTION_BOX, &f.protection);
    // The next row's texts stand a whole row below the pictures, not on their flames.
    y = std::max(y + 2 * spacing + line_height, y + Picture_Below + line_height);
}

/// The cladding material and its thermal values.
void Material_Rows(const FIRE_ROWS& rows, FIRE_DESIGN& f, int& y, int line_height, int spacing)
{
    const bool rules = Get_NAD_Rules_Flag() != 0;
    rows.Text(0, y, "Brandschutzmaterial:");
    if (rules) {
        rows.Choice(Material_Field_X, y, Choices().materials.data(), Material_List_Width, 3, &f.protection_material);
    } else {
        f.protection_material = PROTECTION_MATERIAL_GIVEN;
    }
    y += line_height;
    const bool given = f.protection_material == PROTECTION_MATERIAL_GIVEN;
    if (given) {
        rows.Text(Check_Box_X, y, "Bezeichnung");
        Add_Text_Field_to_View_Area(rows.Area(), rows.X() + Material_Field_X, y, f.material_name,
                                    GUI_Colour_Table.font_normal, GUI_Colour_Table.black, rows.State());
        Set_Text_Field_Width(rows.Area(), rows.Narrow() ? Name_Width_Narrow : Name_Width_Wide);
        y += line_height;
    }
    // The library materials bring their own values: shown in brown, not edited.
    int* values_state = rows.State_if(given);
    const int value_colour = given ? -1 : GUI_Colour_Table.brown_1;
    rows.Value_Row(y, Check_Box_X, "Wärmeleitfähigkeit", "┼", "p", &f.lambda_p, "%6.2f", "W/(m K)",
                   Clamp_to_Field_Range<ranges::Conductivity>, values_state, value_colour);
    y += line_height;
    rows.Value_Row(y, Check_Box_X, "spezifische Wärmekapazität", "c", "p", &f.c_p, "%6.0f", "J/(kg K)",
                   Clamp_to_Field_Range<ranges::Heat_Capacity>, values_state, value_colour);
    y += line_height;
    rows.Value_Row(y, Check_Box_X, "Rohdichte", "╦", "p", &f.rho_p, "%6.0f", "kg/m·",
                   Clamp_to_Field_Range<ranges::Protection_Density>, values_state, value_colour);
    y += line_height;
    rows.Value_Row(y, Check_Box_X, "Feuchtigkeitsgehalt", "p", "p", &f.moisture, "%6.1f", "%",
                   Clamp_to_Field_Range<ranges::Moisture>);
    y += line_height;
    rows.Value_Row(y, Check_Box_X, "Dicke", "d", "p", &f.protection_thickness, "%6.1f", "mm",
                   Clamp_to_Field_Range<ranges::Protection_Thickness>);
    y += line_height;
    if (!given && rules) {
        rows.Coloured_Text(0, y, "konstruktive Regeln nach DIN 4102-4:1994-03 sind einzuhalten",
                           GUI_Colour_Table.brown_1);
        y += spacing;
    }
}

/// The shadow factor of the profile itself and the surface of the enclosing box (unprotected open profiles).
void Shadow_Factor_Rows(const FIRE_ROWS& rows, FIRE_DESIGN& f, int& y, int line_height, bool standard)
{
    if (standard) {
        y += Shadow_Factor_Gap;
    }
    rows.Value_Row(y, 0, "Korrekturfaktor", "k", "sh", &f.given_shadow_factor, "%6.3f", nullptr,
                   Clamp_to_Field_Range<ranges::Shadow_Factor>);
    rows.Remark(y, "=0: wird berechnet");
    rows.Text(0, y + Note_Drop, "für Abschattungseffekte (durch Profil)", true);
    y += line_height + Note_Drop;
    if (f.given_shadow_factor >= Least_Given) {
        return;
    }
    const bool free_side = Fire_Sheet_Shadow_Choice == FIRE_SHEET_PERIMETER_GIVEN;
    rows.Value_Row(y, 0, "Oberfläche d. umschließ. Kastens", "A", "b", &f.given_box_surface, "%6.1f", "mm",
                   Clamp_to_Field_Range<ranges::Box_Surface>);
    if (standard) {
        rows.Remark(y, free_side ? "=0: allseitig beflammt" : "=0: wird berechnet", !free_side);
    } else if (rows.Narrow() && !free_side) {
        rows.Remark(y, nullptr);
    }
    y += line_height;
}

} // namespace

void Build_Fire_Page(FIRE_DESIGN* working_copy, int area, int x, int* y, int line_height, int spacing, int width,
                     int active)
{
    if (!working_copy || !y) {
        return;
    }
    FIRE_DESIGN& f = *working_copy;
    const FIRE_ROWS rows(area, x, width, active);
    int row = *y;
    Add_Check_Box_to_View_Area(area, x + Check_Box_X, row, "Berechnung der Stahltemperatur",
                               GUI_Colour_Table.font_normal, rows.Label_Colour(), &Fire_Sheet_Compute_Temperature,
                               rows.State());
    row += line_height;
    f.ambient_temperature = Fire_Ambient_Temperature;
    f.steel_density = Fire_Steel_Density;
    if (!Fire_Sheet_Compute_Temperature) {
        rows.Value_Row(row, 0, "Querschnittstemperatur", "T", "a", &f.steel_temperature, "%6.1f", "°C",
                       Clamp_to_Field_Range<ranges::Steel_Temperature>);
        *y = row + line_height;
        return;
    }
    rows.Value_Row(row, 0, "Feuerwiderstandsdauer", "t", nullptr, &f.fire_duration, "%6.1f", "min",
                   Clamp_to_Field_Range<ranges::Duration, PAGE_UNITS::Record_Divided, ranges::Seconds_per_Minute>);
    row += line_height;
    if (CurOb_Application_Number() == Fire_Curve_Application) {
        rows.Text(0, row, "Temperaturkurve");
        rows.Choice(Choice_X, row, Choices().curves.data(), Curve_List_Width, 3, &f.fire_curve);
        row += line_height;
    } else {
        f.fire_curve = FIRE_CURVE_STANDARD;
    }
    const bool standard = f.profile.kind != PROFILE_EDITOR;
    const bool protected_member = f.protection > PROTECTION_NONE;
    if (!protected_member) {
        rows.Text(0, row, "Emissivität der Profiloberfläche");
        rows.Choice(Choice_X, row, Choices().surfaces.data(), Surface_List_Width, 3, &Fire_Sheet_Emissivity_Choice);
        row += line_height;
        if (Fire_Sheet_Emissivity_Choice == FIRE_SHEET_EMISSIVITY_GIVEN) {
            rows.Symbol(Symbol_X, row, "¥", "m");
            rows.Field(row, &f.given_emissivity, "%6.2f", Clamp_to_Field_Range<ranges::Emissivity>);
            rows.Remark(row, "=0: Stahl", false);
            row += line_height;
        }
    }
    Section_Factor_Rows(rows, f, row, line_height, standard, protected_member);
    Protection_Rows(rows, f, row, line_height, spacing, standard);
    if (f.protection > PROTECTION_NONE) {
        Material_Rows(rows, f, row, line_height, spacing);
    } else if (!standard || !Is_Convex_Fire_Profile_Type(f.profile.type)) {
        Shadow_Factor_Rows(rows, f, row, line_height, standard);
    }
    if (rows.Narrow()) {
        rows.Text(0, row, Footnote, true);
        row += line_height;
    }
    *y = row;
}
