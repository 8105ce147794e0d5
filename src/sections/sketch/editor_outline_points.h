#pragma once
// Plain polygon points of a cross-section-editor profile whose outline polygons have straight and circular-arc
// edges: every arc edge is expanded into intermediate points about every 12 degrees, so that drawings can fill and
// outline the polygons with straight segments. The output frame has y negated (y counted to the left), z as stored.
#include "sections/profiles/steel_profile.h"

/// Room of the caller's arrays; the output stops there and the rest of the section is dropped.
inline constexpr int Editor_Outline_Size = 10000;

/// Writes the points and, when the arrays are given, the polygon number of every point and the node id of every
/// node point (intermediate arc points leave their id entry untouched). Nodes with the polygon number of the
/// current polygon's first point belong to it when polygon numbers are asked for; without that array all nodes
/// form one polygon. The arc of a node's sagitta s (arc height over chord length, |s| > 0.001) runs to the next
/// node of its polygon, or from the polygon's last node back to its first. Answers the number of points.
int Get_Editor_Outline_Points(const STEEL_PROFILE* profile, double y[], double z[], int polygon[], int node_id[]);
/// Get_Editor_Outline_Points, or 0 for a null profile.
int Get_Editor_Outline_Points_if_Profile(const STEEL_PROFILE* profile, double y[], double z[], int polygon[],
                                         int node_id[]);
