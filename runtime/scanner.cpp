// The scanning engine: sources of characters, the directives of a format, and the
// readers of numbers, words and lines.
#include "scanner.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console.hpp"

namespace rt::detail {

namespace {

// A growable run of characters, terminated: a line of the transcript, or the text of a
// number read so far. Input sets no limit on its length.
class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { std::free(data_); }
    void push(char c) {
        if (len_ + 1 >= cap_) grow();
        data_[len_++] = c;
        data_[len_] = '\0';
    }
    void clear() { len_ = 0; }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    char operator[](std::size_t i) const { return data_[i]; }
    char back() const { return data_[len_ - 1]; }
    const char* c_str() const { return len_ ? data_ : ""; }

private:
    void grow() {
        const std::size_t cap = cap_ ? 2 * cap_ : 64;
        char* p = static_cast<char*>(std::realloc(data_, cap));
        if (!p) fail("out of memory");
        data_ = p;
        cap_ = cap;
    }
    char* data_ = nullptr;
    std::size_t len_ = 0;
    std::size_t cap_ = 0;
};

// Session transcripts: when the environment variable COURSEWORK_TRANSCRIPT is set (the
// launcher's --transcript does that), each line of standard input is copied to standard
// output, with its newline, at the moment the program first reads from it, so that a
// session fed from a file reads as it would look on a terminal. Without it, standard
// input is read directly and nothing is added.
class Transcript {
public:
    static Transcript& instance() {
        static Transcript t;
        return t;
    }
    bool on() const { return on_; }
    int get() {
        if (pos_ == line_.size() && !next_line()) return EOF;
        return static_cast<unsigned char>(line_[pos_++]);
    }
    void unget() { --pos_; }  // only ever the character just read

private:
    Transcript() {
        const char* v = std::getenv("COURSEWORK_TRANSCRIPT");
        on_ = v && *v && std::strcmp(v, "0") != 0;
    }
    bool next_line() {
        line_.clear();
        pos_ = 0;
        int c = 0;
        while ((c = std::getc(stdin)) != EOF) {
            line_.push(static_cast<char>(c));
            if (c == '\n') break;
        }
        if (line_.empty()) return false;
        std::fputs(line_.c_str(), stdout);
        if (line_.back() != '\n') std::putchar('\n');
        return true;
    }
    bool on_ = false;
    Text line_;
    std::size_t pos_ = 0;
};

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool is_hex_digit(int c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }

// The first character that is not a blank (taken in), or EOF.
int skip_blanks(Source& in) {
    int c = in.get();
    while (c != EOF && is_blank(c)) c = in.get();
    return c;
}

// Reads an optionally signed run of digits into its magnitude and sign; a number
// outside the range is refused, however many digits it has.
Problem read_integer(Source& in, Range range, unsigned long long& magnitude, bool& negative) {
    int c = skip_blanks(in);
    if (c == EOF) return Problem::end_of_input;
    negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = in.get();
    }
    if (!is_digit(c)) {
        in.unget(c);
        return Problem::mismatch;  // something other than a number, or a lone sign
    }
    constexpr unsigned long long most = std::numeric_limits<unsigned long long>::max();
    magnitude = 0;
    bool too_large = false;
    while (is_digit(c)) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (too_large || magnitude > (most - digit) / 10) too_large = true;
        else magnitude = magnitude * 10 + digit;
        c = in.get();
    }
    in.unget(c);
    const unsigned long long most_negative = range.lo < 0 ? static_cast<unsigned long long>(-(range.lo + 1)) + 1 : 0;
    if (too_large || magnitude > (negative ? most_negative : range.hi)) return Problem::out_of_range;
    return Problem::none;
}

// Reads a number as scanf's %f and %lf read it: an optional sign, then "inf",
// "infinity" or "nan" (any case), a hexadecimal number ("0x1.8p3"), or a decimal one
// (digits, point, digits, exponent). What scanf takes in is what is taken in here, and
// the value is what the C library makes of it; a finite number too large for its type
// is refused, as any number that does not fit.
Problem read_real(Source& in, bool is_double, double& value) {
    Text text;  // the characters taken in, for the C library's conversion
    int c = skip_blanks(in);
    if (c == EOF) return Problem::end_of_input;
    auto take = [&] {
        text.push(static_cast<char>(c));
        c = in.get();
    };
    // Takes in the rest of a word such as "nan": a character that does not match is
    // taken in as well, and the read fails there.
    auto take_word = [&](const char* rest) {
        for (const char* w = rest; *w; ++w) {
            if (lower(c) != *w) return false;
            take();
        }
        return true;
    };
    if (c == '+' || c == '-') take();
    bool named = false;  // an infinity or a NaN, spelled out
    if (lower(c) == 'n' || lower(c) == 'i') {
        const bool nan = lower(c) == 'n';
        take();
        if (!take_word(nan ? "an" : "nf")) return Problem::mismatch;
        if (!nan && lower(c) == 'i') {
            take();
            if (!take_word("nity")) return Problem::mismatch;
        }
        in.unget(c);
        named = true;
    } else {
        bool hex = false;
        bool digits = false;
        if (c == '0') {
            take();
            digits = true;
            if (lower(c) == 'x') {
                take();
                hex = true;
                digits = false;
            }
        }
        auto is_mantissa_digit = [&](int ch) { return hex ? is_hex_digit(ch) : is_digit(ch); };
        while (is_mantissa_digit(c)) {
            take();
            digits = true;
        }
        bool point = false;
        if (c == '.') {
            take();
            point = true;
            while (is_mantissa_digit(c)) {
                take();
                digits = true;
            }
        }
        // As scanf does, "0x." stands as a number (its value is the 0); "0x" alone does not.
        if (!digits && !(hex && point)) {
            in.unget(c);
            return c == EOF && text.empty() ? Problem::end_of_input : Problem::mismatch;
        }
        if (digits && lower(c) == (hex ? 'p' : 'e')) {
            // As scanf does: an exponent mark with no digits after it is taken in, and
            // the number stands without it.
            take();
            if (c == '+' || c == '-') take();
            while (is_digit(c)) take();
        }
        in.unget(c);
    }
    value = is_double ? std::strtod(text.c_str(), nullptr) : static_cast<double>(std::strtof(text.c_str(), nullptr));
    if (std::isinf(value) && !named) return Problem::out_of_range;
    return Problem::none;
}

