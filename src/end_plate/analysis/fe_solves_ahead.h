#pragma once
// Solves ahead: the FE solves of the coming load combinations run on worker threads while the calculating thread
// checks and prints the combinations before them. A combination's solve depends on the record's inputs, its forces
// and its own start states alone, so a solve ahead finds, to the bit, what the solve at its turn would find: the
// list is the same with one thread and with several. The workers touch neither the record nor the list, the screen,
// the messages or the abort question: the calculating thread prepares each solve from the record, and at the
// combination's turn it prepares it once more and takes the solve ahead only when both are alike, shows the
// progress of the solve it waits for, asks the abort question (a yes stops every solve ahead) and reports the solve's
// messages. Each worker writes its solver's files under a base of its own and removes them after every solve.

#include "base/position_context.h"

struct END_PLATE;
struct FE_COMBINATION_SOLVE;

/// Worker threads of the solves ahead: at most 4, and fewer than the machine has threads; 1 means none, every solve
/// at its turn. A memory budget for the solver (ZOVUVAD) is one solve's, so it leaves one as well.
int FE_Solve_Threads();
/// Sets the number for the calculations that follow (1 .. 4; 0 the machine's default).
void Set_FE_Solve_Threads(int threads);
/// The workers that solve ahead on a mesh of that many elements: the threads, but no more than share the elements of
/// four meshes of 200 x 200, and at least one.
int FE_Solve_Ahead_Workers(int threads, long elements);

/// While it lives, solves ahead may be queued for the position; its end stops the solves not taken, waits for the
/// workers and drops what they found.
class FE_SOLVES_AHEAD_SCOPE
{
  public:
    explicit FE_SOLVES_AHEAD_SCOPE(const POSITION_CONTEXT& position);
    ~FE_SOLVES_AHEAD_SCOPE();
    FE_SOLVES_AHEAD_SCOPE(const FE_SOLVES_AHEAD_SCOPE&) = delete;
    FE_SOLVES_AHEAD_SCOPE& operator=(const FE_SOLVES_AHEAD_SCOPE&) = delete;
};

/// How many more solves may be queued now: none outside the scope or without workers; else the room left of one for
/// each worker (a found solve waits in memory until its turn).
int FE_Solve_Ahead_Room();
/// Solves queued and not yet taken.
int FE_Solves_Queued();
/// Queues the solve of the combination (0-based) as the record asks for it now; nothing when there is no room or it
/// is queued already.
void Queue_FE_Solve_Ahead(END_PLATE& end_plate, int combination);

/// The solve ahead whose inputs are those of the prepared one: waits for it, showing its progress and asking the
/// abort question, and hands its solution, start states and deferred messages into prepared. False when none such is
/// queued; the solves queued for earlier combinations are dropped, as their turn has passed.
bool Take_FE_Solve_Ahead(FE_COMBINATION_SOLVE& prepared);
