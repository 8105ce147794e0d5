// The end-plate page: plate shape and material, the beam and its place on the plate, the bolt arrangement, a
// cut-out of an editor section, and a large drawing in which each free bolt can be clicked.

#include "end_plate/model/end_plate.h"
#include "end_plate/model/value_refusals.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/page_parts.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/toolkit/table_editor.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

/// The beam types the page offers, "I-Profil" first (round bars, boxes and troughs are not end-plate beams).
constexpr int Beam_Types[] = {PROFILE_I,   PROFILE_FLAT, PROFILE_ANGLE, PROFILE_H,      PROFILE_C,
                              PROFILE_DIL, PROFILE_RHS,  PROFILE_CHS,   PROFILE_S,      PROFILE_TEE,
                              PROFILE_U,   PROFILE_W,    PROFILE_Z,     PROFILE_HALF_I, Profile_Type_List_End};
// The first index is 0 for a rectangular plate and 1 for a round one. The second is 0 when one
// steel is used throughout, 1 for an ordinary beam type and 2 for an editor section. Plate_Column
// picks the field mask here; a polygonal plate does not use this table.
constexpr int Plate_Mask_Rows[2][3] = {{112, 119, 117}, {368, 375, 373}};
// Both the plate and the beam use this mask. The editor variant below differs only in leaving out
// the PLATE_FIELDS_BETA_W row.
constexpr int Material_Mask = PLATE_FIELDS_MATERIAL | PLATE_FIELDS_BETA_W | PLATE_FIELDS_E;
constexpr int Material_Mask_Editor = PLATE_FIELDS_MATERIAL | PLATE_FIELDS_E;
constexpr int Max_Bolt_Rows = 200;

// The context handed to each block while one page is laid out. X is the left edge of the plate's
// column and Xb that of the bolts' column; Row and Half are the vertical steps. Blocks take a y
// and return the y below what they laid, so they can be chained.
struct PLATE_PAGE
{
    // A reference to the caller's record, not a copy: the fields get addresses inside it, so typed
    // values land there directly and the record must outlive the laid-out items.
    END_PLATE& R;
    FRAGMENT_PEN Pen;
    int X, Xb, W, Row, Half;
    bool Editable;
    bool Editor() const { return R.Profile.kind == PROFILE_EDITOR; }
    // Fields that are enabled together share one flag. A field with a narrower condition, such as
    // a coordinate of a position mode that is not selected, takes a flag of its own.
    int* Flag(bool active) const { return Take_Enable_Flag(active); }
};

// Heads for a table of x and y values. They reach down to the line at y + 23, so callers start
// their table lower, at y + 44 for outlines and y + 30 for bolts. line_end counts from x and
// equals the table's right edge: 205 for outlines, 230 for bolts.
void Column_Heads(const PLATE_PAGE& p, int x, int y, int line_end)
{
    p.Pen.Text(x + 95, y, "x", GUI_Colour_Table.black);
    p.Pen.Text(x + 169, y, "y", GUI_Colour_Table.black);
    p.Pen.Text(x + 90, y + 17, "mm", GUI_Colour_Table.grey);
    p.Pen.Text(x + 164, y + 17, "mm", GUI_Colour_Table.grey);
    Add_Line_to_View_Area(p.Pen.Area, x + 15, y + 23, x + line_end, y + 23, GUI_Colour_Table.black);
}

// Closes the table of the chosen outline before building it anew, so that a repeated layout does
// not leave the old one open. The handle and which must belong together: Outline_Table with
// OUTLINE_PLATE, Cut_Out_Table with OUTLINE_CUT_OUT. The returned row count lets the caller move y
// past the table.
int Open_Outline_Table(const PLATE_PAGE& p, int* handle, int x, int y, int which)
{
    if (which == OUTLINE_PLATE) {
        Close_Plate_Polygon_Table(&p.R);
    } else {
        Close_Cutout_Polygon_Table(&p.R);
    }
    *handle = Build_Outline_Table(p.Pen.Area, y, x + 15, x + 205, &p.R, which);
    Set_Table_Max_Rows(*handle, Max_Outline_Corners);
    Draw_Table(*handle);
    return Table_Row_Count(*handle);
}

