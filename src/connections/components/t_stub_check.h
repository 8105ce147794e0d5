#pragma once
// The distances m and e_min of a T-stub (EN 1993-1-8 Figure 6.2) and the checks of its data before effective
// lengths and resistances are computed: the row flags of each component, the bolt layout against the washer
// diameter d_p, the rules for four bolts per row, the plates and the fastener.

#include "connections/components/t_stub.h"

#include <cstdio>

/// m in mm: the extension takes m1; otherwise a given m (>= 0.001) unchanged, else 0.5 (b_f − t_w) − w_s − e with
/// w_s the allowance for the root radius or weld (0 when |m| < 0.001). Writes its derivation from detail 1.
double Calc_T_Stub_m(int component, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                     std::FILE* list, int detail);
/// e_min in mm: the extension takes e1; otherwise e, reduced by (b − c)/2 when a narrower connected flange of width
/// c (0.001 <= c < b) sits on a flange of width b (0 when below 0.001 in magnitude).
double Calc_T_Stub_e_min(int component, double b, double c, double e, double e1, std::FILE* list, int detail);

/// Normalises the row flags of the component, then checks the layout: four bolts per row, given lengths and the
/// distances against d_p (mm) as t_stub.distance_check asks. List lines when list is given, message boxes with
/// show_messages. 1 on an error, else 0.
int Check_T_Stub_Geometry(T_STUB* t_stub, int component, double d_p, std::FILE* list, int show_messages);
/// Fixes the data that the resistance depends on (plain bolt, plate widths, method of four bolts), checks the row
/// count, the geometry, the flange dimensions, the plates and the fastener. labelled names the T-stub in every
/// line; without it an error also ends in the line that the resistance cannot be determined. 1 on an error.
int Check_T_Stub(T_STUB* t_stub, std::FILE* list, int show_messages, int labelled);
