// Smoothing of the FE results of one combination by a Gaussian kernel over the neighbouring elements or nodes. The
// sharp peaks of moments and pressures at bolts and line loads are mesh artefacts; the plate carries them over a
// length of the order of its thickness, the smoothing length s of Calc_FE_Smoothing_Length.
//
// The kernel vanishes beyond the reach R = d + 3σ, so only items in the cells within R are visited: the items are
// binned by their centres into cells of the element size, which keeps the work linear in the number of items. On the
// regular mesh two items lie a whole number of cells apart, and a weight depends on that offset only: the weights are
// tabulated once per smoothing over the whole-cell offsets within the reach.
//
// The automatic mesh is a tensor grid whose lines may stand a little off the cell grid (they fall on the profile's
// walls): every item lies on one of a few x and y coordinates, and a weight depends only on the two differences of
// coordinates of a pair. Where every cell holds one item and the cells' columns and rows are the grid's coordinates,
// each distinct pair of differences is weighted once, as the search weights it, and the cells are visited in the
// search's order with their values copied in cell order into short rows of their own; an item that does not
// contribute carries zeros, whose products add nothing. The sums are the search's to the bit, without the kernel's
// exponentials of every pair.

#include "end_plate/analysis/fe_result_files.h"

#include "base/parallel_loop.h"
#include "plate_fe/model/area_weights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

namespace {

/// Below this fraction of the element diagonal the smoothing length smooths nothing.
constexpr double Negligible_Smoothing = 0.001;

/// From this many items on the items are smoothed on several threads: each item's sums are its own, so the
/// results are those of one thread to the bit. A mesh of 1,000 elements within a reach of 8 cells takes about 1 ms.
constexpr std::size_t Min_Parallel_Items = 1000;

/// Items binned by their centres into cells of the element size.
class CELL_BINS
{
  public:
    CELL_BINS(const std::vector<double>& x, const std::vector<double>& y, double wx, double wy)
        : x_(x), y_(y), wx_(wx), wy_(wy)
    {
        for (std::size_t i = 0; i < x.size(); ++i) {
            x0_ = std::min(x0_, x[i]), y0_ = std::min(y0_, y[i]);
            x1_ = std::max(x1_, x[i]), y1_ = std::max(y1_, y[i]);
        }
        nx_ = x.empty() ? 0 : Cell(x1_, x0_, wx_) + 1;
        ny_ = x.empty() ? 0 : Cell(y1_, y0_, wy_) + 1;
        start_.assign(std::size_t(nx_) * std::size_t(ny_) + 1, 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            ++start_[Bin(i) + 1];
        }
        for (std::size_t b = 1; b < start_.size(); ++b) {
            start_[b] += start_[b - 1];
        }
        items_.resize(x.size());
        std::vector<int> fill(start_.begin(), start_.end() - 1);
        for (std::size_t i = 0; i < x.size(); ++i) {
            items_[std::size_t(fill[Bin(i)]++)] = int(i);
        }
        one_each_ = Each_Cell_Holds_One_Item();
    }

    /// Every cell holds exactly one item.
    bool One_Item_Each() const { return one_each_; }
    int Column_of(std::size_t i) const { return Cell(x_[i], x0_, wx_); }
    int Row_of(std::size_t i) const { return Cell(y_[i], y0_, wy_); }

    /// Calls visit(j) for every item whose cell lies within the reach of item i's cell.
    template <class VISIT>
    void For_Neighbours(std::size_t i, double reach, VISIT&& visit) const
    {
        const int rx = Reach_Columns(reach), ry = Reach_Rows(reach);
        const int cx = Cell(x_[i], x0_, wx_), cy = Cell(y_[i], y0_, wy_);
        for (int bx = std::max(0, cx - rx); bx <= std::min(nx_ - 1, cx + rx); ++bx) {
            for (int by = std::max(0, cy - ry); by <= std::min(ny_ - 1, cy + ry); ++by) {
                const std::size_t b = std::size_t(bx) * std::size_t(ny_) + std::size_t(by);
                for (int k = start_[b]; k < start_[b + 1]; ++k) {
                    visit(items_[std::size_t(k)]);
                }
            }
        }
    }

    /// Columns and rows of cells on either side of an item's cell that For_Neighbours visits.
    int Reach_Columns(double reach) const { return int(std::ceil(reach / wx_)) + 1; }
    int Reach_Rows(double reach) const { return int(std::ceil(reach / wy_)) + 1; }

