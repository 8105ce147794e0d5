// The warm start of the contact iteration: a run begins from the contact state with which an earlier run of its
// sequence on the same mesh ended, instead of from the soft initial bedding.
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
// The states a run may start from are those of its own sequence (FE_START_STATES: the solves of one load combination
// and the trials of its load-increase search, in their order), never another combination's: a combination's results
// are then those of the joint and that combination alone, whatever was calculated before it or beside it.
//
// The trials of a load search repeat one load at other factors. Where the elastic plate's run lies on the line of two
// kept loads of different size, it starts from the deflections on the line through those two states: the contact
// changes between trials (a bolt or a part of the plate lifts), so the deflections do not grow in proportion to the
// load, and a trial between or beyond two others starts nearer to its end than from one of them scaled (the sixth
// example's search: 2, 2 and 1 solutions in place of 3, 3 and 2).
//
// A run is similar to a kept one when their load vectors (loads, preloads and line loads on the nodes) point nearly
// the same way: a combination of another kind (the moment turned round, a tension in place of a compression) presses
// elsewhere, and a start from its contact costs more solutions than the cold start.
//
// Without a kept state of nearly the same load, the elastic plate starts from its own run on a mesh of half the
// element counts, where a solution costs about a fifteenth (a quarter of the equations, half the band), and that run
// starts so from the mesh halved once more, down to MIN_COARSE_ELEMENTS each way: only the coarsest climbs the bedding
// ramp from the soft initial bedding as a cold run does. The end state of each, interpolated bilinearly onto the
// nodes of the next finer mesh, gives that one the contact at the full bedding, from which it needs one or two
// solutions. A kept state scaled by more than a tenth cost more than that (up to five solutions in the sixth
// example), so it is taken only where the coarse mesh is not: for the plastic plate, whose steps from an
// interpolated plastic state took more solutions than a cold start, and for a mesh too coarse to halve or whose
// halved mesh would take the sparse road. A warm run that does not converge is run once more cold
// (Iterate_Warm_or_Cold); a coarse run that does not converge gives no start.

#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/fem_pl.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {

/// A kept start is taken only when the cosine of the angle between its load vector and the run's is at least this
/// (an angle of 14°). In the first example, whose four combinations turn the moment round and shift it between axial
/// force and moment, a start at a cosine of 0.98 took 3 solutions in place of 8; one at 0.92 took 8 (elastic plate)
/// and 7 (plastic) in place of 8 and 8.
constexpr double MIN_LOAD_SIMILARITY = 0.97;
/// The end states a sequence keeps: its latest runs.
constexpr std::size_t KEPT_STATES = 8;
/// Where the coarse mesh can give the start, a kept state is taken only for a load this near in size: its factor
/// within 1 +- 0.1.
constexpr double NEAR_LOAD_SCALING = 0.1;
/// The coarse mesh has half the run's element counts, and at least this many each way.
constexpr int COARSE_DIVISOR = 2;
constexpr int MIN_COARSE_ELEMENTS = 8;
/// Loads whose cosines differ by no more than this point the same way: among them the start is the kept state of the
/// load nearest in size (its factor nearest to 1). Two combinations that repeat one load with another between took
/// their start from the other by round-off (13 solutions in place of 1).
constexpr double SAME_DIRECTION = 1e-9;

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

} // namespace

struct FE_END_STATE
{
    MESH_KEY Key;
    std::vector<double> Load;       ///< node-order load vector of the run
    std::vector<double> Deflection; ///< per node, at the end of the iteration
    std::vector<double> Solution;   ///< node order: the plastic plate's displacements
    NODAL_RESULTS Results;          ///< the plastic plate's nodal forces
};

