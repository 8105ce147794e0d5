// The FE result pictures of one combination and their placement on the page.

#include "end_plate/fe_results/fe_result_output.h"

#include "end_plate/fe_results/fe_plot_quantities.h"
#include "end_plate/fe_results/fe_result_plot.h"
#include "host/print/list_directives.h"

#include <cstdio>
#include <vector>

namespace {

/// Running horizontal offset of the picture row, cm; reset by every Write_FE_Result_Output.
double Row_Offset = 0.0;

constexpr int Row_Slot = 1;
constexpr double Picture_Gap = 3.0;    // legend room and gap behind a picture, cm
constexpr double Picture_Indent = 0.5; // left margin of a picture beside another, cm
constexpr double Narrowest_Picture = 1.0;

struct PICTURE_BOX
{
    double width, height;
};
constexpr PICTURE_BOX Standard_Box = {4.5, 8.0};
constexpr PICTURE_BOX Large_Box = {13.0, 11.0};

/// Writes the pictures one after another, each placed after the one before.
class PICTURE_ROW
{
  public:
    PICTURE_ROW(std::FILE* file, const END_PLATE& plate, FE_PLOT_DESCRIPTOR& d)
        : file_(file), plate_(plate), d_(d), at_nodes_(plate.FE_Option_1 != 0)
    {}

    bool At_Nodes() const { return at_nodes_; }

    /// The picture of a node quantity, or of the element quantity when the results lie at the elements.
    void Picture(int node_code, int element_code)
    {
        const int code = at_nodes_ ? node_code : element_code;
        Write_FE_Result_Summary(d_, plate_.FE_Results, code);
        Plot(code);
    }
    /// A quantity that exists at the nodes only.
    void Node_Picture(int node_code)
    {
        if (at_nodes_)
            Picture(node_code, node_code);
    }
    /// The plate utilisation over several combinations: its own heading, range from the data.
    void Maximum_Utilisation_Picture(int count)
    {
        const int code = at_nodes_ ? FE_Plot_Node_U_p : FE_Plot_Element_U_p;
        Clear_FE_Plot_Captions(d_);
        std::snprintf(FE_Plot_Caption(d_, 2), OLI_Caption_Size, "Maximale Ausnutzung (aus %d Lk)", count);
        d_.lower = FE_Plot_Unset_Bound;
        d_.upper = -FE_Plot_Unset_Bound;
        Plot(code);
    }

  private:
    void Plot(int code)
    {
        Begin_Row_on_Its_Page();
        Write_FE_Result_Plot(file_, d_, plate_.FE_Results, code, plate_);
        Place_FE_Result_Plot(file_, d_.width, FE_Plot_Page_Width);
    }

    /// A row starts where its first picture fits: the picture's own reserve would otherwise start a new page after
    /// the row's height was stored, and the pictures beside it could not return to it.
    void Begin_Row_on_Its_Page()
    {
        if (Row_Offset != 0.0 || Fit_FE_Plot_Box(d_, plate_.FE_Results) <= 0.0)
            return;
        OLI_reserveSpaceCM(file_, float(Get_FE_Plot_Reserve(d_)));
        OLI_storeYPosition(file_, Row_Slot);
    }

