// The plastic load factor of the current thin-walled section by the strain-plane engine: forces into the
// section's frame, elastic shear utilisation of the lines, the shear level solved as the fixed point
// λ = f_σ(λ), and the limit state with its neutral axis, forces and line table.

#include <cmath>

#include "sections/checks/plo_steps.h"
#include "sections/checks/section_method_state.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/thin_walled/element_items.h"
#include "sections/thin_walled/element_table.h"
#include "sections/thin_walled/material_section.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

// Calculates the plastic load factor of the current section together with its limit state and an
// optional line table. Calc_PLO_Section moves the forces to the section origin, decides whether
// the bimoment takes part, sets up the engine accordingly and calls Run_Method. That builds the
// element table and the elastic shear flow, has the shear level solved and fills the result from
// the accepted level. The engine's flags, options and factors are shared with other callers, so
// they are saved before the first change and restored before the outcome is examined. Temporary
// tables are released on the same path for success and failure.
constexpr double Default_Accuracy = 0.001;
constexpr double Default_Length = 100.0; ///< cm
/// A member of this length with I_w <= I_T L² / 2400000 has no relevant warping resistance.
constexpr double Warping_Test_Factor = 4.1666666666666667e-7;
// Lower bound for the caller's accuracy; the shear-level solution divides by the tolerance, so it
// must not be zero.
constexpr double Smallest_Tolerance = 1e-6;
constexpr double m_to_cm = 100.0;
constexpr double kNm_to_kNcm = 100.0;
constexpr double kNm2_to_kNcm2 = 10000.0;
// Used just when the bimoment is dropped: the fourth component gets the factor 0, the other three
// keep 1.
constexpr double No_Warping_Factors[Force_Components] = {1.0, 1.0, 1.0, 0.0};
constexpr int No_Split = 0;

// Reads the current section's values, so that section must be set before. It serves callers that
// pass no frame and is the starting point of Calc_PLO_Section_Check_Frame.
PLO_FRAME Principal_Frame()
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    PLO_FRAME f;
    f.Angle = v.alpha;
    f.y_ref = v.y_s;
    f.z_ref = v.z_s;
    f.y_M = v.y_M;
    f.z_M = v.z_M;
    f.Accuracy = Default_Accuracy;
    f.Length = Default_Length;
    return f;
}

/// The engine's global state that the method changes, restored on every way out.
struct ENGINE_STATE
{
    XMASQUE_SECTION* Section = nullptr;
    int Flags = 0;
    STRAIN_PLANE_OPTIONS Options;
    double Factors[Force_Components] = {};
    // Tells "no factors were set" from an array of values, because the former has to be restored
    // as a null pointer.
    bool Factors_Set = false;
    // Must be set whenever the factors are replaced; otherwise Restore_Engine leaves the
    // replacement in force.
    bool Factors_Changed = false;
};

// Has to run before the first Set_Warping, or the changed state would be taken for the original
// one.
ENGINE_STATE Save_Engine(XMASQUE_SECTION* section)
{
    ENGINE_STATE s;
    s.Section = section;
    s.Flags = Get_Strain_Plane_Flags();
    Get_Strain_Plane_Options(section, &s.Options);
    s.Factors_Set = Get_Strain_Plane_Factors(s.Factors) != nullptr;
    return s;
}

void Restore_Engine(const ENGINE_STATE& s)
{
    Set_Strain_Plane_Flags(s.Flags);
    Set_Strain_Plane_Options(s.Section, &s.Options);
    if (s.Factors_Changed)
        Set_Strain_Plane_Factors(s.Factors_Set ? s.Factors : nullptr);
}

/// Switches the warping (bimoment) component of the engine on or off.
void Set_Warping(XMASQUE_SECTION* section, bool on)
{
    // Warping is switched in two places, the options of the section and the engine's flags, and
    // both must agree. Reading them first keeps the other bits as they are.
    STRAIN_PLANE_OPTIONS options{};
    Get_Strain_Plane_Options(section, &options);
    options.flags = on ? options.flags | Option_Group_Strains : options.flags & ~Option_Group_Strains;
    Set_Strain_Plane_Options(section, &options);
    const int flags = Get_Strain_Plane_Flags();
    Set_Strain_Plane_Flags(on ? flags | Strain_Plane_Group_Strains : flags & ~Strain_Plane_Group_Strains);
}

// An explicit request decides first, and No_Bimoment wins if both bits are set. Otherwise the
// section values decide: for a length of 100 cm and I_T = 10 cm⁴ the limit is 10 · 10000 / 2400000
// = 0.0417 cm⁶, and an I_w up to and including it drops the bimoment.
bool Drops_Bimoment(const PLO_FRAME& frame)
{
    if ((frame.Flags & PLO_Frame_No_Bimoment) != 0)
        return true;
    if ((frame.Flags & PLO_Frame_Keep_Bimoment) != 0)
        return false;
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    return v.I_w <= v.I_T * Warping_Test_Factor * frame.Length * frame.Length;
}

