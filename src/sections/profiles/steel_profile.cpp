/*
 * Builds, copies, compares and queries steel profile records. A profile is built in a fixed order:
 * Init_Profile wipes the record, then kind, type, dimensions and steel are filled in from a
 * library or from given values, and Check_Profile runs last on the finished record. The kind
 * decides which fields count: dimensions and corners for library and parametric profiles, nodes,
 * lines and editor values for editor profiles. Within the former, the type selects the dimensions
 * that apply. The comparing and matching functions return 1 for a match, whereas
 * Set_Library_Profile returns 0 for success.
 */
#include "sections/profiles/steel_profile.h"

#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/steel_plate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

// Shorter names are filled up with blanks to a common width of ten characters.
const char Profile_Type_Names[Profile_Type_Count][Profile_Type_Name_Size] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    ",
};

namespace {

// Ratio of leg to throat of an equal-leg fillet weld: a throat of 4 has legs of 5.66.
constexpr double Sqrt_2 = 1.4142135623730951;
// Top and bottom widths that differ by no more than this count as equal, so the webs are taken as
// vertical.
constexpr double Small = 0.001;

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// The limit itself still counts as equal, and a NaN equals nothing, itself included. Nearness does
// not chain: a near b and b near c does not make a near c.
bool Near(double a, double b)
{
    return std::fabs(a - b) <= Profile_Compare_Tolerance;
}

// The caller supplies the type; it is not derived from the name here. The profile must not be
// null, since its fields are written right after Init_Profile.
void Set_Default_Library_Profile(STEEL_PROFILE* profile, int type, const char* name)
{
    Init_Profile(profile);
    profile->kind = PROFILE_LIBRARY;
    profile->type = type;
    LIBRARY_PROFILE_REF ref;
    profile->manager_flag = Init_Profile_Manager_Link(&ref);
    Look_Up_Library_Profile(&ref, name);
    Copy_Library_Profile(&ref, profile);
    Trim_Blanks(profile->name);
    Reset_and_Check_Steel_Material(&profile->steel);
    Check_Profile(profile, nullptr, 0, "");
}

/// Library name of an angle: the database spells it with blanks, the library file without.
void Set_Default_Angle(STEEL_PROFILE* profile, const char* database_name, const char* library_name)
{
    Set_Default_Library_Profile(profile, PROFILE_ANGLE,
                                Init_Profile_Manager_Link(nullptr) == 1 ? database_name : library_name);
}

/// Names compare exactly up to their padding: the setters keep them trimmed, the reader pads them.
bool Same_Name(const char* a, const char* b)
{
    std::string_view x(a, strnlen(a, Profile_Name_Size)), y(b, strnlen(b, Profile_Name_Size));
    // A name of blanks has no last non-blank character; npos + 1 wraps to 0 and leaves an empty
    // view, so it equals an empty name. Leading and inner blanks still count.
    x = x.substr(0, x.find_last_not_of(' ') + 1);
    y = y.substr(0, y.find_last_not_of(' ') + 1);
    return x == y;
}

// Fields that do not apply are left out: radii count for rolled profiles, welds for welded ones,
// so leftover values of the other sort do not make two profiles differ. Testing a.rolled alone is
// enough because the first check has already established that both flags agree.
bool Compare_Shape_Fields(const STEEL_PROFILE& a, const STEEL_PROFILE& b)
{
    if (a.kind != b.kind || a.type != b.type || !Same_Name(a.name, b.name) || a.rolled != b.rolled)
        return false;
    if (!Near(a.h, b.h) || !Near(a.t_w, b.t_w) || !Near(a.b_o, b.b_o) || !Near(a.t_fo, b.t_fo) || !Near(a.b_u, b.b_u) ||
        !Near(a.t_fu, b.t_fu) || !Near(a.u_o, b.u_o) || !Near(a.u_u, b.u_u))
        return false;
    if (a.rolled != 0 && (!Near(a.r_o, b.r_o) || !Near(a.r_u, b.r_u) || !Near(a.r2_o, b.r2_o) || !Near(a.r2_u, b.r2_u)))
        return false;
    if (a.rolled == 0 && (a.butt_weld_o != b.butt_weld_o || a.butt_weld_u != b.butt_weld_u || !Near(a.a_o, b.a_o) ||
                          !Near(a.a_u, b.a_u)))
        return false;
    return a.hot_formed == b.hot_formed;
}

// Order matters: nodes and lines are compared index by index, so the same section with its nodes
// listed differently is unequal. The sizes are checked first because the loops index b with the
// bounds of a.
bool Compare_Editor_Fields(const STEEL_PROFILE& a, const STEEL_PROFILE& b)
{
    if (a.object_type != b.object_type || a.nodes.size() != b.nodes.size() || a.lines.size() != b.lines.size() ||
        a.object_number != b.object_number || a.object_flag != b.object_flag)
        return false;
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        const PROFILE_NODE &p = a.nodes[i], &q = b.nodes[i];
        if (p.id != q.id || p.polygon != q.polygon || !Near(p.y, q.y) || !Near(p.z, q.z))
            return false;
    }
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const PROFILE_LINE &p = a.lines[i], &q = b.lines[i];
        if (p.id != q.id || p.start_node != q.start_node || p.end_node != q.end_node || !Near(p.t_start, q.t_start) ||
            !Near(p.t_end, q.t_end) || !Near(p.r_start_left, q.r_start_left) ||
            !Near(p.r_start_right, q.r_start_right) || !Near(p.r_end_left, q.r_end_left) ||
            !Near(p.r_end_right, q.r_end_right))
            return false;
    }
    const EDITOR_VALUES &e = a.editor, &f = b.editor;
    // Both lists must name the same values in the same order and hold at least Editor_Value_Count
    // entries; a value added to one has to be added to the other at the same place.
    const double first[] = {e.A,     e.U,   e.e_y, e.e_z,   e.y_M,    e.z_M,   e.I_1,  e.I_2,
                            e.alpha, e.I_T, e.C_M, e.width, e.height, e.y_max, e.z_min};
    const double second[] = {f.A,     f.U,   f.e_y, f.e_z,   f.y_M,    f.z_M,   f.I_1,  f.I_2,
                             f.alpha, f.I_T, f.C_M, f.width, f.height, f.y_max, f.z_min};
    for (int i = 0; i < Editor_Value_Count; ++i) {
        if (!Near(first[i], second[i]))
            return false;
    }
    return true;
}

} // namespace

