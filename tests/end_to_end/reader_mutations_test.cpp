// Seeded mutations of valid files, fed to every reader of files that come from outside: the position data file,
// the national annex file, exchange objects, control-word and data-set files, output lists and plot files.
//
// Each sample is a file the program writes (or a shipped example); the driver cuts it at every length, then feeds
// it mutated: flipped, inserted, deleted and repeated bytes, numbers replaced by huge, negative, NaN and infinite
// ones. A reader must not crash (the sanitizer build watches), must not hang (a watchdog stops the run and names the
// input), and whatever it reports as read must hold finite values within their ranges.
//
// The CI run feeds a few hundred inputs per reader; SP_MUTATIONS=100000 raises the count for a manual run.

#include "base/base_path.h"
#include "base/control_word_files.h"
#include "base/counted_memory.h"
#include "base/data_set_files.h"
#include "connections/components/t_stub.h"
#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_file.h"
#include "connections/welds/weld_connection.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "exchange/export_objects.h"
#include "exchange/family_switches.h"
#include "host/print/list_reader.h"
#include "host/print/plot_file.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/mesh/mesh_model.h"
#include "sections/mesh/region_reader.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "shell/exchange/imported_forces.h"
#include "shell/exchange/joint_mapping.h"
#include "standards/annex/nad_ec1.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_record.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Inputs per reader in the CI run.
constexpr long Default_Mutation_Budget = 300;
/// A single read that takes longer than this counts as a hang.
constexpr auto Hang_Limit = std::chrono::seconds(20);

long Mutation_Budget()
{
    const char* text = std::getenv("SP_MUTATIONS");
    if (text == nullptr) {
        return Default_Mutation_Budget;
    }
    const long budget = std::strtol(text, nullptr, 10);
    return budget > 0 ? budget : Default_Mutation_Budget;
}

/// splitmix64: small, fast and the same on every platform, so a failing input is found again from its seed.
class MUTATION_RANDOM
{
  public:
    explicit MUTATION_RANDOM(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    /// Uniform in 0 .. n - 1 (n > 0).
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

  private:
    std::uint64_t state_;
};

/// Words that stand in for a number: the limits of the integer types, overflowing and non-finite reals, negative
/// counts, and texts that begin like a number.
constexpr const char* Hostile_Numbers[] = {
    "nan",        "-nan",        "inf",         "-inf",       "NAN",
    "Infinity",   "1e309",       "-1e309",      "1e308",      "4.9e-324",
    "-1",         "-2",          "0",           "-0",         "2147483647",
    "2147483648", "-2147483648", "-2147483649", "4294967295", "99999999999999999999",
    "0x7fffffff", "1e9",         "-1e9",        "1,5",        "1e",
    "-",          ".",           "+",           "0x",         "1.#INF",
    "65536",      "201",
};

/// Bytes that readers treat specially: line ends, separators, quotes of code page 850, markers, controls.
constexpr char Hostile_Bytes[] = {'\n',   '\r',   ' ',    '\t',   '\0', '#', '-', '.', ',', ';', '"',
                                  '\xAE', '\xAF', '\x8C', '\xFF', '{',  '}', '@', '9', 'x', '~', '/'};

/// The spans of the number words in the text, for the replacements.
std::vector<std::pair<std::size_t, std::size_t>> Number_Spans(const std::string& text)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto is_part = [&](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e';
        };
        if ((text[i] >= '0' && text[i] <= '9') ||
            (text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')) {
            const std::size_t start = i;
            while (i < text.size() && is_part(text[i])) {
                ++i;
            }
            spans.emplace_back(start, i - start);
        } else {
            ++i;
        }
    }
    return spans;
}

enum MUTATION_KIND : int
{
    MUTATE_FLIP_BIT,
    MUTATE_HOSTILE_BYTE,
    MUTATE_INSERT_BYTES,
    MUTATE_DELETE_BYTES,
    MUTATE_REPEAT_BLOCK,
    MUTATE_REPLACE_NUMBER,
    MUTATE_TRUNCATE,
    MUTATION_KIND_COUNT
};

/// One mutation of the kind at a random place.
void Apply_Mutation(std::string& text, const std::vector<std::pair<std::size_t, std::size_t>>& numbers,
                    MUTATION_RANDOM& random)
{
    constexpr std::size_t Longest_Block = 64;
    const auto kind = static_cast<MUTATION_KIND>(random.Below(MUTATION_KIND_COUNT));
    if (text.empty()) {
        text.push_back(Hostile_Bytes[random.Below(sizeof Hostile_Bytes)]);
        return;
    }
    const std::size_t at = random.Below(text.size());
    switch (kind) {
    case MUTATE_FLIP_BIT:
        text[at] = static_cast<char>(text[at] ^ (1 << random.Below(8)));
        break;
    case MUTATE_HOSTILE_BYTE:
        text[at] = Hostile_Bytes[random.Below(sizeof Hostile_Bytes)];
        break;
    case MUTATE_INSERT_BYTES: {
        std::string bytes(1 + random.Below(8), '\0');
        for (char& c : bytes) {
            c = random.Below(2) == 0 ? Hostile_Bytes[random.Below(sizeof Hostile_Bytes)]
                                     : static_cast<char>(random.Below(256));
        }
        text.insert(at, bytes);
        break;
    }
    case MUTATE_DELETE_BYTES:
        text.erase(at, 1 + random.Below(Longest_Block));
        break;
    case MUTATE_REPEAT_BLOCK: {
        const std::string block = text.substr(at, 1 + random.Below(Longest_Block));
        const std::size_t times = 1 + random.Below(16);
        for (std::size_t k = 0; k < times; ++k) {
            text.insert(at, block);
        }
        break;
    }
    case MUTATE_REPLACE_NUMBER:
        // The spans belong to the sample; after earlier mutations they may point anywhere, which is fine.
        if (!numbers.empty()) {
            const auto [start, length] = numbers[random.Below(numbers.size())];
            if (start < text.size()) {
                text.replace(start, length, Hostile_Numbers[random.Below(std::size(Hostile_Numbers))]);
            }
        }
        break;
    case MUTATE_TRUNCATE:
    case MUTATION_KIND_COUNT:
        text.resize(at);
        break;
    }
}

