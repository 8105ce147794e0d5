// The terms of the check of a pin connection (EN 1993-1-8 3.13): the resistances of Table 3.10 formed once, then
// each pass judges its actions against them in the order of the list, so that the largest utilisation and the
// governing situation follow the list's reading.

#include "connections/bolts/pin_connection_terms.h"

#include "connections/bolts/resistance_conventions.h"
#include "standards/materials/bolt_tables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Tolerance = 0.001;       ///< N, N m
constexpr double Tension_Threshold = 0.1; ///< N
constexpr double Interaction_Band = 0.01; ///< the shear-tension interaction tolerates up to 1.01
constexpr double Millimetre_to_Metre = 0.001;

/// The pass being formed: the terms and the index of its situation.
struct PIN_PASS_RUN
{
    PIN_CONNECTION_TERMS& T;
    PIN_PASS_TERMS& Pass;
    int Index;
};

bool Is_Bolt(const BOLTED_LAP_JOINT& j)
{
    return (j.Options & LAP_PIN_IS_BOLT) != 0;
}

bool Has_Loads(const PIN_PASS_RUN& p)
{
    return p.T.Joint.Has_Loads != 0;
}

/// k_v, the share of a shear force V that one shear plane carries. The pin model of the earlier edition and a given
/// moment with V = F_Ed give the whole force, shared by the two planes; the situations of the later edition already
/// give the shear of one plane. A bolt as pin keeps 1.0.
double Shear_Factor(const BOLTED_LAP_JOINT& j, bool per_plane)
{
    if (per_plane || Is_Bolt(j)) {
        return 1.0;
    }
    return 0.5;
}

/// Judges a proof line and keeps its judgement in the joint of the terms; the governing situation follows the raise
/// of U_max.
PIN_PROOF Judge(PIN_PASS_RUN& p, const LAP_PROOF_LINE& line, int e, double R, double A, int bits)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    const double before = j.Results.U_max;
    const PIN_PROOF proof{line, Judge_Lap_Terms(j.Has_Loads != 0, e, R, A)};
    Keep_Lap_Judgement(j, line, proof.Judgement, bits);
    if (j.Results.U_max > before) {
        p.T.Governing_Situation = p.Index;
    }
    return proof;
}

int Error_of(double R)
{
    return R < Negative_Resistance ? 1 : 0;
}

void Form_Shear(PIN_PASS_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    PIN_PASS_TERMS& s = p.Pass;
    s.Shear_Section = true;
    s.Shear_Action = Pin_Action_Terms(j, p.Index, false, p.T.Later_Edition);
    const double F_v_Ed = Shear_Factor(j, p.T.Later_Edition) * s.Shear_Action.V;
    s.Shear.Made = F_v_Ed > Tolerance || !Has_Loads(p);
    if (s.Shear.Made) {
        j.Results.F_v_Rd = p.T.Shear.F_v_Rd;
        s.Shear.Proof = Judge(p, {"F╬\\v,Ed╬r", "F╬\\v,Rd╬r"}, Error_of(j.Results.F_v_Rd), j.Results.F_v_Rd, F_v_Ed,
                              LAP_SHEAR_SIDE);
    }
}

/// The serviceability bearing of a replaceable pin on one eye bar: F_b,Rd,ser and the contact stress σ_h,Ed against
/// f_h,Rd (EN 1993-1-8 Table 3.10, (3.13), (3.14)).
PIN_SERVICEABILITY_CHECK Form_Serviceability(PIN_PASS_RUN& p, const PIN_SERVICEABILITY_TERMS& terms, double F_ser)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    LAP_JOINT_RESULTS& r = j.Results;
    const bool second = terms.Eye_Bar == PIN_EYE_BAR_2;
    PIN_SERVICEABILITY_CHECK c;
    c.F_Ser = F_ser;
    c.Resistance.Made = F_ser > Tolerance || !Has_Loads(p);
    if (c.Resistance.Made) {
        (second ? r.F_b_Rd_ser_2 : r.F_b_Rd_ser) = terms.F_b_Rd_ser;
        c.Resistance.Proof = Judge(p, {"F╬\\b,Ed,ser╬r", "F╬\\b,Rd,ser╬r"}, Error_of(terms.F_b_Rd_ser),
                                   terms.F_b_Rd_ser, F_ser, LAP_BEARING);
    }
    if (Has_Loads(p)) {
        (second ? r.Sigma_h_Ed_2 : r.Sigma_h_Ed) = terms.Sigma_h_Ed;
        c.Stress_Formed = terms.Stress_Status == PIN_STRESS_FORMED;
        if (!c.Stress_Formed) {
            j.Result_Flags |= LAP_BEARING;
        }
    }
    double& limit = second ? r.f_h_Rd_2 : r.f_h_Rd;
    limit = terms.F_h_Rd;
    const int e = Error_of(limit);
    // An unknown stress has no utilisation; a failed limit is still reported.
    c.Stress_Judged = c.Stress_Formed || e != 0;
    if (c.Stress_Judged) {
        LAP_PROOF_LINE line{"╠╬\\h,Ed╬r", "f╬\\h,Rd╬r"};
        line.Form = LINE_STRESS;
        c.Stress = Judge(p, line, e, limit, second ? r.Sigma_h_Ed_2 : r.Sigma_h_Ed, LAP_BEARING);
    }
    return c;
}

