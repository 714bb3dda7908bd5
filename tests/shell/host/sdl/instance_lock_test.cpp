// The single-instance lock: one holder per class name, in the first folder of the
// user's own that can hold it; nothing another user plants, and no unusable runtime
// folder, lets a second copy run; and a lock file cannot be turned against the user's
// files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "shell/host/sdl/instance_lock.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;

// Files given to this id must count as someone else's, so it has to differ from the id the tests
// run as. The calls that use it sit behind canActAsAnotherUser(), which is true only for effective
// id 0.
constexpr uid_t kOtherUser = 65534;  // "nobody"
// The class name becomes part of the lock's file name. Two tests spell that name out as
// zoop-ZOOPQUARBLE_1111.lock, so a change here has to be made there too.
constexpr const char* kClass = "ZOOPQUARBLE_1111";

// Gives each test its own tree with a runtime, a home and a shared folder, and hands these to the
// lock through `places`, so the real folders of whoever runs the tests play no part. Tests then
// blank or replace single places to force the lock on to the next one.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders, where they would find each other's locks. Whatever an earlier
        // process with the same id left is removed first.
        root = fs::temp_directory_path() /
               ("zoop-lock-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        places.runtimeFolder = makeFolder("runtime", 0700);
        places.homeFolder = makeFolder("home", 0755);
        places.tempFolder = makeFolder("tmp", 01777);  // shared, as /tmp is
    }
    void TearDown() override { fs::remove_all(root); }

    std::string makeFolder(const std::string& name, mode_t mode) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        // The mode is set after creation because the umask trims the mode a folder is created
        // with, and create_directories would not set the sticky bit of 01777.
        chmod(folder.c_str(), mode);
        return folder.string();
    }
    // The user's private folder inside the shared one, named by the effective id: tmp/zoop-1000
    // for user 1000.
    std::string ownTempFolder() const {
        return places.tempFolder + "/zoop-" + std::to_string(geteuid());
    }
    std::string homeLockFolder() const { return places.homeFolder + "/.cache/zoop"; }
    // Another user's work needs the power to give files away: root's (CI runs as root).
    static bool canActAsAnotherUser() { return geteuid() == 0; }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Two copies start: the first holds the lock in `folder`, the second is refused.
    void expectOneCopy(const std::string& folder, const std::string& what) {
        SCOPED_TRACE(what);
        // Both locks live until the end of this function, so the second tries while the first
        // still holds. They belong to one process, so the lock has to conflict between two objects
        // there, which fcntl's per-process record locks would not do. Both are gone on return,
        // which lets a caller's loop start afresh with the same class name.
        InstanceLock first;
        ASSERT_EQ(first.acquire(kClass, places, why), InstanceLockResult::acquired) << why;
        EXPECT_EQ(fs::path(first.path()).parent_path(), fs::path(folder));
        InstanceLock second;
        EXPECT_EQ(second.acquire(kClass, places, why), InstanceLockResult::heldElsewhere) << why;
    }

    fs::path root;
    InstanceLockPlaces places;
    std::string why;
};

TEST_F(InstanceLockTest, OneHolderPerClassName) {
    // Held by pointer so that the first copy can end in the middle of the test while the other
    // locks stay alive.
    auto first = std::make_unique<InstanceLock>();
    ASSERT_EQ(first->acquire(kClass, places, why), InstanceLockResult::acquired) << why;
    EXPECT_EQ(first->path(), places.runtimeFolder + "/zoop-ZOOPQUARBLE_1111.lock");
    InstanceLock second;
    EXPECT_EQ(second.acquire(kClass, places, why), InstanceLockResult::heldElsewhere);
    // Another class name means another file in the same folder, so this succeeds although the
    // first lock is still held.
    InstanceLock otherProgram;
    EXPECT_EQ(otherProgram.acquire("ZOOPTROVEL_3", places, why), InstanceLockResult::acquired);
    // Destroying the holder must free the lock. `second` is still alive here, so its refused
    // attempt must not have kept anything that would block `later`.
    first.reset();  // the first copy ends
    InstanceLock later;
    EXPECT_EQ(later.acquire(kClass, places, why), InstanceLockResult::acquired);
}

