// The rotational stiffness of a joint side (EN 1993-1-8 6.3.1): S_j,ini = E z² / Σ(1/k_i), S_j = S_j,ini / μ for
// the design moment, and the rotation φ_j,Ed = M_j,Ed / S_j.

#include "connections/bolts/resistance_conventions.h"
#include "connections/components/basic_components.h"
#include "connections/components/component_text.h"
#include "connections/components/joint_stiffness.h"
#include "connections/components/stiffness_coefficients.h"
#include "connections/joint/joint_load_cases.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using components_detail::INDENTED_BLOCK;
using components_detail::To_kN;
using components_detail::To_kNm;

namespace {

// Turns the forces and the moment resistance already stored for one joint side into an initial
// stiffness, a design stiffness and a rotation, and stores these three in the same record. The
// forces are worked out first, because they decide whether the column web panel enters the
// flexibility sum. That sum and a lever arm give the initial stiffness, which the utilisation in
// bending then lowers. Everything is calculated in N, mm and rad; kN, kNm and degrees appear only
// in the printed lines.
constexpr double Min_Value = 0.001;
constexpr double Degrees = std::numbers::pi / 180.0;
// Equal to 0.1 kNm. A moment below it is set to exactly 0, and the side then gets neither a design
// stiffness nor a rotation, although its initial stiffness is still stored.
constexpr double Moment_Zero = 1e5;            ///< Nmm: a smaller design moment counts as none
// With this variant the normal force and the moment of the other side are taken as 0, whatever the
// result records hold.
constexpr int Load_Variant_Without_Normal = 3; ///< the load list carries no normal force and no second moment
constexpr int MNV_Interaction = 1;

/// One term of Σ(1/k_i): its multiple, its component (0 for k_eq) and its name in the sum line.
struct TERM
{
    double multiple;
    int component;
    const char* name;
};

// Running sum in 1/mm with its printed formula. Once failed is set the value is incomplete,
// because the failing term added nothing to it; test failed before using value.
struct SUM
{
    double value = 0.0;
    bool failed = false;
    std::string text;
};

// Adds multiple / k, so k = 4 mm with multiple 2 adds 0.5. A k near 0 marks the sum as failed
// instead of dividing by it. A rigid component adds no flexibility, yet its name still goes into
// the text, so the printed formula shows the complete set of components.
void Add(SUM& sum, double multiple, double k, const std::string& name)
{
    if (k <= Min_Value) {
        sum.failed = true;
    } else if (k < Rigid_Stiffness) {
        sum.value += multiple / k;
    }
    if (!sum.text.empty()) {
        sum.text += " + ";
    }
    sum.text += name;
}

/// Σ(1/k_i) of the connection kind with the coefficients of row 0 and, for several rows, k_eq.
SUM Sum_of_Flexibilities(const JOINT& joint, int side, const JOINT_SIDE_RESULT& r, bool web_panel, std::FILE* list,
                         int detail)
{
    const JOINT_GEOMETRY& g = joint.Geometry;
    const JOINT_SIDE& s = g.Side[side];
    // The single coefficients are listed one detail level later than the sum, and with a detail
    // reduced by one, so that the plain listing keeps to the result lines.
    std::FILE* lines = list != nullptr && detail > DETAIL_LINE ? list : nullptr;
    const int component_detail = detail - 1;
    const auto k = [&](int component) {
        return Calc_Stiffness_Coefficient(g, side, 0, component, &r, lines, component_detail);
    };
    SUM sum;
    const bool splice = g.Joint_Kind == JOINT_BEAM_SPLICE;
    // The row count selects the model below: up to one tension row the components are summed
    // singly, from two rows on they are gathered in k_eq.
    const int rows = Get_Tension_Row_Count(g, &r);
    if (web_panel) {
        Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_SHEAR), "1/k╬\\1╬r");
    }
    switch (s.Connection_Kind) {
    case CONNECTION_END_PLATE:
        if (splice && rows <= 1) {
            const double k_5 = k(COMPONENT_END_PLATE_BENDING);
            const double k_10 = k(COMPONENT_BOLTS_TENSION);
            const bool four_bolts = s.Bolts_per_Row == 4 && r.Row_Bolt_Count[0] == 4;
            // A first row nearer than the top overhang lies in the plate extension. The model with
            // separate web and flange springs is then not used, and a row of four bolts enters
            // through the halved bolt term instead.
            const bool extension = r.First_Row_Distance < r.End_Plate_Overhang_Top;
            if (four_bolts && g.Four_Bolt_Row_Method == 1 && !extension) {
                const double k_5_F = k(COMPONENT_END_PLATE_FOUR_BOLTS);
                // This branch does not go through Add, so it has to make the same check for
                // vanishing coefficients itself before the inversions.
                if (k_5 <= Min_Value || k_10 <= Min_Value || k_5_F <= Min_Value) {
                    sum.failed = true;
                    return sum;
                }
                const auto inverse = [](double x) { return x >= Rigid_Stiffness ? 0.0 : 1.0 / x; };
                const double web = 2.0 * inverse(k_5) + inverse(k_10);
                const double flange = 2.0 * inverse(k_5_F) + inverse(k_10);
                // Two springs act in parallel, one at the web and one at the flange, each made of
                // two end plates and the bolts in series. With k_5 = 4, k_5_F = 8 and k_10 = 5 mm:
                // web = 0.5 + 0.2 = 0.7, flange = 0.25 + 0.2 = 0.45, stiffnesses 1.429 + 2.222 =
                // 3.651 mm, and the sum is 0.274 1/mm. A path without any flexibility takes
                // Rigid_Stiffness, which avoids a division by 0.
                sum.value =
                    1.0 / ((web > 0.0 ? 1.0 / web : Rigid_Stiffness) + (flange > 0.0 ? 1.0 / flange : Rigid_Stiffness));
                sum.text = "1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))";
            } else {
                // A splice has an end plate on both sides of the joint, hence the plate term
                // counts twice.
                Add(sum, 2.0, k_5, "1/k╬\\5╬r + 1/k╬\\5╬r");
                // Four bolts in the row double the bolt stiffness: k_10 = 5 mm adds 0.1 instead of
                // 0.2.
                Add(sum, four_bolts ? 0.5 : 1.0, k_10,
                    four_bolts ? std::string("1/(2") + OLI_Times_Sign + "k╬\\10╬r)" : std::string("1/k╬\\10╬r"));
            }
        } else if (rows <= 1) {
            if (!splice) {
                Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_COMPRESSION), "1/k╬\\2╬r");
                Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_TENSION), "1/k╬\\3╬r");
                Add(sum, 1.0, k(COMPONENT_COLUMN_FLANGE_BENDING), "1/k╬\\4╬r");
            }
            Add(sum, 1.0, k(COMPONENT_END_PLATE_BENDING), "1/k╬\\5╬r");
            Add(sum, 1.0, k(COMPONENT_BOLTS_TENSION), "1/k╬\\10╬r");
        } else {
            if (!splice) {
                Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_COMPRESSION), "1/k╬\\2╬r");
            }
            // k_eq already contains the column web in tension, the column flange, the end plate
            // and the bolts of all rows (EN 1993-1-8 6.3.3). Adding k_3, k_4, k_5 or k_10 here as
            // well would count them twice.
            Add(sum, 1.0, Calc_Equivalent_Stiffness(g, side, &r, lines, component_detail), "1/k╬\\eq╬r");
        }
        break;
    case CONNECTION_FLANGE_ANGLES:
        Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_COMPRESSION), "1/k╬\\2╬r");
        Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_TENSION), "1/k╬\\3╬r");
        Add(sum, 1.0, k(COMPONENT_COLUMN_FLANGE_BENDING), "1/k╬\\4╬r");
        Add(sum, 1.0, k(COMPONENT_FLANGE_CLEAT_BENDING), "1/k╬\\6╬r");
        Add(sum, 1.0, k(COMPONENT_BOLTS_TENSION), "1/k╬\\10╬r");
        Add(sum, 2.0, k(COMPONENT_BOLTS_SHEAR), std::string("2") + OLI_Times_Sign + "1/k╬\\11╬r");
        Add(sum, 4.0, k(COMPONENT_BOLTS_BEARING), std::string("4") + OLI_Times_Sign + "1/k╬\\12╬r");
        break;
    default:
        // Any other connection kind has neither plate nor bolts in the sum; only the column web in
        // compression and in tension remain beside the web panel.
        Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_COMPRESSION), "1/k╬\\2╬r");
        Add(sum, 1.0, k(COMPONENT_COLUMN_WEB_TENSION), "1/k╬\\3╬r");
        break;
    }
    return sum;
}