/// A mutant of the sample: one to eight mutations, mostly one or two so that most of the file stays valid and the
/// readers get deep into it.
std::string Mutant(const std::string& sample, const std::vector<std::pair<std::size_t, std::size_t>>& numbers,
                   MUTATION_RANDOM& random)
{
    std::string text = sample;
    const std::size_t count = random.Below(4) == 0 ? 1 + random.Below(8) : 1 + random.Below(2);
    for (std::size_t k = 0; k < count; ++k) {
        Apply_Mutation(text, numbers, random);
    }
    return text;
}

/// Stops the test program when one read takes longer than Hang_Limit, naming the input.
class HANG_WATCHDOG
{
  public:
    HANG_WATCHDOG() : thread_([this] { Watch(); }) {}
    ~HANG_WATCHDOG()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Start(const std::string& reader, long input)
    {
        std::lock_guard lock(mutex_);
        reader_ = reader;
        input_ = input;
        started_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    void Stop()
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }

  private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (busy_ && std::chrono::steady_clock::now() - started_ > Hang_Limit) {
                std::fprintf(stderr, "reader %s hangs on input %ld\n", reader_.c_str(), input_);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool busy_ = false;
    std::string reader_;
    long input_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::thread thread_;
};

/// The input with its control and upper bytes escaped, cut to a readable length.
std::string Printable(const std::string& bytes)
{
    constexpr std::size_t Shown_Bytes = 600;
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < Shown_Bytes; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n' || (c >= ' ' && c < 0x7F)) {
            text += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        }
    }
    return bytes.size() > Shown_Bytes ? text + "..." : text;
}

/// What a reader answers for one input: an empty text when all is well, else the fault.
using READER_CHECK = std::function<std::string(const std::string& bytes)>;

/// Feeds the sample's cuts and mutants to the reader and reports the first faults with the input that shows them.
void Run_Mutations(const char* reader, const std::string& sample, std::uint64_t seed, const READER_CHECK& check)
{
    ASSERT_FALSE(sample.empty()) << reader;
    const long budget = Mutation_Budget();
    HANG_WATCHDOG watchdog;
    int faults = 0;
    constexpr int Faults_Shown = 5;
    const auto feed = [&](const std::string& bytes, long input) {
        MESSAGE_BOX_RECORDER quiet;
        watchdog.Start(reader, input);
        const std::string fault = check(bytes);
        watchdog.Stop();
        if (!fault.empty() && ++faults <= Faults_Shown) {
            ADD_FAILURE() << reader << ", input " << input << " (seed " << seed << "): " << fault << "\n"
                          << Printable(bytes);
        }
    };
    // Every cut when the budget allows, else evenly spaced ones.
    const std::size_t step = sample.size() / static_cast<std::size_t>(budget) + 1;
    for (std::size_t cut = 0; cut < sample.size(); cut += step) {
        feed(sample.substr(0, cut), -static_cast<long>(cut));
    }
    MUTATION_RANDOM random(seed);
    const auto numbers = Number_Spans(sample);
    for (long input = 0; input < budget; ++input) {
        feed(Mutant(sample, numbers, random), input);
    }
    EXPECT_EQ(faults, 0) << reader;
}

/// A read stream over the bytes (fmemopen refuses an empty buffer; a temporary file stands in).
struct STREAM_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using STREAM = std::unique_ptr<std::FILE, STREAM_CLOSER>;

STREAM Stream_of(std::string& bytes)
{
    if (bytes.empty()) {
        return STREAM(std::tmpfile());
    }
    return STREAM(fmemopen(bytes.data(), bytes.size(), "r"));
}

