// The single-instance lock: one holder per class name, and a lock file that cannot be
// turned against the user's files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/host/sdl/instance_lock.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zoop-lock-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::string error;
};

TEST_F(InstanceLockTest, OneHolderPerClassName) {
    auto first = std::make_unique<InstanceLock>();
    ASSERT_EQ(first->acquire("ZOOPQUARBLE_1111", folder.string(), error),
              InstanceLockResult::acquired)
        << error;
    InstanceLock second;
    EXPECT_EQ(second.acquire("ZOOPQUARBLE_1111", folder.string(), error),
              InstanceLockResult::heldElsewhere);
    InstanceLock otherProgram;
    EXPECT_EQ(otherProgram.acquire("ZOOPTROVEL_3", folder.string(), error),
              InstanceLockResult::acquired);
    first.reset();  // the first copy ends
    InstanceLock later;
    EXPECT_EQ(later.acquire("ZOOPQUARBLE_1111", folder.string(), error),
              InstanceLockResult::acquired);
}

TEST_F(InstanceLockTest, NeitherFollowsALinkNorTruncatesNorHangs) {
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "precious";
    {
        SCOPED_TRACE("a link planted at the lock's name");
        fs::create_symlink(victim, InstanceLock::pathFor("LINKED", folder.string()));
        InstanceLock lock;
        EXPECT_EQ(lock.acquire("LINKED", folder.string(), error), InstanceLockResult::unavailable);
        EXPECT_EQ(contents(victim), "precious");
    }
    {
        SCOPED_TRACE("an existing lock file keeps its bytes");
        const fs::path existing = InstanceLock::pathFor("KEPT", folder.string());
        std::ofstream(existing) << "left by an earlier copy";
        InstanceLock lock;
        EXPECT_EQ(lock.acquire("KEPT", folder.string(), error), InstanceLockResult::acquired);
        EXPECT_EQ(contents(existing), "left by an earlier copy");
    }
    {
        SCOPED_TRACE("a FIFO planted at the lock's name");
        const fs::path fifo = InstanceLock::pathFor("FIFO", folder.string());
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        InstanceLock lock;
        EXPECT_EQ(lock.acquire("FIFO", folder.string(), error), InstanceLockResult::unavailable);
    }
}

TEST_F(InstanceLockTest, PrefersTheRuntimeFolderAndNamesTheUserInTmp) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string restore = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    EXPECT_EQ(fs::path(InstanceLock::pathFor("ZOOPJUXLOW_1111", "")).parent_path(), folder);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(InstanceLock::pathFor("A/../B", ""),
              "/tmp/zoop-" + std::to_string(getuid()) + "-A____B.lock");
    if (saved) setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
}

}  // namespace
}  // namespace zoop
