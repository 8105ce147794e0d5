#pragma once
// A thin-walled section as nodes and sheet lines, each line with a thickness at either end, end-cut angles, fillet
// radii at its four corners and a sagitta: the geometry from which outlines are drawn and meshed. Built from a
// database profile by its shape letter, or node by node. Units those of the source (cm for database profiles);
// y to the right, z downward; left of a line is the side of the normal (−Δz, Δy).

#include "sections/profiles/profile_library.h"

#include <memory>
#include <vector>

struct SHEET_NODE
{
    int connections = 0; ///< line ends at the node; 0: unused and not analysed
    double y = 0.0, z = 0.0;
};

struct SHEET_LINE
{
    int a = 0, b = 0; ///< node indices from 0
    double t_a = 0.0, t_b = 0.0;
    double angle_a = 0.0, angle_b = 0.0;      ///< end-cut angles, degrees
    double r_la = 0.0, r_lb = 0.0;            ///< fillet radii on the left side at the start and at the end
    double r_ra = 0.0, r_rb = 0.0;            ///< on the right side
    double sagitta = 0.0;                     ///< rise of the arc over the chord; negative: the arc on the right
    std::vector<double> outline_y, outline_z; ///< closed polygon, empty until computed
};

struct SHEET_LINE_MODEL
{
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0; ///< bounding box of the outlines, once computed
    std::vector<SHEET_NODE> nodes;
    std::vector<SHEET_LINE> lines;
};

std::unique_ptr<SHEET_LINE_MODEL> New_Sheet_Line_Model(int node_count, int line_count);
/// 1 after storing node i; 0 for a null model or an index out of range.
int Set_Sheet_Line_Node(SHEET_LINE_MODEL* model, int i, double y, double z);
/// 1 after storing line i and counting its two node ends; 0 (nothing changed) for an index out of range.
int Set_Sheet_Line(SHEET_LINE_MODEL* model, int i, int a, int b, double sagitta, double t_a, double t_b, double angle_a,
                   double angle_b, double r_la, double r_lb, double r_ra, double r_rb);
/// Analyses the model as the current thin-walled section and stores every line's outline and the bounding box.
void Calc_Sheet_Line_Outlines(SHEET_LINE_MODEL* model);
/// The model of a database profile by its shape letter; null for a null record or a letter without a model.
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_of_Profile(const DATABASE_PROFILE* profile);
/// Parametric models of the same form: straight lines, no radii (mm or any one length unit).
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Flat(double h, double t);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Angle(double h, double b, double t2, double t1);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Channel(double h, double b, double t_f, double t_w);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Tee(double h, double b, double t_f, double t_w);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Zed(double h, double b, double t_f, double t_w);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_I(double h, double b_o, double b_u, double t_fo, double t_fu,
                                                           double t_w);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box(double h, double b, double t_f, double t_w);
/// Welded boxes with flange overhangs, named as the box profile: b (b_o top, b_u bottom) over the outer faces of the
/// webs, u (u_o, u_u) the overhang beyond them. Nodes and lines 0 to 3 are those of Build_Sheet_Line_Model_Box
/// (the webs run from the top to the bottom flange, sloping when b_o and b_u differ); a flange whose overhang
/// exceeds 0.001 adds its two tips and two lines, so 4, 6 or 8 nodes and lines.
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box_Overhang(double h, double b, double t_f, double t_w,
                                                                      double u);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box_Two_Overhangs(double h, double b_o, double b_u,
                                                                           double t_fo, double t_fu, double t_w,
                                                                           double u_o, double u_u);
/// An open trough, named as the trough profile: the top plate of thickness t_f and width b_o, two inclined webs of
/// t_w whose outer faces lie b_u apart at the bottom edge h, open at the bottom; u_o the top plate's overhang beyond
/// the webs, u_u bottom flanges of thickness t_w out beyond the webs' feet. 4 nodes and 3 lines, and two nodes and
/// two lines more for each overhang above 0.001.
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Trough(double h, double b_o, double b_u, double t_f,
                                                                double t_w, double u_o, double u_u);
std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Tube(double d1, double d2, double t);

/// Four circular arcs through an ellipse with semi-axes A (along z) and B (along y): the joint point (x, z) and
/// the rises B − x and A − z; false when the iteration does not settle.
bool Fit_Four_Arc_Ellipse(double A, double B, double* x, double* z);
