#include "plate_fe/model/area_weights.h"

#include "base/parallel_loop.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int RULE_POINTS = 7;

/// 7-point Gauss-Legendre rule on [0, 1]: abscissae and weights (the weights sum to 1).
constexpr std::array<double, RULE_POINTS> GAUSS_7_POINT = {0.025446043828621, 0.129234407200303, 0.297077424311301, 0.5,
                                                           0.702922575688699, 0.870765592799697, 0.974553956171379};
constexpr std::array<double, RULE_POINTS> GAUSS_7_WEIGHT = {
    0.1294849661688697 / 2, 0.2797053914892767 / 2, 0.3818300505051189 / 2, 0.4179591836734694 / 2,
    0.3818300505051189 / 2, 0.2797053914892767 / 2, 0.1294849661688697 / 2};

struct CELL_POINT
{
    double Xi, Eta, Weight;
    std::array<double, 4> N;
};

std::array<CELL_POINT, RULE_POINTS * RULE_POINTS> Make_Cell_Rule()
{
    std::array<CELL_POINT, RULE_POINTS * RULE_POINTS> rule{};
    for (int a = 0; a < RULE_POINTS; ++a) {
        for (int b = 0; b < RULE_POINTS; ++b) {
            const double x = GAUSS_7_POINT[a];
            const double y = GAUSS_7_POINT[b];
            rule[RULE_POINTS * a + b] = {
                x, y, GAUSS_7_WEIGHT[a] * GAUSS_7_WEIGHT[b], {(1 - x) * (1 - y), x * (1 - y), x * y, (1 - x) * y}};
        }
    }
    return rule;
}

const std::array<CELL_POINT, RULE_POINTS* RULE_POINTS> CELL_RULE = Make_Cell_Rule();

/// A rule point this close to a polygon's edge lies on it, cm: an edge through the corners of a cell (a 45° edge on a
/// square grid) runs through the rule points on the cell's diagonal, which round-off put now inside, now outside.
constexpr double EDGE_TIE_DISTANCE = 1e-9;
/// A rule point on the edge counts with half its weight: a joint and its mirror image then get the same share.
constexpr double EDGE_TIE_SHARE = 0.5;

bool On_Segment(double x, double y, double x1, double y1, double x2, double y2)
{
    if (x < std::min(x1, x2) - EDGE_TIE_DISTANCE || x > std::max(x1, x2) + EDGE_TIE_DISTANCE ||
        y < std::min(y1, y2) - EDGE_TIE_DISTANCE || y > std::max(y1, y2) + EDGE_TIE_DISTANCE) {
        return false;
    }
    const double ex = x2 - x1, ey = y2 - y1, length2 = ex * ex + ey * ey;
    const double t = length2 > 0.0 ? std::clamp(((x - x1) * ex + (y - y1) * ey) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x1 + t * ex), y - (y1 + t * ey)) <= EDGE_TIE_DISTANCE;
}

/// Whether the point lies on an edge of one of the list's polygons.
bool On_Polygon_Edge(const SHAPE_LIST& list, double x, double y)
{
    std::size_t next_int = 0, next_real = 0;
    for (int s = 0; s < list.Count && next_int < list.Integers.size(); ++s) {
        const int kind = list.Integers[next_int++];
        if (kind == SHAPE_RECTANGLE || kind == SHAPE_CIRCLE) {
            next_real += 4;
            continue;
        }
        if (kind != SHAPE_POLYGON || next_int >= list.Integers.size()) {
            return false;
        }
        const std::size_t n = std::size_t(std::max(list.Integers[next_int++], 0));
        if (next_real + 2 * n > list.Reals.size()) {
            return false;
        }
        const double* c = list.Reals.data() + next_real;
        next_real += 2 * n;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t p = (k + n - 1) % n;
            if (On_Segment(x, y, c[2 * p], c[2 * p + 1], c[2 * k], c[2 * k + 1])) {
                return true;
            }
        }
    }
    return false;
}

