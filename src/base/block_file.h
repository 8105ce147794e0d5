#pragma once
// Fixed-size blocks of bytes in a file of the run's working folder.
//
// The file is removed from its folder as soon as it is made and lives only as long as its descriptor: nothing is
// left behind when the process ends, however it ends. A block once written is never changed; a changed block is
// written to a new slot. Slots are counted by their holders and reused when the last one lets go, so several sets
// of blocks (a record and its copies) can share one file and its unchanged blocks.

#include <cstddef>
#include <memory>
#include <vector>

class BLOCK_FILE
{
  public:
    /// Slots of block_bytes each, in a file made in the run's folder; Is_Open() is false when none could be made.
    explicit BLOCK_FILE(std::size_t block_bytes);
    ~BLOCK_FILE();
    BLOCK_FILE(const BLOCK_FILE&) = delete;
    BLOCK_FILE& operator=(const BLOCK_FILE&) = delete;

    bool Is_Open() const { return fd_ >= 0; }
    std::size_t Block_Bytes() const { return block_bytes_; }
    /// Slots the file has grown to, free ones included: its extent is at most Slots() × Block_Bytes().
    int Slots() const { return static_cast<int>(holders_.size()); }

    /// Writes one block (Block_Bytes() bytes) to a free slot with one holder; -1 when it could not be written
    /// (a full disk), and the slot stays free.
    int Write(const void* block);
    /// Reads the block of a slot; false when it cannot be read.
    bool Read(int slot, void* block) const;
    /// One more holder of a slot.
    void Hold(int slot);
    /// One holder less; the slot is free when none is left.
    void Release(int slot);

  private:
    int fd_ = -1;
    std::size_t block_bytes_ = 0;
    std::vector<int> holders_; ///< per slot
    std::vector<int> free_;    ///< slots without holders
};

/// A block file shared by the sets that hold its slots.
using SHARED_BLOCK_FILE = std::shared_ptr<BLOCK_FILE>;
