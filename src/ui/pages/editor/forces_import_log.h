#pragma once
// The forces import log of the position, key + "_NN.EXP": text lines that the loads editor appends after each import
// of internal forces from a component. "Tabelle löschen" removes it; ending without saving puts back the copy made
// at load. NN is the file number of the position, which whoever opens the log hands in.

#include "base/position_context.h"

#include <cstdio>
#include <string>

/// The log's name relative to the position's key: "_NN.EXP".
std::string Forces_Import_Log_Name(const POSITION_CONTEXT& position);

/// With `remove` set: deletes the log and answers null. Otherwise opens it beside the key for reading (`read` set)
/// or for appending; null when it cannot be opened. The caller closes the file.
std::FILE* Open_Forces_Export_File(bool remove, bool read, const POSITION_CONTEXT& position = {});

/// The number of lines of the log, a line longer than 199 characters counting once per 199; 0 without a log.
int Count_Forces_Export_Lines(const POSITION_CONTEXT& position = {});

/// A drawing callback of Run_Query_Dialog: the heading and every line of the log from (x, *y) on; *y ends below the
/// last line. Nothing when there is no log. user_data points to the position's POSITION_CONTEXT (null: the default).
void Draw_Forces_Export_Info(int area, int x, int* y, void* user_data);
