/*
 * Builds the lists of concrete and reinforcing steel grades and lays out the rows in which a grade
 * is chosen and its parameters are edited. The rows are laid afresh on each draw: the chosen list
 * index is turned into a grade id and flags, and these decide which parameter rows follow and what
 * height is returned to the caller. A free grade shows its parameters in place or, in link mode,
 * behind a link; the click is kept in a module word and opens the sheet at the next draw. The
 * sheet's page functions take no record, so they find it through a module pointer that is set
 * while the sheet runs.
 */
#include "ui/widgets/grade_widgets.h"

#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "ui/toolkit/view_area.h"
#include "ui/widgets/input_widgets.h"
#include "ui/widgets/page_sheet.h"
#include "ui/widgets/widget_state.h"
#include "ui/widgets/widget_text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Bytes per name, terminator included. "C100/115" has 8 characters and just fits into 9; a longer
// name would be cut by Append.
constexpr int Concrete_Name_Length = 9, Steel_Name_Length = 13;
constexpr int Field_Offset = 75, Unit_Gap = 3, Row = 23;
constexpr int Concrete_Rows_Height = 183, Steel_Rows_Height = 107;
constexpr const char* Separator = "-------";

/// The module's active flags and link words.
int Rows_Active = 1;
VALUE_WORD Concrete_Link_Clicked = 0, Steel_Link_Clicked = 0;
// 0 lays the parameter rows of a free grade under the choice; any other value lays a link to the
// sheet instead. Concrete and steel share this setting.
int Material_Parameter_Link_Mode = 0;
/// The records that the free-definition pages edit.
CONCRETE_CLASS* Free_Concrete = nullptr;
// Like Free_Concrete, null except while its sheet runs; the page functions draw nothing when it is
// null.
REBAR_STEEL* Free_Steel = nullptr;

// Names is one flat buffer with a fixed stride, so entry i starts at i * Entry_Length: with 9
// bytes, entry 2 starts at 18. Entry_Length must therefore be set before the first call and not
// changed afterwards. Names, Colours, Flags and Ids have to grow together, because one index
// addresses all four.
void Append(GRADE_LIST& list, const char* name, int colour, int flags, int id)
{
    const std::size_t at = list.Names.size();
    list.Names.resize(at + static_cast<std::size_t>(list.Entry_Length), 0);
    std::snprintf(list.Names.data() + at, static_cast<std::size_t>(list.Entry_Length), "%s", name);
    list.Colours.push_back(colour);
    list.Flags.push_back(flags);
    list.Ids.push_back(id);
    ++list.Count;
}

void Append_Separator(GRADE_LIST& list, int colour)
{
    // The id -1 belongs to no grade, and the flag lets Without_Separator recognise the line.
    Append(list, Separator, colour, GRADE_SEPARATOR, -1);
}

/// The index stepped back over separators, not below 0.
int Without_Separator(const GRADE_LIST& list, int index)
{
    // With the DIN 1045 grades at 0 to 4 and a separator at 5, index 5 becomes 4. An index outside
    // the list comes back unchanged.
    while (index > 0 && index < list.Count && (list.Flags[index] & GRADE_SEPARATOR)) {
        --index;
    }
    return index;
}

// Gives -1 for an index outside the list, and the id of the entry above for a separator.
int Chosen_Id(const GRADE_LIST* list, int index, int* flags = nullptr)
{
    int id = -1;
    Get_Grade_List_Entry(list, index, &id, flags);
    return id;
}

/// A row of a label with index, a scaled field 75 px right of it and its unit 3 px beyond.
void Add_Parameter_Row(int x, int y, const char* label, const char* index, double* value, double factor, int decimals,
                       const char* unit)
{
    Add_Widget_Indexed_Text(x, y, label, index, &Rows_Active);
    // The returned field width places the unit, so units follow their fields and need not line up
    // between rows.
    const int width = Add_Widget_Scaled_Float_Field(x + Field_Offset, y, value, factor, 8, decimals, &Rows_Active);
    if (unit) {
        Add_Widget_Text(x + Field_Offset + width + Unit_Gap, y, unit, &Rows_Active);
    }
}

