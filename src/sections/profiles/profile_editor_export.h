#pragma once
// A parametric steel profile described as a thin-walled editor section: nodes on the plate mid-lines and sheet
// lines with their fillet radii (cm), written as the position's section file (prefix + "_NN.XPR", with a VALUES
// block of the principal second moments) and attached to a section descriptor. The cross-section library builds
// the sections that its standard shapes cannot describe from these lines.

#include "sections/profiles/editor_sections.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <string>

inline constexpr int Profile_Table_Capacity = 100;

/// The tables of the latest export (rebuilt by every call; not re-entrant).
extern EXCHANGE_NODE Profile_Node_Table[Profile_Table_Capacity];
extern EXCHANGE_LINE Profile_Line_Table[Profile_Table_Capacity];
/// Factor that Set_Profile_Line_Entry applies to lengths: 0.1 (mm to cm) during an export, 1 before.
extern double Profile_Line_Scale;

/// Entry n - 1 (entry 0 below 1, nothing above 100): id n, the nodes, type 0 (a sheet line), both thicknesses the
/// start thickness, the sagitta and the four radii, scaled; null props clear the entry.
void Set_Profile_Line_Entry(int n, int node_a, int node_b, const VIRE_LINE_PROPS* props_mm);
/// 1 with entry i for 0 <= i < 100, else 0.
int Get_Profile_Node_Entry(int i, EXCHANGE_NODE* node);
int Get_Profile_Line_Entry(int i, EXCHANGE_LINE* line);

/// The position's section file: the whole prefix, the position's file suffix ("_NN" of the editor input file name
/// that start-up sets) and ".XPR".
std::string Get_Section_File_Path();

/// Describes the parametric profile as an editor section and attaches it to the descriptor (with the codes); without
/// a descriptor only the file remains. The section file is replaced only when the new one was written whole.
/// 0 success; 1 for a profile that is not parametric, type 0, a failed write or a refused descriptor.
int Write_Profile_as_Editor_Section(SECTION_DESCRIPTOR* descriptor, int material, int member,
                                    const STEEL_PROFILE* profile);