// The assignment comes first because it overwrites the whole record, including the steel, manager
// flag and name set after it.
void Init_Profile(STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return;
    *profile = STEEL_PROFILE{};
    Reset_Steel_Material(&profile->steel);
    profile->manager_flag = Init_Profile_Manager_Link(nullptr);
    Pad_String(profile->name, Profile_Name_Size);
}

void Set_Default_Profile_HE280A(STEEL_PROFILE* profile)
{
    Set_Default_Library_Profile(profile, PROFILE_H, "HE280A");
}

void Set_Default_Profile_IPE200(STEEL_PROFILE* profile)
{
    Set_Default_Library_Profile(profile, PROFILE_I, "IPE200");
}

void Set_Default_Profile_L150x100x10(STEEL_PROFILE* profile)
{
    Set_Default_Angle(profile, "L 150 X 100 X 10", "L150X100X10");
}

void Set_Default_Profile_L120x10(STEEL_PROFILE* profile)
{
    Set_Default_Angle(profile, "L 120 X 10", "L120X10");
}

void Set_Default_Profile_L100x10(STEEL_PROFILE* profile)
{
    Set_Default_Angle(profile, "L 100 X 10", "L100X10");
}

void Set_Default_Profile_Half_IPE200(STEEL_PROFILE* profile)
{
    Set_Default_Library_Profile(profile, PROFILE_TEE, "½ IPE200");
}

void Set_Default_Profile_Tube(STEEL_PROFILE* profile)
{
    Set_Default_Library_Profile(profile, PROFILE_CHS, "R 88.9 x 5.0(w)");
}

void Set_Default_Profile_Flat_Bar(STEEL_PROFILE* profile)
{
    // The larger dimension of the flat bar goes into h and its thickness into t_w; the flange
    // fields keep their initial values.
    constexpr double Default_Height = 100.0, Default_Thickness = 10.0;
    Init_Profile(profile);
    profile->kind = PROFILE_PARAMETRIC;
    profile->type = PROFILE_FLAT;
    profile->h = Default_Height;
    profile->t_w = Default_Thickness;
    Reset_and_Check_Steel_Material(&profile->steel);
    Check_Profile(profile, nullptr, 0, "");
}

