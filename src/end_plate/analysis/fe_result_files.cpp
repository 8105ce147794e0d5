/*
 * Moves the results of one plate solve between solver, memory and disk, and names and deletes the
 * files involved. For a solve in memory, Take_Plate_Results must come first because it sets
 * Has_Results and empties the smoothed lists. Smooth_FE_Solution then fills those lists, and
 * Find_FE_Result_Extremes reads what the model selects. For files, the mesh is read before the
 * binary records, since its counts give the size and offset of the blocks. A failed read hands
 * back empty lists instead of partial ones.
 */
#include "end_plate/analysis/fe_result_files.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "base/run_folder.h"
#include "exchange/line_readers.h"
#include "plate_fe/model/file_slots.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr const char* Mesh_Extension = ".net";
constexpr const char* Element_Extension = ".ele";
constexpr const char* Node_Extension = ".kne";
constexpr const char* Anchor_Extension = ".ane";
constexpr const char* Model_Extension = ".fin";
// Unlike the others, this one has no leading dot and extends the name itself: a base ending in
// "_03" gives "_03b.tmp".
constexpr const char* Scratch_Extension = "b.tmp";

/// Bounds of the mesh file's counts: the solver meshes at most 800 x 800 elements of 4 nodes, 301 anchors and
/// 40 load points on each of at most 100 line loads.
constexpr int Max_Mesh_Nodes = (FE_Fine_Max_Elements + 1) * (FE_Fine_Max_Elements + 1);
constexpr int Max_Mesh_Elements = FE_Fine_Max_Elements * FE_Fine_Max_Elements;
constexpr int Max_Nodes_per_Element = 10;
constexpr int Max_Mesh_Anchors = 301;
constexpr int Max_Mesh_Load_Nodes = 100 * 40;

// Start value of the extremes. It stays in the result when a list is empty, so a reader can tell
// "no items" from a real extreme.
constexpr double Huge = 1e100;

// Builds the number from the last byte down, so the little-endian file is read alike on a host of
// either byte order. For example, the bytes 00 00 00 00 00 00 F0 3F become 0x3FF0000000000000,
// which is 1.0.
double Decode_Double(const unsigned char* bytes)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | bytes[i];
    }
    return std::bit_cast<double>(bits);
}

// Sizes the arrays before any of them is read: Read_Points and Read_Element_Lists take the number
// of items to read from these sizes. Starting from a fresh FE_MESH also drops the extent of an
// earlier mesh, which could otherwise only grow.
void Reset_Mesh(FE_MESH& m, int nodes, int elements, int per_element, int anchors, int loads)
{
    m = FE_MESH{};
    m.Nodes_per_Element = per_element;
    m.Node_X.assign(std::size_t(nodes), 0.0);
    m.Node_Y.assign(std::size_t(nodes), 0.0);
    m.Element_Nodes.assign(std::size_t(elements) * std::size_t(per_element), 0);
    m.Anchor_X.assign(std::size_t(anchors), 0.0);
    m.Anchor_Y.assign(std::size_t(anchors), 0.0);
    m.Load_X.assign(std::size_t(loads), 0.0);
    m.Load_Y.assign(std::size_t(loads), 0.0);
}

/// The points after the keyword line; the extent of the mesh grows by them when one is given.
bool Read_Points(std::FILE* f, const char* keyword, std::vector<double>& x, std::vector<double>& y, FE_MESH* extent)
{
    if (Find_Line_Starting_with(f, keyword, 0) == 0) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        // fscanf takes "nan" and "inf": a point that is not finite would slip past every extreme and check.
        if (std::fscanf(f, "%lf %lf", &x[i], &y[i]) != 2 || !std::isfinite(x[i]) || !std::isfinite(y[i])) {
            return false;
        }
        // The anchor and load points are read with a null extent, so the extent comes from the
        // mesh nodes alone.
        if (extent != nullptr) {
            Extend_FE_Mesh(*extent, x[i], y[i]);
        }
    }
    return true;
}

// Needs the node arrays sized already, as node numbers are checked against Node_Count. They are
// 0-based: with 4 nodes, 0 to 3 pass and 4 fails the read, so later code can index the nodes with
// them directly.
bool Read_Element_Lists(std::FILE* f, FE_MESH& m)
{
    if (Find_Line_Starting_with(f, "#ELEMENTVERZEICHNIS", 0) == 0) {
        return false;
    }
    for (int& node : m.Element_Nodes) {
        if (std::fscanf(f, "%d", &node) != 1 || node < 0 || node >= m.Node_Count()) {
            return false;
        }
    }
    return true;
}

