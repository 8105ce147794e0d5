// The plate fragment: thickness, width and length or diameter, then the plate's material.

#include "report/pictures/gui_colours.h"
#include "standards/materials/steel_plate.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <string>

namespace {

enum PLATE_LAYOUT : int
{
    LAYOUT_LONG = 0,
    LAYOUT_SHORT = 1,
    LAYOUT_NONE = 2,
};
// Shared by all plate fragments: a page that sets a layout also changes the plates laid out after
// it, until the next call of Set_Plate_Fields_Layout.
int Plate_Layout = LAYOUT_LONG;

// Indexed by PLATE_LAYOUT, so the order of the widths must match the enum.
constexpr int Label_Widths[] = {110, 80, 30};
constexpr int Symbol_Back = 30, Unit_After_Field = 65;

} // namespace

int Set_Plate_Fields_Layout(int mode)
{
    // Falling back to the long layout keeps the index into Label_Widths within its three entries;
    // mode 7 becomes 0 and answers 110.
    Plate_Layout = mode == LAYOUT_SHORT || mode == LAYOUT_NONE ? mode : LAYOUT_LONG;
    return Label_Widths[Plate_Layout];
}

void Add_Plate_Fields(STEEL_PLATE* plate, int area, int x, int* y, int line_height, int gap, int unused, int active,
                      int label_colour, int mask, const char* index)
{
    // Leaves before any flag slot is claimed, and *y stays as it was.
    if (mask == 0) {
        return;
    }
    const FRAGMENT_PEN pen = FRAGMENT_PEN::For(area, active, label_colour);
    int* flag = Take_Enable_Flag(active != 0);
    const int w = Label_Widths[Plate_Layout];
    const char* suffix = index != nullptr ? index : "";
    // Lays out one row and moves *y to the next. With long labels the symbol stands at x + 80, the
    // field at x + 110 and the unit at x + 175; label_always keeps the label even in the layout
    // without labels.
    const auto row = [&](const char* long_label, const char* short_label, const char* symbol, int index_dx,
                         double* value, bool label_always) {
        const char* label = Plate_Layout == LAYOUT_LONG ? long_label : short_label;
        if (Plate_Layout != LAYOUT_NONE || label_always) {
            pen.Text(x, *y, label, pen.Label());
        }
        pen.Symbol(x + w - Symbol_Back, *y, symbol, suffix, index_dx);
        pen.Number(x + w, *y, value, "%6.1f", flag, Clamp_Joint_Length, pen.Label());
        pen.Text(x + w + Unit_After_Field, *y, "mm", pen.Unit());
        *y += line_height;
    };
    if (mask & PLATE_FIELDS_THICKNESS) {
        row("Blechdicke", "Dicke", "t", 6, &plate->T, false);
    }
    if ((mask & PLATE_FIELDS_ROUND) == 0) {
        if (mask & PLATE_FIELDS_WIDTH) {
            row("Blechbreite", "Breite", "b", 8, &plate->B, false);
        }
        if (mask & PLATE_FIELDS_LENGTH) {
            row("Blechlänge", "Länge", "l", 4, &plate->L, false);
        }
    } else if (mask & (PLATE_FIELDS_WIDTH | PLATE_FIELDS_LENGTH)) {
        row("Durchmesser", "Durchmesser", "\x8C", 8, &plate->B, true);
        // A round plate is edited through B alone. L is copied at each build, so a new diameter
        // reaches it at the next build, and an L that differed before is overwritten.
        plate->L = plate->B;
    }
    if (mask & PLATE_FIELDS_MATERIAL) {
        // The mask is passed on whole, but the bits for E, β_w and α_T have an effect only
        // together with PLATE_FIELDS_MATERIAL.
        Add_Steel_Grade_Fields(&plate->Material, area, x, y, line_height, gap, unused, active, label_colour, mask);
    }
    Take_Enable_Flag(active != 0);
}
