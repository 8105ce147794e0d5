#pragma once
// Streams over given bytes for the reader tests.

#include <cstdio>
#include <memory>
#include <string>

namespace exchange_test {

struct FILE_CLOSER
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using STREAM = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// A temporary stream holding `bytes`, positioned at its start.
inline STREAM Stream_of(const std::string& bytes)
{
    STREAM stream(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    std::rewind(stream.get());
    return stream;
}

/// An empty temporary stream for writers.
inline STREAM Empty_Stream()
{
    return STREAM(std::tmpfile());
}

/// Everything in the stream, from its start; the position is left at the end.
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

/// The rest of the stream from where it stands.
inline std::string Rest_of(std::FILE* stream)
{
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

} // namespace exchange_test
