// The items of the fastener fragment, block by block: kind, size, class, wrench size and preload, holes and heads.

#include "report/pictures/gui_colours.h"
#include "report/text/text_records.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "ui/widgets/field_callbacks.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/fastener_fragment_parts.h"
#include "ui/widgets/fragments/material_fragments.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Lays out the input rows for one fastener in a view area and, in the same pass, brings the record
// into a consistent state. Add_Fastener_Fields fills the shared choice lists and then runs the
// blocks from top to bottom; each adds its items at the running y and moves it down. The fields
// work on the record's own members by address, so an edit takes effect in the rows at the next
// pass. Several blocks reset an option that they do not offer, and later blocks read those
// results, so the order of the calls is part of the logic. The mask and the edition decide which
// rows appear.
constexpr int List_Column = 135, Default_Column = 225;
// Offsets in px from the fragment's left edge for the four parts of a number row: label, symbol,
// field and unit.
constexpr int Row_Label = 20, Row_Symbol = 205, Row_Field = 240, Row_Unit = 305;
constexpr int Strength_Field = 180, Strength_Unit = 245;
constexpr int Note_Below = 14, Note_Line = 12;
constexpr double High_Strength_F_ub = 700.1; ///< N/mm²: user strengths above count as a high-strength bolt
// With FASTENER_CARBON_CLASSES the list is cut after this many entries, which works because the
// class index is also the list position. A new class put among the first seven would shift the
// cut.
constexpr int Classes_Carbon = 7;
// Seven characters and the zero; snprintf cuts a longer size or class name.
constexpr int Name_Buffer = 8;

namespace ranges = fastener_field_ranges;

// The change callbacks of the fastener fields, each held within the range that the record's reader accepts.

/// A dimension, strength or elongation.
void Clamp_Dimension(std::intptr_t field)
{
    Clamp_to_Field_Range<ranges::Dimension>(field);
}

/// A strength given with either sign: its absolute value.
void Clamp_Absolute_Dimension(std::intptr_t field)
{
    // The sign goes first, so an entry of −640 reaches the range check as 640 and not as a
    // negative number.
    Make_Absolute(field);
    Clamp_Dimension(field);
}

/// An area in cm².
void Clamp_Area(std::intptr_t field)
{
    // The range is given in the record's units while the field shows cm², so the template converts
    // the limits before it compares. The preload below works the same way with its own factor.
    Clamp_to_Field_Range<ranges::Area, PAGE_UNITS::Record_Times, ranges::Area_Page_per_Record>(field);
}

/// The preload in kN.
void Clamp_Preload_kN(std::intptr_t field)
{
    Clamp_to_Field_Range<ranges::Preload, PAGE_UNITS::Record_Times, ranges::Force_Page_per_Record>(field);
}

// Storage behind the choice lists. The entries point to texts in the name arrays of the same
// structure, so it must outlive the call that adds the lists; a local instance would leave
// dangling pointers.
struct LISTS
{
    // In the order of the list positions, which differs from the size index kept in the record.
    // The classes below are stored by their index directly.
    CHOICE_ENTRY Sizes[Bolt_Size_Count];
    CHOICE_ENTRY Classes[Bolt_Class_Count];
    CHOICE_ENTRY Kinds[Fastener_Kind_Count];
    CHOICE_ENTRY Rivet_Materials[3], Pin_Materials[3], Anchor_Materials[4];
    char Size_Names[Bolt_Size_Count][Name_Buffer];
    char Class_Names[Bolt_Class_Count][Name_Buffer];
    // Two names each for rivets, pins and anchors, in this order; the remaining material entries
    // point to literals.
    char Material_Names[6][40];
};
// One instance serves every call of the fragment: each call writes the names and colours anew for
// its own record.
LISTS Lists;

/// One call of the fragment: the record, the pen, the running y and the flags.
struct LAYOUT
{
    // A reference to the caller's record, so resets made by the blocks reach the caller at once.
    FASTENER& F;
    FRAGMENT_PEN Pen;
    int X = 0, Y = 0;
    // Line is the full step to the next row, Gap the closer step between rows that belong
    // together, such as two lines of radio buttons. The caller's values replace both defaults.
    int Line = 22, Gap = 18;
    int Mask = 0;
    // The caller allows bolts alone: the kind is not offered and is set to bolt.
    bool Forced = false;
    bool Active = true;
    int Blue() const { return Pen.Or_Grey(GUI_Colour_Table.blue); }
    int Brown() const { return Pen.Or_Grey(GUI_Colour_Table.brown_1); }
    void Next_Row() { Y += Line; }
};

// True when at least one of the bits is set, not when all are. The test for a forced bolt relies
// on this, as it passes two flags and either is enough.
bool Has(int mask, int bits)
{
    return (mask & bits) != 0;
}

// Without a loaded block the answer is false, and the classes 4.8, 5.8 and 6.8 are not greyed.
bool Rules_Flag_Set()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr && block->Rules_Flag != 0;
}

// The tests run from the strongest condition to the weakest, and the first that applies decides.
// Grey marks a class as unsuitable here but does not take it out of the list: 10.9 is grey for an
// anchor and black for an ordinary bolt.
int Class_Colour(const LAYOUT& l, int grade)
{
    if (!l.Active) {
        return GUI_Colour_Table.silver;
    }
    const bool high = grade == BOLT_CLASS_8_8 || grade == BOLT_CLASS_10_9;
    if (Has(l.Mask, FASTENER_HIGH_STRENGTH) || l.F.Kind == FASTENER_INJECTION_BOLT) {
        return high ? GUI_Colour_Table.black : GUI_Colour_Table.grey;
    }
    if (l.F.Kind == FASTENER_ANCHOR) {
        // Compares indices, so it needs the classes in rising order up to 8.8. Since this comes
        // before the stainless test, a stainless class of an anchor is grey and not brown.
        return grade <= BOLT_CLASS_8_8 ? GUI_Colour_Table.black : GUI_Colour_Table.grey;
    }
    if (Is_Stainless_Bolt_Class(grade)) {
        return GUI_Colour_Table.brown_1;
    }
    const bool rules_greyed = grade == BOLT_CLASS_4_8 || grade == BOLT_CLASS_5_8 || grade == BOLT_CLASS_6_8;
    return rules_greyed && Rules_Flag_Set() ? GUI_Colour_Table.grey : GUI_Colour_Table.black;
}