TEST_F(InstanceLockTest, AnUnusableRuntimeFolderFallsBackToTheHomeFolder) {
    // A copy, because the loop below overwrites places.runtimeFolder while the cases still build
    // their paths from the original folder.
    const std::string runtime = places.runtimeFolder;
    struct Case {
        const char* what;
        // A function rather than a string, so that a folder is made only when its case runs and a
        // skipped case leaves nothing behind.
        std::function<std::string()> makeRuntime;  // the runtime folder as named
        bool needsAnotherUser;
    };
    const Case cases[] = {
        {"not named", [] { return std::string(); }, false},
        {"missing", [&] { return runtime + "/missing"; }, false},
        {"a file",
         [&] {
             std::ofstream(runtime + "/file");
             return runtime + "/file";
         },
         false},
        // Nobody, root included, makes files in /proc.
        {"unwritable", [] { return std::string("/proc"); }, false},
        {"writable by others",
         [&] {
             const std::string open = runtime + "/open";
             fs::create_directory(open);
             chmod(open.c_str(), 0777);
             return open;
         },
         false},
        {"another user's",
         [&] {
             const std::string foreign = runtime + "/foreign";
             fs::create_directory(foreign);
             chmod(foreign.c_str(), 0700);
             [[maybe_unused]] const int changed = chown(foreign.c_str(), kOtherUser, kOtherUser);
             return foreign;
         },
         true},
    };
    for (const Case& c : cases) {
        // Without root the chown would fail and leave a 0700 folder of the user's own, which is
        // usable, so the lock would land there and not in the home folder. Only this case is
        // passed over; the others still count.
        if (c.needsAnotherUser && !canActAsAnotherUser()) continue;
        places.runtimeFolder = c.makeRuntime();
        expectOneCopy(homeLockFolder(), std::string("runtime folder ") + c.what);
    }
    // The lock's own folder is the user's alone.
    struct stat info {};
    // The fixture made only the home folder, with mode 0755, so .cache/zoop and its 0700 come from
    // the lock. The mask 0777 drops the file type bits that st_mode also carries.
    ASSERT_EQ(stat(homeLockFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST_F(InstanceLockTest, NothingPlantedInTheSharedFolderLetsASecondCopyRun) {
    if (!canActAsAnotherUser()) GTEST_SKIP() << "planting as another user needs root";
    places.runtimeFolder.clear();
    // What another user can leave in the shared folder at every name the lock has used.
    const fs::path elsewhere = root / "theirs";
    fs::create_directory(elsewhere);
    [[maybe_unused]] int changed = chown(elsewhere.c_str(), kOtherUser, kOtherUser);
    const auto plant = [&](const std::string& at, int kind) {
        // Clears what the previous round planted. remove_all takes away a link itself and not its
        // target, so `elsewhere` outlives the first round.
        fs::remove_all(at);
        switch (kind) {
        case 0: fs::create_directory_symlink(elsewhere, at); break;
        case 1: mkfifo(at.c_str(), 0666); break;
        case 2: fs::create_directory(at); break;
        case 3: std::ofstream(at) << "theirs"; break;
        }
        // lchown changes the owner of the link itself; chown would follow it to `elsewhere` and
        // leave the link owned by root.
        changed = lchown(at.c_str(), kOtherUser, kOtherUser);
    };
    const char* kinds[] = {"a link", "a FIFO", "a folder", "a file"};
    // This name lies directly in the shared folder and uses the real id, unlike ownTempFolder():
    // tmp/zoop-0-ZOOPQUARBLE_1111.lock for real id 0.
    const std::string oldName = places.tempFolder + "/zoop-" + std::to_string(getuid()) + "-" +
                                kClass + ".lock";
    for (int kind = 0; kind < 4; ++kind) {
        plant(ownTempFolder(), kind);
        plant(oldName, kind);
        SCOPED_TRACE(std::string("another user's ") + kinds[kind]);
        expectOneCopy(homeLockFolder(), "with a home folder");
        // Without a home folder the shared folder is all there is: the program runs and
        // says that nothing there is its own.
        const std::string home = places.homeFolder;
        places.homeFolder.clear();
        InstanceLock lock;
        // The answer must be `unavailable` and not `heldElsewhere`, since no other copy holds
        // anything here. The reason has to name the folder that could not be used.
        EXPECT_EQ(lock.acquire(kClass, places, why), InstanceLockResult::unavailable);
        EXPECT_NE(why.find(ownTempFolder()), std::string::npos) << why;
        // Put back for the next kind, whose first check needs the home folder again.
        places.homeFolder = home;
    }
}

TEST_F(InstanceLockTest, WithoutRuntimeOrHomeFolderTheSharedFolderHoldsIt) {
    places.runtimeFolder.clear();
    // Named but never created, so this covers a home folder that is missing rather than one left
    // empty.
    places.homeFolder = root / "no-home";
    expectOneCopy(ownTempFolder(), "no home folder");
    struct stat info {};
    // lstat does not follow a link, so a link to some folder would fail the S_ISDIR check, where
    // stat would let it pass.
    ASSERT_EQ(lstat(ownTempFolder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(InstanceLockTest, NoPlaceAtAllSaysWhyForEach) {
    places = {"/proc", "", "/proc"};
    InstanceLock lock;
    EXPECT_EQ(lock.acquire(kClass, places, why), InstanceLockResult::unavailable);
    // The reasons must add up rather than replace each other: one text names both the lock file
    // tried directly in the runtime folder and the user's own folder tried in the shared one.
    EXPECT_NE(why.find("/proc/zoop-ZOOPQUARBLE_1111.lock"), std::string::npos) << why;
    EXPECT_NE(why.find("/proc/zoop-" + std::to_string(geteuid())), std::string::npos) << why;
}

TEST_F(InstanceLockTest, NeitherFollowsALinkNorTruncatesNorHangs) {
    const fs::path victim = root / "victim.txt";
    // The file belongs to the same user as the lock, so a check of the target's owner would not
    // stop the lock from following the link to it.
    std::ofstream(victim) << "precious";
    const std::string lockName = places.runtimeFolder + "/zoop-" + kClass + ".lock";
    {
        SCOPED_TRACE("a link at the lock's name");
        fs::create_symlink(victim, lockName);
        expectOneCopy(homeLockFolder(), "the next place holds it");
        EXPECT_EQ(contents(victim), "precious");
        // The name has to be free again, or the mkfifo below fails because it exists.
        fs::remove(lockName);
    }
    {
        SCOPED_TRACE("a FIFO at the lock's name");
        // Opening a FIFO for writing alone waits until a reader comes, so a plain blocking open
        // would hang the test here instead of failing it.
        ASSERT_EQ(mkfifo(lockName.c_str(), 0600), 0);
        expectOneCopy(homeLockFolder(), "the next place holds it");
        fs::remove(lockName);
    }
    {
        SCOPED_TRACE("an existing lock file keeps its bytes");
        // The temporary stream closes at the end of this statement. The file that stays has no
        // holder, so its mere presence must not count as a running copy.
        std::ofstream(lockName) << "left by an earlier copy";
        expectOneCopy(places.runtimeFolder, "the runtime folder holds it");
        EXPECT_EQ(contents(lockName), "left by an earlier copy");
    }
}

TEST_F(InstanceLockTest, TheEnvironmentNamesThePlaces) {
    // Copies the value, since a later setenv may invalidate getenv's pointer, and keeps an unset
    // variable apart from an empty one so that `restore` can unset it again.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    const auto runtime = saved("XDG_RUNTIME_DIR");
    const auto home = saved("HOME");
    const auto temp = saved("TMPDIR");
    // A relative runtime folder is dropped and comes back empty, and without TMPDIR the shared
    // folder is /tmp. The second round below gives absolute paths for both, which are taken as
    // they stand.
    setenv("XDG_RUNTIME_DIR", "relative/run", 1);
    setenv("HOME", "/home/someone", 1);
    unsetenv("TMPDIR");
    InstanceLockPlaces named = InstanceLockPlaces::fromEnvironment();
    EXPECT_EQ(named.runtimeFolder, "");
    EXPECT_EQ(named.homeFolder, "/home/someone");
    EXPECT_EQ(named.tempFolder, "/tmp");
    setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
    setenv("TMPDIR", "/var/tmp/mine", 1);
    named = InstanceLockPlaces::fromEnvironment();
    EXPECT_EQ(named.runtimeFolder, "/run/user/7");
    EXPECT_EQ(named.tempFolder, "/var/tmp/mine");
    // The checks above are EXPECTs, which do not leave the test, so the variables are put back
    // even when one fails.
    restore("XDG_RUNTIME_DIR", runtime);
    restore("HOME", home);
    restore("TMPDIR", temp);
}

}  // namespace
}  // namespace zoop
