#pragma once
// Reuse of plate FE results. The FE analysis is the costly step of the check of a load combination; after a
// calculation the snapshot Saved_End_Plate keeps the inputs on which the FE results depend together with the
// results of every combination. Before the analysis of a combination Find_Stored_FE_Results asks whether the
// snapshot still fits the record: when no such input has changed and the snapshot holds a combination with the
// same N, M_y and M_z (the only forces that the plate model carries), its FE results are copied into place and the
// analysis is skipped.

struct END_PLATE;
struct END_PLATE_FE_RESULTS;

/// The snapshot of the last calculation; empty (reset) until the first check of a combination.
extern END_PLATE Saved_End_Plate;

/// FE status bits of a combination, in the flag word of its first node (or element) value record.
enum STORED_FE_STATUS : int
{
    FE_STATUS_STORED = 0x1,
    FE_STATUS_FAILED = 0x2,
    FE_STATUS_ABORTED = 0x8,
};

/// 1 when the FE results of combination index were taken from the snapshot, 0 when the analysis must run. status
/// is 0 at entry and 1 when the stored analysis had failed. A stored abort is never reused: the analysis runs
/// again. The stored load-increase result is taken over only when all six forces of the combination match.
int Find_Stored_FE_Results(END_PLATE& joint, int index, int* status);
/// Whether Find_Stored_FE_Results would take the FE results of combination index from the snapshot now.
bool Has_Stored_FE_Results(const END_PLATE& joint, int index);
/// Renews the snapshot from the record: its inputs, combinations, FE results and result records.
void Take_Result_Snapshot(const END_PLATE& joint);
/// After the check of combination index: the snapshot as Take_Result_Snapshot would leave it, by copying only that
/// combination and the one before it when the snapshot already holds this record's inputs and layout. A whole
/// copy after every combination made a run of n combinations copy n times the results of all n.
void Update_Result_Snapshot(const END_PLATE& joint, int index);
/// The FE results of one combination (values, summary, the entries' own values; not their envelopes). Nothing
/// unless the node, element and bolt counts of both sets agree and both indices are in range.
void Copy_FE_Combination_Results(const END_PLATE_FE_RESULTS& source, int source_index,
                                 END_PLATE_FE_RESULTS& destination, int destination_index);
