#pragma once
// The result quantities of the FE pictures: for each quantity code the record it reads (node or element), the
// value, its captions and the rule that sets its value range of ten colour classes.

/// Where a quantity is read.
enum class FE_PLOT_SITE
{
    Node,
    Element,
};

/// Where the value range starts.
enum class FE_RANGE_RULE
{
    General,   ///< ten classes from the minimum to the maximum
    From_Zero, ///< plastic values: from 0 to the maximum
};

/// The extreme-value caption: "min ..., max ..." or the maximum alone.
enum class FE_CAPTION_FORM
{
    Min_Max,
    Max_Only,
};

struct FE_PLOT_QUANTITY
{
    int code;
    FE_PLOT_SITE site;
    int value;           ///< FE_NODE_VALUE or FE_ELEMENT_VALUE number
    const char* heading; ///< caption line 2
    const char* symbol;  ///< symbol in caption line 3
    const char* unit;    ///< unit behind the numbers of line 3, with its leading blank; may be empty
    int decimals;        ///< of the numbers in line 3
    FE_CAPTION_FORM form;
    const char* sign_note; ///< caption line 6, or null
    FE_RANGE_RULE range_rule;
};

/// Quantity codes of the pictures: node codes, and the element code of the same quantity.
enum FE_PLOT_CODE : int
{
    FE_Plot_Node_u_z = 0,
    FE_Plot_Node_m_xx = 1,
    FE_Plot_Node_q_x = 2,
    FE_Plot_Node_b_z = 3,
    FE_Plot_Node_U_p = 4,
    FE_Plot_Node_m_yy = 10,
    FE_Plot_Node_m_xy = 11,
    FE_Plot_Node_q_y = 20,
    FE_Plot_Node_Sigma_z = 30,
    FE_Plot_Node_Sigma_x = 31,
    FE_Plot_Node_Tau = 32,
    FE_Plot_Node_Sigma_v = 33,
    FE_Plot_Node_U_Sigma = 40,
    FE_Plot_Node_U_bz = 41,
    FE_Plot_Node_m_1 = 101,
    FE_Plot_Node_m_2 = 102,
    FE_Plot_Node_q_1 = 103,
    FE_Plot_Node_Epsilon_pl = 440,
    FE_Plot_Node_U_Tau_pl = 441,
    FE_Plot_Node_Xi_pl = 442,
    FE_Plot_Node_U_Epsilon_pl = 443,
    FE_Plot_Element_u_z = 5,
    FE_Plot_Element_m_xx = 6,
    FE_Plot_Element_q_x = 7,
    FE_Plot_Element_b_z = 8,
    FE_Plot_Element_U_p = 9,
    FE_Plot_Element_m_yy = 60,
    FE_Plot_Element_m_xy = 61,
    FE_Plot_Element_q_y = 70,
    FE_Plot_Element_U_Sigma = 90,
    FE_Plot_Element_U_bz = 91,
};

/// The quantity of a code; null for a code without a picture.
const FE_PLOT_QUANTITY* Find_FE_Plot_Quantity(int code);

/// Value range of ten colour classes.
struct FE_PLOT_RANGE
{
    double lower = 0.0;
    double upper = 0.0;
};

/// The range of ten classes of equal width for the stated extremes: the legend runs from the minimum to the
/// maximum that the picture's caption states, so that its ends are those figures (from 0 for the quantities that
/// start there), whatever the sign or the size of the range; the legend shows a range too small for its digits as
/// one class. No extremes (min > max) give lower = upper = 0.
FE_PLOT_RANGE Calc_FE_Plot_Range(double min, double max, FE_RANGE_RULE rule);
