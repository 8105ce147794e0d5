#pragma once
// Section forces, frame and result of the plastic methods of partial internal forces (thin-walled model).
// Units: kN, kNcm, kNcm2; lengths cm; angles rad.

/// The eight section forces of the plastic methods.
struct TSV_FORCES
{
    double N = 0.0;
    double V_y = 0.0;
    double V_z = 0.0;
    double T_p = 0.0; ///< primary (St. Venant) torsion, kNcm
    double M_y = 0.0; ///< kNcm
    double M_z = 0.0; ///< kNcm
    double T_w = 0.0; ///< secondary (warping) torsion, kNcm
    double B = 0.0;   ///< bimoment, kNcm2
};

/// Bits of TSV_FRAME::Flags.
enum TSV_FRAME_FLAG : int
{
    Frame_No_Bimoment = 0x1,   ///< the bimoment equilibrium is dropped
    Frame_No_Iteration = 0x2,  ///< limit stresses: the shear utilisation is not iterated
    Frame_Keep_Bimoment = 0x4, ///< the evaluator entry leaves bit 0x1 as given
};

/// The frame in which forces are given to the plastic methods.
struct TSV_FRAME
{
    int Flags;           ///< TSV_FRAME_FLAG
    double Angle;        ///< angle of the y axis, rad
    double y_ref, z_ref; ///< reference point (the centroid)
    double y_M, z_M;     ///< shear centre
    double Length;       ///< member length for the warping test, cm (100 by default)
    double Accuracy;     ///< limit stresses: tolerance of the shear iteration
};

/// Bits of TSV_RESULT::Flags.
enum TSV_RESULT_FLAG : int
{
    TSV_Result_Done = 0x1,
    TSV_Result_Entered = 0x10,        ///< set by the evaluator entry before it evaluates
    TSV_Result_No_Bimoment = 0x10000, ///< the bimoment equilibrium was dropped
    TSV_Result_Valid = 0x1000000,     ///< load factor valid
};

/// Result of one evaluation of a plastic method.
struct TSV_RESULT
{
    int Flags;
    double f_pl;              ///< plastic load factor
    double U_pl;              ///< 1 / f_pl; -1 until computed
    TSV_FORCES Limit_Forces;  ///< the given forces times f_pl, in the caller's frame
    TSV_FORCES Turned_Forces; ///< the given forces in the method's frame
};

/// Design yield strength of a yield pair (characteristic, design; kN/cm2).
inline double Design_Yield_Strength(const double* yield_pair)
{
    return yield_pair[1];
}
