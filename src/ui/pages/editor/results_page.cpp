/*
 * Draws the utilisations of a calculated joint as a column of rows: a headline, each combination
 * with its groups of checks beneath, then the total with its warnings. Build_Results_Page clears
 * the area and works downwards with a running y; Add_Group_Rows hands back the y of its last row,
 * and the next combination and finally the total are placed from there. A PAGE made for one build
 * carries the record, the area and the flag that limits the page to one button. The warning under
 * the total and Joint_Not_Assured rest on the same judgement of the findings, so they agree for
 * the same record.
 */
#include "ui/pages/editor/results_page.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/report/joint_findings.h"
#include "report/pictures/gui_colours.h"
#include "ui/pages/editor/utilisation_bar.h"
#include "ui/pages/end_plate/end_plate_tables.h"
#include "ui/widgets/small_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The button is given this variable's address and outlives the build that placed it, so the
// variable cannot be a member of the short-lived PAGE.
VALUE_WORD Show_Governing_Request = 0;

namespace {

/// A value not above this is "not available" (stored as -1).
constexpr double Not_Available = -0.1;
/// Group rows with an absolute value not above this are left out.
constexpr double Shown_Group_Value = 0.01;
/// Two utilisations this close are the same governing value.
constexpr double Same_Utilisation = 0.0001;
// Headline and total below this read "XXXXXX". The limit lies slightly under zero so that a
// maximum of 0 still counts as a result and is shown as 0%.
constexpr double Failed_Total = -0.001;
constexpr double Percent = 100.0;

// Layout of the page, content pixels.
constexpr int Label_X = 120;
constexpr int Group_X = 130;
constexpr int Sub_Group_X = 140;
constexpr int Percent_Right_X = 392;
constexpr int Bar_X = 400;
constexpr int Column_X = 347;
constexpr int Rule_Right_X = 570;
constexpr int Headline_Y = 50;
constexpr int Headline_Label_X = 620;
constexpr int Headline_Value_X = 755;
constexpr int Column_Head_X = 370;
constexpr int First_Row_Y = 80;
constexpr int Group_Step = 17;
constexpr int Combination_Gap = 20;
constexpr int Separator_Gap = 10;
constexpr int Button_Box_X1 = 525, Button_Box_X2 = 680;
constexpr int Button_X = 555;
// Stands in for the last row when no combination is listed: the total's rule then comes at 80 and
// the total itself at 100.
constexpr int Totals_Without_Rows_Y = 60;
constexpr int Bolt_Faults_Below = 95; ///< the bolts' spacing faults below the last row

// One line of the group list. The pointer to member lets a single loop read a different field of
// the same result for each line.
struct GROUP_ROW
{
    const char* Label;
    bool Sub_Row; ///< shown only below a shown main row
    double COMBINATION_RESULT::*Value;
};

// The order is both the order on the page and the grouping: a sub row belongs to the nearest main
// row above it, so moving a line can change when it is shown.
constexpr GROUP_ROW Group_Rows[] = {
    {"Stirnplatte", false, &COMBINATION_RESULT::Plate},
    {"Spannung", true, &COMBINATION_RESULT::Plate_Stress},
    {"Kontaktpressung", true, &COMBINATION_RESULT::Contact_Pressure},
    {"Querkraft", true, &COMBINATION_RESULT::Plate_Shear},
    {"Dehnung der Stirnplatte", true, &COMBINATION_RESULT::Plate_Strain},
    {"Dehnung der Schrauben", false, &COMBINATION_RESULT::Bolt_Strain},
    {"Schrauben", false, &COMBINATION_RESULT::Bolts},
    {"min. plastische Ausnutzung", true, &COMBINATION_RESULT::Min_Plastic},
    {"plastische Schraubenzugkräfte", true, &COMBINATION_RESULT::Plastic_Bolt_Forces},
    {"Zug/Durchstanzen", true, &COMBINATION_RESULT::Tension_Punching},
    {"Abscheren mit Zug", true, &COMBINATION_RESULT::Shear_Tension},
    {"Lochleibung", true, &COMBINATION_RESULT::Bearing},
    {"Querschnitt", false, &COMBINATION_RESULT::Section},
    {"Querschnitt c/t-Wert", false, &COMBINATION_RESULT::Section_c_t},
    {"Schweißnähte", false, &COMBINATION_RESULT::Welds},
};

// State of one build of the tab. It refers to the record without copying it and so must not
// outlive it; Button_Placed starts false with every new PAGE.
struct PAGE
{
    const END_PLATE& Record;
    int Area;
    bool Button_Placed = false;
    const GUI_COLOUR_TABLE& Look = GUI_Colour_Table;
};

void Add_Percent(const PAGE& page, int y, double value, int font, int colour, int x = Percent_Right_X)
{
    Add_Text_to_View_Area(page.Area, x, y, Utilisation_Percent(value).c_str(), font, colour, Align_Right_End);
}

// The vertical line left of the bars is drawn piece by piece, each row adding the stretch up to
// itself, because the page's height is not known beforehand.
void Add_Column_Line(const PAGE& page, int y1, int y2)
{
    Add_Line_to_View_Area(page.Area, Column_X, y1, Column_X, y2, page.Look.black);
}

// The first call of a build wins and later ones do nothing, so with several failed or equally
// governing combinations the uppermost gets the button. The yellow box is added before the button
// that stands on it.
void Place_Button(PAGE& page, int y, const char* text)
{
    if (page.Button_Placed) {
        return;
    }
    page.Button_Placed = true;
    constexpr int Box_Above = 16, Box_Below = 7;
    Add_Filled_Box_to_View_Area(page.Area, Button_Box_X1, y - Box_Above, Button_Box_X2, y + Box_Below,
                                page.Look.light_yellow);
    Add_Action_Button(page.Area, Button_X, y, &Show_Governing_Request, text, 0);
}

// Takes the larger of the combination's two utilisations as v. Each stored value is compared with
// its own maximum within a tolerance, as exact equality of doubles is fragile: 0.87304 against
// 0.87300 still matches. The load increase counts only where one was found.
bool Is_Governing(const END_PLATE& record, int i, double v)
{
    const LOAD_INCREASE_RESULT& increase = record.Load_Increase_Results[i];
    return v < -0.01 || std::fabs(record.Combination_Results[i].Total - record.Max_Utilisation) < Same_Utilisation ||
           (increase.Found &&
            std::fabs(increase.Utilisation - record.Max_Load_Increase_Utilisation) < Same_Utilisation);
}

/// The combination's own row: its number, its utilisation and bar, and perhaps the button.
void Add_Combination_Row(PAGE& page, int i, int y, bool detailed)
{
    const END_PLATE& record = page.Record;
    const COMBINATION_RESULT& result = record.Combination_Results[i];
    const LOAD_INCREASE_RESULT& increase = record.Load_Increase_Results[i];
    char label[40];
    std::snprintf(label, sizeof label, "Lastkombination %d", i + 1);
    Add_Text_to_View_Area(page.Area, Label_X, y, label, detailed ? page.Look.font_heading : page.Look.font_normal,
                          page.Look.black, 0);
    constexpr int Row_Height = 20;
    Add_Column_Line(page, y - Row_Height, y);
    if (result.Calculated == 0) {
        // No 0 % for a combination the last run did not reach (an abort, an input error).
        Add_Text_to_View_Area(page.Area, Bar_X, y, "nicht berechnet", page.Look.font_normal, page.Look.red, 0);
        return;
    }
    // One unavailable value is enough to mark the whole row. This has to come before the maximum
    // below, which would turn -1 and 0.80 into 0.80 and hide the failed check.
    if (result.Total <= Not_Available || increase.Utilisation <= Not_Available) {
        Draw_Utilisation_Bar(page.Area, Bar_X, y, -1.0);
        Place_Button(page, y, "nicht ok, Lk anzeigen");
        return;
    }
    const double v = std::max(result.Total, increase.Utilisation);
    Add_Percent(page, y, v, page.Look.font_heading, page.Look.black);
    Draw_Utilisation_Bar(page.Area, Bar_X, y, v);
    if (Is_Governing(record, i, v)) {
        Place_Button(page, y, "maßgeb. Lk anzeigen");
    }
}

// The column piece starts 3 pixels above the previous row's y, so that it overlaps the piece
// already drawn there. An unavailable value gets no percentage, but the bar is still handed the
// negative number.
void Add_Group_Row(const PAGE& page, const char* label, int x, int y, int previous_y, double value)
{
    constexpr int Line_Overlap = 3;
    Add_Text_to_View_Area(page.Area, x, y, label, page.Look.font_normal, page.Look.black, 0);
    Add_Column_Line(page, previous_y - Line_Overlap, y);
    if (value > Not_Available) {
        Add_Percent(page, y, value, page.Look.font_normal, page.Look.black);
    }
    Draw_Utilisation_Bar(page.Area, Bar_X, y, value);
}

/// The groups below a combination; answers the y of the last row drawn (y itself when none is).
int Add_Group_Rows(const PAGE& page, int i, int y)
{
    const COMBINATION_RESULT& result = page.Record.Combination_Results[i];
    // Without a calculation the group values say nothing about this combination; the unchanged y
    // lets the next row follow directly.
    if (result.Calculated == 0) {
        return y;
    }
    bool main_shown = false;
    int row = y;
    for (const GROUP_ROW& group : Group_Rows) {
        const double value = result.*group.Value;
        // The absolute value keeps failed checks visible: -1 is shown, while 0.005 is dropped as
        // negligible. A sub row also needs its main row, so a stress of 0.50 under a plate value
        // of 0 does not appear.
        const bool shown = std::fabs(value) > Shown_Group_Value && (!group.Sub_Row || main_shown);
        // Only main rows may change the flag; if sub rows did, one small sub value would hide the
        // remaining ones of its group.
        if (!group.Sub_Row) {
            main_shown = shown;
        }
        if (shown) {
            Add_Group_Row(page, group.Label, group.Sub_Row ? Sub_Group_X : Group_X, row + Group_Step, row, value);
            row += Group_Step;
        }
    }
    // The load increase is kept in a list of its own and not in COMBINATION_RESULT, so the table
    // of member pointers cannot reach it and it is added by hand.
    const double increase = page.Record.Load_Increase_Results[i].Utilisation;
    if (std::fabs(increase) > Shown_Group_Value) {
        Add_Group_Row(page, "Laststeigerung", Group_X, row + Group_Step, row, increase);
        row += Group_Step;
    }
    return row;
}

void Add_Headline(const PAGE& page)
{
    const END_PLATE& record = page.Record;
    Add_Text_to_View_Area(page.Area, Headline_Label_X, Headline_Y, "maximale Ausnutzung:", page.Look.font_heading,
                          page.Look.black, 0);
    const double shown = Headline_Utilisation(record);
    // An error in the results overrides the number, however good it looks. Otherwise exactly 1.0
    // is still green and anything above it red, matching the rounding, which shows 101% or more
    // from there on.
    if (shown < Failed_Total || record.Results_Error) {
        Add_Text_to_View_Area(page.Area, Headline_Value_X, Headline_Y, "XXXXXX", page.Look.font_heading, page.Look.red,
                              0);
    } else {
        Add_Text_to_View_Area(page.Area, Headline_Value_X, Headline_Y, Utilisation_Percent(shown).c_str(),
                              page.Look.font_heading, shown > 1.0 ? page.Look.red : page.Look.green, 0);
    }
    Add_Text_to_View_Area(page.Area, Column_Head_X, Headline_Y, "Ausnutzung", page.Look.font_heading, page.Look.black,
                          0);
    if (Force_Factor_Applies(record.Force_Factor)) {
        // The utilisations are those of the factored forces, as in the list; said left of the column's head.
        const std::string factor = std::string("Schnittgrößen mit Faktor ") + Format_Force_Factor(record.Force_Factor);
        Add_Text_to_View_Area(page.Area, Label_X, Headline_Y, factor.c_str(), page.Look.font_normal, page.Look.black,
                              0);
    }
    constexpr int Rule_Y = 60, Column_Top = 35;
    Add_Line_to_View_Area(page.Area, Label_X, Rule_Y, Rule_Right_X, Rule_Y, page.Look.black);
    Add_Column_Line(page, Column_Top, Rule_Y);
}

/// The bolts that miss their distances, named pair by pair as the end-plate tab draws them in red: the geometry check
/// refuses such a joint, and "nicht berechnet" alone would not say which bolts to move. Positions and hole diameters
/// read the same in sheet units.
int Add_Bolt_Faults(const PAGE& page, int y, const char* heading, const std::vector<std::string>& faults)
{
    if (faults.empty()) {
        return y;
    }
    Add_Text_to_View_Area(page.Area, Label_X, y, heading, page.Look.font_heading, page.Look.red, 0);
    constexpr std::size_t Most_Lines = 12;
    // Twelve faults fill the list without a closing line; fifteen give twelve lines and "und 3
    // weitere". The limit keeps a large bolt pattern from stretching the page.
    for (std::size_t k = 0; k < std::min(faults.size(), Most_Lines); ++k) {
        y += Group_Step;
        Add_Text_to_View_Area(page.Area, Group_X, y, faults[k].c_str(), page.Look.font_normal, page.Look.red, 0);
    }
    if (faults.size() > Most_Lines) {
        y += Group_Step;
        char more[64];
        std::snprintf(more, sizeof more, "und %zu weitere (s. Druckliste)", faults.size() - Most_Lines);
        Add_Text_to_View_Area(page.Area, Group_X, y, more, page.Look.font_normal, page.Look.red, 0);
    }
    // Two faults under a heading at 100 stand at 117 and 134, and the next group may begin at 168.
    constexpr int Gap_after_Group = 2 * Group_Step;
    return y + Gap_after_Group;
}

/// The bolts whose place the geometry check refuses, each with the rules it breaks, then those that miss their
/// distances.
void Add_Bolt_Layout_Faults(const PAGE& page, int y)
{
    // The returned y places the second group below the first, or at the very same height when the
    // first is empty.
    y = Add_Bolt_Faults(
        page, y, "Schrauben an unzulässiger Stelle (rot gezeichnet):", Describe_Bolt_Place_Refusals(&page.Record));
    Add_Bolt_Faults(page, y, "Schraubenabstände am Stirnblech nicht eingehalten (rot gezeichnet):",
                    Describe_Bolt_Layout_Faults(&page.Record));
}

/// A text broken between words into lines of at most Proviso_Line_Length characters, so that the proviso stays
/// within the tab; a standard's name ("EC 3-1-8") stays on one line.
constexpr std::size_t Proviso_Line_Length = 64;

// Begins with one empty line so that back() is valid from the start; an empty text therefore
// yields one empty line. Lengths are counted in bytes, and a single word longer than the limit is
// not cut but gets a line to itself.
std::vector<std::string> Wrapped_Words(const std::string& text)
{
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        // When the word is exactly "EC", the search goes on to the following space, so that "EC
        // 3-1-8" is taken as one word and cannot be split.
        if (end != std::string::npos && text.compare(start, end - start, "EC") == 0) {
            end = text.find(' ', end + 1);
        }
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        // The 1 is the joining space: a line of 60 takes a word of 3 and is full at 64, whereas a
        // word of 4 would make 65 and starts a new line. An empty line accepts any word, which
        // avoids a blank line before an overlong one.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > Proviso_Line_Length) {
            lines.emplace_back();
        }
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

// Places everything relative to the last row drawn. With that row at 300 the rule comes at 320,
// the total at 340, the verdict at 370 and the bolt faults from 395.
void Add_Total(const PAGE& page, int last_row)
{
    const END_PLATE& record = page.Record;
    constexpr int Rule_Below = 20, Total_Below = 40, Warning_Below = 70;
    Add_Line_to_View_Area(page.Area, Label_X, last_row + Rule_Below, Rule_Right_X, last_row + Rule_Below,
                          page.Look.black);
    Add_Column_Line(page, last_row - 5, last_row + Rule_Below);
    const int y = last_row + Total_Below;
    const double total = std::max(record.Max_Utilisation, record.Max_Load_Increase_Utilisation);
    const int governing = Governing_Combination(record);
    char label[48] = "Gesamt";
    // The combination's number is named only if there is a choice between several and the total is
    // a usable figure.
    if (governing > 0 && record.Combination_Count > 1 && total >= Failed_Total && !record.Results_Error) {
        std::snprintf(label, sizeof label, "Gesamt (Lk %d)", governing);
    }
    Add_Text_to_View_Area(page.Area, Label_X, y, label, page.Look.font_heading, page.Look.black, 0);
    if (total < Failed_Total || record.Results_Error) {
        Add_Text_to_View_Area(page.Area, Headline_Value_X, y, "XXXXXX", page.Look.font_heading, page.Look.red, 0);
        Draw_Utilisation_Bar(page.Area, Bar_X, y, -1.0);
    } else {
        Add_Percent(page, y, total, page.Look.font_heading, page.Look.black);
        Draw_Utilisation_Bar(page.Area, Bar_X, y, total);
    }
    Add_Column_Line(page, last_row + 15, y);
    // The list's judgement of the joint: a failure, or a pass that leaves parts to the engineer, is said here too.
    const JOINT_JUDGEMENT judgement = Judge_Findings(Collect_Findings(record));
    // Failure and proviso exclude each other; a joint that passes without a proviso gets no line
    // here.
    if (judgement.Verdict == VERDICT_NOT_ENSURED) {
        Add_Text_to_View_Area(page.Area, Label_X, last_row + Warning_Below,
                              "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", page.Look.font_heading,
                              page.Look.red, 0);
    } else if (!judgement.Proviso.empty()) {
        int line_y = last_row + Warning_Below;
        for (const std::string& line : Wrapped_Words("Nachweis erbracht, " + judgement.Proviso + " (s. Druckliste)")) {
            Add_Text_to_View_Area(page.Area, Label_X, line_y, line.c_str(), page.Look.font_normal, page.Look.blue, 0);
            line_y += Group_Step;
        }
    }
    int faults_y = last_row + Bolt_Faults_Below;
    const std::string unfit = Bolts_inside_Closed_Section_Text(record);
    if (!unfit.empty()) {
        constexpr int Unfit_Below = Warning_Below + 25;
        const std::string line = unfit + ": ohne Montageöffnungen nicht einbaubar !!";
        Add_Text_to_View_Area(page.Area, Label_X, last_row + Unfit_Below, line.c_str(), page.Look.font_normal,
                              page.Look.red, 0);
        constexpr int Line_Step = 25;
        // The text on unfit bolts takes the height of 95 below the last row where the spacing
        // faults would begin, so these move down to 120.
        faults_y = last_row + Unfit_Below + Line_Step;
    }
    Add_Bolt_Layout_Faults(page, faults_y);
}

} // namespace