// Must run before the blocks, which hand these arrays to the view area. It reads the kind and the
// mask through Class_Colour, so the colours belong to this one call.
void Build_Lists(const LAYOUT& l)
{
    const int plain = l.Active ? GUI_Colour_Table.black : GUI_Colour_Table.silver;
    for (int g = 0; g < Bolt_Class_Count; ++g) {
        std::snprintf(Lists.Class_Names[g], Name_Buffer, "%s", Get_Bolt_Grade_Name(g));
        Lists.Classes[g] = {Class_Colour(l, g), Lists.Class_Names[g]};
    }
    for (int p = 0; p < Bolt_Size_Count; ++p) {
        // The loop counts list positions; the name and the rare-size test need the size index,
        // hence the conversion. Using p for both would put names beside the wrong sizes.
        const int size = Bolt_Size_Index_of_Position(p);
        std::snprintf(Lists.Size_Names[p], Name_Buffer, "%s", Get_Bolt_Size_Name(size));
        const bool rare = size == BOLT_M14 || size == BOLT_M18 || size == BOLT_M22;
        Lists.Sizes[p] = {l.Active ? (rare ? GUI_Colour_Table.grey : GUI_Colour_Table.black) : GUI_Colour_Table.silver,
                          Lists.Size_Names[p]};
    }
    static const char* const Kind_Names[Fastener_Kind_Count] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen",
                                                                "Ankerschraube"};
    for (int k = 0; k < Fastener_Kind_Count; ++k) {
        Lists.Kinds[k] = {plain, Kind_Names[k]};
    }
    // Copies the text into slot i and answers the slot's address, so that the entry points to
    // storage of this file. A slot used twice would change the text of the earlier entry too.
    const auto name = [](int i, const char* text) {
        std::snprintf(Lists.Material_Names[i], sizeof Lists.Material_Names[i], "%s", text);
        return Lists.Material_Names[i];
    };
    Lists.Rivet_Materials[0] = {plain, name(0, Get_Rivet_Steel_Name(0))};
    Lists.Rivet_Materials[1] = {plain, name(1, Get_Rivet_Steel_Name(1))};
    Lists.Pin_Materials[0] = {plain, name(2, Get_Pin_Steel_Name(0))};
    Lists.Pin_Materials[1] = {plain, name(3, Get_Pin_Steel_Name(1))};
    Lists.Anchor_Materials[0] = {plain, name(4, Get_Anchor_Steel_Name(0))};
    Lists.Anchor_Materials[1] = {plain, name(5, Get_Anchor_Steel_Name(1))};
    // "Stahlsorte" stands at position 2 in all three lists, which lets one constant,
    // FASTENER_MATERIAL_PLATE, be compared for rivets, pins and anchors alike.
    for (CHOICE_ENTRY* entry : {&Lists.Rivet_Materials[2], &Lists.Pin_Materials[2], &Lists.Anchor_Materials[2]}) {
        *entry = {plain, "Stahlsorte"};
    }
    Lists.Anchor_Materials[3] = {plain, "Schraubenfestigkeit"};
}

// With the user's own grade the tensile strength decides and the class index is ignored: 800 N/mm²
// counts, 700 does not, as the limit is 700.1. Otherwise the class decides, and the flag adds the
// stainless class 80.
bool Is_High_Strength(const FASTENER& f, bool with_stainless_80)
{
    if (f.User_Grade) {
        return f.F_ub > High_Strength_F_ub;
    }
    return f.Grade_Index == BOLT_CLASS_8_8 || f.Grade_Index == BOLT_CLASS_10_9 ||
           (with_stainless_80 && f.Grade_Index == BOLT_CLASS_STAINLESS_80);
}

bool Is_Small_Size(const FASTENER& f)
{
    constexpr double Largest_Small_Diameter = 10.0; ///< mm: M5 to M10 have no high-strength set
    // A user diameter gets half a millimetre of tolerance: 10.4 is small, 10.5 is not. A table
    // size is judged by its list position, so the first four entries must remain the small sizes.
    return f.User_Size ? f.D < Largest_Small_Diameter + 0.5 : Bolt_Size_List_Position(f.Size_Index) <= 3;
}

/// A labelled row of a number: label, symbol with index, field, unit.
void Value_Row(LAYOUT& l, const char* label, const char* symbol, const char* index, double* value, const char* format,
               const char* unit, int* flag, VIEW_CHANGE_FUNCTION clamp = Clamp_Dimension)
{
    l.Pen.Text(l.X + Row_Label, l.Y, label, l.Pen.Label());
    l.Pen.Symbol(l.X + Row_Symbol, l.Y, symbol, index);
    // The field edits the double in the record itself, and the clamp runs on that address after a
    // change. A row in other units than the record needs its own clamp, as the areas have.
    l.Pen.Number(l.X + Row_Field, l.Y, value, format, flag, clamp, l.Pen.Label());
    l.Pen.Text(l.X + Row_Unit, l.Y, unit, l.Pen.Unit());
    l.Next_Row();
}

