// A member whose program is older than its source is built again before it runs, with
// the build's progress on standard error; once built, it starts with no build at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "process.hpp"

namespace {

const std::string build = LAUNCHER_BUILD;

process::Result launch_member() {
    process::Run r;
    r.program = build + "/bin/coursework";
    r.args = {"klargest07"};
    r.input = "4\n1\n5 7 7 3\n";
    r.limit = std::chrono::seconds(300);
    return process::run(r);
}

TEST(Launcher, RebuildsAMemberOlderThanItsSource) {
    const std::string program = build + "/bin/klargest07";
    const timespec epoch[2] = {{0, 0}, {0, 0}};  // older than any source
    ASSERT_EQ(utimensat(AT_FDCWD, program.c_str(), epoch, 0), 0);

    const process::Result rebuilt = launch_member();
    EXPECT_NE(rebuilt.err.find("building klargest07"), std::string::npos) << rebuilt.err;
    EXPECT_NE(rebuilt.err.find("Linking CXX executable"), std::string::npos) << rebuilt.err;
    EXPECT_EQ(rebuilt.out, "Enter n:Enter k:Enter the elements of array\n1 th largest:7,7,");
    EXPECT_EQ(rebuilt.status, 0);

    const process::Result again = launch_member();
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, rebuilt.out);
}

}  // namespace
