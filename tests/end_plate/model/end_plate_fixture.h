#pragma once
// The shipped data (profile library, annexes) for the tests of the end-plate record, and a fresh record on the
// heap (it holds 200 bolts).

#include "end_plate/model/end_plate.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <memory>

class END_PLATE_TEST : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    /// A record set to the default joint of a new position.
    std::unique_ptr<END_PLATE> Default_Joint() const;

    test_support::SCRATCH_DIR scratch;
};