// Replaces the shape by the named library profile but keeps the steel. Returns 0 on success and 1
// for a null profile, a name not found or one whose shape gives no type. In the last two cases the
// former content is already gone and the kept steel has not been put back.
int Set_Library_Profile(STEEL_PROFILE* profile, const char* name)
{
    if (profile == nullptr)
        return 1;
    STEEL_MATERIAL steel;
    Copy_Steel_Material(&profile->steel, &steel);
    // The name is copied before Init_Profile because it may point into this very profile, whose
    // name is about to be overwritten. Longer names are cut to Profile_Name_Size - 1 characters,
    // and the zeroed buffer keeps the end mark. A null name becomes an empty one.
    char kept_name[Profile_Name_Size] = {};
    if (name != nullptr)
        std::memcpy(kept_name, name, strnlen(name, Profile_Name_Size - 1));
    Init_Profile(profile);
    profile->kind = PROFILE_LIBRARY;
    // PROFILE_DEFAULT lets Match_Profile_Type_to_Name choose the type from the name; a definite
    // type would merely be tested against it.
    profile->type = PROFILE_DEFAULT;
    LIBRARY_PROFILE_REF ref;
    profile->manager_flag = Init_Profile_Manager_Link(&ref);
    Look_Up_Library_Profile(&ref, kept_name);
    Copy_Library_Profile(&ref, profile);
    if (ref.library == nullptr || Match_Profile_Type_to_Name(ref.name, &profile->type) == 0)
        return 1;
    Copy_Steel_Material(&steel, &profile->steel);
    // After this, r_o holds the larger of the two radii: 4 and 8 become 8 and 4.
    if (profile->manager_flag == 0 && profile->type == PROFILE_C && profile->r_o < profile->r2_o)
        std::swap(profile->r_o, profile->r2_o);
    Check_Profile(profile, nullptr, 0, "");
    return 0;
}

void Set_Flat_Bar_from_Plate(const STEEL_PLATE* plate, STEEL_PROFILE* profile)
{
    if (plate == nullptr || profile == nullptr)
        return;
    Init_Profile(profile);
    profile->kind = PROFILE_PARAMETRIC;
    profile->type = PROFILE_FLAT;
    // The plate width B becomes the height h of the bar, as in the default flat bar.
    profile->h = plate->B;
    profile->t_w = plate->T;
    Copy_Steel_Material(&plate->Material, &profile->steel);
    Check_Profile(profile, nullptr, 0, "");
}

void Copy_Profile(const STEEL_PROFILE* source, STEEL_PROFILE* target)
{
    // Copying a profile onto itself must stop here, since Init_Profile would wipe the source as
    // well.
    if (target == nullptr || source == target)
        return;
    // A null source leaves the target freshly initialised.
    Init_Profile(target);
    if (source == nullptr)
        return;
    // The manager flag and the initialised steel are set aside because the whole-record assignment
    // overwrites them. The target thus keeps its own flag, and Copy_Steel_Material works on an
    // initialised material.
    const int manager_flag = target->manager_flag;
    STEEL_MATERIAL steel = target->steel;
    // Nodes and lines are copied whole, sagittas included; the editor section is shared, its count follows.
    *target = *source;
    target->manager_flag = manager_flag;
    target->steel = steel;
    Copy_Steel_Material(&source->steel, &target->steel);
    // These two values are not carried over; the copy starts with 0 for both.
    target->values.W_ep_y = target->values.W_ep_z = 0.0;
}

// Returns 1 for equal profiles; a null pointer equals nothing, not even another null.
int Compare_Profiles(const STEEL_PROFILE* a, const STEEL_PROFILE* b)
{
    if (a == nullptr || b == nullptr)
        return 0;
    // For an editor profile the kind alone is tested here and its geometry last. Otherwise
    // Compare_Shape_Fields also tests the kind, so a mixed pair fails whichever profile comes
    // first.
    if (a->kind == PROFILE_EDITOR ? a->kind != b->kind : !Compare_Shape_Fields(*a, *b))
        return 0;
    if (Compare_Steel_Materials(&a->steel, &b->steel) == 0)
        return 0;
    if (a->kind == PROFILE_EDITOR && !Compare_Editor_Fields(*a, *b))
        return 0;
    return 1;
}

// Returns the position in the node list, not the id: the first match if ids repeat, -1 if there is
// none or the profile is null.
int Find_Profile_Node_Index(const STEEL_PROFILE* profile, int id)
{
    if (profile == nullptr)
        return -1;
    for (std::size_t i = 0; i < profile->nodes.size(); ++i) {
        if (profile->nodes[i].id == id)
            return int(i);
    }
    return -1;
}

