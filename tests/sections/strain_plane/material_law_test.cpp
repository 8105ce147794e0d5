/*
 * Checks how material laws are made, cut into stress-strain pieces and evaluated. The segment
 * tests fill a MATERIAL_LAW by hand or through Make_Bilinear_Material_Law, wrap it in a line,
 * build the line's segments and compare stresses at chosen strains with hand calculations.
 * Segments must be built before Stress() can read them, and a new build replaces the earlier one.
 * Strains are in mm/m and E in N/mm², so their product is a stress in kN/m² without a further
 * factor: 210000 * 0.5 = 105000. Compression is negative in strain and stress, while the strengths
 * betaD and betaZ are positive amounts.
 */
#include "sections/strain_plane/law_segments.h"
#include "sections/strain_plane/material_law.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Works on a law that is already compiled. s starts at 0, so the result is defined even if the
// call writes nothing.
double Stress(const COMPILED_LAW& law, double eps)
{
    double s = 0.0;
    Calc_Compiled_Law_Stress(&law, 1.0, eps, &s, nullptr);
    return s;
}

// Sets only the type word and the law; the compiled part stays empty until a build call fills it.
// The type word holds the law type in its low bits and the curve function from Law_Curve_Shift
// upwards.
XMASQUE_STRESS_STRAIN_LINE Line(int type_word, const MATERIAL_LAW& law)
{
    XMASQUE_STRESS_STRAIN_LINE line;
    line.type_word = type_word;
    line.law = law;
    return line;
}

TEST(MaterialLaw, BilinearSteel)
{
    MATERIAL_LAW law;
    Make_Bilinear_Material_Law(210000.0, 355.0, 0.0, 0.0, &law);
    // The limit strain was passed as 0, which selects the default of 150 mm/m.
    EXPECT_EQ(law.epsu, 150.0);
    EXPECT_EQ(law.steigung, 0.0);
    // The knee is f_y / E = 355000 / 210000 = 1.690 mm/m, stored with a negative sign on the
    // compression side.
    EXPECT_NEAR(law.epsD, -355000.0 / 210000.0, 1e-12);
    EXPECT_NEAR(law.betaD, 355000.0, 1e-9);
    EXPECT_EQ(law.betaZ, law.betaD);
    EXPECT_EQ(law.exponent, 1.0);

    // A hardening slope above E is cut to 0.9999 E (here E = 5000, stiffened so that the knee lies at 100 mm/m).
    EXPECT_EQ(Make_Bilinear_Material_Law(1000.0, 500.0, 100.0, 300000.0, &law), 1);
    // With E = 1000 the knee would be at 500000 / 1000 = 500 mm/m, beyond the limit of 100. E
    // therefore becomes 500000 / 100 = 5000, and only then is the slope cut: 0.9999 * 5000 =
    // 4999.5.
    EXPECT_NEAR(law.steigung, 4999.5, 1e-9);
    Make_Bilinear_Material_Law(210000.0, 355.0, 0.0, -5.0, &law);
    // A negative hardening slope is raised to 0, so the law never softens after yielding.
    EXPECT_EQ(law.steigung, 0.0);
    // A yield strain beyond the limit strain stiffens E so that the knee lies at the limit.
    Make_Bilinear_Material_Law(1000.0, 500.0, 100.0, 0.0, &law);
    EXPECT_NEAR(law.epsZ, 100.0, 1e-12);
    // With hardening the stress at the limit strain is exactly 1000 f_y.
    Make_Bilinear_Material_Law(210000.0, 235.0, 20.0, 2100.0, &law);
    XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Two_Sided, law);
    Build_Stress_Strain_Segments(&line, nullptr);
    // The knee is lowered to make this exact: (235000 - 20 * 2100) / (210000 - 2100) = 0.928 mm/m.
    // The stress there is about 194949, and 2100 * 19.072 = 40051 of hardening brings it to 235000
    // at 20 mm/m.
    EXPECT_NEAR(Stress(line.compiled, 20.0), 235000.0, 1e-6);
    EXPECT_NEAR(Stress(line.compiled, -20.0), -235000.0, 1e-6);
    // Hardening adds one piece on either side to the three of the ideally plastic law.
    EXPECT_EQ(line.compiled.segment_count, 5);
}

