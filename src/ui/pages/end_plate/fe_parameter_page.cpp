// The FE parameter page: springs and preload of the bolt template, the expert parameters of the plate analysis,
// the FE results of the output list, and a drawing of the plate with its mesh.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "end_plate/model/value_refusals.h"
#include "report/pictures/gui_colours.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/widgets/field_callbacks.h"

#include <algorithm>

namespace {

/// The rows of the FE results, in the order of FE_Output_Quantity_Bits: the label and its subscripts, each placed
/// behind the label's first n characters (the label leaves room for them).
struct OUTPUT_ROW
{
    const char* Label;
    // Unused entries stay null and end the subscript loop in Output_Choice. A row with three
    // subscripts has no null at its end, so that loop also stops at 3.
    const char* Index[3];
    // Counts characters from the label's start, an umlaut as one: "Querkräfte q" has 12, so "x"
    // goes behind the first q. In the row of the elastic stresses the entries 19, 24 and 32 pass
    // over the third symbol, at 29, which carries no subscript.
    int After[3];
};
// Output_Choice uses one index for this table and for the arrays of FE_Output_Boxes, so moving a
// row here alone would tie its label to another quantity's boxes. A row left out would leave a
// null label at the end.
constexpr OUTPUT_ROW Output_Rows[FE_Output_Quantity_Count] = {
    {"Verformungen u", {"z"}, {14}},
    {"Biegemomente m   , m   , m", {"xx", "yy", "xy"}, {14, 20, 26}},
    {"Querkräfte q  , q", {"x", "y"}, {12, 17}},
    {"Hauptmomente m , m", {"1", "2"}, {14, 18}},
    {"Hauptquerkräfte q", {"1"}, {17}},
    {"Kontaktpressungen b", {"z"}, {19}},
    {"elast. Spannungen \xCC  , \xCC  , \xD6, \xCC", {"z", "x", "v"}, {19, 24, 32}},
    {"plast. Randdehnung \xBE", {"pl"}, {20}},
    {"plast. Querschnittsausnutzung \xD1", {"pl"}, {31}},
    {"Ausnutzungen U", {"p"}, {14}},
    {"Schraubenkräfte F", {"t"}, {17}},
};
// An index into Output_Rows, counted from 0; it has to move with its row. The 5 px are added to
// the running y, so the rows after it shift as well.
constexpr int Utilisation_Row = 9; ///< "Ausnutzungen U" stands 5 px lower

// What the section functions share during one build. Each takes the y to start at and returns the
// y for the next section. Widgets get addresses in the record or in the sheet's globals, not in
// this struct, which ends with the build.
struct FE_PAGE
{
    END_PLATE& R;
    FRAGMENT_PEN Pen;
    int X, Xm, W, Row, Half;
    bool Editable;
    int* Flag(bool active) const { return Take_Enable_Flag(active); }
    /// A field while the user gives the value, else the computed value in blue.
    void Given_or_Computed(bool given, int field_x, int y, double* value, const char* format,
                           VIEW_CHANGE_FUNCTION clamp) const
    {
        // The callers have already put Editable into `given`, hence the plain Flag(true). On a
        // page that is not editable even a value typed by hand appears in blue.
        if (given) {
            Pen.Number(X + field_x, y, value, format, Flag(true), clamp, GUI_Colour_Table.black);
        } else {
            Add_Read_Only_Number(Pen, X + field_x, y, *value, format, GUI_Colour_Table.blue);
        }
    }
    /// "automatisch" with its value field: greyed and blue while automatic.
    void Automatic(int y, int* automatic, const char* label, int label_x, const char* symbol, int symbol_x,
                   const char* index, int index_dx, double* value, const char* format, int field_x, const char* unit,
                   VIEW_CHANGE_FUNCTION clamp) const
    {
        Pen.Check_Box(X + 20, y, "automatisch", automatic, Flag(Editable));
        const bool given = Editable && *automatic == 0;
        Pen.Text(X + label_x, y, label, Pen.Label());
        Pen.Symbol(X + symbol_x, y, symbol, index, index_dx);
        Given_or_Computed(given, field_x, y, value, format, clamp);
        // The utilisation factors have no unit and pass null.
        if (unit != nullptr) {
            Pen.Text(X + 345, y, unit, Pen.Unit());
        }
    }
};

// With a row of 20 and y = 100, the stiffness stands at 120 and the preload at 140, and 180 is
// returned. The note for free bolt arrangements moves all of this down by one row.
int Springs(FE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    p.Pen.Heading(p.X, y, "Parameter für die FE-Berechnung", GUI_Colour_Table.black);
    if (!r.Uniform_Bolts) {
        y += p.Row;
        p.Pen.Note(p.X, y, "Die Parameter der Feder können bei 'freier' Schraubenanordnung übersteuert werden",
                   GUI_Colour_Table.green);
    }
    y += p.Row;
    p.Automatic(y, &r.Template_Spring_Auto, "Federsteifigkeit", 120, "c", 220, "f", 8, &r.Template_Spring_Stiffness,
                "%10.1f", 250, "kN/cm", Clamp_Spring_Stiffness);
    y += p.Row;
    p.Automatic(y, &r.Template_Preload_Auto, "Vorspannkraft", 120, "F", 252, "p,C", 6, &r.Template_Preload, "%6.1f",
                282, "kN", Clamp_Preload);
    // The page shows the preload in kN, the check takes it in N.
    const double preload = r.Template_Preload / end_plate_field_ranges::Force_Page_per_Record;
    // The message is tied to the field by the address of its value, so this must be the address
    // given to Automatic above. Only the local copy is converted; the record keeps the page's
    // unit.
    Say_Refused_Value(p.Pen.Area, &r.Template_Preload, Template_Preload_Refusal(r, preload));
    return y + 2 * p.Row;
}

// Without the expert option only its check box is laid and the section ends early. The choice is
// made while building, so a tick shows its effect once the sheet is built again.
int Expert_Parameters(FE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    if (!r.FE_Expert) {
        y += 5;
        pen.Check_Box(p.X + 20, y, "für den VAV-Udoru", &r.FE_Expert, p.Flag(p.Editable));
        return y + p.Row;
    }
    // The line lies 14 px above y and the next item one full row below the line: with y = 100 and
    // a row of 20, the line is at 86 and the box at 106.
    Add_Grey_Line(pen.Area, 10, p.Xm - 10, y - 14);
    y += p.Row - 14;
    Add_Check_Box_to_View_Area(pen.Area, p.X + 20, y, "für den VAV-Udoru", Font_Heading(), GUI_Colour_Table.green,
                               &r.FE_Expert, p.Flag(p.Editable));
    y += p.Row;
    if (r.Plastic_Bolts) {
        pen.Text(p.X, y, "Schrauben plastisch:", pen.Label());
        y += p.Row;
        p.Automatic(y, &r.Plastic_Bolts_Auto, "Auslastungsfaktor", 120, "f", 252, "t,f", 6, &r.Bolt_Utilisation_Factor,
                    "%6.3f", 282, nullptr, Clamp_Zero_to_One);
        y += p.Row;
        // The strain factor has no "automatisch" box of its own; it follows the one of the
        // utilisation factor above.
        const bool given = p.Editable && !r.Plastic_Bolts_Auto;
        pen.Text(p.X + 120, y, "Dehnungsfaktor", pen.Label());
        pen.Symbol(p.X + 252, y, "f", "t,\xBE", 6);
        p.Given_or_Computed(given, 282, y, &r.Bolt_Strain_Factor, "%6.3f", Clamp_Zero_to_One);
        y += p.Row;
    }
    if (r.Check_Mode == CHECK_MODE_PLASTIC) {
        pen.Text(p.X, y, "Stirnplatte plastisch:", pen.Label());
        y += p.Row;
        p.Automatic(y, &r.Plastic_Plate_Auto, "Auslastungsfaktor", 120, "f", 252, "y,f", 6, &r.Plate_Utilisation_Factor,
                    "%6.3f", 282, nullptr, Clamp_Zero_to_One);
        y += 2 * p.Row;
        // As with the bolts, one box governs both values: the edge strain is open for input only
        // while the plate's factor is.
        const bool given = p.Editable && !r.Plastic_Plate_Auto;
        pen.Text(p.X + 120, y, "max. Randdehnung", pen.Label());
        pen.Text(p.X + 244, y, "max \xBE", pen.Label());
        pen.Note(p.X + 278, y + 2, "y,pl", pen.Label());
        p.Given_or_Computed(given, 305, y, &r.Max_Edge_Strain, "%3.0f", Clamp_Edge_Strain);
        pen.Text(p.X + 345, y, "\x89", pen.Unit());
        y += p.Row;
    }
    pen.Text(p.X, y, "rechnerische Bettung der Stirnplatte:", pen.Label());
    y += p.Row;
    p.Automatic(y, &r.Bedding_Auto, "Bettungsmodul", 120, "c", 220, "b", 8, &r.Bedding_Modulus, "%10.1f", 250,
                "kN/cm\xFA", Clamp_Bedding_Modulus);
    y += p.Row + 5;
    pen.Text(p.X, y, "Elementierung:", pen.Label());
    y += p.Row;
    // Lays one axis and moves the captured y on by a row, so the order of the calls is the order
    // on the page. The shared caption is written for x only. The count can be typed when the mesh
    // is not automatic; the element size is shown as computed in either case.
    const auto elements = [&](const char* axis, double* count, const char* size_symbol, double* size) {
        const bool given = p.Editable && !r.Mesh_Auto;
        if (axis[0] == 'x') {
            pen.Text(p.X + 120, y, "Anzahl / Größe", pen.Label());
        }
        pen.Symbol(p.X + 220, y, "n", axis);
        p.Given_or_Computed(given, 250, y, count, "%3.0f", Clamp_Element_Count);
        pen.Text(p.X + 300, y, size_symbol, pen.Label());
        Add_Read_Only_Number(pen, p.X + 330, y, *size, "%6.1f", GUI_Colour_Table.blue);
        pen.Text(p.X + 395, y, "mm", pen.Unit());
        y += p.Row;
    };
    // y is not advanced here: the box shares its line with the x row that follows.
    pen.Check_Box(p.X + 20, y, "automatisch", &r.Mesh_Auto, p.Flag(p.Editable));
    elements("x", &Sheet_Elements_X, "\xA3x", &r.Element_Size_X);
    elements("y", &Sheet_Elements_Y, "\xA3y", &r.Element_Size_Y);
    int* flag = p.Flag(p.Editable);
    pen.Text(p.X, y, "Toleranzgrenze", pen.Label());
    pen.Number(p.X + 103, y, &r.Tolerance, "%3.0f", flag, Clamp_Tolerance, GUI_Colour_Table.black);
    pen.Text(p.X + 140, y, "\x89", pen.Unit());
    y += p.Row;
    pen.Text(p.X, y, "maximal", pen.Label());
    pen.Number(p.X + 60, y, &Sheet_Max_Iterations, "%3.0f", flag, Clamp_Iterations, GUI_Colour_Table.black);
    pen.Text(p.X + 100, y, "Iterationsschritte", pen.Label());
    y += p.Row + 5;
    pen.Check_Box(p.X + 20, y, "FEM-Ergebnisse bei jeder Berechnung erneut ermitteln", &r.Recompute_FE, flag);
    return y + p.Row;
}

int Output_Choice(FE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    Add_Grey_Line(pen.Area, 10, p.Xm - 10, y - 14);
    y += p.Row - 14;
    pen.Heading(p.X, y, "Ausgabe der FEM-Ergebnisse als", GUI_Colour_Table.black);
    pen.Heading(p.X + 210, y, "Konturenplot", GUI_Colour_Table.black);
    pen.Heading(p.X + 340, y, "Tabelle", GUI_Colour_Table.black);
    y += p.Row;
    int* flag = p.Flag(p.Editable);
    const int bolts = FE_Output_Bolt_Force_Index();
    // The bolt forces have no contour plot; their one box serves the selection and the table.
    FE_Output_Boxes.Contour[bolts] = 0;
    for (int q = 0; q < FE_Output_Quantity_Count; ++q) {
        if (q == Utilisation_Row) {
            y += 5;
        }
        const OUTPUT_ROW& row = Output_Rows[q];
        if (q == bolts) {
            // Both boxes are bound to the same selection, so they cannot differ. The table choice
            // is copied from it during the build and holds the state of that moment.
            pen.Check_Box(p.X + 20, y, row.Label, &FE_Output_Boxes.Selected[q], flag);
            pen.Check_Box(p.X + 375, y, "", &FE_Output_Boxes.Selected[q], flag);
            FE_Output_Boxes.Table[q] = FE_Output_Boxes.Selected[q];
        } else {
            pen.Check_Box(p.X + 20, y, row.Label, &FE_Output_Boxes.Selected[q], flag);
            // Contour plot and table can be chosen only for a selected quantity. Deselecting it
            // locks the two boxes but does not clear their ticks.
            int* forms = p.Flag(p.Editable && FE_Output_Boxes.Selected[q]);
            pen.Check_Box(p.X + 265, y, "", &FE_Output_Boxes.Contour[q], forms);
            pen.Check_Box(p.X + 375, y, "", &FE_Output_Boxes.Table[q], forms);
        }
        for (int k = 0; k < 3 && row.Index[k] != nullptr; ++k) {
            // The subscript's place comes from the width of the label's beginning, measured in the
            // normal font; a label drawn in another font would no longer meet its subscripts.
            pen.Note(p.X + 20 + Label_Width(row.Label, row.After[k], Font_Normal()) + 1, y + 2, row.Index[k],
                     pen.Label());
        }
        y += p.Row;
    }
    y += 10;
    pen.Check_Box(p.X + 20, y, "Konturenplot im Großformat", &r.Large_Contour_Plot, flag);
    return y + 15;
}

int Drawing(FE_PAGE& p, int y0)
{
    END_PLATE& r = p.R;
    // For w = 900 the plate is scaled to 390 by 390 px, while the callback's rectangle below is
    // 410 px wide.
    Compute_Drawing_Scale(&r, p.W / 2 - 60, p.W / 2 - 60);
    Number_Outline_Points = 0;
    r.Draw_Centroid = 0;
    r.Draw_Extent = 0;
    r.Draw_Bolts_Marked = 0;
    // The callback receives only the record, so what it should draw is set there before it is
    // registered. The mesh appears only with the expert option.
    r.Draw_FE_Mesh = r.FE_Expert ? 1 : 0;
    const int bottom = y0 + Drawing_Height + 20;
    Add_Drawing_Callback_to_View_Area(p.Pen.Area, p.Xm, y0, p.Xm + p.W / 2 - 40, bottom, &r, Draw_End_Plate_Item);
    return bottom;
}

} // namespace

// On entry *y is the top of the page, on return the lower end of the taller column. If the left
// column ends at 700 and the drawing at 520, *y becomes 700.
void Build_FE_Parameter_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable)
{
    // The values are matched to the members by position. Several neighbours are plain ints, so a
    // changed order would still compile and spoil the layout.
    FE_PAGE p{*record,      FRAGMENT_PEN::For(area, editable, GUI_Colour_Table.black), x, x + w / 2, w, row, half,
              editable != 0};
    // Kept because the drawing starts beside the first section, not below the last one.
    const int top = *y;
    int end = Springs(p, top);
    end = Expert_Parameters(p, end);
    end = Output_Choice(p, end);
    *y = std::max(end, Drawing(p, top));
}
