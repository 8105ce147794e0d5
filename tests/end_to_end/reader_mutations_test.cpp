// Seeded mutations of valid files, fed to every reader of files that come from outside: the position data file and
// its annex section, the joint record and its import, the welded connection, the forces selection tool's answers,
// the national annex files, annex lists and program definitions, the section editor's exchange, conversion and
// input files, the profile library and database, the mesh region file and the section FE tool's answer, the plate
// solver's model, mesh and result files, output lists, their tables, plot files and picture records, exchange
// objects, control-word and data-set files.
//
// Each sample is a file the program writes (or a shipped example); the driver cuts it at every length, then feeds
// it mutated: flipped, inserted, deleted and repeated bytes, numbers replaced by huge, negative, NaN and infinite
// ones, CR before LF. A reader must not crash (the sanitizer build watches), must not hang (a watchdog stops the run
// and names the input), and whatever it reports as read must hold finite values within their ranges; a position
// that fails to load ends the batch run without a list, so without a verdict.
//
// The CI run feeds a few hundred inputs per reader. SP_MUTATIONS=100000 feeds each reader 100,000 mutants and every
// cut; run each test in a process of its own, with TMPDIR on a memory file system (the annex writers sync every
// file), e.g. under the sanitizer build:
//   tests/test_end_to_end --gtest_list_tests --gtest_filter='Reader_Mutations.*' | sed -n 's/^  //p' |
//       SP_MUTATIONS=100000 TMPDIR=/dev/shm xargs -P 6 -I{} tests/test_end_to_end --gtest_filter=Reader_Mutations.{}

#include "base/base_path.h"
#include "base/control_word_files.h"
#include "base/counted_memory.h"
#include "base/data_set_files.h"
#include "connections/components/t_stub.h"
#include "connections/joint/joint_data_check.h"
#include "connections/joint/joint_defaults.h"
#include "connections/joint/joint_file.h"
#include "connections/welds/weld_connection.h"
#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/solver_front_end.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "exchange/export_objects.h"
#include "exchange/family_switches.h"
#include "host/print/list_reader.h"
#include "host/print/plot_file.h"
#include "host/print/table_files.h"
#include "host/sheets/message_box_recorder.h"
#include "host/system/current_object.h"
#include "host/system/environment.h"
#include "plate_fe/model/area_weights.h"
#include "plate_fe/model/fe_model.h"
#include "program_runs.h"
#include "report/text/picture_file_records.h"
#include "report/text/position_header.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/mesh/mesh_model.h"
#include "sections/mesh/region_reader.h"
#include "sections/mesh/section_fe_exchange.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_text_record.h"
#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "shell/data_file_diagnosis.h"
#include "shell/exchange/imported_forces.h"
#include "shell/exchange/joint_mapping.h"
#include "standards/annex/nad_ec1.h"
#include "standards/annex/nad_files.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_old_list.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_ranges.h"
#include "standards/annex/nad_record.h"
#include "support/test_paths.h"

#include "base/refused_field.h"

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

// The budget counts mutants per reader; Run_Mutations also derives the spacing of its cuts from
// it, and the batch test its number of program starts. The result is at least 1, and Run_Mutations
// relies on that because it divides by the budget.
long Mutation_Budget()
{
    const char* text = std::getenv("SP_MUTATIONS");
    if (text == nullptr) {
        return Default_Mutation_Budget;
    }
    // strtol stops at the first character that is no digit, so "500x" gives 500, while a word
    // without digits gives 0 and falls back to the default together with zero and negative values.
    const long budget = std::strtol(text, nullptr, 10);
    return budget > 0 ? budget : Default_Mutation_Budget;
}

