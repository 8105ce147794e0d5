#pragma once
// The working values of the tension check of one T-stub, passed between its steps.

#include "connections/components/t_stub.h"
#include "report/text/paragraph_writer.h"

#include <cstdio>

namespace components_detail {

struct TENSION_STATE
{
    T_STUB& t;
    std::FILE* list;
    int detail;

    // Kind of the T-stub.
    bool four_bolts = false;
    bool thesis = false;   ///< four bolts, thesis method
    bool textbook = false; ///< four bolts, textbook method
    bool research = false; ///< four bolts, research-report method
    bool extension = false;
    bool alternative = false;
    bool l_stub = false;

    // Geometry and strengths.
    double t_f = 0.0, t_2 = 0.0, t_bp = 0.0;
    double leff_1 = 0.0, leff_2 = 0.0, m = 0.0, e_min = 0.0;
    double n = 0.0, n_1 = 0.0, n_2 = 0.0, m_s = 0.0, n_s = 0.0;
    double gamma_M0 = 0.0, gamma_M2 = 0.0, gamma_M7 = 0.0;

    // Plastic moments (Nmm) and bolts (N).
    double M_pl_1 = 0.0, M_pl_2 = 0.0, M_pl_st_1 = 0.0, M_pl_st_2 = 0.0, M_bp = 0.0;
    double F_t_Rd = 0.0, Sum_F_t_Rd = 0.0;

    // The alternative method and the thesis weighting factors.
    double e_w = 0.0, e_prime = 0.0;
    double phi_F = 0.0, phi_S = 0.0, eta_Fi = 0.0, eta_Fa = 0.0;

    // Modes (N).
    double F_1 = 0.0, F_2 = 0.0, F_3 = 0.0, F_4 = 0.0;
};

/// Modes 1, 2 and 3 with prying forces: F_T,Rd, the weld length and φ_F into the T-stub.
void Calc_Prying_Modes(TENSION_STATE& s);

/// Writes prefix and text when the list is given and detail is at least level.
template <typename... ARGS>
void Write_At(const TENSION_STATE& s, int level, const char* format, ARGS... values)
{
    if (s.list != nullptr && s.detail >= level) {
        Write_OLI_Text(s.list, format, values...);
    }
}

} // namespace components_detail