/// Point on or inside a polygon (outline rule: boundary counts as inside).
bool Inside_Polygon_Outline(double x, double y, std::span<const double> corners)
{
    const int n = int(corners.size() / 2);
    int right = 0, left = 0;
    for (int k = 0; k < n; ++k) {
        const int p = (k + n - 1) % n;
        const double x1 = corners[2 * p], y1 = corners[2 * p + 1];
        const double x2 = corners[2 * k], y2 = corners[2 * k + 1];
        if ((y1 > y) != (y2 > y)) {
            const double xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1);
            if (xc == x) {
                return true;
            }
            ++(xc > x ? right : left);
        } else if (y1 == y && y2 == y && x >= std::min(x1, x2) && x <= std::max(x1, x2)) {
            return true;
        }
    }
    return right % 2 == 1 || (right % 2) != (left % 2);
}

bool Inside_Polygon_Hole(double x, double y, std::span<const double> corners)
{
    const int n = int(corners.size() / 2);
    int right = 0;
    for (int k = 0; k < n; ++k) {
        const int p = (k + n - 1) % n;
        const double x1 = corners[2 * p], y1 = corners[2 * p + 1];
        const double x2 = corners[2 * k], y2 = corners[2 * k + 1];
        if ((y1 > y) != (y2 > y) && x1 + (y - y1) * (x2 - x1) / (y2 - y1) > x) {
            ++right;
        }
    }
    return right % 2 == 1;
}

enum class SHAPE_ROLE
{
    OUTLINE,
    HOLE
};

