#pragma once
// The mesh generator's entry: a region file (sections/mesh/region_reader.h) in, the same file replaced by the mesh
// of three-node triangles out. A failed attempt (elements overlapping, a fan that does not close, an element
// turned over, a front that does not close) is tried again with elements 2 % larger, up to three attempts.
//
// The mesh file, text:
//   NODES n           then per node "number x y", numbered 1, 2, 3 … in list order: the nodes of the input
//                     points, then the inner nodes of the lines, then the interior nodes area by area
//   ELEMENTS m        (after a blank line) then per element "number   node node node   area", the three nodes
//                     counter-clockwise, area the number of its area as read in the "AREAS" block
// Every node is written, also a point node that no element uses; lines shared by two areas share their nodes.

namespace mesh {

enum GENERATE_NET_RESULT : int
{
    Net_Failed = 0,  ///< the region is unreadable or damaged, every attempt failed, or the file cannot be replaced
    Net_Written = 1, ///< the mesh file replaced the region file
};

constexpr int Net_Attempts = 3;
/// Each new attempt multiplies the size factor by this: elements about 2 % larger.
constexpr double Net_Retry_Factor = 0.98;

/// Meshes the region file at path and replaces it by the mesh file. size_factor divides every element size
/// (larger values give smaller elements; below 0.7 taken as 0.7); display 1 shows every area's mesh and waits for
/// a key. On failure the region file stays as it was; after the last failed attempt the message box "Fataler
/// Fehler" says that the mesh cannot be made.
int Generate_Net(const char* path, double size_factor, int display);

/// One attempt on the tables read: size fields, boundary nodes, front, check and smoothing of every area. 1 when
/// the mesh stands (Net_Fatal 0), else 0.
int Mesh_Net_Region();
/// Numbers the live nodes and elements 1, 2, 3 … in list order.
void Renumber_Net();
/// Writes the mesh file beside path and renames it over path; 1 on success.
int Write_Net(const char* path);

} // namespace mesh
