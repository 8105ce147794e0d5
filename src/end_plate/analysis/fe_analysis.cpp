// The FE analysis of one load combination: building the plate model from the end-plate record and running it.

#include "end_plate/analysis/fe_analysis.h"

#include "end_plate/analysis/fe_combination_solve.h"
#include "end_plate/analysis/fe_progress.h"
#include "end_plate/analysis/fe_result_copy.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/fe_result_lookups.h"
#include "end_plate/analysis/fe_solves_ahead.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/mesh_size.h"
#include "end_plate/analysis/plate_frame.h"
#include "end_plate/analysis/solver_front_end.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/model/profile_mirror.h"

#include "base/messages.h"
#include "plate_fe/solver/fem_pl.h"
#include "report/text/text_records.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

namespace {

constexpr double Mm_to_Cm = 0.1;
/// N/mm² to kN/cm².
constexpr double Stress_to_kN_per_cm2 = 0.1;
constexpr double N_to_kN = 1e-3;
/// A bolt's spring c_f in N/mm, doubled, gives the anchor's stiffness in kN/cm: the solver's anchor spring
/// stands for the bolt between both plates of the splice, of which the model holds one.
constexpr double Bolt_Spring_to_Anchor = 0.02;
/// The bearing radius of a bolt head is half the mean of its across-flats and across-corners widths, cm.
constexpr double Head_Width_to_Radius = 0.05;
/// A bolt preload at or below this is none, N.
constexpr double Smallest_Preload = 0.001;
/// Anchors whose plastic reserve is below this force cannot yield in the model, kN.
constexpr double Smallest_Plastic_Reserve = 0.01;

/// Line-load nodes and lines the model is sized for, and the outline corners.
constexpr int Model_Line_Nodes = 32;
constexpr int Model_Lines = 32;
constexpr int Model_Outline_Points = 64;

/// The strips of every line load across its wall, the solver's line-load mode and the plastic strain factor.
constexpr int Line_Load_Strips = 3;
constexpr int Line_Load_Mode = 2;
constexpr double Plastic_Strain_Limit_Factor = 1.5;
/// With smoothing on, the pressures are smoothed over the moment length itself.
constexpr double Pressure_Smoothing_Share = 1.0;

void Set_Outline(const END_PLATE& ep, FE_MODEL& m)
{
    m.Outline_Kind = ep.Plate_Shape;
    if (ep.Plate_Shape == PLATE_ROUND) {
        m.Radius = 0.5 * Mm_to_Cm * ep.Plate.B;
        m.Outline.clear();
    } else if (ep.Plate_Shape == PLATE_POLYGONAL) {
        const int n = std::clamp(ep.Plate_Outline.Count, 0, Model_Outline_Points);
        m.Outline.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            m.Outline[std::size_t(i)] = {Mm_to_Cm * ep.Plate_Outline.Points[i].X,
                                         Mm_to_Cm * ep.Plate_Outline.Points[i].Y};
        }
    } else {
        m.Outline_Kind = FE_OUTLINE_RECTANGLE;
        m.Outline.clear();
    }
}

void Set_Smoothing(const END_PLATE& ep, FE_MODEL& m)
{
    if (ep.FE_Option_2 == 0) {
        return;
    }
    m.Element_Smoothing = m.Node_Smoothing = 1;
    m.Smoothing_C_w = 0.0;
    m.Smoothing_C_p = Pressure_Smoothing_Share;
    m.Smoothing_C_t = ep.FE_Factor;
    m.Smoothing_Minimum = Mm_to_Cm * ep.FE_Length;
}

