// The main section check: set-up, the section without thin-walled model, the stresses at the stress points and the
// analytic interaction; the plastic, elastic, c/t and buckling steps follow in their own files.

#include "sections/checks/section_check.h"

#include <cmath>
#include <cstring>

#include "report/text/verdict_marks.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/checks/section_check_steps.h"
#include "sections/checks/tsv_ex.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_point_stresses.h"
#include "sections/thin_walled/thin_walled_section.h"

// Runs one cross-section check from start to finish on a shared run record that the steps read and
// extend. Set-up derives family, grade and check mask; then either the given area and moduli are
// used directly, or the section is built, its point stresses evaluated, and the analytic, plastic,
// elastic, c/t and buckling steps run in that order. The order matters because a step may change
// the mask, level or status that later steps read. Section values and point stresses come from the
// shared records Cur_VIRE_Section and Cur_Section_Work, so they must be filled before a step reads
// them.
std::FILE* Check_Output_File = nullptr;

namespace {

// Forces arrive in kN and metres, while the section work uses kN and centimetres. A moment of 5
// kNm is therefore passed on as 500 kNcm, and a bimoment of 2 kNm² as 20000 kNcm².
constexpr double kNm_to_kNcm = 100.0;
constexpr double kNm2_to_kNcm2 = 10000.0;
constexpr double MN_per_kN_cm2 = 10.0;
constexpr double kN_per_m2_to_MN = 0.001;
constexpr double cm_to_mm = 10.0;
constexpr double DIN_Plastic_Modulus_Cap = 1.25; // DIN 18800-1, El. 755: M_pl ≤ 1.25·M_el
constexpr double Fire_c_t_Factor = 0.85;         // EN 1993-1-2, 4.2.2
// Both limits leave a margin of a thousandth around 1: a plastic utilisation of 0.9995 already
// counts as exhausted, while a σ_v of 1.0005·f_d still counts as elastic.
constexpr double Plastic_Limit = 0.999;
constexpr double Stress_Excess = 1.001;
constexpr int Shape_Class_I = 1;
constexpr int Library_Name_Lead = Request_Name_Lead;

// A null kind is valid and means DIN 18800, so the family should be taken from here rather than
// from the kind pointer.
int Family_of(const SECTION_CHECK_KIND* kind)
{
    return kind == nullptr ? Family_DIN_18800 : (kind->Kind_Word & Family_Bits);
}

// The results kept by an earlier check are freed at the start of the next one, so a pointer taken
// from the kept record is valid only until then. Resetting both pointers prevents a second release
// if this check stores nothing new.
void Clear_Kept_Results()
{
    KEPT_CHECK_RESULTS* kept = Get_Kept_Check_Results();
    if (kept == nullptr)
        return;
    Free_TSV_EX_Line_Table(kept->Extended_Line_Table);
    kept->Extended_Line_Table = nullptr;
    Free_Limit_Stress_Result(kept->Limit_Stress_Result);
    kept->Limit_Stress_Result = nullptr;
}

// Gathers what the mask derivation depends on. Request, Parameters and Profile_Name must already
// be set in the run, which Check_Section_Core does before it calls Set_Up.
SECTION_MASK_INPUT Make_Mask_Input(const SECTION_CHECK_RUN& run)
{
    SECTION_MASK_INPUT in;
    in.Shape_Code = run.Request->shape;
    in.Interaction_Type = run.Request->interaction;
    in.Library_Value_Count = run.Request->value_count;
    in.Name = run.Profile_Name;
    for (int i = 0; i < Option_Count; ++i)
        in.Options[i] = run.Parameters->Options[i];
    in.State_Word = run.Parameters->Method.State_Word;
    return in;
}

void Set_Up(SECTION_CHECK_RUN& run)
{
    // The family comes first because the text labels and the elastic mask are chosen by it.
    run.Family = Family_of(run.Kind);
    run.Text.Family = run.Family;
    run.Text.File = Check_Output_File;
    run.Text.Labels = &Get_Check_Labels(run.Family);
    run.Elastic_Mask = Get_Elastic_Check_Mask(run.Family);
    // The record is reset before the kind words are entered; with a null kind they stay 0.
    run.Result = SECTION_CHECK_RESULT{};
    if (run.Kind != nullptr) {
        run.Result.Kind_Word = run.Kind->Kind_Word;
        run.Result.Situation_Word = run.Kind->Situation_Word;
    }
    Clear_Kept_Results();
    // The grade is the low 16 bits of the material word; the upper half is dropped, so 0x20005
    // gives grade 5.
    run.Grade = run.Request->material & 0xFFFF;
    run.Mask = Get_Section_Check_Mask(run.Kind, Make_Mask_Input(run), run.Spatial);
    // Keeps the mask as derived. Later steps clear and set bits in run.Mask, and Finish stores
    // that state as Final_Mask, so comparing the two shows what was changed on the way.
    run.Result.Mask = run.Mask;
}

// A zero area or modulus drops its stress term instead of dividing by zero, so a section given
// without W_top is checked there for N alone.
double Term(double numerator, double divisor)
{
    return divisor == 0.0 ? 0.0 : numerator / divisor;
}

/// A section given by its area and moduli: the extreme-fibre stresses of N and M_y.
void Check_Given_Values(SECTION_CHECK_RUN& run)
{
    const SECTION_CHECK_PARAMETERS& p = *run.Parameters;
    const SECTION_FORCES& f = run.Forces;
    const double sigma_N = Term(f.N, p.A);
    // A positive M_y compresses the top fibre and stretches the bottom one. With N = 100 kN, A =
    // 0.01 m², M_y = 10 kNm and both moduli 0.001 m³, N/A and M/W are each 10000 kN/m², which
    // gives 0 at the top and 20 MN/m² at the bottom.
    const double sigma_top = kN_per_m2_to_MN * (sigma_N - Term(f.M_y, std::fabs(p.W_top)));
    const double sigma_bottom = kN_per_m2_to_MN * (sigma_N + Term(f.M_y, std::fabs(p.W_bottom)));
    run.Out.sigma_1 = sigma_top;
    run.Out.sigma_2 = sigma_bottom;
    // The two stresses are returned even if no elastic check is asked for; this status then tells
    // the caller that U was not calculated.
    run.Status = Status_Given_Values;
    if ((run.Mask & Elastic_Mask_DIN_and_Aluminium) == 0)
        return;
    // No plate thickness is known without a model, so the strength is looked up for thickness 0.
    double f_y = Get_Section_Material_fy(run.Kind, run.Grade, 0.0);
    if ((run.Mask & Mask_Fire_Reduction) != 0)
        f_y *= p.Fire_Strength_Factor;
    const double f_d = f_y / run.gamma_M0;
    run.Out.governing = std::fmax(std::fabs(sigma_top), std::fabs(sigma_bottom));
    run.Out.U = run.Out.governing / f_d;
    if (run.Text.File != nullptr)
        Write_Given_Values_Stress_Text(run.Text, sigma_top, sigma_bottom, run.Out.governing, f_d, run.Out.U);
    // Replaces the word set above; its value 0x2900 still contains the bit 0x100 together with the
    // elastic and governing-elastic bits.
    run.Status = Status_Given_Values_Stress;
}

// A line's points are stored station by station, so the remainder of a point index by this number
// tells its place across the plate.
constexpr int Points_per_Station = Section_Points_per_Line / Section_Stations_per_Line;

/// Below this the part takes no share of a force along one of its axes (a flat plate across its plane).
constexpr double No_Share = 1e-9;

/// The static moments of a point about its part's axes from its unit shear stresses in the section's axes:
/// t_Vu = m_uu·A + m_vu·B and t_Vv = m_uv·A + m_vv·B with A = S_v'/(I_v'·t), B = S_u'/(I_u'·t). A part that takes
/// no share along one axis leaves that term out, and its other term is fitted to both.
void Store_Static_Moments(SECTION_CHECK_POINT& slot, const SECTION_POINT& pt, const SECTION_SHEAR_PART& part)
{
    const bool u_row = std::fabs(part.m_uu) + std::fabs(part.m_uv) > No_Share;
    const bool v_row = std::fabs(part.m_vu) + std::fabs(part.m_vv) > No_Share;
    // Determinant of the 2×2 system for A and B. With unit shares (m_uu = m_vv = 1, the others 0)
    // it is 1, and A and B are simply t_Vu and t_Vv.
    const double det = part.m_uu * part.m_vv - part.m_vu * part.m_uv;
    double A = 0.0, B = 0.0;
    if (u_row && v_row && std::fabs(det) > No_Share) {
        A = (pt.t_Vu * part.m_vv - pt.t_Vv * part.m_vu) / det;
        B = (pt.t_Vv * part.m_uu - pt.t_Vu * part.m_uv) / det;
    } else if (u_row) {
        // Least-squares fit of A alone to both equations. For m_uu = 0.6, m_uv = 0.8, t_Vu = 0.3
        // and t_Vv = 0.4 it gives (0.18 + 0.32)/1 = 0.5, which reproduces both stresses. Two
        // active but nearly dependent rows also end here, because their determinant is too small
        // to divide by.
        A = (pt.t_Vu * part.m_uu + pt.t_Vv * part.m_uv) / (part.m_uu * part.m_uu + part.m_uv * part.m_uv);
    } else if (v_row) {
        B = (pt.t_Vu * part.m_vu + pt.t_Vv * part.m_vv) / (part.m_vu * part.m_vu + part.m_vv * part.m_vv);
    }
    // Undoes the divisions in A and B, turning them back into static moments in cm³.
    slot.S_v = A * pt.t * part.I_v;
    slot.S_u = B * pt.t * part.I_u;
}

void Store_Point(SECTION_CHECK_POINT& slot, int index)
{
    const CUR_SECTION_WORK& w = Cur_Section_Work;
    // An index outside the point list leaves the slot at its defaults, so an extreme without a
    // point is recorded as zeros.
    if (index < 0 || index >= w.point_count)
        return;
    const SECTION_POINT& pt = w.points[index];
    // The plate models keep three points a station: the centreline's, then those of the two faces.
    const int place = w.station_count <= 1              ? Point_Place_Unknown
                      : index % Points_per_Station == 0 ? Point_Place_Centreline
                                                        : Point_Place_Face;
    // Assigning a fresh record also resets the fields not named here; the early returns below rely
    // on this for their defaults. Coordinates are shifted from the model's origin to the centroid.
    slot = SECTION_CHECK_POINT{pt.y - w.y_s, pt.z - w.z_s, pt.sigma, pt.tau, pt.sigma_v, place};
    slot.t = pt.t;
    slot.V_u = w.V_u;
    slot.V_v = w.V_v;
    slot.tau_T = w.T_t * pt.t_T + w.T_w * pt.t_Tw;
    // With at most one station there is no centreline model. The point then carries its unit
    // stresses, from which τ can be formed again, and I_u and I_v stay 0 as the sign that there
    // are no part values.
    if (w.station_count <= 1) {
        slot.closed_form = true;
        slot.t_Vu = pt.t_Vu, slot.t_Vv = pt.t_Vv, slot.t_T = pt.t_T, slot.T = w.T_t;
        return;
    }
    slot.T = w.T_t, slot.t_T = pt.t_T, slot.t_T_open = pt.t_T_open, slot.tau_Tw = w.T_w * pt.t_Tw;
    slot.I_T = Cur_VIRE_Section.values.I_T;
    // Points are numbered line after line, so the quotient is the plate line whose shear shares
    // apply to this point.
    const int line = index / Section_Points_per_Line;
    if (w.station_count <= 1 || line >= Section_Part_Capacity || !w.line_shear[line].valid)
        return;
    const SECTION_SHEAR_PART& part = w.line_shear[line];
    slot.I_u = part.I_u;
    slot.I_v = part.I_v;
    slot.m_uu = part.m_uu, slot.m_uv = part.m_uv, slot.m_vu = part.m_vu, slot.m_vv = part.m_vv;
    // The part's share of the section's shear force, turned into the part's own axes: each
    // component may draw on both V_u and V_v.
    slot.V_u_part = part.m_uu * w.V_u + part.m_uv * w.V_v;
    slot.V_v_part = part.m_vu * w.V_u + part.m_vv * w.V_v;
    slot.alpha_part = part.alpha;
    slot.part = part.part;
    slot.part_count = w.shear_part_count;
    Store_Static_Moments(slot, pt, part);
}

void Evaluate_Points(SECTION_CHECK_RUN& run)
{
    const SECTION_FORCES& f = run.Forces;
    // Fills Cur_Section_Work, which everything below reads; moving a read above this call would
    // return the stresses of an earlier evaluation.
    Calc_Section_Point_Stresses(f.N, f.V_y, f.V_z, f.T_t * kNm_to_kNcm, f.M_y * kNm_to_kNcm, f.M_z * kNm_to_kNcm,
                                f.T_w * kNm_to_kNcm, f.B * kNm2_to_kNcm2);
    const CUR_SECTION_WORK& w = Cur_Section_Work;
    // The run holds stresses in MN/m², while the stored points stay in kN/cm²: 23.5 kN/cm² becomes
    // 235 MN/m² here.
    run.sigma_min = MN_per_kN_cm2 * w.sigma.min;
    run.sigma_max = MN_per_kN_cm2 * w.sigma.max;
    run.sigma_abs = MN_per_kN_cm2 * w.sigma.abs_max;
    run.tau_max = MN_per_kN_cm2 * w.tau.abs_max;
    run.sigma_v_max = MN_per_kN_cm2 * w.sigma_v.max;
    SECTION_CHECK_POINT* points = run.Result.Points;
    Store_Point(points[Point_Sigma_Max], w.sigma.max_point);
    Store_Point(points[Point_Sigma_Min], w.sigma.min_point);
    Store_Point(points[Point_Tau_Max], w.tau.max_point);
    Store_Point(points[Point_Tau_Min], w.tau.min_point);
    Store_Point(points[Point_Sigma_v_Max], w.sigma_v.max_point);
    Store_Point(points[Point_Sigma_Abs_Max], w.sigma.abs_max_point);
    Store_Point(points[Point_Tau_Abs_Max], w.tau.abs_max_point);
    if (run.Text.File != nullptr)
        Write_Point_Stress_Text(run.Text, run.sigma_max, run.sigma_min, run.sigma_abs, run.tau_max, run.sigma_v_max);
}

void Set_Strength(SECTION_CHECK_RUN& run)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // The yield strength depends on the largest plate thickness, passed in mm: t_max = 1.5 cm is
    // looked up as 15 mm.
    run.f_y = Get_Section_Material_fy(run.Kind, run.Grade, cm_to_mm * v.t_max);
    run.E = Get_Section_Material_E(run.Kind, run.Grade, nullptr);
    // In fire the strength is reduced here but run.E is not; Run_Buckling_Check applies the
    // stiffness factor to its own copy. The c/t factor other than 1 later makes the classification
    // use a given ε.
    if ((run.Mask & Mask_Fire_Reduction) != 0) {
        run.f_y *= run.Parameters->Fire_Strength_Factor;
        run.c_t_Factor = Fire_c_t_Factor;
    }
    run.f_d = run.f_y / run.gamma_M0;
}

