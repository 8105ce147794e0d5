/*
 * Compares N, one bending moment and its shear force with the plastic capacity of a standard
 * shape. Calc_Standard_Shape_Interaction picks one routine by type, which returns either a refusal
 * built by Exceeded or a reduced moment with its shear and normal force ratios. The common ending
 * then gives the moment its sign, forms U and writes the outputs that have a pointer. Types 2 to 5
 * settle shear first, because its ratio decides how much area is left for N and M. Apart from
 * this, one global check-context hook is installed, called and cleared here.
 */
#include "sections/checks/shape_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Sqrt_3 = 1.7320508075688772;
constexpr double Shear_Reduction_Start = 0.33333;
constexpr double Type_4_Normal_Limit = 0.999;
constexpr double Elastic_Cap = 1.25; // plastic moment at most 1.25 times the elastic one
constexpr double cm3_to_m3 = 1e-6;

CHECK_CONTEXT_HOOK Context_Hook = nullptr;

/// The outcome of one type before the common ending.
struct OUTCOME
{
    int Result = Interaction_Computed;
    double Ratio = 0.0; ///< exceeded ratio for results 1 to 4
    double Limit = 1.0;
    double M_red = 0.0;
    double v = 0.0, n = 0.0;
};

OUTCOME Exceeded(int result, double ratio, double limit)
{
    OUTCOME o;
    o.Result = result;
    o.Ratio = ratio;
    o.Limit = limit;
    return o;
}

/// DIN 18800-1, Table 16: doubly symmetric I section bent about y.
OUTCOME Type_1(double N, double V, const INTERACTION_SHAPE_VALUES& s)
{
    const double f = s.Design_Strength;
    const double M_pl = s.p3 * f;
    OUTCOME o;
    o.n = std::fabs(N) / (s.p0 * f);
    o.v = std::fabs(V) * Sqrt_3 / (s.p1 * s.p2 * f);
    if (o.n > 0.1 && o.n > 1.0)
        return Exceeded(Interaction_Normal_Force_Exceeded, o.n, 1.0);
    if (o.v > 1.0) {
        OUTCOME e = Exceeded(Interaction_Shear_Exceeded, o.v, 0.9);
        e.Ratio = o.v;
        e.M_red = o.v / 0.9; // U of this refusal
        return e;
    }
    // With n = 0.3 the result is M_pl·0.7/0.9 = 0.78·M_pl at v = 0.2, and 1.25·M_pl·(1 − 0.267 −
    // 0.165) = 0.71·M_pl at v = 0.5.
    if (o.n <= 0.1) {
        o.M_red = o.v <= 0.33 ? M_pl : M_pl * (1.0 - 0.37 * o.v) / 0.88;
    } else {
        o.M_red = o.v <= 0.33 ? M_pl * (1.0 - o.n) / 0.9 : 1.25 * M_pl * (1.0 - 0.89 * o.n - 0.33 * o.v);
    }
    return o;
}

OUTCOME Type_2(double N, double M, double V, const INTERACTION_SHAPE_VALUES& s)
{
    const double f = s.Design_Strength;
    // The sign of M swaps the two flange areas, so the formulas below serve both bending
    // directions.
    const double F_a = M >= 0.0 ? s.p0 : s.p1;
    const double F_b = M >= 0.0 ? s.p1 : s.p0;
    OUTCOME o;
    o.v = std::fabs(V) * Sqrt_3 / (s.p2 * f);
    if (o.v > 1.0)
        return Exceeded(Interaction_Shear_Exceeded, o.v, 1.0);
    const double A_w = o.v > Shear_Reduction_Start ? s.p2 * std::sqrt(1.0 - o.v * o.v) : s.p2;
    const double A = F_a + F_b + A_w;
    const double N_pl = f * A;
    o.n = -N / N_pl;
    if (std::fabs(o.n) > 1.0)
        return Exceeded(Interaction_Tension_Exceeded, o.n, 1.0);
    const double a = F_a / A;
    const double b = F_b / A;
    const double w = A_w / A;
    const double M_0 = s.p3 * N_pl;
    const double n = o.n;
    // The three cases follow the plastic neutral axis through flange b, the web and flange a, and
    // join without a jump. With a = 0.3, b = 0.2 and w = 0.5 the limits are 0.6 and −0.4; n = 0
    // then lies in the web and gives (−0.18 + 0.55)·M_0 = 0.37·M_0.
    if (n >= 1.0 - 2.0 * b) {
        o.M_red = M_0 * (1.0 - n) * (w / 2.0 + a);
    } else if (n > 2.0 * a - 1.0) {
        o.M_red = M_0 * ((1.0 - 2.0 * b - n) * (n - 1.0 + 2.0 * b) / (4.0 * w) + (w / 2.0 + a) * (1.0 - n));
    } else {
        o.M_red = M_0 * (b + w / 2.0) * (1.0 + n);
    }
    o.n = std::fabs(o.n);
    return o;
}