template <class T>
constexpr Range range_of_type() {
    return {static_cast<long long>(std::numeric_limits<T>::min()),
            static_cast<unsigned long long>(std::numeric_limits<T>::max())};
}

// What a conversion expected, for the message.
const char* noun(Kind kind) {
    switch (kind) {
    case Kind::integer:
    case Kind::unsigned_integer: return "a whole number";
    case Kind::real: return "a number";
    case Kind::character: return "a character";
    case Kind::word: return "a word";
    case Kind::line: return "a line";
    case Kind::blanks:
    case Kind::literal:
    case Kind::unsupported: break;
    }
    return "more input";
}

}  // namespace

int Source::get() {
    if (s_) return *s_ ? static_cast<unsigned char>(*s_++) : EOF;
    if (f_ == stdin && Transcript::instance().on()) return Transcript::instance().get();
    return std::getc(f_);
}

void Source::unget(int c) {
    if (c == EOF) return;
    if (s_) --s_;
    else if (f_ == stdin && Transcript::instance().on()) Transcript::instance().unget();
    else std::ungetc(c, f_);
}

const char* parse(const char* p, Conversion& c) {
    c = Conversion{};
    if (is_blank(static_cast<unsigned char>(*p))) {
        c.kind = Kind::blanks;
        while (is_blank(static_cast<unsigned char>(*p))) ++p;
        return p;
    }
    if (*p != '%' || p[1] == '%') {
        c.kind = Kind::literal;
        if (*p == '%') ++p;
        c.literal = *p;
        return p + 1;
    }
    ++p;
    if (*p == '*') {
        c.assign = false;
        ++p;
    }
    while (is_digit(static_cast<unsigned char>(*p)) && c.width < 1000000000) c.width = c.width * 10 + (*p++ - '0');
    while (*p == 'l') {
        ++c.size;
        ++p;
    }
    bool valid = false;
    switch (*p) {
    case 'd':
    case 'u':
        c.kind = *p == 'u' ? Kind::unsigned_integer : Kind::integer;
        valid = c.size <= 2 && c.width == 0;
        break;
    case 'f':
        c.kind = Kind::real;
        valid = c.size <= 1 && c.width == 0;
        break;
    case 'c':
        c.kind = Kind::character;
        valid = c.size == 0 && c.width == 0;
        break;
    case 's':
    case '[':
        // An unbounded read is never made: a width is required.
        c.kind = *p == 's' ? Kind::word : Kind::line;
        valid = c.size == 0 && c.width > 0;
        if (*p == '[') {
            valid = valid && std::strncmp(p, "[^\n]", 4) == 0;
            if (valid) p += 3;
        }
        break;
    default: break;
    }
    if (!valid) {
        c.kind = Kind::unsupported;
        return p;
    }
    return p + 1;
}

Range range_of(const Conversion& c) {
    static constexpr Range signed_ranges[] = {range_of_type<int>(), range_of_type<long>(), range_of_type<long long>()};
    static constexpr Range unsigned_ranges[] = {range_of_type<unsigned>(), range_of_type<unsigned long>(),
                                                range_of_type<unsigned long long>()};
    return (c.kind == Kind::unsigned_integer ? unsigned_ranges : signed_ranges)[c.size];
}

Problem read_text(Source& in, Kind kind, char* dest, long long width) {
    const bool line = kind == Kind::line;
    int c = line ? in.get() : skip_blanks(in);
    if (c == EOF) return Problem::end_of_input;
    if (line && c == '\n') {
        in.unget(c);
        return Problem::mismatch;
    }
    long long len = 0;
    while (c != EOF && (line ? c != '\n' : !is_blank(c))) {
        if (len == width) {
            in.unget(c);
            if (dest) dest[len] = '\0';
            return Problem::too_long;
        }
        if (dest) dest[len] = static_cast<char>(c);
        ++len;
        c = in.get();
    }
    in.unget(c);
    if (dest) dest[len] = '\0';
    return Problem::none;
}

