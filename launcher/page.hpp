// Parts of a family's page (its README.md), so that the launcher shows what the page
// says rather than a second copy: a section by its heading, a member's row of the
// members table, and the paragraphs or list items of a section that name something.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace page {

// The text under a "## " heading, up to the next one ("" when the page has no such section).
std::string section(const std::string& page, const std::string& heading);

// The member's row of the "## Members" table, as (column heading, cell) pairs after the
// member's own cell; empty when the table has no row for it.
std::vector<std::pair<std::string, std::string>> member_row(const std::string& page, const std::string& member);

// The blocks of a section that name `word` as a whole word: paragraphs (each with the
// code block that follows it), list items and "### " subsections.
std::vector<std::string> blocks_naming(const std::string& section, const std::string& word);

// Whether the text holds `word` with no letter, digit or underscore on either side.
bool names(const std::string& text, const std::string& word);

// Where the text first holds `word` so; npos when it does not.
std::size_t find_word(const std::string& text, const std::string& word);

}  // namespace page
