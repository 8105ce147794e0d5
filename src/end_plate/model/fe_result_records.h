#pragma once
// The FE results that an end-plate record keeps for every mesh node, plate element and bolt over all load
// combinations, and the FE summary of each combination. The FE analysis fills them, the checks add their stresses
// and utilisations, the envelopes, pictures and tables read them.
//
// Storage: the entries (one per node, element or bolt, each with its envelope) are one array per kind, and the
// per-combination values of a kind are one block per combination. The node and element blocks (on the first
// example's mesh about 0.5 MB a combination) are a BLOCK_STORE: only the few last used are in memory, the others in
// a file of the run's working folder, so that 10,000 combinations do not need gigabytes of memory. A span or
// pointer into them stays valid until values of BLOCK_STORE::Resident_Blocks other combinations of the same set
// are asked for. The bolt values (a few hundred bytes a combination) are one array, combination-major.
//
// Units of the value records (the FE model itself works in cm and kN): deflection mm (lifting positive), moments
// kNm/m, shear forces kN/m, pressures and stresses N/mm², strains and utilisations as fractions.

#include "base/block_store.h"

#include <span>
#include <string>
#include <vector>

/// Flag word of a value record.
enum FE_VALUES_FLAG : int
{
    FE_VALUES_EMPTY = 0,
    FE_VALUES_PRESENT = 1,       ///< the analysis of this combination delivered values
    FE_VALUES_FAILED = 3,        ///< the analysis of this combination failed
    FE_VALUES_NOT_CHECKED = 0x4, ///< added: no plate material here in this combination
    FE_VALUES_ABORTED = 9,       ///< the analysis of this combination was aborted
};

/// Values at one mesh node for one combination (or their envelope).
struct FE_NODE_VALUES
{
    double U_z = 0.0;     ///< mm, deflection, lifting positive
    double M_xx = 0.0;    ///< kNm/m
    double M_yy = 0.0;    ///< kNm/m
    double M_xy = 0.0;    ///< kNm/m
    double Q_x = 0.0;     ///< kN/m
    double Q_y = 0.0;     ///< kN/m
    double B_z = 0.0;     ///< N/mm², contact pressure, compression positive
    double Sigma_x = 0.0; ///< N/mm², set by the plate checks
    double Tau = 0.0;     ///< N/mm², set by the plate checks
    double Sigma_v = 0.0; ///< N/mm², equivalent stress, set by the plate checks
    double Sigma_z = 0.0; ///< N/mm², load pressure
    double U_Sigma = 0.0; ///< utilisation from the stresses
    double U_bz = 0.0;    ///< utilisation from the contact pressure
    double U_p = 0.0;     ///< plate utilisation
    double Eps_pl = 0.0;  ///< plastic edge strain
    double U_q_pl = 0.0;  ///< plastic shear utilisation
    double U_pl = 0.0;    ///< plastic cross-section utilisation
    double U_eps = 0.0;   ///< plastic strain utilisation, ε_pl over the edge strain limit
    double M_1 = 0.0;     ///< kNm/m, principal moment (|m_xx + m_yy| + √(4 m_xy² + (m_xx − m_yy)²)) / 2
    double M_2 = 0.0;     ///< kNm/m, principal moment (|m_xx + m_yy| − √(…)) / 2
    double Q_1 = 0.0;     ///< kN/m, √(q_x² + q_y²)
    int Flags = FE_VALUES_EMPTY;
};

/// Values at one plate element for one combination (or their envelope).
struct FE_ELEMENT_VALUES
{
    double U_z = 0.0;
    double M_xx = 0.0;
    double M_yy = 0.0;
    double M_xy = 0.0;
    double Q_x = 0.0;
    double Q_y = 0.0;
    double B_z = 0.0;
    double Sigma_x = 0.0;
    double Tau = 0.0;
    double Sigma_v = 0.0;
    double U_Sigma = 0.0;
    double U_bz = 0.0;
    double U_p = 0.0;
    int Flags = FE_VALUES_EMPTY;
};

/// Values of one bolt for one combination (or their envelope).
struct BOLT_VALUES
{
    double W_t = 0.0;    ///< mm, bolt elongation
    double F_t = 0.0;    ///< kN, bolt force: preload less anchor force
    double Eps_wt = 0.0; ///< %, bolt strain
    double U_wt = 0.0;   ///< utilisation from the strain
    double U_t = 0.0;    ///< utilisation in tension and punching
    double U_vt = 0.0;   ///< utilisation in shear with tension
    double U_b = 0.0;    ///< utilisation in bearing
    double U_s = 0.0;    ///< the bolt's utilisation
    /// kN, the bolt force of the same combination analysed without preloads: the share of the external load that
    /// the bolt carries, prying included, which is the applied tension F_t,Ed of a slip-resistant bolt (EN 1993-1-8
    /// 3.9.2). F_t itself when no bolt is preloaded; 0 when the combination loads the plate by preload alone or no
    /// slip resistance is formed with it (no slip-resistant bolt, the fire situation).
    double F_t_Applied = 0.0;
    int Flags = FE_VALUES_EMPTY;
};

/// One mesh node in mesh order.
struct FE_NODE_RESULT
{
    int Near_Anchor = 0;   ///< an anchor node lies closer than 0.99 element widths in x and y
    int Near_Load = 0;     ///< a load node lies that close
    int Element_Count = 0; ///< plate elements that contain the node
    int No_Plate = 0;
    double X = 0.0, Y = 0.0; ///< cm
    FE_NODE_VALUES Envelope;
};

/// One plate element.
struct FE_ELEMENT_RESULT
{
    int No_Plate = 0;
    int Nodes[4] = {};       ///< 0-based node numbers
    double X = 0.0, Y = 0.0; ///< cm, centre
    FE_ELEMENT_VALUES Envelope;
};