TEST(MaterialLaw, BilinearSteelWithoutElasticRangeIsRefused)
{
    // f = 355000 kN/m² at eps_u = 150 mm/m. The knee (f - eps_u E_h) / (E - E_h) must stay positive:
    // E_h = 2000 gives 55000 / 208000 = 0.264423 mm/m; E_h = 355000 / 150 puts it at 0, E_h = 3000 at
    // -95000 / 207000 = -0.459 mm/m, where the law would turn over. A slope cut to 0.9999 E (300000 with
    // E = 210000) rises far beyond f.
    struct CASE
    {
        double hardening;
        int result;
        double knee;
    };
    // The second case puts the knee exactly at 0 and is refused too, so the knee must be strictly
    // positive.
    for (const CASE& c : {CASE{2000.0, 1, 55000.0 / 208000.0}, CASE{355000.0 / 150.0, 0, 0.0}, CASE{3000.0, 0, 0.0},
                          CASE{300000.0, 0, 0.0}}) {
        MATERIAL_LAW law;
        // A negative start value shows whether the call really writes the law: if a refusal left
        // it untouched, the check on betaD below would fail.
        law.betaD = -1.0;
        EXPECT_EQ(Make_Bilinear_Material_Law(210000.0, 355.0, 150.0, c.hardening, &law), c.result) << c.hardening;
        EXPECT_NEAR(law.epsZ, c.knee, 1e-12) << c.hardening;
        EXPECT_GE(law.betaD, 0.0) << c.hardening; // a refused law is left cleared
    }
}

TEST(MaterialLaw, CurvesAndTheirCaps)
{
    // The parabola 1 - (1 - u)² has no cap: at u = 1.5 it has already fallen to 1 - 0.25 = 0.75
    // with slope 2 (1 - u) = -1. The rational and power curves stay at 1 beyond u = 1, so a caller
    // has to end a parabola piece at its peak.
    EXPECT_DOUBLE_EQ(Calc_Law_Curve_Value(Curve_Parabola, 1.5, 0.0), 0.75);
    EXPECT_DOUBLE_EQ(Calc_Law_Curve_Slope(Curve_Parabola, 1.5, 0.0), -1.0);
    EXPECT_EQ(Calc_Law_Curve_Value(Curve_Rational, 1.2, 2.0), 1.0);
    EXPECT_EQ(Calc_Law_Curve_Slope(Curve_Rational, 1.2, 2.0), 0.0);
    for (double u : {0.0, 0.3, 0.9}) {
        // Exponent 2 turns the power curve into the parabola, exponent 1 into a straight line.
        EXPECT_NEAR(Calc_Law_Curve_Value(Curve_Power, u, 2.0), Calc_Law_Curve_Value(Curve_Parabola, u, 0.0), 1e-15);
        EXPECT_NEAR(Calc_Law_Curve_Value(Curve_Power, u, 1.0), u, 1e-15);
    }
    EXPECT_EQ(Calc_Law_Curve_Value(Curve_Power, 1.7, 1.0), 1.0);
    // Slopes are the derivatives of the values.
    for (int c : {Curve_Parabola, Curve_Power, Curve_Rational, Curve_Cubic, Curve_Circle}) {
        // u = 0.4 lies well below the cap at u = 1, where the kink would spoil a central
        // difference. n only matters to the curves that take a parameter.
        const double u = 0.4, h = 1e-6, n = 2.5;
        const double fd = (Calc_Law_Curve_Value(c, u + h, n) - Calc_Law_Curve_Value(c, u - h, n)) / (2 * h);
        EXPECT_NEAR(Calc_Law_Curve_Slope(c, u, n), fd, 1e-6) << "curve " << c;
    }
}