void Add_Strain_Row(int x, int y, const char* index, double* value)
{
    // The factor -1000 turns a stored strain of -0.002 into 2.000. The minus sign is drawn in
    // front of the field, as two dashes 3 px apart that read as one wider stroke.
    Add_Parameter_Row(x, y, "¥", index, value, -1000, 3, "ë");
    Add_Widget_Text(x + 65, y, "-", &Rows_Active);
    Add_Widget_Text(x + 68, y, "-", &Rows_Active);
}

void Add_Density_Row(int x, int y, CONCRETE_CLASS* concrete)
{
    Add_Widget_Text(x, y, "Rohdichte", &Rows_Active);
    const int width = Add_Widget_Density_Field(x + Field_Offset, y, &concrete->Density, &Rows_Active);
    Add_Widget_Text(x + Field_Offset + width + Unit_Gap, y, "kg/m·", &Rows_Active);
}

void Add_Link(int x, int y, const char* text, VALUE_WORD* clicked)
{
    Set_Widget_Text_Colour(Nearest_Color_Index(0, 0, 255));
    Add_Widget_Link_Text(x, y, text, clicked, 1, &Rows_Active);
    // The text colour is shared by the widgets that follow, so it is set back. It becomes black
    // whatever it was before.
    Set_Widget_Text_Colour(BLACK_CI);
}

// Runs a one-page sheet on the caller's record itself. The edits stay when the sheet is confirmed;
// otherwise the copy taken at the start is written back. Returns nonzero when confirmed.
template <typename RECORD>
int Run_Free_Sheet(RECORD* record, RECORD** edited, const char* title, int height, int width, const char* page_title,
                   void (*draw)(int, int), void (*start)(RECORD*))
{
    // Static in a template: each record type has its own sheet and page, so concrete and steel do
    // not share them.
    static PAGE_SHEET sheet;
    static SHEET_PAGE page;
    Init_Page_Sheet(&sheet);
    Init_Sheet_Pages(1, &page);
    // The user's record comes back on cancelling: the sheet starts from a standard grade.
    const RECORD before = *record;
    // Overwrites the record, so the copy above must be taken first. Free values entered earlier
    // are not shown when the sheet opens again.
    start(record);
    std::snprintf(sheet.Title, sizeof sheet.Title, "%s", title);
    sheet.Content_Height = height;
    sheet.Content_Width = width;
    sheet.Kind = SHEET_CANCEL_HELP_OK;
    std::snprintf(page.Upper_Title, sizeof page.Upper_Title, "%s", page_title);
    page.Draw = draw;
    *edited = record;
    const int confirmed = Run_Single_Page_Sheet(&sheet, &page);
    *edited = nullptr;
    if (!confirmed) {
        *record = before;
    }
    return confirmed;
}

} // namespace

// The caller owns the list and releases it with Free_Grade_List. Kind 0 stops after the DIN 1045
// grades, so without their flag that list is empty.
GRADE_LIST* Build_Concrete_Grade_List(int kind, int flags)
{
    auto* list = new GRADE_LIST;
    list->Kind = kind;
    list->Alpha_Row = (flags & Concrete_List_Alpha_Row) ? 1 : 0;
    list->Entry_Length = Concrete_Name_Length;
    const int din = Nearest_Color_Index(0, 164, 0);
    if (flags & GRADE_DIN1045_CONCRETE) {
        int id = 0;
        for (const char* name : {"B15", "B25", "B35", "B45", "B55"}) {
            Append(*list, name, din, GRADE_DIN1045_CONCRETE, id++);
        }
    }
    if (kind == 0) {
        return list;
    }
    // Added only when grades stand above it. A list must not begin with a separator, because
    // stepping back ends at index 0.
    if (flags & GRADE_DIN1045_CONCRETE) {
        Append_Separator(*list, Nearest_Color_Index(234, 164, 0));
    }
    int id = 5;
    for (const char* name : {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60",
                             "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"}) {
        Append(*list, name, BLACK_CI, 0, id++);
    }
    if (flags & GRADE_LIGHTWEIGHT) {
        const int brown = Nearest_Color_Index(155, 126, 66);
        Append_Separator(*list, brown);
        // Lightweight ids start at 5 again, so id 5 means both C12/15 and LC12/13. Only the
        // GRADE_LIGHTWEIGHT flag tells them apart, and it has to be kept along with the id.
        id = 5;
        for (const char* name : {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                 "LC50/55", "LC55/60", "LC60/66"}) {
            Append(*list, name, brown, GRADE_LIGHTWEIGHT, id++);
        }
    }
    if (flags & GRADE_FREE_CONCRETE) {
        const int blue = Nearest_Color_Index(0, 0, 255);
        Append_Separator(*list, blue);
        Append(*list, "frei", blue, GRADE_FREE_CONCRETE, Concrete_Free_Id);
    }
    return list;
}