std::string Written(const std::function<void(std::FILE*)>& writer)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    writer(stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

/// Sets a variable of the environment for its lifetime and puts back what was there.
class SET_VARIABLE
{
  public:
    SET_VARIABLE(const char* name, const std::string& value) : name_(name)
    {
        const char* before = NVOGetEnv(name);
        had_ = before != nullptr;
        before_ = had_ ? before : "";
        NVOSetEnv(name, value.c_str(), 1);
    }
    ~SET_VARIABLE()
    {
        if (had_) {
            NVOSetEnv(name_, before_.c_str(), 1);
        } else {
            NVOUnsetEnv(name_);
        }
    }
    SET_VARIABLE(const SET_VARIABLE&) = delete;
    SET_VARIABLE& operator=(const SET_VARIABLE&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string before_;
};

bool Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// The position data file.

std::string End_Plate_Fault(const END_PLATE& r)
{
    if (r.Bolt_Count < 0 || r.Bolt_Count > Max_End_Plate_Bolts) {
        return "bolt count " + std::to_string(r.Bolt_Count);
    }
    if (r.Bolts_X < 0 || r.Bolts_X > Max_Bolt_Spacings + 1 || r.Bolts_Y < 0 || r.Bolts_Y > Max_Bolt_Spacings + 1) {
        return "bolt columns or rows out of range";
    }
    if (r.Plate_Outline.Count < 0 || r.Plate_Outline.Count > Max_Outline_Corners || r.Cut_Out_Outline.Count < 0 ||
        r.Cut_Out_Outline.Count > Max_Outline_Corners) {
        return "outline corner count out of range";
    }
    if (!Finite({r.Plate.T, r.Plate.B, r.Plate.L, r.Force_Factor, r.Rotation, r.Edge_Left, r.Edge_Top, r.Circle_Radius,
                 r.Contact_Fraction, r.Max_Edge_Strain})) {
        return "a plate or layout value is not finite";
    }
    for (int i = 0; i < r.Bolt_Count; ++i) {
        if (!Finite({r.Bolts[i].X, r.Bolts[i].Y, r.Bolts[i].Preload, r.Bolts[i].Spring_Stiffness})) {
            return "bolt " + std::to_string(i + 1) + " is not finite";
        }
    }
    for (int i = 0; i < r.Plate_Outline.Count; ++i) {
        if (!Finite({r.Plate_Outline.Points[i].X, r.Plate_Outline.Points[i].Y})) {
            return "outline corner not finite";
        }
    }
    return {};
}

TEST(Reader_Mutations, Position_Data_File)
{
    for (const char* example : {"Beispiel_01.INP", "Beispiel_04.INP"}) {
        const std::string sample = test_support::Read_File(test_support::Source_Dir() / "examples" / example);
        auto record = std::make_unique<END_PLATE>();
        std::string copy = sample;
        ASSERT_EQ(Read_End_Plate_Record(Stream_of(copy).get(), record.get()), 0) << example;
        Run_Mutations(example, sample, 0xE9D1A7E1, [&](const std::string& bytes) -> std::string {
            std::string input = bytes;
            if (Read_End_Plate_Record(Stream_of(input).get(), record.get()) != 0) {
                return {};
            }
            return End_Plate_Fault(*record);
        });
    }
}

// The joint record of the sibling beam-to-column program.

std::string Joint_Side_Fault(const JOINT_SIDE& s)
{
    if (s.Bolt_Row_Count < 0 || s.Bolt_Row_Count > Joint_Max_Bolt_Rows || s.Bolts_per_Row < 0 || s.Bolts_per_Row > 4) {
        return "bolt rows out of range";
    }
    if (s.Connection_Kind < CONNECTION_WELDED || s.Connection_Kind > CONNECTION_SPLICE_PLATES || s.Slip_Class < 0 ||
        s.Slip_Class >= Joint_Slip_Class_Count) {
        return "a kind or index out of range";
    }
    for (int i = 0; i < s.Bolt_Row_Count; ++i) {
        if (!Finite({s.Row_Pitch[i]}) || s.Row_Flag[i] < ROW_OUTER_PAIR || s.Row_Flag[i] > ROW_NO_BOLTS) {
            return "row " + std::to_string(i + 1) + " out of range";
        }
    }
    if (!Finite({s.Beam_Inclination, s.Haunch_Angle, s.Haunch_Length, s.End_Plate.T, s.End_Plate_Overhang_Top,
                 s.First_Row_Distance, s.Bolt_Edge_Distance, s.Beam_Profile.h})) {
        return "a side value is not finite";
    }
    return {};
}

std::string Joint_Fault(const JOINT& j)
{
    const JOINT_GEOMETRY& g = j.Geometry;
    if (g.Joint_Kind < JOINT_BEAM_TO_COLUMN || g.Joint_Kind > JOINT_COLUMN_HEAD || g.Side_Selection < JOINT_SIDES_0 ||
        g.Side_Selection > JOINT_SIDES_BOTH) {
        return "joint kind or side selection out of range";
    }
    if (g.Strap_Bolt_Rows < 0 || g.Strap_Bolt_Rows > Joint_Max_Bolt_Rows) {
        return "strap rows out of range";
    }
    const JOINT_LOAD_LIST& loads = j.Load_List;
    if (loads.Count < 1 || loads.Count > Joint_Load_Case_Limit) {
        return "load case count " + std::to_string(loads.Count);
    }
    for (const auto& cases : loads.Cases) {
        if (cases.size() != static_cast<std::size_t>(loads.Count)) {
            return "a load-case list does not hold the counted cases";
        }
        for (const JOINT_LOAD_CASE& c : cases) {
            if (strnlen(c.Name, sizeof c.Name) > Joint_Load_Case_Name_Length) {
                return "load-case name too long";
            }
        }
    }
    for (const JOINT_SIDE& side : g.Side) {
        const std::string fault = Joint_Side_Fault(side);
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

TEST(Reader_Mutations, Joint_Record)
{
    const int level = Program_Variant_Level, flag = Program_Variant_Flag_2;
    Program_Variant_Level = 2;
    Program_Variant_Flag_2 = 1;
    auto joint = std::make_unique<JOINT>();
    Init_Joint(joint.get());
    joint->Geometry.Side_Selection = JOINT_SIDES_BOTH;
    joint->Geometry.Side[1].Bolt_Row_Count = 4;
    joint->Geometry.Strap_Bolt_Rows = 3;
    Alloc_Joint_Load_Cases(&joint->Load_List, 3, LOAD_VARIANT_AXIS_INTERSECTION);
    const std::string sample = Written([&](std::FILE* file) { Write_Joint_Record(file, joint.get()); });
    Run_Mutations("joint record", sample, 0x70147, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        if (Read_Joint_Record(Stream_of(input).get(), joint.get()) != JOINT_READ_OK) {
            return {};
        }
        return Joint_Fault(*joint);
    });
    Program_Variant_Level = level;
    Program_Variant_Flag_2 = flag;
}

// A joint that the reader accepts becomes an end-plate splice without any index leaving its table.

TEST(Reader_Mutations, Joint_Import_Mapping)
{
    const int level = Program_Variant_Level, flag = Program_Variant_Flag_2;
    Program_Variant_Level = 2;
    Program_Variant_Flag_2 = 1;
    auto joint = std::make_unique<JOINT>();
    Init_Joint(joint.get());
    joint->Geometry.Side[0].Bolts_per_Row = 4;
    joint->Geometry.Side[0].Row_Bolt_Count[1] = 2;
    Alloc_Joint_Load_Cases(&joint->Load_List, 2, LOAD_VARIANT_FACE_SYSTEM_AXES);
    const std::string sample = Written([&](std::FILE* file) { Write_Joint_Record(file, joint.get()); });
    auto record = std::make_unique<END_PLATE>();
    Run_Mutations("joint import", sample, 0x1A7E5, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        Init_Joint(joint.get());
        if (Read_Joint_Record(Stream_of(input).get(), joint.get()) == JOINT_READ_ERROR) {
            return {};
        }
        bool two_sided = false;
        const int side = Choose_Joint_Side(*joint, &two_sided);
        Check_Joint_Data(&joint->Geometry, 0, nullptr, 0, 0);
        if (Check_Joint_Importable(*joint, side) != JOINT_IMPORTABLE) {
            return {};
        }
        Set_End_Plate_Defaults(record.get());
        std::vector<std::string> notes;
        Map_Joint_to_End_Plate(*joint, side, *record, notes);
        if (record->Combination_Count != std::max(joint->Load_List.Count, 1)) {
            return "combination count " + std::to_string(record->Combination_Count);
        }
        return End_Plate_Fault(*record);
    });
    Program_Variant_Level = level;
    Program_Variant_Flag_2 = flag;
}

// The welded connection record, also the export file of the connection program.

std::string Weld_Connection_Fault(const WELD_CONNECTION& c)
{
    if (c.load_case_count < 1 || c.load_case_count > Max_Weld_Load_Cases ||
        c.load_cases.size() != static_cast<std::size_t>(c.load_case_count) ||
        c.results.size() != static_cast<std::size_t>(c.load_case_count)) {
        return "load case count " + std::to_string(c.load_case_count);
    }
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    if (g.slot_count < 0 || g.slot_count > Weld_Slot_Count || g.weld_kind < 0 ||
        g.weld_kind >= Connection_Weld_Kind_Count || g.filler_class < 0 || g.filler_class >= Filler_Class_Count) {
        return "a count or index out of range";
    }
    for (const WELD_LOAD_CASE& lc : c.load_cases) {
        if (strnlen(lc.name, sizeof lc.name) >= sizeof lc.name ||
            !Finite({lc.N, lc.M_y, lc.M_z, lc.V_y, lc.V_z, lc.M_x})) {
            return "a load case is not sound";
        }
    }
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        if (!Finite({g.throats[i], g.lengths[i]})) {
            return "slot " + std::to_string(i) + " is not finite";
        }
    }
    return Finite({g.a_w1, g.a_w2, g.a_wfu, g.contact_share, g.f_u_FM, c.material_factor}) ? std::string()
                                                                                           : "a value is not finite";
}

TEST(Reader_Mutations, Weld_Connection)
{
    WELD_CONNECTION connection;
    Set_Weld_Connection_Defaults(&connection);
    Alloc_Weld_Load_Cases(&connection, 3);
    std::strcpy(connection.load_cases[1].name, "Wind von links");
    connection.load_cases[1].N = 120e3;
    connection.load_cases[2].M_y = 45e6;
    connection.geometry.all_round = 0;
    const std::string sample = Written([&](std::FILE* file) { Write_Weld_Connection(file, &connection); });
    Run_Mutations("weld connection", sample, 0x3E1D, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        if (Read_Weld_Connection(Stream_of(input).get(), &connection) == Weld_Connection_Read_Error) {
            return {};
        }
        return Weld_Connection_Fault(connection);
    });
}

