// The report of the stress check on the thin-walled model: heading, stress ranges, extreme points, the elastic
// check, the results of the partial internal forces and of the extended method, the c/t lines and the summary.

#include <algorithm>
#include <cmath>

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/lp_program.h"
#include "sections/checks/stress_check_steps.h"
#include "sections/checks/tsv_ex.h"
#include "sections/profiles/current_section.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

constexpr double To_N_mm2 = 10.0; // kN/cm² to N/mm²
constexpr double To_mm = 10.0;
constexpr double To_kNm = 0.01;
constexpr double Shown = 0.001;
constexpr double Heading_Shown = 0.01;
constexpr double c_t_Shown = 0.01;
constexpr int Heading_Items_per_Line = 4;
constexpr double Degrees_per_Radian = 57.29577951308232;
constexpr double Least_Shown_Angle = 1e-4; // rad: principal axes at a smaller angle are printed as y and z

const char* Sign(double a, double b)
{
    return Get_Compare_Sign_LE(static_cast<float>(a), static_cast<float>(b));
}

void One_Tab(double position)
{
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, &position, 1);
}

void Two_Tabs(double first, double second)
{
    const double positions[2] = {first, second};
    Set_OLI_Tabs(OLI_UNIT_CODE_2, nullptr, positions, 2);
}

bool Has_Plastic_Results(const STRESS_CHECK_RUN& run)
{
    return (run.Result.Final_Mask & Plastic_Result_Bits) != 0;
}

bool Has_Elastic_Results(const STRESS_CHECK_RUN& run)
{
    return (run.Result.Final_Mask & Elastic_Result_Bits) != 0;
}

/// A coordinate in mm without the sign of a rounding residue.
double Shown_mm(double cm)
{
    const double mm = To_mm * cm;
    return std::fabs(mm) < 0.05 ? 0.0 : mm;
}

void Write_Point(std::FILE* file, const char* label, const SECTION_CHECK_POINT& p, double tau_sign)
{
    Write_OLI_Text(file,
                   "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf "
                   "N/mm²\n",
                   OLI_Line_Prefix, label, Shown_mm(p.y), Shown_mm(p.z), To_N_mm2 * p.sigma,
                   tau_sign * To_N_mm2 * p.tau, To_N_mm2 * p.sigma_v);
}

/// One shear term of τ at a point, V·S/(I·t), with its figures; nothing where it adds nothing.
/// The decimals of a section value (cm³, cm⁴) in a printed τ term: six significant digits, at least two decimals,
/// so that the term gives its printed stress (I_T = 85.17 cm⁴ gave 32.8754 for the 32.87 N/mm² taken).
int Section_Value_Decimals(double value)
{
    constexpr int significant = 6, fewest = 2, most = 6;
    if (!(std::fabs(value) > 0.0))
        return fewest;
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    return std::clamp(significant - whole, fewest, most);
}

void Write_Shear_Term(std::FILE* file, bool& any, const char* v_axis, const char* m_axis, double V, double S, double I,
                      double t)
{
    if (!(I > 0.0) || !(t > 0.0) || std::fabs(V * S / (I * t)) * To_N_mm2 < Shown)
        return;
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(file, "%sV╬\\%s╬r%sS╬\\%s╬r/(I╬\\%s╬r%st) = %.2lf kN %s %.*lf cm·/(%.*lf cm╬/4╬r %s %.2lf mm)",
                   any ? " + " : "", v_axis, x, m_axis, m_axis, x, V, x, Section_Value_Decimals(S), S,
                   Section_Value_Decimals(I), I, x, To_mm * t);
    any = true;
}

/// Shares of a part within this of the unit matrix leave it in the section's own axes.
constexpr double Own_Axes = 1e-6;

/// Whether the point's flows are those of the whole section in its own axes, V' = V.
bool In_Section_Axes(const SECTION_CHECK_POINT& p)
{
    return p.part_count <= 1 && std::fabs(p.m_uu - 1.0) <= Own_Axes && std::fabs(p.m_vv - 1.0) <= Own_Axes &&
           std::fabs(p.m_uv) <= Own_Axes && std::fabs(p.m_vu) <= Own_Axes;
}

/// " + 0.8421·V_z" or " - 0.0123·V_y": one term of a share, its sign written as a sign.
void Write_Share_Term(std::FILE* file, bool first, double m, const char* axis)
{
    const char* sign = m < 0.0 ? (first ? "-" : " - ") : (first ? "" : " + ");
    Write_OLI_Text(file, "%s%.4lf%sV╬\\%s╬r", sign, std::fabs(m), OLI_Times_Sign, axis);
}

