// The dimension rows of a parametric profile, by type, and its rolled or welded details. With one value for both
// sides (a symmetric block) the row edits the top value and the block copies it to the bottom, so the copy follows
// its source at the next build of the page.

#include "host/screen/fonts.h"
#include "sections/profiles/profile_text_record.h"
#include "ui/pages/profiles/profile_sheet_parts.h"
#include "ui/widgets/field_callbacks.h"

namespace {

/// Columns of a row, pixels from the block's left edge.
constexpr int Label_Column = 20;
constexpr int Symbol_Column = 165;
constexpr int Field_Column = 200;
constexpr int Unit_Column = 265;
constexpr int Detail_Column = 40;
constexpr int Weld_Column = 60;
/// Subscripts stand 2 pixels below the symbol's baseline, right behind it.
constexpr int Subscript_Drop = 2;
constexpr int Subscript_Gap = 1;
// Six characters wide with one decimal, so a thickness of 12.34 mm reads as 12.3 in its field.
constexpr const char* Field_Format = "%6.1f";

// These types take their rows from I_Section, and with an unsymmetric block their radii and welds
// are entered for the top and bottom flange separately. Half sections and tees have one flange and
// stay outside.
bool Is_I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// A dimension row's change callback: 0 .. Largest_Profile_Dimension mm, what the profile record's reader takes.
void Clamp_Profile_Dimension(std::intptr_t field)
{
    constexpr FIELD_RANGE Dimension = {0.0, Largest_Profile_Dimension, "Profilmaß", "mm"};
    // The callback receives the address of the edited number as an integer; a zero address is
    // skipped. The held value is written back in place, so the profile itself carries the limited
    // number.
    if (auto* value = reinterpret_cast<double*>(field)) {
        *value = Hold_within_Field_Range(*value, Dimension);
    }
}

// Writes rows from the top down, with the block's own y as the cursor: Text, Field and Radio draw
// on the current line and leave y alone, and the caller steps once the line is complete. The
// fields get the addresses of the profile's members, so no values are collected afterwards.
class ROWS
{
  public:
    // The block's profile is dereferenced here without a test, so it must be set before the rows
    // are built.
    explicit ROWS(PROFILE_BLOCK& block) : b(block), p(*block.profile) {}

    void Text(int column, const char* text, int style = Profile_Text_Style) const
    {
        Add_Text_to_View_Area(b.area, b.x + column, b.y, text, style, b.text_colour, 0);
    }
    /// The symbol, its subscript, the number field and "mm" on the current line; no step.
    void Field(const char* symbol, const char* subscript, double* value) const
    {
        Text(Symbol_Column, symbol);
        if (subscript != nullptr && *subscript != '\0') {
            // The subscript's place depends on the measured width of the symbol: a symbol 8 pixels
            // wide puts it at 165 + 8 + 1 = 174 pixels from the block's edge.
            const int behind = Symbol_Column + Text_Width_in_Font(symbol, Profile_Text_Style) + Subscript_Gap;
            Add_Text_to_View_Area(b.area, b.x + behind, b.y + Subscript_Drop, subscript, Profile_Heading_Style,
                                  b.text_colour, 0);
        }
        Add_Float_Field_to_View_Area(b.area, b.x + Field_Column, b.y, value, Field_Format, Profile_Text_Style,
                                     b.text_colour, Block_Active(b));
        // The callback goes to the item added last, so this must directly follow the number field;
        // after the "mm" text it would be attached to that text instead.
        Set_Callback_of_Last_View_Item(b.area, Clamp_Profile_Dimension);
        Add_Text_to_View_Area(b.area, b.x + Unit_Column, b.y, "mm", Profile_Text_Style, b.unit_colour, 0);
    }
    /// A labelled dimension row, then one row step.
    void Row(const char* label, const char* symbol, const char* subscript, double* value)
    {
        Text(Label_Column, label);
        Field(symbol, subscript, value);
        b.y += b.row_step;
    }
    // Buttons given the same selection form one choice, and own_value is the number that stands
    // for this button in it.
    void Radio(int column, const char* text, int own_value, int* selection, int* active) const
    {
        Add_Radio_Button_to_View_Area(b.area, b.x + column, b.y, text, Profile_Text_Style, b.text_colour, own_value,
                                      selection, active);
    }

    void Dimensions();
    void Rolled_and_Welded();

  private:
    void Angle();
    void I_Section();
    void Channel();
    void Rectangular_Hollow();
    void Box();
    void Trough();
    void Forming();
    void Radii();
    void Welds();
    void Weld_Pair(int* butt_weld, double* a, const char* subscript, const char* through_text);