void Kind_Block(LAYOUT& l)
{
    // A forced call draws nothing here but still writes the kind, so that a record that came in as
    // a rivet or pin goes through the bolt blocks below.
    if (l.Forced) {
        l.F.Kind = FASTENER_BOLT;
        return;
    }
    l.Pen.Heading(l.X, l.Y, "Verbindungsmittel", l.Pen.Label());
    // The last kind, the anchor, is offered in edition 1 alone. This works by shortening the list,
    // so the anchor has to stay the last entry.
    const int kinds = EC3_NAD_Version == 1 ? Fastener_Kind_Count : Fastener_Kind_Count - 1;
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Kinds, Font_Normal(), 14, kinds, &l.F.Kind,
                                 Take_Enable_Flag(l.Active));
    l.Next_Row();
}

// The rows for a size of the user's own. For an anchor the wrench size and corner measure are
// labelled as those of the nut, and the rows for head height and washer sides are left out.
void User_Size_Rows(LAYOUT& l)
{
    FASTENER& f = l.F;
    int* flag = Take_Enable_Flag(l.Active);
    const bool anchor = f.Kind == FASTENER_ANCHOR;
    Value_Row(l, "Schaftdurchmesser", "d", "", &f.D, "%6.1f", "mm", flag);
    // The symbol is split into two literals because d is a hexadecimal digit: written together,
    // the escape would take it in as a further digit. The same holds for the other symbols written
    // this way. The field has an enable flag of its own, since an oversize hole turns it off while
    // the rows around it stay open.
    Value_Row(l, "Nennlochspiel",
              "\xA3"
              "d",
              "", &f.Clearance, "%6.1f", "mm", Take_Enable_Flag(l.Active && f.Hole_Type != HOLE_OVERSIZE));
    Value_Row(l, "Bruttofläche (Schaft)", "A", "", &f.A, "%6.3f", "cm²", flag, Clamp_Area);
    Value_Row(l, "Spannungsfläche", "A", "s", &f.A_s, "%6.3f", "cm²", flag, Clamp_Area);
    Value_Row(l, anchor ? "Schraubenmutter-Schlüsselweite" : "Schraubenkopf-Schlüsselweite", "d", "s", &f.S, "%6.2f",
              "mm", flag);
    Value_Row(l, anchor ? "Schraubenmutter-Eckenmaß" : "Schraubenkopf-Eckenmaß", "d", "e", &f.E_corner, "%6.2f", "mm",
              flag);
    if (!anchor) {
        Value_Row(l, "Schraubenkopfhöhe", "t", "k", &f.T_k, "%6.1f", "mm", flag);
    }
    Value_Row(l, "Höhe der Mutter", "t", "m", &f.T_m, "%6.1f", "mm", flag);
    Value_Row(l, "Unterlegscheibe-Durchmesser", "d", "p", &f.D_p, "%6.1f", "mm", flag);
    Value_Row(l, "Unterlegscheibe-Blechdicke", "t", "p", &f.T_p, "%6.1f", "mm", flag);
    if (!anchor) {
        l.Pen.Text(l.X + Row_Label, l.Y, "Unterlegscheibe", l.Pen.Label());
        l.Pen.Radio(l.X + 190, l.Y, "einseitig", 1, &f.Washer_Sides, flag);
        l.Pen.Radio(l.X + 270, l.Y, "beidseitig", 2, &f.Washer_Sides, flag);
        l.Next_Row();
    }
}

// The list works with positions and the record with size indices, so a pick object stands between
// them. The pick is taken over first, then the position is derived from the record again and
// shown, and last the record follows what the list shows.
void Size_Block(LAYOUT& l)
{
    if (Has(l.Mask, FASTENER_NO_SIZE)) {
        return;
    }
    FASTENER& f = l.F;
    LIST_PICK& pick = Current_Size_Pick();
    // A negative answer means that nothing was picked. With a size of the user's own a pick is
    // dropped, so the table size in the record stays as it was.
    if (const int picked = Take_List_Pick(pick, &f); picked >= 0 && f.User_Size == 0) {
        f.Size_Index = Bolt_Size_Index_of_Position(picked);
    }
    Show_List_Position(pick, &f, Bolt_Size_List_Position(f.Size_Index));
    l.Pen.Text(l.X, l.Y, "Schraubengröße", l.Pen.Label());
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Sizes, Font_Normal(), 3, Bolt_Size_Count,
                                 &pick.Shown, Take_Enable_Flag(l.Active && f.User_Size == 0));
    // The list puts a position outside its entries to the first one; the record follows it at once.
    pick.Derived = pick.Shown;
    if (f.User_Size == 0) {
        f.Size_Index = Bolt_Size_Index_of_Position(pick.Shown);
    }
    l.Pen.Check_Box(l.X + Default_Column, l.Y, "Vorgabe", &f.User_Size, Take_Enable_Flag(l.Active));
    // The choice of 2 mm clearance appears for M12 and M14 table sizes in normal holes, in edition
    // 1 and for plain bolts; a fitted bolt or a threaded hole rules it out.
    const bool clearance_2mm = EC3_NAD_Version == 1 && f.User_Size == 0 && f.Kind == FASTENER_BOLT && !f.Fitted_Bolt &&
                               !f.Threaded_Hole && f.Hole_Type == HOLE_NORMAL &&
                               (f.Size_Index == BOLT_M12 || f.Size_Index == BOLT_M14);
    if (clearance_2mm) {
        l.Pen.Check_Box(l.X + Row_Unit, l.Y, "Lochspiel 2 mm", &f.Clearance_2mm, Take_Enable_Flag(l.Active));
    }
    l.Next_Row();
    if (f.User_Size == 1) {
        User_Size_Rows(l);
    }
}

