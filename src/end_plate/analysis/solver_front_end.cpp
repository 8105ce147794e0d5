#include "end_plate/analysis/solver_front_end.h"

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/fe_result_lookups.h"
#include "end_plate/analysis/line_loads.h"

#include "base/base_path.h"
#include "base/messages.h"
#include "base/rounding.h"
#include "host/sheets/message_box.h"
#include "host/system/code_page.h"
#include "plate_fe/model/fe_model.h"
#include "plate_fe/solver/fem_pl.h"
#include "report/text/collected_tables.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/statvfs.h>
#include <utility>

namespace {

/// Attempts of the end plate when the iteration limit is reached, and the growth of the tolerance between them.
constexpr int Max_End_Plate_Attempts = 5;
constexpr double Tolerance_Growth = 2.0;
constexpr double Smallest_Relaxed_Tolerance = 0.002;
/// The plastic plate is retried under a lower load.
constexpr double Plastic_Load_Step = 0.9;
/// Beyond this multiple of the given tolerance no retry is made.
constexpr double End_Plate_Tolerance_Limit = 30.0;
constexpr double Other_Tolerance_Limit = 10.0;
/// The relaxation rule of other kinds: low utilisations allow a much coarser tolerance.
constexpr double Low_Utilisation = 0.6, Middle_Utilisation = 0.8;
constexpr double Low_Utilisation_Growth = 10.0, Middle_Utilisation_Growth = 5.0;
/// A singular system on two anchors is solved again with this rotational restraint of both.
constexpr int Restrained_Anchor_Count = 2;
constexpr double Minimal_Anchor_Restraint = 1.0;

struct REFINED_LOADS
{
    std::vector<FE_POINT> Nodes;
    std::vector<FE_LINE_LOAD> Lines;
    FE_LINE_LOADS Loads;
};

bool Within_Solver_Limits(const REFINED_LOADS& r)
{
    return int(r.Lines.size()) <= MAX_LINE_LOADS && int(r.Nodes.size()) <= MAX_LOAD_NODES;
}

/// The line loads in strips: an odd number of strips, fewer while the pieces exceed the solver's tables.
bool Refine_within_Limits(FE_MODEL& model, const FE_LINE_LOADS& loads, REFINED_LOADS& refined)
{
    if (model.Refinement > 1) {
        if (model.Refinement % 2 == 0) {
            ++model.Refinement;
        }
        for (;;) {
            Refine_FE_Line_Loads(model, loads, model.Refinement, refined.Nodes, refined.Lines, refined.Loads);
            if (Within_Solver_Limits(refined)) {
                return true;
            }
            if (model.Refinement <= 1) {
                return false;
            }
            --model.Refinement;
        }
    }
    refined.Nodes = model.Load_Nodes;
    refined.Lines = model.Line_Loads;
    refined.Loads = loads;
    return Within_Solver_Limits(refined);
}

void Report_Now(const FE_SOLVE_MESSAGE& message)
{
    switch (message.Kind) {
    case FE_SOLVE_MESSAGE::ERROR:
        if (message.Message_Mode < 0) {
            Report_Error(0, "%s", message.Text.c_str());
        } else {
            Collect_OLI_Table_Cell(message.Message_Mode, "%s", message.Text.c_str());
        }
        break;
    case FE_SOLVE_MESSAGE::INSTABILITY:
        if (Batch_Mode != 0) {
            std::fprintf(stderr, "System instabil ! 2. Berechnung mit minimaler Momenteneinspannung durch Anker.\n");
        } else {
            PrintMessage("%s", "System instabil !\n2. Berechnung mit minimaler Momenteneinspannung durch Anker.");
        }
        break;
    }
}

/// Reports the message now, or keeps it where the options ask for that.
void Report_Message(const FE_SOLVE_OPTIONS& options, FE_SOLVE_MESSAGE message)
{
    if (options.Deferred_Messages != nullptr) {
        options.Deferred_Messages->push_back(std::move(message));
    } else {
        Report_Now(message);
    }
}

void Report(const FE_SOLVE_OPTIONS& options, const std::string& text)
{
    Report_Message(options, {FE_SOLVE_MESSAGE::ERROR, options.Message_Mode, text});
}

/// Writes the model with the refined loads in place of its own.
/// Writes the model with the refined loads in place of its own; 0, else the errno of the failure (EIO unknown).
int Write_Model(const std::string& path, const FE_MODEL& model, const REFINED_LOADS& refined, double tolerance,
                double load_factor)
{
    FE_MODEL solved = model;
    solved.Load_Nodes = refined.Nodes;
    solved.Line_Loads = refined.Lines;
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "w+");
    if (f == nullptr) {
        return errno != 0 ? errno : EIO;
    }
    const int failed = Write_FE_Model_File(f, solved, refined.Loads, tolerance, load_factor);
    const int write_error = failed != 0 || std::fflush(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
    const int close_error = std::fclose(f) != 0 ? (errno != 0 ? errno : EIO) : 0;
    return write_error != 0 ? write_error : close_error;
}

/// Less free room than this in the working folder counts as a full disk, bytes.
constexpr unsigned long long Full_Disk_Margin = 1024 * 1024;

bool Disk_Full(const std::string& folder, int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
        return true;
    }
    struct statvfs room;
    return ::statvfs(folder.c_str(), &room) == 0 &&
           static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < Full_Disk_Margin;
}

