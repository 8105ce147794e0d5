// The last steps of the geometry check: consistent options, the standard FE and plastic parameters, the bolt
// resistances, preloads and springs, the FE mesh, and the single fillet welds.

#include "end_plate/model/geometry_check_steps.h"

#include "connections/weld_lines/weld_line_check.h"
#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/mesh_size.h"
#include "end_plate/analysis/plate_frame.h"
#include "end_plate/model/bolt_values.h"
#include "end_plate/model/value_refusals.h"
#include "geometry/section_values.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace end_plate_geometry {

namespace {

constexpr double Largest_Tolerance = 1.0;
// Standard values of the FE parameters.
constexpr int Standard_Max_Iterations = 50;
constexpr double Standard_Tolerance = 0.005;
constexpr double Standard_Plate_Strain_Factor = 0.01;
constexpr double Standard_Plate_Utilisation_Factor = 0.95;
constexpr double Standard_Max_Edge_Strain = 50.0; ///< per mille
constexpr double Least_Max_Edge_Strain = 0.99;    ///< per mille: a smaller entry takes the standard value
constexpr double Least_Plate_Utilisation_Factor = 0.01;
constexpr double Standard_Bolt_Utilisation_Factor = 0.95;
constexpr double Standard_Bolt_Strain_Factor = 0.25; ///< EN 1993-1-14: 25 % of the elongation at fracture
constexpr double Least_Bolt_Strain_Factor = 0.01;
/// f_t,f above this makes the plastic limit force F_t,f = f_t,f · F_t,Rd exceed the tension resistance.
constexpr double Most_Bolt_Utilisation_Factor = 1.0 + 1e-9;
/// Smoothing length of the plate results: c_t · t spans 2.5 % of the plate's mean side (√(b·l)).
constexpr double Smoothing_Share_of_Plate = 0.025;
constexpr double Standard_FE_Factor = 0.5;
constexpr double Least_Plate_Dimension = 0.001; ///< mm
/// The line-load parameter of the mesh set-up: hollow sections and other profiles.
constexpr double FE_Value_Hollow = 50.0;
constexpr double FE_Value_Standard = 100.0;
/// The family of "Rohr" (types 8 and 9).
constexpr int Hollow_Family = PROFILE_CHS;
/// Below this a partial factor is none: the resistances divided by it would be 0 or infinite.
constexpr double Least_Partial_Factor = 0.001;

/// γ of the bolts: the recalculation's copy, or before the first recalculation the factor it would take.
double Bolt_Gamma(const END_PLATE& r)
{
    if (r.Gamma_Bolt_Used > 0.0) {
        return r.Gamma_Bolt_Used;
    }
    return r.Design_Situation == SITUATION_FIRE ? r.Partial_Factors.Gamma_M_fi : r.Partial_Factors.Gamma_M2;
}

bool In_Fire(const END_PLATE& r)
{
    return r.Design_Situation == SITUATION_FIRE;
}

/// No γ_M7 for the bolt's own tension resistance: F_t,Rd = k2 f_ub A_s/γ (EN 1993-1-8 Table 3.4) is not capped by the
/// design preload F_p,Cd = 0.7 f_ub A_s/γ_M7 (3.9). The plastic limit force f_t,f · F_t,Rd and the limit of the
/// preload F_p,C = 0.7 f_yb A_s are the bolt's; capped, 0.95 · 0.7 · 1000 A_s/1.1 = 0.605 f_ub A_s would lie below
/// the preload 0.63 f_ub A_s of every 10.9 bolt, and no slip-resistant joint with plastic bolts could be designed.
constexpr double No_Gamma_M7 = 0.0;

/// The tension resistances of one bolt, with the factor 1.0 and with γ of the bolts, reduced in fire.
void Derive_Resistances(const END_PLATE& r, const FASTENER& f, double& ft_rd, double& ft_rd_gamma)
{
    const double fire = In_Fire(r) ? r.Bolt_Fire_Factor : 1.0;
    ft_rd = fire * Calc_Bolt_Tension_Resistance(f, 0, 1.0, No_Gamma_M7, nullptr, 0);
    ft_rd_gamma = fire * Calc_Bolt_Tension_Resistance(f, 0, Bolt_Gamma(r), No_Gamma_M7, nullptr, 0);
}

double Spring_Stiffness(const END_PLATE& r, const FASTENER& f)
{
    const double fire = In_Fire(r) ? r.Fire_Factor_E : 1.0;
    return fire * Calc_Bolt_Spring_Stiffness(f, 2.0 * r.Plate.T);
}

void Report_Bolts_without_Strength(GEOMETRY_CHECK& check, double theta)
{
    check.Error = 1;
    char line[160];
    std::snprintf(line, sizeof line,
                  "Schrauben bei %.1lf °C ohne Tragfähigkeit: k╬\\b,░╬r = 0 (EN 1993-1-2, Tabelle D.1)", theta);
    Write_OLI_Red_Message_Line(check.Output, line);
    Show_Box(check, (std::string(Bolts_without_Strength) + " !").c_str());
}

void Report_Preload(GEOMETRY_CHECK& check)
{
    check.Error = 1;
    if (check.Output != nullptr) {
        Write_OLI_Red_Message_Line(check.Output, "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft");
    }
    Show_Box(check, "Zugtragfähigkeit der Schrauben kleiner als deren Vorspannkraft !");
}

/// Weld lines of a profile type that single fillet welds leave out (indices into Single_Weld_Number).
struct DROPPED_WELD_LINES
{
    int Types[5];
    int Lines[6];
};
constexpr int No_Entry = -1;
constexpr DROPPED_WELD_LINES Dropped_Weld_Lines[] = {
    {{PROFILE_FLAT, PROFILE_ANGLE, PROFILE_C, PROFILE_U, PROFILE_Z}, {8, 9, No_Entry, No_Entry, No_Entry, No_Entry}},
    {{PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W}, {8, 9, 10, 11, 12, 13}},
    {{PROFILE_TEE, PROFILE_HALF_I, No_Entry, No_Entry, No_Entry}, {8, 9, 10, 12, No_Entry, No_Entry}},
};

void Drop_Weld_Lines(END_PLATE& r)
{
    if (r.Profile.type == PROFILE_ROUND_BAR || r.Profile.type == PROFILE_CHS) {
        r.Weld_Layout = WELD_ALL_ROUND;
        return;
    }
    for (const DROPPED_WELD_LINES& row : Dropped_Weld_Lines) {
        if (std::find(std::begin(row.Types), std::end(row.Types), r.Profile.type) == std::end(row.Types)) {
            continue;
        }
        for (const int line : row.Lines) {
            if (line >= 0 && line < Single_Weld_Number_Size) {
                r.Single_Weld_Number[line] = 0;
            }
        }
    }
}

} // namespace