/// splitmix64: small, fast and the same on every platform, so a failing input is found again from its seed.
class MUTATION_RANDOM
{
  public:
    // The seed fixes the whole sequence, and mutants take their draws from one generator in turn.
    // One additional draw anywhere in the mutation code therefore shifts every later input, and a
    // failure noted by seed and input number then points to other bytes.
    explicit MUTATION_RANDOM(std::uint64_t seed) : state_(seed) {}
    // The state advances by an odd constant and only the returned copy is mixed, so neighbouring
    // seeds still give unrelated values. The arithmetic is unsigned, where overflow wraps by
    // definition.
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
    // Each span is a pair of start and length. For "x -1.5e3 7" the result is (2, 6) and (9, 1).
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t i = 0;
    while (i < text.size()) {
        // The letter e and both signs belong to the word so that an exponent stays with its
        // number. A capital E ends the word, and two numbers joined by a minus, as in "1-2", count
        // as one.
        const auto is_part = [&](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e';
        };
        // A minus opens a number only when a digit follows, so a lone dash or a word like
        // "-layers" gives no span. In ".5" the point is skipped and the span covers the 5 alone.
        if ((text[i] >= '0' && text[i] <= '9') ||
            (text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')) {
            const std::size_t start = i;
            // The character that opened the span is itself a part of a number, so this loop takes
            // at least one step and the outer loop cannot stand still.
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

// The kind is drawn as a number below MUTATION_KIND_COUNT, so the values must run from 0 without
// gaps and the count must stay last. Each of the eight kinds comes up with about the same chance.
// A new kind needs its own case in Apply_Mutation, and changing the order changes what an existing
// seed produces.
enum MUTATION_KIND : int
{
    MUTATE_FLIP_BIT,
    MUTATE_HOSTILE_BYTE,
    MUTATE_INSERT_BYTES,
    MUTATE_DELETE_BYTES,
    MUTATE_REPEAT_BLOCK,
    MUTATE_REPLACE_NUMBER,
    MUTATE_TRUNCATE,
    MUTATE_CRLF,
    MUTATION_KIND_COUNT
};

/// One mutation of the kind at a random place.
void Apply_Mutation(std::string& text, const std::vector<std::pair<std::size_t, std::size_t>>& numbers,
                    MUTATION_RANDOM& random)
{
    // Upper limit for a deleted or repeated block, in bytes. It is small against a sample file, so
    // that what surrounds the damage still reads as the file format.
    constexpr std::size_t Longest_Block = 64;
    const auto kind = static_cast<MUTATION_KIND>(random.Below(MUTATION_KIND_COUNT));
    // An earlier truncation or deletion can leave nothing. Drawing a position in an empty text
    // would divide by zero in Below, so such a text gets one byte and the kind drawn above is
    // dropped.
    if (text.empty()) {
        text.push_back(Hostile_Bytes[random.Below(sizeof Hostile_Bytes)]);
        return;
    }
    // The position lies in 0 .. size - 1, so the erase, substr and insert calls below start within
    // the text. Nothing is appended behind the last byte except in the case of an empty text.
    const std::size_t at = random.Below(text.size());
    switch (kind) {
    case MUTATE_FLIP_BIT:
        // The exclusive or with a single set bit turns exactly that bit: 'A' (0x41) with bit 5
        // becomes 'a' (0x61). The operation is done in int, hence the cast back.
        text[at] = static_cast<char>(text[at] ^ (1 << random.Below(8)));
        break;
    case MUTATE_HOSTILE_BYTE:
        text[at] = Hostile_Bytes[random.Below(sizeof Hostile_Bytes)];
        break;
    case MUTATE_INSERT_BYTES: {
        // One to eight bytes. The zero bytes are only room to be filled by the loop that follows.
        std::string bytes(1 + random.Below(8), '\0');
        for (char& c : bytes) {
            // Half of the inserted bytes come from the special ones and half from the full range 0
            // to 255, so that both the separators and arbitrary binary values turn up in the
            // middle of words.
            c = random.Below(2) == 0 ? Hostile_Bytes[random.Below(sizeof Hostile_Bytes)]
                                     : static_cast<char>(random.Below(256));
        }
        text.insert(at, bytes);
        break;
    }
    case MUTATE_DELETE_BYTES:
        // Near the end of the text fewer bytes may be left than were drawn; erase then removes
        // what there is.
        text.erase(at, 1 + random.Below(Longest_Block));
        break;
    case MUTATE_REPEAT_BLOCK: {
        // The block is copied out before anything is inserted, because the first insertion already
        // shifts the text at this position. Close to the end the copy is shorter than the length
        // drawn.
        const std::string block = text.substr(at, 1 + random.Below(Longest_Block));
        const std::size_t times = 1 + random.Below(16);
        for (std::size_t k = 0; k < times; ++k) {
            // Every copy goes in at the same place, in front of the one already there. "abcd" with
            // the block "bc" and two repeats becomes "abcbcbcd". At most 16 times 64 bytes are
            // added, which repeats lines and table rows beyond the counts written in the file
            // without letting the input grow much.
            text.insert(at, block);
        }
        break;
    }
    case MUTATE_REPLACE_NUMBER:
        // The spans belong to the sample; after earlier mutations they may point anywhere, which is fine.
        if (!numbers.empty()) {
            const auto [start, length] = numbers[random.Below(numbers.size())];
            // After a truncation or deletion the span may start behind the end of the text, where
            // replace would throw. A span that only reaches over the end is shortened by replace
            // itself.
            if (start < text.size()) {
                // The replacement usually differs in length from the number it takes the place of,
                // so the spans of later mutations no longer fall exactly on numbers.
                text.replace(start, length, Hostile_Numbers[random.Below(std::size(Hostile_Numbers))]);
            }
        }
        break;
    case MUTATE_CRLF:
        // Every line end as CR LF, the form of files written on the desktop's other platform.
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2)) {
            // The line feed moves to i + 1, and the search goes on at i + 2. Continuing at i + 1
            // would find the same line feed again without end. "a\nb" becomes "a\r\nb", and a line
            // that already ended in CR LF ends in CR CR LF afterwards.
            text.insert(i, 1, '\r');
        }
        break;
    // The second label is for the compiler's sake: the draw stays below MUTATION_KIND_COUNT, so it
    // does not occur. A position of 0 leaves an empty text, which the next mutation or the reader
    // has to cope with.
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
    // The mutations work on a copy, since the same sample serves for all the inputs of a run.
    std::string text = sample;
    // One mutant in four gets one to eight mutations, the other three one or two. Together 13 of
    // 16 mutants carry at most two (3/4 + 1/4 * 2/8).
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
    // The thread begins to run Watch while this constructor is still at work. That holds only
    // because thread_ is the last member: the mutex, the condition variable and the flags are
    // complete before the thread touches them.
    HANG_WATCHDOG() : thread_([this] { Watch(); }) {}
    // done_ is set under the mutex so that Watch cannot test it and go to sleep in between. The
    // join is required, because destroying a std::thread that can still be joined terminates the
    // program.
    ~HANG_WATCHDOG()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Called directly before a read. Name, number, time and busy_ change under one lock, so Watch
    // never pairs the name of one input with the start time of another. No wake-up is needed,
    // since Watch looks at regular intervals.
    void Start(const std::string& reader, long input)
    {
        std::lock_guard lock(mutex_);
        reader_ = reader;
        input_ = input;
        // The steady clock is not moved by adjustments of the system time, which could otherwise
        // report a hang or hide one.
        started_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    // Until the next Start nothing is timed, so the building of a mutant and the reporting of a
    // fault do not count towards the limit.
    void Stop()
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }

  private:
    // The mutex is held except during the wait, when Start and Stop get their turn. With a look
    // every 200 ms, a hanging read is reported about 20 to 20.2 seconds after it began.
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            // A timeout, a notification and a spurious wake-up are all treated alike: the
            // conditions are tested afresh each time.
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (busy_ && std::chrono::steady_clock::now() - started_ > Hang_Limit) {
                std::fprintf(stderr, "reader %s hangs on input %ld\n", reader_.c_str(), input_);
                // The thread stuck in the reader cannot be stopped from here, so the process ends
                // at once, without destructors or exit handlers. Scratch folders stay behind, and
                // tests that would have followed in the same process do not run.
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
    // Must stay the last member; see the constructor.
    std::thread thread_;
};

/// The input with its control and upper bytes escaped, cut to a readable length.
std::string Printable(const std::string& bytes)
{
    // The limit counts bytes of the input. An escaped byte takes four characters, so the text
    // shown can reach 2400 characters plus the dots.
    constexpr std::size_t Shown_Bytes = 600;
    // A binary record says nothing as text: its size and the seed find it again.
    const auto unprintable = std::count_if(bytes.begin(), bytes.end(), [](char c) {
        return c != '\n' && c != '\r' && (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x7F);
    });
    // The limit is one quarter: among 100 bytes, 25 control or upper bytes still give text, 26
    // give only the size. An empty input passes the test and yields an empty text.
    if (std::size_t(unprintable) * 4 > bytes.size()) {
        return "(" + std::to_string(bytes.size()) + " bytes of binary records)";
    }
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < Shown_Bytes; ++i) {
        // Where char is signed, a byte such as 0xAE would be negative: it would compare as smaller
        // than a blank and print with leading F digits. The unsigned value gives exactly two
        // digits.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n' || (c >= ' ' && c < 0x7F)) {
            text += static_cast<char>(c);
        } else {
            // Four characters and the terminator need five places.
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
    // A failing ASSERT leaves only this function. The calling test runs on, so its lines that put
    // globals back are still reached.
    ASSERT_FALSE(sample.empty()) << reader;
    const long budget = Mutation_Budget();
    // One watching thread serves the whole run. Its destructor ends and joins it when this
    // function returns.
    HANG_WATCHDOG watchdog;
    int faults = 0;
    constexpr int Faults_Shown = 5;
    // Cuts carry their negated length as number and mutants count up from 0: input -40 is the
    // first 40 bytes of the sample, input 40 is the forty-first mutant of the seed.
    const auto feed = [&](const std::string& bytes, long input) {
        MESSAGE_BOX_RECORDER quiet;
        watchdog.Start(reader, input);
        const std::string fault = check(bytes);
        watchdog.Stop();
        // All faults are counted, but only the first five are printed with their bytes. A broken
        // reader can fail on thousands of inputs, and the total at the end still shows how many
        // there were.
        if (!fault.empty() && ++faults <= Faults_Shown) {
            ADD_FAILURE() << reader << ", input " << input << " (seed " << seed << "): " << fault << "\n"
                          << Printable(bytes);
        }
    };
    // Every cut when the budget allows, else evenly spaced ones.
    const std::size_t step = sample.size() / static_cast<std::size_t>(budget) + 1;
    // For a sample of 5000 bytes and a budget of 300 the step is 5000 / 300 + 1 = 17, which gives
    // 295 cuts; a budget of 100,000 gives a step of 1 and every length from 0 to 4999. The number
    // of cuts does not exceed the budget. The full sample is not fed here; where a test wants it
    // accepted, it reads it beforehand.
    for (std::size_t cut = 0; cut < sample.size(); cut += step) {
        feed(sample.substr(0, cut), -static_cast<long>(cut));
    }
    // The cuts above take no random numbers, so the mutants do not depend on the budget: input 250
    // has the same bytes in a run of 300 and in one of 100,000. To get a single mutant back, the
    // ones before it must be made too.
    MUTATION_RANDOM random(seed);
    // Found once for the unchanged sample and handed to all mutants, as a scan for each of them
    // would cost more than the mutation.
    const auto numbers = Number_Spans(sample);
    for (long input = 0; input < budget; ++input) {
        feed(Mutant(sample, numbers, random), input);
    }
    EXPECT_EQ(faults, 0) << reader;
}

/// A read stream over the bytes (fmemopen refuses an empty buffer; a temporary file stands in).
struct STREAM_CLOSER
{
    // unique_ptr calls this only for a stream that was opened, so no null test is needed.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using STREAM = std::unique_ptr<std::FILE, STREAM_CLOSER>;

// The stream reads straight from the caller's string, which must outlive it and stay unchanged
// meanwhile. That is why the checks copy their const input first. In a call such as
// Read_X(Stream_of(input).get(), ...) the stream closes at the end of the statement; a check that
// needs the read position afterwards has to keep the STREAM in a variable.
STREAM Stream_of(std::string& bytes)
{
    if (bytes.empty()) {
        return STREAM(std::tmpfile());
    }
    // The size is passed explicitly, so zero bytes within the input are read as data and the
    // stream ends behind the last byte.
    return STREAM(fmemopen(bytes.data(), bytes.size(), "r"));
}

// Runs a writer on a stream in memory and returns its output. This is how most samples come about:
// they follow the current file format by themselves when a writer changes.
std::string Written(const std::function<void(std::FILE*)>& writer)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    writer(stream);
    // Buffer and size are only settled once the stream is closed, so closing comes before the
    // string is built. The buffer then belongs to this function and is released with free.
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

/// Sets a variable of the environment for its lifetime and puts back what was there.
class SET_VARIABLE
{
  public:
    // Only the pointer to the name is kept, so the name has to outlive the object; the tests pass
    // string literals. The former value is copied before the variable is changed.
    SET_VARIABLE(const char* name, const std::string& value) : name_(name)
    {
        const char* before = NVOGetEnv(name);
        // Remembers the difference between a variable that was not set and one that was set to an
        // empty text, since the destructor treats the two differently.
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
    // A copy would put the old value back a second time, possibly over a value set in between.
    SET_VARIABLE(const SET_VARIABLE&) = delete;
    SET_VARIABLE& operator=(const SET_VARIABLE&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string before_;
};

// False as soon as one value is NaN or infinite; an empty list counts as finite.
bool Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

/// Print options outside what the print-control sheet allows.
std::string Print_Options_Fault(const OLI_PROPS& p)
{
    // The range is tested as "not inside" on purpose. Every comparison with NaN is false, so a NaN
    // tolerance fails this test, while "below 0 or above 10" would let it through. The other range
    // tests on reals here follow the same pattern.
    if (!(p.tolerance_percent >= 0.0 && p.tolerance_percent <= 10.0)) {
        return "tolerance " + std::to_string(p.tolerance_percent);
    }
    // Unlike the tolerance, this value has no upper limit, so infinity has to be excluded
    // separately.
    if (!(std::isfinite(p.scale_denominator) && p.scale_denominator >= 0.0)) {
        return "scale denominator not finite or negative";
    }
    if (p.result_detail < OLI_RESULTS_MINIMAL || p.result_detail > OLI_RESULTS_GOVERNING_COMBINATION ||
        p.combination_detail > 1) {
        return "a result detail out of range";
    }
    for (const int flag : {p.graphics, p.extra_info, p.safety_factors, p.input_params, p.nad_params, p.regulations,
                           p.design_values, p.intermediate_results, p.sketches, p.suppress_numbering}) {
        if (flag != 0 && flag != 1) {
            return "a print switch is neither on nor off";
        }
    }
    return {};
}

// The position data file.

std::string End_Plate_Fault(const END_PLATE& r)
{
    // Checks a position that the reader accepted or that the joint import produced. The counts
    // come before the loops that use them as limits, so that a wrong count is reported and not
    // used to index a table.
    if (const std::string fault = Print_Options_Fault(r.Print_Options); !fault.empty()) {
        return fault;
    }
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
    const STEEL_PROFILE& beam = r.Profile;
    if (!Finite({beam.h, beam.t_w, beam.b_o, beam.t_fo, beam.b_u, beam.t_fu, beam.r_o, beam.r_u})) {
        return "a beam dimension is not finite";
    }
    if (!(r.Contact_Fraction >= 0.0 && r.Contact_Fraction <= 1.0)) {
        return "contact share " + std::to_string(r.Contact_Fraction);
    }
    // The twelve factors are bounded only when the user's own values are in force (switch 0). With
    // switch 1 they are not looked at, and any other switch value is itself a fault.
    if (const PARTIAL_FACTORS& f = r.Partial_Factors; f.Use_Eurocode_Values == 0) {
        for (const double gamma :
             {f.Gamma_M0, f.Gamma_M1, f.Gamma_M2, f.Gamma_M3, f.Gamma_M4, f.Gamma_M5, f.Gamma_M6_ser, f.Gamma_M7,
              f.Gamma_M3_ser, f.Gamma_M_ser, f.Gamma_M_fi, f.Gamma_Mu}) {
            if (!(gamma >= Least_User_Partial_Factor && gamma <= Largest_User_Partial_Factor)) {
                return "user partial factor " + std::to_string(gamma);
            }
        }
    } else if (f.Use_Eurocode_Values != 1) {
        return "partial factor switch " + std::to_string(f.Use_Eurocode_Values);
    }
    // The loop stops at the smaller of the stored count and the length of the list, so this check
    // does not index past the list even if the two disagree.
    for (int i = 0; i < r.Combination_Count && i < int(r.Combinations.size()); ++i) {
        if (!Forces_within_Table(r.Combinations[i])) {
            return "combination " + std::to_string(i + 1) + " beyond the loads table";
        }
        // The byte 0xCE would be taken as mark-up when the name is printed, so a name from a file
        // must not carry it.
        if (std::strchr(r.Combinations[i].Name, '\xCE') != nullptr) {
            return "a combination name holds mark-up";
        }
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

/// What a refusal says of an embedded record whose reader named no field.
constexpr const char* Unreadable_Record = "Datensatz, der nicht gelesen werden kann";

TEST(Reader_Mutations, Position_Data_File)
{
    // Counts the refusals over both examples for the expectation at the end of the test.
    int refusals = 0;
    for (const char* example : {"Beispiel_01.INP", "Beispiel_04.INP"}) {
        const std::string sample = test_support::Read_File(test_support::Source_Dir() / "examples" / example);
        auto record = std::make_unique<END_PLATE>();
        std::string copy = sample;
        // The unchanged example must load. Otherwise the mutants would be refused for the same
        // reason and the checks on accepted records would not be reached.
        ASSERT_EQ(Read_End_Plate_Record(Stream_of(copy).get(), record.get()), 0) << example;
        Run_Mutations(example, sample, 0xE9D1A7E1, [&](const std::string& bytes) -> std::string {
            std::string input = bytes;
            // Held in a variable because the description of a refusal needs the stream and its
            // position after the failed read.
            const STREAM stream = Stream_of(input);
            if (Read_End_Plate_Record(stream.get(), record.get()) != 0) {
                // A refused file is named with its cause and line, as the loader tells the user.
                const std::string cause =
                    Describe_Read_Failure(stream.get(), std::ftell(stream.get()), End_Plate_Data_Version);
                // The messages are the German ones shown to the user. An empty file is the only
                // one whose cause may come without the word for the line.
                if (cause.find("Zeile") == std::string::npos && cause != "die Datei ist leer") {
                    return "refused without its line: " + cause;
                }
                // ... and with the field that refused it and its range (or kind), but for a file whose version
                // cannot be read: a cut file names the field it ended before. 53 of 1,115 refusals named only the
                // record the field stands in: the record versions, the print settings, the weld's kind, the
                // profile's kind, type and name.
                ++refusals;
                const bool whole_file = cause == "die Datei ist leer" || cause.starts_with("Zeile 1: ");
                // The name of the refused field may stand in either of two places, one for the
                // position's own fields and one for the profile; one of them is enough. Both are
                // asked without an argument and tell of the latest read, so they must be asked
                // before the next one.
                if (Refused_Field().empty() && *Get_Profile_Read_Refusal() == '\0' && !whole_file) {
                    return "refused without its field: " + cause;
                }
                // A name that ends in this general text says which record failed but not which of
                // its values, so it does not count as named.
                if (Refused_Field().ends_with(Unreadable_Record)) {
                    return "refused with its record, not its field: " + cause + " (" + Refused_Field() + ")";
                }
                return std::string();
            }
            return End_Plate_Fault(*record);
        });
    }
    // Without this the checks on refusals could pass by never running, for example if the reader
    // began to accept nearly everything.
    EXPECT_GT(refusals, 100);
}

// A refusal gave the line and the word only ("Zeile 9: "1.0" ist kein gültiger Wert") unless the value lay outside
// its page's range: a word that is no number, or a file that ends before the value, named no field. Each field of
// the table is marked in the first example by a value of its own; its word damaged, and the file cut before it, the
// refusal names the field with its range (or, for a value that no page bounds, its kind).
TEST(Reader_Mutations, Every_Refused_Field_of_the_Position_File_Is_Named)
{
    // One row of the table: a value that occurs nowhere else in the written file, the assignment
    // that puts it into the field, and the start of the message expected when that word is
    // damaged.
    struct MARKED_FIELD
    {
        const char* Marker; ///< the value's word as the writer writes it
        std::function<void(END_PLATE&)> Mark;
        const char* Named; ///< what the refusal says
    };
    const MARKED_FIELD fields[] = {
        {"47.123457", [](END_PLATE& r) { r.Edge_Left = 47.123457; }, "Randabstand e: 0 bis"},
        {"3.141593", [](END_PLATE& r) { r.Rotation = 3.141593; }, "Drehwinkel: -360 bis 360"},
        {"123457.654321", [](END_PLATE& r) { r.Bolts[1].Spring_Stiffness = 123457.654321; },
         "Federsteifigkeit c_f: 0 bis"},
        {"987654", [](END_PLATE& r) { r.FE_Output_Selected = 987654; }, "Auswahl der FE-Ausgabe: eine ganze Zahl"},
        {"811.234567", [](END_PLATE& r) { r.Bolts[0].Fastener.F_ub = 811.234567; }, "Zugfestigkeit f_ub: 0 bis"},
        {"20.654321", [](END_PLATE& r) { r.Bolt_Template.D = 20.654321; }, "Schaftdurchmesser d: 0 bis"},
        {"-12345.678901", [](END_PLATE& r) { r.Combinations[1].N = -12345.678901; }, "Lastkombination N: -1e+"},
        {"4.567891", [](END_PLATE& r) { r.Single_Weld_A[0] = 4.567891; }, "Nahtdicke a: 0 bis"},
        {"1.234567", [](END_PLATE& r) { r.Plate_Strain_Factor = 1.234567; },
         "Dehnungsfaktor der Stirnplatte: eine Zahl"},
    };
    const std::string example = test_support::Read_File(test_support::Source_Dir() / "examples" / "Beispiel_01.INP");
    for (const MARKED_FIELD& field : fields) {
        auto record = std::make_unique<END_PLATE>();
        std::string copy = example;
        // The example is read afresh for each field, so the mark of the field before is gone and
        // the damaged read that ended the previous round leaves nothing behind.
        ASSERT_EQ(Read_End_Plate_Record(Stream_of(copy).get(), record.get()), 0);
        field.Mark(*record);
        const std::string written = Written([&](std::FILE* file) { Write_End_Plate_Record(file, record.get()); });
        // The marker must appear in the form the writer gives it, with its number of decimals. If
        // the format of a field changes, this search fails first and the marker has to follow.
        const std::size_t at = written.find(field.Marker);
        ASSERT_NE(at, std::string::npos) << field.Marker;
        // With a second occurrence the damage might hit another field, and the test would then
        // judge the wrong name.
        ASSERT_EQ(written.find(field.Marker, at + 1), std::string::npos) << field.Marker << " is not unique";
        // Two kinds of damage for each field: the word becomes "1x", which begins like a number
        // but is none, and the file ends immediately before the word.
        for (const std::string& damaged :
             {written.substr(0, at) + "1x" + written.substr(at + std::strlen(field.Marker)), written.substr(0, at)}) {
            std::string input = damaged;
            const STREAM stream = Stream_of(input);
            ASSERT_NE(Read_End_Plate_Record(stream.get(), record.get()), 0) << field.Marker;
            EXPECT_NE(Refused_Field().find(field.Named), std::string::npos)
                << field.Marker << ": " << Refused_Field() << " (" << damaged.size() << " bytes)";
        }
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
    // The pitch and flag tables are checked only as far as the row count goes, and that count was
    // bounded above. Rows beyond it carry no meaning.
    for (int i = 0; i < s.Bolt_Row_Count; ++i) {
        if (!Finite({s.Row_Pitch[i]}) || s.Row_Flag[i] < ROW_OUTER_PAIR || s.Row_Flag[i] > ROW_NO_BOLTS) {
            return "row " + std::to_string(i + 1) + " out of range";
        }
    }
    // Pairs of name and value, so that the fault tells which dimension is wrong without a separate
    // test for each.
    const std::pair<const char*, double> values[] = {
        {"beam inclination", s.Beam_Inclination},     {"haunch angle", s.Haunch_Angle},
        {"haunch length", s.Haunch_Length},           {"end plate thickness", s.End_Plate.T},
        {"top overhang", s.End_Plate_Overhang_Top},   {"first row distance", s.First_Row_Distance},
        {"bolt edge distance", s.Bolt_Edge_Distance}, {"beam height", s.Beam_Profile.h},
    };
    for (const auto& [name, value] : values) {
        if (!std::isfinite(value)) {
            return std::string("the side's ") + name + " is not finite";
        }
    }
    return {};
}

std::string Joint_Fault(const JOINT& j)
{
    if (const std::string fault = Print_Options_Fault(j.Print_Options); !fault.empty()) {
        return fault;
    }
    const JOINT_GEOMETRY& g = j.Geometry;
    if (g.Joint_Kind < JOINT_BEAM_TO_COLUMN || g.Joint_Kind > JOINT_COLUMN_HEAD || g.Side_Selection < JOINT_SIDES_0 ||
        g.Side_Selection > JOINT_SIDES_BOTH) {
        return "joint kind or side selection out of range";
    }
    if (g.Strap_Bolt_Rows < 0 || g.Strap_Bolt_Rows > Joint_Max_Bolt_Rows) {
        return "strap rows out of range";
    }
    const JOINT_LOAD_LIST& loads = j.Load_List;
    // Zero is a fault here too: a joint that was read holds at least one load case.
    if (loads.Count < 1 || loads.Count > Joint_Load_Case_Limit) {
        return "load case count " + std::to_string(loads.Count);
    }
    for (const auto& cases : loads.Cases) {
        // The lists of load cases run in parallel and are indexed by one count, so each of them
        // must have exactly that length.
        if (cases.size() != static_cast<std::size_t>(loads.Count)) {
            return "a load-case list does not hold the counted cases";
        }
        for (const JOINT_LOAD_CASE& c : cases) {
            // strnlen stops at the end of the array, so a name without terminator is measured as
            // well and shows up as too long.
            if (strnlen(c.Name, sizeof c.Name) > Joint_Load_Case_Name_Length) {
                return "load-case name too long";
            }
        }
    }
    // Both sides are checked whatever the side selection says, since the record holds both and the
    // selection is itself a value from the file.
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
    // Level and flag are globals of the whole test program. They are kept here and put back after
    // the run, otherwise the tests that follow would work in another program variant.
    const int level = Program_Variant_Level, flag = Program_Variant_Flag_2;
    Program_Variant_Level = 2;
    Program_Variant_Flag_2 = 1;
    auto joint = std::make_unique<JOINT>();
    Init_Joint(joint.get());
    // The defaults alone would leave parts of the record thin. A second side with four rows, strap
    // rows and three load cases give the mutations more counts and tables to damage.
    joint->Geometry.Side_Selection = JOINT_SIDES_BOTH;
    joint->Geometry.Side[1].Bolt_Row_Count = 4;
    joint->Geometry.Strap_Bolt_Rows = 3;
    Alloc_Joint_Load_Cases(&joint->Load_List, 3, LOAD_VARIANT_AXIS_INTERSECTION);
    const std::string sample = Written([&](std::FILE* file) { Write_Joint_Record(file, joint.get()); });
    Run_Mutations("joint record", sample, 0x70147, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        // Here anything but a clean read counts as refused. The import test below goes further and
        // refuses only JOINT_READ_ERROR, so results between the two are carried through the
        // mapping there.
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
        // The joint is put back to its defaults before each read. Without it, a value the reader
        // did not reach would come from the input before, and a failure could not be found again
        // from its own bytes.
        Init_Joint(joint.get());
        if (Read_Joint_Record(Stream_of(input).get(), joint.get()) == JOINT_READ_ERROR) {
            return {};
        }
        bool two_sided = false;
        // The side is chosen from the data of the joint read, so it depends on mutated values too.
        // The importable check and the mapping must be given the same side.
        const int side = Choose_Joint_Side(*joint, &two_sided);
        // The import refuses a joint that fails its data check, as it refuses one it cannot map.
        if (Check_Joint_Data(&joint->Geometry, 0, nullptr, 0, 0) != 0 ||
            Check_Joint_Importable(*joint, side) != JOINT_IMPORTABLE) {
            return {};
        }
        // The mapping starts from defaults, so nothing of the previous joint remains in the record
        // that is checked.
        Set_End_Plate_Defaults(record.get());
        std::vector<std::string> notes;
        Map_Joint_to_End_Plate(*joint, side, *record, notes);
        // A joint with no load cases still gives one combination. For the sample with two cases
        // the result is two.
        if (record->Combination_Count != std::max(joint->Load_List.Count, 1)) {
            return "combination count " + std::to_string(record->Combination_Count);
        }
        // 100 metres, far beyond any real plate. It catches dimensions that are finite and yet
        // come from a mutated number.
        constexpr double Longest_Joint_Length = 1.0e5; // mm
        for (const double length : {record->Plate.T, record->Plate.B, record->Plate.L}) {
            if (!(length >= 0.0 && length <= Longest_Joint_Length)) {
                return "a plate dimension of " + std::to_string(length) + " mm came through";
            }
        }
        // The mapped record has to meet the same rules as a position read from its own file.
        return End_Plate_Fault(*record);
    });
    Program_Variant_Level = level;
    Program_Variant_Flag_2 = flag;
}

// The welded connection record, also the export file of the connection program.

std::string Weld_Connection_Fault(const WELD_CONNECTION& c)
{
    // The count, the list of load cases and the list of results must agree, because one index runs
    // through all of them.
    if (c.load_case_count < 1 || c.load_case_count > Max_Weld_Load_Cases ||
        c.load_cases.size() != static_cast<std::size_t>(c.load_case_count) ||
        c.results.size() != static_cast<std::size_t>(c.load_case_count)) {
        return "load case count " + std::to_string(c.load_case_count);
    }
    if (const std::string fault = Print_Options_Fault(c.print_options); !fault.empty()) {
        return fault;
    }
    const WELD_CONNECTION_GEOMETRY& g = c.geometry;
    if (g.slot_count < 0 || g.slot_count > Weld_Slot_Count || g.weld_kind < 0 ||
        g.weld_kind >= Connection_Weld_Kind_Count || g.filler_class < 0 || g.filler_class >= Filler_Class_Count) {
        return "a count or index out of range";
    }
    for (const WELD_LOAD_CASE& lc : c.load_cases) {
        // The length equals the size of the array when no terminator is found, and that is the
        // fault looked for.
        if (strnlen(lc.name, sizeof lc.name) >= sizeof lc.name ||
            !Finite({lc.N, lc.M_y, lc.M_z, lc.V_y, lc.V_z, lc.M_x})) {
            return "a load case is not sound";
        }
    }
    // All slots are checked and not only the counted ones, since the arrays exist in full length
    // whatever slot_count says.
    for (int i = 0; i < Weld_Slot_Count; ++i) {
        if (!Finite({g.throats[i], g.lengths[i]})) {
            return "slot " + std::to_string(i) + " is not finite";
        }
    }
    if (!(g.contact_share >= 0.0 && g.contact_share <= 1.0)) {
        return "contact share " + std::to_string(g.contact_share);
    }
    return Finite({g.a_w1, g.a_w2, g.a_wfu, g.contact_share, g.f_u_FM, c.material_factor}) ? std::string()
                                                                                           : "a value is not finite";
}

TEST(Reader_Mutations, Weld_Connection)
{
    WELD_CONNECTION connection;
    Set_Weld_Connection_Defaults(&connection);
    Alloc_Weld_Load_Cases(&connection, 3);
    // The sample differs from the defaults in several places: a name with blanks, a force and a
    // moment in different load cases, and the all-round switch turned off.
    std::strcpy(connection.load_cases[1].name, "Wind von links");
    connection.load_cases[1].N = 120e3;
    connection.load_cases[2].M_y = 45e6;
    connection.geometry.all_round = 0;
    const std::string sample = Written([&](std::FILE* file) { Write_Weld_Connection(file, &connection); });
    Run_Mutations("weld connection", sample, 0x3E1D, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        // Only the error result counts as a refusal; whatever else the reader returns, the record
        // must then be sound.
        if (Read_Weld_Connection(Stream_of(input).get(), &connection) == Weld_Connection_Read_Error) {
            return {};
        }
        return Weld_Connection_Fault(connection);
    });
}

// The answer of the forces selection tool.

std::string Imported_Forces_Fault(int count)
{
    // Compares what the reader returned with the sets now stored, then reads each set back through
    // the same access functions the program offers. Used for the single answer and the multi-cut
    // answer alike.
    if (count != Get_Imported_Force_Count() || count > Max_Imported_Force_Sets) {
        return "set count " + std::to_string(count);
    }
    const int m = Get_Imported_Values_per_Set();
    // With no set at all the number of values per set means nothing and is not judged.
    if (count > 0 && (m < 1 || m > Max_Values_per_Set)) {
        return "values per set " + std::to_string(m);
    }
    // Sized for the largest set allowed. Since m was checked against the same limit, the loop over
    // the values stays within the buffer.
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
    // Three sets of six values, as the second line announces, each followed by a line with its
    // number, factor and texts; then an information part with one line for each set. The lines end
    // in CR LF, and the texts stand between the code page 850 quotes 0xAE and 0xAF, empty ones
    // included.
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
        // The sets are stored globally, so they are released only after the check has read them,
        // and on every path, so that the next input starts without them.
        Free_Imported_Forces();
        return fault;
    });
}

// The multi-cut answer: the cuts as exchange objects, then the sets with the six forces of every cut.

TEST(Reader_Mutations, Multi_Cut_Answer)
{
    constexpr int Cuts = 2;
    // With two cuts each set holds 2 * 6 = 12 values in one line, the six forces of the first cut
    // followed by those of the second.
    std::string sample = "MULTICUT " + std::to_string(Cuts) + "\r\n";
    for (int cut = 0; cut < Cuts; ++cut) {
        NVO_EXPORT_OBJECT* object = Create_Export_Object(NVOExportObject_Cut, 4, 0, "Schnitt", 1, nullptr);
        ASSERT_NE(object, nullptr);
        const double reals[4] = {0.0, 1.5 * cut, 2.5, 3.5};
        Set_Param_List_Values(&object->Values, nullptr, nullptr, 0, nullptr, reals, nullptr, 4, nullptr, nullptr,
                              nullptr, 0, nullptr);
        // The cut objects are produced by the writer of the exchange format, so this part of the
        // sample keeps step with it; only the lines around them are written by hand.
        sample += Written([&](std::FILE* f) { Write_Export_Object(f, object); });
        Free_Export_Object(object);
    }
    sample += "RESULTS\r\n3 3\r\n";
    for (int k = 0; k < 3; ++k) {
        sample += "1.5 -2.25 3e2 0 12.5 -7 2 4 6 8 10 -12\r\n" + std::to_string(k + 1) + " 1.35 \xAELK " +
                  std::to_string(k + 1) + "\xAF \xAE\xAF\r\n";
    }
    Run_Mutations("multi-cut answer", sample, 0x3C07, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        const int count = Read_Multi_Cut_Answer(Stream_of(input).get(), Cuts, Max_Imported_Force_Sets);
        std::string fault = Imported_Forces_Fault(count);
        // Objects and set counts are asked for only when sets were read and no other fault was
        // found. An answer without sets has nothing to offer for its cuts.
        for (int i = 0; fault.empty() && i < Cuts && count > 0; ++i) {
            if (Get_Multi_Cut_Object(i) == nullptr || Get_Multi_Cut_Set_Count(i) < 0) {
                fault = "cut " + std::to_string(i) + " missing";
            }
        }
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
        // The record begins with the recommended values while the sample holds the German ones, so
        // the reader writes over a complete record and fields it does not reach still hold proper
        // numbers.
        Set_NAD_Record_Recommended(&read);
        // A refusal is fine as long as a reason was recorded, because the user would otherwise see
        // the annex rejected without an explanation.
        if (Read_NAD_File(Stream_of(input).get(), &read) != 1) {
            return Last_NAD_Read_Error().empty() ? "refused without a reason" : std::string();
        }
        const NAD_EC3_1& ec3 = read.EC3.Part_1;
        if (!Finite({ec3.Gamma_M0, ec3.Gamma_M1, ec3.Gamma_M2, read.EC9.Gamma_M1, read.EC6.Gamma_M_Persistent})) {
            return "a partial factor is not finite";
        }
        if (read.Name[sizeof read.Name - 1] != '\0') {
            return "the name is not terminated";
        }
        // Each block is judged by the range rules of the program itself, and the fault names the
        // block. An annex the reader accepts must not hold a value that these rules reject.
        for (const char* block : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
            if (const std::string fault = NAD_Block_Range_Fault(block, read); !fault.empty()) {
                return std::string("read with ") + block + ": " + fault;
            }
        }
        return {};
    });
}

// The EN 1991 tables of the annexes: their definitions file and an entry of values.

std::string EC1_Fault(const NAD_EC1& block)
{
    // Each table is optional; numbers without a definition stay empty and are passed over.
    for (const std::optional<NAD_EC1_TABLE>& table : block.Tables) {
        if (!table) {
            continue;
        }
        // The values lie in one flat list, so its length must be columns times rows. A list that
        // is shorter would be overrun by an access through row and column.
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
    // The values fill the two defined tables, 2 x 3 and 2 x 2 numbers. The third block, table 99,
    // has no definition, so the reader meets a table it must get past.
    const std::string values = "~DATA\n1 4 5\n~TAB3\nZone 1\n 0.1 0.2 0.3\n 0.4 0.5 0.6\n~TAB9\nWindzone 2\n"
                               " 0.39 0.5\n 0.65 0.85\n~TAB99\n 10 0 1 2 3 4 5 6 7 8 9\n#NAD\n";
    test_support::SCRATCH_DIR scratch;
    std::filesystem::create_directories(scratch.Path() / "NAD");
    // The definitions are read from a path below DATA, so the variable has to point to the scratch
    // folder before the first read. It is put back when the test ends.
    const SET_VARIABLE data("DATA", scratch.Path().string());
    const std::filesystem::path definitions_path = scratch.Path() / "NAD" / "KLIM-Tabs.def";
    test_support::Write_File(definitions_path, definitions);
    NAD_EC1 defined;
    ASSERT_EQ(Read_NAD_EC1_Table_Definitions(&defined), 2);
    // In this run the definitions stay intact and the values are damaged; in the second run it is
    // the other way round.
    Run_Mutations("action table values", values, 0xEC1, [&](const std::string& bytes) -> std::string {
        // A fresh copy of the defined tables for each input, so that values of earlier inputs
        // cannot cover a gap.
        NAD_EC1 block = defined;
        std::string input = bytes;
        // The result is not asked for: whether the reader took the values or gave up midway, the
        // tables it leaves must be sound.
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
        // The text written is thrown away. The call is there to run the writer over tables whose
        // sizes came from damaged definitions.
        Written([&](std::FILE* f) { Write_NAD_EC1_Values(f, &block); });
        return EC1_Fault(block);
    });
}

// The annex list: the user annexes in the user folder, read for their id and name and then activated whole; the
// old annex list of earlier versions; and the program definitions of the family in the program folder.

/// The user, data and program folders of the annex readers in a scratch folder, with fresh annex state.
class ANNEX_FOLDERS
{
  public:
    // The order of the members carries this constructor: scratch_ is declared first because the
    // three variables take their values from its path. On destruction the variables are put back
    // before the folder is removed.
    ANNEX_FOLDERS()
        : dram_("DRAM", (scratch_.Path() / "dram").string()), data_("DATA", (scratch_.Path() / "data").string()),
          exec_("EXEC", (scratch_.Path() / "exec").string())
    {
        std::filesystem::create_directories(Dram() / "NADS");
        std::filesystem::create_directories(scratch_.Path() / "data" / "NAD");
        std::filesystem::create_directories(Exec());
        Reset();
    }
    // Runs before the members are destroyed. The annex state built from the scratch files is
    // dropped, so a later test does not find annexes of folders that no longer exist.
    ~ANNEX_FOLDERS() { Reset(); }
    ANNEX_FOLDERS(const ANNEX_FOLDERS&) = delete;
    ANNEX_FOLDERS& operator=(const ANNEX_FOLDERS&) = delete;

    // Static, so a check can call it for each input without the object. The lists are kept between
    // calls, and without a reset a newly written file would not be read.
    static void Reset()
    {
        Reset_NAD_State();
        Reset_Old_NAD_List();
        Reset_Program_Definitions();
    }
    std::filesystem::path Dram() const { return scratch_.Path() / "dram"; }
    std::filesystem::path Exec() const { return scratch_.Path() / "exec"; }

  private:
    test_support::SCRATCH_DIR scratch_;
    SET_VARIABLE dram_, data_, exec_;
};

std::string Active_Annex_Fault()
{
    const NAD_EC3_1& ec3 = Get_NAD_EC3()->Part_1;
    if (!Finite({ec3.Gamma_M0, ec3.Gamma_M1, ec3.Gamma_M2, ec3.Gamma_M_fi})) {
        return "a partial factor of the active annex is not finite";
    }
    // Two entries are there without any user annex; files can only add to them, up to the capacity
    // of the list.
    if (NAD_List_Count() < 2 || NAD_List_Count() > NAD_List_Capacity) {
        return "annex list of " + std::to_string(NAD_List_Count()) + " entries";
    }
    // The capacity includes the terminator, so a length equal to it is already too much.
    if (std::strlen(NAD_Display_Name()) >= NAD_Display_Name_Capacity) {
        return "a display name beyond its room";
    }
    return {};
}

TEST(Reader_Mutations, Annex_List_and_Activation)
{
    const ANNEX_FOLDERS folders;
    NAD_PARAMETERS record;
    Set_NAD_Record_Recommended(&record);
    // A record that differs from the recommended one by number, name and one partial factor, so
    // that it stands in the list as an annex of its own.
    record.Id = 5;
    std::snprintf(record.Name, sizeof record.Name, "%s", "Testland");
    record.EC3.Part_1.Gamma_M1 = 1.05;
    const std::filesystem::path path = folders.Dram() / "NADS" / "1.NAD";
    ASSERT_EQ(Write_NAD_File_to_Path(path.string(), &record), 1);
    const std::string sample = test_support::Read_File(path);
    Run_Mutations("annex list", sample, 0xA11E8, [&](const std::string& bytes) -> std::string {
        // The order matters: the file is written, the state dropped, the list loaded, and only
        // then is an annex chosen and activated from it.
        test_support::Write_File(path, bytes);
        ANNEX_FOLDERS::Reset();
        Load_NAD_List();
        // The entries count from 0 and the first two do not come from files, so entry 2 is the
        // user annex. It is null when the damaged file gave no entry; the activation is then tried
        // with the original name.
        const NAD_LIST_ENTRY* user = NAD_List_Entry(2);
        Set_Current_NAD_Name(user != nullptr ? user->Name.c_str() : "Testland");
        Activate_NAD();
        return Active_Annex_Fault();
    });
}

std::string Old_Entry_Fault(const OLD_NAD_ENTRY& entry)
{
    // The limit holds for names that came from the list file; entries of other origin are not
    // measured against it.
    if (entry.Name.size() > Old_NAD_Name_Limit && entry.Origin == OLD_ORIGIN_LIST_FILE) {
        return "an old entry's name beyond its limit";
    }
    for (const auto& situation : entry.Load_Factors.Gamma) {
        for (const OLD_GAMMA_PAIR& pair : situation) {
            if (!Finite({pair.Sup, pair.Inf})) {
                return "an old load factor is not finite";
            }
        }
    }
    for (const OLD_PSI_TRIPLE& psi : entry.Load_Factors.Psi) {
        if (!Finite({psi.Psi_0, psi.Psi_1, psi.Psi_2})) {
            return "an old combination factor is not finite";
        }
    }
    return Finite({entry.EC3.Part_1.Gamma_M0, entry.EC3.Part_1.Gamma_M1}) ? std::string()
                                                                          : "an old partial factor is not finite";
}

TEST(Reader_Mutations, Old_Annex_List_and_Old_Position_Section)
{
    const ANNEX_FOLDERS folders;
    const std::string blocks =
        " EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n";
    // 28 pairs of load factors followed by 12 triples of combination factors. The first annex of
    // the list has this part and the second goes without it, so both forms of an entry are
    // covered.
    std::string factors = " Lastfaktoren 1\n";
    for (int i = 0; i < 28; ++i) {
        factors += " 1.35 1.0\n";
    }
    for (int i = 0; i < 12; ++i) {
        factors += " 0.7 0.5 0.3\n";
    }
    // The literal is split behind the quote byte because a hexadecimal escape takes in every hex
    // digit that follows: the D of the name would become part of the number.
    const std::string list = "#NAD\n 18 \xAE"
                             "Deutschland\xAF\n" +
                             blocks + factors + "#NAD\n 3 \xAE" + "Drittland\xAF\n" + blocks;
    const std::filesystem::path path = folders.Dram() / "NADs-EC2.DEF";
    Run_Mutations("old annex list", list, 0x01DA, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        ANNEX_FOLDERS::Reset();
        const OLD_NAD_ENTRY* current = Load_Old_NAD_List();
        if (current == nullptr) {
            return "no current old entry";
        }
        // The old section of a position, matched against the list just read.
        std::string section = "RECORDS\nACTIV_NAD_EC2\n" + bytes.substr(bytes.find('\n') + 1);
        // The section consists of the input without its first line behind the heading of a
        // position file. If the input has no line end, find returns npos, npos + 1 is 0, and the
        // whole input is used.
        STREAM stream = Stream_of(section);
        if (Read_Old_NAD_of_Data(stream.get()) == 1) {
            // The name from the section becomes the annex of the position only if the section was
            // read.
            Set_NAD_of_Data(Old_NAD_Name());
        }
        // The current entry is fetched again because reading the section may have changed which
        // one is current.
        return Old_Entry_Fault(*Load_Old_NAD_List());
    });
    // The one-time conversion of the old list into user annexes, which are then read as the list.
    std::filesystem::remove_all(folders.Dram() / "NADS");
    Run_Mutations("old annex conversion", list, 0xC0DE, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        ANNEX_FOLDERS::Reset();
        // The folder is emptied for every input, so the annexes found afterwards were written from
        // this input alone and can be held against the number returned.
        std::filesystem::remove_all(folders.Dram() / "NADS");
        const int written = Safeguard_Proper_Version();
        Load_NAD_List();
        // Two entries exist without files, and the conversion can add at most as many as it wrote.
        // A longer list would mean that one file was taken twice or that others were picked up.
        if (written < 0 || NAD_List_Count() > 2 + written) {
            return "the conversion wrote " + std::to_string(written) + " annexes and the list holds " +
                   std::to_string(NAD_List_Count());
        }
        return Active_Annex_Fault();
    });
}

TEST(Reader_Mutations, Program_Definitions)
{
    const ANNEX_FOLDERS folders;
    std::filesystem::create_directories(folders.Exec() / "stahl");
    const std::filesystem::path path = folders.Exec() / "stahl" / "APP164.DEF";
    const std::string sample = "#NADS-1\n 1 0 0 111 0 0 0 0 0 0\n#NAME\n\xAEStirnplatte\xAF\n#SERVICE\n\xAE"
                               "Anschluss\xAF\n#GROUP\nskipped line\n\xAEStahlbau\xAF\n";
    // The file is named after the application number, so the current object carries the same 164.
    // A default object takes its place at the end of the test.
    CURRENT_OBJECT object;
    object.Application_Number = 164;
    Set_Current_Object(object);
    Run_Mutations("program definitions", sample, 0xDEF, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        ANNEX_FOLDERS::Reset();
        Scan_Program_Definitions();
        // The folder holds a single definitions file, so there is one definition, or none if the
        // file was refused.
        if (Program_Definition_Count() < 0 || Program_Definition_Count() > 1) {
            return "definitions read: " + std::to_string(Program_Definition_Count());
        }
        // Every rule of every Eurocode is asked for, as the annex pages do.
        for (int eurocode = -1; eurocode <= Eurocode_Count; ++eurocode) {
            // Both loops begin at -1 and the outer one also takes the first number past the last
            // Eurocode. The answers are not looked at: the calls are there to show an access
            // outside the rule tables that a damaged file has filled.
            for (int item = -1; item < 300; ++item) {
                NAD_Rule_Shown(eurocode, item);
            }
        }
        return {};
    });
    Set_Current_Object(CURRENT_OBJECT{});
}

// The annex section that follows the record in a position data file, and the batch road over files that fail to
// load: such a file ends the run without a list, so no verdict (least of all "Nachweis erbracht") is printed.

TEST(Reader_Mutations, Position_Annex_Section)
{
    const ANNEX_FOLDERS folders;
    const std::string sample = test_support::Read_File(test_support::Source_Dir() / "examples" / "Beispiel_01.INP");
    auto record = std::make_unique<END_PLATE>();
    Run_Mutations("position annex section", sample, 0xA5EC, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        // One stream for the record and the section: the record's reader leaves it where the annex
        // section begins, so the two reads must come in this order.
        STREAM stream = Stream_of(input);
        if (Read_End_Plate_Record(stream.get(), record.get()) != 0) {
            return {};
        }
        // Done after the record is accepted and before the section is read, since the section is
        // matched against the annex state.
        ANNEX_FOLDERS::Reset();
        // The old form of the section is tried first. Only when it is not there does the reader of
        // the present form get the stream.
        if (Read_Old_NAD_of_Data(stream.get()) != 0) {
            Set_NAD_of_Data(Old_NAD_Name());
        } else {
            Read_NAD_of_Data(stream.get());
        }
        return Active_Annex_Fault();
    });
}

TEST(Reader_Mutations, Batch_Road_over_Files_That_Fail_to_Load)
{
    // The exit result that Run_Batch must give even for a file that does not load: the run is
    // finished, only without a list.
    constexpr int Batch_Finished = 1;
    // Each run starts the program: a handful in the CI run, more with the budget of a long run.
    const long runs = 4 + Mutation_Budget() / 2000;
    const test_support::SCRATCH_DIR scratch;
    const auto environment = Desktop_Environment(scratch.Path());
    const std::string sample = test_support::Read_File(test_support::Source_Dir() / "examples" / "Beispiel_01.INP");
    const std::string key = scratch.File("Pos kaputt");
    const std::string list = key + "_01.OLI";
    auto record = std::make_unique<END_PLATE>();
    MUTATION_RANDOM random(0xBA7C4);
    const auto numbers = Number_Spans(sample);
    // Counts the inputs that reached the program. The limit of 1000 attempts for each run wanted
    // keeps the loop finite if the reader should refuse hardly anything.
    long tried = 0;
    for (long input = 0; tried < runs && input < 1000 * runs; ++input) {
        // Cuts and mutants in turn; only those the reader refuses go to the program.
        std::string bytes =
            input % 2 == 0 ? sample.substr(0, random.Below(sample.size())) : Mutant(sample, numbers, random);
        std::string copy = bytes;
        // The file is tried in this process first, which is quick. One that still loads would
        // rightly give a list, so it is passed over.
        if (Read_End_Plate_Record(Stream_of(copy).get(), record.get()) == 0) {
            continue;
        }
        ++tried;
        test_support::Write_File(key + "_01.INP", bytes);
        // Removed before each run, so that a list found afterwards can only be the work of this
        // run.
        std::filesystem::remove(list);
        EXPECT_EQ(Run_Batch(key, 1, environment), Batch_Finished) << "input " << input << "\n" << Printable(bytes);
        EXPECT_FALSE(std::filesystem::exists(list)) << "input " << input << "\n" << Printable(bytes);
        // The file the user gave is left as it was.
        EXPECT_EQ(test_support::Read_File(key + "_01.INP"), bytes) << "input " << input;
    }
    // Fails if the attempts ran out before enough refused files were found; the expectations in
    // the loop would otherwise have been tested too seldom or not at all.
    EXPECT_EQ(tried, runs);
}

// The editor input file: the thin-walled block that the current-section builder reads for an editor section.

TEST(Reader_Mutations, Editor_Input_File)
{
    const SET_VARIABLE data("DATA", (test_support::Binary_Dir() / "data").string());
    test_support::SCRATCH_DIR scratch;
    Reset_Profile_Library_State();
    // The editor file is found through the base path and the name set in the next line, so both
    // must be in place before the path is formed below.
    Set_Base_Path(scratch.File("POS 7").c_str());
    Set_Editor_Input_File_Name("_03.PYN");
    Invalidate_Section_Cache();
    // A plate 1 x 4 cm of five nodes on one line and a flange line across its end, with the extended part.
    const std::string sample = "\n#Q000001\n 1 1 /\n 'plate' /\n 6 /\n 1 0.0 0.0 /\n 2 0.0 1.0 /\n 3 0.0 2.0 /\n"
                               " 4 0.0 3.0 /\n 5 0.0 4.0 /\n 6 2.0 4.0 /\n 5 /\n 1 1 2 1.0 /\n 2 2 3 1.0 /\n"
                               " 3 3 4 1.0 /\n 4 4 5 1.0 /\n 5 5 6 0.8 /\n 2 /\n 1 1 1 2 1.0 1.2 0 0 0 0 0 0 0 /\n"
                               " 1 5 5 6 0.8 0.8 0.1 0 0 0.2 0 0 0 /\n 4 0.25 /\n";
    const std::string path = Make_Base_Path(Get_Editor_Input_File_Name());
    SECTION_REQUEST request;
    request.shape = Request_Editor_Shape;
    SECTION_PARAMETERS parameters;
    // The name must match the heading of the block in the sample, since the builder finds the
    // section by it.
    const char* name = "    #Q000001";
    test_support::Write_File(path, sample);
    // The undamaged block must build; only then does a refusal of a mutant say something about the
    // mutation.
    ASSERT_EQ(Build_Current_Section_of_Request(nullptr, &request, &parameters, name, Axis_y_z_Turned), 1);
    Run_Mutations("editor input file", sample, 0xED1, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        // The cache would otherwise answer with the section built from the file before, and the
        // damaged file would not be read at all.
        Invalidate_Section_Cache();
        if (Build_Current_Section_of_Request(nullptr, &request, &parameters, name, Axis_y_z_Turned) != 1) {
            return {};
        }
        // The builder leaves its result in this global, which is meaningful here only after a
        // successful build.
        const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
        if (!Finite({v.A, v.I_T, v.I_w, v.y_M, v.z_M})) {
            return "a section value is not finite";
        }
        return {};
    });
    Invalidate_Section_Cache();
    Set_Base_Path(nullptr);
}

// Exchange objects with values, a comment and a data part.

TEST(Reader_Mutations, Exchange_Object)
{
    NVO_EXPORT_OBJECT* object = Create_Export_Object(NVOExportObject_Cut, 4, 0, "Schnitt 1", 1, nullptr);
    ASSERT_NE(object, nullptr);
    const double reals[14] = {0, 1.5, 2.5, 3.5, 0, 0, 1, 0, 1, 0, -1, 0, 0, 30.0};
    const std::int32_t ints[3] = {1, 2, 3};
    const char* strings[2] = {"IPE 300", "S235"};
    // Three integers, fourteen reals and two texts, so that each kind of count and list is present
    // in the sample.
    Set_Param_List_Values(&object->Values, ints, nullptr, 3, nullptr, reals, nullptr, 14, nullptr, strings, nullptr, 2,
                          nullptr);
    Set_Export_Object_Comment(object, "erste Zeile\nzweite Zeile");
    static_cast<EXPORT_OBJECT_DATA*>(object->Data)->Flags = EXPORT_DATA_HAS_VALUES;
    const std::string one = Written([&](std::FILE* f) { Write_Export_Object(f, object); });
    Free_Export_Object(object);
    // Two equal objects followed by an end block, so that the reader also meets the boundary
    // between objects and the end of the sequence.
    const std::string sample = one + one + Written([](std::FILE* f) { Write_Export_End_Block(f, 3); });
    Run_Mutations("exchange object", sample, 0xE8C4A, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        STREAM stream = Stream_of(input);
        // Objects one after another until the first that cannot be read; a stream holds at most as many objects as
        // it has bytes, which bounds the loop.
        for (std::size_t k = 0; k <= bytes.size(); ++k) {
            // Each object read belongs to the caller and is freed below before a fault is
            // returned; the fault text is a string of its own and outlives it.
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
        // Reached only if the reader keeps returning objects without using up any bytes, which
        // would be an endless loop in the program.
        return "more objects than bytes";
    });
}

// Control-word files: internal forces with labels.

TEST(Reader_Mutations, Control_Word_File)
{
    // The sample mixes the forms users write: decimal comma, semicolons, exponents, labels behind
    // the values, a row spread over three lines, a CR LF, a group with another control word
    // between two S groups, and letters of code page 850.
    const std::string sample = "#Kommentar Schnittgr\x94\xE1"
                               "en\n#S Kr\x84"
                               "fte\n1,5; 2 3 4 5 6 Kombi 1\n"
                               "-10.25 0 0 12e3 1 -1 Kombi 2\n0.1 2\n3 4\n5 6;; Kombi; 3 \r\n#T\n8 8\n"
                               "#S zweite Gruppe\n7 7 7 7 7 7\n";
    Run_Mutations("control words", sample, 0xC0A7, [](const std::string& bytes) -> std::string {
        // Room for 40 rows of six values and 40 labels of 32 bytes. The reader is told these
        // sizes, and the sanitizer sees a write beyond them because both buffers are on the heap.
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
                // The buffer starts out as zeros, so the last byte of a label differs from zero
                // only if a label filled its room completely.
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
    // The program's version is higher than the 2.0 the sample is written with, which is the usual
    // case of an older file read by a newer program.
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
        // Blanks are replaced before writing because a word ends at a blank: "Stahl S235" would
        // otherwise come back as two items. The marker is set in place, so the text must be an
        // array that can be changed.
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
        // The items carry no names, so they must be read in the order and with the types in which
        // they were written. The chain stops at the first one that fails.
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
        // Three outcomes: failed ends the check, Ok means the structure is there and its members
        // are read, and anything else passes over the members.
        const int structure = Read_Structure_Version(Program_Version);
        if (structure == Data_Read_Failed) {
            return {};
        }
        if (structure == Data_Read_Ok) {
            if (!std::isfinite(Get_Stored_Version())) {
                return "a structure version is not finite";
            }
            // Starts as null so that the release below has a defined pointer even if the reader
            // assigns nothing.
            char* long_text = nullptr;
            const int value = Read_Versioned_Value(&length, Data_Type_Double, 1.0, 0);
            Read_Versioned_Long_Text(&long_text, 1.0, nullptr);
            // Released before the value is judged, so that the return with a fault does not leave
            // the text behind.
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
    // The item limit of an import is checked first; the loops below then run over lists of bounded
    // length.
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
    // The name stands between the quotes and is filled up with blanks to 24 characters, 5 letters
    // and 19 blanks.
    const std::string name = "\xae" + std::string("plate") + std::string(19, ' ') + "\xaf";
    // Three nodes and five lines, of which the fourth and fifth join the same nodes as the first
    // and second, so that several lines lie between one pair of nodes. The values block follows
    // the list of line details.
    const std::string thin = "\nOBJECT\n1 13 14\n" + name +
                             "\nNODES 3\n1 0 0\n2 0 10\n3 5 10\nLINES 5\n1 1 2 1\n2 2 3 1\n3 1 3 1\n4 1 2 1\n"
                             "5 2 3 1\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 3 0 0 0 0 1 0 0 0\n"
                             "3 1 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n4 1 2 0 0 1 1 0 7 0 0 0 0 1 0 0 0\n"
                             "5 2 3 0 0 2 2 0.5 0 0.1 0 0 0 1 0 0 0\n -1\nVALUES\n.A__ 25\n.YMX 5\n.ZMN -3\n"
                             ".IT_ 0.5\n.YM_ 1\n.ZM_ 2\n";
    // Two polygons, one of four points and one of three lying inside it, with the point numbers
    // running on from the first to the second.
    const std::string thick = "\nOBJECT\n2 14 15\n" + name +
                              "\nNEWPOLYS 2\n1 4\n1 0 0 0 0\n2 10 0 0 0\n3 10 20 0.5 0\n4 0 20 0 0\n"
                              "0 3\n5 2 2 0 0\n6 4 2 0 0\n7 3 4 0 0\nVALUES\n.A__ 197\n.YMX 10\n.ZMN 0\n";
    test_support::SCRATCH_DIR scratch;
    const std::string exchange_path = scratch.File("POS_01.XPR");
    // The text is held by reference, so thin and thick have to live as long as the loop over the
    // samples.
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
            // Whether the file could be read is not asked. Even after a refusal the kind must be
            // one the program knows, because later steps choose by it.
            Read_Exchange_Object(&answer, exchange_path);
            if (answer.kind < EDITOR_SECTION_EMPTY || answer.kind > EDITOR_SECTION_THICK_WALLED) {
                return "exchange file of section kind " + std::to_string(answer.kind);
            }
            // Its text imported into a profile.
            STEEL_PROFILE p;
            Init_Profile(&p);
            p.kind = PROFILE_EDITOR;
            p.editor_section = std::make_shared<EDITOR_SECTION>();
            // The kind comes from the sample and not from the damaged text, so the importer also
            // meets a text that contradicts the kind it was given.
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
        // The name has a fixed length and is filled up with blanks; exactly that many characters
        // are copied, without a terminator.
        std::memcpy(section->name, "Blech mit Loch          ", Editor_Section_Name_Length);
        section->text = std::string(text) + name + "\n";
    }
    ASSERT_EQ(Write_Conversion_File(File_Number), 0);
    const std::string path = Get_Conversion_File_Path(File_Number);
    const std::string sample = test_support::Read_File(path);
    // The file just written must give back both sections, which shows that the sample is a valid
    // one before it is damaged.
    ASSERT_EQ(Read_Conversion_File(File_Number), 2);
    Run_Mutations("conversion file", sample, 0xC0F7, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        const int count = Read_Conversion_File(File_Number);
        // The number returned and the list in memory must agree, because the loop below, like the
        // program, goes by the count.
        if (count != Count_Editor_Sections()) {
            return "the count read differs from the list";
        }
        // The sections are numbered from 1, so the last one has the number count.
        for (int i = 1; i <= count; ++i) {
            const EDITOR_SECTION_PTR section = Get_Editor_Section_by_Index(i);
            const int kind = Get_Editor_Section_Kind(section.get());
            if (kind < EDITOR_SECTION_EMPTY || kind > EDITOR_SECTION_THICK_WALLED) {
                return "section kind " + std::to_string(kind);
            }
            // A text is a piece of the file, so it cannot be longer than the file. A longer one
            // would come from a damaged length that was believed.
            if (section->text.size() > bytes.size()) {
                return "a text longer than the file";
            }
        }
        return {};
    });
    // The list is global; sections of the last mutant must not be found by a later test.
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
    // 24 records are enough to damage beginnings, middles and ends of records, and a small sample
    // lets the budget cover more of the cuts.
    constexpr std::size_t Sample_Records = 24;
    const std::filesystem::path shipped = test_support::Binary_Dir() / "data";
    const std::string library =
        test_support::Read_File(shipped / Profile_Library_File).substr(0, Sample_Records * Library_Record_Size);
    const std::string database =
        test_support::Read_File(shipped / Profile_Database_File).substr(0, Sample_Records * Database_Record_Size);
    // substr gives less without complaint when the file is short, so the size is asserted before
    // the first name is decoded from it.
    ASSERT_EQ(library.size(), Sample_Records * Library_Record_Size);
    ASSERT_EQ(database.size(), Sample_Records * Database_Record_Size);
    test_support::SCRATCH_DIR scratch;
    // Both DATA and EXEC lead to the scratch folder, so that the library is not found in the
    // shipped place when the damaged copy is refused.
    const SET_VARIABLE data("DATA", scratch.Path().string());
    const SET_VARIABLE exec("EXEC", scratch.Path().string());
    // The name of a library record in the sample, looked up through the file itself.
    const std::string first_name = Decode_Library_Name(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(library.data()), Library_Name_Size));

    Run_Mutations("profile library", library, 0x9F0F11, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(scratch.Path() / Profile_Library_File, bytes);
        // The records are kept once they are loaded. The reset after writing makes the next access
        // read the new file.
        Reset_Profile_Library_State();
        for (const LIBRARY_RECORD& record : Get_Library_Records()) {
            if (!Finite_Floats(record.values.data(), Library_Value_Count)) {
                return "a library record with a value that is not finite";
            }
        }
        // The second way into the library: the search for one profile directly in the file,
        // without the loaded records. It has to hold out against the same damage.
        std::FILE* file = std::fopen((scratch.Path() / Profile_Library_File).c_str(), "rb");
        float values[Library_Value_Count];
        char trailer[Library_Trailer_Size + 1];
        // The search takes a pointer it may write through, so each input gets its own copy of the
        // name.
        std::string name = first_name;
        const int found = Search_Profil_File(name.data(), file, Sample_Records, values, trailer);
        std::fclose(file);
        // The values are only filled when the profile is found; before that the array is
        // uninitialised and must not be judged.
        if (found > 0 && !Finite_Floats(values, Library_Value_Count)) {
            return "a profile found in the file with a value that is not finite";
        }
        return {};
    });
    // The last damaged library is taken away, so that the run over the database does not load it
    // as well.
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
        // A length of 0 is a fault too, since the mesh generator divides lines by their length.
        if (line.start == nullptr || line.end == nullptr || !std::isfinite(line.length) || !(line.length > 0.0)) {
            return "a line without both points or of no length";
        }
        if (line.circle != nullptr &&
            (line.circle->point_count < 3 || !Finite({line.circle->radius, line.circle->cx, line.circle->cy}))) {
            return "an arc without points";
        }
    }
    for (const mesh::AREA& area : mesh::Net_Areas) {
        // The outer contour is what an area is meshed within, so an area that was accepted must
        // have one with at least one line.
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
    // The undamaged region must be meshed completely, so the sample is known to pass both the
    // reader and the generator.
    ASSERT_EQ(mesh::Generate_Net(path.c_str(), 1.0, 0), mesh::Net_Written);
    Run_Mutations("mesh region", sample, 0x3E5A, [&](const std::string& bytes) -> std::string {
        std::string copy = bytes;
        STREAM stream = Stream_of(copy);
        // The net is held in globals. It is released before each read so that no lines or areas of
        // the input before are counted in.
        mesh::Free_Net();
        const int status = mesh::Read_Net_Region(stream.get());
        std::string fault = status == mesh::Region_Read_Ok ? Region_Fault() : std::string();
        // What the reader takes within the sample's box, the generator meshes or refuses (a region stretched far
        // beyond it may need a million elements: that takes its time and proves nothing more).
        const bool in_box = std::all_of(mesh::Net_Points.begin(), mesh::Net_Points.end(), [](const mesh::POINT& p) {
            return p.x >= 0.0 && p.x <= 20.0 && p.y >= 0.0 && p.y <= 10.0;
        });
        // Fault and box were both worked out from the global net, so it may only be released after
        // them. The generator below reads the file itself and starts from an empty net.
        mesh::Free_Net();
        if (fault.empty() && status == mesh::Region_Read_Ok && in_box) {
            test_support::Write_File(path, bytes);
            // The result does not matter, as a refusal is a proper answer; what counts is that the
            // generator neither crashes nor hangs on a region the reader took.
            mesh::Generate_Net(path.c_str(), 1.0, 0);
        }
        return fault;
    });
}

