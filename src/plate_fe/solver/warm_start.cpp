// The warm start of the contact iteration: a run begins from the contact state with which an earlier run on the same
// mesh ended, instead of from the soft initial bedding.
//
// The iteration of the ramped bedding raises the bedding from c_0 to c_f over Min_Iterations iterations and cannot end
// before it has reached c_f; most of a cold run's solutions are spent on that ramp. The contact of a combination at
// the end of its iteration (which parts of the plate press on the bedding, which anchors pull) is close to that of a
// combination loaded alike, so a run that starts from it at the full bedding needs a few solutions only. It ends
// where the iteration's tolerance is met, as a cold run does, but on another path: its results differ from the cold
// run's within that tolerance.
//
// The kept end state is scaled to the run's load by the factor of the projection of the run's load vector onto the
// kept one: for a combination of the same kind with a higher or lower load it is the nearest guess. The contact, the
// springs and the anchors follow from the scaled deflections. The plastic plate also starts from the scaled
// displacements and nodal forces, with a plastic step from the first solution on: its steps approach the equilibrium
// from the larger deflections and end nearer to it than a cold run (which climbs from the elastic plate). Taken over
// unscaled, from a higher load, the plastic state makes the plastic iteration swing and run to its limit.
//
// A run is similar to a kept one when their load vectors (loads, preloads and line loads on the nodes) point nearly
// the same way: a combination of another kind (the moment turned round, a tension in place of a compression) presses
// elsewhere, and a start from its contact costs more solutions than the cold start. Without a similar one the run
// starts cold; a warm run that does not converge is run once more cold (Iterate_Warm_or_Cold).

#include "plate_fe/solver/fe_run.h"

#include <cmath>
#include <deque>

namespace {

/// A kept start is taken only when the cosine of the angle between its load vector and the run's is at least this
/// (an angle of 14°). In the first example, whose four combinations turn the moment round and shift it between axial
/// force and moment, a start at a cosine of 0.98 took 3 solutions in place of 8; one at 0.92 took 8 (elastic plate)
/// and 7 (plastic) in place of 8 and 8.
constexpr double MIN_LOAD_SIMILARITY = 0.97;
/// The end states kept: the latest runs of each mesh.
constexpr std::size_t KEPT_STATES = 8;

/// What makes two runs' deflections comparable: the mesh, the plate's outline in it, the model and the kind.
struct MESH_KEY
{
    int Ndx = 0, Ndy = 0;
    double Dx = 0.0, Dy = 0.0;
    int Model_Kind = 0;
    bool Plastic_Plate = false;
    std::vector<double> Element_Fraction;

    bool operator==(const MESH_KEY&) const = default;
};

struct END_STATE
{
    MESH_KEY Key;
    std::vector<double> Load;       ///< node-order load vector of the run
    std::vector<double> Deflection; ///< per node, at the end of the iteration
    std::vector<double> Solution;   ///< node order: the plastic plate's displacements
    NODAL_RESULTS Results;          ///< the plastic plate's nodal forces
};

std::deque<END_STATE>& Kept_States()
{
    static std::deque<END_STATE> states;
    return states;
}

MESH_KEY Key_of(const FE_RUN& run)
{
    return {run.Mesh.Ndx,
            run.Mesh.Ndy,
            run.Mesh.Dx,
            run.Mesh.Dy,
            run.Model.Kind,
            run.Plastic_Plate,
            run.Mesh.Element_Fraction};
}

/// How a run's load vector a lies to a kept one b: the cosine of their angle (0 when one vanishes) and the factor
/// a.b / b.b of the projection of a onto b.
struct LOAD_LIKENESS
{
    double Similarity = 0.0;
    double Factor = 0.0;
};

LOAD_LIKENESS Compare_Loads(const std::vector<double>& a, const std::vector<double>& b)
{
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    }
    if (aa <= 0.0 || bb <= 0.0) {
        return {};
    }
    return {ab / std::sqrt(aa * bb), ab / bb};
}

void Scale(std::vector<double>& v, double factor)
{
    for (double& x : v) {
        x *= factor;
    }
}

/// The kept state, scaled by the factor, as the state from which the run's iteration starts.
void Take_Scaled_State(FE_RUN& run, const END_STATE& state, double factor)
{
    run.Deflection = state.Deflection;
    Scale(run.Deflection, factor);
    if (!run.Plastic_Plate) {
        return;
    }
    run.Solution = state.Solution;
    Scale(run.Solution, factor);
    run.Previous_Solution = run.Solution;
    run.Results = state.Results;
    for (auto* v : {&run.Results.M_x, &run.Results.M_y, &run.Results.M_xy, &run.Results.Q_x, &run.Results.Q_y}) {
        Scale(*v, factor);
    }
}

bool Can_Start_Warm(const FE_RUN& run)
{
    return run.Model.Kind != MODEL_LINEAR && run.Kind.Bedding_Mode == BEDDING_RAMPED && run.Kind.Final_Bedding > 0.0;
}

} // namespace

void Forget_FE_End_States()
{
    Kept_States().clear();
}

bool Start_from_Similar_Run(FE_RUN& run)
{
    if (!Can_Start_Warm(run)) {
        return false;
    }
    const MESH_KEY key = Key_of(run);
    const END_STATE* best = nullptr;
    LOAD_LIKENESS best_likeness{MIN_LOAD_SIMILARITY, 0.0};
    for (const END_STATE& s : Kept_States()) {
        if (s.Key == key && s.Load.size() == run.Load.size()) {
            if (const LOAD_LIKENESS likeness = Compare_Loads(run.Load, s.Load);
                likeness.Similarity >= best_likeness.Similarity) {
                best = &s, best_likeness = likeness;
            }
        }
    }
    if (best == nullptr) {
        return false;
    }
    Take_Scaled_State(run, *best, best_likeness.Factor);
    run.Ramp_Skip = std::max(run.Kind.Min_Iterations, 1);
    run.Iteration = 0; // the contact of the kept deflections at the end of the ramp
    std::fill(run.Spring.begin(), run.Spring.end(), 0.0);
    std::fill(run.Bedding_Load.begin(), run.Bedding_Load.end(), 0.0);
    Update_Bedding_Contact(run);
    run.Bedding = run.New_Bedding;
    return true;
}

void Keep_End_State(const FE_RUN& run)
{
    if (!Can_Start_Warm(run)) {
        return;
    }
    std::deque<END_STATE>& states = Kept_States();
    states.push_front({Key_of(run), run.Load, run.Deflection, run.Solution, run.Results});
    if (states.size() > KEPT_STATES) {
        states.pop_back();
    }
}
