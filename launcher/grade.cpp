// --grade: a class's submissions against a member, on every sample of its family: each
// source compiled once, every run contained, results kept in the cache so that grading
// again re-runs only what changed; a table on standard output and reports in files.
// --merge: shards' JSON reports joined into one.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "build.hpp"
#include "cache.hpp"
#include "commands.hpp"
#include "judge.hpp"
#include "names.hpp"
#include "random.hpp"
#include "report.hpp"
#include "submissions.hpp"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// ---- A trial kept in the cache: length-prefixed fields, in a fixed order. ----

void field(std::string& out, const std::string& value) { out += std::to_string(value.size()) + ":" + value; }

// Reads one "size:bytes" field at at and moves at past it. Example: "3:abc2:de" from 0 gives "abc"
// with at 5, then "de" with at 9. It returns false, leaving at unchanged, when no colon follows,
// the size is not a number, or fewer bytes remain than stated.
bool take(const std::string& in, std::size_t& at, std::string& value) {
    const auto colon = in.find(':', at);
    if (colon == std::string::npos) return false;
    std::size_t size = 0;
    try {
        size = std::stoul(in.substr(at, colon - at));
    } catch (const std::exception&) {
        return false;
    }
    if (colon + 1 + size > in.size()) return false;
    value = in.substr(colon + 1, size);
    at = colon + 1 + size;
    return true;
}

// An absent mark is written "-"; reading "-" or an empty text gives no mark.
std::string mark_text(const std::optional<std::size_t>& m) { return m ? std::to_string(*m) : "-"; }
std::optional<std::size_t> mark_of(const std::string& t) {
    if (t == "-" || t.empty()) return std::nullopt;
    // A text that is not a number throws here; restored catches it and refuses the entry.
    return static_cast<std::size_t>(std::stoul(t));
}

std::string stored(const report::Trial& t) {
    // The field order here must match restored exactly; the "trial v2" header lets restored refuse
    // any entry without it.
    std::string out = "trial v2\n";
    for (const std::string* v : {&t.name, &t.description, &t.verdict, &t.input, &t.mine_ending, &t.member_ending})
        field(out, *v);
    // The three flags share one three-character field: "101" means same, mine ends in a newline,
    // and the member's output does not.
    field(out, std::string(t.same ? "1" : "0") + (t.mine_no_newline ? "1" : "0") + (t.member_no_newline ? "1" : "0"));
    field(out, mark_text(t.mine_mark));
    field(out, mark_text(t.member_mark));
    // Each line list is stored as its count followed by one field per line, so lines may hold any
    // bytes, colons and newlines included.
    for (const std::vector<std::string>* lines : {&t.mine, &t.member}) {
        field(out, std::to_string(lines->size()));
        for (const std::string& l : *lines) field(out, l);
    }
    return out;
}

