#pragma once
// The section's stress resultants (N, My, Mz, B) for a strain plane and, on request, their tangent
// d(N, My, Mz, B)/d(eps0, kappa_y, kappa_z, omega) in the section frame. The frame is turned to the
// plane's direction for the call and restored.
//
// x is the caller's factor of the steel-like groups: it scales every group whose line has law type 2
// and whose class switch is set.

#include "sections/strain_plane/section.h"

/// Mode of Integrate_Section_Response.
constexpr int Integrate_Forces_Only = 1;
constexpr int Integrate_All = 0xff;

int Integrate_Strain_Plane_Forces(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x, FORCE_VECTOR* out);
int Integrate_Strain_Plane_Response(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x,
                                    SECTION_RESPONSE* out);
int Integrate_Section_Response(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, SECTION_RESPONSE* out, double x,
                               int mode);
/// One group with the given line (its own, or a referenced one) added to response with the scale.
int Integrate_Group_Response(XMASQUE_SECTION* section, XMASQUE_STRESS_STRAIN_LINE* line, const STRAIN_PLANE* plane,
                             XMASQUE_GROUP* group, double scale, SECTION_RESPONSE* response, int mode);
/// The kernel of the group's type with the given compiled law (its work plane set by the caller).
int Integrate_Group_Kernel(XMASQUE_GROUP& group, const COMPILED_LAW& law, double scale, SECTION_RESPONSE& target,
                           int mode);
int Add_Section_Responses(const SECTION_RESPONSE* a, const SECTION_RESPONSE* b, SECTION_RESPONSE* out);
/// out = (N_t, y_t, z_t, N_c, y_c, z_c): the tension and compression resultants and their points.
int Calc_Tension_Compression_Resultants(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double x, double out[6]);

/// Turns the (My, Mz) rows and the (kappa_y, kappa_z) columns of a response by angle.
void Turn_Response(SECTION_RESPONSE& r, double angle);
