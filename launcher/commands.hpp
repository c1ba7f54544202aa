// The launcher's commands; each returns the launcher's exit status (2 for a usage mistake).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection.hpp"
#include "session.hpp"

// --list [NAME]: families with their titles and members, for people.
int list(Collection& col, const std::optional<std::string>& name);

// --names [--families|--subsystems] [NAME]: one name per line, for scripts and completion.
enum class NameKind { members, families, subsystems };
int names(Collection& col, NameKind kind, const std::optional<std::string>& within);

// --about NAME [SAMPLE]: a member on its family's page and in a sample session; a family's page.
int about(Collection& col, const std::string& name, const std::optional<std::string>& sample);

// --check MEMBER [--numbers] [limits] -- PROGRAM [ARGS...]
struct CheckOptions {
    bool numbers_only = false;
    LimitOptions limits;
    std::size_t random = 0;             // random dialogues after the samples
    std::optional<std::uint64_t> seed;  // theirs; none: a fresh one
};
int check(Collection& col, const std::string& member, const CheckOptions& options,
          const std::vector<std::string>& program);

// --grade MEMBER [options] SUBMISSION...: the arguments after --grade.
int grade(Collection& col, const std::vector<std::string>& args);

// --merge REPORT.json... [--report FILE]...: the arguments after --merge.
int merge(Collection& col, const std::vector<std::string>& args);

// --compare FAMILY [SAMPLE]
int compare(Collection& col, const std::string& family, const std::optional<std::string>& sample);
