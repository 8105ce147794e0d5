#pragma once
// Strain planes and force vectors of the engine: polar and Cartesian forms, sums, moving a plane or
// a force vector to another frame, the strain and stress at a point, the neutral axis, and the
// engine's global switches and weights.
//
// Coordinates (y, z) are those of the section's reference frame in m. An axial force N acting at
// (y, z) gives My = N z and Mz = -N y.

#include "sections/strain_plane/section.h"

/// Engine flag: the groups' own strain states are in force (with section option Option_Group_Strains
/// and the group plane's own flag).
constexpr int Strain_Plane_Group_Strains = 0x10000;

/// The engine's global flag word (initially 0). Callers save it, set it for one computation, restore it.
extern int Strain_Plane_Flags;
/// Multiplies strain and curvature of every material pre-strain plane wherever the engine adds one.
extern double Pre_Strain_Factor;

int Get_Strain_Plane_Flags();
void Set_Strain_Plane_Flags(int flags);

/// Weights of N, My, Mz and B applied to every section integration; null resets them to 1 (not set).
int Set_Strain_Plane_Factors(const double* factors);
/// Copies the current weights to out (when given); returns non-null exactly when weights are set
/// (out, or the engine's own record when out is null).
const double* Get_Strain_Plane_Factors(double* out);
int Scale_Force_Vector(FORCE_VECTOR* vector, const double* weights);
int Apply_Strain_Plane_Factors(FORCE_VECTOR* vector);

// Group strains.
int Is_Strain_Plane_Active(const GROUP_STRAIN_PLANE* plane);
double Calc_Group_Own_Strain(const GROUP_STRAIN_PLANE* plane, double y, double z);
int Has_Section_Group_Strains(const XMASQUE_SECTION* section);
/// The group plane times -f in polar form.
int Make_Polar_Group_Strain(const GROUP_STRAIN_PLANE* plane, double f, STRAIN_PLANE* out);

// Strain planes.
int Add_Strain_Planes(const STRAIN_PLANE* a, const STRAIN_PLANE* b, STRAIN_PLANE* out);
int Move_Strain_Plane(const STRAIN_PLANE* plane, double y, double z, double theta, STRAIN_PLANE* out, int flags);
int Move_Strain_Plane_to_Frame(const STRAIN_PLANE* plane, const XMASQUE_FRAME* frame, STRAIN_PLANE* out, int flags);
int Calc_Strain_at_Point(const XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double y, double z, double* strain);
/// out[0] the direction of the zero-strain line, out[1..2] its point nearest the origin (±1e10 when
/// the plane has (almost) no curvature). The zero plane gives the direction alpha + π/2 and the point 1e10.
int Get_Neutral_Axis_of_Strain_Plane(const XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[3]);

// Force vectors.
int Force_Vector_to_Polar(const FORCE_VECTOR* vector, POLAR_FORCE_VECTOR* out);
int Force_Vector_from_Polar(const POLAR_FORCE_VECTOR* polar, FORCE_VECTOR* out);
int Add_Force_Vectors(const FORCE_VECTOR* a, const FORCE_VECTOR* b, FORCE_VECTOR* out);
int Move_Force_Vector(const FORCE_VECTOR* vector, double y, double z, double theta, FORCE_VECTOR* out, int flags);
int Move_Force_Vector_to_Frame(const FORCE_VECTOR* vector, const XMASQUE_FRAME* frame, FORCE_VECTOR* out, int flags);
int Move_Force_Vector_Back(const FORCE_VECTOR* vector, double y, double z, double theta, FORCE_VECTOR* out, int flags);
int Move_Force_Vector_from_Frame(const FORCE_VECTOR* vector, const XMASQUE_FRAME* frame, FORCE_VECTOR* out, int flags);

/// Strain (with the line's pre-strain and the group's own strain) and stress of the group's
/// compiled law at (y, z). A point without a group or line has stress 0.
int Calc_Group_Strain_at_Point(const XMASQUE_SECTION* section, const XMASQUE_GROUP* group, const STRAIN_PLANE* plane,
                               double y, double z, double* strain, double* stress);

/// Angle wrapped into [0, 2π).
double Wrap_Angle(double angle);
