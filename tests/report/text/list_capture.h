#pragma once
// A temporary stream whose bytes a test reads back, and a fresh writer state for each test.

#include "report/text/paragraph_writer.h"

#include <cstdio>
#include <string>

namespace report_test {

class LIST_CAPTURE
{
  public:
    LIST_CAPTURE() : file_(std::tmpfile()) { End_OLI_Paragraph(nullptr); }
    ~LIST_CAPTURE()
    {
        if (file_) {
            std::fclose(file_);
        }
    }
    LIST_CAPTURE(const LIST_CAPTURE&) = delete;
    LIST_CAPTURE& operator=(const LIST_CAPTURE&) = delete;

    std::FILE* File() const { return file_; }

    /// Everything written so far.
    std::string Text() const
    {
        std::fflush(file_);
        const long end = std::ftell(file_);
        std::string bytes(std::size_t(end), '\0');
        std::rewind(file_);
        const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file_);
        bytes.resize(got);
        std::fseek(file_, 0, SEEK_END);
        return bytes;
    }

    /// Everything written since the last call.
    std::string Take()
    {
        const std::string all = Text();
        const std::string fresh = all.substr(taken_);
        taken_ = all.size();
        return fresh;
    }

  private:
    std::FILE* file_;
    std::size_t taken_ = 0;
};

} // namespace report_test

#include <functional>

namespace report_test {

/// What a few layout directives write, for building expected lists without restating the directive forms.
inline std::string Directive_Text(const std::function<void(std::FILE*)>& write)
{
    std::FILE* file = std::tmpfile();
    write(file);
    std::fflush(file);
    const long end = std::ftell(file);
    std::string bytes(std::size_t(end), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

} // namespace report_test
