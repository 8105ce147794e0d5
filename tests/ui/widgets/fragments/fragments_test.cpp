// The sheet fragments of partial factors, plates, materials, fasteners and welds: what they show for a mask, how
// they correct their record, and how a pick in a list reaches the record it was shown for, and no other.

#include "../../pages/end_plate/page_fixture.h"
#include "connections/welds/weld.h"
#include "report/pictures/gui_colours.h"
#include "report/text/text_records.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_grades.h"
#include "ui/widgets/fragments/fastener_fragment.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/fragments/weld_fragment.h"

#include <cmath>
#include <functional>

namespace {

// Lays single sheet fragments into a cleared view area and checks three things: the items they
// produce, the y they hand back, and the corrections they make to the record behind them. Laying
// is itself the step under test, since a fragment both shows its record and repairs values its
// mask does not offer. A pick in a list is simulated by writing the list's int, and it takes
// effect only when the fragment is laid again. Tests that change the global edition put the saved
// value back at their end.
class FRAGMENTS : public END_PLATE_PAGE_TEST
{
  protected:
    /// Lays one fragment at (20, 40) as a page would; answers the y it handed back.
    int Lay(const std::function<void(int* y)>& fragment)
    {
        // The old items go first, so a search after this call finds only what the new fragment
        // laid. Item pointers kept from an earlier call must not be used after it.
        Clear_View_Area(Area);
        Reset_Widget_States();
        int y = 40;
        fragment(&y);
        Refresh_View_Area(Area);
        return y;
    }
    // The slot tells which set of list state the fragment uses; tests that lay the same bolt again
    // pass the same slot, so that a pending pick can be found.
    int Lay_Fastener(FASTENER* f, int slot = 0)
    {
        Set_Fastener_Fields_Slot(slot);
        return Lay([&](int* y) { Add_Fastener_Fields(f, Area, 20, y, Row, Half, 0, 1, FASTENER_FIELDS_END_PLATE, 1); });
    }
    /// The user's pick in a choice list: the list writes the chosen entry into its int.
    void Pick(const int* list_value, int entry)
    {
        // The list is recognised by the address of its int, not by its text, so two lists with
        // equal entries stay apart.
        for (VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_CHOICE_LIST && item.Value == list_value) {
                *item.Value = entry;
                return;
            }
        }
        FAIL() << "no such list";
    }
    // Recognises the size list by its first entry, M5, and hands back the address of its int; null
    // if no such list was laid, which Pick then reports as a failure.
    const int* Size_List() const
    {
        for (const VIEW_AREA_ITEM& item : View_Area(Area)->Items) {
            if (item.Kind == VIEW_CHOICE_LIST && item.Entries != nullptr && std::string(item.Entries[0].Text) == "M5") {
                return item.Value;
            }
        }
        return nullptr;
    }
};

TEST_F(FRAGMENTS, TheEndPlateBoltHasNoKindHoleTappedHoleOrSlipOption)
{
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    // Starts from four settings that the end plate mask does not offer; one pass of the fragment
    // has to bring them all back to plain values.
    bolt.Kind = FASTENER_PIN;
    bolt.Hole_Type = HOLE_OVERSIZE;
    bolt.Threaded_Hole = 1;
    bolt.Slip_Resistant = 1;
    Fastener_to_Sheet_Units(&bolt);
    Lay_Fastener(&bolt);
    Screenshot("fastener_fragment");
    EXPECT_EQ(bolt.Kind, FASTENER_BOLT);
    EXPECT_EQ(bolt.Hole_Type, HOLE_NORMAL);
    EXPECT_EQ(bolt.Threaded_Hole, 0);
    EXPECT_EQ(bolt.Slip_Resistant, 0);
    EXPECT_EQ(Find_Text("Verbindungsmittel"), nullptr);
    EXPECT_EQ(Find_Text("gleitfeste Verbindung"), nullptr);
    EXPECT_NE(Find_Text("große Schlüsselweite"), nullptr);
    // An M10 is never preloadable and offers no wrench size.
    bolt.Size_Index = BOLT_M10;
    // Set by hand against the size, to see that laying the fragment clears it again.
    bolt.Preloadable = 1;
    Lay_Fastener(&bolt);
    EXPECT_EQ(bolt.Preloadable, 0);
    EXPECT_EQ(Find_Text("große Schlüsselweite"), nullptr);
}

