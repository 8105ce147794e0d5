#pragma once
// Stress integration kernels: add the resultants of one group (points, a closed polygon of edges, a
// circle, thin lines) and on request their tangent to a SECTION_RESPONSE. They run after the
// section frame has been turned so that the work strain eps0 + kappa y (kappa >= 0, read from the
// law's work plane) depends on the first frame coordinate only.
//
// A scale multiplies every contribution (group weight, class factor, sign). An optional group
// strain plane g (in the current frame) adds B = ∫σ g dA and the ω column of the tangent.

#include "sections/strain_plane/section_elements.h"

/// Mode bit: the tangent is wanted as well.
constexpr int Integrate_Tangent = 2;

int Integrate_Point_Group(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law,
                          const std::vector<std::unique_ptr<XMASQUE_GROUP_ITEM>>* items, double scale,
                          SECTION_RESPONSE* response, int mode);

/// One edge of an edge group by Green's theorem: counter-clockwise boundaries add their area.
int Integrate_Edge(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law, const XMASQUE_NODE* start,
                   const XMASQUE_NODE* end, double scale, SECTION_RESPONSE* response, int mode);

/// A full circle; a negative radius subtracts the circle (a hole).
int Integrate_Circle_Group(const COMPILED_LAW* law, const XMASQUE_NODE* centre, double radius,
                           SECTION_RESPONSE* response, double scale, int mode);

/// Thin straight strips along the chords of the items' edges, each scaled by its thickness.
int Integrate_Line_Items(const GROUP_STRAIN_PLANE* g, const COMPILED_LAW* law,
                         const std::vector<std::unique_ptr<XMASQUE_GROUP_ITEM>>* items, double scale,
                         SECTION_RESPONSE* response, int mode);

/// Derives B and the ω column of r from its N, My and Mz parts for the group plane g (in the frame
/// of the integration): B = ∫σ g dA = g0 N + g2 My - g1 Mz, and likewise for the tangent rows.
void Add_Group_Strain_Terms(SECTION_RESPONSE& r, const GROUP_STRAIN_PLANE& g, int mode);

/// The forces-only line kernel; adds to N, My and Mz.
int Integrate_Line_Group(const COMPILED_LAW* law, const std::vector<std::unique_ptr<XMASQUE_GROUP_ITEM>>* items,
                         double scale, double* N, double* My, double* Mz);
