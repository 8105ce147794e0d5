// The weld fragment: kind, penetration, length, throat, opening angle and filler metal of one weld.

#include "connections/welds/weld.h"
#include "connections/welds/weld_check.h"
#include "report/pictures/gui_colours.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/fragments/weld_fragment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double Tiny_Angle = 0.1; ///< degrees: below counts as 0 (plates in line)
constexpr double Largest_Angle = weld_field_ranges::Largest_Angle;
constexpr double Right_Angle = 90.0;                                       ///< degrees
constexpr double Least_Fillet_Angle = 60.0, Greatest_Fillet_Angle = 120.0; ///< EN 1993-1-8 4.3.2.1
constexpr double Angle_Tolerance = 0.01;

// The number-field callbacks get the address of the edited double as an integer. This casts it
// back to a reference, so value must be the address of a live double.
double& Edited(std::intptr_t value)
{
    return *reinterpret_cast<double*>(value);
}

// Offsets from LAYOUT::X at which a row places its symbol, its number field and its unit.
// Add_Weld_Fields replaces these defaults for the compact form and for plug welds.
struct COLUMNS
{
    int Symbol = 125, Field = 150, Unit = 215;
};

// The state handed from section to section while one weld is laid out. Y is the running cursor: a
// section that draws rows leaves it on the next free line, and one that draws nothing leaves it
// alone. Compact is kept apart from Mask because the negative mask that asks for it has already
// been replaced by 1.
struct LAYOUT
{
    WELD& W;
    FRAGMENT_PEN Pen;
    int X, Y, Line, Gap, Mask;
    bool Compact;
    const char* Index;
    COLUMNS C;
    bool Has(int bits) const { return (Mask & bits) != 0; }
    bool Fillet_or_Butt() const { return W.Kind == WELD_FILLET || W.Kind == WELD_BUTT; }
    // Lays one row and moves Y down by Line. A caller that adds text to the same row has to save Y
    // beforehand, as Throat_Rows and Angle_Row do. The label is dropped in compact form, where the
    // columns start left of X.
    void Row(const char* label, const char* symbol, const char* index, double* value, const char* format,
             VIEW_CHANGE_FUNCTION clamp, int* flag, const char* unit = "mm")
    {
        if (!Compact && label != nullptr) {
            Pen.Text(X, Y, label, Pen.Label());
        }
        Pen.Symbol(X + C.Symbol, Y, symbol, index);
        Pen.Number(X + C.Field, Y, value, format, flag, clamp, Pen.Label());
        Pen.Text(X + C.Unit, Y, unit, Pen.Unit());
        Y += Line;
    }
};

