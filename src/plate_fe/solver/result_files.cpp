// The mesh file, the binary result records of a combination and the scratch copy of the
// assembled matrix. Records are little-endian IEEE doubles, written through buffered streams.

#include "plate_fe/solver/fe_run.h"
#include "plate_fe/solver/process_store.h"

#include "base/number_text.h"
#include "base/parallel_loop.h"

#include <span>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* ELEMENT_SUFFIX = ".ele";
constexpr const char* NODE_SUFFIX = ".kne";
constexpr const char* ANCHOR_SUFFIX = ".ane";
constexpr const char* MESH_SUFFIX = ".net";
constexpr const char* SCRATCH_SUFFIX = "b.tmp";

/// Owns a C stream; closing reports whether everything reached the file.
class STREAM
{
  public:
    STREAM(const std::string& name, const char* mode) : file_(std::fopen(name.c_str(), mode)) {}
    ~STREAM()
    {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    STREAM(const STREAM&) = delete;
    STREAM& operator=(const STREAM&) = delete;
    std::FILE* Get() const { return file_; }
    bool Close()
    {
        std::FILE* const file = std::exchange(file_, nullptr);
        if (file == nullptr) {
            return false;
        }
        const bool clean = std::ferror(file) == 0;
        return std::fclose(file) == 0 && clean;
    }

  private:
    std::FILE* file_;
};

bool Write_Doubles(std::FILE* file, std::span<const double> values)
{
    if (values.empty()) {
        return true;
    }
    return std::fwrite(values.data(), sizeof(double), values.size(), file) == values.size();
}

bool Append_Records(const std::string& name, const std::vector<double>& values)
{
    STREAM file(name, "ab");
    if (file.Get() == nullptr) {
        return false;
    }
    const bool written = Write_Doubles(file.Get(), values);
    return file.Close() && written;
}

} // namespace

ELEMENT_RESULT Eval_Element_Result(const CORNER_RESULTANTS& corners)
{
    ELEMENT_RESULT r;
    for (const PLATE_RESULTANTS& c : corners) {
        r.Mean.M_x += 0.25 * c.M_x;
        r.Mean.M_y += 0.25 * c.M_y;
        r.Mean.M_xy += 0.25 * c.M_xy;
        r.Mean.Q_x += 0.25 * c.Q_x;
        r.Mean.Q_y += 0.25 * c.Q_y;
    }
    const PLATE_RESULTANTS& m = r.Mean;
    r.Principal_Moment =
        0.5 * (std::sqrt(4.0 * m.M_xy * m.M_xy + (m.M_x - m.M_y) * (m.M_x - m.M_y)) + std::fabs(m.M_x + m.M_y));
    r.Shear = std::hypot(m.Q_x, m.Q_y);
    return r;
}

namespace {

std::vector<FE_ELEMENT_DATA> Element_Records(const FE_RUN& run)
{
    const NODAL_RESULTS& r = run.Results;
    std::vector<FE_ELEMENT_DATA> out;
    out.reserve(std::size_t(run.Mesh.Element_Count));
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        double x = 0, y = 0, w = 0;
        CORNER_RESULTANTS corners{};
        for (int k = 0; k < 4; ++k) {
            const int n = run.Mesh.Elements[e][k];
            x += 0.25 * run.Mesh.X[n];
            y += 0.25 * run.Mesh.Y[n];
            w += 0.25 * run.Deflection[n];
            corners[k] = {r.M_x[n], r.M_y[n], r.M_xy[n], r.Q_x[n], r.Q_y[n]};
        }
        const ELEMENT_RESULT result = Eval_Element_Result(corners);
        const PLATE_RESULTANTS& m = result.Mean;
        const double fraction = run.Mesh.Element_Fraction[e];
        const double b = run.Bedding[e];
        const double sigma = w > 0.0 && b > 0.0 && fraction > 0.0 ? w * b * fraction : 0.0;
        out.push_back(
            {e, x, y, result.Principal_Moment, m.M_x, m.M_y, m.M_xy, result.Shear, m.Q_x, m.Q_y, sigma, w, fraction});
    }
    return out;
}

