#pragma once
// Plastic limit stresses of the current thin-walled section by the strain-plane engine: the normal stresses are
// carried by the section's material model (one bilinear steel law per line), the shear stresses come from the
// elastic shear flow and reduce each line's yield strength by the von Mises rule, (f_y,red / f_y)² + U_τ² = 1
// (EN 1993-1-1, 6.2.8). Because that reduction grows with the load, the load factor is the fixed point
// λ = f_σ(λ): the shear level at which the shear-reduced section reaches its limit strains exactly at λ times the
// loads. Units: cm, kN, kNcm, kNcm², kN/cm² in the records; the engine works in m, kN, kNm, kNm², kN/m² and ‰.

#include <cstdio>
#include <vector>

#include "sections/checks/tsg_line_forces.h"
#include "sections/checks/tsv_forces.h"

struct DWQBTRI;
struct DWQBTRI_NODE;
struct XMASQUE_SECTION;
struct XMASQUE_GROUP;
struct SECTION_REQUEST;
struct SECTION_METHOD_STATE;

/// Material of the method.
struct PLO_MATERIAL
{
    double f_yk = 0.0;          ///< characteristic yield strength, kN/cm² (not read by the method)
    double f_yd = 0.0;          ///< design yield strength, kN/cm²: the strength the section carries
    double E = 0.0;             ///< kN/cm²
    double eps_u = 0.0;         ///< limit strain, ‰; not positive means 150
    double k_h = 0.0;           ///< hardening: slope k·f_y/ε_u beyond the yield strain
    double Option_Value = 0.0;  ///< extra stiffness of the engine beyond the limit strains; not positive: none
    double Search_Target = 1.0; ///< the utilisation of the limit strains that the limit search reaches
};

/// Bits of PLO_FRAME::Flags.
enum PLO_FRAME_FLAG : int
{
    PLO_Frame_No_Bimoment = 0x1,   ///< drop the bimoment equilibrium
    PLO_Frame_No_Iteration = 0x2,  ///< do not iterate the shear utilisation
    PLO_Frame_Keep_Bimoment = 0x4, ///< keep the bimoment equilibrium even with little warping resistance
};

/// The frame in which the forces are given.
struct PLO_FRAME
{
    int Flags = 0;                   ///< PLO_FRAME_FLAG
    double Angle = 0.0;              ///< angle of the y axis, rad
    double y_ref = 0.0, z_ref = 0.0; ///< the point about which the moments are given, cm
    double y_M = 0.0, z_M = 0.0;     ///< shear centre, cm
    double Accuracy = 0.001;         ///< tolerance of the shear iteration
    double Length = 100.0;           ///< member length of the warping test, cm
};

/// Bits of PLO_RESULT::Flags.
enum PLO_RESULT_FLAG : int
{
    PLO_Done = 0x1,
    PLO_Method = 0x10,              ///< a result of this method
    PLO_No_Normal_Part = 0x1000,    ///< N, M_y, M_z and B zero, or f_σ at shear level 0 above 100/accuracy
    PLO_No_Shear = 0x2000,          ///< the largest U_τ of the lines below accuracy/100
    PLO_Bimoment_Dropped = 0x10000, ///< the bimoment equilibrium was dropped
    PLO_Not_Iterated = 0x20000,     ///< the shear utilisation was not iterated
    PLO_Valid = 0x1000000,          ///< a load factor is present
};

/// The limit strain state as the strain-plane engine gives it: ε = ε_0 + κ (y cos α + z sin α) + ω·(warping),
/// strains in ‰, lengths in m.
struct PLO_STRAIN_STATE
{
    double alpha = 0.0;
    double eps0 = 0.0;
    double kappa = 0.0;
    double omega = 0.0;
};

/// Result of the method.
struct PLO_RESULT
{
    int Flags = 0;
    double f_tau = 0.0;                ///< f_τ,pl: load factor of the shear stresses
    double f_sigma = 0.0;              ///< f_σ,pl: load factor of the normal stresses
    double f_pl = 0.0;                 ///< min(f_τ,pl, f_σ,pl)
    double U_pl = -1.0;                ///< -1 until computed; 1000000 when no load factor can be found
    PLO_STRAIN_STATE Limit_Plane;      ///< limit strain state
    double Axis_Angle = 0.0;           ///< neutral axis of the limit strains, rad
    double Axis_y = 0.0, Axis_z = 0.0; ///< a point of it, cm
    TSV_FORCES Limit_Forces;           ///< forces of the limit state in the caller's frame
};

/// One line piece of the result.
struct PLO_LINE_ROW
{
    int Id = 0;
    int Kind = 0; ///< 1 weld
    TSG_LINE_FORCES Shear;
    double Item_Value = 0.0; ///< the element-table item's weight (area, cm²)
};

struct PLO_LINE_TABLE
{
    std::vector<PLO_LINE_ROW> Rows;
    int Count = 0;
};

/// A weld line of the element table.
inline constexpr int PLO_Line_Kind_Weld = 1;
/// Load factor and utilisation that cannot be bounded.
inline constexpr double PLO_Unbounded = 1000000.0;

/// The plastic load factor of the current section for the forces. frame null: the principal frame (flags 0,
/// principal angle, centroid, shear centre, accuracy 0.001, length 100). The holder's old table is taken over;
/// a successful run refills it and stores it back, a failed one frees it. 1 ok; 0 with the result zeroed
/// (U_pl = -1, flags 0).
int Calc_PLO_Section(const TSV_FORCES* forces, const PLO_MATERIAL* material, const PLO_FRAME* frame, PLO_RESULT* result,
                     PLO_LINE_TABLE** holder);
