#pragma once
// The list texts of the plate evaluation of one combination, written from its results.

#include <cstdio>

struct END_PLATE;

/// The design yield strength f_yd of the plate that its check takes (in fire k_y,θ f_y / γ), N/mm²; 0 without a
/// partial factor.
double Plate_Design_Yield_Strength(const END_PLATE& joint);

/// The plastic limit force F_t,f = f_t,f · F_t,Rd of bolt i, N.
double Plastic_Limit_Force(const END_PLATE& joint, int i);

/// The result kinds of the FE plots (tables false) or tables that are chosen and that the check fills.
int FE_Output_Mask(const END_PLATE& joint, bool tables);
/// The FE plots and tables of the combination, from detail 1.
void Write_FE_Output(const END_PLATE& joint, int index, std::FILE* list, int detail);
/// The block "FEM-Berechnung": iterations, preloaded and plastified bolts, sums, contact area and rotations.
void Write_FE_Summary(const END_PLATE& joint, int index, std::FILE* list, int detail);
/// The result lines of the plate, the bolt strain and the plastic utilisations, with the accuracy warning.
void Write_Plate_Result_Lines(const END_PLATE& joint, int index, std::FILE* list, int detail);
