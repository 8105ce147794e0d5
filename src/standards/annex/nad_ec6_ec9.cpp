// Values, text forms, comparison and copy of the EN 1996 and EN 1999 blocks.

#include "standards/annex/nad_ec6_ec9.h"
#include "standards/annex/nad_compare.h"
#include "standards/annex/nad_scan.h"
#include "standards/annex/nad_text_writer.h"

#include <array>

namespace {

/// The versions that introduced further EN 1999 values.
enum EC9_VERSION : int
{
    EC9_JOINTS = 2,         ///< γMw to γMp,ser
    EC9_YIELD_CONSTANT = 3, ///< C
    EC9_M1_SECOND = 4,      ///< γM1 read as the second value
    EC9_M1_LAST = 5,        ///< γM1 read as the last value
};

/// The reals of NAD_EC9 in a fixed order, for comparison and copy.
constexpr int EC9_Real_Count = 10;
// Spells the fields out by name, so the comparison does not depend on the layout of the struct. A
// field missing from this list is ignored by Equal_NAD_EC9; a new real needs an entry here and a
// higher EC9_Real_Count.
void EC9_Reals(const NAD_EC9& block, double (&values)[EC9_Real_Count])
{
    const double reals[EC9_Real_Count] = {block.Gamma_M0,     block.Gamma_M1,      block.Gamma_M2,     block.Gamma_Mp,
                                          block.Gamma_Mw,     block.Gamma_Ms_ser,  block.Gamma_Ms_ult, block.Gamma_Ma,
                                          block.Gamma_Mp_ser, block.Yield_Constant};
    for (int i = 0; i < EC9_Real_Count; ++i) {
        values[i] = reals[i];
    }
}

/// The factors of NAD_EC6 in the order of the file, for reading and comparison.
template <typename BLOCK>
auto EC6_Factors(BLOCK& block)
{
    // Holds pointers into the block, not values: the reader stores through them, and the
    // comparison gets pointers to const from a const block. The block must outlive the array. The
    // order has to match the one in Write_NAD_EC6_Block.
    return std::array{&block.Gamma_M_Persistent, &block.Gamma_M_Accidental, &block.Gamma_M_Earthquake,
                      &block.Gamma_M_Serviceability};
}

/// The built-in EN 1996 sets: rules flag, then γM for the persistent, accidental and seismic situations and the
/// serviceability limit state.
constexpr NAD_EC6 EC6_Recommended{0, 1.5, 1.5, 1.5, 1.0};
// The values bind by position, so reordering the fields of NAD_EC6 would assign them to other
// situations without an error.
constexpr NAD_EC6 EC6_German{1, 1.5, 1.3, 1.2, 1.0};

/// The EN 1999 joints group of version 2: γMw, γMs,ser, γMs,ult, γMa, γMp,ser.
bool Read_EC9_Joints(std::FILE* stream, NAD_EC9& block)
{
    double* const joints[] = {&block.Gamma_Mw, &block.Gamma_Ms_ser, &block.Gamma_Ms_ult, &block.Gamma_Ma,
                              &block.Gamma_Mp_ser};
    constexpr int count = sizeof(joints) / sizeof(joints[0]);
    return Scan_NAD_Doubles(stream, joints, count) == count;
}

// Reads what the given version holds, in file order. Version 1 has M0, M2, Mp (3 values); version
// 2 adds five joint factors (8); version 3 adds C (9). Version 4 has M1 behind M0 and version 5
// has it at the end (10 each). Later versions are read like 5. A failed read returns at once and
// leaves the values read so far in the block.
bool Read_EC9_Values(std::FILE* stream, NAD_EC9& block, int version)
{
    if (!Scan_NAD_Double(stream, &block.Gamma_M0)) {
        return false;
    }
    // Must be an exact comparison: from version 5 on the second number is already γM2, and reading
    // γM1 here would shift all that follow.
    if (version == EC9_M1_SECOND && !Scan_NAD_Double(stream, &block.Gamma_M1)) {
        return false;
    }
    if (!Scan_NAD_Double(stream, &block.Gamma_M2) || !Scan_NAD_Double(stream, &block.Gamma_Mp)) {
        return false;
    }
    // A version 1 file with γM0 = 1.0 thus yields γM1 = 1.0 too, while the joint factors and C
    // keep what the caller had set. Versions 2 and 3 do not pass here and hold no γM1, so theirs
    // stays at the preset 1.1.
    if (version < EC9_JOINTS) {
        block.Gamma_M1 = block.Gamma_M0; // version 1 had one factor for both
        return true;
    }
    if (!Read_EC9_Joints(stream, block)) {
        return false;
    }
    if (version >= EC9_YIELD_CONSTANT && !Scan_NAD_Double(stream, &block.Yield_Constant)) {
        return false;
    }
    if (version >= EC9_M1_LAST && !Scan_NAD_Double(stream, &block.Gamma_M1)) {
        return false;
    }
    return true;
}

} // namespace

