#pragma once
// The batch road with the report ("-refresh -pdf", which `./run --report` asks for): the output list and its PDF
// beside the position, written anew together.
//
// Under the position's lock the list is calculated and written beside the list it replaces, typeset into a PDF
// beside the PDF it replaces, and only then are both put in place, so that the PDF beside a list is the one typeset
// from it. A run that is told to stop before then, or fails, leaves both as they were. The run ends with the process
// that started it: nobody else reads its answer.

#include "host/print/pdf_output.h"
#include "report/text/list_file.h"

#include <string>

/// What the report road ends with besides Exit_Batch_Finished (list and PDF written anew).
enum REPORT_EXIT : int
{
    Exit_Report_Not_Written = 4,   ///< list and PDF stay as they were; a line on stderr said why
    Exit_Calculation_Not_Made = 5, ///< list and PDF were written anew, but the FE working files of a combination
                                   ///< could not be written: the list names the disk that stopped its calculation
};

/// "_NN.pdf": the report's PDF, relative to the key.
std::string Report_PDF_Name();

/// The report road: load, recalculate, write the list, typeset it, put both in place, remove the working files.
/// Exit_Batch_Finished, Exit_Report_Not_Written or Exit_Calculation_Not_Made; a request to stop ends the run through
/// the signal's answer.
int Run_Report_Road();

/// Puts a finished list and the PDF typeset from it in place. The old PDF goes first, then the list and the PDF are
/// renamed into place: a run cut off between the steps leaves a list without a PDF, never a PDF beside a list that
/// it was not typeset from. True when both are in place; on failure what was not yet in place is removed.
bool Put_Report_in_Place(const FINISHED_LIST& list, print::FINISHED_PDF& pdf);