    /// Cells across and along the items' extent.
    int Columns() const { return nx_; }
    int Rows() const { return ny_; }

  private:
    static int Cell(double v, double v0, double w) { return int(std::floor((v - v0) / w + 0.5)); }
    bool Each_Cell_Holds_One_Item() const
    {
        if (x_.empty() || x_.size() != std::size_t(nx_) * std::size_t(ny_)) {
            return false;
        }
        for (std::size_t b = 0; b + 1 < start_.size(); ++b) {
            if (start_[b + 1] - start_[b] != 1) {
                return false;
            }
        }
        return true;
    }
    std::size_t Bin(std::size_t i) const
    {
        return std::size_t(Cell(x_[i], x0_, wx_)) * std::size_t(ny_) + std::size_t(Cell(y_[i], y0_, wy_));
    }

    const std::vector<double>& x_;
    const std::vector<double>& y_;
    double wx_, wy_;
    double x0_ = 1e100, y0_ = 1e100, x1_ = -1e100, y1_ = -1e100;
    int nx_ = 0, ny_ = 0;
    std::vector<int> start_, items_;
    bool one_each_ = false;
};

/// Calc_Gauss_Kernel_Weight of one or more kernel widths by the offset of two items, tabulated over the whole-cell
/// offsets. An offset that is not a whole number of cells (to a billionth of a cell), or whose distance lies at the
/// reach, is computed directly. The table spans no more cells than the items do.
class KERNEL_TABLE
{
  public:
    KERNEL_TABLE(const CELL_BINS& bins, double wx, double wy, std::vector<double> sigmas, double reach)
        : wx_(wx), wy_(wy), reach_(reach), sigmas_(std::move(sigmas))
    {
        rx_ = std::min(int(std::ceil(reach / wx)), bins.Columns());
        ry_ = std::min(int(std::ceil(reach / wy)), bins.Rows());
        weights_.resize(std::size_t(2 * rx_ + 1) * std::size_t(2 * ry_ + 1) * sigmas_.size());
        for (int di = -rx_; di <= rx_; ++di) {
            for (int dj = -ry_; dj <= ry_; ++dj) {
                const double u = di * wx, w = dj * wy;
                const bool at_reach = std::fabs(u * u + w * w - reach * reach) <= Whole_Offset * reach * reach;
                for (std::size_t k = 0; k < sigmas_.size(); ++k) {
                    weights_[Index(di, dj) + k] =
                        at_reach ? Direct : Calc_Gauss_Kernel_Weight(0.0, 0.0, u, w, wx, wy, sigmas_[k], reach);
                }
            }
        }
    }

    /// The weights of each kernel width into weights.
    void Weights(double x_c, double y_c, double x_e, double y_e, std::span<double> weights) const
    {
        const double fi = (x_e - x_c) / wx_, fj = (y_e - y_c) / wy_;
        const double di = std::nearbyint(fi), dj = std::nearbyint(fj);
        const bool whole = std::fabs(fi - di) <= Whole_Offset && std::fabs(fj - dj) <= Whole_Offset &&
                           std::fabs(di) <= rx_ && std::fabs(dj) <= ry_;
        const double* tabulated = whole ? weights_.data() + Index(int(di), int(dj)) : nullptr;
        for (std::size_t k = 0; k < sigmas_.size(); ++k) {
            weights[k] = tabulated != nullptr && tabulated[k] != Direct
                             ? tabulated[k]
                             : Calc_Gauss_Kernel_Weight(x_c, y_c, x_e, y_e, wx_, wy_, sigmas_[k], reach_);
        }
    }

    /// Calls visit(j, weights) for every item j within the reach of item i over the binned neighbours, the weights as
    /// Weights gives them.
    template <class VISIT>
    void For_Weighted_Neighbours(const CELL_BINS& bins, const std::vector<double>& x, const std::vector<double>& y,
                                 std::size_t i, VISIT&& visit) const
    {
        std::array<double, Max_Widths> weights{};
        const std::span<double> w(weights.data(), sigmas_.size());
        bins.For_Neighbours(i, reach_, [&](int j) {
            Weights(x[i], y[i], x[std::size_t(j)], y[std::size_t(j)], w);
            visit(j, std::span<const double>(w));
        });
    }