// The number is read from value during layout, so a later change in the record shows only after
// the page has been laid out again.
int Read_Only(const PLATE_PAGE& p, int x, int y, const char* label, const char* symbol, const char* index,
              double* value)
{
    p.Pen.Text(x, y, label, p.Pen.Label());
    p.Pen.Symbol(x + 80, y, symbol, index);
    Add_Read_Only_Number(p.Pen, x + 110, y, *value, "%6.1f", GUI_Colour_Table.blue);
    p.Pen.Text(x + 175, y, "mm", p.Pen.Unit());
    return y + p.Row;
}

// Lays one of three forms: a corner table for a polygonal plate, fixed sizes for a flush plate, or
// editable sizes otherwise. The material rows drop out of each form when one steel is used
// throughout.
int Plate_Column(PLATE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    int* flag = p.Flag(p.Editable);
    pen.Heading(p.X, y, "Stirnplatte", GUI_Colour_Table.black);
    pen.Radio(p.X + 100, y, "rechteckig", PLATE_RECTANGULAR, &r.Plate_Shape, flag);
    pen.Radio(p.X + 190, y, "rund", PLATE_ROUND, &r.Plate_Shape, flag);
    pen.Radio(p.X + 245, y, "polygonal", PLATE_POLYGONAL, &r.Plate_Shape, flag);
    Set_Plate_Fields_Layout(0);
    const int material = p.Editor() ? Material_Mask_Editor : Material_Mask;
    // The corners define a polygonal plate, so its width and length appear only as read-only
    // maxima; the thickness stays editable.
    if (r.Plate_Shape == PLATE_POLYGONAL) {
        y += 14;
        Column_Heads(p, p.X, y, 205);
        const int rows = Open_Outline_Table(p, &Outline_Table, p.X, y + 44, OUTLINE_PLATE);
        // The table starts 44 px below y and takes 22 px a row. With 4 rows and a Row of 20, y
        // moves on by 20 + 88 + 60 = 168.
        y += p.Row + rows * 22 + 60;
        Add_Plate_Fields(&r.Plate, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, GUI_Colour_Table.black,
                         PLATE_FIELDS_THICKNESS, "p");
        y = Read_Only(p, p.X, y, "max. Breite", "b", "p", &r.Plate.B);
        y = Read_Only(p, p.X, y, "max. Länge", "l", "p", &r.Plate.L);
        if (r.Uniform_Steel_Used == 0) {
            Add_Plate_Fields(&r.Plate, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, GUI_Colour_Table.black,
                             material, "p");
        }
    } else {
        // A corner table left from a polygonal shape has no place in this layout and must not stay
        // open.
        Close_Plate_Polygon_Table(&r);
        y += p.Row;
        // Uniform steel takes precedence over the kind of section: an editor section with uniform
        // steel gets column 0, not 2.
        const int column = r.Uniform_Steel_Used ? 0 : p.Editor() ? 2 : 1;
        const int mask = Plate_Mask_Rows[r.Plate_Shape == PLATE_ROUND][column];
        if (r.Plate_Flush != 0) {
            // A flush plate takes its size from the profile: shown, not edited.
            constexpr int Size_Rows = PLATE_FIELDS_WIDTH | PLATE_FIELDS_LENGTH | PLATE_FIELDS_ROUND;
            // The thickness is laid by itself because the profile fixes only the plate's outer
            // size.
            Add_Plate_Fields(&r.Plate, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, GUI_Colour_Table.black,
                             PLATE_FIELDS_THICKNESS, "p");
            if (r.Plate_Shape == PLATE_ROUND) {
                y = Read_Only(p, p.X, y, "Durchmesser", "\x8C", "p", &r.Plate.B);
            } else {
                y = Read_Only(p, p.X, y, "Blechbreite", "b", "p", &r.Plate.B);
                y = Read_Only(p, p.X, y, "Blechlänge", "l", "p", &r.Plate.L);
            }
            // Removes the size and thickness rows, which are already laid above, so that none
            // appears twice. If no bit remains, the call is skipped.
            const int rest = mask & ~(Size_Rows | PLATE_FIELDS_THICKNESS);
            if (rest != 0) {
                Add_Plate_Fields(&r.Plate, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, GUI_Colour_Table.black,
                                 rest, "p");
            }
        } else {
            Add_Plate_Fields(&r.Plate, pen.Area, p.X, &y, p.Row, p.Half, 0, p.Editable, GUI_Colour_Table.black, mask,
                             "p");
        }
    }
    return y;
}

