// The mesh generator's driver: attempts, the steps of one attempt, and the mesh file.

#include "sections/mesh/mesh_generator.h"

#include "base/file_copy.h"
#include "host/sheets/message_box.h"
#include "sections/mesh/front.h"
#include "sections/mesh/mesh_progress.h"
#include "sections/mesh/mesh_smoothing.h"
#include "sections/mesh/region_reader.h"
#include "sections/mesh/size_field.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace mesh {

namespace {

// Closes the file on every return path. The result of fclose is lost here, so Write_Net, which
// needs it, takes the file out of the handle and closes it itself.
struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

// Clears the failure flag and the sums of the attempt before; the tables and lists are emptied
// separately by Free_Net.
void Reset_Attempt(double factor, int display)
{
    Net_Display = display;
    Net_Fatal = 0;
    Net_Node_Counter = 1;
    Net_Element_Counter = 1;
    Net_Size_Factor = std::max(factor, Min_Net_Size_Factor);
    Net_Meshed_Area = 0.0;
    Net_Total_Area = 0.0;
    Net_Trace_Level = 0;
}

int Read_Region(const char* path)
{
    FILE_HANDLE file(std::fopen(path, "rb"));
    if (file == nullptr) {
        // The literal is split after \xF6 because the letters f that follow are hexadecimal digits
        // and would be read as part of the escape.
        std::printf("Dateier\xF6"
                    "ffnungsfehler: %s\n",
                    path); // Windows-1252, as every reader message
        return Region_Damaged;
    }
    return Read_Net_Region(file.get());
}

// Works in three passes over the whole region. Init_Line_Size_Vector overwrites all samples, so it
// must be done for every line before the last pass; inside that pass it would wipe what an earlier
// area left in a shared line.
void Prepare_Size_Fields()
{
    Net_Total_Area = 0.0;
    for (AREA& area : Net_Areas) {
        Calc_Area_Polygons(area);
        Init_Size_Grid(area);
        Mark_Area_Use(area);
        Net_Total_Area += area.net_area;
        // The negated comparison also rejects a NaN area. The flag does not stop this function,
        // but it keeps the lines from being discretised and the areas from being meshed.
        if (!(area.net_area > 0.0)) {
            Net_Fatal = 1; // an outer contour run clockwise, or holes larger than it: the front would run outward
        }
    }
    for (LINE& line : Net_Lines) {
        Init_Line_Size_Vector(line);
    }
    for (AREA& area : Net_Areas) {
        Imprint_Line_Sizes(area);
        Imprint_Thickness(area);
        Imprint_Vertex_Line_Distances(area);
        Imprint_Vertex_Distances(area);
        Grade_Size_Grid(area);
        Update_Line_Size_Vectors(area);
    }
}

// Points come before lines, because Discretise_Net_Line copies the node and number of both end
// points into the line's list. Lines that meet at a point thus share its node.
void Discretise_Boundaries()
{
    for (POINT& point : Net_Points) {
        if (point.use_count != 0) {
            NODE* node = New_Net_Node();
            node->number = Net_Node_Counter++;
            node->x = point.x;
            node->y = point.y;
            node->point = &point;
            point.node = node;
            point.node_number = node->number;
        }
    }
    for (LINE& line : Net_Lines) {
        if (line.use_count != 0 && Net_Fatal == 0) {
            Discretise_Net_Line(line);
        }
    }
}

// Net_Fatal is the only failure signal, so it is tested before each step that relies on the one
// before. Smoothing starts only once the fans are known to close.
void Mesh_Area(AREA& area)
{
    area.first_node = -1;
    area.first_element = -1;
    Init_Search_Grid_for_Area(area);
    Build_Front(area);
    Advance_Front();
    if (Net_Fatal != 0) {
        return;
    }
    Check_Net(area);
    if (Net_Fatal != 0) {
        return;
    }
    Smooth_Net(area);
    // Comes after smoothing, because moved nodes can turn an element over; the areas are computed
    // from the final coordinates.
    Check_Net_Elements(area, Net_Current.front_area);
}

void Show_Failure()
{
    Init_Message();
    Set_Message_Title("Fataler Fehler");
    Fill_Message("Fataler Fehler bei der Netzgenerierung!");
    Fill_Message("Das Netz kann nicht erzeugt werden!");
    Draw_Message();
}

} // namespace