TEST_F(FRAGMENTS, StainlessClassesHideTheFittedBoltAndClass80IsNoSlipResistantSet)
{
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    bolt.Grade_Index = BOLT_CLASS_STAINLESS_80;
    bolt.Preloadable = 1;
    Fastener_to_Sheet_Units(&bolt);
    Lay_Fastener(&bolt);
    EXPECT_EQ(Find_Text("Passschraube"), nullptr);
    EXPECT_NE(Find_Text("Edelstahl A80: HV-Schraube"), nullptr);
    EXPECT_EQ(Find_Text("gleitfeste Verbindung"), nullptr);
}

// Only high-strength sets (mask 0x8): no wrench-size choice, and both notes of a large wrench size at the row,
// the kind of preload included. The hole types: the slotted holes follow the first row as rows of one choice,
// each after the extra gap (Half), not a whole line (Row).
TEST_F(FRAGMENTS, AHighStrengthOnlyBoltNotesItsPreloadAndTheHoleRowsFollowAtTheGap)
{
    // The edition is global and decides what the fragments offer, so it is kept for the tests that
    // follow.
    const int saved_edition = EC3_NAD_Version;
    EC3_NAD_Version = 1;
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    Fastener_to_Sheet_Units(&bolt);
    Set_Fastener_Fields_Slot(0);
    Lay([&](int* y) {
        Add_Fastener_Fields(&bolt, Area, 20, y, Row, Half, 0, 1,
                            FASTENER_FORCE_BOLT | FASTENER_HIGH_STRENGTH | FASTENER_HOLE_TYPES, 1);
    });
    // With high-strength sets as the only offer there is nothing to choose, so the bolt has to
    // come out as preloadable.
    EXPECT_EQ(bolt.Preloadable, 1);
    EXPECT_EQ(Find_Text("große Schlüsselweite"), nullptr);
    EXPECT_NE(Find_Text("FK 8.8 oder 10.9: HV-Schraube"), nullptr);
    EXPECT_NE(Find_Text("planmäßig vorgespannt"), nullptr);
    // The search is narrowed to radio buttons, since the row positions compared below must be
    // those of the buttons themselves.
    const VIEW_AREA_ITEM* normal = Find_Text("normales Lochspiel", VIEW_RADIO_BUTTON);
    const VIEW_AREA_ITEM* short_slot = Find_Text("kurzes Langloch \x87 Kraftrichtg.", VIEW_RADIO_BUTTON);
    const VIEW_AREA_ITEM* long_slot = Find_Text("großes Langloch \x87 Kraftrichtg.", VIEW_RADIO_BUTTON);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(short_slot, nullptr);
    ASSERT_NE(long_slot, nullptr);
    EXPECT_EQ(short_slot->Y1 - normal->Y1, Half);
    EXPECT_EQ(long_slot->Y1 - short_slot->Y1, Half);
    EC3_NAD_Version = saved_edition;
}

TEST_F(FRAGMENTS, ASizePickReachesTheShownBoltOnlyAndKeepsTheTableOrder)
{
    FASTENER a, b;
    Reset_Fastener_to_Defaults(&a);
    Reset_Fastener_to_Defaults(&b);
    // A size other than the ones picked for the first bolt, so that a pick leaking across would
    // show.
    b.Size_Index = BOLT_M24;
    Lay_Fastener(&a, 3);
    Pick(Size_List(), 5); // M14, the twelfth row of the bolt tables
    // The pick so far stands only in the list's int; this second pass carries it into the bolt.
    Lay_Fastener(&a, 3);
    EXPECT_EQ(a.Size_Index, BOLT_M14);
    Pick(Size_List(), 6); // M16
    Lay_Fastener(&a, 3);
    EXPECT_EQ(a.Size_Index, BOLT_M16);
    // A pick that was never taken (a sheet cancelled, a bolt removed) does not reach the next bolt in the slot.
    Pick(Size_List(), 0);
    // Same slot, other record: the fragment must notice the change of bolt and drop the pending
    // entry 0, which would otherwise turn the M24 into an M5.
    Lay_Fastener(&b, 3);
    EXPECT_EQ(b.Size_Index, BOLT_M24);
    // List position and table index differ, so the two conversions must undo each other.
    EXPECT_EQ(Bolt_Size_Index_of_Position(Bolt_Size_List_Position(BOLT_M18)), BOLT_M18);
}

