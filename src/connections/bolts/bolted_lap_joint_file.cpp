// The text record of BOLTED_LAP_JOINT (version 7) and the conversions of older versions.

#include "connections/bolts/bolted_lap_joint.h"

#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

#include <climits>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {

/// More friction surfaces or shear planes than any joint of this program has.
constexpr int Max_Shear_Planes = 100;
// 0 leaves the geometric requirements on eye bars out of the listing, 1 prints them as option A
// and 2 as option B.
constexpr int Max_Eye_Bar_Geometry = 2;
/// A packing plate of the version-2 records counts as present above this thickness (mm).
constexpr double Packing_Presence_Thickness = 0.1;

/// The concrete strength of an anchor bolt's base lives in the current yield strength, which the material record
/// does not store: it travels in the yield strength for t <= 40 mm.
bool Is_Anchor(const BOLTED_LAP_JOINT& joint)
{
    return joint.Fastener.Kind == FASTENER_ANCHOR;
}

// Writes the values in the order in which Read_Main_Line takes them. The fields carry no names in
// the file, so a value added or moved on one side alone shifts everything behind it.
bool Write_Main_Line(std::FILE* stream, const BOLTED_LAP_JOINT& j)
{
    // Holds the place of the fourteenth value, which the reader takes and drops. Without it
    // Net_Area and the values after it would be read from the wrong positions.
    constexpr int reserved = 0;
    return Write_Fields(stream, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n", j.Shear_Category,
                        j.Tension_Category, j.F_v_Ed, j.F_v_Ed_ser, j.Sum_F_v_Ed, j.F_t_Ed, j.F_t_Ed_ser, j.V_eff_Ed,
                        j.Options, j.E1_1, j.E2_1, j.P1, j.P2) &&
           Write_Fields(stream, " %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n", reserved, j.Net_Area,
                        j.Shear_Planes, j.Slip_Class, j.Check_Block_Tearing, j.Block_A_nt, j.Block_A_nv, j.Check_Angle,
                        j.Angle_Bolts_per_Row, j.N_Ed, j.Angle_Net_Area, j.Eye_Bar_Clearance, j.Eye_Bar_Geometry,
                        j.Check_Punching);
}

/// The 27 values of the main line, each bounded where an index or count is stored.
bool Read_Main_Line(std::FILE* stream, BOLTED_LAP_JOINT& j)
{
    int reserved = 0;
    // The chain runs from left to right and stops at the first field that fails, so the later
    // fields are then not read. The bounds protect later use of the record: Slip_Class, for one,
    // is an index into the slip tables of the listing.
    return Read_Int_Field(stream, j.Shear_Category, 0, Connection_Category_Count - 1) &&
           Read_Int_Field(stream, j.Tension_Category, 0, Connection_Category_Count - 1) &&
           Read_Double_Field(stream, j.F_v_Ed) && Read_Double_Field(stream, j.F_v_Ed_ser) &&
           Read_Double_Field(stream, j.Sum_F_v_Ed) && Read_Double_Field(stream, j.F_t_Ed) &&
           Read_Double_Field(stream, j.F_t_Ed_ser) && Read_Double_Field(stream, j.V_eff_Ed) &&
           Read_Int_Field(stream, j.Options) && Read_Double_Field(stream, j.E1_1) &&
           Read_Double_Field(stream, j.E2_1) && Read_Double_Field(stream, j.P1) && Read_Double_Field(stream, j.P2) &&
           Read_Int_Field(stream, reserved) && Read_Double_Field(stream, j.Net_Area) &&
           Read_Int_Field(stream, j.Shear_Planes, 1, Max_Shear_Planes) &&
           Read_Int_Field(stream, j.Slip_Class, 0, Slip_Class_Count - 1) &&
           Read_Int_Field(stream, j.Check_Block_Tearing) && Read_Double_Field(stream, j.Block_A_nt) &&
           Read_Double_Field(stream, j.Block_A_nv) && Read_Int_Field(stream, j.Check_Angle) &&
           Read_Int_Field(stream, j.Angle_Bolts_per_Row, 0, INT_MAX) && Read_Double_Field(stream, j.N_Ed) &&
           Read_Double_Field(stream, j.Angle_Net_Area) && Read_Double_Field(stream, j.Eye_Bar_Clearance) &&
           Read_Int_Field(stream, j.Eye_Bar_Geometry, 0, Max_Eye_Bar_Geometry) &&
           Read_Int_Field(stream, j.Check_Punching);
}