    /// Kernel widths a table holds at most.
    static constexpr std::size_t Max_Widths = 2;
    std::size_t Widths() const { return sigmas_.size(); }

  private:
    static constexpr double Whole_Offset = 1e-9;
    static constexpr double Direct = -1.0; ///< no weight is negative
    std::size_t Index(int di, int dj) const
    {
        return (std::size_t(di + rx_) * std::size_t(2 * ry_ + 1) + std::size_t(dj + ry_)) * sigmas_.size();
    }

    double wx_, wy_, reach_;
    std::vector<double> sigmas_;
    int rx_ = 0, ry_ = 0;
    std::vector<double> weights_;
};

/// The differences between the coordinates of a tensor grid along one axis: its distinct coordinates in order, and
/// for each of them and each other within reach places the distinct difference they make, with one pair that makes
/// it (the later minus the earlier of the pair, as a pair of items subtracts their coordinates).
class AXIS_DIFFERENCES
{
  public:
    AXIS_DIFFERENCES(const std::vector<double>& coordinates, int reach) : reach_(reach)
    {
        values_ = coordinates;
        std::sort(values_.begin(), values_.end());
        values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        const int n = Places();
        ids_.assign(std::size_t(n) * std::size_t(2 * reach + 1), -1);
        std::map<double, int> seen;
        for (int a = 0; a < n; ++a) {
            for (int b = std::max(0, a - reach); b <= std::min(n - 1, a + reach); ++b) {
                const auto [at, added] = seen.emplace(values_[std::size_t(b)] - values_[std::size_t(a)], Differences());
                if (added) {
                    from_.push_back(values_[std::size_t(a)]), to_.push_back(values_[std::size_t(b)]);
                }
                ids_[Slot(a, b)] = at->second;
            }
        }
    }

    int Places() const { return int(values_.size()); }
    int Differences() const { return int(from_.size()); }
    /// The difference of places a and b, |a - b| within the reach.
    int Id(int a, int b) const { return ids_[Slot(a, b)]; }
    double From(int id) const { return from_[std::size_t(id)]; }
    double To(int id) const { return to_[std::size_t(id)]; }

  private:
    std::size_t Slot(int a, int b) const
    {
        return std::size_t(a) * std::size_t(2 * reach_ + 1) + std::size_t(b - a + reach_);
    }
    int reach_;
    std::vector<double> values_, from_, to_;
    std::vector<int> ids_;
};

/// The kernel weights of the pairs of items of a tensor grid by their pair of differences, each formed once by
/// KERNEL_TABLE::Weights from one pair of items that has them. Weights reads the two items' coordinates only
/// through their differences, so each is the weight of every pair with those differences to the bit. On a full grid
/// every pair of differences within the reach occurs, so all are formed at once; then the table is only read, also by
/// several threads.
class TENSOR_WEIGHTS
{
  public:
    TENSOR_WEIGHTS(const KERNEL_TABLE& kernels, const CELL_BINS& bins, const std::vector<double>& x,
                   const std::vector<double>& y, double reach)
        : widths_(kernels.Widths()), x_(x, bins.Reach_Columns(reach)), y_(y, bins.Reach_Rows(reach)),
          reach_x_(bins.Reach_Columns(reach)), reach_y_(bins.Reach_Rows(reach))
    {
        // Each cell holds one item, and the columns and rows of the cells are the grid's coordinates: the item of
        // cell (bx, by) stands at the bx-th x and the by-th y.
        usable_ = bins.One_Item_Each() && x_.Places() == bins.Columns() && y_.Places() == bins.Rows() &&
                  double(x_.Differences()) * y_.Differences() <= Max_Pairs;
        if (!usable_) {
            return;
        }
        weights_.resize(std::size_t(x_.Differences()) * std::size_t(y_.Differences()) * widths_);
        for (int u = 0; u < x_.Differences(); ++u) {
            for (int w = 0; w < y_.Differences(); ++w) {
                kernels.Weights(x_.From(u), y_.From(w), x_.To(u), y_.To(w), std::span<double>(Slot(u, w), widths_));
            }
        }
        Find_Weighted_Runs(bins.Rows());
    }