/// The part's axes and its shares of the section's forces, which the terms of τ take: for a section of one part
/// the forces turned by the angle between its axes and the section's, V_u' = V_u·cos Δ + V_v·sin Δ; for a part of
/// several the shares of its second moments about the section's centroid, V' = m·V.
void Write_Part_Forces(std::FILE* file, const SECTION_CHECK_POINT& p, const char* u, const char* v)
{
    const double alpha = p.alpha_part * Degrees_per_Radian;
    const char* x = OLI_Times_Sign;
    if (p.part_count <= 1) {
        const double turn = std::atan2(p.m_uv, p.m_uu) * Degrees_per_Radian;
        Write_OLI_Text(file,
                       "%s╬tHauptachsen u', v' des Mittellinienmodells bei ║' = %.2lf°, um ú║ = %.2lf° gegen die "
                       "Achsen %s, %s gedreht:\n",
                       OLI_Line_Prefix, alpha, turn, u, v);
        Write_OLI_Text(file,
                       "%s╬tV╬\\u'╬r = V╬\\%s╬r%scos ú║ + V╬\\%s╬r%ssin ú║ = %.2lf kN,  V╬\\v'╬r = V╬\\%s╬r%scos ú║ - "
                       "V╬\\%s╬r%ssin ú║ = %.2lf kN\n",
                       OLI_Line_Prefix, u, x, v, x, p.V_u_part, v, x, u, x, p.V_v_part);
        return;
    }
    Write_OLI_Text(file,
                   "%s╬tTeil %d von %d des Mittellinienmodells, Hauptachsen u', v' bei ║' = %.2lf°; sein Anteil an den "
                   "Querkräften nach seinen Trägheitsmomenten um den Schwerpunkt des Querschnitts:\n",
                   OLI_Line_Prefix, p.part + 1, p.part_count, alpha);
    Write_OLI_Text(file, "%s╬tV╬\\u'╬r = ", OLI_Line_Prefix);
    Write_Share_Term(file, true, p.m_uu, u);
    Write_Share_Term(file, false, p.m_uv, v);
    Write_OLI_Text(file, " = %.2lf kN,  V╬\\v'╬r = ", p.V_u_part);
    Write_Share_Term(file, true, p.m_vu, u);
    Write_Share_Term(file, false, p.m_vv, v);
    Write_OLI_Text(file, " = %.2lf kN\n", p.V_v_part);
}

/// One term V/A_v of a closed form's τ, written as k·V/A with k = A·t_V (1.5 of a solid bar); nothing for 0.
void Write_Closed_Form_Shear_Term(std::FILE* file, bool& any, const char* axis, double V, double t_V, double A)
{
    if (!(t_V > 0.0) || std::fabs(V * t_V) * To_N_mm2 < Shown)
        return;
    Write_OLI_Text(file, "%s%.4g %s %.2lf kN/%.2lf cm²", any ? " + " : "", A * t_V, OLI_Times_Sign, V, A);
    if (axis[0] != '\0')
        Write_OLI_Text(file, " (V╬\\%s╬r)", axis);
    any = true;
}

/// What τ of a point of closed-form section values is formed of, τ = k·V/A + T/W_t with the figures it takes: the
/// check's shear forces (the resultant V of a solid bar, whose unit stresses in both axes are alike), the factor
/// k = A/A_v (1.5 of a solid bar), the torsion moment and W_t = 1/t_T, printed to three decimals so that the printed
/// τ can be recomputed to its last digit.
void Write_Closed_Form_Tau(std::FILE* file, const SECTION_CHECK_POINT& p)
{
    constexpr double kNcm_per_kNm = 100.0;
    const double A = Cur_VIRE_Section.values.A;
    if (!(A > 0.0) || std::fabs(p.tau) * To_N_mm2 < Shown)
        return;
    const bool resultant = std::fabs(p.V_u) * To_N_mm2 < Shown || std::fabs(p.t_Vu - p.t_Vv) <= Shown * p.t_Vv;
    const bool torsion = p.t_T > 0.0 && std::fabs(p.T * p.t_T) * To_N_mm2 >= Shown;
    Write_OLI_Text(file, "%s╬tÍ = ", OLI_Line_Prefix);
    bool any = false;
    if (resultant) {
        Write_Closed_Form_Shear_Term(file, any, "", p.V_v + p.V_u, p.t_Vv, A);
    } else {
        Write_Closed_Form_Shear_Term(file, any, "z", p.V_v, p.t_Vv, A);
        Write_Closed_Form_Shear_Term(file, any, "y", p.V_u, p.t_Vu, A);
    }
    if (torsion || !any) {
        Write_OLI_Text(file, "%s%.2lf kNm/%.3lf cm·", any ? " + " : "", p.T / kNcm_per_kNm,
                       p.t_T > 0.0 ? 1.0 / p.t_T : 0.0);
    }
    Write_OLI_Text(file, " = %.2lf N/mm²\n", To_N_mm2 * p.tau);
}

/// One signed term of a sum as the line prints it: a leading "-" for the first, " + " or " - " after it.
const char* Term_Sign(bool first, double value)
{
    if (first)
        return value < 0.0 ? "-" : "";
    return value < 0.0 ? " - " : " + ";
}

