#pragma once
// The basic components of EN 1993-1-8 Table 6.1 by their numbers, as the reports name them, and the small web
// resistances of the component method: ω for the interaction with shear (Table 6.3), ρ for web buckling in
// transverse compression (6.2.6.2), the web panel area and the shear area with supplementary web plates (6.2.6.1),
// the section moduli of a plate strip, and two error lines of the equivalent T-stub. Lengths mm, areas mm².

#include <cstdio>

/// Component numbers: those of EN 1993-1-8 Table 6.1, the thermal separation layer (15, a bearing pad between end
/// plate and column), welds (19), the haunched beam (20), and the four-bolt forms of 4 and 5.
enum BASIC_COMPONENT : int
{
    COMPONENT_COLUMN_WEB_SHEAR = 1,
    COMPONENT_COLUMN_WEB_COMPRESSION = 2,
    COMPONENT_COLUMN_WEB_TENSION = 3,
    COMPONENT_COLUMN_FLANGE_BENDING = 4,
    COMPONENT_END_PLATE_BENDING = 5,
    COMPONENT_FLANGE_CLEAT_BENDING = 6,
    COMPONENT_BEAM_FLANGE_COMPRESSION = 7,
    COMPONENT_BEAM_WEB_TENSION = 8,
    COMPONENT_PLATE = 9,
    COMPONENT_BOLTS_TENSION = 10,
    COMPONENT_BOLTS_SHEAR = 11,
    COMPONENT_BOLTS_BEARING = 12,
    COMPONENT_SEPARATION_LAYER = 15,
    COMPONENT_WELDS = 19,
    COMPONENT_HAUNCHED_BEAM = 20,
    COMPONENT_COLUMN_FLANGE_FOUR_BOLTS = 41,
    COMPONENT_END_PLATE_FOUR_BOLTS = 51,
};

/// The name of the component (short form with short_form set), in Component_Name_Buffer; "Grundkomponente %d" for
/// a number without a name. The text stays valid until the next call.
const char* Get_Component_Name(int number, int short_form);
/// Formats "Grundkomponente %d" into Component_Name_Buffer.
const char* Format_Component_Number(int number);

/// b t²/6 and b t²/4 of a plate strip (mm³).
double Calc_Elastic_Modulus_of_Strip(double b, double t);
double Calc_Plastic_Modulus_of_Strip(double b, double t);

/// ω of EN 1993-1-8 Table 6.3 for the transformation parameter β (0 .. 2); −1 for β outside.
double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_vc, double beta, std::FILE* list, int detail);
/// ρ of the column web in transverse compression (EN 1993-1-8 6.2.6.2 (1)), not capped.
double Calc_Web_Buckling_Reduction(double b_eff_c, double d_w, double E, double t_w, double f_y, std::FILE* list,
                                   int detail);
/// A_wp of the web panel in edition 1 (the whole height h t_w, or between the flanges); A_given in edition 0.
double Calc_Web_Panel_Area(double A_given, int whole_height, double h, double t_f_top, double t_f_bottom, double t_w,
                           std::FILE* list, int detail);
/// The shear area A_vc increased by supplementary web plates (EN 1993-1-8 6.2.6.1 (6) to (8)), mm².
double Calc_Web_Shear_Area_with_Plates(double A_vc, int plate_count, double b_s, double t_s, double d_c, double t_wc,
                                       int stiffeners, std::FILE* list, int detail);

/// One red line each: the effective length, or the resistance, of the equivalent T-stub cannot be determined.
void Write_T_Stub_Length_Error(std::FILE* list);
void Write_T_Stub_Resistance_Error(std::FILE* list);
