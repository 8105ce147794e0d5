#pragma once
// What the machine can still give the program.

/// The memory that can be had now without swapping, in bytes (MemAvailable of /proc/meminfo); -1 when the system
/// does not tell.
long long Available_Extended_Memory();
