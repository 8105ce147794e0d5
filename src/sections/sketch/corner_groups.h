#pragma once
// Corner groups of profile outlines: a corner of a face pair written as a start point on the first face, a fixed
// number of inner points and an end point on the second face, so that every outline of a type has the same count.
#include <cmath>
#include <numbers>

/// A point or a unit direction in the profile plane, mm.
struct OUTLINE_POINT
{
    double y, z;
};

inline constexpr OUTLINE_POINT Outline_Up = {0, -1}, Outline_Down = {0, 1}, Outline_Left = {-1, 0},
                               Outline_Right = {1, 0};

/// Appends points to caller arrays; the caller sizes them for the fixed count of its outline.
class OUTLINE_WRITER
{
  public:
    /// inner: the number of inner points of a corner (3: 22.5-degree chords, 5: 15-degree chords).
    OUTLINE_WRITER(double* y, double* z, int inner) : y_(y), z_(z), inner_(inner) {}
    void Add(double y, double z)
    {
        y_[n_] = y;
        z_[n_] = z;
        ++n_;
    }
    void Add(OUTLINE_POINT p) { Add(p.y, p.z); }
    /// The corner c with its faces along u1 (start) and u2 (end); start and end lie at distance r from c. Round:
    /// the inner points lie on the quarter circle touching both faces, equally spaced; sharp: they are c itself.
    void Corner(OUTLINE_POINT c, OUTLINE_POINT u1, OUTLINE_POINT u2, double r, bool round)
    {
        const OUTLINE_POINT a = {c.y + r * u1.y, c.z + r * u1.z};
        const OUTLINE_POINT b = {c.y + r * u2.y, c.z + r * u2.z};
        Add(a);
        // The centre of the rounding lies opposite the corner: a + b - c.
        const OUTLINE_POINT m = {a.y + b.y - c.y, a.z + b.z - c.z};
        for (int k = 1; k <= inner_; ++k) {
            if (!round) {
                Add(c);
                continue;
            }
            const double t = k * std::numbers::pi / 2 / (inner_ + 1);
            Add(m.y + (a.y - m.y) * std::cos(t) + (b.y - m.y) * std::sin(t),
                m.z + (a.z - m.z) * std::cos(t) + (b.z - m.z) * std::sin(t));
        }
        Add(b);
    }
    /// Repeats a point.
    void Repeat(OUTLINE_POINT c, int times)
    {
        for (int k = 0; k < times; ++k)
            Add(c);
    }
    int Count() const { return n_; }

  private:
    double* y_;
    double* z_;
    int inner_;
    int n_ = 0;
};