OUTCOME Type_3(double N, double V, const INTERACTION_SHAPE_VALUES& s)
{
    const double f = s.Design_Strength;
    double A = s.p0;
    double A_S = s.p1;
    OUTCOME o;
    o.v = std::fabs(V) * Sqrt_3 / (A_S * f);
    if (o.v > Shear_Reduction_Start) {
        if (o.v > 1.0)
            return Exceeded(Interaction_Shear_Exceeded, o.v, 1.0);
        // At v = 0.6 the factor is 0.8: the web keeps 80 % of its area, and the total area loses
        // the other 20 % of A_S.
        const double X = std::sqrt(1.0 - o.v * o.v);
        A += (X - 1.0) * A_S;
        A_S *= X;
    }
    const double N_pl = f * A;
    o.n = std::fabs(N) / N_pl;
    if (o.n > 1.0)
        return Exceeded(Interaction_Normal_Force_Exceeded, o.n, 1.0);
    const double a = A_S / A;
    // Up to n = a the web alone can carry N. The divisor (1 − a)² − 1 is negative, so k falls as n
    // grows: a = n = 0.4 gives 1 − 0.16/0.64 = 0.75, which matches 0.6/0.8 from the other branch.
    const double k = o.n > a ? (1.0 - o.n) / (1.0 - a / 2.0) : 1.0 + o.n * o.n / ((1.0 - a) * (1.0 - a) - 1.0);
    o.M_red = k * s.p2 * (2.0 - a) * N_pl / 4.0;
    return o;
}

double Elastic_Cap_of(const INTERACTION_SHAPE_VALUES& s)
{
    // The factor 1e-6 brings kN/m² times cm³ to kNm: f = 235000 and W = 100 give 23.5 kNm, so the
    // cap is 29.4 kNm.
    return Elastic_Cap * s.Design_Strength * s.Elastic_Modulus * cm3_to_m3;
}

OUTCOME Type_4(double N, double V, const INTERACTION_SHAPE_VALUES& s)
{
    const double f = s.Design_Strength;
    OUTCOME o;
    o.v = std::fabs(V) * (Sqrt_3 / 2.0) / (s.p0 * f); // both flanges carry the shear
    if (o.v > 1.0)
        return Exceeded(Interaction_Shear_Exceeded, o.v, 1.0);
    const double X = o.v <= 0.25 ? 1.0 : std::sqrt(1.0 - o.v * o.v);
    const double A = 2.0 * s.p0 * X + s.p1;
    const double N_pl = f * A;
    o.n = std::fabs(N) / N_pl;
    if (o.n > Type_4_Normal_Limit)
        return Exceeded(Interaction_Normal_Force_Exceeded, o.n, 1.0);
    const double a = s.p1 / A;
    const double M_pl = s.p2 * (1.0 - a) * N_pl / 4.0;
    const double x = (o.n - a) / (1.0 - a);
    // N up to the web's share a costs no moment. Beyond it, n = 0.6 with a = 0.2 gives x = 0.5 and
    // so 0.75·M_pl.
    o.M_red = o.n > a ? M_pl * (1.0 - x * x) : M_pl;
    o.M_red = std::min(o.M_red, Elastic_Cap_of(s));
    return o;
}