// Exactly 1 takes the ordinary rounding and reads "100%", as does 0.996. Negative values are not
// caught: -1 would read "-100%", so callers sort out unavailable results first.
std::string Utilisation_Percent(double utilisation)
{
    // A utilisation above 1 is rounded up, so that an exceeded resistance never reads as 100 % or less.
    const double percent = Percent * utilisation;
    const double shown = utilisation > 1.0 ? std::ceil(percent) : std::round(percent);
    char text[32];
    std::snprintf(text, sizeof text, "%.0lf%%", shown);
    return text;
}

int Governing_Combination(const END_PLATE& record)
{
    // The smallest of the three counts bounds the index, so that a record announcing 5
    // combinations with only 3 stored results is read up to the third.
    const int count = std::min({record.Combination_Count, static_cast<int>(record.Combination_Results.size()),
                                static_cast<int>(record.Load_Increase_Results.size())});
    int governing = 0;
    // Starting at the limit for "not available" means a combination with -1 in both values never
    // governs, while one with 0 can. The strict comparison below leaves the first of equal
    // combinations in place.
    double largest = Not_Available;
    for (int i = 0; i < count; ++i) {
        const COMBINATION_RESULT& result = record.Combination_Results[i];
        if (result.Calculated == 0) {
            continue;
        }
        const double v = std::max(result.Total, record.Load_Increase_Results[i].Utilisation);
        if (v > largest) {
            largest = v;
            governing = i + 1;
        }
    }
    return governing;
}