namespace {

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

/// Whether a kept state of likeness a is a nearer start than one of likeness b.
bool Is_Nearer(const LOAD_LIKENESS& a, const LOAD_LIKENESS& b)
{
    if (a.Similarity > b.Similarity + SAME_DIRECTION) {
        return true;
    }
    return a.Similarity >= b.Similarity - SAME_DIRECTION && std::fabs(a.Factor - 1.0) < std::fabs(b.Factor - 1.0);
}

void Scale(std::vector<double>& v, double factor)
{
    for (double& x : v) {
        x *= factor;
    }
}

/// The kept state, scaled by the factor, as the state from which the run's iteration starts.
void Take_Scaled_State(FE_RUN& run, const FE_END_STATE& state, double factor)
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

/// The kept state of the run's sequence nearest to the run's load, among those similar to it and scaled by at most the
/// given deviation of its factor from 1; null when there is none.
const FE_END_STATE* Nearest_Kept_State(const FE_RUN& run, double largest_scaling, LOAD_LIKENESS& likeness)
{
    if (run.Starts == nullptr) {
        return nullptr;
    }
    const MESH_KEY key = Key_of(run);
    const FE_END_STATE* best = nullptr;
    for (const std::shared_ptr<const FE_END_STATE>& kept : run.Starts->Kept) {
        const FE_END_STATE& s = *kept;
        if (s.Key != key || s.Load.size() != run.Load.size()) {
            continue;
        }
        const LOAD_LIKENESS l = Compare_Loads(run.Load, s.Load);
        if (l.Similarity >= MIN_LOAD_SIMILARITY && std::fabs(l.Factor - 1.0) <= largest_scaling &&
            (best == nullptr || Is_Nearer(l, likeness))) {
            best = &s, likeness = l;
        }
    }
    return best;
}

/// The contact of the deflections the run holds, at the end of the ramp: the iteration goes on from there.
void Continue_at_Full_Bedding(FE_RUN& run)
{
    run.Ramp_Skip = std::max(run.Kind.Min_Iterations, 1);
    run.Iteration = 0;
    std::fill(run.Spring.begin(), run.Spring.end(), 0.0);
    std::fill(run.Bedding_Load.begin(), run.Bedding_Load.end(), 0.0);
    Update_Bedding_Contact(run);
    run.Bedding = run.New_Bedding;
}

/// Two kept loads on the run's line (the same direction to round-off) count as two points of its deflection only
/// when their sizes differ by at least this share.
constexpr double MIN_SIZE_DIFFERENCE = 1e-3;

bool Is_in_Line(const LOAD_LIKENESS& l)
{
    return l.Similarity >= 1.0 - SAME_DIRECTION && l.Factor > 0.0;
}

/// For the elastic plate, the kept state other than best whose load lies on the run's line, of a size different from
/// best's, and nearest in size to the run's; null when there is none.
const FE_END_STATE* Second_State_in_Line(const FE_RUN& run, const FE_END_STATE& best,
                                         const LOAD_LIKENESS& best_likeness, LOAD_LIKENESS& likeness)
{
    if (run.Plastic_Plate || !Is_in_Line(best_likeness)) {
        return nullptr;
    }
    const MESH_KEY key = Key_of(run);
    const FE_END_STATE* second = nullptr;
    for (const std::shared_ptr<const FE_END_STATE>& kept : run.Starts->Kept) {
        const FE_END_STATE& s = *kept;
        if (&s == &best || s.Key != key || s.Load.size() != run.Load.size()) {
            continue;
        }
        const LOAD_LIKENESS l = Compare_Loads(run.Load, s.Load);
        const bool apart = std::fabs(1.0 / l.Factor - 1.0 / best_likeness.Factor) >= MIN_SIZE_DIFFERENCE;
        if (Is_in_Line(l) && apart &&
            (second == nullptr || std::fabs(l.Factor - 1.0) < std::fabs(likeness.Factor - 1.0))) {
            second = &s, likeness = l;
        }
    }
    return second;
}

/// The deflections at the run's load on the line through two kept states of loads c_a and c_b times the run's:
/// w = w_a + (1 - c_a) / (c_b - c_a) (w_b - w_a). Along a load search the contact changes little between its trials,
/// and the line through two of them starts the next nearer than either scaled alone.
void Take_Interpolated_State(FE_RUN& run, const FE_END_STATE& a, double factor_a, const FE_END_STATE& b,
                             double factor_b)
{
    const double c_a = 1.0 / factor_a, c_b = 1.0 / factor_b;
    const double t = (1.0 - c_a) / (c_b - c_a);
    for (std::size_t n = 0; n < run.Deflection.size(); ++n) {
        run.Deflection[n] = a.Deflection[n] + t * (b.Deflection[n] - a.Deflection[n]);
    }
}

bool Start_from_Similar_Run(FE_RUN& run, double largest_scaling)
{
    LOAD_LIKENESS likeness;
    const FE_END_STATE* best = Nearest_Kept_State(run, largest_scaling, likeness);
    if (best == nullptr) {
        return false;
    }
    LOAD_LIKENESS second_likeness;
    if (const FE_END_STATE* second = Second_State_in_Line(run, *best, likeness, second_likeness); second != nullptr) {
        Take_Interpolated_State(run, *best, likeness.Factor, *second, second_likeness.Factor);
    } else {
        Take_Scaled_State(run, *best, likeness.Factor);
    }
    Continue_at_Full_Bedding(run);
    return true;
}

/// A node of the run in the coarse mesh: the corners of its coarse cell and their bilinear weights.
struct COARSE_POINT
{
    std::array<int, 4> Node;
    std::array<double, 4> Weight;
};

COARSE_POINT Locate(const PLATE_MESH& coarse, double x, double y)
{
    const double u = x / coarse.Dx, v = y / coarse.Dy;
    const int i = std::clamp(int(std::floor(u)), 0, coarse.Ndx - 1);
    const int j = std::clamp(int(std::floor(v)), 0, coarse.Ndy - 1);
    const double s = std::clamp(u - i, 0.0, 1.0), t = std::clamp(v - j, 0.0, 1.0);
    const int first = i * (coarse.Ndy + 1) + j; // the node numbering of Build_Plate_Mesh
    return {{first, first + coarse.Ndy + 1, first + coarse.Ndy + 2, first + 1},
            {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t}};
}

/// The deflections of the coarse run's end interpolated onto the run's nodes.
void Take_Coarse_Deflections(FE_RUN& run, const FE_RUN& coarse)
{
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const COARSE_POINT p = Locate(coarse.Mesh, run.Mesh.X[n], run.Mesh.Y[n]);
        double w = 0.0;
        for (int k = 0; k < 4; ++k) {
            w += p.Weight[k] * coarse.Deflection[std::size_t(p.Node[k])];
        }
        run.Deflection[n] = w;
    }
}