/// Walks the shapes of a list; returns whether the point lies in one of them. known is set when
/// the list holds at least one shape of a known kind.
bool Inside_Any(const SHAPE_LIST& list, double x, double y, SHAPE_ROLE role, bool& known)
{
    std::size_t next_int = 0, next_real = 0;
    known = false;
    for (int s = 0; s < list.Count && next_int < list.Integers.size(); ++s) {
        const int kind = list.Integers[next_int++];
        const bool outline = role == SHAPE_ROLE::OUTLINE;
        if (kind == SHAPE_RECTANGLE && next_real + 4 <= list.Reals.size()) {
            const double* r = list.Reals.data() + next_real;
            next_real += 4;
            known = true;
            const bool in = outline ? (x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3])
                                    : (x > r[0] && x < r[2] && y > r[1] && y < r[3]);
            if (in) {
                return true;
            }
        } else if (kind == SHAPE_CIRCLE && next_real + 4 <= list.Reals.size()) {
            const double* r = list.Reals.data() + next_real;
            next_real += 4;
            known = true;
            const double d = std::hypot(x - r[0], y - r[1]);
            if (outline ? d <= r[2] : d < r[2]) {
                return true;
            }
        } else if (kind == SHAPE_POLYGON && next_int < list.Integers.size()) {
            const int corners = list.Integers[next_int++];
            if (corners < 1 || next_real + 2 * std::size_t(corners) > list.Reals.size()) {
                return false;
            }
            const std::span<const double> points(list.Reals.data() + next_real, 2 * std::size_t(corners));
            next_real += 2 * std::size_t(corners);
            known = true;
            if (outline ? Inside_Polygon_Outline(x, y, points) : Inside_Polygon_Hole(x, y, points)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

double Integrate_Bedding_Pressure(const std::array<double, 4>& v, double limit, CORNER_WEIGHTS& w, CORNER_WEIGHTS& p)
{
    w.fill(0.0);
    p.fill(0.0);
    int above = 0;
    for (const double value : v) {
        above += value > limit ? 1 : 0;
    }
    if (above == 0) {
        return 0.0;
    }
    if (above == 4) {
        // Consistent bilinear integrals: 1/9 own corner, 1/18 neighbours, 1/36 opposite.
        for (int j = 0; j < 4; ++j) {
            w[j] = 0.25;
            p[j] = v[j] / 9.0 + (v[(j + 1) % 4] + v[(j + 3) % 4]) / 18.0 + v[(j + 2) % 4] / 36.0;
        }
        return 1.0;
    }
    double share = 0.0;
    for (const CELL_POINT& point : CELL_RULE) {
        double value = 0.0;
        for (int j = 0; j < 4; ++j) {
            value += point.N[j] * v[j];
        }
        if (value > limit) {
            for (int j = 0; j < 4; ++j) {
                w[j] += point.Weight * point.N[j];
                p[j] += point.Weight * point.N[j] * value;
            }
            share += point.Weight;
        }
    }
    return share;
}

bool Integrate_Radial_Decay_Weight(double x0, double y0, double dx, double dy, double r0, double r_outer,
                                   CORNER_WEIGHTS& q)
{
    if (x0 * x0 + y0 * y0 >= dx * dx + dy * dy + 2.0 * (std::fabs(x0) * dx + std::fabs(y0) * dy) + r_outer * r_outer) {
        return false;
    }
    q.fill(0.0);
    for (const CELL_POINT& point : CELL_RULE) {
        const double rho = std::hypot(x0 + point.Xi * dx, y0 + point.Eta * dy);
        if (rho >= r_outer) {
            continue;
        }
        const double f = Exponential_Ramp(r0, r_outer, rho);
        for (int j = 0; j < 4; ++j) {
            q[j] += f * point.Weight * point.N[j];
        }
    }
    for (double& value : q) {
        value *= dx * dy;
    }
    return true;
}

double Integrate_inside_Outline(double x0, double y0, double dx, double dy, const SHAPE_LIST& holes,
                                const SHAPE_LIST& outlines)
{
    double inside = outlines.Count > 0 ? 0.0 : 1.0;
    double in_holes = 0.0;
    for (const CELL_POINT& point : CELL_RULE) {
        const double x = x0 + point.Xi * dx;
        const double y = y0 + point.Eta * dy;
        bool known = false;
        if (outlines.Count > 0 && On_Polygon_Edge(outlines, x, y)) {
            inside += EDGE_TIE_SHARE * point.Weight;
        } else if (outlines.Count > 0 && (Inside_Any(outlines, x, y, SHAPE_ROLE::OUTLINE, known) || !known)) {
            inside += point.Weight;
        }
        if (holes.Count > 0 && On_Polygon_Edge(holes, x, y)) {
            in_holes += EDGE_TIE_SHARE * point.Weight;
        } else if (holes.Count > 0 && Inside_Any(holes, x, y, SHAPE_ROLE::HOLE, known)) {
            in_holes += point.Weight;
        }
    }
    return std::clamp(inside - in_holes, 0.0, 1.0);
}

double Step_toward_Target_Value(double a, double b, int i, int n)
{
    if (i <= 0) {
        return a;
    }
    if (i >= n) {
        return b;
    }
    return a + (b - a) / double(n - i + 1);
}

double Exponential_Ramp(double a, double b, double c)
{
    if (a >= c) {
        return 1.0;
    }
    if (b < c) {
        return 0.0;
    }
    // Decay length of one half of the length unit (cm): the exponent uses the distance itself.
    const double tail = std::exp(-2.0 * (b - a));
    return (std::exp(-2.0 * (c - a)) - tail) / (1.0 - tail);
}

double Capped_Ratio(double r, double p, double q)
{
    return std::min(1.0, r / (0.5 * (p + q)));
}

double Calc_Gauss_Kernel_Weight(double x_c, double y_c, double x_e, double y_e, double dx, double dy, double sigma,
                                double h)
{
    const double u = x_e - x_c;
    const double w = y_e - y_c;
    if (u * u + w * w >= h * h) {
        return 0.0;
    }
    constexpr double points[2] = {0.21132486540519, 0.78867513459481};
    const double k = -0.5 / (sigma * sigma);
    double sum = 0.0;
    for (const double alpha : points) {
        for (const double beta : points) {
            const double p = u - 0.5 * dx + alpha * dx;
            const double q = w - 0.5 * dy + beta * dy;
            sum += std::exp(k * (p * p + q * q));
        }
    }
    return 0.25 * sum;
}

void Smooth_Element_Vectors_Gauss(double sigma, double dx, double dy, std::span<const double> centres,
                                  std::span<double> values, std::span<const int> flags)
{
    const std::vector<double> work(values.begin(), values.end());
    const double h = 3.0 * sigma + std::sqrt(dx * dx + dy * dy);
    const std::size_t n = flags.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i] <= 0) {
            continue;
        }
        const double xi = centres[2 * i], yi = centres[2 * i + 1];
        double total = 0.0, sum_first = 0.0, sum_second = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            const double u = centres[2 * j] - xi, w = centres[2 * j + 1] - yi;
            if (flags[j] <= 0 || u * u + w * w >= h * h) {
                continue;
            }
            const double weight =
                Calc_Gauss_Kernel_Weight(xi, yi, centres[2 * j], centres[2 * j + 1], dx, dy, sigma, h);
            total += weight;
            if (weight > 0.0) {
                sum_first += weight * work[2 * j];
                sum_second += weight * work[2 * j + 1];
            }
        }
        if (total > 0.0) {
            values[2 * i] = sum_first / total;
            values[2 * i + 1] = sum_second / total;
        }
    }
}