// Raises a grade to the high-strength sets. With user values each strength is judged by itself:
// f_yb 355 with f_ub 900 becomes 640 with 900. A table class below 8.8 becomes 8.8 and one beyond
// 10.9, such as a stainless class, becomes 10.9; the clamp relies on the order of the class
// indices.
void Limit_to_High_Strength(FASTENER& f)
{
    constexpr double Lowest_F_yb = 540.1, Lowest_F_ub = 700.1; ///< N/mm²
    constexpr double Class_8_8_F_yb = 640.0, Class_8_8_F_ub = 800.0;
    if (f.User_Grade) {
        if (f.F_yb < Lowest_F_yb) {
            f.F_yb = Class_8_8_F_yb;
        }
        if (f.F_ub < Lowest_F_ub) {
            f.F_ub = Class_8_8_F_ub;
        }
    } else {
        f.Grade_Index = std::clamp(f.Grade_Index, static_cast<int>(BOLT_CLASS_8_8), static_cast<int>(BOLT_CLASS_10_9));
    }
}

void Class_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    // Before the list is added, so that the list already shows the corrected class.
    if (Has(l.Mask, FASTENER_HIGH_STRENGTH)) {
        Limit_to_High_Strength(f);
    }
    l.Pen.Text(l.X, l.Y, "Festigkeitsklasse", l.Pen.Label());
    const int classes = Has(l.Mask, FASTENER_CARBON_CLASSES) ? Classes_Carbon : Bolt_Class_Count;
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Classes, Font_Normal(), 3, classes,
                                 &f.Grade_Index, Take_Enable_Flag(l.Active && f.User_Grade == 0));
    l.Pen.Check_Box(l.X + Default_Column, l.Y, "Vorgabe", &f.User_Grade, Take_Enable_Flag(l.Active));
    if (f.Grade_Index > BOLT_CLASS_10_9) {
        l.Pen.Note(l.X + 295, l.Y, "Edelstahl", l.Brown());
    }
    l.Next_Row();
    if (f.User_Grade == 1) {
        int* flag = Take_Enable_Flag(l.Active);
        // The two strength rows differ in label, index and target only. Their clamp drops a minus
        // sign, whereas the elongation below takes the plain one.
        const auto strength = [&](const char* label, const char* index, double* value) {
            l.Pen.Text(l.X + Row_Label, l.Y, label, l.Pen.Label());
            l.Pen.Symbol(l.X + 145, l.Y, "f", index, 6);
            l.Pen.Number(l.X + Strength_Field, l.Y, value, "%6.1f", flag, Clamp_Absolute_Dimension, l.Pen.Label());
            l.Pen.Text(l.X + Strength_Unit, l.Y, "N/mm²", l.Pen.Unit());
            l.Next_Row();
        };
        strength("char. Streckgrenze", "yb", &f.F_yb);
        strength("char. Zugfestigkeit", "ub", &f.F_ub);
        if (f.Kind == FASTENER_BOLT && Has(l.Mask, FASTENER_ELONGATION)) {
            l.Pen.Text(l.X + Row_Label, l.Y, "Bruchdehnung", l.Pen.Label());
            l.Pen.Symbol(l.X + 145, l.Y, "\xBE", "ub", 6);
            l.Pen.Number(l.X + Strength_Field, l.Y, &f.Elongation, "%6.1f", flag, Clamp_Dimension, l.Pen.Label());
            l.Pen.Text(l.X + Strength_Unit, l.Y, "%", l.Pen.Unit());
            l.Next_Row();
        }
    }
    // The plate part of the record is used for other values depending on the kind: Plate.L holds
    // the resin strength here, Plate.T the hole diameter of rivets and pins, and Plate.B the pin
    // diameter. Code that reads these members must look at the kind first.
    if (f.Kind == FASTENER_INJECTION_BOLT) {
        l.Pen.Text(l.X + Row_Label, l.Y, "Festigkeit des Injektionsharzes", l.Pen.Label());
        l.Pen.Symbol(l.X + 225, l.Y, "f", "b,resin", 6);
        l.Pen.Number(l.X + 260, l.Y, &f.Plate.L, "%6.1f", Take_Enable_Flag(l.Active), Clamp_Absolute_Dimension,
                     l.Pen.Label());
        l.Pen.Text(l.X + 325, l.Y, "N/mm²", l.Pen.Unit());
        l.Next_Row();
    }
}

/// The note on a large wrench size: which set it is and how it is preloaded.
void High_Strength_Note(LAYOUT& l, int x, int y)
{
    FASTENER& f = l.F;
    if (f.User_Grade) {
        // The blanks after the f leave room for the index "ub", which the next call draws 4 px to
        // the right and 2 px lower. Changing the text or its start means moving the index too.
        l.Pen.Note(x, y, "f     > 700 N/mm²: HV-Schraube", l.Blue());
        l.Pen.Note(x + 4, y + 2, "ub", l.Blue());
    } else {
        l.Pen.Note(x, y,
                   f.Grade_Index == BOLT_CLASS_STAINLESS_80 ? "Edelstahl A80: HV-Schraube"
                                                            : "FK 8.8 oder 10.9: HV-Schraube",
                   l.Blue());
    }
}