/// The forces turned by the frame angle into the section's y-z axes, the moments moved to the section origin.
TSV_FORCES Section_Origin_Forces(const TSV_FORCES& f, const PLO_FRAME& frame)
{
    const double c = std::cos(frame.Angle), s = std::sin(frame.Angle);
    TSV_FORCES t = f;
    t.V_y = f.V_y * c - f.V_z * s;
    t.V_z = f.V_y * s + f.V_z * c;
    // The normal force acts at the reference point, so the move adds its moment: N = 100 kN with
    // z_ref = 2 cm and y_ref = 3 cm adds 200 kNcm to M_y and takes 300 kNcm from M_z. N, B and the
    // torsional moments stay as given.
    t.M_y = f.M_y * c - f.M_z * s + frame.z_ref * f.N;
    t.M_z = f.M_y * s + f.M_z * c - frame.y_ref * f.N;
    return t;
}

/// Limit forces of the engine (kN, kNm, kNm² about the section origin) back in the caller's frame.
void Set_Limit_Forces(const FORCE_VECTOR& F, const PLO_FRAME& frame, TSV_FORCES& out)
{
    // Undoes Section_Origin_Forces in reverse order, first the shift and then the rotation, so the
    // signs of the two functions must be changed together. With N = 100 kN and z_ref = 2 cm, an
    // engine moment of 2 kNm becomes 200 - 200 = 0 about the reference point.
    const double M_y = F.My * kNm_to_kNcm - frame.z_ref * F.N;
    const double M_z = F.N * frame.y_ref + F.Mz * kNm_to_kNcm;
    const double c = std::cos(frame.Angle), s = std::sin(frame.Angle);
    out.N = F.N;
    out.M_y = M_y * c + M_z * s;
    out.M_z = -M_y * s + M_z * c;
    out.B = F.B * kNm2_to_kNcm2;
}

/// The resultants of the limit plane with the warping part, for a search that left the bimoment out.
FORCE_VECTOR Forces_with_Warping(XMASQUE_SECTION* section, const STRAIN_PLANE& plane)
{
    // This runs in the middle of a calculation that has warping switched off, so it keeps its own
    // copy of the engine state and hands it back unchanged; Restore_Engine comes later.
    const int flags = Get_Strain_Plane_Flags();
    STRAIN_PLANE_OPTIONS options{};
    Get_Strain_Plane_Options(section, &options);
    double factors[Force_Components] = {};
    const bool factors_set = Get_Strain_Plane_Factors(factors) != nullptr;
    Set_Warping(section, true);
    // With the factors of the reduced search still active the bimoment component would keep its
    // factor 0.
    Set_Strain_Plane_Factors(nullptr);
    FORCE_VECTOR F{};
    Integrate_Strain_Plane_Forces(section, &plane, 1.0, &F);
    Set_Strain_Plane_Flags(flags);
    Set_Strain_Plane_Options(section, &options);
    Set_Strain_Plane_Factors(factors_set ? factors : nullptr);
    return F;
}

// Row i joins piece i of the element table with row i of the shear result, so both must have the
// same order. Count is set last and stays unchanged when a piece is missing.
bool Fill_Line_Table(const VIRE_ELEMENT_TABLE& elements, const TSG_RESULT& shear, PLO_LINE_TABLE& table)
{
    const int count = shear.Count;
    // Rows only grow. A table reused with 12 rows for a section of 8 lines keeps four old rows at
    // the end, so readers must stop at Count.
    if (static_cast<int>(table.Rows.size()) < count)
        table.Rows.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const VIRE_ELEMENT_ITEM* item = Get_Element_Table_Piece(&elements, i, No_Split, nullptr, nullptr);
        if (item == nullptr)
            return false;
        PLO_LINE_ROW& row = table.Rows[static_cast<std::size_t>(i)];
        row.Id = item->line_id;
        row.Kind = item->line_kind;
        row.Shear = shear.Rows[static_cast<std::size_t>(i)];
        row.Item_Value = item->w;
    }
    table.Count = count;
    return true;
}

/// Step 9 of a result without iteration: shear and normal utilisation combined by the von Mises rule.
double Combined_Utilisation(double f_tau, double f_sigma)
{
    // A factor of zero or less means that no load can be carried and counts as unbounded
    // utilisation.
    const double u_tau = f_tau > 0.0 ? 1.0 / f_tau : PLO_Unbounded;
    double u_sigma = f_sigma > 0.0 ? 1.0 / f_sigma : PLO_Unbounded;
    // For f_τ = 2 and f_σ = 1.25 the utilisations are 0.5 and 0.8, combined √(0.25 + 0.75 · 0.64)
    // = 0.854. Two values below 1 always combine to less than 1; once either reaches 1, the larger
    // one counts alone.
    if (u_tau < 1.0 && u_sigma < 1.0)
        u_sigma = std::sqrt(u_tau * u_tau + (1.0 - u_tau * u_tau) * u_sigma * u_sigma);
    return std::fmax(u_tau, u_sigma);
}

