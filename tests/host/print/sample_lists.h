#pragma once
// Hand-written output lists in the exact forms of the list writers, for the
// typesetter tests. Texts are code page 850 (the literals are compiled so).

#include <string>

namespace print_test {

/// A report of every block kind and mark-up: headings, paragraphs with tabs,
/// indents and inline mark-up, a long table over a page break, pictures with
/// contours and a symbol, a diagram, directives inside a paragraph.
std::string Full_Report_List();

/// A plot file with lines, a filled rectangle, a circle of arc edges and texts.
std::string Sample_Plot_File();

/// A report of about `pages` pages: `pages` copies of a one-page section.
std::string Report_of_Pages(int pages);

/// The title block that opens a report: its position entry and the program line.
std::string Report_Title_Block();

/// The results of load combination `number` printed in detail, on a page of its own: a heading, paragraphs, a long
/// table over a page break, a contour plot and the plate. About three pages.
std::string Detailed_Combination(int number);

} // namespace print_test
