#pragma once
// Value records of the strain-plane engine.
//
// Units throughout: lengths in m, strains in mm/m (per mille, compression negative), stresses and
// strengths in kN/m², forces in kN, moments in kNm, bimoments in kNm², angles in radians. A modulus
// in kN/m² per mm/m is numerically the modulus in N/mm².

#include <array>

/// The largest single-precision float: the engine's "no limit" for strains.
constexpr double No_Strain_Limit = 3.4028234663852886e38;

/// A material law: 14 values. The first eight carry the names of the section text record.
struct MATERIAL_LAW
{
    double betaD = 0.0;               ///< compressive strength, kN/m², stored positive
    double betaZ = 0.0;               ///< tensile strength, kN/m²; 0 for a material without tensile strength
    double epsD = 0.0;                ///< strain at the compressive strength, mm/m, negative
    double epsZ = 0.0;                ///< strain at the tensile strength, mm/m
    double epsu = 0.0;                ///< limit strain, mm/m; its sign may decide compression-only behaviour
    double epsV = 0.0;                ///< pre-strain of the material's own pre-strain plane, mm/m
    double exponent = 0.0;            ///< exponent of the rising branch: 1 linear, 2 parabola, >= 10000 rigid-plastic
    double steigung = 0.0;            ///< slope beyond the strength strain, kN/m² per mm/m
    double Pre_Curvature = 0.0;       ///< curvature of the pre-strain plane, mm/m per m
    double Pre_Curvature_Angle = 0.0; ///< direction of that curvature, rad
    double Softening_Factor = 0.0;    ///< curve function 8: stress factor after softening
    double Softening_Length = 0.0;    ///< curve function 8: softening range as a multiple of epsZ
    double Spare_1 = 0.0;             ///< stored and written only
    double Spare_2 = 0.0;             ///< stored and written only
};

/// Number of values of a MATERIAL_LAW.
constexpr int Material_Law_Size = 14;

/// The law's values in record order (for the text record).
std::array<double*, Material_Law_Size> Material_Law_Values(MATERIAL_LAW& law);

/// Curve kinds of a segment (see Calc_Law_Curve_Value).
enum CURVE_KIND : int
{
    Curve_None = -1,    ///< no stress
    Curve_Constant = 0, ///< the stress offset only
    Curve_Linear = 1,
    Curve_Parabola = 2, ///< u (2 - u)
    Curve_Power = 3,    ///< 1 - (1 - u)^n
    Curve_Rational = 4, ///< EN 1992-1-1 (3.14)
    Curve_Cubic = 5,    ///< 3u / (u³ + 2)
    Curve_Circle = 6,   ///< 1 - sqrt(1 - u²)
};

/// One piece of a compiled law: stress = sigma0 + sigma1 F_kind(scale (eps - from), exponent).
struct STRESS_STRAIN_SEGMENT
{
    double from = 0.0;         ///< reference strain of the normalised argument
    double to = 0.0;           ///< upper strain bound (inclusive)
    double stress_jump = 0.0;  ///< step of the stress at `to`
    double tangent_jump = 0.0; ///< tangent of the next piece minus this one's, at `to`
    double sigma0 = 0.0;
    double sigma1 = 0.0;
    double scale = 1.0;
    double exponent = 0.0;
    int kind = Curve_None;
};

/// The strain state of a section, polar form: eps = eps0 + kappa (y cos alpha + z sin alpha) - omega g(y, z).
struct STRAIN_PLANE
{
    double alpha = 0.0; ///< direction of the curvature vector, rad
    double eps0 = 0.0;  ///< strain at the frame origin, mm/m
    double kappa = 0.0; ///< curvature, mm/m per m
    double omega = 0.0; ///< factor of the groups' own strain states
};

/// Flag of GROUP_STRAIN_PLANE: the plane is in force.
constexpr int Group_Strain_In_Force = 0x10000;

/// A group's own strain state (Cartesian): g(y, z) = eps0 + kappa_y y + kappa_z z.
struct GROUP_STRAIN_PLANE
{
    double eps0 = 0.0;
    double kappa_y = 0.0;
    double kappa_z = 0.0;
    int flags = 0;
    int spare = 0; ///< copied unchanged
};

/// Stress resultants: N = ∫σ dA, My = ∫σ z dA, Mz = -∫σ y dA, B = ∫σ g dA.
struct FORCE_VECTOR
{
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double B = 0.0;
};

/// Component indices of a FORCE_VECTOR and of the Cartesian plane variables.
enum FORCE_COMPONENT : int
{
    Force_N = 0,
    Force_My = 1,
    Force_Mz = 2,
    Force_B = 3,
};
enum PLANE_VARIABLE : int
{
    Variable_Eps0 = 0,
    Variable_Kappa_Y = 1,
    Variable_Kappa_Z = 2,
    Variable_Omega = 3,
};
constexpr int Force_Components = 4;

double& Component(FORCE_VECTOR& f, int i);
double Component(const FORCE_VECTOR& f, int i);
double Dot(const FORCE_VECTOR& a, const FORCE_VECTOR& b);
double Norm(const FORCE_VECTOR& f);

/// Forces in polar form: phi = atan2(Mz, My) in [0, 2π), M = sqrt(My² + Mz²).
struct POLAR_FORCE_VECTOR
{
    double phi = 0.0;
    double N = 0.0;
    double M = 0.0;
    double B = 0.0;
};

/// Forces and their tangent d(N, My, Mz, B)/d(eps0, kappa_y, kappa_z, omega).
struct SECTION_RESPONSE
{
    FORCE_VECTOR forces;
    double tangent[Force_Components][Force_Components] = {}; ///< [column: variable][row: force]
};

/// Reference frame of a section: origin and direction in the section plane.
struct XMASQUE_FRAME
{
    double y0 = 0.0;
    double z0 = 0.0;
    double angle = 0.0;
};

/// Frame flag: invert the given frame before use.
constexpr int Frame_Invert = 1;

/// Options of the strain-plane work of a section.
struct STRAIN_PLANE_OPTIONS
{
    int flags = 0;
    double factor = 0.0; ///< extra stiffness beyond the limit strains, fraction of the secant stiffness
};

enum STRAIN_PLANE_OPTION_FLAG : int
{
    Option_Extra_Stiffness = 0x1,
    Option_No_Extra_Compression_Only = 0x2,
    Option_No_Extra_Two_Sided = 0x4,
    Option_Ignore_Pre_Strain = 0x1000,
    Option_Group_Strains = 0x2000,
};
