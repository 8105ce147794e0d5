#pragma once
// Choice of the flexural buckling curve of a member (EN 1993-1-1, Table 6.2).

/// Buckling curves; the imperfection factors are 0.13, 0.21, 0.34, 0.49 and 0.76 (Table 6.1).
enum BUCKLING_CURVE : int
{
    Curve_None = -1,
    Curve_a0 = 0,
    Curve_a = 1,
    Curve_b = 2,
    Curve_c = 3,
    Curve_d = 4,
};

/// axis 0 buckling about y, otherwise about z; shape the shape class (1 I, 2 T, 3 U, 4 rectangular hollow, 5 L,
/// 7 circular hollow, 11 flat, 12 round bar); h/b and t_f (mm) of the section; rolled below 1 means welded.
int Select_Buckling_Curve(int axis, int grade_id, int shape, double h_over_b, double t_f, int rolled);

/// The eight forces of the section check (section_forces.h) turned in place into the axes of the current section
/// by axis type (check_settings.h): 1, 3, 4 unchanged; 2 shear and moment pairs rotated by the principal angle
/// (radians); 5 to 7 resultants; 0 and above 7 all forces 0. N, T_w and B are never changed otherwise. Returns 1.
struct SECTION_FORCES;
int Transform_Forces_to_Section_Axes(SECTION_FORCES* forces, double angle, int axis_type);