/// What τ_T of a point of the centreline model is formed of, with the figures it takes: the closed cells' Bredt flow
/// over the wall, T_t/W_T,cell (one cell: W_T,cell = 2·A_m·t), and the St. Venant part T_t·t/I_T at a face, linear
/// across the plate and 0 on the centreline, with the I_T the model takes; the warping part by its value. Neither
/// M_x/(2·A_m·t) nor M_x·r/I_T alone is what the model takes: on a circular tube the sum lies above the elastic
/// T·r_o/I_p at the outer face (CHS 168.3 × 8 under 4 kNm: 12.39 + 1.25 = 13.63 against 12.97 N/mm²), since the
/// plate's St. Venant slope 2·G·θ across the wall is twice the tube's G·θ: on the safe side.
void Write_Torsion_Parts(std::FILE* file, const SECTION_CHECK_POINT& p)
{
    const double cell = p.T * (p.t_T - p.t_T_open), open = p.T * p.t_T_open;
    const bool has_cell = std::fabs(cell) * To_N_mm2 >= Shown;
    const bool has_open = std::fabs(open) * To_N_mm2 >= Shown && p.I_T > 0.0;
    const bool has_warping = std::fabs(p.tau_Tw) * To_N_mm2 >= Shown;
    if (!has_cell && !has_open)
        return;
    Write_OLI_Text(file, "%s╬tÍ╬\\T╬r = ", OLI_Line_Prefix);
    bool first = true;
    if (has_cell) {
        Write_OLI_Text(file, "%sT╬\\t╬r/W╬\\T,Zelle╬r", Term_Sign(first, cell));
        first = false;
    }
    if (has_open) {
        Write_OLI_Text(file, "%sT╬\\t╬r%st/I╬\\T╬r", Term_Sign(first, open), OLI_Times_Sign);
        first = false;
    }
    if (has_warping)
        Write_OLI_Text(file, "%sÍ╬\\Tw╬r", Term_Sign(first, p.tau_Tw));
    Write_OLI_Text(file, " = ");
    first = true;
    const double T = std::fabs(p.T) * To_kNm;
    if (has_cell) {
        const double W_T = std::fabs(p.T / cell);
        Write_OLI_Text(file, "%s%.2lf kNm/%.*lf cm·", Term_Sign(first, cell), T, Section_Value_Decimals(W_T), W_T);
        first = false;
    }
    if (has_open) {
        // The distance across the plate the linear part takes: t at a face.
        const double across = std::fabs(p.t_T_open) * p.I_T * To_mm;
        Write_OLI_Text(file, "%s%.2lf kNm %s %.2lf mm/%.*lf cm╬/4╬r", Term_Sign(first, open), T, OLI_Times_Sign, across,
                       Section_Value_Decimals(p.I_T), p.I_T);
        first = false;
    }
    if (has_warping)
        Write_OLI_Text(file, "%s%.2lf N/mm²", Term_Sign(first, p.tau_Tw), std::fabs(p.tau_Tw) * To_N_mm2);
    Write_OLI_Text(file, " = %.2lf N/mm²\n", To_N_mm2 * p.tau_T);
}

/// What τ of a point is formed of, with the figures of the centreline model that it takes (its second moments, the
/// point's static moment and wall thickness) and the torsion's part, so that the printed τ can be recomputed. A
/// section of several parts, or one whose centreline model has other principal axes than its section values,
/// takes the terms in the axes of the point's part, with the part's share of the forces.
void Write_Tau_Parts(std::FILE* file, const SECTION_CHECK_POINT& p)
{
    if (p.closed_form) {
        Write_Closed_Form_Tau(file, p);
        return;
    }
    if ((!(p.I_u > 0.0) && !(p.I_v > 0.0)) || std::fabs(p.tau) * To_N_mm2 < Shown)
        return;
    const bool principal = std::fabs(Cur_VIRE_Section.values.alpha) > Least_Shown_Angle;
    const char* u = principal ? "u" : "y";
    const char* v = principal ? "v" : "z";
    const bool own = In_Section_Axes(p);
    if (!own)
        Write_Part_Forces(file, p, u, v);
    Write_OLI_Text(file, "%s╬tÍ = ", OLI_Line_Prefix);
    bool any = false;
    Write_Shear_Term(file, any, own ? v : "v'", own ? u : "u'", own ? p.V_v : p.V_v_part, p.S_u, p.I_u, p.t);
    Write_Shear_Term(file, any, own ? u : "u'", own ? v : "v'", own ? p.V_u : p.V_u_part, p.S_v, p.I_v, p.t);
    if (std::fabs(p.tau_T) * To_N_mm2 >= Shown || !any) {
        Write_OLI_Text(file, "%sÍ╬\\T╬r = %.2lf N/mm²", any ? " + " : "", To_N_mm2 * p.tau_T);
    }
    Write_OLI_Text(file, " = %.2lf N/mm²\n", To_N_mm2 * p.tau);
    if (std::fabs(p.tau_T) * To_N_mm2 >= Shown)
        Write_Torsion_Parts(file, p);
}

