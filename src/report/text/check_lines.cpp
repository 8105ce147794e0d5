/*
 * Builds the text of a check from a value, a sign and a limit. Signs and verdicts rest on the same
 * step: the difference of the two numbers is rounded to the printed decimals and then compared
 * with zero, so numbers that differ only behind the last printed digit count as equal. The Compare
 * functions turn that difference into a sign code, OLI_Relation_Holds into a yes or no, and the
 * Format and Write functions join sign, verdict, unit and notes into one line.
 */
#include "report/text/check_lines.h"

#include "base/rounding.h"
#include "base/text_format.h"
#include "report/text/line_forms.h"
#include "report/text/list_symbols.h"

#include <cmath>
#include <cstring>

namespace {

// Null and "" both count as no text.
bool Has_Text(const char* text)
{
    return text && *text;
}

// The relation must not be null, because strcmp reads it; OLI_Relation_Holds tests that first. The
// second spelling is optional.
bool Is(const char* relation, const char* a, const char* b = nullptr)
{
    return std::strcmp(relation, a) == 0 || (b && std::strcmp(relation, b) == 0);
}

/// "value sign limit" with the decimals.
std::string Comparison_Core(double value, double limit, int decimals)
{
    return Format_Report_String("%.*f %c %.*f", decimals, value, Compare_Rounded(value, limit, decimals), decimals,
                                limit);
}

} // namespace

int Compare_Rounded_with_Tolerance(double a, double b, int decimals, double tolerance)
{
    if (Round_to_Decimals(std::fabs(a - b), decimals) == 0.0) {
        return '=';
    }
    if (Round_to_Decimals(a - b, decimals) > 0.0) {
        return '>';
    }
    // Reached only for a shortfall. With 3.48 against 3.50 at 2 decimals, a tolerance of 0.03
    // leaves -0.01 and gives the approximate sign; a tolerance of 0.01 leaves 0.01 and gives '<'.
    if (Round_to_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0) {
        return report::SYMBOL_APPROXIMATELY;
    }
    return '<';
}

int Compare_Rounded(double a, double b, int decimals)
{
    if (Round_to_Decimals(std::fabs(a - b), decimals) == 0.0) {
        return '=';
    }
    return Round_to_Decimals(a - b, decimals) > 0.0 ? '>' : '<';
}

bool OLI_Relation_Holds(double value, const char* relation, double limit, int decimals)
{
    if (!relation) {
        return false;
    }
    // Rounding comes before the test: 10.004 against 10 at 2 decimals gives 0.00, so "<=" holds
    // and "<" does not.
    const double difference = Round_to_Decimals(value - limit, decimals);
    if (Is(relation, "<=", "=<")) {
        return difference <= 0.0;
    }
    if (Is(relation, ">=", "=>")) {
        return difference >= 0.0;
    }
    if (Is(relation, "<")) {
        return difference < 0.0;
    }
    if (Is(relation, ">")) {
        return difference > 0.0;
    }
    return false;
}

const char* Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int type, const char* name,
                                  const char* unit)
{
    // The returned pointer refers to this one string, so the next call changes the text; copy it
    // to use two results together.
    static std::string text;
    const int sign = Compare_Rounded_with_Tolerance(a, b, decimals, tolerance);
    if (unit) {
        text = Format_Report_String("%.*f %s %c %.*f %s", decimals, a, unit, sign, decimals, b, unit);
    } else {
        text = Format_Report_String("%.*f %c %.*f", decimals, a, sign, decimals, b);
    }
    if (!name) {
        return text.c_str();
    }
    // The note follows the rounded difference alone. The tolerance affects the sign but not the
    // note.
    const double difference = Round_to_Decimals(a - b, decimals);
    bool noted = false;
    double value = 0.0;
    switch (type) {
    case 3:
        noted = difference < 0.0;
        value = b;
        break;
    case 4:
        noted = difference > 0.0;
        value = b;
        break;
    case 2:
        noted = difference > 0.0;
        value = a;
        break;
    default:
        noted = difference < 0.0;
        value = a;
        break;
    }
    if (noted) {
        text +=
            Format_Report_String("  %c %s = %.*f %s", report::SYMBOL_IMPLIES, name, decimals, value, unit ? unit : "");
    }
    return text.c_str();
}

std::string Format_OLI_Check_Text(const char* name, double value, const char* relation, double limit, int decimals)
{
    std::string text = Comparison_Core(value, limit, decimals);
    // A null or unknown relation also counts as failed and so adds the note.
    if (!OLI_Relation_Holds(value, relation, limit, decimals)) {
        text += Format_Report_String("  %c  %s = %.*f", report::SYMBOL_IMPLIES, name ? name : "", decimals, limit);
    }
    return text;
}

int Write_OLI_Check_Line(std::FILE* file, const char* label, double value, const char* relation, double limit,
                         int decimals, const char* unit_text, const char* fulfilled_note, const char* failed_note)
{
    const bool fulfilled = OLI_Relation_Holds(value, relation, limit, decimals);
    const char* bold = fulfilled ? "" : "╬b";
    const char* note = fulfilled ? fulfilled_note : failed_note;
    const std::string line = Format_Report_String("%s %s%s╬r %s %s%s", label ? label : "", bold,
                                                  Comparison_Core(value, limit, decimals).c_str(),
                                                  unit_text ? unit_text : "", bold, note ? note : "");
    // The last argument is false only for a failed check with a non-empty failed_note; a failure
    // without a note is passed on like a fulfilled check.
    Write_OLI_Formula_Line_Marked(file, line.c_str(), fulfilled || !Has_Text(failed_note));
    return fulfilled ? 1 : 0;
}
