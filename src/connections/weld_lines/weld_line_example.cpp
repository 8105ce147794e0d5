// A fixed example of the weld line check: an HE400A welded all round to a 24 mm plate.

#include "connections/weld_lines/weld_line_check.h"

#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/partial_factors_annex.h"

namespace {

constexpr int Annex_EN1993_Block = 0;
constexpr int Gamma_M0_Index = 0; ///< first factor of the annex block
constexpr int Gamma_M2_Index = 2; ///< third factor of the annex block
/// Check_Plate mask of the example: thickness and material.
constexpr int Example_Plate_Mask = 0x41;

} // namespace

int Fill_Weld_Line_Check_Example(WELD_LINE_CHECK* record)
{
    if (record == nullptr) {
        return 1;
    }
    WELD_LINE_CHECK& rec = *record;
    Init_Weld_Line_Check(&rec);
    if (rec.gamma_M2 < 0.001) {
        double factors[Annex_Block_Factor_Count] = {};
        Get_Partial_Factors_from_NAD(Annex_EN1993_Block, factors);
        rec.gamma_M2 = factors[Gamma_M2_Index];
        rec.gamma_M0 = factors[Gamma_M0_Index];
    }
    rec.check_mode = Weld_Check_Full;
    rec.directional_method = 1;
    rec.skip_length_check = rec.skip_weld_checks = rec.no_end_welds = 0;
    rec.profile.kind = PROFILE_LIBRARY;
    rec.profile.type = PROFILE_H;
    Reset_and_Check_Steel_Material(&rec.profile.steel);
    LIBRARY_PROFILE_REF ref;
    Init_Profile_Manager_Link(&ref);
    Look_Up_Library_Profile(&ref, "HE400A");
    Copy_Library_Profile(&ref, &rec.profile);
    Check_Profile(&rec.profile, nullptr, 0, "");
    Reset_and_Check_Steel_Material(&rec.plate.Material);
    rec.plate.T = 24.0;
    const int result = Check_Plate(&rec.plate, nullptr, 0, Example_Plate_Mask, "");
    rec.ends_reduce_length = 0;
    rec.all_round = 1;
    constexpr double throats[] = {10.0, 10.0, 5.0, 10.0, 10.0};
    for (int i = 0; i < 5; ++i) {
        rec.throat[i] = throats[i];
    }
    Setup_Profile_Weld_Lines(&rec.profile, rec.length, rec.number);
    for (double& l : rec.length) {
        l = 0.0; // all round: full lengths
    }
    rec.N = -1190e3;
    rec.M_y = 225e6;
    rec.M_z = -26e6;
    rec.V_y = -180e3;
    rec.V_z = 370e3;
    return result;
}