OUTCOME Type_5(double N, double M, double V, const INTERACTION_SHAPE_VALUES& s)
{
    const double f = s.Design_Strength;
    OUTCOME o;
    o.v = std::fabs(V) * (Sqrt_3 / 2.0) / (s.p0 * s.p1 * f);
    if (o.v > 1.0)
        return Exceeded(Interaction_Shear_Exceeded, o.v, 1.0);
    const double X = o.v <= 0.25 ? 1.0 : std::sqrt(1.0 - o.v * o.v);
    const double N_pl = Pi * f * X * s.p0 * s.p1;
    o.n = std::fabs(N) / N_pl;
    if (o.n > 1.0)
        return Exceeded(Interaction_Normal_Force_Exceeded, o.n, 1.0);
    const double M_pl = s.p0 * N_pl / Pi;
    // This refusal measures M against the resistance without N; whether M still fits beside N is
    // settled in the common ending through M_red.
    const double m = std::fabs(M) / M_pl;
    if (m > 1.0)
        return Exceeded(Interaction_Moment_Exceeded, m, 1.0);
    o.M_red = std::min(M_pl * std::cos(Pi * o.n / 2.0), Elastic_Cap_of(s));
    return o;
}

} // namespace

int Calc_Standard_Shape_Interaction(int /*unused*/, double N, double M, double V, const INTERACTION_SHAPE_VALUES& shape,
                                    int type, double* M_red, int* exceeded, double* U, INTERACTION_LIMITS* limits)
{
    double u = -1.0;
    int over = 0;
    // A refusal hands back M itself with over = 0, so callers must read the result code to see the
    // failure.
    double reduced = M;
    OUTCOME o;
    switch (type) {
    case Shape_I_Doubly_Symmetric_y:
        o = Type_1(N, V, shape);
        break;
    case Shape_Singly_Symmetric_y:
        o = Type_2(N, M, V, shape);
        break;
    case Shape_Doubly_Symmetric_y:
        o = Type_3(N, V, shape);
        break;
    case Shape_Doubly_Symmetric_z:
        o = Type_4(N, V, shape);
        break;
    case Shape_Circular_Ring:
        o = Type_5(N, M, V, shape);
        break;
    default:
        // An unknown type writes U at most; the other outputs keep the caller's values.
        if (U != nullptr)
            *U = 0.0;
        return Interaction_Unknown_Type;
    }
    if (o.Result != Interaction_Computed) {
        // Type 1 refuses a shear ratio above 1 against its limit 0.9.
        u = type == Shape_I_Doubly_Symmetric_y && o.Result == Interaction_Shear_Exceeded ? o.Ratio / o.Limit : o.Ratio;
        if (limits != nullptr)
            *limits = {o.Ratio, o.Limit};
    } else {
        reduced = Transfer_Sign(o.M_red, M);
        // With a reduced moment of zero, an acting moment gives an infinite ratio, and no moment
        // gives 0 instead of 0/0.
        const double m = o.M_red != 0.0 ? std::fabs(M / o.M_red) : (M != 0.0 ? HUGE_VAL : 0.0);
        u = std::max({o.v, o.n, m});
        over = std::fabs(M) > std::fabs(o.M_red) || u >= 1.0 ? 1 : 0;
    }
    if (U != nullptr)
        *U = u;
    if (M_red != nullptr)
        *M_red = reduced;
    if (exceeded != nullptr)
        *exceeded = over;
    return o.Result;
}

double Transfer_Sign(double a, double b)
{
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}

// Returns the hook it replaces, so that a caller can put it back afterwards.
CHECK_CONTEXT_HOOK Install_Check_Context_Hook(CHECK_CONTEXT_HOOK hook)
{
    const CHECK_CONTEXT_HOOK previous = Context_Hook;
    Context_Hook = hook;
    return previous;
}

int Call_Check_Context_Hook(int id, void* request, void* parameters, char* name)
{
    return Context_Hook != nullptr ? Context_Hook(id, request, parameters, name) : 0;
}

void Reset_Check_Library_Globals()
{
    Context_Hook = nullptr;
}
