/*
 * Brings end-plate records, their bolts and outline polygons to a known state and copies the
 * latter two. A full reset clears the inputs, then sets up the combinations and the results to
 * match. The defaults build on that reset, fill in steel, bolt, weld, plate and beam in that
 * order, because plate and beam copy the record's steel, and leave the derived values to the
 * geometry check. Single_Welds_Enabled decides which edition a new position gets.
 */
#include "end_plate/model/end_plate.h"

#include "connections/welds/weld_check.h"
#include "end_plate/model/end_plate_geometry.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/partial_factors_annex.h"

int Single_Welds_Enabled = 1;
END_PLATE Cur_End_Plate;

namespace {

/// The bolt of a new position: M10 of class 8.8 (indices of the bolt tables).
constexpr int Default_Bolt_Size_Index = 3;
// Calc_Bolt_Preload counts this index among the high-strength classes, so such a bolt, if
// preloadable, gets the full preload and not half of it.
constexpr int Default_Bolt_Grade_Index = 5;
/// The plate of a new position, mm.
constexpr double Default_Plate_Thickness = 10.0;
constexpr double Default_Plate_Width = 120.0;
constexpr double Default_Plate_Length = 120.0;
/// The beam of a new position, a cold-formed square hollow section of the library.
constexpr const char* Default_Profile_Name = "QR 60 x 60 x 4.0(w)";
/// mm, edge distances of the default bolt rows and columns.
constexpr double Default_Edge_Distance = 20.0;
constexpr int Default_Bolt_Rows = 2;

// The template is spread over single fields of the record, so they are reset one by one to the
// state of a reset bolt.
void Reset_Bolt_Template(END_PLATE& record)
{
    Reset_Fastener(&record.Bolt_Template);
    record.Template_Spring_Auto = 1;
    record.Template_Preload_Auto = 1;
    record.Template_Spring_Stiffness = 0.0;
    record.Template_Preload = 0.0;
    record.Template_Ft_Rd = 0.0;
    record.Template_Ft_Rd_Gamma = 0.0;
}

/// The results part: FE results freed, one cleared combination and load-increase result per combination.
void Reset_Results(END_PLATE& record)
{
    Free_FE_Result_Arrays(record.FE_Results);
    // Combination_Count must be final and not negative here: the cast would turn -1 into an
    // enormous size. Assigning also overwrites entries already present, so no old result survives.
    record.Combination_Results.assign(static_cast<std::size_t>(record.Combination_Count), COMBINATION_RESULT{});
    record.Load_Increase_Results.assign(static_cast<std::size_t>(record.Combination_Count), LOAD_INCREASE_RESULT{});
    record.Max_Utilisation = 0.0;
    record.Max_Load_Increase_Utilisation = 0.0;
    record.Governing_Combination = -1;
    record.Governing_Load_Increase_Combination = -1;
    record.Results_Error = 0;
}

void Set_Default_Profile(END_PLATE& record)
{
    STEEL_PROFILE& profile = record.Profile;
    profile.kind = PROFILE_LIBRARY;
    profile.type = PROFILE_RHS;
    LIBRARY_PROFILE_REF library;
    profile.manager_flag = Init_Profile_Manager_Link(&library);
    Look_Up_Library_Profile(&library, Default_Profile_Name);
    Copy_Library_Profile(&library, &profile);
    Trim_Blanks(profile.name);
    // Copied after the library section so that the beam ends up with the record's steel, and
    // before the check, which then sees the complete profile.
    Copy_Steel_Material(&record.Steel, &profile.steel);
    Check_Profile(&profile, nullptr, 0, "");
}

} // namespace

void Reset_End_Plate_Bolt(END_PLATE_BOLT* bolt)
{
    if (bolt == nullptr) {
        return;
    }
    *bolt = END_PLATE_BOLT{};
    Reset_Fastener(&bolt->Fastener);
}

// Inside_Closed_Section and Place_Refused stay as they are in the destination, even when the
// position is copied; the geometry check derives them.
void Copy_End_Plate_Bolt(const END_PLATE_BOLT* source, END_PLATE_BOLT* destination, int with_position)
{
    if (source == nullptr || destination == nullptr) {
        return;
    }
    Copy_Fastener(&source->Fastener, &destination->Fastener);
    if (with_position != 0) {
        destination->X = source->X;
        destination->Y = source->Y;
    }
    destination->Spring_Stiffness = source->Spring_Stiffness;
    destination->Preload = source->Preload;
    destination->Ft_Rd = source->Ft_Rd;
    destination->Ft_Rd_Gamma = source->Ft_Rd_Gamma;
    destination->Spring_Auto = source->Spring_Auto;
    destination->Preload_Auto = source->Preload_Auto;
}

void Reset_Outline_Polygon(OUTLINE_POLYGON* polygon)
{
    if (polygon != nullptr) {
        *polygon = OUTLINE_POLYGON{};
    }
}

