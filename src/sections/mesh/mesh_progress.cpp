// The mesh run's calls of the installed progress and display operations.

#include "sections/mesh/mesh_progress.h"

#include "sections/mesh/mesh_model.h"

namespace mesh {

namespace {

// Forwards the mesh run's display calls to one shared set of function pointers. They start null
// and each call tests its own, so operations may be installed in part.
MESH_PROGRESS_OPS Installed;

} // namespace

MESH_PROGRESS_OPS Set_Mesh_Progress_Ops(const MESH_PROGRESS_OPS& ops)
{
    // Copied before the overwrite, so that the caller can later hand it back and restore it.
    const MESH_PROGRESS_OPS previous = Installed;
    Installed = ops;
    return previous;
}

void Open_Mesh_Sheet(int display)
{
    if (Installed.Open != nullptr) {
        Installed.Open(display);
    }
}

void Show_Mesh_Progress(double fraction)
{
    if (Installed.Show_Progress != nullptr) {
        Installed.Show_Progress(fraction);
    }
}

void Show_Net(const AREA& area)
{
    if (Net_Display == 1 && Installed.Show_Area != nullptr) {
        Installed.Show_Area(area);
    }
}

void Close_Mesh_Sheet()
{
    if (Installed.Close != nullptr) {
        Installed.Close();
    }
}

} // namespace mesh