/// Where the point lies, as the line names it.
const char* Place_Name(int place)
{
    switch (place) {
    case Point_Place_Centreline:
        return "Mittellinie";
    case Point_Place_Face:
        return "Blechrand";
    default:
        return "Randfaser";
    }
}

/// The point of the largest σ_v with the two stresses it is formed of, σ_v = (σ_x² + 3τ²)^1/2 (EN 1993-1-1, 6.2.1(5)),
/// its coordinates from the centroid and where it lies across its plate (centreline or face; the extreme fibre of a
/// shape of closed-form values), so that the figure can be found by hand.
void Write_Governing_Point(std::FILE* file, const SECTION_CHECK_POINT& p)
{
    Write_OLI_Text(
        file, "%s╬tbei y = %.1lf mm, z = %.1lf mm (%s, ab Schwerpunkt): ╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm²\n",
        OLI_Line_Prefix, Shown_mm(p.y), Shown_mm(p.z), Place_Name(p.place), To_N_mm2 * p.sigma, To_N_mm2 * p.tau);
    Write_Tau_Parts(file, p);
}

/// The section values the normal stresses take, σ_x = N/A + M_y·z/I_y − M_z·y/I_z about the principal axes (their
/// angle where it is not 0), and where the shear stresses come from, so that a checker can recompute the stresses
/// of the points from the page. Tension is positive here, unlike the plate's loads.
void Write_Section_Values(std::FILE* file)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    const bool principal = std::fabs(v.alpha) > Least_Shown_Angle;
    Write_OLI_Text(file,
                   "%sQuerschnittswerte für ╠╬\\x╬r: A = %.2lf cm², I╬\\%s╬r = %.2lf cm╬/4╬r, I╬\\%s╬r = %.2lf cm╬/4╬r",
                   OLI_Line_Prefix, v.A, principal ? "u" : "y", v.I_u, principal ? "v" : "z", v.I_v);
    if (principal)
        Write_OLI_Text(file, " (Hauptachsen, ║ = %.2lf°)", v.alpha * Degrees_per_Radian);
    Write_OLI_Text(
        file, ",\n%sW╬\\%s╬r = %.2lf / %.2lf cm·, W╬\\%s╬r = %.2lf / %.2lf cm·; y, z ab Schwerpunkt, Zug positiv\n",
        OLI_Line_Prefix, principal ? "u" : "y", std::fabs(v.W_u_pos), std::fabs(v.W_u_neg), principal ? "v" : "z",
        std::fabs(v.W_v_pos), std::fabs(v.W_v_neg));
    if (Cur_Section_Work.station_count <= 1) {
        // Closed-form values: the same τ at every point, the resultant shear force and |T| by their amounts.
        Write_OLI_Text(file,
                       "%sÍ = k╬/.╬rV/A + T/W╬\\t╬r der geschlossenen Form (Vollquerschnitt k = 1.5) an jedem Punkt\n",
                       OLI_Line_Prefix);
        return;
    }
    Write_OLI_Text(file, "%sÍ aus den Schubflüssen des dünnwandigen Modells (Blechmittellinien)\n", OLI_Line_Prefix);
    if (std::fabs(Cur_Section_Work.T_t) * To_kNm >= Shown) {
        Write_OLI_Text(file,
                       "%sÍ╬\\T╬r: Bredtscher Schubfluss der Zellen (W╬\\T,Zelle╬r = 2A╬\\m╬r%st) + St. "
                       "Venant-Anteil linear über t\n",
                       OLI_Line_Prefix, OLI_Times_Sign);
    }
}

void Write_Extreme_Points(std::FILE* file, const SECTION_CHECK_RESULT& r)
{
    const SECTION_CHECK_POINT* p = r.Points;
    if (std::fabs(p[Point_Sigma_Max].sigma) > Shown)
        Write_Point(file, "max ╠╬\\x╬r", p[Point_Sigma_Max], 1.0);
    if (std::fabs(p[Point_Sigma_Min].sigma) > Shown)
        Write_Point(file, "min ╠╬\\x╬r", p[Point_Sigma_Min], 1.0);
    const double t_max = std::fabs(p[Point_Tau_Max].tau), t_min = std::fabs(p[Point_Tau_Min].tau);
    if (t_max > t_min && t_max > Shown) {
        Write_Point(file, "max Í", p[Point_Tau_Max], 1.0);
    } else if (t_min > t_max && t_min > Shown) {
        Write_Point(file, "max Í", p[Point_Tau_Min], -1.0);
    }
    Write_Point(file, "max ╠╬\\v╬r", p[Point_Sigma_v_Max], 1.0);
    Write_Tau_Parts(file, p[Point_Sigma_v_Max]);
}

