#pragma once
// The EN 1995 block of a national annex: material partial factors, modification and
// deformation factors, deflection limits, crack and torsion factors of EN 1995-1-1 and
// -1-2, and the switches of the German annex's rules clause by clause.
//
// Text form inside an annex file (behind "#EC5"): fifteen lines led by the version (17);
// see the writer for the layout. Older versions hold fewer groups.

#include <cstdio>

constexpr int EC5_Load_Duration_Classes = 5; ///< permanent, long-term, medium-term, short-term, instantaneous
constexpr int EC5_Service_Classes = 3;
constexpr int NAD_EC5_Version = 17;

/// Crack-factor method and the net final deflection's combination.
enum EC5_CRACK_METHOD : int
{
    EC5_CRACK_BLOCK_VALUES = 1, ///< the block's two k_cr values
    EC5_CRACK_GERMAN_RULE = 2,  ///< the German annex's rule
};
enum EC5_NET_DEFLECTION : int
{
    EC5_CHARACTERISTIC = 1,  ///< characteristic combination
    EC5_QUASI_PERMANENT = 2, ///< quasi-permanent combination after the German annex
};

/// A deflection limit l/value: normal span and cantilever.
struct EC5_DEFLECTION_LIMIT
{
    double Span = 0;
    double Cantilever = 0;
};

struct NAD_EC5
{
    int Rules_Flag = 0;
    int Version = 0;
    int Table_NA1 = 0;      ///< 2.3.1.2(2)P: load-duration classes after Table NA.1
    int NA11 = 0;           ///< 8.3.1.2: nail penetration above 4 d
    double Gamma_M_LVL = 0; ///< LVL, plywood, OSB
    double Gamma_M_Particle_Boards = 0;
    double Gamma_M_Hard_Fibreboards = 0;
    double Gamma_M_Medium_Fibreboards = 0;
    double Gamma_M_MDF = 0;
    double Gamma_M_Soft_Fibreboards = 0;
    double Gamma_M_Connections = 0;
    double Gamma_M_Punched_Plates = 0;
    double Gamma_M_Steel_in_Connections = 0;
    double Gamma_M_Plasterboard = 0;
    int Table_NA4 = 0;            ///< 3.1.3: modification factors
    int Table_NA15 = 0;           ///< 8.3.2: f_ax and f_head of profiled nails
    int Threaded_Rods = 0;        ///< 8.5.3(2)
    int LTB_after_Annex = 0;      ///< 6.3.3(7)
    int Simplified_Fasteners = 0; ///< 8.2.4(1)
    int Table_NA1_Index_b = 0;
    int Fire_Integer = 0; ///< stored with the fire factor; neither shown nor printed
    double Gamma_M_Solid = 0;
    double Gamma_M_Glulam = 0;
    double Gamma_M_Accidental = 0;
    double Gamma_M_Fire = 0;
    double K_mod[EC5_Load_Duration_Classes][EC5_Service_Classes] = {};
    double K_def[EC5_Service_Classes] = {};
    EC5_DEFLECTION_LIMIT W_inst;
    EC5_DEFLECTION_LIMIT W_fin;
    EC5_DEFLECTION_LIMIT W_net_fin;
    int Crack_Method = 0;               ///< EC5_CRACK_METHOD
    int Net_Deflection_Combination = 0; ///< EC5_NET_DEFLECTION
    double K_cr_Solid = 0;              ///< solid and glued laminated timber
    double K_cr_Other = 0;
    int NA20 = 0;              ///< 9.2.4.2: reduced capacity at horizontal joints
    int NA21 = 0;              ///< 9.2.4.2: capacity raised by 20 % for sill pressure
    int NA816 = 0;             ///< 6.1: reduced tensile strength in symmetric tension joints
    int NA7 = 0;               ///< 8.6: hole diameter in steel parts + 1 mm
    double K_shape_Factor = 0; ///< k_shape = 1 + factor h/b
    double K_shape_Max = 0;
    double NCI_LTB_Factor = 0; ///< NCI to 6.3.3(2), glued laminated timber
    double Gamma_M_CLT = 0;    ///< cross-laminated timber
};

/// The built-in values (rules flag 0, version 17); returns the block.
NAD_EC5* Set_NAD_EC5_Defaults(NAD_EC5* block);
void Set_NAD_EC5_Rules_Flag(NAD_EC5* block, int rules_flag);
/// Writes the text form; 0 written, 1 on a write error or null arguments.
int Write_NAD_EC5_Block(std::FILE* stream, const NAD_EC5* block);
/// Reads the text form over the built-in values. in_annex_file 0: inside an old list entry,
/// where the line " EC5 Parameter" starts the block. 0 when read, 1 when a value is missing
/// (the values read so far stay, the rest keep the built-in values).
int Read_NAD_EC5_Block(std::FILE* stream, NAD_EC5* block, int in_annex_file);
/// 0 when either version is below 10; else 1 when any field differs (version, fire
/// integer and γM fire not compared).
int Compare_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b);
void Copy_NAD_EC5(NAD_EC5* destination, const NAD_EC5* source);
