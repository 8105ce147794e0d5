/*
 * Holds one process-wide pointer, null at first, which each call of the setter overwrites.
 */
#include "host/system/stdio_table.h"

const HOST_STDIO_TABLE* NVO_STDIO_FCT = nullptr;

void NVOSetStdioFctPtr(const HOST_STDIO_TABLE* table)
{
    NVO_STDIO_FCT = table;
}