/// The moduli of the simplified stresses N/A + M/W of library I profiles (DIN 18800-1, El. 750).
void Set_Simplified_Moduli(SECTION_CHECK_RUN& run)
{
    // Set even when the simplified stresses are not wanted, because the c/t and buckling steps use
    // it to tell a library profile from a welded or edited section.
    run.Library_Profile = run.Request->value_count > 0 && run.Request->shape != Request_Editor_Shape;
    if (!run.Library_Profile) {
        run.Mask &= ~Mask_Simplified_Stresses;
        return;
    }
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const bool din = run.Family == Family_DIN_18800;
    auto modulus = [din](double W_pl, double W_1, double W_2) {
        const double W_el = std::fmin(std::fabs(W_1), std::fabs(W_2));
        // With W_el = 100 cm³ the DIN cap is 125 cm³: a W_pl of 140 is cut to 125, one of 114 is
        // kept. The other families use W_pl uncapped.
        return din ? std::fmin(W_pl, DIN_Plastic_Modulus_Cap * W_el) : W_pl;
    };
    const double W_y = modulus(v.W_pl_u, v.W_u_pos, v.W_u_neg);
    const double W_z = run.Spatial ? modulus(v.W_pl_v, v.W_v_pos, v.W_v_neg) : 0.0;
    constexpr double per_cm3 = 1e6; // 1/cm³ to 1/m³
    run.W_y_inv = W_y > 0.0 ? per_cm3 / W_y : 0.0;
    run.W_z_inv = W_z > 0.0 ? per_cm3 / W_z : 0.0;
    if (run.Spatial && v.I_w > 0.0)
        run.Warping_inv = 1e8 * std::fmin(std::fabs(v.w_min), std::fabs(v.w_max)) / v.I_w;
    // A modulus of 0 would silently drop its bending stress, so a missing one rules out the
    // simplified stresses altogether; W_z counts only in spatial checks.
    const bool missing = W_y <= 0.0 || (run.Spatial && W_z <= 0.0);
    if (missing || Get_Profile_Shape_Class(run.Profile_Name) != Shape_Class_I)
        run.Mask &= ~Mask_Simplified_Stresses;
}