// Draws the choices the mask allows and forces the weld into a state those choices can show. It
// has to run before the other sections, because they branch on the Kind and Full_Penetration it
// may change.
void Kind_Choice(LAYOUT& l, int* flag)
{
    WELD& w = l.W;
    // Puts the two penetration buttons at y_full and one Gap lower without moving Y, so each
    // caller adds the extra height itself.
    const auto penetration = [&](int y_full) {
        l.Pen.Radio(l.X + 115, y_full, "durchgeschweißt", 1, &w.Full_Penetration, flag);
        l.Pen.Radio(l.X + 115, y_full + l.Gap, "nicht durchgeschweißt", 0, &w.Full_Penetration, flag);
    };
    if (l.Mask == 0) {
        l.Pen.Radio(l.X + 20, l.Y, "Kehlnaht", WELD_FILLET, &w.Kind, flag);
        l.Pen.Radio(l.X + 20, l.Y + l.Gap, "Stumpfnaht", WELD_BUTT, &w.Kind, flag);
        // With Y = 100, Gap = 20 and Line = 25, a fillet weld puts the slot button at 120 + 25 =
        // 145. A butt weld needs one more Gap for its second penetration button, so the slot
        // button moves to 165.
        int y = l.Y + l.Gap;
        if (w.Kind == WELD_BUTT) {
            penetration(y);
            y += l.Gap;
        }
        y += l.Line;
        l.Pen.Radio(l.X + 20, y, "Schlitznaht", WELD_SLOT, &w.Kind, flag);
        l.Pen.Radio(l.X + 20, y + l.Gap, "Lochschweißung", WELD_PLUG, &w.Kind, flag);
        l.Y = y + l.Gap + l.Line;
        if (w.Kind == WELD_SLOT || w.Kind == WELD_PLUG) {
            l.Row("Lochdurchmesser", "d", l.Index, &w.Hole_Diameter, "%6.1f",
                  Clamp_to_Field_Range<weld_field_ranges::Hole_Diameter>, flag);
            l.Row("Lochlänge", "l", l.Index, &w.Hole_Length, "%6.1f",
                  Clamp_to_Field_Range<weld_field_ranges::Hole_Length>, flag);
        }
    } else if (l.Has(WELD_FIELDS_KIND_CHOICE)) {
        // Just two kinds are offered here. A slot or plug weld would match neither button, so it
        // becomes a fillet weld.
        if (w.Kind != WELD_FILLET && w.Kind != WELD_BUTT) {
            w.Kind = WELD_FILLET;
        }
        l.Pen.Radio(l.X + 20, l.Y, "Kehlnaht", WELD_FILLET, &w.Kind, flag);
        l.Pen.Radio(l.X + 20, l.Y + l.Gap, "Stumpfnaht", WELD_BUTT, &w.Kind, flag);
        if (l.Has(WELD_FIELDS_PARTIAL_BUTT)) {
            // Forced on each layout, even while the weld is a fillet, so a later switch to butt
            // starts with partial penetration and Throat_Rows offers an editable throat.
            w.Full_Penetration = 0;
            l.Pen.Text(l.X + 86, l.Y + l.Gap, ", nicht durchgeschweißt", l.Pen.Label());
            l.Y += l.Gap + l.Line;
        } else if (w.Kind == WELD_BUTT) {
            penetration(l.Y + l.Gap);
            l.Y += 2 * l.Gap + l.Line;
        } else {
            l.Y += l.Gap + l.Line;
        }
    } else {
        // A mask without any kind-choice bit, such as 0x1 or 0x10, draws no buttons and fixes the
        // kind as fillet.
        w.Kind = WELD_FILLET;
    }
}

void Length_Rows(LAYOUT& l, int* flag)
{
    WELD& w = l.W;
    if (!l.Fillet_or_Butt()) {
        return;
    }
    // With the length hidden, any length entered earlier is overwritten by 0 and the full length
    // is taken.
    if (l.Has(WELD_FIELDS_NO_LENGTH)) {
        w.Length = 0.0;
        w.Full_Length = 1;
        return;
    }
    l.Row("Schweißnahtlänge", "l", "w", &w.Length, "%6.1f", Clamp_to_Field_Range<weld_field_ranges::Length>, flag);
    if (l.Mask == 0 && w.Kind == WELD_FILLET) {
        l.Pen.Check_Box(l.X + 20, l.Y, "Schweißnaht voll ausgeführt", &w.Full_Length, flag);
        // The blanks in the text leave room for the subscripts, which are drawn separately and 2
        // lower. Text and offsets must be changed together.
        l.Pen.Text(l.X + 190, l.Y, "(l     = l  )", l.Pen.Label());
        l.Pen.Note(l.X + 200, l.Y + 2, "eff", l.Pen.Label());
        l.Pen.Note(l.X + 234, l.Y + 2, "w", l.Pen.Label());
        l.Y += l.Line;
    } else {
        w.Full_Length = 1;
    }
}