// The section FE tool's answer, converted into the result file beside the exchange file, and the section values
// that the conversion takes from the exchange file.

TEST(Reader_Mutations, Section_FE_Tool_Answer)
{
    test_support::SCRATCH_DIR scratch;
    const SET_VARIABLE temp("TEMP", scratch.Path().string());
    const std::string exchange = scratch.File("POS_01.XPR");
    const std::string answer = "PARAMS 2\nIT 1.25\nIW 3.5\nNODES 2\n1 2 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
                               "2 0 -3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nELEMENTS 1\n1 1 2 3 1\n";
    Run_Mutations("section FE tool answer", answer, 0x5EC7, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(mesh::Section_FE_File(mesh::Reference_Mesh_File), bytes);
        // The conversion reports nothing that could be checked here, so this run looks only for
        // crashes and hangs.
        mesh::Convert_Section_FE_Results(exchange.c_str());
        return {};
    });
    const std::string values = "VALUES\n.EY_ 0.5\n.EZ_ -1.25\n.I11 2\n.I22 4\n.ALF 0.1\n\n";
    Run_Mutations("section values", values, 0x5EC8, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        // The values are global and carry a valid flag. Without the reset, a flag set by an
        // earlier input would make the check judge old numbers.
        mesh::Section_Values = mesh::SECTION_VALUES{};
        mesh::Read_Section_Values(Stream_of(input).get());
        const mesh::SECTION_VALUES& v = mesh::Section_Values;
        // Only values declared valid are used further, so numbers left behind by a refused block
        // are not a fault.
        if (v.valid != 0 && !Finite({v.y_s, v.z_s, v.i_1, v.i_2, v.sin_alpha, v.cos_alpha})) {
            return "valid section values that are not finite";
        }
        return {};
    });
    mesh::Section_Values = mesh::SECTION_VALUES{};
}

