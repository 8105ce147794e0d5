#pragma once
// Points of one line of the calculated section against its true outline, the plate-element data of a line,
// walks over the outline that hand chords to a callback, and the outline sampler of the extreme normal
// stresses. Coordinates in cm; s is the line parameter (-1 start, +1 end), q the across offset in half
// thicknesses (-1 side A, the face q = -1; +1 side B).

struct VIRE_LINE;
struct VIRE_OUTLINE_PIECE;

/// Point of the plate between the centre line (q = 0) and the outline of side A (q = -1) or B (q = +1), at the
/// same relative position along the line. Either output may be null; a null line gives (0, 0).
void Get_VIRE_Line_Local_Point(const VIRE_LINE* line, double s, double q, double* y, double* z);
/// The centre-line point at s; a null line gives (0, 0).
void Get_VIRE_Line_Centre_Point(const VIRE_LINE* line, double s, double* y, double* z);
/// The line coordinates of the point; a null line gives (0, 0).
void Get_VIRE_Line_Local(const VIRE_LINE* line, double y, double z, double* s, double* q);

/// The plate-element data of the line with this id; 1 when it exists, else 0 with the outputs untouched.
int Get_VIRE_Line_Plate_Element(int line_id, int* support, int* first_index, int* start_flip, double* red_start,
                                int* last_index, int* end_flip, double* red_end, double* c_elem, double* t_elem);

/// One chord from (y0, z0) to (y1, z1) with the along values p0, p1 of its ends; 0 stops the walk.
using VIRE_CHORD_CALLBACK = int (*)(double y0, double z0, double y1, double z1, double p0, double p1, void* user_data);

/// Walks one outline piece in n chords (n < 0: its subdivision count; at least 1). The last callback result; 0
/// for a null piece or callback.
int Walk_VIRE_Outline_Piece(const VIRE_OUTLINE_PIECE* piece, int n, VIRE_CHORD_CALLBACK callback, void* user_data);
/// The closed outline of the part of the line with along values up to s_cut, as chords in outline order,
/// closed across the cut through the centre line. 1 after the whole outline, 0 for a null line or a stop.
int Walk_VIRE_Line_Outline_Cut(const VIRE_LINE* line, double s_cut, VIRE_CHORD_CALLBACK callback, void* user_data);

/// Kinds of the force point and of the axes of the outline sampler.
enum VIRE_FORCE_POINT_KIND : int
{
    Force_Point_Absolute = 0,     ///< (y_F, z_F) in section coordinates
    Force_Point_Centroid = 1,     ///< relative to the centroid
    Force_Point_Shear_Centre = 2, ///< relative to the shear centre
};
enum VIRE_AXIS_KIND : int
{
    Axis_Absolute = 0,  ///< the axes lie at beta
    Axis_Principal = 1, ///< at alpha + beta
};

/// Context of the outline sampler: the extremes of (f_N, f_1, f_2), the unit normal stresses per unit N and
/// per unit moment about the two axes, over all outline points.
struct VIRE_OUTLINE_SAMPLER
{
    int first_point; ///< 1 until the first point
    int force_point_kind;
    int axis_kind;
    double y_F, z_F;
    double beta;
    double* minima; ///< three values
    double* maxima;
};

/// per_child callback of Walk_VIRE_Parts: samples the outline points of one line. Returns 1.
int Sample_VIRE_Outline_Normal_Stresses(VIRE_LINE* line, int kind, void* sampler);
