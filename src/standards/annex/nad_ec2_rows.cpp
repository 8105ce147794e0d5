/*
 * Prints single rows of the annex tables to the output list, with wording and column spacing fixed
 * in the format strings. The writers take plain values instead of the annex block, so the caller
 * decides whether building or bridge values go in. A form choice other than the formula prints the
 * bare value. Only the situation rows consult the global switches, through the bounds-checked
 * query that callers can use for their own rows too.
 */
#include "standards/annex/nad_ec2_rows.h"

#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec2_groups.h"

namespace {

/// Below this the lower limit of As,min counts as not given.
constexpr double Lower_Limit_Given = 0.0001;

/// The design situations after the persistent one, with their meanings.
constexpr const char* Further_Situations[EC2_Situations] = {
    nullptr,
    "Bemessungssituation für Ermüdung",
    "Bemessungssituation für Erdbeben",
    "außergewöhnliche Bemessungssituation",
};

void Write_Situation(std::FILE* file, double gamma_c, double gamma_s, const char* meaning)
{
    Print_OLI_Record(file, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n", gamma_c, gamma_s, meaning);
}

} // namespace

bool EC2_Group_On(int group)
{
    // The bounds tests come first, so a group outside 0 to EC2_GROUP_COUNT - 1 counts as off and
    // never indexes the array.
    return group >= 0 && group < EC2_GROUP_COUNT && NAD_EC2_Groups[group] != 0;
}

void Write_EC2_Situation_Rows(std::FILE* file, const double* gamma_c, const double* gamma_s)
{
    Print_OLI_Record(file,
                     " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
    Write_Situation(file, gamma_c[0], gamma_s[0], "ständige und vorübergehende Bemessungssituation");
    if (!EC2_Group_On(EC2_GROUP_SITUATIONS)) {
        return;
    }
    // Starts at 1 because entry 0 is written above and its text in Further_Situations is null,
    // which must not reach the %s of Write_Situation.
    for (int situation = 1; situation < EC2_Situations; ++situation) {
        Write_Situation(file, gamma_c[situation], gamma_s[situation], Further_Situations[situation]);
    }
}

void Write_EC2_V_min_Rows(std::FILE* file, double v_min, int form, double k1)
{
    if (form == EC2_FORM_FORMULA) {
        Print_OLI_Record(file, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", v_min);
    } else {
        Print_OLI_Record(file, "              Ã╬\\min╬r = %-5.3lf                  \n", v_min);
    }
    Print_OLI_Record(file, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

void Write_EC2_Cot_Theta_Rows(std::FILE* file, double cot_min, double cot_max)
{
    Print_OLI_Record(file, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                     cot_min);
    Print_OLI_Record(file, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                     cot_max);
}

void Write_EC2_Nu_1_Row(std::FILE* file, double nu_1, int form)
{
    if (form == EC2_FORM_FORMULA) {
        Print_OLI_Record(file, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", nu_1);
    } else {
        Print_OLI_Record(file, "              Ã╬\\1╬r = %-5.3lf                    ", nu_1);
    }
    // Both branches leave the row open; this call adds the meaning and the line end.
    Print_OLI_Record(file, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

void Write_EC2_Column_Row(std::FILE* file, double as_min, int form, double lower)
{
    if (form == EC2_FORM_FORMULA) {
        Print_OLI_Record(file, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", as_min);
    } else {
        Print_OLI_Record(file, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", as_min);
    }
    // A limit of 0.002 adds a second line, and the meaning then follows there; with 0.0 the row
    // stays on one line.
    if (lower > Lower_Limit_Given) {
        Print_OLI_Record(file, "\n                     ‗ %-5.3lf A╬\\c╬r     ", lower);
    }
    Print_OLI_Record(file, "        Mindestbewehrung für Stützen [cm²]\n");
}
