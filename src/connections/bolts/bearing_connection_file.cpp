// The text record of BOLTED_BEARING_CONNECTION, version 8 with the angle profile at its end.

#include "connections/bolts/bearing_connection.h"

#include "host/sheets/message_box.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {

// Upper bounds the reader accepts for the shear planes and for the connected leg; a stored number
// outside them makes the whole read fail instead of being clamped.
constexpr int Max_Shear_Planes = 100;
constexpr int Max_Angle_Leg = 2;
/// Rows and bolts per row that a stored bolt field may hold; the check visits every bolt.
constexpr int Max_Field_Count = 1000;

/// Versions below 6 knew one or two rows by the pitch only.
void Convert_Rows(BOLTED_BEARING_CONNECTION& c)
{
    // Pitch in mm above which an old record counts as two rows: P1 = 70 gives Rows = 2, P1 = 0
    // gives Rows = 1. Only the two-row case asks the user to look at the bolt count and the load
    // again.
    constexpr double given_pitch = 0.01;
    if (c.P1 > given_pitch) {
        c.Rows = 2;
        PrintMessage("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung "
                     "festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    } else {
        c.Rows = 1;
    }
}

} // namespace

int Write_Bolted_Bearing_Connection(std::FILE* stream, const BOLTED_BEARING_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    const BOLTED_BEARING_CONNECTION& c = *connection;
    // Fills the slot that the reader takes into a local and drops. It has to stay, or Gamma_M2 and
    // the fields after it would be read one place off.
    constexpr int reserved = 0;
    // The order of this chain is the file format and must match the reader field by field. The
    // first failed write stops the rest, so a return of 1 can leave a partial record in the
    // stream.
    const bool written = Write_Fields(stream, " %d\n", Bolted_Bearing_Connection_Version) &&
                         Write_Fields(stream, " %d %lf\n", reserved, c.Gamma_M2) &&
                         Write_Fields(stream, " %lf %lf %lf %lf\n", c.E1, c.E2, c.P1, c.P2) &&
                         Write_Fastener(stream, &c.Fastener) == 0 && Write_Plate(stream, &c.Plate) == 0 &&
                         Write_Fields(stream, " %d", c.Use_Eurocode_Values) &&
                         Write_Fields(stream, " %d", c.Bolts_per_Row) &&
                         Write_Fields(stream, " %d %lf", c.Single_Row_Rule, c.Packing_Thickness) &&
                         Write_Fields(stream, " %d %d", c.Shear_Planes, c.Rows) &&
                         Write_Fields(stream, " %d %d %d %d %d\n", c.Bearing_Deformation_Limit, c.Check_Block_Tearing,
                                      c.Check_Angle, c.Angle_Leg, c.Long_Joint) &&
                         Write_Profile(stream, &c.Angle) == 0;
    return written ? 0 : 1;
}

int Read_Bolted_Bearing_Connection(std::FILE* stream, BOLTED_BEARING_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Bolted_Bearing_Connection_Version)) {
        return 1;
    }
    BOLTED_BEARING_CONNECTION& c = *connection;
    int reserved = 0;
    // Fields are read straight into the caller's record, so a failure further on leaves it partly
    // overwritten. A version 0 record holds none of these fields, and the caller's values stay.
    if (version >= 1) {
        if (!(Read_Int_Field(stream, reserved) && Read_Double_Field(stream, c.Gamma_M2) &&
              Read_Double_Field(stream, c.E1) && Read_Double_Field(stream, c.E2) && Read_Double_Field(stream, c.P1) &&
              Read_Double_Field(stream, c.P2) && Read_Fastener(stream, &c.Fastener) == 0 &&
              Read_Plate(stream, &c.Plate) == 0)) {
            return 1;
        }
        // Version 1 stores a second plate here. It is read into a throwaway so that the stream
        // stands at the right place afterwards.
        if (version == 1) {
            STEEL_PLATE dropped;
            Reset_Plate(&dropped);
            if (Read_Plate(stream, &dropped) != 0) {
                return 1;
            }
        }
    }
    if (version >= 3 && !Read_Int_Field(stream, c.Use_Eurocode_Values)) {
        return 1;
    }
    if (version >= 4 && !Read_Int_Field(stream, c.Bolts_per_Row, 1, Max_Field_Count)) {
        return 1;
    }
    if (version >= 5) {
        if (!(Read_Int_Field(stream, c.Single_Row_Rule) && Read_Double_Field(stream, c.Packing_Thickness))) {
            return 1;
        }
        // Versions 5 and 6 do store this switch, so it must be read to keep the position, but its
        // value is replaced by 1.
        if (version <= 6) {
            c.Single_Row_Rule = 1;
        }
    }
    // Older records end here. The rows come from P1, while the shear planes, the later switches
    // and the angle keep what the caller had set.
    if (version < 6) {
        Convert_Rows(c);
        return 0;
    }
    if (!(Read_Int_Field(stream, c.Shear_Planes, 1, Max_Shear_Planes) &&
          Read_Int_Field(stream, c.Rows, 1, Max_Field_Count))) {
        return 1;
    }
    // A version 7 record ends after the rows, so these switches and the angle keep the caller's
    // values. A leg of 0 is accepted here as well as 1 and 2.
    if (version >= 8 &&
        !(Read_Int_Field(stream, c.Bearing_Deformation_Limit) && Read_Int_Field(stream, c.Check_Block_Tearing) &&
          Read_Int_Field(stream, c.Check_Angle) && Read_Int_Field(stream, c.Angle_Leg, 0, Max_Angle_Leg) &&
          Read_Int_Field(stream, c.Long_Joint) && Read_Profile(stream, &c.Angle) == 0)) {
        return 1;
    }
    return 0;
}
