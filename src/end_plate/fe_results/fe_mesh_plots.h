#pragma once
// Pictures drawn from the solver's own mesh and results of a solve (FE_SOLUTION): the mesh with its element numbers,
// and one result quantity as a contour block ("#SHOWCON") over the mesh. The end-plate check draws its pictures from
// the result records instead (fe_result_plot.h).

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/fe_results/fe_plot_descriptor.h"

#include <cstdio>
#include <span>

/// "Elementierung": the mesh in a picture of width × height cm, the anchors as filled circles of their extents,
/// every element outlined and numbered (0-based), the highlighted one filled, the anchors and load nodes crossed.
/// 0, or 1 when the solution holds no mesh, its plate has no size or the scale comes out negative.
int Write_FE_Mesh_Plot(std::FILE* file, const FE_SOLUTION& solution, double width, double height,
                       int highlighted_element);

/// Quantity codes of a contour block: means over the elements around each node, or node values, each of the first
/// (raw) or the second (smoothed) result set.
enum FE_CONTOUR_CODE : int
{
    Contour_Element_Moment = 0,         ///< larger principal moment m
    Contour_Element_Shear = 1,          ///< resultant shear force q
    Contour_Element_Pressure = 2,       ///< contact pressure b
    Contour_Element_Lift = 3,           ///< -w
    Contour_Element_Bending_Stress = 4, ///< 6 m / t²
    Contour_Element_Shear_Stress = 5,   ///< 1.5 q / t
    Contour_Element_Strip_Stress = 6,   ///< σ_v of the plate-strip check
    Contour_Element_Comparison_Stress = 7,
    Contour_Smoothed_First = 8,       ///< 8 to 14: 0, 1, 2, 4, 5, 6, 7 of the smoothed set
    Contour_Node_First = 15,          ///< 15 to 22: m_x, m_y, q_x, q_y, b, -w, σ_z, b / w of the raw nodes
    Contour_Smoothed_Node_First = 23, ///< 23 to 29: 15 to 21 of the smoothed nodes
    Contour_Node_Last = 29,
};

/// The descriptor's quantity over its combinations (each node its maximum) times factor, with numbers of the given
/// decimals; solutions holds the solve of each combination, by its 0-based number. Answers the width used in cm, or
/// -1 when a combination of the descriptor has no results (nothing is written then).
double Write_FE_Contour_Block(std::FILE* file, std::span<const FE_SOLUTION> solutions,
                              const FE_PLOT_DESCRIPTOR& descriptor, double factor, int decimals);
/// Factor 1 and 2 decimals.
double Write_FE_Contour_Block_Default(std::FILE* file, std::span<const FE_SOLUTION> solutions,
                                      const FE_PLOT_DESCRIPTOR& descriptor);