    /// The grid is such a tensor grid, with few enough distinct pairs of differences.
    bool Usable() const { return usable_; }
    int Reach_Columns() const { return reach_x_; }
    int Reach_Rows() const { return reach_y_; }
    const AXIS_DIFFERENCES& X() const { return x_; }
    const AXIS_DIFFERENCES& Y() const { return y_; }

    /// The weights of each kernel width for the differences u and w (their ids).
    const double* At(int u, int w) const { return weights_.data() + Offset(u, w); }

    /// The first and last row of a column of cells, at x-difference u from the item's column, whose weights are not
    /// all zero, for an item in row cy; the first lies beyond the last where the column has none.
    std::array<int, 2> Weighted_Run(int u, int cy) const
    {
        return runs_[std::size_t(u) * std::size_t(rows_) + std::size_t(cy)];
    }

  private:
    /// The cells beyond the reach at the ends of a column (about a third of the square of cells about a wide kernel)
    /// have no positive weight: each would add w · v = ±0 to every sum, which leaves a sum as it is, since a sum
    /// begun at +0 is never -0 (round to nearest gives +0 for x + (-x) and for +0 + -0; the values are finite). So
    /// only the run of rows from the first to the last cell of a weight is summed, and the sums stay those of all
    /// the cells to the bit.
    void Find_Weighted_Runs(int rows)
    {
        rows_ = rows;
        runs_.resize(std::size_t(x_.Differences()) * std::size_t(rows));
        for (int u = 0; u < x_.Differences(); ++u) {
            for (int cy = 0; cy < rows; ++cy) {
                const auto beyond_reach = [&](int by) {
                    const double* w = At(u, y_.Id(cy, by));
                    return w[0] == 0.0 && w[widths_ - 1] == 0.0;
                };
                int first = std::max(0, cy - reach_y_), last = std::min(rows - 1, cy + reach_y_);
                while (first <= last && beyond_reach(first)) {
                    ++first;
                }
                while (last >= first && beyond_reach(last)) {
                    --last;
                }
                runs_[std::size_t(u) * std::size_t(rows) + std::size_t(cy)] = {first, last};
            }
        }
    }

    /// More distinct pairs than this (a grid of scattered lines) take the search: their table would outgrow its use.
    static constexpr double Max_Pairs = 1 << 20;

    std::size_t Offset(int u, int w) const
    {
        return (std::size_t(u) * std::size_t(y_.Differences()) + std::size_t(w)) * widths_;
    }
    double* Slot(int u, int w) { return weights_.data() + Offset(u, w); }