// The common profile fields come first, then the options that depend on the type. Mirroring an
// angle is offered regardless of the weld setting, whereas mirroring a Z and cutting out inside a
// hollow section need Single_Welds_Enabled above 0.
int Beam_Block(PLATE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    y += 10;
    pen.Heading(p.X, y, "Träger", GUI_Colour_Table.black);
    y += p.Row;
    const int material = r.Uniform_Steel_Used ? 0 : p.Editor() ? Material_Mask_Editor : Material_Mask;
    // y goes in by address and comes back below the profile's fields, whose number varies with the
    // profile.
    Edit_Profile_Sheet(&r.Profile, pen.Area, p.X, &y, p.Row, p.Half, p.W, p.Editable, Beam_Types, material, 0, 1, 26, 1,
                       nullptr);
    int* flag = p.Flag(p.Editable);
    const int type = r.Profile.type;
    // Editor sections get their cut-out switch in Editor_Cut_Out instead. Both places write the
    // same r.Cut_Out, so only one of them may be shown at a time.
    if (!p.Editor()) {
        if (type == PROFILE_ANGLE) {
            pen.Check_Box(p.X + 20, y, "L-Profil gespiegelt", &r.Profile_Mirrored, flag);
            y += p.Row;
        } else if (Single_Welds_Enabled > 0 && type == PROFILE_Z) {
            pen.Check_Box(p.X + 20, y, "Z-Profil gespiegelt", &r.Profile_Mirrored, flag);
            y += p.Row;
        } else if (Single_Welds_Enabled > 0 && (type == PROFILE_RHS || type == PROFILE_CHS)) {
            pen.Check_Box(p.X + 20, y, "Stirnplatte innerhalb des Profils ausgeschnitten", &r.Cut_Out, flag);
            y += p.Row;
            if (r.Cut_Out) {
                pen.Text(p.X + 20, y, "Abstand vom Innenrand", pen.Label());
                pen.Text(p.X + 185, y,
                         "\xA3"
                         "a",
                         pen.Label());
                pen.Number(p.X + 215, y, &r.Cut_Out_Inner_Distance, "%6.1f", flag, Clamp_Joint_Length,
                           GUI_Colour_Table.black);
                pen.Text(p.X + 280, y, "mm", pen.Unit());
                y += p.Row;
            }
        }
    }
    // A flush plate takes its size from the profile, which does not go with an outline given by
    // corners, so the switch is not offered for polygonal plates.
    if (r.Plate_Shape != PLATE_POLYGONAL) {
        pen.Check_Box(p.X + 20, y, "Stirnplatte bündig", &r.Plate_Flush, flag);
        if (p.Editor()) {
            pen.Note(p.X + 20, y + 14, "K7-PRYM-Profile sind über ihre Mittellinien beschrieben",
                     GUI_Colour_Table.brown_1);
            y += 14;
        }
        y += p.Row;
    }
    return y;
}

/// A typed rotation beyond a whole turn loses its whole turns (they change nothing), as the geometry check does, so
/// that the position file's reader takes it back (±Rotation_Limit_Degrees).
void Fold_Whole_Turns(std::intptr_t field)
{
    // The callback receives the field's address as an integer. With a limit of 360, 725 becomes 5
    // and -400 becomes -40, because fmod keeps the sign; exactly 360 stays as typed. Infinity
    // becomes 0, since fmod has no numeric result for it.
    if (auto* degrees = reinterpret_cast<double*>(field);
        degrees != nullptr && std::fabs(*degrees) > Rotation_Limit_Degrees) {
        *degrees = std::isfinite(*degrees) ? std::fmod(*degrees, Rotation_Limit_Degrees) : 0.0;
    }
}