// A full-penetration butt weld has no throat to enter: a formula is shown in its place and Throat
// keeps its stored value. The other cases get an editable throat.
void Throat_Rows(LAYOUT& l)
{
    WELD& w = l.W;
    int* flag = Take_Enable_Flag(l.Pen.Active != 0);
    const bool has_index = l.Index != nullptr && l.Index[0] != 0;
    if (w.Kind == WELD_BUTT && w.Full_Penetration) {
        if (l.Has(WELD_FIELDS_NO_FULL_THROAT)) {
            return;
        }
        if (!l.Compact) {
            l.Pen.Text(l.X, l.Y, "wirksame Nahtdicke", l.Pen.Label());
        }
        int x = l.X + l.C.Symbol;
        if (has_index) {
            x -= 8;
            l.Pen.Symbol(x, l.Y, "a", l.Index);
        } else {
            Add_Text_to_View_Area(l.Pen.Area, x + 7, l.Y, "a", Font_Normal(), l.Pen.Label(), Align_Right_End);
        }
        // The formula follows the joint. At 90° the throat is t2; at an angle below 0.1° the
        // plates count as in line and the thinner of the two governs.
        if (w.Opening_Angle >= Tiny_Angle) {
            l.Pen.Text(x + 16, l.Y, " = t", l.Pen.Label());
            l.Pen.Note(x + 40, l.Y + 2, "2", l.Pen.Label());
        } else {
            l.Pen.Text(x + 16, l.Y, " = min(t  ,t  )", l.Pen.Label());
            l.Pen.Note(x + 64, l.Y + 2, "1", l.Pen.Label());
            l.Pen.Note(x + 84, l.Y + 2, "2", l.Pen.Label());
        }
        l.Y += l.Line;
        return;
    }
    const char* label = w.Kind == WELD_PLUG ? "Dicke der Lochschweißung" : "wirksame Nahtdicke";
    // The fillet callback drops the sign before limiting the value, so an entry of -5 is treated
    // as 5. The other kinds go straight to the range limit.
    l.Row(label, "a", l.Index, &w.Throat, "%6.1f",
          w.Kind == WELD_FILLET ? Make_Weld_Value_Absolute : Clamp_to_Field_Range<weld_field_ranges::Throat>, flag);
    if (l.Mask == 0 && w.Kind == WELD_FILLET) {
        // Saved before Row advances Y, so that the limit beside the field lands on the same line.
        const int y = l.Y;
        l.Row("Einbrandtiefe", "e", l.Index, &w.Penetration_Depth, "%6.1f",
              Clamp_to_Field_Range<weld_field_ranges::Penetration_Depth>, flag);
        l.Pen.Text(l.X + l.C.Unit + 30, y, "\xF3 e", l.Pen.Label());
        l.Pen.Note(l.X + l.C.Unit + 50, y + 2, "max", l.Pen.Label());
    }
}

void Angle_Row(LAYOUT& l, int* flag)
{
    WELD& w = l.W;
    if (!l.Fillet_or_Butt()) {
        return;
    }
    // Masks that hide the angle still write it: whatever was stored becomes 90°. Mask 0 shows the
    // field and so skips this.
    if (l.Mask != 0 && !l.Has(WELD_FIELDS_ANGLE)) {
        w.Opening_Angle = Right_Angle;
        return;
    }
    const bool restricted = l.Has(WELD_FIELDS_RIGHT_ANGLE);
    int* field = flag;
    if (restricted) {
        // A restricted fillet weld can only be at right angles, so the field shows 90 and is
        // disabled.
        if (w.Kind == WELD_FILLET) {
            w.Opening_Angle = Right_Angle;
            field = Take_Enable_Flag(false);
        } else {
            // A restricted butt weld is either in line or at right angles: 0.005 becomes 0, 45
            // becomes 90. The callback chosen below lets 45 through for a butt weld, so such an
            // entry is corrected here on the next layout.
            w.Opening_Angle = std::fabs(w.Opening_Angle) < Angle_Tolerance ? 0.0 : Right_Angle;
        }
    }
    const int y = l.Y;
    VIEW_CHANGE_FUNCTION clamp =
        w.Kind == WELD_FILLET ? (restricted ? Snap_Weld_Angle_to_0_or_90 : Clamp_Opening_Angle) : Clamp_Weld_Angle;
    l.Row("Öffnungswinkel", "\xDA", l.Index, &w.Opening_Angle, "%6.0f", clamp, field, "\xF8");
    const int brown = l.Pen.Or_Grey(GUI_Colour_Table.brown_1);
    if (restricted && w.Kind == WELD_FILLET) {
        l.Pen.Note(l.X + l.C.Unit + 30, y, "nur rechtwinklig", brown);
    } else if (w.Kind == WELD_BUTT) {
        l.Pen.Note(l.X + l.C.Unit + 30, y, "\xDA = 0\xF8: geschweißter Stoß", brown);
    }
}

