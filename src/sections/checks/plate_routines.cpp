// Small plate routines of the joint components: stiffeners, the outstand of a flange, flanges too narrow.

#include <algorithm>
#include <cmath>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"
#include "sections/profiles/steel_profile.h"

namespace {

constexpr double Size_Threshold = 0.001;
constexpr int Highest_Allowed_Class = 3;

bool Is_I_Family_Parametric(const STEEL_PROFILE& profile)
{
    if (profile.kind != PROFILE_PARAMETRIC)
        return false;
    switch (profile.type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return true;
    default:
        return false;
    }
}

/// The corner size s of one side: the root radius of a rolled profile, else √2·a (0 for a butt weld).
double Corner_Size(const STEEL_PROFILE& profile, bool top)
{
    if (profile.rolled != 0)
        return top ? profile.r_o : profile.r_u;
    // A fillet weld of throat a has legs of √2 · a along the flange: a = 5 gives s = 7.07.
    const int butt = top ? profile.butt_weld_o : profile.butt_weld_u;
    return butt != 0 ? 0.0 : std::sqrt(2.0) * (top ? profile.a_o : profile.a_u);
}

} // namespace

int Classify_Stiffener(double a, double b, const STEEL_MATERIAL* material, double force, double gamma_M0,
                       std::FILE* file, int detail)
{
    int plate_class = 0;
    // Both sizes are divisors, in a/b as the c/t ratio and in F/(a · b) as the stress.
    if (a >= Size_Threshold && b >= Size_Threshold) {
        // File and detail are passed as null and 0 because the text is written below in a form of
        // its own; only the class is needed here.
        plate_class = Classify_Plate_Element(material, Plate_Outstand, 1, a / b, 1.0, force / (a * b), gamma_M0, 0,
                                             nullptr, nullptr, 0, nullptr);
    }
    // The return value does not depend on the text, so a caller may pass no file and still get the
    // verdict.
    if (file == nullptr)
        return plate_class > Highest_Allowed_Class ? 1 : 0;
    if (detail > 0) {
        Write_OLI_Text(file, "%sVoraussetzung: Steifen nicht beulgefährdet:", OLI_Line_Prefix);
        if (detail == 1) {
            Write_OLI_Text(file, "  ");
        } else {
            Write_OLI_Text(file, "\n%s", OLI_Line_Prefix);
        }
        Write_OLI_Text(file, ",  Q-Klasse %d", plate_class);
    } else
        Write_OLI_Text(file, "%sQ-Klasse der Steifen %d", OLI_Line_Prefix, plate_class);
    if (plate_class <= Highest_Allowed_Class) {
        Write_OLI_Text(file, " ¾ %d  %s", Highest_Allowed_Class, Get_Purple_Ok_Mark());
    } else {
        Write_OLI_Text(file, " %s╬H>╬r%s ", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
        Write_OLI_Text(file, "%d  %s", Highest_Allowed_Class, Get_Not_Ok_Mark());
    }
    Write_OLI_Text(file, "\n");
    return plate_class > Highest_Allowed_Class ? 1 : 0;
}

double Calc_Outstand_Width(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    // Taking off the excess of the top flange reduces its width to that of the bottom one. For b_o
    // = 200, b_u = 150 and t_w = 10 the excess is 50 and the outstand (200 − 10 − 50)/2 = 70, the
    // same as (150 − 10)/2. With a wider bottom flange the excess is 0 and b_o governs.
    const double excess = std::max(0.0, profile->b_o - profile->b_u);
    return std::max(0.0, (profile->b_o - profile->t_w - excess) / 2.0);
}

int Profile_Flange_Too_Narrow(const STEEL_PROFILE* profile)
{
    // For other profile types 0 means that the rule does not apply, not that the widths were
    // checked.
    if (profile == nullptr || !Is_I_Family_Parametric(*profile))
        return 0;
    // Each flange is checked with its own corner size, and a width exactly equal to the sum still
    // passes. A rolled profile with t_w = 10 and root radius 18 needs 30 + 36 = 66 mm.
    const bool top = 3.0 * profile->t_w + 2.0 * Corner_Size(*profile, true) > profile->b_o;
    const bool bottom = 3.0 * profile->t_w + 2.0 * Corner_Size(*profile, false) > profile->b_u;
    return top || bottom ? 1 : 0;
}