// Working data of one calculation. Elements and Shear are created in Run_Method but released by
// Calc_PLO_Section, which is why Run_Method can return at any point without cleaning up.
struct RUN
{
    const PLO_MATERIAL* Material = nullptr;
    PLO_FRAME Frame;
    TSV_FORCES Forces; ///< in the section's axes about its origin
    EQUILIBRIUM_OPTIONS Options{0.0001, 100};
    bool Drop_Bimoment = false;
    int Search_Flags = 0;
    VIRE_ELEMENT_TABLE* Elements = nullptr;
    TSG_RESULT* Shear = nullptr;
};

// A return of 0 can leave the result partly filled; the caller resets it.
int Run_Method(RUN& run, const TSV_FORCES& given, PLO_RESULT& result, PLO_LINE_TABLE* table)
{
    if (Build_VIRE_Element_Table(&run.Elements, 0) == 0 || run.Elements == nullptr)
        return 0;
    // Must precede the shear calculation, because Fill_Line_Table later pairs the shear rows with
    // this table by index.
    Sort_VIRE_Element_Table(run.Elements);
    const double f_y = run.Material->f_yd;
    if (Calc_TSG_Line_Forces(&run.Forces, run.Elements, f_y, &run.Shear, 0, No_Split) == 0)
        return 0;
    PLO_SHEAR_LEVEL level;
    // The context refers to the material, forces and options held by run instead of copying them,
    // and takes the Shear pointer as it is now, so it can be built only after the shear
    // calculation.
    PLO_LEVEL_CONTEXT context{*run.Material, run.Forces, run.Options, !run.Drop_Bimoment, run.Shear, run.Search_Flags};
    const double tol = std::fmax(run.Frame.Accuracy, Smallest_Tolerance);
    if (Solve_PLO_Shear_Level(context, run.Shear->U_tau_max, tol, (run.Frame.Flags & PLO_Frame_No_Iteration) != 0,
                              level) == 0)
        return 0;
    const bool shear = (level.Flags & PLO_No_Shear) == 0;
    // The solution may accept an earlier evaluation than its last one, so the section is requested
    // again at the accepted level before the axis and forces are taken from it. Without shear f_τ
    // is just a large substitute value (100 / tol), hence the 0.
    XMASQUE_SECTION* section = Get_VIRE_PLO_TSG_Querschnitt(*run.Material, run.Shear, shear ? level.f_tau : 0.0);
    if (section == nullptr)
        return 0;
    result.Flags = level.Flags | PLO_Method | (run.Drop_Bimoment ? PLO_Bimoment_Dropped : 0);
    result.f_tau = level.f_tau;
    result.f_sigma = level.Limit.load_factor;
    // After a converged iteration both factors agree within the tolerance. If the shear limit is
    // reached first, f_σ stays larger and f_τ governs: 1.6 and 2.1 give f_pl = 1.6 and U_pl =
    // 0.625.
    result.f_pl = std::fmin(result.f_tau, result.f_sigma);
    if ((level.Flags & PLO_Not_Iterated) != 0) {
        result.U_pl = Combined_Utilisation(result.f_tau, result.f_sigma);
    } else {
        result.U_pl = result.f_pl > 0.0 ? 1.0 / result.f_pl : PLO_Unbounded;
    }
    // Without normal stresses there is no meaningful plane, and the plane, axis and limit moments
    // keep the values of the reset result.
    if ((result.Flags & PLO_No_Normal_Part) == 0) {
        result.Limit_Plane = To_PLO_Strain_State(level.Limit.plane);
        double axis[3] = {};
        Get_Neutral_Axis_of_Strain_Plane(section, &level.Limit.plane, axis);
        result.Axis_Angle = axis[0];
        result.Axis_y = axis[1] * m_to_cm;
        result.Axis_z = axis[2] * m_to_cm;
        // A search without the bimoment leaves it out of its forces, so they are integrated again
        // with warping; the report derives the warping imbalance from that B.
        const FORCE_VECTOR F = run.Drop_Bimoment ? Forces_with_Warping(section, level.Limit.plane) : level.Limit.forces;
        Set_Limit_Forces(F, run.Frame, result.Limit_Forces);
    }
    if (shear) {
        // Scaled from the forces as given, which are already in the caller's frame; those in
        // run.Forces have been rotated.
        result.Limit_Forces.V_y = given.V_y * result.f_tau;
        result.Limit_Forces.V_z = given.V_z * result.f_tau;
        result.Limit_Forces.T_p = given.T_p * result.f_tau;
        result.Limit_Forces.T_w = given.T_w * result.f_tau;
    }
    if (table != nullptr && !Fill_Line_Table(*run.Elements, *run.Shear, *table))
        return 0;
    return 1;
}

} // namespace