bool Read_Mesh_Body(std::FILE* f, FE_MESH& m)
{
    if (Find_Line_Starting_with(f, "#ANZAHL", 1) == 0) {
        return false;
    }
    int nodes = 0, elements = 0, per_element = 0, anchors = 0, loads = 0;
    double wx = 0.0, wy = 0.0;
    if (std::fscanf(f, "%d %d %d %d %d %lf %lf", &nodes, &elements, &per_element, &anchors, &loads, &wx, &wy) != 7 ||
        !std::isfinite(wx) || !std::isfinite(wy)) {
        return false;
    }
    // The counts come from a text file and size the arrays, so they are bounded before anything is
    // allocated. Zero is allowed for nodes, elements, anchors and loads, but an element must have
    // at least one node.
    const bool sound = nodes >= 0 && nodes <= Max_Mesh_Nodes && elements >= 0 && elements <= Max_Mesh_Elements &&
                       per_element >= 1 && per_element <= Max_Nodes_per_Element && anchors >= 0 &&
                       anchors <= Max_Mesh_Anchors && loads >= 0 && loads <= Max_Mesh_Load_Nodes;
    if (!sound) {
        return false;
    }
    Reset_Mesh(m, nodes, elements, per_element, anchors, loads);
    m.Width_X = wx;
    m.Width_Y = wy;
    // The sections are read in this order and the first failure ends the chain. The mesh may then
    // be half filled; Read_FE_Mesh empties it.
    return Read_Points(f, "#KOORDINATEN", m.Node_X, m.Node_Y, &m) && Read_Element_Lists(f, m) &&
           Read_Points(f, "#ANKERKNOTEN", m.Anchor_X, m.Anchor_Y, nullptr) &&
           Read_Points(f, "#LASTKNOTEN", m.Load_X, m.Load_Y, nullptr);
}

/// The three result files of a read, closed together.
struct RESULT_SLOTS
{
    // -1 means not opened. The destructor skips such slots, so a return after the first or second
    // open still closes exactly what was opened.
    int Element = -1, Node = -1, Anchor = -1;
    ~RESULT_SLOTS()
    {
        for (const int slot : {Element, Node, Anchor}) {
            if (slot >= 0) {
                Close_File_Slot(slot);
            }
        }
    }
};

/// Reads count records of `values` doubles of block n into `out`; false on a short read or a value that is not
/// finite.
bool Read_Block(int slot, int n, int count, int values, std::vector<double>& out)
{
    // Blocks have equal length, so block n starts after n whole ones. With 100 elements of 12
    // doubles a record is 96 bytes and a block 9600, so n = 2 starts at byte 19200. The product is
    // formed in 64 bits so that it can be compared with the 32-bit limit before the cast.
    const std::int64_t record = std::int64_t(values) * std::int64_t(sizeof(double));
    const std::int64_t offset = std::int64_t(n) * std::int64_t(count) * record;
    if (offset > std::numeric_limits<std::int32_t>::max() ||
        Seek_File_Slot(slot, std::int32_t(offset), SEEK_FROM_START) != offset) {
        return false;
    }
    const long bytes = long(std::int64_t(count) * record);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
    // A count of zero skips the read and succeeds with an empty list, as for a plate without
    // anchors.
    if (bytes > 0 && Read_File_Slot(slot, buffer.data(), bytes) != bytes) {
        return false;
    }
    out.resize(std::size_t(count) * std::size_t(values));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = Decode_Double(&buffer[i * sizeof(double)]);
        // A damaged record may decode to NaN, which compares false with every limit: never take it as a result.
        if (!std::isfinite(out[i])) {
            return false;
        }
    }
    return true;
}

// Sets just the compared field. Index keeps its default of -1, which Keep_Min and Keep_Max take as
// "nothing kept yet".
template <class RECORD>
RECORD Extreme_Start(double value, double RECORD::*field)
{
    RECORD r;
    r.*field = value;
    return r;
}

// Copies the whole record, so the other values and the index belong to the same place as the
// extreme. The comparison is strict: among equal values the earlier record stays.
template <class RECORD>
void Keep_Min(RECORD& kept, const RECORD& r, double RECORD::*field)
{
    if (kept.Index < 0 || r.*field < kept.*field) {
        kept = r;
    }
}