TEST_F(FRAGMENTS, FastenerSheetUnitsAreSquareCentimetresKilonewtonsAndTheSlotLength)
{
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    bolt.Hole_Type = HOLE_SHORT_SLOT_ACROSS;
    // Kept before the conversion, which overwrites Hole_Extra with the sum of diameter and extra.
    const double d = bolt.D, extra = bolt.Hole_Extra;
    Fastener_to_Sheet_Units(&bolt);
    EXPECT_DOUBLE_EQ(bolt.Hole_Extra, d + extra);
    bolt.A = 2.45;
    bolt.A_s = 1.57;
    bolt.F_pC = 160.0;
    bolt.User_Size = 1;
    Fastener_from_Sheet_Units(&bolt);
    // Back from cm² to mm² is a factor of 100, so 2.45 becomes 245; the preload goes from kN to N
    // by 1000.
    EXPECT_DOUBLE_EQ(bolt.A, 245.0);
    EXPECT_DOUBLE_EQ(bolt.A_s, 157.0);
    EXPECT_DOUBLE_EQ(bolt.F_pC, 160000.0);
}

TEST_F(FRAGMENTS, TheEndPlateWeldIsFilletOrButtOfFullLengthAtRightAngles)
{
    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    // A butt weld with an angle and a length that the end plate does not offer; the pass must
    // replace both.
    weld.Kind = WELD_BUTT;
    weld.Full_Penetration = 1;
    weld.Opening_Angle = 45.0;
    weld.Length = 130.0;
    Lay([&](int* y) { Add_Weld_Fields(&weld, Area, 20, y, Row, Half, 0, 1, WELD_FIELDS_END_PLATE, nullptr); });
    Screenshot("weld_fragment");
    // A full penetration butt weld has no throat to type, so its field is absent. It returns below
    // once the weld is a fillet.
    EXPECT_EQ(Find_Number(&weld.Throat), nullptr);
    EXPECT_DOUBLE_EQ(weld.Opening_Angle, 90.0);
    EXPECT_DOUBLE_EQ(weld.Length, 0.0);
    EXPECT_EQ(weld.Full_Length, 1);
    weld.Kind = WELD_PLUG; // not offered here
    Lay([&](int* y) { Add_Weld_Fields(&weld, Area, 20, y, Row, Half, 0, 1, WELD_FIELDS_END_PLATE, nullptr); });
    EXPECT_EQ(weld.Kind, WELD_FILLET);
    EXPECT_NE(Find_Number(&weld.Throat), nullptr);
    Lay([&](int* y) { Add_Weld_Fields(&weld, Area, 20, y, Row, Half, 0, 1, WELD_FIELDS_PARTIAL_BUTT, nullptr); });
    weld.Kind = WELD_BUTT;
    weld.Full_Penetration = 1;
    Lay([&](int* y) { Add_Weld_Fields(&weld, Area, 20, y, Row, Half, 0, 1, WELD_FIELDS_PARTIAL_BUTT, nullptr); });
    // This mask offers butt welds with partial penetration only, so the flag set just before is
    // taken back.
    EXPECT_EQ(weld.Full_Penetration, 0);
}

TEST_F(FRAGMENTS, WeldAngleCallbacksHoldTheAnglesOfEN1993)
{
    struct CASE
    {
        void (*Callback)(std::intptr_t);
        double Typed, Held;
    };
    // Opening angles are held between 60 and 120, except that a value next to zero becomes 0. A
    // weld angle of 179.5 counts as 0, and the snapping callback sends 45 to 90.
    const CASE cases[] = {
        {Clamp_Opening_Angle, 45.0, 60.0},       {Clamp_Opening_Angle, 150.0, 120.0},
        {Clamp_Opening_Angle, 0.05, 0.0},        {Clamp_Opening_Angle, 75.0, 75.0},
        {Clamp_Weld_Angle, 179.5, 0.0},          {Clamp_Weld_Angle, 30.0, 30.0},
        {Snap_Weld_Angle_to_0_or_90, 0.05, 0.0}, {Snap_Weld_Angle_to_0_or_90, 45.0, 90.0},
        {Make_Weld_Value_Absolute, -4.0, 4.0},
    };
    for (const CASE& c : cases) {
        double value = c.Typed;
        // The callbacks get the address of the number as an integer and correct it in place, so
        // the result is read from the same variable.
        c.Callback(reinterpret_cast<std::intptr_t>(&value));
        EXPECT_DOUBLE_EQ(value, c.Held) << c.Typed;
    }
}

