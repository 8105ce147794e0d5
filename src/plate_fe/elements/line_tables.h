#pragma once
// Constant tables of the line terms: line integrals of the Lagrange bases on equally spaced
// points of [0, 1] (s in [0, 1], phi_i the basis on g points s_i = i/(g - 1)), the coefficients
// of the one-dimensional Lagrange sets, and the 5-point Gauss-Legendre rule on [0, 1].

#include <array>

/// Row 1: int phi_i ds; row 2: int s phi_i ds (unused entries 0).
struct LINE_LOAD_TABLE
{
    std::array<double, 4> Integral;
    std::array<double, 4> Moment;
};

inline constexpr LINE_LOAD_TABLE FE_INT_LINE3_BASIS2 = {{1.0 / 6, 2.0 / 3, 1.0 / 6, 0.0}, {0.0, 1.0 / 3, 1.0 / 6, 0.0}};
inline constexpr LINE_LOAD_TABLE FE_INT_LINE4_BASIS2 = {{1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8},
                                                        {1.0 / 60, 3.0 / 40, 3.0 / 10, 13.0 / 120}};

/// Packed (column by column) int phi_i phi_j ds of the linear basis.
inline constexpr std::array<double, 3> FE_INT_LINE2_LINE2 = {1.0 / 3, 1.0 / 6, 1.0 / 3};
/// Packed int phi_i' phi_j' ds of the linear and the quadratic basis.
inline constexpr std::array<double, 3> FE_INT_dLINE2_dLINE2 = {1.0, -1.0, 1.0};
inline constexpr std::array<double, 6> FE_INT_dLINE3_dLINE3 = {7.0 / 3, -8.0 / 3, 16.0 / 3, 1.0 / 3, -8.0 / 3, 7.0 / 3};

/// Gauss-Legendre points and weights on [0, 1], 5 points (exact to degree 9).
inline constexpr std::array<double, 5> FE_INT_POINT_LINE5 = {0.046910077030668004, 0.23076534494715845, 0.5,
                                                             0.76923465505284155, 0.953089922969332};
inline constexpr std::array<double, 5> FE_INT_FACTOR_LINE5 = {
    0.11846344252809454, 0.23931433524968324, 0.28444444444444444, 0.23931433524968324, 0.11846344252809454};

/// Coefficients of x^0, x^1, ... of the Lagrange functions on 0, 1/2, 1 and on 0, 1/3, 2/3, 1.
inline constexpr std::array<std::array<double, 3>, 3> LINE3_COEFFICIENTS = {
    {{1.0, -3.0, 2.0}, {0.0, 4.0, -4.0}, {0.0, -1.0, 2.0}}};
inline constexpr std::array<std::array<double, 4>, 4> LINE4_COEFFICIENTS = {
    {{1.0, -5.5, 9.0, -4.5}, {0.0, 9.0, -22.5, 13.5}, {0.0, -4.5, 18.0, -13.5}, {0.0, 1.0, -4.5, 4.5}}};