void Make_Options_Consistent(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    r.Tolerance = std::min(r.Tolerance, Largest_Tolerance);
    if (r.Check_Mode == CHECK_MODE_PLASTIC) {
        r.Load_Increase = 0;
        r.Plastic_Bolts = 1;
    } else if (r.Load_Increase != 0 && r.Plastic_Bolts != 0) {
        r.Min_Plastic_Utilisation = 0;
        r.Plastic_Bolt_Force_Utilisation = 1;
        r.Min_Elastic_Tension = 0;
    }
}

void Set_Stainless_Bolt_Elongation(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const double clamped = 2.0 * r.Plate.T;
    const auto update = [clamped](FASTENER& f) {
        if (Is_Stainless_Bolt(f) != 0) {
            f.Elongation = Get_Bolt_Elongation(f.Grade_Index, f.D, clamped, 0.0);
        }
    };
    update(r.Bolt_Template);
    for (int i = 0; i < r.Bolt_Count; ++i) {
        update(r.Bolts[i].Fastener);
    }
}

namespace {

/// The size of the plate that the smoothing length follows, mm: √(b·l) of a rectangular plate, the diameter of a
/// round one, and √A of a polygonal plate, A the area of its outline. The size of a plate must not depend on how it
/// lies: the box of a turned polygon is larger than the plate (a 270 x 400 plate turned by 45° has a box of
/// 477 x 477 mm), and its smoothing would flatten the peaks at the bolts.
double Plate_Smoothing_Size(const END_PLATE& r)
{
    const double b = r.Plate.B, l = r.Plate.L;
    if (r.Plate_Shape == PLATE_POLYGONAL) {
        WORK_POLYGON outline;
        Load_Polygon(r.Plate_Outline, outline);
        const double area = Calc_Polygon_Area(outline.X, outline.Y);
        if (area > Least_Plate_Dimension * Least_Plate_Dimension) {
            return std::sqrt(area);
        }
    }
    return b > Least_Plate_Dimension && l > Least_Plate_Dimension ? std::sqrt(b * l) : 0.0;
}

} // namespace