std::optional<report::Trial> restored(const std::string& in) {
    // Anything lacking the header, including an empty entry, gives none, and grade then runs that
    // trial again.
    if (in.rfind("trial v2\n", 0) != 0) return std::nullopt;
    // 9 is the length of "trial v2\n".
    std::size_t at = 9;
    report::Trial t;
    std::string same, mine_mark, member_mark, count;
    // The flag field and both marks are read in the order stored wrote them, before the line
    // lists.
    for (std::string* v : {&t.name, &t.description, &t.verdict, &t.input, &t.mine_ending, &t.member_ending, &same,
                           &mine_mark, &member_mark})
        if (!take(in, at, *v)) return std::nullopt;
    if (same.size() != 3) return std::nullopt;
    t.same = same[0] == '1';
    t.mine_no_newline = same[1] == '1';
    t.member_no_newline = same[2] == '1';
    try {
        t.mine_mark = mark_of(mine_mark);
        t.member_mark = mark_of(member_mark);
        for (std::vector<std::string>* lines : {&t.mine, &t.member}) {
            if (!take(in, at, count)) return std::nullopt;
            // The count comes from stored text, so stoul may throw; the catch below turns that
            // into none as well.
            const std::size_t n = std::stoul(count);
            for (std::size_t i = 0; i < n; ++i) {
                std::string l;
                if (!take(in, at, l)) return std::nullopt;
                lines->push_back(l);
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return t;
}

// ---- Judging one trial. ----

// The output's lines as a report keeps them: the first 200, each cut at 300 characters.
std::vector<std::string> kept_lines(const std::string& out) {
    std::vector<std::string> lines = lines_of(out);
    // Example: 250 lines become the first 200 plus "... (50 more lines)". The line cut happens
    // first, so that note is short and never trimmed itself.
    if (lines.size() > 200) {
        const std::size_t more = lines.size() - 200;
        lines.resize(200);
        lines.push_back("... (" + std::to_string(more) + " more lines)");
    }
    for (std::string& l : lines)
        if (l.size() > 300) l = l.substr(0, 300) + "... (" + std::to_string(l.size()) + " characters in all)";
    return lines;
}

report::Trial trial_of(const catalogue::Sample& sample, const Setup& setup, const process::Result& mine,
                       const process::Result& member, const std::string& member_name, bool numbers_only) {
    const Judgement j = judge(mine, member, setup, member_name, numbers_only);
    report::Trial t{.name = sample.name, .description = sample.description, .same = j.same(), .verdict = j.summary()};
    // A passing trial keeps only its name, description and verdict; input, both outputs, marks and
    // endings are kept only when the outputs differ.
    if (t.same) return t;
    t.input = setup.input;
    t.mine = kept_lines(mine.out);
    t.member = kept_lines(member.out);
    t.mine_mark = j.mark_mine;
    t.member_mark = j.mark_member;
    t.mine_ending = ending(mine, setup);
    t.member_ending = ending(member, setup);
    // A missing final newline is flagged only when whole outputs are compared (not with
    // --numbers), and never on empty output.
    t.mine_no_newline = !numbers_only && !mine.out.empty() && mine.out.back() != '\n';
    t.member_no_newline = !numbers_only && !member.out.empty() && member.out.back() != '\n';
    return t;
}

// ---- Options. ----

struct GradeOptions {
    std::size_t random = 0;  // random dialogues beside the samples, the same for everyone
    std::optional<std::uint64_t> seed;
    bool numbers_only = false;
    LimitOptions limits;
    std::size_t jobs = 0;  // 0: one per processor
    // Report paths; parse has already checked each extension.
    std::vector<std::string> reports;
    // 1-based: shard i of N takes every submission whose index modulo N is i - 1.
    std::size_t shard = 1, shards = 1;
    // Skips reading the cache (results are still written) and is passed on to compile.
    bool fresh = false;
    Compilers compilers;
    std::vector<std::string> submissions;
};

// Splits on whitespace only, with no quoting, so a single flag cannot contain a space.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string w; in >> w;) all.push_back(w);
    return all;
}

// Reads the options; a mistake is a message (and "" when all is well).
std::string parse(const std::vector<std::string>& args, std::size_t from, GradeOptions& o) {
    // i is advanced inside the loop: the limit and random helpers move it past what they consume,
    // and each branch that takes a value steps over it before the shared ++i.
    for (std::size_t i = from; i < args.size();) {
        const std::string& a = args[i];
        std::string mistake;
        // When either helper claims the argument it has already moved i; a mistake it reports
        // stops the parsing.
        if (take_limit_option(args, i, o.limits, mistake) || take_random_option(args, i, o.random, o.seed, mistake)) {
            if (!mistake.empty()) return mistake;
            continue;
        }
        const bool has_value = i + 1 < args.size();
        const std::string value = has_value ? args[i + 1] : "";
        if (a == "--numbers") {
            o.numbers_only = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "-j" || a == "--jobs") {
            std::size_t used = 0;
            int n = 0;
            try {
                // used is how many characters stoi consumed; requiring all of them rejects
                // trailing text such as "4x". A missing or empty value throws and is rejected the
                // same way.
                n = std::stoi(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (!has_value || used != value.size() || n < 1 || n > 256)
                return a + " takes how many runs at once, from 1 to 256";
            o.jobs = static_cast<std::size_t>(n);
            ++i;
        } else if (a == "--report") {
            if (!has_value) return "--report needs a file: grades.csv, grades.json, grades.xml or grades.html";
            const std::string ext = fs::path(value).extension().string();
            // A path with no extension, such as "grades", is refused too.
            if (ext != ".csv" && ext != ".json" && ext != ".xml" && ext != ".html")
                return "--report writes .csv, .json, .xml (JUnit) or .html, not " + value;
            if (ext == ".json" && !report::has_json())
                return "JSON reports need nlohmann-json, which this launcher was built without: install "
                       "nlohmann-json3-dev (Debian) and build again";
            o.reports.push_back(value);
            ++i;
        } else if (a == "--shard") {
            // For "2/5": slash is 1, i_ is 2 and n_ is 5. used must reach the slash and used2 the
            // end, so "2/5x" fails. Either stol failing resets slash to npos, so the same message
            // covers it.
            std::size_t slash = value.find('/'), used = 0, used2 = 0;
            long i_ = 0, n_ = 0;
            try {
                i_ = std::stol(value.substr(0, slash), &used);
                n_ = std::stol(value.substr(slash + 1), &used2);
            } catch (const std::exception&) {
                slash = std::string::npos;
            }
            // Example: "0/3" and "4/3" are refused; "3/3" is accepted.
            if (!has_value || slash == std::string::npos || used != slash || used2 != value.size() - slash - 1 ||
                n_ < 1 || i_ < 1 || i_ > n_)
                return "--shard takes I/N, this machine's share of N: from 1/N to N/N";
            o.shard = static_cast<std::size_t>(i_);
            o.shards = static_cast<std::size_t>(n_);
            ++i;
        } else if (a == "--cc" || a == "--cxx") {
            if (!has_value) return a + " needs a compiler";
            (a == "--cc" ? o.compilers.cc : o.compilers.cxx) = value;
            ++i;
        } else if (a == "--cflags" || a == "--cxxflags") {
            if (!has_value) return a + " needs the flags, in one argument: --cflags '-O2 -std=c11'";
            (a == "--cflags" ? o.compilers.cflags : o.compilers.cxxflags) = words(value);
            ++i;
        } else if (a == "--") {
            // Every argument after "--" is a submission, even one that begins with a dash.
            o.submissions.insert(o.submissions.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        } else if (a.size() > 1 && a[0] == '-') {
            return "--grade has no option " + a;
        } else {
            o.submissions.push_back(a);
        }
        ++i;
    }
    return "";
}

// ---- Progress on a terminal. ----

class Progress {
public:
    // The line is drawn only when standard error is a terminal and at least one run is pending.
    Progress(std::size_t total) : total_(total), shown_(isatty(2) && total > 0), start_(Clock::now()) {}
    void done(bool differs) {
        // The counters are atomic, so counting needs no lock; the lock only serialises drawing and
        // last_.
        const std::size_t n = ++done_;
        if (differs) ++differing_;
        if (!shown_) return;
        const std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        // The line is redrawn at most every 100 ms, except for the last run, which always draws so
        // the final count shows.
        if (n < total_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        const double spent = std::chrono::duration<double>(now - start_).count();
        // The estimate is the mean time per finished run times the runs left: 10 s for 20 of 100
        // runs gives 40 s left.
        const double left = n ? spent / static_cast<double>(n) * static_cast<double>(total_ - n) : 0;
        std::cerr << "\r\x1b[K  graded " << n << " of " << total_ << " runs, " << differing_ << " differing so far";
        // The estimate shows from the fourth finished run onward, and not on the last run.
        if (n < total_ && n >= 4) std::cerr << ", about " << static_cast<long>(std::ceil(left)) << " s left";
        std::cerr << std::flush;
    }
    // Takes the line off the terminal.
    void clear() {
        // A carriage return plus the ANSI erase-line sequence wipes the line. Setting shown_ false
        // stops later done calls from drawing and makes the destructor's clear do nothing.
        if (shown_) std::cerr << "\r\x1b[K" << std::flush;
        shown_ = false;
    }
    ~Progress() { clear(); }

private:
    std::size_t total_;
    bool shown_;
    Clock::time_point start_, last_{};
    std::atomic<std::size_t> done_{0}, differing_{0};
    std::mutex mutex_;
};

// ---- The table and the reports. ----

void print_table(const report::Grade& g) {
    std::size_t width = 10;
    // The name column is as wide as the longest name, but between 10 and 40 characters; longer
    // names push the row out.
    for (const report::Submission& s : g.submissions) width = std::max(width, std::min<std::size_t>(s.name.size(), 40));
    std::cout << "  " << std::left << std::setw(static_cast<int>(width)) << "submission"
              << "  score  verdict\n";
    std::size_t full = 0, not_run = 0;
    for (const report::Submission& s : g.submissions) {
        const std::string score = std::to_string(s.passed) + "/" + std::to_string(s.total);
        std::string verdict = s.verdict();
        // Only the first line of a multi-line verdict goes into the table.
        if (const auto nl = verdict.find('\n'); nl != std::string::npos) verdict = verdict.substr(0, nl);
        std::cout << "  " << std::left << std::setw(static_cast<int>(width)) << s.name << "  " << std::setw(5) << score
                  << "  " << verdict << "\n";
        // Full marks needs no error, every trial passed, and at least one trial; "with
        // differences" is whatever remains after full and not-run.
        full += s.error.empty() && s.passed == s.total && s.total > 0;
        not_run += !s.error.empty();
    }
    const std::size_t n = g.submissions.size();
    std::cout << "\n"
              << count(n, "submission") << ": " << full << " with full marks, " << n - full - not_run
              << " with differences, " << not_run << " not run (not compiling or no program)\n";
}

int write_reports(const std::string& me, const report::Grade& g, const std::vector<std::string>& paths) {
    int status = 0;
    // Each path is written separately; a failure is reported and sets status 1, but the remaining
    // reports are still tried.
    for (const std::string& path : paths) {
        try {
            report::write_file(path, g);
            std::cout << "Wrote " << path << "\n";
        } catch (const std::exception& e) {
            std::cerr << me << ": " << e.what() << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace

int grade(Collection& col, const std::vector<std::string>& args) {
    // The member must come first; an empty list or a first argument starting with "-" is a usage
    // mistake.
    if (args.empty() || args[0].rfind("-", 0) == 0) {
        std::cerr << col.name << ": --grade takes a member first, then the submissions: " << col.command
                  << " --grade klargest07 students/*\n";
        return 2;
    }
    GradeOptions o;
    if (const std::string mistake = parse(args, 1, o); !mistake.empty()) {
        std::cerr << col.name << ": " << mistake << "\n";
        return 2;
    }
    if (o.submissions.empty()) {
        std::cerr << col.name << ": --grade needs the submissions to grade: programs, sources or directories\n";
        return 2;
    }
    // The member is looked up only after the options parse, so option mistakes are reported first.
    const Named found = expect_member(col, args[0]);
    if (found.kind == Named::none) return 2;
    const std::string& member = found.name;
    const catalogue::Family& family = *found.family;

    std::string mistake;
    std::vector<Submission> all = find_submissions(o.submissions, mistake);
    if (!mistake.empty()) {
        std::cerr << col.name << ": " << mistake << "\n";
        return 2;
    }
    std::vector<Submission> subs;
    // Shards split by position in the found list, so every machine needs the same submissions in
    // the same order. Example: with five submissions, --shard 2/2 takes indices 1 and 3.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i % o.shards == o.shard - 1) subs.push_back(std::move(all[i]));

    std::vector<catalogue::Sample> samples;
    for (const catalogue::Sample& s : col.samples(family))
        if (s.for_member(member)) samples.push_back(s);
    if (samples.empty()) {
        std::cerr << col.name << ": the family " << family.name << " has no sample inputs to grade on\n";
        return 2;
    }
    if (o.seed && !o.random) {
        std::cerr << col.name << ": --seed goes with --random N\n";
        return 2;
    }
    std::optional<std::uint64_t> seed;
    // Random dialogues are appended after the family's samples; the seed used is kept so it can be
    // printed and stored in the reports.
    if (o.random) {
        std::string mistake;
        const std::optional<RandomDialogues> random =
            draw_dialogues(col, family, member, o.random, o.seed.value_or(fresh_seed()), mistake);
        if (!random) {
            std::cerr << col.name << ": " << mistake << "\n";
            return 2;
        }
        seed = random->seed;
        samples.insert(samples.end(), random->samples.begin(), random->samples.end());
    }
    if (!bring_up_to_date(col, {member})) return 1;
    stop_cleanly_on_signals();
    // hardware_concurrency may return 0, so at least one job is kept.
    const std::size_t jobs = o.jobs ? o.jobs : std::max(1u, std::thread::hardware_concurrency());

    std::vector<Setup> setups;
    for (const catalogue::Sample& s : samples) setups.push_back(setup_for(family, member, s, o.limits));
    // setups[0] exists because an empty sample list returned earlier.
    report::Grade g{.member = member,
                    .family = family.name,
                    .numbers_only = o.numbers_only,
                    .limits = describe(setups[0].limits),
                    .protections = process::protections(),
                    .seed = seed};
    std::cout << "Grading " << count(subs.size(), "submission") << " against " << member << " on "
              << count(samples.size() - o.random, "sample")
              << (seed ? " and " + count(o.random, "random dialogue") + " (seed " + std::to_string(*seed) + ")" : "")
              << (o.numbers_only ? ", numbers and exit status only" : "")
              << (o.shards > 1 ? ", shard " + std::to_string(o.shard) + " of " + std::to_string(o.shards) : "")
              << ":\n";
    print_containment(std::cout, setups[0].limits);
    std::cout << std::flush;

    // Programs of their own for the compiled sources, where everyone may run them.
    process::TempDir made;
    // Only execute bits are added for group and others, so files inside can be reached by path but
    // the directory cannot be listed.
    fs::permissions(made.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    in_parallel(
        subs.size(), [&](std::size_t i) { compile(subs[i], o.compilers, made.path(), o.fresh); }, jobs);

    // What is known already, and what must run.
    const std::optional<std::string> store = cache::directory("grade");
    cache::Key common;
    // The shared key part covers the member's program bytes, --numbers and the limits; a rebuilt
    // member or changed limits misses every cache entry.
    common.add("grade v1").add(member).add(cache::file_hash(col.program(member))).add(o.numbers_only ? "n" : "x");
    common.add(describe(setups[0].limits));
    std::vector<std::vector<std::optional<report::Trial>>> results(
        subs.size(), std::vector<std::optional<report::Trial>>(samples.size()));
    std::vector<std::vector<std::string>> keys(subs.size(), std::vector<std::string>(samples.size()));
    std::vector<std::pair<std::size_t, std::size_t>> pending;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        // Submissions with an error get neither keys nor runs.
        if (!subs[i].error.empty()) continue;
        const std::string program_hash = cache::file_hash(subs[i].program);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            cache::Key key = common;
            // Each key adds the submission's program hash, the sample's name and input, and every
            // data file, so a change to any one re-runs only the trials it touches.
            key.add(program_hash).add(samples[k].name).add(samples[k].input);
            for (const auto& [name, bytes] : samples[k].files) key.add(name).add(bytes);
            keys[i][k] = key.hex();
            if (store && !o.fresh)
                if (const auto bytes = cache::get(*store, keys[i][k]))
                    if ((results[i][k] = restored(*bytes))) continue;
            pending.emplace_back(i, k);
        }
    }

    // The member on each sample once, for everyone; then every pending run.
    std::vector<process::Result> expected(samples.size());
    // The member runs only on samples some pending trial needs; when everything came from the
    // cache, it does not run at all.
    std::vector<bool> needed(samples.size(), false);
    for (const auto& [i, k] : pending) needed[k] = true;
    in_parallel(
        samples.size(),
        [&](std::size_t k) {
            if (needed[k]) expected[k] = run_session(col.program(member), {}, setups[k], Mode::plain);
        },
        jobs);
    Progress progress(pending.size());
    in_parallel(
        pending.size(),
        [&](std::size_t n) {
            // Each pending pair is unique, so parallel tasks write different elements of results.
            const auto [i, k] = pending[n];
            const process::Result mine = run_session(subs[i].program, {}, setups[k], Mode::plain);
            report::Trial t = trial_of(samples[k], setups[k], mine, expected[k], member, o.numbers_only);
            if (store) cache::put(*store, keys[i][k], stored(t));
            progress.done(!t.same);
            results[i][k] = std::move(t);
        },
        jobs);
    // The progress line is removed before the table goes to standard output.
    progress.clear();

    for (std::size_t i = 0; i < subs.size(); ++i) {
        report::Submission s{.name = subs[i].name, .kind = subs[i].kind, .error = subs[i].error};
        if (s.error.empty()) {
            s.total = samples.size();
            for (auto& t : results[i]) {
                // Every result is set by now, either restored from the cache or run as pending, so
                // dereferencing t is valid for submissions without an error.
                s.passed += t->same;
                s.trials.push_back(std::move(*t));
            }
        }
        g.submissions.push_back(std::move(s));
    }
    print_table(g);
    // The exit status is 1 only when a report cannot be written; differing submissions still give
    // 0.
    return write_reports(col.name, g, o.reports);
}

int merge(Collection& col, const std::vector<std::string>& args) {
    std::vector<std::string> inputs, reports;
    // Report files and inputs may be interleaved; --report is the only option, and it consumes the
    // next argument as its file.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--report") {
            if (i + 1 >= args.size()) {
                std::cerr << col.name << ": --report needs a file\n";
                return 2;
            }
            const std::string ext = fs::path(args[i + 1]).extension().string();
            if (ext != ".csv" && ext != ".json" && ext != ".xml" && ext != ".html") {
                std::cerr << col.name << ": --report writes .csv, .json, .xml (JUnit) or .html, not " << args[i + 1]
                          << "\n";
                return 2;
            }
            reports.push_back(args[++i]);
        } else if (args[i].rfind("-", 0) == 0) {
            std::cerr << col.name << ": --merge has no option " << args[i] << "\n";
            return 2;
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) {
        std::cerr << col.name << ": --merge takes the JSON reports of --grade: " << col.command
                  << " --merge part1.json part2.json --report class.csv\n";
        return 2;
    }
    // Checked after the arguments so usage mistakes are reported first; reading the inputs depends
    // on it.
    if (!report::has_json()) {
        std::cerr << col.name << ": --merge reads JSON, which needs nlohmann-json: install nlohmann-json3-dev "
                  << "(Debian) and build again\n";
        return 2;
    }
    std::vector<report::Grade> parts;
    for (const std::string& path : inputs) {
        if (!fs::is_regular_file(path)) {
            std::cerr << col.name << ": no report " << path << "\n";
            return 2;
        }
        try {
            parts.push_back(report::read_json(process::read_file(path)));
        } catch (const std::exception& e) {
            std::cerr << col.name << ": " << path << ": " << e.what() << "\n";
            return 2;
        }
    }
    report::Grade whole;
    try {
        // A failure while joining the reports is printed and gives the usage status 2.
        whole = report::merge(parts);
    } catch (const std::exception& e) {
        std::cerr << col.name << ": " << e.what() << "\n";
        return 2;
    }
    // The member named is the merged one; the count is of the reports given.
    std::cout << "Grades of " << count(whole.submissions.size(), "submission") << " against " << whole.member
              << ", from " << count(inputs.size(), "report") << ":\n";
    print_table(whole);
    return write_reports(col.name, whole, reports);
}
