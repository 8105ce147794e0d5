#pragma once
// The progress of the plate FE analysis in the editor: the toolkit's progress window with three counters (the load
// combination, the iteration, and the accuracy reached in tenths of a percent with its text). Start-up installs it
// for the interactive road; the batch road shows nothing.

/// Points the FE analysis' progress drawing at the progress window.
void Install_FE_Progress_Display();
