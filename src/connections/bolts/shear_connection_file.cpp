// The text record of BOLTED_SHEAR_CONNECTION (version 9).

#include "connections/bolts/shear_connection.h"

#include "connections/bolts/bolted_lap_joint.h"
#include "standards/materials/record_fields.h"
#include "standards/materials/steel_plate.h"

#include <climits>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

// The && chain stops at the first failed write, and the order of the fields must match
// Read_Bolted_Shear_Connection. The resistances and both categories are left out, since they are
// results that the check and the validation set again.
int Write_Bolted_Shear_Connection(std::FILE* stream, const BOLTED_SHEAR_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    const BOLTED_SHEAR_CONNECTION& c = *connection;
    // Keeps the place of an integer that the reader consumes into a local and drops. Leaving it
    // out would shift the fields after it.
    constexpr int reserved = 0;
    const bool written =
        Write_Fields(stream, " %d\n", Bolted_Shear_Connection_Version) &&
        Write_Fields(stream, " %d %d %lf\n", reserved, c.Thread_Options, c.Gamma_M2) &&
        Write_Fastener(stream, &c.Fastener) == 0 && Write_Fields(stream, " %lf", c.Packing_Thickness) &&
        Write_Fields(stream, " %d", c.Use_Eurocode_Values) && Write_Fields(stream, " %d\n", c.Bolt_Count) &&
        Write_Fields(stream, " %d %lf %d %d %lf", c.Slip_Class, c.Gamma_M3, c.Has_Tension, c.Shear_Planes,
                     c.Joint_Length) &&
        Write_Fields(stream, " %lf", c.F_t_Ed) && Write_Fields(stream, "\n");
    return written ? 0 : 1;
}

// Values go straight into the caller's record, so a failure partway leaves the earlier fields
// overwritten. Fields newer than the stored version keep what the record held before the call.
int Read_Bolted_Shear_Connection(std::FILE* stream, BOLTED_SHEAR_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Bolted_Shear_Connection_Version)) {
        return 1;
    }
    BOLTED_SHEAR_CONNECTION& c = *connection;
    int reserved = 0;
    // A version 0 record holds nothing but its number: this block and the later reads are skipped,
    // and 0 is returned.
    if (version >= 1) {
        if (!(Read_Int_Field(stream, reserved) && Read_Int_Field(stream, c.Thread_Options) &&
              Read_Double_Field(stream, c.Gamma_M2) && Read_Fastener(stream, &c.Fastener) == 0)) {
            return 1;
        }
        if (version < 2) {
            // Version 1 stored the packing plate as a plate record.
            STEEL_PLATE packing;
            Reset_Plate(&packing);
            if (Read_Plate(stream, &packing) != 0) {
                return 1;
            }
            // Just the thickness of the old plate record is carried over; its other data is
            // dropped with the local.
            c.Packing_Thickness = packing.T;
        } else if (!Read_Double_Field(stream, c.Packing_Thickness)) {
            return 1;
        }
    }
    constexpr int max_planes = 100;
    // Each "version < n" skips a field that the record is too old to hold. Version 5 thus ends
    // after Gamma_M3, and Has_Tension onwards stays untouched.
    const bool read = (version < 3 || Read_Int_Field(stream, c.Use_Eurocode_Values)) &&
                      (version < 4 || Read_Int_Field(stream, c.Bolt_Count, 1, INT_MAX)) &&
                      (version < 5 || (Read_Int_Field(stream, c.Slip_Class, 0, Slip_Class_Count - 1) &&
                                       Read_Double_Field(stream, c.Gamma_M3))) &&
                      (version < 6 || Read_Int_Field(stream, c.Has_Tension)) &&
                      (version < 7 || Read_Int_Field(stream, c.Shear_Planes, 1, max_planes)) &&
                      (version < 8 || Read_Double_Field(stream, c.Joint_Length)) &&
                      (version < 9 || Read_Double_Field(stream, c.F_t_Ed));
    return read ? 0 : 1;
}
