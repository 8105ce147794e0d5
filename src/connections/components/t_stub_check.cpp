// The input checks of a T-stub: row flags, four-bolt rules, given lengths, distances against the washer diameter,
// flange dimensions, plates and fastener.

#include "connections/components/t_stub_check.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <string>

namespace {

// Judges whether the data of a T-stub can be used, and sets some of that data on the way.
// Check_T_Stub fixes dependent fields, then runs the row count, the geometry, the flange
// dimensions, the plates and the fastener; Check_T_Stub_Geometry can also be called alone with its
// own d_p. Both change the caller's record, and later steps read the changed values, so the order
// of the calls matters. A finding does not stop the run: the steps report through a FINDINGS
// object and the result is 1 if one of them set an error.
constexpr double Tolerance = 0.001;         ///< mm: a distance fails below its limit minus this
constexpr double Min_Plate_Dimension = 0.1; ///< mm
constexpr double Min_L_Stub_Ratio = 0.5;
constexpr double Max_L_Stub_Ratio = 0.9;

/// Where the findings of a check go: list lines under the list label, boxes under the box label.
struct FINDINGS
{
    std::FILE* list = nullptr;
    bool show = false;
    std::string list_label;
    std::string box_label;
    // Line and Box only write and leave this flag alone, so a check that finds an error has to set
    // it as well as report it.
    bool error = false;

