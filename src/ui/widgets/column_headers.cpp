/*
 * Keeps the columns of a table and draws their titles, units and underline. Add_Column_Header
 * places each column at the width reached so far, so the order of the calls is the order from left
 * to right, and drawing only reads the stored positions. Font and text colour are shared widget
 * state: Draw_Column_Header_Row puts both back, while Draw_Column_Headers and Draw_Column_Legend
 * leave their own settings behind.
 */
#include "ui/widgets/column_headers.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"
#include "ui/widgets/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Header_Font = 0x11000;
constexpr int Title_Offset = 31, Unit_Offset = 15, Line_Offset = 9, Low_Title_Offset = 16;
constexpr int Label_Bottom = 2; ///< vertical mode of Draw_Indexed_Label

// Text that is too long is cut to size - 1 characters and still terminated; a null text becomes an
// empty one.
void Copy_Field(char* target, std::size_t size, const char* text)
{
    std::memset(target, 0, size);
    std::snprintf(target, size, "%s", text ? text : "");
}

void Default_Columns(std::vector<COLUMN_HEADER>& columns, int n)
{
    // A negative n gives an empty list, and the loop below then does not run.
    columns.assign(static_cast<std::size_t>(std::max(0, n)), COLUMN_HEADER{});
    for (int i = 0; i < n; ++i) {
        columns[i].X = 68 * i;
    }
}

int Centre(int x, const COLUMN_HEADER& c)
{
    // Half of an odd width is rounded up: width 25 moves the centre 13 pixels from the column's
    // left edge.
    return x + c.X + static_cast<int>(std::lround(c.Width / 2.0));
}

void Draw_Title(const COLUMN_HEADER& c, int centre, int y)
{
    if (c.Index[0] != 0) {
        Draw_Indexed_Label(centre, y, c.Short_Title, c.Index, Label_Bottom, LABEL_CENTRE, nullptr);
    } else {
        // The width is measured in the current widget font, so the font has to be set before
        // titles or units are drawn.
        Add_Widget_Text(centre - Styled_Text_Width(c.Short_Title, Get_Widget_Font()) / 2, y, c.Short_Title, nullptr);
    }
}

void Draw_Unit(const COLUMN_HEADER& c, int centre, int y)
{
    Add_Widget_Text(centre - Styled_Text_Width(c.Unit, Get_Widget_Font()) / 2, y, c.Unit, nullptr);
}

void Draw_Line(int x1, int x2, int y)
{
    // This changes the shared text colour, so a caller that must preserve the colour has to
    // restore it after the line.
    Set_Widget_Text_Colour(BLACK_CI);
    Set_World_Lines_Visible(1);
    Draw_World_Line(x1, y, x2, y);
}

} // namespace

// The prepared columns go into the caller's vector and the one inside headers is emptied. First
// and Left_Offset keep their values, unlike in Init_Column_Header_Table.
void Init_Column_Headers(COLUMN_HEADERS* headers, int n, std::vector<COLUMN_HEADER>* columns)
{
    headers->Count = 0;
    headers->Right_End = -1;
    // A freshly built object supplies the initial values of Reserved, so they are defined only in
    // the type.
    const COLUMN_HEADERS defaults;
    std::copy(std::begin(defaults.Reserved), std::end(defaults.Reserved), headers->Reserved);
    Default_Columns(*columns, n);
    headers->Columns.clear();
}

void Init_Column_Header_Table(COLUMN_HEADERS* headers, int n)
{
    headers->First = 0;
    headers->Left_Offset = 0;
    headers->Count = 0;
    headers->Right_End = -1;
    const COLUMN_HEADERS defaults;
    std::copy(std::begin(defaults.Reserved), std::end(defaults.Reserved), headers->Reserved);
    // The n columns are only prepared places: Count stays 0, and Add_Column_Header fills them from
    // the first on.
    Default_Columns(headers->Columns, n);
}

void Free_Column_Headers(COLUMN_HEADERS* headers)
{
    headers->Count = 0;
    headers->Columns.clear();
}

int Column_Headers_Width(const COLUMN_HEADERS* headers)
{
    int width = headers->Left_Offset + 8;
    // Stops at the smaller of Count and the vector's size. Without a left offset, widths 60 and 40
    // with gaps of 8 give 8 + 68 + 48 = 124.
    for (int i = 0; i < headers->Count && i < static_cast<int>(headers->Columns.size()); ++i) {
        width += headers->Columns[i].Width + headers->Columns[i].Gap;
    }
    return width;
}

