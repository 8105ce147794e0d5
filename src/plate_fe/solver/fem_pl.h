#pragma once
// The plate finite-element solver for one load combination of the end plate.
//
// fem_pl reads the FE model file, meshes the plate into equal rectangular four-node
// plate elements on a compression-only bedding, with tension-only (possibly yielding)
// anchors for the bolts and line loads and stiffeners for the beam's walls, iterates
// until contact and anchors have settled, and returns the results of the combination: the mesh
// and the records of every element, node and anchor. Its files export the same records.
//
// Output files share the base: the model file's whole path less its ".fin":
//   base.net   mesh (text, when the model asks for it)
//   base.ele   12 little-endian doubles per element
//   base.kne   12 doubles per node
//   base.ane   2 doubles per anchor
//   baseb.tmp  the assembled matrix while memory is short (deleted at the end)
// For combination 1 and for the end-plate kind the result files are created anew;
// otherwise the combination's block is appended.

#include "plate_fe/solver/plate_results.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

/// Error codes of a run. 3, 4, 13 and 35 still give every result; the others give none (FE_Writes_Results).
enum FE_ERROR_CODE
{
    FE_ABORTED = -1,
    FE_OK = 0,
    FE_OUT_OF_MEMORY = 1,           ///< " zu wenig Speicher"
    FE_SINGULAR = 2,                ///< " Gleichungssystem singulaer" (also an element error)
    FE_ITERATION_LIMIT_REACHED = 3, ///< " maximale Iterationstiefe erreicht"
    FE_ANCHOR_MOMENT_TOO_HIGH = 4,  ///< " Momentenbelastung fuer Anker zu hoch"
    FE_ANCHOR_OVERLOAD = 11,        ///< " Belastung fuer plastische Berechnung der Anker zu hoch"
    FE_EDGE_STRAIN_TOO_HIGH = 13,   ///< " Randdehnung fuer plastische Berechnung der Stirnplatte zu hoch"
    FE_LOAD_OUTSIDE_PLATE = 21,     ///< " Profil oder Schrauben liegen nicht in der Stirnplatte"
    FE_MODEL_FILE_UNREADABLE = 31,  ///< the model file cannot be opened or read: " Modelldatei nicht lesbar"
    FE_MODEL_FILE_MALFORMED = 32,   ///< a record does not parse, or counts beyond the tables:
                                    ///< " Modelldatei fehlerhaft oder zu gross"
    FE_RESULT_WRITE_FAILED = 33,    ///< a result, mesh or scratch file could not be written:
                                    ///< " die FE-Arbeitsdateien können nicht geschrieben werden"
    FE_NO_ITERATIONS = 34,          ///< the iteration limit of the model is below 1: " keine Iteration zugelassen"
    FE_EQUILIBRIUM_LOST = 35,       ///< bedding and anchors do not balance the load (results still written):
                                    ///< " Gleichgewicht nicht erreicht, Belastung nicht aufnehmbar"
};

/// The result sums of a run (all 0 until the model has been read).
enum FE_SUM_INDEX
{
    SUM_BEDDED_AREA = 0,   ///< cm²
    SUM_LOAD = 1,          ///< total vertical load, kN
    SUM_BEDDING_FORCE = 2, ///< kN
    SUM_ANCHOR_FORCE = 3,  ///< total anchor force less the applied preloads, kN
    SUM_PLANE_SLOPE_X = 4, ///< slope of the plane through the stiffeners (the profile)
    SUM_PLANE_SLOPE_Y = 5,
    SUM_PLANE_CENTRE = 6,       ///< deflection of that plane at the plate centre, cm
    SUM_ANCHOR_UTILISATION = 7, ///< minimum anchor utilisation, -1 when not computed
    SUM_EDGE_STRAIN = 10,       ///< plastic plate: largest edge strain, per mille
    SUM_SHEAR_UTILISATION = 11,
    SUM_PLASTIC_DEPTH = 12,
    FE_SUM_COUNT = 13,
};

using FE_RESULT_SUMS = std::array<double, FE_SUM_COUNT>;

/// What a run found: its code, its sums and its records.
struct FE_RUN_OUTPUT
{
    int Code = FE_OK;
    FE_RESULT_SUMS Sums{};    ///< all 0 unless the code writes results
    int Iterations = 0;       ///< the last iteration the run reached, 0 before the iteration
    FE_PLATE_RESULTS Results; ///< the mesh once built; the element, node and anchor records with the results
};

/// 1 for the codes that end a run with results (and write their files): 0, 3, 4, 13 and 35.
bool FE_Writes_Results(int code);

/// The end state of a converged run (its deflections, of the plastic plate also its displacements and nodal forces,
/// with its load vector); internal to the solver.
struct FE_END_STATE;

/// The end states that the runs of one sequence keep for the runs after them in it, the latest first. A sequence is
/// what must not hang on anything else: the solves of one load combination and the trials of its load-increase
/// search, run one after another. Its owner keeps it for that sequence alone and hands it to one run at a time.
struct FE_START_STATES
{
    std::deque<std::shared_ptr<const FE_END_STATE>> Kept;
};

/// Runs the solver on one model file (combination 1 = the first) and writes its files. Runs may go on side by side on
/// several threads, each with its own model file and start states. A run starts its contact iteration from the end
/// state of an earlier run of its sequence on the same mesh with nearly the same loads, where starts holds one (none
/// is taken or kept without starts); its results then differ from a cold start's within the iteration's tolerance.
FE_RUN_OUTPUT fem_pl(const std::string& name, int combination, FE_START_STATES* starts = nullptr);

/// From this many equations on a run factors by the sparse Cholesky, below by the band Cholesky (25,000 unless set;
/// a value below 1 sets it back).
int Sparse_Cholesky_Equations();
void Set_Sparse_Cholesky_Equations(int equations);