// The answer of the forces selection tool.

std::string Imported_Forces_Fault(int count)
{
    if (count != Get_Imported_Force_Count() || count > Max_Imported_Force_Sets) {
        return "set count " + std::to_string(count);
    }
    const int m = Get_Imported_Values_per_Set();
    if (count > 0 && (m < 1 || m > Max_Values_per_Set)) {
        return "values per set " + std::to_string(m);
    }
    std::vector<float> values(static_cast<std::size_t>(Max_Values_per_Set));
    for (int i = 0; i < count; ++i) {
        if (Get_Imported_Force_Values(i, values.data()) != 1) {
            return "set " + std::to_string(i) + " cannot be read back";
        }
        for (int k = 0; k < m; ++k) {
            if (!std::isfinite(values[static_cast<std::size_t>(k)])) {
                return "set " + std::to_string(i) + " holds a value that is not finite";
            }
        }
        if (!std::isfinite(Get_Imported_Force_Factor(i))) {
            return "a factor is not finite";
        }
    }
    return {};
}

TEST(Reader_Mutations, Forces_Selection_Answer)
{
    std::string sample = "V:2\r\n3 6\r\n";
    for (int k = 0; k < 3; ++k) {
        sample += "1.5 -2.25 3e2 0 12.5 -7\r\n" + std::to_string(k + 1) + " 1.35 \xAELK " + std::to_string(k + 1) +
                  "\xAF \xAE\xAF\r\n";
    }
    sample += "3 Info\r\n";
    for (int k = 0; k < 3; ++k) {
        sample += "\xAEStab 4\xAF \xAEx = 2.5 m\xAF \xAE\xAF \xAE\xAF \xAE\xAF\r\n";
    }
    Run_Mutations("forces selection answer", sample, 0x1A57, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        const int count = Read_Forces_Selection_Answer(Stream_of(input).get(), Max_Imported_Force_Sets);
        const std::string fault = Imported_Forces_Fault(count);
        Free_Imported_Forces();
        return fault;
    });
}

// The national annex file.

TEST(Reader_Mutations, National_Annex_File)
{
    NAD_PARAMETERS german;
    Set_NAD_Record_German(&german);
    const std::string sample = Written([&](std::FILE* f) { Write_NAD_File(f, &german); });
    Run_Mutations("annex", sample, 0xA11E7, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        NAD_PARAMETERS read;
        Set_NAD_Record_Recommended(&read);
        if (Read_NAD_File(Stream_of(input).get(), &read) != 1) {
            return {};
        }
        const NAD_EC3_1& ec3 = read.EC3.Part_1;
        if (!Finite({ec3.Gamma_M0, ec3.Gamma_M1, ec3.Gamma_M2, read.EC9.Gamma_M1, read.EC6.Gamma_M_Persistent})) {
            return "a partial factor is not finite";
        }
        if (read.Name[sizeof read.Name - 1] != '\0') {
            return "the name is not terminated";
        }
        return {};
    });
}

// The EN 1991 tables of the annexes: their definitions file and an entry of values.

std::string EC1_Fault(const NAD_EC1& block)
{
    for (const std::optional<NAD_EC1_TABLE>& table : block.Tables) {
        if (!table) {
            continue;
        }
        if (table->Columns < 0 || table->Columns > EC1_Max_Columns || table->Rows < 0 || table->Rows > EC1_Max_Rows ||
            table->Values.size() != static_cast<std::size_t>(table->Columns) * static_cast<std::size_t>(table->Rows)) {
            return "a table of " + std::to_string(table->Columns) + " x " + std::to_string(table->Rows);
        }
        for (const double value : table->Values) {
            if (!std::isfinite(value)) {
                return "a table value is not finite";
            }
        }
    }
    return {};
}

