#pragma once
// Force components of the plastic methods of partial internal forces, and their names in the report.

/// Component codes: of the section (first name) and of one plate line (second name, eta along the line, zeta
/// across it).
enum TSV_COMPONENT : int
{
    Component_N = 0,  ///< normal force
    Component_Vy = 1, ///< shear force along y; of a line: along the line (eta)
    Component_Vz = 2, ///< shear force along z; of a line: across the line (zeta)
    Component_T = 3,  ///< torsion (of the section: Tp + Tw)
    Component_My = 4, ///< moment about y; of a line: about its eta axis (plate bending)
    Component_Mz = 5, ///< moment about z; of a line: about its zeta axis (in-plane bending)
    Component_B = 6,  ///< bimoment
    Component_Tw = 7, ///< secondary (warping) torsion
    Component_Ut = 8, ///< shear-stress utilisation of a line
    Component_Tp = 9, ///< primary (St. Venant) torsion
    Component_Count = 10,
};

/// Name of a section component ("????" above 9).
const char* Get_TSV_Section_Component_Name(int code);
/// Name of a line component ("????" above 9).
const char* Get_TSV_Line_Component_Name(int code);