std::vector<FE_NODE_DATA> Node_Records(const FE_RUN& run)
{
    const NODAL_RESULTS& r = run.Results;
    std::vector<FE_NODE_DATA> out;
    out.reserve(std::size_t(run.Mesh.Node_Count));
    for (int n = 0; n < run.Mesh.Node_Count; ++n) {
        const PLASTIC_NODE_STATE p = run.Plastic_Plate ? run.Plastic[n] : PLASTIC_NODE_STATE{};
        out.push_back({n, r.M_x[n], r.M_y[n], r.M_xy[n], r.Q_x[n], r.Q_y[n], run.Pressure[n], run.Deflection[n],
                       run.Load_Intensity[n], run.Mesh.Node_Fraction[n], p.Edge_Strain, p.Shear_Utilisation,
                       p.Plastic_Depth});
    }
    return out;
}

std::vector<FE_ANCHOR_DATA> Anchor_Records(const FE_RUN& run)
{
    std::vector<FE_ANCHOR_DATA> out;
    out.reserve(run.Anchors.size());
    for (const ANCHOR& a : run.Anchors) {
        out.push_back({int(out.size()), a.Force, a.Deflection});
    }
    return out;
}

template <class RECORD>
bool Append_File_Records(const std::string& name, const std::vector<RECORD>& records, int values_per_record)
{
    std::vector<double> values;
    values.reserve(records.size() * std::size_t(values_per_record));
    for (const RECORD& r : records) {
        Append_File_Values(r, values);
    }
    return Append_Records(name, values);
}

/// Places in the mesh file, cm, with three decimals (0.001 cm = 0.01 mm), each in a field of ten characters; the
/// node numbers of an element in fields of eight.
constexpr int MESH_COORDINATE_DECIMALS = 3;
constexpr int MESH_COORDINATE_WIDTH = 10;
constexpr int MESH_NODE_NUMBER_WIDTH = 8;

/// The text of a coordinate in the mesh file, as printf's "%.3f" prints it, at a fraction of printf's cost (a mesh
/// of 6,000 nodes is written and recorded once a run, and a load search makes a dozen runs).
std::string_view Coordinate_Text(std::span<char, FIXED_TEXT_ROOM> room, double value)
{
    return Fixed_Text(room, value, MESH_COORDINATE_DECIMALS);
}

/// A coordinate as the mesh file keeps it (written with three decimals, read back as its reader reads it). The mesh
/// record holds these, so that it equals its export to the bit and the results drawn from it (the nodes' places and
/// the node smoothing over them) are those of a mesh read from the file. std::from_chars rounds correctly, as
/// strtod does.
double As_in_Mesh_File(double value)
{
    std::array<char, FIXED_TEXT_ROOM> room;
    const std::string_view text = Coordinate_Text(room, value);
    double read = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
}

/// One line of the mesh file with two coordinates, as "%10.3f%10.3f\n" prints it.
void Append_Point_Line(std::string& out, double x, double y)
{
    std::array<char, FIXED_TEXT_ROOM> room;
    Append_Right_Aligned(out, Coordinate_Text(room, x), MESH_COORDINATE_WIDTH);
    Append_Right_Aligned(out, Coordinate_Text(room, y), MESH_COORDINATE_WIDTH);
    out += '\n';
}

/// One line of the mesh file with the node numbers of an element, as "%8d%8d%8d%8d\n" prints it.
void Append_Element_Line(std::string& out, std::span<const int, ELEMENT_NODES> nodes)
{
    for (const int node : nodes) {
        Append_Integer(out, node, MESH_NODE_NUMBER_WIDTH);
    }
    out += '\n';
}

void Add_Point(std::vector<double>& xs, std::vector<double>& ys, double x, double y)
{
    xs.push_back(As_in_Mesh_File(x));
    ys.push_back(As_in_Mesh_File(y));
}

} // namespace

bool Prepare_Result_Files(FE_RUN& run)
{
    const bool fresh = run.Combination == 1 || run.Model.Kind == MODEL_END_PLATE;
    for (const char* suffix : {ELEMENT_SUFFIX, NODE_SUFFIX, ANCHOR_SUFFIX}) {
        const std::string name = run.Base + suffix;
        if (fresh) {
            std::remove(name.c_str());
        }
        STREAM file(name, fresh ? "wb" : "ab");
        if (!file.Close()) {
            return false;
        }
    }
    return true;
}

