// The console layer shared by every program of the collection: what a program calls
// to read its input, its data files and to end on a failure.
//
// Every read a program makes goes through here, so that the collection's input
// policy holds in one place:
//   - a read that cannot convert what was typed, or that meets the end of input,
//     ends the program: one line on standard error saying what was expected, exit
//     status 1, standard output flushed and left as it was;
//   - numbers that do not fit their type count as input that cannot be converted;
//   - words and lines are always read into bounded fields, and input longer than
//     the field is refused (never truncated, never overflowing);
//   - at a menu prompt the end of input ends the program quietly (status 0), and a
//     reply that is not a number is discarded to the end of its line and reported.
//
// The reads take the program's own scanf format, so the formats stay the contract.
// Supported conversions: %d, %u, %ld, %lu, %lld, %llu, %f and %lf (also inf, nan and
// hexadecimal, as scanf reads them), %c, %Ns (a width is required), %N[^\n] (a width
// is required), %%, the assignment-suppressing '*', and literal characters and blanks
// as scanf treats them.
//
// This header only declares: the reading itself is compiled once, in the runtime
// library that every program links (scanner.hpp is its engine).
#pragma once

#include <cstddef>
#include <cstdio>

#include "checked.hpp"

namespace rt {

// ---------------------------------------------------------------------------
// The one failure path.

// Writes "error: <message>" as one line on standard error and exits with status 1.
[[noreturn]] __attribute__((format(printf, 1, 2))) void fail(const char* fmt, ...);

// Reports a problem on standard error without ending the program (menu programs).
__attribute__((format(printf, 1, 2))) void warn(const char* fmt, ...);

// A count or rank read from the user must lie in lo..hi; otherwise the program ends
// naming the allowed range. A bound at the end of int's or long long's range bounds
// nothing and goes unmentioned: (n, INT_MIN, 1000000) says "n must be at most 1000000".
void check_range(long long value, long long lo, long long hi, const char* what);

// The largest array the collection sizes at run time.
inline constexpr long long max_run_time_size = 1000000;

// ---------------------------------------------------------------------------
// Keyboard reads.

// Reads standard input with the program's own scanf format. Every conversion must be
// made; otherwise the program ends by the failure path.
__attribute__((format(scanf, 1, 2))) void read(const char* fmt, ...);

// Like read, but a word or line longer than its field is refused without ending the
// program: the rest of the line is discarded, the refusal is reported on standard
// error and false is returned (the caller abandons the operation). Other failures end
// the program as read does.
__attribute__((format(scanf, 1, 2))) bool read_or_refuse(const char* fmt, ...);

// The read at a menu prompt, with the program's own format. Returns true when every
// conversion was made. At the end of input the program ends quietly with status 0, as
// leaving the menu would. A reply that cannot be converted (or is out of range) is
// discarded to the end of its line and reported on standard error, and false is
// returned so that the caller shows the menu again; the destinations keep their values.
__attribute__((format(scanf, 1, 2))) bool read_menu(const char* fmt, ...);

// Reads one word into a block of at least width + 1 bytes (for fields whose size the
// user types), refusing a word longer than width characters.
void read_word(char* block, std::size_t width);

// Reads one word into a fixed char field, refusing a word that does not fit.
template <std::size_t N>
void read_word(char (&field)[N]) {
    static_assert(N >= 2);
    read_word(field, N - 1);
}

// Reads one line (the replacement of gets) into a block of at least width + 1 bytes:
// the newline is consumed and not stored. A line longer than width characters ends
// the program. Returns false only when the input has already ended (nothing read).
bool read_line(char* block, std::size_t width, std::FILE* from = stdin);

template <std::size_t N>
bool read_line(char (&field)[N], std::FILE* from = stdin) {
    static_assert(N >= 2);
    return read_line(field, N - 1, from);
}

// The dialogue's line read (the replacement of gets): as read_line, but a line read
// where the input has already ended ends the program by the failure path.
void read_dialogue_line(char* block, std::size_t width);

template <std::size_t N>
void read_dialogue_line(char (&field)[N]) {
    static_assert(N >= 2);
    read_dialogue_line(field, N - 1);
}

// ---------------------------------------------------------------------------
// Strings and files.

// sscanf with the same conversions and bounds; returns what sscanf would. A number out
// of range or a word longer than its field ends the program, naming `what`.
__attribute__((format(scanf, 3, 4))) int sscan(const char* what, const char* text, const char* fmt, ...);

// A data file, closed when it goes out of scope.
class File {
public:
    File() = default;
    File(const char* name, const char* mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& o) noexcept : name_(o.name_), f_(o.f_) { o.f_ = nullptr; }
    File& operator=(File&& o) noexcept;
    ~File();

    // Opens the file or ends the program with a message naming it.
    static File open_or_fail(const char* name, const char* mode);

    explicit operator bool() const { return f_ != nullptr; }
    std::FILE* get() const { return f_; }

    // fscanf with the same conversions and bounds; returns what fscanf would. A number
    // out of range or a word longer than its field ends the program, naming the file.
    __attribute__((format(scanf, 2, 3))) int scan(const char* fmt, ...);

    // Like scan, but every conversion must be made, or the program ends naming the file.
    __attribute__((format(scanf, 2, 3))) void read(const char* fmt, ...);

    // fgets into a block of `size` bytes: the line and its newline are stored, so a line
    // holds at most size - 2 characters; a longer one ends the program, naming the file.
    // Returns false at the end of the file.
    bool get_line(char* block, std::size_t size);

    template <std::size_t N>
    bool get_line(char (&buf)[N]) {
        static_assert(N >= 2);
        return get_line(buf, N);
    }

    // Closes now, reporting whether everything written reached the file.
    bool close();

private:
    const char* name_ = "";
    std::FILE* f_ = nullptr;
};

}  // namespace rt
