// Reading the FE model file, record by record.

#include "plate_fe/model/fe_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

namespace {

/// Largest integer or real list of one shape block that is believed.
constexpr int MAX_SHAPE_VALUES = 100000;

using FIELD = std::variant<int*, double*>;

/// Free-format records over the text of the file.
class RECORD_READER
{
  public:
    // Holds the whole file as one string, so reading is only a matter of moving pos_ forward; no
    // call moves it back.
    explicit RECORD_READER(std::string text) : text_(std::move(text)) {}

    /// Reads one record into the fields; false on a value that does not parse or an end of file
    /// before the record is complete.
    bool Read(std::span<const FIELD> fields)
    {
        // A record ends when its last wanted field is filled, not at the end of a line. Fields may
        // spread over several lines, and whatever follows the last one on its line is dropped: for
        // three fields, "1 2" and then "3 note" on the next line give 1, 2 and 3.
        std::size_t filled = 0;
        while (filled < fields.size()) {
            Skip_Blanks();
            if (pos_ >= text_.size()) {
                return false;
            }
            const char c = text_[pos_];
            if (c == '\n') {
                ++pos_;
                continue;
            }
            // A slash ends the record early and the fields not reached keep the values they had.
            // That is why callers set their counts to 0 beforehand: "4 /" read into two counts
            // gives 4 and 0.
            if (c == '/') {
                Skip_Line();
                return true;
            }
            if (!Parse(Next_Token(), fields[filled])) {
                return false;
            }
            ++filled;
        }
        Skip_Line();
        return true;
    }

    // Reads count values as one record. The list is sized and zeroed first, so a slash leaves
    // zeros in the rest, and the field pointers stay valid because the list is not resized
    // afterwards. count must not be negative, since the conversion to size_t would make it huge.
    template <typename T>
    bool Read_List(std::vector<T>& values, int count)
    {
        values.assign(std::size_t(count), T{});
        std::vector<FIELD> fields;
        fields.reserve(values.size());
        for (T& v : values) {
            fields.emplace_back(&v);
        }
        // An empty list must not reach Read: with no field to fill it would still skip a line and
        // so swallow the following record.
        return count == 0 || Read(fields);
    }

  private:
    // Commas count as plain blanks, so "1,,2" holds two values and no empty one between them. Line
    // ends are left for Read to step over.
    void Skip_Blanks()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == ',')) {
            ++pos_;
        }
    }
    void Skip_Line()
    {
        while (pos_ < text_.size() && text_[pos_] != '\n') {
            ++pos_;
        }
        if (pos_ < text_.size()) {
            ++pos_;
        }
    }
    // Read calls this only on a character that is no separator, so the token is never empty and
    // the position moves on. A slash also ends a token: "12/" gives 12 and leaves the slash to end
    // the record.
    std::string Next_Token()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::string_view(" \t\r\n,/").find(text_[pos_]) == std::string_view::npos) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    static bool Parse(std::string token, const FIELD& field)
    {
        // The whole token has to be used up, so "3.0" is refused for an integer field. A leading
        // plus is stepped over because from_chars does not accept one.
        if (int* const* target = std::get_if<int*>(&field)) {
            const char* end = token.data() + token.size();
            const char* begin = token.data() + (token.starts_with('+') ? 1 : 0);
            const auto [ptr, ec] = std::from_chars(begin, end, **target);
            return ec == std::errc() && ptr == end;
        }
        // "1.5D+03" becomes "1.5E+03" and reads as 1500.
        for (char& ch : token) {
            if (ch == 'd' || ch == 'D') {
                ch = 'E'; // Fortran double-precision exponent
            }
        }
        const char* end = token.data() + token.size();
        const char* begin = token.data() + (token.starts_with('+') ? 1 : 0);
        double value = 0.0;
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        // from_chars accepts "inf" and "nan", hence the finite test. The target is written only
        // after all tests have passed.
        if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
            return false;
        }
        *std::get<double*>(field) = value;
        return true;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

/// One shape block; a read error leaves the block empty and reading goes on.
void Read_Outline_Block(RECORD_READER& reader, SHAPE_LIST& block)
{
    // The lists are collected in a local object and moved over only when both are complete, so the
    // caller sees either a full block or an empty one.
    block = SHAPE_LIST{};
    int count = 0;
    if (!reader.Read(std::array<FIELD, 1>{&count}) || count < 1) {
        return;
    }
    int integers = 0, reals = 0;
    if (!reader.Read(std::array<FIELD, 2>{&integers, &reals})) {
        return;
    }
    integers = std::max(integers, 0);
    reals = std::max(reals, 0);
    // Tested before Read_List allocates, so that a nonsensical count cannot demand a huge list.
    if (integers > MAX_SHAPE_VALUES || reals > MAX_SHAPE_VALUES) {
        return;
    }
    SHAPE_LIST read;
    read.Count = count;
    if (!reader.Read_List(read.Integers, integers) || !reader.Read_List(read.Reals, reals)) {
        return;
    }
    block = std::move(read);
}