    std::size_t widths_;
    AXIS_DIFFERENCES x_, y_;
    int reach_x_, reach_y_;
    bool usable_ = false;
    std::vector<double> weights_;
    int rows_ = 0;
    std::vector<std::array<int, 2>> runs_;
};

/// Two doubles side by side. The processor multiplies and adds them lane by lane, each lane rounded as the one
/// operation on a single double is: two fields' sums in one pair are those of two sums apart to the bit.
using DOUBLE_PAIR = double __attribute__((vector_size(16)));

/// The sums of weight times value of item i over the cells that the search visits, in its order: cells holds the
/// values in cell order (Cells_in_Grid_Order); the first FIRST_WIDTH_FIELDS of a cell take the first kernel
/// width's weight, the others the last width's. The fields are summed two by two, each in its own lane.
template <std::size_t FIELDS, std::size_t FIRST_WIDTH_FIELDS>
std::array<double, FIELDS> Tensor_Grid_Sums(const CELL_BINS& bins, const TENSOR_WEIGHTS& weights, std::size_t widths,
                                            const std::vector<std::array<double, FIELDS>>& cells, std::size_t i)
{
    static_assert(FIRST_WIDTH_FIELDS <= FIELDS && FIELDS % 2 == 0 && FIRST_WIDTH_FIELDS % 2 == 0);
    constexpr std::size_t Pairs = FIELDS / 2, First_Width_Pairs = FIRST_WIDTH_FIELDS / 2;
    DOUBLE_PAIR sum[Pairs] = {};
    const int cx = bins.Column_of(i), cy = bins.Row_of(i);
    for (int bx = std::max(0, cx - weights.Reach_Columns());
         bx <= std::min(bins.Columns() - 1, cx + weights.Reach_Columns()); ++bx) {
        const int u = weights.X().Id(cx, bx);
        const std::size_t column = std::size_t(bx) * std::size_t(bins.Rows());
        const auto [first_row, last_row] = weights.Weighted_Run(u, cy);
        for (int by = first_row; by <= last_row; ++by) {
            const double* w = weights.At(u, weights.Y().Id(cy, by));
            const DOUBLE_PAIR first = {w[0], w[0]}, last = {w[widths - 1], w[widths - 1]};
            const double* v = cells[column + std::size_t(by)].data();
            // Unrolled whole, the sums stay in registers from cell to cell (in a loop they went through memory at
            // every cell); each field's sum still takes its terms in the cells' order.
#pragma GCC unroll 8
            for (std::size_t p = 0; p < First_Width_Pairs; ++p) {
                DOUBLE_PAIR values;
                std::memcpy(&values, v + 2 * p, sizeof values);
                sum[p] += first * values;
            }
#pragma GCC unroll 8
            for (std::size_t p = First_Width_Pairs; p < Pairs; ++p) {
                DOUBLE_PAIR values;
                std::memcpy(&values, v + 2 * p, sizeof values);
                sum[p] += last * values;
            }
        }
    }
    std::array<double, FIELDS> sums;
    std::memcpy(sums.data(), sum, sizeof sum);
    return sums;
}

struct CELL_SIZE
{
    double Wx = 0.0, Wy = 0.0, Diagonal = 0.0;
};

CELL_SIZE Model_Cell(const FE_MODEL& model)
{
    CELL_SIZE c;
    if (model.Elements_X > 0 && model.Elements_Y > 0) {
        c.Wx = model.Size_X / Clamp_FE_Element_Count(model.Elements_X, model.Max_Elements);
        c.Wy = model.Size_Y / Clamp_FE_Element_Count(model.Elements_Y, model.Max_Elements);
    }
    c.Diagonal = std::hypot(c.Wx, c.Wy);
    return c;
}

/// The moment kernel width of the smoothing and, for the pressures, its share c_p.
struct KERNEL_WIDTHS
{
    double Moment = 0.0, Pressure = 0.0;
};

KERNEL_WIDTHS Element_Kernel_Widths(const FE_MODEL& model, double s)
{
    if (model.Plastic_Plate == 0) {
        return {s, s * model.Smoothing_C_p};
    }
    const double moment = s * model.Smoothing_Factor;
    const double pressure = model.Smoothing_Factor > 0.0 ? model.Smoothing_C_p / model.Smoothing_Factor * moment
                                                         : model.Smoothing_C_p * moment;
    return {moment, pressure};
}

/// The sums of a smoothed element: weight times value, and the weights of the contributing elements, the moments' and
/// shear forces' by the moment kernel width, the pressure's by the pressure's.
enum ELEMENT_FIELD : std::size_t
{
    Element_M,
    Element_M_x,
    Element_M_y,
    Element_M_xy,
    Element_Q,
    Element_Q_x,
    Element_Q_y,
    Element_Weight_M,
    Element_Moment_Fields, ///< the fields above take the moment kernel width
    Element_B = Element_Moment_Fields,
    Element_Weight_B,
    Element_Fields
};
using ELEMENT_SUMS = std::array<double, Element_Fields>;
using ELEMENT_CELLS = std::vector<ELEMENT_SUMS>;

/// The sums of a smoothed node, all by one kernel width.
enum NODE_FIELD : std::size_t
{
    Node_M_x,
    Node_M_y,
    Node_M_xy,
    Node_Q_x,
    Node_Q_y,
    Node_B,
    Node_Sigma_z,
    Node_Weight,
    Node_Fields
};
using NODE_SUMS = std::array<double, Node_Fields>;
using NODE_CELLS = std::vector<NODE_SUMS>;

/// The summed values of the items in the cell order of bins (one item a cell): a weight field holds 1 (times its
/// kernel weight, the weight itself). An item without plate material holds zeros: w · 0 adds nothing to a sum, so
/// every sum takes the terms of the contributing items in the order of their visit one by one.
template <class ITEM, class VALUES>
auto Cells_in_Grid_Order(const CELL_BINS& bins, const std::vector<ITEM>& raw, VALUES&& values)
{
    std::vector<decltype(values(raw.front()))> cells(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        cells[std::size_t(bins.Column_of(i)) * std::size_t(bins.Rows()) + std::size_t(bins.Row_of(i))] = values(raw[i]);
    }
    return cells;
}

ELEMENT_CELLS Element_Cells(const CELL_BINS& bins, const std::vector<FE_ELEMENT_DATA>& raw)
{
    return Cells_in_Grid_Order(bins, raw, [](const FE_ELEMENT_DATA& r) {
        return r.Area_Weight < FE_Material_Weight_Limit
                   ? ELEMENT_SUMS{}
                   : ELEMENT_SUMS{r.M, r.M_x, r.M_y, r.M_xy, r.Q, r.Q_x, r.Q_y, 1.0, r.B, 1.0};
    });
}

NODE_CELLS Node_Cells(const CELL_BINS& bins, const std::vector<FE_NODE_DATA>& raw)
{
    return Cells_in_Grid_Order(bins, raw, [](const FE_NODE_DATA& r) {
        return r.Weight < FE_Material_Weight_Limit ? NODE_SUMS{}
                                                   : NODE_SUMS{r.M_x, r.M_y, r.M_xy, r.Q_x, r.Q_y, r.B, r.Sigma_z, 1.0};
    });
}

/// The sums of element i over the binned neighbours that hold plate material.
ELEMENT_SUMS Searched_Element_Sums(const KERNEL_TABLE& kernels, const CELL_BINS& bins,
                                   const std::vector<FE_ELEMENT_DATA>& raw, const std::vector<double>& x,
                                   const std::vector<double>& y, std::size_t i)
{
    ELEMENT_SUMS sum{};
    kernels.For_Weighted_Neighbours(bins, x, y, i, [&](int j, std::span<const double> w) {
        const FE_ELEMENT_DATA& r = raw[std::size_t(j)];
        if (r.Area_Weight < FE_Material_Weight_Limit) {
            return;
        }
        const double k = w[0], kb = w[1];
        sum[Element_M] += k * r.M, sum[Element_M_x] += k * r.M_x;
        sum[Element_M_y] += k * r.M_y, sum[Element_M_xy] += k * r.M_xy;
        sum[Element_Q] += k * r.Q, sum[Element_Q_x] += k * r.Q_x, sum[Element_Q_y] += k * r.Q_y;
        sum[Element_B] += kb * r.B;
        sum[Element_Weight_M] += k, sum[Element_Weight_B] += kb;
    });
    return sum;
}

/// The sums of node i over the binned neighbours that hold plate material.
NODE_SUMS Searched_Node_Sums(const KERNEL_TABLE& kernel, const CELL_BINS& bins, const std::vector<FE_NODE_DATA>& raw,
                             const FE_MESH& mesh, std::size_t i)
{
    NODE_SUMS sum{};
    kernel.For_Weighted_Neighbours(bins, mesh.Node_X, mesh.Node_Y, i, [&](int j, std::span<const double> w) {
        const FE_NODE_DATA& r = raw[std::size_t(j)];
        if (r.Weight < FE_Material_Weight_Limit) {
            return;
        }
        const double k = w[0];
        sum[Node_M_x] += k * r.M_x, sum[Node_M_y] += k * r.M_y;
        sum[Node_M_xy] += k * r.M_xy;
        sum[Node_Q_x] += k * r.Q_x, sum[Node_Q_y] += k * r.Q_y;
        sum[Node_B] += k * r.B, sum[Node_Sigma_z] += k * r.Sigma_z;
        sum[Node_Weight] += k;
    });
    return sum;
}

} // namespace

