// The console layer: the failure path, and the reads of console.hpp as policies over
// the scanning engine.
#include "console.hpp"

#include <climits>
#include <cstdarg>
#include <cstdlib>

#include "scanner.hpp"

namespace rt {

namespace {

// Flushes standard output, then writes "error: <message>" as one line on standard error.
__attribute__((format(printf, 1, 0))) void report(const char* fmt, std::va_list ap) {
    std::fflush(stdout);
    std::fputs("error: ", stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// What a read does when a directive of its format cannot be read.
enum class Policy {
    every,   // every conversion must be made, or the program ends
    count,   // as scanf: the count of assignments, though what does not fit ends the program
    refuse,  // as every, but a word or line longer than its field is only refused
    menu,    // at a menu prompt: the end of input ends the program quietly, a bad reply is refused
};

// A refused reply: what is left of its line is discarded and the refusal reported.
void ignore_reply(const detail::Outcome& o) {
    detail::discard_line(stdin);
    char message[128];
    detail::describe(o, nullptr, message, sizeof message);
    warn("%s; reply ignored", message);
}

// Scans with the format and applies the policy; returns scanf's count for `count`, and
// otherwise 1 when every conversion was made, 0 when the reply was refused. `where`
// names a data file, or is null for the keyboard.
int take(Policy policy, detail::Source in, const char* where, const char* fmt, std::va_list ap) {
    using detail::Problem;
    const detail::Outcome o = detail::scan(in, fmt, ap);
    switch (policy) {
    case Policy::every: break;
    case Policy::count:
        if (detail::is_fatal(o)) detail::fail_read(o, where);
        return detail::scanf_result(o);
    case Policy::refuse:
        if (o.problem != Problem::too_long) break;
        ignore_reply(o);
        return 0;
    case Policy::menu:
        if (o.problem == Problem::end_of_input) {
            std::fflush(stdout);
            std::exit(0);
        }
        if (o.problem == Problem::none || o.problem == Problem::bad_format) break;
        ignore_reply(o);
        return 0;
    }
    if (o.problem != Problem::none) detail::fail_read(o, where);
    return 1;
}

// Ends the program for a word or line that could not be read into its block.
[[noreturn]] void fail_text(detail::Problem problem, detail::Kind kind, std::size_t width, const char* where) {
    detail::Outcome o;
    o.problem = problem;
    o.at.kind = kind;
    o.at.width = static_cast<long long>(width);
    detail::fail_read(o, where);
}

bool bounds_nothing_below(long long lo) { return lo == INT_MIN || lo == LLONG_MIN; }
bool bounds_nothing_above(long long hi) { return hi == INT_MAX || hi == LLONG_MAX; }

}  // namespace

// ---------------------------------------------------------------------------
// The one failure path.

void fail(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
    std::exit(1);
}

void warn(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    report(fmt, ap);
    va_end(ap);
}

// The bound that was passed is always named; the other one only when it bounds something.
void check_range(long long value, long long lo, long long hi, const char* what) {
    if (value >= lo && value <= hi) return;
    const bool show_lo = value < lo || !bounds_nothing_below(lo);
    const bool show_hi = value > hi || !bounds_nothing_above(hi);
    if (show_lo && show_hi) fail("%s must be from %lld to %lld", what, lo, hi);
    if (show_lo) fail("%s must be at least %lld", what, lo);
    fail("%s must be at most %lld", what, hi);
}

namespace detail {

void fail_division(int a, int b) {
    if (b == 0) fail("division by zero");
    fail("the quotient of %d by %d does not fit in an int", a, b);
}

void fail_to_int(double v) { fail("%f does not fit in an int", v); }

}  // namespace detail

// ---------------------------------------------------------------------------
// Keyboard reads.

void read(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    take(Policy::every, detail::Source(stdin), nullptr, fmt, ap);
    va_end(ap);
}

bool read_or_refuse(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    const int made = take(Policy::refuse, detail::Source(stdin), nullptr, fmt, ap);
    va_end(ap);
    return made != 0;
}

bool read_menu(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    const int made = take(Policy::menu, detail::Source(stdin), nullptr, fmt, ap);
    va_end(ap);
    return made != 0;
}

void read_word(char* block, std::size_t width) {
    detail::Source in(stdin);
    const detail::Problem p = detail::read_text(in, detail::Kind::word, block, static_cast<long long>(width));
    if (p != detail::Problem::none) fail_text(p, detail::Kind::word, width, nullptr);
}

bool read_line(char* block, std::size_t width, std::FILE* from) {
    detail::Source in(from);
    const detail::Problem p = detail::read_whole_line(in, block, static_cast<long long>(width), false);
    if (p == detail::Problem::end_of_input) {
        block[0] = '\0';
        return false;
    }
    if (p != detail::Problem::none) fail_text(p, detail::Kind::line, width, nullptr);
    return true;
}

void read_dialogue_line(char* block, std::size_t width) {
    if (!read_line(block, width, stdin)) fail_text(detail::Problem::end_of_input, detail::Kind::line, width, nullptr);
}

// ---------------------------------------------------------------------------
// Strings and files.

int sscan(const char* what, const char* text, const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    const int count = take(Policy::count, detail::Source(text), what, fmt, ap);
    va_end(ap);
    return count;
}

File::File(const char* name, const char* mode) : name_(name), f_(std::fopen(name, mode)) {}

File& File::operator=(File&& o) noexcept {
    if (this != &o) {
        if (f_) std::fclose(f_);
        name_ = o.name_;
        f_ = o.f_;
        o.f_ = nullptr;
    }
    return *this;
}

File::~File() {
    if (f_) std::fclose(f_);
}

File File::open_or_fail(const char* name, const char* mode) {
    File f(name, mode);
    if (!f) fail("cannot open %s", name);
    return f;
}

int File::scan(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    const int count = take(Policy::count, detail::Source(f_), name_, fmt, ap);
    va_end(ap);
    return count;
}

void File::read(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    take(Policy::every, detail::Source(f_), name_, fmt, ap);
    va_end(ap);
}

bool File::get_line(char* block, std::size_t size) {
    detail::Source in(f_);
    const std::size_t width = size - 2;
    const detail::Problem p = detail::read_whole_line(in, block, static_cast<long long>(width), true);
    if (p == detail::Problem::end_of_input) return false;
    if (p != detail::Problem::none) fail_text(p, detail::Kind::line, width, name_);
    return true;
}

bool File::close() {
    if (!f_) return false;
    const int r = std::fclose(f_);
    f_ = nullptr;
    return r == 0;
}

}  // namespace rt
