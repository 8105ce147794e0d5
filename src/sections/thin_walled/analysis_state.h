#pragma once
// Working state of one analysis of the current thin-walled section, shared by its steps, and the names of the
// work words of the nodes. Set up by the analysis; read and written by its steps. Not re-entrant.

#include "sections/thin_walled/thin_walled_section.h"

/// Most closed cells whose torsion flows the centreline model keeps.
constexpr int VIRE_Cell_Flow_Capacity = 99;

struct VIRE_ANALYSIS_STATE
{
    int flags;                            ///< working copy of the section's flags word
    int rectangle;                        ///< the strips' own moments across their thickness are included (centreline)
    double y_ref, z_ref;                  ///< reference point (pole) of the centreline steps: the centroid
    double I_y_tw, I_z_tw, I_yz_tw;       ///< thin-walled centroidal moments of the centreline model
    double A_model, y_s_model, z_s_model; ///< area and centroid computed by the centreline model
    double I_w;                           ///< warping constant of the centreline model
    double cell_flow[VIRE_Cell_Flow_Capacity]; ///< unit torsion flow of each cell (centreline model)
};

extern VIRE_ANALYSIS_STATE VIRE_Analysis;

/// Bits of a node's outline work word (VIRE_NODE::outline_word).
enum VIRE_NODE_WORK_FLAG : int
{
    Node_Walk_Reached = 0x1000, ///< reached by the static-moment or sectorial walk
    Node_Omega_Known = 0x2000,  ///< the warping ordinate at the node is known
};

/// Slots of a node's four outline work values (VIRE_NODE::outline_values).
enum VIRE_NODE_WORK_SLOT : int
{
    Node_Omega = 0,     ///< warping ordinate at the node
    Node_S_u = 1,       ///< accumulated static moment S_u, cm3
    Node_S_v = 2,       ///< accumulated static moment S_v, cm3
    Node_Sectorial = 3, ///< accumulated sectorial first moment
};

/// Slots of the same values in the centreline model: the node's principal coordinates.
enum VIRE_NODE_PRINCIPAL_SLOT : int
{
    Node_u = 0,
    Node_v = 1,
};