void Add_Column_Header(COLUMN_HEADERS* headers, const char* long_title, const char* short_title, const char* index,
                       const char* unit, int attribute, int width, int gap)
{
    // Prepared places are used up first; after that the list grows by one for each call.
    if (headers->Count >= static_cast<int>(headers->Columns.size())) {
        headers->Columns.resize(static_cast<std::size_t>(headers->Count) + 1);
    }
    COLUMN_HEADER& c = headers->Columns[headers->Count];
    Copy_Field(c.Long_Title, sizeof c.Long_Title, long_title);
    Copy_Field(c.Short_Title, sizeof c.Short_Title, short_title);
    Copy_Field(c.Index, sizeof c.Index, index);
    Copy_Field(c.Unit, sizeof c.Unit, unit);
    // Must run before Count goes up, or the column would be shifted by its own width. With no left
    // offset the first column starts at 8, and after width 60 and gap 8 the second starts at 76.
    c.X = Column_Headers_Width(headers);
    c.Attribute = attribute;
    c.Width = width;
    c.Gap = gap;
    ++headers->Count;
}

void Draw_Column_Headers(int x, int y, int /*unused*/, int n, const COLUMN_HEADER* columns)
{
    // The underline needs a last column, so an empty list has to leave here.
    if (n < 1) {
        return;
    }
    Set_Widget_Font(Header_Font);
    Set_Widget_Text_Colour(BLACK_CI);
    // Titles and units are drawn in separate passes, so font and colour change once per pass and
    // not for each column.
    for (int i = 0; i < n; ++i) {
        Draw_Title(columns[i], Centre(x, columns[i]), y - Title_Offset);
    }
    Set_Widget_Font(FONT_BASE);
    Set_Widget_Text_Colour(Nearest_Color_Index(160, 160, 164));
    for (int i = 0; i < n; ++i) {
        Draw_Unit(columns[i], Centre(x, columns[i]), y - Unit_Offset);
    }
    const COLUMN_HEADER& last = columns[n - 1];
    Draw_Line(x, x + last.X + last.Width + last.Gap, y - Line_Offset);
}

void Draw_Column_Header_Row(int x, int y, COLUMN_HEADERS* headers)
{
    // Read before anything is drawn, since the titles, units and line below all change this shared
    // state.
    const int font = Get_Widget_Font(), colour = Widget_Text_Colour();
    const int n = std::min(headers->Count, static_cast<int>(headers->Columns.size()));
    // A single column with a unit is enough to lift all titles to 31 pixels above y. Without units
    // they sit at 16, in the space the units would take.
    const bool units = std::any_of(headers->Columns.begin(), headers->Columns.begin() + n,
                                   [](const COLUMN_HEADER& c) { return c.Unit[0] != 0; });
    Set_Widget_Font(Header_Font);
    Set_Widget_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; ++i) {
        Draw_Title(headers->Columns[i], Centre(x, headers->Columns[i]) - 4,
                   y - (units ? Title_Offset : Low_Title_Offset));
    }
    if (units) {
        Set_Widget_Font(FONT_BASE);
        Set_Widget_Text_Colour(Nearest_Color_Index(160, 160, 164));
        for (int i = 0; i < n; ++i) {
            Draw_Unit(headers->Columns[i], Centre(x, headers->Columns[i]) - 4, y - Unit_Offset);
        }
    }
    const int width_end = x + Column_Headers_Width(headers);
    // The line reaches the columns' end or Right_End, whichever is further right. The initial -1
    // fails the first test and so has no effect.
    Draw_Line(x, headers->Right_End > 0 && headers->Right_End > width_end ? headers->Right_End : width_end,
              y - Line_Offset);
    Set_Widget_Font(font);
    Set_Widget_Text_Colour(colour);
}

void Draw_Column_Legend(int x, int y, int n, const COLUMN_HEADER* columns)
{
    Set_Widget_Text_Colour(Nearest_Color_Index(128, 128, 128));
    Set_Widget_Font(FONT_BASE);
    int d = 50;
    for (int i = 0; i < n; ++i) {
        if (columns[i].Long_Title[0] != 0) {
            // The offset of the long titles is estimated at 8 pixels per title character and 6 per
            // index character, with a minimum of 50. Five and two characters give 40 + 12 + 5 =
            // 57.
            d = std::max(d, 8 * static_cast<int>(std::strlen(columns[i].Short_Title)) +
                                6 * static_cast<int>(std::strlen(columns[i].Index)) + 5);
        }
    }
    for (int i = 0; i < n; ++i) {
        const COLUMN_HEADER& c = columns[i];
        // Columns without a long title are passed over before y moves on, so they leave no empty
        // row.
        if (c.Long_Title[0] == 0) {
            continue;
        }
        if (c.Index[0] != 0) {
            Draw_Indexed_Label(x, y, c.Short_Title, c.Index, LABEL_BASELINE, LABEL_LEFT, nullptr);
        } else {
            Add_Widget_Text(x, y, c.Short_Title, nullptr);
        }
        Add_Widget_Text(x + d, y, c.Long_Title, nullptr);
        y += 18;
    }
}