void Set_Plastic_Plate(const END_PLATE& ep, FE_MODEL& m)
{
    m.Plastic_Plate = Is_Plastic_Analysis(ep);
    // In fire the plate yields at k_y,θ f_y / γ_M,fi (EN 1993-1-2, 4.2.3.2 and Table 3.1, at the joint temperature),
    // the strength its check uses; the solver's plastic shear and strain utilisations are relative to this limit.
    const double k_y = ep.Design_Situation == SITUATION_FIRE ? ep.Fire_Factor_fy : 1.0;
    const double f_yd = ep.Gamma_Plate_Used > 0.0 ? Calc_Ratio(k_y * ep.Plate.Material.Fy, ep.Gamma_Plate_Used) : 0.0;
    m.Plastic_Limit_Stress = Stress_to_kN_per_cm2 * f_yd * ep.Plate_Utilisation_Factor;
    m.Plastic_Second_Limit = Stress_to_kN_per_cm2 * f_yd * ep.Plate_Strain_Factor;
    m.Edge_Strain_Limit = ep.Max_Edge_Strain;
    m.Smoothing_Factor = 1.0;
    m.Strain_Limit_Factor = Plastic_Strain_Limit_Factor;
}

/// E of the plate in the design situation, N/mm². In fire the plate is a part of the joint and takes k_E,θ at the
/// joint temperature (EN 1993-1-2, Table 3.1 and D.3), as the bedding and the bolt springs of the geometry check do:
/// only when every stiffness of the model is reduced alike do the bolt forces, prying included, stay those of the
/// linear-elastic plate; a plate kept at 210000 N/mm² on softened bolts and bedding loses its prying forces.
double Plate_Modulus_in_Situation(const END_PLATE& ep)
{
    const double k_E = ep.Design_Situation == SITUATION_FIRE ? ep.Fire_Factor_E : 1.0;
    return k_E * ep.Plate.Material.E;
}

void Fill_Model(const END_PLATE& ep, FE_MODEL& m)
{
    Init_FE_Model(m, ep.Bolt_Count, Model_Line_Nodes, Model_Lines, Model_Outline_Points, {});
    m.Analysis_Kind = FE_KIND_END_PLATE;
    Set_Outline(ep, m);
    m.Size_X = Mm_to_Cm * ep.Plate.B;
    m.Size_Y = Mm_to_Cm * ep.Plate.L;
    m.Thickness = Mm_to_Cm * ep.Plate.T;
    m.Modulus = Stress_to_kN_per_cm2 * Plate_Modulus_in_Situation(ep);
    m.Elements_X = ep.Elements_X, m.Elements_Y = ep.Elements_Y;
    m.Max_Elements = FE_Mesh_Element_Limit(ep);
    m.Max_Iterations = ep.Max_Iterations;
    m.Tolerance = ep.Tolerance;
    m.Bedding_Modulus = ep.Bedding_Modulus; // N/mm³ and kN/cm³ are the same number
    Set_Smoothing(ep, m);
    if (ep.Plastic_Bolts != 0) {
        m.Anchor_Overload_Check = ep.Plastic_Bolt_Limit != 0 ? 1 : 0;
        if (ep.Plastic_Bolt_Limit != 0) {
            m.Anchor_Utilisation_Factor = ep.Bolt_Utilisation_Factor;
        }
    }
    Set_Plastic_Plate(ep, m);
    m.Refinement = Line_Load_Strips;
    m.Line_Load_Mode = Line_Load_Mode;
    m.Line_Load_Limit = ep.FE_Value;
}

/// Whether the anchors carry the bolts' preloads.
enum class PRELOADS
{
    With,
    Without,
};

/// One anchor per bolt; false when a plastic bolt has no reserve above its preload.
bool Set_Anchors(const END_PLATE& ep, FE_MODEL& m, PRELOADS preloads)
{
    for (int i = 0; i < ep.Bolt_Count; ++i) {
        const END_PLATE_BOLT& bolt = ep.Bolts[i];
        FE_ANCHOR& a = m.Anchors[std::size_t(i)];
        a.X = Mm_to_Cm * bolt.X, a.Y = Mm_to_Cm * bolt.Y;
        a.Stiffness = Bolt_Spring_to_Anchor * bolt.Spring_Stiffness;
        a.Moment_Restraint = 0.0;
        a.Radius_X = a.Radius_Y = Head_Width_to_Radius * (bolt.Fastener.S + bolt.Fastener.E_corner) / 2.0;
        const double preload = preloads == PRELOADS::With ? bolt.Preload : 0.0;
        a.Preload = N_to_kN * preload;
        if (ep.Plastic_Bolts != 0) {
            // F_t,f = f_t,f · F_t,Rd less the preload the bolt already carries.
            a.Plastic_Force = N_to_kN * ep.Bolt_Utilisation_Factor * bolt.Ft_Rd_Gamma - N_to_kN * preload;
            if (a.Plastic_Force < Smallest_Plastic_Reserve) {
                return false;
            }
        }
    }
    return true;
}

