#pragma once
// A numbered set of equal blocks of records (one block a load combination, say) of which only the few last used
// are in memory; the others lie in a block file of the run's working folder and are read back when asked for.
//
// A block that was never written reads as default records. A copy of a set shares the file and the blocks written
// so far (their slots are counted), so copying a set costs its slot table, not its records, and Copy_Block between
// two sets of one file hands a slot over instead of its bytes. When no file can be made or written, the blocks
// concerned stay in memory: the set is then as large as a plain array, never wrong.
//
// A span from Block stays valid until the set is asked for Resident_Blocks other blocks, or is copied into,
// reset or cleared. Main thread only.

#include "base/block_file.h"
#include "base/out_of_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class BLOCK_STORE
{
    static_assert(std::is_trivially_copyable_v<T>, "blocks are written to a file byte by byte");

  public:
    /// Blocks kept in memory at once: the block being worked on, the one before it, and room for a copy.
    static constexpr int Resident_Blocks = 4;

    BLOCK_STORE() = default;
    BLOCK_STORE(const BLOCK_STORE& other) { Assign(other); }
    BLOCK_STORE(BLOCK_STORE&& other) noexcept { Swap(other); }
    BLOCK_STORE& operator=(const BLOCK_STORE& other)
    {
        if (this != &other) {
            Clear();
            Assign(other);
        }
        return *this;
    }
    BLOCK_STORE& operator=(BLOCK_STORE&& other) noexcept
    {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    ~BLOCK_STORE() { Clear(); }

    /// blocks blocks of count default records each; negative sizes count as 0.
    void Reset(int blocks, int count)
    {
        Release_Blocks();
        count_ = std::max(count, 0);
        slot_.assign(static_cast<std::size_t>(std::max(blocks, 0)), Cleared);
        const std::size_t bytes = static_cast<std::size_t>(count_) * sizeof(T);
        if (slot_.empty() || bytes == 0) {
            file_.reset();
        } else if (!file_ || file_->Block_Bytes() != bytes || !file_->Is_Open()) {
            file_ = std::make_shared<BLOCK_FILE>(bytes);
        }
    }
    /// No blocks; the memory and the file are given back.
    void Clear()
    {
        Release_Blocks();
        slot_.clear();
        count_ = 0;
        file_.reset();
        for (RESIDENT& r : resident_) {
            std::vector<T>().swap(r.values);
        }
    }

    int Blocks() const { return static_cast<int>(slot_.size()); }
    /// Records in a block.
    int Count() const { return count_; }
    bool Empty() const { return slot_.empty(); }

    /// The records of a block, to change; empty outside 0 .. Blocks() - 1.
    std::span<T> Block(int block)
    {
        if (!Contains(block)) {
            return {};
        }
        if (slot_[Index(block)] == Kept) {
            return kept_[block];
        }
        RESIDENT& r = Resident(block);
        r.dirty = true;
        return r.values;
    }
    std::span<const T> Block(int block) const
    {
        if (!Contains(block)) {
            return {};
        }
        if (slot_[Index(block)] == Kept) {
            return kept_.at(block);
        }
        return Resident(block).values;
    }

    /// Block from of source becomes block to of this set; nothing unless both exist and hold as many records.
    void Copy_Block(const BLOCK_STORE& source, int from, int to)
    {
        if (!source.Contains(from) || !Contains(to) || source.count_ != count_ || (&source == this && from == to)) {
            return;
        }
        if (file_ && source.file_ == file_) {
            source.Write_Back(from);
            const int slot = source.slot_[Index(from)];
            if (slot != Kept) {
                Forget(to);
                if (slot >= 0) {
                    file_->Hold(slot);
                }
                slot_[Index(to)] = slot;
                return;
            }
        }
        const std::span<const T> values = source.Block(from);
        const std::vector<T> copy(values.begin(), values.end()); // the source may be this set
        const std::span<T> target = Block(to);
        std::copy(copy.begin(), copy.end(), target.begin());
    }

    /// Slots the set's file has grown to (0 without a file): the file holds at most that many blocks.
    int File_Slots() const { return file_ ? file_->Slots() : 0; }

  private:
    /// Slot marks of a block that is not in the file.
    static constexpr int Cleared = -1; ///< never written: default records
    static constexpr int Kept = -2;    ///< could not be written: in kept_

    struct RESIDENT
    {
        int block = -1;
        bool dirty = false;
        std::uint64_t used = 0;
        std::vector<T> values;
    };

    static std::size_t Index(int block) { return static_cast<std::size_t>(block); }
    bool Contains(int block) const { return block >= 0 && block < Blocks(); }

    /// The block in memory, read from the file (or cleared) when it is not; the least recently used one makes room.
    RESIDENT& Resident(int block) const
    {
        for (RESIDENT& r : resident_) {
            if (r.block == block) {
                r.used = ++clock_;
                return r;
            }
        }
        // A free place first, else the least recently used block.
        RESIDENT* victim = &resident_[0];
        for (RESIDENT& r : resident_) {
            if ((r.block < 0) != (victim->block < 0) ? r.block < 0 : r.used < victim->used) {
                victim = &r;
            }
        }
        Put_Away(*victim);
        victim->values.assign(static_cast<std::size_t>(count_), T{});
        const int slot = slot_[Index(block)];
        // A block this process wrote and cannot read back: the run cannot go on with its results.
        if (slot >= 0 && !file_->Read(slot, victim->values.data())) {
            Abort_Out_of_Memory();
        }
        victim->block = block;
        victim->dirty = false;
        victim->used = ++clock_;
        return *victim;
    }

    /// A changed resident block into the file (or, when it cannot be written, into kept_); it stays resident when
    /// written.
    void Write_Back(RESIDENT& r) const
    {
        if (r.block < 0 || !r.dirty) {
            return;
        }
        int& slot = slot_[Index(r.block)];
        const int written = file_ ? file_->Write(r.values.data()) : -1;
        if (written >= 0) {
            if (slot >= 0) {
                file_->Release(slot);
            }
            slot = written;
            r.dirty = false;
            return;
        }
        if (slot >= 0) {
            file_->Release(slot);
        }
        slot = Kept;
        kept_[r.block] = std::move(r.values);
        r.values.clear();
        r.block = -1;
        r.dirty = false;
    }
    void Write_Back(int block) const
    {
        for (RESIDENT& r : resident_) {
            if (r.block == block) {
                Write_Back(r);
            }
        }
    }
    void Put_Away(RESIDENT& r) const
    {
        Write_Back(r);
        r.block = -1;
    }

    /// The block as if never written, its resident copy dropped unwritten.
    void Forget(int block)
    {
        for (RESIDENT& r : resident_) {
            if (r.block == block) {
                r.block = -1;
                r.dirty = false;
            }
        }
        int& slot = slot_[Index(block)];
        if (slot >= 0) {
            file_->Release(slot);
        } else if (slot == Kept) {
            kept_.erase(block);
        }
        slot = Cleared;
    }

    void Release_Blocks()
    {
        for (RESIDENT& r : resident_) {
            r.block = -1;
            r.dirty = false;
        }
        if (file_) {
            for (const int slot : slot_) {
                file_->Release(slot);
            }
        }
        std::fill(slot_.begin(), slot_.end(), Cleared);
        kept_.clear();
    }

    void Assign(const BLOCK_STORE& other)
    {
        for (RESIDENT& r : other.resident_) {
            other.Write_Back(r);
        }
        file_ = other.file_;
        count_ = other.count_;
        slot_ = other.slot_;
        kept_ = other.kept_;
        if (file_) {
            for (const int slot : slot_) {
                file_->Hold(slot);
            }
        }
    }

    void Swap(BLOCK_STORE& other) noexcept
    {
        std::swap(file_, other.file_);
        std::swap(count_, other.count_);
        slot_.swap(other.slot_);
        kept_.swap(other.kept_);
        resident_.swap(other.resident_);
        std::swap(clock_, other.clock_);
    }

    SHARED_BLOCK_FILE file_;
    int count_ = 0;
    mutable std::vector<int> slot_; ///< per block: its slot in the file, Cleared or Kept
    mutable std::map<int, std::vector<T>> kept_;
    mutable std::array<RESIDENT, Resident_Blocks> resident_;
    mutable std::uint64_t clock_ = 0;
};
