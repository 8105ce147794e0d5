/*
 * Takes the end plate record between sheet units and calculation units and refreshes the values
 * that follow from its inputs. A page or a save converts the record first; the conversion for a
 * whole position also empties the open page tables into it and reports whether loads are present.
 * The recalculation works directly on Cur_End_Plate and goes from the edition to the partial
 * factors, then to the factors in use, the shared steel and bolts, and last the geometry check, so
 * that each step reads what the earlier ones have set.
 */
#include "shell/unit_drivers.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/end_plate_units.h"
#include "end_plate/model/load_combinations.h"
#include "report/text/text_records.h"
#include "sections/profiles/steel_profile.h"
#include "shell/library_profile_check.h"
#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors_annex.h"
#include "standards/materials/steel_material.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/pages/end_plate/loads_table.h"
#include "ui/pages/end_plate/sheet_values.h"
#include "ui/widgets/fragments/fastener_fragment.h"

namespace {

/// The persistent and transient design situation; every other value is the fire situation.
constexpr int Design_Situation_Persistent = 0;

// Situation 0 gives the plate Gamma_M0 and the bolts Gamma_M2; with any other value both get
// Gamma_M_fi. The factors are read from the record, so they must have been refreshed before.
void Set_Factors_in_Use(END_PLATE& record)
{
    const PARTIAL_FACTORS& factors = record.Partial_Factors;
    record.Design_Situation_Used = record.Design_Situation;
    const bool fire = record.Design_Situation_Used != Design_Situation_Persistent;
    record.Gamma_Plate_Used = fire ? factors.Gamma_M_fi : factors.Gamma_M0;
    record.Gamma_Bolt_Used = fire ? factors.Gamma_M_fi : factors.Gamma_M2;
}

void Apply_Uniform_Steel(END_PLATE& record)
{
    // The check runs before the copies, so profile and plate receive the checked steel. Without
    // Uniform_Steel their own materials stay as they are.
    Check_Steel_Material(&record.Steel, 0.0, nullptr, 0, "");
    if (record.Uniform_Steel) {
        // Each copy is made for the thickness of its own part: the largest one of the profile
        // here, the plate's T below.
        Copy_Steel_Material_for_Thickness(&record.Steel, &record.Profile.steel,
                                          Get_Max_Profile_Thickness(&record.Profile));
        Copy_Steel_Material_for_Thickness(&record.Steel, &record.Plate.Material, record.Plate.T);
    }
    record.Uniform_Steel_Used = record.Uniform_Steel;
}

/// Every one of the bolt entries, used or not, carries the template: a bolt added later starts from it.
void Apply_Uniform_Bolts(END_PLATE& record)
{
    Check_Fastener(&record.Bolt_Template, nullptr, 0);
    if (record.Uniform_Bolts) {
        for (END_PLATE_BOLT& bolt : record.Bolts) {
            Copy_Fastener(&record.Bolt_Template, &bolt.Fastener);
        }
    }
    record.Uniform_Bolts_Used = record.Uniform_Bolts;
    record.Thread_in_Shear_Plane_Used = record.Thread_in_Shear_Plane;
}

/// The open tables of the pages hold rows that the record does not have yet: they are stored into it and closed.
void Close_Page_Tables(END_PLATE* record)
{
    Close_Loads_Table(record);
    Close_Bolt_Table(record);
    Close_Plate_Polygon_Table(record);
    Close_Cutout_Polygon_Table(record);
}

} // namespace

void Convert_Record_from_Sheet_Units(END_PLATE* record)
{
    if (Batch_Mode || record == nullptr) {
        return;
    }
    Fastener_from_Sheet_Units(&record->Bolt_Template);
    Convert_Joint_from_Sheet_Units(record);
    Convert_End_Plate_from_Sheet_Units(record);
}

void Convert_Record_to_Sheet_Units(END_PLATE* record)
{
    if (Batch_Mode || record == nullptr) {
        return;
    }
    Fastener_to_Sheet_Units(&record->Bolt_Template);
    Convert_Joint_to_Sheet_Units(record);
    Convert_End_Plate_to_Sheet_Units(record);
}

int Convert_Position_from_Sheet_Units(END_PLATE* record)
{
    Convert_Record_from_Sheet_Units(record);
    if (!Batch_Mode) {
        // The tables are closed after the conversion, so their rows go into a record already in
        // calculation units, and the load check below sees the rows just stored.
        Close_Page_Tables(record);
    }
    return Check_Loads_Present(record);
}

void Convert_Position_to_Sheet_Units(END_PLATE* record)
{
    Convert_Record_to_Sheet_Units(record);
}

void Recalculate_Position()
{
    END_PLATE& record = Cur_End_Plate;
    Set_EC3_NAD_Version(record.Edition);
    Set_Partial_Factors_from_NAD(&record.Partial_Factors);
    Set_Factors_in_Use(record);
    Apply_Uniform_Steel(record);
    Apply_Uniform_Bolts(record);
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
    Note_Library_Profile_Problem(record.Profile);
}
