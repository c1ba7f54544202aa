/*
 * Turns a name typed on the command line into a member, family or subsystem of the collection, and
 * when the name is not of the kind wanted, prints on standard error what it is instead or which
 * names are near. lookup walks the families in order and takes the first match. find adds one more
 * lookup after refreshing the catalogue, when a changed family's declaration holds the name. The
 * expect_ functions call find and hand anything of the wrong kind to explain, which prints and
 * returns an empty Named. Near names come from nearest, which compares keys by an edit distance
 * that counts swapping two neighbours as one edit.
 */
#include "names.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "build.hpp"
#include "page.hpp"
#include "process.hpp"

namespace {

// A name as it is compared with a typed one: in lower case, and with numbers written
// without leading zeros, so that "Klargest7" is klargest07 itself.
std::string key(const std::string& name) {
    // A '0' is skipped only when it opens a run of digits and another digit follows it, so
    // "Klargest07" gives "klargest7" and a lone "0" stays. Only the first zero of a run goes:
    // "x007" gives "x07".
    std::string k;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool leading_zero = c == '0' && (i == 0 || !std::isdigit(static_cast<unsigned char>(name[i - 1]))) &&
                                  i + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[i + 1]));
        if (!leading_zero) k += static_cast<char>(std::tolower(c));
    }
    return k;
}

// Edits (insert, delete, replace, swap two neighbours) from one name to the other.
std::size_t distance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b. Row and
    // column 0 count the inserts or deletes from an empty string.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two swapped neighbours cost one edit from d[i-2][j-2], so "ab" against "ba" is 1,
            // not the 2 that two replacements would cost.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The families whose subsystem equals the given name, in catalogue order.
std::vector<std::string> families_in(const Collection& col, const std::string& subsystem) {
    std::vector<std::string> names;
    for (const catalogue::Family& f : col.families)
        if (f.subsystem == subsystem) names.push_back(f.name);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : " ") + n;
    return all;
}

// The message for a name that is not of the kind wanted.
Named explain(const Collection& col, const Named& found, const std::string& name, const std::string& wanted) {
    const std::string& me = col.name;
    // Each branch only prints. The empty Named returned at the end is what lets the expect_
    // callers answer none after the message.
    if (found.kind == Named::is_family) {
        std::cerr << me << ": " << name << " is a family (" << found.family->title << "); its members:\n  "
                  << joined(found.family->members) << "\n";
    } else if (found.kind == Named::is_subsystem) {
        std::cerr << me << ": " << name << " is a subsystem; its families:\n  " << joined(families_in(col, name))
                  << "\n";
    } else if (found.kind == Named::is_member) {
        std::cerr << me << ": " << name << " is a member of the family " << found.family->name << "; try "
                  << col.command << " " << (wanted == "family" ? "--compare " : "--about ") << found.family->name
                  << "\n";
    } else {
        std::cerr << me << ": no " << wanted << " named '" << name << "'";
        // The start of a family's name ("klargest"): those families; else the names near it.
        std::vector<std::string> starting;
        // A prefix needs at least three characters, so "kl" leads to near names rather than to
        // every family that starts with it.
        for (const catalogue::Family& f : col.families)
            if (name.size() >= 3 && f.name.rfind(name, 0) == 0) starting.push_back(f.name);
        // Near names are worked out only when no family starts with the name.
        const std::vector<std::string> near = starting.empty() ? near_names(col, name) : starting;
        if (!starting.empty())
            std::cerr << "; did you mean the famil" << (starting.size() == 1 ? "y " : "ies ") << either(starting)
                      << "? (" << col.command << " --list " << starting[0] << " shows its members)";
        else if (!near.empty()) std::cerr << "; did you mean " << either(near) << "?";
        std::cerr << " (" << col.command << " --list shows them all)\n";
    }
    return {};
}

}  // namespace

// Within one family the family's name is tried first, then its members, then its subsystem, and
// the first family that matches decides. A subsystem match carries no family pointer. The pointer
// returned points into col.families.
Named lookup(const Collection& col, const std::string& name) {
    for (const catalogue::Family& f : col.families) {
        if (f.name == name) return {Named::is_family, &f, name};
        if (f.has(name)) return {Named::is_member, &f, name};
        if (f.subsystem == name) return {Named::is_subsystem, nullptr, name};
    }
    return {};
}

std::vector<std::string> nearest(const std::vector<std::string>& candidates, const std::string& typed) {
    const std::string wanted = key(typed);
    // The allowed edits grow with the key's length: "kl7" allows 1, and "klargest7", nine
    // characters, allows 3.
    const std::size_t allowed = wanted.size() <= 4 ? 1 : wanted.size() <= 8 ? 2 : 3;
    // best starts one above the allowed distance. A nearer candidate clears what was found and
    // lowers best, and one at the same distance joins unless it is already listed. The result
    // therefore holds only the candidates tied at the smallest distance seen.
    std::size_t best = allowed + 1;
    std::vector<std::string> found;
    for (const std::string& c : candidates) {
        const std::size_t d = distance(wanted, key(c));
        if (d < best) {
            best = d;
            found.clear();
        }
        if (d == best && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    }
    // Past six ties, only the first six in candidate order are kept.
    if (found.size() > 6) found.resize(6);
    return found;
}

// Every member, family name and subsystem goes in once per family, so a subsystem shared by
// several families repeats; nearest drops the repeats.
std::vector<std::string> near_names(const Collection& col, const std::string& name) {
    std::vector<std::string> names;
    for (const catalogue::Family& f : col.families) {
        names.insert(names.end(), f.members.begin(), f.members.end());
        names.push_back(f.name);
        names.push_back(f.subsystem);
    }
    return nearest(names, name);
}

Named find(Collection& col, const std::string& name) {
    Named found = lookup(col, name);
    if (found.kind != Named::none) return found;
    // A name the catalogue lacks may be in a family declared or changed since it was
    // written; the build is configured again only when such a declaration holds the name.
    for (const std::string& dir : changed_families(col)) {
        const std::string declaration = process::read_file(col.pages + "/" + dir + "/CMakeLists.txt");
        // A directory matches if the part after its first '/' equals the name (the whole directory
        // when it has no '/'), or if the declaration names it as a word. Only the first matching
        // directory triggers a refresh. When refresh_catalogue fails, the none from the first
        // lookup is returned.
        if (dir.substr(dir.find('/') + 1) == name || page::names(declaration, name)) {
            if (refresh_catalogue(col)) found = lookup(col, name);
            break;
        }
    }
    return found;
}

Named expect_member(Collection& col, const std::string& name) {
    const Named found = find(col, name);
    // A family whose member has the family's own name (recfile, transdet): the member.
    if (found.kind == Named::is_family && found.family->has(name)) return {Named::is_member, found.family, name};
    // Any other kind, none included, goes to explain, which prints and returns none.
    return found.kind == Named::is_member ? found : explain(col, found, name, "member");
}

Named expect_family(Collection& col, const std::string& name) {
    const Named found = find(col, name);
    return found.kind == Named::is_family ? found : explain(col, found, name, "family");
}

Named expect_any(Collection& col, const std::string& name) {
    const Named found = find(col, name);
    return found.kind != Named::none ? found : explain(col, found, name, "member, family or subsystem");
}

std::string either(const std::vector<std::string>& names) {
    std::string all;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last two names are joined by " or " and earlier ones by ", "; an empty list gives
        // "".
        if (i > 0) all += i + 1 == names.size() ? " or " : ", ";
        all += names[i];
    }
    return all;
}