GRADE_LIST* Build_Steel_Grade_List(int kind)
{
    auto* list = new GRADE_LIST;
    list->Kind = kind;
    list->Entry_Length = Steel_Name_Length;
    const int din = Nearest_Color_Index(0, 164, 0);
    int id = 0;
    for (const char* name : {"BSt 220/340", "BSt 420 S", "BSt 500 S"}) {
        Append(*list, name, din, GRADE_DIN1045_STEEL, id++);
    }
    if (kind != 0) {
        Append_Separator(*list, BLACK_CI);
        // Kind 2 changes the names but not the ids 3 and 4, so a stored id selects the same entry
        // under either naming.
        Append(*list, kind == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
        Append(*list, kind == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
        const int blue = Nearest_Color_Index(0, 0, 255);
        Append_Separator(*list, blue);
        Append(*list, "frei", blue, GRADE_FREE_STEEL, Steel_Free_Id);
    }
    return list;
}

int Free_Grade_List(GRADE_LIST* list)
{
    delete list;
    return 0;
}

// The mask settles ids that occur twice. In a full concrete list, id 6 with mask 0 finds C16/20 at
// index 7, while GRADE_LIGHTWEIGHT finds LC16/18 at 23. The normal C grades carry no flags, so
// only mask 0 finds them. An id that is not found gives 0, the same result as a match on the first
// entry.
int Find_Grade_List_Index(const GRADE_LIST* list, int id, int mask)
{
    for (int i = 0; i < list->Count; ++i) {
        if (list->Ids[i] == id && (mask == 0 || (list->Flags[i] & mask))) {
            return i;
        }
    }
    return 0;
}

void Get_Grade_List_Entry(const GRADE_LIST* list, int index, int* id, int* flags)
{
    // The range test comes before the step back over separators, which reads Flags at the index.
    // flags may be null, id may not.
    if (index < 0 || index >= list->Count) {
        *id = -1;
        if (flags) {
            *flags = 0;
        }
        return;
    }
    index = Without_Separator(*list, index);
    *id = list->Ids[index];
    if (flags) {
        *flags = list->Flags[index];
    }
}

// Writes the corrected index back to the caller before the list is laid, so a chosen separator
// turns into the grade above it at the next draw.
int Add_Widget_Grade_Choice(int x, int y, const GRADE_LIST* list, int* index, const int* state)
{
    *index = Without_Separator(*list, *index);
    return Add_Widget_Choice_List(x, y, list->Names.data(), list->Colours.data(), list->Entry_Length, list->Count,
                                  index, state);
}

namespace {

int Add_Labelled_Choice(int x, int y, const char* label, const GRADE_LIST* list, int* index)
{
    Set_Widget_Text_Colour(BLACK_CI);
    Add_Widget_Shadow_Text(x, y, label, &Rows_Active);
    Add_Widget_Grade_Choice(x + Field_Offset, y, list, index, &Rows_Active);
    return 0;
}

} // namespace

int Add_Concrete_Grade_Choice(int /*unused_1*/, int x, int y, int /*unused_2*/, const GRADE_LIST* list, int* index)
{
    return Add_Labelled_Choice(x, y, "Betongüte", list, index);
}

int Add_Steel_Grade_Choice(int /*unused_1*/, int x, int y, int /*unused_2*/, const GRADE_LIST* list, int* index)
{
    return Add_Labelled_Choice(x, y, "Stahlgüte", list, index);
}

int Add_Concrete_Parameter_Rows(int area, int x, int y, CONCRETE_CLASS* concrete)
{
    Add_Picture_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                             Nearest_Color_Index(239, 253, 238));
    Add_Density_Row(x, y + 57, concrete);
    Add_Parameter_Row(x, y + 80, "║", "c", &concrete->Alpha, 1, 3, nullptr);
    Add_Parameter_Row(x, y + 103, "f", "ck", &concrete->F_ck, 0.001, 2, "MN/m²");
    Add_Strain_Row(x, y + 126, "c2", &concrete->Eps_c2);
    Add_Strain_Row(x, y + 149, "c2u", &concrete->Eps_c2u);
    Add_Parameter_Row(x, y + 172, "n", "c", &concrete->N, 1, 2, nullptr);
    // Static, so the setting applies to every concrete edited here and lasts for the run. While it
    // is on, each draw replaces E_cm with the value calculated from F_ck, and a value entered by
    // hand is lost.
    static int automatic = 1;
    if (automatic) {
        concrete->E_cm = Calc_Concrete_E_Modulus(concrete->F_ck);
    }
    // A state that stays 0, handed to the E modulus field while the value is calculated. It is
    // static so that its address remains valid after this function returns.
    static int display_only = 0;
    Add_Widget_Indexed_Text(x, y + 207, "E", "cm", &Rows_Active);
    const int width = Add_Widget_Scaled_Float_Field(x + Field_Offset, y + 207, &concrete->E_cm, 0.001, 8, 1,
                                                    automatic ? &display_only : &Rows_Active);
    const int unit = Add_Widget_Text(x + Field_Offset + width + Unit_Gap, y + 207, "MN/m²", &Rows_Active);
    Add_Widget_Check_Box(x + Field_Offset + width + Unit_Gap + unit + 15, y + 207, "E-Modul automatisch ermitteln",
                         &automatic, &Rows_Active);
    // Measured from the choice row, not from y: Add_Concrete_Grade_Rows passes a y 34 px above
    // that row, so the last row lies at 207 - 34 = 173 and 183 clears it.
    return Concrete_Rows_Height;
}

int Add_Steel_Parameter_Rows(int area, int x, int y, REBAR_STEEL* steel)
{
    Add_Picture_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                             Nearest_Color_Index(239, 253, 238));
    // The first row starts 23 px down, which leaves y itself free for the grade choice when the
    // rows are laid beneath one.
    Add_Parameter_Row(x, y + 23, "f", "yk", &steel->F_yk, 0.001, 2, "MN/m²");
    Add_Parameter_Row(x, y + 46, "f", "tk", &steel->F_tk, 0.001, 2, "MN/m²");
    // Steel strain is scaled by a positive 1000, so 0.025 reads 25.000 and no separate minus sign
    // is needed.
    Add_Parameter_Row(x, y + 69, "¥", "su", &steel->Eps_uk, 1000, 3, "ë");
    Add_Parameter_Row(x, y + 92, "E", "s", &steel->E_s, 0.001, 1, "MN/m²");
    return Steel_Rows_Height;
}