// Output lists and plot files of the typesetter.

TEST(Reader_Mutations, Output_List)
{
    // One piece of each kind the list knows here: a paragraph, a table, a graphic, a plot, a
    // position command and a reserve, so that the mutations reach the reader of each.
    const std::string sample =
        "\n#SHOWPARA\n0x0\n4\n-1\n Stirnplatte \xAE"
        "Pos. 12\xAF\n#END_OF_TEXT\n0x0\n-1\n#SHOWTABLE\n0 0 0\n2 1 -1 -1 20 30\n Spalte 1\n Spalte 2\n 1,5\n 2,5\n"
        "#END_OF_TEXT\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 1  0 0 5 5\n 18 3 0 0 5 0 5 5\n -1\n"
        "#SHOWXYPLOT\n0 0 0\n0 2.5 10 0\n1 0 30\n-1 0 -1 10\n2 1\n0 0 0\n1 1\n#SETYPOS\n1 2.5\n#RESERVE\n3\n";
    Run_Mutations("output list", sample, 0x115E, [](const std::string& bytes) -> std::string {
        // The list reader accepts any text in some form, so no result is judged; the run looks for
        // crashes and hangs.
        const print::LIST_READ_RESULT read = print::Read_List(bytes);
        (void)read;
        return {};
    });
}