/// One bolt.
struct BOLT_RESULT
{
    double X = 0.0, Y = 0.0; ///< cm
    BOLT_VALUES Envelope;
};

/// Flags of FE_COMBINATION_SUMMARY::Flags.
inline constexpr int FE_SUMMARY_PLASTIC_BOLTS_OVERLOADED = 0x100;
/// The solver's working files could not be written (a full disk): the joint itself was not analysed.
inline constexpr int FE_SUMMARY_WORKING_FILES_FAILED = 0x200;

/// The FE summary of one combination.
struct FE_COMBINATION_SUMMARY
{
    int Iterations = 0;
    double Contact_Area = 0.0; ///< cm²
    double External_Sum = 0.0; ///< kN, sum of the external loads
    double Bedding_Sum = 0.0;  ///< kN, sum of the bedding reactions
    double Bolt_Sum = 0.0;     ///< kN, sum of the bolt (anchor) forces
    double U_z_m = 0.0;        ///< mm, deflection of the rotation plane at the profile centroid
    double Phi_y = 0.0;        ///< degrees
    double Phi_z = 0.0;        ///< degrees
    double U_pl_Min = 0.0;     ///< lower bound of the plastic utilisation
    int Flags = 0;             ///< FE_SUMMARY_PLASTIC_BOLTS_OVERLOADED, FE_SUMMARY_WORKING_FILES_FAILED
    double Accuracy = 0.0;     ///< reached tolerance, fraction
    /// Plastic bolts: the plastic utilisations of the whole bolt group that the bolts' utilisation takes in
    /// (U_pl,min and U_pl,s, 0 where not taken in); the bolt tables print them on a line of their own.
    double Group_U_pl_Min = 0.0, Group_U_pl_s = 0.0;
    /// With FE_SUMMARY_WORKING_FILES_FAILED: the sentence that names the working files' folder and why they could
    /// not be written ("Die FE-Arbeitsdateien in … können nicht geschrieben werden (…)"); empty otherwise.
    std::string Working_Files_Error;
};

/// The FE result part of an end-plate record (or of its snapshot). The value sets hold Value_Combinations blocks
/// of count records each; FE_Combination_Results holds Value_Combinations summaries.
struct END_PLATE_FE_RESULTS
{
    int Result_Mesh_X = 0, Result_Mesh_Y = 0; ///< mesh of the stored results
    int Node_Result_Count = 0;                ///< (n_x + 1)(n_y + 1), 0 without elements
    int Element_Result_Count = 0;             ///< n_x · n_y
    int Bolt_Result_Count = 0;
    int Value_Combinations = 0; ///< combinations the value arrays are laid out for
    std::vector<FE_ELEMENT_RESULT> Element_Results;
    std::vector<FE_NODE_RESULT> Node_Results;
    std::vector<BOLT_RESULT> Bolt_Results;
    BLOCK_STORE<FE_ELEMENT_VALUES> Element_Values; ///< a block per combination
    BLOCK_STORE<FE_NODE_VALUES> Node_Values;       ///< a block per combination
    std::vector<BOLT_VALUES> Bolt_Values;          ///< combination-major
    std::vector<FE_COMBINATION_SUMMARY> FE_Combination_Results;
};

/// Frees every array of the result part and sets its counts and mesh to 0.
void Free_FE_Result_Arrays(END_PLATE_FE_RESULTS& results);
/// Rebuilds the arrays for the stored mesh (Result_Mesh_X, Result_Mesh_Y), combinations and bolts: element entries
/// n_x · n_y, node entries (n_x + 1)(n_y + 1) when there are elements, bolt entries, every value and summary
/// cleared. The old arrays are released first, so the set never exists twice. Negative counts count as 0. When
/// memory runs out the program ends through Abort_Out_of_Memory.
void Alloc_Result_Arrays(END_PLATE_FE_RESULTS& results, int combinations, int bolts);

/// The values of one combination, Node_Result_Count (Element_Result_Count, Bolt_Result_Count) records; empty for a
/// combination outside 0 .. Value_Combinations - 1.
std::span<FE_NODE_VALUES> Combination_Node_Values(END_PLATE_FE_RESULTS& results, int combination);
std::span<const FE_NODE_VALUES> Combination_Node_Values(const END_PLATE_FE_RESULTS& results, int combination);
std::span<FE_ELEMENT_VALUES> Combination_Element_Values(END_PLATE_FE_RESULTS& results, int combination);
std::span<const FE_ELEMENT_VALUES> Combination_Element_Values(const END_PLATE_FE_RESULTS& results, int combination);
std::span<BOLT_VALUES> Combination_Bolt_Values(END_PLATE_FE_RESULTS& results, int combination);
std::span<const BOLT_VALUES> Combination_Bolt_Values(const END_PLATE_FE_RESULTS& results, int combination);

/// One value record; null for an index outside the arrays.
FE_NODE_VALUES* Get_Node_Values(END_PLATE_FE_RESULTS& results, int combination, int node);
FE_ELEMENT_VALUES* Get_Element_Values(END_PLATE_FE_RESULTS& results, int combination, int element);
BOLT_VALUES* Get_Bolt_Values(END_PLATE_FE_RESULTS& results, int combination, int bolt);
const FE_NODE_VALUES* Get_Node_Values(const END_PLATE_FE_RESULTS& results, int combination, int node);
const FE_ELEMENT_VALUES* Get_Element_Values(const END_PLATE_FE_RESULTS& results, int combination, int element);
const BOLT_VALUES* Get_Bolt_Values(const END_PLATE_FE_RESULTS& results, int combination, int bolt);
