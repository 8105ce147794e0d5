#pragma once
// Plastic force norms of one plate line of a thin-walled section. Each partial internal force is divided by its
// plastic capacity; the line is fully plastic when the norm of these values reaches 1. The interaction of normal
// force n and bending m of a rectangular strip is n^2 + |m| = 1 (fully plastic stress blocks); the shear parts
// enter as a von Mises share. All values are dimensionless.

#include <cstdint>

/// Flag bits of a component word; the low 16 bits hold the component code (TSV_COMPONENT).
constexpr std::uint32_t LP_FORCE_BOUNDED = 0x80000000u;      ///< column bounded by 1 (and -1 unless non-negative)
constexpr std::uint32_t LP_FORCE_NON_NEGATIVE = 0x40000000u; ///< column not below 0
constexpr std::uint32_t LP_FORCE_LOAD_SCALED = 0x20000000u;  ///< fixed value growing with the load factor
constexpr std::uint32_t LP_FORCE_FIXED = 0x10000000u;        ///< given from outside, no column
constexpr std::uint32_t LP_FORCE_CODE_MASK = 0xFFFFu;

/// Largest dimension of a force norm.
constexpr int Force_Norm_Max_Dimension = 6;

struct FORCE_NORM
{
    int Symmetric; ///< 1: depends on absolute values only
    int Id;        ///< 1 to 4
    int Dimension; ///< d
    std::uint32_t Component_Flags[Force_Norm_Max_Dimension];
    const void* Parameter; ///< null for all four norms
    double (*Inverse_Norm)(const double* values, const void* parameter);
    double (*Norm)(const double* values, const void* parameter);
};

/// The norm with this id (1 to 4), else null.
const FORCE_NORM* Get_Force_Norm(int id);
/// The norm's inverse norm of the values; 0 without a norm or function.
double Norm_Inverse_at_Point(const FORCE_NORM* norm, const double* values);

/// t > 0 with (a/t)^2 + |b|/t = 1: the scale at which (a, b) reaches n^2 + |m| = 1.
double Strip_Interaction(double a, double b);

// The four norms (values in the component order of the norm); a null vector has norm 0 and inverse norm 1e10,
// every other inverse norm is 1 / max(norm, 1e-10).
double Norm_N_M_V_T(const double* x, const void* parameter); ///< id 1: N, Mzeta, Veta, T
double Inverse_Norm_N_M_V_T(const double* x, const void* parameter);
double Norm_N_M(const double* x, const void* parameter); ///< id 2: N, Mzeta, Ut
double Inverse_Norm_N_M(const double* x, const void* parameter);
double Norm_N_M2_Tau(const double* x, const void* parameter); ///< id 3: N, Meta, Mzeta, Ut
double Inverse_Norm_N_M2_Tau(const double* x, const void* parameter);
double Norm_N_M2_V2_T(const double* x, const void* parameter); ///< id 4: N, Meta, Mzeta, Veta, Vzeta, T
double Inverse_Norm_N_M2_V2_T(const double* x, const void* parameter);
