#pragma once
// The steps of the geometry check of an end-plate joint (end_plate_geometry.h) and the state they share during one
// call. Internal to the end-plate record.

#include "end_plate/model/end_plate.h"
#include "geometry/points.h"
#include "sections/sketch/profile_contour.h"

#include <cstdio>
#include <vector>

namespace end_plate_geometry {

/// Tolerance of the point-in-polygon tests, mm: points on the boundary count as inside.
inline constexpr double Point_Tolerance = 0.1;
/// Corners of the generated circles (round plate, round cut-out): steps of π/16.
inline constexpr int Circle_Corners = 32;

/// A closed polygon as the parallel coordinate arrays of the geometry routines, in plate coordinates (mm).
struct WORK_POLYGON
{
    std::vector<double> X, Y;
    int Count() const { return static_cast<int>(X.size()); }
    void Clear()
    {
        X.clear();
        Y.clear();
    }
    void Add(double x, double y)
    {
        X.push_back(x);
        Y.push_back(y);
    }
};

/// The state of one check: the record, where findings go, and what has been found.
struct GEOMETRY_CHECK
{
    END_PLATE& Record;
    std::FILE* Output = nullptr;
    int Detail = 0;
    int Show = 0;
    int Error = 0;   ///< the joint cannot be calculated as entered
    int Warning = 0; ///< a finding that does not stop the calculation

    WORK_POLYGON Plate;               ///< the plate outline
    WORK_POLYGON Profile;             ///< the placed profile contour
    WORK_POLYGON Profile_Inner;       ///< inner contour of a placed hollow section (empty for other types)
    WORK_POLYGON Opening;             ///< the cut-out: the editor section's opening or the hollow section's inside
    bool Bolt_Factor_Invalid = false; ///< γ of the bolts is no factor: their resistances are 0 for that reason
};

// Reporting. Each sets Error or Warning; list lines only with an output, boxes only with Show.
/// A data-check error line "(text)" and the box text (none for null).
void Report_Data_Error(GEOMETRY_CHECK& check, const char* list_text, const char* box_text);
/// A purple warning line.
void Report_Purple_Warning(GEOMETRY_CHECK& check, const char* text);
/// Shows a box when Show is set.
void Show_Box(const GEOMETRY_CHECK& check, const char* text);

// The steps, in the order in which the check runs them.
void Apply_Profile_Switches(GEOMETRY_CHECK& check);
void Check_Embedded_Records(GEOMETRY_CHECK& check);
void Derive_Fire_Factors(GEOMETRY_CHECK& check);
void Prepare_Plate_Outline(GEOMETRY_CHECK& check);
void Place_Profile(GEOMETRY_CHECK& check);
void Check_Profile_and_Openings(GEOMETRY_CHECK& check);
void Generate_Bolt_Arrangement(GEOMETRY_CHECK& check);
void Check_Bolts_on_Plate(GEOMETRY_CHECK& check);
void Check_Bolt_Distances(GEOMETRY_CHECK& check);
void Make_Options_Consistent(GEOMETRY_CHECK& check);
void Set_Stainless_Bolt_Elongation(GEOMETRY_CHECK& check);
void Set_FE_Parameters(GEOMETRY_CHECK& check);
/// Every partial factor that the checks divide by must be a factor: γ_M0 and γ_M2, in the fire situation γ_M,fi.
void Check_Partial_Factors_in_Use(GEOMETRY_CHECK& check);
void Derive_Template_Bolt(GEOMETRY_CHECK& check);
void Derive_Bolts_in_Use(GEOMETRY_CHECK& check);
void Check_Mesh(GEOMETRY_CHECK& check);
/// False when the check ends here (editor sections without single welds).
bool Set_Single_Welds(GEOMETRY_CHECK& check);
void Set_Filler_Metal(GEOMETRY_CHECK& check);
/// The throats of the welds that are checked: a fillet weld below 0.1 mm is an input error.
void Check_Weld_Throats(GEOMETRY_CHECK& check);

// Shared helpers.
/// Tests two closed polygons' edges for crossings and their corners for coincidence; label "Blech" for the plate.
void Check_Polygon_Edges(GEOMETRY_CHECK& check, const WORK_POLYGON& polygon);
/// 1 when the point lies inside the polygon or within tolerance of its boundary.
int Is_Inside(const WORK_POLYGON& polygon, double x, double y, double tolerance);
/// The eight points on the washer circle of a bolt, at k · 45°, the first at (X + r, Y).
void Get_Washer_Points(const END_PLATE_BOLT& bolt, double x[8], double y[8]);
/// 1 for profile types of the hollow family ("Rechteck", "Rohr").
int Is_Hollow_Profile(const STEEL_PROFILE& profile);
/// The generated corners of a circle: Circle_Corners points from (cx + r, cy) in steps of π/16.
void Fill_Circle(OUTLINE_POLYGON& polygon, double cx, double cy, double r);
/// Copies an outline into work arrays.
void Load_Polygon(const OUTLINE_POLYGON& outline, WORK_POLYGON& polygon);

} // namespace end_plate_geometry
