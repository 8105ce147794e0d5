#pragma once
// Writes lists and plot files as vector PDF with searchable text.
//
// The PDF is written beside the target and renamed over it once complete, so
// that an old file survives a failed run.

#include "host/print/list_reader.h"
#include "host/print/plot_file.h"

#include <string>
#include <string_view>

namespace print {

enum class PDF_STATUS
{
    Ok,
    Ok_With_Gaps, // written; damaged parts are marked on the pages
    Not_A_List,   // nothing written
    Cannot_Write, // nothing written
};

struct PDF_RESULT
{
    PDF_STATUS Status = PDF_STATUS::Ok;
    int Pages = 0;
    int Gaps = 0;
    std::string Message; // German, for the user, when not Ok
};

/// Typesets an output list (its bytes) into the PDF file at `pdf_path`.
PDF_RESULT Write_List_PDF(std::string_view list_bytes, const std::string& pdf_path);

/// Draws a plot file (its bytes) on one page of the PDF file at `pdf_path`.
PDF_RESULT Write_Plot_PDF(std::string_view plot_bytes, const std::string& pdf_path);

/// A list or a plot file, told by its first line.
PDF_RESULT Write_PDF(std::string_view bytes, const std::string& pdf_path);

} // namespace print