void Smooth_FE_Element_Data(const FE_MODEL& model, const std::vector<FE_ELEMENT_DATA>& raw,
                            std::vector<FE_ELEMENT_DATA>& smoothed, SMOOTHING_ROAD road)
{
    smoothed = raw;
    const CELL_SIZE cell = Model_Cell(model);
    const double s = Calc_FE_Smoothing_Length(model);
    if (raw.empty() || cell.Diagonal <= 0.0 || s < Negligible_Smoothing * cell.Diagonal) {
        return;
    }
    const KERNEL_WIDTHS sigma = Element_Kernel_Widths(model, s);
    const double reach = cell.Diagonal + 3.0 * sigma.Moment;
    const bool plastic = model.Plastic_Plate != 0;
    std::vector<double> x(raw.size()), y(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        x[i] = raw[i].X, y[i] = raw[i].Y;
    }
    const CELL_BINS bins(x, y, cell.Wx, cell.Wy);
    const KERNEL_TABLE kernels(bins, cell.Wx, cell.Wy, {sigma.Moment, sigma.Pressure}, reach);
    const TENSOR_WEIGHTS grid(kernels, bins, x, y, reach);
    const bool by_rows = road == SMOOTH_BY_GRID_ROWS && grid.Usable();
    const ELEMENT_CELLS cells = by_rows ? Element_Cells(bins, raw) : ELEMENT_CELLS{};
    Run_Parallel_Loop(raw.size(), Min_Parallel_Items, [&](std::size_t i) {
        if (raw[i].Area_Weight < FE_Material_Weight_Limit) {
            return;
        }
        const ELEMENT_SUMS sum =
            by_rows ? Tensor_Grid_Sums<Element_Fields, Element_Moment_Fields>(bins, grid, kernels.Widths(), cells, i)
                    : Searched_Element_Sums(kernels, bins, raw, x, y, i);
        const double weight_m = sum[Element_Weight_M], weight_b = sum[Element_Weight_B];
        FE_ELEMENT_DATA& out = smoothed[i];
        // The raw value of i stays where no weight is positive, and for the shear forces of the plastic plate.
        if (weight_m > 0.0) {
            out.M = sum[Element_M] / weight_m, out.M_x = sum[Element_M_x] / weight_m;
            out.M_y = sum[Element_M_y] / weight_m, out.M_xy = sum[Element_M_xy] / weight_m;
            if (!plastic) {
                out.Q = sum[Element_Q] / weight_m, out.Q_x = sum[Element_Q_x] / weight_m;
                out.Q_y = sum[Element_Q_y] / weight_m;
            }
        } else {
            out.M = out.M_x = out.M_y = out.M_xy = 0.0;
            if (!plastic) {
                out.Q = out.Q_x = out.Q_y = 0.0;
            }
        }
        out.B = weight_b > 0.0 ? sum[Element_B] / weight_b : 0.0;
    });
}