SMOOTHING_STENCIL Make_Smoothing_Stencil(double sigma, double dx, double dy)
{
    SMOOTHING_STENCIL s;
    const double h = 3.0 * sigma + std::sqrt(dx * dx + dy * dy);
    s.Reach_X = int(std::ceil(h / dx));
    s.Reach_Y = int(std::ceil(h / dy));
    const int width_y = 2 * s.Reach_Y + 1;
    s.Weight.assign(std::size_t(2 * s.Reach_X + 1) * width_y, 0.0);
    for (int a = -s.Reach_X; a <= s.Reach_X; ++a) {
        for (int b = -s.Reach_Y; b <= s.Reach_Y; ++b) {
            s.Weight[std::size_t(a + s.Reach_X) * width_y + (b + s.Reach_Y)] =
                Calc_Gauss_Kernel_Weight(0.0, 0.0, a * dx, b * dy, dx, dy, sigma, h);
        }
    }
    return s;
}

namespace {

/// The Gaussian's weights at the offsets 0 … reach/h of a grid of spacing h.
std::vector<double> Gauss_Line_Weights(double sigma, double reach, double h)
{
    std::vector<double> w(std::size_t(std::floor(reach / h)) + 1);
    for (std::size_t a = 0; a < w.size(); ++a) {
        const double x = double(a) * h;
        w[a] = std::exp(-0.5 * x * x / (sigma * sigma));
    }
    return w;
}

/// out(i, j) = Σ_a w(|a|) in(i + a·stride) along one direction of the grid, within its n points.
void Gauss_Line_Pass(const std::vector<double>& w, int nx, int ny, bool along_x, const std::vector<double>& in,
                     std::vector<double>& out)
{
    constexpr std::size_t MIN_PARALLEL_ITEMS = 1000;
    const int reach = int(w.size()) - 1;
    Run_Parallel_Loop(std::size_t(nx) * std::size_t(ny), MIN_PARALLEL_ITEMS, [&](std::size_t index) {
        const int i = int(index) / ny, j = int(index) % ny;
        const int at = along_x ? i : j, n = along_x ? nx : ny, stride = along_x ? ny : 1;
        double sum = 0.0;
        for (int a = std::max(-reach, -at); a <= std::min(reach, n - 1 - at); ++a) {
            sum += w[std::size_t(std::abs(a))] * in[std::size_t(int(index) + a * stride)];
        }
        out[index] = sum;
    });
}

} // namespace

void Average_Grid_Values_over_Length(double length, double dx, double dy, int nx, int ny, std::span<const char> flags,
                                     std::span<double> values)
{
    // ∫ exp(−x²/2σ²) dx = σ√(2π): this σ gives a line of concentrated values the weight of a box of the length.
    // The weights are the Gaussian at the points themselves: the mean over a cell would widen it by the cell (a
    // variance of h²/12 more, 1 % less for a hinge on elements of a fifth of the length). Sampled at h ≤ σ the sums
    // are those of the integrals to far below 1e-6, and 4σ each way holds all but 1e-4 of the weight. The weight of
    // a pair is the product of its two directions', so the sums are taken by two passes along the grid lines.
    constexpr double SIGMA_PER_LENGTH = 0.3989422804014327; // 1/√(2π)
    constexpr double REACH_PER_SIGMA = 4.0;
    const std::size_t count = std::size_t(nx) * std::size_t(ny);
    if (length <= 0.0 || dx <= 0.0 || dy <= 0.0 || values.size() < count || flags.size() < count) {
        return;
    }
    const double sigma = SIGMA_PER_LENGTH * length, reach = REACH_PER_SIGMA * sigma;
    std::vector<double> sum(count), weight(count), pass(count);
    for (std::size_t k = 0; k < count; ++k) {
        sum[k] = flags[k] > 0 ? values[k] : 0.0;
        weight[k] = flags[k] > 0 ? 1.0 : 0.0;
    }
    const std::vector<double> wx = Gauss_Line_Weights(sigma, reach, dx), wy = Gauss_Line_Weights(sigma, reach, dy);
    for (std::vector<double>* field : {&sum, &weight}) {
        Gauss_Line_Pass(wx, nx, ny, true, *field, pass);
        Gauss_Line_Pass(wy, nx, ny, false, pass, *field);
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (flags[k] > 0 && weight[k] > 0.0) {
            values[k] = sum[k] / weight[k];
        }
    }
}

