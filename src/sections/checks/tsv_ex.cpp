#include "sections/checks/tsv_ex.h"

#include "sections/checks/force_norms.h"
#include "sections/checks/interaction_hull.h"
#include "sections/checks/lp_program.h"
#include "sections/checks/tsv_components.h"
#include "sections/thin_walled/element_table.h"
#include "sections/thin_walled/evaluator_slot.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Largest_Subdivisions = 10;
constexpr int Largest_Norm_Kind = Norm_Kind_N_M2_V2_T;
constexpr double Default_Frame_Length = 100.0; ///< cm
/// Items split into pieces count one line a piece.
constexpr int Split_Pieces = 1;

/// Balanced section components: the normal-stress set and the full set.
constexpr int Normal_Components[] = {Component_N, Component_My, Component_Mz, Component_B};
constexpr int All_Components[] = {Component_N,  Component_Vy, Component_Vz, Component_T,
                                  Component_My, Component_Mz, Component_B,  Component_Tp};

struct NORM_KIND_ENTRY
{
    int Norm_Id;
    const int* Map;
    int Count;
};

constexpr NORM_KIND_ENTRY Norm_Kinds[] = {
    {2, Normal_Components, 4},
    {1, All_Components, 8},
    {3, Normal_Components, 4},
    {4, All_Components, 8},
};

struct TSV_EX_STATE
{
    int Norm_Kind = TSV_EX_Default_Norm_Kind;
    int Subdivisions = TSV_EX_Default_Subdivisions;
    bool Initialised = false;
    bool Success = false;
    const FORCE_NORM* Norm = nullptr;
    INTERACTION_HULL* Hull = nullptr;
    int Dimension = 0;
    int Component_Count = 0;
    const int* Component_Map = nullptr;
};

TSV_EX_STATE State;

void* Create_Thunk(const double* key, void* user_data)
{
    return Create_TSV_EX_Handle(key, user_data);
}

int Evaluate_Thunk(void* handle, void* frame, void* forces, void* yield_pair, void* result, void* holder, void*)
{
    return Evaluate_TSV_EX(static_cast<TSV_EX_HANDLE*>(handle), static_cast<const TSV_FRAME*>(frame),
                           static_cast<const TSV_FORCES*>(forces), static_cast<const double*>(yield_pair),
                           static_cast<TSV_RESULT*>(result), static_cast<TSV_EX_LINE_TABLE**>(holder));
}

void Release_Thunk(void* handle, void* user_data)
{
    Release_TSV_EX_Handle(static_cast<TSV_EX_HANDLE*>(handle), user_data);
}

const VIRE_EVALUATOR_OPS Evaluator_Ops = {Create_Thunk, Evaluate_Thunk, Release_Thunk, nullptr};

void Free_Handle_Parts(TSV_EX_HANDLE* h)
{
    Free_LP_Result(h->Result);
    if (h->Model != nullptr) {
        Delete_LP_Model(h->Model);
    }
    Free_LP_Problem(h->Problem);
    Free_TSV_EX_Line_Set(h->Lines);
    Free_VIRE_Element_Table(h->Element_Table);
    delete h;
}

/// Line i of the set from piece i of the element table, relative to the handle's frame.
void Set_Lines_from_Pieces(TSV_EX_HANDLE& h)
{
    for (int i = 0; i < h.Lines->Count; ++i) {
        int item_index = -1, sub_index = -1;
        const VIRE_ELEMENT_ITEM* piece =
            Get_Element_Table_Piece(h.Element_Table, i, Split_Pieces, &item_index, &sub_index);
        TSV_EX_LINE& L = h.Lines->Lines[static_cast<std::size_t>(i)];
        if (piece == nullptr) {
            continue;
        }
        L.y = piece->y - h.Frame.y_ref;
        L.z = piece->z - h.Frame.z_ref;
        L.y_M = piece->y - h.Frame.y_M;
        L.z_M = piece->z - h.Frame.z_M;
        L.Omega = piece->omega;
        L.t = piece->L > 0.0 ? piece->w / piece->L : piece->t;
        L.b = piece->L;
        L.Alpha = piece->theta - h.Frame.Angle;
        L.Item_Index = item_index;
        L.Sub_Index = sub_index;
        L.Flags = piece->line_kind == Line_Auxiliary ? Line_Weld : 0;
    }
}