// The table in holder changes hands: it is taken over, or created if there is none, and returned
// only on success. On failure it is deleted and holder stays null, so a caller must not keep
// another pointer to it.
int Calc_PLO_Section(const TSV_FORCES* forces, const PLO_MATERIAL* material, const PLO_FRAME* frame, PLO_RESULT* result,
                     PLO_LINE_TABLE** holder)
{
    PLO_LINE_TABLE* table = nullptr;
    if (holder != nullptr) {
        table = *holder != nullptr ? *holder : new PLO_LINE_TABLE{};
        *holder = nullptr;
    }
    if (result == nullptr) {
        Free_PLO_Line_Table(table);
        return 0;
    }
    *result = PLO_RESULT{};
    // The zeros for a missing material are never used, since the section is then not requested.
    const VIRE_MATERIAL_PARAMS params{
        material != nullptr ? material->f_yd : 0.0, material != nullptr ? material->E : 0.0,
        material != nullptr ? material->eps_u : 0.0, material != nullptr ? material->k_h : 0.0,
        material != nullptr ? material->Option_Value : 0.0};
    XMASQUE_SECTION* section = forces != nullptr && material != nullptr ? Get_VIRE_Material_Section(&params) : nullptr;
    if (section == nullptr) {
        Free_PLO_Line_Table(table);
        return 0;
    }
    RUN run;
    run.Material = material;
    run.Frame = frame != nullptr ? *frame : Principal_Frame();
    run.Forces = Section_Origin_Forces(*forces, run.Frame);
    ENGINE_STATE saved = Save_Engine(section);
    run.Drop_Bimoment = Drops_Bimoment(run.Frame);
    Set_Warping(section, !run.Drop_Bimoment);
    if (run.Drop_Bimoment) {
        // The factors and the marker belong together: Restore_Engine puts the old factors back
        // only if the marker is set.
        Set_Strain_Plane_Factors(No_Warping_Factors);
        saved.Factors_Changed = true;
    } else {
        // The parameter solve balances only N, M_y and M_z: with the bimoment it is skipped.
        run.Search_Flags = Limit_Skip_Parameter;
    }
    // No return may be placed between Save_Engine and Restore_Engine; failure is therefore just
    // noted here and handled after the clean-up.
    const int ok = Run_Method(run, *forces, *result, table);
    Restore_Engine(saved);
    Free_VIRE_Element_Table(run.Elements);
    Free_TSG_Result(run.Shear);
    if (ok == 0) {
        *result = PLO_RESULT{};
        Free_PLO_Line_Table(table);
        return 0;
    }
    if (holder != nullptr)
        *holder = table;
    return 1;
}

// Takes just the three frame bits from the state word. The accuracy from the state replaces the
// default even if it is zero, and Run_Method then raises it to the smallest tolerance. Without a
// state the default frame applies.
int Calc_PLO_Section_Check_Frame(const TSV_FORCES* forces, const PLO_MATERIAL* material,
                                 const SECTION_METHOD_STATE* state, PLO_RESULT* result, PLO_LINE_TABLE** holder)
{
    PLO_FRAME frame = Principal_Frame();
    if (state != nullptr) {
        constexpr int Frame_Bits = PLO_Frame_No_Bimoment | PLO_Frame_No_Iteration | PLO_Frame_Keep_Bimoment;
        frame.Flags = state->State_Word & Frame_Bits;
        frame.Accuracy = state->Block[PLO_Block_Accuracy];
    }
    return Calc_PLO_Section(forces, material, &frame, result, holder);
}

// Counterpart of the new in Calc_PLO_Section; a null table is allowed.
void Free_PLO_Line_Table(PLO_LINE_TABLE* table)
{
    delete table;
}

// Returns the first row with this id, or null with the index -1. The pointer refers into Rows and
// becomes invalid when the table is resized or freed.
const PLO_LINE_ROW* Find_PLO_Line_Row(const PLO_LINE_TABLE* table, int id, int* index)
{
    if (index != nullptr)
        *index = -1;
    if (table == nullptr)
        return nullptr;
    for (int i = 0; i < table->Count && i < static_cast<int>(table->Rows.size()); ++i) {
        if (table->Rows[static_cast<std::size_t>(i)].Id == id) {
            if (index != nullptr)
                *index = i;
            return &table->Rows[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}
