/*
 * Judges single values of an END_PLATE record and answers mostly with a German refusal text, where
 * an empty string means nothing is refused. The record is taken by const reference and no result
 * is kept between calls, so the checks may run in any order. Plate dimensions go through a check
 * mask chosen by shape and steel grade. The slotted hole and countersink checks share one search
 * for the first faulty bolt and one formatter for its text.
 */
#include "end_plate/model/value_refusals.h"

#include "end_plate/model/bolt_values.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "fire/fire_design.h"
#include "fire/fire_reductions.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using end_plate_field_ranges::Least_Arrangement_Length;

/// Check_Plate masks of the end plate.
constexpr int Plate_Mask_Rectangular = PLATE_CHECK_LENGTH | PLATE_CHECK_WIDTH | PLATE_CHECK_THICKNESS;
constexpr int Plate_Mask_Round = Plate_Mask_Rectangular | PLATE_CHECK_ROUND;
/// The material bits, checked while the plate has a grade of its own.
constexpr int Plate_Mask_Material = 0x07;
/// Polygonal plates without a uniform grade: the material and the two dimensions the outline does not give.
constexpr int Plate_Mask_Polygonal = 0x07;
constexpr int Plate_Mask_Polygonal_Editor = 0x05;

/// °C: a typed joint temperature this far below its least counts as below it (the sheet shows one decimal).
constexpr double Temperature_Tolerance = 0.05;

/// One direction of a regular arrangement: count bolts from the edge distance along the plate's side.
bool Direction_Fits(const double spacings[], int count, double length, double edge, bool evenly)
{
    // Count bolts have count - 1 gaps. The clamp gives no gap for 0 or 1 bolt and keeps the loop
    // from reading past Max_Bolt_Spacings entries.
    const int used = std::clamp(count - 1, 0, Max_Bolt_Spacings);
    if (evenly) {
        // The edge distance is taken at both ends: length 200 with edge 40 leaves 120 for the
        // bolts. Fewer than two bolts need no such span.
        return count < 2 || length - 2.0 * edge >= Least_Arrangement_Length;
    }
    double sum = 0.0;
    for (int i = 0; i < used; ++i) {
        // A spacing below the least length, negative ones included, adds nothing, so it cannot
        // shorten the row and hide an overrun.
        sum += spacings[i] < Least_Arrangement_Length ? 0.0 : spacings[i];
    }
    // What remains beyond the last bolt must reach the least length: 300 - 50 - (100 + 100) leaves
    // 50.
    return length - edge - sum >= Least_Arrangement_Length;
}

} // namespace

int End_Plate_Check_Mask(const END_PLATE& record)
{
    switch (record.Plate_Shape) {
    case PLATE_POLYGONAL:
        // With a uniform grade a polygonal plate has no bit left to check; the other shapes lose
        // just their material bits and keep their dimensions.
        if (record.Uniform_Steel_Used != 0) {
            return 0;
        }
        return record.Profile.kind == PROFILE_EDITOR ? Plate_Mask_Polygonal_Editor : Plate_Mask_Polygonal;
    case PLATE_ROUND:
        return Plate_Mask_Round | (record.Uniform_Steel_Used == 0 ? Plate_Mask_Material : 0);
    default:
        return Plate_Mask_Rectangular | (record.Uniform_Steel_Used == 0 ? Plate_Mask_Material : 0);
    }
}

PLATE_DIMENSION_REFUSALS Refused_End_Plate_Dimensions(const END_PLATE& record)
{
    const int mask = End_Plate_Check_Mask(record);
    PLATE_DIMENSION_REFUSALS refused = Refused_Plate_Dimensions(record.Plate, mask);
    // An earlier thickness refusal is kept, as the table lookup fills an empty text. Uniform steel
    // is named separately because its mask carries no material bits, yet the thickness must still
    // suit the grade.
    if (refused.T.empty() && ((mask & PLATE_CHECK_MATERIAL) != 0 || record.Uniform_Steel_Used != 0)) {
        refused.T = Table_Thickness_Refusal(record.Plate.Material, record.Plate.T);
    }
    return refused;
}

