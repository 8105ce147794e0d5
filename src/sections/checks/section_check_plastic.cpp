// The plastic methods of the main section check, each run when its mask bit is set. A method that fails leaves
// the section to the elastic check.

#include <cmath>
#include <cstdio>

#include "base/text_output.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/buckling_curve.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/checks/section_check_steps.h"
#include "sections/checks/tsv_ex.h"
#include "sections/profiles/current_section.h"

namespace {

// The run carries kNm, kNm² and MN/m², while the plastic methods take kN, kNcm, kNcm² and kN/cm².
// So 235 MN/m² becomes 23.5 kN/cm² and 12 kNm becomes 1200 kNcm.
constexpr double kNm_to_kNcm = 100.0;
constexpr double kNm2_to_kNcm2 = 10000.0;
constexpr double MN_to_kN_cm2 = 0.1;
constexpr double kNcm_to_kNm = 0.01;
constexpr double Overflow_Utilisation = 990000.0;
constexpr double Plastic_Moment_Cap = 1.25;   // M_pl limited to 1.25·M_el (DIN 18800-1, El. 755)
// At α_pl = 1.25 the factor is exactly 1.0, so the scaling starts without a jump. Raising M by
// 0.8·α_pl gives the same ratio M/M_pl as lowering M_pl to 1.25·M_el.
constexpr double Plastic_Moment_Factor = 0.8; // M scaled by 0.8·α_pl where α_pl exceeds the cap

/// The forces of the check in the axes of the current section, in the plastic methods' units.
TSV_FORCES Method_Forces(const SECTION_CHECK_RUN& run)
{
    // Works on a copy, because the forces of the run must keep their own axes and units for the
    // later steps.
    SECTION_FORCES f = run.Forces;
    if (Cur_Section_Axis_Type != Axis_Principal)
        Transform_Forces_to_Section_Axes(&f, Cur_Section_Work.alpha, Cur_Section_Axis_Type);
    TSV_FORCES t;
    t.N = f.N;
    t.V_y = f.V_y;
    t.V_z = f.V_z;
    t.T_p = f.T_t * kNm_to_kNcm;
    t.M_y = f.M_y * kNm_to_kNcm;
    t.M_z = f.M_z * kNm_to_kNcm;
    t.T_w = f.T_w * kNm_to_kNcm;
    t.B = f.B * kNm2_to_kNcm2;
    return t;
}

// Takes one method out of the mask and brings in the elastic bits, which Run_Elastic_Checks needs
// to take over. The simplified stresses go as well. Another selected plastic method keeps its bit
// and is still tried.
void Fail_Method(SECTION_CHECK_RUN& run, int bit)
{
    run.Status += Status_Plastic_Failed;
    run.Mask = (run.Mask & ~(bit | Mask_Simplified_Stresses)) | run.Elastic_Mask;
}

// Makes a plastic result the valid one of the run. Where several methods succeed, the last one
// sets U_pl and M_gr, while the level can only rise. The limit moment comes in kNcm with its sign
// and is stored as a magnitude in kNm: -25000 kNcm gives 250 kNm.
void Accept_Utilisation(SECTION_CHECK_RUN& run, double U_pl, double limit_moment)
{
    run.U_pl = U_pl;
    run.Plastic_Valid = true;
    Raise_Check_Level(run, U_pl);
    run.Status |= Status_Plastic_Valid;
    run.Out.M_gr = std::fabs(limit_moment) * kNcm_to_kNm;
}

// Only prints a diagnostic. The utilisation is still accepted by the caller as it is.
void Report_Overflow(double U_pl)
{
    if (U_pl > Overflow_Utilisation)
        Print_Numeric_Diagnostic("  pl: U > 0.99e6\n");
}

/// The material of the strain iteration: the grade's strengths and modulus (MN/m²) in kN/cm², the limit strain,
/// hardening and target utilisation from the method block that the preparation filled.
PLO_MATERIAL Limit_Stress_Material(const SECTION_CHECK_RUN& run)
{
    const float* block = run.Parameters->Method.Block;
    PLO_MATERIAL m;
    m.f_yk = MN_to_kN_cm2 * run.f_y;
    m.f_yd = MN_to_kN_cm2 * run.f_d;
    m.E = MN_to_kN_cm2 * run.E;
    m.eps_u = block[PLO_Block_eps_u];
    m.k_h = block[PLO_Block_k_h];
    // A target of zero or below counts as not set and becomes 1.0.
    m.Search_Target = block[PLO_Block_Search_Target] > 0.0f ? block[PLO_Block_Search_Target] : 1.0;
    return m;
}

/// Plastic limit stresses by the strain iteration; a failure leaves the section to the elastic check.
void Run_Limit_Stresses(SECTION_CHECK_RUN& run, const TSV_FORCES& forces)
{
    const PLO_MATERIAL material = Limit_Stress_Material(run);
    KEPT_CHECK_RESULTS* kept = Get_Kept_Check_Results();
    // The line table is requested only when someone will use it, either the kept results or the
    // report.
    const bool keep = kept != nullptr || run.Text.File != nullptr;
    PLO_RESULT result;
    PLO_LINE_TABLE* table = nullptr;
    const int ok =
        Calc_PLO_Section_Check_Frame(&forces, &material, &run.Parameters->Method, &result, keep ? &table : nullptr);
    // Both conditions are needed: the call can succeed and still return a result without the valid
    // flag.
    if (ok == 0 || (result.Flags & PLO_Valid) == 0) {
        Free_PLO_Line_Table(table);
        Fail_Method(run, Mask_Limit_Stresses);
        if (run.Text.File != nullptr)
            Write_Plastic_Method_Failure_Text(run.Text, Mask_Limit_Stresses);
        return;
    }
    if (run.Text.File != nullptr)
        Write_PLO_Result(run.Text.File, OLI_Line_Prefix, &forces, &result, table);
    // Ownership of the table passes to the kept result here, after the previous one has been
    // freed, so it must not be freed again below. Without kept results the table was needed for
    // the text alone and is freed at once.
    if (kept != nullptr) {
        Free_Limit_Stress_Result(kept->Limit_Stress_Result);
        kept->Limit_Stress_Result = new LIMIT_STRESS_RESULT{result, table, forces};
    } else {
        Free_PLO_Line_Table(table);
    }
    Report_Overflow(result.U_pl);
    Accept_Utilisation(run, result.U_pl, result.Limit_Forces.M_y);
}

void Run_Extended_Partial_Forces(SECTION_CHECK_RUN& run, const TSV_FORCES& forces, const double yield_pair[2])
{
    KEPT_CHECK_RESULTS* kept = Get_Kept_Check_Results();
    const bool keep = kept != nullptr || run.Text.File != nullptr;
    TSV_EX_LINE_TABLE* table = nullptr;
    // The result is written straight into the run, so it stays readable there after the check,
    // unlike the local result of the strain iteration.
    TSV_RESULT& result = run.Result.Extended;
    const int ok = Calc_TSV_EX_Section(&forces, yield_pair, nullptr, &result, keep ? &table : nullptr);
    if (ok == 0) {
        Free_TSV_EX_Line_Table(table);
        Fail_Method(run, Mask_Extended_Partial_Forces);
        if (run.Text.File != nullptr)
            Write_Plastic_Method_Failure_Text(run.Text, Mask_Extended_Partial_Forces);
        return;
    }
    if (run.Text.File != nullptr)
        Write_TSV_EX_Result(run.Text.File, OLI_Line_Prefix, &forces, &result, table);
    // As with the strain iteration, the kept results take over the table and the one of the
    // previous check is freed first.
    if (kept != nullptr) {
        Free_TSV_EX_Line_Table(kept->Extended_Line_Table);
        kept->Extended_Line_Table = table;
    } else {
        Free_TSV_EX_Line_Table(table);
    }
    if ((result.Flags & TSV_Result_Valid) != 0) {
        Report_Overflow(result.U_pl);
        Accept_Utilisation(run, result.U_pl, result.Limit_Forces.M_y);
    }
}

void Run_Partial_Forces(SECTION_CHECK_RUN& run, TSV_FORCES forces, const double yield_pair[2])
{
    const SECTION_CHECK_PARAMETERS& p = *run.Parameters;
    // The moments are scaled in the by-value copy of the forces, so the caller's set stays
    // unscaled. With α_pl,z = 1.5 both M_z and B grow by 0.8·1.5 = 1.2, while α_pl,y = 1.14 lies
    // below the cap and leaves M_y alone.
    if ((run.Mask & Mask_No_Plastic_Moment_Limit) == 0) {
        if (p.alpha_pl_y > Plastic_Moment_Cap)
            forces.M_y *= Plastic_Moment_Factor * p.alpha_pl_y;
        if (p.alpha_pl_z > Plastic_Moment_Cap) {
            forces.M_z *= Plastic_Moment_Factor * p.alpha_pl_z;
            forces.B *= Plastic_Moment_Factor * p.alpha_pl_z;
        }
    }
    TSV_SECTION_RESULT& result = run.Result.Partial_Forces;
    result = TSV_SECTION_RESULT{};
    const int ok = Calc_TSV_Section(&forces, yield_pair, &p.Method, &result);
    if (ok != 0 && (result.Flags & TSV_Complete) != 0) {
        if (run.Text.File != nullptr)
            Write_TSV_Result(run.Text.File, 0, OLI_Line_Prefix, &result);
        // The limit moment is taken from the side on which M_y acts: M_max for zero or positive
        // M_y, M_min for negative.
        Accept_Utilisation(run, result.U, forces.M_y >= 0.0 ? result.M_max : result.M_min);
        return;
    }
    Fail_Method(run, Mask_Partial_Forces);
    if (run.Text.File == nullptr)
        return;
    // Without a successful call the flags say nothing about a stage, so the general message is
    // written. Otherwise they name the stage at which the section gave out.
    if (ok == 0) {
        Write_Plastic_Method_Failure_Text(run.Text, Mask_Partial_Forces);
    } else {
        Write_Partial_Forces_Failure_Text(run.Text, result.Flags, Get_State_Section_Kind(p.Method.State_Word));
    }
}

} // namespace

// Converts the forces once and hands the same set to each selected method. The mask is read anew
// before each method, because a failure changes it.
void Run_Plastic_Methods(SECTION_CHECK_RUN& run)
{
    if ((run.Mask & (Mask_Limit_Stresses | Mask_Extended_Partial_Forces | Mask_Partial_Forces)) == 0)
        return;
    const TSV_FORCES forces = Method_Forces(run);
    // The order matters to the methods: the characteristic strength first, the design strength
    // second.
    const double yield_pair[2] = {MN_to_kN_cm2 * run.f_y, MN_to_kN_cm2 * run.f_d};
    if ((run.Mask & Mask_Limit_Stresses) != 0)
        Run_Limit_Stresses(run, forces);
    if ((run.Mask & Mask_Extended_Partial_Forces) != 0)
        Run_Extended_Partial_Forces(run, forces, yield_pair);
    if ((run.Mask & Mask_Partial_Forces) != 0)
        Run_Partial_Forces(run, forces, yield_pair);
}