void Set_NAD_EC6_Recommended(NAD_EC6* block)
{
    if (block != nullptr) {
        *block = EC6_Recommended;
    }
}

void Set_NAD_EC6_German(NAD_EC6* block)
{
    if (block != nullptr) {
        *block = EC6_German;
    }
}

// Also serves as the starting state of Read_NAD_EC9_Block, so a value changed here changes what
// older files yield for the factors they lack.
void Set_NAD_EC9_Recommended(NAD_EC9* block)
{
    if (block == nullptr) {
        return;
    }
    block->Rules_Flag = 0;
    block->Version = NAD_EC9_Version;
    block->Gamma_M0 = 1.1;
    block->Gamma_M1 = 1.1;
    block->Gamma_M2 = 1.25;
    block->Gamma_Mp = 1.25;
    block->Gamma_Mw = 1.25;
    block->Gamma_Ms_ser = 1.1;
    block->Gamma_Ms_ult = 1.25;
    block->Gamma_Ma = 3.0;
    block->Gamma_Mp_ser = 1.0;
    block->Yield_Constant = 1.2;
}

void Set_NAD_EC9_German(NAD_EC9* block)
{
    // The German annex keeps the recommended values of EN 1999-1-1.
    Set_NAD_EC9_Recommended(block);
    // Has to follow the call above, which resets the flag to 0.
    if (block != nullptr) {
        block->Rules_Flag = 1;
    }
}

void Set_NAD_EC6_Rules_Flag(NAD_EC6* block, int flag)
{
    if (block != nullptr) {
        block->Rules_Flag = flag;
    }
}

void Set_NAD_EC9_Rules_Flag(NAD_EC9* block, int flag)
{
    if (block != nullptr) {
        block->Rules_Flag = flag;
    }
}

int Write_NAD_EC6_Block(std::FILE* stream, const NAD_EC6* block)
{
    if (block == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, " %d\n", NAD_EC6_Version);
    Put_NAD_Text(out, " %d\n", block->Rules_Flag);
    // Six decimals are written (1.5 becomes 1.500000), far finer than the 0.0001 tolerance of the
    // comparison, so a written and reread block still compares equal.
    Put_NAD_Text(out, " %lf %lf %lf", block->Gamma_M_Persistent, block->Gamma_M_Accidental, block->Gamma_M_Earthquake);
    Put_NAD_Text(out, " %lf\n", block->Gamma_M_Serviceability);
    return End_NAD_Text(out);
}

