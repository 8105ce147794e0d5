#include "connections/joint/joint_listing_text.h"

#include "sections/profiles/profile_report.h"
#include "standards/materials/material_texts.h"

namespace joint_detail {

namespace {

/// A length above this is printed (mm); a weld this close to the plate thickness counts as through.
constexpr double Length_Given = 0.1;
constexpr double Through_Tolerance = 0.001;

} // namespace

void List_Plate(const JOINT_GEOMETRY& g, const STEEL_PLATE& plate, std::FILE* list, int detail, const char* symbol)
{
    int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH;
    if (plate.L > Length_Given) {
        mask |= PLATE_CHECK_LENGTH;
    }
    if (g.Listing_Mode == 0) {
        mask |= PLATE_CHECK_MATERIAL;
    }
    Print_Plate(&plate, list, mask, detail, symbol);
}

void List_Profile(const JOINT_GEOMETRY& g, const STEEL_PROFILE& profile, std::FILE* list, int detail)
{
    STEEL_PROFILE copy = profile;
    Write_Profile_Report(&copy, list, detail, 0, g.Listing_Mode == 0 ? Profile_Report_Steel : 0);
}

const char* Through_Weld_Text(double throat, double plate_thickness)
{
    return throat >= plate_thickness - Through_Tolerance ? " (durchgeschweißt)" : "";
}

} // namespace joint_detail
