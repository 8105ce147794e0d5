#pragma once
// Arithmetic for detailing reinforcement: bar areas, bar counts for a required area, spacings, standard diameters
// and bars on a circle. Lengths and diameters in m, areas in m².

/// The standard bar diameters (m); the area sheet shows the first nine.
inline constexpr double Standard_Bar_Diameters[] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                    0.016, 0.020, 0.025, 0.028, 0.032};
inline constexpr int Standard_Bar_Diameter_Count = 10;

/// n π/4 d², rounded to 6 decimals.
double Bar_Area(double n, double d);
/// n π/4 (√k d)², not below 0.
double Bundle_Area(double n, double k, double d);
double Bar_Count_for_Area(double area, double d);
double Bar_Count_for_Area_per_Leg(double area, double d, double legs, double present_area);
/// π/4 d² / a rounded to 6 decimals; 0 for |a| below 1e-8.
double Bar_Spacing_for_Area(double area_per_metre, double d);
/// The same rounded down to a multiple of 0.5 cm (a fraction above 0.4999 counts as 0.5), in m.
double Bar_Spacing_Rounded(double area_per_metre, double d);
/// The first standard diameter for which f Bar_Area(n, d) covers the area; -1 when none.
int Choose_Bar_Diameter(double area, double n, double factor);
/// The smallest count from n0 upwards and for it the first diameter index from i1 to i2 that covers the area.
int Choose_Bar_Count_and_Diameter(double area, int n0, int i1, int i2, double factor, int* count, int* index);
/// The largest standard diameter below d (0.032 above it); -1 for 0.006 or less.
double Smaller_Standard_Diameter(double d);
double Effective_Depth_Offset(double cover, double stirrup, int layers, double d);
double Bar_Count_for_Length(double length, double spacing);
double Bar_Gaps_in_Width(double width, double cover, double clear_distance, double d);
/// 2 r sin(π/n); 1e100 for n below 1.
double Chord_on_Circle(double n, double r);
/// l / (n - 1); 1e100 for n below 2.
double Spacing_of_Bars(double n, double length);
double Bars_on_Circle(double spacing, double r);