void Set_Stress_Outputs(SECTION_CHECK_RUN& run)
{
    // In plane checks with positive M_y the compressed top fibre comes first, matching the order
    // of Check_Given_Values; spatial checks put the maximum first.
    const bool min_first = run.Spatial ? false : run.Forces.M_y > 0.0;
    run.Out.sigma_1 = min_first ? run.sigma_min : run.sigma_max;
    run.Out.sigma_2 = min_first ? run.sigma_max : run.sigma_min;
    run.Out.tau_max = run.tau_max;
    run.Out.sigma_v_max = run.sigma_v_max;
}

/// The closed-form interaction of standard shapes (plane checks).
void Run_Interaction(SECTION_CHECK_RUN& run)
{
    SECTION_CHECK_PARAMETERS& p = *run.Parameters;
    // A copy, so that the design strength entered below does not change the caller's parameters.
    INTERACTION_SHAPE_VALUES shape = p.Shape;
    shape.Design_Strength = p.Shape_f_y / run.gamma_M0;
    double M_red = 0.0, U = 0.0;
    int exceeded = 0;
    INTERACTION_LIMITS limits;
    const int code = Calc_Standard_Shape_Interaction(0, run.Forces.N, run.Forces.M_y, run.Forces.V_z, shape,
                                                     run.Request->interaction, &M_red, &exceeded, &U, &limits);
    if (code == Interaction_Computed) {
        run.U_pl = U;
        run.Plastic_Valid = true;
        // The level starts from 0 before it is raised, so it reflects this interaction alone.
        // Raise_Check_Level also reads σ_v and f_d, which Evaluate_Points and Set_Strength must
        // have set.
        run.Level = 0;
        Raise_Check_Level(run, U);
        run.Out.M_gr = M_red;
        run.Status = Status_Interaction;
        if (run.Text.File != nullptr)
            Write_Interaction_Text(run.Text, M_red, U);
        return;
    }
    // A failed interaction hands over to the elastic checks: the analytic and simplified bits are
    // cleared and the family's elastic bits added. U_pl = 0 keeps the failed method from entering
    // the later maximum.
    run.Mask = (run.Mask & ~(Mask_Analytic | Mask_Simplified_Stresses)) | run.Elastic_Mask;
    run.U_pl = 0.0;
    run.Level = 0;
    run.Status = Status_Interaction_Failed;
    if (run.Text.File != nullptr)
        Write_Interaction_Error_Text(run.Text, code, limits.Ratio, limits.Limit);
}

