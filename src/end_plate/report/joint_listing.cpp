// The joint listing: the connection ("Verbindung") with plate, beam, rotation, cut-out, welds and the position of
// the profile. The bolts and the calculation block follow in their own files.

#include "end_plate/report/joint_listing.h"

#include "connections/weld_lines/weld_line_check.h"

#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_listing_steps.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_report.h"
#include "standards/materials/material_texts.h"
#include "standards/materials/steel_grades.h"

#include <cmath>

namespace {

/// Print_Plate masks by plate shape: with the uniform steel (no material lines), for library and parametric
/// profiles, and for sections of the cross-section editor. Round plates add 0x100, polygonal plates show the
/// thickness alone.
constexpr int Plate_Mask_Uniform[] = {0x70, 0x170, 0x40};
// The steel bits 0x7 added to each entry of the uniform row, so 0x70 becomes 0x77 and 0x170
// becomes 0x177. Shape_Index picks the entry, so the order is rectangular, round, polygonal in all
// three rows.
constexpr int Plate_Mask_Library[] = {0x77, 0x177, 0x47};
// The uniform row with 0x5 added instead of 0x7; Profile_Flags_Editor differs from
// Profile_Flags_Library by the same bit 0x2.
constexpr int Plate_Mask_Editor[] = {0x75, 0x175, 0x45};
/// Write_Profile_Report flags: with the uniform steel none, else the steel text (library and parametric with its
/// modulus line).
constexpr int Profile_Flags_Uniform = 0;
// The low three bits of Plate_Mask_Library; Write_Plate and Write_Beam choose by the same
// conditions, so plate and beam show matching steel data.
constexpr int Profile_Flags_Library = 7;
constexpr int Profile_Flags_Editor = 5;
/// A rotation below this (degrees) is not reported.
constexpr double Rotation_Shown = 0.1;
/// Single weld throats listed on one line.
constexpr int Throats_per_Line = 4;
// A weld line with a throat (mm) up to this value counts as having no weld and is left out of the
// throat list.
constexpr double Throat_Present = 0.01;

// Decided by the kind alone. Callers ask this before they look at Profile.type, so the type of an
// editor section has no say in mirroring, hollow-section cut-outs or short weld pieces.
bool Is_Editor_Section(const END_PLATE& joint)
{
    return joint.Profile.kind == PROFILE_EDITOR;
}

// The result indexes the shape names and the mask rows, each with three entries. A value outside
// the enumeration falls back to rectangular, which keeps those reads inside the arrays; the
// enumerators have to keep the order of the arrays.
int Shape_Index(const END_PLATE& joint)
{
    return joint.Plate_Shape >= PLATE_RECTANGULAR && joint.Plate_Shape <= PLATE_POLYGONAL ? joint.Plate_Shape
                                                                                          : PLATE_RECTANGULAR;
}

void Write_Plate(const END_PLATE& joint, std::FILE* list, int extra_info)
{
    static constexpr const char* Shape_Names[] = {" (rechteckig)", " (rund)", " (polygonal)"};
    const int shape = Shape_Index(joint);
    Write_OLI_Text(list, "%s╬HVerbindung\n", OLI_Line_Prefix);
    Write_OLI_Text(list, "%sStirnplatte%s: ", OLI_Line_Prefix, Shape_Names[shape]);
    // Uniform steel is asked first, so it suppresses the material lines for an editor section too.
    const int* masks = joint.Uniform_Steel        ? Plate_Mask_Uniform
                       : Is_Editor_Section(joint) ? Plate_Mask_Editor
                                                  : Plate_Mask_Library;
    // The outline has no single width and height to quote, so its corner table comes first. The
    // heading's paragraph must be ended before the table starts; the thickness follows from
    // Print_Plate below.
    if (shape == PLATE_POLYGONAL) {
        End_OLI_Paragraph(list);
        Write_Point_Table(joint.Plate_Outline, "p", list);
    }
    Print_Plate(&joint.Plate, list, masks[shape], extra_info, "p");
    Write_OLI_Text(list, "\n");
}

// An angle can be mirrored in any case, a Z section only while single welds are enabled.
bool Is_Mirrorable(const END_PLATE& joint)
{
    return joint.Profile.type == PROFILE_ANGLE || (joint.Profile.type == PROFILE_Z && Single_Welds_Enabled >= 1);
}

void Write_Beam(const END_PLATE& joint, std::FILE* list, int detail, int extra_info)
{
    Write_OLI_Text(list, "%sTräger: ", OLI_Line_Prefix);
    if (!Is_Editor_Section(joint) && joint.Profile_Mirrored && Is_Mirrorable(joint)) {
        Write_OLI_Text(list, "gespiegeltes ");
    }
    const int flags = joint.Uniform_Steel        ? Profile_Flags_Uniform
                      : Is_Editor_Section(joint) ? Profile_Flags_Editor
                                                 : Profile_Flags_Library;
    // The report completes the profile's texts; the joint's profile itself stays as it is.
    STEEL_PROFILE profile;
    Copy_Profile(&joint.Profile, &profile);
    // The list's detail level is reduced to a switch here: levels 0 and 1 give the short report, 2
    // and above the long one.
    Write_Profile_Report(&profile, list, detail > 1 ? 1 : 0, extra_info, flags);
    Write_OLI_Text(list, "\n");
}

void Write_Rotation(const END_PLATE& joint, std::FILE* list)
{
    // The magnitude is compared, so a rotation of -5.0 is printed with its sign while 0.1 or -0.05
    // is not.
    if (std::fabs(joint.Rotation) <= Rotation_Shown) {
        return;
    }
    Write_OLI_Text(list, "%sVerdrehung des Querschnitts ", OLI_Line_Prefix);
    // The cases only insert the centre of rotation into the sentence. An unlisted position still
    // gets its angle, without a named centre.
    switch (joint.Profile_Position) {
    case POSITION_CENTRED:
    case POSITION_CENTROID:
        Write_OLI_Text(list, "um den Profilschwerpunkt ");
        break;
    case POSITION_CORNER:
        Write_OLI_Text(list, "um den Profileckpunkt ");
        break;
    case POSITION_MIDDLE:
        Write_OLI_Text(list, "um den Mittelpunkt des umgebenden Profilrechtecks ");
        break;
    default:
        break;
    }
    Write_OLI_Text(list, "╗ = %.1lf°\n", joint.Rotation);
}

void Write_Cut_Out(const END_PLATE& joint, std::FILE* list)
{
    if (!joint.Cut_Out) {
        return;
    }
    // For library and parametric profiles the cut-out follows the inside of the hollow section, so
    // no dimensions are printed. With any other type of these profiles nothing is written even
    // though Cut_Out is set.
    if (!Is_Editor_Section(joint)) {
        if (joint.Profile.type == PROFILE_RHS || joint.Profile.type == PROFILE_CHS) {
            Write_OLI_Text(list, "%sStirnplatte im Inneren des Hohlprofils ausschneiden\n", OLI_Line_Prefix);
        }
        return;
    }
    Write_OLI_Text(list, "%sAussparung in der Stirnplatte", OLI_Line_Prefix);
    // Every shape other than round is listed as a polygon from Cut_Out_Outline.
    if (joint.Cut_Out_Shape == CUT_OUT_ROUND) {
        Write_OLI_Text(list,
                       " (rund): Mittelpunkt x╬\\of╬r = %.1lf mm, y╬\\of╬r = %.1lf mm, Radius r╬\\of╬r = %.1lf mm\n",
                       joint.Cut_Out_X, joint.Cut_Out_Y, joint.Cut_Out_Radius);
    } else {
        Write_OLI_Text(list, " (polygonal):\n");
        End_OLI_Paragraph(list);
        Write_Point_Table(joint.Cut_Out_Outline, "of", list);
    }
}

// One high-strength partner, plate or beam, is enough. Write_Welds uses the result twice: for the
// filler line below single fillets and as a switch of the weld description for the weld all round.
bool Uses_High_Strength_Filler(const END_PLATE& joint)
{
    return Single_Welds_Enabled >= 1 && joint.Check_Welds &&
           (Is_High_Strength_Steel(Grade_Yield_Strength(joint.Plate.Material)) ||
            Is_High_Strength_Steel(Grade_Yield_Strength(joint.Profile.steel)));
}

/// The throats a_w1 .. a_w20 of the single fillet welds in the order of their numbers; each is kept with its line.
void Write_Single_Weld_Throats(const END_PLATE& joint, std::FILE* list)
{
    Write_OLI_Text(list, "Kehlnaht (voll ausgeführt): ");
    int written = 0;
    // Limits the reads to the arrays' size; a count of zero or below leaves the list empty.
    const int lines = std::min(joint.Single_Weld_Count, Max_Single_Welds);
    // Running through the numbers outside and the weld lines inside sorts the output without
    // touching the arrays. Lines numbered 3, 1, 2 are printed as a_w1, a_w2, a_w3; lines sharing a
    // number are each printed, and a number outside 1 to Max_Single_Welds never is.
    for (int w = 1; w <= Max_Single_Welds; ++w) {
        for (int k = 0; k < lines; ++k) {
            const double a = joint.Single_Weld_A[k];
            if (joint.Single_Weld_Number[k] != w || a <= Throat_Present) {
                continue;
            }
            // Counts printed throats, not weld numbers, so skipped lines leave no gaps: the break
            // comes before the fifth, ninth and so on, and it replaces the comma.
            if (written > 0 && written % Throats_per_Line == 0) {
                Write_OLI_Text(list, "\n%s  ", OLI_Line_Prefix);
            } else if (written > 0) {
                Write_OLI_Text(list, ", ");
            }
            Write_OLI_Text(list, "a╬\\w%d╬r = %.1lf mm", w, a);
            ++written;
        }
    }
    Write_OLI_Text(list, "\n");
}

void Write_Filler_Metal(const END_PLATE& joint, std::FILE* list, int extra_info)
{
    const WELD& weld = joint.Weld;
    Write_OLI_Text(list, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", OLI_Line_Prefix);
    // A strength entered by the user replaces the name of the filler metal. A filler taken by name
    // shows its strength only when extra information is wanted.
    if (!weld.Filler_Strength_Given) {
        Write_OLI_Text(list, " %s", Get_Filler_Metal_Name(weld.Filler_Metal));
    }
    if (weld.Filler_Strength_Given || extra_info) {
        Write_OLI_Text(list, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²",
                       Get_Filler_Metal_Strength(weld.Filler_Strength_Given, weld.Filler_Metal, weld.Filler_Strength));
    }
    Write_OLI_Text(list, "\n");
}

// Asked only for profiles that are not from the cross-section editor, to decide whether the note
// on neglected short pieces has a meaning. A type not named here counts as having such pieces.
bool Has_Short_Weld_Pieces(const STEEL_PROFILE& profile)
{
    return profile.type != PROFILE_FLAT && profile.type != PROFILE_ROUND_BAR && profile.type != PROFILE_RHS &&
           profile.type != PROFILE_CHS;
}

void Write_Welds(const END_PLATE& joint, std::FILE* list, int extra_info)
{
    // Leaves out the contact share at the end as well, since that share only matters to the weld
    // check.
    if (!joint.Check_Welds) {
        return;
    }
    const bool high_strength = Uses_High_Strength_Filler(joint);
    Write_OLI_Text(list, "%sTräger-Stirnplatte: ", OLI_Line_Prefix);
    if (joint.Weld_Layout == WELD_SINGLE_FILLETS) {
        Write_Single_Weld_Throats(joint, list);
        // Here the filler line also needs Use_Filler_Metal; the other branch hands the whole weld
        // record to the description and passes only the high-strength switch.
        if (high_strength && joint.Weld.Use_Filler_Metal) {
            Write_Filler_Metal(joint, list, extra_info);
        }
    } else {
        Write_OLI_Text(list, "umlaufende ");
        // The weld runs round the profile: its lengths are those of the weld lines, not the record's l_w.
        WELD shown = joint.Weld;
        shown.Length = 0.0;
        Print_Weld_Description_Filtered(&shown, 0, 0, high_strength ? 1 : 0, list, extra_info, 3);
        if (!Is_Editor_Section(joint) && Has_Short_Weld_Pieces(joint.Profile) && joint.Neglect_Short_Welds) {
            Write_OLI_Text(list, "%sumlaufende Schweißnaht: kurze Nahtstücke werden vernachlässigt\n", OLI_Line_Prefix);
        }
    }
    // Shares up to 0.1 % count as none. The value is a fraction, so 0.2 is printed as 20%.
    if (joint.Contact_Fraction > 0.001) {
        // the share that the weld check takes: at most Max_Contact_Share
        const double used = std::min(joint.Contact_Fraction, Max_Contact_Share);
        Write_OLI_Text(list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen", OLI_Line_Prefix, used * 100.0);
        // True only when the cap has reduced the entry. The entered share is then quoted beside
        // the cap, so that the reader sees why the list shows another value than the input.
        if (used < joint.Contact_Fraction) {
            Write_OLI_Text(list, " (eingegeben %.0lf%%, höchstens %.0lf%%)", joint.Contact_Fraction * 100.0,
                           Max_Contact_Share * 100.0);
        }
        Write_OLI_Text(list, "\n");
    }
}

void Write_Profile_Position(const END_PLATE& joint, std::FILE* list)
{
    // These cases echo the coordinates as they were entered, each position from its own pair of
    // fields. POSITION_MIDDLE has no line here and goes on to the centroid below.
    switch (joint.Profile_Position) {
    case POSITION_CENTROID:
        Write_OLI_Text(list, "%sSchwerpunktskoordinaten des Trägerprofils bei x╬\\p╬r = %.1lf mm, y╬\\p╬r = %.1lf mm\n",
                       OLI_Line_Prefix, joint.Centroid_X, joint.Centroid_Y);
        break;
    case POSITION_CORNER:
        Write_OLI_Text(list,
                       "%sKoordinaten links oben des umgebenden Rechtecks des Trägerprofils bei x╬\\p╬r = %.1lf mm, "
                       "y╬\\p╬r = %.1lf mm\n",
                       OLI_Line_Prefix, joint.Corner_X, joint.Corner_Y);
        break;
    case POSITION_CENTRED:
        Write_OLI_Text(list, "%sTrägerprofil mittig auf der Stirnplatte (Trägerschwerpunkt in Plattenmitte)\n",
                       OLI_Line_Prefix);
        break;
    default:
        break;
    }
    // Written for every position, so that the list names the beam's centroid on the plate in one
    // common form however the profile was placed.
    Write_OLI_Text(list, "%sKoordinaten des Trägerschwerpunkts auf der Stirnplatte ", OLI_Line_Prefix);
    Write_OLI_Text(list, "x╬\\s╬r = %.1lf mm, y╬\\s╬r = %.1lf mm\n", joint.Centroid_On_Plate_X,
                   joint.Centroid_On_Plate_Y);
}

} // namespace

// The order of the calls is the order of the printed list. The null test stands here for the local
// steps, which write without testing the list again.
void Write_Joint_Listing(const END_PLATE& joint, std::FILE* list, int detail, int extra_info)
{
    if (!list) {
        return;
    }
    Write_Plate(joint, list, extra_info);
    Write_Beam(joint, list, detail, extra_info);
    Write_Rotation(joint, list);
    Write_Cut_Out(joint, list);
    Write_Welds(joint, list, extra_info);
    Write_Profile_Position(joint, list);
    Write_Bolt_Listing(joint, list, extra_info);
    Write_Fire_Listing(joint, list, detail, extra_info);
    Write_Calculation_Listing(joint, list);
}
