#pragma once
// The lines of the calculated section as a polygon section of the strain-plane engine: one stress-strain line
// and one edge group per line, the group's edges following the line's true outline, and as the group's own
// strain state the least-squares plane fit of the line's warping ordinates, so that the engine's fourth
// resultant measures the bimoment. The engine takes coordinates in metres (the section's cm times 0.01).

#include "sections/strain_plane/section.h"
#include "sections/strain_plane/section_elements.h"
#include "sections/strain_plane/strain_plane_types.h"

struct VIRE_SIDE_ENTRY;

/// The build context of a material section (owned by its builder).
struct VIRE_MATERIAL_BUILD
{
    XMASQUE_SECTION* section;
    XMASQUE_GROUP* group; ///< the group of the current line
    XMASQUE_NODE* first_node;
    XMASQUE_NODE* last_node;
    MATERIAL_LAW law; ///< given to every stress-strain line
    int section_id;   ///< not touched here
    int line_count;
    int last_node_id;
    int last_edge_id;
    double y0, z0; ///< pole of the warping ordinates, cm (the shear centre)
    double sum_ww; ///< sums over the lines: integral of w'2 dA,
    double sum_ff; ///< of f2 dA,
    double sum_f;  ///< of f dA,
    double sum_fy; ///< of f y dA
    double sum_fz; ///< and of f z dA, with f the fitted plane of w'
};

/// per_entry callback: adds the entry's line to the section as a stress-strain line and an edge group along
/// its outline with the fitted warping plane. 1 to go on (also for a null entry, line or context), 0 when the
/// engine's constructors or adders fail.
int Add_VIRE_Line_to_Material_Section(VIRE_SIDE_ENTRY* entry, void* build);

/// Record of Create_Engine_Object_for_Group.
struct VIRE_ENGINE_OBJECT_RECORD
{
    int counter;
    XMASQUE_SECTION* section;
};
/// Group callback of the material-section build: with the flag and the record set, raises the counter and
/// stores a new engine section object with that id. 0 when the creation fails, else 1.
int Create_Engine_Object_for_Group(int flag, VIRE_ENGINE_OBJECT_RECORD* record);
