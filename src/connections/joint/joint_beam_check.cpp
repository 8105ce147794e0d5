// The beam check of a joint side: profile, haunch, inclination flags, effective inclination and the equivalent
// profile of an inclined or haunched beam (the beam as the connection sees it at the column face).

#include "connections/joint/joint_data_check.h"

#include "connections/joint/joint_geometry_functions.h"
#include "connections/joint/joint_member_checks.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"

#include <algorithm>
#include <cmath>

namespace {

// Check_Joint_Beam first derives the inclination and haunch flags of a joint side from its angles
// and checks the profile, then settles the haunch, the stiffeners, the web plate and the splice
// plate. From what is left it sets the effective inclination and the equivalent profile. The steps
// share no values but those in JOINT_SIDE, which they read and overwrite, so their order matters:
// the flags come before the haunch is settled, and the settled haunch comes before the effective
// inclination and the equivalent profile. A haunch that cannot be used is removed and the check
// goes on without it.
constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Angle_Tolerance = 0.1;
// Haunch dimensions below this count as not entered and are taken from the beam or left out of the
// weld limit.
constexpr double Length_Given = 0.1;
constexpr double Haunch_Length_Given = 0.001;
constexpr double Angle_Difference_Given = 0.001;
constexpr double Haunch_Angle_Limit = 45.001; ///< EN 1993-1-8 6.2.6.7: haunch slope against the beam
constexpr double Condition_Tolerance = 0.001;
constexpr double Half_Sqrt_2 = 0.7071067811865475;
constexpr double Sqrt_2 = 1.4142135623730951;
/// A row closer than this to the splice plate's lower edge lies outside it (mm).
constexpr double Row_Tolerance = 0.001;
constexpr int Splice_Plate_Mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL;

bool Is_I_Section(const STEEL_PROFILE& p)
{
    return Match_Profile_Family(4, p.type) == 1;
}

// Setting the haunch angle back to the beam's inclination makes every later difference of the two
// angles zero, so the effective inclination falls back to that of the beam. The length and the
// plate dimensions stay as they were.
void Remove_Haunch(JOINT_SIDE& s)
{
    s.Haunch_Both_Flanges = 0;
    s.Beam_Haunched = 0;
    s.Haunch_Angle = s.Beam_Inclination;
}

// A missed condition is marked in the list and noted in the global EC3_Condition_Pending; it does
// not make the beam check fail.
void Write_Condition(std::FILE* out, const char* text)
{
    Write_OLI_Text(out, "%s  %s\n", text, Get_EC3_Condition_Mark());
    EC3_Condition_Pending = 1;
}

/// The haunch dimensions: of a welded beam its own bottom flange and web, else the given ones or the haunch profile.
void Complete_Haunch(JOINT_SIDE& s, const STEEL_PROFILE& beam, int column_as_beam_2)
{
    // For a welded beam the given haunch values are overwritten, even where a haunch profile was
    // chosen. With column_as_beam_2 this branch is skipped, and the given dimensions or the haunch
    // profile count.
    if (!column_as_beam_2 && !beam.rolled) {
        s.Haunch_From_Profile = 0;
        s.Haunch_Kind = 0;
        s.Haunch_Web_Thickness = beam.t_w;
        s.Haunch_Flange_Width = beam.b_u;
        s.Haunch_Flange_Thickness = beam.t_fu;
        s.Haunch_Weld = beam.a_u;
        s.Haunch_Root_Radius = beam.r_u;
    } else if (!s.Haunch_From_Profile) {
        // Each missing dimension is filled on its own: with a web of 0 and a flange width of 180
        // given, the web becomes the beam's t_w and the 180 stays.
        if (s.Haunch_Web_Thickness < Length_Given) {
            s.Haunch_Web_Thickness = beam.t_w;
        }
        if (s.Haunch_Flange_Width < Length_Given) {
            s.Haunch_Flange_Width = beam.b_u;
        }
        if (s.Haunch_Flange_Thickness < Length_Given) {
            s.Haunch_Flange_Thickness = beam.t_fu;
        }
    } else {
        STEEL_PROFILE& h = s.Haunch_Profile;
        Check_Profile(&h, nullptr, 0, "");
        // The kind takes over the profile's rolled flag: 0 is a welded haunch with a weld throat,
        // 1 a rolled one with a root radius. Build_Equivalent_Profile chooses between the two
        // values by it.
        s.Haunch_Kind = h.rolled;
        s.Haunch_Web_Thickness = h.t_w;
        s.Haunch_Flange_Width = h.b_o;
        s.Haunch_Flange_Thickness = h.t_fo;
        s.Haunch_Weld = h.a_o;
        s.Haunch_Root_Radius = h.r_o;
    }
}

void Write_Haunch_Conditions(const JOINT_SIDE& s, const STEEL_PROFILE& beam, const char* member, std::FILE* out)
{
    if (out == nullptr) {
        return;
    }
    // A haunch on both flanges is compared with the larger of the two beam flanges, a haunch below
    // the beam with the lower flange only.
    const double t_ref = s.Haunch_Both_Flanges ? std::max(beam.t_fo, beam.t_fu) : beam.t_fu;
    const double b_ref = s.Haunch_Both_Flanges ? std::max(beam.b_o, beam.b_u) : beam.b_u;
    char line[200];
    if (s.Haunch_Flange_Thickness < t_ref - Condition_Tolerance) {
        std::snprintf(line, sizeof line,
                      "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < %sflanschdicke t╬\\f,b╬r = %.1lf mm",
                      OLI_Line_Prefix, s.Haunch_Flange_Thickness, member, t_ref);
        Write_Condition(out, line);
    }
    if (s.Haunch_Flange_Width < b_ref - Condition_Tolerance) {
        std::snprintf(line, sizeof line,
                      "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < %sflanschbreite b╬\\f,b╬r = %.1lf mm",
                      OLI_Line_Prefix, s.Haunch_Flange_Width, member, b_ref);
        Write_Condition(out, line);
    }
    if (s.Haunch_Web_Thickness < beam.t_w - Condition_Tolerance) {
        std::snprintf(line, sizeof line, "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < %sstegdicke t╬\\w,b╬r = %.1lf mm",
                      OLI_Line_Prefix, s.Haunch_Web_Thickness, member, beam.t_w);
        Write_Condition(out, line);
    }
    const double slope = s.Haunch_Angle - s.Beam_Inclination;
    // The slope counts against the beam axis, not the horizontal: a haunch at 50° on a beam at 10°
    // has 40° and passes. The limit of 45.001 lets a slope of exactly 45° pass in spite of
    // rounding.
    if (slope > Haunch_Angle_Limit) {
        std::snprintf(line, sizeof line, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°", OLI_Line_Prefix,
                      slope);
        Write_Condition(out, line);
    }
}

void Settle_Haunch(JOINT_SIDE& s, const STEEL_PROFILE& beam, int column_as_beam_2, const char* label,
                   const char* member, std::FILE* out, int show)
{
    // The length is tested before the flag, because the flag comes from the angles alone and would
    // keep a haunch that has an angle but no length.
    if (s.Haunch_Length < Haunch_Length_Given) {
        Remove_Haunch(s);
        return;
    }
    if (!s.Beam_Haunched) {
        return;
    }
    const double difference = s.Haunch_Angle - s.Beam_Inclination;
    // Beam_Haunched is set from the absolute difference, so a haunch flatter than the beam gets
    // this far. Beam 5° and haunch 3° give -2°: the haunch is reported, removed, and its angle
    // becomes 5°.
    if (difference < Angle_Difference_Given) {
        if (show) {
            PrintMessage("Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie Voute wird "
                         "ignoriert!",
                         s.Haunch_Angle, s.Beam_Inclination, difference);
        }
        if (out != nullptr) {
            Write_OLI_Text(out,
                           "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)  ê  Die Voute "
                           "wird ignoriert %s\n",
                           OLI_Line_Prefix, label, s.Haunch_Angle, s.Beam_Inclination, difference,
                           Get_Purple_Alarm_Mark());
        }
        Remove_Haunch(s);
        return;
    }
    if (s.Haunch_Both_Flanges && s.Beam_Inclined) {
        s.Haunch_Both_Flanges = 0;
    }
    Complete_Haunch(s, beam, column_as_beam_2);
    Write_Haunch_Conditions(s, beam, member, out);
    // The weld throat of a welded haunch is held to the thinnest plate it joins: throat 8 with web
    // 6 and flange 10 gives 6. A thickness that is not given is passed over, as it would press the
    // weld to zero.
    if (s.Haunch_Kind == 0) {
        if (s.Haunch_Web_Thickness > Length_Given) {
            s.Haunch_Weld = std::min(s.Haunch_Weld, s.Haunch_Web_Thickness);
        }
        if (s.Haunch_Flange_Thickness > Length_Given) {
            s.Haunch_Weld = std::min(s.Haunch_Weld, s.Haunch_Flange_Thickness);
        }
    }
}

/// The beam as the connection sees it: an inclined beam cut vertically is higher by 1/cos α_b, a haunch adds its
/// height and its flange.
void Build_Equivalent_Profile(JOINT_SIDE& s, int column_as_beam, std::FILE* out, int show)
{
    STEEL_PROFILE& e = s.Equivalent_Profile;
    Copy_Profile(&s.Beam_Profile, &e);
    const double cos_b = std::cos(s.Beam_Inclination * Degrees_to_Radians);
    // A vertical cut lengthens what is measured across the beam axis: a height of 400 at 10°
    // becomes 400 / 0.985 = 406. The web thickness lies across the cutting plane and stays.
    if (s.Beam_Inclined) {
        e.h /= cos_b;
        e.t_fo /= cos_b;
        e.t_fu /= cos_b;
        e.kind = PROFILE_PARAMETRIC;
    }
    if (!column_as_beam && s.Beam_Haunched) {
        const double h_v = Calc_Haunch_Height(s.Haunch_Length, s.Beam_Inclination, s.Haunch_Angle, nullptr);
        const double t_fv = s.Haunch_Flange_Thickness / std::cos(s.Haunch_Angle * Degrees_to_Radians);
        e.h += h_v;
        e.kind = PROFILE_PARAMETRIC;
        // One web thickness stands for beam and haunch together, so the thinner one counts.
        e.t_w = std::min(e.t_w, s.Haunch_Web_Thickness);
        if (s.Haunch_Both_Flanges) {
            // The second haunch adds the same height again: 400 with h_v = 150 ends at 700. Both
            // beam flanges are then replaced by haunch flanges, with either a weld or a radius
            // according to the haunch kind.
            e.h += h_v;
            e.t_fo = e.t_fu = t_fv;
            e.b_o = e.b_u = s.Haunch_Flange_Width;
            e.rolled = s.Haunch_Kind;
            e.a_o = e.a_u = s.Haunch_Kind == 0 ? s.Haunch_Weld : 0.0;
            e.r_o = e.r_u = s.Haunch_Kind == 1 ? s.Haunch_Root_Radius : 0.0;
        } else {
            e.t_fu = t_fv;
            e.b_u = s.Haunch_Flange_Width;
            if (!s.Beam_Profile.rolled) {
                // The lower edge must be described the way the beam's own kind is, so a differing
                // haunch is converted between throat and leg. On a welded beam a radius of 12
                // becomes a throat of 8.5; on a rolled beam a throat of 5 becomes a radius of 7.1.
                // The other value is set to zero.
                e.a_u = s.Haunch_Kind == 0 ? s.Haunch_Weld : s.Haunch_Root_Radius * Half_Sqrt_2;
                e.r_u = 0.0;
            } else {
                e.r_u = s.Haunch_Kind == 0 ? s.Haunch_Weld * Sqrt_2 : s.Haunch_Root_Radius;
                e.a_u = 0.0;
            }
        }
    } else if (!s.Beam_Inclined) {
        // With neither inclination nor haunch applied the equivalent profile is a plain copy and
        // is not checked or listed here.
        return;
    }
    Check_Profile(&e, out, show, "Träger: ");
}

/// The end plate of a bolted splice inside the beam: as wide as the wider flange and as high as the beam; its two
/// rows must lie on it.
int Check_Beam_Splice_Plate(JOINT_SIDE& s, std::FILE* out, int show)
{
    const STEEL_PROFILE& b = s.Beam_Profile;
    STEEL_PLATE& plate = s.Beam_Splice_End_Plate;
    plate.B = std::max(b.b_o, b.b_u);
    plate.L = b.h;
    int failed = Check_Plate(&plate, out, show, Splice_Plate_Mask, "Stirnblech im Träger: ") != 0 ? 1 : 0;
    // The second row lies at top distance plus pitch. A row exactly on the lower edge counts as
    // outside: h = 300 with 50 + 250 gives 299.999 < 300.
    if (b.h - Row_Tolerance < s.Beam_Splice_Top_Distance + s.Beam_Splice_Pitch) {
        if (out != nullptr) {
            Write_OLI_Text(out, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n", OLI_Line_Prefix);
        }
        if (show) {
            PrintMessage("Schraubenreihe außerhalb des Stirnblechs!");
        }
        failed = 1;
    }
    return failed;
}

} // namespace

// Returns 1 when the profile, the stiffeners, the web plate or the splice plate fails, else 0,
// also for a null side. Haunch conditions and an ignored haunch do not count as failure. The side
// is changed in place, so callers see the settled haunch and the derived values.
int Check_Joint_Beam(JOINT_SIDE* side, int weld_from_thickness, int column_as_beam_2, int column_as_beam_3,
                     const STEEL_PROFILE* column, std::FILE* list, int detail, int show)
{
    if (side == nullptr) {
        return 0;
    }
    JOINT_SIDE& s = *side;
    // The sign does not matter: -3° is inclined, 0.05° counts as straight. Both flags are derived
    // anew on each call, so values from an earlier run have no effect.
    s.Beam_Inclined = std::fabs(s.Beam_Inclination) > Angle_Tolerance ? 1 : 0;
    s.Beam_Haunched = std::fabs(s.Haunch_Angle - s.Beam_Inclination) > Angle_Tolerance ? 1 : 0;
    if (s.Beam_Inclined) {
        s.Haunch_Both_Flanges = 0;
    }
    const bool column_as_beam = (column_as_beam_2 || column_as_beam_3) && column != nullptr;
    // The column stands in for the beam only during the profile check and the haunch settlement.
    // The beam's own profile is kept here and put back before the stiffeners and the equivalent
    // profile use it.
    const STEEL_PROFILE saved = s.Beam_Profile;
    if (column_as_beam) {
        Copy_Profile(column, &s.Beam_Profile);
    }
    const char* label = column_as_beam ? "Stütze: " : "Träger: ";
    const char* member = column_as_beam ? "Stützen" : "Träger";
    int failed = Check_Profile(&s.Beam_Profile, list, show, label);
    if (Is_I_Section(s.Beam_Profile)) {
        Settle_Haunch(s, s.Beam_Profile, column_as_beam_2, label, member, list, show);
    } else {
        s.Beam_Stiffener_Kind = BEAM_STIFFENER_NONE;
        s.Haunch_Angle = s.Beam_Inclination;
        s.Beam_Web_Plate_Count = 0;
        s.Beam_Haunched = 0;
        s.Beam_Inclined = 0;
        if (s.Haunch_Length < Haunch_Length_Given) {
            s.Haunch_Both_Flanges = 0;
        }
    }
    if (column_as_beam) {
        s.Beam_Profile = saved;
    }
    s.Beam_Stiffener_Full_Height = 0;
    s.Beam_Diagonal_Angle = 0.0;
    STIFFENED_MEMBER stiffened{s.Beam_Profile,
                               s.Beam_Stiffener_Kind,
                               s.Beam_Stiffener,
                               s.Beam_Diagonal_Stiffener,
                               s.Beam_Stiffener_Cutout,
                               s.Beam_Stiffener_Weld_Flange,
                               s.Beam_Stiffener_Weld_Web,
                               s.Beam_Diagonal_Weld_Flange,
                               s.Beam_Diagonal_Weld_Web,
                               nullptr,
                               s.Beam_Stiffener_Full_Height,
                               s.Beam_Web_Plate_Count,
                               s.Beam_Web_Plate,
                               s.Beam_Web_Plate_Weld,
                               s.Beam_Single_Web_Plate,
                               true};
    if (s.Beam_Stiffener_Kind > 0) {
        failed |= Check_Member_Stiffeners(stiffened, list, show);
    }
    s.Beam_Single_Web_Plate = 1;
    failed |= Check_Member_Web_Plate(stiffened, weld_from_thickness, list, detail, show);
    if (s.Beam_Splice) {
        failed |= Check_Beam_Splice_Plate(s, list, show);
    }
    const bool one_flange_or_plain = !s.Haunch_Both_Flanges || !s.Beam_Haunched;
    // A haunch on one flange tilts only one edge, so the mean of both slopes is taken: beam 5° and
    // haunch 25° give 15°. With haunches on both flanges the beam's own inclination stays.
    s.Effective_Inclination = one_flange_or_plain && std::fabs(s.Haunch_Angle - s.Beam_Inclination) > Angle_Tolerance &&
                                      s.Haunch_Length > Length_Given
                                  ? (s.Haunch_Angle + s.Beam_Inclination) / 2.0
                                  : s.Beam_Inclination;
    // When the column stands in for the beam, the haunch is left out of the equivalent profile; an
    // inclination still counts.
    Build_Equivalent_Profile(s, column_as_beam ? 1 : 0, list, show);
    return failed != 0 ? 1 : 0;
}
