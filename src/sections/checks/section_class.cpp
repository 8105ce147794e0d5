/*
 * Finds the cross-section class of a profile under N, M_y and M_z from the width-to-thickness
 * ratios of its plates, with an optional c/t utilisation and report text. Classify_Profile_Section
 * settles the cases without a plate check, then obtains the stress distribution. An angle in
 * uniform compression may be judged as a whole, while other profiles are split into plates that
 * are classified one by one. The results meet in the three part classes and one utilisation, which
 * grow by maximum, and the highest part class is the class of the section.
 */
#include "sections/checks/section_class.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "report/text/paragraph_writer.h"
#include "report/text/point_group_forces.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/part_stresses.h"
#include "sections/checks/plate_classification.h"
#include "sections/profiles/steel_profile.h"

namespace {

// Forces up to these limits count as zero, so rounding remainders do not trigger a classification.
constexpr double Compression_Threshold = 0.01; // N
constexpr double Moment_Threshold = 0.0001;    // Nmm
constexpr double Width_Threshold = 0.001;      // mm
constexpr double Print_Threshold = 0.001;
constexpr double Aluminium_Epsilon_Base = 250.0;
constexpr double Uniform_Tolerance = 0.01;

// The values index the target array in Classify_Parts, so their order must stay top, bottom, web.
enum PART_OUTPUT : int
{
    Output_Top,
    Output_Bottom,
    Output_Web,
};

enum RATIO_SOURCE : int
{
    Ratio_Top_Flange,    ///< c_top / t_f,top
    Ratio_Bottom_Flange, ///< c_bottom / t_f,bottom
    Ratio_Web,           ///< c_web / t_w
    Ratio_Depth,         ///< h / t_w
};

/// One plate part of a profile type.
struct PART_SPEC
{
    // Null for a profile that consists of a single plate, which needs no name.
    const char* Label;
    RATIO_SOURCE Ratio;
    int Kind;
    PART_OUTPUT Output;
};

struct PART_RESULT
{
    // Zero stands for no class, which leaves the maximum over the plates unaffected.
    int Class = 0;
    double Utilisation = 0.0;
    bool Wrote = false;
};

// A missing thickness gives the ratio 0 and not a division by zero. A web with d_w = 300 and t_w =
// 10 gives 30.
double Ratio_of(const STEEL_PROFILE& p, RATIO_SOURCE source)
{
    const auto ratio = [](double c, double t) { return t > 0.0 ? c / t : 0.0; };
    switch (source) {
    case Ratio_Top_Flange:
        return ratio(p.values.c_fo, p.t_fo);
    case Ratio_Bottom_Flange:
        return ratio(p.values.c_fu, p.t_fu);
    case Ratio_Web:
        return ratio(p.values.d_w, p.t_w);
    case Ratio_Depth:
        // Flats and circular hollow sections use the full h, since they have no flanges to deduct.
        return ratio(p.h, p.t_w);
    }
    return 0.0;
}

// Lists the plates to be checked, in the order of the report. Where one entry stands for both
// flanges (C, U, Z), only the top flange's dimensions count and the bottom class stays 0. The web
// of a tee is an outstand because one of its edges is free. A type not listed gives no plates and
// so ends with class 0.
std::vector<PART_SPEC> Parts_of(int type)
{
    switch (type) {
    case PROFILE_FLAT:
        return {{nullptr, Ratio_Depth, Plate_Internal, Output_Web}};
    case PROFILE_ANGLE:
        return {{"Schenkel 2", Ratio_Top_Flange, Plate_Outstand, Output_Top},
                {"Schenkel 1", Ratio_Web, Plate_Outstand, Output_Web}};
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return {{"Flansch oben", Ratio_Top_Flange, Plate_Outstand, Output_Top},
                {"Flansch unten", Ratio_Bottom_Flange, Plate_Outstand, Output_Bottom},
                {"Steg", Ratio_Web, Plate_Internal, Output_Web}};
    case PROFILE_C:
    case PROFILE_U:
        return {{"Flansche", Ratio_Top_Flange, Plate_Outstand, Output_Top},
                {"Steg", Ratio_Web, Plate_Internal, Output_Web}};
    case PROFILE_RHS:
    case PROFILE_BOX:
        return {{"Flansch oben", Ratio_Top_Flange, Plate_Internal, Output_Top},
                {"Flansch unten", Ratio_Bottom_Flange, Plate_Internal, Output_Bottom},
                {"Stege", Ratio_Web, Plate_Internal, Output_Web}};
    case PROFILE_CHS:
        return {{nullptr, Ratio_Depth, Plate_Circular_Hollow, Output_Web}};
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return {{"Flansch", Ratio_Top_Flange, Plate_Outstand, Output_Top},
                {"Steg", Ratio_Web, Plate_Outstand, Output_Web}};
    case PROFILE_Z:
        return {{"Flansche", Ratio_Top_Flange, Plate_Outstand, Output_Top},
                {"Steg", Ratio_Web, Plate_Internal, Output_Web}};
    default:
        return {};
    }
}

// What the classification of one plate needs besides its geometry and stress. Material is a copy,
// so it can be changed for one part, while the profile is only pointed to. A positive k is the
// class to which the c/t utilisation refers. A null File suppresses the text.
struct CONTEXT
{
    const STEEL_PROFILE* Profile;
    STEEL_MATERIAL Material;
    double Gamma_M0;
    int k;
    std::FILE* File;
    int Detail;
};

PART_RESULT Classify_Part(const CONTEXT& ctx, const char* label, double c_t, int kind, PART_STRESS stress)
{
    PART_RESULT result;
    result.Class = Classify_Plate_Element_Plastic(&ctx.Material, kind, ctx.Profile->rolled, c_t, stress.Alpha,
                                                  stress.Plastic_Alpha, stress.Sigma, ctx.Gamma_M0, ctx.k,
                                                  &result.Utilisation, ctx.File, ctx.Detail, label);
    // The line of the plate is closed here only if there is a file, some detail and a class.
    result.Wrote = ctx.File != nullptr && ctx.Detail > 0 && result.Class > 0;
    if (result.Wrote)
        Write_OLI_Text(ctx.File, "\n");
    return result;
}

// The ε shown in the header, from the strength of the profile as a whole. The plates are
// classified with the strength for their own thickness. Aluminium uses √(250/f): f = 160 N/mm²
// gives 1.25, and a strength near zero gives 0 and not a division by zero.
double Epsilon_of(const STEEL_MATERIAL& material)
{
    if (material.Kind == MATERIAL_ALUMINIUM)
        return material.Fy < Width_Threshold ? 0.0 : std::sqrt(Aluminium_Epsilon_Base / material.Fy);
    return Calc_Epsilon(material.Fy, material.E, nullptr);
}

void Write_Header(const CONTEXT& ctx, const char* label)
{
    Write_OLI_Text(ctx.File, "%sQuerschnittsklasse", OLI_Line_Prefix);
    // Printed directly behind the word, so a label must bring its own leading blank or separator.
    if (label != nullptr)
        Write_OLI_Text(ctx.File, "%s", label);
    Write_OLI_Text(ctx.File, " (¥ = %.3lf)", Epsilon_of(ctx.Material));
    if (ctx.k > 0)
        Write_OLI_Text(ctx.File, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", ctx.k);
    Write_OLI_Text(ctx.File, ctx.Profile->type == PROFILE_ROUND_BAR ? ": " : "\n");
}

void Write_Summary(const CONTEXT& ctx, int section_class, double utilisation)
{
    Write_OLI_Text(ctx.File, "%s", OLI_Line_Prefix);
    if (ctx.Detail >= 1)
        Write_OLI_Text(ctx.File, "Gesamt: ");
    Write_OLI_Text(ctx.File, "Q-Klasse %d", section_class);
    // A utilisation of 0.001 or less is taken as not determined, and the line then shows the class
    // alone.
    if (utilisation > Print_Threshold) {
        Write_OLI_Text(ctx.File, ",  ");
        if (ctx.Detail >= 1)
            Write_OLI_Text(ctx.File, "c/t-Ausnutzung ");
        Write_OLI_Text(ctx.File, "U╬\\c/t╬r = %.3lf", utilisation);
        Write_OLI_Text(ctx.File, "  %s╬r", Utilisation_Comparison(utilisation).c_str());
        if (ctx.Detail >= 1 && ctx.k > 0)
            Write_OLI_Text(ctx.File, "  (bzgl. Querschnittsklasse %d)", ctx.k);
    }
    Write_OLI_Text(ctx.File, "\n");
}

// Compares the magnitude of alpha, so either sign counts as uniform, with a margin of 0.01 on both
// sides.
bool Uniform_Compression(double alpha)
{
    return std::fabs(std::fabs(alpha) - Alpha_Uniform_Compression) < Uniform_Tolerance;
}

/// The stress distribution (alpha, sigma) over the plates; a Z section has no stress analysis and counts as in
/// compression throughout.
PROFILE_PART_STRESSES Part_Stresses(const STEEL_PROFILE& profile, double N, double M_y, double M_z, std::FILE* file,
                                    int detail)
{
    PROFILE_PART_STRESSES stresses;
    if (profile.type != PROFILE_Z) {
        stresses = Calc_Part_Stress_Distribution(profile, N, M_y, M_z);
        if (stresses.Elastic_Table_Used && file != nullptr && detail >= 2)
            Write_OLI_Text(file, "%sDer Beiwert ║ wird elastisch ermittelt.\n", OLI_Line_Prefix);
    } else {
        stresses.Top = stresses.Bottom = stresses.Web = PART_STRESS{1.0, 0.0};
    }
    return stresses;
}

PART_STRESS Stress_of(const PROFILE_PART_STRESSES& stresses, PART_OUTPUT output)
{
    return output == Output_Top ? stresses.Top : output == Output_Bottom ? stresses.Bottom : stresses.Web;
}

/// EN 1993-1-1, Table 5.2 (sheet 3): an angle in compression is of class 3 only when it meets the two conditions
/// h/t and (b + h)/2t as a whole. Above class 2 by its legs it is classified by them; with legs of class 1 or 2 it
/// is too when it misses them (it is then of class 4, whatever its legs). False when its legs are classified one
/// by one.
bool Classify_Angle_as_Whole(const CONTEXT& ctx, const PROFILE_PART_STRESSES& stresses, SECTION_PART_CLASSES& classes,
                             double& u_max)
{
    const STEEL_PROFILE& profile = *ctx.Profile;
    // For trial classifications: without a file nothing reaches the report before it is clear
    // which way the angle is judged.
    const CONTEXT silent{&profile, ctx.Material, ctx.Gamma_M0, ctx.k, nullptr, 0};
    // With bending the legs are stressed differently along their width, and the conditions for the
    // whole angle do not apply.
    if (!Uniform_Compression(stresses.Top.Alpha) || !Uniform_Compression(stresses.Web.Alpha))
        return false;
    // The two conditions use the full leg lengths b and h, whereas the check of a single leg uses
    // the c values of Ratio_of.
    const double b_t = profile.t_fo > 0.0 ? profile.b_o / profile.t_fo : 0.0;
    const double h_t = profile.t_w > 0.0 ? profile.h / profile.t_w : 0.0;
    const PART_RESULT leg_2 =
        Classify_Part(silent, nullptr, Ratio_of(profile, Ratio_Top_Flange), Plate_Outstand, stresses.Top);
    const PART_RESULT leg_1 =
        Classify_Part(silent, nullptr, Ratio_of(profile, Ratio_Web), Plate_Outstand, stresses.Web);
    if (leg_2.Class <= 2 && leg_1.Class <= 2) {
        // For a 150 x 100 x 10 angle the longer leg gives 15 and the mean is (15 + 10)/2 = 12.5.
        // Only if both stay within class 3 are the legs classified one by one. If a leg is already
        // above class 2, this trial is skipped and the whole angle is judged straight away.
        const PART_RESULT longer = Classify_Part(silent, nullptr, std::max(b_t, h_t), Plate_Angle_Leg, stresses.Top);
        const PART_RESULT mean = Classify_Part(silent, nullptr, (h_t + b_t) / 2.0, Plate_Angle, stresses.Web);
        if (longer.Class <= 3 && mean.Class <= 3)
            return false;
    }
    if (ctx.File != nullptr)
        Write_OLI_Text(ctx.File, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n", OLI_Line_Prefix);
    // The conditions are now evaluated with the real context, so that they appear in the report.
    const PART_RESULT c1 = Classify_Part(ctx, "Bedingung 1", std::max(b_t, h_t), Plate_Angle_Leg, stresses.Top);
    const PART_RESULT c2 = Classify_Part(ctx, "Bedingung 2", (h_t + b_t) / 2.0, Plate_Angle, stresses.Web);
    // Top and Web here hold the classes of the two conditions, not those of the legs. The section
    // class is the larger one, so missing either condition decides.
    classes.Top = c1.Class;
    classes.Web = c2.Class;
    u_max = std::max({0.0, c1.Utilisation, c2.Utilisation});
    return true;
}

/// The flange overhang of a box girder beyond its web is an outstand, with the stress of its flange.
void Classify_Box_Overhang(const CONTEXT& ctx, const PART_SPEC& part, const PART_STRESS& stress, int& target,
                           double& u_max)
{
    const STEEL_PROFILE& profile = *ctx.Profile;
    const bool top = part.Output == Output_Top;
    const double width = top ? profile.u_o : profile.u_u;
    const double t_f = top ? profile.t_fo : profile.t_fu;
    // A box without an overhang on this side, or without a flange thickness, has nothing to add.
    if (width <= Width_Threshold || t_f <= 0.0)
        return;
    // Alpha 1.0 treats the full overhang as compressed. Only the stress value is taken from the
    // flange.
    const PART_RESULT overhang = Classify_Part(ctx, top ? "Überstand oben" : "Überstand unten", width / t_f,
                                               Plate_Outstand, {1.0, stress.Sigma});
    // The overhang counts towards the flange it belongs to: a flange of class 1 with an overhang
    // of class 3 is reported as class 3.
    target = std::max(target, overhang.Class);
    u_max = std::max(u_max, overhang.Utilisation);
}

/// The context of one part: its steel at the part's own thickness (EN 1993-1-1 Table 3.1), so that a web up to 40 mm
/// between thicker flanges takes its higher f_y and smaller ε (Table 5.2).
CONTEXT Part_Context(const CONTEXT& ctx, PART_OUTPUT output)
{
    const STEEL_PROFILE& profile = *ctx.Profile;
    const double t = output == Output_Top ? profile.t_fo : output == Output_Bottom ? profile.t_fu : profile.t_w;
    // A copy, so the strength of one part does not carry over to the next.
    CONTEXT part = ctx;
    part.Material.Fy = Part_Yield_Strength(ctx.Material, t);
    return part;
}

/// Each plate of the type by its c/t; a part's class is the highest of its plates.
void Classify_Parts(const CONTEXT& ctx, const std::vector<PART_SPEC>& parts, const PROFILE_PART_STRESSES& stresses,
                    SECTION_PART_CLASSES& classes, double& u_max)
{
    const STEEL_PROFILE& profile = *ctx.Profile;
    // Must follow the order of PART_OUTPUT, which is used as the index below.
    int* targets[] = {&classes.Top, &classes.Bottom, &classes.Web};
    for (const PART_SPEC& part : parts) {
        const PART_RESULT result =
            Classify_Part(Part_Context(ctx, part.Output), part.Label, Ratio_of(profile, part.Ratio), part.Kind,
                          Stress_of(stresses, part.Output));
        int& target = *targets[part.Output];
        target = std::max(target, result.Class);
        u_max = std::max(u_max, result.Utilisation);
        // An overhang is looked at only when its flange has received a class.
        if (profile.type == PROFILE_BOX && part.Output != Output_Web && result.Class > 0)
            Classify_Box_Overhang(Part_Context(ctx, part.Output), part, Stress_of(stresses, part.Output), target,
                                  u_max);
    }
}

} // namespace

// Takes N in newtons with compression positive, and the moments in Nmm. Returns -1 for a null
// profile or a type outside the range and leaves the outputs untouched. Returns 0 when nothing is
// classified, otherwise the class. Each output pointer may be null, and so may file and label.
int Classify_Profile_Section(const STEEL_PROFILE* profile, double N, double M_y, double M_z, double gamma_M0,
                             int no_stress_rule, int standard_E, int* class_top, int* class_bottom, int* class_web,
                             int utilisation_class, double* utilisation, std::FILE* file, int detail, const char* label)
{
    if (profile == nullptr || profile->type <= PROFILE_DEFAULT || profile->type > PROFILE_TROUGH)
        return -1;
    SECTION_PART_CLASSES classes;
    double u_max = 0.0;
    // Captures by reference, so it hands out the classes and the utilisation as they stand at the
    // moment of the call. Every exit below passes through it, so the outputs are set on the early
    // returns too, with the utilisation still 0.
    const auto finish = [&](int section_class) {
        if (class_top != nullptr)
            *class_top = classes.Top;
        if (class_bottom != nullptr)
            *class_bottom = classes.Bottom;
        if (class_web != nullptr)
            *class_web = classes.Web;
        if (utilisation != nullptr)
            *utilisation = u_max;
        return section_class;
    };
    // Tension alone needs no class: N = -5000 N without moments ends here. With a moment of either
    // sign the check goes on, because bending can compress a part of the section even under
    // tension.
    const bool no_compression =
        N <= Compression_Threshold && std::fabs(M_y) <= Moment_Threshold && std::fabs(M_z) <= Moment_Threshold;
    if (no_compression || profile->kind == PROFILE_EDITOR || profile->type == PROFILE_TROUGH)
        return finish(0);

    CONTEXT ctx{profile, profile->steel, no_stress_rule != 0 ? 0.0 : gamma_M0, utilisation_class, file, detail};
    // Changes the copy in the context only. The steel of the profile keeps its modulus.
    if (standard_E != 0)
        ctx.Material.E = 0.0; // Calc_Epsilon takes 210000 N/mm²
    if (file != nullptr && detail >= 2)
        Write_Header(ctx, label);
    // A round bar has no plates that could buckle, so any compression gives class 1, entered in
    // the web's place.
    if (profile->type == PROFILE_ROUND_BAR) {
        classes.Web = 1;
        return finish(1);
    }
    const PROFILE_PART_STRESSES stresses = Part_Stresses(*profile, N, M_y, M_z, file, detail);
    // The angle function changes classes and u_max only when it returns true, so after false the
    // plate loop starts from zero.
    const bool as_whole = profile->type == PROFILE_ANGLE && Classify_Angle_as_Whole(ctx, stresses, classes, u_max);
    if (!as_whole)
        Classify_Parts(ctx, Parts_of(profile->type), stresses, classes, u_max);

    // The worst part decides: top 2, bottom 1 and web 3 give class 3.
    const int section_class = std::max({classes.Top, classes.Bottom, classes.Web});
    // Applied before the summary, so the report and the caller's output show the same value.
    u_max = Judged_Utilisation(u_max);
    // Profiles that fill only the web class, such as flats and circular hollow sections, get no
    // total line, since the line of their single plate already says everything.
    if (file != nullptr && section_class >= 1 && (classes.Top > 0 || classes.Bottom > 0))
        Write_Summary(ctx, section_class, u_max);
    return finish(section_class);
}