void Filler_Rows(LAYOUT& l, int* flag)
{
    WELD& w = l.W;
    if (!(l.Mask == 0 || l.Has(WELD_FIELDS_FILLER)) || !l.Fillet_or_Butt()) {
        return;
    }
    l.Pen.Check_Box(l.X + 20, l.Y, "Schweißzusatzwerkstoff bei hochfesten Blechen", &w.Use_Filler_Metal, flag);
    if (w.Use_Filler_Metal) {
        // The list is disabled while the strength is given directly, since the entered value then
        // takes the place of the listed metal.
        Add_Choice_List_to_View_Area(l.Pen.Area, l.X + 320, l.Y, Filler_Metal_Choice_Entries(), Font_Normal(), 4,
                                     Filler_Metal_Count, &w.Filler_Metal,
                                     Take_Enable_Flag(l.Pen.Active != 0 && !w.Filler_Strength_Given));
        l.Pen.Check_Box(l.X + 410, l.Y, "Vorgabe", &w.Filler_Strength_Given, flag);
    }
    l.Y += l.Line;
    if (w.Use_Filler_Metal && w.Filler_Strength_Given) {
        l.Pen.Text(l.X + 20, l.Y, "Zugfestigkeit des Schweißzusatzwerkstoffs", l.Pen.Label());
        // With the default columns this is X + 150 + 170 = X + 320, the same column as the choice
        // list above.
        const int field = l.X + l.C.Field + 170;
        l.Pen.Symbol(field - 30, l.Y, "f", "u,FM", 6);
        l.Pen.Number(field, l.Y, &w.Filler_Strength, "%6.1f", flag,
                     Clamp_to_Field_Range<weld_field_ranges::Filler_Strength>, l.Pen.Label());
        l.Pen.Text(field + 65, l.Y, "N/mm²", l.Pen.Unit());
        l.Y += l.Line;
    }
}

} // namespace

CHOICE_ENTRY* Filler_Metal_Choice_Entries()
{
    // The entries point into this buffer, so both arrays are static and stay valid for the whole
    // run. Callers share one array and must not free it. A name longer than 7 characters is cut.
    static char names[Filler_Metal_Count][8];
    static CHOICE_ENTRY entries[Filler_Metal_Count];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < Filler_Metal_Count; ++i) {
            std::snprintf(names[i], sizeof names[i], "%s", Get_Filler_Metal_Name(i));
            entries[i] = {GUI_Colour_Table.black, names[i]};
        }
        built = true;
    }
    return entries;
}

void Make_Weld_Value_Absolute(std::intptr_t value)
{
    Edited(value) = std::fabs(Edited(value));
    Clamp_to_Field_Range<weld_field_ranges::Throat>(value);
}

void Clamp_Weld_Angle(std::intptr_t value)
{
    double& angle = Edited(value);
    // A value beyond the upper limit goes to 0, not to the limit: 179.5 becomes 0, while 179
    // stays.
    if (angle < Tiny_Angle || angle > Largest_Angle) {
        angle = 0.0;
    }
}

void Snap_Weld_Angle_to_0_or_90(std::intptr_t value)
{
    double& angle = Edited(value);
    // 0.05 and negative values give 0; 0.1, 45 and 120 all give 90.
    angle = angle < Tiny_Angle ? 0.0 : Right_Angle;
}

void Clamp_Opening_Angle(std::intptr_t value)
{
    double& angle = Edited(value);
    // 0.05 becomes 0, 30 becomes 60 and 150 becomes 120. The zero case is tested first because the
    // clamp would lift it to 60.
    angle = angle < Tiny_Angle ? 0.0 : std::clamp(angle, Least_Fillet_Angle, Greatest_Fillet_Angle);
}

int Check_Weld_Quietly(WELD* weld)
{
    return Check_Weld(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// Laying out also normalises the weld: fields hidden by the mask are overwritten with fixed
// values, even when active is 0.
void Add_Weld_Fields(WELD* weld, int area, int x, int* y, int line_height, int gap, int unused, int active, int mask,
                     const char* index)
{
    (void)unused;
    // The compact form ends up as a single throat row. Mask 1 has no kind-choice or angle bit, so
    // the weld becomes a fillet at 90°, and it does have a no-length bit, so the length is set to
    // 0.
    const bool compact = mask < 0;
    LAYOUT l{*weld,
             FRAGMENT_PEN::For(area, active, GUI_Colour_Table.black),
             x,
             *y,
             line_height,
             gap,
             compact ? 1 : mask,
             compact,
             index != nullptr ? index : "",
             COLUMNS{}};
    if (compact) {
        l.C = {-25, 0, 65};
    } else if (weld->Kind == WELD_PLUG) {
        // A plug weld's longer throat label pushes all three columns 40 to the right. The kind is
        // read here before Kind_Choice can change it.
        l.C = {165, 190, 255};
    }
    int* flag = Take_Enable_Flag(active != 0);
    Kind_Choice(l, flag);
    Length_Rows(l, flag);
    Throat_Rows(l);
    Angle_Row(l, flag);
    Filler_Rows(l, flag);
    Take_Enable_Flag(active != 0);
    *y = l.Y;
}