/// The bearing of one eye bar and the pin under F (N) into the result of the plate.
PIN_CHECK Form_Bearing(PIN_PASS_RUN& p, const BEARING_TERMS& terms, double& result, double F)
{
    PIN_CHECK c;
    c.Made = F > Tolerance || !Has_Loads(p);
    if (c.Made) {
        result = terms.F_b_Rd;
        c.Proof = Judge(p, {"F╬\\b,Ed╬r", "F╬\\b,Rd╬r"}, Error_of(result), result, F, LAP_BEARING);
    }
    return c;
}

void Form_Bearings(PIN_PASS_RUN& p)
{
    PIN_CONNECTION_TERMS& t = p.T;
    BOLTED_LAP_JOINT& j = t.Joint;
    PIN_PASS_TERMS& s = p.Pass;
    const bool replaceable = j.Fastener.Replaceable != 0;
    s.Bearing_Section = true;
    if (t.Geometry.Bar_1) {
        s.Bearing_1 = Form_Bearing(p, t.Bearing_1, j.Results.F_b_Rd, j.F_v_Ed);
        if (replaceable) {
            s.Serviceability_1 = Form_Serviceability(p, t.Serviceability_1, j.F_v_Ed_ser);
        }
    }
    if (t.Geometry.Bar_2) {
        s.Force_2 = Eye_Bar_2_Force_Terms(j, false, t.Later_Edition);
        s.Bearing_2 = Form_Bearing(p, t.Bearing_2, j.Results.F_b_Rd_2, s.Force_2.F);
        if (replaceable) {
            s.Force_2_Ser = Eye_Bar_2_Force_Terms(j, true, t.Later_Edition);
            s.Serviceability_2 = Form_Serviceability(p, t.Serviceability_2, s.Force_2_Ser.F);
        }
    }
}

/// The moment of the pass (N m): the given moment (none in serviceability), or that of the pin model.
double Pass_Moment(const PIN_PASS_RUN& p, const PIN_ACTION_TERMS& action)
{
    const BOLTED_LAP_JOINT& j = p.T.Joint;
    if ((j.Options & LAP_PIN_GIVEN_MOMENT) != 0) {
        return action.Serviceability ? 0.0 : j.Given_M_Ed;
    }
    return Has_Loads(p) ? action.M : 0.0;
}

PIN_CHECK Form_Bending_Check(PIN_PASS_RUN& p, double M_Ed, bool serviceability)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    PIN_CHECK c;
    c.Made = M_Ed > Tolerance || !Has_Loads(p);
    if (!c.Made) {
        return c;
    }
    double& M_Rd = serviceability ? j.Results.M_Rd_ser : j.Results.M_Rd;
    M_Rd = serviceability ? p.T.Bending.M_Rd_ser : p.T.Bending.M_Rd;
    LAP_PROOF_LINE line =
        serviceability ? LAP_PROOF_LINE{"M╬\\Ed,ser╬r", "M╬\\Rd,ser╬r"} : LAP_PROOF_LINE{"M╬\\Ed╬r", "M╬\\Rd╬r"};
    line.Form = LINE_MOMENT;
    // A failed serviceability moment fails the check through its bits; the largest utilisation stands.
    line.Error_Keeps_U_max = serviceability;
    c.Proof = Judge(p, line, Error_of(M_Rd), M_Rd, M_Ed, LAP_PIN_BENDING);
    return c;
}

