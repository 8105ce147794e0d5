// The connection of one side in the joint data check: the beam as the connection sees it, the end plate's length
// from its overhangs, the bolt rows and the last-row distance, the row tables, welds, packing plate, plates, bolts.

#include "connections/joint/joint_side_check.h"

#include "connections/bolts/preload.h"
#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_listing_text.h"
#include "connections/joint/joint_member_checks.h"
#include "connections/joint/joint_side_rules.h"
#include "connections/welds/weld_check.h"
#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <cmath>

namespace joint_detail {
namespace {

// Converts the inclinations and haunch angles, which the geometry holds in degrees, for the
// trigonometric functions. `End_Plate_Angle` is converted back by dividing by it.
constexpr double Degrees_to_Radians = 0.017453292519943295;
// Lengths, thicknesses and weld throats at or below this count as not entered, so a zero or
// rounding residue in an input field doesn't trigger a rule. The corner rule for negative
// inclinations also uses it, in degrees.
constexpr double Length_Given = 0.1;
// Finer threshold, used both for "not entered" and as the tolerance when two distances or
// thicknesses are compared.
constexpr double Value_Given = 0.001;
/// An end plate may lie inside the beam flange by 0.8 times the flange thickness at most.
constexpr double Flush_Overhang_Share = 0.8;
/// The packing plate defaults to four bolt diameters square.
constexpr double Packing_Plate_per_Diameter = 4.0;
/// Plate check masks: thickness, width, length and steel; thickness, length and steel.
constexpr int Plate_Full_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;
constexpr int Plate_without_Width_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;
constexpr int I_Sections[] = {4};
constexpr int Angles[] = {3};

// Sends one finding to the listing, if a file is open, and to a message box, if `show` is set. It
// returns 1 so that callers can merge it with `failed |= Report(...)`, and the failure counts even
// when both outputs are off.
int Report(std::FILE* out, int show, const char* line, const char* box)
{
    if (out != nullptr) {
        Write_OLI_Text(out, "%s%s %s\n", OLI_Line_Prefix, line, Get_Red_Alarm_Mark());
    }
    if (show) {
        // The text goes through "%s" so that a percent sign in it can't be read as a format
        // specifier.
        PrintMessage("%s", box);
    }
    return 1;
}

/// Overhangs and length of the end plate (the column end for the lying plates of variant-2 corners and heads).
void Settle_End_Plate_Length(JOINT_GEOMETRY& g, JOINT_SIDE& s, int just_read)
{
    const STEEL_PROFILE& eq = s.Equivalent_Profile;
    const STEEL_PROFILE& column = g.Column_Profile;
    double& top = s.End_Plate_Overhang_Top;
    double& bottom = s.End_Plate_Overhang_Bottom;
    const bool lying =
        (g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD) && g.Joint_Variant == 2;
    // Runs only on freshly read data without a given transformation parameter. Both factors are
    // negative for a beam with negative inclination, so the product is a positive minimum
    // overhang: h = 300, flanges of 10 and -10 degrees give (20 - 300) * sin(-10) = 48.6. A
    // tension plate adds its thickness, and a larger entered overhang stays.
    if (just_read && g.Joint_Kind == JOINT_FRAME_CORNER && s.Beam_Inclination < -Length_Given &&
        s.Beam_Stiffener_Kind > 0 && s.Transformation_Parameter_Given == 0) {
        double raised = (s.Beam_Profile.t_fo + s.Beam_Profile.t_fu - s.Beam_Profile.h) *
                        std::sin(s.Beam_Inclination * Degrees_to_Radians);
        if (g.Tension_Plate_Thickness > Length_Given) {
            raised += g.Tension_Plate_Thickness;
        }
        top = std::max(top, raised);
    }
    if (lying) {
        // The plate follows the inclined cut through the column, so the column depth grows by
        // 1/cos: h = 300 at 10 degrees needs 304.6, plus both overhangs. Their lower limits must
        // be applied first, since the length is built from them.
        const double c = s.Beam_Inclined ? std::cos(s.Beam_Inclination * Degrees_to_Radians) : 1.0;
        top = std::max(top, -Flush_Overhang_Share * column.t_fo);
        bottom = std::max(bottom, -Flush_Overhang_Share * column.t_fu);
        s.End_Plate.L = bottom + column.h / c + top;
        if (s.Beam_Haunched) {
            // A column head counts the haunch length twice, a frame corner once.
            s.End_Plate.L += s.Haunch_Length / c * (g.Joint_Kind == JOINT_COLUMN_HEAD ? 2.0 : 1.0);
        }
        return;
    }
    // Here the plate runs diagonally through the corner. With alpha = 0 and column and beam both
    // 300 deep, beta and gamma are 45 degrees and the plate length between the overhangs is 300 /
    // cos(45) = 424.3. A plate 20 thick then limits the top overhang to at least -20 and the
    // bottom one to at least 20.
    if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3) {
        const double alpha = s.Beam_Inclined ? s.Beam_Inclination * Degrees_to_Radians : 0.0;
        const double h = s.Beam_Profile.h;
        const double beta = std::atan((column.h / std::cos(alpha) - h * std::tan(alpha)) / h);
        const double gamma = M_PI / 2.0 - (alpha + beta);
        top = std::max(top, s.End_Plate.T * std::tan(-beta));
        bottom = std::max(bottom, s.End_Plate.T * std::tan(gamma));
        s.End_Plate_Angle = gamma / Degrees_to_Radians;
        s.End_Plate.L = top + bottom + h / std::cos(beta);
        return;
    }
    // With a tension strap the entered overhangs are used as they are, without the lower limit
    // tied to the flange thickness.
    if (!g.Tension_Strap) {
        top = std::max(top, -Flush_Overhang_Share * s.Beam_Profile.t_fo);
        bottom = std::max(bottom, -Flush_Overhang_Share * s.Beam_Profile.t_fu);
    }
    s.End_Plate.L = top + bottom + eq.h;
}

// Brings the tension and shear row counts into line with the number of bolt rows, then fills in
// missing pitches. It has to run before `Check_End_Plate_Rows`, which sums the pitches and may
// limit the tension rows further.
void Settle_Row_Counts(const JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    const int n = s.Bolt_Row_Count;
    if (!g.Rows_Individually) {
        for (int* count : {&s.Tension_Rows_Top, &s.Tension_Rows_Bottom, &s.Shear_Rows_Top, &s.Shear_Rows_Bottom}) {
            *count = std::min(*count, n);
        }
    } else if (!g.Auto_Bolt_Groups) {
        // Rows not used for tension carry shear, but at least one is kept: 4 rows with 1 in
        // tension at the top leave 3, and 1 row with 1 in tension still gives 1.
        s.Shear_Rows_Top = std::max(1, n - s.Tension_Rows_Top);
        s.Shear_Rows_Bottom = std::max(1, n - s.Tension_Rows_Bottom);
    } else {
        s.Tension_Rows_Top = s.Tension_Rows_Bottom = s.Shear_Rows_Top = s.Shear_Rows_Bottom = n;
    }
    constexpr int rows_with_pitch_fill = 3;
    if (n >= rows_with_pitch_fill) {
        // A missing pitch takes the one before it. Working upwards lets one value carry through:
        // 70, 0, 0 with four rows becomes 70, 70, 70. The first pitch is never filled, and the
        // bound on the row maximum keeps the index inside the table.
        for (int i = 1; i + 1 < std::min(n, Joint_Max_Bolt_Rows); ++i) {
            if (s.Row_Pitch[i] < Length_Given) {
                s.Row_Pitch[i] = s.Row_Pitch[i - 1];
            }
        }
    }
}

/// At the family's simplest level, rows of four bolts in a beam splice count in tension only beside the flanges
/// (unless the method for any number of rows is chosen): one row at each flange, two where a row lies in the
/// plate's overhang, and the plate has at least that many rows.
void Limit_Four_Bolt_Tension_Rows(const JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    constexpr int Method_with_All_Rows = 2;
    if (s.Bolts_per_Row != 4 || g.Joint_Kind != JOINT_BEAM_SPLICE || Program_Variant_Level != 0 ||
        g.Four_Bolt_Row_Method == Method_with_All_Rows) {
        return;
    }
    // A row lies in the overhang only if the overhang exceeds its edge distance by more than the
    // tolerance. An overhang of 60 with the first row at 30 gives 2 tension rows; an overhang of
    // 30 or less gives 1.
    const int top = s.End_Plate_Overhang_Top <= s.First_Row_Distance + Value_Given ? 1 : 2;
    const int bottom = s.End_Plate_Overhang_Bottom <= s.Last_Row_Distance + Value_Given ? 1 : 2;
    // With rows treated individually the counts are set outright; otherwise they are only capped,
    // so a smaller entered number survives.
    if (g.Rows_Individually) {
        s.Tension_Rows_Top = top;
        s.Tension_Rows_Bottom = bottom;
    } else {
        s.Tension_Rows_Top = std::min(s.Tension_Rows_Top, top);
        s.Tension_Rows_Bottom = std::min(s.Tension_Rows_Bottom, bottom);
    }
    // Keeps the row count from falling below either tension count.
    s.Bolt_Row_Count = std::max({s.Bolt_Row_Count, s.Tension_Rows_Top, s.Tension_Rows_Bottom});
}

// Derives the last row's edge distance from the plate length, so `Settle_End_Plate_Length` must
// have run. A plate of 400 with the first row at 50 and two pitches of 100 leaves 150. Both
// findings are reported if both apply.
int Check_End_Plate_Rows(const JOINT_GEOMETRY& g, JOINT_SIDE& s, std::FILE* out, int show)
{
    // The clamp protects the pitch table from a row count that is negative or above the maximum.
    const int n = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    double pitches = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        pitches += s.Row_Pitch[i];
    }
    s.Last_Row_Distance = s.End_Plate.L - s.First_Row_Distance - pitches;
    int failed = 0;
    // A remainder of zero or less means that the rows reach the plate's edge or go beyond it.
    if (s.Last_Row_Distance < Value_Given) {
        failed |= Report(out, show, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs",
                         "Schraubenreihe außerhalb des Stirnblechs!");
    }
    if (s.Bolts_per_Row == 4 && g.Joint_Kind != JOINT_BEAM_SPLICE) {
        failed |= Report(out, show,
                         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden",
                         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!");
    }
    // Must follow the calculation of the last row's distance, which it compares with the bottom
    // overhang.
    Limit_Four_Bolt_Tension_Rows(g, s);
    return failed;
}

// Gives every table entry a defined state, including those beyond the rows in use, so that no
// values from an earlier, larger row count remain.
void Settle_Row_Tables(JOINT_SIDE& s)
{
    const int n = s.Bolt_Row_Count;
    if (n < 1) {
        for (int i = 0; i < Joint_Max_Bolt_Rows; ++i) {
            s.Row_Bolt_Count[i] = s.Bolts_per_Row;
            s.Row_Flag[i] = ROW_INNER_PAIR;
            s.Row_Pitch[i] = 0.0;
        }
        s.First_Row_Distance = 0.0;
        return;
    }
    for (int i = 0; i < Joint_Max_Bolt_Rows; ++i) {
        if (i >= n) {
            s.Row_Bolt_Count[i] = s.Bolts_per_Row;
            s.Row_Flag[i] = ROW_INNER_PAIR;
        } else if (s.Bolts_per_Row == 2) {
            s.Row_Bolt_Count[i] = 2;
            s.Row_Flag[i] = ROW_INNER_PAIR;
        } else if (s.Row_Bolt_Count[i] == 4) {
            // A row of four has no choice of pair, so its flag is reset. In a four-bolt layout, a
            // row in use with another count keeps both its count and its flag.
            s.Row_Flag[i] = ROW_INNER_PAIR;
        }
        // Pitch i is the gap between row i and the next one, so the last row and everything after
        // it have none: three rows keep pitches 0 and 1.
        if (i >= n - 1) {
            s.Row_Pitch[i] = 0.0;
        }
    }
}

// Called once kind, angle and throat are settled. Nothing found here enters the side's failure
// flag.
void Check_Three_Welds(JOINT_SIDE& s)
{
    for (WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
        Check_Weld(w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
    }
}

/// Fillet welds at right angles unless the beam meets the plate inclined or haunched; a weld as thick as its plate
/// is a full-penetration butt weld.
void Settle_Welds(const JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    constexpr double right_angle = 90.0;
    // Resets first, so that a weld which was a butt weld in an earlier pass becomes a fillet weld
    // again when its throat or plate has changed.
    for (WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
        w->Kind = WELD_FILLET;
        w->Opening_Angle = right_angle;
        w->Full_Penetration = 0;
    }
    // These connections keep the defaults just set, and their welds are not checked here.
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES || s.Connection_Kind == CONNECTION_SPLICE_PLATES) {
        return;
    }
    // A nonzero result means the splice rules have settled the welds, so the general rules below
    // must not overwrite them.
    if (Settle_Splice_Welds(g, s)) {
        Check_Three_Welds(s);
        return;
    }
    const STEEL_PROFILE& b = s.Beam_Profile;
    // Caps the throat at the plate thickness: a throat of 12 on a flange of 10 becomes a butt weld
    // of 10, while a throat of 5 stays a fillet weld. Without the test on `t`, a missing thickness
    // would turn every weld into a butt weld.
    const auto through = [](WELD& w, double t) {
        if (t > Length_Given && w.Throat > t - Value_Given) {
            w.Kind = WELD_BUTT;
            w.Full_Penetration = 1;
            w.Throat = t;
        }
    };
    if (s.Weld_Flange_1.Throat > Length_Given) {
        if (s.Beam_Inclined) {
            s.Weld_Flange_1.Opening_Angle =
                g.Tension_Strap ? s.Beam_Inclination + right_angle : right_angle - s.Beam_Inclination;
        }
        double t = b.t_fo;
        if (s.Beam_Haunched && s.Haunch_Both_Flanges) {
            // Replaces the beam's inclination with the haunch angle. Without a tension strap, 10
            // degrees of inclination and a haunch of 25 give 80 + 10 - 25 = 65, which is 90 - 25.
            s.Weld_Flange_1.Opening_Angle += s.Beam_Inclination - s.Haunch_Angle;
            t = s.Haunch_Flange_Thickness;
        }
        through(s.Weld_Flange_1, t);
    }
    if (s.Weld_Flange_2.Throat > Length_Given) {
        if (s.Beam_Inclined) {
            s.Weld_Flange_2.Opening_Angle = s.Beam_Inclination + right_angle;
        }
        double t = b.t_fu;
        if (s.Beam_Haunched) {
            // The same exchange at the other flange, with the sign reversed: 100 + 25 - 10 = 115
            // degrees. The haunch flange then also supplies the thickness for the butt weld test.
            s.Weld_Flange_2.Opening_Angle += s.Haunch_Angle - s.Beam_Inclination;
            t = s.Haunch_Flange_Thickness;
        }
        through(s.Weld_Flange_2, t);
    }
    if (s.Weld_Web.Throat > Length_Given && b.t_w > Length_Given) {
        through(s.Weld_Web, b.t_w);
    }
    // Comes after the flange rules so that an entered throat is dropped whatever they made of it,
    // and before the weld check so that the check sees zero.
    if (s.Connection_Kind == CONNECTION_WELDED && g.Joint_Kind == JOINT_FRAME_CORNER &&
        (g.Joint_Variant == 1 || g.Joint_Variant == 2)) {
        s.Weld_Flange_1.Throat = 0.0;
    }
    Check_Three_Welds(s);
}

// Treats each dimension separately. With D = 20 and D_p = 37, a missing size becomes 80, an
// entered 30 is raised to 37, and an entered 50 stays.
void Settle_Packing_Plate(JOINT_SIDE& s)
{
    const double d = s.Fastener.D, d_w = s.Fastener.D_p;
    for (double* size : {&s.Packing_Plate.B, &s.Packing_Plate.L}) {
        if (*size < Value_Given) {
            *size = Packing_Plate_per_Diameter * d;
        } else if (*size < d_w) {
            *size = d_w;
        }
    }
}

// Runs all applicable checks without stopping at the first failure, so one pass reports every
// finding. It follows `Settle_Packing_Plate`, whose sizes it checks.
int Check_Plates_and_Bolts(const JOINT_GEOMETRY& g, JOINT_SIDE& s, std::FILE* out, int show)
{
    int failed = 0;
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        failed |= Check_Plate(&s.End_Plate, out, show, Plate_Full_Mask, "Stirnblech: ");
    }
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
        failed |= Check_Profile(&s.Flange_Angle_Profile, out, show, "Winkelprofil: ");
        failed |= Check_Fastener(&s.Angle_Fastener, out, show);
    }
    failed |= Check_Fastener(&s.Fastener, out, show);
    // A beam splice has no packing plate check, even if the flag is set.
    if (g.Joint_Kind != JOINT_BEAM_SPLICE && s.Packing_Plate_Used) {
        failed |= Check_Plate(&s.Packing_Plate, out, show, Plate_without_Width_Mask, "Flanschverstärkung: ");
    }
    if (s.Fastener.Fitted_Bolt && s.Fastener_Option) {
        failed |= Report(out, show, "Bei Passschrauben liegt der Schaft in der Scherfuge",
                         "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    }
    // Reduces whatever nonzero values the checks combined to a plain 1.
    return failed != 0 ? 1 : 0;
}

int Check_Rows_in_Overhangs(const JOINT_SIDE& s, std::FILE* out, int show)
{
    const int n = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    int failed = 0;
    // Fails when the second row is still in the overhang: with an overhang of 100 and the first
    // row at 30, a pitch of 60 puts it at 90 and fails, while a pitch of 80 puts it at 110 and
    // passes.
    if (s.First_Row_Distance < s.End_Plate_Overhang_Top && n > 1 &&
        s.First_Row_Distance + s.Row_Pitch[0] <= s.End_Plate_Overhang_Top) {
        failed |= Report(out, show, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden",
                         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !");
    }
    // Mirrors the top, counting from the last row. The last pitch in use is at n - 2, so the test
    // for two rows must come before the access.
    if (s.Last_Row_Distance < s.End_Plate_Overhang_Bottom && n >= 2 &&
        s.Last_Row_Distance + s.Row_Pitch[n - 2] <= s.End_Plate_Overhang_Bottom) {
        failed |= Report(out, show, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden",
                         "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !");
    }
    return failed;
}

/// The preload per bolt of a side on a separation layer, kN: 0.7 f_ub A_s with planned preload (EN 1993-1-8 3.6.1).
void Settle_Layer_Preload(JOINT_SIDE& s)
{
    constexpr double N_to_kN = 0.001;
    // A negative layer preload stands for no entered value: it becomes 0 unless the bolt has a
    // planned preload. An entered value of zero or more is kept when `F_pC` is not positive, and
    // replaced otherwise. For example, f_ub = 1000 and A_s = 245 give 171500 N, stored as 171.5
    // kN.
    if (!s.Fastener.Preloadable || (s.Fastener.F_pC <= 0.0 && s.Separation_Layer_Preload < 0.0)) {
        s.Separation_Layer_Preload = 0.0;
    } else if (s.Fastener.F_pC > 0.0) {
        s.Separation_Layer_Preload = Calc_Preload_Fp_C(s.Fastener.F_ub, s.Fastener.A_s, 0.0, nullptr, 0) * N_to_kN;
    }
}

} // namespace

// Settles derived values in `g` and checks them in the same pass, so callers get a changed
// geometry as well as the result, which is nonzero on failure. The steps build on each other:
// beam, plate length, rows, row tables, ribs, welds, plates and bolts. A failure doesn't end the
// pass.
int Check_Joint_Side(JOINT_GEOMETRY& g, int side, int just_read, std::FILE* out, int detail, int show)
{
    JOINT_SIDE& s = g.Side[side];
    // Side 0 decides this for the whole joint, even when side 1 is being checked.
    const bool cover = g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
    const bool two_sided = g.Side_Selection == JOINT_SIDES_BOTH;
    // Kept so that the indent can be restored at the end under the same condition that increased
    // it.
    const double indent = Get_OLI_Left_Indent();
    if (two_sided && out != nullptr && detail > 0) {
        Write_OLI_Text(out, "%sAnschluss %s:\n", OLI_Line_Prefix, side == 0 ? "rechts" : "links");
        Set_OLI_Left_Indent(indent + Listing_Indent_Step);
    }
    int failed = 0;
    if (!cover) {
        failed |= Check_Joint_Profile_Family(&s.Beam_Profile, I_Sections, out, show, "Trägerprofil: ");
        if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
            failed |= Check_Joint_Profile_Family(&s.Flange_Angle_Profile, Angles, out, show, "Winkelprofil: ");
        }
    }
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
        // Flange angles are treated as a straight beam without haunch slope, so the angles are
        // cleared before the beam check and the weld rules read them.
        s.Effective_Inclination = s.Haunch_Angle = s.Beam_Inclination = 0.0;
        failed |= Check_Flange_Angle_Size(s, out, show);
    }
    const bool keeps_both_flanges =
        g.Joint_Kind == JOINT_BEAM_TO_COLUMN || (g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 2);
    // Must precede `Settle_Welds`, which uses this flag to choose the haunch flange for the first
    // weld.
    if (Program_Variant_Level == 0 || !keeps_both_flanges) {
        s.Haunch_Both_Flanges = 0;
    }
    const bool corner_2 = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2;
    const bool head_2 = g.Joint_Kind == JOINT_COLUMN_HEAD && g.Joint_Variant == 2;
    const STEEL_PROFILE* column = g.Joint_Kind == JOINT_BEAM_SPLICE ? nullptr : &g.Column_Profile;
    failed |= Check_Joint_Beam(&s, g.Web_Plate_Weld_from_Thickness, corner_2, head_2, column, out, detail, show);
    // With splice plates, the pass for side 0 also checks the beam on side 1.
    if (cover && side == 0) {
        failed |= Check_Joint_Beam(&g.Side[1], g.Web_Plate_Weld_from_Thickness, 0, 0, nullptr, out, detail, show);
    }
    const STEEL_PROFILE& eq = s.Equivalent_Profile;
    // The haunch may be as wide as the widest of the beam flanges and the facing column flange.
    // For an end plate, the plate's width counts as well.
    const double haunch_limit = std::max({eq.b_o, eq.b_u, Facing_Column_Flange_Width(g, side)});
    if (s.Connection_Kind == CONNECTION_WELDED) {
        Settle_Intermediate_Plate(g, s);
        if (s.Beam_Haunched) {
            failed |= Check_Haunch_Width(s, haunch_limit, out, show);
        }
    }
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        // The order is fixed: the length gives the last row's distance, and the row counts and
        // filled pitches must be ready before the rows are checked.
        Settle_End_Plate_Length(g, s, just_read);
        Settle_Row_Counts(g, s);
        failed |= Check_End_Plate_Rows(g, s, out, show);
        if (s.Beam_Haunched) {
            failed |= Check_Haunch_Width(s, std::max(haunch_limit, s.End_Plate.B), out, show);
        }
    }
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
        failed |= Check_Angle_Rows(s, out, show);
    }
    // Follows the row checks because they can still change the number of rows that the tables are
    // built from.
    if (s.Connection_Kind != CONNECTION_WELDED) {
        Settle_Row_Tables(s);
    }
    // Set by the rib check for a remark that need not be a failure; it suppresses the OK mark
    // below without changing the result.
    int note = 0;
    failed |= Check_Ribs(s, out, show, &note);
    // The distance is only ever reduced: a plate 200 wide with t_w = 8 and D_p = 37 allows at most
    // (200 - 45) / 2 = 77.5.
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        // The bolts stay clear of the beam web and its weld (EN 1993-1-8 Table 3.3, edge distance e2).
        s.Bolt_Edge_Distance =
            std::min(s.Bolt_Edge_Distance, (s.End_Plate.B - (s.Beam_Profile.t_w + s.Fastener.D_p)) / 2.0);
        failed |= Check_Separation_Layer(s, out, show);
    }
    Settle_Welds(g, s);
    Settle_Packing_Plate(s);
    failed |= Check_Plates_and_Bolts(g, s, out, show);
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        failed |= Check_Rows_in_Overhangs(s, out, show);
    }
    Settle_Layer_Preload(s);
    if (two_sided && out != nullptr && detail > 0) {
        if (!failed && !note) {
            Write_OLI_Text(out, "%s%s\n", OLI_Line_Prefix, Get_Purple_Ok_Mark());
        }
        Set_OLI_Left_Indent(indent);
    }
    return failed;
}

} // namespace joint_detail
