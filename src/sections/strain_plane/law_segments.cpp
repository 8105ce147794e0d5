/*
 * Turns the strengths, strain limits, exponent and curve function of a material law into an
 * ascending list of curve pieces that can be evaluated one at a time. Each line goes through one
 * of three builders (rigid-plastic, symmetric or general), which append raw pieces to a
 * LAW_BUILDER. For the last two, the tangent jumps are computed next and the pieces merged after
 * that, because merging judges smoothness by those jumps. The section-level functions repeat this
 * for each line and keep the section's flags in step; the one-sided variant then blanks the pieces
 * on one side of zero strain.
 */
#include "sections/strain_plane/law_segments.h"

#include "sections/strain_plane/material_law.h"

#include <algorithm>
#include <cmath>

const STRAIN_PLANE_OPTIONS Default_Strain_Plane_Options{};

namespace {

constexpr double Rigid_Plastic_Exponent = 10000.0; // exponents from here on mean a rigid-plastic law
constexpr double Merge_Tolerance = 1e-10;          // relative to the strengths
// The symmetric builder appends at most nine pieces and the general one at most six, so this
// leaves room to spare.
constexpr int Max_Raw_Pieces = 16;                 // pieces before merging

// Curve functions ("fkt") of the type word that shape a law.
enum CURVE_FUNCTION : int
{
    Fkt_Plain = 0,
    Fkt_Rational_1 = 1,
    Fkt_Cubic_2 = 2,
    Fkt_Continued = 3,
    Fkt_Falling = 4,
    Fkt_Symmetric_Flat = 5,
    Fkt_Symmetric_Falling = 6,
    Fkt_Concrete_Tension_Curve = 7,
    Fkt_Softening = 8,
    Fkt_Tension_Plateau = 9,
};

// Pieces are stored in call order, so a builder must append them with ascending `to`. A piece has
// no stored lower bound: it begins where its predecessor ends. Its `from` is only the origin of
// the curve argument scale * (eps - from) and may lie at either end or outside the piece.
struct LAW_BUILDER
{
    std::array<STRESS_STRAIN_SEGMENT, Max_Raw_Pieces> pieces{};
    int count = 0;
    bool overflow = false;
    STRESS_STRAIN_SEGMENT spill; // target of appends beyond the capacity

