// The bolt, plate-outline and cut-out tables of the end-plate page and the spacing marks of the bolts.

#include "ui/pages/end_plate/end_plate_tables.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/sheets/message_box.h"
#include "report/pictures/gui_colours.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "ui/toolkit/table_editor.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fragment_pen.h"
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Moves bolt positions and polygon corners between the END_PLATE record and editable tables, and
// judges whether the bolts keep their spacings. A builder creates a table and fills it with rows
// copied from the record; the row callbacks bind input fields to those copies, so an edit reaches
// the record only when a store function runs, at the latest when the table is closed. The layout
// check works on the record, not on the rows, and its verdict colours a bolt row at the moment the
// table is built. The same check selects the bolts for which fault lines are written.
int Bolt_Table = -1;
int Outline_Table = -1;
int Cut_Out_Table = -1;
VALUE_WORD Bolt_Clicked[200] = {};
BOLT_TABLE_PLACE Bolt_Table_Place;

namespace {

namespace ranges = end_plate_field_ranges;

constexpr int Row_Height = 22;
constexpr int Field_Y = 15; ///< baseline of a row's fields below its top
constexpr int X_Field = 47, Y_Field = 121, Bolt_Button = 215;
// The fields are given the address of these flags, so they are variables with static storage and
// not constants. One flag serves both fields of every row of its kind; the outline flag is shared
// by the plate and the cut-out table.
int Bolt_Row_Active = 1;
int Outline_Row_Active = 1;

constexpr double Same_Line = 0.1;     ///< mm: bolts closer than this in y share a row (in x a column)
constexpr double No_Neighbour = 1e20; ///< mm
// In mm: an edge distance up to this value counts as "no edge to check" in Violates.
constexpr double Least_Distance = 0.001;
/// Library grades of weathering steel (S235 W, S355 W), EN 1993-1-8 Table 3.3.
constexpr int Weathering_Grades[] = {12, 13};

// Both builders call this right after creating their table, so the symbols stand at the same
// places in all three tables.
void Set_Symbols(int table)
{
    Set_Table_Symbol_Position(table, TABLE_ROW_NUMBER, -3, 10);
    Set_Table_Symbol_Position(table, TABLE_DELETE, 0, -2);
    Set_Table_Symbol_Position(table, TABLE_DUPLICATE, 19, -2);
    Set_Table_Symbol_Position(table, TABLE_APPEND, 3, -2);
}

int Draw_Bolt_Row(int mode, int area, int x, int y, void* data)
{
    if (mode != Table_Row_Add_Items) {
        return 0;
    }
    // The fields edit the row's own X and Y in place, and the callbacks clamp to the allowed
    // range. Marked was worked out when the row was built, so the colour follows a changed
    // position only after the table is rebuilt.
    auto* row = static_cast<BOLT_TABLE_ROW*>(data);
    const int colour = row->Marked ? GUI_Colour_Table.red : GUI_Colour_Table.black;
    Add_Float_Field_to_View_Area(area, x + X_Field, y + Field_Y, &row->X, "%7.1f", Font_Normal(), colour,
                                 &Bolt_Row_Active);
    Set_Callback_of_Last_View_Item(area, Clamp_to_Field_Range<ranges::Bolt_Table_X_Range>);
    Add_Float_Field_to_View_Area(area, x + Y_Field, y + Field_Y, &row->Y, "%7.1f", Font_Normal(), colour,
                                 &Bolt_Row_Active);
    Set_Callback_of_Last_View_Item(area, Clamp_to_Field_Range<ranges::Bolt_Table_Y_Range>);
    // A row appended in the table has no bolt in the record yet, so it gets no button for the bolt
    // sheet until Store_Bolt_Table has given it an index. The range test keeps the address inside
    // Bolt_Clicked.
    if (row->Initialised && row->Index >= 0 && row->Index < Max_End_Plate_Bolts) {
        Add_Action_Button(area, x + Bolt_Button, y + Field_Y, &Bolt_Clicked[row->Index], nullptr, 1);
    }
    return 0;
}

int Draw_Outline_Row(int mode, int area, int x, int y, void* data)
{
    if (mode != Table_Row_Add_Items) {
        return 0;
    }
    auto* row = static_cast<OUTLINE_TABLE_ROW*>(data);
    Add_Float_Field_to_View_Area(area, x + X_Field, y + Field_Y, &row->X, "%7.1f", Font_Normal(),
                                 GUI_Colour_Table.black, &Outline_Row_Active);
    Set_Callback_of_Last_View_Item(area, Clamp_to_Field_Range<ranges::Corner_X_Range>);
    Add_Float_Field_to_View_Area(area, x + Y_Field, y + Field_Y, &row->Y, "%7.1f", Font_Normal(),
                                 GUI_Colour_Table.black, &Outline_Row_Active);
    Set_Callback_of_Last_View_Item(area, Clamp_to_Field_Range<ranges::Corner_Y_Range>);
    return 0;
}

// Answers a reference into the record, so Store_Outline_Table writes straight through it.
OUTLINE_POLYGON& Outline_of(END_PLATE* record, int which)
{
    return which == OUTLINE_PLATE ? record->Plate_Outline : record->Cut_Out_Outline;
}

// Stores before deleting, because the rows are gone afterwards. A null record discards the edits
// in the table. The handle becomes -1, so a second close returns at once and stores nothing.
void Close_Table(int* handle, END_PLATE* record, void (*store)(int, END_PLATE*))
{
    if (*handle < 0) {
        return;
    }
    if (record != nullptr) {
        store(*handle, record);
    }
    Delete_Table(*handle);
    *handle = -1;
}

// This wrapper and the next fix the outline kind, because Close_Table takes a store function with
// only the table and the record as arguments.
void Store_Plate_Outline(int table, END_PLATE* record)
{
    Store_Outline_Table(table, record, OUTLINE_PLATE);
}
void Store_Cut_Out_Outline(int table, END_PLATE* record)
{
    Store_Outline_Table(table, record, OUTLINE_CUT_OUT);
}

/// The distances that the spacing rules look at for one bolt; a pitch is No_Neighbour when there is no bolt in
/// that row, column or anywhere else.
struct BOLT_DISTANCES
{
    double E_x = 0.0, E_y = 0.0;
    double P_Row = No_Neighbour, P_Column = No_Neighbour, P_Min = No_Neighbour;
};

// Edge distances are the smaller of the two sides of the rectangle B by L: at X = 150 on B = 200,
// E_x is min(150, 50) = 50. A neighbour 30 across and 40 up shares neither row nor column, so it
// leaves P_Row and P_Column at No_Neighbour but gives P_Min = 50.
BOLT_DISTANCES Distances_of(const END_PLATE& r, int i)
{
    const END_PLATE_BOLT& bolt = r.Bolts[i];
    BOLT_DISTANCES d;
    d.E_x = std::min(bolt.X, r.Plate.B - bolt.X);
    d.E_y = std::min(bolt.Y, r.Plate.L - bolt.Y);
    for (int j = 0; j < r.Bolt_Count; ++j) {
        if (j == i) {
            continue;
        }
        const double dx = std::fabs(r.Bolts[j].X - bolt.X), dy = std::fabs(r.Bolts[j].Y - bolt.Y);
        if (dy < Same_Line) {
            d.P_Row = std::min(d.P_Row, dx);
        }
        if (dx < Same_Line) {
            d.P_Column = std::min(d.P_Column, dy);
        }
        d.P_Min = std::min(d.P_Min, std::hypot(dx, dy));
    }
    return d;
}

/// full_rules: the spacing rules of EN 1993-1-8 Table 3.3 are on; without them only bolts whose holes overlap are
/// marked. The pitch to any bolt is judged across the force (2.4 d0), as the geometry check of the list does.
bool Violates(const END_PLATE& r, int i, int mode, bool weathering, bool full_rules)
{
    // e and p start at values that switch their checks off: the edge modes leave p at No_Neighbour
    // and the pitch modes leave e at 0. Only the default branch, used for a single bolt, sets
    // both, so there one call judges the nearest edge and the nearest bolt.
    const BOLT_DISTANCES d = Distances_of(r, i);
    double e = 0.0, p = No_Neighbour;
    int direction = SPACING_ACROSS;
    switch (mode) {
    case LAYOUT_EDGE_X:
        e = d.E_x;
        break;
    case LAYOUT_EDGE_Y:
        e = d.E_y;
        direction = SPACING_ALONG;
        break;
    case LAYOUT_PITCH_X:
        p = d.P_Row;
        break;
    case LAYOUT_PITCH_Y:
        p = d.P_Column;
        break;
    default:
        e = d.E_y <= d.E_x ? d.E_y : d.E_x;
        p = d.P_Min;
        break;
    }
    const FASTENER& f = r.Bolts[i].Fastener;
    // A pitch of 0 is a second bolt on the same spot, which the spacing check would read as no pitch at all.
    if (p < No_Neighbour && Is_Bolt_Pitch_Too_Small(f, p, direction, full_rules ? 1 : 0) != 0) {
        return true;
    }
    // Edge distances belong to the full rules only. An e of 0 comes from the pitch modes; a bolt
    // on or beyond the edge also ends here without a finding, and Build_Bolt_Table looks at
    // Place_Refused as well.
    if (!full_rules || e <= Least_Distance) {
        return false;
    }
    // The pitch is passed as 0.0 because it was judged above, which leaves the edge distance. The
    // answer is a set of bits, and only a missed minimum counts as a violation.
    const int answer =
        Check_Fastener_Spacing(f, r.Plate.T, e, 0.0, direction, weathering ? 1 : 0, "", nullptr, 0, 0, 1);
    return (answer & SPACING_MINIMUM_MISSED) != 0;
}

} // namespace

