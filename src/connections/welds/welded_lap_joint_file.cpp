// The text record of WELDED_LAP_JOINT (version 7) and the conversions of older versions.

#include "connections/welds/welded_lap_joint.h"

#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {

constexpr double Packing_Presence_Thickness = 0.1; ///< mm: old records had a packing plate above this
constexpr int Max_Weld_Side = WELD_RIGHT;

/// Versions below 6 stored the side inverted: 0 meant one side, anything else both.
int Convert_Stored_Side(int stored, int version)
{
    constexpr int first_direct_version = 6;
    if (version >= first_direct_version) {
        return stored;
    }
    // A stored 0 becomes WELD_LEFT and every other value WELD_BOTH_SIDES, so a record below
    // version 6 never yields WELD_RIGHT.
    return stored == 0 ? WELD_LEFT : WELD_BOTH_SIDES;
}

/// Versions up to 4 gave the line forces of a weld pair per weld root; they now refer to the whole weld length.
void Convert_Root_Line_Forces(WELDED_LAP_JOINT& j, int version)
{
    constexpr int last_root_version = 4;
    // The test looks at the converted side, not the stored number, so this must run after
    // Read_Side_and_Packing. A version 4 pair with F_Tau_Par = 100 leaves with 200; one-sided
    // welds, internal forces and stresses keep their values.
    if (version > last_root_version || j.Weld_Side != WELD_BOTH_SIDES || j.Force_Input != WELD_LINE_FORCES) {
        return;
    }
    j.F_Sigma_Perp *= 2.0;
    j.F_Tau_Perp *= 2.0;
    j.F_Tau_Par *= 2.0;
    j.F_w_Ed_Input *= 2.0;
    if (Batch_Mode == 0) {
        PrintMessage("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
    }
}

// The fields come in the order Write_Welded_Lap_Joint puts them out. The first unreadable one ends
// the reading with false, and the fields before it stay changed in the joint.
bool Read_Loads(std::FILE* stream, WELDED_LAP_JOINT& j, int version)
{
    if (!(Read_Int_Field(stream, j.Options) && Read_Int_Field(stream, j.Force_Input, 0, WELD_STRESSES) &&
          Read_Double_Field(stream, j.N_Ed) && Read_Double_Field(stream, j.V_p_Ed) &&
          Read_Double_Field(stream, j.M_s_Ed))) {
        return false;
    }
    // Held in a local because its target depends on the version; in version 0 it replaces the
    // length that Read_Weld left in the joint.
    double sixth = 0.0;
    if (!Read_Double_Field(stream, sixth)) {
        return false;
    }
    if (version == 0) {
        // Version 0 kept the weld length in this place.
        j.Weld.Length = sixth;
        j.V_s_Ed = 0.0;
    } else {
        j.V_s_Ed = sixth;
    }
    return Read_Double_Field(stream, j.F_Sigma_Perp) && Read_Double_Field(stream, j.F_Tau_Perp) &&
           Read_Double_Field(stream, j.F_Tau_Par) && Read_Double_Field(stream, j.Sigma_Perp) &&
           Read_Double_Field(stream, j.Tau_Perp) && Read_Double_Field(stream, j.Tau_Par) &&
           Read_Double_Field(stream, j.F_w_Ed_Input) && Read_Double_Field(stream, j.f_w_Ed_Input);
}

bool Read_Side_and_Packing(std::FILE* stream, WELDED_LAP_JOINT& j, int version)
{
    // Packing_Thickness must already hold the value from the packing plate's record. Exactly 0.1
    // mm counts as no packing, 0.2 mm as one.
    const int derived_packing = j.Packing_Thickness > Packing_Presence_Thickness ? 1 : 0;
    // Below version 2 the record holds neither side nor packing flag, version 2 has the side only,
    // later ones have both. Reading a field that an old record lacks would shift everything after
    // it.
    if (version < 2) {
        j.Weld_Side = WELD_BOTH_SIDES;
        j.Packing_Plate = derived_packing;
        return true;
    }
    int stored = 0;
    if (!Read_Int_Field(stream, stored, 0, Max_Weld_Side)) {
        return false;
    }
    j.Weld_Side = Convert_Stored_Side(stored, version);
    if (version < 3) {
        j.Packing_Plate = derived_packing;
        return true;
    }
    return Read_Int_Field(stream, j.Packing_Plate);
}

} // namespace

