#pragma once
// Streams over given bytes, for the tests of record readers and writers.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace test_support {

struct FILE_CLOSER
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
/// A temporary stream that closes itself.
using STREAM = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// A temporary stream holding the bytes, positioned at their start.
inline STREAM Stream_of(const std::string& bytes)
{
    STREAM stream(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    std::rewind(stream.get());
    return stream;
}

/// Everything written to the stream so far.
inline std::string Contents_of(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

/// The text that a writer produces for a record; the writer must succeed.
template <typename RECORD>
std::string Written(int (*writer)(std::FILE*, const RECORD*), const RECORD& record)
{
    STREAM stream(std::tmpfile());
    EXPECT_EQ(writer(stream.get(), &record), 0);
    return Contents_of(stream.get());
}

} // namespace test_support