void Form_Bending(PIN_PASS_RUN& p)
{
    const BOLTED_LAP_JOINT& j = p.T.Joint;
    PIN_PASS_TERMS& s = p.Pass;
    s.Moment_from_Model = (j.Options & LAP_PIN_GIVEN_MOMENT) == 0 && Has_Loads(p);
    s.Moment_Action = Pin_Action_Terms(j, p.Index, false, p.T.Later_Edition);
    s.Bending = Form_Bending_Check(p, Pass_Moment(p, s.Moment_Action), false);
    if (j.Fastener.Replaceable != 0) {
        s.Moment_Action_Ser = Pin_Action_Terms(j, p.Index, true, p.T.Later_Edition);
        s.Bending_Ser = Form_Bending_Check(p, Pass_Moment(p, s.Moment_Action_Ser), true);
    }
}

void Form_Tension(PIN_PASS_RUN& p)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    p.Pass.Tension_Section = j.F_t_Ed > Tension_Threshold;
    if (!p.Pass.Tension_Section) {
        return;
    }
    int e = 0;
    if (p.T.Tension.Status != TENSION_NOT_APPLICABLE) {
        j.Results.F_t_Rd = p.T.Tension.F_t_Rd;
        e = Error_of(j.Results.F_t_Rd);
    }
    LAP_PROOF_LINE line{"F╬\\t,Ed╬r", "F╬\\t,Rd╬r"};
    line.Form = LINE_FORCE_FINE;
    p.Pass.Tension = Judge(p, line, e, j.Results.F_t_Rd, j.F_t_Ed, LAP_PIN_BENDING);
}

/// The shear force of the pass on one plane.
double Pass_Shear(const PIN_PASS_RUN& p)
{
    const BOLTED_LAP_JOINT& j = p.T.Joint;
    if ((j.Options & LAP_PIN_GIVEN_MOMENT) != 0) {
        return Shear_Factor(j, false) * j.F_v_Ed;
    }
    return Shear_Factor(j, p.T.Later_Edition) * Pin_Action_Terms(j, p.Index, false, p.T.Later_Edition).V;
}

void Keep(PIN_PASS_RUN& p, double U)
{
    if (Keep_Utilisation(p.T.Joint, U)) {
        p.T.Governing_Situation = p.Index;
    }
}

/// EN 1993-1-8 Table 3.10: (M_Ed/M_Rd)² + (F_v,Ed/F_v,Rd)² <= 1.
PIN_INTERACTION Shear_and_Bending(PIN_PASS_RUN& p, double F_v_Ed)
{
    BOLTED_LAP_JOINT& j = p.T.Joint;
    LAP_JOINT_RESULTS& r = j.Results;
    PIN_INTERACTION i;
    i.Formed = true;
    const double M_Ed = Pass_Moment(p, Pin_Action_Terms(j, p.Index, false, p.T.Later_Edition));
    const double U_raw = std::pow(F_v_Ed / r.F_v_Rd, 2) + std::pow(M_Ed / r.M_Rd, 2);
    r.U_Shear_Bending = U_raw;
    i.Negative = U_raw < Negative_Resistance;
    if (i.Negative) {
        j.Result_Flags |= LAP_FAILED;
        r.U_max = Undetermined_Utilisation;
        return i;
    }
    i.U = Round_Utilisation(U_raw);
    Keep(p, i.U);
    return i;
}

/// EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
PIN_INTERACTION Shear_and_Tension(PIN_PASS_RUN& p, double F_v_Ed)
{
    const BOLTED_LAP_JOINT& j = p.T.Joint;
    const LAP_JOINT_RESULTS& r = j.Results;
    PIN_INTERACTION i;
    i.Formed = true;
    i.U = F_v_Ed / r.F_v_Rd + j.F_t_Ed / (Shear_Tension_Interaction_Divisor * r.F_t_Rd);
    if (i.U > 1.0 && i.U < 1.0 + Interaction_Band) {
        i.U = 1.0;
    }
    Keep(p, i.U);
    return i;
}