TEST(Reader_Mutations, Annex_Action_Tables)
{
    const std::string definitions = "#TAB3\nSchnee\nZone\n 10 20 0 0\n 60 80 0 0\n 3 2 sk\n"
                                    "#TAB9\nWind\nZone\n 0 0 0 0\n 5 5 0 0\n 2 2 qp\n";
    const std::string values = "~DATA\n1 4 5\n~TAB3\nZone 1\n 0.1 0.2 0.3\n 0.4 0.5 0.6\n~TAB9\nWindzone 2\n"
                               " 0.39 0.5\n 0.65 0.85\n~TAB99\n 10 0 1 2 3 4 5 6 7 8 9\n#NAD\n";
    test_support::SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "NAD");
    const SET_VARIABLE data("DATA", scratch.Path().string());
    const std::filesystem::path definitions_path = scratch.Path() / "NAD" / "KLIM-Tabs.def";
    test_support::Write_File(definitions_path, definitions);
    NAD_EC1 defined;
    ASSERT_EQ(Read_NAD_EC1_Table_Definitions(&defined), 2);
    Run_Mutations("action table values", values, 0xEC1, [&](const std::string& bytes) -> std::string {
        NAD_EC1 block = defined;
        std::string input = bytes;
        Read_NAD_EC1_Values(Stream_of(input).get(), &block);
        return EC1_Fault(block);
    });
    Run_Mutations("action table definitions", definitions, 0xEC1DEF, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(definitions_path, bytes);
        NAD_EC1 block;
        Read_NAD_EC1_Table_Definitions(&block);
        // The values of the annex into whatever was defined, and written back as the annex editor does.
        std::string entry = values;
        Read_NAD_EC1_Values(Stream_of(entry).get(), &block);
        Written([&](std::FILE* f) { Write_NAD_EC1_Values(f, &block); });
        return EC1_Fault(block);
    });
}

// Exchange objects with values, a comment and a data part.

TEST(Reader_Mutations, Exchange_Object)
{
    NVO_EXPORT_OBJECT* object = Create_Export_Object(NVOExportObject_Cut, 4, 0, "Schnitt 1", 1, nullptr);
    ASSERT_NE(object, nullptr);
    const double reals[14] = {0, 1.5, 2.5, 3.5, 0, 0, 1, 0, 1, 0, -1, 0, 0, 30.0};
    const std::int32_t ints[3] = {1, 2, 3};
    const char* strings[2] = {"IPE 300", "S235"};
    Set_Param_List_Values(&object->Values, ints, nullptr, 3, nullptr, reals, nullptr, 14, nullptr, strings, nullptr, 2,
                          nullptr);
    Set_Export_Object_Comment(object, "erste Zeile\nzweite Zeile");
    static_cast<EXPORT_OBJECT_DATA*>(object->Data)->Flags = EXPORT_DATA_HAS_VALUES;
    const std::string one = Written([&](std::FILE* f) { Write_Export_Object(f, object); });
    Free_Export_Object(object);
    const std::string sample = one + one + Written([](std::FILE* f) { Write_Export_End_Block(f, 3); });
    Run_Mutations("exchange object", sample, 0xE8C4A, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        STREAM stream = Stream_of(input);
        // Objects one after another until the first that cannot be read; a stream holds at most as many objects as
        // it has bytes, which bounds the loop.
        for (std::size_t k = 0; k <= bytes.size(); ++k) {
            NVO_EXPORT_OBJECT* read = Read_Export_Object(stream.get());
            if (read == nullptr) {
                return {};
            }
            std::string fault;
            const PARAM_LIST& values = read->Values;
            if (values.Int_Count < 0 || values.Real_Count < 0 || values.String_Count < 0) {
                fault = "negative count";
            }
            for (int i = 0; fault.empty() && i < values.Real_Count; ++i) {
                if (!std::isfinite(values.Reals[i])) {
                    fault = "value " + std::to_string(i) + " is not finite";
                }
            }
            Free_Export_Object(read);
            if (!fault.empty()) {
                return fault;
            }
        }
        return "more objects than bytes";
    });
}

// Control-word files: internal forces with labels.

TEST(Reader_Mutations, Control_Word_File)
{
    const std::string sample = "#Kommentar Schnittgr\x94\xE1"
                               "en\n#S Kr\x84"
                               "fte\n1,5; 2 3 4 5 6 Kombi 1\n"
                               "-10.25 0 0 12e3 1 -1 Kombi 2\n0.1 2\n3 4\n5 6;; Kombi; 3 \r\n#T\n8 8\n"
                               "#S zweite Gruppe\n7 7 7 7 7 7\n";
    Run_Mutations("control words", sample, 0xC0A7, [](const std::string& bytes) -> std::string {
        constexpr int Forces = 6, Rows = 40, Label_Length = 32;
        std::vector<double> values(Rows * Forces, 0.0);
        std::vector<char> labels(Rows * Label_Length, '\0');
        int rows = -1;
        std::string input = bytes;
        STREAM stream = Stream_of(input);
        // Each call reads one group; a file has fewer groups than bytes.
        for (std::size_t k = 0; k <= bytes.size(); ++k) {
            if (Read_Control_Word_Group(stream.get(), values.data(), Forces, Forces, Rows * Forces, labels.data(),
                                        Label_Length, 'S', &rows) == 0) {
                return {};
            }
            if (rows < 1 || rows > Rows) {
                return "rows " + std::to_string(rows);
            }
            for (int i = 0; i < rows * Forces; ++i) {
                if (!std::isfinite(values[i])) {
                    return "value " + std::to_string(i) + " is not finite";
                }
            }
            for (int r = 0; r < rows; ++r) {
                if (labels[r * Label_Length + Label_Length - 1] != '\0') {
                    return "label not terminated";
                }
            }
        }
        return "more groups than bytes";
    });
}

// Versioned data-set files.

