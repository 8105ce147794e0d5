// The shear-reduced material section and the limit load of the plastic limit-stress method at one shear level.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sections/checks/plo_steps.h"
#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/material_law.h"
#include "sections/strain_plane/section_update.h"
#include "sections/thin_walled/material_section.h"

namespace {

constexpr double kN_per_cm2_to_N_per_mm2 = 10.0;
constexpr double Default_Limit_Strain = 150.0; ///< ‰
constexpr double Per_Mille = 1000.0;
/// A line whose shear utilisation reaches 1 keeps √(1 - 0.9999995²) ≈ 0.1 % of its yield strength, so that the
/// engine never meets a law without strength.
constexpr double Largest_Shear_Share = 0.9999995;
constexpr double kNcm_to_kNm = 0.01;
constexpr double kNcm2_to_kNm2 = 0.0001;
constexpr double Zero_Load_Square = 1e-12;

int Limit_Load_Count = 0;

VIRE_MATERIAL_PARAMS Material_Params(const PLO_MATERIAL& m)
{
    return VIRE_MATERIAL_PARAMS{m.f_yd, m.E, m.eps_u, m.k_h, m.Option_Value};
}

/// The bilinear steel law of a line with the yield strength reduced for its shear utilisation h (von Mises). Where the
/// reduced strength falls below what the hardening alone reaches at the limit strain, the law would have no elastic
/// range; the hardening then shrinks with the strength (k_h stays its share of the reduced strength). False when
/// even that leaves no elastic range (k_h of 1 or more).
bool Reduced_Law(const PLO_MATERIAL& m, double h, MATERIAL_LAW& law)
{
    const double eps_u = m.eps_u > 0.0 ? m.eps_u : Default_Limit_Strain;
    const double f_y = kN_per_cm2_to_N_per_mm2 * m.f_yd;
    const double hardening = m.k_h * f_y * Per_Mille / eps_u;
    const double E = kN_per_cm2_to_N_per_mm2 * m.E;
    const double reduction = std::sqrt(1.0 - h * h);
    return Make_Bilinear_Material_Law(E, reduction * f_y, eps_u, hardening, &law) != 0 ||
           Make_Bilinear_Material_Law(E, reduction * f_y, eps_u, reduction * hardening, &law) != 0;
}

/// The engine's options of the section carry the material's option value.
void Store_Option_Value(XMASQUE_SECTION* section, double value)
{
    STRAIN_PLANE_OPTIONS options{};
    Get_Strain_Plane_Options(section, &options);
    if (value > 0.0) {
        options.flags |= Option_Extra_Stiffness;
    } else {
        options.flags &= ~Option_Extra_Stiffness;
    }
    options.factor = value;
    Set_Strain_Plane_Options(section, &options);
}

} // namespace

XMASQUE_SECTION* Get_VIRE_PLO_TSG_Querschnitt(const PLO_MATERIAL& material, const TSG_RESULT* lines, double lambda)
{
    const VIRE_MATERIAL_PARAMS params = Material_Params(material);
    XMASQUE_SECTION* section = Get_VIRE_Material_Section(&params);
    if (section == nullptr || lines == nullptr)
        return section;
    for (int i = 0; i < lines->Count; ++i) {
        const TSG_LINE_FORCES& row = lines->Rows[static_cast<std::size_t>(i)];
        XMASQUE_STRESS_STRAIN_LINE* line = Find_XMASQUE_Stress_Strain_Line(section, row.Id);
        if (line == nullptr) {
            std::fprintf(stderr, "*** Get_VIRE_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", row.Id);
            continue;
        }
        const double h = std::clamp(lambda * row.U_tau, 0.0, Largest_Shear_Share);
        MATERIAL_LAW law{};
        if (!Reduced_Law(material, h, law)) {
            return nullptr; // no sound law for this shear level: the section cannot be evaluated
        }
        if (Set_XMASQUE_Stress_Strain_Law(section, line, &law) == 0)
            return section;
    }
    Store_Option_Value(section, material.Option_Value);
    return section;
}

int Calc_PLO_Limit_Load(const TSV_FORCES& forces, const PLO_MATERIAL& material, const EQUILIBRIUM_OPTIONS& options,
                        double lambda, bool with_bimoment, const TSG_RESULT* lines, LIMIT_LOAD_RESULT* limit,
                        int search_flags, int* out_flags)
{
    if (limit == nullptr)
        return 0;
    XMASQUE_SECTION* section = Get_VIRE_PLO_TSG_Querschnitt(material, lines, lambda);
    if (section == nullptr)
        return 0;
    ++Limit_Load_Count;
    const FORCE_VECTOR F{forces.N, forces.M_y * kNcm_to_kNm, forces.M_z * kNcm_to_kNm,
                         with_bimoment ? forces.B * kNcm2_to_kNm2 : 0.0};
    int flags = 0;
    if (Dot(F, F) < Zero_Load_Square) {
        *limit = LIMIT_LOAD_RESULT{};
        limit->forces = F;
        limit->load_factor = PLO_Unbounded;
        limit->utilisation = 1.0;
        flags = PLO_Valid | PLO_No_Normal_Part | PLO_Done;
    } else {
        if (Search_Strain_Plane_Limit_Load(section, &F, 1.0, &options, limit, search_flags, material.Search_Target) ==
            0)
            return 0;
        flags = PLO_Valid | PLO_Done;
    }
    if (out_flags != nullptr)
        *out_flags |= flags;
    return 1;
}

int Get_PLO_Limit_Load_Count()
{
    return Limit_Load_Count;
}
