// The connections of the joint listing: splice plates, end plates with their bolt layout, flange angles and welded
// connections, then their welds and the notes on the method of the component check.

#include "connections/joint/joint_listing_connection.h"

#include "connections/components/four_bolt_lengths.h"
#include "connections/components/t_stub.h"

#include "connections/joint/joint_listing_text.h"
#include "connections/joint/splice_plates.h"
#include "exchange/family_switches.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/material_texts.h"

#include <algorithm>

namespace joint_detail {
namespace {

// Threshold in mm for gaps, offsets and plate thicknesses: a value of 0.1 or less counts as not
// entered, so its line is left out.
constexpr double Length_Given = 0.1;
// The same test for finer quantities such as weld throats, the contact share and the elastic
// modulus, where 0.1 could hide a real entry.
constexpr double Value_Given = 0.001;
// Wrap limits of the pitch line and of the table of rows with four bolts; they affect the layout
// only.
constexpr int Pitches_per_Line = 6;
constexpr int Rows_per_Line = 3;
/// The slip classes and their friction coefficients μ (EN 1090-2 Table 18).
constexpr char Slip_Class_Letters[] = "ABCDC";
// Runs parallel to Slip_Class_Letters, so both must keep the same order. The letter C occurs
// twice: index 2 prints C with 0.30, index 4 prints C with 0.35.
constexpr double Slip_Class_Mu[Joint_Slip_Class_Count] = {0.5, 0.4, 0.3, 0.2, 0.35};
/// The thread switch of Print_Fastener: no shear-plane line.
constexpr int No_Thread_Line = -1;

// Decides the wording for the whole connection. It is also asked for welded connections and for
// the weld list, so a change here reaches more than the end plate heading.
bool Lying_End_Plate(const JOINT_GEOMETRY& g)
{
    return (g.Joint_Kind == JOINT_FRAME_CORNER || g.Joint_Kind == JOINT_COLUMN_HEAD) && g.Joint_Variant == 2;
}

// In a lying connection the upper edge of the beam data appears on the left, so both names are
// printed and the reader can match the listing with the input.
const char* Top_Edge(const JOINT_GEOMETRY& g)
{
    return Lying_End_Plate(g) ? "links (oben)" : "oben";
}

const char* Bottom_Edge(const JOINT_GEOMETRY& g)
{
    return Lying_End_Plate(g) ? "rechts (unten)" : "unten";
}

// Prints one side of a splice. The pitches appear only where they exist: a single row has no pitch
// in the tension direction, and a single bolt per row has none across it.
void List_Bolt_Group(const JOINT_GEOMETRY& g, const SPLICE_BOLT_GROUP& b, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s%s in der Scherfuge\n", OLI_Line_Prefix, b.Thread_in_Shear_Plane ? "Gewinde" : "Schaft");
    // Only listing variant 0 prints the fastener here, as with the captions in List_Side_Bolts;
    // the distances below are printed in every variant.
    if (g.Listing_Variant == 0) {
        Print_Fastener(&b.Fastener, No_Thread_Line, 0, out, detail);
    }
    Write_OLI_Text(out, "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf mm\n",
                   OLI_Line_Prefix, b.Edge_Distance, b.Edge_Distance_2);
    Write_OLI_Text(out, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n",
                   OLI_Line_Prefix, b.End_Distance, b.End_Distance_2);
    if (b.Rows > 1) {
        Write_OLI_Text(out, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n", OLI_Line_Prefix,
                       b.Pitch);
    }
    if (b.Bolts_per_Row > 1) {
        Write_OLI_Text(out, "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n",
                       OLI_Line_Prefix, b.Cross_Pitch);
    }
}

// Lists the bolts on both sides of the splice, merged into one block when the comparison of the
// two groups returns 1. `where` is the German name of the spliced part and completes the heading.
void List_Set_Bolts(const JOINT_GEOMETRY& g, const SPLICE_PLATE_SET& set, std::FILE* out, int detail, const char* where)
{
    const SPLICE_BOLT_GROUP& l = set.Left_Bolts;
    const SPLICE_BOLT_GROUP& r = set.Right_Bolts;
    // Both halves must have bolts. If one side has zero rows or zero bolts per row, even the
    // heading is dropped, and the filled side is not listed alone.
    if (l.Rows <= 0 || l.Bolts_per_Row <= 0 || r.Rows <= 0 || r.Bolts_per_Row <= 0) {
        return;
    }
    Write_OLI_Text(out, "%sSchrauben im %s:\n", OLI_Line_Prefix, where);
    // Nothing reads this object; it acts through its lifetime. Declared after the heading, it
    // covers the lines below until the function returns, on the early return too.
    LISTING_INDENT indent;
    if (Compare_Splice_Bolt_Groups(&l, &r) == 1) {
        Write_OLI_Text(out, "%s%d x %d Schrauben je Gurthälfte\n", OLI_Line_Prefix, l.Rows, l.Bolts_per_Row);
        List_Bolt_Group(g, l, out, detail);
        return;
    }
    Write_OLI_Text(out, "%slinks: \n", OLI_Line_Prefix);
    List_Bolt_Group(g, l, out, detail);
    Write_OLI_Text(out, "%srechts: \n", OLI_Line_Prefix);
    List_Bolt_Group(g, r, out, detail);
}

// Prints the plates that are in use, then their bolts, then the middle pitches. `flange` goes into
// the plate heading and is passed on for the bolt heading, so it has to fit both sentences.
void List_Flange_Set(const JOINT_GEOMETRY& g, const SPLICE_PLATE_SET& set, std::FILE* out, int detail,
                     const char* flange)
{
    Write_OLI_Text(out, "%sLaschen am %s:\n", OLI_Line_Prefix, flange);
    LISTING_INDENT indent;
    if (set.Outer_Plate_Used) {
        Write_OLI_Text(out, "%sAußenlasche: ", OLI_Line_Prefix);
        List_Plate(g, set.Outer_Plate, out, detail, "a");
    }
    if (set.Inner_Plate_Used) {
        Write_OLI_Text(out, "%sInnenlasche: ", OLI_Line_Prefix);
        List_Plate(g, set.Inner_Plate, out, detail, "i");
    }
    List_Set_Bolts(g, set, out, detail, flange);
    Write_OLI_Text(out, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                   OLI_Line_Prefix, set.Middle_Pitch_1);
    Write_OLI_Text(out, "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf mm\n",
                   OLI_Line_Prefix, set.Middle_Pitch_2);
}

// Takes the whole geometry instead of one side because gap, offset and plate sets belong to the
// joint. The order is general data, flanges, web.
void List_Splice_Plates(const JOINT_GEOMETRY& g, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s╬_geschraubter Laschenanschluss\n", OLI_Line_Prefix);
    if (g.Splice_Gap > Length_Given) {
        Write_OLI_Text(out, "%sSpalt zwischen den Trägern ús = %.1lf mm\n", OLI_Line_Prefix, g.Splice_Gap);
    }
    // The entered offset is corrected by the difference of the two z_s values. With an entry of 5
    // mm and z_s of 150 and 140 mm the listed offset is 5 + (150 - 140) = 15 mm.
    const double offset =
        g.Splice_Height_Offset + (g.Side[0].Beam_Profile.values.z_s - g.Side[1].Beam_Profile.values.z_s);
    if (offset > Length_Given) {
        Write_OLI_Text(out, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n", OLI_Line_Prefix, offset);
    }
    if (g.Compression_by_Contact) {
        Write_OLI_Text(out, "%sDruckkraftübertragung über Kontakt\n", OLI_Line_Prefix);
    }
    // Equal flange sets share one block only in the short listing. With detail set, both blocks
    // are printed even when they are identical.
    if (Compare_Splice_Plate_Sets(&g.Splice_Top_Flange, &g.Splice_Bottom_Flange) == 1 && detail == 0) {
        List_Flange_Set(g, g.Splice_Top_Flange, out, detail, "Ober- und Untergurt");
    } else {
        List_Flange_Set(g, g.Splice_Top_Flange, out, detail, "Obergurt");
        List_Flange_Set(g, g.Splice_Bottom_Flange, out, detail, "Untergurt");
    }
    const SPLICE_PLATE_SET& web = g.Splice_Web;
    Write_OLI_Text(out, "%sLaschen am %s:\n", OLI_Line_Prefix, "Steg");
    LISTING_INDENT indent;
    // One plate record stands for the pair: Outer_Plate is printed once with the count 2 in front,
    // and no use flag is asked as it is for the flanges.
    Write_OLI_Text(out, "%s2 Laschen: ", OLI_Line_Prefix);
    List_Plate(g, web.Outer_Plate, out, detail, "w");
    // The line stays open here. A remark on the plate position may follow, and the separate line
    // break below closes it in all cases, including positions other than 1 and 2.
    Write_OLI_Text(out, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm", OLI_Line_Prefix,
                   g.Web_Splice_Plate_Offset);
    if (g.Web_Splice_Plate_Position == 1) {
        Write_OLI_Text(out, " (Laschen mittig bzgl. der Systemlinie)");
    } else if (g.Web_Splice_Plate_Position == 2) {
        // Only the wording depends on the profile family, and it is taken from the beam of side 0
        // alone.
        const bool i_beam = Match_Profile_Family(4, g.Side[0].Beam_Profile.type) == 1;
        Write_OLI_Text(out, " (Laschen mittig bzgl. des %s)", i_beam ? "Stegs" : "Trägers");
    }
    Write_OLI_Text(out, "\n");
    if (web.Chamfered_Edges) {
        Write_OLI_Text(out, "%sLaschenkanten ggf. profilfolgend abgefast\n", OLI_Line_Prefix);
    }
    // The web plates reuse the bolt listing of the flanges, but only the middle pitch in the
    // tension direction follows.
    List_Set_Bolts(g, web, out, detail, "Steg");
    Write_OLI_Text(out, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                   OLI_Line_Prefix, web.Middle_Pitch_1);
}

// Builds its heading and its data line from several writes. Each optional part starts with its own
// comma, so any of them can be missing without disturbing the line.
void List_Separation_Layer(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%sthermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH",
                   OLI_Line_Prefix);
    // The approval period is shown in one program variant only. A layer kind other than the
    // earlier bearing gets the later period.
    if (Program_Variant_Flag_2) {
        Write_OLI_Text(out, ", Zulassung bis %s",
                       s.Separation_Layer == SEPARATION_LAYER_EARLIER_BEARING ? "2016" : "2029");
    }
    Write_OLI_Text(out, "):\n");
    LISTING_INDENT indent;
    List_Plate(g, s.Separation_Layer_Plate, out, detail, "e");
    Write_OLI_Text(out, "%sRandabstand ü╬\\e╬r = %.1lf mm,  Materialsicherheit └╬\\e╬r = %.2lf", OLI_Line_Prefix,
                   s.Separation_Layer_Edge_Distance, s.Separation_Layer_Safety);
    // The modulus is optional in the listing; a value of 0.001 or less is treated as not given.
    if (s.Separation_Layer_Plate.Material.E > Value_Given) {
        Write_OLI_Text(out, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²", s.Separation_Layer_Plate.Material.E);
    }
    // Option 0 takes precedence: the bolt forces then come from the bending resistance and no
    // preload is named. Otherwise the preload appears only for bolts that are preloaded but not
    // slip resistant.
    if (s.Separation_Layer_Option == 0) {
        Write_OLI_Text(out, ",  Schraubenkräfte aus Biegetragfähigkeit");
    } else if (s.Fastener.Preloaded && !s.Fastener.Slip_Resistant) {
        Write_OLI_Text(out, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN", s.Separation_Layer_Preload);
    }
    Write_OLI_Text(out, "\n");
}

// Prints the plate itself; its bolt layout follows through List_Bolt_Layout, which the caller runs
// right afterwards.
void List_End_Plate(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s╬_geschraubter Stirnblechanschluss%s%s\n", OLI_Line_Prefix,
                   Lying_End_Plate(g) ? " (liegend)" : "", g.Tension_Strap ? " mit Zuglasche" : "");
    // The label is needed only when another plate, the separation layer or the tension strap,
    // belongs to the connection and could be confused with the end plate.
    if (s.Separation_Layer || g.Tension_Strap) {
        Write_OLI_Text(out, "%sStirnblech:  ", OLI_Line_Prefix);
    }
    List_Plate(g, s.End_Plate, out, detail, "p");
    // Narrower than Lying_End_Plate: a column head of variant 2 is marked as lying in the heading,
    // but its overhangs get no left and right remarks.
    const bool corner_2 = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 2;
    Write_OLI_Text(out, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s", OLI_Line_Prefix,
                   s.End_Plate_Overhang_Top, corner_2 ? " (links)" : "", s.End_Plate_Overhang_Bottom,
                   corner_2 ? " (rechts)" : "");
    // The stored angle is turned into the inclination against the vertical: 75 is listed as 90 -
    // 75 = 15.00°, and an upright plate with 90 as 0.00°.
    if (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3) {
        Write_OLI_Text(out, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°", 90.0 - s.End_Plate_Angle);
    }
    Write_OLI_Text(out, "\n");
    if (s.Separation_Layer) {
        List_Separation_Layer(g, s, out, detail);
    }
}

// Called only when four bolts per row are set and at least one row has fewer. It shows which rows
// are full and which keep only their inner or outer pair.
void List_Rows_of_Four(const JOINT_SIDE& s, std::FILE* out)
{
    for (int i = 0; i < std::min(s.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
        const int flag = s.Row_Flag[i];
        const bool full = s.Row_Bolt_Count[i] >= 4;
        // A count of four or more wins over the row flag. Below that the flag decides: no bolts
        // gives 0, and everything else is listed as a pair, so a count of 3 prints 2.
        const int bolts = full ? 4 : (flag == ROW_NO_BOLTS ? 0 : 2);
        // These are word beginnings completed by the format: "S" gives "Schrauben", "Innens" gives
        // "Innenschrauben". The final s must stay.
        const char* kind = full ? "S" : (flag == ROW_INNER_PAIR ? "Innens" : "Außens");
        // The prefix opens every third entry, and the line break follows the third entry or the
        // last row. Five rows give one line with rows 1 to 3 and one with rows 4 and 5.
        Write_OLI_Text(out, "%sReihe %d: %d %schrauben%s", i % Rows_per_Line == 0 ? OLI_Line_Prefix : "", i + 1, bolts,
                       kind, (i + 1) % Rows_per_Line == 0 || i + 1 == s.Bolt_Row_Count ? "\n" : ",  ");
    }
}

// Names the rows assigned to tension and to shear at each edge. It is used only when the bolt
// groups are not formed automatically, since the counts then come from the geometry.
void List_Row_Ranges(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out)
{
    const int n = s.Bolt_Row_Count;
    const auto rows = [&](int count, const char* edge, bool tension, bool top) {
        if (count <= 0) {
            return;
        }
        // Top ranges count from row 1, bottom ranges end at row n. With n = 6 and count = 2 the
        // top gives rows 1-2 and the bottom 6 - 2 + 1 = 5 to 6.
        const int first = top ? 1 : n - count + 1, last = top ? count : n;
        // This text is itself used as a format, so it must keep exactly one %s for the line
        // prefix.
        const char* prefix = tension ? "%sdavon " : "%s  und ";
        const char* what = tension ? "unter Zugbelastung" : "zur Querkraftübertragung";
        if (count == 1) {
            Write_OLI_Text(out, prefix, OLI_Line_Prefix);
            // The word order changes with the purpose: the edge comes before the tension phrase
            // but after the shear phrase. Both arguments swap together.
            Write_OLI_Text(out, "1 Schraubenreihe %s %s (Reihe %d)\n", tension ? edge : what, tension ? what : edge,
                           first);
        } else {
            Write_OLI_Text(out, prefix, OLI_Line_Prefix);
            Write_OLI_Text(out, "%d Schraubenreihen %s %s (Reihen %d-%d)\n", count, tension ? edge : what,
                           tension ? what : edge, first, last);
        }
    };
    // Within an edge, tension has to come before shear, because the shear line begins with "und"
    // and continues the tension line. Groups with a count of zero print nothing.
    rows(s.Tension_Rows_Top, Top_Edge(g), true, true);
    rows(s.Shear_Rows_Top, Top_Edge(g), false, true);
    rows(s.Tension_Rows_Bottom, Bottom_Edge(g), true, false);
    rows(s.Shear_Rows_Bottom, Bottom_Edge(g), false, false);
}

void List_End_Plate_Bolts(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out)
{
    const int n = s.Bolt_Row_Count;
    bool fewer = false;
    for (int i = 0; i < std::min(n, Joint_Max_Bolt_Rows); ++i) {
        // One row below the nominal count is enough to set the flag. The loop is capped at
        // Joint_Max_Bolt_Rows to stay inside the row arrays.
        fewer = fewer || s.Row_Bolt_Count[i] < s.Bolts_per_Row;
    }
    const bool four = s.Bolts_per_Row == 4;
    // With four bolts per row and some rows reduced, the number is marked as a maximum, and the
    // colon announces the row table that follows.
    Write_OLI_Text(out, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", OLI_Line_Prefix, n, n == 1 ? "" : "n",
                   s.Bolts_per_Row, four && fewer ? " (maximal):" : "");
    if (four && fewer) {
        List_Rows_of_Four(s, out);
    }
    if (g.Rows_Individually) {
        Write_OLI_Text(out, "%salle Schraubenreihen einzeln betrachtet\n", OLI_Line_Prefix);
    }
    // Manual ranges and the note on automatic grouping exclude each other. The note appears only
    // for two bolts per row; with four, automatic grouping prints nothing here.
    if (!g.Auto_Bolt_Groups) {
        List_Row_Ranges(g, s, out);
    } else if (s.Bolts_per_Row == 2) {
        Write_OLI_Text(out, "%sSchraubengruppen automatisch bilden, Berücks. %s\n", OLI_Line_Prefix,
                       g.Bolt_Group_Method == 1 ? "aller Gruppen bzgl. Reihe 1" : "der maßgebenden Gruppe");
    }
}

void List_Pitches(const JOINT_SIDE& s, std::FILE* out)
{
    if (s.Bolt_Row_Count < 2) {
        return;
    }
    Write_OLI_Text(out, "%sAchsabstand der Schraubenreihen voneinander", OLI_Line_Prefix);
    // n rows have n - 1 pitches, and Row_Pitch[i] lies between rows i + 1 and i + 2. Three rows
    // give p 1-2 and p 2-3.
    for (int i = 0; i + 1 < std::min(s.Bolt_Row_Count, Joint_Max_Bolt_Rows); ++i) {
        // The comma goes before the line break, so a wrapped line ends with it. Eight rows have
        // seven pitches: six on the first line and p 7-8 on the second.
        if (i > 0 && i % Pitches_per_Line == 0) {
            Write_OLI_Text(out, ",\n%s", OLI_Line_Prefix);
        } else if (i > 0) {
            Write_OLI_Text(out, ",");
        }
        Write_OLI_Text(out, "  p╬\\%d-%d╬r = %.1lf mm", i + 1, i + 2, s.Row_Pitch[i]);
    }
    Write_OLI_Text(out, "\n");
}

// Shared by end plates and flange angles. The same side fields serve both, but their wording
// changes with the connected part, and only the end plate has several rows at the column.
void List_Bolt_Layout(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out)
{
    const bool end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
    Write_OLI_Text(out, "%sSchrauben im Anschluss%s:\n", OLI_Line_Prefix, g.Tension_Strap ? " Stütze-Stirnblech" : "");
    LISTING_INDENT indent;
    if (end_plate) {
        List_End_Plate_Bolts(g, s, out);
    } else {
        Write_OLI_Text(out, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n", OLI_Line_Prefix,
                       s.Bolts_per_Row);
    }
    if (s.Bolts_per_Row > 2 && g.Joint_Kind == JOINT_BEAM_SPLICE) {
        // The stored method is limited to the known range before its source text is fetched, so an
        // out-of-range value is listed as the nearest valid method.
        const int method = std::clamp(g.Four_Bolt_Row_Method, int(FOUR_BOLT_RESEARCH_REPORT), int(FOUR_BOLT_TEXTBOOK));
        Write_OLI_Text(out, "%sBerechnungsmethode (4 Schrauben je Reihe) nach %s\n", OLI_Line_Prefix,
                       Get_Four_Bolt_Method_Source(method));
    }
    // Inner and outer bolts exist only with four in a row, so the distance between them has no
    // meaning otherwise.
    if (s.Bolts_per_Row == 4) {
        Write_OLI_Text(out, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s.Inner_Bolt_Distance);
    }
    Write_OLI_Text(out, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix,
                   end_plate ? "des Stirnblechs" : "des Winkelprofils", s.Bolt_Edge_Distance);
    if (end_plate) {
        Write_OLI_Text(out, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n",
                       OLI_Line_Prefix, "oberen", "des Stirnblechs", s.First_Row_Distance);
        Write_OLI_Text(out, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n",
                       OLI_Line_Prefix, "unteren", "des Stirnblechs", s.Last_Row_Distance);
    } else {
        // The angle has a single row at the column flange, so First_Row_Distance is its only edge
        // distance and is listed as e1 instead of e_o.
        Write_OLI_Text(out,
                       "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand %s e╬\\1╬r = "
                       "%.1lf mm\n",
                       OLI_Line_Prefix, "des Winkelprofils", s.First_Row_Distance);
    }
    // Applies to both kinds of connection and appears only when a distance to the free column end
    // is set.
    if (s.Column_End_Distance > Value_Given) {
        Write_OLI_Text(out,
                       "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf "
                       "mm\n",
                       OLI_Line_Prefix, s.Column_End_Distance);
    }
    // End plates finish with their row pitches. Everything after this return describes the angle
    // leg on the beam flange.
    if (end_plate) {
        List_Pitches(s, out);
        return;
    }
    Write_OLI_Text(out, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n", OLI_Line_Prefix,
                   s.Angle_Bolt_Rows, 2);
    // The distances on the beam flange are printed together and only from two rows on; with one
    // row, both are left out.
    if (s.Angle_Bolt_Rows > 1) {
        Write_OLI_Text(out, "%sAchsabstand e╬\\t╬r = %.1lf mm,  p╬\\t╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s.Angle_First_Row_Distance, s.Angle_Row_Pitch);
    }
}

void List_Welded(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    Write_OLI_Text(out, "%s╬_geschweißter Anschluss%s\n", OLI_Line_Prefix, Lying_End_Plate(g) ? " (liegend)" : "");
    // The tension plate belongs to frame corners of variants 1 and 2 only. Its data lie in the
    // joint, not in the side, so it is listed the same for whichever side is passed.
    if (g.Joint_Kind == JOINT_FRAME_CORNER && (g.Joint_Variant == 1 || g.Joint_Variant == 2)) {
        Write_OLI_Text(out, "%sZugblech: ", OLI_Line_Prefix);
        List_Plate(g, g.Tension_Plate, out, detail, "z");
        Write_OLI_Text(out, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm\n", OLI_Line_Prefix,
                       g.Tension_Plate_Weld_Flange, g.Tension_Plate_Weld_Web);
    }
    const bool splice_or_mitre =
        g.Joint_Kind == JOINT_BEAM_SPLICE || (g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3);
    // The thickness serves as the switch for the intermediate plate: 0.1 mm or less means there is
    // none, and its overhangs are dropped too.
    if (splice_or_mitre && g.Intermediate_Plate.T > Length_Given) {
        Write_OLI_Text(out, "%sZwischenblech: ", OLI_Line_Prefix);
        List_Plate(g, g.Intermediate_Plate, out, detail, "zw");
        Write_OLI_Text(out, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm\n", OLI_Line_Prefix,
                       g.Intermediate_Plate_Overhang_Top, g.Intermediate_Plate_Overhang_Bottom);
    }
    // Unlike the bolted layout, the distance to the column end is printed here without a
    // threshold, so a zero is listed as 0.0 mm.
    if (g.Joint_Kind == JOINT_BEAM_TO_COLUMN) {
        Write_OLI_Text(out, "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n",
                       OLI_Line_Prefix, s.Column_End_Distance);
    }
}

} // namespace

// Lists the fasteners themselves, while their arrangement comes from List_Bolt_Layout. With a
// tension strap or flange angles a second fastener follows, and captions tell the two apart.
void List_Side_Bolts(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    const bool bolted = s.Connection_Kind == CONNECTION_END_PLATE || s.Connection_Kind == CONNECTION_FLANGE_ANGLES;
    // A welded connection normally has no bolts. The exception is a frame corner of variant 1
    // whose beam is spliced, where the fastener of the side is still needed.
    const bool welded_corner = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 1 &&
                               s.Connection_Kind == CONNECTION_WELDED && s.Beam_Splice;
    if (!bolted && !welded_corner) {
        return;
    }
    Write_OLI_Text(out, "%s╬HSchrauben\n", OLI_Line_Prefix);
    // Angle captions and the second angle fastener depend on the program level as well. At level 1
    // or below only the fastener of the side is listed.
    const bool angles = s.Connection_Kind == CONNECTION_FLANGE_ANGLES && Program_Variant_Level > 1;
    if (g.Tension_Strap && g.Listing_Variant == 0) {
        Write_OLI_Text(out, "%sSchrauben im Anschluss Stütze-Stirnblech:\n", OLI_Line_Prefix);
    }
    if (angles && g.Listing_Variant == 0) {
        Write_OLI_Text(out, "%sSchrauben im Anschluss Stütze-Winkel:\n", OLI_Line_Prefix);
    }
    Print_Fastener(&s.Fastener, No_Thread_Line, s.Fastener_Option, out, detail);
    // The range check protects both slip tables from a class index outside them; such an index
    // simply leaves the line out.
    if (s.Fastener.Slip_Resistant && s.Slip_Class >= 0 && s.Slip_Class < Joint_Slip_Class_Count) {
        Write_OLI_Text(out, "%sGleitflächenklasse %c (Reibungszahl ã = %.2lf)\n", OLI_Line_Prefix,
                       Slip_Class_Letters[s.Slip_Class], Slip_Class_Mu[s.Slip_Class]);
    }
    if (s.Packing_Plate_Used) {
        Write_OLI_Text(out, "%sFutterblech (Flanschverstärkung): ", OLI_Line_Prefix);
        List_Plate(g, s.Packing_Plate, out, detail, "bp");
    }
    if (g.Tension_Strap && g.Listing_Variant == 0) {
        Write_OLI_Text(out, "%sSchrauben im Anschluss Träger-Zuglasche:\n", OLI_Line_Prefix);
        Print_Fastener(&g.Strap_Fastener, No_Thread_Line, g.Strap_Fastener_Option, out, detail);
    }
    // Needs rows on the beam flange as well, so angles without them list only the bolts at the
    // column.
    if (angles && g.Listing_Variant == 0 && s.Angle_Bolt_Rows > 0) {
        Write_OLI_Text(out, "%sSchrauben im Anschluss Träger-Winkel:\n", OLI_Line_Prefix);
        Print_Fastener(&s.Angle_Fastener, No_Thread_Line, s.Angle_Fastener_Option, out, detail);
    }
}

// Selects the listing by connection kind. Splice plates are read from the joint, the other kinds
// mainly from the given side; `side` is used as an index without a check.
void List_Side_Connection(const JOINT_GEOMETRY& g, int side, std::FILE* out, int detail)
{
    const JOINT_SIDE& s = g.Side[side];
    Write_OLI_Text(out, "%s╬HNachweisparameter\n", OLI_Line_Prefix);
    switch (s.Connection_Kind) {
    case CONNECTION_SPLICE_PLATES:
        List_Splice_Plates(g, out, detail);
        break;
    case CONNECTION_END_PLATE:
        List_End_Plate(g, s, out, detail);
        List_Bolt_Layout(g, s, out);
        break;
    case CONNECTION_FLANGE_ANGLES:
        Write_OLI_Text(out, "%s╬_geschraubter Anschluss mit Flanschwinkeln\n", OLI_Line_Prefix);
        List_Profile(g, s.Flange_Angle_Profile, out, detail);
        Write_OLI_Text(out, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n", OLI_Line_Prefix, s.Flange_Angle_Length);
        Write_OLI_Text(out, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s.Flange_Angle_Gap);
        List_Bolt_Layout(g, s, out);
        break;
    // Every remaining kind is listed as welded, so a new connection kind needs its own case above.
    default:
        List_Welded(g, s, out, detail);
        break;
    }
}

void List_Side_Welds(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail)
{
    // Only welded connections and end plates have welds to list here; for splice plates and flange
    // angles not even the heading appears.
    if (s.Connection_Kind != CONNECTION_WELDED && s.Connection_Kind != CONNECTION_END_PLATE) {
        return;
    }
    Write_OLI_Text(out, "%sSchweißnähte im Anschluss%s:\n", OLI_Line_Prefix,
                   g.Tension_Strap ? " Träger-Stirnblech" : "");
    LISTING_INDENT indent;
    // With a lying plate the welds join the column instead of the beam, so the word beginning
    // changes; "flansch" or "steg" is appended to it.
    const char* member = Lying_End_Plate(g) ? "Stützen" : "Träger";
    // Fixes the order top flange, web, bottom flange. The entries refer to the welds of `s`
    // without copying them, and a null edge marks the web, which needs no edge name.
    const struct
    {
        const WELD& weld;
        const char* format;
        const char* edge;
    } welds[] = {{s.Weld_Flange_1, "%s%sflansch %s:  ", Top_Edge(g)},
                 {s.Weld_Web, "%s%ssteg:  ", nullptr},
                 {s.Weld_Flange_2, "%s%sflansch %s:  ", Bottom_Edge(g)}};
    for (const auto& w : welds) {
        // A weld without a throat is left out, so a connection can list one, two or three welds.
        if (w.weld.Throat <= Value_Given) {
            continue;
        }
        if (w.edge != nullptr) {
            Write_OLI_Text(out, "%s%sflansch %s:  ", OLI_Line_Prefix, member, w.edge);
        } else {
            Write_OLI_Text(out, "%s%ssteg:  ", OLI_Line_Prefix, member);
        }
        Print_Weld_Description_Filtered(&w.weld, SIDES_BOTH, s.Packing_Plate_Used, g.High_Strength_Filler, out, detail,
                                        0);
    }
    // Despite its name the value is a fraction: 0.25 is listed as 100 * 0.25 = 25%.
    if (s.Contact_Percentage > Value_Given) {
        Write_OLI_Text(out, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n", OLI_Line_Prefix,
                       100.0 * s.Contact_Percentage);
    }
    if (s.Rib_Kind) {
        static constexpr const char* position[] = {"n (symmetrisch)", " (oben)", " (unten)"};
        // The clamp keeps the index inside the three texts. Entry 0 starts with "n" because two
        // ribs need the plural "Dreieckrippen"; the others describe one rib.
        Write_OLI_Text(out, "%sDreieckrippe%s:\n", OLI_Line_Prefix, position[std::clamp(s.Rib_Symmetric, 0, 2)]);
        LISTING_INDENT rib;
        List_Plate(g, s.Rib_Plate, out, detail, "R");
        Write_OLI_Text(out, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", OLI_Line_Prefix, s.Rib_Cutout);
        Write_OLI_Text(out, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", OLI_Line_Prefix, s.Rib_Weld);
    }
}

void List_Method_Notes(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out)
{
    // Below program level 2 the notes are given for end plates only.
    if (Program_Variant_Level < 2 && s.Connection_Kind != CONNECTION_END_PLATE) {
        return;
    }
    static constexpr const char* mn_interaction = "MN-Interaktion nach EC 3-1-8";
    static constexpr const char* mnv_interaction = "MNV-Interaktion nach der Literatur";
    // The MNV interaction needs both a connection that is not welded and method 1; all other cases
    // name the MN interaction.
    const bool mnv = s.Connection_Kind != CONNECTION_WELDED && g.Interaction_Method == 1;
    const char* interaction = mnv ? mnv_interaction : mn_interaction;
    Write_OLI_Text(out, "%sNachweis mit der Komponentenmethode: ", OLI_Line_Prefix);
    // The heading line stays open. If the normal force is carried in the components, the
    // interaction name completes it; otherwise the line ends and an indented sentence limits the
    // interaction to predominant normal force.
    if (g.Normal_Force_in_Components == 0) {
        Write_OLI_Text(out, "\n");
        LISTING_INDENT indent;
        Write_OLI_Text(out, "%sBei überwiegender Normalkraftbeanspruchung erfolgt die %s\n", OLI_Line_Prefix,
                       interaction);
    } else {
        Write_OLI_Text(out, "%s\n", interaction);
    }
    // This remark makes sense only while the normal force is kept out of the components, so both
    // conditions are required. It stands outside the indented block as a note of its own.
    if (g.Normal_Force_in_Components == 0 && g.Geometry_Option_7) {
        Write_OLI_Text(out,
                       "%sNachweis mit der Komponentenmethode: Normalkraftanteil im Biegemoment wird nicht "
                       "berücksichtigt\n",
                       OLI_Line_Prefix);
    }
}

} // namespace joint_detail