/// The working files could not be written: the text names their folder and, where that is the cause, the full disk.
/// The check's list prints the same sentence from the combination's summary.
void Fail_Working_Files(FE_SOLUTION& s, int error, int combination, const FE_SOLVE_OPTIONS& options)
{
    const std::string& base = options.File_Base;
    const std::size_t slash = base.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : base.substr(0, slash + 1);
    const std::string cause = Disk_Full(folder, error) ? "kein Platz mehr auf dem Datenträger" : std::strerror(error);
    s.Code = FE_RESULT_WRITE_FAILED;
    s.Error_Text = " Die FE-Arbeitsdateien in " + Convert_UTF8_to_CP850(folder.c_str()) +
                   " können nicht geschrieben werden (" + cause + ")";
    char text[64];
    std::snprintf(text, sizeof text, " Fehler bei der FE-Berechnung (LK %d):", combination);
    Report(options, text + s.Error_Text + "!");
}

struct ATTEMPTS
{
    double Tolerance = 0.0, Load_Factor = 1.0;
    int Number = 0, Counter = -1;
    bool Rerun_Done = false;
};

/// The retry rule after the iteration limit, from the results of the attempt: true when another attempt is to be made.
bool Relax_after_Limit(FE_SOLUTION& attempt, ATTEMPTS& a, double design_strength)
{
    const FE_MODEL& model = attempt.Model;
    const double tau_0 = model.Tolerance;
    if (Round_to_Decimals(a.Tolerance - End_Plate_Tolerance_Limit * tau_0, 3) > 0.0) {
        return false;
    }
    const double relaxed = std::max(a.Tolerance, Smallest_Relaxed_Tolerance);
    if (model.Analysis_Kind == FE_KIND_END_PLATE) {
        if (a.Number > Max_End_Plate_Attempts - 1) {
            return false;
        }
        if (model.Plastic_Plate != 0) {
            a.Load_Factor *= Plastic_Load_Step;
        }
        // The first retry repeats the solve with the same tolerance.
        if (a.Number > 1) {
            a.Tolerance = Tolerance_Growth * relaxed;
        }
        return true;
    }
    double stress = 0.0, u = 0.0;
    Smooth_FE_Solution(attempt);
    Find_FE_Max_Comparison_Stress_Element(attempt, design_strength, &stress, &u);
    if (u < Low_Utilisation) {
        a.Tolerance = Low_Utilisation_Growth * relaxed;
    } else if (u < Middle_Utilisation) {
        a.Tolerance = Middle_Utilisation_Growth * relaxed;
    } else if (Round_to_Decimals(a.Tolerance - Other_Tolerance_Limit * tau_0, 3) <= 0.0) {
        a.Tolerance = Tolerance_Growth * relaxed;
    } else {
        return false;
    }
    return true;
}

/// A singular system held by two anchors only: once more with a minimal rotational restraint of the anchors.
bool Restrain_Two_Anchors(FE_MODEL& model, ATTEMPTS& a, const FE_SOLVE_OPTIONS& options)
{
    if (a.Rerun_Done || int(model.Anchors.size()) != Restrained_Anchor_Count) {
        return false;
    }
    for (FE_ANCHOR& anchor : model.Anchors) {
        anchor.Moment_Restraint = Minimal_Anchor_Restraint;
    }
    Report_Message(options, {FE_SOLVE_MESSAGE::INSTABILITY, options.Message_Mode, {}});
    a.Rerun_Done = true;
    return true;
}

void Fail(FE_SOLUTION& s, int combination, const FE_SOLVE_OPTIONS& options)
{
    s.Error_Text = FE_Error_Code_Text(s.Code);
    char text[256];
    std::snprintf(text, sizeof text, " Fehler bei der FE-Berechnung (LK %d):%s!", combination, s.Error_Text.c_str());
    Report(options, text);
}