/// The notes of a large wrench size from y down; answers how many lines they take.
int Preload_Notes(LAYOUT& l, int x, int y)
{
    // The caller multiplies the answer by the line height to keep the next row clear, so the count
    // must match the lines drawn: 2 when the second line about the preload appears, otherwise 1.
    FASTENER& f = l.F;
    if (!Is_High_Strength(f, true)) {
        l.Pen.Note(x + 20, y, "vorgespannt", l.Blue());
        return 1;
    }
    High_Strength_Note(l, x, y);
    if (f.Hole_Type == HOLE_NORMAL && !f.Countersunk) {
        // Slip_Resistant and Hole_Type are read here before Slip_Block and Hole_Block settle them
        // in this pass, so the note shows the state with which the pass began.
        const bool controlled = f.Slip_Resistant && !Has(l.Mask, FASTENER_NO_SLIP);
        l.Pen.Note(x, y + Note_Line, controlled ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt", l.Blue());
        return 2;
    }
    return 1;
}

// Offers the slip-resistant connection for preloaded bolts of the table classes 8.8 and 10.9. It
// needs Preloadable as the calling block leaves it, so it has to run after that has been set.
void Slip_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    const bool offered = f.Preloadable == 1 && !f.User_Grade &&
                         (f.Grade_Index == BOLT_CLASS_8_8 || f.Grade_Index == BOLT_CLASS_10_9) &&
                         !Has(l.Mask, FASTENER_NO_SLIP);
    if (!offered) {
        // Clearing the flag keeps a connection from staying slip-resistant unseen after the class
        // or the wrench size has changed.
        f.Slip_Resistant = 0;
        return;
    }
    l.Pen.Check_Box(l.X + Row_Label, l.Y, "gleitfeste Verbindung", &f.Slip_Resistant, Take_Enable_Flag(l.Active));
    if (!f.Slip_Resistant) {
        l.Next_Row();
    } else {
        // The closer step is used where the fitted-bolt row can stand above; without that row, or
        // with a user size, the full step is taken.
        l.Y += Has(l.Mask, FASTENER_NO_FITTED) || f.User_Size ? l.Line : l.Gap;
        l.Pen.Text(l.X + Row_Label, l.Y, "Vorspannkraft je Schraube", l.Pen.Label());
        l.Pen.Symbol(l.X + 190, l.Y, "F", "p,C");
        l.Pen.Number(l.X + Default_Column, l.Y, &f.F_pC, "%6.1f", Take_Enable_Flag(l.Active), Clamp_Preload_kN,
                     l.Pen.Label());
        l.Pen.Text(l.X + 290, l.Y, "kN", l.Pen.Unit());
        l.Pen.Note(l.X + Row_Symbol, l.Y + Note_Below, "= 0: volle Vorspannung", l.Blue());
        // The note hangs 14 px below the field, so with a line of 22 the next row starts 36 px
        // further down.
        l.Y += l.Line + Note_Below;
    }
}

// Settles Preloadable and Fitted_Bolt and then runs Slip_Block, which depends on the first.
// Injection bolts and anchors get no wrench choice: Preloadable stays as the record has it, and
// the fitted bolt is cleared.
void Wrench_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    if (f.Kind == FASTENER_INJECTION_BOLT || f.Kind == FASTENER_ANCHOR) {
        f.Fitted_Bolt = 0;
        Slip_Block(l);
        return;
    }
    const int second_radio = l.X + (l.Forced ? 190 : Default_Column);
    // The notes below the wrench row reach into the next row by their second line: a fitted-bolt row there keeps
    // left of them, any other row goes below them.
    int fitted_shift = 0, notes_shift = 0;
    // Small sizes come first, so an M8 is not preloaded even where the mask asks for high-strength
    // sets.
    if (Is_Small_Size(f) || Has(l.Mask, FASTENER_NO_PRELOAD)) {
        f.Preloadable = 0;
    } else if (Has(l.Mask, FASTENER_HIGH_STRENGTH)) {
        // Only high-strength sets: no wrench-size choice, the notes of a large wrench size at this row.
        f.Preloadable = 1;
        if (Is_High_Strength(f, true)) {
            Preload_Notes(l, second_radio - 20, l.Y);
            fitted_shift = Note_Line;
        }
        l.Y += l.Line;
    } else {
        int* flag = Take_Enable_Flag(l.Active);
        l.Pen.Radio(l.X + Row_Label, l.Y, "normale Schlüsselweite", 0, &f.Preloadable, flag);
        l.Pen.Radio(second_radio, l.Y, "große Schlüsselweite", 1, &f.Preloadable, flag);
        if (f.Preloadable == 0) {
            l.Pen.Note(l.X + Row_Label, l.Y + Note_Below, "nicht vorgespannt", l.Blue());
            fitted_shift = Note_Line;
        } else {
            // One note line gives 12 px and two give 24. A fitted-bolt row moves down by 12 only,
            // because it fits to the left of the second line.
            notes_shift = Note_Line * Preload_Notes(l, second_radio - 20, l.Y + Note_Below);
            fitted_shift = Note_Line;
        }
        l.Next_Row();
    }
    // A stainless table class rules out the fitted bolt, but a user grade lifts this, since the
    // class index then no longer describes the bolt.
    const bool fitted_offered =
        !Has(l.Mask, FASTENER_NO_FITTED) && !f.User_Size && !(Is_Stainless_Bolt_Class(f.Grade_Index) && !f.User_Grade);
    if (fitted_offered) {
        l.Y += fitted_shift;
        l.Pen.Check_Box(l.X + Row_Label, l.Y, "Passschraube", &f.Fitted_Bolt, Take_Enable_Flag(l.Active));
        l.Next_Row();
    } else {
        f.Fitted_Bolt = 0;
        // Without the fitted row the larger shift counts: two note lines give max(12, 24) = 24 px,
        // so the next row clears both.
        l.Y += std::max(fitted_shift, notes_shift);
    }
    Slip_Block(l);
}

/// The bolt's values that the fastener check refuses, said beside the class list (a class not allowed, or too weak
/// for the size of a stainless bolt) and beside the user's tensile strength.
void Say_Refusals(const LAYOUT& l)
{
    // The messages are tied to their fields by the address of the value, so this runs after
    // Class_Block has added them. If both reasons apply to the class, the one about the class
    // itself is said and the one about the stainless size is left out.
    const FASTENER_REFUSALS refused = Refused_Fastener_Values(l.F);
    Say_Refused_Value(l.Pen.Area, &l.F.Grade_Index, refused.Grade.empty() ? refused.Stainless_Size : refused.Grade);
    Say_Refused_Value(l.Pen.Area, &l.F.F_ub, refused.Strength);
}

