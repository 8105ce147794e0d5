#pragma once
// Integrals over one rectangular mesh cell by the 7 x 7 Gauss-Legendre rule, where a
// condition holds only on part of the cell: the bedding contact, the radially decaying
// pressure under a bolt, the share inside the plate outline; a ramp toward a target value;
// and the Gaussian kernel that smooths results over neighbouring cells.

#include <array>
#include <span>
#include <vector>

/// One list of shapes: a kind per shape, and the reals of all shapes one after the other
/// (rectangle x_min, y_min, x_max, y_max; circle x_c, y_c, r, unused; polygon n corners as
/// x, y pairs, its corner count following its kind in the integer list).
struct SHAPE_LIST
{
    int Count = 0;
    std::vector<int> Integers;
    std::vector<double> Reals;
};

enum SHAPE_KIND
{
    SHAPE_RECTANGLE = 1,
    SHAPE_CIRCLE = 2,
    SHAPE_POLYGON = 3,
};

using CORNER_WEIGHTS = std::array<double, 4>;

/// Contact share of a cell where the corner values v exceed the limit: W_j = int N_j, P_j =
/// int v N_j over that part of the unit cell. Returns the share (exactly 1 and 0 in the all
/// and none cases).
double Integrate_Bedding_Pressure(const std::array<double, 4>& v, double limit, CORNER_WEIGHTS& w, CORNER_WEIGHTS& p);

/// Q_j = int f(rho) N_j dA over the cell x0..x0+dx, y0..y0+dy (relative to the centre): f = 1
/// inside r0, decaying as exp(-2 (rho - r0)) to 0 at R. Returns false (Q untouched) when the
/// cell is too far away to matter.
bool Integrate_Radial_Decay_Weight(double x0, double y0, double dx, double dy, double r0, double r_outer,
                                   CORNER_WEIGHTS& q);

/// Share of the cell inside the outlines and outside the holes, clamped to 0..1.
double Integrate_inside_Outline(double x0, double y0, double dx, double dy, const SHAPE_LIST& holes,
                                const SHAPE_LIST& outlines);

/// a when i <= 0, b when i >= n, else a + (b - a)/(n - i + 1).
double Step_toward_Target_Value(double a, double b, int i, int n);

/// The decay of the pressure under a bolt with the distance c from its centre: 1 when a >= c
/// (inside the full-pressure radius a), 0 when b < c (beyond the outer radius b), else
/// (e^(-2 (c - a)) - e^(-2 (b - a))) / (1 - e^(-2 (b - a))), a decay length of half a cm.
double Exponential_Ramp(double a, double b, double c);

/// min(1, r / ((p + q)/2)): a ratio to the mean of two values, capped at 1.
double Capped_Ratio(double r, double p, double q);

/// Weight of the cell centred at (x_e, y_e) seen from (x_c, y_c): the mean of the Gaussian of
/// width sigma over the cell's 2 x 2 Gauss points; 0 at distance h or more.
double Calc_Gauss_Kernel_Weight(double x_c, double y_c, double x_e, double y_e, double dx, double dy, double sigma,
                                double h);

/// Smoothes two values per item, each item a dx x dy cell around its centre: every item with a
/// flag > 0 becomes the kernel-weighted mean (Calc_Gauss_Kernel_Weight, h = 3 sigma +
/// sqrt(dx² + dy²)) of the items with a flag > 0 within h of it; it stays when no weight is
/// positive. Items with a flag <= 0 neither change nor contribute. centres holds x, y per item,
/// values two per item. A search over all pairs: for a regular grid Smooth_Grid_Vectors_Gauss
/// gives the same with a tabulated kernel.
void Smooth_Element_Vectors_Gauss(double sigma, double dx, double dy, std::span<const double> centres,
                                  std::span<double> values, std::span<const int> flags);

/// Smoothing over a regular grid of cells: the kernel depends only on the offset in cells,
/// so it is tabulated once for the offsets within the radius h = 3 sigma + sqrt(dx² + dy²).
struct SMOOTHING_STENCIL
{
    int Reach_X = 0, Reach_Y = 0; ///< largest offsets in cells
    std::vector<double> Weight;   ///< (2 Reach_X + 1) by (2 Reach_Y + 1), x offset slowest
};

SMOOTHING_STENCIL Make_Smoothing_Stencil(double sigma, double dx, double dy);

/// The mean over a gauge length of the values on a grid (points (i, j) at i dx, j dy, i < nx, j < ny, j fastest):
/// Gaussian weights of σ = length/√(2π), which average a line of concentrated values, a value v on a grid line of
/// spacing h, to v·h/length, as a box of that length across the line does. Points with a flag <= 0 neither change
/// nor contribute.
void Average_Grid_Values_over_Length(double length, double dx, double dy, int nx, int ny, std::span<const char> flags,
                                     std::span<double> values);

/// Smoothes two values per grid point (points (i, j) at i dx, j dy, i < nx, j < ny, j fastest);
/// points with a flag <= 0 neither change nor contribute.
void Smooth_Grid_Vectors_Gauss(const SMOOTHING_STENCIL& stencil, int nx, int ny, std::span<const char> flags,
                               std::span<double> first, std::span<double> second);
