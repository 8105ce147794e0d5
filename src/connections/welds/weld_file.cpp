// The text record of WELD (version 3).

#include "connections/welds/weld.h"

#include "standards/materials/record_fields.h"

#include <cmath>

using materials_detail::Read_Bounded_Field;
using materials_detail::Read_Choice_Field;
using materials_detail::Read_Named_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Read_Switch_Field;
using materials_detail::Write_Fields;

namespace {

namespace ranges = weld_field_ranges;

// Limits, name and unit come from one range entry, so they cannot drift apart between the calls.
bool Read_Bounded(std::FILE* stream, double& value, const FIELD_RANGE& range)
{
    return Read_Bounded_Field(stream, value, range.Minimum, range.Maximum, range.Name, range.Unit);
}

} // namespace

// Returns 0 when everything was written and 1 otherwise. The chain stops at the first line that
// fails. The order of the fields is the file format and must match Read_Weld.
int Write_Weld(std::FILE* stream, const WELD* weld)
{
    if (stream == nullptr || weld == nullptr) {
        return 1;
    }
    const WELD& w = *weld;
    // Fills the sixth place of the second line, which Read_Weld reads and discards; without it all
    // later fields would move up by one.
    constexpr int unused = 0;
    const bool written =
        Write_Fields(stream, " %d\n", Weld_Version) &&
        Write_Fields(stream, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w.Kind, w.Throat, w.Hole_Diameter, w.Hole_Length,
                     w.Full_Penetration, unused, w.Opening_Angle, w.Length, w.Full_Length, w.Penetration_Depth) &&
        Write_Fields(stream, " %d %d %d %lf\n", w.Use_Filler_Metal, w.Filler_Metal, w.Filler_Strength_Given,
                     w.Filler_Strength);
    return written ? 0 : 1;
}

// Reads records of the current and of older versions; each version added fields at the end. The
// fields go straight into the weld, so after a return of 1 it may be partly overwritten.
int Read_Weld(std::FILE* stream, WELD* weld)
{
    if (stream == nullptr || weld == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Weld_Version)) {
        return 1;
    }
    WELD& w = *weld;
    int unused = 0;
    // The throat of a butt weld may be given negative on its page; the lengths and the filler strength may not.
    if (!(Read_Choice_Field(stream, w.Kind, 0, Weld_Kind_Count - 1, "Nahtart") &&
          Read_Bounded(stream, w.Throat, ranges::Throat) &&
          Read_Bounded(stream, w.Hole_Diameter, ranges::Hole_Diameter) &&
          Read_Bounded(stream, w.Hole_Length, ranges::Hole_Length) &&
          Read_Switch_Field(stream, w.Full_Penetration, "durchgeschweißt") &&
          Read_Named_Int_Field(stream, unused, "ungenutzter Wert der Schweißnaht") &&
          Read_Bounded(stream, w.Opening_Angle, ranges::Opening_Angle))) {
        return 1;
    }
    // Version 0 lacks these three fields and version 1 lacks the penetration, so they are set
    // before the version steps. The filler fields are not reset: below version 3 they stay as the
    // caller passed them.
    w.Length = 0.0;
    w.Full_Length = 0;
    w.Penetration_Depth = 0.0;
    // The steps build on each other: a version 2 record takes this one and the next, but not the
    // filler fields.
    if (version >= 1 && !(Read_Bounded(stream, w.Length, ranges::Length) &&
                          Read_Switch_Field(stream, w.Full_Length, "Schweißnaht voll ausgeführt"))) {
        return 1;
    }
    if (version >= 2 && !Read_Bounded(stream, w.Penetration_Depth, ranges::Penetration_Depth)) {
        return 1;
    }
    if (version >= 3 &&
        !(Read_Switch_Field(stream, w.Use_Filler_Metal, "Schweißzusatzwerkstoff") &&
          Read_Named_Int_Field(stream, w.Filler_Metal, "Schweißzusatzwerkstoff Nr.") &&
          Read_Switch_Field(stream, w.Filler_Strength_Given, "Zugfestigkeit des Schweißzusatzwerkstoffs vorgegeben") &&
          Read_Bounded(stream, w.Filler_Strength, ranges::Filler_Strength))) {
        return 1;
    }
    if (version >= 3 && Get_Filler_Metal(w.Filler_Metal) == nullptr) {
        // An index beyond the table stands for a filler strength of the user's own: the stored value, kept as one.
        w.Filler_Strength_Given = 1;
    }
    return 0;
}
