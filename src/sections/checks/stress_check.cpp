// The stress check on the thin-walled model: preparation, method choice, main check, outline stresses and the
// utilisations handed to the caller.

#include "sections/checks/stress_check.h"

#include "base/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/base_path.h"

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/bar_stress_check.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/checks/stress_check_steps.h"
#include "sections/checks/tsv_ex.h"
#include "sections/checks/tsv_prepare.h"
#include "sections/profiles/editor_files.h"
#include "sections/thin_walled/outline_triangulation.h"
#include "sections/thin_walled/stress_points.h"
#include "sections/thin_walled/thin_walled_section.h"

// Runs one stress check of a member section from descriptor to result word.
// Check_VIRE_Section_Stresses resolves the descriptor into a PREPARED, lets Choose_Method fill the
// request and option slots, and hands both to the main section check, whose answer gathers in a
// STRESS_CHECK_RUN. Outline stresses, Post_Process, Hand_Out and the report then work on that run
// in this order, because the later steps print or pass on what Post_Process has rounded or
// cleared. Limit-stress results and the line table live in a shared kept-results store, so keeping
// is switched on before the check and put back on the way out.
int TSV_EX_Selected_Once = 0;

namespace {

constexpr double Descriptor_Middle = 0.5;
constexpr int Request_Unresolved = -1;
constexpr int Request_Interaction_Preset = 4;
constexpr int Request_Kind_Check = 2;
constexpr int Method_Code_Offset = 2; ///< method codes of the request: 2 elastic, 3, 4, 5 the plastic methods
constexpr int Code_Elastic = 2, Code_Partial_Forces = 3, Code_Limit_Stresses = 4, Code_Extended = 5;
constexpr int No_Moment_Limit = 0x1000; ///< extra option: no limitation of the plastic moments
constexpr int Shape_Code_I = 1;
constexpr int Shape_Code_Singly_Symmetric_Box = 9;
constexpr double Lever_Tolerance = 0.001;
constexpr DWQBTRI_OPTIONS Distribution_Options = {10, 20, 1, 10, 2, 0};

// Packs the same code into the upper and lower 16 bits of one float slot. Code 2 gives 2·65536 + 2
// + 0.1 = 131074.1, which truncates to 0x20002; the 0.1 keeps a truncating conversion from falling
// to the next lower integer.
float Both_Halves(int code)
{
    return static_cast<float>(code * 65536.0 + code + 0.1);
}

// Utilisations pass through here before they are handed out or printed, so the caller's number and
// the report's verdict rest on the same value.
double Snap(double u)
{
    return Judged_Utilisation(u);
}

// Input of the main check, filled in two steps: Resolve_Section_Descriptor writes request, section
// and name, then Choose_Method adds the method and the option slots.
struct PREPARED
{
    SECTION_REQUEST Request;
    SECTION_CHECK_PARAMETERS Parameters;
    char Name[Request_Name_Size + 1] = {};
    bool Resolved = false;
};

// Bits 0x1, 0x2 and 0x4 for A1, A2 and A3; the default options (A3 = 1) give 0x4.
int Option_Word_A(const STRESS_CHECK_OPTIONS& o)
{
    return (o.A1 != 0 ? 0x1 : 0) | (o.A2 != 0 ? 0x2 : 0) | (o.A3 != 0 ? 0x4 : 0);
}

int Option_Word_B(const STRESS_CHECK_OPTIONS& o)
{
    // Group_B is the master switch: with it at 0 the settings of B1 to B3 are ignored. With
    // Group_B = 1 and B2 = 1 the word is 0x2.
    if (o.Group_B == 0)
        return 0;
    return (o.B1 != 0 ? 0x1 : 0) | (o.B2 != 0 ? 0x2 : 0) | (o.B3 != 0 ? 0x4 : 0);
}

/// The method code after preparation: 2 elastic, 3 to 5 plastic; 0 when the section refuses the method.
int Choose_Method(int material, const STRESS_CHECK_OPTIONS& o, PREPARED& p)
{
    // Methods 0 to 3 become codes 2 to 5; anything outside that range, negative values included,
    // becomes 3, the partial internal forces.
    int m = o.Method >= 0 && o.Method <= Stress_Method_Extended ? o.Method + Method_Code_Offset : Code_Partial_Forces;
    int A = Option_Word_A(o);
    const int B = Option_Word_B(o);
    float* slots = p.Parameters.Options;
    p.Request.kind = Request_Kind_Check;
    slots[Option_c_t] = Both_Halves(o.Extra_Value);
    const int option_word = Stress_Check_Method_Flag != 0 ? 0x1 : 0;
    if (material == Stress_Material_Steel) {
        // Steel gets the equivalent stress whatever A3 says. Its extra slot holds just the lifted
        // moment limit, so Group_B, B1 to B3 and Extra_Flag have no effect for steel.
        A |= Stress_Option_Equivalent;
        slots[Option_Extra] = Both_Halves(No_Moment_Limit);
        int refused = 0;
        if (m == Code_Partial_Forces) {
            // The returned code replaces the requested one. A 2 carries on as an elastic check,
            // and a 0 reaches the caller as a refusal.
            m = Prepare_TSV_Section(1, &p.Request, &p.Parameters.Section, &p.Parameters.Method, p.Name, 0);
        } else if (m == Code_Limit_Stresses) {
            const PLO_CHECK_OPTIONS plo{option_word, PLO_Default_Accuracy, Stress_Check_PLO_Parameter,
                                        PLO_Default_Hardening, PLO_Default_Search_Target};
            const int r = Set_PLO_Check_Options(&plo, &p.Request, &p.Parameters.Method, p.Name);
            // Returning the requested code or 0 leaves m as it is; any other value counts as a
            // refusal. The extended method below follows the same rule.
            refused = r != Code_Limit_Stresses ? r : 0;
        } else if (m == Code_Extended) {
            const int r = Prepare_TSV_EX_Method(&option_word, &p.Request, &p.Parameters.Method, p.Name);
            refused = r != Code_Extended ? r : 0;
        }
        if (refused != 0) {
            // On refusal the slots record the refusing code instead of m, and the 0 returned makes
            // the caller stop before the main check.
            slots[Option_Method] = Both_Halves(refused);
            slots[Option_Stress] = Both_Halves(A);
            return 0;
        }
    } else {
        // Limit stresses and the extended method are prepared for steel alone; other materials
        // fall back to the partial internal forces.
        if (m == Code_Limit_Stresses || m == Code_Extended)
            m = Code_Partial_Forces;
        if (m == Code_Partial_Forces) {
            slots[Option_Extra] = Both_Halves(o.Extra_Flag != 0 ? B + No_Moment_Limit : B);
            m = Prepare_TSV_Section(1, &p.Request, &p.Parameters.Section, &p.Parameters.Method, p.Name, 0);
        }
        // Not an else branch: the preparation above may itself have returned the elastic code, and
        // then the extra slot must lose the No_Moment_Limit bit it was given for the plastic
        // method.
        if (m == Code_Elastic)
            slots[Option_Extra] = Both_Halves(B);
    }
    slots[Option_Method] = Both_Halves(m);
    slots[Option_Stress] = Both_Halves(A);
    return m;
}

// Units stay as the caller gave them, kN, kNm and kNm²; T becomes T_t and M_w becomes T_w.
SECTION_FORCES Section_Forces(const MEMBER_FORCES& f)
{
    SECTION_FORCES s;
    s.N = f.N;
    s.V_y = f.V_y;
    s.V_z = f.V_z;
    s.T_t = f.T;
    s.M_y = f.M_y;
    s.M_z = f.M_z;
    s.T_w = f.M_w;
    s.B = f.B;
    return s;
}

VIRE_FORCES Outline_Forces(const MEMBER_FORCES& f)
{
    return VIRE_FORCES{f.N, 100.0 * f.M_y, 100.0 * f.M_z, f.V_y, f.V_z, 100.0 * f.T, 10000.0 * f.B, 100.0 * f.M_w};
}

constexpr double mm_per_cm = 10.0;
constexpr double N_per_mm2_per_kN_per_cm2 = 10.0;
constexpr int Dump_Zero_Columns = 4;

/// The name of a dump file: the position's path and file number, "_" and the dump number, and the kind.
std::string Dump_File_Name(const char* kind)
{
    return std::string(Get_Base_Path()) + Get_Position_File_Suffix() + Get_Stress_Check_Dump_Suffix() + kind;
}

/// The node values of the triangulated outline as a diagnostic file ("e.res" elastic, "p.res" with the limit
/// stresses of the plastic limit state): a header, the nodes in mm with their values, the triangles. Only with
/// Stress_Check_Dump_Files set; a file that cannot be opened is skipped.
void Write_Dump_File(const DWQBTRI& triangulation, const LIMIT_STRESS_RESULT* limit)
{
    if (Stress_Check_Dump_Files == 0)
        return;
    std::FILE* file = std::fopen(Dump_File_Name(limit != nullptr ? "p.res" : "e.res").c_str(), "w");
    if (file == nullptr)
        return;
    std::fprintf(file, "PARAMS 0\n\n");
    std::fprintf(file, "NODES %d\n", triangulation.node_count);
    for (int i = 0; i < triangulation.node_count; ++i) {
        const DWQBTRI_NODE& node = triangulation.nodes[i];
        if (limit == nullptr) {
            std::fprintf(file, " %d %lf %lf", i + 1, mm_per_cm * node.y, mm_per_cm * node.z);
            // The node's record: its warping ordinate, then its unit stresses for N, M_y, M_z, V_y, V_z, T, B, T_w.
            std::fprintf(file, " %lf", node.omega);
            for (const double unit : node.unit)
                std::fprintf(file, " %lf", unit);
        } else {
            double strain = 0.0, stresses[3] = {};
            // A node without a plastic result gets no line, but the others keep the number i + 1,
            // so the indices in the triangle list still point to the right nodes.
            if (Calc_PLO_Node_Result(&node, &limit->Result, limit->Table, &strain, stresses) == 0)
                continue;
            std::fprintf(file, " %d %lf %lf", i + 1, mm_per_cm * node.y, mm_per_cm * node.z);
            std::fprintf(file, " %lf %lf", 100.0 * node.omega, strain);
            for (const double stress : stresses)
                std::fprintf(file, " %lf", N_per_mm2_per_kN_per_cm2 * stress);
            // Ordinate, strain and three stresses make five values; four zeros fill them up to the
            // nine columns of the elastic file, one ordinate and eight unit stresses.
            for (int k = 0; k < Dump_Zero_Columns; ++k)
                std::fprintf(file, " %lf", 0.0);
        }
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "\nELEMENTS %d\n", triangulation.triangle_count);
    for (int i = 0; i < triangulation.triangle_count; ++i) {
        const DWQBTRI_TRIANGLE& t = triangulation.triangles[i];
        // Triangles store node indices from 0, the file counts from 1.
        std::fprintf(file, " %d %d %d\n", t.nodes[0] + 1, t.nodes[1] + 1, t.nodes[2] + 1);
    }
    std::fprintf(file, "\n");
    std::fclose(file);
}

/// The elastic stresses on the triangulated outline (ranges shown in stresses-only mode).
void Run_Outline_Stresses(const STRESS_CHECK_RUN& run, const PREPARED& p, std::FILE* file, int detail)
{
    // The forces come as the check takes them: along y and z where it turns them into the principal axes itself,
    // else along the section's principal axes.
    const bool turned = Get_Section_Axis_Type(p.Request.shape, true) == Axis_y_z_Turned;
    // The angle comes from the shared current section, not from p, so the section just checked
    // must still be the current one here.
    const double angle = turned ? 0.0 : Cur_VIRE_Section.values.alpha;
    DWQBTRI* triangulation = Build_VIRE_Outline_Triangulation_in_Axes(angle, &Distribution_Options);
    if (triangulation == nullptr)
        return;
    const KEPT_CHECK_RESULTS* kept = Get_Kept_Check_Results();
    const LIMIT_STRESS_RESULT* limit = kept != nullptr ? kept->Limit_Stress_Result : nullptr;
    // The kept plastic state is used if its table exists. Otherwise elastic stresses are formed,
    // but not when the mask shows plastic results, since those forces need not be in elastic
    // equilibrium with the section. A failed evaluation suppresses the printed ranges, not the
    // dump file.
    if (run.Method == Stress_Method_Limit_Stresses && limit != nullptr && limit->Table != nullptr) {
        // The stresses of the plastic limit state, shown as the elastic ones are.
        double minimum[3] = {}, maximum[3] = {};
        const int ok = Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(
            triangulation, &limit->Result, limit->Table, nullptr, nullptr, minimum, maximum);
        if (ok != 0 && run.Mode == Stress_Mode_Stresses_Only && file != nullptr && detail > 0)
            Write_Stress_Ranges(file, detail, minimum, maximum);
        Write_Dump_File(*triangulation, limit);
    } else if ((run.Result.Final_Mask & Plastic_Result_Bits) == 0) {
        const VIRE_FORCES forces = Outline_Forces(run.Forces);
        double minimum[3] = {}, maximum[3] = {};
        const int ok = Calc_VIRE_OUTLINE_TRIANGULATION_NODE_Stresses(triangulation, &forces, minimum, maximum);
        if (ok != 0 && run.Mode == Stress_Mode_Stresses_Only && file != nullptr && detail > 0)
            Write_Stress_Ranges(file, detail, minimum, maximum);
        Write_Dump_File(*triangulation, nullptr);
    }
    // The triangulation belongs to this function; both branches, and the case where neither
    // applies, end here.
    Free_DWQBTRI(triangulation);
}

/// Utilisations by the section's shape; plate thicknesses of the descriptor in cm.
void Post_Process(STRESS_CHECK_RUN& run, const SECTION_DESCRIPTOR* descriptor)
{
    SECTION_CHECK_RESULT& r = run.Result;
    const double* d = descriptor->start;
    const bool plastic = (r.Final_Mask & Plastic_Result_Bits) != 0;
    // Compared in mm: d[2] against d[1] plus half of d[6], less the tolerance. With d[1] = 20 and
    // d[6] = 1 the bound is 204.999 mm, so d[2] = 20 (200 mm) meets the condition and the outstand
    // utilisation is dropped.
    const bool thin_top = descriptor->shape == Shape_Code_Singly_Symmetric_Box &&
                          10.0 * d[2] < 5.0 * d[6] + 10.0 * d[1] - Lever_Tolerance;
    if (thin_top)
        r.U_ct_outstand = 0.0;
    if (plastic) {
        TSV_SECTION_RESULT& t = r.Partial_Forces;
        // The result mask decides, not the requested method, because the check may have ended with
        // another kind of result. Plastic results with neither bit have no figures of their own to
        // round here.
        if ((r.Final_Mask & Mask_Partial_Forces) != 0) {
            for (double* u :
                 {&t.U_tau, &t.U_tau_o, &t.U_tau_u, &t.U_tau_s, &t.U_MS, &t.U_MS_o, &t.U_MS_u, &t.U_N, &t.U_My, &t.U})
                *u = Snap(*u);
        } else if ((r.Final_Mask & Mask_Extended_Partial_Forces) != 0) {
            r.Extended.U_pl = Snap(r.Extended.U_pl);
        }
    } else {
        // True when twice d[6] equals d[1] or d[0] within 0.001 mm: d[6] = 0.5 and d[1] = 1.0 give
        // 10 − 10 = 0. The c/t values are halved before rounding, so 0.8 is judged as 0.4.
        const bool halved =
            descriptor->shape == Shape_Code_I && (std::fabs(20.0 * d[6] - 10.0 * d[1]) < Lever_Tolerance ||
                                                  std::fabs(20.0 * d[6] - 10.0 * d[0]) < Lever_Tolerance);
        if (halved) {
            r.U_ct_internal *= 0.5;
            r.U_ct_outstand *= 0.5;
            r.U_ct *= 0.5;
        }
        r.U_sigma = Snap(r.U_sigma);
        r.U_tau = Snap(r.U_tau);
        r.U_v = Snap(r.U_v);
        r.U_el = Snap(r.U_el);
    }
    r.U_ct_internal = Snap(r.U_ct_internal);
    r.U_ct_outstand = Snap(r.U_ct_outstand);
    r.U_ct = Snap(r.U_ct);
    // run.U_sigma takes the check's combined U, not r.U_sigma, which is the share of the normal
    // stress in the elastic check.
    run.U_sigma = Snap(r.U);
    run.U_max = Snap(r.U_overall);
    // Zeros make the report leave out its c/t lines and the c/t part of the summary.
    if (!run.c_t_Asked)
        r.U_ct_internal = r.U_ct_outstand = r.U_ct = 0.0;
    // Without a verdict the caller gets zeros for these utilisations and stresses. M_gr is left
    // alone, as it is still handed out and printed in this mode.
    if (run.Mode == Stress_Mode_Stresses_Only) {
        r.U_ct = run.U_sigma = run.U_max = 0.0;
        run.Out.sigma_1 = run.Out.sigma_2 = run.Out.tau_max = run.Out.sigma_v_max = 0.0;
    }
}

// sigma_1 and sigma_2 may come in either order: 5 and −12 are handed out as maximum 5 and minimum
// −12.
void Hand_Out(const STRESS_CHECK_RUN& run, const STRESS_CHECK_OUT& out)
{
    const auto set = [](double* p, double v) {
        if (p != nullptr)
            *p = v;
    };
    set(out.U_max, run.U_max);
    set(out.U_sigma, run.U_sigma);
    set(out.U_ct, run.Result.U_ct);
    set(out.sigma_max, std::fmax(run.Out.sigma_1, run.Out.sigma_2));
    set(out.sigma_min, std::fmin(run.Out.sigma_1, run.Out.sigma_2));
    set(out.tau_max, run.Out.tau_max);
    set(out.sigma_v, run.Out.sigma_v_max);
    set(out.M_pl_N_Q, run.Out.M_gr);
}

} // namespace