void Set_FE_Parameters(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.FE_Expert == 0) {
        r.Bedding_Auto = 1;
        r.Mesh_Auto = 1;
        r.Plastic_Bolts_Auto = 1;
        r.Max_Iterations = Standard_Max_Iterations;
        r.Tolerance = Standard_Tolerance;
        r.Recompute_FE = 0;
        r.FE_Option_1 = 1;
        r.FE_Length = 0.0;
    }
    r.FE_Option_2 = 1;
    r.Plastic_Bolt_Limit = 1;
    if (r.FE_Expert == 0 || r.Plastic_Plate_Auto != 0) {
        r.Plastic_Plate_Auto = r.FE_Expert == 0 ? 1 : r.Plastic_Plate_Auto;
        r.Plate_Strain_Factor = Standard_Plate_Strain_Factor;
        r.Plate_Utilisation_Factor = Standard_Plate_Utilisation_Factor;
        r.Max_Edge_Strain = Standard_Max_Edge_Strain;
    } else {
        r.Plate_Strain_Factor = Standard_Plate_Strain_Factor;
        if (r.Max_Edge_Strain < Least_Max_Edge_Strain) {
            r.Max_Edge_Strain = Standard_Max_Edge_Strain;
        } else {
            const STEEL_MATERIAL& steel = r.Plate.Material;
            r.Max_Edge_Strain =
                std::min(r.Max_Edge_Strain, Get_Steel_Elongation(steel.User_Values, steel.Grade_Index, 1));
        }
        r.Plate_Utilisation_Factor = std::max(r.Plate_Utilisation_Factor, Least_Plate_Utilisation_Factor);
    }
    // c_t: the results are smoothed over c_t · t = 2.5 % of the plate's size. The smoothing length must stay short
    // against the plate, or sagging and hogging moments between bolt and profile cancel and a thin plate passes
    // where EN 1993-1-8 6.2.4 (T-stub) does not; hence c_t = 0.025 · size / t, close to the standard 0.5.
    const double t = r.Plate.T, size = Plate_Smoothing_Size(r);
    if (t > Least_Plate_Dimension && size > Least_Plate_Dimension) {
        r.FE_Factor = Smoothing_Share_of_Plate * size / t;
    } else {
        r.FE_Factor = Standard_FE_Factor;
    }
    // The expert's least smoothing length (mm) may not lengthen the smoothing beyond c_t · t, for the reason above:
    // on the first example 10 mm took the plate from U_p = 0.706 to 0.627 and 10 km to 0.020 (with 10 GB of kernel
    // tables). Below c_t · t, and at 0 or below, it changes nothing.
    r.FE_Length = std::clamp(r.FE_Length, 0.0, r.FE_Factor * std::max(t, 0.0));
    const bool hollow = r.Profile.kind != PROFILE_EDITOR && Match_Profile_Family(Hollow_Family, r.Profile.type) != 0;
    r.FE_Value = hollow ? FE_Value_Hollow : FE_Value_Standard;
    if (r.Bedding_Auto != 0) {
        const double fire = In_Fire(r) ? r.Fire_Factor_E : 1.0;
        r.Bedding_Modulus = t > Least_Plate_Dimension ? fire * r.Plate.Material.E / t : 0.0;
    }
}

void Check_Partial_Factors_in_Use(GEOMETRY_CHECK& check)
{
    const END_PLATE& r = check.Record;
    const PARTIAL_FACTORS& g = r.Partial_Factors;
    struct FACTOR
    {
        const char* List_Name; ///< with the list's mark-up
        const char* Box_Name;
        double Value;
        bool Bolts; ///< the factor of the bolt resistances
    };
    const FACTOR persistent[] = {{"└╬\\M0╬r", "└M0", g.Gamma_M0, false}, {"└╬\\M2╬r", "└M2", g.Gamma_M2, true}};
    const FACTOR fire[] = {{"└╬\\M,fi╬r", "└M,fi", g.Gamma_M_fi, true}};
    const std::span<const FACTOR> factors =
        In_Fire(r) ? std::span<const FACTOR>(fire) : std::span<const FACTOR>(persistent);
    for (const FACTOR& f : factors) {
        if (f.Value >= Least_Partial_Factor) {
            continue;
        }
        check.Error = 1;
        check.Bolt_Factor_Invalid = check.Bolt_Factor_Invalid || f.Bolts;
        if (check.Output != nullptr) {
            char text[OLI_TEXT_LIMIT];
            std::snprintf(text, sizeof text, "Teilsicherheitsbeiwert %s = %.3lf ungültig (muss größer als 0 sein)",
                          f.List_Name, f.Value);
            Write_OLI_Red_Message_Line(check.Output, text);
        }
        char box[96];
        std::snprintf(box, sizeof box, "Teilsicherheitsbeiwert %s = %.3lf ungültig !", f.Box_Name, f.Value);
        Show_Box(check, box);
    }
}