int Mesh_Net_Region()
{
    Prepare_Size_Fields();
    Discretise_Boundaries();
    Net_Front.clear();
    for (AREA& area : Net_Areas) {
        if (Net_Fatal != 0) {
            break;
        }
        Mesh_Area(area);
        Net_Front.clear();
    }
    // Runs after a failed attempt too. The first call already empties the size vectors of all
    // lines; the others are needed for the grids of their areas.
    for (AREA& area : Net_Areas) {
        Free_Size_Fields(&area);
    }
    return Net_Fatal == 0 ? 1 : 0;
}

// Closes the gaps left by removed records: if the second of three nodes is removed, the third
// becomes 2. Only the records themselves change; the numbers copied into points and line node
// lists stay as they were.
void Renumber_Net()
{
    int number = 0;
    for (const auto& node : Net_Nodes) {
        if (!node->removed) {
            node->number = ++number;
        }
    }
    number = 0;
    for (const auto& element : Net_Elements) {
        if (!element->removed) {
            element->number = ++number;
        }
    }
}

// Must follow Renumber_Net, since elements are written with the current numbers of their nodes.
// The text goes to a second file first, so a failed write leaves the one at path untouched.
int Write_Net(const char* path)
{
    const std::string written = Create_File_Beside(path);
    if (written.empty()) {
        return 0;
    }
    FILE_HANDLE file(std::fopen(written.c_str(), "wb"));
    if (file == nullptr) {
        std::remove(written.c_str());
        return 0;
    }
    std::fprintf(file.get(), "NODES %d\n", Net_Node_Count);
    for (const auto& n : Net_Nodes) {
        if (!n->removed) {
            std::fprintf(file.get(), "%d %f %f\n", n->number, n->x, n->y);
        }
    }
    std::fprintf(file.get(), "\nELEMENTS %d\n", Net_Element_Count);
    for (const auto& e : Net_Elements) {
        if (!e->removed) {
            std::fprintf(file.get(), "%d   %d %d %d   %d\n", e->number, e->node[0]->number, e->node[1]->number,
                         e->node[2]->number, e->area->number);
        }
    }
    const bool ok = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
    // fclose stands first in the condition so that the file is closed even when ok is false;
    // release keeps the handle from closing it again.
    if (std::fclose(file.release()) != 0 || !ok) {
        std::remove(written.c_str());
        return 0;
    }
    return Replace_File_by_Written(written.c_str(), path);
}

// Reads the region anew for each attempt, because Free_Net has emptied the tables. Only a failed
// meshing is repeated: an unreadable region or a failed write returns at once, without the message
// box.
int Generate_Net(const char* path, double size_factor, int display)
{
    double factor = size_factor;
    for (int attempt = 1; attempt <= Net_Attempts; ++attempt) {
        Reset_Attempt(factor, display);
        Free_Net();
        const int read = Read_Region(path);
        if (read != Region_Read_Ok) {
            Free_Net();
            return Net_Failed; // a damaged region fails alike on every attempt
        }
        Open_Mesh_Sheet(display);
        const int meshed = Mesh_Net_Region();
        int result = Net_Failed;
        if (meshed != 0) {
            Renumber_Net();
            result = Write_Net(path) != 0 ? Net_Written : Net_Failed;
        }
        Free_Net();
        Close_Mesh_Sheet();
        if (meshed != 0) {
            return result;
        }
        if (attempt == Net_Attempts) {
            Show_Failure();
            return Net_Failed;
        }
        // Starts from the limited factor that the attempt used, not from the argument: 1.0 is
        // followed by 0.98 and then 0.9604.
        factor = Net_Size_Factor * Net_Retry_Factor;
    }
    return Net_Failed;
}

} // namespace mesh