TEST(Reader_Mutations, Data_Set_File)
{
    constexpr double Program_Version = 3.0;
    const std::string sample = Written([](std::FILE* f) {
        Begin_Data_Set_Write(f, 2.0);
        const double length = 1.5;
        const int count = 42;
        char word[] = "IPE300";
        char text[Data_Word_Limit + 1] = "Stahl S235";
        const char letter = 'A';
        Write_Typed_Value(&letter, Data_Type_Char);
        Write_Typed_Value(&length, Data_Type_Double);
        Write_Typed_Value(&count, Data_Type_Int);
        Write_Typed_Value(word, Data_Type_Word);
        Blanks_to_Marker(text);
        Write_Typed_Value(text, Data_Type_Text);
        Write_Data_Comment("Querschnitt");
        Write_Structure_Version(1.0);
        Write_Typed_Value(&length, Data_Type_Double);
        Write_Long_Text("eine lange Zeile\nund noch eine");
        End_Structure_Write();
        Write_Typed_Value(&count, Data_Type_Int);
        End_Data_Line();
    });
    Run_Mutations("data set", sample, 0xDA7A5E7, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        STREAM stream = Stream_of(input);
        if (Begin_Data_Set_Read(stream.get(), Program_Version) != Data_Read_Ok) {
            return {};
        }
        if (!std::isfinite(Get_Stored_Version())) {
            return "the data version is not finite";
        }
        char letter = 0;
        double length = 0;
        int count = 0;
        char word[Data_Word_Limit + 1];
        char text[Data_Word_Limit + 1];
        if (Read_Versioned_Value(&letter, Data_Type_Char, 1.0, 0) != Data_Read_Ok ||
            Read_Versioned_Value(&length, Data_Type_Double, 1.0, 0) != Data_Read_Ok ||
            Read_Versioned_Value(&count, Data_Type_Int, 1.0, 0) != Data_Read_Ok ||
            Read_Versioned_Value(word, Data_Type_Word, 1.0, 0) != Data_Read_Ok ||
            Read_Versioned_Text(text, 1.0, "") != Data_Read_Ok) {
            return {};
        }
        if (!std::isfinite(length)) {
            return "a value read is not finite";
        }
        const int structure = Read_Structure_Version(Program_Version);
        if (structure == Data_Read_Failed) {
            return {};
        }
        if (structure == Data_Read_Ok) {
            if (!std::isfinite(Get_Stored_Version())) {
                return "a structure version is not finite";
            }
            char* long_text = nullptr;
            const int value = Read_Versioned_Value(&length, Data_Type_Double, 1.0, 0);
            Read_Versioned_Long_Text(&long_text, 1.0, nullptr);
            Free_Counted(long_text);
            if (value == Data_Read_Ok && !std::isfinite(length)) {
                return "a value read is not finite";
            }
        }
        End_Structure_Version();
        return {};
    });
}

// Exchange files of the section editor: a thin-walled section with sheet lines and the values block, and a
// thick-walled one with its polygons.

std::string Editor_Profile_Fault(const STEEL_PROFILE& p)
{
    if (p.nodes.size() > static_cast<std::size_t>(Most_Imported_Items) ||
        p.lines.size() > static_cast<std::size_t>(Most_Imported_Items)) {
        return "more items than an import may bring";
    }
    for (const PROFILE_NODE& node : p.nodes) {
        if (!Finite({node.y, node.z, node.sagitta})) {
            return "a node is not finite";
        }
    }
    for (const PROFILE_LINE& line : p.lines) {
        if (!Finite({line.t_start, line.t_end, line.sagitta, line.r_start_left, line.r_start_right, line.r_end_left,
                     line.r_end_right})) {
            return "a line is not finite";
        }
    }
    const EDITOR_VALUES& v = p.editor;
    if (!Finite({v.A, v.U, v.e_y, v.e_z, v.y_M, v.z_M, v.I_1, v.I_2, v.alpha, v.I_T, v.C_M, v.width, v.height, v.y_max,
                 v.z_min})) {
        return "a section value is not finite";
    }
    return {};
}

TEST(Reader_Mutations, Section_Editor_Exchange)
{
    const std::string name = "\xae" + std::string("plate") + std::string(19, ' ') + "\xaf";
    const std::string thin = "\nOBJECT\n1 13 14\n" + name +
                             "\nNODES 3\n1 0 0\n2 0 10\n3 5 10\nLINES 5\n1 1 2 1\n2 2 3 1\n3 1 3 1\n4 1 2 1\n"
                             "5 2 3 1\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 3 0 0 0 0 1 0 0 0\n"
                             "3 1 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n4 1 2 0 0 1 1 0 7 0 0 0 0 1 0 0 0\n"
                             "5 2 3 0 0 2 2 0.5 0 0.1 0 0 0 1 0 0 0\n -1\nVALUES\n.A__ 25\n.YMX 5\n.ZMN -3\n"
                             ".IT_ 0.5\n.YM_ 1\n.ZM_ 2\n";
    const std::string thick = "\nOBJECT\n2 14 15\n" + name +
                              "\nNEWPOLYS 2\n1 4\n1 0 0 0 0\n2 10 0 0 0\n3 10 20 0.5 0\n4 0 20 0 0\n"
                              "0 3\n5 2 2 0 0\n6 4 2 0 0\n7 3 4 0 0\nVALUES\n.A__ 197\n.YMX 10\n.ZMN 0\n";
    test_support::SCRATCH_DIR scratch;
    const std::string exchange_path = scratch.File("POS_01.XPR");
    struct SAMPLE
    {
        const char* Name;
        int Kind;
        const std::string& Text;
    };
    for (const SAMPLE& sample :
         {SAMPLE{"thin-walled editor section", 1, thin}, SAMPLE{"thick-walled editor section", 2, thick}}) {
        Run_Mutations(sample.Name, sample.Text, 0xED170 + sample.Kind, [&](const std::string& bytes) -> std::string {
            // The editor's answer: the exchange file it leaves behind.
            test_support::Write_File(exchange_path, bytes);
            EDITOR_SECTION answer;
            Read_Exchange_Object(&answer, exchange_path);
            if (answer.kind < EDITOR_SECTION_EMPTY || answer.kind > EDITOR_SECTION_THICK_WALLED) {
                return "exchange file of section kind " + std::to_string(answer.kind);
            }
            // Its text imported into a profile.
            STEEL_PROFILE p;
            Init_Profile(&p);
            p.kind = PROFILE_EDITOR;
            p.editor_section = std::make_shared<EDITOR_SECTION>();
            p.editor_section->kind = sample.Kind;
            p.editor_section->text = bytes;
            if (Import_Editor_Section_File(&p, 1) != 0) {
                return {};
            }
            return Editor_Profile_Fault(p);
        });
    }
}