TEST_F(FRAGMENTS, PlateRowsFollowTheMaskAndARoundPlateHasOneDiameter)
{
    STEEL_PLATE plate;
    Reset_Plate(&plate);
    plate.B = 150.0;
    plate.L = 90.0;
    Set_Plate_Fields_Layout(0);
    // An empty mask lays no row, so y comes back as the 40 it started with.
    EXPECT_EQ(Lay([&](int* y) { Add_Plate_Fields(&plate, Area, 20, y, Row, Half, 0, 1, 0, 0, "p"); }), 40);
    EXPECT_TRUE(View_Area(Area)->Items.empty());
    // The round flag alone names no row either and leaves y unchanged.
    EXPECT_EQ(Lay([&](int* y) { Add_Plate_Fields(&plate, Area, 20, y, Row, Half, 0, 1, 0, PLATE_FIELDS_ROUND, "p"); }),
              40);
    Lay([&](int* y) { Add_Plate_Fields(&plate, Area, 20, y, Row, Half, 0, 1, 0, 0x170, "p"); });
    EXPECT_NE(Find_Text("Durchmesser"), nullptr);
    EXPECT_EQ(Find_Number(&plate.L), nullptr);
    // A round plate has one size: the length of 90 has taken over the width of 150.
    EXPECT_DOUBLE_EQ(plate.L, 150.0);
}

TEST_F(FRAGMENTS, AGradeWithoutAPlaceInTheListBecomesS235)
{
    STEEL_MATERIAL steel;
    Reset_Steel_Material(&steel);
    const int saved_edition = EC3_NAD_Version;
    steel.Grade_Index = Steel_Grade_Groups.Q_Start; // a Q grade, listed from the 2025 edition on
    // In this edition the Q grade has a place in the list, so the record keeps it.
    EC3_NAD_Version = 1;
    Set_Steel_Grade_Fields_Slot(0);
    Lay([&](int* y) { Add_Steel_Grade_Fields(&steel, Area, 20, y, Row, Half, 0, 1, 0, 7); });
    EXPECT_EQ(steel.Grade_Index, Steel_Grade_Groups.Q_Start);
    EC3_NAD_Version = 0;
    // Clears what the slots remember, so that the second pass starts from the record and not from
    // the list of the other edition.
    Reset_Steel_Grade_Fields_Slots();
    Set_Steel_Grade_Fields_Slot(0);
    Lay([&](int* y) { Add_Steel_Grade_Fields(&steel, Area, 20, y, Row, Half, 0, 1, 0, 7); });
    // Index 0 is the fallback for a grade the current list cannot show.
    EXPECT_EQ(steel.Grade_Index, 0);
    EC3_NAD_Version = saved_edition;
}

TEST_F(FRAGMENTS, NormedPartialFactorsAreLockedAndBlue)
{
    PARTIAL_FACTORS factors;
    factors.Use_Eurocode_Values = 1;
    Lay([&](int* y) { Add_Partial_Factor_Fields(&factors, Area, 20, y, Row, Half, 0, 1, 0, FACTORS_NORMAL, 1); });
    const VIEW_AREA_ITEM* gamma_M0 = Find_Number(&factors.Gamma_M0);
    ASSERT_NE(gamma_M0, nullptr);
    EXPECT_FALSE(Is_Active(gamma_M0));
    EXPECT_EQ(gamma_M0->Colour, GUI_Colour_Table.blue);
    // The mask asks for the normal factors only, so a factor outside it gets no field.
    EXPECT_EQ(Find_Number(&factors.Gamma_M1), nullptr);
    factors.Use_Eurocode_Values = 0;
    Lay([&](int* y) { Add_Partial_Factor_Fields(&factors, Area, 20, y, Row, Half, 0, 1, 0, FACTORS_NORMAL, 0); });
    EXPECT_TRUE(Is_Active(Find_Number(&factors.Gamma_M0)));
    EXPECT_NE(Find_Text("Querschnitte"), nullptr);
    // A typed factor keeps the range the position file takes back: 0.1 would raise every resistance tenfold.
    const VIEW_AREA_ITEM* field = Find_Number(&factors.Gamma_M0);
    // Looked up anew, because the pointer found before belongs to items cleared by the second
    // pass.
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->Change, nullptr);
    factors.Gamma_M0 = 0.1;
    // Calls the field's change callback directly with the address of the value, which stands for
    // typing 0.1 and leaving the field.
    field->Change(reinterpret_cast<std::intptr_t>(&factors.Gamma_M0));
    EXPECT_DOUBLE_EQ(factors.Gamma_M0, 1.0);
}

} // namespace
