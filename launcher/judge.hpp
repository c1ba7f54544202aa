// Judging a session of a person's program against the member's on the same input: what
// differs, in short phrases a student understands, and which lines to mark when both
// sessions are shown. Shared by --check and --grade.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "process.hpp"
#include "session.hpp"

struct Judgement {
    std::vector<std::string> differences;  // empty: the same
    // The output lines to mark, from 0, in the program's session and the member's.
    std::optional<std::size_t> mark_mine, mark_member;
    bool same() const { return differences.empty(); }
    // The differences in one line: "same", or the phrases joined by "; ".
    std::string summary() const;
};

// Compares the program's run (mine) with the member's on the same setup. With
// numbers_only, only the numbers printed (as printed) and the exit status count.
Judgement judge(const process::Result& mine, const process::Result& member, const Setup& setup,
                const std::string& member_name, bool numbers_only);

// "1st", "2nd", "11th".
std::string ordinal(std::size_t n);