// The calls follow the order of the records in the file and cannot be rearranged. Both counts size
// a table directly, so the caller must have checked them against 0 and the limits.
bool Read_Counted_Tables(RECORD_READER& r, FE_MODEL_FILE& m, int line_count, int node_count)
{
    m.Load_Nodes.resize(std::size_t(node_count));
    for (LOAD_NODE& node : m.Load_Nodes) {
        if (!r.Read(std::array<FIELD, 2>{&node.X, &node.Y})) {
            return false;
        }
    }
    if (!r.Read(std::array<FIELD, 2>{&m.Stiffener_Kind, &m.Stiffener_Depth_Factor}) ||
        !r.Read(std::array<FIELD, 3>{&m.Bedding, &m.Limit_Pressure, &m.Threshold_Pressure}) ||
        !r.Read(std::array<FIELD, 1>{&m.Self_Weight}) || !r.Read(std::array<FIELD, 1>{&m.Area_Load})) {
        return false;
    }
    m.Line_Loads.resize(std::size_t(line_count));
    for (LINE_LOAD& line : m.Line_Loads) {
        if (!r.Read(std::array<FIELD, 8>{&line.Start_Node, &line.End_Node, &line.Q_Start, &line.Q_End, &line.Q2_Start,
                                         &line.Q2_End, &line.Thickness, &line.Second_Value})) {
            return false;
        }
    }
    return true;
}

// Node numbers count from 0: with 4 load nodes, 0 to 3 are valid and 4 is not. Without line loads
// the answer is true.
bool Line_Loads_Refer_to_Load_Nodes(const FE_MODEL_FILE& m)
{
    const int nodes = int(m.Load_Nodes.size());
    for (const LINE_LOAD& line : m.Line_Loads) {
        if (line.Start_Node < 0 || line.Start_Node >= nodes || line.End_Node < 0 || line.End_Node >= nodes) {
            return false;
        }
    }
    return true;
}

// Each count is checked before a table is sized from it; a negative one makes the file malformed,
// while one that is too large gets its own result. On an early return m keeps what was read so
// far.
MODEL_READ_RESULT Read_Records(RECORD_READER& r, FE_MODEL_FILE& m)
{
    int line_count = 0, node_count = 0, anchor_count = 0;
    if (!r.Read(std::array<FIELD, 1>{&m.Kind}) ||
        !r.Read(std::array<FIELD, 5>{&m.Lx, &m.Ly, &m.Thickness, &m.Ndx, &m.Ndy}) ||
        !r.Read(std::array<FIELD, 1>{&m.E}) || !r.Read(std::array<FIELD, 2>{&line_count, &node_count})) {
        return MODEL_FILE_MALFORMED;
    }
    if (line_count < 0 || node_count < 0) {
        return MODEL_FILE_MALFORMED;
    }
    if (line_count > MAX_LINE_LOADS || node_count > MAX_LOAD_NODES) {
        return MODEL_FILE_BEYOND_LIMITS;
    }
    // The end-plate limits apply here whatever Kind the file gives. Element counts outside them
    // are moved to the nearer limit instead of being refused.
    ELEMENT_COUNT_LIMITS limits{MIN_ELEMENTS_PER_DIRECTION, MAX_ELEMENTS_PER_DIRECTION};
    Get_FE_Element_Count_Limits(limits, ELEMENT_LIMITS_END_PLATE);
    // Raised to the minimum first, then lowered to the maximum.
    m.Ndx = std::min(std::max(m.Ndx, limits.Minimum), limits.Maximum);
    m.Ndy = std::min(std::max(m.Ndy, limits.Minimum), limits.Maximum);
    if (!Read_Counted_Tables(r, m, line_count, node_count) ||
        !r.Read(std::array<FIELD, 3>{&anchor_count, &m.Overload_Check, &m.Utilisation_Divisor})) {
        return MODEL_FILE_MALFORMED;
    }
    if (anchor_count < 0) {
        return MODEL_FILE_MALFORMED;
    }
    if (anchor_count > MAX_ANCHORS) {
        return MODEL_FILE_BEYOND_LIMITS;
    }
    m.Anchors.resize(std::size_t(anchor_count));
    for (ANCHOR_INPUT& a : m.Anchors) {
        if (!r.Read(std::array<FIELD, 8>{&a.X, &a.Y, &a.Stiffness, &a.Rotational_Stiffness, &a.Inner_Radius,
                                         &a.Outer_Radius, &a.Capacity, &a.Preload})) {
            return MODEL_FILE_MALFORMED;
        }
    }
    if (!r.Read(std::array<FIELD, 1>{&m.Mesh_File_Switch}) || !r.Read(std::array<FIELD, 1>{&m.Max_Iterations}) ||
        !r.Read(std::array<FIELD, 2>{&m.Tolerance, &m.Relaxation})) {
        return MODEL_FILE_MALFORMED;
    }
    // Only an end plate has the two shape blocks in its file. Reading them for another kind would
    // take the plastic switch record for a block count and shift everything after it.
    if (m.Kind == MODEL_END_PLATE) {
        Read_Outline_Block(r, m.Outline);
        Read_Outline_Block(r, m.Cutout);
    }
    if (!r.Read(std::array<FIELD, 1>{&m.Plastic_Switch}) ||
        !r.Read(std::array<FIELD, 4>{&m.F_y, &m.F_y_Min, &m.Limit_Edge_Strain, &m.Smoothing})) {
        return MODEL_FILE_MALFORMED;
    }
    // Zero is refused here as well as negative values.
    const bool plate_ok = m.Lx > 0.0 && m.Ly > 0.0 && m.Thickness > 0.0 && m.E > 0.0;
    if (!plate_ok || !Line_Loads_Refer_to_Load_Nodes(m)) {
        return MODEL_FILE_MALFORMED;
    }
    return MODEL_READ_OK;
}

} // namespace