void Record_Mesh(FE_RUN& run)
{
    const PLATE_MESH& m = run.Mesh;
    FE_MESH& out = run.Found.Mesh;
    out = FE_MESH{};
    out.Nodes_per_Element = ELEMENT_NODES;
    for (int n = 0; n < m.Node_Count; ++n) {
        Add_Point(out.Node_X, out.Node_Y, m.X[n], m.Y[n]);
        Extend_FE_Mesh(out, out.Node_X.back(), out.Node_Y.back());
    }
    out.Element_Nodes.reserve(m.Elements.size() * ELEMENT_NODES);
    for (const auto& e : m.Elements) {
        out.Element_Nodes.insert(out.Element_Nodes.end(), e.begin(), e.end());
    }
    for (const ANCHOR& a : run.Anchors) {
        Add_Point(out.Anchor_X, out.Anchor_Y, a.Input.X, a.Input.Y);
    }
    for (const LOAD_POINT& p : run.Load_Points) {
        Add_Point(out.Load_X, out.Load_Y, p.X, p.Y);
    }
    out.Width_X = m.Dx, out.Width_Y = m.Dy;
}

bool Write_Mesh_File(const FE_RUN& run)
{
    STREAM file(run.Base + MESH_SUFFIX, "w");
    std::FILE* f = file.Get();
    if (f == nullptr) {
        return false;
    }
    const FE_MESH& m = run.Found.Mesh;
    std::fputs("#ANZAHL: Koordinaten, Elemente, Knoten pro Element, Anker, Lastknoten, Elementbreite in x-/y-Ri\n", f);
    std::fprintf(f, "%d %d %d %d %d %.17g %.17g\n", m.Node_Count(), m.Element_Count(), m.Nodes_per_Element,
                 m.Anchor_Count(), m.Load_Node_Count(), m.Width_X, m.Width_Y);
    // The tables are formed in memory and written at once.
    constexpr std::size_t POINT_LINE = 2 * MESH_COORDINATE_WIDTH + 1;
    constexpr std::size_t ELEMENT_LINE = ELEMENT_NODES * MESH_NODE_NUMBER_WIDTH + 1;
    std::string text = "#KOORDINATEN der Knoten\n";
    text.reserve(POINT_LINE * std::size_t(m.Node_Count() + m.Anchor_Count() + m.Load_Node_Count()) +
                 ELEMENT_LINE * std::size_t(m.Element_Count()) + 1024);
    for (int n = 0; n < m.Node_Count(); ++n) {
        Append_Point_Line(text, m.Node_X[n], m.Node_Y[n]);
    }
    text += "#ELEMENTVERZEICHNIS mit zugeh. Knotennummern\n";
    for (std::size_t i = 0; i + ELEMENT_NODES <= m.Element_Nodes.size(); i += ELEMENT_NODES) {
        Append_Element_Line(text, std::span<const int, ELEMENT_NODES>(m.Element_Nodes.data() + i, ELEMENT_NODES));
    }
    text += "#ANKERKNOTEN: Koordinaten\n";
    for (int i = 0; i < m.Anchor_Count(); ++i) {
        Append_Point_Line(text, m.Anchor_X[i], m.Anchor_Y[i]);
    }
    text += "#LASTKNOTEN: Koordinaten\n";
    for (int i = 0; i < m.Load_Node_Count(); ++i) {
        Append_Point_Line(text, m.Load_X[i], m.Load_Y[i]);
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return file.Close() && written;
}

void Record_Results(FE_RUN& run)
{
    run.Found.Elements = Element_Records(run);
    run.Found.Nodes = Node_Records(run);
    run.Found.Anchors = Anchor_Records(run);
}

bool Write_Result_Records(const FE_RUN& run)
{
    return Append_File_Records(run.Base + ANCHOR_SUFFIX, run.Found.Anchors, FE_ANCHOR_FILE_VALUES) &&
           Append_File_Records(run.Base + ELEMENT_SUFFIX, run.Found.Elements, FE_ELEMENT_FILE_VALUES) &&
           Append_File_Records(run.Base + NODE_SUFFIX, run.Found.Nodes, FE_NODE_FILE_VALUES);
}

namespace {

/// Values read back from the scratch file at a time.
constexpr std::size_t SCRATCH_BLOCK = 1 << 16;

/// From this many equations on the columns of the kept matrix are kept and put back on several threads.
constexpr std::size_t MIN_PARALLEL_COLUMNS = 4096;

bool Kept(double value)
{
    return value != 0.0 || std::signbit(value); // a restore clears to +0
}

} // namespace

bool Keep_Assembled_Matrix(FE_RUN& run)
{
    if (run.Sparse_Road) {
        return true; // assembled into the store
    }
    MATRIX_STORE& store = run.Store;
    const SKYLINE_MATRIX& m = run.Matrix;
    const std::size_t n = std::size_t(m.Equation_Count);
    const auto column = [&](std::size_t j) { return m.Values.data() + m.Diagonal_Address[j]; };
    // Each column's entries are counted, then copied, on several threads: the store is that of one pass to the bit.
    std::vector<std::int64_t> counts(n, 0);
    Run_Parallel_Loop(n, MIN_PARALLEL_COLUMNS, [&](std::size_t j) {
        const double* values = column(j);
        counts[j] = std::count_if(values, values + m.Height(int(j)) + 1, Kept);
    });
    store.Column_Start.assign(n + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        store.Column_Start[j + 1] = store.Column_Start[j] + counts[j];
    }
    store.Row_Offset.assign(std::size_t(store.Column_Start[n]), 0);
    store.Values.assign(std::size_t(store.Column_Start[n]), 0.0);
    Run_Parallel_Loop(n, MIN_PARALLEL_COLUMNS, [&](std::size_t j) {
        const double* values = column(j);
        std::size_t at = std::size_t(store.Column_Start[j]);
        for (int k = 0; k <= m.Height(int(j)); ++k) {
            if (Kept(values[k])) {
                store.Row_Offset[at] = k;
                store.Values[at++] = values[k];
            }
        }
    });
    if (store.Scratch == nullptr) {
        return true;
    }
    std::rewind(store.Scratch);
    const bool written = Write_Doubles(store.Scratch, store.Values) && std::fflush(store.Scratch) == 0;
    store.Values = {};
    return written;
}

void Assemble_Run_Element_Matrix(FE_RUN& run, int element, std::span<const double> row_packed,
                                 std::span<const int> equations)
{
    if (run.Sparse_Road) {
        Assemble_Sparse_Element_Matrix(run.Store.Values, row_packed, Sparse_Element_Places(run, element));
    } else {
        Assemble_Element_Matrix(run.Matrix, row_packed, equations);
    }
}

std::span<const int> Sparse_Element_Places(const FE_RUN& run, int element)
{
    return std::span<const int>(*run.Store.Element_Places).subspan(std::size_t(element) * PACKED_12, PACKED_12);
}

namespace {

/// What the sparse layout of a run depends on: its elements and the equations of their nodes' freedoms.
struct SPARSE_LAYOUT_KEY
{
    std::vector<std::array<int, 4>> Elements;
    std::vector<int> Dof_Equation;
    int Equation_Count = 0;
    bool operator==(const SPARSE_LAYOUT_KEY&) const = default;
};

struct SPARSE_LAYOUT
{
    SPARSE_PATTERN Pattern;
    std::vector<int> Element_Places;
};

std::shared_ptr<const SPARSE_LAYOUT> Lay_Out_Sparse_Layout(const FE_RUN& run)
{
    auto layout = std::make_shared<SPARSE_LAYOUT>();
    std::vector<std::array<int, 12>> lists;
    std::array<int, 12> equations{};
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        if (Make_Element_Equation_List(run, e, equations)) {
            lists.push_back(equations);
        }
    }
    layout->Pattern = Lay_Out_Sparse_Pattern(run.Equation_Count, lists);
    // Every element's, complete or not: a plastic correction is added on the equations its element has.
    std::vector<int>& places = layout->Element_Places;
    places.assign(std::size_t(run.Mesh.Element_Count) * PACKED_12, NO_SPARSE_PLACE);
    for (int e = 0; e < run.Mesh.Element_Count; ++e) {
        Make_Element_Equation_List(run, e, equations);
        Find_Sparse_Places(layout->Pattern, equations,
                           std::span<int>(places).subspan(std::size_t(e) * PACKED_12, PACKED_12));
    }
    return layout;
}

} // namespace