void Draw_Free_Concrete_Page(int area, int /*table*/)
{
    if (Free_Concrete) {
        Add_Concrete_Parameter_Rows(area, 20, 0, Free_Concrete);
    }
}

void Draw_Free_Steel_Page(int area, int /*table*/)
{
    if (Free_Steel) {
        Add_Steel_Parameter_Rows(area, 20, 15, Free_Steel);
    }
}

int Edit_Free_Concrete(CONCRETE_CLASS* concrete)
{
    // The record type is spelled out because it cannot be deduced from a lambda. The lambda
    // captures nothing and so converts to the plain function pointer that Run_Free_Sheet expects.
    return Run_Free_Sheet<CONCRETE_CLASS>(
        concrete, &Free_Concrete, "Freie Definition des Betons", 220, 440, "Betonparameter", Draw_Free_Concrete_Page,
        [](CONCRETE_CLASS* record) { Set_Concrete_Class_Values(record, 3, 0, 2200); });
}

int Edit_Free_Reinforcing_Steel(REBAR_STEEL* steel)
{
    return Run_Free_Sheet<REBAR_STEEL>(steel, &Free_Steel, "Freie Definition des Stahls", 170, 470, "Stahlparameter",
                                       Draw_Free_Steel_Page,
                                       [](REBAR_STEEL* record) { Reset_Reinforcing_Steel(record, 0); });
}