    // Hands out a blank piece ending at `to`. The array never moves, so a reference stays valid
    // across later appends, which Build_General relies on when it keeps a pointer to the rising
    // branch. Past the capacity callers get the spill piece and need no check of their own; the
    // overflow flag makes the whole build fail later.
    STRESS_STRAIN_SEGMENT& Append(double to)
    {
        STRESS_STRAIN_SEGMENT& p = count < Max_Raw_Pieces ? pieces[count++] : spill;
        if (&p == &spill) {
            overflow = true;
        }
        p = STRESS_STRAIN_SEGMENT{};
        p.to = to;
        return p;
    }
};

// The slope is sigma1 * scale. Callers pass either a slope with scale 1, or a stress change with
// the reciprocal of the strain width it happens over.
void Make_Linear(STRESS_STRAIN_SEGMENT& p, double from, double sigma0, double sigma1, double scale = 1.0)
{
    p.kind = Curve_Linear;
    p.from = from;
    p.sigma0 = sigma0;
    p.sigma1 = sigma1;
    p.scale = scale;
    p.exponent = 1.0;
}

// A zero stress leaves the kind of the blank piece, so the range carries no stress at all. `from`
// is not touched; callers that want it set do so themselves.
void Make_Constant(STRESS_STRAIN_SEGMENT& p, double sigma0)
{
    p.sigma0 = sigma0;
    if (sigma0 != 0.0) {
        p.kind = Curve_Constant;
    }
}

/// Tangent of a piece at strain eps, without zone factors.
double Raw_Tangent(const STRESS_STRAIN_SEGMENT& p, double eps)
{
    if (p.kind <= Curve_Constant) {
        return 0.0;
    }
    // The chain rule brings in the factor scale, as the curve is a function of scale * (eps -
    // from).
    return p.sigma1 * p.scale * Calc_Law_Curve_Slope(p.kind, p.scale * (eps - p.from), p.exponent);
}

double Raw_Stress(const STRESS_STRAIN_SEGMENT& p, double eps)
{
    // Strictly below, unlike the test in Raw_Tangent: a constant piece has no slope but does have
    // its stress sigma0.
    if (p.kind < Curve_Constant) {
        return 0.0;
    }
    return p.sigma0 + p.sigma1 * Calc_Law_Curve_Value(p.kind, p.scale * (eps - p.from), p.exponent);
}

/// Curve kind of a rising branch from 0 to the strength.
int Rising_Kind(int fkt, double exponent)
{
    // The curve function takes precedence; the exponent decides only for the others. The
    // comparisons are exact, so 2.0 gives the parabola while 1.99 gives the general power curve.
    if (fkt == Fkt_Rational_1 || fkt == Fkt_Continued) {
        return Curve_Rational;
    }
    if (fkt == Fkt_Cubic_2 || fkt == Fkt_Falling) {
        return Curve_Cubic;
    }
    if (exponent == 2.0) {
        return Curve_Parabola;
    }
    return exponent == 1.0 ? Curve_Linear : Curve_Power;
}

void Build_Rigid_Plastic(LAW_BUILDER& b, const MATERIAL_LAW& law)
{
    STRESS_STRAIN_SEGMENT& compression = b.Append(0.0);
    // At zero strain the stress leaps from -betaD to +betaZ, so strengths of 30 and 2 give a jump
    // of 32. It is recorded here because no later step of the build works out stress jumps.
    compression.stress_jump = law.betaD + law.betaZ;
    if (law.betaD > 0.0) {
        Make_Constant(compression, -law.betaD);
        compression.kind = Curve_Constant;
    }
    STRESS_STRAIN_SEGMENT& tension = b.Append(No_Strain_Limit);
    if (law.betaZ > 0.0) {
        Make_Constant(tension, law.betaZ);
        tension.kind = Curve_Constant;
    }
}

// A substitute slope for strains beyond the ultimate strain, where the law would otherwise be
// constant or stress-free.
struct EXTRA_STIFFNESS
{
    bool present = false;
    double k = 0.0;
};

/// The tension branch of a compression-only law with a tensile strength; returns the plateau's
/// start and stress.
void Build_Concrete_Tension(LAW_BUILDER& b, const MATERIAL_LAW& law, int fkt, const STRESS_STRAIN_SEGMENT* rising,
                            double& plateau_start, double& plateau_stress)
{
    STRESS_STRAIN_SEGMENT& p = b.Append(law.epsZ);
    // Without a rising compression branch this curve function falls through to the straight line
    // below and ends in the cut-off.
    if (fkt == Fkt_Concrete_Tension_Curve && rising != nullptr) {
        double t = 0.0;
        Calc_Segment_Stress(rising, 1.0, 0.0, nullptr, &t);
        // The exponent is the ratio of t to the secant slope betaZ / epsZ, floored at zero. With t
        // = 30000, betaZ = 3 and epsZ = 0.0002 the secant is 15000 and n becomes 2.
        const double n = t / (law.betaZ / law.epsZ);
        p.kind = Curve_Power;
        p.sigma1 = law.betaZ;
        p.scale = 1.0 / law.epsZ;
        p.exponent = n < 0.0 ? 0.0 : n;
        plateau_stress = law.betaZ;
        return;
    }
    Make_Linear(p, 0.0, 0.0, law.betaZ, 1.0 / law.epsZ);
    if (fkt == Fkt_Tension_Plateau) {
        plateau_stress = law.betaZ;
    } else if (fkt == Fkt_Softening) {
        // x is the share of the strength that remains and y the length of the descent in multiples
        // of epsZ. With betaZ = 2, epsZ = 0.0001, x = 0.4 and y = 3 the stress falls by 1.2 to 0.8
        // between 0.0001 and 0.0004, where the plateau starts.
        const double x = law.Softening_Factor;
        const double y = law.Softening_Length;
        plateau_stress = x * law.betaZ;
        if (y > 0.0) {
            plateau_start = law.epsZ * (1.0 + y);
            Make_Linear(b.Append(plateau_start), law.epsZ, law.betaZ, law.betaZ * (x - 1.0), 1.0 / (law.epsZ * y));
        } else {
            // With no length to fall over, the same drop becomes a jump at epsZ, and the plateau
            // start stays at the caller's epsZ.
            p.stress_jump = law.betaZ * (x - 1.0);
        }
    } else {
        p.stress_jump = -law.betaZ; // tension cut-off
        plateau_stress = 0.0;
    }
}

/// A piece of the strain-independent stress sigma0 from `from` on, or the extra stiffness k there.
void Make_Beyond_Limit(STRESS_STRAIN_SEGMENT& p, double from, double sigma0, EXTRA_STIFFNESS extra)
{
    if (extra.present) {
        Make_Linear(p, from, sigma0, extra.k);
    } else {
        p.from = from;
        Make_Constant(p, sigma0);
    }
}

/// A rising branch from 0 to the strength `strength` at the strain `strain`.
void Make_Rising(STRESS_STRAIN_SEGMENT& p, int fkt, double exponent, double strength, double strain)
{
    p.kind = Rising_Kind(fkt, exponent);
    p.sigma1 = strength;
    // Strain and strength carry the same sign, so one formula serves both sides: for epsD = -0.002
    // a strain of -0.001 gives the argument 0.5, just as it would in tension.
    p.scale = 1.0 / strain;
    p.exponent = exponent;
}

/// The compression range beyond the strength strain epsD, down to the limit h.
void Append_Post_Peak(LAW_BUILDER& b, const MATERIAL_LAW& law, int fkt, double h)
{
    // Compression strains are negative, so this piece ends at epsD and reaches down to h, where
    // the piece before it ends. If the exponent is zero for the continued or falling function, it
    // stays blank.
    STRESS_STRAIN_SEGMENT& p = b.Append(law.epsD);
    if (fkt != Fkt_Continued && fkt != Fkt_Falling) {
        if (law.steigung != 0.0) {
            Make_Linear(p, law.epsD, -law.betaD, law.steigung);
        } else {
            p.from = law.epsD;
            Make_Constant(p, -law.betaD);
        }
    } else if (law.exponent != 0.0 && fkt == Fkt_Falling) {
        // With h = -0.0035, epsD = -0.002 and betaD = 30 the slope is 30 / -0.0015 = -20000, which
        // adds +30 to -30 at h.
        Make_Linear(p, law.epsD, -law.betaD, law.betaD / (h - law.epsD)); // falls to 0 at h
    } else if (law.exponent != 0.0) {
        Make_Rising(p, Fkt_Continued, law.exponent, -law.betaD, law.epsD); // the rising curve runs on
    }
}

/// The tension branch up to epsZ; returns the start and stress of the plateau after it.
void Append_Tension_Branch(LAW_BUILDER& b, const MATERIAL_LAW& law, bool compression_only, int fkt,
                           const STRESS_STRAIN_SEGMENT* rising, double& plateau_start, double& plateau_stress)
{
    if (!compression_only) {
        STRESS_STRAIN_SEGMENT& p = b.Append(law.epsZ);
        if (law.exponent != 0.0) {
            Make_Rising(p, fkt, law.exponent, law.betaZ, law.epsZ);
        }
    } else if (law.betaZ != 0.0) {
        Build_Concrete_Tension(b, law, fkt, rising, plateau_start, plateau_stress);
    } else {
        // The blank piece is still needed: it occupies the range up to epsZ, so that the plateau
        // piece does not begin at zero.
        b.Append(law.epsZ);
    }
}

/// The pieces of a law other than the symmetric curve functions, in ascending strain order.
void Build_General(LAW_BUILDER& b, const MATERIAL_LAW& law, bool compression_only, int fkt, EXTRA_STIFFNESS extra)
{
    // The sign of epsu does not matter; h and e are the compression and tension limits made from
    // its magnitude. A compression-only law has no tension limit, so its plateau runs on without
    // end.
    const double h = -std::abs(law.epsu);
    const double e = compression_only ? No_Strain_Limit : std::abs(law.epsu);
    if (h > -No_Strain_Limit) {
        // The stress the post-peak line has reached at h, so a sloped line continues without a
        // jump: betaD = 30, steigung = 1000, epsD = -0.002 and h = -0.0035 give -31.5. A falling
        // branch has already come down to zero there.
        const double sigma0 = fkt == Fkt_Falling ? 0.0 : law.steigung * (h - law.epsD) - law.betaD;
        Make_Beyond_Limit(b.Append(h), h, sigma0, extra);
    }
    if (h < law.epsD) {
        Append_Post_Peak(b, law, fkt, h);
    }
    const STRESS_STRAIN_SEGMENT* rising = nullptr;
    if (law.epsD < 0.0) {
        STRESS_STRAIN_SEGMENT& p = b.Append(0.0);
        if (law.exponent != 0.0) {
            Make_Rising(p, fkt, law.exponent, -law.betaD, law.epsD);
            rising = &p;
        }
    }
    // Defaults for a law whose tension branch does not change them. Build_Concrete_Tension
    // overwrites them for softening, plateau and cut-off.
    double plateau_start = law.epsZ;
    double plateau_stress = compression_only ? 0.0 : law.betaZ;
    if (law.epsZ > 0.0) {
        Append_Tension_Branch(b, law, compression_only, fkt, rising, plateau_start, plateau_stress);
    }
    if (plateau_start < e) {
        STRESS_STRAIN_SEGMENT& p = b.Append(std::min(e, No_Strain_Limit));
        if (law.steigung != 0.0) {
            Make_Linear(p, plateau_start, plateau_stress, law.steigung);
        } else {
            p.from = plateau_start;
            Make_Constant(p, plateau_stress);
        }
    }
    if (e < No_Strain_Limit) {
        // The last piece is evaluated at the limit itself, so the range beyond starts from the
        // stress reached there. Only two-sided laws get here.
        const double sigma0 = b.count > 0 ? Raw_Stress(b.pieces[b.count - 1], e) : 0.0;
        Make_Beyond_Limit(b.Append(No_Strain_Limit), e, sigma0, extra);
    }
}

/// The shape of a law point-symmetric about 0: the elastic line up to el, a circular transition of exponent n to
/// the strength R at es, R up to ez, then falling (or staying, when flat) to the ultimate strain eu.
struct SYMMETRIC_SHAPE
{
    // Strains are magnitudes; the side factor of the Make_Symmetric functions supplies the sign.
    double eu = 0, ez = 0, el = 0, es = 0;
    double R = 0; ///< the strength
    double P = 0; ///< the stress at the end of the elastic line
    double t = 0; ///< the slope of the elastic line
    double n = 0; ///< the exponent of the transition
    bool flat = false;
    double curve_amplitude = 0, curve_scale = 0;
};

/// A negative exponent of the law lowers the strengths by its amount (down to zero).
SYMMETRIC_SHAPE Symmetric_Shape(const MATERIAL_LAW& law, bool flat)
{
    // Must stay above 2, because the amplitude below divides by n - 2.
    constexpr double Min_Transition_Exponent = 2.01;
    SYMMETRIC_SHAPE s;
    s.flat = flat;
    s.eu = std::abs(law.epsu);
    s.ez = std::abs(law.epsZ);
    // Here betaZ is the end of the elastic line, not yet the final strength: 500 with a slope of
    // 200000 gives el = 0.0025. A larger betaD then takes over as the strength.
    s.el = law.steigung > 0.0 ? law.betaZ / law.steigung : 0.0;
    s.R = law.betaZ;
    s.es = s.el;
    s.n = Min_Transition_Exponent;
    if (law.betaD > law.betaZ) {
        s.R = law.betaD;
        if (law.epsD > s.el) {
            s.es = law.epsD;
            // The elastic slope divided by the mean slope of the transition. Rising by 50 over a
            // strain of 0.01 with an elastic slope of 200000 gives n = 40.
            s.n = std::max(Min_Transition_Exponent, (law.epsD - s.el) * law.steigung / (law.betaD - law.betaZ));
        }
    }
    s.P = law.betaZ;
    s.t = law.steigung;
    if (law.exponent < 0.0) {
        if (s.R + law.exponent <= 0.0) {
            s.R = s.P = s.t = 0.0;
        } else {
            s.P = std::max(0.0, law.betaZ + law.exponent);
            s.R += law.exponent;
            // The strain el is kept and the slope lowered instead: 500 reduced by 100 over el =
            // 0.0025 changes the slope from 200000 to 160000.
            s.t = s.el > 0.0 ? s.P / s.el : 0.0;
        }
    }
    // Amplitude and scale fit a circular arc between the points (el, P) and (es, R). At el the
    // argument is sqrt(n * (n - 2)) / (n - 1), where a unit circle has dropped by (n - 2) / (n -
    // 1); times the amplitude this is exactly R - P. For n = 40 the drop is 38/39.
    s.curve_amplitude = (s.R - s.P) * (s.n - 1.0) / (s.n - 2.0);
    // With es equal to el there is no transition to scale; the value 1 only avoids dividing by
    // zero, since Build_Symmetric then appends no piece for it.
    s.curve_scale = s.es > s.el ? std::sqrt(s.n * (s.n - 2.0)) / ((s.es - s.el) * (s.n - 1.0)) : 1.0;
    return s;
}

// The pieces of each half: side -1 builds the compression half, +1 the mirrored tension half. A null piece is a
// range that an earlier piece already covers.

void Make_Symmetric_Beyond(const SYMMETRIC_SHAPE& s, EXTRA_STIFFNESS extra, STRESS_STRAIN_SEGMENT* p, double side)
{
    if (p == nullptr) {
        return;
    }
    const double sigma0 = s.flat ? side * s.R : 0.0;
    if (extra.present) {
        Make_Linear(*p, side * s.eu, sigma0, extra.k);
    } else {
        p->from = side * s.eu;
        Make_Constant(*p, sigma0);
    }
}

void Make_Symmetric_Falling(const SYMMETRIC_SHAPE& s, STRESS_STRAIN_SEGMENT* p, double side)
{
    if (p == nullptr) {
        return;
    }
    if (s.flat) {
        Make_Constant(*p, side * s.R);
    } else {
        // The line is anchored at its zero, side * eu, so the slope is the same in both halves. R
        // = 500, ez = 0.02 and eu = 0.05 give about -16667, hence -500 at -0.02 and +500 at +0.02.
        Make_Linear(*p, side * s.eu, 0.0, s.R / (s.ez - s.eu));
    }
}

void Make_Symmetric_Strength(const SYMMETRIC_SHAPE& s, STRESS_STRAIN_SEGMENT* p, double side)
{
    if (p != nullptr) {
        Make_Constant(*p, side * s.R);
    }
}

// The arc is anchored at the strength end es and runs back towards el. The negated side in the
// scale makes the argument positive in both halves, and the one in sigma1 pulls the stress from R
// back to P.
void Make_Symmetric_Transition(const SYMMETRIC_SHAPE& s, STRESS_STRAIN_SEGMENT* p, double side)
{
    if (p == nullptr) {
        return;
    }
    p->kind = Curve_Circle;
    p->from = side * s.es;
    p->sigma0 = side * s.R;
    p->sigma1 = -side * s.curve_amplitude;
    p->scale = -side * s.curve_scale;
    p->exponent = s.n;
}

/// Curve functions 5 and 6: a law point-symmetric about 0 with a circular transition from the
/// elastic line to the strength.
void Build_Symmetric(LAW_BUILDER& b, const MATERIAL_LAW& law, int fkt, EXTRA_STIFFNESS extra)
{
    const SYMMETRIC_SHAPE s = Symmetric_Shape(law, fkt == Fkt_Symmetric_Flat);
    double reached = -No_Strain_Limit;
    // Appends a piece only if it extends the covered range, so equal or misordered limits drop out
    // instead of producing empty or backward intervals. The calls below must therefore run from
    // the most negative strain upwards.
    const auto add = [&](double to) -> STRESS_STRAIN_SEGMENT* {
        if (to <= reached) {
            return nullptr;
        }
        reached = to;
        return &b.Append(to);
    };
    if (s.eu < No_Strain_Limit) {
        Make_Symmetric_Beyond(s, extra, add(-s.eu), -1.0);
    }
    Make_Symmetric_Falling(s, add(-s.ez), -1.0);
    Make_Symmetric_Strength(s, add(-s.es), -1.0);
    Make_Symmetric_Transition(s, add(-s.el), -1.0);
    // One piece spans the elastic line from -el to +el through the origin. For el = 0 it
    // disappears.
    if (STRESS_STRAIN_SEGMENT* p = add(s.el); p != nullptr) {
        Make_Linear(*p, 0.0, 0.0, s.t);
    }
    Make_Symmetric_Transition(s, add(s.es), 1.0);
    Make_Symmetric_Strength(s, add(s.ez), 1.0);
    Make_Symmetric_Falling(s, add(s.eu), 1.0);
    Make_Symmetric_Beyond(s, extra, add(No_Strain_Limit), 1.0);
}

void Set_Tangent_Jumps(LAW_BUILDER& b)
{
    for (int i = 0; i < b.count; ++i) {
        STRESS_STRAIN_SEGMENT& p = b.pieces[i];
        // Slope after the boundary minus slope before it, both taken at p.to. The last piece has
        // no successor and keeps only its own negated slope.
        p.tangent_jump = -Raw_Tangent(p, p.to);
        if (i + 1 < b.count) {
            p.tangent_jump += Raw_Tangent(b.pieces[i + 1], p.to);
        }
    }
}

/// Drops a piece into its predecessor where the law runs on smoothly with the same formula.
int Merge_Pieces(LAW_BUILDER& b, const MATERIAL_LAW& law, COMPILED_LAW& out)
{
    const double t_sigma = Merge_Tolerance * (std::abs(law.betaZ) + std::abs(law.betaD));
    // Multiplying by this strain turns slope differences into stresses, so a single tolerance
    // serves both kinds of jump. With both strengths zero the tolerance is 0 and the strict
    // comparisons merge nothing.
    const double m = std::abs(law.epsD) + std::abs(law.epsZ);
    std::array<STRESS_STRAIN_SEGMENT, Max_Raw_Pieces> kept{};
    int count = 0;
    for (int i = 0; i < b.count; ++i) {
        const STRESS_STRAIN_SEGMENT& p = b.pieces[i];
        if (count > 0) {
            const STRESS_STRAIN_SEGMENT& prev = kept[count - 1];
            const bool smooth = m * std::abs(prev.tangent_jump) + std::abs(prev.stress_jump) < t_sigma;
            // Only constant and straight pieces can share a formula. A straight law with 100 at
            // 0.001 on both sides has slope 100000 in each half, so its two halves become one
            // piece through zero.
            const bool same =
                p.kind == Curve_Constant ||
                (p.kind == Curve_Linear && m * std::abs(p.sigma1 * p.scale - prev.sigma1 * prev.scale) < t_sigma);
            if (p.kind == prev.kind && smooth && same) {
                // The later piece replaces the earlier one because its end and its jumps describe
                // the upper boundary of the joined range; the lower boundary is still given by the
                // piece before.
                kept[count - 1] = p;
                continue;
            }
        }
        kept[count++] = p;
    }
    if (count > Max_Law_Segments) {
        return 0;
    }
    std::copy(kept.begin(), kept.begin() + count, out.segments.begin());
    out.segment_count = count;
    return 1;
}

// The angle is left out, since a direction without curvature strains nothing.
bool Has_Pre_Strain(const STRAIN_PLANE& plane)
{
    return plane.eps0 != 0.0 || plane.kappa != 0.0;
}

} // namespace