/// Version 0 stored the whole thickness of plate 2 where the connection section holds t2: halve it.
void Convert_Version_0_Plate_2(BOLTED_LAP_JOINT& joint, int show_messages)
{
    const bool pin = joint.Fastener.Kind == FASTENER_PIN;
    // A pin is converted whatever its Shear_Planes says, other fasteners only with exactly two
    // planes. A bolted joint with t2 = 20 mm goes to 10 mm with two planes and stays at 20 mm with
    // one.
    if (!pin && joint.Shear_Planes != 2) {
        return;
    }
    joint.Plate_2.T *= 0.5;
    // The thickness is already halved at this point, so batch mode or show_messages = 0 silences
    // the message without changing the data.
    if (show_messages == 0 || Batch_Mode != 0) {
        return;
    }
    if (pin) {
        PrintMessage("*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\nDie Blechdicke im "
                     "Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert");
    } else {
        PrintMessage("*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\nÄnderung in der Eingabe der "
                     "Dicke von Blech 2:\nIm Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 "
                     "wird halbiert");
    }
}

/// Fields that the record gained after version 0, each read from the version that brought it.
bool Read_Later_Fields(std::FILE* stream, BOLTED_LAP_JOINT& j, int version)
{
    // Records of versions 0 and 1 lack these five switches, which then keep what
    // Init_Bolted_Lap_Joint gave them.
    if (version >= 2 && !(Read_Int_Field(stream, j.Check_Shear) && Read_Int_Field(stream, j.Check_Bearing) &&
                          Read_Int_Field(stream, j.Check_Slip) && Read_Int_Field(stream, j.Check_Net_Section) &&
                          Read_Int_Field(stream, j.Check_Tension))) {
        return false;
    }
    if (version >= 3) {
        if (!Read_Int_Field(stream, j.Has_Packing)) {
            return false;
        }
    } else {
        // Older records hold only the thickness, so the presence flag is derived from it: 5 mm
        // gives 1, exactly 0.1 mm gives 0. Packing_Thickness must have been read before this call.
        j.Has_Packing = j.Packing_Thickness > Packing_Presence_Thickness ? 1 : 0;
    }
    if (version >= 4 && !Read_Double_Field(stream, j.E1_2)) {
        return false;
    }
    if (version >= 5 && !Read_Double_Field(stream, j.Joint_Length)) {
        return false;
    }
    if (version >= 6 && !(Read_Double_Field(stream, j.E2_2) && Read_Int_Field(stream, j.Bearing_Deformation_Limit) &&
                          Read_Double_Field(stream, j.Block_A_gv))) {
        return false;
    }
    if (version >= 7 && !Read_Double_Field(stream, j.Fixity_Degree)) {
        return false;
    }
    // Older records know one edge distance per direction, which is taken over for the second one.
    // A version-5 record, for example, brings its own E1_2 but gets E2_2 from E2_1. Both copies
    // rely on the main line having been read.
    if (version < 4) {
        j.E1_2 = j.E1_1;
    }
    if (version < 6) {
        j.E2_2 = j.E2_1;
    }
    return true;
}

} // namespace

