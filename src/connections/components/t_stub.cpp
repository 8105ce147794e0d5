/*
 * Resets, copies and prepares T-stub records before a check uses them. The defaults come from the
 * member initialisers of the record, while embedded plates and the fastener go through their own
 * reset and copy functions. A copy starts with a full reset and ends with the results cleared, so
 * a copied record has to be checked again.
 */
#include "connections/components/t_stub.h"

void Reset_T_Stub_Geometry(T_STUB* t_stub)
{
    if (t_stub == nullptr) {
        return;
    }
    // A fresh record supplies the defaults, so a changed initialiser in the header takes effect
    // here too.
    const T_STUB defaults;
    T_STUB& t = *t_stub;
    t.bolts_per_row = defaults.bolts_per_row;
    t.rows = defaults.rows;
    t.rows_individually = defaults.rows_individually;
    t.inner_row = defaults.inner_row;
    t.beside_stiffener = defaults.beside_stiffener;
    t.free_tension_edge = defaults.free_tension_edge;
    t.extension_stiffener = defaults.extension_stiffener;
    t.e = t.p = t.m = t.m2 = t.e1 = t.m1 = 0.0;
    t.w_ext = t.b_p = t.w = t.l_f = t.a_st = 0.0;
    t.four_bolt_method = defaults.four_bolt_method;
    t.given_lengths = defaults.given_lengths;
    t.distance_check = defaults.distance_check;
    t.leff_1 = t.leff_2 = 0.0;
}

void Reset_T_Stub(T_STUB* t_stub)
{
    if (t_stub == nullptr) {
        return;
    }
    *t_stub = T_STUB{};
    Reset_Plate(&t_stub->flange);
    Reset_Plate(&t_stub->stub);
    Reset_Fastener(&t_stub->fastener);
}

void Copy_T_Stub(const T_STUB* source, T_STUB* destination)
{
    if (destination == nullptr) {
        return;
    }
    // The reset precedes any reading of the source, so the two pointers must name different
    // records.
    Reset_T_Stub(destination);
    if (source == nullptr) {
        return;
    }
    T_STUB& d = *destination;
    const T_STUB& s = *source;
    // The record holds no owning pointers: a plain copy carries every field, then the results are cleared again
    // and the embedded records go through their own copy operations.
    d = s;
    Copy_Plate(&s.flange, &d.flange);
    Copy_Plate(&s.stub, &d.stub);
    Copy_Fastener(&s.fastener, &d.fastener);
    const T_STUB cleared;
    d.result_flags = cleared.result_flags;
    d.F_T_Rd = cleared.F_T_Rd;
    d.leff_weld = cleared.leff_weld;
    d.phi_F = cleared.phi_F;
    d.U = cleared.U;
}

int Is_L_Stub(const T_STUB& t_stub)
{
    // The switch alone is not enough: a column flange with l_stub set but no given lengths is
    // still calculated as a T-stub.
    return t_stub.l_stub != 0 && (t_stub.given_lengths != 0 || t_stub.component == T_STUB_EXTENSION) ? 1 : 0;
}

void Set_T_Stub_Links(T_STUB* t_stub, int loads_given, int holder_mode, const PARTIAL_FACTORS* factors)
{
    if (t_stub == nullptr) {
        return;
    }
    t_stub->write_verdict = 1;
    t_stub->use_ultimate = 0;
    t_stub->weld_kind = 1;
    t_stub->weld_parameter = 0.0;
    t_stub->loads_given = loads_given;
    t_stub->holder_mode = holder_mode;
    // Only the pointer is kept, so the factors must outlive the T-stub's use of them.
    t_stub->partial_factors = factors;
}