MODEL_READ_RESULT Read_FE_Model_File(const std::string& path, FE_MODEL_FILE& model)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return MODEL_FILE_UNOPENABLE;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        return MODEL_FILE_UNOPENABLE;
    }
    RECORD_READER reader(text.str());
    // Reset only once the file has been read, so a file that cannot be opened leaves the caller's
    // model alone. The reset also gives fields passed over by a slash their defaults instead of
    // values from an earlier read.
    model = FE_MODEL_FILE{};
    return Read_Records(reader, model);
}

// Writes only the limits the kind selects; for any other kind both keep the caller's values, so
// they must be set beforehand.
void Get_FE_Element_Count_Limits(ELEMENT_COUNT_LIMITS& limits, const int& kind)
{
    if (kind == ELEMENT_LIMITS_MINIMUM_ONLY || kind == ELEMENT_LIMITS_END_PLATE) {
        limits.Minimum = MIN_ELEMENTS_PER_DIRECTION;
    }
    if (kind == ELEMENT_LIMITS_END_PLATE) {
        limits.Maximum = MAX_ELEMENTS_PER_DIRECTION;
    }
}

// A null pointer is ignored.
void Get_FE_Element_Count_Limits_by_Value(ELEMENT_COUNT_LIMITS* limits, int kind)
{
    if (limits != nullptr) {
        Get_FE_Element_Count_Limits(*limits, kind);
    }
}

// For a bedding of 100 the linear kind starts and ends at about 104.17, the end plate goes from
// 0.1 to 100, and any other kind from about 0.104 to 104.17.
KIND_PARAMETERS Select_Kind_Parameters(const FE_MODEL_FILE& model)
{
    // The linear and half-space kinds raise the bedding modulus by this factor.
    constexpr double HALF_SPACE_BEDDING_FACTOR = 1.0416666899497316;
    constexpr double INITIAL_BEDDING_SHARE = 0.001;
    KIND_PARAMETERS p;
    if (model.Kind == MODEL_LINEAR) {
        p = {0.2, -1.0, ANCHOR_POINT, BEDDING_HALF_SPACE, 0.0, 0.0, 0.002, 1};
        p.Final_Bedding = model.Bedding * HALF_SPACE_BEDDING_FACTOR;
        p.Initial_Bedding = p.Final_Bedding;
    } else if (model.Kind == MODEL_END_PLATE) {
        p = {0.3, 2100.0, ANCHOR_NODE_SPRINGS, BEDDING_RAMPED, 0.0, 0.0, 0.005, 5};
        p.Final_Bedding = model.Bedding;
        p.Initial_Bedding = model.Bedding * INITIAL_BEDDING_SHARE;
    } else {
        p = {0.3, 2100.0, ANCHOR_MEAN, BEDDING_HALF_SPACE, 0.0, 0.0, 0.002, 1};
        p.Final_Bedding = model.Bedding * HALF_SPACE_BEDDING_FACTOR;
        p.Initial_Bedding = p.Final_Bedding * INITIAL_BEDDING_SHARE;
    }
    constexpr double SMALLEST_GIVEN_TOLERANCE = 1e-6;
    constexpr double SMALLEST_TOLERANCE = 1e-5;
    // A given tolerance of 1e-6 or less counts as not given and keeps the kind's own value; a
    // larger one is raised to at least 1e-5. So 1e-7 changes nothing, 5e-6 becomes 1e-5 and 0.01
    // stays.
    if (model.Tolerance > SMALLEST_GIVEN_TOLERANCE) {
        p.Tolerance = std::max(model.Tolerance, SMALLEST_TOLERANCE);
    }
    return p;
}
