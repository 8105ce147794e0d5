/*
 * Builds the coloured words, comparison signs and finished lines with which the list states a
 * verdict. Getters that assemble a text keep it in a static buffer of their own, so different
 * getters can be combined in one print call. Producing a red not-ok or alarm mark also sets
 * OLI_Error_Printed, and the error line writers fetch their marks through these getters.
 * Utilisation sign, limit and mark each ask for the accepted excess, which must not change between
 * them if they are to agree.
 */
#include "report/text/verdict_marks.h"

#include "base/rounding.h"
#include "base/text_format.h"
#include "report/print_options/accepted_excess.h"
#include "report/text/list_symbols.h"
#include "report/text/paragraph_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

const char* OLI_Line_Prefix = "";
const char* OLI_Times_Sign = "╬/.╬r";
const char* OLI_Parallel_Sign = "p";
const char* OLI_Perpendicular_Sign = "s";
int OLI_Error_Printed = 0;
int EC3_Condition_Pending = 0;

namespace {

constexpr double SIGN_TOLERANCE = 0.001;

// Colour groups: 1 switches the colour on, 768 returns to the default colour.
constexpr const char* RED = "╬{C 1 230 0 0}";
constexpr const char* BLUE = "╬{C 1 40 140 255}";
constexpr const char* PURPLE = "╬{C 1 165 75 165}";
constexpr const char* GREY = "╬{C 1 110 110 110}";
constexpr const char* RESET = "╬{C 768}";

// Read only by Mark, so the proof sentences and the red comparison signs keep their colour in
// plain mode.
int Plain_Result_Marks = 0;

/// Builds a mark into its own buffer: colour, words, reset; empty in plain mode.
const char* Mark(std::string& buffer, const char* colour, const char* words)
{
    if (Plain_Result_Marks) {
        buffer.clear();
    } else {
        buffer = std::string(colour) + words + RESET;
    }
    return buffer.c_str();
}

const char* Coloured(std::string& buffer, const char* colour, const char* text, const char* before, const char* after)
{
    // A null or overlong text yields the red not-ok mark whatever colour was asked for, which sets
    // OLI_Error_Printed even from the grey and purple formatters. Exactly 200 characters still
    // pass.
    if (!text || std::strlen(text) > std::size_t(OLI_COLOURED_TEXT_LIMIT)) {
        return Get_Not_Ok_Mark();
    }
    buffer = std::string(colour) + before + text + after + RESET;
    return buffer.c_str();
}

bool Has_Text(const char* text)
{
    return text && *text;
}

} // namespace

void Set_Plain_Result_Marks(int plain)
{
    Plain_Result_Marks = plain;
}

const char* Get_Red_Colour_Markup()
{
    return RED;
}

const char* Get_Blue_Colour_Markup()
{
    return BLUE;
}

const char* Get_Purple_Colour_Markup()
{
    return PURPLE;
}

const char* Get_Grey_Colour_Markup()
{
    return GREY;
}

const char* Get_Colour_Reset_Markup()
{
    return RESET;
}

const char* Get_Ok_Mark()
{
    static std::string buffer;
    return Mark(buffer, BLUE, "╬Hok");
}

const char* Get_Not_Ok_Mark()
{
    static std::string buffer;
    OLI_Error_Printed = 1;
    return Mark(buffer, RED, "╬Hnicht ok !!");
}

const char* Get_EC3_Condition_Mark()
{
    static std::string buffer;
    return Mark(buffer, PURPLE, "EC 3-Bedingung !!");
}

const char* Get_Red_Alarm_Mark()
{
    static std::string buffer;
    OLI_Error_Printed = 1;
    return Mark(buffer, RED, "╬H!!");
}

const char* Get_Purple_Alarm_Mark()
{
    static std::string buffer;
    return Mark(buffer, PURPLE, "╬H!!");
}

const char* Get_Purple_Ok_Mark()
{
    static std::string buffer;
    return Mark(buffer, PURPLE, "ok");
}

const char* Get_Proof_Fulfilled_Text()
{
    static const std::string text = std::string(BLUE) + "Nachweis erbracht" + RESET;
    return text.c_str();
}

const char* Get_Capacity_Not_Ensured_Text()
{
    static const std::string text = std::string(RED) + "Tragfähigkeit nicht gewährleistet !!" + RESET;
    return text.c_str();
}

const char* Get_Capacity_Undetermined_Text()
{
    static const std::string text = std::string(RED) + "Tragfähigkeit nicht ermittelbar !!" + RESET;
    return text.c_str();
}

const char* Format_Red_Alarm_Text(const char* text)
{
    static std::string buffer;
    const char* result = Coloured(buffer, RED, text, "╬H", " !!");
    OLI_Error_Printed = 1;
    return result;
}

const char* Format_Purple_Text(const char* text)
{
    static std::string buffer;
    return Coloured(buffer, PURPLE, text, "", "");
}

const char* Format_Grey_Text(const char* text)
{
    static std::string buffer;
    return Coloured(buffer, GREY, text, "", "");
}

// With b = 1, 0.998 gives "<", 1.0005 gives "=" and 1.002 the red ">". NaN fails both comparisons
// and so also ends at the red sign. OLI_Error_Printed is not touched.
const char* Get_Less_Equal_Sign(double a, double b)
{
    static const std::string failed = std::string(RED) + "╬H>╬r" + RESET;
    if (a < b - SIGN_TOLERANCE) {
        return "<";
    }
    if (a <= b + SIGN_TOLERANCE) {
        return "=";
    }
    return failed.c_str();
}