// Writes the current version number, not block->Version, because the values are laid out in the
// order of version 5 with γM1 last. A block read from an older file is thereby stored in the new
// form. Changing the order here requires a new version and a matching branch in Read_EC9_Values.
int Write_NAD_EC9_Block(std::FILE* stream, const NAD_EC9* block)
{
    if (block == nullptr) {
        return 1;
    }
    NAD_TEXT_WRITER out = Begin_NAD_Text(stream);
    Put_NAD_Text(out, " %d\n", NAD_EC9_Version);
    Put_NAD_Text(out, " %d\n", block->Rules_Flag);
    Put_NAD_Text(out, " %lf %lf", block->Gamma_M0, block->Gamma_M2);
    Put_NAD_Text(out, " %lf %lf %lf %lf %lf %lf %lf", block->Gamma_Mp, block->Gamma_Mw, block->Gamma_Ms_ser,
                 block->Gamma_Ms_ult, block->Gamma_Ma, block->Gamma_Mp_ser, block->Yield_Constant);
    Put_NAD_Text(out, " %lf\n", block->Gamma_M1);
    return End_NAD_Text(out);
}

int Read_NAD_EC6_Block(std::FILE* stream, NAD_EC6* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    *block = NAD_EC6{};
    int version = 0;
    // The flag is read before the version is judged, so a negative version fails with the flag
    // already stored and the factors at 0. Versions above 1 are read like version 1.
    if (!Scan_NAD_Int(stream, &version) || !Scan_NAD_Int(stream, &block->Rules_Flag) || version < 0) {
        return 1;
    }
    if (version == 0) {
        return 0; // a block of version 0 holds no factors: they stay 0
    }
    const auto factors = EC6_Factors(*block);
    constexpr int count = static_cast<int>(factors.size());
    return Scan_NAD_Doubles(stream, factors.data(), count) == count ? 0 : 1;
}

int Read_NAD_EC9_Block(std::FILE* stream, NAD_EC9* block)
{
    if (stream == nullptr || block == nullptr) {
        return 1;
    }
    // The preset comes before the first read, so that whatever the file's version lacks, or a
    // failed read leaves out, has a usable value.
    Set_NAD_EC9_Recommended(block);
    int version = 0;
    if (!Scan_NAD_Int(stream, &version) || !Scan_NAD_Int(stream, &block->Rules_Flag)) {
        return 1;
    }
    if (version < 0) {
        return 1;
    }
    // Stored before the values are read; the block therefore names the file's version even when
    // reading them fails.
    block->Version = version;
    if (version == 0) {
        return 0; // a block of version 0 holds no values: the recommended ones stay
    }
    return Read_EC9_Values(stream, *block, version) ? 0 : 1;
}

int Equal_NAD_EC6(const NAD_EC6* a, const NAD_EC6* b)
{
    // Two null pointers count as unequal, too. The flag is compared exactly, the factors only
    // within the tolerance.
    if (a == nullptr || b == nullptr || a->Rules_Flag != b->Rules_Flag) {
        return 0;
    }
    const auto first = EC6_Factors(*a);
    const auto second = EC6_Factors(*b);
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!Same_NAD_Value(*first[i], *second[i])) {
            return 0;
        }
    }
    return 1;
}

// Versions are left out on purpose of the result: blocks from a version 1 and a version 5 file are
// equal when flag and reals agree.
int Equal_NAD_EC9(const NAD_EC9* a, const NAD_EC9* b)
{
    if (a == nullptr || b == nullptr || a->Rules_Flag != b->Rules_Flag) {
        return 0;
    }
    double first[EC9_Real_Count];
    double second[EC9_Real_Count];
    EC9_Reals(*a, first);
    EC9_Reals(*b, second);
    return Same_NAD_Values(first, second, EC9_Real_Count) ? 1 : 0;
}

void Copy_NAD_EC6(NAD_EC6* destination, const NAD_EC6* source)
{
    if (destination != nullptr && source != nullptr) {
        *destination = *source;
    }
}

void Copy_NAD_EC9(NAD_EC9* destination, const NAD_EC9* source)
{
    if (destination == nullptr || source == nullptr) {
        return;
    }
    // The assignment copies the whole struct, so the version is saved first and put back
    // afterwards. A destination of version 3 keeps 3 when the source has 5. NAD_EC6 has no version
    // field, which is why its copy needs no such step.
    const int version = destination->Version;
    *destination = *source;
    destination->Version = version;
}
