/*
 * Builds the EN 1995 page as a vertical stack of sections: each section builder takes the y of its
 * title and answers the y of the next one. Build_NAD_EC5_Sheet selects the output groups, stores
 * the block and the edit flag in Page, and then runs a table of builders for the groups that are
 * on. Seven of the nine sections lay down picture bands and put fields and switches at fixed pixel
 * offsets inside them; the buckling section and the clause table use text rows. The items are
 * bound to addresses in the block, in the fold flags and in Page, so a change of layout shows with
 * the next build.
 */
#include "ui/pages/annex/nad_ec5_page.h"

#include "host/screen/fonts.h"
#include "host/screen/pictures.h"
#include "standards/annex/nad_ec5.h"
#include "standards/annex/nad_ec5_output.h"
#include "ui/pages/annex/annex_page_parts.h"
#include "ui/pages/annex/annex_rows.h"
#include "ui/pages/annex/nad_ec3_page.h"
#include "ui/toolkit/view_area.h"

#include <cstdint>

// One value per section: a section added to the enum without a value here would start at 0, that
// is folded.
int NAD_EC5_Section_Unfolded[EC5_SECTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

constexpr const char* Picture_File = "NAD\\EC5DalvoNads.bmp";
/// The page's background, left out of the pictures, and the host's transparency arguments.
constexpr int Background_R = 255, Background_G = 251, Background_B = 240;
constexpr int Transparency_Mode = 201, Transparency_Flag = -1;

/// A band of the picture file: its size and where it starts.
struct PICTURE_BAND
{
    // In pixels of the file; a band covers x 0 to Width - 1 and y Top to Top + Height - 1.
    int Width, Height, Top;
};
// Indexed directly by NAD_EC5_PICTURE, which starts at 1, so entry 0 is a filler. The entries
// follow the picture numbers, not the order on the page: the materials section shows bands 5 and
// 8.
constexpr PICTURE_BAND Picture_Bands[] = {
    {0, 0, 0},       {368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310},
    {368, 123, 418}, {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940},
};
// The highest valid index, one less than the number of entries. Draw_NAD_EC5_Picture checks
// against it, so a band added to the table needs it raised too.
constexpr int Picture_Count = 9;

constexpr int Page_Top = 20;
constexpr int Picture_X = Annex_Box_Left;
/// From a section title to its first line, from a picture to what follows it, and from the
/// last line of a section to the next title.
constexpr int Head_to_Content = 24;
constexpr int After_Picture = 14;
// Counted from the bottom of the last picture. Add_Picture has already added After_Picture, so the
// picture sections add Section_Gap - After_Picture, which is 26 - 14 = 12.
constexpr int Section_Gap = 26;

// Read as printf formats, 1.3 becomes "1.30" here and " 1.30" in Gamma_Format, which is one
// character wider; Limit_Format drops the decimals, so 300 becomes "300".
constexpr const char* Factor_Format = "%4.2f";
constexpr const char* Limit_Format = "%3.0f";
constexpr const char* Gamma_Format = "%5.2f";

/// The fields of the tables by service class stand under the columns 1, 2 and 3 of the
/// pictures of k_mod and k_def; those of the limits behind "l /".
constexpr int Service_Class_Field_X[EC5_Service_Classes] = {192, 255, 318};
// Offsets from the top of the picture, tied to the lines drawn in it. The k_mod rows stand at 52,
// 70, 88 and so on, the deflection limits at 42, 62 and 82. If a picture is redrawn, these have to
// follow.
constexpr int Table_Row_Step = 18;
constexpr int K_mod_First_Row = 52;
constexpr int K_def_Row = 51;
constexpr int Limit_Field_X[] = {208, 292};
constexpr int Limit_First_Row = 42;
constexpr int Limit_Row_Step = 20;
/// Where the pictures leave room for a switch: its mark lies left of this x.
constexpr int Switch_in_Picture_X = 38;

/// A place in a picture's own pixels: a field's left edge or a switch's x, and the text line.
struct PICTURE_SPOT
{
    int X, Y;
};
/// The places the pictures keep free for the fields and switches laid over them.
constexpr PICTURE_SPOT Gamma_Solid_Spot = {294, 42}, Gamma_Glulam_Spot = {294, 62}, Gamma_Accidental_Spot = {294, 90};
constexpr PICTURE_SPOT Gamma_Fire_Spot = {306, 48};
constexpr PICTURE_SPOT Table_NA1_Switch_Spot = {Switch_in_Picture_X, 62};
constexpr PICTURE_SPOT Crack_Values_Switch_Spot = {Switch_in_Picture_X, 57},
                       Crack_Rule_Switch_Spot = {Switch_in_Picture_X, 125};
constexpr PICTURE_SPOT K_cr_Solid_Spot = {290, 77}, K_cr_Other_Spot = {290, 97};
constexpr PICTURE_SPOT K_shape_Factor_Spot = {108, 84}, K_shape_Max_Spot = {268, 84};
constexpr PICTURE_SPOT Characteristic_Switch_Spot = {Switch_in_Picture_X, 62};
constexpr PICTURE_SPOT Quasi_Permanent_Switch_Spot = {Switch_in_Picture_X, 104};

/// The block and the edit flag of the page shown, for the crack-factor check box.
struct PAGE_STATE
{
    NAD_EC5* Block = nullptr;
    bool Editable = false;
    // The check box is bound to this int, which therefore lives here and not in a local variable
    // that would be gone once the build returns.
    int Crack_Rule_Ticked = 0;
};
// One instance for all builds: each build overwrites it, so the check-box callback writes to the
// block of the latest build. It must be set before a section builder runs, because the fields and
// switches take Page.Editable from it.
PAGE_STATE Page;

bool On(NAD_EC5_GROUP group)
{
    return NAD_EC5_Output_Groups[group];
}

int Black()
{
    return Annex_Page_Colours().Black;
}

// The picture number travels in the user_data pointer itself. Nothing is allocated or owned, and
// the pointer must not be dereferenced.
void Draw_Picture_Item(int x1, int y1, int /*x2*/, int /*y2*/, void* user_data)
{
    Draw_NAD_EC5_Picture(static_cast<int>(reinterpret_cast<std::intptr_t>(user_data)), x1, y1);
}

/// Picture n with its top at y; answers the y below it.
int Add_Picture(int area, int y, NAD_EC5_PICTURE picture)
{
    const PICTURE_BAND& band = Picture_Bands[picture];
    // The right and bottom edges are inclusive, hence the - 1.
    Add_Drawing_Callback_to_View_Area(area, Picture_X, y, Picture_X + band.Width - 1, y + band.Height - 1,
                                      reinterpret_cast<void*>(static_cast<std::intptr_t>(picture)), Draw_Picture_Item);
    // The materials picture, 123 high, placed at y 44 answers 44 + 123 + 14 = 181.
    return y + band.Height + After_Picture;
}

/// A line of small text at x 10; answers the y of the next line.
int Add_Intro(int area, int y, const char* text)
{
    Add_Text_to_View_Area(area, Annex_Clause_X, y, text, ANNEX_FONT_SMALL, Black(), 0);
    return y + Annex_Line_Step;
}

void Add_Field(int area, int picture_top, int x, int y, double* value, const char* format, bool active)
{
    // x and y count from the picture's top left corner: the spot {294, 42} in a picture at y 44
    // lands at x Picture_X + 294 and y 86. The field is active only when both the page and the
    // caller allow it.
    Add_Annex_Field(area, Picture_X + x, picture_top + y, value, format, Annex_Active(Page.Editable && active));
}

void Add_Field(int area, int picture_top, PICTURE_SPOT spot, double* value, const char* format, bool active)
{
    Add_Field(area, picture_top, spot.X, spot.Y, value, format, active);
}

/// A section head at y; answers the y of its first line, or 0 when it is folded.
int Open_Section(int area, int y, const char* title, NAD_EC5_SECTION section)
{
    // The head is added in both states, so that a folded section can be unfolded again. 0 is free
    // to mean folded because titles start at Page_Top, 20, and an unfolded section answers at
    // least 44.
    Add_Annex_Section_Head(area, y, title, &NAD_EC5_Section_Unfolded[section]);
    return NAD_EC5_Section_Unfolded[section] ? y + Head_to_Content : 0;
}

/// The sections over pictures. Each answers the y of the next section's title.
int Add_Materials(int area, int y, NAD_EC5& block)
{
    int top = Open_Section(area, y, "Materialsicherheitsbeiwerte", EC5_SECTION_MATERIALS);
    if (!top) {
        return y + Annex_Section_Step;
    }
    // Each picture's own top is kept, since its fields are placed from it. With the title at y 20,
    // top is 44, fire_top 181 and end 307. The next title then goes to 307 + 26 - 14 = 319, which
    // is 26 below the fire picture's end at 293.
    const int fire_top = Add_Picture(area, top, EC5_PICTURE_MATERIALS);
    Add_Field(area, top, Gamma_Solid_Spot, &block.Gamma_M_Solid, Factor_Format, true);
    Add_Field(area, top, Gamma_Glulam_Spot, &block.Gamma_M_Glulam, Factor_Format, true);
    Add_Field(area, top, Gamma_Accidental_Spot, &block.Gamma_M_Accidental, Factor_Format, true);
    const int end = Add_Picture(area, fire_top, EC5_PICTURE_FIRE);
    Add_Field(area, fire_top, Gamma_Fire_Spot, &block.Gamma_M_Fire, Factor_Format, true);
    return end + Section_Gap - After_Picture;
}

int Add_Modification(int area, int y, NAD_EC5& block)
{
    int top = Open_Section(area, y, "Modifikationsbeiwerte", EC5_SECTION_MODIFICATION);
    if (!top) {
        return y + Annex_Section_Step;
    }
    top = Add_Intro(area, top, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    const int below = Add_Picture(area, top, EC5_PICTURE_MODIFICATION);
    // Rows are load durations and columns service classes, as in the picture: K_mod[2][1] stands
    // at x 255 and y 52 + 2 * 18 = 88 within it. Swapping the indices would put values under the
    // wrong column without any error.
    for (int duration = 0; duration < EC5_Load_Duration_Classes; ++duration) {
        for (int service = 0; service < EC5_Service_Classes; ++service) {
            Add_Field(area, top, Service_Class_Field_X[service], K_mod_First_Row + duration * Table_Row_Step,
                      &block.K_mod[duration][service], Factor_Format, true);
        }
    }
    // From here on top belongs to the second picture, so the fields of the first must be placed
    // before this line.
    top = Add_Intro(area, below, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    const int end = Add_Picture(area, top, EC5_PICTURE_TABLE_NA1);
    // The label is empty because the switch is laid over the picture. Its flag is separate from
    // Table_NA1, which the clause table switches.
    Add_Check_Box_to_View_Area(area, Picture_X + Table_NA1_Switch_Spot.X, top + Table_NA1_Switch_Spot.Y, "",
                               ANNEX_FONT_TEXT, Black(), &block.Table_NA1_Index_b, Annex_Active(Page.Editable));
    return end + Section_Gap - After_Picture;
}

int Add_Deformation(int area, int y, NAD_EC5& block)
{
    int top = Open_Section(area, y, "Verformungsbeiwerte", EC5_SECTION_DEFORMATION);
    if (!top) {
        return y + Annex_Section_Step;
    }
    top = Add_Intro(area, top, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    const int end = Add_Picture(area, top, EC5_PICTURE_DEFORMATION);
    for (int service = 0; service < EC5_Service_Classes; ++service) {
        Add_Field(area, top, Service_Class_Field_X[service], K_def_Row, &block.K_def[service], Factor_Format, true);
    }
    return end + Section_Gap - After_Picture;
}

int Add_Deflection_Limits(int area, int y, NAD_EC5& block)
{
    int top = Open_Section(area, y, "Verformungsgrenzwerte", EC5_SECTION_DEFLECTION);
    if (!top) {
        return y + Annex_Section_Step;
    }
    top = Add_Intro(area, top, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
    const int end = Add_Picture(area, top, EC5_PICTURE_DEFLECTION);
    // The order of the pointers sets the rows: W_inst stands at y 42, W_fin at 62 and W_net_fin at
    // 82. In each row Span takes the left field and Cantilever the right one.
    EC5_DEFLECTION_LIMIT* limits[] = {&block.W_inst, &block.W_fin, &block.W_net_fin};
    for (int row = 0; row < 3; ++row) {
        const int field_y = Limit_First_Row + row * Limit_Row_Step;
        Add_Field(area, top, Limit_Field_X[0], field_y, &limits[row]->Span, Limit_Format, true);
        Add_Field(area, top, Limit_Field_X[1], field_y, &limits[row]->Cantilever, Limit_Format, true);
    }
    return end + Section_Gap - After_Picture;
}

int Add_Crack_Factor(int area, int y, NAD_EC5& block)
{
    const int top = Open_Section(area, y, "Tragfähigkeit: Rissfaktor", EC5_SECTION_CRACK);
    if (!top) {
        return y + Annex_Section_Step;
    }
    const int end = Add_Picture(area, top, EC5_PICTURE_CRACK);
    int* active = Annex_Active(Page.Editable);
    // Both buttons share Crack_Method and each carries its own value, so choosing one stores that
    // value and deselects the other.
    Add_Radio_Button_to_View_Area(area, Picture_X + Crack_Values_Switch_Spot.X, top + Crack_Values_Switch_Spot.Y, "",
                                  ANNEX_FONT_TEXT, Black(), EC5_CRACK_BLOCK_VALUES, &block.Crack_Method, active);
    Add_Radio_Button_to_View_Area(area, Picture_X + Crack_Rule_Switch_Spot.X, top + Crack_Rule_Switch_Spot.Y, "",
                                  ANNEX_FONT_TEXT, Black(), EC5_CRACK_GERMAN_RULE, &block.Crack_Method, active);
    // Read once, while building. Under the German rule the two k_cr fields are inactive but still
    // show the values in the block; after a switch of method they keep their former state until
    // the page is built again.
    const bool values_apply = block.Crack_Method == EC5_CRACK_BLOCK_VALUES;
    Add_Field(area, top, K_cr_Solid_Spot, &block.K_cr_Solid, Factor_Format, values_apply);
    Add_Field(area, top, K_cr_Other_Spot, &block.K_cr_Other, Factor_Format, values_apply);
    return end + Section_Gap - After_Picture;
}

int Add_Torsion(int area, int y, NAD_EC5& block)
{
    const int top = Open_Section(area, y, "Tragfähigkeit: Nachweis der Torsionsspannungen", EC5_SECTION_TORSION);
    if (!top) {
        return y + Annex_Section_Step;
    }
    const int end = Add_Picture(area, top, EC5_PICTURE_TORSION);
    Add_Field(area, top, K_shape_Factor_Spot, &block.K_shape_Factor, Factor_Format, true);
    Add_Field(area, top, K_shape_Max_Spot, &block.K_shape_Max, Factor_Format, true);
    return end + Section_Gap - After_Picture;
}

int Add_Net_Deflection(int area, int y, NAD_EC5& block)
{
    const int top = Open_Section(area, y, "Gebrauchstauglichkeit: 3. Teilnachweis", EC5_SECTION_NET_DEFLECTION);
    if (!top) {
        return y + Annex_Section_Step;
    }
    const int end = Add_Picture(area, top, EC5_PICTURE_NET_DEFLECTION);
    int* active = Annex_Active(Page.Editable);
    // Two buttons on one variable, as in the crack section. No field here depends on the choice.
    Add_Radio_Button_to_View_Area(area, Picture_X + Characteristic_Switch_Spot.X, top + Characteristic_Switch_Spot.Y,
                                  "", ANNEX_FONT_TEXT, Black(), EC5_CHARACTERISTIC, &block.Net_Deflection_Combination,
                                  active);
    Add_Radio_Button_to_View_Area(area, Picture_X + Quasi_Permanent_Switch_Spot.X, top + Quasi_Permanent_Switch_Spot.Y,
                                  "", ANNEX_FONT_TEXT, Black(), EC5_QUASI_PERMANENT, &block.Net_Deflection_Combination,
                                  active);
    return end + Section_Gap - After_Picture;
}

int Add_Buckling(int area, int y, NAD_EC5& block)
{
    int top =
        Open_Section(area, y, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", EC5_SECTION_BUCKLING);
    if (!top) {
        return y + Annex_Section_Step;
    }
    top = Add_Intro(area, top, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
    constexpr int field_x = 60, note_x = 116;
    const int row = top + Annex_Line_Step;
    Add_Text_to_View_Area(area, Annex_Clause_X, row, "Faktor", ANNEX_FONT_SMALL, Black(), 0);
    // There is no picture in this section, so x counts from the area itself; Add_Field would add
    // Picture_X. For the same reason the full Section_Gap is added at the end, with no
    // After_Picture to take off.
    Add_Annex_Field(area, field_x, row, &block.NCI_LTB_Factor, Factor_Format, Annex_Active(Page.Editable));
    Add_Text_to_View_Area(area, note_x, row, "(nur für Brettschichtholz)", ANNEX_FONT_SMALL, Black(), 0);
    return row + Annex_Field_Row + Section_Gap;
}

// The clause table ---------------------------------------------------------------------------

/// A row with its clause and explanation; a paragraph number goes under the clause, on a second line.
int Add_Clause_Row(const ANNEX_ROWS& rows, int y, const char* clause, const char* paragraph, const char* line_1,
                   const char* line_2 = nullptr)
{
    if (!paragraph) {
        return rows.Heading(y, clause, line_1, line_2);
    }
    // The paragraph is written one line step below the clause, so Heading is handed a second line
    // even when the caller has none.
    const int end = rows.Heading(y, clause, line_1, line_2 ? line_2 : "");
    // Height 0 adds the text without another pair of row boxes. The y answered here is dropped,
    // because Heading's answer already gives the end of the row.
    Add_NAD_EC3_Row(rows.Area, y + Annex_Line_Step, 0, paragraph, "", "", ANNEX_FONT_TEXT);
    return end;
}

/// A switch of the parameter column on a clause row. A label too long for the column goes on
/// in a second line, under the paragraph number's line.
struct SWITCH_LABEL
{
    const char* Line_1;
    const char* Line_2 = nullptr;
};
int Add_Switch_Row(const ANNEX_ROWS& rows, int y, const char* clause, const char* paragraph, SWITCH_LABEL label,
                   int* flag, const char* line_1, const char* line_2 = nullptr)
{
    const int end = Add_Clause_Row(rows, y, clause, paragraph, line_1, line_2);
    Add_Check_Box_to_View_Area(rows.Area, Annex_Switch_X, y, label.Line_1, ANNEX_FONT_SMALL, Black(), flag,
                               Annex_Active(rows.Edit));
    // The calls that pass a second label line also pass a paragraph, so their rows have a second
    // line to hold it.
    if (label.Line_2) {
        Add_Text_to_View_Area(rows.Area, Annex_Switch_X, y + Annex_Line_Step, label.Line_2, ANNEX_FONT_SMALL, Black(),
                              0);
    }
    return end;
}

// Turns the tick into a method. The check box itself can only set Page.Crack_Rule_Ticked, while
// the rest of the page reads Crack_Method. Page.Block is null after a build without a block, hence
// the test.
void Crack_Rule_Clicked(std::intptr_t ticked)
{
    if (Page.Block) {
        Page.Block->Crack_Method = ticked ? EC5_CRACK_GERMAN_RULE : EC5_CRACK_BLOCK_VALUES;
    }
}

/// 6.1.7(2) under the rules flag: the check box "k_cr nach NA-DE anwenden" stands for the
/// crack-factor method 2.
int Add_Crack_Rule_Row(const ANNEX_ROWS& rows, int y, NAD_EC5& block)
{
    // Taken from the block at each build, so that the box agrees with the radio buttons of the
    // crack section, which set the same Crack_Method.
    Page.Crack_Rule_Ticked = block.Crack_Method == EC5_CRACK_GERMAN_RULE;
    const int end = Add_Clause_Row(rows, y, "6.1.7", "(2)", "GZT: Schub");
    Add_Check_Box_to_View_Area(rows.Area, Annex_Switch_X, y, "k", ANNEX_FONT_SMALL, Black(), &Page.Crack_Rule_Ticked,
                               Annex_Active(rows.Edit));
    // Must directly follow the check box: the callback goes to the item added last, so a text
    // added in between would receive it instead.
    Set_Callback_of_Last_View_Item(rows.Area, Crack_Rule_Clicked);
    // The label is put together from pieces: "k", then "cr" set 2 pixels lower as a subscript,
    // then the rest behind the measured width of "cr " with its blank. The check box carries just
    // the "k".
    const int behind_k = Annex_Switch_X + Text_Width_in_Font("k", ANNEX_FONT_SMALL);
    constexpr int subscript_drop = 2;
    Add_Text_to_View_Area(rows.Area, behind_k, y + subscript_drop, "cr", ANNEX_FONT_SMALL, Black(), 0);
    Add_Text_to_View_Area(rows.Area, behind_k + Text_Width_in_Font("cr ", ANNEX_FONT_SMALL), y, "nach NA-DE",
                          ANNEX_FONT_SMALL, Black(), 0);
    Add_Text_to_View_Area(rows.Area, Annex_Switch_X, y + Annex_Line_Step, "anwenden", ANNEX_FONT_SMALL, Black(), 0);
    return end;
}

int Add_Partial_Factor_Rows(const ANNEX_ROWS& rows, int y, NAD_EC5& block)
{
    struct GAMMA_ROW
    {
        double* Value;
        const char* Name;
    };
    const GAMMA_ROW always[] = {
        {&block.Gamma_M_Solid, "Vollholz"},
        {&block.Gamma_M_Glulam, "Brettschichtholz"},
        {&block.Gamma_M_CLT, "Brettsperrholz"},
        {&block.Gamma_M_LVL, "LVL, Sperrholz, OSB"},
        {&block.Gamma_M_Particle_Boards, "Spanplatten"},
        {&block.Gamma_M_Hard_Fibreboards, "Harte Faserplatten"},
        {&block.Gamma_M_Medium_Fibreboards, "Mittelharte Faserplatten"},
        {&block.Gamma_M_MDF, "MDF-Faserplatten"},
        {&block.Gamma_M_Soft_Fibreboards, "Weiche Faserplatten"},
        {&block.Gamma_M_Connections, "Verbindungen"},
        {&block.Gamma_M_Punched_Plates, "Nagelplatten"},
        {&block.Gamma_M_Accidental, "Außergewöhnliche Kombinationen"},
    };
    const GAMMA_ROW under_rules[] = {
        {&block.Gamma_M_Steel_in_Connections, "Stahl in Verbindungen"},
        {&block.Gamma_M_Plasterboard, "Gipskarton, etc."},
    };
    y = rows.Heading(y, "2.4.1", "Teilsicherheitsbeiwerte");
    bool first = true;
    // Moves the captured y on by one row. Because both loops share first, "Tab. 2.3" appears on
    // the first row alone.
    const auto add = [&](const GAMMA_ROW& row) {
        y = rows.Factor(y, first ? "Tab. 2.3" : "", "└", "M", row.Value, row.Name, Gamma_Format);
        first = false;
    };
    for (const GAMMA_ROW& row : always) {
        add(row);
    }
    // Read while building, so the two extra rows come or go with the next build after the flag has
    // changed.
    if (block.Rules_Flag) {
        for (const GAMMA_ROW& row : under_rules) {
            add(row);
        }
    }
    return y;
}

int Add_Clause_Table(int area, int y, NAD_EC5& block)
{
    if (!Open_Section(area, y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", EC5_SECTION_CLAUSES)) {
        return y + Annex_Section_Step;
    }
    const ANNEX_ROWS rows = {area, Page.Editable};
    y = Add_Annex_Column_Titles(area, y);
    y = Add_Switch_Row(rows, y, "2.3.1.2", "(2)P", {"Tabelle NA.1 anwenden"}, &block.Table_NA1,
                       "Zuordnung von Einwirkungen zu", "Klassen der Lasteinwirkungsdauer");
    y = Add_Partial_Factor_Rows(rows, y, block);
    // With the flag set, the table offers the switches for the annex rules, and k_cr is governed
    // by the check box. Without it, the two k_cr values appear as fields, and Crack_Method is not
    // consulted for them.
    if (block.Rules_Flag) {
        y = Add_Switch_Row(rows, y, "3.1.3", nullptr, {"Tabelle NA.4 anwenden"}, &block.Table_NA4,
                           "Modifikationsbeiwerte");
        y = Add_Switch_Row(rows, y, "8.3.2", nullptr, {"Tabelle NA.15 anwenden"}, &block.Table_NA15,
                           "fax, fhead für profilierte Nägel");
        y = Add_Switch_Row(rows, y, "8.3.1.2", "(2)P", {"NA.11 anwenden"}, &block.NA11, "Holz-Holz-Nagelverbindungen",
                           "Einschlagtiefen > 4 d");
        y = Add_Crack_Rule_Row(rows, y, block);
        y = Add_Switch_Row(rows, y, "8.5.3", "(2)", {"Gewindestangen", "nach NA-DE"}, &block.Threaded_Rods,
                           "Gewindestangen zulassen");
        y = Add_Switch_Row(rows, y, "6.3.3", "(7)", {"Biegedrillknicken", "nach NA-DE"}, &block.LTB_after_Annex,
                           "Biegedrillknicknachweis");
        y = Add_Switch_Row(rows, y, "8.2.4", "(1)", {"Vereinfachtes Verfahren", "nach NA-DE"},
                           &block.Simplified_Fasteners, "Verbindungsmittel");
        y = Add_Clause_Row(rows, y, "9.2.4.2", nullptr, "Wandscheiben Verfahren A");
        y = Add_Switch_Row(rows, y, "", nullptr, {"NA.20 anwenden"}, &block.NA20, "Abminderung d. Tragfähigkeit");
        y = Add_Switch_Row(rows, y, "", nullptr, {"NA.21 anwenden"}, &block.NA21, "Erhöhung d. Tragfähigkeit");
        y = Add_Switch_Row(rows, y, "", nullptr, {"NA.8.1.6 anwenden"}, &block.NA816, "Zugverbindungen");
        y = Add_Switch_Row(rows, y, "", nullptr, {"NA.8.6 (NA.7) anwenden"}, &block.NA7, "Bohrloch Stahlteil");
    } else {
        y = Add_Clause_Row(rows, y, "6.1.7", "(2)", "GZT: Schub");
        y = rows.Factor(y, "", "k", "cr", &block.K_cr_Solid, "Voll- und Brettschichtholz", Gamma_Format);
        y = rows.Factor(y, "", "k", "cr", &block.K_cr_Other, "Andere", Gamma_Format);
    }
    return y + Section_Gap;
}

} // namespace

int Draw_NAD_EC5_Picture(int picture, int x, int y)
{
    // Must come before the table access; 0 is refused as well, since entry 0 is the filler.
    if (picture < 1 || picture > Picture_Count) {
        return 0;
    }
    const PICTURE_BAND& band = Picture_Bands[picture];
    // The source rectangle is inclusive: picture 3 takes x 0 to 367 and y 244 to 244 + 60 - 1 =
    // 303.
    return pxDrawPartialTransparentDIB(Picture_File, 0, band.Top, band.Width - 1, band.Top + band.Height - 1, x, y, -1,
                                       -1, Transparency_Mode, Transparency_Flag, Background_R, Background_G,
                                       Background_B);
}

int Build_NAD_EC5_Sheet(int view_area, NAD_EC5* block, int editable)
{
    // Comes first because the On tests below read NAD_EC5_Output_Groups.
    Select_NAD_EC5_Output_Groups();
    Page = {block, editable != 0, 0};
    Clear_View_Area(view_area);
    int y = Page_Top;
    // Without a block the area is still cleared and refreshed, and the answer is Page_Top, 20.
    if (block) {
        if (On(EC5_GROUP_BUCKLING)) {
            Add_Text_to_View_Area(view_area, Annex_Clause_X, y, "Parameter für alle velk-Stabwerksprogramme",
                                  ANNEX_FONT_TITLE, Black(), 0);
            y += Annex_Section_Step;
        }
        using SECTION_BUILDER = int (*)(int, int, NAD_EC5&);
        struct SECTION
        {
            NAD_EC5_GROUP Group;
            SECTION_BUILDER Build;
        };
        // The order here is the order on the page, since each builder's answer is the y of the
        // next. A group that is off adds no items and takes no height. A further section needs an
        // entry here as well as its enum value and fold flag.
        static constexpr SECTION sections[] = {
            {EC5_GROUP_MATERIALS, Add_Materials},
            {EC5_GROUP_MODIFICATION, Add_Modification},
            {EC5_GROUP_DEFORMATION, Add_Deformation},
            {EC5_GROUP_DEFLECTION, Add_Deflection_Limits},
            {EC5_GROUP_CRACK, Add_Crack_Factor},
            {EC5_GROUP_TORSION, Add_Torsion},
            {EC5_GROUP_NET_DEFLECTION, Add_Net_Deflection},
            {EC5_GROUP_BUCKLING, Add_Buckling},
            {EC5_GROUP_CLAUSES, Add_Clause_Table},
        };
        for (const SECTION& section : sections) {
            if (On(section.Group)) {
                y = section.Build(view_area, y, *block);
            }
        }
    }
    Refresh_View_Area(view_area);
    return y;
}