template <class RECORD>
void Keep_Max(RECORD& kept, const RECORD& r, double RECORD::*field)
{
    if (kept.Index < 0 || r.*field > kept.*field) {
        kept = r;
    }
}

// The sum and mean records carry B alone. The mean is the plain average over the items, not
// weighted by area: values 2 and 4 give sum 6 and mean 3. An empty list gives a mean of 0.
void Collect_Element_Extremes(const std::vector<FE_ELEMENT_DATA>& elements, FE_RESULT_EXTREMES& e)
{
    using R = FE_ELEMENT_DATA;
    e.Min_M = Extreme_Start(Huge, &R::M), e.Max_M = Extreme_Start(-Huge, &R::M);
    e.Min_Q = Extreme_Start(Huge, &R::Q), e.Max_Q = Extreme_Start(-Huge, &R::Q);
    e.Min_B = Extreme_Start(Huge, &R::B), e.Max_B = Extreme_Start(-Huge, &R::B);
    e.Min_W = Extreme_Start(Huge, &R::W), e.Max_W = Extreme_Start(-Huge, &R::W);
    e.Sum_B = R{};
    for (const R& r : elements) {
        Keep_Min(e.Min_M, r, &R::M), Keep_Max(e.Max_M, r, &R::M);
        Keep_Min(e.Min_Q, r, &R::Q), Keep_Max(e.Max_Q, r, &R::Q);
        Keep_Min(e.Min_B, r, &R::B), Keep_Max(e.Max_B, r, &R::B);
        Keep_Min(e.Min_W, r, &R::W), Keep_Max(e.Max_W, r, &R::W);
        e.Sum_B.B += r.B;
    }
    e.Mean_B = R{};
    e.Mean_B.B = elements.empty() ? 0.0 : e.Sum_B.B / double(elements.size());
}

void Collect_Node_Extremes(const std::vector<FE_NODE_DATA>& nodes, FE_RESULT_EXTREMES& e)
{
    using R = FE_NODE_DATA;
    e.Node_Min_B = Extreme_Start(Huge, &R::B), e.Node_Max_B = Extreme_Start(-Huge, &R::B);
    e.Node_Min_W = Extreme_Start(Huge, &R::W), e.Node_Max_W = Extreme_Start(-Huge, &R::W);
    e.Node_Sum_B = R{};
    for (const R& r : nodes) {
        Keep_Min(e.Node_Min_B, r, &R::B), Keep_Max(e.Node_Max_B, r, &R::B);
        Keep_Min(e.Node_Min_W, r, &R::W), Keep_Max(e.Node_Max_W, r, &R::W);
        e.Node_Sum_B.B += r.B;
    }
    e.Node_Mean_B = R{};
    e.Node_Mean_B.B = nodes.empty() ? 0.0 : e.Node_Sum_B.B / double(nodes.size());
}

void Collect_Anchor_Extremes(const std::vector<FE_ANCHOR_DATA>& anchors, FE_RESULT_EXTREMES& e)
{
    using R = FE_ANCHOR_DATA;
    e.Min_Force = Extreme_Start(Huge, &R::Force), e.Max_Force = Extreme_Start(-Huge, &R::Force);
    e.Min_Displacement = Extreme_Start(Huge, &R::Displacement);
    e.Max_Displacement = Extreme_Start(-Huge, &R::Displacement);
    e.Sum_Force = R{};
    for (const R& r : anchors) {
        Keep_Min(e.Min_Force, r, &R::Force), Keep_Max(e.Max_Force, r, &R::Force);
        Keep_Min(e.Min_Displacement, r, &R::Displacement), Keep_Max(e.Max_Displacement, r, &R::Displacement);
        e.Sum_Force.Force += r.Force;
    }
    e.Mean_Force = R{};
    e.Mean_Force.Force = anchors.empty() ? 0.0 : e.Sum_Force.Force / double(anchors.size());
}

// Combinations are counted from 0 in the code and from 1 in the messages, so n = 0 is reported as
// 1. The code is passed through so that a caller can report and return in one statement.
int Fail_Read(int code, const char* text, int n)
{
    Report_Error(0, text, n + 1);
    return code;
}

/// Reads block n of a result file into records of `values` doubles each.
template <class RECORD>
bool Read_Records(int slot, int n, int count, int values, RECORD (*from_values)(int, const double*),
                  std::vector<RECORD>& records)
{
    // The block arrives as one flat list in which record i starts at i * values: with 12 values,
    // record 3 starts at v[36]. On failure the caller's records are left untouched.
    std::vector<double> v;
    if (!Read_Block(slot, n, count, values, v)) {
        return false;
    }
    records.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        records[std::size_t(i)] = from_values(i, &v[std::size_t(i) * std::size_t(values)]);
    }
    return true;
}