double Largest_Sigma(const SECTION_CHECK_RESULT& r)
{
    return To_N_mm2 * std::fmax(std::fabs(r.Points[Point_Sigma_Max].sigma), std::fabs(r.Points[Point_Sigma_Min].sigma));
}

double Largest_Tau(const SECTION_CHECK_RESULT& r)
{
    return To_N_mm2 * std::fmax(std::fabs(r.Points[Point_Tau_Max].tau), std::fabs(r.Points[Point_Tau_Min].tau));
}

void Write_Elastic_Texts(std::FILE* file, int detail, const STRESS_CHECK_RUN& run, int descriptor_shape)
{
    const SECTION_CHECK_RESULT& r = run.Result;
    const double indent = Get_OLI_Left_Indent();
    Set_OLI_Left_Indent(indent + 0.3);
    Two_Tabs(9.0, 35.0);
    const bool extreme_points = detail != 1 && descriptor_shape != 1 && descriptor_shape != 10;
    if (Cur_VIRE_Section.values.A > 0.0)
        Write_Section_Values(file);
    if (extreme_points)
        Write_Extreme_Points(file, r);
    Set_OLI_Left_Indent(indent);
    const double f_d = To_N_mm2 * r.f_d, tau_Rd = To_N_mm2 * r.tau_Rd, sigma_v_Rd = To_N_mm2 * r.sigma_v_Rd;
    const bool with_sigma = r.U_sigma > Shown, with_tau = r.U_tau > Shown;
    if (detail != 1) {
        Write_OLI_Text(file, "%szul. %s%sVergleichsspannung: ", OLI_Line_Prefix, with_sigma ? "Normal-, " : "",
                       with_tau ? "Schub-, " : "");
        if (with_sigma)
            Write_OLI_Text(file, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", f_d);
        if (with_tau)
            Write_OLI_Text(file, "Í╬\\Rd╬r = %.1lf N/mm²,  ", tau_Rd);
        Write_OLI_Text(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", sigma_v_Rd);
    }
    One_Tab(8.0);
    Write_OLI_Text(file, "%sNachweis: ", OLI_Line_Prefix);
    const double sigma = Largest_Sigma(r), tau = Largest_Tau(r);
    const double sigma_v = To_N_mm2 * r.Points[Point_Sigma_v_Max].sigma_v;
    if (detail != 1 && with_sigma) {
        Write_OLI_Text(file, "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s\n",
                       sigma, Sign(sigma, f_d), f_d, r.U_sigma, Utilisation_Comparison(r.U_sigma).c_str());
    }
    if (detail != 1 && with_tau) {
        Write_OLI_Text(file, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s\n", tau,
                       Sign(tau, tau_Rd), tau_Rd, r.U_tau, Utilisation_Comparison(r.U_tau).c_str());
    }
    const bool subscript = detail != 1 && (with_sigma || with_tau);
    Write_OLI_Text(file, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s\n", sigma_v,
                   Sign(sigma_v, sigma_v_Rd), sigma_v_Rd, subscript ? "v" : "", r.U_v,
                   Utilisation_Comparison(r.U_v).c_str());
    if (!extreme_points)
        Write_Governing_Point(file, r.Points[Point_Sigma_v_Max]);
    if (subscript)
        Write_OLI_Text(file, "╬tGesamt: U╬\\╠╬r = %.3lf  %s\n", r.U_el, Utilisation_Comparison(r.U_el).c_str());
    Clear_OLI_Tabs();
}

/// Items of one partial plate joined by ", ", with the line break of the table.
struct PLATE_LINE
{
    std::FILE* File;
    bool Any = false;
    void Item(const char* text)
    {
        if (Any)
            Write_OLI_Text(File, ", ");
        Write_OLI_Text(File, "%s", text);
        Any = true;
    }
    void Break()
    {
        if (Any)
            Write_OLI_Text(File, "\n%s ╬t", OLI_Line_Prefix);
        Any = false;
    }
};

struct PLATE_VALUES
{
    const char* Title;
    const char* Index;
    double V, T_p, M_sigma, N_max, N_min, U_tau, U_sigma;
    bool Flange;
    double Strength = 1.0; ///< ρ of the plate: the share of f_y that its shear leaves for normal stresses
};

void Write_Plate(std::FILE* file, const PLATE_VALUES& v, double sigma_Rd, double tau_Rd)
{
    const bool any = std::fabs(v.V) > Shown || std::fabs(v.T_p) > Shown || std::fabs(v.M_sigma) > Shown ||
                     std::fabs(v.N_max) > Shown || std::fabs(v.N_min) > Shown;
    if (!any)
        return;
    Write_OLI_Text(file, "%s%s: ╬t", OLI_Line_Prefix, v.Title);
    char text[160];
    PLATE_LINE line{file};
    if (std::fabs(v.V) > Shown) {
        std::snprintf(text, sizeof text, "Querkraft V╬\\%s╬r = %.2lf kN", v.Index, v.V);
        line.Item(text);
    }
    if (std::fabs(v.T_p) > Shown) {
        std::snprintf(text, sizeof text, "Torsion T╬\\p%s╬r = %.2lf kNm", v.Index, To_kNm * v.T_p);
        line.Item(text);
    }
    if ((line.Any || !v.Flange) && v.U_tau > Shown) {
        std::snprintf(text, sizeof text, "Schubspg. Í╬\\%s╬r = %.2lf N/mm²  ê  U╬\\Í,%s╬r = %.3lf", v.Index,
                      To_N_mm2 * v.U_tau * tau_Rd, v.Index, v.U_tau);
        line.Item(text);
    }
    if (v.Flange && std::fabs(v.M_sigma) > Shown) {
        line.Break();
        std::snprintf(text, sizeof text, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm", v.Index, To_kNm * v.M_sigma);
        line.Item(text);
        if (v.U_sigma > Shown) {
            // The flange bends with the yield strength its shear leaves: σ = ρ·U_σ·σ_Rd.
            std::snprintf(text, sizeof text, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²  ê  U╬\\╠,%s╬r = %.3lf", v.Index,
                          To_N_mm2 * v.Strength * v.U_sigma * sigma_Rd, v.Index, v.U_sigma);
        } else {
            std::snprintf(text, sizeof text, "keine weitere Lastaufnahme möglich %s", Get_Red_Alarm_Mark());
        }
        line.Item(text);
    }
    if (std::fabs(v.N_max) > Shown || std::fabs(v.N_min) > Shown) {
        line.Break();
        std::snprintf(text, sizeof text, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN", v.Index,
                      v.N_max, v.Index, v.N_min);
        line.Item(text);
    }
    Write_OLI_Text(file, "\n");
}

/// ρ of an evaluation that reached the shear stage; 1 before it (a flange without bending utilisation).
double Strength_Factor(double rho)
{
    return rho >= 0.0 ? rho : 1.0;
}

void Write_Main_Bending(std::FILE* file, const TSV_SECTION_RESULT& t)
{
    if (std::fabs(t.N) <= Shown && std::fabs(t.M_y_s) <= Shown)
        return;
    Write_OLI_Text(file, "%sHauptbieg.: ╬t", OLI_Line_Prefix);
    if (std::fabs(t.N) > Shown) {
        Write_OLI_Text(file, "N = %.2lf kN", t.N);
        if (std::fabs(t.N_max) > Shown || std::fabs(t.N_min) > Shown) {
            Write_OLI_Text(file, ", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN", t.N_max, t.N_min);
            if (t.U_N > Shown)
                Write_OLI_Text(file, "  ê  U╬\\N╬r = %.3lf", t.U_N);
        }
    }
    if (std::fabs(t.M_y_s) > Shown) {
        if (std::fabs(t.N) > Shown)
            Write_OLI_Text(file, "\n ╬t");
        Write_OLI_Text(file, "M╬\\y╬r = %.2lf kNm, ", To_kNm * t.M_y_s);
        if (std::fabs(t.M_max_s) > Shown || std::fabs(t.M_min_s) > Shown) {
            Write_OLI_Text(file, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm", To_kNm * t.M_max_s,
                           To_kNm * t.M_min_s);
            if (t.U_My > Shown)
                Write_OLI_Text(file, "  ê  U╬\\My╬r = %.3lf", t.U_My);
        } else {
            Write_OLI_Text(file, "keine weitere Lastaufnahme möglich %s", Get_Red_Alarm_Mark());
        }
    }
    Write_OLI_Text(file, "\n");
}

void Write_Partial_Forces(std::FILE* file, int detail, const TSV_SECTION_RESULT& t)
{
    One_Tab(10.0);
    if (detail >= 2) {
        const double f = t.f_y, tau_R = t.tau_R;
        Write_OLI_Text(file, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n",
                       OLI_Line_Prefix, To_N_mm2 * f, To_N_mm2 * tau_R);
        Write_Plate(file,
                    {"Obergurt", "O", t.V_o, t.T_o, t.M_Sa_o, t.N_max_o, t.N_min_o, t.U_tau_o, t.U_MS_o, true,
                     Strength_Factor(t.rho_o)},
                    f, tau_R);
        Write_Plate(file,
                    {"Untergurt", "U", t.V_u, t.T_u, t.M_Sa_u, t.N_max_u, t.N_min_u, t.U_tau_u, t.U_MS_u, true,
                     Strength_Factor(t.rho_u)},
                    f, tau_R);
        Write_Plate(file, {"Steg", "S", t.V_s, t.T_w, 0.0, t.N_max_s, t.N_min_s, t.U_tau_s, 0.0, false}, f, tau_R);
    }
    Write_Main_Bending(file, t);
    Write_OLI_Text(file, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf  %s\n", OLI_Line_Prefix, t.U,
                   Utilisation_Comparison(t.U).c_str());
    Clear_OLI_Tabs();
}

void Write_Extended(std::FILE* file, const STRESS_CHECK_RUN& run)
{
    const MEMBER_FORCES& f = run.Forces;
    const TSV_FORCES forces{f.N, f.V_y, f.V_z, 100.0 * f.T, 100.0 * f.M_y, 100.0 * f.M_z, 100.0 * f.M_w, 10000.0 * f.B};
    const std::string prefix = std::string(" ") + OLI_Line_Prefix;
    const TSV_RESULT& e = run.Result.Extended;
    Write_TSV_EX_Result(file, prefix.c_str(), &forces, &e, run.Lines);
    if ((e.Flags & TSV_Result_Valid) == 0)
        return;
    if (Is_LP_Utilisation_Unbounded(e.U_pl)) {
        Write_OLI_Text(file, "%sNachweis: kein Grenzzustand, der Querschnitt trägt in Lastrichtung nichts  %s\n",
                       OLI_Line_Prefix, Get_Not_Ok_Mark());
    } else {
        Write_OLI_Text(file, "%sNachweis: U╬\\pl╬r = %.3f  %s\n", OLI_Line_Prefix, e.U_pl,
                       Utilisation_Comparison(e.U_pl).c_str());
    }
}

void Write_c_t_Line(std::FILE* file, const char* support, double u)
{
    Write_OLI_Text(file, "╬t%sAusnutzung U╬\\c/t╬r = %.3lf  %s╬r\n", support, u, Utilisation_Comparison(u).c_str());
}

void Write_c_t(std::FILE* file, int detail, const STRESS_CHECK_RUN& run)
{
    const SECTION_CHECK_RESULT& r = run.Result;
    const double two_sided = r.U_ct_internal, outstand = r.U_ct_outstand;
    if (two_sided <= c_t_Shown && outstand <= c_t_Shown)
        return;
    One_Tab(10.0);
    if (detail != 1)
        Add_OLI_Vertical_Space(0.3);
    Write_OLI_Text(file, "%sc/t-Verhältnis", OLI_Line_Prefix);
    if ((run.Result.Status & Status_c_t) != 0 && r.Required_Class >= 0) {
        Write_OLI_Text(file, " (bzgl. Querschnittsklasse %d):\n", r.Required_Class + 1);
        One_Tab(2.0);
    } else {
        Write_OLI_Text(file, ": ");
    }
    if (outstand > c_t_Shown)
        Write_c_t_Line(file, run.Circular_Tube != 0 ? "" : "einseitig gestützt: ", outstand);
    if (two_sided > c_t_Shown) {
        Write_c_t_Line(file, run.Circular_Tube != 0 ? "" : "beidseitig gestützt: ", two_sided);
        if (outstand > c_t_Shown && detail != 1 && r.U_ct > c_t_Shown)
            Write_c_t_Line(file, "gesamt: ", r.U_ct);
    }
    Clear_OLI_Tabs();
}

void Write_Summary(std::FILE* file, const STRESS_CHECK_RUN& run)
{
    const double u = run.U_sigma, u_ct = run.Result.U_ct;
    if (u <= Shown && u_ct <= Shown)
        return;
    Write_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (u > Shown)
        Write_OLI_Text(file, "U╬\\╠╬r = %.3lf  %s╬r", u, Utilisation_Comparison(u).c_str());
    if (u > Shown && u_ct > Shown)
        Write_OLI_Text(file, ",  ");
    if (u_ct > Shown)
        Write_OLI_Text(file, "U╬\\c/t╬r = %.3lf  %s╬r", u_ct, Utilisation_Comparison(u_ct).c_str());
    Write_OLI_Text(file, "\n");
}

} // namespace

void Write_Stress_Check_Heading(std::FILE* file, const STRESS_CHECK_RUN& run)
{
    One_Tab(1.5);
    Write_OLI_Text(file, "%s%slastische%s für  ", OLI_Line_Prefix, run.Method > 0 ? "p" : "e",
                   run.Mode == Stress_Mode_Check ? "r Spannungsnachweis" : " Spannungen");
    const MEMBER_FORCES& f = run.Forces;
    struct ITEM
    {
        const char* Format;
        const char* Axis;
        double Value;
    };
    const ITEM items[] = {{"%sN = %.2lf kN", nullptr, f.N},          {"%sM╬\\%s╬r = %.2lf kNm", "y", f.M_y},
                          {"%sV╬\\%s╬r = %.2lf kN", "z", f.V_z},     {"%sM╬\\%s╬r = %.2lf kNm", "z", f.M_z},
                          {"%sV╬\\%s╬r = %.2lf kN", "y", f.V_y},     {"%sT╬\\t╬r = %.2lf kNm", nullptr, f.T},
                          {"%sT╬\\ð╬r = %.2lf kNm", nullptr, f.M_w}, {"%sB = %.2lf kNm²", nullptr, f.B}};
    const char* separator = "";
    int count = 0;
    for (const ITEM& item : items) {
        if (std::fabs(item.Value) <= Heading_Shown)
            continue;
        if (count == Heading_Items_per_Line) {
            Write_OLI_Text(file, "\n");
            separator = "╬t";
        }
        if (item.Axis != nullptr) {
            Write_OLI_Text(file, item.Format, separator, item.Axis, item.Value);
        } else {
            Write_OLI_Text(file, item.Format, separator, item.Value);
        }
        separator = count + 1 == Heading_Items_per_Line ? "" : ", ";
        if (count >= Heading_Items_per_Line)
            separator = ", ";
        ++count;
    }
    Write_OLI_Text(file, "\n");
}

void Write_Stress_Ranges(std::FILE* file, int detail, const double minimum[3], const double maximum[3])
{
    Write_OLI_Text(file, "%s╠╬\\x,min╬r = %.2lf N/mm²,  ╠╬\\x,max╬r = %.2lf N/mm²", OLI_Line_Prefix,
                   To_N_mm2 * minimum[0], To_N_mm2 * maximum[0]);
    Write_OLI_Text(file, ",  Í╬\\min╬r = %.2lf N/mm²,  Í╬\\max╬r = %.2lf N/mm²\n", To_N_mm2 * minimum[1],
                   To_N_mm2 * maximum[1]);
    if (detail != 1)
        Write_OLI_Text(file, "%s╠╬\\v,max╬r = %.2lf N/mm²\n", OLI_Line_Prefix, To_N_mm2 * maximum[2]);
}

void Write_Extended_Lines(std::FILE* file, const STRESS_CHECK_RUN& run)
{
    Write_OLI_Text(file, "%sLinien des Querschnitts:\n", OLI_Line_Prefix);
    for (int i = 0; i < run.Lines->Count && i < static_cast<int>(run.Lines->Rows.size()); ++i) {
        const int id = run.Lines->Rows[i].Id;
        const VIRE_LINE* line = Find_VIRE_Line(id);
        if (line == nullptr || line->start_node == nullptr || line->end_node == nullptr)
            continue;
        Write_OLI_Text(file,
                       "%s  %d:  y╬\\a╬r = %.1lf mm,  z╬\\a╬r = %.1lf mm,  y╬\\e╬r = %.1lf mm,  z╬\\e╬r = %.1lf mm\n",
                       OLI_Line_Prefix, id, To_mm * line->start_node->y, To_mm * line->start_node->z,
                       To_mm * line->end_node->y, To_mm * line->end_node->z);
    }
}

void Write_Stress_Check_Report(std::FILE* file, int detail, const STRESS_CHECK_RUN& run)
{
    if ((run.Word & Stress_Word_Not_Proved) != 0) {
        Write_OLI_Text(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", OLI_Line_Prefix,
                       Get_Red_Alarm_Mark());
        return;
    }
    if (run.Method > 0 && !Has_Plastic_Results(run)) {
        Write_OLI_Text(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", OLI_Line_Prefix);
        if (!Has_Elastic_Results(run)) {
            Write_OLI_Text(file, "\n");
            return;
        }
        Write_OLI_Text(file, " %s\n", Get_Red_Alarm_Mark());
    }
    if (run.Mode == Stress_Mode_Stresses_Only) {
        if ((run.Word & Stress_Word_Plastic_Valid) != 0) {
            Write_OLI_Text(file, "%s%sM╬\\pl,N,Q╬r = %.2lf kNm\n", OLI_Line_Prefix,
                           detail > 0 ? "plastisches Grenzmoment: " : "", run.Out.M_gr);
        }
        return;
    }
    if (detail <= 0) {
        Write_Summary(file, run);
        return;
    }
    const SECTION_CHECK_RESULT& r = run.Result;
    if (!Has_Plastic_Results(run) && detail != 1) {
        Write_OLI_Text(
            file,
            "%selastische Spannungen: max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n",
            OLI_Line_Prefix, Largest_Sigma(r), Largest_Tau(r), To_N_mm2 * r.Points[Point_Sigma_v_Max].sigma_v);
    }
    Clear_OLI_Tabs();
    if ((r.Final_Mask & Mask_Partial_Forces) != 0) {
        Write_Partial_Forces(file, detail, r.Partial_Forces);
    } else if ((r.Final_Mask & Mask_Extended_Partial_Forces) != 0) {
        Write_Extended(file, run);
    } else if (!Has_Plastic_Results(run)) {
        Write_Elastic_Texts(file, detail, run, run.Descriptor_Shape);
    }
    Write_c_t(file, detail, run);
}
