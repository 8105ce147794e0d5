/*
 * Clears, copies, compares, writes and reads a record of partial factors. Comparing, writing and
 * reading all walk the list from Factor_Pointers, so its order is at once the order in the file
 * and the index into the names and first versions. A new factor has to be added to all three at
 * the same position, with a new record version. Annex_Source is outside that list: it is copied,
 * but neither compared nor stored.
 */
#include "standards/materials/partial_factors.h"

#include "standards/materials/record_fields.h"

#include <array>
#include <cmath>
#include <iterator>
#include <utility>

using namespace materials_detail;

namespace {

/// Factors that agree within this absolute difference compare equal.
constexpr double Factor_Tolerance = 0.01;

/// The record versions that added a factor.
constexpr int Version_Gamma_M_ser = 1;
constexpr int Version_Gamma_M_fi = 2;
constexpr int Version_Gamma_Mu = 3;

/// The twelve stored factors in record order.
template <typename RECORD>
auto Factor_Pointers(RECORD& r)
{
    // Gamma_M3_ser stands after Gamma_M7, not beside Gamma_M3. Moving an entry would assign the
    // numbers of existing records to the wrong factors.
    return std::array{&r.Gamma_M0,     &r.Gamma_M1, &r.Gamma_M2,     &r.Gamma_M3,    &r.Gamma_M4,   &r.Gamma_M5,
                      &r.Gamma_M6_ser, &r.Gamma_M7, &r.Gamma_M3_ser, &r.Gamma_M_ser, &r.Gamma_M_fi, &r.Gamma_Mu};
}

/// The factors' names in record order, as the page's rows show their symbols.
constexpr const char* Factor_Names[] = {"gamma_M0",     "gamma_M1",    "gamma_M2",     "gamma_M3",
                                        "gamma_M4",     "gamma_M5",    "gamma_M6,ser", "gamma_M7",
                                        "gamma_M3,ser", "gamma_M,ser", "gamma_M,fi",   "gamma_Mu"};

// Checks the number of names only; their order must be kept in step by hand.
static_assert(std::size(Factor_Names) ==
              std::tuple_size_v<decltype(Factor_Pointers(std::declval<PARTIAL_FACTORS&>()))>);

} // namespace

void Reset_Partial_Factors(PARTIAL_FACTORS* record)
{
    if (record != nullptr) {
        *record = PARTIAL_FACTORS{};
    }
}

void Copy_Partial_Factors(const PARTIAL_FACTORS* source, PARTIAL_FACTORS* destination)
{
    if (destination == nullptr) {
        return;
    }
    Reset_Partial_Factors(destination);
    if (source != nullptr) {
        *destination = *source;
    }
}

int Compare_Partial_Factors(const PARTIAL_FACTORS* a, const PARTIAL_FACTORS* b)
{
    if (a == nullptr || b == nullptr || a->Use_Eurocode_Values != b->Use_Eurocode_Values) {
        return 0;
    }
    const auto factors_a = Factor_Pointers(*a);
    const auto factors_b = Factor_Pointers(*b);
    for (std::size_t i = 0; i < factors_a.size(); ++i) {
        // The limit applies to each factor alone and does not add up: 1.10 and 1.105 agree, 1.00
        // and 1.10 do not.
        if (std::fabs(*factors_a[i] - *factors_b[i]) > Factor_Tolerance) {
            return 0;
        }
    }
    return 1;
}

int Write_Partial_Factors(std::FILE* stream, const PARTIAL_FACTORS* record)
{
    if (stream == nullptr || record == nullptr) {
        return 1;
    }
    // Version and switch come before the factors because the reader needs both to know how many
    // factors follow and how to check them.
    if (!Write_Fields(stream, " %d\n", Partial_Factors_Version) ||
        !Write_Fields(stream, " %d\n", record->Use_Eurocode_Values)) {
        return 1;
    }
    for (const double* factor : Factor_Pointers(*record)) {
        if (!Write_Fields(stream, " %lf", *factor)) {
            return 1;
        }
    }
    return Write_Fields(stream, "\n") ? 0 : 1;
}

int Read_Partial_Factors(std::FILE* stream, PARTIAL_FACTORS* record)
{
    if (stream == nullptr || record == nullptr) {
        return 1;
    }
    int version = 0;
    if (!Read_Record_Version(stream, version, Partial_Factors_Version) ||
        !Read_Switch_Field(stream, record->Use_Eurocode_Values, "Materialsicherheit genormt")) {
        return 1;
    }
    // Factors of the annex are replaced from it before they are used; the user's own are used as they stand.
    const bool users_own = record->Use_Eurocode_Values == 0;
    // These point into the caller's record, so each value read is stored there at once.
    const auto factors = Factor_Pointers(*record);
    // Gamma_M0 .. Gamma_M3_ser in every version, then one factor per later version.
    const int first_versions[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, Version_Gamma_M_ser, Version_Gamma_M_fi, Version_Gamma_Mu};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        // A version 1 record ends after Gamma_M_ser: ten factors are read, and Gamma_M_fi and
        // Gamma_Mu are skipped without touching the stream.
        if (version < first_versions[i]) {
            continue;
        }
        // Only the user's own factors are held to 1.0 to 10.0, so 0.9 is refused with switch 0.
        // With switch 1 this range is not applied.
        const bool read = users_own ? Read_Bounded_Field(stream, *factors[i], Least_User_Partial_Factor,
                                                         Largest_User_Partial_Factor, Factor_Names[i], "")
                                    : Read_Named_Double_Field(stream, *factors[i], Factor_Names[i]);
        if (!read) {
            return 1;
        }
    }
    return 0;
}
