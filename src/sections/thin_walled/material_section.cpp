/*
 * Keeps two material sections of the outline model, one for the default steel law and one for the
 * last requested parameters, and builds them on demand. A build walks the result tree to add the
 * lines to a new engine section, corrects the groups' own strains and then updates the section.
 * The getters hand out the stored pointer until the parameters change or the slots are freed.
 * Slots, last parameters and default law are file-wide state shared by all callers.
 */
#include "sections/thin_walled/material_section.h"

#include "sections/strain_plane/material_law.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/thin_walled/line_material_model.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/steel_grade_library.h"

#include <cmath>

namespace {

enum MATERIAL_SLOT : int
{
    Slot_Default_Law = 0,
    Slot_Given_Law = 1,
    Slot_Count
};

// The slot owns its section. A null section with invalid unset means not built yet; with invalid
// set, a build failed and the getters do not try again until the slot is freed.
struct MATERIAL_SECTION_SLOT
{
    XMASQUE_SECTION* section;
    bool invalid;
};

MATERIAL_SECTION_SLOT VIRE_Material_Sections[Slot_Count] = {};

/// Parameters differing by more than this are another request.
constexpr double Parameter_Tolerance = 1e-8;
/// Limit strain taken when none is given, mm/m.
constexpr double Default_Limit_Strain = 150.0;
/// Steel of the default law: S235 of the DIN 18800 grade set.
constexpr int Default_Steel_Grade = 5;
/// Partial factor of the default law: f_y / 1.1.
constexpr double Default_Strength_Factor = 0.9090909090909091;
/// Hardening slope of the default law: f_y / 150 per mm/m.
constexpr double Default_Hardening_Factor = 0.006666666666666667;
/// kN/cm2 to N/mm2, cm to mm.
constexpr double To_N_per_mm2 = 10.0;
constexpr double Mm_per_cm = 10.0;
/// Strain of the groups' own planes in the engine's units (mm/m at the origin, per m gradients).
constexpr double Strain_per_cm2 = 0.0001;
constexpr double Gradient_per_cm = 0.01;
/// Relative difference of the warping measures up to which the own strains are not rescaled.
constexpr double Measure_Tolerance = 1e-8;

// Zero strength and modulus make an ordinary first request count as changed. Should it match
// anyway, the empty slot still leads to a build.
VIRE_MATERIAL_PARAMS VIRE_Last_Material_Params = {0.0, 0.0, Default_Limit_Strain, 0.0001, 0.0};
MATERIAL_LAW VIRE_Default_Material_Law = {};
bool VIRE_Default_Law_Built = false;

// Clears the failure mark as well, so the next request may build again.
void Free_Slot(MATERIAL_SECTION_SLOT& slot)
{
    if (slot.section != nullptr) {
        Free_XMASQUE_Section(slot.section);
    }
    slot.section = nullptr;
    slot.invalid = false;
}

// The tolerance is absolute and covers all five values, so a change of option alone also causes a
// rebuild.
bool Same_Params(const VIRE_MATERIAL_PARAMS& a, const VIRE_MATERIAL_PARAMS& b)
{
    return std::abs(a.f_y - b.f_y) <= Parameter_Tolerance && std::abs(a.E - b.E) <= Parameter_Tolerance &&
           std::abs(a.eps_u - b.eps_u) <= Parameter_Tolerance && std::abs(a.k_h - b.k_h) <= Parameter_Tolerance &&
           std::abs(a.option - b.option) <= Parameter_Tolerance;
}

/// Raises the engine's group-strain flag while a section is built and restores the old flags on every way out.
struct GROUP_STRAIN_SCOPE
{
    // The initialiser runs before the constructor body, so the old flags are read before the new
    // one is raised.
    int saved = Get_Strain_Plane_Flags();
    GROUP_STRAIN_SCOPE() { Set_Strain_Plane_Flags(saved | Strain_Plane_Group_Strains); }
    ~GROUP_STRAIN_SCOPE() { Set_Strain_Plane_Flags(saved); }
};

// Adds the plane first and scales the sum afterwards. Callers use one effect at a time: scale 1
// for a pure shift, a zero plane for a pure scaling.
void Add_to_Group_Strains(XMASQUE_SECTION* section, double e0, double ky, double kz, double scale)
{
    const int n = Count_XMASQUE_Groups(section);
    for (int i = 0; i < n; ++i) {
        XMASQUE_GROUP* group = Get_XMASQUE_Group(section, i);
        if (group == nullptr) {
            continue;
        }
        GROUP_STRAIN_PLANE plane = group->own_strain;
        plane.eps0 = (plane.eps0 + e0) * scale;
        plane.kappa_y = (plane.kappa_y + ky) * scale;
        plane.kappa_z = (plane.kappa_z + kz) * scale;
        Set_XMASQUE_Group_Strain(group, &plane);
    }
}

} // namespace