void Form_Interactions(PIN_PASS_RUN& p)
{
    const LAP_JOINT_RESULTS& r = p.T.Joint.Results;
    p.Pass.Interactions = Has_Loads(p) && r.F_v_Rd > Tolerance;
    if (!p.Pass.Interactions) {
        return;
    }
    const double F_v_Ed = Pass_Shear(p);
    if (r.M_Rd > Tolerance) {
        p.Pass.Shear_Bending = Shear_and_Bending(p, F_v_Ed);
    }
    if (r.F_t_Rd > Tolerance) {
        p.Pass.Shear_Tension = Shear_and_Tension(p, F_v_Ed);
    }
}

PIN_PASS_TERMS Form_Pass(PIN_CONNECTION_TERMS& t, int index)
{
    PIN_PASS_TERMS pass;
    pass.Situation = index;
    PIN_PASS_RUN p{t, pass, index};
    const int options = t.Joint.Options;
    if ((options & LAP_PIN_NO_SHEAR) == 0) {
        Form_Shear(p);
    }
    if ((options & LAP_PIN_NO_BEARING) == 0 && (t.Geometry.Bar_1 || t.Geometry.Bar_2)) {
        Form_Bearings(p);
    }
    Form_Bending(p);
    Form_Tension(p);
    Form_Interactions(p);
    return pass;
}

/// M_Rd of EN 1993-1-8 Table 3.10 in N m, W_el = π d³/32 (mm³).
PIN_BENDING_TERMS Bending_Terms(const BOLTED_LAP_JOINT& j)
{
    const FASTENER& f = j.Fastener;
    PIN_BENDING_TERMS b;
    const double d = f.Plate.B;
    b.W_el = std::numbers::pi * d * d * d / 32.0;
    b.W_pl = b.W_el * 16.0 / (3.0 * std::numbers::pi);
    b.F_yp = f.Plate.Material.Fy;
    b.Bolt = Is_Bolt(j);
    b.Class_10_9 = Table_Grade(f) == BOLT_CLASS_10_9;
    const double W = b.Bolt && !b.Class_10_9 ? b.W_pl : b.W_el;
    b.M_Rd = Divide_by_Gamma((b.Bolt ? 0.9 : 1.5) * b.F_yp * W, j.Factors->Gamma_M0) * Millimetre_to_Metre;
    // M_Rd,ser = 0.8 f_yp W_el / γ_M6,ser of a replaceable pin.
    b.M_Rd_ser = Divide_by_Gamma(0.8 * b.F_yp * b.W_el, j.Factors->Gamma_M6_ser) * Millimetre_to_Metre;
    return b;
}

/// The resistances of Table 3.10, which no pass changes.
void Form_Resistances(PIN_CONNECTION_TERMS& t)
{
    const BOLTED_LAP_JOINT& j = t.Joint;
    t.Shear = Shear_Terms(Shear_Inputs(j));
    t.Bearing_1 = Bearing_Terms(Bearing_Inputs(j, LAP_PLATE_1, t.Later_Edition));
    t.Bearing_2 = Bearing_Terms(Bearing_Inputs(j, LAP_PLATE_2, t.Later_Edition));
    t.Serviceability_1 = Pin_Serviceability_Terms(j, PIN_EYE_BAR_1);
    t.Serviceability_2 = Pin_Serviceability_Terms(j, PIN_EYE_BAR_2);
    t.Bending = Bending_Terms(j);
    t.Tension = Tension_Terms(Tension_Inputs(j, t.Later_Edition));
}

} // namespace

PIN_CONNECTION_TERMS Pin_Connection_Terms(const BOLTED_LAP_JOINT& joint, bool later_edition)
{
    PIN_CONNECTION_TERMS t;
    t.Later_Edition = later_edition;
    t.Joint = joint;
    if (joint.Factors == nullptr || joint.Fastener.Kind != FASTENER_PIN) {
        return t;
    }
    t.Refused = Refuse_Negative_Design_Forces(LAP_CHECK_RUN{t.Joint, nullptr, DETAIL_COMPUTE});
    if (t.Refused) {
        return t;
    }
    t.Geometry = Pin_Geometry_Terms(joint);
    if (!t.Geometry.Met) {
        t.Joint.Result_Flags |= LAP_PIN_GEOMETRY;
    }
    Form_Resistances(t);
    const int passes = later_edition ? Pin_Situation_Count : 1;
    for (int index = 0; index < passes; ++index) {
        t.Passes.push_back(Form_Pass(t, index));
    }
    return t;
}
