#pragma once
// Sibling programs installed beside this one in the program folder ("EXEC").

/// 1 when the sibling cross-section editor's program "P.exe" exists in the folder "K7-PRYM" of the program folder;
/// 0 when it does not or "EXEC" is unset. The file system is asked once a run; later calls repeat the first answer.
int Test_Cross_Section_Editor_Installed();