/// The given forces turned into the handle's frame.
TSV_FORCES Turn_Forces(const TSV_FORCES& F, const TSV_FRAME& frame, const TSV_FRAME& own)
{
    const double theta = frame.Angle - own.Angle;
    const double c = std::cos(theta), s = std::sin(theta);
    const double dy = frame.y_ref - own.y_ref, dz = frame.z_ref - own.z_ref;
    TSV_FORCES T = F;
    T.V_y = c * F.V_y - s * F.V_z;
    T.V_z = c * F.V_z + s * F.V_y;
    T.M_y = c * F.M_y - s * F.M_z + dz * F.N;
    T.M_z = c * F.M_z + s * F.M_y - dy * F.N;
    return T;
}

double Load_Component(const TSV_FORCES& F, int code)
{
    switch (code) {
    case Component_N:
        return F.N;
    case Component_Vy:
        return F.V_y;
    case Component_Vz:
        return F.V_z;
    case Component_T:
        return F.T_p + F.T_w;
    case Component_My:
        return F.M_y;
    case Component_Mz:
        return F.M_z;
    case Component_B:
        return F.B;
    case Component_Tw:
        return F.T_w;
    case Component_Tp:
        return F.T_p;
    default:
        return 0.0;
    }
}

bool Is_Free_Row(int code, bool no_bimoment, int cell_count)
{
    if (no_bimoment) {
        return code == Component_B || code == Component_Tp;
    }
    return code == Component_Tp && cell_count >= 1;
}

/// Index of the fixed shear utilisation among a line's forces, -1 for norm kinds that balance shear.
int Shear_Utilisation_Index()
{
    switch (State.Norm_Kind) {
    case Norm_Kind_N_M_Ut:
        return 2;
    case Norm_Kind_N_M2_Ut:
        return 3;
    default:
        return -1;
    }
}

double Residual_of(const LP_RESULT& r, int code)
{
    for (int k = 0; k < State.Component_Count; ++k) {
        if (State.Component_Map[k] == code) {
            return r.Sums[static_cast<std::size_t>(k)];
        }
    }
    return 0.0;
}

void Scale_Forces(TSV_FORCES& F, double factor)
{
    F.N *= factor;
    F.V_y *= factor;
    F.V_z *= factor;
    F.T_p *= factor;
    F.M_y *= factor;
    F.M_z *= factor;
    F.T_w *= factor;
    F.B *= factor;
}

/// Value of the line force with this code (in FORCE_NORM order), 0 when the norm lacks it.
double Line_Value(const double* v, int code)
{
    for (int k = 0; k < State.Dimension; ++k) {
        if (static_cast<int>(State.Norm->Component_Flags[k] & LP_FORCE_CODE_MASK) == code) {
            return v[k];
        }
    }
    return 0.0;
}

/// Shear-only norm of a line's solved shear forces (norm kinds 1 and 3).
double Solved_Shear_Utilisation(const TSV_EX_LINE& L, const double* v, double tau_R)
{
    double x[Force_Norm_Max_Dimension] = {};
    for (int k = 0; k < State.Dimension; ++k) {
        const int code = static_cast<int>(State.Norm->Component_Flags[k] & LP_FORCE_CODE_MASK);
        const double capacity = code == Component_Vy   ? L.A_eta * tau_R
                                : code == Component_Vz ? L.A_zeta * tau_R
                                : code == Component_T  ? L.T_p * tau_R
                                                       : 0.0;
        x[k] = capacity != 0.0 ? v[k] / capacity : 0.0;
    }
    return State.Norm->Norm(x, State.Norm->Parameter);
}

void Fill_Line_Row(TSV_EX_LINE_ROW& row, const TSV_EX_LINE& L, const VIRE_ELEMENT_ITEM* item,
                   const TSG_LINE_FORCES& shear, const double* v, double line_utilisation, double f_y)
{
    const double c = std::cos(L.Alpha), s = std::sin(L.Alpha);
    row = TSV_EX_LINE_ROW{};
    row.Id = item != nullptr ? item->line_id : -1;
    row.Kind = item != nullptr && item->line_kind == Line_Auxiliary ? 1 : 0;
    row.Shear = shear;
    row.Item_Value = item != nullptr ? item->w : 0.0;
    row.y = L.y;
    row.z = L.z;
    row.Omega = L.Omega;
    row.t = L.t;
    row.b = L.b;
    row.Sub_Index = L.Sub_Index;
    const double v_M_eta = Line_Value(v, Component_My), v_M_zeta = Line_Value(v, Component_Mz);
    row.N = Line_Value(v, Component_N);
    row.M_y = c * v_M_eta - s * v_M_zeta;
    row.M_z = s * v_M_eta + c * v_M_zeta;
    if (State.Norm_Kind == Norm_Kind_N_M_V_T || State.Norm_Kind == Norm_Kind_N_M2_V2_T) {
        const double v_eta = Line_Value(v, Component_Vy), v_zeta = Line_Value(v, Component_Vz);
        const double tau_R = f_y / std::sqrt(3.0);
        row.Shear.V_y = c * v_eta - s * v_zeta;
        row.Shear.V_z = s * v_eta + c * v_zeta;
        row.Shear.T = Line_Value(v, Component_T);
        row.Shear.U_tau = Solved_Shear_Utilisation(L, v, tau_R);
        row.Shear.Tau_max = f_y * row.Shear.U_tau;
    }
    row.U = line_utilisation;
    const double u2 = row.U * row.U - row.Shear.U_tau * row.Shear.U_tau;
    row.U_sigma = u2 > 0.0 ? std::sqrt(u2) : 0.0;
}

