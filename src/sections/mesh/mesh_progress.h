#pragma once
// What the user sees of a mesh run: a small sheet with a progress bar (the meshed share of the region), and with
// the display switch every area's finished mesh, waiting for a key. The sheets and bars live in the user
// interface, above this layer: it installs MESH_PROGRESS_OPS when it opens the screen. Without them (and so in a
// batch run and in tests) a run shows nothing and never waits.

namespace mesh {

struct AREA;

struct MESH_PROGRESS_OPS
{
    /// Opens the sheet: 320 × 60 pixels titled "Netzgenerierung" with display 0, three quarters of the screen
    /// titled "Hit any key to quit" with display 1, and the progress bar on it.
    void (*Open)(int display) = nullptr;
    /// The meshed share of the region, 0 … 1.
    void (*Show_Progress)(double fraction) = nullptr;
    /// The elements of the area, drawn when its smoothing is done; waits for a key.
    void (*Show_Area)(const AREA& area) = nullptr;
    /// Removes the bar and the sheet.
    void (*Close)() = nullptr;
};

/// Installs the operations (every member may be null) and returns the ones they replace.
MESH_PROGRESS_OPS Set_Mesh_Progress_Ops(const MESH_PROGRESS_OPS& ops);

void Open_Mesh_Sheet(int display);
void Show_Mesh_Progress(double fraction);
/// Shows the area only while Net_Display is 1.
void Show_Net(const AREA& area);
void Close_Mesh_Sheet();

} // namespace mesh