// Takes the place of Wrench_Block when the caller wants no wrench choice: the grade alone decides
// whether the bolt is preloadable, and slip resistance and fitted bolt are cleared. It does not
// test for small sizes.
void Compact_Marking(LAYOUT& l)
{
    FASTENER& f = l.F;
    if (!Has(l.Mask, FASTENER_NO_PRELOAD) && Is_High_Strength(f, true)) {
        // Class_Block has already moved y on by a full line; going back by line less gap, 4 px for
        // 22 and 18, sets the note closer to the class row. The running y itself does not change.
        High_Strength_Note(l, l.X + (f.User_Grade ? 175 : 130), l.Y - (l.Line - l.Gap));
        f.Preloadable = 1;
    } else {
        f.Preloadable = 0;
    }
    f.Slip_Resistant = 0;
    f.Fitted_Bolt = 0;
}

// Offers the hole types where a choice exists. Countersunk and Threaded_Hole are read as they
// stand from before, because their own blocks come later in the pass.
void Hole_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    const bool shown =
        (!l.Forced || Has(l.Mask, FASTENER_HOLE_TYPES)) && !f.Fitted_Bolt && !f.Countersunk && !f.Threaded_Hole;
    if (!shown) {
        // A fitted, countersunk or threaded bolt goes back to the normal hole, so no earlier slot
        // or oversize hole stays in the record without a visible choice.
        f.Hole_Type = HOLE_NORMAL;
        return;
    }
    int* flag = Take_Enable_Flag(l.Active);
    l.Pen.Radio(l.X + Row_Label, l.Y, "normales Lochspiel", HOLE_NORMAL, &f.Hole_Type, flag);
    l.Pen.Radio(l.X + Default_Column, l.Y, "übergroßes Loch", HOLE_OVERSIZE, &f.Hole_Type, flag);
    if (f.Kind != FASTENER_BOLT) {
        l.Next_Row();
    } else {
        // The slotted holes follow as rows of the same choice, each after the extra gap.
        l.Y += l.Gap;
        // Edition 0 without slip resistance offers one pair of slots, named by direction on the
        // page. The same two hole types carry names relative to the force in the other branch,
        // which adds the long slots.
        if (EC3_NAD_Version == 0 && !f.Slip_Resistant) {
            l.Pen.Radio(l.X + Row_Label, l.Y, "Langloch horizontal", HOLE_SHORT_SLOT_ACROSS, &f.Hole_Type, flag);
            l.Pen.Radio(l.X + Default_Column, l.Y, "Langloch vertikal", HOLE_SHORT_SLOT_ALONG, &f.Hole_Type, flag);
            l.Next_Row();
        } else {
            l.Pen.Radio(l.X + Row_Label, l.Y, "kurzes Langloch \x87 Kraftrichtg.", HOLE_SHORT_SLOT_ACROSS, &f.Hole_Type,
                        flag);
            l.Pen.Radio(l.X + Default_Column, l.Y, "kurzes Langloch \x86 Kraftrichtg.", HOLE_SHORT_SLOT_ALONG,
                        &f.Hole_Type, flag);
            l.Y += l.Gap;
            l.Pen.Radio(l.X + Row_Label, l.Y, "großes Langloch \x87 Kraftrichtg.", HOLE_LONG_SLOT_ACROSS, &f.Hole_Type,
                        flag);
            l.Pen.Radio(l.X + Default_Column, l.Y, "großes Langloch \x86 Kraftrichtg.", HOLE_LONG_SLOT_ALONG,
                        &f.Hole_Type, flag);
            l.Next_Row();
        }
    }
    // The tables give the clearances of standard sizes in the 2025 edition.
    int* field = Take_Enable_Flag(l.Active && !(EC3_NAD_Version == 1 && f.User_Size == 0));
    // Hole_Extra has two meanings: the clearance of an oversize hole and the length of a slot. The
    // second test takes every type above HOLE_OVERSIZE as a slot, so new hole types must respect
    // that order.
    if (f.Hole_Type == HOLE_OVERSIZE) {
        Value_Row(l, "großes Lochspiel",
                  "\xA3"
                  "d",
                  "groß", &f.Hole_Extra, "%6.1f", "mm", field);
    } else if (f.Hole_Type > HOLE_OVERSIZE) {
        Value_Row(l, "Lochlänge", "d", "lang", &f.Hole_Extra, "%6.1f", "mm", field);
    }
}

// The early exits differ: for a stainless table class in edition 0 the row is left out and the
// record untouched, while the mask that forbids countersinking also clears the flag. A preloadable
// bolt gets no row either, so this has to run after the wrench block.
void Countersunk_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    const bool stainless = Is_Stainless_Bolt_Class(f.Grade_Index) && !f.User_Grade;
    if (EC3_NAD_Version == 0 && stainless) {
        return;
    }
    if (Has(l.Mask, FASTENER_FORCE_BOLT_NO_SINK)) {
        f.Countersunk = 0;
    }
    if (f.Preloadable == 1 || Has(l.Mask, FASTENER_FORCE_BOLT_NO_SINK)) {
        return;
    }
    // In edition 1 a stainless table class still shows the box, but disabled.
    l.Pen.Check_Box(l.X + Row_Label, l.Y, "Senkschraube", &f.Countersunk, Take_Enable_Flag(l.Active && !stainless));
    if (f.Countersunk) {
        int* flag = Take_Enable_Flag(l.Active);
        l.Pen.Symbol(l.X + Row_Symbol, l.Y, "t", "k,s");
        l.Pen.Number(l.X + Row_Field, l.Y, &f.T_ks, EC3_NAD_Version == 1 ? "%6.1f" : "%5.1f", flag, Clamp_Dimension,
                     l.Pen.Label());
        l.Pen.Text(l.X + Row_Unit, l.Y, "mm", l.Pen.Unit());
        l.Pen.Note(l.X + Row_Symbol, l.Y + Note_Below, "Senkung des Kopfes", l.Brown());
        l.Y += Note_Below;
        // The second sink, that of the nut, is offered in edition 0 for a free bolt without a
        // threaded hole. In every other countersunk case it is set to 0, so that no old depth
        // remains in the record.
        if (EC3_NAD_Version == 0 && !Has(l.Mask, FASTENER_FORCE_BOLT) && !f.Threaded_Hole) {
            l.Next_Row();
            l.Pen.Symbol(l.X + Row_Symbol, l.Y, "t", "m,s");
            l.Pen.Number(l.X + Row_Field, l.Y, &f.T_ms, "%5.1f", flag, Clamp_Dimension, l.Pen.Label());
            l.Pen.Text(l.X + Row_Unit, l.Y, "mm", l.Pen.Unit());
            l.Pen.Note(l.X + Row_Symbol, l.Y + Note_Below, "Senkung der Mutter", l.Brown());
            l.Y += Note_Below;
        } else {
            f.T_ms = 0.0;
        }
    }
    l.Next_Row();
}