// Stops at the first file that cannot be opened. Slots opened before it stay in the struct, whose
// destructor closes them.
bool Open_Results(RESULT_SLOTS& slots, const std::string& base, int n)
{
    slots.Element = Open_File_Slot(base + Element_Extension, FILE_SLOT_READ);
    if (slots.Element < 0) {
        Fail_Read(FE_READ_UNOPENABLE, "Keine Elementergebnisse aus FEM-Berechnung für Lastkombination %d", n);
        return false;
    }
    slots.Node = Open_File_Slot(base + Node_Extension, FILE_SLOT_READ);
    if (slots.Node < 0) {
        Fail_Read(FE_READ_UNOPENABLE, "Keine Knotenergebnisse aus FEM-Berechnung für Lastkombination %d", n);
        return false;
    }
    slots.Anchor = Open_File_Slot(base + Anchor_Extension, FILE_SLOT_READ);
    if (slots.Anchor < 0) {
        Fail_Read(FE_READ_UNOPENABLE, "Keine Ankerergebnisse aus FEM-Berechnung für Lastkombination %d", n);
        return false;
    }
    return true;
}

// Needs r.Mesh filled, as its counts set the block sizes. Lists read before a failure remain in r;
// Read_FE_Results clears them.
int Read_Result_Blocks(const std::string& base, int n, FE_PLATE_RESULTS& r)
{
    RESULT_SLOTS slots;
    if (!Open_Results(slots, base, n)) {
        return FE_READ_UNOPENABLE;
    }
    const FE_MESH& m = r.Mesh;
    if (!Read_Records(slots.Element, n, m.Element_Count(), FE_ELEMENT_FILE_VALUES, Element_from_File_Values,
                      r.Elements)) {
        return Fail_Read(FE_READ_ELEMENTS_SHORT,
                         "beim Lesen der Elementergebnisse aus FEM-Berechnung für Lastkombination %d", n);
    }
    if (!Read_Records(slots.Node, n, m.Node_Count(), FE_NODE_FILE_VALUES, Node_from_File_Values, r.Nodes)) {
        return Fail_Read(FE_READ_NODES_SHORT,
                         "beim Lesen der Knotenergbenisse aus FEM-Berechnung für Lastkombination %d", n);
    }
    if (!Read_Records(slots.Anchor, n, m.Anchor_Count(), FE_ANCHOR_FILE_VALUES, Anchor_from_File_Values, r.Anchors)) {
        return Fail_Read(FE_READ_ANCHORS_SHORT,
                         "beim Lesen der Ankerergebnisse aus FEM-Berechnung für Lastkombination %d", n);
    }
    return FE_READ_OK;
}

} // namespace

void Take_Plate_Results(FE_SOLUTION& s, FE_PLATE_RESULTS&& results)
{
    // The mesh is moved first because the record counts are checked against it below, and it is
    // kept even when the attempt has no results. The solution's Code must be set before the call,
    // since it decides whether results are expected.
    s.Mesh = std::move(results.Mesh);
    s.Has_Results = FE_Writes_Results(s.Code) && results.Elements.size() == std::size_t(s.Mesh.Element_Count()) &&
                    results.Nodes.size() == std::size_t(s.Mesh.Node_Count());
    if (!s.Has_Results) {
        // An attempt without results leaves none of an earlier attempt's.
        s.Raw_Elements.clear(), s.Smoothed_Elements.clear();
        s.Raw_Nodes.clear(), s.Smoothed_Nodes.clear();
        s.Anchors.clear();
        return;
    }
    s.Raw_Elements = std::move(results.Elements);
    s.Raw_Nodes = std::move(results.Nodes);
    s.Anchors = std::move(results.Anchors);
    // Smoothed records of an earlier attempt would not match the new raw ones. Until
    // Smooth_FE_Solution runs, a model that smooths gets empty lists from Elements() and Nodes().
    s.Smoothed_Elements.clear(), s.Smoothed_Nodes.clear();
}

