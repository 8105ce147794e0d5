// The text record of a welded connection (version 7, geometry part version 7). It is also the content of the export
// file for the family's connection program, which reads the same record.

#include "connections/welds/weld_connection.h"

#include "connections/welds/weld.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Write_Fields;

namespace {

/// Geometry parts up to this version always hold 20 slot rows; up to Ten_Extra_Rows_Version 30.
constexpr int Fixed_Rows_Version = 3;
constexpr int Ten_Extra_Rows_Version = 2;
// These rows come on top of the fixed ones, because a version that has them also lies within
// Fixed_Rows_Version: 20 + 10 = 30.
constexpr int Old_Extra_Rows = 10;
/// Geometry versions from which the fields exist.
constexpr int Skip_Switches_Version = 1;
constexpr int Flange_Throats_Version = 2;
constexpr int Short_Pieces_Version = 5;
constexpr int Full_Penetration_Version = 6;
constexpr int Filler_Version = 7;
/// Records from this version carry the EC3 edition.
constexpr int Edition_Version = 7;

// The order of the fields is the format: Read_Geometry, Read_Slots and Read_Weld_Fields take them
// back in exactly this sequence. A new field needs a higher Weld_Geometry_Version and a version
// test on the reading side. The material, profile and plate writers report success as 0,
// Write_Fields as true, hence the mixed tests.
bool Write_Geometry(std::FILE* file, const WELD_CONNECTION_GEOMETRY& g)
{
    if (!Write_Fields(file, " %d", Weld_Geometry_Version) || !Write_Fields(file, " %d\n", g.common_material) ||
        Write_Steel_Material(file, &g.common_steel) != 0 || Write_Profile(file, &g.profile) != 0 ||
        Write_Plate(file, &g.plate) != 0 || !Write_Fields(file, " %d %d\n", g.all_round, g.slot_count)) {
        return false;
    }
    // Slots from slot_count on are not stored, so they come back with their initial values. The
    // count must not exceed Weld_Slot_Count, the size of the arrays.
    for (int i = 0; i < g.slot_count; ++i) {
        if (!Write_Fields(file, " %lf %lf %d\n", g.throats[i], g.lengths[i], g.numbers[i])) {
            return false;
        }
    }
    return Write_Fields(file, " %lf %d %d %d %lf %d %d", g.a_w1, g.weld_kind, g.full_length, g.skip_length_check,
                        g.contact_share, g.skip_thickness_check, g.shear_distribution) &&
           Write_Fields(file, " %lf %lf %d %d\n", g.a_w2, g.a_wfu, g.short_pieces, g.full_penetration) &&
           Write_Fields(file, " %d %d %d %lf\n", g.high_strength_filler, g.filler_class, g.own_filler_strength,
                        g.f_u_FM);
}

// The slot indexes the arrays unchecked; callers keep it below Weld_Slot_Count.
bool Read_Slot_Row(std::FILE* file, WELD_CONNECTION_GEOMETRY& g, int slot)
{
    return Read_Double_Field(file, g.throats[slot]) && Read_Double_Field(file, g.lengths[slot]) &&
           Read_Int_Field(file, g.numbers[slot]);
}

bool Read_Slots(std::FILE* file, WELD_CONNECTION_GEOMETRY& g, int version)
{
    // The bound on slot_count protects the row loop below, which uses it as the limit for array
    // indexes.
    if (!Read_Int_Field(file, g.all_round) || !Read_Int_Field(file, g.slot_count, 0, Weld_Slot_Count)) {
        return false;
    }
    // With slot_count 8, a version 3 part still has all Weld_Slot_Count rows to read, a version 4
    // part only 8.
    const int rows = version <= Fixed_Rows_Version ? Weld_Slot_Count : g.slot_count;
    for (int i = 0; i < rows; ++i) {
        if (!Read_Slot_Row(file, g, i)) {
            return false;
        }
    }
    // The surplus rows have no slot to go to, but they must be consumed, or the next read would
    // take a throat from them as a_w1. Each one overwrites row 0 of a scratch geometry.
    if (version <= Ten_Extra_Rows_Version) {
        WELD_CONNECTION_GEOMETRY discarded;
        for (int i = 0; i < Old_Extra_Rows; ++i) {
            if (!Read_Slot_Row(file, discarded, 0)) {
                return false;
            }
        }
    }
    return true;
}

// Fields that the version lacks are not touched and keep what the caller put there, except where
// an older record implies another value.
bool Read_Weld_Fields(std::FILE* file, WELD_CONNECTION_GEOMETRY& g, int version)
{
    if (!(Read_Double_Field(file, g.a_w1) && Read_Int_Field(file, g.weld_kind, 0, Connection_Weld_Kind_Count - 1) &&
          Read_Int_Field(file, g.full_length) && Read_Int_Field(file, g.skip_length_check) &&
          Read_Double_Field(file, g.contact_share))) {
        return false;
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(g.contact_share >= 0.0 && g.contact_share <= 1.0)) {
        return false; // a share of the compression: 0 to 100 %
    }
    if (version >= Skip_Switches_Version) {
        if (!Read_Int_Field(file, g.skip_thickness_check) ||
            !Read_Int_Field(file, g.shear_distribution, SHEAR_CONVENTIONAL, SHEAR_N_M_CONFORM)) {
            return false;
        }
    } else {
        // Version 0 has no field for the distribution, so it is set explicitly here instead of
        // being left at its initial value.
        g.shear_distribution = SHEAR_BY_STIFFNESS;
    }
    // Versions 0 and 1 store a single throat, which then applies to all three: a_w1 = 5 gives a_w2
    // = a_wfu = 5.
    if (version < Flange_Throats_Version) {
        g.a_w2 = g.a_wfu = g.a_w1;
    } else if (!Read_Double_Field(file, g.a_w2) || !Read_Double_Field(file, g.a_wfu)) {
        return false;
    }
    // Only a notice: the profile stays as read and reading goes on. Batch runs skip the message
    // box.
    if (version <= Ten_Extra_Rows_Version && g.profile.type == PROFILE_U && Batch_Mode == 0) {
        PrintMessage("Die Orientierung des U-Profils hat sich geändert\nBitte überprüfen Sie die Eingabe.");
    }
    if (version >= Short_Pieces_Version && !Read_Int_Field(file, g.short_pieces)) {
        return false;
    }
    if (version >= Full_Penetration_Version && !Read_Int_Field(file, g.full_penetration)) {
        return false;
    }
    // A part older than the filler fields is complete at this point and succeeds without reading
    // further.
    return version < Filler_Version ||
           (Read_Int_Field(file, g.high_strength_filler) &&
            Read_Int_Field(file, g.filler_class, 0, Filler_Class_Count - 1) &&
            Read_Int_Field(file, g.own_filler_strength) && Read_Double_Field(file, g.f_u_FM));
}

bool Read_Geometry(std::FILE* file, WELD_CONNECTION_GEOMETRY& g)
{
    int version = 0;
    if (!Read_Int_Field(file, version, 0, Weld_Geometry_Version) || !Read_Int_Field(file, g.common_material) ||
        Read_Steel_Material(file, &g.common_steel) != 0 || Read_Profile(file, &g.profile) != 0 ||
        Read_Plate(file, &g.plate) != 0) {
        return false;
    }
    return Read_Slots(file, g, version) && Read_Weld_Fields(file, g, version);
}

} // namespace