    std::FILE* file_;
    const END_PLATE& plate_;
    FE_PLOT_DESCRIPTOR& d_;
    bool at_nodes_;
};

bool Has(int flags, int bit)
{
    return (flags & bit) != 0;
}

void Write_Utilisation_Pictures(PICTURE_ROW& row, const END_PLATE& plate, int flags)
{
    if (plate.Print_Options.intermediate_results != 0) {
        if (plate.Check_Mode == CHECK_MODE_PLASTIC) {
            row.Node_Picture(FE_Plot_Node_U_Tau_pl);
            row.Node_Picture(FE_Plot_Node_U_Epsilon_pl);
        }
        row.Picture(FE_Plot_Node_U_Sigma, FE_Plot_Element_U_Sigma);
        if (plate.Check_Contact_Pressure != 0 && Has(flags, FE_Output_Contact_Pressure))
            row.Picture(FE_Plot_Node_U_bz, FE_Plot_Element_U_bz);
    }
    row.Picture(FE_Plot_Node_U_p, FE_Plot_Element_U_p);
}

void Write_Combination_Pictures(PICTURE_ROW& row, const END_PLATE& plate, int flags)
{
    if (Has(flags, FE_Output_Deflection))
        row.Picture(FE_Plot_Node_u_z, FE_Plot_Element_u_z);
    if (Has(flags, FE_Output_Contact_Pressure))
        row.Picture(FE_Plot_Node_b_z, FE_Plot_Element_b_z);
    if (Has(flags, FE_Output_Stresses)) {
        for (const int code : {FE_Plot_Node_Sigma_x, FE_Plot_Node_Tau, FE_Plot_Node_Sigma_z, FE_Plot_Node_Sigma_v})
            row.Node_Picture(code);
    }
    if (Has(flags, FE_Output_Moments)) {
        row.Picture(FE_Plot_Node_m_xx, FE_Plot_Element_m_xx);
        row.Picture(FE_Plot_Node_m_yy, FE_Plot_Element_m_yy);
        row.Picture(FE_Plot_Node_m_xy, FE_Plot_Element_m_xy);
    }
    if (Has(flags, FE_Output_Shear)) {
        row.Picture(FE_Plot_Node_q_x, FE_Plot_Element_q_x);
        row.Picture(FE_Plot_Node_q_y, FE_Plot_Element_q_y);
    }
    if (Has(flags, FE_Output_Principal_Moments)) {
        row.Node_Picture(FE_Plot_Node_m_1);
        row.Node_Picture(FE_Plot_Node_m_2);
    }
    if (Has(flags, FE_Output_Principal_Shear))
        row.Node_Picture(FE_Plot_Node_q_1);
    if (Has(flags, FE_Output_Plastic_Strain))
        row.Node_Picture(FE_Plot_Node_Epsilon_pl);
    if (Has(flags, FE_Output_Plastic_Section))
        row.Node_Picture(FE_Plot_Node_Xi_pl);
    if (Has(flags, FE_Output_Utilisation))
        Write_Utilisation_Pictures(row, plate, flags);
}

void Write_Maximum_Pictures(PICTURE_ROW& row, const END_PLATE& plate, int flags, int count)
{
    if (!Has(flags, FE_Output_Max_Mode) || !Has(flags, FE_Output_Utilisation))
        return;
    if (plate.Print_Options.intermediate_results != 0) {
        row.Picture(FE_Plot_Node_U_Sigma, FE_Plot_Element_U_Sigma);
        if (plate.Check_Mode == CHECK_MODE_PLASTIC)
            row.Node_Picture(FE_Plot_Node_U_Epsilon_pl);
    }
    row.Maximum_Utilisation_Picture(count);
}

} // namespace

void Place_FE_Result_Plot(std::FILE* file, double width, double page_width)
{
    if (width < Narrowest_Picture) {
        OLI_storeYPosition(file, Row_Slot);
        Row_Offset = 0.0;
        return;
    }
    Row_Offset += width + Picture_Gap;
    if (page_width > Row_Offset + width + Picture_Gap) {
        OLI_restoreYPosition(file, Row_Slot);
        OLI_setMarginsCM(file, 1, float(Row_Offset + Picture_Indent), 0.0f);
        return;
    }
    OLI_setYPositionCM(file, print::YPOS_BELOW_LOWEST, 0.0f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_storeYPosition(file, Row_Slot);
    Row_Offset = 0.0;
}

void Write_FE_Result_Output(int index, int count, const END_PLATE* plate, int flags, std::FILE* file)
{
    if (file == nullptr || plate == nullptr || !Has(flags, FE_Output_Wanted))
        return;
    const bool maximum = Has(flags, FE_Output_Max_Mode) || Has(flags, FE_Output_Max_Mode_2);
    if (maximum ? count < 1 : index < 0)
        return;
    FE_PLOT_DESCRIPTOR d;
    Init_FE_Plot_Descriptor(&d);
    d.lower = FE_Plot_Bound_from_Data;
    d.upper = -FE_Plot_Bound_from_Data;
    d.extra_line_count = 0;
    d.combination = maximum ? -count : index;
    const PICTURE_BOX box = plate->Large_Contour_Plot != 0 ? Large_Box : Standard_Box;
    d.width = box.width;
    d.height = box.height;
    OLI_storeYPosition(file, Row_Slot);
    Row_Offset = 0.0;
    PICTURE_ROW row(file, *plate, d);
    if (maximum) {
        Write_Maximum_Pictures(row, *plate, flags, count);
    } else {
        Write_Combination_Pictures(row, *plate, flags);
    }
    OLI_setYPositionCM(file, print::YPOS_BELOW_LOWEST, 0.0f);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
}