// Returns the height used below the choice row: 0 for a listed grade, 107 with the parameter rows,
// 23 with the link.
int Add_Steel_Grade_Rows(int area, int x, int y, REBAR_STEEL* steel, const GRADE_LIST* list, int* index)
{
    if (Steel_Link_Clicked != 0) {
        // Cleared before the sheet opens, so one click opens it once.
        Steel_Link_Clicked = 0;
        Edit_Free_Reinforcing_Steel(steel);
    }
    Add_Labelled_Choice(x, y, "Stahlgüte", list, index);
    if (Chosen_Id(list, *index) != Steel_Free_Id) {
        return 0;
    }
    if (Material_Parameter_Link_Mode == 0) {
        return Add_Steel_Parameter_Rows(area, x, y, steel);
    }
    Add_Link(x, y + Row, "-> Stahlparameter definieren", &Steel_Link_Clicked);
    return Row;
}

// x is the column of the choice field; labels go 75 px to its left. Returns the height used below
// the choice row.
int Add_Concrete_Grade_Rows(int area, int x, int y, CONCRETE_CLASS* concrete, const GRADE_LIST* list, int* index)
{
    if (Concrete_Link_Clicked != 0) {
        Concrete_Link_Clicked = 0;
        Edit_Free_Concrete(concrete);
    }
    Add_Widget_Grade_Choice(x, y, list, index, &Rows_Active);
    int flags = 0;
    // The flags are needed besides the id, because lightweight and normal grades share ids.
    const int id = Chosen_Id(list, *index, &flags);
    int used = 0;
    if (id == Concrete_Free_Id) {
        if (Material_Parameter_Link_Mode == 0) {
            used = Add_Concrete_Parameter_Rows(area, x - Field_Offset, y - 34, concrete); // density row at y + 23
        } else {
            Add_Link(x - Field_Offset, y + Row, "-> Betonparameter definieren", &Concrete_Link_Clicked);
            used = Row;
        }
    } else if (flags & GRADE_LIGHTWEIGHT) {
        Add_Density_Row(x - Field_Offset, y + Row, concrete);
        used = Row;
    }
    if (list->Alpha_Row) {
        // The row goes below whatever was laid before. For a lightweight grade the density is at y
        // + 23, alpha at y + 46, and 46 is returned; for a normal grade alpha is at y + 23.
        used += Row;
        Add_Parameter_Row(x - Field_Offset, y + used, "║", "c", &concrete->Alpha, 1, 3, nullptr);
    }
    return used;
}

int Add_Concrete_Grade_Choice_Rows(int area, int x, int y, CONCRETE_CLASS* concrete, const GRADE_LIST* list, int* index)
{
    Set_Widget_Text_Colour(BLACK_CI);
    Add_Widget_Shadow_Text(x, y, "Betongüte", &Rows_Active);
    // The shift by Field_Offset is undone inside for the labels, so they line up with this one at
    // x.
    return Add_Concrete_Grade_Rows(area, x + Field_Offset, y, concrete, list, index);
}

// Takes effect the next time the rows are laid, for concrete and steel alike.
void Set_Material_Parameter_Link_Mode(int mode)
{
    Material_Parameter_Link_Mode = mode;
}