// The conversion file, which keeps the exchange texts of the listed editor sections between runs.

TEST(Reader_Mutations, Editor_Conversion_File)
{
    constexpr int File_Number = 7;
    test_support::SCRATCH_DIR scratch;
    Set_Base_Path(scratch.File("POS").c_str());
    const std::string name = "\xae" + std::string("Blech") + std::string(19, ' ') + "\xaf";
    for (const char* text : {"\nOBJECT\n1 13 14\n", "\nOBJECT\n2 14 15\nNEWPOLYS 1\n1 2\n1 0 0 0 0\n2 1 1 0 0\n"}) {
        EDITOR_SECTION_PTR section = New_Editor_Section();
        section->kind = text[9] == '1' ? EDITOR_SECTION_THIN_WALLED : EDITOR_SECTION_THICK_WALLED;
        std::memcpy(section->name, "Blech mit Loch          ", Editor_Section_Name_Length);
        section->text = std::string(text) + name + "\n";
    }
    ASSERT_EQ(Write_Conversion_File(File_Number), 0);
    const std::string path = Get_Conversion_File_Path(File_Number);
    const std::string sample = test_support::Read_File(path);
    ASSERT_EQ(Read_Conversion_File(File_Number), 2);
    Run_Mutations("conversion file", sample, 0xC0F7, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        const int count = Read_Conversion_File(File_Number);
        if (count != Count_Editor_Sections()) {
            return "the count read differs from the list";
        }
        for (int i = 1; i <= count; ++i) {
            const EDITOR_SECTION_PTR section = Get_Editor_Section_by_Index(i);
            const int kind = Get_Editor_Section_Kind(section.get());
            if (kind < EDITOR_SECTION_EMPTY || kind > EDITOR_SECTION_THICK_WALLED) {
                return "section kind " + std::to_string(kind);
            }
            if (section->text.size() > bytes.size()) {
                return "a text longer than the file";
            }
        }
        return {};
    });
    Editor_Sections.clear();
    Set_Base_Path(nullptr);
}

// The shipped profile library and profile database: records of fixed size, here the first records of each file.

bool Finite_Floats(const float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

TEST(Reader_Mutations, Profile_Library_and_Database)
{
    constexpr std::size_t Sample_Records = 24;
    const std::filesystem::path shipped = test_support::Binary_Dir() / "data";
    const std::string library =
        test_support::Read_File(shipped / Profile_Library_File).substr(0, Sample_Records * Library_Record_Size);
    const std::string database =
        test_support::Read_File(shipped / Profile_Database_File).substr(0, Sample_Records * Database_Record_Size);
    ASSERT_EQ(library.size(), Sample_Records * Library_Record_Size);
    ASSERT_EQ(database.size(), Sample_Records * Database_Record_Size);
    test_support::SCRATCH_DIR scratch;
    const SET_VARIABLE data("DATA", scratch.Path().string());
    const SET_VARIABLE exec("EXEC", scratch.Path().string());
    // The name of a library record in the sample, looked up through the file itself.
    const std::string first_name = Decode_Library_Name(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(library.data()), Library_Name_Size));

    Run_Mutations("profile library", library, 0x9F0F11, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(scratch.Path() / Profile_Library_File, bytes);
        Reset_Profile_Library_State();
        for (const LIBRARY_RECORD& record : Get_Library_Records()) {
            if (!Finite_Floats(record.values.data(), Library_Value_Count)) {
                return "a library record with a value that is not finite";
            }
        }
        std::FILE* file = std::fopen((scratch.Path() / Profile_Library_File).c_str(), "rb");
        float values[Library_Value_Count];
        char trailer[Library_Trailer_Size + 1];
        std::string name = first_name;
        const int found = Search_Profil_File(name.data(), file, Sample_Records, values, trailer);
        std::fclose(file);
        if (found > 0 && !Finite_Floats(values, Library_Value_Count)) {
            return "a profile found in the file with a value that is not finite";
        }
        return {};
    });
    std::remove((scratch.Path() / Profile_Library_File).c_str());
    Run_Mutations("profile database", database, 0xDA7AB, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(scratch.Path() / Profile_Database_File, bytes);
        Reset_Profile_Library_State();
        for (const auto& profile : Get_Database_Profiles()) {
            if (!Finite_Floats(profile->values, Database_Value_Count)) {
                return "a database record with a value that is not finite";
            }
        }
        return {};
    });
    Reset_Profile_Library_State();
}

// The mesh generator's region file: a square with a round hole (two arcs) and a second area with an inner line.

std::string Region_Fault()
{
    for (const mesh::LINE& line : mesh::Net_Lines) {
        if (line.start == nullptr || line.end == nullptr || !std::isfinite(line.length) || !(line.length > 0.0)) {
            return "a line without both points or of no length";
        }
        if (line.circle != nullptr &&
            (line.circle->point_count < 3 || !Finite({line.circle->radius, line.circle->cx, line.circle->cy}))) {
            return "an arc without points";
        }
    }
    for (const mesh::AREA& area : mesh::Net_Areas) {
        if (area.outer == nullptr || area.outer->line.empty()) {
            return "an area without outer contour";
        }
    }
    return {};
}