void Finish(SECTION_CHECK_RUN& run)
{
    SECTION_CHECK_RESULT& r = run.Result;
    r.Final_Mask = run.Mask;
    r.Status = run.Status;
    r.U = run.Out.U;
    r.U_b = run.U_b;
    // U_ct, U and U_b of 0.90, 0.70 and 0.95 give 0.95. A check that did not run leaves its 0 and
    // so cannot govern.
    r.U_overall = std::fmax(std::fmax(r.U_ct, r.U), r.U_b);
}

} // namespace

// Level 0 asks for required class 2, level 1 for class 1 and level 2 for class 0. With f_d = 235
// and U_pl = 0.8, a σ_v of 240 exceeds 235.2 and gives level 1, as the section then relies on
// yielding. The level is only ever raised, so several methods may call this in turn.
void Raise_Check_Level(SECTION_CHECK_RUN& run, double U_pl)
{
    int level = 0;
    if (U_pl <= Plastic_Limit) {
        level = run.sigma_v_max > Stress_Excess * run.f_d ? 1 : 0;
    } else {
        level = (run.Flags & Check_Flag_Plastic_Plastic) != 0 ? 2 : 1;
    }
    if (level > run.Level)
        run.Level = level;
}

int Check_Section_Core(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                       const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma_M0,
                       SECTION_CHECK_OUTPUTS* outputs, double gamma_M1, double* U_b, int flags, int spatial,
                       const SECTION_BUILD_PASS& pass, SECTION_CHECK_RESULT* result)
{
    SECTION_CHECK_RUN run;
    run.Kind = kind;
    run.Forces = forces;
    run.Request = &request;
    run.Name = name != nullptr ? name : "";
    // The profile name follows a fixed lead in the request name. A name no longer than that lead
    // gives an empty profile name instead of a pointer past its end.
    run.Profile_Name = std::strlen(run.Name) > Library_Name_Lead ? run.Name + Library_Name_Lead : "";
    run.Parameters = &parameters;
    run.gamma_M0 = gamma_M0;
    run.gamma_M1 = gamma_M1;
    run.Flags = flags;
    run.Spatial = spatial != 0;
    Set_Up(run);
    if (run.Text.File != nullptr)
        Write_Check_Forces_Text(run.Text, forces, run.Spatial, kind != nullptr ? kind->Situation_Word : 0, gamma_M0);
    // A negative shape code marks a section given by area and moduli; it skips the build and the
    // plastic, elastic, c/t and buckling steps.
    if (request.shape < 0) {
        Check_Given_Values(run);
    } else {
        const int axis = Get_Section_Axis_Type(request.shape, run.Spatial);
        // A positive return means the build failed. No stresses are then evaluated, and the
        // outputs keep their initial values, so callers must look at the status before using them.
        if (Build_Current_Section_without_Forces(&request, run.Name, &parameters.Section, axis, pass.Editor_Source,
                                                 pass.Log) > 0) {
            run.Status = Status_Not_Built;
        } else {
            Evaluate_Points(run);
            Set_Strength(run);
            Set_Simplified_Moduli(run);
            Set_Stress_Outputs(run);
            run.Status = Status_Section_Evaluated;
            if ((run.Mask & Mask_Analytic) != 0 && !run.Spatial)
                Run_Interaction(run);
            // These steps run after a failed interaction too and obey the mask it left. The c/t
            // check follows both stress steps because each may raise the level it classifies for.
            Run_Plastic_Methods(run);
            Run_Elastic_Checks(run);
            Run_c_t_Check(run);
            Run_Buckling_Check(run);
        }
    }
    // Must come before the record is copied out, since it fills the final mask, the status and the
    // overall utilisation.
    Finish(run);
    if (outputs != nullptr)
        *outputs = run.Out;
    if (U_b != nullptr)
        *U_b = run.U_b;
    if (result != nullptr)
        *result = run.Result;
    return run.Status;
}

