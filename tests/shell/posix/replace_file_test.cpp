// A file replaced while the writing process is killed: whenever the SIGKILL lands,
// the file holds the old contents or the new, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/user_files.h"
#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReplaceFile, AKillDuringTheWriteLeavesTheOldFileWhole) {
    testing::ScratchFolder folder;
    const std::string path = (folder.path() / "zoop.ini").string();
    // Large enough that a kill lands inside the writing.
    const std::string first(4 << 20, 'a');
    const std::string second(4 << 20, 'b');
    std::string error;
    ASSERT_TRUE(replaceFile(path, first, error)) << error;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ready[0]);
            std::string childError;
            for (int write = 0;; ++write) {
                // Says each write is about to start, then writes the other contents.
                [[maybe_unused]] const ssize_t said = ::write(ready[1], "w", 1);
                replaceFile(path, write % 2 ? first : second, childError);
            }
        }
        close(ready[1]);
        // The kill lands after a number of writes that grows with the round, at some
        // point inside a write.
        char got = 0;
        for (int started = 0; started <= round % 4; ++started)
            ASSERT_EQ(read(ready[0], &got, 1), 1);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        close(ready[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
        const std::string now = contents(path);
        EXPECT_TRUE(now == first || now == second)
            << "a damaged file of " << now.size() << " bytes";
    }
}

TEST(ReplaceFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    testing::ScratchFolder folder;
    folder.writeFile("zoop.ini", "old");
    std::string error;
    // A folder in the way of the new file's folder.
    EXPECT_FALSE(replaceFile((folder.path() / "zoop.ini" / "inner.ini").string(), "new", error));
    EXPECT_EQ(error, (folder.path() / "zoop.ini").string() + ": Not a directory");
    EXPECT_EQ(contents(folder.path() / "zoop.ini"), "old");
}

}  // namespace
}  // namespace zoop