int Build_Stress_Strain_Segments(XMASQUE_STRESS_STRAIN_LINE* line, const STRAIN_PLANE_OPTIONS* options)
{
    if (line == nullptr) {
        return 0;
    }
    const STRAIN_PLANE_OPTIONS& opt = options != nullptr ? *options : Default_Strain_Plane_Options;
    const MATERIAL_LAW& law = line->law;
    const bool compression_only = Is_Compression_Only_Law(*line);
    const int fkt = Get_Law_Curve_Function(*line);
    COMPILED_LAW& compiled = line->compiled;

    compiled.pre_strain_plane = STRAIN_PLANE{};
    if ((opt.flags & Option_Ignore_Pre_Strain) == 0) {
        compiled.pre_strain_plane = STRAIN_PLANE{law.Pre_Curvature_Angle, law.epsV, law.Pre_Curvature, 0.0};
    }

    EXTRA_STIFFNESS extra;
    const int excluded = compression_only ? Option_No_Extra_Compression_Only : Option_No_Extra_Two_Sided;
    const double strain_scale = std::abs(law.epsD) + std::abs(law.epsZ);
    if ((opt.flags & Option_Extra_Stiffness) != 0 && opt.factor > 0.0 && (opt.flags & excluded) == 0 &&
        strain_scale != 0.0) {
        extra.present = true;
        // The factor scales a mean stiffness of the law: strengths of 500 each at strains of
        // 0.0025 each give 200000, so a factor of 0.01 yields k = 2000. The strain_scale test
        // above keeps the divisor from being zero.
        extra.k = opt.factor * (std::abs(law.betaD) + std::abs(law.betaZ)) / strain_scale;
    }

    LAW_BUILDER b;
    // Handled ahead of the curve functions and without jump computation or merging, as both pieces
    // are free of slope and their stress jump is already set. The extra stiffness does not apply
    // here.
    if (law.exponent >= Rigid_Plastic_Exponent) {
        Build_Rigid_Plastic(b, law);
        std::copy(b.pieces.begin(), b.pieces.begin() + b.count, compiled.segments.begin());
        compiled.segment_count = b.count;
        return 1;
    }
    if (fkt == Fkt_Symmetric_Flat || fkt == Fkt_Symmetric_Falling) {
        Build_Symmetric(b, law, fkt, extra);
    } else {
        Build_General(b, law, compression_only, fkt, extra);
    }
    if (b.overflow) {
        compiled.segment_count = 0;
        return 0;
    }
    Set_Tangent_Jumps(b);
    if (Merge_Pieces(b, law, compiled) == 0) {
        compiled.segment_count = 0;
        return 0;
    }
    return 1;
}

