// The list lines and message boxes of the bolt spacing of a joint, from the findings of Find_Joint_Bolt_Spacing.

#include "connections/joint/joint_bolt_spacing.h"

#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_listing_text.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <string>
#include <string_view>

namespace joint_detail {
namespace {

// Turns the findings of a joint into list lines and, on a separate path, into message boxes,
// without judging a distance again. Write_Joint_Bolt_Spacing walks the sides in order and
// std::visit picks the Write overload for the type each variant holds; the overloads read the mode
// flags from the shared SPACING_LIST. Show_Joint_Bolt_Spacing sends the same findings through
// SPACING_BOXES. Both paths take the record as const, so neither depends on the other having run.
constexpr double Percent = 100.0;
/// The space after the weld distances (cm).
constexpr double Weld_Section_Space_cm = 0.3;

/// The texts of a summary: the end plate or the angle legs.
struct SUMMARY_TEXTS
{
    // A printf format with two %s, first the line prefix and then the alarm mark; a new text must
    // keep both in this order.
    const char* Line;
    // Plain text, passed as an argument and not as a format.
    const char* Box;
};
constexpr SUMMARY_TEXTS End_Plate_Texts{"%sSchraubenabstände am Stirnblech überprüfen %s\n",
                                        "Schraubenabstände am Stirnblech überprüfen !"};
constexpr SUMMARY_TEXTS Angle_Texts{"%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n",
                                    "Schraubenabstände an den Winkelschenkeln überprüfen !"};

const SUMMARY_TEXTS& Texts_of(const SPACING_SUMMARY& f)
{
    return f.Angles ? Angle_Texts : End_Plate_Texts;
}

/// What every line of the findings is written with.
struct SPACING_LIST
{
    // Not null in the overloads: Write_Joint_Bolt_Spacing returns on a null list before it builds
    // this.
    std::FILE* list;
    const JOINT_BOLT_SPACING& spacing;
};

void Write(const COLUMN_EDGE_FINDING& f, const SPACING_LIST& l)
{
    // Both branches print the same value with the red mark; only the wording changes from "to be
    // checked" to "not feasible" when the minima alone are reported.
    if (l.spacing.Minimum_Only) {
        Write_OLI_Text(l.list,
                       "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n",
                       OLI_Line_Prefix, f.E2_Column, Get_Red_Alarm_Mark());
    } else {
        Write_OLI_Text(l.list,
                       "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n",
                       OLI_Line_Prefix, f.E2_Column, Get_Red_Alarm_Mark());
    }
}

void Write(const BEAM_EDGE_FINDING& f, const SPACING_LIST& l)
{
    Write_OLI_Text(l.list,
                   "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = "
                   "%.1lf mm < 0.\n",
                   OLI_Line_Prefix, f.E2);
    Write_OLI_Purple_Warning_Line(l.list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
}

void Write(const COLUMN_WEB_FINDING& f, const SPACING_LIST& l)
{
    Write_OLI_Text(l.list, "%sSchraubenabstände zum Stützensteg%s überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) %s\n",
                   OLI_Line_Prefix, f.Web_Plates ? " (Stegblech)" : "", f.E_wc, Get_Red_Alarm_Mark());
}

void Write(const T_STUB_FINDING& f, const SPACING_LIST& l)
{
    const char* zone = f.Lower ? "unten" : "oben";
    // Comparing Y with X alone picks the sign: for X = 50, Y = -5 gives "<<" and Y = 120 gives
    // ">>"; equal values count as "<<".
    Write_OLI_Text(l.list, "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
                   OLI_Line_Prefix, f.Lower ? "vorletzten" : "zweiten", f.Y, f.Y <= f.X ? "<<" : ">>", f.X);
    switch (f.Advice) {
    case T_STUB_AS_L_STUB:
        // The fraction is stored as a ratio and printed without decimals, so 0.85 appears as 85%;
        // the doubled percent sign is needed in a printf format.
        Write_OLI_Text(l.list, "%s ê  bei Zug %s Berechnung als L-Stummel (%.0lf%% der T-Stummel-Tragfähigkeit) %s\n",
                       OLI_Line_Prefix, zone, Percent * f.L_Stub_Fraction, Get_Purple_Alarm_Mark());
        break;
    case T_STUB_NOT_VALID:
        Write_OLI_Purple_Warning_Line(l.list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
        break;
    case T_STUB_L_STUB_NEEDED:
        Write_OLI_Text(l.list, "%s ê  bei Zug %s ggf. Berechnung als L-Stummel erforderlich %s\n", OLI_Line_Prefix,
                       zone, Get_Purple_Alarm_Mark());
        break;
    }
}

void Append_Weld_Distance(std::string& text, const char* format, const WELD_DISTANCE& d)
{
    // A kept distance adds nothing, so the line names the missed ones alone.
    if (!d.Missed) {
        return;
    }
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, d.E);
    // The comma goes before an entry and only when one is already there, so it never leads or
    // trails whichever distances are missed.
    if (!text.empty()) {
        text += ", ";
    }
    text += buffer;
}

void Write(const WELD_ROOM_FINDING& f, const SPACING_LIST& l)
{
    // With the upper flange at -1.2 and the web at -0.4 the brackets hold these two values, parted
    // by one comma, and the lower flange does not appear.
    std::string failing;
    Append_Weld_Distance(failing, "úe╬\\fl,o╬r = %.1lf mm ¾ 0", f.Upper_Flange);
    Append_Weld_Distance(failing, "úe╬\\fl,u╬r = %.1lf mm ¾ 0", f.Lower_Flange);
    Append_Weld_Distance(failing, "úe╬\\w╬r = %.1lf mm ¾ 0", f.Web);
    Write_OLI_Text(l.list, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n", OLI_Line_Prefix,
                   failing.c_str(), Get_Red_Alarm_Mark());
    Add_OLI_Vertical_Space(Weld_Section_Space_cm);
}

const char* Table_Title(SPACING_TABLE table)
{
    // No default case, so compilers that check enum switches can point out a new table without a
    // title; the empty string at the end covers values outside the enumerators.
    switch (table) {
    case SPACING_TABLE_END_PLATE:
        return "Schraubenabstände am Stirnblech";
    case SPACING_TABLE_COLUMN_EDGE:
        return "Schraubenabstand vom Stützenrand";
    case SPACING_TABLE_STRAP:
        return "Schraubenabstände an der Zuglasche";
    case SPACING_TABLE_COLUMN_LEG:
        return "Schraubenabstände am Winkelschenkel 2 (Stütze)";
    case SPACING_TABLE_BEAM_LEG:
        return "Schraubenabstände am Winkelschenkel 1 (Trägerflansch)";
    }
    return "";
}

void Write(const SPACING_HEADING& f, const SPACING_LIST& l)
{
    // Headings may stand in the record in either mode; without tables they are dropped here,
    // together with the space before them.
    if (!l.spacing.Tables) {
        return;
    }
    if (f.Space_Before) {
        Add_OLI_Vertical_Space(Listing_Indent_Step);
    }
    Write_OLI_Text(l.list, "%s╬_%s\n", OLI_Line_Prefix, Table_Title(f.Table));
}

void Write(const SPACING_CALL& f, const SPACING_LIST& l)
{
    Write_Fastener_Spacing_Terms(f.Terms, f.Label, l.list, l.spacing.Tables);
}

void Write(const SPACING_SUMMARY& f, const SPACING_LIST& l)
{
    // This branch returns before the texts below: an exceeded maximum alone writes nothing, and a
    // missed minimum gives one red sentence in place of the two lines with marks.
    if (l.spacing.Minimum_Only) {
        if (f.Found & SPACING_MINIMUM_MISSED) {
            // Red is switched on here and reset only with the newline two calls later, so the
            // three calls must stay together or the colour runs on into later text.
            Write_OLI_Text(l.list, "%s%s", OLI_Line_Prefix, Get_Red_Colour_Markup());
            Write_OLI_Text(l.list, "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von "
                                   "Schrauben einzuhalten !!");
            Write_OLI_Text(l.list, "%s\n", Get_Colour_Reset_Markup());
        }
        return;
    }
    // Found is a bit set, so both notes can appear, the maximum first. It is advice and carries no
    // alarm mark, unlike the minimum.
    if (f.Found & SPACING_MAXIMUM_EXCEEDED) {
        Write_OLI_Text(l.list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(l.list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (f.Found & SPACING_MINIMUM_MISSED) {
        Write_OLI_Text(l.list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
        Write_OLI_Text(l.list, Texts_of(f).Line, OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
}

void Write(const STIFFENER_GAP_FINDING& f, const SPACING_LIST& l)
{
    // Only the upper plate of the pair is stored; Upper = 2 prints as "2-3".
    Write_OLI_Text(l.list,
                   "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm %s\n",
                   OLI_Line_Prefix, f.Upper, f.Upper + 1, f.Distance, f.Thickness, Get_Red_Alarm_Mark());
}

void Write(const STIFFENER_ROW_FINDING& f, const SPACING_LIST& l)
{
    // Only the file is passed on, so the mode flags of the record do not reach this line.
    Write_Bolt_Row_Finding(f, l.list);
}

void Write(const ANGLE_ROOM_FINDING& f, const SPACING_LIST& l)
{
    if (l.spacing.Minimum_Only) {
        Write_OLI_Text(l.list, "%s%s: Abstände nicht ausführbar %s\n", OLI_Line_Prefix, f.Member, Get_Red_Alarm_Mark());
    } else {
        Write_OLI_Text(l.list, "%s%s: Abstände überprüfen %s\n", OLI_Line_Prefix, f.Member, Get_Red_Alarm_Mark());
    }
}

/// The boxes: only for what is an error or asks to be looked at, none when only the minima are reported.
struct SPACING_BOXES
{
    const JOINT_BOLT_SPACING& spacing;

    void operator()(const COLUMN_EDGE_FINDING& f) const
    {
        if (!spacing.Minimum_Only) {
            PrintMessage("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !", f.E2_Column);
        }
    }
    void operator()(const WELD_ROOM_FINDING&) const
    {
        // Minimum_Only is not asked here, so this box appears in either mode; the same holds for
        // the two stiffener findings below.
        PrintMessage("Schraubenabstände zu den Schweißnähten überprüfen !");
    }
    void operator()(const SPACING_SUMMARY& f) const
    {
        // An exceeded maximum stays a note in the list and opens no box.
        if (!spacing.Minimum_Only && (f.Found & SPACING_MINIMUM_MISSED)) {
            PrintMessage("%s", Texts_of(f).Box);
        }
    }
    void operator()(const STIFFENER_GAP_FINDING& f) const
    {
        PrintMessage("Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm", f.Upper, f.Upper + 1,
                     f.Distance, f.Thickness);
    }
    void operator()(const STIFFENER_ROW_FINDING& f) const { Show_Bolt_Row_Finding(f); }
    void operator()(const ANGLE_ROOM_FINDING& f) const
    {
        if (!spacing.Minimum_Only) {
            // The string_view compares the characters, not the pointers, so the extra line break
            // depends on the exact spelling of the member name.
            PrintMessage("%s: Abstände überprüfen !%s", f.Member,
                         std::string_view(f.Member) == "Flanschwinkel" ? "\n" : "");
        }
    }
    // Catches the types without an overload above, since a non-template function wins over a
    // template on an equal match. A new finding type therefore compiles and silently shows no box,
    // whereas the Write overloads have no such fallback.
    void operator()(const auto&) const {}
};

} // namespace

void Write_Joint_Bolt_Spacing(const JOINT_BOLT_SPACING& spacing, std::FILE* list, int detail)
{
    if (list == nullptr) {
        return;
    }
    const SPACING_LIST l{list, spacing};
    // Without headings the findings of both sides follow each other at the same indent, with no ok
    // mark.
    const bool headings = spacing.Two_Sided && detail > 0;
    for (const SIDE_SPACING& side : spacing.Sides) {
        // The left indent is state of the report writer that outlives this call; it is saved for
        // each side and put back below, so the second side does not start one step further in.
        const double outer = Get_OLI_Left_Indent();
        if (headings) {
            Write_OLI_Text(list, "%sSchrauben %s:\n", OLI_Line_Prefix, side.Side == 0 ? "rechts" : "links");
            Set_OLI_Left_Indent(outer + Listing_Indent_Step);
        }
        for (const SPACING_FINDING& finding : side.Findings) {
            std::visit([&](const auto& f) { Write(f, l); }, finding);
        }
        if (headings) {
            // Two conditions withhold the mark: an error, or a note that is no error but still
            // rules out an "ok".
            if (!side.Failed && !side.No_Ok_Line) {
                Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, Get_Purple_Ok_Mark());
            }
            Set_OLI_Left_Indent(outer);
        }
    }
}

void Show_Joint_Bolt_Spacing(const JOINT_BOLT_SPACING& spacing)
{
    for (const SIDE_SPACING& side : spacing.Sides) {
        // The boxes do not name the side, so two sides with the same finding show two boxes of the
        // same kind.
        for (const SPACING_FINDING& finding : side.Findings) {
            std::visit(SPACING_BOXES{spacing}, finding);
        }
    }
}

} // namespace joint_detail
