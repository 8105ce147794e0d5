#pragma once
// The thin-walled lines of an editor section for the current-section builder, read from its "#Q%06d" block of the
// editor input file.

#include <cstdio>

/// Result of Add_Editor_Section_Lines when the block is missing or broken.
inline constexpr int Editor_Section_Read_Failed = 99;

/// Finds the block (the request name after its four leading characters) from the start of the source and adds its
/// nodes and lines to Cur_VIRE_Section, with the given torsion, warping and shear-centre values of its extended
/// part. 0 read; Editor_Section_Read_Failed for a missing source or block, a broken record, a line whose node is
/// not among the block's nodes, or more than 100 nodes or lines (a message in the log, when given).
int Add_Editor_Section_Lines(std::FILE* source, const char* block_name, std::FILE* log);