TEST(LawSegments, ConcreteParabolaRectangle)
{
    MATERIAL_LAW law;
    law.betaD = 17000.0;
    law.epsD = -2.0;
    law.epsu = -3.5;
    law.exponent = 2.0;
    XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Compression_Only, law);
    ASSERT_EQ(Build_Stress_Strain_Segments(&line, nullptr), 1);
    const COMPILED_LAW& c = line.compiled;
    ASSERT_EQ(c.segment_count, 3);
    // Pieces run from compression to tension: the plateau ends at epsD = -2, the parabola follows
    // up to 0, and the last piece carries no stress.
    EXPECT_EQ(c.segments[0].to, -2.0);
    EXPECT_EQ(c.segments[2].kind, Curve_None);
    EXPECT_EQ(Stress(c, -3.0), -17000.0);
    // The strain is past epsu = -3.5 and the stress still holds. The compiled law does not enforce
    // the limit strain.
    EXPECT_EQ(Stress(c, -5.0), -17000.0);
    EXPECT_NEAR(Stress(c, -1.0), -17000.0 * 0.75, 1e-9); // sigma = f (1 - (1 - eps/eps_c2)²)
    EXPECT_EQ(Stress(c, 1.0), 0.0);
}

TEST(LawSegments, ConcreteInTension)
{
    MATERIAL_LAW law;
    law.betaD = 20000.0;
    law.betaZ = 2000.0;
    law.epsD = -2.0;
    law.epsZ = 0.1;
    law.epsu = -3.5;
    law.exponent = 2.0;
    // For curve function 8 the stress falls from 2000 at epsZ = 0.1 to 0.5 * 2000 = 1000 at 0.1 +
    // 1.0 * 0.1 = 0.2 mm/m and then stays there. That gives 1500 at 0.15 and 1000 at 0.3.
    law.Softening_Factor = 0.5;
    law.Softening_Length = 1.0;
    struct CASE
    {
        int fkt;
        double eps, stress;
    };
    // 0: cut-off after the tensile strength; 9: plateau; 8: linear softening to half over one epsZ.
    for (const CASE c : {CASE{0, 0.05, 1000.0}, CASE{0, 0.2, 0.0}, CASE{9, 0.2, 2000.0}, CASE{8, 0.15, 1500.0},
                         CASE{8, 0.3, 1000.0}, CASE{8, -1.0, -15000.0}}) {
        // The line is built anew for each case because the curve function is part of its type
        // word. The compression branch does not depend on it here: -1 mm/m gives 0.75 * 20000.
        XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Compression_Only | (c.fkt << Law_Curve_Shift), law);
        ASSERT_EQ(Build_Stress_Strain_Segments(&line, nullptr), 1);
        EXPECT_NEAR(Stress(line.compiled, c.eps), c.stress, 1e-9) << "fkt " << c.fkt << " at " << c.eps;
    }
}

TEST(LawSegments, BilinearSteelPieces)
{
    MATERIAL_LAW law;
    Make_Bilinear_Material_Law(210000.0, 235.0, 20.0, 0.0, &law);
    XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Two_Sided, law);
    Build_Stress_Strain_Segments(&line, nullptr);
    EXPECT_EQ(line.compiled.segment_count, 3);
    EXPECT_NEAR(Stress(line.compiled, 0.5), 210000.0 * 0.5, 1e-9);
    EXPECT_NEAR(Stress(line.compiled, -50.0), -235000.0, 1e-9);

    // One-sided trimming for the compression side keeps only the pieces ending at or below 0.
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    auto* copy = New_XMASQUE_Stress_Strain_Line(1, Law_Two_Sided, nullptr, &law);
    Add_XMASQUE_Stress_Strain_Line(s, copy);
    // The elastic piece runs from -1.119 to 1.119 mm/m. It ends above 0 and is dropped whole, so
    // 0.5 mm/m gives no stress, while the compression plateau remains.
    Build_Stress_Strain_Segments_One_Sided(s, Law_Compression_Side);
    EXPECT_EQ(Stress(copy->compiled, -5.0), -235000.0);
    EXPECT_EQ(Stress(copy->compiled, 0.5), 0.0);
    EXPECT_EQ(Stress(copy->compiled, 5.0), 0.0);
    Free_XMASQUE_Section(s);
}

