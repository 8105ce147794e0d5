#pragma once
// Signal handling: interrupts, arithmetic faults and abnormal ends must not end the user's editing unasked.
//
// The handler only records the signal and sets the pending flag; the event loop of the sheets (or, without a
// screen, whoever polls Signal_Pending) later calls Show_Signal_Sheet, which names the signal and lets the user
// ignore it or end the program through the exit function handed to Install_Signal_Handler.
//
// Signals are numbered as the family's programs number them; the system's signals map onto them:
//
//   Signal_Interrupt   2   SIGINT, the interrupt key
//   Signal_Float       8   SIGFPE
//   Signal_Break      21   SIGQUIT, the break key
//   Signal_Abort      22   SIGABRT, an abnormal termination
//   Signal_Terminate  15   SIGTERM and SIGHUP: the system or the desktop asks the program to end; SIGPIPE: the
//                          reader of its output has gone, so that nobody reads what the program would say
//
// A request to end is not asked about: its response ends the program through the exit function at once, so that a
// run that is told to stop cleans up after itself (its working files, its lock) instead of being cut off.
//
// A floating-point signal carries a code (Float_Code_...). An arithmetic fault raised by the processor cannot be
// answered later: returning from its handler would run the faulting instruction again. For it the handler writes
// the signal's type to stderr and lets the default action end the program. A signal sent by another process (or by
// raise) is recorded like every other.

constexpr int Signal_Interrupt = 2;
constexpr int Signal_Float = 8;
constexpr int Signal_Break = 21;
constexpr int Signal_Abort = 22;
constexpr int Signal_Terminate = 15;

/// Codes of a floating-point signal.
constexpr int Float_Code_Invalid = 129;
constexpr int Float_Code_Denormal = 130;
constexpr int Float_Code_Zero_Divide = 131;
constexpr int Float_Code_Overflow = 132;
constexpr int Float_Code_Underflow = 133;
constexpr int Float_Code_Inexact = 134;
constexpr int Float_Code_Unemulated = 135;
constexpr int Float_Code_Square_Root_Negative = 136;
constexpr int Float_Code_Stack_Overflow = 138;
constexpr int Float_Code_Stack_Underflow = 139;
constexpr int Float_Code_Explicitly_Generated = 140;

/// Installs the handler for the signals above, clears the pending flag and stores the exit function, which ends the
/// program and does not return.
void Install_Signal_Handler(void (*exit_function)());

/// Asks for a request to end (Signal_Terminate, as SIGTERM) when the process that started this one ends, also when
/// it is killed: for a run whose answer only that process reads. When it has gone already, the request comes at once.
void End_with_Parent_Process();

/// Answers a pending request to end (Signal_Terminate) through the exit function; any other signal stays pending
/// for the sheets' event loop. For the places where the program waits without a sheet's loop.
void Answer_Termination_Request();

/// Records a signal (family numbering) and its code and sets the pending flag; safe inside a signal handler.
void Handle_Signal(int signal_number, int signal_code);

/// 1 from the moment a signal is recorded until Show_Signal_Sheet answers it.
int Signal_Pending();

/// The last recorded signal and its code.
int Get_Signal_Number();
int Get_Signal_Code();

/// The type line of a signal: "TYP: CONTROL C", "TYP: ZERODIVIDE", ...; "TYP:" alone for a signal without a type.
const char* Get_Signal_Type_Text(int signal_number, int signal_code);

/// The answers of the signal sheet.
constexpr int Signal_Answer_Ignore = 1;
constexpr int Signal_Answer_End = 0;

/// The sheet "SIGNAL EMPFANGEN" that the screen layer installs: shows the type text and answers
/// Signal_Answer_Ignore or Signal_Answer_End. Null restores the screenless form: a host question box with the title
/// "SIGNAL EMPFANGEN", the type text and "Signal ignorieren:", answered by default with "end" (nobody can answer
/// without a screen, and a signal sent to a batch run asks it to stop).
void Set_Signal_Sheet(int (*show_sheet)(const char* type_text));

/// The response to a pending signal: clears the flag, shows the sheet and returns when the user ignores the signal;
/// calls the exit function when the user ends the program. Does nothing while no signal is pending.
void Show_Signal_Sheet();