/// A code of the front end's own, with its text as the message.
void Refuse(FE_SOLUTION& s, int code, const char* text, const FE_SOLVE_OPTIONS& options)
{
    s.Code = code;
    s.Error_Text = text;
    Report(options, s.Error_Text);
}

} // namespace

void Report_FE_Solve_Messages(std::span<const FE_SOLVE_MESSAGE> messages)
{
    for (const FE_SOLVE_MESSAGE& message : messages) {
        Report_Now(message);
    }
}

const char* FE_Error_Code_Text(int code)
{
    switch (code) {
    case FE_OUT_OF_MEMORY:
        return " zu wenig Speicher";
    case FE_SINGULAR:
        return " Gleichungssystem singulaer";
    case FE_ITERATION_LIMIT_REACHED:
        return " maximale Iterationstiefe erreicht";
    case FE_ANCHOR_MOMENT_TOO_HIGH:
        return " Momentenbelastung fuer Anker zu hoch";
    case FE_ANCHOR_OVERLOAD:
        return " Belastung fuer plastische Berechnung der Anker zu hoch";
    case FE_EDGE_STRAIN_TOO_HIGH:
        return " Randdehnung fuer plastische Berechnung der Stirnplatte zu hoch";
    case FE_LOAD_OUTSIDE_PLATE:
        return " Profil oder Schrauben liegen nicht in der Stirnplatte";
    case FE_MODEL_FILE_UNREADABLE:
        return " Modelldatei nicht lesbar";
    case FE_MODEL_FILE_MALFORMED:
        return " Modelldatei fehlerhaft oder zu gross";
    case FE_RESULT_WRITE_FAILED:
        return " die FE-Arbeitsdateien können nicht geschrieben werden";
    case FE_NO_ITERATIONS:
        return " keine Iteration zugelassen";
    case FE_EQUILIBRIUM_LOST:
        return " Gleichgewicht nicht erreicht, Belastung nicht aufnehmbar";
    default:
        return " unbekannter Fehler";
    }
}

FE_SOLUTION Solve_Plate(const FE_MODEL& model, const FE_LINE_LOADS& loads, const FE_SOLVE_OPTIONS& options)
{
    FE_SOLUTION s;
    s.Model = model;
    const std::string path = options.File_Base + ".fin";
    const int combination = loads.Combination;

    REFINED_LOADS refined;
    if (!Refine_within_Limits(s.Model, loads, refined)) {
        const bool lines = int(refined.Lines.size()) > MAX_LINE_LOADS;
        Refuse(s, FE_TOO_MANY_LINE_LOADS,
               lines ? "  Fehler bei der FE-Berechnung: Zu viele Linienlasten!"
                     : "  Fehler bei der FE-Berechnung: Zu viele Linienlastenknoten!",
               options);
        return s;
    }
    ATTEMPTS a;
    a.Tolerance = s.Model.Tolerance;
    for (;;) {
        ++a.Number;
        a.Counter = combination == 1 ? 0 : a.Counter + 1;
        if (int(s.Model.Anchors.size()) > MAX_ANCHORS) {
            Refuse(s, FE_TOO_MANY_ANCHORS,
                   "  Fehler bei der FE-Berechnung: Maximale zulässige Anzahl der Anker überschritten", options);
            return s;
        }
        if (const int error = Write_Model(path, s.Model, refined, a.Tolerance, a.Load_Factor); error != 0) {
            Fail_Working_Files(s, error, combination, options);
            return s;
        }
        errno = 0;
        FE_RUN_OUTPUT run = fem_pl(path, combination, options.Starts);
        s.Code = run.Code;
        if (s.Code < 0) {
            return s;
        }
        if (s.Code == FE_RESULT_WRITE_FAILED) {
            Fail_Working_Files(s, errno != 0 ? errno : EIO, combination, options);
            return s;
        }
        s.Sums = run.Sums;
        s.Tolerance = a.Tolerance;
        s.Iterations = run.Iterations;
        s.Attempt = a.Counter;
        Take_Plate_Results(s, std::move(run.Results));
        if (s.Code == FE_ITERATION_LIMIT_REACHED && Relax_after_Limit(s, a, options.Design_Strength)) {
            continue;
        }
        if (s.Code == FE_SINGULAR && Restrain_Two_Anchors(s.Model, a, options)) {
            continue;
        }
        if (s.Code != FE_OK) {
            Fail(s, combination, options);
        }
        if (options.Smooth_Records) {
            Smooth_FE_Solution(s);
        }
        return s;
    }
}