TEST(LawSegments, RigidPlasticPreStrainAndExtraStiffness)
{
    MATERIAL_LAW rigid;
    rigid.betaD = 300.0;
    rigid.betaZ = 200.0;
    rigid.epsu = 10.0;
    rigid.exponent = 10000.0;
    rigid.epsV = 1.5;
    XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Two_Sided, rigid);
    Build_Stress_Strain_Segments(&line, nullptr);
    // No elastic piece is left: two flat pieces meet at strain 0, and the stress jumps there by
    // 300 + 200 = 500.
    ASSERT_EQ(line.compiled.segment_count, 2);
    EXPECT_EQ(line.compiled.segments[0].stress_jump, 500.0);
    EXPECT_EQ(Stress(line.compiled, -1e-9), -300.0);
    EXPECT_EQ(Stress(line.compiled, 1e-9), 200.0);
    // The pre-strain is kept beside the pieces and not worked into them: the jump above is still
    // at strain 0, not at 1.5.
    EXPECT_EQ(line.compiled.pre_strain_plane.eps0, 1.5);
    const STRAIN_PLANE_OPTIONS ignore{Option_Ignore_Pre_Strain, 0.0};
    Build_Stress_Strain_Segments(&line, &ignore);
    EXPECT_EQ(line.compiled.pre_strain_plane.eps0, 0.0);

    MATERIAL_LAW steel;
    Make_Bilinear_Material_Law(210000.0, 235.0, 20.0, 0.0, &steel);
    line = Line(Law_Two_Sided, steel);
    // The extra slope is 1 % of the secant between the two yield points, here 0.01 * 210000 =
    // 2100. It acts beyond the limit strain of 20 mm/m, so 30 mm/m gives 235000 + 21000 = 256000.
    const double k = 0.01 * (2 * steel.betaD) / (2 * steel.epsZ);
    STRAIN_PLANE_OPTIONS extra{Option_Extra_Stiffness, 0.01};
    Build_Stress_Strain_Segments(&line, &extra);
    EXPECT_NEAR(Stress(line.compiled, 30.0), 235000.0 + k * 10.0, 1e-6);
    EXPECT_NEAR(Stress(line.compiled, -30.0), -235000.0 - k * 10.0, 1e-6);
    // This flag takes the extra slope away from two-sided laws again, although
    // Option_Extra_Stiffness stays set.
    extra.flags |= Option_No_Extra_Two_Sided;
    Build_Stress_Strain_Segments(&line, &extra);
    EXPECT_NEAR(Stress(line.compiled, 30.0), 235000.0, 1e-6);
}

TEST(LawSegments, LineStressOfASymmetricLaw)
{
    // Curve function 5: elastic to 200000 at 1 mm/m, circular transition to 300000, then flat.
    MATERIAL_LAW law;
    // With this curve function betaZ is the end of the elastic branch and betaD the final stress,
    // on both sides of zero. They are not a tensile and a compressive strength here.
    law.betaZ = 200000.0;
    law.betaD = 300000.0;
    law.steigung = 200000.0;
    law.epsD = 3.0;
    law.epsZ = 5.0;
    law.epsu = 10.0;
    XMASQUE_STRESS_STRAIN_LINE line = Line(Law_Two_Sided | (5 << Law_Curve_Shift), law);
    double s = 0.0;
    ASSERT_EQ(Calc_Stress_Strain_Line_Stress(&line, 0.5, &s), 1);
    EXPECT_NEAR(s, 100000.0, 1e-6);
    Calc_Stress_Strain_Line_Stress(&line, -1.0, &s);
    EXPECT_NEAR(s, -200000.0, 1e-6);
    Calc_Stress_Strain_Line_Stress(&line, 4.0, &s);
    EXPECT_NEAR(s, 300000.0, 1e-6);
    Calc_Stress_Strain_Line_Stress(&line, -12.0, &s);
    EXPECT_NEAR(s, -300000.0, 1e-6);
    // The stress was found without a prior build, and the caller's line stays as it was.
    EXPECT_EQ(line.compiled.segment_count, 0) << "the line itself is not compiled";
}

} // namespace
