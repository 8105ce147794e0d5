#pragma once
// Checked formatted output into one stream, for the plot-file writers.

#include <cstdio>

/// Writes printf-formatted text into a stream and remembers whether any write failed.
/// A null stream writes nothing and counts as success.
struct PLOT_WRITER
{
    FILE* Stream = nullptr;
    bool Failed = false;

    /// Answers what vfprintf answers (0 for a null stream).
    int Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// PLOT_FILE_OK or PLOT_FILE_FAILED.
    int Status() const;
};