/// The same in the principal frame with the frame flags and the accuracy of the method state (block value 2).
int Calc_PLO_Section_Check_Frame(const TSV_FORCES* forces, const PLO_MATERIAL* material,
                                 const SECTION_METHOD_STATE* state, PLO_RESULT* result, PLO_LINE_TABLE** holder);

/// The material section of the current section with every listed line's yield strength reduced to
/// √(1 - h²)·f_y, h = λ·U_τ clamped to 0 … 0.9999995; without a line list the unreduced section. Null when the
/// section has no material model.
XMASQUE_SECTION* Get_VIRE_PLO_TSG_Querschnitt(const PLO_MATERIAL& material, const TSG_RESULT* lines, double lambda);

/// Number of limit-load evaluations since the start of the program.
int Get_PLO_Limit_Load_Count();

/// Strain (‰) and {σ, τ, σ_v} (kN/cm²) at a node of the triangulated outline in the limit state. 1 ok; on
/// failure both outputs are zeroed.
int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQBTRI_NODE* node, XMASQUE_SECTION* section,
                                                    const XMASQUE_GROUP* group, const PLO_RESULT* result,
                                                    const PLO_LINE_TABLE* table, double* strain, double stresses[3]);
/// The same with the cached material section and the node's group.
int Calc_PLO_Node_Result(const DWQBTRI_NODE* node, const PLO_RESULT* result, const PLO_LINE_TABLE* table,
                         double* strain, double stresses[3]);
/// Extremes of ε and of {σ, τ, σ_v} over all nodes, over the nodes of one line, or over the nodes of one packed
/// line position. 1 when every node succeeded; a failing node is reported on standard output and left out.
int Calc_VIRE_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQBTRI* triangulation, const PLO_RESULT* result,
                                                           const PLO_LINE_TABLE* table, double* eps_min,
                                                           double* eps_max, double minimum[3], double maximum[3]);
int Calc_VIRE_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQBTRI* triangulation, int line_id,
                                                              const PLO_RESULT* result, const PLO_LINE_TABLE* table,
                                                              double* eps_min, double* eps_max, double minimum[3],
                                                              double maximum[3]);
int Calc_PLO_Node_Group_MinMax(const DWQBTRI* triangulation, int group, const PLO_RESULT* result,
                               const PLO_LINE_TABLE* table, double* eps_min, double* eps_max, double minimum[3],
                               double maximum[3]);

/// The report texts. 1, or 0 without file or result.
int Write_PLO_Result(std::FILE* file, const char* prefix, const TSV_FORCES* forces, const PLO_RESULT* result,
                     const PLO_LINE_TABLE* table);

/// Defaults of the check: accuracy of the shear iteration, hardening factor and target utilisation of the
/// limit strains (the limit strain itself comes from Stress_Check_PLO_Parameter, 150 ‰).
inline constexpr double PLO_Default_Accuracy = 0.001;
inline constexpr double PLO_Default_Limit_Strain = 150.0;
inline constexpr double PLO_Default_Hardening = 0.001;
inline constexpr double PLO_Default_Search_Target = 1.0;

/// The option word (its low bits become the frame flags) and the four option values of the check.
struct PLO_CHECK_OPTIONS
{
    int Word = 0;
    double Accuracy = PLO_Default_Accuracy;
    double eps_u = PLO_Default_Limit_Strain;
    double k_h = PLO_Default_Hardening;
    double Search_Target = PLO_Default_Search_Target;
};
/// Method block values that Set_PLO_Check_Options writes.
enum PLO_BLOCK_SLOT : int
{
    PLO_Block_Accuracy = 2,
    PLO_Block_eps_u = 3,
    PLO_Block_k_h = 4,
    PLO_Block_Search_Target = 5,
};
/// 1 when the extended mode holds and the section is an editor section or of a shape class other than flat and
/// round bar.
int Is_PLO_Applicable(const SECTION_REQUEST* request, const char* name);
/// 4 and the method block (1, 1 and the four option values) with the state word (option word & 0xFFFFF) |
/// 0x1000000 when the method applies, else 2 and the state untouched. options null: the defaults.
int Set_PLO_Check_Options(const PLO_CHECK_OPTIONS* options, const SECTION_REQUEST* request, SECTION_METHOD_STATE* state,
                          const char* name);

void Free_PLO_Line_Table(PLO_LINE_TABLE* table);

/// What the main check keeps of the method for the report of the stress check: the result, its line table and
/// the forces it was computed for.
struct LIMIT_STRESS_RESULT
{
    PLO_RESULT Result;
    PLO_LINE_TABLE* Table = nullptr;
    TSV_FORCES Forces;
};
/// Frees the kept record with its table (null is ignored).
void Free_Limit_Stress_Result(LIMIT_STRESS_RESULT* kept);
/// The texts of the stress check on the kept result: with detail >= 2 the neutral axis and the limit strains and
/// stresses of the section (N/mm²), with detail > 0 the load factors and the verdict U_pl <= 1.
void Write_PLO_Check_Texts(std::FILE* file, int detail, const LIMIT_STRESS_RESULT& kept);
/// The row with that line id and its index, or null (index -1).
const PLO_LINE_ROW* Find_PLO_Line_Row(const PLO_LINE_TABLE* table, int id, int* index);
