#pragma once
// Thin-walled sections with closed-form plastic resistances, built as the current section in extended mode.
// Lengths in cm.

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <initializer_list>

namespace plastic_test {

/// Solid rectangle of width b (along y) and height h (along z): one plate line of thickness b.
inline bool Build_Rectangle(double b, double h)
{
    VIRE_Extended_Mode = 1;
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0.0, -h / 2);
    Add_VIRE_Node(2, 0.0, h / 2);
    Add_VIRE_Line_of_Thickness(1, 1, 2, b);
    return Calc_VIRE_Section() == VIRE_Analysed;
}

/// Welded doubly symmetric I section without fillets: height h, flange width b, web t_w, flanges t_f.
inline bool Build_Welded_I(double h, double b, double t_w, double t_f)
{
    VIRE_Extended_Mode = 1;
    Reset_VIRE_Section();
    const double z_f = (h - t_f) / 2;
    Add_VIRE_Node(1, 0, -z_f);
    Add_VIRE_Node(2, 0, z_f);
    Add_VIRE_Node(3, b / 2, -z_f);
    Add_VIRE_Node(4, -b / 2, -z_f);
    Add_VIRE_Node(5, b / 2, z_f);
    Add_VIRE_Node(6, -b / 2, z_f);
    Add_VIRE_Line_of_Thickness(1, 1, 2, t_w);
    Add_VIRE_Line_of_Thickness(2, 1, 3, t_f);
    Add_VIRE_Line_of_Thickness(3, 1, 4, t_f);
    Add_VIRE_Line_of_Thickness(4, 2, 5, t_f);
    Add_VIRE_Line_of_Thickness(5, 2, 6, t_f);
    return Calc_VIRE_Section() == VIRE_Analysed;
}

/// Open or closed section of plate lines given by their nodes (id, y, z) and lines (id, start, end, t).
struct PLATE_NODE
{
    int id;
    double y, z;
};
struct PLATE_LINE
{
    int id, start, end;
    double t;
};

inline bool Build_Plates(std::initializer_list<PLATE_NODE> nodes, std::initializer_list<PLATE_LINE> lines)
{
    VIRE_Extended_Mode = 1;
    Reset_VIRE_Section();
    for (const PLATE_NODE& n : nodes)
        Add_VIRE_Node(n.id, n.y, n.z);
    for (const PLATE_LINE& l : lines)
        Add_VIRE_Line_of_Thickness(l.id, l.start, l.end, l.t);
    return Calc_VIRE_Section() == VIRE_Analysed;
}

inline void Release_Section()
{
    Reset_VIRE_Section();
    VIRE_Extended_Mode = 0;
}

} // namespace plastic_test
