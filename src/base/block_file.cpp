#include "base/block_file.h"

#include "base/run_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr const char* File_Pattern = "blocks.XXXXXX";

/// A file of the run's folder, already unlinked; -1 when none can be made.
int Open_Unlinked_File()
{
    const std::string& folder = Get_Run_Folder();
    if (folder.empty()) {
        return -1;
    }
    std::string path = folder + File_Pattern;
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::unlink(path.c_str());
    }
    return fd;
}

off_t Slot_Offset(int slot, std::size_t block_bytes)
{
    return static_cast<off_t>(slot) * static_cast<off_t>(block_bytes);
}

} // namespace

BLOCK_FILE::BLOCK_FILE(std::size_t block_bytes) : fd_(Open_Unlinked_File()), block_bytes_(block_bytes) {}

BLOCK_FILE::~BLOCK_FILE()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int BLOCK_FILE::Write(const void* block)
{
    if (fd_ < 0 || block_bytes_ == 0) {
        return -1;
    }
    int slot = -1;
    if (!free_.empty()) {
        slot = free_.back();
    } else {
        slot = static_cast<int>(holders_.size());
    }
    const char* bytes = static_cast<const char*>(block);
    std::size_t done = 0;
    while (done < block_bytes_) {
        const ssize_t n =
            ::pwrite(fd_, bytes + done, block_bytes_ - done, Slot_Offset(slot, block_bytes_) + off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!free_.empty()) {
        free_.pop_back();
    } else {
        holders_.push_back(0);
    }
    holders_[static_cast<std::size_t>(slot)] = 1;
    return slot;
}

bool BLOCK_FILE::Read(int slot, void* block) const
{
    if (fd_ < 0 || slot < 0 || slot >= Slots()) {
        return false;
    }
    char* bytes = static_cast<char*>(block);
    std::size_t done = 0;
    while (done < block_bytes_) {
        const ssize_t n =
            ::pread(fd_, bytes + done, block_bytes_ - done, Slot_Offset(slot, block_bytes_) + off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void BLOCK_FILE::Hold(int slot)
{
    if (slot >= 0 && slot < Slots()) {
        ++holders_[static_cast<std::size_t>(slot)];
    }
}

void BLOCK_FILE::Release(int slot)
{
    if (slot < 0 || slot >= Slots() || holders_[static_cast<std::size_t>(slot)] <= 0) {
        return;
    }
    if (--holders_[static_cast<std::size_t>(slot)] == 0) {
        free_.push_back(slot);
    }
}