// The small files beside the lists: the position header, a table read back from a list for the table viewer, and
// the picture information that the picture tool answers.

TEST(Reader_Mutations, Position_Header_Table_and_Picture_Info)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("Beis_01.TXT");
    Run_Mutations("position header", "Kopf der Position\r\n12a\r\nStirnplattenstoss IPE 300\r\n", 0x4EAD,
                  [&](const std::string& bytes) -> std::string {
                      test_support::Write_File(path, bytes);
                      Read_Position_Header_File(path.c_str());
                      // Number and title are globals filled by the reader. A longer line in the
                      // file must have been shortened to these limits.
                      if (Position_Number.size() > POSITION_NUMBER_LIMIT ||
                          Position_Title.size() > POSITION_TITLE_LIMIT) {
                          return "a number or title beyond its limit";
                      }
                      return {};
                  });
    const std::string table = "#SHOWTABLE\n0 0 0\n2 1 -1 -1 20 30\n Spalte 1\n Spalte 2\n 1,5\n 2,5\n#END_OF_TEXT\n";
    Run_Mutations("list table", table, 0x7AB1E, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        OLI_TABLE* read = readOLITableFromFILE(Stream_of(input).get());
        std::string fault;
        // A null result means the text was refused as a table; there is then nothing to check.
        if (read != nullptr) {
            for (const double end : read->Table.Column_Ends) {
                if (!std::isfinite(end)) {
                    fault = "a column end is not finite";
                }
            }
            if (read->Table.Head_Line_Count < 0) {
                fault = "negative head lines";
            }
        }
        // Released after the check, since the column ends are read from the table itself.
        deleteOLITable(read);
        return fault;
    });
    OLI_PICTURE_INFO info;
    std::snprintf(info.Name, sizeof info.Name, "%s", "Stirnplatte");
    info.Value_1 = 1200, info.Value_2 = 800, info.Real_1 = 10.16, info.Real_2 = 6.77;
    const std::string picture = Written([&](std::FILE* f) { Write_OLI_Picture_Info(f, &info); });
    Run_Mutations("picture info", picture, 0xB11D, [](const std::string& bytes) -> std::string {
        std::string input = bytes;
        OLI_PICTURE_INFO read;
        Read_OLI_Picture_Info(Stream_of(input).get(), &read);
        // As with the other fixed names, a length equal to the size of the array means that the
        // terminator is missing.
        if (strnlen(read.Name, sizeof read.Name) >= sizeof read.Name) {
            return "the picture name is not terminated";
        }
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
    // The sample is taken from the beginning of a drawing, so only its recognition as a plot is
    // required and not a complete read.
    ASSERT_NE(first.Status, print::PLOT_READ_STATUS::Not_A_Plot);
    Run_Mutations("plot file", sample, 0x9107, [](const std::string& bytes) -> std::string {
        const print::PLOT_READ_RESULT read = print::Read_Plot_File(bytes);
        // Any other status refuses the drawing, and its partly filled tables are not judged.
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
    // One design force for each of the three rows, as the row count above says.
    sample_record.F_t_Ed[0] = sample_record.F_t_Ed[1] = sample_record.F_t_Ed[2] = 1e5;
    Reset_Fastener_to_Defaults(&sample_record.fastener);
    const std::string sample = Written([&](std::FILE* stream) { Write_T_Stub(stream, &sample_record); });
    auto record = std::make_unique<T_STUB>();
    Run_Mutations("T-stub record", sample, 0x75C0B, [&](const std::string& bytes) -> std::string {
        std::string input = bytes;
        // The record is reset before each read, so a field that the damaged file does not supply
        // comes from the reset and not from the previous input.
        Reset_T_Stub(record.get());
        if (Read_T_Stub(Stream_of(input).get(), record.get()) != 0) {
            return {};
        }
        const T_STUB& t = *record;
        // The row count is tested before the loop over the design forces, which uses it as its
        // limit.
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

// The plate solver's files: its model file, and the mesh and result files that export its results.
// A small solved plate gives the samples; each file is mutated while the others stay as the solver left them.

class FE_FILES
{
  public:
    // The steps build on each other: base path, profile, model, line loads, solution. A
    // constructor cannot use ASSERT, so success is kept in solved_ and each test asks for it
    // before reading the files.
    FE_FILES()
    {
        // Comes first because the working base that names the solver's files is asked for during
        // the solution.
        Set_Base_Path(scratch_.File("Pos 9").c_str());
        bar_.type = PROFILE_FLAT;
        bar_.h = 200.0, bar_.t_w = 20.0;
        bar_.values.y_s = -10.0, bar_.values.z_s = 100.0;
        Init_FE_Model(model_, 2, 32, 32, 0, {});
        model_.Analysis_Kind = FE_KIND_END_PLATE;
        // A plate of 20 x 40 with 10 x 20 elements gives elements of 2 x 2, coarse enough to be
        // solved quickly for each test that needs the files.
        model_.Size_X = 20.0, model_.Size_Y = 40.0, model_.Thickness = 2.0, model_.Modulus = 21000.0;
        model_.Elements_X = 10, model_.Elements_Y = 20;
        model_.Bedding_Modulus = 1000.0;
        model_.Max_Iterations = 100, model_.Tolerance = 0.005;
        // The anchors lie on the middle line, each 4 from its end of the plate (4 and 40 - 36), so
        // the arrangement is symmetrical.
        model_.Anchors[0] = {10.0, 4.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        model_.Anchors[1] = {10.0, 36.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        LINE_LOAD_SOURCE s;
        s.Profile = &bar_;
        s.X_0 = 100.0, s.Y_0 = 200.0, s.N = 50e3;
        // The plate is solved only if the line loads could be built; the short circuit leaves
        // solved_ false otherwise.
        solved_ = Build_FE_Line_Loads(s, model_, loads_, nullptr, 0, 0) == LINE_LOADS_BUILT &&
                  Solve_Plate(model_, loads_, {FE_Working_Base(1)}).Code == 0;
    }
    // The files are deleted while the base path still leads to them; clearing the path first would
    // lose their place.
    ~FE_FILES()
    {
        Delete_FE_Files(1);
        Set_Base_Path(nullptr);
    }
    // A copy would delete the files and clear the base path while the first object still needs
    // them.
    FE_FILES(const FE_FILES&) = delete;
    FE_FILES& operator=(const FE_FILES&) = delete;

    bool Solved() const { return solved_; }
    std::string Base() const { return FE_Working_Base(1); }
    std::string File(const char* extension) const { return Base() + extension; }

  private:
    test_support::SCRATCH_DIR scratch_;
    STEEL_PROFILE bar_;
    FE_MODEL model_;
    FE_LINE_LOADS loads_;
    bool solved_ = false;
};

// Serves for the outline and the cut-out alike. Only the sign of the count and the numbers are
// judged, not whether the count suits the shape.
std::string Shape_Fault(const SHAPE_LIST& shape)
{
    if (shape.Count < 0) {
        return "a shape block of negative count";
    }
    for (const double value : shape.Reals) {
        if (!std::isfinite(value)) {
            return "a shape value is not finite";
        }
    }
    return {};
}

std::string FE_Model_Fault(const FE_MODEL_FILE& m)
{
    // The element counts set the size of the solver's whole system, so they must lie between the
    // limits before anything is built from them.
    if (m.Ndx < MIN_ELEMENTS_PER_DIRECTION || m.Ndx > MAX_ELEMENTS_PER_DIRECTION ||
        m.Ndy < MIN_ELEMENTS_PER_DIRECTION || m.Ndy > MAX_ELEMENTS_PER_DIRECTION) {
        return "element counts beyond their limits";
    }
    if (m.Line_Loads.size() > MAX_LINE_LOADS || m.Load_Nodes.size() > MAX_LOAD_NODES ||
        m.Anchors.size() > MAX_ANCHORS) {
        return "a table beyond its limit";
    }
    if (!Finite({m.Lx, m.Ly, m.Thickness, m.E, m.Bedding, m.Tolerance, m.Relaxation, m.F_y, m.Smoothing}) ||
        !(m.Lx > 0.0 && m.Ly > 0.0 && m.Thickness > 0.0 && m.E > 0.0)) {
        return "a plate value is not finite or not positive";
    }
    for (const LINE_LOAD& line : m.Line_Loads) {
        // Start and end are indices into the table of load nodes read from the same file; a
        // damaged index would make the solver read beside that table.
        if (line.Start_Node < 0 || line.End_Node < 0 || line.Start_Node >= int(m.Load_Nodes.size()) ||
            line.End_Node >= int(m.Load_Nodes.size()) || !Finite({line.Q_Start, line.Q_End, line.Thickness})) {
            return "a line load off its nodes";
        }
    }
    for (const ANCHOR_INPUT& a : m.Anchors) {
        if (!Finite({a.X, a.Y, a.Stiffness, a.Capacity, a.Preload})) {
            return "an anchor value is not finite";
        }
    }
    std::string fault = Shape_Fault(m.Outline);
    return fault.empty() ? Shape_Fault(m.Cutout) : fault;
}

TEST(Reader_Mutations, FE_Model_File)
{
    const FE_FILES files;
    ASSERT_TRUE(files.Solved());
    const std::string path = files.File(".fin");
    const std::string sample = test_support::Read_File(path);
    FE_MODEL_FILE model;
    // Shows that the file the solver left is accepted unchanged before the damage begins.
    ASSERT_EQ(Read_FE_Model_File(path, model), MODEL_READ_OK);
    Run_Mutations("FE model file", sample, 0xF1E0, [&](const std::string& bytes) -> std::string {
        test_support::Write_File(path, bytes);
        if (Read_FE_Model_File(path, model) != MODEL_READ_OK) {
            return {};
        }
        const std::string fault = FE_Model_Fault(model);
        // Must come before the area weight below: only a model that passed has element counts
        // within their limits and positive lengths to divide.
        if (!fault.empty()) {
            return fault;
        }
        // The area weights of one element, as the solver builds its stiffness from them: the shape blocks of a
        // file are used with whatever counts they bring.
        const double weight =
            Integrate_inside_Outline(0.0, 0.0, model.Lx / model.Ndx, model.Ly / model.Ndy, model.Cutout, model.Outline);
        return std::isfinite(weight) ? std::string() : "an area weight that is not finite";
    });
}

std::string FE_Mesh_Fault(const FE_MESH& m)
{
    // Coordinates are kept in separate lists for X and Y, and the element nodes in one flat list
    // with a fixed number for each element. These lengths must agree, because the accesses go by
    // the counts.
    if (m.Node_X.size() != m.Node_Y.size() ||
        m.Element_Nodes.size() != std::size_t(m.Element_Count()) * std::size_t(m.Nodes_per_Element) ||
        m.Anchor_X.size() != m.Anchor_Y.size() || m.Load_X.size() != m.Load_Y.size()) {
        return "the mesh tables do not hold their counts";
    }
    for (const int node : m.Element_Nodes) {
        // Each entry is an index into the node lists; a node count of 0 therefore allows no
        // element at all.
        if (node < 0 || node >= m.Node_Count()) {
            return "an element refers to node " + std::to_string(node);
        }
    }
    for (const auto* values : {&m.Node_X, &m.Node_Y, &m.Anchor_X, &m.Anchor_Y, &m.Load_X, &m.Load_Y}) {
        for (const double v : *values) {
            if (!std::isfinite(v)) {
                return "a mesh coordinate is not finite";
            }
        }
    }
    return Finite({m.Width_X, m.Width_Y}) ? std::string() : "an element width is not finite";
}

std::string FE_Result_Fault(const FE_PLATE_RESULTS& r)
{
    // Elements, nodes and anchors each have one result for every item of the mesh, and the result
    // is found by the same index.
    if (r.Elements.size() != std::size_t(r.Mesh.Element_Count()) ||
        r.Nodes.size() != std::size_t(r.Mesh.Node_Count()) || r.Anchors.size() != std::size_t(r.Mesh.Anchor_Count())) {
        return "results that do not match the mesh";
    }
    for (const FE_ELEMENT_DATA& e : r.Elements) {
        if (!Finite({e.X, e.Y, e.M, e.M_x, e.M_y, e.M_xy, e.Q, e.Q_x, e.Q_y, e.B, e.W, e.Area_Weight})) {
            return "element " + std::to_string(e.Index) + " holds a value that is not finite";
        }
    }
    for (const FE_NODE_DATA& node : r.Nodes) {
        if (!Finite({node.M_x, node.M_y, node.Q_x, node.B, node.W, node.Weight, node.U_pl})) {
            return "node " + std::to_string(node.Index) + " holds a value that is not finite";
        }
    }
    for (const FE_ANCHOR_DATA& a : r.Anchors) {
        if (!Finite({a.Force, a.Displacement})) {
            return "anchor " + std::to_string(a.Index) + " holds a value that is not finite";
        }
    }
    return {};
}

TEST(Reader_Mutations, FE_Mesh_and_Result_Files)
{
    const FE_FILES files;
    ASSERT_TRUE(files.Solved());
    // Each file is damaged alone while the other three stay as solved, so the reader also has to
    // notice files that no longer suit each other.
    for (const char* extension : {".net", ".ele", ".kne", ".ane"}) {
        const std::string path = files.File(extension);
        const std::string sample = test_support::Read_File(path);
        FE_PLATE_RESULTS results;
        ASSERT_EQ(Read_FE_Results(files.Base(), 0, results), FE_READ_OK) << extension;
        // The seed includes the size of the sample, so the files get different sequences. A
        // failure prints the seed that was used, so it need not be worked out again.
        Run_Mutations(extension, sample, 0xFE5 + sample.size(), [&](const std::string& bytes) -> std::string {
            test_support::Write_File(path, bytes);
            const int read = Read_FE_Results(files.Base(), 0, results);
            // The mesh is checked even when the results were refused, because a mesh that is held
            // can still be used without them.
            if (results.Mesh.Held()) {
                if (std::string fault = FE_Mesh_Fault(results.Mesh); !fault.empty()) {
                    return fault;
                }
            }
            return read == FE_READ_OK ? FE_Result_Fault(results) : std::string();
        });
        // The undamaged file is put back. Otherwise the assertion on the unchanged results would
        // fail for the next extension.
        test_support::Write_File(path, sample);
    }
}

} // namespace