// Works in two steps: first the sizes are read from the radii or welds, then the type clears those
// that its shape does not have. Null and editor profiles give zeros, and each output pointer may
// be null.
void Get_Profile_Corner_Sizes(const STEEL_PROFILE* profile, double* top, double* bottom, double* top_toe,
                              double* bottom_toe)
{
    double c_o = 0.0, c_u = 0.0, e_o = 0.0, e_u = 0.0;
    if (profile != nullptr && profile->kind != PROFILE_EDITOR) {
        const STEEL_PROFILE& p = *profile;
        if (p.rolled != 0) {
            c_o = p.r_o, c_u = p.r_u, e_o = p.r2_o, e_u = p.r2_u;
        } else {
            // A fillet weld counts with its leg, a butt weld with 0. The toe sizes of a welded
            // profile stay 0.
            c_o = p.butt_weld_o != 0 ? 0.0 : p.a_o * Sqrt_2;
            c_u = p.butt_weld_u != 0 ? 0.0 : p.a_u * Sqrt_2;
        }
        switch (p.type) {
        case PROFILE_FLAT:
        case PROFILE_ROUND_BAR:
        case PROFILE_CHS:
            c_o = c_u = e_o = e_u = 0.0;
            break;
        case PROFILE_ANGLE:
            if (p.rolled == 0)
                c_o = e_o = e_u = 0.0;
            c_u = 0.0;
            break;
        case PROFILE_C:
        case PROFILE_U:
            if (p.rolled == 0)
                c_o = e_o = 0.0;
            c_u = e_u = 0.0;
            break;
        case PROFILE_RHS:
            if (p.rolled == 0)
                c_o = c_u = 0.0;
            break;
        case PROFILE_TEE:
        case PROFILE_HALF_I:
            c_u = e_u = 0.0;
            break;
        case PROFILE_BOX:
        case PROFILE_TROUGH:
            c_o = c_u = 0.0;
            break;
        default:
            if (Is_I_Type(p.type)) {
                // Corners that do not fit on the flange are dropped altogether, not reduced. With
                // t_w = 10 and c_o = 15 the top flange needs a width of 40: at 35 the root and toe
                // become 0, at exactly 40 they stay.
                if (p.b_o < 2.0 * c_o + p.t_w)
                    c_o = e_o = 0.0;
                if (p.t_w + 2.0 * c_u > p.b_u)
                    c_u = e_u = 0.0;
            }
            break;
        }
    }
    if (top != nullptr)
        *top = c_o;
    if (bottom != nullptr)
        *bottom = c_u;
    if (top_toe != nullptr)
        *top_toe = e_o;
    if (bottom_toe != nullptr)
        *bottom_toe = e_u;
}

// Angle of the webs from the vertical in radians, positive when the bottom is wider than the top.
// A box with b_o = 200, b_u = 300, h = 220 and flanges of 10 has a clear height of 200, giving
// atan(50 / 200) = 0.245.
double Get_Profile_Web_Inclination(const STEEL_PROFILE* profile)
{
    if (profile == nullptr || (profile->type != PROFILE_BOX && profile->type != PROFILE_TROUGH) ||
        std::fabs(profile->b_u - profile->b_o) <= Small)
        return 0.0;
    // A trough is measured over its full height, a box between its flanges.
    const double height = profile->type == PROFILE_TROUGH ? profile->h : profile->h - profile->t_fo - profile->t_fu;
    return std::atan((profile->b_u - profile->b_o) / 2.0 / height);
}

// The top values are the leading ones and overwrite the bottom ones; for angles and troughs t_w
// sets both flange thicknesses. Other kinds than parametric stay untouched.
void Complete_Symmetric_Profile(STEEL_PROFILE* profile)
{
    if (profile == nullptr || profile->kind != PROFILE_PARAMETRIC)
        return;
    STEEL_PROFILE& p = *profile;
    if (Is_I_Type(p.type) || p.type == PROFILE_BOX) {
        p.b_u = p.b_o;
        p.t_fu = p.t_fo;
        if (p.type == PROFILE_BOX) {
            p.u_u = p.u_o;
        } else if (p.rolled != 0) {
            p.r_u = p.r_o, p.r2_u = p.r2_o;
        } else {
            p.a_u = p.a_o;
        }
    } else if (p.type == PROFILE_ANGLE || p.type == PROFILE_TROUGH) {
        p.t_fo = p.t_fu = p.t_w;
        if (p.type == PROFILE_ANGLE && p.rolled != 0)
            p.r2_u = p.r2_o;
    }
}

int Match_Profile_Family(int family, int type)
{
    // Types that share a family map to one representative number, and family must be that number:
    // type 5 maps to 4, so it matches family 4 but not family 5.
    constexpr int Family_of_Type[Profile_Type_Count] = {0, 1, 2, 3, 4, 4, 12, 4, 9, 9, 4, 11, 12, 4, 14, 11, 16, 17};
    // A type outside the table stands for itself, which also keeps the index in range.
    const int representative = (type >= 0 && type < Profile_Type_Count) ? Family_of_Type[type] : type;
    return representative == family ? 1 : 0;
}

