// Smoothing of the FE results of one combination by a Gaussian kernel over the neighbouring elements or nodes. The
// sharp peaks of moments and pressures at bolts and line loads are mesh artefacts; the plate carries them over a
// length of the order of its thickness, the smoothing length s of Calc_FE_Smoothing_Length.
//
// The kernel vanishes beyond the reach R = d + 3σ, so only items in the cells within R are visited: the items are
// binned by their centres into cells of the element size, which keeps the work linear in the number of items. On the
// regular mesh two items lie a whole number of cells apart, and a weight depends on that offset only: the weights are
// tabulated once per smoothing over the whole-cell offsets within the reach. Where every cell holds one item on its
// grid point (the regular mesh), the items are visited row by row over the cells within the table's reach and each
// weight is read from the table by its cell offset, in the same order and with the same sums as the visit of the
// binned neighbours: the same results, without the search and the offset test of every pair.

#include "end_plate/analysis/fe_result_files.h"

#include "plate_fe/model/area_weights.h"

#include <array>
#include <cmath>
#include <span>

namespace {

/// Below this fraction of the element diagonal the smoothing length smooths nothing.
constexpr double Negligible_Smoothing = 0.001;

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
        on_grid_ = Each_Cell_Holds_One_Item_on_Its_Grid_Point();
    }

    /// Every cell holds exactly one item, at its grid point (to On_Grid of a cell): a whole number of cells lies
    /// between any two items.
    bool On_Grid() const { return on_grid_; }
    /// The item of a cell, when On_Grid.
    int Item_at(int bx, int by) const { return items_[std::size_t(start_[std::size_t(bx) * std::size_t(ny_) + by])]; }
    int Column_of(std::size_t i) const { return Cell(x_[i], x0_, wx_); }
    int Row_of(std::size_t i) const { return Cell(y_[i], y0_, wy_); }

    /// Calls visit(j) for every item whose cell lies within the reach of item i's cell.
    template <class VISIT>
    void For_Neighbours(std::size_t i, double reach, VISIT&& visit) const
    {
        const int rx = int(std::ceil(reach / wx_)) + 1, ry = int(std::ceil(reach / wy_)) + 1;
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

    /// Cells across and along the items' extent.
    int Columns() const { return nx_; }
    int Rows() const { return ny_; }

  private:
    /// An item this close to its grid point, in cells, counts as on it; two such items lie a whole number of cells
    /// apart within the kernel table's test.
    static constexpr double On_Grid_Offset = 1e-10;

    static int Cell(double v, double v0, double w) { return int(std::floor((v - v0) / w + 0.5)); }
    bool Each_Cell_Holds_One_Item_on_Its_Grid_Point() const
    {
        if (x_.empty() || x_.size() != std::size_t(nx_) * std::size_t(ny_)) {
            return false;
        }
        for (std::size_t b = 0; b + 1 < start_.size(); ++b) {
            if (start_[b + 1] - start_[b] != 1) {
                return false;
            }
        }
        for (std::size_t i = 0; i < x_.size(); ++i) {
            if (std::fabs((x_[i] - x0_) / wx_ - Cell(x_[i], x0_, wx_)) > On_Grid_Offset ||
                std::fabs((y_[i] - y0_) / wy_ - Cell(y_[i], y0_, wy_)) > On_Grid_Offset) {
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
    bool on_grid_ = false;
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

    /// Calls visit(j, weights) for every item j within the reach of item i, as Weights gives them: on the grid row by
    /// row over the cells of the table (beyond them every weight is 0), else over the binned neighbours.
    template <class VISIT>
    void For_Weighted_Neighbours(const CELL_BINS& bins, SMOOTHING_ROAD road, const std::vector<double>& x,
                                 const std::vector<double>& y, std::size_t i, VISIT&& visit) const
    {
        std::array<double, Max_Widths> weights{};
        const std::span<double> w(weights.data(), sigmas_.size());
        if (road == SMOOTH_BY_NEIGHBOUR_SEARCH || !bins.On_Grid()) {
            bins.For_Neighbours(i, reach_, [&](int j) {
                Weights(x[i], y[i], x[std::size_t(j)], y[std::size_t(j)], w);
                visit(j, std::span<const double>(w));
            });
            return;
        }
        const int cx = bins.Column_of(i), cy = bins.Row_of(i);
        const int by0 = std::max(0, cy - ry_), by1 = std::min(bins.Rows() - 1, cy + ry_);
        for (int bx = std::max(0, cx - rx_); bx <= std::min(bins.Columns() - 1, cx + rx_); ++bx) {
            const double* row = weights_.data() + Index(bx - cx, by0 - cy);
            for (int by = by0; by <= by1; ++by, row += sigmas_.size()) {
                const int j = bins.Item_at(bx, by);
                for (std::size_t k = 0; k < sigmas_.size(); ++k) {
                    w[k] = row[k] != Direct ? row[k]
                                            : Calc_Gauss_Kernel_Weight(x[i], y[i], x[std::size_t(j)], y[std::size_t(j)],
                                                                       wx_, wy_, sigmas_[k], reach_);
                }
                visit(j, std::span<const double>(w));
            }
        }
    }

    /// Kernel widths a table holds at most.
    static constexpr std::size_t Max_Widths = 2;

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

struct CELL_SIZE
{
    double Wx = 0.0, Wy = 0.0, Diagonal = 0.0;
};

CELL_SIZE Model_Cell(const FE_MODEL& model)
{
    CELL_SIZE c;
    if (model.Elements_X > 0 && model.Elements_Y > 0) {
        c.Wx = model.Size_X / Clamp_FE_Element_Count(model.Elements_X);
        c.Wy = model.Size_Y / Clamp_FE_Element_Count(model.Elements_Y);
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
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].Area_Weight < FE_Material_Weight_Limit) {
            continue;
        }
        FE_ELEMENT_DATA sum{};
        double weight_m = 0.0, weight_b = 0.0;
        kernels.For_Weighted_Neighbours(bins, road, x, y, i, [&](int j, std::span<const double> weights) {
            const FE_ELEMENT_DATA& r = raw[std::size_t(j)];
            if (r.Area_Weight < FE_Material_Weight_Limit) {
                return;
            }
            const double k = weights[0], kb = weights[1];
            sum.M += k * r.M, sum.M_x += k * r.M_x, sum.M_y += k * r.M_y, sum.M_xy += k * r.M_xy;
            sum.Q += k * r.Q, sum.Q_x += k * r.Q_x, sum.Q_y += k * r.Q_y;
            sum.B += kb * r.B;
            weight_m += k, weight_b += kb;
        });
        FE_ELEMENT_DATA& out = smoothed[i];
        // The raw value of i stays where no weight is positive, and for the shear forces of the plastic plate.
        if (weight_m > 0.0) {
            out.M = sum.M / weight_m, out.M_x = sum.M_x / weight_m;
            out.M_y = sum.M_y / weight_m, out.M_xy = sum.M_xy / weight_m;
            if (!plastic) {
                out.Q = sum.Q / weight_m, out.Q_x = sum.Q_x / weight_m, out.Q_y = sum.Q_y / weight_m;
            }
        } else {
            out.M = out.M_x = out.M_y = out.M_xy = 0.0;
            if (!plastic) {
                out.Q = out.Q_x = out.Q_y = 0.0;
            }
        }
        out.B = weight_b > 0.0 ? sum.B / weight_b : 0.0;
    }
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
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].Weight < FE_Material_Weight_Limit) {
            continue;
        }
        FE_NODE_DATA sum{};
        double weight = 0.0;
        kernel.For_Weighted_Neighbours(bins, road, mesh.Node_X, mesh.Node_Y, i, [&](int j, std::span<const double> w) {
            const FE_NODE_DATA& r = raw[std::size_t(j)];
            if (r.Weight < FE_Material_Weight_Limit) {
                return;
            }
            const double k = w[0];
            sum.M_x += k * r.M_x, sum.M_y += k * r.M_y, sum.M_xy += k * r.M_xy;
            sum.Q_x += k * r.Q_x, sum.Q_y += k * r.Q_y;
            sum.B += k * r.B, sum.Sigma_z += k * r.Sigma_z;
            weight += k;
        });
        if (weight <= 0.0) {
            continue;
        }
        FE_NODE_DATA& out = smoothed[i];
        out.M_x = sum.M_x / weight, out.M_y = sum.M_y / weight, out.M_xy = sum.M_xy / weight;
        out.B = sum.B / weight, out.Sigma_z = sum.Sigma_z / weight;
        if (!plastic) {
            out.Q_x = sum.Q_x / weight, out.Q_y = sum.Q_y / weight;
        }
    }
}