void Lay_Out_Sparse_Store(FE_RUN& run)
{
    // The combinations of a joint and the trials of a load search run on one mesh, on several threads and one after
    // another. Only meshes of DEFAULT_SPARSE_CHOLESKY_EQUATIONS and more take this road, so its halved meshes mostly
    // take the band's: two layouts are kept (on a mesh of 200 x 200 elements 21 MB each: 1,686,006 entries, 3.12
    // million places).
    constexpr std::size_t Kept_Layouts = 2;
    static PROCESS_STORE<SPARSE_LAYOUT_KEY, SPARSE_LAYOUT> layouts(Kept_Layouts);
    const SPARSE_LAYOUT_KEY key{run.Mesh.Elements, run.Dof_Equation, run.Equation_Count};
    const std::shared_ptr<const SPARSE_LAYOUT> layout =
        Find_or_Make(layouts, key, [&] { return Lay_Out_Sparse_Layout(run); });
    static_cast<SPARSE_PATTERN&>(run.Store) = layout->Pattern;
    run.Store.Element_Places = std::shared_ptr<const std::vector<int>>(layout, &layout->Element_Places);
}

namespace {

/// Clears the first `cleared` words of the matrix and puts the kept entries back, each column's at column_start(j)
/// onward (the diagonal first, then upward). From memory, the columns (whose places do not overlap) are put back on
/// several threads.
template <class COLUMN_START>
bool Restore_Kept_Entries(FE_RUN& run, std::size_t cleared, COLUMN_START&& column_start)
{
    const MATRIX_STORE& store = run.Store;
    std::vector<double>& a = run.Matrix.Values;
    Fill_Zeros_in_Parallel(std::span<double>(a.data(), cleared));
    if (store.Scratch == nullptr) {
        Run_Parallel_Loop(std::size_t(run.Matrix.Equation_Count), MIN_PARALLEL_COLUMNS, [&](std::size_t j) {
            double* column = a.data() + column_start(int(j));
            for (std::size_t at = std::size_t(store.Column_Start[j]); at < std::size_t(store.Column_Start[j + 1]);
                 ++at) {
                column[store.Row_Offset[at]] = store.Values[at];
            }
        });
        return true;
    }
    std::rewind(store.Scratch);
    std::vector<double> block;
    std::size_t at = 0; // kept entry
    std::size_t block_end = 0;
    for (int j = 0; j < run.Matrix.Equation_Count; ++j) {
        double* column = a.data() + column_start(j);
        for (; at < std::size_t(store.Column_Start[std::size_t(j) + 1]); ++at) {
            if (at == block_end) {
                const std::size_t count = std::min(SCRATCH_BLOCK, store.Row_Offset.size() - at);
                block.resize(count);
                if (std::fread(block.data(), sizeof(double), count, store.Scratch) != count) {
                    return false;
                }
                block_end = at + count;
            }
            column[store.Row_Offset[at]] = block[at + block.size() - block_end];
        }
    }
    return true;
}

} // namespace