// Elements and nodes are switched separately. Where smoothing is off the raw records are copied,
// so the smoothed lists can be read whatever the model asks.
void Smooth_FE_Solution(FE_SOLUTION& s)
{
    if (!s.Has_Results) {
        return;
    }
    if (s.Model.Element_Smoothing != 0) {
        Smooth_FE_Element_Data(s.Model, s.Raw_Elements, s.Smoothed_Elements);
    } else {
        s.Smoothed_Elements = s.Raw_Elements;
    }
    if (s.Model.Node_Smoothing != 0) {
        Smooth_FE_Node_Data(s.Model, s.Mesh, s.Raw_Nodes, s.Smoothed_Nodes);
    } else {
        s.Smoothed_Nodes = s.Raw_Nodes;
    }
}

// Call it after Smooth_FE_Solution when the model smooths elements. The node extremes come from
// the raw records whatever the node smoothing is.
FE_RESULT_EXTREMES Find_FE_Result_Extremes(const FE_SOLUTION& s)
{
    FE_RESULT_EXTREMES e;
    Collect_Element_Extremes(s.Elements(), e);
    Collect_Node_Extremes(s.Raw_Nodes, e);
    Collect_Anchor_Extremes(s.Anchors, e);
    return e;
}

int Read_FE_Mesh(const std::string& base, FE_MESH& mesh)
{
    std::FILE* f = std::fopen((base + Mesh_Extension).c_str(), "r");
    if (f == nullptr) {
        Report_Error(0, "Keine Netzinformation der FEM-Berechnung lesbar");
        mesh = FE_MESH{};
        return 1;
    }
    const bool read = Read_Mesh_Body(f, mesh);
    // Closed before the outcome is looked at, so both paths release the file.
    std::fclose(f);
    if (!read) {
        mesh = FE_MESH{};
        return 1;
    }
    return 0;
}

int Read_FE_Results(const std::string& base, int n, FE_PLATE_RESULTS& results)
{
    // Cleared first, so a negative n or an unreadable mesh returns without records of an earlier
    // read. Both cases give the same code as a result file that cannot be opened.
    results = FE_PLATE_RESULTS{};
    if (n < 0 || Read_FE_Mesh(base, results.Mesh) != 0) {
        return FE_READ_UNOPENABLE;
    }
    const int code = Read_Result_Blocks(base, n, results);
    if (code != FE_READ_OK) {
        // The mesh stays, as it was read completely; the record lists are dropped together so that
        // no mixed set is left.
        results.Elements.clear(), results.Nodes.clear(), results.Anchors.clear();
    }
    return code;
}

// Two digits are a minimum width: 3 gives "_03", 123 gives "_123" and -1 an empty text. The
// longest int still fits the buffer.
std::string FE_File_Suffix(int file_number)
{
    if (file_number < 0) {
        return {};
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%2.2d", file_number);
    return suffix;
}

std::string FE_Working_Base(int file_number)
{
    const std::string& run_folder = Get_Run_Folder();
    if (run_folder.empty()) {
        return std::string(Get_Base_Path()) + FE_File_Suffix(file_number);
    }
    // Keeps just the file name of the base path, after the last separator of either kind. With the
    // folder "run/", the path "jobs/plate" and number 2 the base is "run/plate_02". No separator
    // is added, so the folder's text must end with one.
    const std::string key = Get_Base_Path();
    const std::size_t slash = key.find_last_of("/\\");
    return run_folder + (slash == std::string::npos ? key : key.substr(slash + 1)) + FE_File_Suffix(file_number);
}

// The base is worked out anew from the current run folder and base path, so both must still be
// those under which the files were written.
void Delete_FE_Files(int file_number)
{
    Delete_FE_Files_at(FE_Working_Base(file_number));
}

void Delete_FE_Files_at(const std::string& base)
{
    for (const char* extension :
         {Model_Extension, Mesh_Extension, Element_Extension, Node_Extension, Anchor_Extension, Scratch_Extension}) {
        // The result is ignored: a solve need not have left every file, and a missing one does not
        // stop the loop.
        std::remove((base + extension).c_str());
    }
}

// A null record counts as valid, and the limit itself is included: a weight of 1e-10 gives 1,
// 5e-11 gives 0. Copy_Elements turns a 0 into No_Plate and the not-checked flag.
int Is_FE_Element_Valid(const FE_ELEMENT_DATA* record)
{
    return record == nullptr || record->Area_Weight >= FE_Material_Weight_Limit ? 1 : 0;
}

// The same rule for a node, judged by Weight; Copy_Nodes relies on it to mark nodes without plate.
int Is_FE_Node_Valid(const FE_NODE_DATA* record)
{
    return record == nullptr || record->Weight >= FE_Material_Weight_Limit ? 1 : 0;
}