void Copy_Outline_Polygon(const OUTLINE_POLYGON* source, OUTLINE_POLYGON* destination)
{
    // Clearing first leaves no corners of a longer old outline behind. Source and destination must
    // be different polygons, as the source is read only afterwards.
    Reset_Outline_Polygon(destination);
    if (destination == nullptr || source == nullptr) {
        return;
    }
    // Keeps the loop inside the fixed array: a count of 70 is taken as 64, a count of -3 as 0.
    const int count =
        source->Count < 0 ? 0 : (source->Count > Max_Outline_Corners ? Max_Outline_Corners : source->Count);
    destination->Count = count;
    for (int i = 0; i < count; ++i) {
        destination->Points[i] = source->Points[i];
    }
}

void Reset_End_Plate(END_PLATE* record)
{
    if (record == nullptr) {
        return;
    }
    // Fields that reset leaves as they were (the plastic bolt parameters, set by the geometry check).
    const int plastic_bolts_auto = record->Plastic_Bolts_Auto;
    const double bolt_utilisation_factor = record->Bolt_Utilisation_Factor;
    const double bolt_strain_factor = record->Bolt_Strain_Factor;

    *record = END_PLATE{};
    record->Plastic_Bolts_Auto = plastic_bolts_auto;
    record->Bolt_Utilisation_Factor = bolt_utilisation_factor;
    record->Bolt_Strain_Factor = bolt_strain_factor;

    Reset_Partial_Factors(&record->Partial_Factors);
    record->Partial_Factors.Use_Eurocode_Values = 1;
    Set_Partial_Factors_from_NAD(&record->Partial_Factors);
    Reset_Steel_Material(&record->Steel);
    Reset_Bolt_Template(*record);
    Init_Profile(&record->Profile);
    Reset_Weld(&record->Weld);
    Reset_Plate(&record->Plate);
    for (END_PLATE_BOLT& bolt : record->Bolts) {
        Reset_End_Plate_Bolt(&bolt);
    }
    Init_Fire_Design(&record->Fire);
    // Comes before the results, whose vectors are sized by the combination count.
    Alloc_Load_Combinations(record, 0);
    Reset_Results(*record);
    Init_OLI_Props(record->Print_Options);
}

void Set_End_Plate_Defaults(END_PLATE* record)
{
    if (record == nullptr) {
        return;
    }
    Reset_End_Plate(record);
    record->Plate_Check_Plastic = 1;
    record->Check_Contact_Pressure = 1;
    record->Section_Check_Plastic = 0;
    record->Weld_Check_Simplified = 0;
    record->Edition = Single_Welds_Enabled > 0 ? EDITION_2025 : EDITION_FIRST_GENERATION;
    record->Print_Options.intermediate_results = 0;
    // 0x3810 is bits 4, 11, 12 and 13: deflection, bolt forces with one of their hidden
    // companions, and utilisations.
    record->FE_Output_Selected = FE_Output_Selected_Default;
    record->FE_Output_Table = FE_Output_Table_Default;
    record->FE_Output_Contour = FE_Output_Contour_Default;

    Reset_and_Check_Steel_Material(&record->Steel);
    Reset_Bolt_Template(*record);
    Reset_Fastener_to_Defaults(&record->Bolt_Template);
    Reset_Weld_to_Defaults(&record->Weld);
    // Set after the fastener defaults, so that these cannot replace the indices, and before
    // Check_Fastener, so that it works on the M10 8.8 bolt.
    record->Bolt_Template.Size_Index = Default_Bolt_Size_Index;
    record->Bolt_Template.Grade_Index = Default_Bolt_Grade_Index;
    Check_Fastener(&record->Bolt_Template, nullptr, 0);
    record->Weld.Kind = WELD_FILLET;
    record->Weld.Full_Penetration = 0;
    Check_Weld(&record->Weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);

    record->Plate.T = Default_Plate_Thickness;
    record->Plate.L = Default_Plate_Length;
    record->Plate.B = Default_Plate_Width;
    Copy_Steel_Material(&record->Steel, &record->Plate.Material);
    Check_Plate(&record->Plate, nullptr, 0, 0, "");
    Set_Default_Profile(*record);

    record->Profile_Position = POSITION_CENTRED;
    record->Profile_Mirrored = 0;
    record->Rotation = 0.0;
    record->Bolt_Arrangement = BOLTS_REGULAR;
    // On the 120 mm plate the bolt axes lie at 20 and 100 mm, a pitch of 120 - 2 · 20 = 80 mm; the
    // centred 60 mm section spans 30 to 90 mm, 10 mm short of either axis.
    record->Edge_Top = Default_Edge_Distance;
    record->Distribute_Evenly = 1;
    record->Edge_Left = Default_Edge_Distance;
    record->Bolts_X = Default_Bolt_Rows;
    record->Bolts_Y = Default_Bolt_Rows;
    record->Plastic_Bolts = 1;
    record->FE_Expert = 0;

    Set_Fire_Design_Defaults(&record->Fire);
    record->Joint_Temperature_Ratio = Default_Joint_Temperature_Ratio;
    // Runs last because it derives its values from the inputs set above; bolt count and positions
    // are not written in this function.
    Check_End_Plate_Geometry(record, nullptr, 0, 0);
}
