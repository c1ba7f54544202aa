// Keeping programs up to date in a build tree, without a build-tool run when nothing
// changed: a member is rebuilt only when its program is missing or older than its
// source or the runtime's sources, and the catalogue is refreshed only when a family's
// declaration changed since it was written.
#pragma once

#include <string>
#include <vector>

#include "collection.hpp"

// Builds those of these members that are out of date, showing the build's progress on
// standard error; false when the build failed (its messages are shown). In an installed
// tree, false (with a message) when a program is missing.
bool bring_up_to_date(const Collection& col, const std::vector<std::string>& members);

// Family directories whose declaration is newer than the catalogue, or that the
// catalogue lacks; none in an installed tree.
std::vector<std::string> changed_families(const Collection& col);

// Configures the build again, so that the catalogue lists the families as they are now,
// and reads it; false when configuring failed.
bool refresh_catalogue(Collection& col);