bool Plate_Can_Be_Meshed(const FE_MODEL& m)
{
    constexpr double Smallest_Plate_Size = 0.1; // cm
    return m.Size_X >= Smallest_Plate_Size && m.Size_Y >= Smallest_Plate_Size && m.Thickness >= Smallest_Plate_Size &&
           m.Elements_X >= 1 && m.Elements_Y >= 1;
}

/// A slip resistance is formed with the applied tension of the combination: outside fire (in fire a slip-resistant
/// bolt carries as a bearing-type bolt, EN 1993-1-2 D.1.1) and the FE-only mode, when one bolt is slip-resistant.
/// Whether the bolts are checked does not count: stored FE results are taken again after that switch changes.
bool Forms_Slip_Resistance(const END_PLATE& ep)
{
    if (ep.Design_Situation != SITUATION_PERSISTENT || ep.Check_Mode == CHECK_MODE_FE_ONLY) {
        return false;
    }
    for (int i = 0; i < std::clamp(ep.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        if (ep.Bolts[i].Fastener.Slip_Resistant != 0) {
            return true;
        }
    }
    return false;
}

/// N, M_y or M_z load the plate: without them the bolts carry their preloads alone and no tension is applied.
bool Loads_the_Plate_Externally(const END_PLATE& ep, int combination)
{
    if (combination < 0 || std::size_t(combination) >= ep.Combinations.size()) {
        return false;
    }
    const LOAD_COMBINATION& c = ep.Combinations[std::size_t(combination)];
    return !Is_Negligible_Force(c.N) || !Is_Negligible_Moment(c.M_y) || !Is_Negligible_Moment(c.M_z);
}

/// The end states of each combination's solves, by its index.
std::map<int, FE_START_STATES>& Start_States()
{
    static std::map<int, FE_START_STATES> states;
    return states;
}

/// The model without preloads for the applied tension, quietly built: the same model and line loads as the preloaded
/// solve (the line loads live in the model).
void Prepare_Applied_Tension(const END_PLATE& ep, int combination, FE_COMBINATION_SOLVE& s)
{
    s.Applied.Needed = Forms_Slip_Resistance(ep) && Loads_the_Plate_Externally(ep, combination);
    s.Tension_Solve = s.Applied.Needed && Any_Bolt_Preloaded(ep);
    if (!s.Tension_Solve) {
        return;
    }
    Fill_Model(ep, s.Tension_Model);
    s.Tension_Built = Set_Anchors(ep, s.Tension_Model, PRELOADS::Without) &&
                      Build_FE_Line_Loads(Make_Line_Load_Source(ep, combination), s.Tension_Model, s.Tension_Loads,
                                          nullptr, 0, 0) == LINE_LOADS_BUILT;
    s.Tension_Loads.Combination = 1;
}

/// Solves the combination once more without preloads. In the preloaded model the clamped plates take most of the
/// external load and the bolt force barely rises above the preload; that rise is not the applied tension. The
/// unpreloaded bolt carries the share of the load that reaches it, prying included, which is on the safe side for
/// the slip resistance. It runs before the preloaded solve, so that the files left afterwards are the preloaded
/// ones. Its records are not smoothed: its anchors are read, and after a failure its code and mesh. Returns the
/// solve (its code FE_OK, a failure or the negative abort code; FE_OK when none is needed); a model that could not be
/// built or results that do not hold every bolt set Applied.Failed.
FE_SOLUTION Solve_Applied_Tension(FE_COMBINATION_SOLVE& s, FE_SOLVE_OPTIONS options)
{
    FE_SOLUTION solution;
    if (!s.Tension_Solve) {
        return solution;
    }
    s.Applied.Failed = true;
    if (s.Tension_Built) {
        options.Smooth_Records = false; // its anchors alone are read
        solution = Solve_Plate(s.Tension_Model, s.Tension_Loads, options);
        s.Applied.Failed = solution.Code == FE_OK && int(solution.Anchors.size()) != s.Bolt_Count;
    }
    if (solution.Code != FE_OK || s.Applied.Failed) {
        return solution;
    }
    for (int i = 0; i < s.Bolt_Count; ++i) {
        const FE_ANCHOR_DATA anchor = Get_FE_Anchor_Data(solution, i);
        s.Applied.Forces.push_back(std::max(0.0, -anchor.Force)); // anchor forces are negative in tension
    }
    return solution;
}

/// The applied tension into the bolt values of the analysed combination: 0 where no slip resistance takes it.
void Store_Applied_Tension(END_PLATE& ep, int combination, const APPLIED_TENSION& applied)
{
    const std::span<BOLT_VALUES> values = Combination_Bolt_Values(ep.FE_Results, combination);
    const bool own_force = applied.Forces.size() != values.size(); // no preload: the bolt force is the applied one
    for (std::size_t i = 0; i < values.size(); ++i) {
        BOLT_VALUES& v = values[i];
        v.F_t_Applied = !applied.Needed ? 0.0 : own_force ? v.F_t : applied.Forces[i];
    }
}

/// The first solve of the combination whose load is increased: its solve from no start state, kept until the
/// combination's pass ends. The check with the list after the search has the inputs of the plain check before it, and
/// takes this solve in place of a solve from the trials' end states: the list then shows what it shows without the
/// search (to the bit), and the combination's last solve costs nothing.
struct FIRST_SOLVE
{
    bool Kept = false;
    FE_COMBINATION_SOLVE Solve; ///< its inputs, solution, applied tension and messages
};

FIRST_SOLVE& First_Solve()
{
    static FIRST_SOLVE first;
    return first;
}

/// The kept first solve into the prepared one where both solve the same; false when none such is kept.
bool Take_First_Solve(FE_COMBINATION_SOLVE& s)
{
    const FIRST_SOLVE& first = First_Solve();
    if (!first.Kept || !Same_FE_Solve_Inputs(first.Solve, s)) {
        return false;
    }
    s.Applied = first.Solve.Applied;
    s.Messages = first.Solve.Messages;
    s.Solution = first.Solve.Solution;
    return true;
}

/// Whether the solve is the combination's first one of a joint whose load is increased: a search will repeat it.
bool Is_First_Solve_to_Keep(const END_PLATE& ep, const FE_COMBINATION_SOLVE& s, const FE_START_STATES& starts)
{
    const FIRST_SOLVE& first = First_Solve();
    return ep.Load_Increase != 0 && starts.Kept.empty() && !(first.Kept && first.Solve.Combination == s.Combination);
}

/// Keeps the combination's first solve; an aborted solve is no solution, and working files that could not be written
/// may be written at the next try.
void Keep_First_Solve(const FE_COMBINATION_SOLVE& s)
{
    if (s.Solution.Code < 0 || s.Solution.Code == FE_RESULT_WRITE_FAILED) {
        return;
    }
    FIRST_SOLVE& first = First_Solve();
    first.Solve = s;
    first.Solve.Starts = FE_START_STATES{}; // the combination's own states stay with it alone
    first.Kept = true;
}

void Forget_First_Solve()
{
    First_Solve() = FIRST_SOLVE{};
}

/// The solve of the prepared combination: the combination's kept first solve where it has the same inputs; else taken
/// from the solves ahead where one of the same inputs was made from the same (empty) start states, else made here
/// from the combination's own. A first solve to keep gives its messages once it has ended, as a solve ahead does, so
/// that the repetition that takes it can give them again.
void Solve_at_Its_Turn(const END_PLATE& ep, FE_COMBINATION_SOLVE& s, const POSITION_CONTEXT& position)
{
    if (Take_First_Solve(s)) {
        Report_FE_Solve_Messages(s.Messages);
        return;
    }
    FE_START_STATES& starts = Start_States()[s.Combination];
    const bool keep = Is_First_Solve_to_Keep(ep, s, starts);
    if (starts.Kept.empty() && Take_FE_Solve_Ahead(s)) {
        Report_FE_Solve_Messages(s.Messages);
    } else {
        s.Starts = std::move(starts);
        Solve_FE_Combination(s, FE_Working_Base(position.File_Number), keep);
        if (keep) {
            Report_FE_Solve_Messages(s.Messages);
        }
    }
    starts = std::move(s.Starts);
    if (keep) {
        Keep_First_Solve(s);
    }
}

/// The found solve into the record: 0 analysed, 1 failed, or the negative abort code.
int Take_Solve(END_PLATE& ep, const FE_COMBINATION_SOLVE& s)
{
    const int result = s.Applied.Failed ? FE_NOT_ANALYSED : Take_FE_Results(ep, s.Combination, s.Frame, s.Solution);
    if (result == FE_ANALYSED) {
        Store_Applied_Tension(ep, s.Combination, s.Applied);
    } else if (s.Applied.Failed) {
        Mark_FE_Combination(ep.FE_Results, s.Combination, FE_VALUES_FAILED);
    }
    return result;
}

void Open_Run(const END_PLATE& ep, int combination)
{
    Disable_Messages();
    Reset_FE_Mesh_Layout();
    FE_Progress_Combination_Count = ep.Combination_Count;
    FE_Progress_Combination = combination;
    Install_FE_Progress_Callbacks();
    Open_FE_Progress_Display(ep.Combination_Count, ep.Max_Iterations);
}

} // namespace