// Moves y by the height of the note only; the caller still has to go on to the next row.
void Thread_Length_Field(LAYOUT& l, int* flag)
{
    l.Pen.Symbol(l.X + Row_Symbol, l.Y,
                 "\xA3"
                 "e",
                 "");
    l.Pen.Number(l.X + Row_Field, l.Y, &l.F.Thread_Length, "%6.1f", flag, Clamp_Dimension, l.Pen.Label());
    l.Pen.Text(l.X + Row_Unit, l.Y, "mm", l.Pen.Unit());
    l.Pen.Note(l.X + Row_Symbol, l.Y + Note_Below, "Einschraubtiefe", l.Brown());
    l.Y += Note_Below;
}

void Tapped_Hole_Block(LAYOUT& l)
{
    FASTENER& f = l.F;
    // An anchor has no box for the threaded hole: its heading is drawn in any case, and the depth
    // field when the record has the flag set.
    if (f.Kind == FASTENER_ANCHOR) {
        l.Pen.Text(l.X, l.Y, "Einbindetiefe", l.Pen.Label());
        if (f.Threaded_Hole) {
            Thread_Length_Field(l, Take_Enable_Flag(l.Active));
        }
        l.Next_Row();
        return;
    }
    if (l.Forced) {
        // A forced call clears the flag, whereas a stainless table class below merely skips the
        // row and leaves the flag alone.
        f.Threaded_Hole = 0;
        return;
    }
    if (f.Grade_Index > BOLT_CLASS_10_9 && !f.User_Grade) {
        return;
    }
    // Disabled for a fitted bolt, the counterpart of the hole block, which offers no hole type to
    // either.
    l.Pen.Check_Box(l.X + Row_Label, l.Y, "Bohrloch mit Gewinde", &f.Threaded_Hole,
                    Take_Enable_Flag(l.Active && !f.Fitted_Bolt));
    if (f.Threaded_Hole) {
        Thread_Length_Field(l, Take_Enable_Flag(l.Active));
    }
    l.Next_Row();
}

/// "Stahlsorte" of rivets, pins and anchors: the steel of the embedded plate.
void Plate_Steel_Rows(LAYOUT& l)
{
    int y = l.Y;
    // Edits the steel in the record's plate part and carries the row position through a local y,
    // which is then put back into the layout.
    Add_Steel_Grade_Fields(&l.F.Plate.Material, l.Pen.Area, l.X + Row_Label, &y, l.Line, l.Gap, 0, l.Active,
                           l.Pen.Label_Colour, 0);
    l.Y = y;
}

// Rivets bypass the size and class blocks, so everything they need is asked here: the material,
// the hole diameter and, in edition 1, the countersunk head.
void Rivet_Rows(LAYOUT& l)
{
    FASTENER& f = l.F;
    int* flag = Take_Enable_Flag(l.Active);
    l.Pen.Text(l.X, l.Y, "Nietwerkstoff", l.Pen.Label());
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Rivet_Materials, Font_Normal(), 7, 3,
                                 &f.Material_Index, flag);
    // The reference to the national annex belongs to the listed materials; with "Stahlsorte" the
    // steel rows take its place.
    if (f.Material_Index < FASTENER_MATERIAL_PLATE) {
        l.Pen.Text(l.X + Default_Column, l.Y, "s. NA-DE", l.Pen.Label());
    }
    l.Next_Row();
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Plate_Steel_Rows(l);
    }
    Value_Row(l, "Nietlochdurchmesser", "d", "0", &f.Plate.T, "%6.1f", "mm", flag);
    if (EC3_NAD_Version == 1) {
        l.Pen.Check_Box(l.X + Row_Label, l.Y, "Senkniet", &f.Countersunk, flag);
        if (f.Countersunk) {
            l.Pen.Symbol(l.X + Row_Symbol, l.Y, "t", "k,s");
            l.Pen.Number(l.X + Row_Field, l.Y, &f.T_ks, "%5.1f", flag, Clamp_Dimension, l.Pen.Label());
            l.Pen.Text(l.X + Row_Unit, l.Y, "mm", l.Pen.Unit());
            l.Pen.Note(l.X + Row_Symbol, l.Y + Note_Below, "Senkung der Köpfe", l.Brown());
            l.Y += Note_Below;
        }
        l.Next_Row();
    }
}

// Built like the rivet rows, but with a diameter for the pin as well as for its hole; the two are
// independent entries and are not compared here.
void Pin_Rows(LAYOUT& l)
{
    FASTENER& f = l.F;
    int* flag = Take_Enable_Flag(l.Active);
    l.Pen.Text(l.X, l.Y, "Bolzenwerkstoff", l.Pen.Label());
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Pin_Materials, Font_Normal(), 22, 3,
                                 &f.Material_Index, flag);
    if (f.Material_Index < FASTENER_MATERIAL_PLATE) {
        l.Pen.Text(l.X + 355, l.Y, "s. NA-DE", l.Pen.Label());
    }
    l.Next_Row();
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Plate_Steel_Rows(l);
    }
    Value_Row(l, "Bolzendurchmesser", "d", "", &f.Plate.B, "%6.1f", "mm", flag);
    Value_Row(l, "Bolzenlochdurchmesser", "d", "0", &f.Plate.T, "%6.1f", "mm", flag);
    l.Pen.Check_Box(l.X + Row_Label, l.Y, "Bolzen austauschbar", &f.Replaceable, flag);
    l.Next_Row();
}

