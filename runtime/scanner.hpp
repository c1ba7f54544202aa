// The scanning engine behind the console layer: reads a scanf format's directives from
// a stream or a string, as scanf reads them, and refuses what does not fit (a number
// outside its type, a word or line longer than its field). A directive is parsed once
// into a Conversion, which travels with the outcome to the message that names what
// was expected.
//
// Compiled into the runtime library; programs include console.hpp, not this header.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace rt::detail {

// Where characters come from: a stream (standard input through the session transcript,
// when that is on) or a string.
class Source {
public:
    explicit Source(std::FILE* f) : f_(f) {}
    explicit Source(const char* text) : s_(text) {}
    int get();                               // the next character, or EOF
    void unget(int c);                       // puts back the character just read (nothing for EOF)
    const char* rest() const { return s_; }  // a string's first character not taken in

private:
    std::FILE* f_ = nullptr;
    const char* s_ = nullptr;
};

// One directive of a format: a run of blanks, a literal character, or a conversion.
enum class Kind : unsigned char {
    blanks,
    literal,
    integer,
    unsigned_integer,
    real,
    character,
    word,
    line,
    unsupported
};

struct Conversion {
    Kind kind = Kind::unsupported;
    bool assign = true;   // false for '*'
    int size = 0;         // the 'l's: 0 int, unsigned, float; 1 long, double; 2 long long
    long long width = 0;  // words and lines: the characters their field holds
    char literal = 0;     // a literal's character
};

// Parses the directive that starts at fmt; returns where the next one starts.
const char* parse(const char* fmt, Conversion& c);

// The values an integer conversion's type holds, from <limits>.
struct Range {
    long long lo;
    unsigned long long hi;
};
Range range_of(const Conversion& c);

enum class Problem : unsigned char { none, end_of_input, mismatch, out_of_range, too_long, bad_format };

// What a scan did: the assignments made, and the directive it stopped at, if any.
struct Outcome {
    int count = 0;
    bool converted_any = false;  // some conversion (assigned or not) succeeded
    Problem problem = Problem::none;
    Conversion at;  // the directive that failed
};

// Interprets fmt against the source, storing through ap as scanf would.
Outcome scan(Source& in, const char* fmt, std::va_list ap);

// The same with its destinations given directly.
Outcome scan_args(Source& in, const char* fmt, ...);

// Reads a word (kind word: blanks skipped first) or the rest of a line (kind line: not
// its newline, which is left unread) into dest, which holds width characters and a
// terminator; dest may be null (nothing stored). Longer input is refused (too_long):
// the characters that fit are stored, terminated, and the first one past them is left
// unread.
Problem read_text(Source& in, Kind kind, char* dest, long long width);

// Reads a whole line, its newline taken in (and stored when keep_newline), into dest,
// which holds width characters, the newline if kept, and a terminator. A longer line is
// refused (too_long); end_of_input when the input has already ended.
Problem read_whole_line(Source& in, char* dest, long long width, bool keep_newline);

// scanf's return value for an outcome: EOF when the input ended before any conversion.
int scanf_result(const Outcome& o);

// Problems that end the program even where the caller looks at the count of
// conversions: a number or word that does not fit, a format the reader does not take.
bool is_fatal(const Outcome& o);

// The one-line message for a failed read, e.g. "expected a whole number from
// -2147483648 to 2147483647" or "expected a word of at most 9 characters". `where`
// names a data file, or is null for the keyboard; it only decides whether "the end of
// the file" or "the end of input" was met.
void describe(const Outcome& o, const char* where, char* buf, std::size_t size);

// Ends the program for a failed read, the message prefixed by "where: " for a data file.
[[noreturn]] void fail_read(const Outcome& o, const char* where);

// Discards what is left of the current line, newline included.
void discard_line(std::FILE* f);

}  // namespace rt::detail