int Fill_Line_Table(const TSV_EX_HANDLE& h, const TSG_RESULT& shear, double f_y, TSV_EX_LINE_TABLE** holder)
{
    TSV_EX_LINE_TABLE* table = Grow_TSV_EX_Line_Table(*holder, h.Lines->Count);
    if (table == nullptr) {
        return 0;
    }
    *holder = table;
    for (int i = 0; i < h.Lines->Count; ++i) {
        const VIRE_ELEMENT_ITEM* item = Get_Element_Table_Piece(h.Element_Table, i, Split_Pieces, nullptr, nullptr);
        const LP_ELEMENT_RESULT& r = h.Result->Elements[static_cast<std::size_t>(i)];
        Fill_Line_Row(table->Rows[static_cast<std::size_t>(i)], h.Lines->Lines[static_cast<std::size_t>(i)], item,
                      shear.Rows[static_cast<std::size_t>(i)], r.Values, r.Line_Utilisation, f_y);
    }
    table->Count = h.Lines->Count;
    return 1;
}

} // namespace

const VIRE_EVALUATOR_OPS* Select_TSV_EX_Method(int norm_kind, int subdivisions)
{
    if (norm_kind < 0 || norm_kind > Largest_Norm_Kind) {
        norm_kind = TSV_EX_Default_Norm_Kind;
    }
    if (subdivisions < 1) {
        subdivisions = TSV_EX_Default_Subdivisions;
    }
    subdivisions = std::min(subdivisions, Largest_Subdivisions);
    if (norm_kind != State.Norm_Kind || subdivisions != State.Subdivisions) {
        // Handles hold programs built on the old hull: release the section's handle before the hull goes.
        Release_VIRE_Evaluator_Handle();
        State.Norm_Kind = norm_kind;
        State.Subdivisions = subdivisions;
        State.Norm = nullptr;
        Free_Interaction_Hull(State.Hull);
        State.Hull = nullptr;
        State.Initialised = State.Success = false;
    }
    return Set_VIRE_Evaluator_Ops(&Evaluator_Ops);
}

int Init_TSV_EX()
{
    if (State.Initialised) {
        return State.Success ? 1 : 0;
    }
    State.Initialised = true;
    Set_LP_Solver_Ops(&Default_LP_Solver_Ops);
    const NORM_KIND_ENTRY& kind = Norm_Kinds[State.Norm_Kind];
    State.Norm = Get_Force_Norm(kind.Norm_Id);
    State.Hull = Build_Interaction_Hull(State.Norm, State.Subdivisions);
    State.Success = State.Hull != nullptr;
    if (State.Success) {
        State.Dimension = State.Norm->Dimension;
        State.Component_Count = kind.Count;
        State.Component_Map = kind.Map;
    }
    return State.Success ? 1 : 0;
}

int Get_TSV_EX_Norm_Kind()
{
    return State.Norm_Kind;
}

const INTERACTION_HULL* Get_TSV_EX_Hull()
{
    return State.Hull;
}