// Writes the current version whatever version the joint was read from. Returns 0 on success and 1
// on a null argument or a failed write; after a failed write the stream may hold part of a record.
int Write_Bolted_Lap_Joint(std::FILE* stream, const BOLTED_LAP_JOINT* joint)
{
    if (stream == nullptr || joint == nullptr) {
        return 1;
    }
    const BOLTED_LAP_JOINT& j = *joint;
    STEEL_PLATE plate_2;
    // A copy is needed because the anchor's concrete strength has to move into Fy_Range1 while the
    // caller's joint stays unchanged.
    Copy_Plate(&j.Plate_2, &plate_2);
    if (Is_Anchor(j)) {
        plate_2.Material.Fy_Range1 = j.Plate_2.Material.Fy;
    }
    // The packing is stored as a full plate record in which only the thickness carries data; the
    // reader takes just T back out of it.
    STEEL_PLATE packing;
    Reset_Plate(&packing);
    packing.T = j.Packing_Thickness;
    // The helpers report success differently: Write_Fields gives true, Write_Fastener and
    // Write_Plate give 0. The order is the file format, with the fields of later versions at the
    // end as Read_Later_Fields expects them.
    const bool written =
        Write_Fields(stream, " %d\n", Bolted_Lap_Joint_Version) && Write_Fastener(stream, &j.Fastener) == 0 &&
        Write_Plate(stream, &j.Plate_1) == 0 && Write_Plate(stream, &plate_2) == 0 &&
        Write_Plate(stream, &packing) == 0 && Write_Main_Line(stream, j) &&
        Write_Fields(stream, " %d", j.Spacings_Unchecked) &&
        Write_Fields(stream, " %d %d %d %d %d %d", j.Check_Shear, j.Check_Bearing, j.Check_Slip, j.Check_Net_Section,
                     j.Check_Tension, j.Has_Packing) &&
        Write_Fields(stream, " %lf %lf", j.E1_2, j.Joint_Length) &&
        Write_Fields(stream, " %lf %d %lf %lf", j.E2_2, j.Bearing_Deformation_Limit, j.Block_A_gv, j.Fixity_Degree) &&
        Write_Fields(stream, "\n");
    return written ? 0 : 1;
}

// Returns 0 on success and 1 on failure. Once the version has been accepted the joint is
// initialised and filled step by step, so a later failure leaves it partly filled and the caller
// must not use it.
int Read_Bolted_Lap_Joint(std::FILE* stream, BOLTED_LAP_JOINT* joint, int show_messages)
{
    if (stream == nullptr || joint == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Bolted_Lap_Joint_Version)) {
        return 1;
    }
    BOLTED_LAP_JOINT& j = *joint;
    // The partial factors are not part of the file and the initialisation covers the whole record,
    // so the caller's pointer is saved and put back.
    const PARTIAL_FACTORS* factors = j.Factors;
    Init_Bolted_Lap_Joint(&j);
    j.Factors = factors;
    if (Read_Fastener(stream, &j.Fastener) != 0 || Read_Plate(stream, &j.Plate_1) != 0 ||
        Read_Plate(stream, &j.Plate_2) != 0) {
        return 1;
    }
    // Reverses the move made when writing. It depends on Fastener.Kind, so the fastener has to be
    // read first.
    if (Is_Anchor(j)) {
        j.Plate_2.Material.Fy = j.Plate_2.Material.Fy_Range1;
    }
    STEEL_PLATE packing;
    Reset_Plate(&packing);
    if (Read_Plate(stream, &packing) != 0) {
        return 1;
    }
    j.Packing_Thickness = packing.T;
    if (!Read_Main_Line(stream, j)) {
        return 1;
    }
    if (version >= 1) {
        if (!Read_Int_Field(stream, j.Spacings_Unchecked)) {
            return 1;
        }
    } else {
        // Has to follow Read_Main_Line, because the conversion depends on the Shear_Planes read
        // there.
        Convert_Version_0_Plate_2(j, show_messages);
        j.Spacings_Unchecked = 0;
    }
    return Read_Later_Fields(stream, j, version) ? 0 : 1;
}