/// μ of EN 1993-1-8 6.3.1 (6): 1 up to 2/3 M_j,Rd, (1.5 M_j,Ed/M_j,Rd)^ψ above (edition 1 splices: the constant).
double Stiffness_Ratio(const JOINT& joint, int side, double M_j_Ed, double M_j_Rd, std::FILE* list)
{
    constexpr double elastic_share = 2.0 / 3.0; // M_j,Ed up to 2/3 M_j,Rd keeps S_j,ini (6.3.1 (6))
    constexpr double psi_end_plate = 2.7;       // ψ of EN 1993-1-8 Table 6.8: welded and bolted end plates
    constexpr double psi_cleats = 3.1;          // ψ of Table 6.8: bolted angle flange cleats
    constexpr double eta_end_plate = 3.0;       // η of EN 1993-1-8 Table 5.2 for splices: end plates
    constexpr double eta_cleats = 3.5;          // η of Table 5.2 for splices: flange cleats
    const JOINT_GEOMETRY& g = joint.Geometry;
    const bool cleats = g.Side[side].Connection_Kind == CONNECTION_FLANGE_ANGLES;
    // Both moments enter as amounts, and M_j,Rd must be above 0 because it is a divisor further
    // down; Design_Stiffness returns early otherwise.
    if (M_j_Ed <= elastic_share * M_j_Rd + Min_Value) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.0lf\n",
                           OLI_Line_Prefix, M_j_Ed * To_kNm, elastic_share * M_j_Rd * To_kNm, 1.0);
        }
        return 1.0;
    }
    // With version 0 the power formula holds for splices too; with any other version it holds only
    // for joints that are not splices.
    if (EC3_NAD_Version == 0 || g.Joint_Kind != JOINT_BEAM_SPLICE) {
        const double psi = cleats ? psi_cleats : psi_end_plate;
        // For M_j,Ed = 90 and M_j,Rd = 100 kNm with end plates: 1.35^2.7 = 2.25. At exactly 2/3
        // M_j,Rd the base is 1, so the curve joins the elastic range without a jump, unlike the
        // constants for splices below.
        const double mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
        if (list != nullptr) {
            Write_OLI_Text(list,
                           "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = ((1.5%sM╬\\j,Ed╬r) / "
                           "M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                           OLI_Line_Prefix, M_j_Ed * To_kNm, elastic_share * M_j_Rd * To_kNm, OLI_Times_Sign, mu, psi);
        }
        return mu;
    }
    const double mu = cleats ? eta_cleats : eta_end_plate;
    if (list != nullptr) {
        Write_OLI_Text(list, "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.1lf\n",
                       OLI_Line_Prefix, M_j_Ed * To_kNm, elastic_share * M_j_Rd * To_kNm, mu);
    }
    return mu;
}