const char* Get_Greater_Equal_Sign(double a, double b)
{
    static const std::string failed = std::string(RED) + "╬H<╬r" + RESET;
    if (a > b + SIGN_TOLERANCE) {
        return ">";
    }
    if (a >= b - SIGN_TOLERANCE) {
        return "=";
    }
    return failed.c_str();
}

const char* Get_Compare_Sign_LE(float a, float b)
{
    static constexpr report::SYMBOL_TEXT less_equal(report::SYMBOL_LESS_EQUAL);
    if (a < b) {
        return "<";
    }
    if (a > b) {
        return ">";
    }
    return less_equal.c_str();
}

const char* Get_Compare_Sign_GE(float a, float b)
{
    static constexpr report::SYMBOL_TEXT greater_equal(report::SYMBOL_GREATER_EQUAL);
    if (a > b) {
        return ">";
    }
    if (a < b) {
        return "<";
    }
    return greater_equal.c_str();
}

const char* Get_Utilisation_Sign(double U)
{
    // Tested first because Utilisation_Holds also accepts values well below 1, which have to show
    // "<" and not the less-or-equal sign. A negative failure code ends here too, so it reads "<"
    // although its mark is not ok.
    if (U < 1.0 - Utilisation_Noise) {
        return "<";
    }
    // With 5 % accepted excess, 1.049 is held and gets the less-or-equal sign, while 1.051 falls
    // through to ">". Comparing 1 with 1 merely fetches that sign.
    if (Utilisation_Holds(U, Get_Accepted_Excess())) {
        return Get_Compare_Sign_LE(1.0f, 1.0f);
    }
    return ">";
}

const char* Get_Utilisation_Limit(double U)
{
    static std::string buffer;
    const double tolerance = Get_Accepted_Excess();
    if (!Held_by_Tolerance(U, tolerance)) {
        return "1";
    }
    char text[48];
    // %g drops trailing zeros, so 5.0 prints as "1 + 5% Toleranz" and 2.5 as "1 + 2.5% Toleranz".
    // The result holds a percent sign and must be passed on as an argument, never as a format.
    std::snprintf(text, sizeof text, "1 + %g%% Toleranz", tolerance);
    buffer = text;
    return buffer.c_str();
}

const char* Get_Utilisation_Mark(double U)
{
    return Utilisation_Holds(U, Get_Accepted_Excess()) ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

std::string Utilisation_Comparison(double U)
{
    // For 1.051 with 5 % accepted excess this joins ">", "1" and the not-ok mark, and the last of
    // these sets OLI_Error_Printed.
    return std::string(Get_Utilisation_Sign(U)) + "  " + Get_Utilisation_Limit(U) + "  " + Get_Utilisation_Mark(U);
}

// The line is put together from two or three calls, with the line break only in the last. Without
// a file the function returns before the red mark is fetched, so OLI_Error_Printed stays as it
// was.
void Write_OLI_Proof_Impossible_Line(std::FILE* file, const char* reference)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s╬HDer Nachweis konnte nicht erbracht werden", OLI_Line_Prefix);
    if (Has_Text(reference)) {
        Write_OLI_Text(file, ", s. %s", reference);
    }
    Write_OLI_Text(file, " %s\n", Get_Red_Alarm_Mark());
}

namespace {

void Write_Error_Line(std::FILE* file, const char* words, const char* text)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s╬H%s%s", OLI_Line_Prefix, RED, words);
    if (Has_Text(text)) {
        Write_OLI_Text(file, " %s", text);
    }
    Write_OLI_Text(file, "%s %s\n", RESET, Get_Red_Alarm_Mark());
}

} // namespace

void Write_OLI_Calculation_Error_Line(std::FILE* file, const char* text)
{
    Write_Error_Line(file, "Fehler bei der Berechnung", text);
}

void Write_OLI_Data_Check_Error_Line(std::FILE* file, const char* text)
{
    Write_Error_Line(file, "Fehler beim Datencheck", text);
}

void Write_OLI_Red_Message_Line(std::FILE* file, const char* text)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s%s%s%s", OLI_Line_Prefix, RED, text ? text : "", RESET);
    Write_OLI_Text(file, " %s\n", Get_Red_Alarm_Mark());
}

void Write_OLI_Ok_Line(std::FILE* file, const char* text)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s%s  %s\n", OLI_Line_Prefix, text ? text : "", Get_Ok_Mark());
}

void Write_OLI_Not_Calculated_Line(std::FILE* file, const char* label)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (Has_Text(label)) {
        Write_OLI_Text(file, "%s: ", label);
    }
    Write_OLI_Text(file, "Berechnung nicht durchgeführt %s\n", Get_Purple_Alarm_Mark());
}

// Ends with a plain "!" in place of an alarm mark, so it looks the same in plain mode and leaves
// OLI_Error_Printed alone.
void Write_OLI_Purple_Warning_Line(std::FILE* file, const char* text)
{
    if (!file) {
        return;
    }
    Write_OLI_Text(file, "%s%s%s !%s\n", OLI_Line_Prefix, PURPLE, text ? text : "", RESET);
}

void Write_OLI_EC3_Condition_Note(std::FILE* file)
{
    // Without a file the pending flag is kept, so that the next call with a file still writes the
    // note.
    if (!file || !EC3_Condition_Pending) {
        return;
    }
    Write_OLI_Text(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", OLI_Line_Prefix, PURPLE, RESET);
    EC3_Condition_Pending = 0;
}
