#pragma once
// A replaceable evaluator of the current thin-walled section. A plastic method installs its create, evaluate
// and release operations; the section keeps one evaluator handle for one key value and hands calls through.
// The section itself knows nothing of what the evaluator computes. Works only in the extended mode.

struct VIRE_EVALUATOR_OPS
{
    void* (*create)(const double* key, void* user_data); ///< builds the state; null = failure
    int (*evaluate)(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* user_data);
    void (*release)(void* handle, void* user_data);
    void* user_data;
};

/// Installs ops (or none); returns the previous ops. The current handle is not released.
const VIRE_EVALUATOR_OPS* Set_VIRE_Evaluator_Ops(const VIRE_EVALUATOR_OPS* ops);
const VIRE_EVALUATOR_OPS* Get_VIRE_Evaluator_Ops();

/// The handle for this key: the existing one when the key differs by at most 1e-8, else the old handle is
/// released and a new one created. A failed creation is not retried until the key changes. Null without the
/// extended mode or for a null key.
void* Get_VIRE_Evaluator_Handle(const double* key);
/// The current handle when the extended mode holds and no creation is pending or failed; never creates.
void* Get_VIRE_Evaluator_Handle_If_Valid();
/// ops.evaluate(a1 ... a6, user data), or 0 without ops or evaluate. By convention a1 is the handle.
int Call_VIRE_Evaluator(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6);
/// Releases the current handle through the installed ops and clears the busy word (section release).
void Release_VIRE_Evaluator_Handle();
