#pragma once
// Streams over texts for the annex readers' tests.

#include <cstdio>
#include <memory>
#include <string>

namespace nad_test {

struct FILE_CLOSER
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using FILE_PTR = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// A temporary file holding the text, positioned at its start.
inline FILE_PTR Stream_of(const std::string& text)
{
    std::FILE* stream = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), stream);
    std::rewind(stream);
    return FILE_PTR(stream);
}

/// An empty temporary file for writing.
inline FILE_PTR Empty_Stream()
{
    return FILE_PTR(std::tmpfile());
}

/// The whole contents of a stream.
inline std::string Text_of(std::FILE* stream)
{
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

} // namespace nad_test