// The type is both input and output: PROFILE_DEFAULT is replaced by the type read from the name,
// while a definite type is kept and tested. Returns 1 if they agree, 0 for an unknown shape or
// null argument.
int Match_Profile_Type_to_Name(const char* name, int* type)
{
    if (name == nullptr || type == nullptr)
        return 0;
    enum : int
    {
        // These numbers are the results of Get_Descriptor_Shape_of_Profile_Name and differ from
        // the like-named STANDARD_SHAPE codes: Shape_RHS is 1 here and 4 there.
        Shape_Double_Tee = 0,
        Shape_RHS = 1,
        Shape_Channel = 2,
        Shape_Tee = 3,
        Shape_Angle = 4,
        Shape_Zed = 5,
        Shape_CHS = 6,
    };
    const char first = name[0];
    auto fits_single = [type](int wanted) {
        if (*type == PROFILE_DEFAULT)
            *type = wanted;
        return *type == wanted ? 1 : 0;
    };
    switch (Get_Descriptor_Shape_of_Profile_Name(name)) {
    case Shape_Double_Tee:
        if (*type == PROFILE_DEFAULT) {
            *type = first == 'H'   ? PROFILE_H
                    : first == 'D' ? PROFILE_DIL
                    : first == 'S' ? PROFILE_S
                    : first == 'W' ? PROFILE_W
                                   : PROFILE_I;
        }
        return Is_I_Type(*type) ? 1 : 0;
    case Shape_RHS:
        return fits_single(PROFILE_RHS);
    case Shape_Angle:
        return fits_single(PROFILE_ANGLE);
    case Shape_Zed:
        return fits_single(PROFILE_Z);
    case Shape_CHS:
        return fits_single(PROFILE_CHS);
    case Shape_Channel:
        if (*type == PROFILE_DEFAULT)
            *type = first == 'C' ? PROFILE_C : PROFILE_U;
        return (*type == PROFILE_C || *type == PROFILE_U) ? 1 : 0;
    case Shape_Tee:
        if (*type == PROFILE_DEFAULT)
            *type = first == 'T' ? PROFILE_TEE : PROFILE_HALF_I;
        // Both types are accepted, so a half I-section stored as PROFILE_TEE still matches its
        // name.
        return (*type == PROFILE_TEE || *type == PROFILE_HALF_I) ? 1 : 0;
    default:
        return 0;
    }
}

namespace {

/// Largest (or smallest) plate thickness of a standard shape by its type group.
double Profile_Thickness(const STEEL_PROFILE& p, bool largest)
{
    const auto pick = [largest](std::initializer_list<double> values) {
        return largest ? std::max(values) : std::min(values);
    };
    switch (p.type) {
    case PROFILE_FLAT:
        // Either dimension may be the smaller one, so the minimum is the thickness even when the
        // largest is asked for.
        return std::min(p.h, p.t_w);
    case PROFILE_ROUND_BAR:
        return p.h;
    case PROFILE_ANGLE:
    case PROFILE_RHS:
    case PROFILE_TEE:
    case PROFILE_Z:
    case PROFILE_HALF_I:
    case PROFILE_TROUGH:
    case PROFILE_C:
    case PROFILE_U:
        // The bottom flange t_fu is not looked at for these types.
        return pick({p.t_fo, p.t_w});
    case PROFILE_CHS:
        return p.t_w;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
    case PROFILE_BOX:
        return pick({p.t_fo, p.t_fu, p.t_w});
    default:
        return 0.0;
    }
}

} // namespace

// A result of 0 means that no thickness is known: null profile, unhandled type, or an editor
// profile without lines or with a nonzero object_type.
double Get_Max_Profile_Thickness(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    if (profile->kind == PROFILE_EDITOR) {
        if (profile->object_type != 0)
            return 0.0;
        double largest = 0.0;
        for (const PROFILE_LINE& line : profile->lines)
            largest = std::max(largest, (line.t_start + line.t_end) / 2.0);
        return largest;
    }
    return Profile_Thickness(*profile, true);
}

// Editor profiles give 0 here, unlike in Get_Max_Profile_Thickness, so 0 must not be taken as a
// real minimum.
double Get_Min_Profile_Thickness(const STEEL_PROFILE* profile)
{
    if (profile == nullptr || profile->kind == PROFILE_EDITOR)
        return 0.0;
    return Profile_Thickness(*profile, false);
}
