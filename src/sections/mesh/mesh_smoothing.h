#pragma once
// The check and the smoothing of an area's mesh once its front has closed.
//
// Check_Net tests that the elements around every interior node form a closed fan; Check_Net_Elements that every
// element is counter-clockwise with positive area and that the elements sum to the area the front enclosed.
// Smooth_Net improves the mesh: edge swaps towards six elements per node, removal of nodes with three elements,
// splitting of nodes with eight, then centroid and relaxation passes. Only free nodes (at no input point and on no
// line) are moved, removed or split, so the boundary and the inner lines stay exactly as discretised, and no move
// or swap is made that would turn an element over.
//
// The nodes and elements of an area are those from its first node (first element) to the end of the list.

#include "sections/mesh/mesh_model.h"

namespace mesh {

/// Net_Fatal when the fan around a free node of fewer than 100 elements does not close.
void Check_Net(AREA& area);
/// Net_Fatal when an element of the area is not counter-clockwise or the elements do not sum to front_area
/// (relative 1e-9).
void Check_Net_Elements(const AREA& area, double front_area);
/// The stages in order, then the display of the area.
void Smooth_Net(AREA& area);

/// The stages; each answers the number of changes it made.
int Smooth_Net_by_Node_Connectivity(AREA& area);
int Smooth_Net_by_Improve_3Patches(AREA& area);
int Smooth_Net_by_Improve_8Patches(AREA& area);
void Smooth_Net_by_Centroids(AREA& area, int count);
void Relax_Net(AREA& area, int count);
/// Adds one element's pull towards the equilateral triangle of equal area to its nodes' accumulators.
void Relax_Element(ELEMENT& element);

/// Visits the live nodes (elements) of the area in list order; the lists may grow meanwhile.
template <typename VISIT>
void For_Each_Area_Node(const AREA& area, VISIT visit)
{
    if (area.first_node < 0) {
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(area.first_node); i < Net_Nodes.size(); ++i) {
        NODE* node = Net_Nodes[i].get();
        if (node->area != &area) {
            break;
        }
        if (!node->removed) {
            visit(*node);
        }
    }
}

template <typename VISIT>
void For_Each_Area_Element(const AREA& area, VISIT visit)
{
    if (area.first_element < 0) {
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(area.first_element); i < Net_Elements.size(); ++i) {
        ELEMENT* element = Net_Elements[i].get();
        if (element->area != &area) {
            break;
        }
        if (!element->removed) {
            visit(*element);
        }
    }
}

} // namespace mesh