bool Any_Bolt_Preloaded(const END_PLATE& ep)
{
    for (int i = 0; i < std::clamp(ep.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        if (ep.Bolts[i].Preload > Smallest_Preload) {
            return true;
        }
    }
    return false;
}

void Forget_FE_Start_States()
{
    Start_States().clear();
    Forget_First_Solve();
}

void Forget_FE_Start_States(int combination)
{
    Start_States().erase(combination);
    if (First_Solve().Kept && First_Solve().Solve.Combination == combination) {
        Forget_First_Solve();
    }
}

int Is_Plastic_Analysis(const END_PLATE& end_plate)
{
    return end_plate.Check_Mode == CHECK_MODE_PLASTIC ? 1 : 0;
}

LINE_LOAD_SOURCE Make_Line_Load_Source(const END_PLATE& ep, int combination)
{
    LINE_LOAD_SOURCE s;
    s.Profile = &ep.Profile;
    s.X_0 = ep.Centroid_On_Plate_X, s.Y_0 = ep.Centroid_On_Plate_Y;
    s.Alpha = ep.Rotation;
    s.Mirror = Is_Profile_Mirrored(ep) ? 1 : 0;
    s.Single_Welds = ep.Weld_Layout == WELD_SINGLE_FILLETS ? 1 : 0;
    std::copy(ep.Single_Weld_A, ep.Single_Weld_A + Single_Weld_Count, s.Weld_Throats);
    s.Cut_Out = ep.Cut_Out;
    s.Cut_Out_Clearance = ep.Cut_Out_Inner_Distance;
    for (int i = 0; i < std::clamp(ep.Cut_Out_Outline.Count, 0, Max_Outline_Corners); ++i) {
        s.Cut_Out_Polygon.push_back({ep.Cut_Out_Outline.Points[i].X, ep.Cut_Out_Outline.Points[i].Y});
    }
    s.Moment_Reduction = ep.Moment_Reduction;
    s.Reduction_Factors[0] = ep.Moment_Reduction_Factor_1;
    s.Reduction_Factors[1] = ep.Moment_Reduction_Factor_2;
    if (combination >= 0 && std::size_t(combination) < ep.Combinations.size()) {
        const LOAD_COMBINATION& c = ep.Combinations[std::size_t(combination)];
        s.N = c.N, s.M_y = c.M_y, s.M_z = c.M_z;
    }
    return s;
}

void Prepare_FE_Combination_Solve(END_PLATE& ep, int combination, std::FILE* output, int detail, int print,
                                  FE_COMBINATION_SOLVE& s)
{
    s.Combination = combination;
    s.Bolt_Count = ep.Bolt_Count;
    // The model in the plate's own axes; the record's plate coordinates come back when the scope ends.
    s.Frame = Find_Plate_Frame(ep);
    const OWN_AXES_SCOPE own_axes(ep, s.Frame);
    Fill_Model(ep, s.Model);
    // A plate that cannot be meshed, a bolt without plastic reserve or a beam that gives no line loads is not
    // analysed; its records say so, so that no check can pass on them.
    s.Solvable = Plate_Can_Be_Meshed(s.Model) && Set_Anchors(ep, s.Model, PRELOADS::With) &&
                 Build_FE_Line_Loads(Make_Line_Load_Source(ep, combination), s.Model, s.Loads, output, detail, print) ==
                     LINE_LOADS_BUILT;
    if (s.Solvable) {
        s.Loads.Combination = 1;
        Prepare_Applied_Tension(ep, combination, s);
    }
}

bool Same_FE_Solve_Inputs(const FE_COMBINATION_SOLVE& a, const FE_COMBINATION_SOLVE& b)
{
    return a.Combination == b.Combination && a.Bolt_Count == b.Bolt_Count && a.Solvable == b.Solvable &&
           a.Model == b.Model && a.Loads == b.Loads && a.Applied.Needed == b.Applied.Needed &&
           a.Tension_Solve == b.Tension_Solve && a.Tension_Built == b.Tension_Built &&
           a.Tension_Model == b.Tension_Model && a.Tension_Loads == b.Tension_Loads;
}

void Solve_FE_Combination(FE_COMBINATION_SOLVE& s, const std::string& file_base, bool defer_messages)
{
    FE_SOLVE_OPTIONS options;
    options.File_Base = file_base;
    options.Starts = &s.Starts;
    options.Deferred_Messages = defer_messages ? &s.Messages : nullptr;
    // A slip resistance without its applied tension is no check: a failed solve without preloads fails the
    // combination as a failed solve with them would.
    s.Solution = Solve_Applied_Tension(s, options);
    if (s.Solution.Code == FE_OK && !s.Applied.Failed) {
        s.Solution = Solve_Plate(s.Model, s.Loads, options);
    } else {
        s.Solution.Sums = FE_RESULT_SUMS{}; // a failed solve without preloads gives the summary nothing
    }
}

int Run_End_Plate_FE_Analysis(int first, int last, END_PLATE& ep, int combination, std::FILE* output, int detail,
                              int print, int* code_out, const POSITION_CONTEXT& position)
{
    if (code_out != nullptr) {
        *code_out = 0;
    }
    if (first != 0) {
        Open_Run(ep, combination);
    }
    FE_COMBINATION_SOLVE solve;
    Prepare_FE_Combination_Solve(ep, combination, output, detail, print, solve);
    int result = FE_NOT_ANALYSED;
    if (solve.Solvable) {
        // The display counts the combination analysed now: the trials of a load-increase search analyse the same
        // combination again and again, and must not count on past the last.
        FE_Progress_Combination = combination;
        Advance_FE_Progress_Combination();
        Solve_at_Its_Turn(ep, solve, position);
        if (code_out != nullptr) {
            *code_out = solve.Solution.Code;
        }
        // The record's plate geometry in the plate's own axes, as the model was built.
        const OWN_AXES_SCOPE own_axes(ep, solve.Frame);
        result = Take_Solve(ep, solve);
    } else {
        Mark_FE_Combination(ep.FE_Results, combination, FE_VALUES_FAILED);
    }
    Delete_FE_Files(position.File_Number);
    if (last != 0) {
        Close_FE_Progress_Display();
    }
    return result;
}