TEST(Reader_Mutations, Mesh_Region_File)
{
    const std::string sample = "POINTS 8\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 5 3\n6 5 7\n7 20 0\n8 20 10\n"
                               "LINES 10\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0.5\n6 5 4 0.5\n7 1 6 0\n"
                               "8 6 7 0\n9 7 2 0\n10 1 7 0\n"
                               "AREAS 2\n1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n2 4 0 5 0\n"
                               "2 4 0 0 1 0\n6 0 7 0 8 0 1 1\n9\n";
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    test_support::Write_File(path, sample);
    ASSERT_EQ(mesh::Generate_Net(path.c_str(), 1.0, 0), mesh::Net_Written);
    Run_Mutations("mesh region", sample, 0x3E5A, [&](const std::string& bytes) -> std::string {
        std::string copy = bytes;
        STREAM stream = Stream_of(copy);
        mesh::Free_Net();
        const int status = mesh::Read_Net_Region(stream.get());
        std::string fault = status == mesh::Region_Read_Ok ? Region_Fault() : std::string();
        // What the reader takes within the sample's box, the generator meshes or refuses (a region stretched far
        // beyond it may need a million elements: that takes its time and proves nothing more).
        const bool in_box = std::all_of(mesh::Net_Points.begin(), mesh::Net_Points.end(), [](const mesh::POINT& p) {
            return p.x >= 0.0 && p.x <= 20.0 && p.y >= 0.0 && p.y <= 10.0;
        });
        mesh::Free_Net();
        if (fault.empty() && status == mesh::Region_Read_Ok && in_box) {
            test_support::Write_File(path, bytes);
            mesh::Generate_Net(path.c_str(), 1.0, 0);
        }
        return fault;
    });
}

// Output lists and plot files of the typesetter.

TEST(Reader_Mutations, Output_List)
{
    const std::string sample =
        "\n#SHOWPARA\n0x0\n4\n-1\n Stirnplatte \xAE"
        "Pos. 12\xAF\n#END_OF_TEXT\n0x0\n-1\n#SHOWTABLE\n0 0 0\n2 1 -1 -1 20 30\n Spalte 1\n Spalte 2\n 1,5\n 2,5\n"
        "#END_OF_TEXT\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 1  0 0 5 5\n 18 3 0 0 5 0 5 5\n -1\n"
        "#SHOWXYPLOT\n0 0 0\n0 2.5 10 0\n1 0 30\n-1 0 -1 10\n2 1\n0 0 0\n1 1\n#SETYPOS\n1 2.5\n#RESERVE\n3\n";
    Run_Mutations("output list", sample, 0x115E, [](const std::string& bytes) -> std::string {
        const print::LIST_READ_RESULT read = print::Read_List(bytes);
        (void)read;
        return {};
    });
}

TEST(Reader_Mutations, Plot_File)
{
    const std::string sample =
        "velk-Blattbox (1.0)A\nStirnplatte Pos. 12\n10.000000 20.000000\n0\n\n*TABLES\n-colors 2\n 1  0 0 194\n"
        " 2  255 0 0\n-pens 2\n 0  0.180000 1\n 1  0.350000 2\n-linetypes 2\n 0 0 1\n 1 1 0 2.0 1.0\n-fonts 1\n"
        " 0 \xAE 0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1\n-fillings 1\n"
        " 0 -45.000000 1   0 1.000000 1 0\n-coordinates 1\n 0 \xAE"
        "1:2000\xAF 2000 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0\n-layers 1\n 0 \xAE"
        "Folie 1\xAF 1 1 \xAESchnitt\xAF\n*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    const print::PLOT_READ_RESULT first = print::Read_Plot_File(sample);
    ASSERT_NE(first.Status, print::PLOT_READ_STATUS::Not_A_Plot);
    Run_Mutations("plot file", sample, 0x9107, [](const std::string& bytes) -> std::string {
        const print::PLOT_READ_RESULT read = print::Read_Plot_File(bytes);
        if (read.Status != print::PLOT_READ_STATUS::Ok) {
            return {};
        }
        const print::PLOT_DRAWING& d = read.Drawing;
        if (!Finite({d.Paper_Width_cm, d.Paper_Height_cm, d.Scale, d.Origin_X_cm, d.Origin_Y_cm})) {
            return "a paper value is not finite";
        }
        for (const auto& [number, pen] : d.Pens) {
            if (!std::isfinite(pen.Width_mm)) {
                return "pen width not finite";
            }
        }
        for (const auto& [number, point] : d.Points) {
            if (!Finite({point.X, point.Y})) {
                return "point not finite";
            }
        }
        return {};
    });
}

TEST(Reader_Mutations, T_Stub_Record)
{
    T_STUB sample_record;
    Reset_T_Stub(&sample_record);
    sample_record.bolts_per_row = 2;
    sample_record.rows = 3;
    sample_record.e = 50.0;
    sample_record.m = 40.0;
    sample_record.p = 80.0;
    sample_record.t_bp = 8.0;
    sample_record.F_t_Ed[0] = sample_record.F_t_Ed[1] = sample_record.F_t_Ed[2] = 1e5;
    Reset_Fastener_to_Defaults(&sample_record.fastener);
    const std::string sample = Written([&](std::FILE* stream) { Write_T_Stub(stream, &sample_record); });
    auto record = std::make_unique<T_STUB>();
    Run_Mutations("T-stub record", sample, 0x75C0B, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        Reset_T_Stub(record.get());
        if (Read_T_Stub(Stream_of(input).get(), record.get()) != 0) {
            return {};
        }
        const T_STUB& t = *record;
        if (t.rows < 1 || t.rows > T_Stub_Max_Rows) {
            return "row count " + std::to_string(t.rows);
        }
        if (!Finite({t.e, t.p, t.m, t.m2, t.e1, t.m1, t.w_ext, t.b_p, t.w, t.l_f, t.a_st, t.leff_1, t.leff_2, t.t_bp,
                     t.t_2, t.t_w, t.l_stub_ratio, t.flange.T, t.stub.T})) {
            return "a T-stub value is not finite";
        }
        for (int row = 0; row < t.rows; ++row) {
            if (!std::isfinite(t.F_t_Ed[row])) {
                return "design force not finite";
            }
        }
        return {};
    });
}

} // namespace
