// Closed forms shared by the profile check: shear areas, clear flange widths, trapezoids, rectangle torsion and
// the spelling of HE names.

#include "geometry/scalar_routines.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Tolerance for lengths and for the side ratio: a shorter side counts as missing, and trapezoid
// sides that differ by less count as equal.
constexpr double Small = 0.001;
constexpr double Two_over_Pi = 0.6366197723675814;

double Spandrel(double r)
{
    return Spandrel_Factor * r * r;
}

bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

struct RECTANGLE_TORSION_POINT
{
    double ratio, beta, alpha;
};

/// Torsion coefficients of a rectangle by side ratio: I_T = β·S³·L, W_t = α·S²·L.
constexpr std::array<RECTANGLE_TORSION_POINT, 8> Rectangle_Torsion_Table = {{
    {1.0, 0.14, 0.208},
    {1.25, 0.171, 0.221},
    {1.5, 0.196, 0.231},
    {2.0, 0.229, 0.246},
    {3.0, 0.263, 0.267},
    {4.0, 0.281, 0.282},
    {6.0, 0.299, 0.299},
    {10.0, 0.313, 0.313},
}};
// Stands for β and α alike once the ratio passes the last table row by more than Small. Nothing is
// interpolated between 0.313 at ratio 10 and this value.
constexpr double Slender_Rectangle_Coefficient = 0.333;

} // namespace

// Rolled shapes start from values.A, so the area must be filled in before the call; flats, round
// bars and circular tubes use it even when welded. The other welded shapes need plate dimensions
// only. A null profile or a type without a formula gives 0.
double Calc_Profile_Shear_Area(const STEEL_PROFILE* profile)
{
    if (profile == nullptr)
        return 0.0;
    const STEEL_PROFILE& p = *profile;
    double c_o = 0.0, c_u = 0.0, e_o = 0.0, e_u = 0.0;
    Get_Profile_Corner_Sizes(&p, &c_o, &c_u, &e_o, &e_u);
    const double A = p.values.A, h_w = p.h - p.t_fo - p.t_fu;
    const bool rolled = p.rolled != 0;
    switch (p.type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
        return A;
    case PROFILE_CHS:
        return Two_over_Pi * A;
    case PROFILE_TROUGH:
        return 2.0 * p.t_w * (p.h - p.t_fo);
    case PROFILE_ANGLE:
        // Rolled, A is shared out in proportion to the sides: h = 150 and b_o = 100 give 150 / 250
        // = 0.6·A.
        return rolled ? A * p.h / (p.h + p.b_o) : p.t_w * h_w;
    case PROFILE_RHS:
        return rolled ? A * p.h / (p.h + p.b_o) : 2.0 * p.t_w * h_w;
    case PROFILE_C:
    case PROFILE_U:
        // A channel has one web: welded, its shear area is that web.
        return rolled ? A - 2.0 * p.b_o * p.t_fo + (p.t_w + c_o) * p.t_fo + 4.0 * Spandrel(e_o)
                      : p.t_w * (p.h - 2.0 * p.t_fo);
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return rolled ? A - p.b_o * p.t_fo + (p.t_w / 2.0 + c_o) * p.t_fo + 2.0 * Spandrel(e_o)
                      : p.t_w * (p.h - p.t_fo / 2.0);
    case PROFILE_Z:
        return rolled ? (p.h - 2.0 * p.t_fo) * p.t_w + 2.0 * Spandrel(c_o) + (p.t_w / 2.0 + c_o) * p.t_fo
                      : p.t_w * (p.h - 2.0 * p.t_fo);
    case PROFILE_BOX:
        return 2.0 * p.t_w * h_w;
    default:
        if (!Is_I_Type(p.type))
            return 0.0;
        if (!rolled)
            return p.t_w * h_w;
        // Both flanges come off A, then the strips beside the web and the corner areas are added
        // back. The plain web plate is the lower bound, so a rolled section does not fall below
        // the welded value for the same plates.
        return std::max(A - p.b_o * p.t_fo - p.b_u * p.t_fu + (p.t_w / 2.0) * (p.t_fo + p.t_fu) + c_o * p.t_fo +
                            c_u * p.t_fu + 2.0 * (Spandrel(e_o) + Spandrel(e_u)),
                        p.t_w * h_w);
    }
}

