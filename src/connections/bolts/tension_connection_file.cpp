// The text record of BOLTED_TENSION_CONNECTION (version 6).

#include "connections/bolts/tension_connection.h"

#include "standards/materials/record_fields.h"

#include <climits>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

// Fields leave in exactly the order in which the reader takes them back, version number first, so
// a new field belongs at the end of both chains, under a raised version.
int Write_Bolted_Tension_Connection(std::FILE* stream, const BOLTED_TENSION_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    const BOLTED_TENSION_CONNECTION& c = *connection;
    // The && chain stops at the first failed write, so a result of 1 can leave a partial record in
    // the stream.
    const bool written = Write_Fields(stream, " %d\n", Bolted_Tension_Connection_Version) &&
                         Write_Fields(stream, " %lf\n", c.Gamma_M2) && Write_Fastener(stream, &c.Fastener) == 0 &&
                         Write_Fields(stream, " %d", c.Use_Eurocode_Values) &&
                         Write_Fields(stream, " %d\n", c.Bolt_Count) && Write_Plate(stream, &c.Plate) == 0 &&
                         Write_Fields(stream, " %lf", c.Gamma_M7) &&
                         Write_Fields(stream, " %d %d\n", c.Check_Tension, c.Check_Punching);
    return written ? 0 : 1;
}

int Read_Bolted_Tension_Connection(std::FILE* stream, BOLTED_TENSION_CONNECTION* connection)
{
    if (stream == nullptr || connection == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Bolted_Tension_Connection_Version)) {
        return 1;
    }
    // Fields are written straight into the caller's object, so a failure halfway leaves the
    // earlier ones changed.
    BOLTED_TENSION_CONNECTION& c = *connection;
    // Each version adds fields behind those of the one before. A version 3 record ends after
    // Bolt_Count, and Plate, Gamma_M7 and both check flags keep the values the caller had set.
    if (version >= 1 && !(Read_Double_Field(stream, c.Gamma_M2) && Read_Fastener(stream, &c.Fastener) == 0)) {
        return 1;
    }
    if (version >= 2 && !Read_Int_Field(stream, c.Use_Eurocode_Values)) {
        return 1;
    }
    if (version >= 3 && !Read_Int_Field(stream, c.Bolt_Count, 1, INT_MAX)) {
        return 1;
    }
    if (version >= 4 && Read_Plate(stream, &c.Plate) != 0) {
        return 1;
    }
    if (version >= 5 && !Read_Double_Field(stream, c.Gamma_M7)) {
        return 1;
    }
    if (version >= 6 && !(Read_Int_Field(stream, c.Check_Tension) && Read_Int_Field(stream, c.Check_Punching))) {
        return 1;
    }
    return 0;
}