// Lays the choice of reference point with its coordinates, then the resulting centroid and the
// rotation. All modes keep their rows whichever is selected, so choosing another one does not
// shift the page.
int Position_Block(PLATE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    y += 5;
    int* radio = p.Flag(p.Editable);
    const VALUE_ROW_PLACE place{p.X + 185, p.X + 185, p.X + 215, p.X + 280};
    // Lays one mode and moves the captured y on: by Row without coordinates, by Half + Row with
    // them. vx and vy must be given together, as only vx is tested.
    const auto mode = [&](int value, const char* text, double* vx, double* vy, const char* index) {
        pen.Radio(p.X + 20, y, text, value, &r.Profile_Position, radio);
        if (vx != nullptr) {
            // Only the selected mode's coordinates can be typed, and none on a flush plate, whose
            // size follows the profile.
            int* flag = p.Flag(p.Editable && !r.Plate_Flush && r.Profile_Position == value);
            Add_Value_Row(pen, place, y, "", "x", index, vx, "%6.1f", "mm", flag, Clamp_Joint_Length,
                          GUI_Colour_Table.black);
            y += p.Half;
            Add_Value_Row(pen, place, y, "", "y", index, vy, "%6.1f", "mm", flag, Clamp_Joint_Length,
                          GUI_Colour_Table.black);
        }
        y += p.Row;
    };
    mode(POSITION_CENTRED, "Profilschwerpunkt im Plattenmittelpunkt", nullptr, nullptr, "");
    mode(POSITION_CENTROID, "Profilschwerpunkt bei", &r.Centroid_X, &r.Centroid_Y, "i");
    if (r.Plate_Shape != PLATE_ROUND) {
        mode(POSITION_CORNER,
             r.Profile.type == PROFILE_ANGLE ? "Profileckpunkt unten bei" : "Profilpunkt oben links bei", &r.Corner_X,
             &r.Corner_Y, "p");
        mode(POSITION_MIDDLE, "Profilpunkt mittig bei", &r.Middle_X, &r.Middle_Y, "m");
    }
    pen.Text(p.X, y, "Schwerpunktskoordinaten", pen.Label());
    pen.Note(p.X, y + 12, "= Lasteinleitungsordinaten", GUI_Colour_Table.blue);
    const auto centroid = [&](const char* axis, double value) {
        pen.Symbol(place.Symbol_X, y, axis, "s");
        Add_Read_Only_Number(pen, place.Field_X, y, value, "%6.1f", GUI_Colour_Table.green);
        pen.Text(place.Unit_X, y, "mm", pen.Unit());
    };
    // These are the record's resulting coordinates on the plate, shown for every mode. They are
    // distinct from Centroid_X and Centroid_Y, which are the input of one mode.
    centroid("x", r.Centroid_On_Plate_X);
    y += p.Half;
    centroid("y", r.Centroid_On_Plate_Y);
    y += p.Row;
    // Indexed by r.Profile_Position, so the order must follow the POSITION_ values. The clamp
    // keeps an unexpected value inside the four entries: -1 gives "s" and 7 gives "m".
    static const char* const Mode_Index[] = {"s", "i", "p", "m"};
    pen.Text(p.X, y, "Querschnittsverdrehung", pen.Label());
    Add_Value_Row(pen, place, y, "", "\xBB", Mode_Index[std::clamp(r.Profile_Position, 0, 3)], &r.Rotation, "%6.1f",
                  "\xF8", p.Flag(p.Editable), Fold_Whole_Turns, GUI_Colour_Table.black);
    pen.Note(p.X, y + 12, "positiv gegen den Uhrzeigersinn", GUI_Colour_Table.grey);
    return y + p.Row + 12;
}

// Lays a field for each gap between neighbouring bolt lines: a count of 4 gives 1-2, 2-3 and 3-4,
// stored in spacing[0] to spacing[2]. A count of 0 or 1 lays none and returns y unchanged.
int Spacing_Rows(const PLATE_PAGE& p, int x, int y, double count, double* spacing, const char* axis, bool marked)
{
    // The count is held as a double for its field. Adding 0.1 before truncation keeps a value such
    // as 3.9999999 at 4 instead of 3.
    const int n = static_cast<int>(count + 0.1);
    // With even distribution the spacings are not the user's to set, so they are shown but locked.
    int* flag = p.Flag(p.Editable && !p.R.Distribute_Evenly);
    const int colour = marked ? GUI_Colour_Table.red : GUI_Colour_Table.black;
    // The bound keeps i - 1 below Max_Bolt_Spacings, however large the count is.
    for (int i = 1; i < std::min(n, Max_Bolt_Spacings + 1); ++i) {
        char index[24];
        std::snprintf(index, sizeof index, "%s,%d-%d", axis, i, i + 1);
        Add_Value_Row(p.Pen, {x, x, x + 45, x + 110}, y, "", "p", index, &spacing[i - 1], "%6.1f", "", flag,
                      Clamp_Joint_Length, colour);
        y += p.Row;
    }
    return y;
}

