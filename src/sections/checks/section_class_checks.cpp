// The class requirement of the check method and the buckling verdicts built on the section class.

#include <cmath>

#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/section_class.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

namespace {

// Turns a cross-section class into pass or fail verdicts for a check method and, separately,
// compares a web's slenderness with its shear-buckling limit. The class checks first map the
// method to an allowed class, then let Classify_Profile_Section find the actual class, and return
// 1 when the actual one is larger. The shear check needs no profile, only the plate dimensions, ε
// and the η of the active annex. The verdict is returned whether or not a file is given; the file
// only adds report lines.
constexpr int Class_Elastic = 3;
constexpr int Class_Plastic = 2;
constexpr double Shear_Buckling_Factor = 72.0; // EN 1993-1-5, 5.1(2): h_w/t ≤ 72ε/η
constexpr double Shear_Buckling_Tolerance = 0.001;

const char* Method_Name(int method)
{
    return method == Method_Elastic_Elastic ? "Elastisch-Elastisch" : "Elastisch-Plastisch";
}

// The format must take a string and then an integer, in that order, for the line prefix and the
// class. The comparison here has to match the callers' return value, otherwise the printed mark
// and the result disagree.
void Write_Class_Verdict(std::FILE* file, const char* format, int section_class, int allowed)
{
    Write_OLI_Text(file, format, OLI_Line_Prefix, section_class);
    if (section_class > allowed) {
        Write_OLI_Text(file, " %s╬H>╬r%s ", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
        Write_OLI_Text(file, "%d  ê  genauer Nachweis erforderlich %s", allowed, Get_Red_Alarm_Mark());
    } else
        Write_OLI_Text(file, " ¾ %d  %s", allowed, Get_Purple_Ok_Mark());
    Write_OLI_Text(file, "\n");
}

void Write_Method_Line(std::FILE* file, int method, int allowed)
{
    Write_OLI_Text(file, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n", OLI_Line_Prefix, Method_Name(method),
                   allowed);
}

// A missing annex block or an η of zero or less falls back to 1.0, so the limit is never divided
// by zero.
double Shear_Buckling_Eta()
{
    const NAD_EC3* block = Get_NAD_EC3();
    return block != nullptr && block->Part_8.Eta > 0.0 ? block->Part_8.Eta : 1.0;
}

} // namespace

int Get_Allowed_Section_Class(int method)
{
    if (method < 0)
        return 0;
    // Every method above 0 falls to class 2, not just Method_Elastic_Plastic.
    return method == Method_Elastic_Elastic ? Class_Elastic : Class_Plastic;
}

double Calc_Profile_Class_Utilisation(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                      double gamma_M0, int no_stress_rule, int standard_E, std::FILE* file, int detail)
{
    if (method < 0 || profile == nullptr || profile->kind == PROFILE_EDITOR)
        return 0.0;
    // Starts at 0 so that the return value is defined even if the classification leaves it
    // untouched.
    double utilisation = 0.0;
    // Unlike the verdict functions below, this call hands on file and detail, so the report is
    // left to the classification.
    Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, no_stress_rule, standard_E, nullptr, nullptr, nullptr,
                             Get_Allowed_Section_Class(method), &utilisation, file, detail, "");
    return utilisation;
}

// Equality passes: a class 3 section gives 0 with method 0 (3 > 3 is false) but 1 with method 1 (3
// > 2).
int Check_Profile_Class_for_Method(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_stress_rule, int standard_E, std::FILE* file, int detail)
{
    const int allowed = Get_Allowed_Section_Class(method);
    if (file != nullptr && detail > 1)
        Write_Method_Line(file, method, allowed);
    const int section_class = Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, no_stress_rule, standard_E,
                                                       nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr);
    if (file != nullptr)
        Write_Class_Verdict(file, "%sQ-Klasse des Profils %d", section_class, allowed);
    return section_class > allowed ? 1 : 0;
}

int Check_Profile_Plate_Buckling(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                                 double gamma_M0, std::FILE* file, int detail)
{
    const int allowed = Get_Allowed_Section_Class(method);
    if (file != nullptr && detail > 1)
        Write_Method_Line(file, method, allowed);
    // The fixed 1 and 0 are no_stress_rule and standard_E, which callers of this verdict cannot
    // choose.
    const int section_class = Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr,
                                                       0, nullptr, nullptr, 0, nullptr);
    // Class 0 means not classified, so no verdict line is written and, for a method of 0 or more,
    // the result is 0.
    if (file != nullptr && section_class != 0)
        Write_Class_Verdict(file, "%sPlattenbeulen: Q-Klasse des Profils %d", section_class, allowed);
    return section_class > allowed ? 1 : 0;
}

int Check_Web_Plate_Buckling(const STEEL_PROFILE* profile, int method, double N, double M_y, double M_z,
                             double gamma_M0, std::FILE* file, int detail)
{
    const int allowed = Get_Allowed_Section_Class(method);
    if (file != nullptr && detail > 1)
        Write_Method_Line(file, method, allowed);
    int web_class = 0;
    // The returned section class is ignored on purpose: a slender flange must not decide the web's
    // verdict, so only web_class is read.
    Classify_Profile_Section(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web_class, 0, nullptr, nullptr, 0,
                             nullptr);
    if (file != nullptr)
        Write_Class_Verdict(file, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", web_class, allowed);
    return web_class > allowed ? 1 : 0;
}

// Example: h_p = 500, t_p = 10 and ε = 0.81 give a ratio of 50. With η = 1.2 the limit is
// 72·0.81/1.2 = 48.6 and the result is 1; with η = 1.0 it is 58.32 and the result is 0.
int Check_Web_Shear_Buckling(double h_p, double t_p, double epsilon, std::FILE* file, int detail)
{
    const double limit = Shear_Buckling_Factor * epsilon / Shear_Buckling_Eta();
    const double ratio = t_p > 0.0 ? h_p / t_p : 0.0;
    // The tolerance is absolute, in units of h_p/t_p, and keeps rounding from failing a plate that
    // sits exactly on the limit.
    const bool buckles = ratio > limit + Shear_Buckling_Tolerance;
    if (file == nullptr)
        return buckles ? 1 : 0;
    Write_OLI_Text(file, "%sSchubbeulen: h╬\\p╬r/t╬\\p╬r = %.2lf", OLI_Line_Prefix, ratio);
    if (buckles) {
        Write_OLI_Text(file, " %s╬H>╬r%s ", Get_Red_Colour_Markup(), Get_Colour_Reset_Markup());
    } else {
        Write_OLI_Text(file, " ¾ ");
    }
    Write_OLI_Text(file, "72%s¥/┴ = %.2lf", OLI_Times_Sign, limit);
    if (detail > 1)
        Write_OLI_Text(file, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
    if (buckles) {
        Write_OLI_Text(file, "  ê  genauer Nachweis erforderlich %s", Get_Red_Alarm_Mark());
    } else {
        Write_OLI_Text(file, "  %s", Get_Purple_Ok_Mark());
    }
    Write_OLI_Text(file, "\n");
    return buckles ? 1 : 0;
}