// Returns 1 for a null argument or a failed write. The chain stops at the first failure, and what
// was written until then stays in the file.
int Write_Weld_Connection(std::FILE* file, const WELD_CONNECTION* connection)
{
    if (file == nullptr || connection == nullptr) {
        return 1;
    }
    const WELD_CONNECTION& c = *connection;
    const bool written = Write_Fields(file, " %d\n", Weld_Connection_Version) && Write_Fields(file, " %d", c.edition) &&
                         Write_Fields(file, " %d %d %d %d %lf\n", c.standard, c.section_check, c.section_method,
                                      c.weld_method, c.material_factor) &&
                         Write_Partial_Factors(file, &c.partial_factors) == 0 && Write_Geometry(file, c.geometry) &&
                         Write_Weld_Load_Cases(file, connection) == 0;
    if (!written) {
        return 1;
    }
    OLI_PROPS props;
    Copy_OLI_Props(c.print_options, props);
    return Write_OLI_Props(file, &props);
}

// On an error after the initialisation the connection is left partly filled, its former content
// gone, so callers must test the result before using it.
int Read_Weld_Connection(std::FILE* file, WELD_CONNECTION* connection)
{
    if (file == nullptr || connection == nullptr) {
        return Weld_Connection_Read_Error;
    }
    Init_Weld_Connection(connection);
    WELD_CONNECTION& c = *connection;
    int version = 0;
    if (!Read_Int_Field(file, version)) {
        return Weld_Connection_Read_Error;
    }
    // A negative version stands for a record without data: nothing more is read, and a separate
    // result tells the caller that defaults were set.
    if (version < 0) {
        Set_Weld_Connection_Defaults(connection);
        return Weld_Connection_Read_Defaults;
    }
    if (Check_Data_Version(version, Weld_Connection_Version, Data_Imported) == 0) {
        return Weld_Connection_Read_Error;
    }
    if (version >= Edition_Version) {
        if (!Read_Int_Field(file, c.edition, 0, 1)) {
            return Weld_Connection_Read_Error;
        }
        // The edition is read even when the variant does not use it, because the fields after it
        // would otherwise shift by one.
        if (Program_Variant_Flag_1 == 0) {
            c.edition = 0;
        }
        Set_EC3_NAD_Version(c.edition != 0 ? 1 : 0);
    }
    if (!(Read_Int_Field(file, c.standard, WELD_STANDARD_EC3, WELD_STANDARD_DIN18800) &&
          Read_Int_Field(file, c.section_check) && Read_Int_Field(file, c.section_method) &&
          Read_Int_Field(file, c.weld_method) && Read_Double_Field(file, c.material_factor)) ||
        Read_Partial_Factors(file, &c.partial_factors) != 0) {
        return Weld_Connection_Read_Error;
    }
    // The geometry starts afresh, so fields missing from older parts get the structure's own
    // initial values. The three resets must follow the assignment, which would overwrite them.
    c.geometry = WELD_CONNECTION_GEOMETRY{};
    Reset_Steel_Material(&c.geometry.common_steel);
    Init_Profile(&c.geometry.profile);
    Reset_Plate(&c.geometry.plate);
    if (!Read_Geometry(file, c.geometry) || Read_Weld_Load_Cases(file, connection) != 0 ||
        Read_OLI_Props(file, &c.print_options) != 0) {
        return Weld_Connection_Read_Error;
    }
    // Only a completely read record gets here; results must not outlast the input they belong to.
    Reset_Weld_Connection_Results(connection);
    return Weld_Connection_Read_Ok;
}