const MATERIAL_LAW& Get_VIRE_Default_Material_Law()
{
    if (!VIRE_Default_Law_Built) {
        const double t_mm = VIRE_Result_Root != nullptr ? Cur_VIRE_Section.values.t_max * Mm_per_cm : 0.0;
        // The grade strength depends on the largest thickness, given in mm. A table value of 220
        // gives f_y = 200 and a hardening slope of 200 / 150 = 1.33 below.
        const double f_y = Get_Steel_Grade_fy(Default_Steel_Grade, t_mm) * Default_Strength_Factor;
        Make_Bilinear_Material_Law(Get_Steel_Grade(Default_Steel_Grade).E, f_y, Default_Limit_Strain,
                                   f_y * Default_Hardening_Factor, &VIRE_Default_Material_Law);
        VIRE_Default_Law_Built = true;
    }
    return VIRE_Default_Material_Law;
}

// Builds into the default slot for a null law, otherwise into the given-law slot. The old section
// is freed first, so a pointer handed out earlier for that slot ends here even if the new build
// fails.
int Build_VIRE_Material_Section(const MATERIAL_LAW* law)
{
    const GROUP_STRAIN_SCOPE scope;
    MATERIAL_SECTION_SLOT& slot = VIRE_Material_Sections[law == nullptr ? Slot_Default_Law : Slot_Given_Law];
    const MATERIAL_LAW& used = law != nullptr ? *law : Get_VIRE_Default_Material_Law();
    Free_Slot(slot);
    VIRE_RESULT_ITEM* root = VIRE_Result_Root;
    // Without a result group the slot stays empty but not invalid, so a later call can succeed
    // once results exist.
    if (!Is_VIRE_Group(root)) {
        return 0;
    }
    VIRE_MATERIAL_BUILD build{};
    build.section = New_XMASQUE_Section(1, 0);
    if (build.section == nullptr) {
        slot.invalid = true;
        return 0;
    }
    build.law = used;
    build.y0 = VIRE_Outline_Blocks.reference.y_M;
    build.z0 = VIRE_Outline_Blocks.reference.z_M;
    VIRE_RESULT_WALKER walker{};
    walker.per_entry = Add_VIRE_Line_to_Material_Section;
    walker.user_entry = &build;
    for (int i = 0; i < root->count; ++i) {
        // A failed walk leaves a half-filled section that no slot owns yet, so it has to be freed
        // here.
        if (Walk_VIRE_Result_Group(root->children[i], &walker) == 0) {
            Free_XMASQUE_Section(build.section);
            slot.invalid = true;
            return 0;
        }
    }
    // Has to follow the walk, since it needs the sums over all lines, and precede the update,
    // which should see the final strains.
    Apply_Section_Own_Strain_Correction(root, &build);
    Update_Strain_Plane_Section(build.section, 0);
    slot.section = build.section;
    return 1;
}

XMASQUE_SECTION* Get_VIRE_Material_Section(const VIRE_MATERIAL_PARAMS* params)
{
    if (params == nullptr || !Is_VIRE_Outline_Model()) {
        return nullptr;
    }
    MATERIAL_SECTION_SLOT& slot = VIRE_Material_Sections[Slot_Given_Law];
    // New parameters drop the old section and are remembered before the build. Unchanged ones
    // return the stored section, or null after a failed build; with an empty slot they fall
    // through and build.
    if (!Same_Params(*params, VIRE_Last_Material_Params)) {
        Free_Slot(slot);
        VIRE_Last_Material_Params = *params;
    } else if (slot.invalid) {
        return nullptr;
    } else if (slot.section != nullptr) {
        return slot.section;
    }
    const double eps_u = params->eps_u > 0.0 ? params->eps_u : Default_Limit_Strain;
    const double f_y = params->f_y * To_N_per_mm2;
    MATERIAL_LAW law{};
    // Strength and modulus come in kN/cm2. With f_y = 24, eps_u = 150 and k_h = 0.0001 the
    // strength is 240 and the slope 240 x 1000 / 150 x 0.0001 = 0.16. The chain stops at the first
    // failure, so no section is built from a law that could not be made.
    if (Make_Bilinear_Material_Law(params->E * To_N_per_mm2, f_y, eps_u, f_y * 1000.0 / eps_u * params->k_h, &law) ==
            0 ||
        Build_VIRE_Material_Section(&law) == 0 || slot.section == nullptr || slot.invalid) {
        return nullptr;
    }
    STRAIN_PLANE_OPTIONS options{};
    // Reads the current options first so that the other flags and fields survive the change.
    Get_Strain_Plane_Options(slot.section, &options);
    if (params->option > 0.0) {
        options.flags |= Option_Extra_Stiffness;
    } else {
        options.flags &= ~Option_Extra_Stiffness;
    }
    options.factor = params->option;
    Set_Strain_Plane_Options(slot.section, &options);
    return slot.section;
}