double Headline_Utilisation(const END_PLATE& record)
{
    const double smaller = std::min(record.Max_Utilisation, record.Max_Load_Increase_Utilisation);
    const double larger = std::max(record.Max_Utilisation, record.Max_Load_Increase_Utilisation);
    // With 0.85 and 0 the answer is 0.85; with 0.85 and -1 it is -1, which Add_Headline turns into
    // "XXXXXX".
    return smaller > Not_Available ? larger : smaller;
}

// Collects the findings afresh on each call, so the answer follows the record as it stands and
// nothing needs to be reset after a new calculation.
int Joint_Not_Assured(const END_PLATE& record)
{
    return Judge_Findings(Collect_Findings(record)).Verdict == VERDICT_NOT_ENSURED ? 1 : 0;
}

void Build_Results_Page(const END_PLATE& record, int area)
{
    Clear_View_Area(area);
    PAGE page{record, area};
    Add_Headline(page);
    const int count = std::min({record.Combination_Count, static_cast<int>(record.Combination_Results.size()),
                                static_cast<int>(record.Load_Increase_Results.size())});
    // Above the limit the group rows and separators are left out, and each combination takes a
    // single row at a distance of 20.
    const bool detailed = record.Combination_Count <= Results_Rows_Detail_Limit;
    int y = First_Row_Y;
    int last_row = Totals_Without_Rows_Y;
    for (int i = 0; i < count; ++i) {
        // After a lone row at 80, y is 100: the separator comes at 90, the column is drawn from 65
        // down to it, and the next row at 110 continues the column from 90 without a gap.
        if (detailed && i > 0) {
            constexpr int Separator_Above = 10, Column_Above = 35;
            Add_Line_to_View_Area(area, Label_X, y - Separator_Above, Rule_Right_X, y - Separator_Above,
                                  page.Look.grey);
            Add_Column_Line(page, y - Column_Above, y - Separator_Above);
            y += Separator_Gap;
        }
        Add_Combination_Row(page, i, y, detailed);
        last_row = detailed ? Add_Group_Rows(page, i, y) : y;
        y = last_row + Combination_Gap;
    }
    Add_Total(page, last_row);
    Refresh_View_Area(area);
}