// Lays the x and y directions side by side with the same steps and returns the lower end of the
// two, since their numbers of spacings can differ.
int Regular_Bolts(PLATE_PAGE& p, int y)
{
    constexpr int Slip_Gap = 2; ///< px between slips kept below a field
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    int* flag = p.Flag(p.Editable);
    pen.Check_Box(p.Xb + 40, y, "Schrauben gleichmäßig verteilen", &r.Distribute_Evenly, flag);
    y += p.Row;
    // These results colour the fields: an edge check reddens both edge distances of its direction,
    // a pitch check all its spacings.
    const bool edge_x = Check_Bolt_Layout(&r, LAYOUT_EDGE_X), edge_y = Check_Bolt_Layout(&r, LAYOUT_EDGE_Y);
    const bool pitch_x = Check_Bolt_Layout(&r, LAYOUT_PITCH_X), pitch_y = Check_Bolt_Layout(&r, LAYOUT_PITCH_Y);
    // The x column carries the green headings; the y column stands beside it, row for row.
    const REGULAR_FIT fit = Regular_Bolts_Fit(r);
    // A slip beside e_links would stand on the e_oben beside it and one beside e_oben on the drawing: a row below
    // the edges is kept free for each edge that is refused or corrected, the slips go below their fields.
    const int edge_slips = (!fit.X || !Field_Note_Text(p.Pen.Area, &r.Edge_Left).empty() ? 1 : 0) +
                           (!fit.Y || !Field_Note_Text(p.Pen.Area, &r.Edge_Top).empty() ? 1 : 0);
    // Run once per direction. Without headings the texts are left out but their height is still
    // added, which keeps the two columns level.
    const auto direction = [&](int lx, bool headings, double* count, const char* n_index, double* edge,
                               const char* e_index, double edge_far, const char* far_index, double* spacing,
                               const char* axis, bool edge_marked, bool pitch_marked, bool fits) {
        // Each direction starts from the same y through its own copy; advancing y itself would
        // push the second column below the first.
        int yy = y;
        const VALUE_ROW_PLACE place{lx, lx, lx + 45, lx + 110};
        const auto heading = [&](const char* text) {
            if (headings) {
                pen.Note(lx, yy, text, GUI_Colour_Table.green);
            }
            yy += p.Half;
        };
        heading("Anzahl Schrauben je Richtung:");
        Add_Value_Row(pen, place, yy, "", "n", n_index, count, "%6.0f", "", flag, Clamp_Bolt_Lines,
                      GUI_Colour_Table.black);
        yy += p.Row;
        heading("Abstand der Schrauben vom Blechrand:");
        Add_Value_Row(pen, place, yy, "", "e", e_index, edge, "%6.1f", "", flag, Clamp_Joint_Length,
                      edge_marked ? GUI_Colour_Table.red : GUI_Colour_Table.black);
        // edge_slips counts both directions, so a note on one edge lowers both columns equally.
        // With one note the gap grows by Field_Note_Line_Height + 2, with two by twice that.
        yy += p.Row + edge_slips * (Field_Note_Line_Height + Slip_Gap);
        pen.Symbol(lx, yy, "e", far_index);
        // The far edge follows from the others: red when the bolts do not fit on the plate.
        Add_Read_Only_Number(pen, lx + 45, yy, edge_far, "%6.1f",
                             !fits || edge_marked ? GUI_Colour_Table.red : GUI_Colour_Table.blue);
        yy += p.Row;
        heading("Abstand der Schrauben voneinander:");
        return Spacing_Rows(p, lx, yy, *count, spacing, axis, pitch_marked);
    };
    const int x_end = direction(p.Xb + 20, true, &Sheet_Bolts_X, "x", &r.Edge_Left, "links", r.Edge_Right, "rechts",
                                r.Spacing_X, "x", edge_x, pitch_x, fit.X);
    const int y_end = direction(p.Xb + 140, false, &Sheet_Bolts_Y, "y", &r.Edge_Top, "oben", r.Edge_Bottom, "unten",
                                r.Spacing_Y, "y", edge_y, pitch_y, fit.Y);
    return std::max(x_end, y_end);
}

