// Names a person types: members, families and subsystems, found exactly, or answered
// with what the name is instead and the nearest names ("did you mean klargest07?").
#pragma once

#include <string>
#include <vector>

#include "collection.hpp"

struct Named {
    enum Kind { none, is_member, is_family, is_subsystem } kind = none;
    const catalogue::Family* family = nullptr;  // a member's family, or the family named
    std::string name;
};

Named lookup(const Collection& col, const std::string& name);

// The names nearest to a mistyped one (case aside, a letter or two away), nearest first.
std::vector<std::string> near_names(const Collection& col, const std::string& name);

// The candidates nearest to a typed word (case and leading zeros aside, a letter or two
// away), nearest first; at most six.
std::vector<std::string> nearest(const std::vector<std::string>& candidates, const std::string& typed);

// Looks the name up; when the catalogue lacks it but the declaration of a family that
// changed since the catalogue was written holds it, configures the build again and
// looks once more.
Named find(Collection& col, const std::string& name);

// The name as a member (a member named like its family included) or a family; after a
// message on standard error saying what the name is instead (a family's members, a
// subsystem's families) or which names are near, `none`.
Named expect_member(Collection& col, const std::string& name);
Named expect_family(Collection& col, const std::string& name);
// Any name: member, family or subsystem.
Named expect_any(Collection& col, const std::string& name);

// Names joined for a message: "a", "a or b", "a, b or c".
std::string either(const std::vector<std::string>& names);
