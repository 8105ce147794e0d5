#pragma once
// Captures what the picture and plot writers write, for whole-picture comparisons.

#include "report/pictures/picture_frame.h"
#include "report/plot/plot_file.h"
#include "report/text/list_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

/// An in-memory stream and its bytes.
class MEMORY_STREAM
{
  public:
    MEMORY_STREAM() : stream_(open_memstream(&buffer_, &size_)) {}
    ~MEMORY_STREAM()
    {
        if (stream_)
            std::fclose(stream_);
        std::free(buffer_);
    }
    MEMORY_STREAM(const MEMORY_STREAM&) = delete;
    MEMORY_STREAM& operator=(const MEMORY_STREAM&) = delete;

    FILE* Stream() const { return stream_; }
    /// What was written so far.
    std::string Text()
    {
        if (stream_)
            std::fflush(stream_);
        return std::string(buffer_ ? buffer_ : "", size_);
    }
    /// The stream was closed by someone else (the plot writer closes its file).
    void Closed_Elsewhere() { stream_ = nullptr; }

  private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    FILE* stream_ = nullptr;
};

/// Resets the picture and plot state, and gives the records written after a mark.
class PICTURE_TEST : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Set_OLI_Extended_Records(1);
        Set_OLI_Colour_Output(1);
        Reset_OLI_Picture_Extent();
        Cur_OLI_File = list_.Stream();
    }
    void TearDown() override
    {
        Cur_OLI_File = nullptr;
        if (Cur_Plot_File) {
            Close_Plot_File();
            plot_.Closed_Elsewhere();
        }
    }

    /// Opens a picture over the window with the scales, and forgets its head.
    void Begin(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1, double angle = 0)
    {
        Begin_OLI_Picture(list_.Stream(), x1, y1, x2, y2, sx, sy, angle, nullptr);
        Mark();
    }
    /// Opens a plot file over the same window and forgets its header.
    void Begin_Plot(double x1, double y1, double x2, double y2)
    {
        Open_Plot_File(plot_.Stream(), x1, y1, x2, y2, 1.0, 0.0, "Test");
        plot_mark_ = plot_.Text().size();
    }
    void Mark() { mark_ = list_.Text().size(); }
    /// Picture records written since the mark.
    std::string Records() { return list_.Text().substr(mark_); }
    /// Plot entities written since the header.
    std::string Entities() { return plot_.Text().substr(plot_mark_); }

    MEMORY_STREAM list_;
    MEMORY_STREAM plot_;
    size_t mark_ = 0;
    size_t plot_mark_ = 0;
};

} // namespace test_support
