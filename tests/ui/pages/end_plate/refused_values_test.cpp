// A value that the geometry check refuses by itself is said beside its field as soon as it is typed, in the check's
// own words, and the check indeed refuses the joint for it; the value stays as typed, and a value the check takes
// leaves the field without a note. Each note stays while the fields below it are typed.

#include "page_fixture.h"

#include "report/text/text_records.h"
#include "standards/materials/bolt_tables.h"
#include "ui/pages/end_plate/end_plate_pages.h"
#include "ui/pages/end_plate/end_plate_tables.h"

#include <algorithm>
#include <string>

namespace {

/// One refusal: the page, what the joint must be for the rule to apply (in sheet units), the field, a value typed
/// that the check refuses with its words, and one it takes.
struct REFUSED_VALUE
{
    const char* Rule;
    PAGE_BUILDER Page;
    void (*Prepare)(END_PLATE&);
    double* (*Field)(END_PLATE&);
    const char* Refused;
    const char* Words;
    const char* Taken;
};

void As_Given(END_PLATE&) {}

/// The weld line of single weld 1 (its number 1 in Single_Weld_Number), as the single-weld page shows it.
double* First_Single_Weld(END_PLATE& r)
{
    for (int j = 0; j < Max_Single_Welds; ++j) {
        if (r.Single_Weld_Number[j] == 1) {
            return &r.Single_Weld_A[j];
        }
    }
    return nullptr;
}

// The default joint: plate 120 x 120 x 10 mm, 2 x 2 bolts M10 8.8 at e = 20 mm spread evenly, a fillet weld all
// round, a QR 60 x 60 x 4 beam, and in the fire situation 30 min of the standard fire on HE 280 M unprotected.
const REFUSED_VALUE Cases[] = {
    {"plate thickness", Build_End_Plate_Sheet, As_Given, [](END_PLATE& r) { return &r.Plate.T; }, "0",
     "Blechdicke t = 0.0 mm < 0.1 mm", "12"},
    // A plate of its own grade S235, 90 mm thick: EN 1993-1-1 Table 3.1 ends at 80 mm.
    {"plate beyond its grade's table", Build_End_Plate_Sheet,
     [](END_PLATE& r) { r.Uniform_Steel = r.Uniform_Steel_Used = 0; }, [](END_PLATE& r) { return &r.Plate.T; }, "90",
     "Dicke t = 90.0 mm > 80 mm: keine Tabellenwerte fy, fu (EN 1993-1-1, Tab. 3.1), Vorgabe der Stahlparameter "
     "notwendig",
     "40"},
    // The same plate of the joint's uniform grade S235.
    {"plate beyond the uniform grade's table", Build_End_Plate_Sheet,
     [](END_PLATE& r) { r.Uniform_Steel = r.Uniform_Steel_Used = 1; }, [](END_PLATE& r) { return &r.Plate.T; }, "90",
     "Dicke t = 90.0 mm > 80 mm: keine Tabellenwerte fy, fu (EN 1993-1-1, Tab. 3.1), Vorgabe der Stahlparameter "
     "notwendig",
     "40"},
    {"plate width", Build_End_Plate_Sheet, As_Given, [](END_PLATE& r) { return &r.Plate.B; }, "0,05",
     "Blechbreite b = 0.1 mm < 0.1 mm", "120"},
    // 11 columns of 20 rows: 220 bolts, more than the 200 of a joint; 10 columns make 200.
    {"bolt count", Build_End_Plate_Sheet, [](END_PLATE&) { Sheet_Bolts_Y = 20.0; },
     [](END_PLATE&) { return &Sheet_Bolts_X; }, "11", "maximale Schraubenanzahl (200) erreicht", "10"},
    // e = 60 mm on either side of a plate 120 mm wide leaves no room between the two columns.
    {"edge distance", Build_End_Plate_Sheet, As_Given, [](END_PLATE& r) { return &r.Edge_Left; }, "60",
     "Schraubenabstände zu gering", "20"},
    {"bolt circle radius", Build_End_Plate_Sheet,
     [](END_PLATE& r) {
         r.Bolt_Arrangement = BOLTS_CIRCLE;
         Sheet_Circle_Bolt_Count = 4.0;
         r.Circle_Radius = 40.0;
     },
     [](END_PLATE& r) { return &r.Circle_Radius; }, "0", "Radius des Schraubenkreises r = 0", "40"},
    {"weld throat", Build_Norms_Sheet, [](END_PLATE& r) { r.Check_Welds = 1; },
     [](END_PLATE& r) { return &r.Weld.Throat; }, "0", "Nahtdicke a < 0.1 mm", "4"},
    {"filler strength", Build_Norms_Sheet,
     [](END_PLATE& r) {
         r.Check_Welds = 1;
         r.Weld.Use_Filler_Metal = 1;
         r.Weld.Filler_Strength_Given = 1;
     },
     [](END_PLATE& r) { return &r.Weld.Filler_Strength; }, "0", "Zugfestigkeit des Schweißzusatzwerkstoffs fehlt",
     "600"},
    {"single weld throat", Build_Single_Welds_Sheet,
     [](END_PLATE& r) {
         r.Check_Welds = 1;
         r.Weld_Layout = WELD_SINGLE_FILLETS;
     },
     First_Single_Weld, "0,05", "Nahtdicke a < 0.1 mm", "3"},
    // A bolt of the user's strengths: f_ub = 500 below f_yb = 640 N/mm².
    {"bolt strengths", Build_Norms_Sheet,
     [](END_PLATE& r) {
         r.Bolt_Template.User_Grade = 1;
         r.Bolt_Template.F_yb = 640.0;
     },
     [](END_PLATE& r) { return &r.Bolt_Template.F_ub; }, "500", "Streckgrenze > Zugfestigkeit", "800"},
    // M10 8.8 with plastic bolts: F_t,f = 0.95 * 0.9 * 800 N/mm² * 58 mm² / 1.25 = 31.7 kN.
    {"preload", Build_FE_Parameter_Sheet, [](END_PLATE& r) { r.Template_Preload_Auto = 0; },
     [](END_PLATE& r) { return &r.Template_Preload; }, "40",
     "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft", "30"},
    {"fire duration", Build_Fire_Sheet, [](END_PLATE& r) { r.Design_Situation = SITUATION_FIRE; },
     [](END_PLATE&) { return &Fire_Sheet_Copy.fire_duration; }, "0",
     "Feuerwiderstandsdauer t = 0: kein Nachweis im Brandfall möglich", "30"},
    // A profile-following cladding of the user's own material: without thickness, conductivity or heat capacity
    // it holds no heat back, and the validation of the fire data refuses it.
    {"cladding thickness", Build_Fire_Sheet,
     [](END_PLATE& r) {
         r.Design_Situation = SITUATION_FIRE;
         Fire_Sheet_Copy.protection = PROTECTION_CONTOUR;
     },
     [](END_PLATE&) { return &Fire_Sheet_Copy.protection_thickness; }, "0", "Dicke der Bekleidung fehlt", "25"},
    {"cladding conductivity", Build_Fire_Sheet,
     [](END_PLATE& r) {
         r.Design_Situation = SITUATION_FIRE;
         Fire_Sheet_Copy.protection = PROTECTION_CONTOUR;
         Fire_Sheet_Copy.protection_material = PROTECTION_MATERIAL_GIVEN;
         Fire_Sheet_Copy.lambda_p = 0.12;
         Fire_Sheet_Copy.c_p = 1100.0;
     },
     [](END_PLATE&) { return &Fire_Sheet_Copy.lambda_p; }, "0", "Wärmeleitfähigkeit der Bekleidung fehlt", "0,12"},
    // The unprotected HE 280 M reaches about 840 °C in 30 min: a joint below 0.88 of it at the bottom flange is
    // refused (EN 1993-1-2, D.3(4)), and so is one of 1000 °C, where k_b,θ = 0 (Table D.1).
    {"joint temperature below the section's", Build_Fire_Sheet,
     [](END_PLATE& r) {
         r.Design_Situation = SITUATION_FIRE;
         Sheet_Ratio_Applies = 0;
         r.Joint_Temperature = 900.0;
     },
     [](END_PLATE& r) { return &r.Joint_Temperature; }, "500", "Anschlusstemperatur zu niedrig (EN 1993-1-2, D.3)",
     "900"},
    {"joint temperature without bolt strength", Build_Fire_Sheet,
     [](END_PLATE& r) {
         r.Design_Situation = SITUATION_FIRE;
         Sheet_Ratio_Applies = 0;
         r.Joint_Temperature = 900.0;
     },
     [](END_PLATE& r) { return &r.Joint_Temperature; }, "1000",
     "Schrauben bei dieser Anschlusstemperatur ohne Tragfähigkeit", "900"},
};

class REFUSED_VALUES : public END_PLATE_PAGE_TEST
{
  protected:
    void TearDown() override
    {
        Close_Bolt_Table(nullptr);
        END_PLATE_PAGE_TEST::TearDown();
    }
    /// Types the text into the field and brings the page up to date as the shell does: the geometry check, then
    /// the page built anew.
    void Type_and_Rebuild(PAGE_BUILDER page, const double* field, const char* text)
    {
        Type_into(field, text);
        EXPECT_EQ(Edit_Once(), 1) << text;
        Commit();
        Build(page);
    }
};

TEST_F(REFUSED_VALUES, EveryValueTheCheckRefusesIsSaidBesideItsFieldInTheChecksWords)
{
    const int annex_before = EC3_NAD_Version;
    EC3_NAD_Version = 1; // the filler metal enters the weld check under the 2025 edition only
    for (const REFUSED_VALUE& c : Cases) {
        SCOPED_TRACE(c.Rule);
        Set_End_Plate_Defaults(&Record);
        To_Sheet_Units();
        c.Prepare(Record);
        Commit();
        Build(c.Page);
        const double* field = c.Field(Record);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(Field_Note_Text(Area, field), "") << "the joint before is refused already";

        Type_and_Rebuild(c.Page, field, c.Refused);
        EXPECT_EQ(Field_Note_Text(Area, field), c.Words);
        std::string shot = std::string("refused_") + c.Rule;
        std::replace(shot.begin(), shot.end(), ' ', '_');
        Screenshot(shot);
        From_Sheet_Units();
        EXPECT_EQ(Check_End_Plate_Geometry(&Record, nullptr, 0, 0), 1) << "the page says what the check takes";
        To_Sheet_Units();
        Build(c.Page);

        Type_and_Rebuild(c.Page, field, c.Taken);
        EXPECT_EQ(Field_Note_Text(Area, field), "");
    }
    EC3_NAD_Version = annex_before;
}

// Values chosen, not typed: a fitted bolt whose thread is said to lie in the shear plane, and a stainless bolt of
// class 80 larger than M20 (EN 1993-1-4 makes class 80 up to M20). Each is said beside the switch or list that
// the check refuses it for, and goes with the choice that mends it.
TEST_F(REFUSED_VALUES, ChoicesTheCheckRefusesAreSaidBesideTheirSwitchOrList)
{
    struct CHOICE
    {
        const char* Rule;
        void (*Choose)(END_PLATE&);
        const int* (*Variable)(const END_PLATE&);
        const char* Words;
        void (*Mend)(END_PLATE&);
    };
    const CHOICE choices[] = {
        {"fitted bolt, thread in the shear plane",
         [](END_PLATE& r) {
             r.Bolt_Template.Fitted_Bolt = 1;
             r.Thread_in_Shear_Plane = 1;
         },
         [](const END_PLATE& r) { return &r.Thread_in_Shear_Plane; },
         "Bei Passschrauben liegt der Schaft in der Scherfuge", [](END_PLATE& r) { r.Thread_in_Shear_Plane = 0; }},
        {"stainless bolt too large",
         [](END_PLATE& r) {
             r.Bolt_Template.Grade_Index = BOLT_CLASS_STAINLESS_80;
             r.Bolt_Template.Size_Index = BOLT_M24;
         },
         [](const END_PLATE& r) { return &r.Bolt_Template.Grade_Index; },
         "Edelstahl FK 80: Schraubengröße M24 nicht zugelassen",
         [](END_PLATE& r) { r.Bolt_Template.Size_Index = BOLT_M20; }},
    };
    for (const CHOICE& c : choices) {
        SCOPED_TRACE(c.Rule);
        Set_End_Plate_Defaults(&Record);
        To_Sheet_Units();
        c.Choose(Record);
        Commit();
        Build(Build_Norms_Sheet);
        EXPECT_EQ(Field_Note_Text(Area, c.Variable(Record)), c.Words);
        Screenshot(std::string("refused_choice_") +
                   (c.Variable(Record) == &Record.Thread_in_Shear_Plane ? "thread" : "size"));
        From_Sheet_Units();
        EXPECT_EQ(Check_End_Plate_Geometry(&Record, nullptr, 0, 0), 1);
        To_Sheet_Units();
        c.Mend(Record);
        Commit();
        Build(Build_Norms_Sheet);
        EXPECT_EQ(Field_Note_Text(Area, c.Variable(Record)), "");
    }
}

// A free bolt of its own with a preload of 40 kN, above the F_t,f = 31.7 kN of its M10 8.8: the bolt's sheet, opened
// from the drawing, says so beside the preload.
TEST_F(REFUSED_VALUES, AFreeBoltsPreloadAboveItsResistanceIsSaidInItsSheet)
{
    Record.Bolt_Arrangement = BOLTS_FREE;
    Record.Uniform_Bolts = Record.Uniform_Bolts_Used = 0;
    Commit();
    Record.Bolts[0].Preload_Auto = 0;
    Record.Bolts[0].Preload = 40.0; // kN on the sheet
    Commit();
    Build(Build_End_Plate_Sheet);
    static std::string said;
    said.clear();
    Bolt_Clicked[0] = 1;
    // The sheet has a view area of its own: what it says is looked for in every area while it is open.
    Set_Input_Script_End_Action([] {
        Screenshot("refused_free_bolt_preload");
        for (int area = 0; area < View_Area_Slots; ++area) {
            if (const SCROLLABLE_VIEW_AREA* open = View_Area(area)) {
                for (const FIELD_REFUSAL& refusal : open->Refusals) {
                    said += refusal.Text;
                }
            }
        }
    });
    Build(Build_End_Plate_Sheet); // the sheet opens; the used-up script breaks it off
    Set_Input_Script_End_Action(nullptr);
    EXPECT_EQ(said, "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft");
    From_Sheet_Units();
    EXPECT_EQ(Check_End_Plate_Geometry(&Record, nullptr, 0, 0), 1);
    To_Sheet_Units();
}

// Typing down the plate's column: a thickness of 0, a width refused as a field (negative) and a length of 0 leave
// three notes, one beside each field (the screenshot shows them side by side).
TEST_F(REFUSED_VALUES, NotesTypedDownAColumnStandSideBySide)
{
    Commit();
    Build(Build_End_Plate_Sheet);
    for (const auto& [field, text] :
         {std::pair{&Record.Plate.T, "0"}, {&Record.Plate.B, "-5"}, {&Record.Plate.L, "0"}}) {
        Type_and_Rebuild(Build_End_Plate_Sheet, field, text);
    }
    EXPECT_EQ(Field_Note_Text(Area, &Record.Plate.T), "Blechdicke t = 0.0 mm < 0.1 mm");
    EXPECT_EQ(Field_Note_Text(Area, &Record.Plate.B), "-5.0 nicht zulässig, bleibt: 120.0");
    EXPECT_EQ(Field_Note_Text(Area, &Record.Plate.L), "Blechlänge l = 0.0 mm < 0.1 mm");
    Screenshot("end_plate_page_refused_values");
    Field_Correction_Notes.clear();
}

} // namespace