bool Restore_Assembled_Matrix(FE_RUN& run)
{
    const SKYLINE_MATRIX& m = run.Matrix;
    return Restore_Kept_Entries(run, std::size_t(m.Stored_Count()),
                                [&](int j) { return std::size_t(m.Diagonal_Address[j]); });
}

bool Restore_Assembled_Band(FE_RUN& run, const BAND_LAYOUT& layout)
{
    return Restore_Kept_Entries(run, layout.Stored_Count(), [&](int j) { return layout.Slot(j); });
}

void Multiply_Kept_Matrix(const FE_RUN& run, std::span<const double> springs, std::span<const double> x,
                          std::span<double> y)
{
    const MATRIX_STORE& store = run.Store;
    std::fill(y.begin(), y.end(), 0.0);
    std::size_t at = 0; // kept entry
    for (int i = 0; i < run.Matrix.Equation_Count; ++i) {
        const std::size_t end = std::size_t(store.Column_Start[std::size_t(i) + 1]);
        double diagonal = 0.0;
        if (at < end && store.Row_Offset[at] == 0) {
            diagonal = store.Values[at++];
        }
        if (springs[i] > 0.0) {
            diagonal += springs[i];
        }
        const double xi = x[i];
        y[i] += diagonal * xi;
        double lower = 0.0;
        for (; at < end; ++at) {
            const int k = i - store.Row_Offset[at];
            y[k] += store.Values[at] * xi;    // upper part
            lower += store.Values[at] * x[k]; // mirrored lower part
        }
        y[i] += lower;
    }
}

bool Open_Scratch_File(FE_RUN& run)
{
    run.Store.Scratch_Name = run.Base + SCRATCH_SUFFIX;
    run.Store.Scratch = std::fopen(run.Store.Scratch_Name.c_str(), "w+b");
    return run.Store.Scratch != nullptr;
}

void Close_Scratch_File(FE_RUN& run)
{
    if (run.Store.Scratch != nullptr) {
        std::fclose(run.Store.Scratch);
        run.Store.Scratch = nullptr;
        std::remove(run.Store.Scratch_Name.c_str());
    }
}