void Derive_Template_Bolt(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    FASTENER& f = r.Bolt_Template;
    if (Check_Fastener(&f, check.Output, check.Show) != 0) {
        check.Error = 1;
    }
    if (r.Template_Spring_Auto != 0) {
        r.Template_Spring_Stiffness = Spring_Stiffness(r, f);
    }
    if (r.Plastic_Bolts_Auto != 0) {
        r.Bolt_Utilisation_Factor = Standard_Bolt_Utilisation_Factor;
        r.Bolt_Strain_Factor = Standard_Bolt_Strain_Factor;
    } else if (r.Bolt_Strain_Factor < Least_Bolt_Strain_Factor) {
        r.Bolt_Strain_Factor = Standard_Bolt_Strain_Factor;
    }
    // Plastic bolts are judged by punching and their share of F_t,f alone: a limit force above F_t,Rd would let
    // the FE model load a bolt beyond its tension resistance and no check would see it.
    if (r.Plastic_Bolts != 0 && r.Bolt_Utilisation_Factor > Most_Bolt_Utilisation_Factor) {
        check.Error = 1;
        if (check.Output != nullptr) {
            char text[OLI_TEXT_LIMIT];
            std::snprintf(text, sizeof text,
                          "plastische Grenzkraft der Schrauben über der Zugtragfähigkeit: f╬\\t,f╬r = %.3lf > 1",
                          r.Bolt_Utilisation_Factor);
            Write_OLI_Red_Message_Line(check.Output, text);
        }
        Show_Box(check, "plastische Grenzkraft der Schrauben über der Zugtragfähigkeit (f t,f > 1) !");
    }
    Derive_Resistances(r, f, r.Template_Ft_Rd, r.Template_Ft_Rd_Gamma);
    if (r.Template_Preload_Auto != 0) {
        r.Template_Preload = Calc_Bolt_Preload(f);
    }
}

void Derive_Bolts_in_Use(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const bool uniform = r.Uniform_Bolts != 0 || r.Bolt_Arrangement != BOLTS_FREE;
    bool preload_high = Is_Preload_too_High(r, r.Template_Preload, r.Template_Ft_Rd, r.Template_Ft_Rd_Gamma) != 0;
    bool fastener_failed = false;
    for (int i = 0; i < r.Bolt_Count; ++i) {
        END_PLATE_BOLT& bolt = r.Bolts[i];
        if (uniform) {
            Copy_Fastener(&r.Bolt_Template, &bolt.Fastener);
            bolt.Spring_Stiffness = r.Template_Spring_Stiffness;
            bolt.Preload = r.Template_Preload;
            bolt.Ft_Rd = r.Template_Ft_Rd;
            bolt.Ft_Rd_Gamma = r.Template_Ft_Rd_Gamma;
            bolt.Spring_Auto = r.Template_Spring_Auto;
            bolt.Preload_Auto = r.Template_Preload_Auto;
            continue;
        }
        if (Check_Fastener(&bolt.Fastener, check.Output, check.Show) != 0) {
            fastener_failed = true;
        }
        Derive_Resistances(r, bolt.Fastener, bolt.Ft_Rd, bolt.Ft_Rd_Gamma);
        if (bolt.Spring_Auto != 0) {
            bolt.Spring_Stiffness = Spring_Stiffness(r, bolt.Fastener);
        }
        if (bolt.Preload_Auto != 0) {
            bolt.Preload = Calc_Bolt_Preload(bolt.Fastener);
        }
        preload_high = preload_high || Is_Preload_too_High(r, bolt.Preload, bolt.Ft_Rd, bolt.Ft_Rd_Gamma) != 0;
    }
    // Without a factor of the bolts every resistance is 0: the factor is the reason, not the preload; so is a joint
    // whose temperature leaves the bolts no strength (k_b,θ = 0 from 1000 °C on, EN 1993-1-2, Table D.1).
    if (In_Fire(r) && r.Bolt_Fire_Factor <= 0.0) {
        Report_Bolts_without_Strength(check, r.Joint_Temperature);
    } else if (preload_high && !check.Bolt_Factor_Invalid) {
        Report_Preload(check);
    }
    if (fastener_failed) {
        Report_Data_Error(check, "Schrauben", nullptr);
    }
    for (const std::string& refusal :
         {Fitted_Bolt_Thread_Refusal(r), Slotted_Hole_Refusal(r), Countersink_Depth_Refusal(r)}) {
        if (refusal.empty()) {
            continue;
        }
        check.Error = 1;
        if (check.Output != nullptr) {
            Write_OLI_Text(check.Output, "%s%s %s\n", OLI_Line_Prefix, refusal.c_str(), Get_Red_Alarm_Mark());
        }
        Show_Box(check, (refusal + " !").c_str());
    }
}