Problem read_whole_line(Source& in, char* dest, long long width, bool keep_newline) {
    int c = in.get();
    if (c == EOF) return Problem::end_of_input;
    long long len = 0;
    while (c != EOF && c != '\n') {
        if (len == width) {
            dest[len] = '\0';
            return Problem::too_long;
        }
        dest[len++] = static_cast<char>(c);
        c = in.get();
    }
    if (c == '\n' && keep_newline) dest[len++] = '\n';
    dest[len] = '\0';
    return Problem::none;
}

Outcome scan(Source& in, const char* fmt, std::va_list ap) {
    Outcome out;
    for (const char* p = fmt; *p;) {
        Conversion& c = out.at;
        p = parse(p, c);
        switch (c.kind) {
        case Kind::blanks: in.unget(skip_blanks(in)); continue;
        case Kind::literal: {
            const int got = in.get();
            if (got != static_cast<unsigned char>(c.literal)) {
                in.unget(got);
                out.problem = got == EOF ? Problem::end_of_input : Problem::mismatch;
                return out;
            }
            continue;
        }
        case Kind::integer:
        case Kind::unsigned_integer: {
            unsigned long long magnitude = 0;
            bool negative = false;
            out.problem = read_integer(in, range_of(c), magnitude, negative);
            if (out.problem != Problem::none) return out;
            const unsigned long long bits = negative ? 0 - magnitude : magnitude;
            if (!c.assign) break;
            if (c.kind == Kind::unsigned_integer) {
                if (c.size == 0) *va_arg(ap, unsigned*) = static_cast<unsigned>(bits);
                else if (c.size == 1) *va_arg(ap, unsigned long*) = bits;
                else *va_arg(ap, unsigned long long*) = bits;
            } else {
                if (c.size == 0) *va_arg(ap, int*) = static_cast<int>(bits);
                else if (c.size == 1) *va_arg(ap, long*) = static_cast<long>(bits);
                else *va_arg(ap, long long*) = static_cast<long long>(bits);
            }
            ++out.count;
            break;
        }
        case Kind::real: {
            double value = 0;
            out.problem = read_real(in, c.size == 1, value);
            if (out.problem != Problem::none) return out;
            if (!c.assign) break;
            if (c.size == 1) *va_arg(ap, double*) = value;
            else *va_arg(ap, float*) = static_cast<float>(value);
            ++out.count;
            break;
        }
        case Kind::character: {
            const int got = in.get();
            if (got == EOF) {
                out.problem = Problem::end_of_input;
                return out;
            }
            if (!c.assign) break;
            *va_arg(ap, char*) = static_cast<char>(got);
            ++out.count;
            break;
        }
        case Kind::word:
        case Kind::line: {
            char* dest = c.assign ? va_arg(ap, char*) : nullptr;
            out.problem = read_text(in, c.kind, dest, c.width);
            if (out.problem != Problem::none) return out;
            if (dest) ++out.count;
            break;
        }
        case Kind::unsupported: out.problem = Problem::bad_format; return out;
        }
        out.converted_any = true;
    }
    return out;
}

Outcome scan_args(Source& in, const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    const Outcome o = scan(in, fmt, ap);
    va_end(ap);
    return o;
}

int scanf_result(const Outcome& o) {
    if (o.problem == Problem::end_of_input && !o.converted_any) return EOF;
    return o.count;
}

bool is_fatal(const Outcome& o) {
    return o.problem == Problem::out_of_range || o.problem == Problem::too_long || o.problem == Problem::bad_format;
}

void describe(const Outcome& o, const char* where, char* buf, std::size_t size) {
    const Conversion& c = o.at;
    const char quoted[] = {'\'', c.literal, '\'', '\0'};
    const char* what = c.kind == Kind::literal ? quoted : noun(c.kind);
    switch (o.problem) {
    case Problem::end_of_input:
        std::snprintf(buf, size, "expected %s, found the end of %s", what, where ? "the file" : "input");
        return;
    case Problem::mismatch: std::snprintf(buf, size, "expected %s", what); return;
    case Problem::out_of_range:
        if (c.kind == Kind::real) {
            std::snprintf(buf, size, "expected %s of a representable size", what);
        } else {
            const Range r = range_of(c);
            std::snprintf(buf, size, "expected %s from %lld to %llu", what, r.lo, r.hi);
        }
        return;
    case Problem::too_long: std::snprintf(buf, size, "expected %s of at most %lld characters", what, c.width); return;
    case Problem::bad_format:
    case Problem::none: break;
    }
    std::snprintf(buf, size, "unsupported read format");
}

void fail_read(const Outcome& o, const char* where) {
    char message[128];
    describe(o, where, message, sizeof message);
    if (where && o.problem != Problem::bad_format && o.problem != Problem::none) fail("%s: %s", where, message);
    fail("%s", message);
}

void discard_line(std::FILE* f) {
    Source in(f);
    int c = in.get();
    while (c != EOF && c != '\n') c = in.get();
}

}  // namespace rt::detail