void Smooth_FE_Node_Data(const FE_MODEL& model, const FE_MESH& mesh, const std::vector<FE_NODE_DATA>& raw,
                         std::vector<FE_NODE_DATA>& smoothed, SMOOTHING_ROAD road)
{
    smoothed = raw;
    const CELL_SIZE cell = Model_Cell(model);
    const double s = Calc_FE_Smoothing_Length(model);
    if (raw.empty() || raw.size() != mesh.Node_X.size() || cell.Diagonal <= 0.0 ||
        s < Negligible_Smoothing * cell.Diagonal) {
        return;
    }
    const bool plastic = model.Plastic_Plate != 0;
    const double sigma = plastic ? s * model.Smoothing_Factor : s;
    const double reach = cell.Diagonal + 3.0 * sigma;
    const CELL_BINS bins(mesh.Node_X, mesh.Node_Y, cell.Wx, cell.Wy);
    const KERNEL_TABLE kernel(bins, cell.Wx, cell.Wy, {sigma}, reach);
    const TENSOR_WEIGHTS grid(kernel, bins, mesh.Node_X, mesh.Node_Y, reach);
    const bool by_rows = road == SMOOTH_BY_GRID_ROWS && grid.Usable();
    const NODE_CELLS cells = by_rows ? Node_Cells(bins, raw) : NODE_CELLS{};
    Run_Parallel_Loop(raw.size(), Min_Parallel_Items, [&](std::size_t i) {
        if (raw[i].Weight < FE_Material_Weight_Limit) {
            return;
        }
        const NODE_SUMS sum = by_rows
                                  ? Tensor_Grid_Sums<Node_Fields, Node_Fields>(bins, grid, kernel.Widths(), cells, i)
                                  : Searched_Node_Sums(kernel, bins, raw, mesh, i);
        const double weight = sum[Node_Weight];
        if (weight <= 0.0) {
            return;
        }
        FE_NODE_DATA& out = smoothed[i];
        out.M_x = sum[Node_M_x] / weight, out.M_y = sum[Node_M_y] / weight, out.M_xy = sum[Node_M_xy] / weight;
        out.B = sum[Node_B] / weight, out.Sigma_z = sum[Node_Sigma_z] / weight;
        if (!plastic) {
            out.Q_x = sum[Node_Q_x] / weight, out.Q_y = sum[Node_Q_y] / weight;
        }
    });
}
