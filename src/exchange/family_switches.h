#pragma once
// Switches of code shared with the family's sibling programs: which level of the program runs and two flags that the
// joint, weld and connection-export code test. Start-up fixes them once (shell/start_up.cpp); everything else only
// reads them. They live here, below the shell, so that the records of connections/ can read them.

/// The family level: 2 for this module; the joint code distinguishes 0, 1 and 2 or more.
extern int Program_Variant_Level;
/// 1 for this module; read by the joint and weld code and the connection export.
extern int Program_Variant_Flag_1;
/// 1 for this module; read by the joint model.
extern int Program_Variant_Flag_2;
