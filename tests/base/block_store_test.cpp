// The block store: blocks beyond the few in memory go to the run's file and come back as written; copies share the
// written blocks without seeing each other's changes; a block handed over or written again takes no new room.

#include "base/block_store.h"

#include <gtest/gtest.h>

namespace {

struct RECORD
{
    double Value = 0.0;
    int Flags = 0;
};

constexpr int Records = 1000;

void Fill(BLOCK_STORE<RECORD>& store, int block, double base)
{
    int i = 0;
    for (RECORD& r : store.Block(block)) {
        r.Value = base + i;
        r.Flags = i++ % 7;
    }
}

/// True when every record of the block holds what Fill(…, base) wrote.
bool Holds(const BLOCK_STORE<RECORD>& store, int block, double base)
{
    const std::span<const RECORD> records = store.Block(block);
    if (records.size() != std::size_t(Records)) {
        return false;
    }
    for (int i = 0; i < Records; ++i) {
        if (records[std::size_t(i)].Value != base + i || records[std::size_t(i)].Flags != i % 7) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(BLOCK_STORE, BlocksBeyondThoseInMemoryComeBackFromTheFileAsWritten)
{
    constexpr int blocks = 21;
    BLOCK_STORE<RECORD> store;
    store.Reset(blocks, Records);
    for (int b = 0; b < blocks - 1; ++b) {
        Fill(store, b, 1000.0 * b);
    }
    // All but the blocks in memory were written out.
    EXPECT_GE(store.File_Slots(), blocks - 1 - BLOCK_STORE<RECORD>::Resident_Blocks);
    for (int b = blocks - 2; b >= 0; --b) {
        EXPECT_TRUE(Holds(store, b, 1000.0 * b)) << "block " << b;
    }
    // Never written: default records.
    const std::span<const RECORD> last = std::as_const(store).Block(blocks - 1);
    ASSERT_EQ(last.size(), std::size_t(Records));
    EXPECT_EQ(last[0].Value, 0.0);
    EXPECT_EQ(last[Records - 1].Flags, 0);
    EXPECT_TRUE(store.Block(blocks).empty());
    EXPECT_TRUE(store.Block(-1).empty());

    store.Reset(3, Records); // a reset clears every block
    EXPECT_EQ(std::as_const(store).Block(0)[5].Value, 0.0);
}

TEST(BLOCK_STORE, ACopySharesTheWrittenBlocksButNotTheChangesOfEitherSide)
{
    constexpr int blocks = 10;
    BLOCK_STORE<RECORD> original;
    original.Reset(blocks, Records);
    for (int b = 0; b < blocks; ++b) {
        Fill(original, b, 10.0 * b);
    }
    BLOCK_STORE<RECORD> copy = original;
    EXPECT_EQ(copy.File_Slots(), blocks); // the copy wrote nothing of its own
    Fill(copy, 3, -1.0);
    Fill(original, 5, -2.0);
    for (int b = 0; b < 2 * blocks; ++b) { // through the file again
        std::as_const(copy).Block(b % blocks);
        std::as_const(original).Block(b % blocks);
    }
    EXPECT_TRUE(Holds(original, 3, 30.0));
    EXPECT_TRUE(Holds(copy, 3, -1.0));
    EXPECT_TRUE(Holds(original, 5, -2.0));
    EXPECT_TRUE(Holds(copy, 5, 50.0));
    original = BLOCK_STORE<RECORD>(); // the copy keeps its blocks when the original lets go
    EXPECT_TRUE(Holds(copy, 0, 0.0));
    EXPECT_TRUE(Holds(copy, 9, 90.0));
}

TEST(BLOCK_STORE, HandingBlocksOverAndWritingThemAgainReusesTheFilesRoom)
{
    constexpr int blocks = 10, rounds = 200;
    BLOCK_STORE<RECORD> record;
    record.Reset(blocks, Records);
    BLOCK_STORE<RECORD> snapshot = record;
    for (int round = 0; round < rounds; ++round) {
        const int b = round % blocks;
        Fill(record, b, 100.0 * round);
        snapshot.Copy_Block(record, b, b);
    }
    for (int b = 0; b < blocks; ++b) {
        const double base = 100.0 * (rounds - blocks + b);
        EXPECT_TRUE(Holds(snapshot, b, base)) << "block " << b;
        EXPECT_TRUE(Holds(record, b, base)) << "block " << b;
    }
    // Each block is written once a round and shared: the file holds the live blocks, not the 200 written.
    EXPECT_LE(snapshot.File_Slots(), blocks + 1);
    // Into a set of another file the records themselves are copied, and within a set a block onto another.
    BLOCK_STORE<RECORD> other;
    other.Reset(2, Records);
    other.Copy_Block(record, 4, 1);
    EXPECT_TRUE(Holds(other, 1, 100.0 * (rounds - blocks + 4)));
    other.Copy_Block(other, 1, 0);
    EXPECT_TRUE(Holds(other, 0, 100.0 * (rounds - blocks + 4)));
}
