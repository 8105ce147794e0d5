#pragma once
// Extended method of partial internal forces: the plastic load factor f_pl of the current thin-walled section
// for a vector of section forces, by the linear program of the plastic load factor. Every line piece carries
// normalised partial internal forces inside its interaction hull; the shear stresses come from the elastic shear
// flow and enter each line as a given shear utilisation that grows with the load (norm kinds 0 and 2). The method
// is the evaluator of the thin-walled section: its handle holds the lines and the built program of one section
// and one f_y, and every evaluation only re-solves it. Units cm, kN, kNcm, kNcm2, kN/cm2.

#include "sections/checks/tsg_line_forces.h"
#include "sections/checks/tsv_forces.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct VIRE_EVALUATOR_OPS;
struct VIRE_ELEMENT_TABLE;
struct LP_PROBLEM;
struct LP_MODEL;
struct LP_RESULT;
struct INTERACTION_HULL;

/// Norm kinds: which partial forces a line carries and which section components are balanced.
enum TSV_EX_NORM_KIND : int
{
    Norm_Kind_N_M_Ut = 0,    ///< N, Mzeta, Ut; balances N, My, Mz, B
    Norm_Kind_N_M_V_T = 1,   ///< N, Mzeta, Veta, T; balances all eight
    Norm_Kind_N_M2_Ut = 2,   ///< N, Meta, Mzeta, Ut; balances N, My, Mz, B
    Norm_Kind_N_M2_V2_T = 3, ///< N, Meta, Mzeta, Veta, Vzeta, T; balances all eight
};

/// The setting of this system: norm kind 0 with three subdivisions of the hull.
constexpr int TSV_EX_Default_Norm_Kind = Norm_Kind_N_M_Ut;
constexpr int TSV_EX_Default_Subdivisions = 3;

/// Bits of TSV_EX_LINE::Flags.
enum TSV_EX_LINE_FLAG : int
{
    Line_Weld = 0x1,     ///< no normal-stress capacity
    Line_No_Shear = 0x2, ///< no shear capacity
};

/// One line piece of the section, with its plastic capacities at unit yield strength.
struct TSV_EX_LINE
{
    int Flags;
    double y, z;     ///< centre relative to the centroid
    double y_M, z_M; ///< centre relative to the shear centre
    double Omega;    ///< warping ordinate, cm2
    double t, b;     ///< thickness and width
    double Alpha;    ///< angle of the line
    double A, W_eta, W_zeta, A_eta, A_zeta, T_p;
    int Item_Index; ///< -1 preset
    int Sub_Index;  ///< -1 when the item is not split
};

struct TSV_EX_LINE_SET
{
    int Count;
    int Dimension;
    int Component_Count;
    const int* Component_Map;
    const std::uint32_t* Component_Flags;
    std::vector<TSV_EX_LINE> Lines;
};

/// A result line for the texts.
struct TSV_EX_LINE_ROW
{
    int Id;
    int Kind; ///< 1 weld
    TSG_LINE_FORCES Shear;
    double y, z, Omega, t, b;
    double N, M_y, M_z; ///< at the real load
    double U_sigma;
    double U;
    double Item_Value; ///< the element-table item's weight
    int Sub_Index;
};

struct TSV_EX_LINE_TABLE
{
    std::vector<TSV_EX_LINE_ROW> Rows;
    int Count;
    int Capacity;
};

struct TSV_EX_HANDLE
{
    VIRE_ELEMENT_TABLE* Element_Table;
    TSV_EX_LINE_SET* Lines;
    LP_PROBLEM* Problem;
    LP_MODEL* Model;
    LP_RESULT* Result;
    TSV_FRAME Frame;
};

/// Chooses the norm kind (outside 0..3: 0) and subdivisions (1..10, below 1: 3) and installs the method's
/// evaluator ops; returns the previous ops.
const VIRE_EVALUATOR_OPS* Select_TSV_EX_Method(int norm_kind, int subdivisions);
/// Installs the lp_solve operations and builds the hull of the setting, once per setting. 1 usable.
int Init_TSV_EX();
int Get_TSV_EX_Norm_Kind();
const INTERACTION_HULL* Get_TSV_EX_Hull();