void Anchor_Head_Rows(LAYOUT& l)
{
    FASTENER& f = l.F;
    int* flag = Take_Enable_Flag(l.Active);
    l.Pen.Text(l.X, l.Y, "Verankerung mit", l.Pen.Label());
    l.Pen.Radio(l.X + List_Column, l.Y, "Gewindestange/Rippenstahl", 0, &f.Anchor_Head_Plate, flag);
    // The question about suitability tests belongs to threaded or ribbed bars. With an anchor
    // plate it is not shown, and the stored answer stays.
    if (f.Anchor_Head_Plate == 0) {
        l.Pen.Check_Box(l.X + 335, l.Y, "mit Eignungsprüfungen", &f.Anchor_Tested, flag);
    }
    l.Y += l.Gap;
    l.Pen.Radio(l.X + List_Column, l.Y, "Ankerplatte/Kopfbolzen", 1, &f.Anchor_Head_Plate, flag);
    l.Next_Row();
    if (f.Anchor_Head_Plate == 1) {
        const auto row = [&](const char* label, const char* index, double* value) {
            l.Pen.Text(l.X + 285, l.Y, label, l.Pen.Label());
            l.Pen.Symbol(l.X + 365, l.Y, label[0] == 'D' ? "d" : "t", index);
            l.Pen.Number(l.X + 390, l.Y, value, "%6.1f", flag, Clamp_Dimension, l.Pen.Label());
            l.Pen.Text(l.X + 455, l.Y, "mm", l.Pen.Unit());
            l.Next_Row();
        };
        row("Durchmesser", "h", &f.Anchor_Plate_Diameter);
        row("Dicke", "h", &f.Anchor_Plate_Thickness);
    }
    constexpr int Extra_Space = 5;
    l.Y += Extra_Space;
}

/// "Ankerwerkstoff": answers whether the class block follows.
bool Anchor_Material_Rows(LAYOUT& l)
{
    FASTENER& f = l.F;
    l.Pen.Text(l.X, l.Y, "Ankerwerkstoff", l.Pen.Label());
    Add_Choice_List_to_View_Area(l.Pen.Area, l.X + List_Column, l.Y, Lists.Anchor_Materials, Font_Normal(), 14, 4,
                                 &f.Material_Index, Take_Enable_Flag(l.Active));
    l.Next_Row();
    if (f.Material_Index == FASTENER_MATERIAL_PLATE) {
        Plate_Steel_Rows(l);
    }
    // True for "Schraubenfestigkeit", the last entry, where a bolt class describes the anchor.
    // With a listed material or a steel grade the class rows would be a second, conflicting source
    // of strength.
    return f.Material_Index >= FASTENER_MATERIAL_BOLT_CLASS;
}

} // namespace

// `fastener` and `y` must not be null, as both are used without a test. On return y is the end of
// the rows or the old value, whichever is lower on the page, so a caller can chain fragments.
void Add_Fastener_Fields(FASTENER* fastener, int area, int x, int* y, int line_height, int gap, int unused, int active,
                         int mask, int wrench_switch)
{
    (void)unused;
    // Filled in the order in which the members are declared, so moving a member of LAYOUT would
    // change what these values mean. Forced and Active follow by name.
    LAYOUT l{*fastener, FRAGMENT_PEN::For(area, active, GUI_Colour_Table.black), x, *y, line_height, gap, mask};
    l.Forced = Has(mask, FASTENER_FORCE_BOLT | FASTENER_FORCE_BOLT_NO_SINK);
    l.Active = active != 0;
    Take_Enable_Flag(l.Active);
    Build_Lists(l);
    Kind_Block(l);
    FASTENER& f = *fastener;
    // Read after Kind_Block, which may just have set the kind to bolt.
    if (f.Kind == FASTENER_RIVET || f.Kind == FASTENER_PIN) {
        f.Kind == FASTENER_RIVET ? Rivet_Rows(l) : Pin_Rows(l);
    } else {
        if (f.Kind == FASTENER_ANCHOR) {
            Anchor_Head_Rows(l);
        }
        Size_Block(l);
        // The order of the two conditions matters: Anchor_Material_Rows draws rows as well as
        // answering, and the short circuit keeps it from running for other kinds, which go
        // straight to the class rows.
        if (f.Kind != FASTENER_ANCHOR || Anchor_Material_Rows(l)) {
            Class_Block(l);
            Say_Refusals(l);
        }
        // Either branch settles Preloadable, Slip_Resistant and Fitted_Bolt for the blocks below,
        // so it must stay ahead of the hole and countersink rows.
        if (wrench_switch == 1) {
            Wrench_Block(l);
        } else {
            Compact_Marking(l);
        }
        if (f.Fitted_Bolt) {
            f.Hole_Type = HOLE_NORMAL;
        }
        if (f.Kind == FASTENER_BOLT || f.Kind == FASTENER_INJECTION_BOLT || f.Kind == FASTENER_ANCHOR) {
            Hole_Block(l);
        }
        if (f.Kind == FASTENER_BOLT) {
            Countersunk_Block(l);
        }
        if (f.Kind == FASTENER_BOLT || f.Kind == FASTENER_ANCHOR) {
            Tapped_Hole_Block(l);
        }
    }
    Take_Enable_Flag(l.Active);
    Advance_Fastener_Fields_Slot();
    *y = std::max(*y, l.Y);
}