int Check_Section_with_Result(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces,
                              const SECTION_REQUEST& request, const char* name, SECTION_CHECK_PARAMETERS& parameters,
                              double gamma, SECTION_CHECK_OUTPUTS* outputs, int flags, int spatial,
                              const SECTION_BUILD_PASS& pass, SECTION_CHECK_RESULT* result)
{
    return Check_Section_Core(kind, forces, request, name, parameters, gamma, outputs, gamma, nullptr, flags, spatial,
                              pass, result);
}

int Check_Section(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                  const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma, SECTION_CHECK_OUTPUTS* outputs,
                  int flags, int spatial, const SECTION_BUILD_PASS& pass)
{
    return Check_Section_Core(kind, forces, request, name, parameters, gamma, outputs, gamma, nullptr, flags, spatial,
                              pass, nullptr);
}

int Check_Section_Simple(const SECTION_CHECK_KIND* kind, const SECTION_FORCES& forces, const SECTION_REQUEST& request,
                         const char* name, SECTION_CHECK_PARAMETERS& parameters, double gamma,
                         SECTION_CHECK_OUTPUTS* outputs, int flags, int spatial, const SECTION_BUILD_PASS& pass)
{
    // The forces are copied because the caller's are constant; only T_w is cleared, so the St.
    // Venant torsion and the bimoment still count.
    SECTION_FORCES without_warping = forces;
    without_warping.T_w = 0.0;
    return Check_Section(kind, without_warping, request, name, parameters, gamma, outputs, flags, spatial, pass);
}