void Check_Mesh(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.Mesh_Auto != 0) {
        // A joint that the check refuses is not analysed: what the mesh means for the analysis goes to the list only.
        if (Check_FE_Mesh_Size(&r, check.Output, check.Error == 0 ? check.Show : 0) != 0) {
            check.Warning = 1;
        }
    } else {
        r.Elements_X = Clamp_FE_Element_Count(r.Elements_X);
        r.Elements_Y = Clamp_FE_Element_Count(r.Elements_Y);
    }
    // The counts run along the plate's own axes, in which it is analysed.
    const PLATE_FRAME frame = Find_Plate_Frame(r);
    r.Element_Size_X = r.Elements_X > 0 ? frame.Width / r.Elements_X : 0.0;
    r.Element_Size_Y = r.Elements_Y > 0 ? frame.Length / r.Elements_Y : 0.0;
    r.FE_Plate_Shear_Coarse = FE_Mesh_Coarse_for_Plate_Shear(r) ? 1 : 0;
}

bool Set_Single_Welds(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.Profile.kind == PROFILE_EDITOR && Single_Welds_Enabled == 0) {
        if (check.Output != nullptr) {
            Write_OLI_Text(check.Output,
                           "%sSchweißnahtnachweis: Querschnitte, die mit K7-PRYM erzeugt wurden, können nicht "
                           "bearbeitet werden %s",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        return false;
    }
    double lengths[Weld_Slot_Count] = {};
    int numbers[Weld_Slot_Count] = {};
    const int count = Setup_Profile_Weld_Lines(&r.Profile, lengths, numbers);
    r.Single_Weld_Count = std::clamp(count, 0, Single_Weld_Number_Size);
    std::fill(std::begin(r.Single_Weld_Number), std::end(r.Single_Weld_Number), 0);
    for (int i = 0; i < r.Single_Weld_Count && i < Weld_Slot_Count; ++i) {
        r.Single_Weld_Number[i] = numbers[i];
    }
    if (r.Weld_Layout == WELD_ALL_ROUND) {
        for (int i = 0; i < std::min(r.Single_Weld_Count, Max_Single_Welds); ++i) {
            if (r.Single_Weld_Number[i] != 0) {
                r.Single_Weld_A[i] = r.Weld.Throat;
            }
        }
    } else if (r.Profile.kind != PROFILE_EDITOR) {
        r.Weld.Kind = WELD_FILLET;
        Drop_Weld_Lines(r);
    }
    return true;
}

void Check_Weld_Throats(GEOMETRY_CHECK& check)
{
    const END_PLATE& r = check.Record;
    std::string refusal = Weld_Throat_Refusal(r, -1);
    for (int i = 0; i < std::min(r.Single_Weld_Count, Max_Single_Welds) && refusal.empty(); ++i) {
        refusal = Weld_Throat_Refusal(r, i);
    }
    if (!refusal.empty()) {
        Report_Data_Error(check, refusal.c_str(), refusal.c_str());
    }
}

void Set_Filler_Metal(GEOMETRY_CHECK& check)
{
    WELD& weld = check.Record.Weld;
    if (weld.Filler_Strength_Given == 0) {
        weld.Filler_Strength = Get_Filler_Metal_Strength(0, weld.Filler_Metal, weld.Filler_Strength);
    }
    if (const std::string refusal = Filler_Strength_Refusal(check.Record); !refusal.empty()) {
        Report_Data_Error(check, "Zugfestigkeit des Schweißzusatzwerkstoffs", refusal.c_str());
    }
}

} // namespace end_plate_geometry
