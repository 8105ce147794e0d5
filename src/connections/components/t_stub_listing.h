#pragma once
// The input listings of a T-stub in tension and of one in compression, written before their results.

#include "connections/components/t_stub.h"
#include "connections/components/t_stub_compression.h"

#include <cstdio>

/// Flange, stiffener or backing plate, bolts, design forces and the parameters of the check; nothing without a
/// list or record.
void Print_T_Stub(const T_STUB* t_stub, std::FILE* list, int detail);
/// Plate, design force, β_j, spreading factor, concrete and projections; nothing without a list or record.
void Print_T_Stub_Compression(const T_STUB_COMPRESSION* record, std::FILE* list, int detail);