    PROFILE_BLOCK& b;
    STEEL_PROFILE& p;
};

void ROWS::Dimensions()
{
    switch (p.type) {
    case PROFILE_FLAT:
        Row("Höhe", "h", "", &p.h);
        Row("Dicke", "t", "", &p.t_w);
        break;
    case PROFILE_ROUND_BAR:
        // The diameter of a round bar, and of a round tube below, is kept in the height h.
        Row("Durchmesser", "d", "", &p.h);
        break;
    case PROFILE_ANGLE:
        Angle();
        break;
    case PROFILE_C:
    case PROFILE_U:
        Channel();
        break;
    case PROFILE_RHS:
        Rectangular_Hollow();
        break;
    case PROFILE_CHS:
        Row("Durchmesser", "d", "", &p.h);
        Row("Wanddicke", "t", "", &p.t_w);
        Forming();
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Row("Profilhöhe", "h", "", &p.h);
        Row("Stegdicke", "t", "w", &p.t_w);
        Row("Flanschbreite", "b", "f", &p.b_o);
        Row("Flanschdicke", "t", "f", &p.t_fo);
        break;
    case PROFILE_Z:
        Row("Steghöhe", "h", "", &p.h);
        Row("Stegdicke", "t", "w", &p.t_w);
        Row("Flanschbreite", "b", "", &p.b_o);
        Row("Flanschdicken", "t", "f", &p.t_fo);
        break;
    case PROFILE_BOX:
        Box();
        break;
    case PROFILE_TROUGH:
        Trough();
        break;
    default:
        if (Is_I_Family(p.type)) {
            I_Section();
        }
        break;
    }
}

void ROWS::Angle()
{
    Row("Schenkellänge 1", "l", "1", &p.h);
    if (b.unsymmetric) {
        Row("Schenkeldicke 1", "t", "1", &p.t_w);
    } else {
        Row("Schenkeldicke", "t", "", &p.t_w);
    }
    Row("Schenkellänge 2", "l", "2", &p.b_o);
    if (b.unsymmetric) {
        Row("Schenkeldicke 2", "t", "2", &p.t_fo);
    } else {
        // Leg 1 supplies the common thickness. With 10 and 12 mm entered separately, a switch to
        // the symmetric block shows 10 and overwrites the 12.
        p.t_fo = p.t_w;
    }
}

void ROWS::I_Section()
{
    Row("Profilhöhe", "h", "", &p.h);
    Row("Stegdicke", "t", "w", &p.t_w);
    if (b.unsymmetric) {
        Row("Flanschbreite oben", "b", "fo", &p.b_o);
        Row("Flanschdicke oben", "t", "fo", &p.t_fo);
        Row("Flanschbreite unten", "b", "fu", &p.b_u);
        Row("Flanschdicke unten", "t", "fu", &p.t_fu);
        // Leaving here keeps the separately entered bottom flange from being overwritten by the
        // copies below.
        return;
    }
    Row("Flanschbreite", "b", "f", &p.b_o);
    p.b_u = p.b_o;
    Row("Flanschdicke", "t", "f", &p.t_fo);
    p.t_fu = p.t_fo;
}

void ROWS::Channel()
{
    Row("Steghöhe", "h", "", &p.h);
    if (b.unsymmetric) {
        Row("Stegdicke", "t", "w", &p.t_w);
    }
    Row("Schenkellängen", "l", "", &p.b_o);
    if (b.unsymmetric) {
        Row("Schenkeldicken", "t", "f", &p.t_fo);
        return;
    }
    Row("Blechdicke", "t", "", &p.t_fo);
    // Here the flange thickness is the edited one and the web follows, the reverse of the angle.
    // Copying the other way would undo each entry at the next build.
    p.t_w = p.t_fo;
}

void ROWS::Rectangular_Hollow()
{
    Row("Profilhöhe", "h", "", &p.h);
    Row("Profilbreite", "b", "", &p.b_o);
    if (b.unsymmetric) {
        Row("Flanschdicke", "t", "f", &p.t_fo);
        Row("Stegdicke", "t", "w", &p.t_w);
    } else {
        Row("Blechdicke", "t", "", &p.t_fo);
        p.t_w = p.t_fo;
    }
    Forming();
}

void ROWS::Forming()
{
    int* active = Block_Active(b);
    Radio(Detail_Column, "kaltgefertigt", 0, &p.hot_formed, active);
    // Both buttons share one line, the second at 40 + 120 = 160 pixels, so the row step comes only
    // after it.
    Radio(Detail_Column + 120, "warmgefertigt", 1, &p.hot_formed, active);
    b.y += b.row_step;
}

void ROWS::Box()
{
    // Separate overhangs and flange thicknesses at top and bottom only where the application calculates them.
    const bool separate = b.application == APPLICATION_180 && b.unsymmetric;
    Row("Profilhöhe", "h", "", &p.h);
    Row("Stegdicke", "t", "w", &p.t_w);
    // The two flange widths have their own rows in every case; only overhang and flange thickness
    // are joined when the block does not separate them.
    Row("Flanschbreite oben", "b", "fo", &p.b_o);
    if (separate) {
        Row("Überstand oben", "b", "üo", &p.u_o);
        Row("Flanschdicke oben", "t", "fo", &p.t_fo);
    }
    Row("Flanschbreite unten", "b", "fu", &p.b_u);
    if (separate) {
        Row("Überstand unten", "b", "üu", &p.u_u);
        Row("Flanschdicke unten", "t", "fu", &p.t_fu);
        return;
    }
    Row("Überstand", "b", "ü", &p.u_o);
    p.u_u = p.u_o;
    Row("Flanschdicke", "t", "f", &p.t_fo);
    p.t_fu = p.t_fo;
}

void ROWS::Trough()
{
    Row("Profilhöhe", "h", "", &p.h);
    if (b.unsymmetric) {
        Row("Stegdicke", "t", "w", &p.t_w);
    }
    Row("Flanschbreite", "b", "f", &p.b_o);
    Row("Fußbreite", "b", "", &p.b_u);
    if (b.unsymmetric) {
        Row("Flanschdicke", "t", "f", &p.t_fo);
        return;
    }
    Row("Blechdicke", "t", "", &p.t_fo);
    p.t_w = p.t_fo;
}

void ROWS::Rolled_and_Welded()
{
    switch (p.type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS:
    case PROFILE_BOX:
    case PROFILE_TROUGH:
        return;
    default:
        break;
    }
    // Only a parametric profile reaches here, so the block's own state decides.
    int* active = Block_Active(b);
    Radio(Detail_Column, "gewalztes Profil", 1, &p.rolled, active);
    b.y += b.radio_step;
    // The details open directly under the chosen button, so with a rolled profile the second
    // button moves down by the height of the radius rows.
    if (p.rolled) {
        Radii();
    }
    Radio(Detail_Column, "geschweißtes Profil", 0, &p.rolled, Block_Active(b));
    b.y += b.radio_step;
    if (!p.rolled) {
        Welds();
    }
}

void ROWS::Radii()
{
    // No step follows, because the first radius field belongs on the same line as this label.
    Text(Detail_Column, "Ausrundungsradius");
    const bool no_toe = p.type == PROFILE_DEFAULT || p.type == PROFILE_HALF_I;
    if (!b.unsymmetric || !(Is_I_Family(p.type) || p.type == PROFILE_ANGLE)) {
        Field("r", "", &p.r_o);
        b.y += b.row_step;
        if (!b.unsymmetric) {
            p.r_u = p.r_o;
        }
        if (no_toe) {
            // Toe radii left from a type that has them are cleared, since no row here would show
            // or change them.
            p.r2_o = p.r2_u = 0.0;
            return;
        }
        Field("r", "2", &p.r2_o);
        b.y += b.row_step;
        p.r2_u = p.r2_o;
        return;
    }
    if (p.type == PROFILE_ANGLE) {
        Field("r", "", &p.r_o);
        b.y += b.row_step;
        Field("r", "2,1", &p.r2_o);
        b.y += b.row_step;
        Field("r", "2,2", &p.r2_u);
        b.y += b.row_step;
        return;
    }
    Field("r", "o", &p.r_o);
    b.y += b.row_step;
    Field("r", "u", &p.r_u);
    b.y += b.row_step;
    Field("r", "2o", &p.r2_o);
    b.y += b.row_step;
    Field("r", "2u", &p.r2_u);
    b.y += b.row_step;
}

void ROWS::Welds()
{
    switch (p.type) {
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_RHS:
    case PROFILE_U:
    case PROFILE_Z:
        return; // formed from one plate: no welds
    // This type has a single weld thickness and no choice between fillet and butt weld.
    case PROFILE_DEFAULT:
        Text(Detail_Column, "Schweißnahtdicke");
        Field("a", "", &p.a_o);
        b.y += b.row_step;
        return;
    default:
        break;
    }
    const bool two_flanges = Is_I_Family(p.type) && b.unsymmetric;
    Weld_Pair(&p.butt_weld_o, &p.a_o, two_flanges ? "o" : "",
              two_flanges ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
    if (two_flanges) {
        Weld_Pair(&p.butt_weld_u, &p.a_u, "u", " (unten durchgeschweißt)");
    } else if (Is_I_Family(p.type)) {
        // Weld kind and thickness are copied together, so a butt weld (2) chosen at the top also
        // holds at the bottom.
        p.butt_weld_u = p.butt_weld_o;
        p.a_u = p.a_o;
    }
}

/// Fillet weld with its throat, or full-penetration butt weld, of one flange.
void ROWS::Weld_Pair(int* butt_weld, double* a, const char* subscript, const char* through_text)
{
    constexpr int Fillet = 0, Butt = 2;
    constexpr int Thickness_Column = 111, Through_Column = 126;
    Radio(Weld_Column, "Kehlnaht", Fillet, butt_weld, Block_Active(b));
    // The throat is shown only for a fillet weld. Its value is not cleared under a butt weld, so
    // it reappears when the choice goes back.
    if (*butt_weld == Fillet) {
        Text(Thickness_Column, ": Dicke");
        Field("a", subscript, a);
    }
    b.y += b.radio_step;
    Radio(Weld_Column, "Stumpfnaht", Butt, butt_weld, Block_Active(b));
    if (*butt_weld == Butt) {
        Text(Through_Column, through_text);
    }
    b.y += b.row_step;
}

} // namespace

void Add_Parametric_Rows(PROFILE_BLOCK& block)
{
    // The order matters: the details continue at the y where the dimensions ended, and the block's
    // y is left below the last row for whatever the caller adds next.
    ROWS rows(block);
    rows.Dimensions();
    rows.Rolled_and_Welded();
}
