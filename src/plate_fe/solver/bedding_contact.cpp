// The compression-only bedding between two iterations: which part of each element presses
// on the bedding, with what bedding value, and the spring and correction load of each node.

#include "plate_fe/solver/fe_run.h"

#include <cmath>

namespace {

/// Lowers a bedding value so that the pressure at the mean deflection stays within the limit.
double Cap_Bedding(double value, double mean_w, double limit_pressure)
{
    if (limit_pressure > 0.0 && limit_pressure < value * mean_w) {
        return limit_pressure / mean_w;
    }
    return value;
}

struct ELEMENT_CONTACT
{
    std::array<double, 4> W; ///< node deflections
    double Mean_W;
};

ELEMENT_CONTACT Contact_of(const FE_RUN& run, int e)
{
    ELEMENT_CONTACT c{};
    for (int k = 0; k < 4; ++k) {
        c.W[k] = run.Deflection[run.Mesh.Elements[e][k]];
        c.Mean_W += 0.25 * c.W[k];
    }
    return c;
}

/// Springs and loads of one pressed element with bedding value c_e; returns the contact share.
double Add_Element_Bedding(FE_RUN& run, int e, const ELEMENT_CONTACT& contact, double c_e)
{
    CORNER_WEIGHTS a{}, b{};
    const double share = Integrate_Bedding_Pressure(contact.W, 0.0, a, b);
    const double h = c_e * run.Mesh.Dx * run.Mesh.Dy * run.Mesh.Element_Fraction[e];
    for (int k = 0; k < 4; ++k) {
        const int node = run.Mesh.Elements[e][k];
        run.Spring[node] += h * a[k];
        run.Bedding_Load[node] += h * (b[k] - a[k] * contact.W[k]);
    }
    return share;
}

void Update_Ramped_Bedding(FE_RUN& run)
{
    const double p_lim = run.Model.Limit_Pressure;
    const double c_it = Step_toward_Target_Value(run.Kind.Initial_Bedding, run.Kind.Final_Bedding, run.Stage(),
                                                 run.Kind.Min_Iterations);
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        const ELEMENT_CONTACT contact = Contact_of(run, e);
        const double c_e = Cap_Bedding(c_it, contact.Mean_W, p_lim);
        const double share = Add_Element_Bedding(run, e, contact, c_e);
        run.New_Bedding[e] = Cap_Bedding(c_e * share, contact.Mean_W, p_lim);
        run.Bedded_Area += run.Mesh.Element_Fraction[e] * share * cell;
    }
}

/// Half-space bedding: the settlement at an element's centre from the forces of all pressed nodes.
double Settlement_at(const FE_RUN& run, double xc, double yc)
{
    const double p_lim = run.Model.Limit_Pressure;
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    double sum = 0.0;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        if (run.Deflection[n] <= 0.0) {
            continue;
        }
        double force = run.Deflection[n] * run.Spring_Copy[n];
        if (p_lim > 0.0) {
            force = std::min(force, p_lim * cell);
        }
        const double r = std::hypot(run.Mesh.X[n] - xc, run.Mesh.Y[n] - yc);
        if (r > 0.0) {
            sum += force / r;
        }
    }
    return sum / (M_PI * run.Kind.Final_Bedding);
}

void Update_Half_Space_Bedding(FE_RUN& run)
{
    const double p_lim = run.Model.Limit_Pressure;
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    double mean_bedding = 0.0;
    int bedded = 0;
    for (const double b : run.Bedding) {
        if (b > 0.0) {
            mean_bedding += b;
            ++bedded;
        }
    }
    mean_bedding = bedded > 0 ? mean_bedding / bedded : 0.0;
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        const ELEMENT_CONTACT contact = Contact_of(run, e);
        double xc = 0.0, yc = 0.0;
        for (const int node : run.Mesh.Elements[e]) {
            xc += 0.25 * run.Mesh.X[node];
            yc += 0.25 * run.Mesh.Y[node];
        }
        const double s = Settlement_at(run, xc, yc);
        run.New_Bedding[e] = 0.0;
        if (contact.Mean_W <= 0.0 || s <= 0.0) {
            continue;
        }
        double value = 0.0;
        if (run.Bedding[e] > 0.0) {
            value = run.Bedding[e] * contact.Mean_W / s;
        } else if (s < contact.Mean_W) {
            value = mean_bedding * (contact.Mean_W - s) / s;
        }
        if (value > 0.0) {
            value = Cap_Bedding(value, contact.Mean_W, p_lim);
            const double share = Add_Element_Bedding(run, e, contact, value);
            run.New_Bedding[e] = value * share;
            run.Bedded_Area += run.Mesh.Element_Fraction[e] * share * cell;
        }
    }
}

/// No node carries more than the limit pressure over its share of the adjoining cells.
void Cap_Node_Springs(FE_RUN& run)
{
    const double p_lim = run.Model.Limit_Pressure;
    if (p_lim <= 0.0) {
        return;
    }
    const double cell = run.Mesh.Dx * run.Mesh.Dy;
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const int count = run.Mesh.Active_Elements[n];
        const double cap = p_lim * count * cell / 4.0;
        if (count >= 1 && run.Spring[n] > 0.0 && run.Spring[n] * run.Deflection[n] > cap) {
            run.Spring[n] = cap / run.Deflection[n];
        }
    }
}

} // namespace

void Update_Bedding_Contact(FE_RUN& run)
{
    run.Bedded_Area = 0.0;
    if (run.Kind.Final_Bedding <= 0.0) {
        return; // the bedding vanishes
    }
    if (run.Kind.Bedding_Mode == BEDDING_RAMPED) {
        Update_Ramped_Bedding(run);
    } else {
        Update_Half_Space_Bedding(run);
    }
    Cap_Node_Springs(run);
}
