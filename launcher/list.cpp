// --list, for people, and --names, for scripts and shell completion.
#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>

#include "build.hpp"
#include "commands.hpp"
#include "names.hpp"
#include "page.hpp"

namespace {

// The terminal's width, or 0 when standard output is not a terminal (no wrapping then,
// so that each family stays on one line for grep).
std::size_t terminal_width() {
    winsize w{};
    // When standard output is not a terminal, 0 is returned and no wrapping is done. When the size
    // query fails or reports fewer than 40 columns, the width falls back to 80.
    if (!isatty(1)) return 0;
    if (ioctl(1, TIOCGWINSZ, &w) == 0 && w.ws_col >= 40) return w.ws_col;
    return 80;
}

// "  klargest_position (The k-th largest by sorted position): klargest05 klargest07 ...",
// wrapped at a terminal under a hanging indent.
void family_line(const catalogue::Family& f, std::size_t width) {
    std::string line = "  " + f.name + " (" + f.title + "):";
    for (const std::string& m : f.members) {
        // A width of 0 turns wrapping off. Otherwise, a member that would push the line past the
        // width flushes the line first. Wrapped lines then continue under a five-space hanging
        // indent.
        if (width && line.size() + 1 + m.size() > width) {
            std::cout << line << "\n";
            line = "     ";
        }
        line += " " + m;
    }
    std::cout << line << "\n";
}

void subsystem_lines(const Collection& col, const std::string& subsystem, std::size_t width) {
    std::cout << subsystem << "\n";
    // Families are shown in the order of col.families, keeping only those of the named subsystem.
    for (const catalogue::Family& f : col.families)
        if (f.subsystem == subsystem) family_line(f, width);
}

// A family with each member's row of its page's members table.
void family_listing(const Collection& col, const catalogue::Family& f) {
    std::cout << f.dir << ": " << f.title << "\n";
    const std::string page_text = col.page(f);
    std::size_t wide = 0;
    // The longest member name sets the column, so each row's cells start at the same place, two
    // spaces after that name.
    for (const std::string& m : f.members) wide = std::max(wide, m.size());
    for (const std::string& m : f.members) {
        std::string how;
        // The headings are dropped and only the cells of the member's row are joined with "; ". A
        // member with no row prints its name alone.
        for (const auto& [heading, cell] : page::member_row(page_text, m)) how += (how.empty() ? "" : "; ") + cell;
        std::cout << "  " << m << (how.empty() ? "" : std::string(wide - m.size() + 2, ' ') + how) << "\n";
    }
    // An empty page text means the family has no page yet.
    if (page_text.empty()) std::cout << "(this family has no page yet)\n";
}

}  // namespace

int list(Collection& col, const std::optional<std::string>& name) {
    const std::size_t width = terminal_width();
    if (!name) {
        if (const auto changed = changed_families(col); !changed.empty()) {
            // The note goes to standard error, so the list on standard output stays unchanged for
            // scripts.
            std::cerr << col.name << ": note: the build was configured before these families changed, so the list "
                      << "may be out of date:";
            for (const std::string& dir : changed) std::cerr << " " << dir;
            std::cerr << " (building or running a member brings it up to date)\n";
        }
        bool first = true;
        for (const std::string& subsystem : col.subsystems()) {
            // A blank line is printed between subsystems, but not before the first one.
            if (!first) std::cout << "\n";
            first = false;
            subsystem_lines(col, subsystem, width);
        }
        return 0;
    }
    const Named found = expect_any(col, *name);
    // A name that matches nothing gives exit status 2, the status for a mistake in the command.
    if (found.kind == Named::none) return 2;
    if (found.kind == Named::is_subsystem) subsystem_lines(col, found.name, width);
    else family_listing(col, *found.family);
    return 0;
}

int names(Collection& col, NameKind kind, const std::optional<std::string>& within) {
    Named scope;
    if (within) {
        scope = expect_any(col, *within);
        if (scope.kind == Named::none) return 2;
        if (scope.kind == Named::is_member) {
            std::cerr << col.name << ": " << *within << " is a member; give a family or a subsystem\n";
            return 2;
        }
    }
    std::string last;
    for (const catalogue::Family& f : col.families) {
        // The named family is matched by address, so only that exact entry of col.families passes
        // the filter.
        if (scope.kind == Named::is_family && &f != scope.family) continue;
        if (scope.kind == Named::is_subsystem && f.subsystem != scope.name) continue;
        if (kind == NameKind::members)
            for (const std::string& m : f.members) std::cout << m << "\n";
        if (kind == NameKind::families) std::cout << f.name << "\n";
        // A subsystem is printed only when it differs from the previous family's subsystem. If a
        // subsystem's families are not adjacent in col.families, it is therefore printed once for
        // each run of them.
        if (kind == NameKind::subsystems && f.subsystem != last) std::cout << f.subsystem << "\n";
        last = f.subsystem;
    }
    return 0;
}