// Rebuilds the bolt table on each layout, closing the previous one first, and returns the y below
// it. With 6 rows and a Row of 20 that is y + 132 + 20 + 55 = y + 207.
int Free_Bolts(PLATE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    Column_Heads(p, p.Xb, y, 230);
    Close_Bolt_Table(&r);
    const int top = y + 30;
    Bolt_Table = Build_Bolt_Table(p.Pen.Area, top, p.Xb + 15, p.Xb + 230, &r);
    Set_Table_Max_Rows(Bolt_Table, Max_Bolt_Rows);
    Draw_Table(Bolt_Table);
    Bolt_Table_Place = {p.Pen.Area, top, p.Xb + 10};
    return y + Table_Row_Count(Bolt_Table) * 22 + p.Row + 55;
}

// Each path that does not show the corner table closes it: the cut-out switched off, or a round
// cut-out. Only the polygonal path opens it.
int Editor_Cut_Out(PLATE_PAGE& p, int y)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    y += 10;
    int* flag = p.Flag(p.Editable);
    pen.Check_Box(p.Xb + 20, y, "Aussparung innerhalb der Stirnplatte", &r.Cut_Out, flag, Font_Heading());
    if (!r.Cut_Out) {
        Close_Cutout_Polygon_Table(&r);
        return y + p.Row;
    }
    y += p.Half;
    pen.Radio(p.Xb + 40, y, "rund", CUT_OUT_ROUND, &r.Cut_Out_Shape, flag);
    pen.Radio(p.Xb + 100, y, "polygonal", CUT_OUT_POLYGONAL, &r.Cut_Out_Shape, flag);
    y += p.Row;
    if (r.Cut_Out_Shape == CUT_OUT_ROUND) {
        Close_Cutout_Polygon_Table(&r);
        const VALUE_ROW_PLACE place{p.Xb + 20, p.Xb + 90, p.Xb + 120, p.Xb + 185};
        Add_Value_Row(pen, place, y, "Mittelpunkt", "x", "r", &r.Cut_Out_X, "%6.1f", "mm", flag, Clamp_Joint_Length,
                      GUI_Colour_Table.black);
        y += p.Row;
        Add_Value_Row(pen, place, y, "", "y", "r", &r.Cut_Out_Y, "%6.1f", "mm", flag, Clamp_Joint_Length,
                      GUI_Colour_Table.black);
        y += p.Row;
        Add_Value_Row(pen, place, y, "Radius", "r", "", &r.Cut_Out_Radius, "%6.1f", "mm", flag, Clamp_Joint_Length,
                      GUI_Colour_Table.black);
        return y + p.Row;
    }
    Column_Heads(p, p.Xb, y, 205);
    const int rows = Open_Outline_Table(p, &Cut_Out_Table, p.Xb, y + 44, OUTLINE_CUT_OUT);
    return y + rows * 22 + p.Row + 60;
}

// Needs plate_end for the dividing line, so the plate's column has to be laid first. The fields of
// the selected arrangement open directly below its switch and push the remaining switches down.
int Bolt_Column(PLATE_PAGE& p, int top, int plate_end)
{
    END_PLATE& r = p.R;
    const FRAGMENT_PEN& pen = p.Pen;
    Add_Line_to_View_Area(pen.Area, p.Xb - 10, top - 14, p.Xb - 10, plate_end, GUI_Colour_Table.grey);
    pen.Heading(p.Xb, top, "Schraubenanordnung", GUI_Colour_Table.black);
    int y = top + p.Row;
    int* flag = p.Flag(p.Editable);
    pen.Radio(p.Xb + 20, y, "kreisförmig", BOLTS_CIRCLE, &r.Bolt_Arrangement, flag);
    pen.Note(p.Xb + 20, y + 12, "um den Profilschwerpunkt", GUI_Colour_Table.grey);
    y += 8;
    if (r.Bolt_Arrangement == BOLTS_CIRCLE) {
        // The rows stand below the note, their labels indented under the switch's text, clear of their fields.
        const VALUE_ROW_PLACE place{p.Xb + 34, p.Xb + 143, p.Xb + 168, p.Xb + 228};
        y += p.Row;
        Add_Value_Row(pen, place, y, "Anzahl Schrauben", "n", "r", &Sheet_Circle_Bolt_Count, "%6.0f", "", flag,
                      Clamp_Circle_Bolts, GUI_Colour_Table.black);
        y += p.Row;
        Add_Value_Row(pen, place, y, "Radius", "r", "", &r.Circle_Radius, "%6.1f", "mm", flag, Clamp_Joint_Length,
                      GUI_Colour_Table.black);
    }
    y += p.Row;
    pen.Radio(p.Xb + 20, y, "regelmäßig", BOLTS_REGULAR, &r.Bolt_Arrangement, flag);
    pen.Text(p.Xb + 110, y, "[Längenangaben in mm]", GUI_Colour_Table.grey);
    y += p.Row;
    if (r.Bolt_Arrangement == BOLTS_REGULAR) {
        y = Regular_Bolts(p, y);
    }
    pen.Radio(p.Xb + 20, y, "frei", BOLTS_FREE, &r.Bolt_Arrangement, flag);
    y += p.Row;
    if (r.Bolt_Arrangement == BOLTS_FREE) {
        y = Free_Bolts(p, y);
    } else {
        // Closes the table left from a free arrangement, which this layout no longer shows.
        Close_Bolt_Table(&r);
    }
    if (p.Editor()) {
        y = Editor_Cut_Out(p, y);
    } else {
        // Covers the change from an editor section to another profile, where Editor_Cut_Out does
        // not run and so cannot close its table.
        Close_Cutout_Polygon_Table(&r);
    }
    return y;
}

