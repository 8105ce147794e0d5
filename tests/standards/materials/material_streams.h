#pragma once
// An annex fixture for the material tests, and the record streams of the test support.

#include "report/text/text_records.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

#include "support/record_streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace materials_test {

using test_support::Contents_of;
using test_support::STREAM;
using test_support::Stream_of;
using test_support::Written;

/// The position where the last word of a text begins: every shorter prefix lacks a whole field.
inline std::size_t Start_of_Last_Word(const std::string& text)
{
    std::size_t end = text.find_last_not_of(" \r\n");
    std::size_t start = text.find_last_of(" \r\n", end);
    return start == std::string::npos ? 0 : start + 1;
}

/// Every run starts from the recommended annex, edition 0 of EN 1993 and no message boxes.
class MATERIALS_TEST : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Batch_Mode = 1;
        EC3_NAD_Version = 0;
        // The first getter chooses and activates the German annex; the built-in values replace it afterwards.
        Get_NAD_EC3();
        Reset_NAD_to_Builtin();
    }
    void TearDown() override
    {
        EC3_NAD_Version = 0;
        Reset_NAD_to_Builtin();
    }
    /// The German annex's rules on the EN 1993 block.
    static void Use_German_Annex()
    {
        NAD_EC3* block = Get_NAD_EC3();
        Set_NAD_EC3_German(block);
        Set_NAD_EC3_Rules_Flag(block, 1);
    }
};

} // namespace materials_test