std::string Regular_Bolt_Count_Refusal(const END_PLATE& record)
{
    // Negative counts become 0 first, otherwise -3 by -4 would pass as 12 bolts. Widening before
    // the multiplication keeps 100000 by 100000 from overflowing int.
    const long long wanted = static_cast<long long>(std::max(record.Bolts_X, 0)) * std::max(record.Bolts_Y, 0);
    if (record.Bolt_Arrangement != BOLTS_REGULAR || wanted <= Max_End_Plate_Bolts) {
        return {};
    }
    char text[80];
    std::snprintf(text, sizeof text, "maximale Schraubenanzahl (%d) erreicht", Max_End_Plate_Bolts);
    return text;
}

REGULAR_FIT Regular_Bolts_Fit(const END_PLATE& r)
{
    const bool evenly = r.Distribute_Evenly != 0;
    // X runs along the width B from the left edge, Y along the length L from the top edge; each
    // direction is judged on its own.
    return {Direction_Fits(r.Spacing_X, std::max(r.Bolts_X, 0), r.Plate.B, r.Edge_Left, evenly),
            Direction_Fits(r.Spacing_Y, std::max(r.Bolts_Y, 0), r.Plate.L, r.Edge_Top, evenly)};
}

std::string Circle_Radius_Refusal(const END_PLATE& record)
{
    // A radius equal to the least length is refused too, and a circle without bolts is not judged.
    const bool refused = record.Bolt_Arrangement == BOLTS_CIRCLE && record.Circle_Bolt_Count >= 1 &&
                         record.Circle_Radius <= Least_Arrangement_Length;
    return refused ? "Radius des Schraubenkreises r = 0" : "";
}

std::string Weld_Throat_Refusal(const END_PLATE& r, int line)
{
    using end_plate_field_ranges::Least_Weld_Throat;
    if (r.Check_Welds == 0) {
        return {};
    }
    bool refused = false;
    // A negative line asks for the all-round weld, any other is the index of a single weld. An
    // index beyond the welds in use, or one that does not match the layout, yields no refusal.
    if (line < 0) {
        refused = r.Weld_Layout == WELD_ALL_ROUND && r.Weld.Kind == WELD_FILLET && r.Weld.Throat < Least_Weld_Throat;
    } else if (r.Weld_Layout != WELD_ALL_ROUND && line < std::min(r.Single_Weld_Count, Max_Single_Welds)) {
        const double a = r.Single_Weld_A[line];
        // A throat of 0 or below is not refused here, nor is a weld whose number is 0.
        refused = r.Single_Weld_Number[line] != 0 && a > 0.0 && a < Least_Weld_Throat;
    }
    return refused ? "Nahtdicke a < 0.1 mm" : "";
}

std::string Filler_Strength_Refusal(const END_PLATE& r)
{
    const WELD& weld = r.Weld;
    // The strength matters when welds are checked, EC3_NAD_Version is not 0 and the filler metal
    // is switched on; otherwise a missing value is accepted.
    const bool used = r.Check_Welds != 0 && EC3_NAD_Version != 0 && weld.Use_Filler_Metal != 0;
    if (!used || weld.Filler_Strength >= end_plate_field_ranges::Least_Filler_Strength) {
        return {};
    }
    return "Zugfestigkeit des Schweißzusatzwerkstoffs fehlt";
}

std::string Preload_Refusal(const END_PLATE& r, double preload, double ft_rd, double ft_rd_gamma)
{
    // In fire, a bolt factor of 0 or below ends the check before preload and resistance are
    // compared.
    if (r.Design_Situation == SITUATION_FIRE && r.Bolt_Fire_Factor <= 0.0) {
        return {};
    }
    if (Is_Preload_too_High(r, preload, ft_rd, ft_rd_gamma) == 0) {
        return {};
    }
    return "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft";
}

std::string Template_Preload_Refusal(const END_PLATE& r, double preload)
{
    // Takes the template resistances as stored in the record, so they must be up to date before
    // the call.
    return Preload_Refusal(r, preload, r.Template_Ft_Rd, r.Template_Ft_Rd_Gamma);
}

bool Is_Typed_Joint_Temperature_too_Low(const END_PLATE& record, double temperature)
{
    // With a least temperature of 500 °C, 499.96 still passes and 499.94 is too low.
    return temperature < Least_Typed_Joint_Temperature(record) - Temperature_Tolerance;
}

