// The text record of WELD (version 3).

#include "connections/welds/weld.h"

#include "base/refused_field.h"
#include "standards/materials/record_fields.h"

#include <cmath>

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {

/// The largest throat that the weld pages show ("%6.1f"), mm; a stored one beyond it is damage.
constexpr double Largest_Throat = 9999.9;

bool Read_Throat(std::FILE* stream, double& throat)
{
    if (!Read_Double_Field(stream, throat)) {
        return false;
    }
    if (std::fabs(throat) > Largest_Throat) {
        Note_Refused_Field("Nahtdicke a", -Largest_Throat, Largest_Throat, "mm");
        return false;
    }
    return true;
}

} // namespace

int Write_Weld(std::FILE* stream, const WELD* weld)
{
    if (stream == nullptr || weld == nullptr) {
        return 1;
    }
    const WELD& w = *weld;
    constexpr int unused = 0;
    const bool written =
        Write_Fields(stream, " %d\n", Weld_Version) &&
        Write_Fields(stream, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w.Kind, w.Throat, w.Hole_Diameter, w.Hole_Length,
                     w.Full_Penetration, unused, w.Opening_Angle, w.Length, w.Full_Length, w.Penetration_Depth) &&
        Write_Fields(stream, " %d %d %d %lf\n", w.Use_Filler_Metal, w.Filler_Metal, w.Filler_Strength_Given,
                     w.Filler_Strength);
    return written ? 0 : 1;
}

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
    if (!(Read_Int_Field(stream, w.Kind, 0, Weld_Kind_Count - 1) && Read_Throat(stream, w.Throat) &&
          Read_Double_Field(stream, w.Hole_Diameter) && Read_Double_Field(stream, w.Hole_Length) &&
          Read_Int_Field(stream, w.Full_Penetration) && Read_Int_Field(stream, unused) &&
          Read_Double_Field(stream, w.Opening_Angle))) {
        return 1;
    }
    w.Length = 0.0;
    w.Full_Length = 0;
    w.Penetration_Depth = 0.0;
    if (version >= 1 && !(Read_Double_Field(stream, w.Length) && Read_Int_Field(stream, w.Full_Length))) {
        return 1;
    }
    if (version >= 2 && !Read_Double_Field(stream, w.Penetration_Depth)) {
        return 1;
    }
    if (version >= 3 &&
        !(Read_Int_Field(stream, w.Use_Filler_Metal) && Read_Int_Field(stream, w.Filler_Metal) &&
          Read_Int_Field(stream, w.Filler_Strength_Given) && Read_Double_Field(stream, w.Filler_Strength))) {
        return 1;
    }
    if (version >= 3 && Get_Filler_Metal(w.Filler_Metal) == nullptr) {
        // An index beyond the table stands for a filler strength of the user's own: the stored value, kept as one.
        w.Filler_Strength_Given = 1;
    }
    return 0;
}
