/*
 * Runs one calculator command from command-line arguments and prints its result. RunCli parses the
 * arguments into Options, and a Session then checks the command, loads the data files and the
 * report, and notes the report text as it stands (header_). Each command fills CalcInputs or a
 * ConvertFields as its window would, runs the shared calculation and prints only the text added to
 * the report after header_, unless an option asks for the bare result. Any UsageError thrown along
 * the way ends the run with exit status 1. A calculation that refuses its inputs prints its
 * messages and gives status 2.
 */
#include "cli/cli_app.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

#include "calc/calc_context.h"
#include "calc/convert_units.h"
#include "calc/data_points.h"
#include "calc/number_range.h"
#include "calc/steady_mode.h"
#include "calc/transient.h"
#include "cli/cli_ui.h"
#include "data/field_writer.h"
#include "data/list_control.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/text_util.h"
#include "data/unit_lists.h"
#include "report/report_text.h"
#include "report/report_view.h"

namespace omvik::cli {

const char* const kUsageText =
    "Usage:\n"
    "  omvik-cli [--data DIR] [--crlf] [--no-report] steady conc|gen|vent --contaminant NAME\n"
    "            [--gen VALUE UNIT] [--vent VALUE UNIT] [--outdoor VALUE UNIT]\n"
    "            [--filter-eff PERCENT] [--filt-flow VALUE UNIT] [--indoor VALUE UNIT] --out UNIT\n"
    "  omvik-cli [--data DIR] [--crlf] [--no-report] transient --contaminant NAME --initial VALUE UNIT\n"
    "            [--gen VALUE UNIT] [--vent VALUE UNIT] [--outdoor VALUE UNIT]\n"
    "            --volume VALUE UNIT --duration VALUE MINUTE|HOUR|DAY [--points N] [--csv]\n"
    "  omvik-cli [--data DIR] [--crlf] [--no-report] convert --contaminant NAME --value TEXT\n"
    "            --from UNIT --to UNIT\n"
    "  omvik-cli [--data DIR] units CONC|GEN|VENT|FILT|VOL|PRES [--contaminant NAME]\n"
    "  omvik-cli [--data DIR] contaminants\n"
    "  omvik-cli --help\n"
    "\n"
    "Prints the block the calculation adds to the report (--no-report: the result as the\n"
    "window shows it; --csv: the transient table as CSV). A quantity left out is 0 with no\n"
    "unit; the quantity solved for is 0 in the --out unit. An empty UNIT (\"\") chooses no\n"
    "unit. Names ignore letter case. Exit status: 0 done, 1 usage or data-file error,\n"
    "2 the calculation refused its inputs (the message is printed to standard error).\n";

namespace {

// Thrown for any bad argument or data selection; RunCli turns it into a message and exit status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// given is set only when the option appeared; value stays text until a command reads it.
struct Quantity {
    bool given = false;
    std::string value;
    std::string unit;
};

struct Options {
    std::string dataDir;
    bool crlf = false, noReport = false, csv = false, help = false;
    std::vector<std::string> positional;
    std::optional<std::string> contaminant, filterEff, out, value, from, to, points;
    std::map<std::string, Quantity> quantities;  // by option name without "--"
};

// Options that take VALUE UNIT, and those that take one argument.
const std::set<std::string> kPairOptions = {"gen", "vent", "outdoor", "filt-flow", "indoor",
                                            "initial", "volume", "duration"};

// Options may come in any order and may be mixed with the positional words. A repeated option
// replaces the earlier one, and anything not starting with "--" (except -h) is positional.
Options Parse(const std::vector<std::string>& args)
{
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the argument it returns, so the loop never sees it as an option. For
        // example, "--gen 5" with nothing after throws "--gen needs a unit after the value".
        const auto next = [&](const char* what) -> std::string {
            if (i + 1 >= args.size())
                throw UsageError(a + " needs " + what);
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data") {
            o.dataDir = next("a folder");
        } else if (a == "--crlf") {
            o.crlf = true;
        } else if (a == "--no-report") {
            o.noReport = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a.rfind("--", 0) == 0 && kPairOptions.count(a.substr(2))) {
            Quantity q;
            q.given = true;
            q.value = next("a value and a unit");
            q.unit = next("a unit after the value");
            o.quantities[a.substr(2)] = q;
        } else if (a == "--contaminant") {
            o.contaminant = next("a contaminant name");
        } else if (a == "--filter-eff") {
            o.filterEff = next("a percentage");
        } else if (a == "--out") {
            o.out = next("a unit");
        } else if (a == "--value") {
            o.value = next("a value");
        } else if (a == "--from") {
            o.from = next("a unit");
        } else if (a == "--to") {
            o.to = next("a unit");
        } else if (a == "--points") {
            o.points = next("a number of points");
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError("unknown option " + a);
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// Joins with ", " for error messages, and gives "(none)" for an empty list.
std::string Join(const std::vector<std::string>& items)
{
    std::string s;
    for (const std::string& i : items)
        s += (s.empty() ? "" : ", ") + i;
    return s.empty() ? "(none)" : s;
}

// Runs one command against loaded data files.
class Session {
public:
    // Keeps references to o, out and err, so all three must outlive the session.
    Session(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    int run();

private:
    bool load(const std::string& folder);
    void chooseContaminant(bool required);
    std::vector<std::string> listItems(const std::string& code);
    std::string unitFrom(const std::string& code, const std::string& name, const std::string& what);
    void requireOnly(const std::set<std::string>& allowed);
    void fill(const char* option, const std::string& code, const char* what, double& value, std::string& unit);
    int refused();
    int printReport();
    void print(std::string text);

    int steady(const std::string& mode);
    int transient();
    int convert();
    int units(const std::string& code);

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    CliUi ui_;
    ProgramState state_;
    ReportBuffer report_;
    std::string header_;
    InputNumbers numbers_;
    // Declared after state_, ui_ and report_, so they are constructed before ctx_ binds to them.
    CalcContext ctx_{state_, ui_, report_};
};

// Without --crlf, each \r that comes just before \n is dropped, so "A\r\nB" prints "A\nB"; a lone
// \r is kept.
void Session::print(std::string text)
{
    if (!o_.crlf) {
        std::string plain;
        plain.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                plain += text[i];
        text.swap(plain);
    }
    out_ << text;
}

bool Session::load(const std::string& folder)
{
    // An empty folder becomes "./", and "data" becomes "data/", so the data file names can be
    // appended directly.
    std::string f = folder.empty() ? "./" : folder;
    if (f.back() != '/')
        f += '/';
    if (!StartupInit(state_, ui_, f)) {
        for (const std::string& m : ui_.messages)
            err_ << "omvik-cli: " << m << "\n";
        return false;
    }
    VectorList master;
    LoadDataFiles(state_, ui_, master);
    // Messages still print when loading succeeded, then as warnings; the list is cleared so later
    // refusals show only their own messages.
    const bool ok = state_.ContaminantsComplete;
    for (const std::string& m : ui_.messages)
        err_ << "omvik-cli: " << (ok ? "warning: " : "") << m << "\n";
    ui_.messages.clear();
    // As the transient window applies the default point count on loading.
    if (state_.Defaults.TransientPoints >= 20 && state_.Defaults.TransientPoints <= 100)
        state_.TransientPoints = state_.Defaults.TransientPoints;
    return ok;
}

// Without --contaminant this is an error only when required is true. A match sets
// CurrentContaminant and rebuilds the conversion matrix for it.
void Session::chooseContaminant(bool required)
{
    if (!o_.contaminant) {
        if (required)
            throw UsageError("--contaminant NAME is required");
        return;
    }
    // An exact match wins over one that differs only in letter case.
    int found = -1;
    for (int i = 0; i < state_.ContaminantCount() && found < 0; ++i)
        if (state_.Contaminants[static_cast<size_t>(i)].Name == *o_.contaminant)
            found = i;
    for (int i = 0; i < state_.ContaminantCount() && found < 0; ++i)
        if (EqualsNoCase(state_.Contaminants[static_cast<size_t>(i)].Name, *o_.contaminant))
            found = i;
    if (found < 0) {
        std::vector<std::string> names;
        for (const ContaminantRecord& c : state_.Contaminants)
            names.push_back(c.Name);
        throw UsageError("unknown contaminant \"" + *o_.contaminant + "\"; choices: " + Join(names));
    }
    state_.CurrentContaminant = static_cast<std::int16_t>(found);
    BuildConversionMatrix(state_);
}

// Any messages from filling the list are discarded.
std::vector<std::string> Session::listItems(const std::string& code)
{
    VectorList list;
    FillUnitList(state_, ui_, code, list);
    ui_.messages.clear();
    return list.items;
}

// An empty name means no unit and is returned as is. Otherwise the match ignores letter case, and
// the list's own spelling is returned.
std::string Session::unitFrom(const std::string& code, const std::string& name, const std::string& what)
{
    if (name.empty())
        return name;
    const std::vector<std::string> items = listItems(code);
    for (const std::string& item : items)
        if (EqualsNoCase(item, name))
            return item;
    throw UsageError("\"" + name + "\" is not a unit for the " + what + "; choices: " + Join(items));
}

// Rejects any given option that the current command does not list in allowed; positional[0] is
// present because run checks it first.
void Session::requireOnly(const std::set<std::string>& allowed)
{
    for (const auto& [name, q] : o_.quantities)
        if (!allowed.count(name))
            throw UsageError("--" + name + " does not apply to " + o_.positional[0]);
    const std::pair<const char*, bool> singles[] = {
        {"filter-eff", o_.filterEff.has_value()}, {"out", o_.out.has_value()},   {"value", o_.value.has_value()},
        {"from", o_.from.has_value()},           {"to", o_.to.has_value()},     {"points", o_.points.has_value()},
        {"csv", o_.csv},
    };
    for (const auto& [name, present] : singles)
        if (present && !allowed.count(name))
            throw UsageError(std::string("--") + name + " does not apply to " + o_.positional[0]);
}

// Does nothing when the option is absent, so the value and unit keep what CalcInputs already held.
void Session::fill(const char* option, const std::string& code, const char* what, double& value,
                   std::string& unit)
{
    const auto it = o_.quantities.find(option);
    if (it == o_.quantities.end())
        return;
    value = numbers_.read(what, it->second.value);
    unit = unitFrom(code, it->second.unit, what);
}

// Messages go to standard error without the omvik-cli prefix.
int Session::refused()
{
    for (const std::string& m : ui_.messages)
        err_ << m << "\n";
    return kRefused;
}

int Session::printReport()
{
    // Assumes the report still starts with header_, the text it held before the command ran.
    print(report_.content.substr(header_.size()));
    return kOk;
}

int Session::steady(const std::string& modeArg)
{
    // Upper-cased, so "conc" matches the mode "CONC"; the mode code is also the code of its unit
    // list.
    const std::string mode = ToUpper(modeArg);
    const SteadyMode* solved = FindSteadyMode(mode);
    if (!solved)
        throw UsageError("steady needs conc, gen or vent, not \"" + modeArg + "\"");
    requireOnly({"gen", "vent", "outdoor", "filter-eff", "filt-flow", "indoor", "out"});
    // The contaminant is chosen before any fill, since fill and unitFrom build their unit lists
    // from state_.
    chooseContaminant(true);
    if (!o_.out)
        throw UsageError("--out UNIT is required");

    CalcInputs& in = state_.Inputs;
    fill("gen", "GEN", "generation rate", in.GenRate, in.GenUnit);
    fill("vent", "VENT", "ventilation rate", in.VentRate, in.VentUnit);
    fill("outdoor", "CONC", "outdoor concentration", in.OutdoorConc, in.OutdoorUnit);
    fill("filt-flow", "FILT", "filtration flow rate", in.FiltFlow, in.FiltUnit);
    fill("indoor", "CONC", "indoor concentration", in.IndoorConc, in.IndoorUnit);
    if (o_.filterEff)
        in.FilterEfficiency = numbers_.read("filter efficiency", *o_.filterEff);
    in.ReportFlag = o_.noReport ? 0 : 1;
    state_.SteadyMode = mode;

    // The quantity solved for sits in a disabled box that reads 0.
    const std::string outUnit = unitFrom(mode, *o_.out, "result");
    // The quantity solved for always starts at 0 here, even when an option gave it a value.
    in.*solved->value = 0;
    if (outUnit.empty()) {
        // An empty --out unit is a refusal with status 2, not a usage error.
        ui_.messages.push_back("Please Select Output Units");
        return refused();
    }
    if (!numbers_.inRange(ctx_))
        return refused();
    const SteadyResult result = CalcSteady(ctx_, outUnit);
    if (!result.produced)
        return refused();
    if (o_.noReport) {
        // Only the value, in scientific notation, with no report text.
        out_ << FormatSci(result.shown) << "\n";
        return kOk;
    }
    return printReport();
}

// Keeps the heading and table text that the calculation would put in the window.
struct TableCapture : TransientView {
    std::string table, heading;
    void setTableText(const std::string& t) override { table = t; }
    void setHeadingText(const std::string& h) override { heading = h; }
};

// Collects the points in the order they are added; prepare clears them, and scaling does nothing.
struct PointCapture : TransientGraph {
    std::vector<std::pair<double, double>> points;
    void prepare(const std::string&, const std::string&) override { points.clear(); }
    void addPoint(double x, double y) override { points.emplace_back(x, y); }
    void scaleAndRedraw(const GraphScale&) override {}
};

int Session::transient()
{
    requireOnly({"initial", "gen", "vent", "outdoor", "volume", "duration", "points", "csv"});
    if (o_.csv && o_.noReport)
        throw UsageError("--csv and --no-report cannot be combined");
    chooseContaminant(true);
    for (const char* required : {"initial", "volume", "duration"})
        if (!o_.quantities.count(required))
            throw UsageError(std::string("--") + required + " VALUE UNIT is required");

    CalcInputs& in = state_.Inputs;
    fill("initial", "CONC", "initial concentration", in.InitialConc, in.InitialUnit);
    fill("gen", "GEN", "generation rate", in.GenRate, in.GenUnit);
    fill("vent", "VENT", "ventilation rate", in.VentRate, in.VentUnit);
    fill("outdoor", "CONC", "outdoor concentration", in.OutdoorConc, in.OutdoorUnit);
    fill("volume", "VOL", "volume", in.Volume, in.VolumeUnit);
    // The duration is read here rather than through fill, because its units are the three fixed
    // names and not a unit list.
    const Quantity& d = o_.quantities.at("duration");
    in.Duration = numbers_.read("duration", d.value);
    in.DurationUnit.clear();
    // With an empty unit, DurationUnit stays empty and the calculation itself refuses with "Please
    // select units for Duration".
    if (!d.unit.empty()) {
        for (const char* u : {"MINUTE", "HOUR", "DAY"})
            if (EqualsNoCase(u, d.unit))
                in.DurationUnit = u;
        if (in.DurationUnit.empty())
            throw UsageError("\"" + d.unit + "\" is not a unit for the duration; choices: MINUTE, HOUR, DAY");
    }
    if (o_.points)
        state_.TransientPoints = PointsFromAnswer(*o_.points);
    // --csv turns the report off and the graph on, so the points come through PointCapture, one
    // per table row.
    in.ReportFlag = o_.noReport || o_.csv ? 0 : 1;
    in.GraphFlag = o_.csv ? 1 : 0;

    TableCapture view;
    PointCapture points;
    // The range check runs first; the calculation is not run when it fails.
    if (!numbers_.inRange(ctx_) || !CalcTransient(ctx_, view, &points))
        return refused();
    if (o_.csv) {
        out_ << "time (" << in.DurationUnit << "),concentration (" << in.InitialUnit << ")\n";
        for (const auto& [t, c] : points.points)
            out_ << ShortestNumberText(t) << "," << ShortestNumberText(c) << "\n";
        return kOk;
    }
    if (o_.noReport) {
        // The heading and the table are joined by the state's line break, as the window shows
        // them.
        print(view.heading + state_.LineBreak + view.table);
        return kOk;
    }
    return printReport();
}


int Session::convert()
{
    requireOnly({"value", "from", "to"});
    chooseContaminant(true);
    if (!o_.value || !o_.from || !o_.to)
        throw UsageError("convert needs --value TEXT, --from UNIT and --to UNIT");

    // The window converts within one unit type; find the first whose list
    // offers both units.
    const auto contains = [](const std::vector<std::string>& items, const std::string& name) {
        return name.empty() || std::any_of(items.begin(), items.end(),
                                           [&](const std::string& i) { return EqualsNoCase(i, name); });
    };
    std::string code;
    std::vector<std::string> fromChoices;
    // The lists are tried in this order and the first holding both units wins. fromChoices keeps
    // the first list holding --from alone, for the error message.
    for (const char* c : {"CONC", "VENT", "GEN", "PRES"}) {
        const std::vector<std::string> items = listItems(c);
        if (contains(items, *o_.from) && contains(items, *o_.to)) {
            code = c;
            break;
        }
        if (fromChoices.empty() && !o_.from->empty() && contains(items, *o_.from))
            fromChoices = items;
    }
    if (code.empty()) {
        if (!fromChoices.empty())
            throw UsageError("\"" + *o_.to + "\" is not on the same unit list as \"" + *o_.from +
                             "\"; choices: " + Join(fromChoices));
        // Neither unit was found together with the other: all four lists are merged, without
        // duplicates, in order of first appearance.
        std::vector<std::string> all;
        for (const char* c : {"CONC", "VENT", "GEN", "PRES"})
            for (const std::string& i : listItems(c))
                if (std::find(all.begin(), all.end(), i) == all.end())
                    all.push_back(i);
        throw UsageError("\"" + *o_.from + "\" is not a unit for this contaminant; choices: " + Join(all));
    }

    ConvertFields window;
    window.value = *o_.value;
    window.report = !o_.noReport;
    window.from.items = window.to.items = listItems(code);
    SelectListItem(window.from, *o_.from);
    SelectListItem(window.to, *o_.to);
    // An empty unit is forced to no selection, so ConvertUnits sees no unit chosen.
    if (o_.from->empty())
        window.from.selected = -1;
    if (o_.to->empty())
        window.to.selected = -1;
    if (!ConvertUnits(ctx_, window))
        return refused();
    if (o_.noReport) {
        out_ << window.result << "\n";
        return kOk;
    }
    return printReport();
}

int Session::units(const std::string& code)
{
    // An empty set rejects every option that takes a value, and --csv too.
    requireOnly({});
    // An empty class list means the code is not a unit list code.
    if (ListClasses(code).empty())
        throw UsageError("units needs one of CONC, GEN, VENT, FILT, VOL, PRES, not \"" + code + "\"");
    chooseContaminant(false);
    VectorList list;
    FillUnitList(state_, ui_, code, list);
    // FillUnitList reports its problems through messages, for example when the list needs a
    // contaminant and none was chosen.
    if (!ui_.messages.empty())
        throw UsageError(ui_.messages.front() + " (--contaminant NAME)");
    for (const std::string& item : list.items)
        out_ << item << "\n";
    return kOk;
}

int Session::run()
{
    if (o_.positional.empty())
        throw UsageError("no command given");
    const std::string& command = o_.positional[0];
    // steady and units take one more word (the mode or the list code); the other commands take
    // none.
    const size_t wanted = command == "steady" || command == "units" ? 2 : 1;
    // The command and its arguments are checked before any data file is read.
    if (command != "steady" && command != "transient" && command != "convert" && command != "units" &&
        command != "contaminants")
        throw UsageError("unknown command \"" + command + "\"");
    if (o_.positional.size() != wanted)
        throw UsageError(o_.positional.size() < wanted ? command + " needs one more argument"
                                                       : "unexpected argument \"" + o_.positional[wanted] + "\"");

    // A data-file failure is reported with the usage status, 1.
    if (!load(o_.dataDir))
        return kUsage;
    EnsureReportLoaded(state_, ui_, report_);
    // Everything in the report up to this point is left out of the printed output.
    header_ = report_.content;

    if (command == "contaminants") {
        requireOnly({});
        for (const ContaminantRecord& c : state_.Contaminants)
            out_ << c.Name << "\n";
        return kOk;
    }
    if (command == "units")
        return units(o_.positional[1]);
    if (command == "steady")
        return steady(o_.positional[1]);
    if (command == "transient")
        return transient();
    return convert();
}

}  // namespace

// --help is answered before any data is loaded. Only UsageError is caught here.
int RunCli(const std::vector<std::string>& args, const std::string& defaultDataFolder, std::ostream& out,
           std::ostream& err)
{
    try {
        Options o = Parse(args);
        if (o.help) {
            out << kUsageText;
            return kOk;
        }
        if (o.dataDir.empty())
            o.dataDir = defaultDataFolder;
        Session session(o, out, err);
        return session.run();
    } catch (const UsageError& e) {
        err << "omvik-cli: " << e.what() << "\nTry 'omvik-cli --help'.\n";
        return kUsage;
    }
}

}  // namespace omvik::cli