int Check_Bolt_Layout(const END_PLATE* record, int mode)
{
    const END_PLATE& r = *record;
    if (r.Bolt_Count < 1) {
        return 0;
    }
    const bool full_rules = r.Check_Bolt_Spacing != 0;
    const int nearest = r.Plate.Material.Nearest_Grade;
    const bool weathering =
        std::find(std::begin(Weathering_Grades), std::end(Weathering_Grades), nearest) != std::end(Weathering_Grades);
    const int count = std::min(r.Bolt_Count, Max_End_Plate_Bolts);
    if (mode >= 0) {
        // The index is passed twice, as the bolt and as the mode: no layout mode is 0 or more, so
        // Violates takes its default branch. An index beyond the last bolt answers 0, the same as
        // a bolt without fault.
        return mode < count && Violates(r, mode, mode, weathering, full_rules) ? 1 : 0;
    }
    for (int i = 0; i < count; ++i) {
        if (Violates(r, i, mode, weathering, full_rules)) {
            return 1;
        }
    }
    return 0;
}

std::vector<std::string> Describe_Bolt_Place_Refusals(const END_PLATE* record)
{
    struct RULE
    {
        int Bit;
        const char* Text;
    };
    static constexpr RULE Rules[] = {
        {BOLT_OUTSIDE_PLATE, "außerhalb der Stirnplatte"},
        {BOLT_OVER_EDGE, "zu nah am Plattenrand, die Unterlegscheibe ragt über den Rand"},
        {BOLT_ON_PROFILE, "auf dem Profil"},
        {BOLT_IN_OPENING, "innerhalb der Öffnung"},
    };
    const END_PLATE& r = *record;
    std::vector<std::string> lines;
    for (int i = 0; i < std::clamp(r.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        std::string line;
        // Place_Refused is a set of bits, so one bolt can break several rules. The first match
        // starts the line with the bolt's number and later ones follow after a comma, in the order
        // of Rules: "Schraube 2: auf dem Profil, innerhalb der Öffnung".
        for (const RULE& rule : Rules) {
            if ((r.Bolts[i].Place_Refused & rule.Bit) != 0) {
                line += (line.empty() ? "Schraube " + std::to_string(i + 1) + ": " : std::string(", ")) + rule.Text;
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> Describe_Bolt_Layout_Faults(const END_PLATE* record)
{
    const END_PLATE& r = *record;
    const bool full_rules = r.Check_Bolt_Spacing != 0;
    std::vector<std::string> lines;
    for (int i = 0; i < std::min(r.Bolt_Count, Max_End_Plate_Bolts); ++i) {
        // The same check that colours the table decides here, so a line is written only for a bolt
        // it marks. The pitch is looked at first, and the edge distance is named only when the
        // nearest bolt is far enough away.
        if (Check_Bolt_Layout(record, i) == 0) {
            continue;
        }
        const FASTENER& f = r.Bolts[i].Fastener;
        const NEAREST_BOLT nearest = Find_Nearest_Bolt(r, i);
        char line[160];
        if (nearest.Index >= 0 && Is_Bolt_Pitch_Too_Small(f, nearest.Distance, SPACING_ACROSS, full_rules ? 1 : 0)) {
            // A pair is named once: by the lower-numbered bolt, unless that one has a nearer neighbour of its own.
            const int j = nearest.Index;
            // Example with a least pitch of 43.2 and bolts in a row at x = 100, 130 and 150: bolt
            // 1 names "1 und 2", bolt 2 has bolt 3 nearer and names "2 und 3", and bolt 3 is
            // skipped because bolt 2's nearest is bolt 3.
            if (j < i && Find_Nearest_Bolt(r, j).Index == i) {
                continue;
            }
            const double least = Get_Least_Bolt_Pitch(f, SPACING_ACROSS, full_rules ? 1 : 0);
            const double d0 = Get_Fastener_Hole_Diameter(f);
            // The factor in the text is worked back from the least pitch, for example 43.2 / 18 =
            // 2.4, so it follows the rule applied. The test on d0 also keeps the division from a
            // zero diameter.
            if (full_rules && d0 > 0.0) {
                std::snprintf(line, sizeof line, "Schraube %d und %d: p = %.1f mm < %.1f d0 = %.1f mm", i + 1, j + 1,
                              nearest.Distance, least / d0, least);
            } else {
                std::snprintf(line, sizeof line,
                              "Schraube %d und %d: p = %.1f mm < d0 = %.1f mm, Löcher überschneiden sich", i + 1, j + 1,
                              nearest.Distance, least);
            }
        } else {
            const BOLT_DISTANCES d = Distances_of(r, i);
            std::snprintf(line, sizeof line, "Schraube %d: Randabstand e = %.1f mm zu klein", i + 1,
                          std::min(d.E_x, d.E_y));
        }
        lines.emplace_back(line);
    }
    return lines;
}

/// A bolt goes from the table only when the user says so, as a load combination does: "Nein" the default.
bool Confirm_Bolt_Delete(int number, const void* /*data*/)
{
    Init_Message();
    char text[80];
    std::snprintf(text, sizeof text, "Soll die Schraube %d gelöscht werden ?", number);
    Fill_Message(text);
    return Answer_is_Yes(ANSWER_NO) == ANSWER_YES;
}

int Build_Bolt_Table(int area, int y, int x1, int x2, END_PLATE* record)
{
    const int table = Create_Table(area, y, x1, x2, Row_Height, sizeof(BOLT_TABLE_ROW), Draw_Bolt_Row);
    if (table < 0) {
        return table;
    }
    // The template for new rows is all zero, so its Initialised = 0 is what lets Store_Bolt_Table
    // tell an appended row from one built here.
    const BOLT_TABLE_ROW fresh{};
    Set_Table_New_Row(table, &fresh);
    Set_Symbols(table);
    Set_Table_Delete_Question(table, Confirm_Bolt_Delete);
    for (int i = 0; i < std::clamp(record->Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        // Red, as the drawing marks it: a bolt that misses its distances or whose place the check refuses.
        const END_PLATE_BOLT& bolt = record->Bolts[i];
        const int marked = Check_Bolt_Layout(record, i) != 0 || bolt.Place_Refused != 0 || bolt.Inside_Closed_Section;
        const BOLT_TABLE_ROW row{bolt.X, bolt.Y, i, 1, marked};
        Append_Table_Row(table, &row);
    }
    return table;
}

void Store_Bolt_Table(int table, END_PLATE* record)
{
    // Rows are matched to bolts by order alone. If row 2 of 3 is deleted, bolt 2 takes the
    // position of the former bolt 3 but keeps its own fastener, and the count drops to 2.
    const int n = std::min(Table_Row_Count(table), Max_End_Plate_Bolts);
    int k = 0;
    for (void* data = First_Table_Row(table); data != nullptr && k < n; data = Next_Table_Row(table), ++k) {
        auto* row = static_cast<BOLT_TABLE_ROW*>(data);
        END_PLATE_BOLT& bolt = record->Bolts[k];
        // A row appended in the table takes the fastener and FE data of the bolt before it.
        if (!row->Initialised) {
            if (k == 0) {
                Reset_End_Plate_Bolt(&bolt);
            } else {
                // Going upwards matters: bolt k - 1 is already complete, so several appended rows
                // pass the same data on from one to the next. X and Y are written after the copy
                // and replace whatever it left there.
                Copy_End_Plate_Bolt(&record->Bolts[k - 1], &bolt, 0);
            }
            // Marks the row as stored, so that storing the same table again does not overwrite
            // this bolt's fastener with its predecessor's.
            row->Initialised = 1;
        }
        row->Index = k;
        bolt.X = row->X;
        bolt.Y = row->Y;
    }
    record->Bolt_Count = n;
}

int Build_Outline_Table(int area, int y, int x1, int x2, END_PLATE* record, int which)
{
    const int table = Create_Table(area, y, x1, x2, Row_Height, sizeof(OUTLINE_TABLE_ROW), Draw_Outline_Row);
    if (table < 0) {
        return table;
    }
    const OUTLINE_TABLE_ROW fresh{};
    Set_Table_New_Row(table, &fresh);
    Set_Symbols(table);
    const OUTLINE_POLYGON& polygon = Outline_of(record, which);
    for (int i = 0; i < std::clamp(polygon.Count, 0, Max_Outline_Corners); ++i) {
        const OUTLINE_TABLE_ROW row{polygon.Points[i].X, polygon.Points[i].Y, i + 1};
        Append_Table_Row(table, &row);
    }
    return table;
}

// The order of the rows becomes the order of the corners. Points beyond the new count keep their
// old values, so readers must go by Count.
void Store_Outline_Table(int table, END_PLATE* record, int which)
{
    OUTLINE_POLYGON& polygon = Outline_of(record, which);
    const int n = std::min(Table_Row_Count(table), Max_Outline_Corners);
    int k = 0;
    for (void* data = First_Table_Row(table); data != nullptr && k < n; data = Next_Table_Row(table), ++k) {
        const auto* row = static_cast<const OUTLINE_TABLE_ROW*>(data);
        polygon.Points[k] = {row->X, row->Y};
    }
    polygon.Count = n;
}

void Close_Bolt_Table(END_PLATE* record)
{
    Close_Table(&Bolt_Table, record, Store_Bolt_Table);
}
void Close_Plate_Polygon_Table(END_PLATE* record)
{
    Close_Table(&Outline_Table, record, Store_Plate_Outline);
}
void Close_Cutout_Polygon_Table(END_PLATE* record)
{
    Close_Table(&Cut_Out_Table, record, Store_Cut_Out_Outline);
}

int Handle_Bolt_Table_Event()
{
    const int answer = Edit_Table(Bolt_Table);
    // Only TABLE_HANDLED is turned into -1; the other answers pass unchanged. A caller therefore
    // cannot test this handler and the two outline handlers for "handled" with the same value.
    return answer == TABLE_HANDLED ? -1 : answer;
}

int Handle_Plate_Polygon_Table_Event()
{
    return Edit_Table(Outline_Table);
}
int Handle_Cutout_Polygon_Table_Event()
{
    return Edit_Table(Cut_Out_Table);
}
