#pragma once
// Where the desktop keeps the stream functions that the program handed it.
//
// The program gives the desktop one table of its run time's stream functions at
// start-up; the desktop and the program's writers that run on the desktop's behalf call
// the formatted-output entry through NVO_STDIO_FCT. The layout of the table belongs to
// the program (exchange/stdio_table.h); the desktop only keeps the pointer.

struct HOST_STDIO_TABLE;

/// The table in force, null until the program has handed one over.
extern const HOST_STDIO_TABLE* NVO_STDIO_FCT;

/// Keeps the table for the rest of the run.
void NVOSetStdioFctPtr(const HOST_STDIO_TABLE* table);