// Writes text only and changes no result: when the normal force exceeds 5 % of the plastic
// resistance of the beam, the stiffness is still calculated and the line merely warns that it may
// be inaccurate.
void Normal_Force_Note(const JOINT& joint, const JOINT_SIDE_RESULT& r, double M_j_Ed, double N_b_Ed,
                       bool about_compression_point, std::FILE* list, int detail)
{
    constexpr double min_force = 0.1; // N
    if (list == nullptr || joint.Load_List.Variant == Load_Variant_Without_Normal || joint.Further_Settings == 0 ||
        N_b_Ed <= min_force) {
        return;
    }
    const char* x = OLI_Times_Sign;
    Write_OLI_Text(list, "%sBiegemomente im Anschluss%s: M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n",
                   OLI_Line_Prefix, about_compression_point ? " ╬Sbzgl. des Druckpunkts╬r" : "", M_j_Ed * To_kNm,
                   r.M_j_Rd * To_kNm);
    const bool inclined = std::fabs(r.Beam_Inclination) > Min_Value;
    Write_OLI_Text(list, "%sNormalkraft im Träger: N╬\\b,Ed╬r", OLI_Line_Prefix);
    if (inclined) {
        Write_OLI_Text(list, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", x, x);
    } else {
        Write_OLI_Text(list, " = N╬\\d╬r");
    }
    Write_OLI_Text(list, " = %.2lf kN\n", N_b_Ed * To_kN);
    const double gamma_M0 = joint.Partial_Factors.Gamma_M0;
    // For example A_b = 5380 mm² and f_yb = 235 N/mm² with γ_M0 = 1.0 give 1264.3 kN, so the
    // warning starts above 63.2 kN. Without a usable γ_M0 the resistance is 0 and every force that
    // gets this far is flagged.
    const double N_pl = gamma_M0 > Min_Value ? r.A_b * r.F_yb / gamma_M0 : 0.0;
    constexpr double share = 0.05; // EN 1993-1-8 6.3.1 (4)
    Write_OLI_Text(list, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", OLI_Line_Prefix, N_b_Ed * To_kN,
                   Get_Compare_Sign_LE(static_cast<float>(N_b_Ed), static_cast<float>(share * N_pl)), x, N_pl * To_kN);
    if (N_b_Ed <= share * N_pl + Min_Value) {
        Write_OLI_Text(list, "  %s\n", Get_Purple_Ok_Mark());
    } else {
        Write_OLI_Text(list, "  ê  Rotationssteifigkeit ggf. ungenau %s\n", Get_Purple_Alarm_Mark());
    }
    if (detail > DETAIL_LINE) {
        Write_OLI_Text(list, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", OLI_Line_Prefix, x,
                       N_pl * To_kN);
    }
}

/// The stiffness is formed for joints in bending without a thermal separation layer; else a note.
bool Stiffness_Determined(const JOINT_SIDE& s, const JOINT_SIDE_RESULT& r, std::FILE* list)
{
    if (r.Not_in_Bending != 0) {
        if (list != nullptr) {
            Write_OLI_Text(list,
                           "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n",
                           OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        }
        return false;
    }
    if (s.Separation_Layer != SEPARATION_LAYER_NONE) {
        if (list != nullptr) {
            Write_OLI_Text(
                list,
                "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht ermittelt %s\n",
                OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        }
        return false;
    }
    return true;
}

// The forces in the form the stiffness needs: amounts without sign, with the moment already moved
// to the centre of compression.
struct DESIGN_FORCES
{
    double M_j_Ed = 0.0;                  ///< Nmm, about the centre of compression
    double N_b_Ed = 0.0;                  ///< N, along the beam
    bool about_compression_point = false; ///< the user's moment is already about it
    bool web_panel = false;               ///< the column web panel in shear takes part (k_1)
};

// Needs the records of both sides, not just the one asked for, since the moment of the opposite
// side decides on the web panel.
DESIGN_FORCES Design_Forces(const JOINT& joint, int side, const JOINT_SIDE_RESULT* results)
{
    const JOINT_SIDE_RESULT& r = results[side];
    const JOINT_GEOMETRY& g = joint.Geometry;
    const JOINT_SIDE& s = g.Side[side];
    const bool without_normal = joint.Load_List.Variant == Load_Variant_Without_Normal;
    const double alpha = r.Beam_Inclination * Degrees;
    double c = 0.0;
    Calc_Lever_Arm(g, side, &r, nullptr, &c, nullptr, 0);
    if (s.Connection_Kind == CONNECTION_END_PLATE) {
        // Follows the slope of the beam through the thickness of the end plate; for a horizontal
        // beam the tangent is 0 and the distance stays as it is.
        c -= s.End_Plate.T * std::tan(alpha);
    }
    DESIGN_FORCES f;
    f.about_compression_point = g.Geometry_Option_7 == 1;
    const double N_Ed = without_normal ? 0.0 : r.N_Ed;
    // Moves the moment to the compression point, with the sign of N_Ed kept until the amount is
    // taken. M_Ed = 50 kNm, N_Ed = 100 kN and c = 150 mm give |50 - 15| = 35 kNm. A moment already
    // given about that point must not be moved again.
    f.M_j_Ed = f.about_compression_point ? std::fabs(r.M_Ed) : std::fabs(r.M_Ed - c * N_Ed);
    if (f.M_j_Ed < Moment_Zero) {
        f.M_j_Ed = 0.0;
    }
    f.N_b_Ed = without_normal ? 0.0 : std::fabs(r.N_Ed * std::cos(alpha) + r.V_Ed * std::sin(alpha));
    // The web panel of the column deforms only when the moments of the two sides differ.
    const double M_other = without_normal ? 0.0 : results[1 - side].M_Ed;
    // Compares the signed moments as entered, not the shifted amount above. Equal moments on both
    // sides balance each other and leave the panel out, even if the component is active.
    f.web_panel = std::fabs(r.M_Ed - M_other) > Min_Value && Is_Component_Active(r, COMPONENT_COLUMN_WEB_SHEAR) != 0;
    return f;
}

/// S_j,ini = E z² / Σ(1/k_i) (EN 1993-1-8 6.3.1 (4)); rigid when every component is.
double Initial_Stiffness(const JOINT& joint, int side, const JOINT_SIDE_RESULT& r, double sum, double z,
                         std::FILE* list, int detail)
{
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    const char* x = OLI_Times_Sign;
    // Catches the division by 0 when all components are rigid. Sums below 0.001 1/mm count as
    // rigid too, and Rigid_Stiffness then stands for an infinite value.
    if (sum < Min_Value) {
        if (text) {
            Write_OLI_Text(list, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý,  ▓(1/k╬\\i╬r) = 0\n",
                           OLI_Line_Prefix, x, x);
        }
        return Rigid_Stiffness;
    }
    // With E = 210000 N/mm², z = 300 mm and a sum of 0.5 1/mm this is 3.78e10 Nmm/rad, printed as
    // 37800 kNm/rad.
    const double S_j_ini = r.E * z * z / sum;
    if (text) {
        const bool end_plate = joint.Geometry.Side[side].Connection_Kind == CONNECTION_END_PLATE;
        const int rows = Get_Tension_Row_Count(joint.Geometry, &r);
        Write_OLI_Text(list, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad",
                       OLI_Line_Prefix, x, S_j_ini * To_kNm);
        Write_OLI_Text(list, end_plate && rows > 1 ? ",  z = z╬\\eq╬r = %.1lf mm" : ",  z = %.1lf mm", z);
        if (detail == DETAIL_LINE) {
            Write_OLI_Text(list, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", sum);
        }
        Write_OLI_Text(list, "\n");
    }
    return S_j_ini;
}

// Both values stay 0 when no design stiffness could be formed, so a 0 here means not determined
// and not a hinge.
struct DESIGN_STIFFNESS
{
    double S_j_Rd = 0.0;   ///< Nmm/rad
    double rotation = 0.0; ///< rad
};

/// S_j = S_j,ini / μ for the design moment and the rotation φ_j,Ed = M_j,Ed / S_j; none without M_j,Rd.
DESIGN_STIFFNESS Design_Stiffness(const JOINT& joint, int side, const JOINT_SIDE_RESULT& r, const DESIGN_FORCES& f,
                                  double S_j_ini, std::FILE* list, int detail)
{
    constexpr double moment_shown = 0.1;  // Nmm
    constexpr double min_rotation = 1e-8; // rad
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    DESIGN_STIFFNESS d;
    // Leaves before the utilisation is formed, as M_j,Rd would be a divisor. The note goes out at
    // any detail level, because the missing result needs an explanation.
    if (r.M_j_Rd < Min_Value) {
        if (list != nullptr) {
            const bool mnv = joint.Geometry.Side[side].Connection_Kind == CONNECTION_END_PLATE &&
                             joint.Geometry.Interaction_Method == MNV_Interaction;
            Write_OLI_Text(list, "%s%sM╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                           OLI_Line_Prefix, mnv ? "MNV-Interaktion: " : "", Get_Purple_Alarm_Mark());
        }
        return d;
    }
    // Called ahead of the moment check so that the remark on the normal force also appears for a
    // side without a moment.
    Normal_Force_Note(joint, r, f.M_j_Ed, f.N_b_Ed, f.about_compression_point, text ? list : nullptr, detail);
    if (f.M_j_Ed <= moment_shown) {
        return d;
    }
    const double mu = Stiffness_Ratio(joint, side, f.M_j_Ed, r.M_j_Rd, text ? list : nullptr);
    d.S_j_Rd = S_j_ini / mu;
    if (text) {
        Write_OLI_Text(list, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad\n", OLI_Line_Prefix,
                       d.S_j_Rd * To_kNm);
    }
    // Continuing with 3.78e10 Nmm/rad, μ = 2.25 and 90 kNm: S_j = 1.68e10 Nmm/rad and the rotation
    // is 0.00535 rad, about 0.31°. Rotations up to 1e-8 rad are left at 0.
    if (f.M_j_Ed / d.S_j_Rd > min_rotation) {
        d.rotation = f.M_j_Ed / d.S_j_Rd;
        if (text) {
            Write_OLI_Text(list, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n", OLI_Line_Prefix,
                           d.rotation / Degrees);
        }
    }
    return d;
}

} // namespace

// Returns 1 only when a coefficient or the lever arm fails. A 0 does not prove that values were
// stored: it is also returned for invalid arguments and for sides whose stiffness is not
// determined. The forces, M_j_Rd and the beam and bolt row data of the record must be filled in
// beforehand.
int Calc_Rotational_Stiffness(const JOINT& joint, int side, JOINT_SIDE_RESULT* results, std::FILE* list, int detail)
{
    if (results == nullptr || side < 0 || side > 1) {
        return 0;
    }
    JOINT_SIDE_RESULT& r = results[side];
    const JOINT_GEOMETRY& g = joint.Geometry;
    if (!Stiffness_Determined(g.Side[side], r, list)) {
        return 0;
    }
    const bool text = list != nullptr && detail >= DETAIL_LINE;
    const DESIGN_FORCES forces = Design_Forces(joint, side, results);
    if (list != nullptr && detail > DETAIL_LINE) {
        Write_OLI_Text(list, "%s╬HSteifigkeitskoeffizienten\n", OLI_Line_Prefix);
    }
    const SUM sum = Sum_of_Flexibilities(joint, side, r, forces.web_panel, list, detail);
    if (sum.failed) {
        Write_OLI_Calculation_Error_Line(list, "der Steifigkeitskoeffizienten");
        return 1;
    }
    if (text) {
        Write_OLI_Text(list, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s = %.3lf mm╬/-1╬r\n",
                       OLI_Line_Prefix, sum.text.c_str(), sum.value);
        Write_OLI_Text(list, "%s╬HRotationssteifigkeit\n", OLI_Line_Prefix);
    }
    // End plates may have several tension rows and take the equivalent lever arm that belongs to
    // k_eq; the other kinds use the plain lever arm. No list is passed, so only the value is
    // fetched.
    const double z = g.Side[side].Connection_Kind == CONNECTION_END_PLATE
                         ? Calc_Equivalent_Lever_Arm(g, side, &r, nullptr, 0)
                         : Calc_Lever_Arm(g, side, &r, nullptr, nullptr, nullptr, 0);
    if (z <= Min_Value) {
        Write_OLI_Calculation_Error_Line(list, "der Rotationssteifigkeit");
        return 1;
    }
    const INDENTED_BLOCK block(text);
    const double S_j_ini = Initial_Stiffness(joint, side, r, sum.value, z, list, detail);
    const DESIGN_STIFFNESS design = Design_Stiffness(joint, side, r, forces, S_j_ini, list, detail);
    // The record is written only here, after every check has passed. On each earlier return these
    // three fields keep whatever they held before.
    r.S_j_ini = S_j_ini;
    r.S_j_Rd = design.S_j_Rd;
    r.Rotation = design.rotation;
    return 0;
}