// A return of 0 before Hand_Out leaves the variables behind out untouched, so callers must
// initialise them if they read them regardless of the result word.
int Check_VIRE_Section_Stresses(int material, const SECTION_DESCRIPTOR* descriptor, const STRESS_CHECK_OPTIONS& options,
                                double gamma, int mode, int circular_tube, const MEMBER_FORCES& forces,
                                const STRESS_CHECK_OUT& out, std::FILE* file, int detail)
{
    if (descriptor == nullptr)
        return 0;
    if (options.Method == Stress_Method_Extended && TSV_EX_Selected_Once == 0) {
        Select_TSV_EX_Method(0, 0);
        TSV_EX_Selected_Once = 1;
    }
    // Must precede the main check, as its tables are read back from the store afterwards. The
    // returns below restore the previous setting.
    const int kept_before = Set_Keep_Check_Results(1);
    PREPARED p;
    p.Request.kind = Request_Unresolved;
    p.Request.shape = Request_Unresolved;
    p.Request.interaction = Request_Interaction_Preset;
    p.Resolved =
        Resolve_Section_Descriptor(descriptor, Descriptor_Middle, &p.Request, &p.Parameters.Section, p.Name) != 0;
    STRESS_CHECK_RUN run;
    run.Method = options.Method;
    run.Mode = mode;
    run.Circular_Tube = circular_tube;
    run.Forces = forces;
    run.c_t_Asked = out.U_ct != nullptr;
    run.Descriptor_Shape = descriptor->shape;
    // An unresolved descriptor skips the method choice, and the main check is still called with
    // kind and shape at −1 and the option slots as constructed.
    if (p.Resolved && Choose_Method(material, options, p) == 0) {
        if (file != nullptr) {
            Write_OLI_Text(file, "%sDer Querschnitt kann mit diesem Verfahren nicht nachgewiesen werden %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        Set_Keep_Check_Results(kept_before);
        return 0;
    }
    if (file != nullptr && detail > 0)
        Write_Stress_Check_Heading(file, run);
    const SECTION_CHECK_KIND kind{material | (EC3_NAD_Version != 0 ? Kind_EN_1993_2025 : 0), 0};
    run.Word = Check_Section_with_Result(&kind, Section_Forces(forces), p.Request, p.Name, p.Parameters, gamma,
                                         &run.Out, 0, 1, SECTION_BUILD_PASS{}, &run.Result);
    if ((run.Word & Stress_Word_Checked) == 0) {
        if (file != nullptr && detail > 0)
            Write_OLI_Text(file, "%sNachweis wurde nicht geführt\n", OLI_Line_Prefix);
        Set_Keep_Check_Results(kept_before);
        return 0;
    }
    // Has to run while the limit-stress result is intact: further down its valid flag may be
    // cleared, and at the end it is freed.
    if (options.Method == Stress_Method_Elastic || options.Method == Stress_Method_Limit_Stresses)
        Run_Outline_Stresses(run, p, file, detail);
    KEPT_CHECK_RESULTS* kept = Get_Kept_Check_Results();
    run.Lines = kept != nullptr ? kept->Extended_Line_Table : nullptr;
    if (options.Method == Stress_Method_Limit_Stresses && kept != nullptr && kept->Limit_Stress_Result != nullptr) {
        // Stresses-only mode takes the valid mark off the result before its texts are written; the
        // flags of the other two plastic methods follow below.
        if (mode == Stress_Mode_Stresses_Only)
            kept->Limit_Stress_Result->Result.Flags &= ~PLO_Valid;
        Write_PLO_Check_Texts(file, detail, *kept->Limit_Stress_Result);
    }
    if (options.Method == Stress_Method_Extended && run.Lines != nullptr && file != nullptr && detail >= 2)
        Write_Extended_Lines(file, run);
    if (mode == Stress_Mode_Stresses_Only) {
        run.Result.Extended.Flags &= ~TSV_Result_Valid;
        run.Result.Partial_Forces.Flags &= ~TSV_Complete;
    }
    Post_Process(run, descriptor);
    Hand_Out(run, out);
    if (file != nullptr)
        Write_Stress_Check_Report(file, detail, run);
    // Freed only after the report, because run.Lines points into this table. Nulling the pointers
    // keeps the next check from finding freed memory in the shared store.
    if (kept != nullptr) {
        Free_TSV_EX_Line_Table(kept->Extended_Line_Table);
        kept->Extended_Line_Table = nullptr;
        Free_Limit_Stress_Result(kept->Limit_Stress_Result);
        kept->Limit_Stress_Result = nullptr;
    }
    Set_Keep_Check_Results(kept_before);
    // A plastic method that ended with elastic results still returns the plastic-valid bit. It is
    // set after the report, which in stresses-only mode would otherwise take it as a reason to
    // print a plastic limit moment.
    if (options.Method > Stress_Method_Elastic && (run.Word & Stress_Word_Plastic_Valid) == 0 &&
        (run.Result.Final_Mask & Elastic_Result_Bits) != 0)
        run.Word |= Stress_Word_Plastic_Valid;
    return run.Word;
}
