#pragma once
// Line loads from the beam stresses: the beam's internal forces reach the end plate along the centre lines of the
// profile's plates. The lines are laid onto the plate, the elastic normal stress over the section of these lines
// is found (each line as wide as its plate or, with single fillet welds, as its welds' throats), and the stresses
// at both ends of each line become the intensities of a linearly varying line load. Shear forces and torsion give
// no line loads: the bolts carry them in bearing and shear.
//
// Sign: the stresses and intensities are positive in compression, i.e. pressing the plate onto its counterpart.

#include "end_plate/analysis/fe_model.h"

#include <cstdio>
#include <vector>

struct STEEL_PROFILE;

/// Number of fillet-weld throats a_0 .. a_6 of the single welds.
inline constexpr int Single_Weld_Count = 7;
/// The model is sized for this many line-load nodes and line loads.
inline constexpr int Max_Profile_Line_Nodes = 32;
inline constexpr int Max_Profile_Lines = 32;

/// What the line loads are made of, in calculation units (mm, N, N·mm).
struct LINE_LOAD_SOURCE
{
    const STEEL_PROFILE* Profile = nullptr;
    double X_0 = 0.0, Y_0 = 0.0; ///< the profile's centroid on the plate
    double Alpha = 0.0;          ///< profile angle, degrees
    int Mirror = 0;              ///< mirrors angles and Z profiles
    int Single_Welds = 0;
    double Weld_Throats[Single_Weld_Count] = {};
    int Cut_Out = 0;
    double Cut_Out_Clearance = 0.0;
    std::vector<FE_POINT> Cut_Out_Polygon; ///< plate coordinates, mm
    int Moment_Reduction = 0;
    double Reduction_Factors[2] = {1.0, 1.0};
    double N = 0.0;   ///< N_Ed, tension positive
    double M_y = 0.0; ///< M_y,Ed
    double M_z = 0.0; ///< M_z,Ed
};

enum LINE_LOAD_RESULT : int
{
    LINE_LOADS_BUILT = 0,
    LINE_LOADS_UNSUPPORTED_PROFILE, ///< round bar, box, trough, no shape, editor section without lines
    LINE_LOADS_TOO_MANY,            ///< more than 32 nodes or lines
    LINE_LOADS_NO_STRESSES,         ///< the line section has no area or a singular second moment
};

/// One centre line on the plate, cm.
struct PLATE_LINE
{
    FE_POINT Start, End;
    double Width = 0.0;        ///< plate thickness of the profile part
    double Stress_Width = 0.0; ///< the width that carries the stresses (the weld throats with single welds)
};

/// The profile's centre lines laid onto the plate (cm); empty when the type is not supported. Nodes are shared by
/// the lines as numbered in `nodes`.
struct PROFILE_LINES
{
    std::vector<FE_POINT> Nodes;
    struct LINE
    {
        int Start = 0, End = 0;
        double Width = 0.0, Stress_Width = 0.0;
    };
    std::vector<LINE> Lines;
};

/// Section values of the line section, cm and cm⁴ about the plate axes.
struct LINE_SECTION
{
    double A = 0.0, X_c = 0.0, Y_c = 0.0;
    double I_xx = 0.0, I_yy = 0.0, I_xy = 0.0;
};

/// The linear stress field over the plate, kN/cm², compression positive: σ = N_c/A + K_x·(X_c − x) + K_y·(y − Y_c)
/// with K_x = (M_x·I_yy + M_y·I_xy)/D, K_y = (M_y·I_xx + M_x·I_xy)/D, D = I_xx·I_yy − I_xy², the moments about the
/// line section's centroid in the plate's axes (with N's lever arm from the profile's centroid).
struct LINE_STRESS_FIELD
{
    LINE_SECTION Section;
    double N_c = 0.0;            ///< kN
    double M_x = 0.0, M_y = 0.0; ///< kNcm
    double K_x = 0.0, K_y = 0.0; ///< kN/cm³
    double Stress(double x, double y) const;
};

/// The centre lines of the profile on the plate; the result says why there are none.
LINE_LOAD_RESULT Lay_Profile_Lines(const LINE_LOAD_SOURCE& source, PROFILE_LINES& lines);
/// False when the section has no area or its second moments are singular.
bool Calc_Line_Section(const PROFILE_LINES& lines, LINE_SECTION& section);
/// The stress field of the source's forces over the section.
LINE_STRESS_FIELD Calc_Line_Stress_Field(const LINE_SECTION& section, const LINE_LOAD_SOURCE& source);

/// Fills the line-load nodes, line loads and hole of the model and the load values; with an output list, a print
/// switch and a detail level of at least 1 it describes the method and lists stresses and intensities.
LINE_LOAD_RESULT Build_FE_Line_Loads(const LINE_LOAD_SOURCE& source, FE_MODEL& model, FE_LINE_LOADS& loads,
                                     std::FILE* output, int detail, int print);

/// Splits every line load of width t into k parallel pieces at the centres of k equal strips across t (all at the
/// line itself when t is at most 0.01 cm); the middle piece carries the full width and the strip flag, each piece a
/// k-th of the intensities.
void Refine_FE_Line_Loads(const FE_MODEL& model, const FE_LINE_LOADS& loads, int k, std::vector<FE_POINT>& nodes,
                          std::vector<FE_LINE_LOAD>& lines, FE_LINE_LOADS& refined);