int Build_All_Stress_Strain_Segments(XMASQUE_SECTION* section)
{
    if (section == nullptr) {
        return 0;
    }
    // Cleared first so that a pre-strain from an earlier build does not linger.
    section->flags &= ~Section_Has_Pre_Strain;
    int all_built = 1;
    for (XMASQUE_STRESS_STRAIN_LINE* line : section->lines) {
        const int built = Build_Stress_Strain_Segments(line, &section->options);
        // Testing built first also protects the dereference, because a null line returns 0.
        if (built != 0 && all_built != 0 && Has_Pre_Strain(line->compiled.pre_strain_plane)) {
            section->flags |= Section_Has_Pre_Strain;
        }
        if (built == 0) {
            all_built = 0;
        }
    }
    // Set whatever the outcome. A non-null line that failed holds zero pieces, and the return
    // value is what reports it.
    section->flags |= Section_Segments_Valid;
    return all_built;
}

int Build_Stress_Strain_Segments_One_Sided(XMASQUE_SECTION* section, int side)
{
    if (section == nullptr) {
        return 0;
    }
    Build_All_Stress_Strain_Segments(section);
    for (XMASQUE_STRESS_STRAIN_LINE* line : section->lines) {
        if (line == nullptr) {
            continue;
        }
        COMPILED_LAW& law = line->compiled;
        // Keeps the end strain while wiping the curve and jumps, so the neighbouring pieces still
        // cover the same ranges.
        auto empty = [](STRESS_STRAIN_SEGMENT& p) {
            const double to = p.to;
            p = STRESS_STRAIN_SEGMENT{};
            p.to = to;
        };
        if (side == Law_Tension_Side) {
            // Ascending order lets both loops stop at the first piece of the wanted side. A piece
            // that crosses zero ends above it and so counts as tension.
            for (int i = 0; i < law.segment_count && law.segments[i].to <= 0.0; ++i) {
                empty(law.segments[i]);
            }
        } else if (side == Law_Compression_Side) {
            for (int i = law.segment_count - 1; i >= 0 && law.segments[i].to > 0.0; --i) {
                empty(law.segments[i]);
            }
        }
    }
    section->flags |= Section_Segments_Valid;
    return 1;
}