// Returns what the last parameter request left behind and never starts a build itself; an empty
// slot gives null.
XMASQUE_SECTION* Get_VIRE_Material_Section_If_Valid()
{
    const MATERIAL_SECTION_SLOT& slot = VIRE_Material_Sections[Slot_Given_Law];
    if (!Is_VIRE_Outline_Model() || slot.invalid) {
        return nullptr;
    }
    return slot.section;
}

XMASQUE_SECTION* Get_VIRE_Default_Material_Section()
{
    MATERIAL_SECTION_SLOT& slot = VIRE_Material_Sections[Slot_Default_Law];
    if (slot.invalid) {
        return nullptr;
    }
    if (slot.section == nullptr && Build_VIRE_Material_Section(nullptr) == 0) {
        return nullptr;
    }
    return slot.section;
}

XMASQUE_GROUP* Get_VIRE_Section_Group(XMASQUE_SECTION* section, int group_id)
{
    return section != nullptr ? Find_XMASQUE_Group(section, group_id) : nullptr;
}

// Adds one strain plane to all groups so that the force and moment resultants of the warping
// strains vanish, then scales the strains until their quadratic measure sum_ff matches sum_ww.
int Apply_Section_Own_Strain_Correction(const VIRE_RESULT_ITEM* root, VIRE_MATERIAL_BUILD* context)
{
    if (root == nullptr || context == nullptr || context->section == nullptr) {
        return 1;
    }
    VIRE_MATERIAL_BUILD& c = *context;
    const VIRE_OUTLINE_INTEGRALS& o = root->outline;
    // [[A, S_y, S_z], [S_y, I_yy, I_yz], [S_z, I_yz, I_zz]] (e0, ky, kz) = -(N_w, My_w, Mz_w), by Cramer's rule.
    const double M[3][3] = {{o.A, o.Iy1, o.Iz1}, {o.Iy1, o.Iyy, o.Iyz}, {o.Iz1, o.Iyz, o.Izz}};
    const double r[3] = {-c.sum_f, -c.sum_fy, -c.sum_fz};
    const auto det3 = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double det = det3(M);
    // A singular matrix has no unique plane, so the shift is left out; the scaling below can still
    // run.
    if (det != 0.0) {
        double x[3] = {};
        for (int k = 0; k < 3; ++k) {
            double Mk[3][3];
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    // Cramer's rule: column k is replaced by the right-hand side.
                    Mk[i][j] = j == k ? r[i] : M[i][j];
                }
            }
            x[k] = det3(Mk) / det;
        }
        Add_to_Group_Strains(c.section, x[0] * Strain_per_cm2, x[1] * Gradient_per_cm, x[2] * Gradient_per_cm, 1.0);
        // Adding a plane x changes a quadratic measure by 2 F x + x M x. Since M x = -F, this
        // reduces to F x, so the product is added once and not twice.
        c.sum_ff += c.sum_f * x[0] + c.sum_fy * x[1] + c.sum_fz * x[2];
    }
    // The second condition keeps a vanishing sum_ff out of the division.
    if (std::abs(c.sum_ff - c.sum_ww) > (std::abs(c.sum_ww) + std::abs(c.sum_ff)) * Measure_Tolerance &&
        std::abs(c.sum_ff) > std::abs(c.sum_ww) * Measure_Tolerance) {
        // The measure grows with the square of the strain, hence the root: sum_ww = 4 and sum_ff =
        // 1 scale the strains by 2.
        Add_to_Group_Strains(c.section, 0.0, 0.0, 0.0, std::sqrt(std::abs(c.sum_ww / c.sum_ff)));
    }
    return 1;
}

// Section pointers obtained from the getters end here; the next request builds anew.
void Free_VIRE_Material_Sections()
{
    for (MATERIAL_SECTION_SLOT& slot : VIRE_Material_Sections) {
        Free_Slot(slot);
    }
}
