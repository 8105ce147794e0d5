// The input listing of a joint: welds of high-strength plates, column, beams and the head plate. The connections of
// the sides follow in joint_listing_connection.cpp.

#include "connections/joint/joint_listing.h"

#include "connections/joint/joint_geometry_functions.h"
#include "connections/joint/joint_listing_connection.h"
#include "connections/joint/joint_listing_text.h"
#include "connections/joint/joint_member_checks.h"
#include "exchange/family_switches.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/plate_classification.h"

#include <cmath>
#include <optional>

using joint_detail::List_Plate;
using joint_detail::List_Profile;
using joint_detail::LISTING_INDENT;
using joint_detail::Through_Weld_Text;

namespace {

// Writes the German input listing of a joint to an open file, in the order filler metal, column,
// head plate and then each selected side. Write_Joint_Input_Listing drives the run and
// Write_Joint_Column_Listing can also be called alone for the column part. The detail returned by
// List_Filler_Metal governs everything after it. Failed profile-family checks are gathered into
// one result while the listing goes on. The record is not purely read: a missing column web plate
// length is filled in, and Listing_Mode is exchanged for the duration of the column part.
constexpr double Length_Given = 0.1;
// A finer limit than Length_Given, used for stiffener distances and the haunch weld, so a value of
// 0.05 is still printed there.
constexpr double Value_Given = 0.001;
constexpr double Radians_to_Degrees = 57.29577951308232;
/// The cut-out of a stiffener beside a rolled corner: 1.5 times its radius (1.5 √2 times a weld throat).
constexpr double Cutout_per_Corner = 1.5;
constexpr int I_Sections[] = {FAMILY_I_SECTIONS};
constexpr int I_Sections_and_Flat_Bars[] = {FAMILY_I_SECTIONS, FAMILY_FLAT_BARS};

bool Is_Splice_Plate_Joint(const JOINT_GEOMETRY& g)
{
    // Side 0 alone decides the connection kind of the whole splice.
    return g.Joint_Kind == JOINT_BEAM_SPLICE && g.Side[0].Connection_Kind == CONNECTION_SPLICE_PLATES;
}

bool Side_Used(const JOINT_GEOMETRY& g, int side)
{
    // Each side is ruled out only by the selection of the other one, so a two-sided joint passes
    // for both.
    return side == 0 ? g.Side_Selection != JOINT_SIDES_1 : g.Side_Selection != JOINT_SIDES_0;
}

/// Returns the detail the rest of the listing runs with: a user filler metal switches to the detailed form.
int List_Filler_Metal(const JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    // Nothing is written on this path and the caller's detail stays as it was.
    if (EC3_NAD_Version != 1 || !g.High_Strength_Filler) {
        return detail;
    }
    Write_OLI_Text(out, "%s╬HSchweißnähte\n", OLI_Line_Prefix);
    Write_OLI_Text(out, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", OLI_Line_Prefix);
    if (g.Filler_Metal_User) {
        Write_OLI_Text(out, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²\n", g.Filler_Metal_Strength);
        // A detail of 0 thus becomes 1, and the profiles and plates that follow are listed in the
        // longer form as well.
        return 1;
    }
    Write_OLI_Text(out, " %s", Get_Filler_Metal_Name(g.Filler_Metal_Index));
    // For a metal from the table the name is enough in the short form; its strength is added only
    // with detail.
    if (detail) {
        Write_OLI_Text(out, " Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²",
                       Get_Filler_Metal_Strength(0, g.Filler_Metal_Index, g.Filler_Metal_Strength));
    }
    Write_OLI_Text(out, "\n");
    return detail;
}

void List_Column_Web_Plates(JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    const int n = g.Column_Web_Plate_Count;
    // The plural ending follows the count: 1 gives "1 Stegblech", 2 gives "2 Stegbleche".
    Write_OLI_Text(out, "%sVerstärkung des Profils durch %d Stegblech%s%s:\n", OLI_Line_Prefix, n, n > 1 ? "e" : "",
                   g.Column_Web_Plate_Contact ? "" : " (ohne Kontakt)");
    LISTING_INDENT indent;
    List_Plate(g, g.Column_Web_Plate, out, detail, "s");
    // A plate thickness not given falls back to the column web, so that the weld is compared with
    // a real thickness: T = 0 with t_w = 11 uses 11. The plate itself is listed above with its
    // stored value.
    const double t = g.Column_Web_Plate.T > Length_Given ? g.Column_Web_Plate.T : g.Column_Profile.t_w;
    Write_OLI_Text(out, "%sSchweißnaht a╬\\s╬r = %.1lf mm%s\n", OLI_Line_Prefix, g.Column_Web_Plate_Weld,
                   Through_Weld_Text(g.Column_Web_Plate_Weld, t));
}

void List_Column_Stiffener_Heading(const JOINT_GEOMETRY& g, std::FILE* out, int side_selection)
{
    Write_OLI_Text(out, "%sVerstärkung des Profils durch Quersteifen", OLI_Line_Prefix);
    // The selection comes in as a parameter and not from the record, so the caller of the column
    // listing decides which wording appears.
    if (side_selection == JOINT_SIDES_BOTH) {
        Write_OLI_Text(out, " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm",
                       g.Column_Stiffener_Distance);
        // The additional stiffeners at the inner flanges are mentioned only for two-sided joints.
        // Either distance may be missing; the inner tests then print just the one that is given.
        if (g.Column_Middle_Stiffener_1 > Value_Given || g.Column_Middle_Stiffener_2 > Value_Given) {
            Write_OLI_Text(out, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche", OLI_Line_Prefix);
            if (g.Column_Middle_Stiffener_1 > Value_Given) {
                Write_OLI_Text(out, ", d╬\\sto╬r = %.1lf mm", g.Column_Middle_Stiffener_1);
            }
            if (g.Column_Middle_Stiffener_2 > Value_Given) {
                Write_OLI_Text(out, ", d╬\\stu╬r = %.1lf mm", g.Column_Middle_Stiffener_2);
            }
        }
        // Closes the bracket opened with the first text of this branch, whether or not additional
        // stiffeners were listed in between.
        Write_OLI_Text(out, ")");
    } else {
        Write_OLI_Text(out, " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)",
                       g.Column_Stiffener_Distance);
    }
    Write_OLI_Text(out, ":\n");
}

void List_Column_Stiffeners(JOINT_GEOMETRY& g, std::FILE* out, int detail, int side_selection)
{
    List_Column_Stiffener_Heading(g, out, side_selection);
    // The object lives to the end of the function, so it spans the diagonal stiffeners as well as
    // the transverse ones.
    LISTING_INDENT indent;
    const STEEL_PLATE& st = g.Column_Stiffener;
    List_Plate(g, st, out, detail, "st");
    Write_OLI_Text(out, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", OLI_Line_Prefix,
                   g.Column_Stiffener_Cutout);
    Write_OLI_Text(out, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm%s, a╬\\st,w╬r = %.1lf mm%s\n", OLI_Line_Prefix,
                   g.Column_Stiffener_Weld_Flange, Through_Weld_Text(g.Column_Stiffener_Weld_Flange, st.T),
                   g.Column_Stiffener_Weld_Web, Through_Weld_Text(g.Column_Stiffener_Weld_Web, st.T));
    // A count of 1 means transverse stiffeners only; from 2 on, diagonal stiffeners are listed
    // too.
    if (g.Column_Stiffener_Count < 2) {
        return;
    }
    Write_OLI_Text(out, "%sVerstärkung des Profils durch Diagonalsteifen", OLI_Line_Prefix);
    if (Program_Variant_Level > 1) {
        // The type is stored from 0 but printed from 1, so a stored 0 reads "Typ 1". Below variant
        // level 2 no type is named.
        Write_OLI_Text(out, " Typ %d", g.Column_Diagonal_Type + 1);
    }
    Write_OLI_Text(out, " (Neigung gegen die Horizontale ║╬\\d╬r = %.2lf°):\n", g.Column_Diagonal_Angle);
    // A second indent on top of the first sets the diagonal plate one step deeper than its
    // heading.
    LISTING_INDENT diagonal;
    List_Plate(g, g.Column_Diagonal_Stiffener, out, detail, "st,diag");
    Write_OLI_Text(out, "%sSchweißnähte a╬\\dg,f╬r = %.1lf mm, a╬\\dg,w╬r = %.1lf mm\n", OLI_Line_Prefix,
                   g.Column_Diagonal_Weld_Flange, g.Column_Diagonal_Weld_Web);
}

/// Dimensions that an intermediate stiffener takes over from the column stiffeners are named, not printed.
/// One side's intermediate stiffener. Width and cut-out are never stored, and a thickness of at most 0.1 mm is not
/// given: these are named as taken over from the transverse stiffeners. A length not given is the column's web
/// between its flanges, h − t_f,top − t_f,bottom.
void List_Intermediate_Stiffener(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, const char* side_name)
{
    const double length = s.Intermediate_Stiffener_Value_2, thickness = s.Intermediate_Stiffener_Value_3;
    const STEEL_PROFILE& column = g.Column_Profile;
    // With h = 300 and flanges of 15, a missing length is listed as 270.
    const double listed_length = length > Length_Given ? length : column.h - column.t_fo - column.t_fu;
    // Without a name the heading of the caller is still open on this line, and the colon below
    // continues it.
    if (side_name != nullptr) {
        Write_OLI_Text(out, "%s%s", OLI_Line_Prefix, side_name);
    }
    Write_OLI_Text(out, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n", s.Intermediate_Stiffener_Distance);
    Write_OLI_Text(out, "%sSchweißnähte, Breite", OLI_Line_Prefix);
    // This test and the one after the sentence exclude each other, so the thickness is either
    // named as taken over or printed with its value, not both.
    if (thickness <= Length_Given) {
        Write_OLI_Text(out, ", Dicke");
    }
    Write_OLI_Text(out, ", Aussparung an den Steifen s. Quersteifen");
    if (thickness > Length_Given) {
        Write_OLI_Text(out, ", Dicke t╬\\st,z╬r = %.1lf mm", thickness);
    }
    // The substitute can itself be 0 when the column has no dimensions; the length is then left
    // out.
    if (listed_length > Length_Given) {
        Write_OLI_Text(out, ", Länge l╬\\st,z╬r = %.1lf mm", listed_length);
    }
    Write_OLI_Text(out, "\n");
}

void List_Intermediate_Stiffeners(const JOINT_GEOMETRY& g, std::FILE* out)
{
    int count = 0;
    for (int side = 0; side < 2; ++side) {
        // The conditional applies to the whole condition before it, so a side adds 1 only when it
        // is both used and stiffened. A stiffener flag left on an unused side does not count.
        count += Side_Used(g, side) && g.Side[side].Intermediate_Stiffener ? 1 : 0;
    }
    if (count == 0) {
        return;
    }
    Write_OLI_Text(out, "%sAnordnung von Zwischensteifen", OLI_Line_Prefix);
    const bool two_sided = g.Side_Selection == JOINT_SIDES_BOTH;
    // Two sides: a line each, indented; one side: its line follows on the same line.
    Write_OLI_Text(out, count == 2 ? "\n" : " ");
    // Created outside the if block so that the indent lasts through the loop; it stays empty when
    // only one line follows.
    std::optional<LISTING_INDENT> indent;
    if (count == 2) {
        indent.emplace();
    }
    for (int side = 0; side < 2; ++side) {
        if (Side_Used(g, side) && g.Side[side].Intermediate_Stiffener) {
            // The name depends on the joint having two sides, not on the count: if just one side
            // of a two-sided joint has a stiffener, its line still says which.
            List_Intermediate_Stiffener(g, g.Side[side], out, two_sided ? (side == 0 ? "rechts" : "links") : nullptr);
        }
    }
}

void List_Head_Plate(const JOINT_GEOMETRY& g, std::FILE* out)
{
    // When a tension strap is set, nothing is listed here even if a plate thickness is stored.
    if (g.Tension_Plate_Thickness <= Length_Given || g.Tension_Strap) {
        return;
    }
    Write_OLI_Text(out, "%sKopfplatte t╬\\k╬r = %.1lf mm", OLI_Line_Prefix, g.Tension_Plate_Thickness);
    if (g.Head_Plate_Effective) {
        Write_OLI_Text(out, " (statisch wirksam)");
        // One given weld is enough to print both, so the other may appear as 0.0.
        if (g.Tension_Plate_Weld_Flange > Length_Given || g.Tension_Plate_Weld_Web > Length_Given) {
            Write_OLI_Text(out, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm",
                           g.Tension_Plate_Weld_Flange, g.Tension_Plate_Weld_Web);
        }
    } else {
        Write_OLI_Text(out, " (statisch nicht wirksam)");
    }
    Write_OLI_Text(out, "\n");
    if (g.Joint_Kind == JOINT_COLUMN_HEAD) {
        // The angle function returns radians and gives 0 unless both sides are connected, so a
        // one-sided column head is listed with 0.0°.
        Write_OLI_Text(out, "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n",
                       OLI_Line_Prefix, Calc_Column_Head_Angle(g, 0) * Radians_to_Degrees);
    }
}

void List_Haunch(const JOINT_GEOMETRY& g, JOINT_SIDE& s, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°", OLI_Line_Prefix,
                   s.Haunch_Both_Flanges ? "Voute beidseitig,  " : "", s.Haunch_Angle);
    if (s.Beam_Inclined) {
        // The angle between the two flanges: a haunch at 15° on a beam at 5° is listed with 10°.
        // For a level beam it would repeat the angle just printed.
        Write_OLI_Text(out, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°",
                       s.Haunch_Angle - s.Beam_Inclination);
    }
    Write_OLI_Text(out, "\n");
    LISTING_INDENT indent;
    // Must start empty, because Calc_Haunch_Height writes no text when it returns 0, and the
    // buffer is printed either way.
    char height_text[Haunch_Height_Text_Size] = {};
    const double h_v = Calc_Haunch_Height(s.Haunch_Length, s.Beam_Inclination, s.Haunch_Angle, height_text);
    Write_OLI_Text(out, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n", OLI_Line_Prefix, s.Haunch_Length, height_text);
    if (s.Haunch_From_Profile) {
        Write_OLI_Text(out, "%sVoute: ", OLI_Line_Prefix);
        List_Profile(g, s.Haunch_Profile, out, detail);
    }
    // A haunch cut from a profile is already described by that profile, so its plate dimensions
    // follow only with detail; for a haunch made of plates they are the only description.
    if (!s.Haunch_From_Profile || detail) {
        Write_OLI_Text(
            out, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm",
            OLI_Line_Prefix, s.Haunch_Web_Thickness, s.Haunch_Flange_Width, s.Haunch_Flange_Thickness);
        // Kind 1 is described by its root radius; for other kinds the weld takes that place, if
        // one is given.
        if (s.Haunch_Kind == 1) {
            Write_OLI_Text(out, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm", s.Haunch_Root_Radius);
        } else if (s.Haunch_Weld > Value_Given) {
            Write_OLI_Text(out, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", s.Haunch_Weld);
        }
        Write_OLI_Text(out, "\n");
    }
    const double h_b = Calc_Vertical_Beam_Height(s);
    // A haunch on both flanges adds its height twice, in the printed formula as well as in the
    // value: h_b = 300 and h_v = 180 give 660 instead of 480.
    const double factor = s.Haunch_Both_Flanges ? 2.0 : 1.0;
    Write_OLI_Text(out, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n",
                   OLI_Line_Prefix, s.Haunch_Both_Flanges ? "2" : "", h_b + factor * h_v);
}

void List_Beam_Reinforcements(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    if (s.Beam_Web_Plate_Count > 0) {
        const int n = s.Beam_Web_Plate_Count;
        Write_OLI_Text(out, "%sVerstärkung des Profils durch %d Stegblech%s:\n", OLI_Line_Prefix, n, n > 1 ? "e" : "");
        LISTING_INDENT indent;
        // A copy takes the defaults, so the record keeps its values marked as not given.
        STEEL_PLATE plate = s.Beam_Web_Plate;
        // The thickness has to be settled before the width, since Calc_Clear_Web_Height uses it as
        // the limit up to which the weld counts.
        if (plate.T <= Length_Given) {
            plate.T = s.Beam_Profile.t_w;
        }
        if (plate.B <= Length_Given) {
            plate.B = Calc_Clear_Web_Height(s.Beam_Profile, s.Beam_Web_Plate_Weld, plate.T);
        }
        List_Plate(g, plate, out, detail, "s");
        // A weld of at most 0.1 mm is left out, unlike the column's web plate weld, which is
        // printed in either case.
        if (s.Beam_Web_Plate_Weld > Length_Given) {
            Write_OLI_Text(out, "%sSchweißnaht a╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix, s.Beam_Web_Plate_Weld);
        }
    }
    if (s.Beam_Stiffener_Kind > BEAM_STIFFENER_NONE) {
        Write_OLI_Text(out, "%sVerstärkung des Profils durch Quersteifen", OLI_Line_Prefix);
        // The distance is optional; the colon that ends the heading follows in both cases.
        if (s.Beam_Stiffener_Distance > Length_Given) {
            Write_OLI_Text(out, " (Abstand d╬\\st╬r = %.1lf mm)", s.Beam_Stiffener_Distance);
        }
        Write_OLI_Text(out, ":\n");
        LISTING_INDENT indent;
        List_Plate(g, s.Beam_Stiffener, out, detail, "st");
        Write_OLI_Text(out, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s.Beam_Stiffener_Cutout);
        Write_OLI_Text(out, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s.Beam_Stiffener_Weld_Flange, s.Beam_Stiffener_Weld_Web);
    }
}

void List_Beam(JOINT_GEOMETRY& g, JOINT_SIDE& s, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s╬HParameter des Trägers\n", OLI_Line_Prefix);
    List_Profile(g, s.Beam_Profile, out, detail);
    if (s.Beam_Inclined) {
        Write_OLI_Text(out, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°", OLI_Line_Prefix,
                       s.Beam_Inclination);
        // Only variant-1 frame corners show the height at the column face, which for h = 300 and
        // 10° is 304.6.
        if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 1) {
            Write_OLI_Text(out, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm",
                           Calc_Vertical_Beam_Height(s));
        }
        Write_OLI_Text(out, "\n");
    }
    if (s.Beam_Haunched) {
        List_Haunch(g, s, out, detail);
    }
    List_Beam_Reinforcements(g, s, out, detail);
    // The angle profile is added here only with detail, regardless of what the connection part
    // lists later.
    if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES && detail) {
        Write_OLI_Text(out, "%sIm Anschluss:  ", OLI_Line_Prefix);
        List_Profile(g, s.Flange_Angle_Profile, out, detail);
    }
}

int List_Splice_Beams(JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s╬HTräger\n", OLI_Line_Prefix);
    // A result of 1 is taken as equal, and the common profile is then listed once without a side
    // name.
    if (Compare_Profiles(&g.Side[0].Beam_Profile, &g.Side[1].Beam_Profile) == 1) {
        List_Profile(g, g.Side[0].Beam_Profile, out, detail);
    } else {
        Write_OLI_Text(out, "%slinks: ", OLI_Line_Prefix);
        List_Profile(g, g.Side[0].Beam_Profile, out, detail);
        Write_OLI_Text(out, "%srechts: ", OLI_Line_Prefix);
        List_Profile(g, g.Side[1].Beam_Profile, out, detail);
    }
    int failed = 0;
    for (JOINT_SIDE& s : g.Side) {
        // Both beams are checked even when they are equal. The |= does not cut the second call
        // short, so each can write its own message and one failure is enough for the result.
        failed |= Check_Joint_Profile_Family(&s.Beam_Profile, I_Sections_and_Flat_Bars, out, 0, "Trägerprofil: ");
    }
    return failed;
}

/// One side from the side heading on: bolts, beam, connection, welds and method notes.
int List_Side(JOINT_GEOMETRY& g, int side, std::FILE* out, int detail)
{
    JOINT_SIDE& s = g.Side[side];
    if (g.Side_Selection == JOINT_SIDES_BOTH) {
        Write_OLI_Text(out, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n", OLI_Line_Prefix,
                       side == 0 ? "rechts" : "links");
    }
    // Values up to 0.01 count as not given and leave no line.
    if (s.Transformation_Parameter > 0.01) {
        Write_OLI_Text(out, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", OLI_Line_Prefix, s.Transformation_Parameter);
    }
    joint_detail::List_Side_Bolts(g, s, out, detail);
    int failed = 0;
    if (Is_Splice_Plate_Joint(g)) {
        // One call covers the beams of both sides, so inclination, haunch and reinforcements of
        // List_Beam do not appear for splice-plate joints.
        failed |= List_Splice_Beams(g, out, detail);
    } else {
        List_Beam(g, s, out, detail);
        failed |= Check_Joint_Profile_Family(&s.Beam_Profile, I_Sections, out, 0, "Trägerprofil: ");
        // In variant 2 the head plate belongs after the beam; variant 1 has it listed once before
        // the sides by Write_Joint_Input_Listing. The two conditions exclude each other, so it is
        // not printed twice.
        if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2) {
            List_Head_Plate(g, out);
        }
    }
    joint_detail::List_Side_Connection(g, side, out, detail);
    joint_detail::List_Side_Welds(g, s, out, detail);
    joint_detail::List_Method_Notes(g, s, out);
    return failed;
}

} // namespace

void Write_Joint_Column_Listing(JOINT_GEOMETRY* geometry, std::FILE* list, int detail, int uniform_steel,
                                int side_selection)
{
    if (geometry == nullptr || list == nullptr) {
        return;
    }
    JOINT_GEOMETRY& g = *geometry;
    // The record's own mode is kept here and put back at the end. A return added in between would
    // leave the caller's record with the replaced mode.
    const int listing_mode = g.Listing_Mode;
    g.Listing_Mode = uniform_steel;
    Write_OLI_Text(list, "%s╬HParameter der Stütze\n", OLI_Line_Prefix);
    List_Profile(g, g.Column_Profile, list, detail);
    if (g.Column_Web_Plate_Count > 0) {
        List_Column_Web_Plates(g, list, detail);
    }
    if (g.Column_Stiffener_Count > 0) {
        List_Column_Stiffeners(g, list, detail, side_selection);
    }
    g.Listing_Mode = listing_mode;
}

int Write_Joint_Input_Listing(JOINT_GEOMETRY* geometry, std::FILE* list, int detail)
{
    if (geometry == nullptr || list == nullptr) {
        return 0;
    }
    JOINT_GEOMETRY& g = *geometry;
    // Must come first, because the value returned replaces the caller's detail for all later
    // parts.
    detail = List_Filler_Metal(g, list, detail);
    int failed = 0;
    // A beam splice has no column, so the column data, its family check and the intermediate
    // stiffeners are skipped.
    if (g.Joint_Kind != JOINT_BEAM_SPLICE) {
        if (g.Column_Web_Plate_Count > 0 && g.Joint_Kind == JOINT_BEAM_TO_COLUMN &&
            g.Column_Web_Plate.L < Length_Given) {
            // The length is written into the record itself and stays there after the call. This
            // has to happen before the column listing, which prints the stored plate. Lengths of
            // 0.1 mm or more are kept, and other joint kinds are left alone.
            g.Column_Web_Plate.L = Calc_Web_Plate_Mean_Length(g, 0, 0, WEB_PLATE_OF_COLUMN);
        }
        Write_Joint_Column_Listing(geometry, list, detail, g.Listing_Mode, g.Side_Selection);
        failed |= Check_Joint_Profile_Family(&g.Column_Profile, I_Sections, list, 0, "Stützenprofil: ");
        List_Intermediate_Stiffeners(g, list);
    }
    if ((g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD) && g.Joint_Variant == 1) {
        List_Head_Plate(g, list);
    }
    for (int side = 0; side < 2; ++side) {
        // For a one-sided joint the comparison yields the index of the used side: a selection of
        // JOINT_SIDES_1 gives 1 and so prints side 1, otherwise it gives 0 and prints side 0.
        const bool printed = g.Side_Selection == JOINT_SIDES_BOTH ? true : side == (g.Side_Selection == JOINT_SIDES_1);
        if (printed) {
            failed |= List_Side(g, side, list, detail);
        }
    }
    // Nonzero once a family check has failed, with the listing complete all the same. The 0
    // returned for a null argument looks the same as a listing without failures.
    return failed;
}