double Calc_Profile_Flange_Width(const STEEL_PROFILE* profile, int top)
{
    if (profile == nullptr)
        return 0.0;
    const STEEL_PROFILE& p = *profile;
    double c_o = 0.0, c_u = 0.0, e_o = 0.0, e_u = 0.0;
    Get_Profile_Corner_Sizes(&p, &c_o, &c_u, &e_o, &e_u);
    switch (p.type) {
    case PROFILE_ANGLE:
        return p.b_o - p.t_w - (e_u + c_o);
    case PROFILE_C:
    case PROFILE_U:
        return p.b_o - p.t_w - (e_o + c_o);
    case PROFILE_RHS:
        // For b_o = 100, t_w = 5 and c_o above 0.1, a rolled aluminium tube gets 90 under version
        // 0 and 85 under the others.
        if (EC3_NAD_Version == 0) {
            return (p.steel.Kind == MATERIAL_ALUMINIUM && p.rolled != 0 && c_o > 0.1) ? p.b_o - 2.0 * p.t_w
                                                                                      : p.b_o - 2.0 * p.t_w - 2.0 * e_o;
        }
        return (p.rolled != 0 && c_o > 0.1) ? p.b_o - 3.0 * p.t_w : p.b_o - 2.0 * p.t_w - 2.0 * e_o;
    case PROFILE_TEE:
    case PROFILE_Z:
    case PROFILE_HALF_I:
        // b_o spans both arms, for a Z too, so the web comes off first and the rest is halved.
        return (p.b_o - p.t_w) / 2.0 - (e_o + c_o);
    case PROFILE_BOX:
        return (top != 0 ? p.b_o : p.b_u) - 2.0 * p.t_w;
    case PROFILE_TROUGH: {
        const double alpha = Get_Profile_Web_Inclination(&p);
        // t_w / cos(alpha) is the horizontal thickness of an inclined web; with upright webs the
        // result is b_o − 2·t_w.
        return p.b_o + 2.0 * (p.t_fo * std::tan(alpha) - p.t_w / std::cos(alpha));
    }
    default:
        if (!Is_I_Type(p.type))
            return 0.0;
        return top != 0 ? (p.b_o - p.t_w) / 2.0 - (e_o + c_o) : (p.b_u - p.t_w) / 2.0 - (e_u + c_u);
    }
}

// b is the shorter parallel side, c the longer, and e is measured from b. With h = 30, b = 10, c =
// 20: area 450, e = 16.67, I = 32500, I_sym = 9375. Any output may be null; rejected input leaves
// zeros.
void Calc_Trapezoid_Values(double* area, double* I, double* e, double h, double b, double c, double* I_sym)
{
    for (double* out : {area, I, e, I_sym}) {
        if (out != nullptr)
            *out = 0.0;
    }
    if (b < Small || h < Small || c < b - Small)
        return;
    double a = h * b, i = b * h * h * h / 12.0, centroid = h / 2.0;
    if (c > b + Small) {
        a = h * (b + c) / 2.0;
        i = h * h * h * (b * b + 4.0 * b * c + c * c) / (36.0 * (b + c));
        centroid = h * (b + 2.0 * c) / (3.0 * (b + c));
    }
    if (area != nullptr)
        *area = a;
    if (I != nullptr)
        *I = i;
    if (e != nullptr)
        *e = centroid;
    if (I_sym != nullptr)
        *I_sym = h * (b + c) * (b * b + c * c) / 48.0;
}

// Rejects nothing, unlike Calc_Trapezoid_Values: a c below b is computed as the rectangle h·b.
double Calc_Trapezoid_Area(double h, double b, double c)
{
    return c > b + Small ? h * (b + c) / 2.0 : h * b;
}

// The order of the sides is free. For 200 × 80 the ratio is 2.5, halfway between two rows, so β =
// 0.246 and α = 0.2565. With a side below Small the result is 0 and W_t stays unwritten.
double Calc_Rectangle_Torsion_Values(double a, double b, double* W_t)
{
    if (a < Small || b < Small)
        return 0.0;
    const double L = std::max(a, b), S = std::min(a, b), r = L / S;
    const RECTANGLE_TORSION_POINT& last = Rectangle_Torsion_Table.back();
    double beta = last.beta, alpha = last.alpha;
    if (r > last.ratio + Small) {
        beta = alpha = Slender_Rectangle_Coefficient;
    } else if (r < last.ratio) {
        for (std::size_t i = 0; i + 1 < Rectangle_Torsion_Table.size(); ++i) {
            const RECTANGLE_TORSION_POINT &p = Rectangle_Torsion_Table[i], &q = Rectangle_Torsion_Table[i + 1];
            if (r >= p.ratio && r < q.ratio) {
                Interpolate_on_Segment(p.ratio, p.beta, q.ratio, q.beta, r, beta);
                Interpolate_on_Segment(p.ratio, p.alpha, q.ratio, q.alpha, r, alpha);
                break;
            }
        }
    }
    if (W_t != nullptr)
        *W_t = alpha * S * S * L;
    return beta * S * S * S * L;
}

// Moves the letters after "HE" behind the digits. "HE 300B" passes unchanged because its third
// character is a blank, so a second call does no harm.
void Normalize_HE_Profile_Name(char* name)
{
    if (name == nullptr)
        return;
    char work[Profile_Name_Size] = {};
    std::memcpy(work, name, strnlen(name, Profile_Name_Size - 1));
    Trim_Blanks(work);
    Convert_to_Upper(work);
    const std::size_t length = std::strlen(work);
    if (length < 3 || std::strncmp(work, "HE", 2) != 0 || std::strchr("ABM", work[2]) == nullptr ||
        work[length - 1] >= 'A')
        return;
    std::string rebuilt = "HE";
    for (std::size_t i = 2; i < length; ++i) {
        if (work[i] < 'A')
            rebuilt += work[i];
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (work[i] >= 'A')
            rebuilt += work[i];
    }
    if (rebuilt.size() == length)
        std::memcpy(name, rebuilt.data(), length);
}
