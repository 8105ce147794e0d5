#pragma once
// The item reader and writer of the joint record: each call reads or writes one item and does nothing once an item
// has failed, so that a record reads as a list of its items and the first failure decides the result.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

class JOINT_TEXT_READER
{
  public:
    explicit JOINT_TEXT_READER(std::FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }
    /// An integer switch or option that has no narrower range.
    void Int(int& value);
    /// A kind, count or index: refused outside minimum .. maximum.
    void Int(int& value, int minimum, int maximum);
    void Double(double& value);
    /// An item read and dropped.
    void Skip_Int();
    void Skip_Double();
    void Plate(STEEL_PLATE& plate);
    void Profile(STEEL_PROFILE& profile);
    void Skip_Profile();
    void Fastener(FASTENER& fastener);
    void Weld(WELD& weld);
    /// Marks the record as damaged (a failed embedded record).
    void Fail() { ok_ = false; }

  private:
    std::FILE* file_;
    bool ok_ = true;
};

class JOINT_TEXT_WRITER
{
  public:
    explicit JOINT_TEXT_WRITER(std::FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }
    void Fields(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Plate(const STEEL_PLATE& plate);
    void Profile(const STEEL_PROFILE& profile);
    void Fastener(const FASTENER& fastener);
    void Weld(const WELD& weld);
    void Fail() { ok_ = false; }

  private:
    std::FILE* file_;
    bool ok_ = true;
};

} // namespace joint_detail