TSV_EX_HANDLE* Create_TSV_EX_Handle(const double*, void*)
{
    if (Init_TSV_EX() == 0) {
        return nullptr;
    }
    const VIRE_SECTION_VALUES& values = Cur_VIRE_Section.values;
    auto* h = new TSV_EX_HANDLE{};
    h->Frame = TSV_FRAME{0, 0.0, values.y_s, values.z_s, values.y_M, values.z_M, Default_Frame_Length, 0.0};
    if (Build_VIRE_Element_Table(&h->Element_Table, 0) == 0 || h->Element_Table == nullptr) {
        Free_Handle_Parts(h);
        return nullptr;
    }
    Sort_VIRE_Element_Table(h->Element_Table);
    const int count = Count_Element_Table_Pieces(h->Element_Table, Split_Pieces);
    h->Lines = New_TSV_EX_Line_Set(count, State.Dimension, State.Component_Count, State.Component_Map,
                                   State.Norm->Component_Flags);
    if (h->Lines == nullptr || count < 1) {
        Free_Handle_Parts(h);
        return nullptr;
    }
    Set_Lines_from_Pieces(*h);
    Calc_TSV_EX_Line_Capacities(h->Lines);
    // Coefficients and scales at unit yield strength: f_y enters only at each solve.
    h->Problem = New_TSV_EX_Problem(h->Lines, State.Hull, 1.0);
    h->Model = h->Problem != nullptr ? Build_LP_Model(h->Problem) : nullptr;
    h->Result = h->Model != nullptr ? New_LP_Result(h->Problem) : nullptr;
    if (h->Result == nullptr) {
        Free_Handle_Parts(h);
        return nullptr;
    }
    return h;
}

void Release_TSV_EX_Handle(TSV_EX_HANDLE* handle, void*)
{
    if (handle != nullptr) {
        Free_Handle_Parts(handle);
    }
}

int Evaluate_TSV_EX(TSV_EX_HANDLE* h, const TSV_FRAME* frame, const TSV_FORCES* forces, const double* yield_pair,
                    TSV_RESULT* result, TSV_EX_LINE_TABLE** holder)
{
    if (h == nullptr || frame == nullptr || forces == nullptr || yield_pair == nullptr || result == nullptr ||
        Init_TSV_EX() == 0) {
        return 0;
    }
    if (h->Lines == nullptr || h->Problem == nullptr || h->Model == nullptr || h->Element_Table == nullptr ||
        h->Result == nullptr) {
        return 0;
    }
    const double f_y = Design_Yield_Strength(yield_pair);
    const TSV_FORCES turned = Turn_Forces(*forces, *frame, h->Frame);
    const bool no_bimoment = (frame->Flags & Frame_No_Bimoment) != 0;
    std::vector<double> load(static_cast<std::size_t>(State.Component_Count));
    std::vector<int> free_rows(static_cast<std::size_t>(State.Component_Count));
    for (int r = 0; r < State.Component_Count; ++r) {
        const int code = State.Component_Map[r];
        load[static_cast<std::size_t>(r)] = Load_Component(turned, code);
        free_rows[static_cast<std::size_t>(r)] = Is_Free_Row(code, no_bimoment, h->Element_Table->cell_count) ? 1 : 0;
    }
    Clear_LP_Result(h->Result);
    TSG_RESULT* shear = nullptr;
    const int shear_ok = Calc_TSG_Line_Forces(&turned, h->Element_Table, f_y, &shear, 0, Split_Pieces);
    int ok = 0;
    if (shear_ok != 0) {
        const int ut = Shear_Utilisation_Index();
        for (int i = 0; ut >= 0 && i < h->Lines->Count; ++i) {
            h->Result->Elements[static_cast<std::size_t>(i)].Values[ut] =
                shear->Rows[static_cast<std::size_t>(i)].U_tau;
        }
        *result = TSV_RESULT{};
        result->U_pl = -1.0;
        result->Turned_Forces = turned;
        ok = Resolve_LP_Model(h->Model, load.data(), free_rows.data(), f_y, h->Result);
    }
    if (ok != 0) {
        result->Flags = TSV_Result_Valid | TSV_Result_Entered | TSV_Result_Done;
        if (no_bimoment) {
            result->Flags |= TSV_Result_No_Bimoment;
        }
        result->f_pl = h->Result->Smallest_Line_Load_Factor;
        result->U_pl = h->Result->Largest_Line_Utilisation;
        result->Limit_Forces = *forces;
        if (no_bimoment) {
            result->Limit_Forces.B += Residual_of(*h->Result, Component_B);
        }
        Scale_Forces(result->Limit_Forces, result->f_pl);
        if (holder != nullptr) {
            ok = Fill_Line_Table(*h, *shear, f_y, holder);
        }
    }
    Free_TSG_Result(shear);
    return ok;
}

int Calc_TSV_EX_Section(const TSV_FORCES* forces, const double* yield_pair, const TSV_FRAME* frame, TSV_RESULT* result,
                        TSV_EX_LINE_TABLE** holder)
{
    if (result == nullptr) {
        return 0;
    }
    *result = TSV_RESULT{};
    result->U_pl = -1.0;
    if (forces == nullptr || yield_pair == nullptr) {
        return 0;
    }
    return Call_TSV_EX_Evaluator(forces, yield_pair, frame, result, holder);
}