std::string Fitted_Bolt_Thread_Refusal(const END_PLATE& r)
{
    bool fitted = r.Bolt_Template.Fitted_Bolt != 0;
    // Bolts have fasteners of their own solely in a free arrangement without uniform bolts;
    // otherwise the loop below ends before its first pass.
    const bool uniform = r.Uniform_Bolts != 0 || r.Bolt_Arrangement != BOLTS_FREE;
    for (int i = 0; i < std::min(r.Bolt_Count, Max_End_Plate_Bolts) && !uniform; ++i) {
        fitted = fitted || r.Bolts[i].Fastener.Fitted_Bolt != 0;
    }
    return fitted && r.Thread_in_Shear_Plane == 1 ? "Bei Passschrauben liegt der Schaft in der Scherfuge" : "";
}

namespace {

/// The number of the first bolt in use whose fastener shows the fault (1 for the template of uniform bolts), 0 when
/// none does.
template <typename FAULT>
int First_Faulty_Bolt(const END_PLATE& record, FAULT faulty)
{
    const bool uniform = record.Uniform_Bolts != 0 || record.Bolt_Arrangement != BOLTS_FREE;
    if (uniform) {
        return faulty(record.Bolt_Template) ? 1 : 0;
    }
    for (int i = 0; i < std::min(record.Bolt_Count, Max_End_Plate_Bolts); ++i) {
        if (faulty(record.Bolts[i].Fastener)) {
            // Numbered from 1, so that 0 stays free to mean no faulty bolt.
            return i + 1;
        }
    }
    return 0;
}

/// "Schrauben: reason" for the template of uniform bolts, "Schraube n: reason" for a free bolt; empty for none.
std::string Bolt_Refusal(const END_PLATE& record, int bolt, const char* reason)
{
    if (bolt == 0) {
        return {};
    }
    // This must remain the same condition as in First_Faulty_Bolt, or its 1 for the template would
    // be printed as bolt number 1.
    if (record.Uniform_Bolts != 0 || record.Bolt_Arrangement != BOLTS_FREE) {
        return std::string("Schrauben: ") + reason;
    }
    return "Schraube " + std::to_string(bolt) + ": " + reason;
}

} // namespace

std::string Slotted_Hole_Refusal(const END_PLATE& record)
{
    // Relies on the order of the hole types: every value after HOLE_OVERSIZE counts as slotted.
    const auto slotted = [](const FASTENER& f) { return f.Hole_Type > HOLE_OVERSIZE; };
    return Bolt_Refusal(record, First_Faulty_Bolt(record, slotted),
                        "Langloch in der Stirnplatte nicht nachweisbar: die Querkraft der Schraube kann längs des "
                        "Langlochs wirken (EN 1993-1-8, Tab. 3.4)");
}

std::string Countersink_Depth_Refusal(const END_PLATE& record)
{
    constexpr double least_depth = 0.001; // mm: what the field shows as 0.0 is no depth
    const auto without_depth = [](const FASTENER& f) { return f.Countersunk != 0 && f.T_ks < least_depth; };
    return Bolt_Refusal(record, First_Faulty_Bolt(record, without_depth),
                        "Senkschraube ohne Senktiefe des Kopfes: die Lochleibung der Stirnplatte nimmt t - tk,s/2 "
                        "(EN 1993-1-8, Tab. 3.4)");
}

double Least_Typed_Joint_Temperature(const END_PLATE& record)
{
    // Without a floor on the member the joint may not be typed cooler than the steel: at 600 °C
    // steel the least is 600 °C.
    const double ratio = Member_Carries_a_Floor(record.Fire) ? Least_Joint_Temperature_Ratio : 1.0;
    return ratio * record.Fire.steel_temperature;
}

std::string Joint_Temperature_Refusal(const END_PLATE& record, double joint_temperature, bool typed)
{
    if (record.Design_Situation != SITUATION_FIRE) {
        return {};
    }
    // The lower limit binds typed temperatures alone, and it is tested first, so its text wins
    // when the bolts have no strength either.
    if (typed && Is_Typed_Joint_Temperature_too_Low(record, joint_temperature)) {
        return Joint_Temperature_too_Low;
    }
    // The bolt reduction factor at this temperature decides; at 0 no bolt resistance is left to
    // check against.
    if (Calc_Fire_Reductions(joint_temperature).k_b <= 0.0) {
        return Bolts_without_Strength;
    }
    return {};
}