int Write_Welded_Lap_Joint(std::FILE* stream, const WELDED_LAP_JOINT* joint)
{
    if (stream == nullptr || joint == nullptr) {
        return 1;
    }
    const WELDED_LAP_JOINT& j = *joint;
    // The thickness travels in a full plate record whose other fields keep what Reset_Plate gives
    // them; the reader takes only T back.
    STEEL_PLATE packing;
    Reset_Plate(&packing);
    packing.T = j.Packing_Thickness;
    // This order is the file format and must match the reads in Read_Welded_Lap_Joint. The chain
    // stops at the first failed write, so a return of 1 can leave a partial record in the stream.
    const bool written = Write_Fields(stream, " %d\n", Welded_Lap_Joint_Version) && Write_Weld(stream, &j.Weld) == 0 &&
                         Write_Plate(stream, &j.Plate_1) == 0 && Write_Plate(stream, &j.Plate_2) == 0 &&
                         Write_Plate(stream, &packing) == 0 &&
                         Write_Fields(stream, " %d %d %lf %lf %lf %lf %lf %lf %lf", j.Options, j.Force_Input, j.N_Ed,
                                      j.V_p_Ed, j.M_s_Ed, j.V_s_Ed, j.F_Sigma_Perp, j.F_Tau_Perp, j.F_Tau_Par) &&
                         Write_Fields(stream, " %lf %lf %lf %lf %lf %d %d", j.Sigma_Perp, j.Tau_Perp, j.Tau_Par,
                                      j.F_w_Ed_Input, j.f_w_Ed_Input, j.Weld_Side, j.Packing_Plate) &&
                         Write_Fields(stream, " %lf %d %lf\n", j.M_p_Ed, j.Spare_Int, j.Spare_Real);
    return written ? 0 : 1;
}

int Read_Welded_Lap_Joint(std::FILE* stream, WELDED_LAP_JOINT* joint)
{
    if (stream == nullptr || joint == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Welded_Lap_Joint_Version)) {
        return 1;
    }
    WELDED_LAP_JOINT& j = *joint;
    STEEL_PLATE packing;
    Reset_Plate(&packing);
    if (Read_Weld(stream, &j.Weld) != 0 || Read_Plate(stream, &j.Plate_1) != 0 || Read_Plate(stream, &j.Plate_2) != 0 ||
        Read_Plate(stream, &packing) != 0) {
        return 1;
    }
    j.Packing_Thickness = packing.T;
    if (!Read_Loads(stream, j, version) || !Read_Side_and_Packing(stream, j, version)) {
        return 1;
    }
    // Records below version 4 have no M_p_Ed, and the joint keeps the value it came in with; the
    // same holds for the spare fields below version 7.
    if (version >= 4 && !Read_Double_Field(stream, j.M_p_Ed)) {
        return 1;
    }
    if (version >= 7 && !(Read_Int_Field(stream, j.Spare_Int) && Read_Double_Field(stream, j.Spare_Real))) {
        return 1;
    }
    Convert_Root_Line_Forces(j, version);
    // The eccentricity flag has to be tested before it is set for every joint below. Verify_Loads
    // is not part of the record, so the value the caller left in the joint decides.
    if (j.Verify_Loads != 0 && j.Force_Input == WELD_INTERNAL_FORCES && j.Weld_Side > WELD_BOTH_SIDES &&
        (j.Options & WELD_ECCENTRICITY) == 0 && Batch_Mode == 0) {
        PrintMessage(
            "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt");
    }
    j.Options |= WELD_ECCENTRICITY;
    return 0;
}