/// The height the plate drawing may take, px: at least 600, and in a larger window as far down as the page area
/// shows without scrolling, with room below for the drawing's frame, the legend of the axes and the slider.
int Drawing_Height_Offered(const PLATE_PAGE& p, int y0)
{
    constexpr int Least_Height = 600;
    constexpr int Frame = 10;       // the drawing item reaches this far above and below the drawing
    constexpr int Bottom_Room = 30; // the legend "y',z' Querschnittskoordinatensystem" and the slider
    int visible_width = 0, visible_height = 0;
    View_Area_Visible_Size(p.Pen.Area, &visible_width, &visible_height);
    // With 900 px visible and y0 = 100 this gives 900 - 100 - 10 - 30 = 760. With 600 visible the
    // result would be 460, so the least height of 600 applies and the page scrolls.
    return std::max(Least_Height, visible_height - y0 - Frame - Bottom_Room);
}

// Sets the scale, adds the drawing and, for free bolts, lays a click field over each bolt. Returns
// the lower edge of the drawing item.
int Drawing_and_Hot_Spots(PLATE_PAGE& p, int y0)
{
    END_PLATE& r = p.R;
    // Must come first, because y2 and the click fields use Drawing_Height and Drawing_Scale. The
    // width is 20 px less than the item's: for W = 1200 the drawing gets 505 px and the item spans
    // 525, leaving 10 px on each side.
    Compute_Drawing_Scale(&r, p.W - p.W / 3 - 295, Drawing_Height_Offered(p, y0));
    Number_Outline_Points = 1;
    // The callback receives only the record, so the switches travel in it. All four are set here
    // because other pages draw the same record with other choices.
    r.Draw_Centroid = 1;
    r.Draw_Extent = 1;
    r.Draw_Bolts_Marked = 1;
    r.Draw_FE_Mesh = 0;
    const int x1 = p.Xb + 255, y1 = y0 - 10, x2 = p.X + p.W - 20, y2 = y0 + Drawing_Height + 10;
    Add_Drawing_Callback_to_View_Area(p.Pen.Area, x1, y1, x2, y2, &r, Draw_End_Plate_Item);
    if (r.Bolt_Arrangement == BOLTS_FREE) {
        const double s = Drawing_Scale;
        // The plate is centred on the middle of the item, so its corner lies half its scaled size
        // to the left and above. With s = 0.5, B = 400, cx = 1000 and bolt.X = 300, bx is 1000 +
        // 150 - 100 = 1050. A change to how the drawing places the plate has to be repeated here.
        const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        // The limit applies to both arrays that i indexes, Bolts and Bolt_Clicked.
        for (int i = 0; i < std::min(r.Bolt_Count, Max_End_Plate_Bolts); ++i) {
            const END_PLATE_BOLT& bolt = r.Bolts[i];
            // Half the head's width across corners, so that the square field encloses the head at
            // any turn: 32 mm at s = 0.5 gives 8 px to each side.
            const int half = Round_to_Int(s * 0.5 * bolt.Fastener.E_corner);
            const int bx = cx + Round_to_Int(bolt.X * s) - Round_to_Int(s * 0.5 * r.Plate.B);
            const int by = cy + Round_to_Int(bolt.Y * s) - Round_to_Int(s * 0.5 * r.Plate.L);
            char label[80];
            std::snprintf(label, sizeof label, "Schraube %d\nx = %.1lf mm, y = %.1lf mm", i + 1, bolt.X, bolt.Y);
            // A click is recorded in Bolt_Clicked[i]; the next Build_End_Plate_Sheet acts on it
            // through Edit_Clicked_Bolt before laying anything.
            Add_Labelled_Click_Field(p.Pen.Area, bx - half, by - half, bx + half, by + half, &Bolt_Clicked[i], label);
        }
    }
    return y2;
}

