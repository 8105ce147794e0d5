// Expansion of the arc edges of cross-section-editor outlines into polygon points.
#include "sections/sketch/editor_outline_points.h"

#include "geometry/circles.h"
#include "report/pictures/palette.h"

#include <cmath>
#include <numbers>

namespace {

/// A sagitta up to this size is a straight edge.
constexpr double Smallest_Sagitta = 0.001;
constexpr double Smallest_Chord = 0.001; ///< mm
constexpr double Smallest_Angle = 0.001; ///< radians
/// Intermediate points per radian of arc: 15/pi, about one point every 12 degrees.
constexpr double Points_per_Radian = 15 / std::numbers::pi;

class OUTLINE_OUTPUT
{
  public:
    OUTLINE_OUTPUT(double* y, double* z, int* polygon) : y_(y), z_(z), polygon_(polygon) {}
    /// Writes a point; false once the arrays are full.
    bool Add(double y, double z, int polygon)
    {
        y_[n_] = y;
        z_[n_] = z;
        if (polygon_)
            polygon_[n_] = polygon;
        ++n_;
        return n_ < Editor_Outline_Size;
    }
    int Count() const { return n_; }
    int Polygon_at(int i) const { return polygon_[i]; }

  private:
    double* y_;
    double* z_;
    int* polygon_;
    int n_ = 0;
};

/// The intermediate points of the arc from (y1, z1) to (y2, z2) (output frame) with the relative sagitta s;
/// nothing for a degenerate arc. False once the output is full.
bool Add_Arc_Points(OUTLINE_OUTPUT& out, double y1, double z1, double y2, double z2, double s, int polygon)
{
    const double chord = std::hypot(y2 - y1, z2 - z1);
    if (chord <= Smallest_Chord)
        return true;
    const double theta = 4 * std::atan(2 * std::fabs(s));
    if (theta <= Smallest_Angle)
        return true;
    const double radius = (chord / 2) / std::sin(theta / 2);
    double cy = 0, cz = 0;
    // In the output frame a positive sagitta bulges to the right of the chord, so its centre lies to the left.
    const int side = s > 0 ? Left_of_Centres : Right_of_Centres;
    if (Intersect_Circles(y1, z1, radius, y2, z2, radius, side, cy, cz) != 0)
        return true;
    const int n = Round_to_Int(theta * Points_per_Radian);
    if (n < 1)
        return true;
    const double step = (s > 0 ? theta : -theta) / (n + 1);
    const double start = std::atan2(z1 - cz, y1 - cy);
    for (int k = 1; k <= n; ++k) {
        const double a = start + k * step;
        if (!out.Add(cy + radius * std::cos(a), cz + radius * std::sin(a), polygon))
            return false;
    }
    return true;
}

} // namespace

int Get_Editor_Outline_Points(const STEEL_PROFILE* profile, double y[], double z[], int polygon[], int node_id[])
{
    const auto& nodes = profile->nodes;
    const int count = static_cast<int>(nodes.size());
    if (count < 1)
        return 0;
    const bool numbered = profile->object_type != 0;
    OUTLINE_OUTPUT out(y, z, polygon);
    int first_node = 0, first_point = 0;
    const auto belongs = [&](int i) {
        return !polygon || (numbered && nodes[i].polygon == out.Polygon_at(first_point));
    };
    for (int i = 0; i < count; ++i) {
        if (i != first_node && !belongs(i)) {
            first_node = i;
            first_point = out.Count();
        }
        const PROFILE_NODE& node = nodes[i];
        const int number = numbered ? node.polygon : 0;
        if (node_id)
            node_id[out.Count()] = node.id;
        if (!out.Add(-node.y, node.z, number))
            return Editor_Outline_Size;
        if (std::fabs(node.sagitta) <= Smallest_Sagitta)
            continue;
        const int next = (i + 1 < count && belongs(i + 1)) ? i + 1 : first_node;
        if (!Add_Arc_Points(out, -node.y, node.z, -nodes[next].y, nodes[next].z, node.sagitta, number))
            return Editor_Outline_Size;
    }
    return out.Count();
}

int Get_Editor_Outline_Points_if_Profile(const STEEL_PROFILE* profile, double y[], double z[], int polygon[],
                                         int node_id[])
{
    return profile ? Get_Editor_Outline_Points(profile, y, z, polygon, node_id) : 0;
}