    // The format has to begin with two %s, for the line prefix and the list label; the conversions
    // for the values follow in their order, as in printf.
    template <typename... ARGS>
    void Line(const char* format, ARGS... values) const
    {
        if (list != nullptr) {
            Write_OLI_Text(list, format, OLI_Line_Prefix, list_label.c_str(), values...);
        }
    }
    // Here the format begins with a single %s for the box label, so a text for Line cannot be
    // reused unchanged.
    template <typename... ARGS>
    void Box(const char* format, ARGS... values) const
    {
        if (show) {
            PrintMessage(format, box_label.c_str(), values...);
        }
    }
};

// A value other than the two end-plate components counts as the column flange, as it does in
// Normalise_Row_Flags.
const char* Component_Box_Name(int component)
{
    switch (component) {
    case T_STUB_END_PLATE:
        return "Stirnblech (zw. den Flanschen)";
    case T_STUB_EXTENSION:
        return "Stirnblech (Überstand)";
    default:
        return "Stützenflansch";
    }
}

// Overwrites flags that have no meaning for the component, so that the later checks need not test
// for such combinations. It has to run before Check_Four_Bolt_Rules and the distance checks, which
// read these flags. An extension is one row beside a stiffener, an inner end-plate row has no free
// tension edge, an outer one has no stiffener beside it, and a column flange has two bolts per
// row.
void Normalise_Row_Flags(T_STUB& t, int component)
{
    if (component == T_STUB_EXTENSION) {
        t.rows = 1;
        t.rows_individually = 1;
        t.inner_row = 0;
        t.beside_stiffener = 1;
        if (t.bolts_per_row == 4) {
            t.extension_stiffener = 0;
        }
    } else if (component == T_STUB_END_PLATE) {
        if (t.inner_row != 0) {
            t.free_tension_edge = 0;
        } else {
            t.beside_stiffener = 0;
        }
    } else {
        t.bolts_per_row = 2;
    }
}

// After the flags are normalised only the end plate can fail here: the column flange has two bolts
// per row, and the extension has one row beside a stiffener. An end plate with inner_row 0 gets
// both the second and the third finding, because normalising has cleared beside_stiffener. The
// textbook method is exempt from these rules.
void Check_Four_Bolt_Rules(const T_STUB& t, int component, FINDINGS& f)
{
    if (t.bolts_per_row != 4 || t.four_bolt_method == FOUR_BOLT_TEXTBOOK) {
        return;
    }
    if (t.rows > 1) {
        f.Box("%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!");
        f.Line("%s%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!\n");
        f.error = true;
    }
    if (component == T_STUB_END_PLATE && t.inner_row == 0) {
        f.Box("%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
        f.Line("%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n");
        f.error = true;
    }
    if (t.beside_stiffener == 0) {
        f.Box("%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
        f.Line("%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n");
        f.error = true;
    }
}

// The tolerance favours the input. With d_p = 37 mm the limit d_p/2 is 18.5 mm: 18.4995 passes,
// 18.49 fails.
bool Fails(double distance, double limit)
{
    return distance < limit - Tolerance;
}

/// e and m of the column flange and the end plate between the flanges.
bool Check_e_and_m(const T_STUB& t, double d_p, bool given, const FINDINGS& f)
{
    // Both distances are tested before anything is reported, so one box covers the pair while the
    // list gets a line for each distance that fails. The result goes back to the caller, which
    // decides whether it counts as an error.
    const double half = 0.5 * d_p;
    const bool e_fails = Fails(t.e, half);
    const bool m_fails = Fails(t.m, half);
    if (!e_fails && !m_fails) {
        return false;
    }
    if (given) {
        f.Box("%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"
              "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
              half);
    } else {
        f.Box("%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
              "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
              half);
    }
    if (e_fails) {
        f.Line(given ? "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"
                     : "%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
               t.e, half);
    }
    if (m_fails) {
        f.Line("%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.m, half);
    }
    return true;
}

/// e1 and m1 of the extension row.
bool Check_Extension_Distances(const T_STUB& t, double d_p, bool given, const FINDINGS& f)
{
    // Follows the pattern of Check_e_and_m: one box for both distances, a list line for each
    // failing one.
    const double half = 0.5 * d_p;
    const bool e1_fails = Fails(t.e1, half);
    const bool m1_fails = Fails(t.m1, half);
    if (!e1_fails && !m1_fails) {
        return false;
    }
    if (given) {
        f.Box("%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
              "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
              half);
    } else {
        f.Box("%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\n"
              "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
              half);
    }
    if (e1_fails) {
        f.Line("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.e1,
               half);
    }
    if (m1_fails) {
        f.Line("%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.m1,
               half);
    }
    return true;
}

/// The distances of a T-stub with computed lengths, other than those of the extension.
bool Check_Row_Distances(const T_STUB& t, int component, double d_p, const FINDINGS& f)
{
    const double half = 0.5 * d_p;
    bool failed = Check_e_and_m(t, d_p, false, f);
    // In an end plate with a single row e1 matters only for an outer row with a free tension edge;
    // in the column flange or a group of rows it counts without that condition. An e1 of at most
    // 0.001 mm is taken as not present and is not compared.
    const bool e1_counts =
        component == T_STUB_COLUMN_FLANGE || t.rows > 1 || (t.inner_row == 0 && t.free_tension_edge != 0);
    if (t.e1 > Tolerance && e1_counts && Fails(t.e1, half)) {
        f.Box("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", half);
        f.Line("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.e1,
               half);
        failed = true;
    }
    // m2 is tested for a single row only; for a group the flag beside_stiffener has no effect
    // here.
    if (t.rows == 1 && t.beside_stiffener != 0 && Fails(t.m2, half)) {
        f.Box("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", half);
        f.Line("%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.m2, half);
        failed = true;
    }
    // Between two rows a whole washer diameter is needed, half from each bolt, whereas the edge
    // distances need only one half. With d_p = 37 mm, p = 36 mm fails.
    if (t.rows > 1 && Fails(t.p, d_p)) {
        f.Box("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
        f.Line("%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n", t.p, d_p);
        failed = true;
    }
    return failed;
}

/// The distance checks by the T-stub's mode; true when they count as an error.
bool Check_Distances(const T_STUB& t, int component, double d_p, FINDINGS f)
{
    // The findings object is taken by value, so switching off its boxes below does not silence the
    // caller's later messages. In warnings mode the list lines are still written, but the result
    // is false and the caller records no error.
    if (t.distance_check == DISTANCE_CHECK_NONE) {
        return false;
    }
    const bool warnings_only = t.distance_check == DISTANCE_CHECK_WARNINGS;
    if (warnings_only) {
        f.show = false;
    }
    const bool given = t.given_lengths != 0;
    bool failed = false;
    if (component == T_STUB_EXTENSION) {
        failed = Check_Extension_Distances(t, d_p, given, f);
    } else if (given) {
        // With given effective lengths only e and m are tested outside the extension; e1, m2 and p
        // are left out.
        failed = Check_e_and_m(t, d_p, true, f);
    } else {
        failed = Check_Row_Distances(t, component, d_p, f);
    }
    const double half = 0.5 * d_p;
    if (t.bolts_per_row == 4 && Fails(t.w, half)) {
        f.Box("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", t.w, half);
        f.Line("%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t.w, half);
        failed = true;
    }
    return failed && !warnings_only;
}

} // namespace

// Works on the record in place: an unexpected bolt count becomes 2 and the row flags are
// normalised before the first rule is tested. The labels are built only for the outputs in use. A
// null record counts as an error.
int Check_T_Stub_Geometry(T_STUB* t_stub, int component, double d_p, std::FILE* list, int show_messages)
{
    if (t_stub == nullptr) {
        return 1;
    }
    T_STUB& t = *t_stub;
    if (t.bolts_per_row != 2 && t.bolts_per_row != 4) {
        t.bolts_per_row = 2;
    }
    FINDINGS f;
    f.list = list;
    f.show = show_messages != 0;
    if (f.show) {
        f.box_label = std::string("Äquivalenter T-Stummel - ") + Component_Box_Name(component) + ":\n";
    }
    if (list != nullptr) {
        f.list_label = "Äquivalenter T-Stummel: ";
    }
    Normalise_Row_Flags(t, component);
    Check_Four_Bolt_Rules(t, component, f);
    // Given lengths are used in place of computed ones, so both must be positive; a single one
    // below 0.001 mm is enough for the error.
    if (t.given_lengths != 0 && (t.leff_1 < Tolerance || t.leff_2 < Tolerance)) {
        f.Box("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0");
        f.Line("%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n");
        f.error = true;
    }
    if (Check_Distances(t, component, d_p, f)) {
        f.error = true;
    }
    return f.error ? 1 : 0;
}

namespace {

/// The fixed settings of the check: a plain bolt, plate widths replaced by the effective lengths, the procedure
/// that each four-bolt method uses, the component that given lengths stand for.
void Fix_Check_Data(T_STUB& t)
{
    // Has to run before the checks, because they read l_f, the component and the hole data set
    // here. The widths become 0, which is why Check_Plates_and_Fastener does not ask for a width
    // check.
    t.flange.B = 0.0;
    t.stub.B = 0.0;
    t.fastener.Kind = FASTENER_BOLT;
    t.fastener.Hole_Type = HOLE_NORMAL;
    t.fastener.Countersunk = 0;
    if (t.bolts_per_row == 4) {
        if (t.four_bolt_method == FOUR_BOLT_TEXTBOOK) {
            t.procedure = T_STUB_PROCEDURE_STANDARD;
        } else if (t.four_bolt_method == FOUR_BOLT_RESEARCH_REPORT) {
            t.procedure = T_STUB_PROCEDURE_ALTERNATIVE;
        }
        // With given lengths the component no longer follows from the input: four bolts per row
        // stand for the end plate, two for the column flange. This also decides which row flags
        // are normalised later.
        if (t.given_lengths != 0) {
            t.component = T_STUB_END_PLATE;
        } else if (t.component == T_STUB_COLUMN_FLANGE) {
            Copy_Steel_Material(&t.flange.Material, &t.stub.Material);
        }
    } else if (t.given_lengths != 0) {
        t.component = T_STUB_COLUMN_FLANGE;
    }
    t.l_f = t.flange.L;
    // The thesis method swaps the roles of the lengths: the flange length goes to b_p and l_f
    // takes the stub length.
    if (t.bolts_per_row == 4 && t.four_bolt_method == FOUR_BOLT_THESIS) {
        t.b_p = t.flange.L;
        t.l_f = t.stub.L;
    }
}

// Both ends of the range are allowed. The count is judged as it was entered, because the geometry
// check, which sets the rows of an extension to 1, runs afterwards.
void Check_Row_Count(const T_STUB& t, FINDINGS& f)
{
    if (t.rows >= 1 && t.rows <= T_Stub_Max_Rows) {
        return;
    }
    f.Box("%sAnzahl der Schraubenreihen n = %d außerhalb 1 bis %d", t.rows, T_Stub_Max_Rows);
    f.Line("%s%sAnzahl der Schraubenreihen n╬\\b╬r = %d außerhalb 1 bis %d\n", t.rows, T_Stub_Max_Rows);
    f.error = true;
}

void Check_Flange_Dimensions(const T_STUB& t, FINDINGS& f)
{
    const bool thesis = t.bolts_per_row == 4 && t.four_bolt_method == FOUR_BOLT_THESIS;
    if (t.l_f < Tolerance || (thesis && t.stub.L < Min_Plate_Dimension) ||
        (thesis && t.component == T_STUB_EXTENSION && t.a_st < Min_Plate_Dimension)) {
        f.Box("%sFehler in den Abmessungen des T-Stummelflanschs");
        f.Line("%s%sFehler in den Abmessungen des T-Stummelflanschs\n");
        f.error = true;
    }
    // The bolts sit across the flange plate, whose length is l_f except for the thesis method, where l_f holds
    // the stiffener width.
    const double length = t.flange.L;
    const double d_p = t.fastener.D_p;
    if (t.bolts_per_row == 4) {
        // Two bolts on each side of the web need e + w per side, plus one d_p. With e = 40, w = 60
        // and d_p = 37 mm this gives 237 mm, so a 200 mm flange fails.
        const double needed = 2.0 * (t.e + t.w) + d_p;
        if (needed > length + Tolerance) {
            f.Box("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", needed, length);
            f.Line("%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", OLI_Times_Sign,
                   needed, length);
            f.error = true;
        }
    } else {
        // Without the inner spacing w the same example needs 2 · 40 + 37 = 117 mm.
        const double needed = 2.0 * t.e + d_p;
        if (needed > length + Tolerance) {
            f.Box("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", needed, length);
            f.Line("%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", OLI_Times_Sign, needed,
                   length);
            f.error = true;
        }
    }
}

// The stub plate is checked only with four bolts per row and a thickness above 0.1 mm; a thinner
// one counts as absent. Its length is asked for only by the thesis method, which uses it as l_f.
void Check_Plates_and_Fastener(T_STUB& t, FINDINGS& f)
{
    const char* label = f.box_label.c_str();
    if (Check_Plate(&t.flange, f.list, f.show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, label) != 0) {
        f.error = true;
    }
    if (t.bolts_per_row == 4 && t.stub.T > Min_Plate_Dimension) {
        int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
        if (t.four_bolt_method == FOUR_BOLT_THESIS) {
            mask |= PLATE_CHECK_LENGTH;
        }
        if (Check_Plate(&t.stub, f.list, f.show, mask, label) != 0) {
            f.error = true;
        }
    }
    if (Check_Fastener(&t.fastener, f.list, f.show) != 0) {
        f.error = true;
    }
}

} // namespace

int Check_T_Stub(T_STUB* t_stub, std::FILE* list, int show_messages, int labelled)
{
    if (t_stub == nullptr) {
        return 1;
    }
    T_STUB& t = *t_stub;
    Fix_Check_Data(t);
    FINDINGS f;
    f.list = list;
    f.show = show_messages != 0;
    if (labelled != 0) {
        f.box_label = "Äquivalenter T-Stummel (Zug)\n";
        f.list_label = "Äquivalenter T-Stummel (Zug): ";
    }
    Check_Row_Count(t, f);
    // The geometry check builds its own findings and labels, so only its return value has to be
    // carried over. It may also change bolts_per_row and the row flags, which the two checks after
    // it read.
    if (Check_T_Stub_Geometry(&t, t.component, t.fastener.D_p, list, show_messages) != 0) {
        f.error = true;
    }
    // A ratio out of range is corrected without a finding: 0.3 becomes 0.5 and 1.2 becomes 0.9.
    t.l_stub_ratio = std::clamp(t.l_stub_ratio, Min_L_Stub_Ratio, Max_L_Stub_Ratio);
    Check_Flange_Dimensions(t, f);
    Check_Plates_and_Fastener(t, f);
    if (f.error && labelled == 0 && list != nullptr) {
        Write_OLI_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    return f.error ? 1 : 0;
}