/// The values of the page that the geometry check refuses one at a time, said beside their fields in the check's
/// words. What depends on the whole joint (bolts on the profile or off the plate, bolts too close) the drawing marks
/// and the results tab names.
void Say_Refused_Values(const PLATE_PAGE& p)
{
    // The notes are attached by the address of the value, so each address must be the one its
    // field was laid with, such as &Sheet_Bolts_X rather than a count in the record.
    const END_PLATE& r = p.R;
    const int area = p.Pen.Area;
    const PLATE_DIMENSION_REFUSALS plate = Refused_End_Plate_Dimensions(r);
    Say_Refused_Value(area, &r.Plate.T, plate.T);
    Say_Refused_Value(area, &r.Plate.B, plate.B);
    Say_Refused_Value(area, &r.Plate.L, plate.L);
    if (r.Bolt_Arrangement == BOLTS_REGULAR) {
        // The refusal concerns the two counts together, so both fields carry the same text.
        const std::string count = Regular_Bolt_Count_Refusal(r);
        Say_Refused_Value(area, &Sheet_Bolts_X, count);
        Say_Refused_Value(area, &Sheet_Bolts_Y, count);
        // The same fit decides in Regular_Bolts whether a row is kept free for these notes. If the
        // two conditions drift apart, a note would cover the field or drawing beside it.
        const REGULAR_FIT fit = Regular_Bolts_Fit(r);
        Say_Refused_Value(area, &r.Edge_Left, fit.X ? "" : Regular_Spacing_Refusal);
        Say_Refused_Value(area, &r.Edge_Top, fit.Y ? "" : Regular_Spacing_Refusal);
    }
    Say_Refused_Value(area, &r.Circle_Radius, Circle_Radius_Refusal(r));
}

} // namespace

// On entry *y is the top shared by both columns and the drawing; on return it is the lowest end of
// the three, with one extra row below the plate's column. Zero for editable locks the input fields
// but leaves the layout as it is.
void Build_End_Plate_Sheet(END_PLATE* record, int area, int x, int* y, int row, int half, int w, int editable)
{
    // A bolt clicked in the drawing opens its sheet before the page is laid out, so that the page (and its bolt
    // table) shows the bolts as the sheet left them; items laid before it would point into a table it rebuilds.
    if (record->Bolt_Arrangement == BOLTS_FREE) {
        Close_Bolt_Table(record);
        Edit_Clicked_Bolt(record);
    }
    // Lives only for this call. Fields must therefore be given addresses in the record or in the
    // sheet's own values, not in p.
    PLATE_PAGE p{*record,      FRAGMENT_PEN::For(area, editable, GUI_Colour_Table.black), x, x + w / 3, w, row, half,
                 editable != 0};
    const int top = *y;
    // Tab walks down the plate's column and then down the bolts' column, each row from the left.
    int plate_end = Plate_Column(p, top);
    plate_end = Beam_Block(p, plate_end);
    plate_end = Position_Block(p, plate_end);
    // Applies to the items laid from here on, so it has to enclose Bolt_Column exactly. Going back
    // to 0 keeps what follows out of the bolts' walk.
    Set_View_Area_Walk_Column(area, 1);
    const int bolt_end = Bolt_Column(p, top, plate_end);
    Set_View_Area_Walk_Column(area, 0);
    const int drawing_end = Drawing_and_Hot_Spots(p, top);
    // Comes after all blocks, when the fields that the notes refer to have been laid.
    Say_Refused_Values(p);
    *y = std::max({plate_end + row, drawing_end, bolt_end});
}