/// The coarse mesh of the run: half its element counts.
std::array<int, 2> Coarse_Counts(const FE_RUN& run)
{
    return {run.Mesh.Ndx / COARSE_DIVISOR, run.Mesh.Ndy / COARSE_DIVISOR};
}

/// The elastic plate on a mesh that halves to at least MIN_COARSE_ELEMENTS each way, and whose coarse mesh lies on the
/// band road (chosen when each thread kept the analysis of one pattern only, which a coarse run on the sparse road
/// would have displaced; the choice of start stays, as the results of the runs rest on it).
bool Can_Start_Coarse(const FE_RUN& run)
{
    const auto [ndx, ndy] = Coarse_Counts(run);
    const long long coarse_equations = (long long)DOFS_PER_NODE * (ndx + 1) * (ndy + 1);
    return Can_Start_Warm(run) && !run.Plastic_Plate && ndx >= MIN_COARSE_ELEMENTS && ndy >= MIN_COARSE_ELEMENTS &&
           coarse_equations < Sparse_Cholesky_Equations();
}

int Start_from_Coarse_Run(FE_RUN& run, bool& started);

/// The iteration of a run on the coarse mesh: itself from its run on a mesh coarser still, where that halves once
/// more (on the six examples' meshes two levels down, whose solutions cost a hundredth).
int Iterate_Coarse_Run(FE_RUN& coarse)
{
    if (Can_Start_Coarse(coarse)) {
        bool started = false;
        if (const int code = Start_from_Coarse_Run(coarse, started); code != FE_OK) {
            return code;
        }
    }
    return Iterate(coarse);
}

/// The run's start from its run on the coarse mesh; started is false when that run could not be made or did not
/// converge. Returns FE_ABORTED when the user stopped it, else FE_OK.
int Start_from_Coarse_Run(FE_RUN& run, bool& started)
{
    started = false;
    FE_RUN coarse;
    const auto [ndx, ndy] = Coarse_Counts(run);
    int code = Prepare_Coarse_Run(run, ndx, ndy, coarse);
    coarse.Start_Only = true;
    if (code == FE_OK) {
        code = Iterate_Coarse_Run(coarse);
    }
    Close_Scratch_File(coarse);
    if (code == FE_ABORTED) {
        return code;
    }
    if (code != FE_OK || coarse.Error != FE_OK) {
        return FE_OK;
    }
    Take_Coarse_Deflections(run, coarse);
    Continue_at_Full_Bedding(run);
    started = true;
    return FE_OK;
}

} // namespace

int Start_Warm(FE_RUN& run, bool& started)
{
    started = false;
    if (!Can_Start_Warm(run)) {
        return FE_OK;
    }
    if (!Can_Start_Coarse(run)) {
        started = Start_from_Similar_Run(run, std::numeric_limits<double>::infinity());
        return FE_OK;
    }
    started = Start_from_Similar_Run(run, NEAR_LOAD_SCALING);
    return started ? FE_OK : Start_from_Coarse_Run(run, started);
}

void Keep_End_State(const FE_RUN& run)
{
    if (run.Starts == nullptr || !Can_Start_Warm(run)) {
        return;
    }
    auto& states = run.Starts->Kept;
    states.push_front(std::make_shared<const FE_END_STATE>(
        FE_END_STATE{Key_of(run), run.Load, run.Deflection, run.Solution, run.Results}));
    if (states.size() > KEPT_STATES) {
        states.pop_back();
    }
}
