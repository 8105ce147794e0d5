#include "base/signals.h"

#include "host/sheets/message_box.h"
#include "host/sheets/prop_sheet.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the signal state is written inside a signal handler");

struct SIGNAL_STATE
{
    void (*exit_function)() = nullptr;
    std::atomic<int> number{0};
    std::atomic<int> code{0};
    std::atomic<int> pending{0};
};

SIGNAL_STATE Signal_State;
int (*Signal_Sheet)(const char* type_text) = nullptr;

constexpr const char* Sheet_Title = "SIGNAL EMPFANGEN";
constexpr const char* Type_Only = "TYP:";

struct SIGNAL_MAPPING
{
    int system_signal;
    int family_number;
};

/// In the order in which the handler is installed.
constexpr SIGNAL_MAPPING Handled_Signals[] = {
    {SIGABRT, Signal_Abort},
    {SIGQUIT, Signal_Break},
    {SIGFPE, Signal_Float},
    {SIGINT, Signal_Interrupt},
    {SIGTERM, Signal_Terminate},
    {SIGHUP, Signal_Terminate},
    // The reader of the output went away (a closed pipe or terminal): the run ends as one told to stop, cleaning up
    // after itself, instead of being cut off by the signal's default action in the middle of a line.
    {SIGPIPE, Signal_Terminate},
};

struct TYPE_TEXT
{
    int number;
    int code; // -1: any code
    const char* text;
};

constexpr TYPE_TEXT Type_Texts[] = {
    {Signal_Abort, -1, "TYP: ABNORMAL TERM."},
    {Signal_Break, -1, "TYP: CONTROL BREAK"},
    {Signal_Interrupt, -1, "TYP: CONTROL C"},
    {Signal_Float, Float_Code_Invalid, "TYP: INVALID FLOAT-OP"},
    {Signal_Float, Float_Code_Denormal, "TYP: DENORMAL FLOAT-OP"},
    {Signal_Float, Float_Code_Zero_Divide, "TYP: ZERODIVIDE"},
    {Signal_Float, Float_Code_Overflow, "TYP: OVERFLOW FLOAT-OP"},
    {Signal_Float, Float_Code_Underflow, "TYP: UNDERFLOW FLOAT-OP"},
    {Signal_Float, Float_Code_Inexact, "TYP: INEXACT FLOAT-OP"},
    {Signal_Float, Float_Code_Unemulated, "TYP: UNEMULATED FLOAT-OP"},
    {Signal_Float, Float_Code_Square_Root_Negative, "TYP: SQRTNEG FLOAT-OP"},
    {Signal_Float, Float_Code_Stack_Overflow, "TYP: STACKOVERFLOW"},
    {Signal_Float, Float_Code_Stack_Underflow, "TYP: STACKUNDERFLOW"},
    {Signal_Float, Float_Code_Explicitly_Generated, "TYP: EXPLICITGEN FLOAT-OP"},
};

/// The floating-point code of a processor fault.
int Float_Code(int si_code)
{
    switch (si_code) {
    case FPE_FLTINV:
        return Float_Code_Invalid;
    case FPE_INTDIV:
    case FPE_FLTDIV:
        return Float_Code_Zero_Divide;
    case FPE_INTOVF:
    case FPE_FLTOVF:
        return Float_Code_Overflow;
    case FPE_FLTUND:
        return Float_Code_Underflow;
    case FPE_FLTRES:
        return Float_Code_Inexact;
    default:
        return 0;
    }
}

/// A processor fault cannot be returned from: name it on stderr and let the default action end the program when
/// the handler returns and the instruction faults again.
void End_on_Processor_Fault(int system_signal, int code)
{
    const char* type = Get_Signal_Type_Text(Signal_Float, code);
    const char* lines[] = {Sheet_Title, ": ", type, "\n"};
    for (const char* line : lines) {
        const ssize_t ignored = ::write(STDERR_FILENO, line, std::strlen(line));
        (void)ignored;
    }
    std::signal(system_signal, SIG_DFL);
}

void On_System_Signal(int system_signal, siginfo_t* info, void* /*context*/)
{
    const bool from_processor = info != nullptr && info->si_code > 0;
    if (system_signal == SIGFPE && from_processor) {
        End_on_Processor_Fault(system_signal, Float_Code(info->si_code));
        return;
    }
    for (const SIGNAL_MAPPING& mapping : Handled_Signals) {
        if (mapping.system_signal == system_signal) {
            Handle_Signal(mapping.family_number, 0);
        }
    }
}

/// The screenless sheet: a question box, answered "end" unless someone answers otherwise.
int Ask_Screenless(const char* type_text)
{
    Init_Message();
    Set_Message_Title(Sheet_Title);
    Fill_Message(type_text);
    Fill_Message("Signal ignorieren:");
    return Answer_is_Yes(ANSWER_NO) == ANSWER_YES ? Signal_Answer_Ignore : Signal_Answer_End;
}

} // namespace

void Install_Signal_Handler(void (*exit_function)())
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = On_System_Signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const SIGNAL_MAPPING& mapping : Handled_Signals) {
        sigaddset(&action.sa_mask, mapping.system_signal);
    }
    for (const SIGNAL_MAPPING& mapping : Handled_Signals) {
        sigaction(mapping.system_signal, &action, nullptr);
    }
    Signal_State.pending.store(0);
    Signal_State.exit_function = exit_function;
    // A signal that arrives while a sheet waits is answered from the sheets' event loop.
    Put_Signal_Response_to_Event_Loop(Signal_Pending, Show_Signal_Sheet);
}

void End_with_Parent_Process()
{
    const pid_t parent = ::getppid();
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && ::getppid() != parent) {
        std::raise(SIGTERM); // the parent ended before the request was asked for
    }
}

void Handle_Signal(int signal_number, int signal_code)
{
    // A request to end that is still unanswered stays: no later signal turns it into a question.
    if (Signal_State.pending.load() != 0 && Signal_State.number.load() == Signal_Terminate) {
        return;
    }
    Signal_State.number.store(signal_number);
    Signal_State.code.store(signal_code);
    Signal_State.pending.store(1);
}

void Answer_Termination_Request()
{
    if (Signal_State.pending.load() != 0 && Signal_State.number.load() == Signal_Terminate) {
        Show_Signal_Sheet();
    }
}

int Signal_Pending()
{
    return Signal_State.pending.load();
}

int Get_Signal_Number()
{
    return Signal_State.number.load();
}

int Get_Signal_Code()
{
    return Signal_State.code.load();
}

const char* Get_Signal_Type_Text(int signal_number, int signal_code)
{
    for (const TYPE_TEXT& type : Type_Texts) {
        if (type.number == signal_number && (type.code == -1 || type.code == signal_code)) {
            return type.text;
        }
    }
    return Type_Only;
}

void Set_Signal_Sheet(int (*show_sheet)(const char* type_text))
{
    Signal_Sheet = show_sheet;
}

void Show_Signal_Sheet()
{
    if (Signal_State.pending.exchange(0) == 0) {
        return;
    }
    if (Signal_State.number.load() == Signal_Terminate) {
        if (Signal_State.exit_function != nullptr) {
            Signal_State.exit_function();
        }
        return;
    }
    const char* type_text = Get_Signal_Type_Text(Signal_State.number.load(), Signal_State.code.load());
    const int answer = Signal_Sheet != nullptr ? Signal_Sheet(type_text) : Ask_Screenless(type_text);
    if (answer == Signal_Answer_End && Signal_State.exit_function != nullptr) {
        Signal_State.exit_function();
    }
}
