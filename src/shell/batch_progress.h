#pragma once
// The batch run's progress on stderr: which load combination of how many the plate solver is at, and its iteration,
// so that a long recalculation without a screen does not look hung. On a terminal one line is rewritten in place;
// into a file a line is written at most every few seconds, and the last combination always.

/// Points the FE analysis' progress drawing at stderr.
void Install_Batch_Progress();
