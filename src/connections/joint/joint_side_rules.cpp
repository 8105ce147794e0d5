// Flange angles, intermediate plates, haunch width, triangular ribs, separation layer and the welds of welded
// splices and mitred corners of a joint side.

#include "connections/joint/joint_side_rules.h"

#include "exchange/family_switches.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>

namespace joint_detail {
namespace {

constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Radians_to_Degrees = 57.29577951308232;
// Entries below these limits count as not made; Value_Given and Weld_Given also serve as
// tolerances in comparisons.
constexpr double Length_Given = 0.1;
constexpr double Value_Given = 0.001;
constexpr double Weld_Given = 0.01;
constexpr double Right_Angle = 90.0;
constexpr double Straight_Angle = 180.0;
/// The smallest angle width that counts (mm).
constexpr double Min_Angle_Width = 1.0;
/// EN 1993-1-8 4.5.2 (2): fillet welds of at least 3 mm.
constexpr double Min_Weld_Throat = 3.0;
/// The thermal separation layer comes in sheets of 1200 × 1200 mm at most; it is not thicker than the end plate or
/// 20 mm.
constexpr double Max_Layer_Size = 1200.1;
constexpr double Layer_Thickness_Floor = 20.0;
constexpr int Plate_Full_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;
// The separation layer is checked without its material, which Check_Separation_Layer resets
// beforehand.
constexpr int Plate_Dimensions_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH;
/// The rib's length over its width lies between tan 30° and tan 45° (annex rule on triangular ribs); the angles
/// have a tolerance of 0.1°.
constexpr double Min_Rib_Angle = 29.9;
constexpr double Max_Rib_Angle = 45.1;
// These ratios are merely printed, while the angles above decide: tan 30° appears as 0.58 and the
// value just below tan 45° as 1.0.
constexpr double Min_Rib_Ratio = 0.5773502691896258;
constexpr double Max_Rib_Ratio = 0.9999999999999999;
/// Butt weld throats of a splice without intermediate plate, as a share of the plate: partial penetration.
constexpr double Partial_Share_Option_2 = 0.4;
constexpr double Partial_Share = 0.8;
constexpr double Web_Partial_Share = 0.4;
constexpr int Option_Full_Penetration = 1;
constexpr int Option_Thin_Butt = 2;
// Values of Rib_Symmetric that restrict the rib to one flange; with any other value both the upper
// and the lower rib are checked.
constexpr int Rib_Upper_Only = 1;
constexpr int Rib_Lower_Only = 2;

// Returns 1 even when neither output is wanted, so that callers can collect errors with failed |=
// Report(...) in a silent run as well.
int Report(std::FILE* out, int show, const char* line, const char* box)
{
    if (out != nullptr) {
        Write_OLI_Text(out, "%s%s %s\n", OLI_Line_Prefix, line, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("%s", box);
    }
    return 1;
}

// The format must take the line prefix, the value and the condition mark in this order. There is
// no test for a null stream here; Check_Ribs makes it before the conditions are written.
void Write_Condition(std::FILE* out, const char* format, double value)
{
    Write_OLI_Text(out, format, OLI_Line_Prefix, value, Get_EC3_Condition_Mark());
    EC3_Condition_Pending = 1;
}

// Yield strength in the range that thickness t falls into; the ultimate strength delivered with it
// is dropped.
double Fy_for(const STEEL_MATERIAL& steel, double t)
{
    double fy = 0.0, fu = 0.0;
    Get_Range_Strengths(steel, t, &fy, &fu);
    return fy;
}

// The space a rib may use depends on the connection. On an end plate the upper rib must fit the
// top overhang, or without one the free column end beyond the first bolt row; on other connections
// it is compared with the free column end directly.
int Check_Rib_Length(const JOINT_SIDE& s, std::FILE* out, int show)
{
    const double l_R = s.Rib_Plate.L, e1 = s.Column_End_Distance;
    const bool upper = s.Rib_Symmetric != Rib_Lower_Only, lower = s.Rib_Symmetric != Rib_Upper_Only;
    const auto free_end = [&] {
        return Report(out, show, "Dreieckrippe: Blechlänge > freier Rand der Stütze",
                      "Dreieckrippe: Blechlänge > freier Rand der Stütze!");
    };
    int failed = 0;
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        const double h_po = s.End_Plate_Overhang_Top, h_pu = s.End_Plate_Overhang_Bottom;
        // An overhang that exists decides alone, and the column end is consulted when there is
        // none. With no overhang, e1 = 150, a first row at 60 and a rib of 100 mm, 150 < 160 is an
        // error. A column end of zero counts as not given and passes.
        if (upper && h_po >= Value_Given && h_po < l_R) {
            failed |= Report(out, show, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand",
                             "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!");
        } else if (upper && h_po < Value_Given && e1 > Value_Given && e1 < s.First_Row_Distance + l_R) {
            failed |= free_end();
        }
        if (lower && h_pu > Value_Given && h_pu < l_R) {
            failed |= Report(out, show, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand",
                             "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!");
        }
    } else if (upper && e1 > Value_Given && e1 < l_R) {
        failed |= free_end();
    }
    // The rib must be longer than its cut-out: a length of 20 mm with a cut-out of 20 mm already
    // fails.
    if (s.Rib_Cutout > Value_Given && l_R < s.Rib_Cutout + Value_Given) {
        failed |= Report(out, show, "Dreieckrippe: Blechlänge < Aussparung", "Dreieckrippe: Blechlänge < Aussparung!");
    }
    return failed;
}

// These conditions are written as notes and do not make the check fail, hence no return value.
void Write_Rib_Conditions(const JOINT_SIDE& s, std::FILE* out)
{
    const STEEL_PLATE& rib = s.Rib_Plate;
    // Without a width there is no ratio to form, so the shape condition is skipped and the
    // division by zero avoided.
    if (rib.B > Weld_Given) {
        // A rib of 150 × 100 mm gives atan 1.5 = 56.3° and is noted as too steep; 100 × 100 mm
        // gives 45° and passes.
        const double theta = std::atan(rib.L / rib.B) * Radians_to_Degrees;
        if (theta < Min_Rib_Angle) {
            Write_Condition(out, "%sDreieckrippe: Blechlänge/Blechbreite < %.2lf %s\n", Min_Rib_Ratio);
        } else if (theta > Max_Rib_Angle) {
            Write_Condition(out, "%sDreieckrippe: Blechlänge/Blechbreite > %.1lf %s\n", Max_Rib_Ratio);
        }
    }
    // The rib carries the web's force: t_R f_y,R ≥ t_w,b f_y,b.
    const double t_w = s.Beam_Profile.t_w;
    const double fy_R = Fy_for(rib.Material, rib.T);
    // Without a rib strength the required thickness cannot be formed, so this condition is left
    // out.
    if (fy_R <= 0.0) {
        return;
    }
    // A web of 8 mm with 355 N/mm² against a rib with 235 N/mm² needs 8 · 355 / 235 = 12.09 mm, so
    // a 12 mm rib gets the note.
    const double t_min = t_w * Fy_for(s.Beam_Profile.steel, t_w) / fy_R;
    if (rib.T < t_min - Weld_Given) {
        Write_OLI_Text(out, "%sDreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm %s\n", OLI_Line_Prefix, rib.T,
                       t_min, Get_EC3_Condition_Mark());
        EC3_Condition_Pending = 1;
    }
}

/// A weld at least as thick as its plate is a full-penetration butt weld.
void Through_if_Full(WELD& w, double t)
{
    if (w.Throat > t - Value_Given) {
        w.Kind = WELD_BUTT;
        w.Full_Penetration = 1;
        // The throat is cut back to the plate: 12 mm entered on a 10 mm plate becomes 10 mm.
        w.Throat = t;
    }
}

double Upper_Flange_Thickness(const JOINT_SIDE& s)
{
    // The haunch replaces the upper flange when it is formed on both flanges; the lower flange
    // below takes the haunch thickness with any haunch.
    return s.Beam_Haunched && s.Haunch_Both_Flanges ? s.Haunch_Flange_Thickness : s.Beam_Profile.t_fo;
}

double Lower_Flange_Thickness(const JOINT_SIDE& s)
{
    return s.Beam_Haunched ? s.Haunch_Flange_Thickness : s.Beam_Profile.t_fu;
}

/// Butt welds in line of a splice or mitre without intermediate plate: full penetration with option 1, else
/// partial penetration of a share of the plate.
void Settle_Butt_Welds(JOINT_SIDE& s)
{
    for (WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
        w->Kind = WELD_BUTT;
        w->Opening_Angle = 0.0;
    }
    const double t_f1 = Upper_Flange_Thickness(s), t_f2 = Lower_Flange_Thickness(s), t_w = s.Beam_Profile.t_w;
    if (s.Connection_Option == Option_Full_Penetration) {
        s.Weld_Flange_1.Throat = t_f1;
        s.Weld_Flange_2.Throat = t_f2;
        s.Weld_Web.Throat = t_w;
        for (WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
            w->Full_Penetration = 1;
        }
        return;
    }
    // The share applies to the flanges; the web has its own share, which is the same for every
    // option without full penetration.
    const double k = s.Connection_Option == Option_Thin_Butt ? Partial_Share_Option_2 : Partial_Share;
    for (WELD* w : {&s.Weld_Flange_1, &s.Weld_Web, &s.Weld_Flange_2}) {
        w->Full_Penetration = 0;
    }
    // A throat thinner than the plate stays as entered; one that reaches the plate thickness would
    // be full penetration and is reduced. For a 15 mm flange, 15 becomes 12 mm, or 6 mm with
    // option 2, while 10 stays 10.
    if (s.Weld_Flange_1.Throat > t_f1 - Value_Given) {
        s.Weld_Flange_1.Throat = k * t_f1;
    }
    if (s.Weld_Flange_2.Throat > t_f2 - Value_Given) {
        s.Weld_Flange_2.Throat = k * t_f2;
    }
    if (s.Weld_Web.Throat > t_w - Value_Given) {
        s.Weld_Web.Throat = Web_Partial_Share * t_w;
    }
}

/// Fillet welds against the intermediate plate of a welded beam splice, along the inclined and haunched flanges.
void Settle_Splice_Plate_Welds(JOINT_SIDE& s)
{
    // The haunch flange is inclined by Haunch_Angle in total, so the part beyond the beam's own
    // inclination is what gets added to the lower weld.
    const double alpha_b = s.Beam_Inclination, haunch = s.Haunch_Angle - s.Beam_Inclination;
    if (s.Beam_Inclined && s.Weld_Flange_1.Throat > Length_Given) {
        // The two flange welds open to opposite sides of the right angle: α = 10° gives 80° at the
        // upper flange and 100° at the lower one.
        s.Weld_Flange_1.Opening_Angle = Right_Angle - alpha_b;
    }
    if (s.Weld_Flange_2.Throat > Length_Given) {
        if (s.Beam_Inclined) {
            s.Weld_Flange_2.Opening_Angle = alpha_b + Right_Angle;
        }
        if (s.Beam_Haunched) {
            // This adds to the angle already there. For a beam that is not inclined that is the
            // right angle the weld came in with, so a second run on the same weld would add the
            // haunch twice. With α = 10° and a haunch angle of 25° the result is 100° + 15° =
            // 115°.
            s.Weld_Flange_2.Opening_Angle += haunch;
        }
    }
    // From this level on, a fillet weld that reaches its plate's thickness turns into a
    // full-penetration butt weld; its opening angle is kept.
    if (Program_Variant_Level >= 2) {
        Through_if_Full(s.Weld_Flange_1, s.Beam_Profile.t_fo);
        Through_if_Full(s.Weld_Flange_2, s.Beam_Haunched ? s.Haunch_Flange_Thickness : s.Beam_Profile.t_fu);
        Through_if_Full(s.Weld_Web, s.Beam_Profile.t_w);
    }
}

} // namespace

int Check_Flange_Angle_Size(const JOINT_SIDE& s, std::FILE* out, int show)
{
    int failed = 0;
    if (s.Flange_Angle_Length < Min_Angle_Width) {
        failed |=
            Report(out, show, "Flanschwinkel: Winkelbreite überprüfen", "Flanschwinkel: Winkelbreite überprüfen!");
    }
    // A gap equal to the leg thickness is still accepted. Both checks run, so one call can report
    // two errors.
    if (s.Flange_Angle_Gap > s.Flange_Angle_Profile.t_fo + Value_Given) {
        failed |= Report(out, show, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels",
                         "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!");
    }
    return failed;
}

int Check_Angle_Rows(const JOINT_SIDE& s, std::FILE* out, int show)
{
    const int n_t = s.Angle_Bolt_Rows;
    if (n_t <= 0) {
        return 0;
    }
    const STEEL_PROFILE& a = s.Flange_Angle_Profile;
    const double corner = a.rolled ? a.r_o : a.a_o;
    // What is left of the leg after the row pitches, the first-row distance counted from the other
    // leg's face, and the corner. With h = 150, two rows at 60, t = 12, first row 40 and corner 12
    // there remain 26 mm; a third row makes it −34 and fails.
    const double room = a.h - (n_t - 1) * s.Angle_Row_Pitch - (a.t_fo + s.Angle_First_Row_Distance) - corner;
    if (room >= Value_Given) {
        return 0;
    }
    return Report(out, show,
                  "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)",
                  "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!");
}

MITRE_ANGLES Calc_Mitre_Angles(const JOINT_GEOMETRY& g, const JOINT_SIDE& s)
{
    const double alpha = s.Beam_Inclined ? s.Beam_Inclination * Degrees_to_Radians : 0.0;
    const double h = s.Beam_Profile.h;
    MITRE_ANGLES m;
    // A beam without depth would mean a division by zero; both angles then stay 0.
    if (h <= Length_Given) {
        return m;
    }
    // For equal depths of 300 mm, α = 0 gives β = γ = 45°. With α = 10° the quotient is (304.6 −
    // 52.9) / 300 = 0.839, hence β = 40° and γ = 90° − 50° = 40°.
    m.Beta = std::atan((g.Column_Profile.h / std::cos(alpha) - h * std::tan(alpha)) / h);
    m.Gamma = M_PI / 2.0 - (alpha + m.Beta);
    return m;
}

void Settle_Intermediate_Plate(JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    const bool splice = g.Joint_Kind == JOINT_BEAM_SPLICE;
    const bool mitre = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3;
    if (!splice && !mitre) {
        return;
    }
    STEEL_PLATE& plate = g.Intermediate_Plate;
    // A thickness up to 0.1 mm means that there is no plate. Its width and length are cleared too,
    // so that no stale size remains in the geometry.
    if (plate.T <= Length_Given) {
        plate.T = plate.B = plate.L = 0.0;
        return;
    }
    const STEEL_PROFILE& eq = s.Equivalent_Profile;
    if (splice) {
        // The splice plate covers the wider flange and the full equivalent depth plus both
        // overhangs: 400 mm with 20 mm at each end gives 440 mm. Entered values are overwritten.
        plate.B = std::max(eq.b_o, eq.b_u);
        plate.L = g.Intermediate_Plate_Overhang_Top + g.Intermediate_Plate_Overhang_Bottom + eq.h;
        return;
    }
    const MITRE_ANGLES m = Calc_Mitre_Angles(g, s);
    // Stored in degrees for Settle_Splice_Welds, which builds the flange weld angles of the mitre
    // from it; this function therefore has to run first.
    s.End_Plate_Angle = m.Gamma * Radians_to_Degrees;
    double& top = g.Intermediate_Plate_Overhang_Top;
    double& bottom = g.Intermediate_Plate_Overhang_Bottom;
    top = std::max(top, plate.T * std::tan(-m.Beta));
    // The overhangs are references into the geometry, so a raised value stays there. At γ = 45° a
    // 20 mm plate needs at least 0.5 · 20 · 1 = 10 mm here.
    bottom = std::max(bottom, 0.5 * plate.T * std::tan(m.Gamma));
    // The plate runs along the mitre and is longer than the beam is deep: 300 mm at β = 45° gives
    // 424.3 mm before the overhangs.
    plate.L = s.Beam_Profile.h / std::cos(m.Beta) + top + bottom;
    const STEEL_PROFILE& b = s.Beam_Profile;
    const STEEL_PROFILE& c = g.Column_Profile;
    plate.B = std::max({b.b_o, b.b_u, c.b_o, c.b_u});
}

double Facing_Column_Flange_Width(const JOINT_GEOMETRY& g, int side)
{
    if (g.Joint_Kind == JOINT_BEAM_SPLICE) {
        return 0.0;
    }
    return side == 0 ? g.Column_Profile.b_u : g.Column_Profile.b_o;
}

int Check_Haunch_Width(const JOINT_SIDE& s, double limit, std::FILE* out, int show)
{
    // A width equal to the limit passes. The messages are built here instead of in Report because
    // they carry the limit as a number.
    if (s.Haunch_Flange_Width <= limit + Value_Given) {
        return 0;
    }
    if (out != nullptr) {
        Write_OLI_Text(out, "%sVoutenbreite > %.1lf mm %s\n", OLI_Line_Prefix, limit, Get_Red_Alarm_Mark());
    }
    if (show) {
        PrintMessage("Voutenbreite > %.1lf mm!", limit);
    }
    return 1;
}

int Check_Ribs(JOINT_SIDE& s, std::FILE* out, int show, int* note)
{
    if (s.Rib_Kind == 0) {
        return 0;
    }
    int failed = Check_Rib_Length(s, out, show);
    double& a_R = s.Rib_Weld;
    // A throat of practically zero means no weld was entered and is not raised; 2 mm becomes 3 mm.
    // The record is changed even when nothing is printed.
    if (a_R > Weld_Given && a_R < Min_Weld_Throat) {
        a_R = Min_Weld_Throat;
        if (out != nullptr) {
            Write_OLI_Text(out,
                           "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = %.1lf mm "
                           "gesetzt.\n",
                           OLI_Line_Prefix, Min_Weld_Throat, Min_Weld_Throat);
        }
        if (note != nullptr) {
            *note = 1;
        }
    } else if (Program_Variant_Level >= 2 && a_R > s.Rib_Plate.T) {
        a_R = s.Rib_Plate.T;
    }
    if (Program_Variant_Level >= 2 && EC3_NAD_Version != 0 && out != nullptr) {
        Write_Rib_Conditions(s, out);
    }
    // The plate check runs on a copy: a rib without width is taken as square there, and that
    // assumed width must not reach the record. The material is the one thing handed back.
    STEEL_PLATE copy;
    Copy_Plate(&s.Rib_Plate, &copy);
    if (copy.B < Length_Given) {
        copy.B = copy.L;
    }
    failed |= Check_Plate(&copy, out, show, Plate_Full_Mask, "Dreieckrippen: ");
    s.Rib_Plate.Material = copy.Material;
    return failed;
}

int Check_Separation_Layer(JOINT_SIDE& s, std::FILE* out, int show)
{
    if (s.Separation_Layer <= SEPARATION_LAYER_NONE) {
        return 0;
    }
    STEEL_PLATE& layer = s.Separation_Layer_Plate;
    const double t_p = s.End_Plate.T, edge = s.Separation_Layer_Edge_Distance;
    // With a 15 mm end plate a 25 mm layer is cut to 20 mm and still fails the thickness test at
    // the end; with a 25 mm end plate a 30 mm layer is cut to 25 mm and passes.
    layer.T = std::min(layer.T, std::max(t_p, Layer_Thickness_Floor));
    // The size follows from the end plate less the edge distance on both sides and replaces any
    // entry: 300 mm with 10 mm edges gives 280 mm.
    layer.B = s.End_Plate.B - 2.0 * edge;
    layer.L = s.End_Plate.L - 2.0 * edge;
    int failed = 0;
    if (layer.B > Max_Layer_Size) {
        failed |= Report(out, show, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten",
                         "Maximale Trennschichtgröße überschritten!");
    } else if (layer.L > Max_Layer_Size && out != nullptr) {
        Write_OLI_Text(out,
                       "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
                       "eingebaut werden %s\n",
                       OLI_Line_Prefix, Get_Purple_Alarm_Mark());
    }
    Reset_Steel_Material(&layer.Material);
    failed |= Check_Plate(&layer, out, show, Plate_Dimensions_Mask, "Trennschicht: ");
    layer.Material.E = 0.0; // the layer's own modulus is not known: the bolt model takes it as soft
    s.Separation_Layer_Safety = 1.0;
    if (layer.T > t_p + Value_Given) {
        failed |= Report(out, show, "Die Trennschichtdicke ist größer als die Stirnblechdicke",
                         "Trennschichtdicke größer Stirnblechdicke!");
    }
    return failed;
}

// True tells the caller that the welds are settled here, even if no value had to change.
bool Settle_Splice_Welds(const JOINT_GEOMETRY& g, JOINT_SIDE& s)
{
    if (s.Connection_Kind != CONNECTION_WELDED) {
        return false;
    }
    const bool splice = g.Joint_Kind == JOINT_BEAM_SPLICE;
    const bool mitre = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3;
    if (!splice && !mitre) {
        return false;
    }
    const bool plate = g.Intermediate_Plate.T > Length_Given;
    if (!plate) {
        Settle_Butt_Welds(s);
    } else if (splice) {
        Settle_Splice_Plate_Welds(s);
    } else {
        // The two flanges meet the mitre plate at supplementary angles: α = 10° and γ = 40° give
        // 50° at the upper and 130° at the lower flange. The web weld keeps its angle.
        const double alpha_b = s.Beam_Inclination, gamma = s.End_Plate_Angle;
        if (s.Weld_Flange_1.Throat > Length_Given) {
            s.Weld_Flange_1.Opening_Angle = alpha_b + gamma;
        }
        if (s.Weld_Flange_2.Throat > Length_Given) {
            s.Weld_Flange_2.Opening_Angle = Straight_Angle - (alpha_b + gamma);
        }
    }
    return true;
}

} // namespace joint_detail