TSV_EX_HANDLE* Create_TSV_EX_Handle(const double* key, void* user_data);
int Evaluate_TSV_EX(TSV_EX_HANDLE* handle, const TSV_FRAME* frame, const TSV_FORCES* forces, const double* yield_pair,
                    TSV_RESULT* result, TSV_EX_LINE_TABLE** holder);
void Release_TSV_EX_Handle(TSV_EX_HANDLE* handle, void* user_data);

/// Zeroes the result (U_pl = -1) and evaluates through the evaluator entry. 1 ok.
int Calc_TSV_EX_Section(const TSV_FORCES* forces, const double* yield_pair, const TSV_FRAME* frame, TSV_RESULT* result,
                        TSV_EX_LINE_TABLE** holder);
struct SECTION_METHOD_STATE;
/// The same in the section's principal frame (angle, centroid, shear centre, length 100 cm), with the frame flags
/// (TSV_FRAME_FLAG) from the low bits of the method state word.
int Calc_TSV_EX_Section_Principal(const TSV_FORCES* forces, const double* yield_pair, const SECTION_METHOD_STATE* state,
                                  TSV_RESULT* result, TSV_EX_LINE_TABLE** holder);
/// The evaluator entry of the methods of partial internal forces: the handle of the current section for f_y,
/// the default frame (principal angle, centroid, shear centre, length 100) when none is given, and the warping
/// test I_T L^2 / 2400000 >= I_w that drops the bimoment equilibrium. 0 without a handle.
int Call_TSV_EX_Evaluator(const TSV_FORCES* forces, const double* yield_pair, const TSV_FRAME* frame,
                          TSV_RESULT* result, TSV_EX_LINE_TABLE** holder);

// Lines and the program.
TSV_EX_LINE_SET* New_TSV_EX_Line_Set(int count, int d, int n, const int* component_map,
                                     const std::uint32_t* component_flags);
void Free_TSV_EX_Line_Set(TSV_EX_LINE_SET* set);
void Calc_TSV_EX_Line_Capacity(TSV_EX_LINE* line);
void Calc_TSV_EX_Line_Capacities(TSV_EX_LINE_SET* set);
LP_PROBLEM* New_TSV_EX_Problem(TSV_EX_LINE_SET* set, const INTERACTION_HULL* hull, double f_y);
/// Matrix (n x d) and scales of one line. Returns 1.
int Fill_TSV_EX_Element(const TSV_EX_LINE* line, int n, int d, const int* component_map,
                        const std::uint32_t* component_flags, double f_y, double* matrix, double* scales);

// Result lines.
TSV_EX_LINE_TABLE* Grow_TSV_EX_Line_Table(TSV_EX_LINE_TABLE* table, int count);
void Free_TSV_EX_Line_Table(TSV_EX_LINE_TABLE* table);
TSV_EX_LINE_ROW* Find_TSV_EX_Line_Row(TSV_EX_LINE_TABLE* table, int line_id, int* index);

/// The result texts (forces in kN, kNcm, kNcm2). 1, or 0 without file or result.
int Write_TSV_EX_Result(std::FILE* file, const char* prefix, const TSV_FORCES* forces, const TSV_RESULT* result,
                        const TSV_EX_LINE_TABLE* table);
/// Lists the lines of the current section (centre, warping ordinate, t, b, angle). 1 ok, 0 when not evaluated.
int Write_TSV_EX_Line_Geometry(std::FILE* file, const char* prefix);

struct SECTION_REQUEST;
struct SECTION_METHOD_STATE;
/// 1 when the extended mode holds and the section is an editor section or of a shape class other than flat and
/// round bar (library profiles: the class of the name behind its four leading characters).
int Is_TSV_EX_Applicable(const SECTION_REQUEST* request, const SECTION_METHOD_STATE* state, const char* name);
/// 5 when the extended method applies (method block floats 0 and 1 set to 1, state word (option & 0xFFFFF) |
/// 0x1000000), else 2; without the extended mode or a record 2 at once and the block untouched.
int Prepare_TSV_EX_Method(const int* option_word, const SECTION_REQUEST* request, SECTION_METHOD_STATE* state,
                          const char* name);