namespace {

/// A positive weight of the stencil with its offset in items of the grid.
struct STENCIL_TERM
{
    int Offset = 0;
    double Weight = 0.0;
};

/// The stencil's positive weights in the order of the full scan (x offset slowest), for points whose whole stencil
/// lies inside the grid.
std::vector<STENCIL_TERM> Positive_Stencil_Terms(const SMOOTHING_STENCIL& stencil, int ny)
{
    std::vector<STENCIL_TERM> terms;
    const int width_y = 2 * stencil.Reach_Y + 1;
    for (int a = -stencil.Reach_X; a <= stencil.Reach_X; ++a) {
        for (int b = -stencil.Reach_Y; b <= stencil.Reach_Y; ++b) {
            const double weight = stencil.Weight[std::size_t(a + stencil.Reach_X) * width_y + (b + stencil.Reach_Y)];
            if (weight > 0.0) {
                terms.push_back({a * ny + b, weight});
            }
        }
    }
    return terms;
}

} // namespace

void Smooth_Grid_Vectors_Gauss(const SMOOTHING_STENCIL& stencil, int nx, int ny, std::span<const char> flags,
                               std::span<double> first, std::span<double> second)
{
    const std::vector<double> first_in(first.begin(), first.end());
    const std::vector<double> second_in(second.begin(), second.end());
    const std::vector<STENCIL_TERM> inner_terms = Positive_Stencil_Terms(stencil, ny);
    const int width_y = 2 * stencil.Reach_Y + 1;
    // Each item's sums are its own, read from the copies: the items are smoothed on several threads.
    constexpr std::size_t MIN_PARALLEL_ITEMS = 1000;
    Run_Parallel_Loop(std::size_t(nx) * std::size_t(ny), MIN_PARALLEL_ITEMS, [&](std::size_t index) {
        const int item = int(index), i = item / ny, j = item % ny;
        if (flags[item] <= 0) {
            return;
        }
        double total = 0.0, sum_first = 0.0, sum_second = 0.0;
        const auto add = [&](int other, double weight) {
            if (flags[other] > 0) {
                total += weight;
                sum_first += weight * first_in[other];
                sum_second += weight * second_in[other];
            }
        };
        const bool inner =
            i >= stencil.Reach_X && i + stencil.Reach_X < nx && j >= stencil.Reach_Y && j + stencil.Reach_Y < ny;
        if (inner) {
            for (const STENCIL_TERM& term : inner_terms) {
                add(item + term.Offset, term.Weight);
            }
        } else {
            for (int a = std::max(-stencil.Reach_X, -i); a <= std::min(stencil.Reach_X, nx - 1 - i); ++a) {
                const double* row = stencil.Weight.data() + std::size_t(a + stencil.Reach_X) * width_y;
                for (int b = std::max(-stencil.Reach_Y, -j); b <= std::min(stencil.Reach_Y, ny - 1 - j); ++b) {
                    const double weight = row[b + stencil.Reach_Y];
                    if (weight > 0.0) {
                        add((i + a) * ny + (j + b), weight);
                    }
                }
            }
        }
        if (total > 0.0) {
            first[item] = sum_first / total;
            second[item] = sum_second / total;
        }
    });
}
