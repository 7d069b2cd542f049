/*
 * Exercises the engine's static file layer against a real temporary folder: each fixture test
 * works below its own directory, checks the return value and then looks at the disk or the
 * captured log. Failures are expected as false, an empty list or nullopt plus a log entry, not as
 * exceptions. The flush hook, the data path and the process environment are global, so the fixture
 * or a scope guard puts them back after use.
 */
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {
using vc::FileSystem;
namespace fs = std::filesystem;

// Gives every test a fresh folder and undoes the global FileSystem and console settings, so tests
// can run in any order.
class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vc::Debug::SetConsoleEnabled(false);
    // mkdtemp replaces the six X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vc-fs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test's hook may capture locals by reference, and those are gone by now, so it is removed
    // before any further file work.
    FileSystem::SetFlushHook(nullptr);
    FileSystem::SetDataPath("");
    fs::remove_all(dir_);
    vc::Debug::SetConsoleEnabled(true);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
 public:
  // A null value means "unset the variable for this scope", which is different from setting it to
  // an empty text.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may stop being valid once setenv or
    // unsetenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(FileSystemTest, WriteReadRoundTripOverwritesAndLeavesNoTemporaryFile) {
  const std::string file = Path("save.dat");
  // The explicit length carries the string past the embedded NUL, where construction from a plain
  // C string would stop. The two-byte è and the newline show that no text conversion takes place.
  const std::string bytes("{\"chiave\":\"è\"}\n\0tail", 20);
  ASSERT_TRUE(FileSystem::WriteText(file, bytes));
  EXPECT_EQ(FileSystem::ReadText(file), bytes);

  // A shorter second write shows that nothing of the longer content stays behind it. The empty
  // write must read back as an empty string, which is not the same as nullopt for an unreadable
  // file.
  ASSERT_TRUE(FileSystem::WriteText(file, "short"));
  EXPECT_EQ(FileSystem::ReadText(file), "short");
  ASSERT_TRUE(FileSystem::WriteText(file, ""));
  EXPECT_EQ(FileSystem::ReadText(file), "");

  // Hidden names count too: a leftover temporary would show here.
  std::vector<std::string> entries;
  for (auto& e : fs::directory_iterator(dir_)) entries.push_back(e.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"save.dat"});
}

TEST_F(FileSystemTest, AWriteThatFailsHalfwayKeepsTheOldFileWhole) {
  const std::string file = Path("saveData.dat");
  // 3000 bytes fit under the 4096-byte limit set below while the 100000 new bytes do not, so only
  // the second write can run into it.
  const std::string old(3000, 'o');
  ASSERT_TRUE(FileSystem::WriteText(file, old));

  // A file-size limit makes write() fail part way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, write() returns an error instead.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  vc::LogCapture log;
  // The result is stored and checked later, so that the limit and the signal handler are back in
  // place before any expectation runs.
  bool written = FileSystem::WriteText(file, std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot write " + file));
  EXPECT_EQ(FileSystem::ReadText(file), old);
  // One entry means that the failed write also removed its partial output.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileSystemTest, UnwritableOrMissingPlacesAreReportedNotThrown) {
  // A regular file used as a parent folder fails for every user, root included, which permission
  // bits would not do.
  ASSERT_TRUE(FileSystem::WriteText(Path("plain"), "x"));
  vc::LogCapture log;
  EXPECT_FALSE(FileSystem::WriteText(Path("plain/child.txt"), "x"));  // parent is a file
  EXPECT_FALSE(FileSystem::WriteText(Path("missing/child.txt"), "x"));
  EXPECT_FALSE(FileSystem::CreateDirectory(Path("plain/sub")));
  EXPECT_EQ(FileSystem::ReadText(Path("nothing.dat")), std::nullopt);
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot write " + Path("plain/child.txt")));
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot write " + Path("missing/child.txt")));
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot create the folder " + Path("plain/sub")));
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot read " + Path("nothing.dat")));
}

TEST_F(FileSystemTest, DirectoriesCreateListAndDelete) {
  ASSERT_TRUE(FileSystem::CreateDirectory(Path("a/b/c")));
  EXPECT_TRUE(FileSystem::DirectoryExists(Path("a/b/c")));
  // Written in reverse alphabetical order, since the listing is expected sorted by name. It also
  // holds bare names and leaves out the subfolder "b".
  ASSERT_TRUE(FileSystem::WriteText(Path("a/zeta.dat"), "1"));
  ASSERT_TRUE(FileSystem::WriteText(Path("a/alpha.dat"), "2"));
  EXPECT_EQ(FileSystem::ListFiles(Path("a")), (std::vector<std::string>{"alpha.dat", "zeta.dat"}));
  EXPECT_EQ(FileSystem::ListDirectories(Path("a")), std::vector<std::string>{"b"});
  EXPECT_TRUE(FileSystem::ListFiles(Path("none")).empty());

  EXPECT_TRUE(FileSystem::DeleteFile(Path("a/zeta.dat")));
  EXPECT_FALSE(FileSystem::FileExists(Path("a/zeta.dat")));
  {
    // The check for an empty log has to come before DeleteDirectory, because that failure does
    // write an entry.
    vc::LogCapture log;
    EXPECT_FALSE(FileSystem::DeleteFile(Path("a/zeta.dat")));  // already gone: not an error
    EXPECT_FALSE(FileSystem::DeleteFile(Path("a/b")));          // a folder is not a file
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(FileSystem::DeleteDirectory(Path("a")));  // not empty
    EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot delete the folder"));
  }
  EXPECT_TRUE(FileSystem::FileExists(Path("a/alpha.dat")));
  // The second argument allows deletion with contents, here alpha.dat and the b/c folders.
  EXPECT_TRUE(FileSystem::DeleteDirectory(Path("a"), true));
  EXPECT_FALSE(FileSystem::DirectoryExists(Path("a")));
}

TEST_F(FileSystemTest, FlushHookRunsAfterEachChangeButNotAfterFailures) {
  int flushes = 0;
  FileSystem::SetFlushHook([&] { ++flushes; });
  vc::LogCapture quiet;
  FileSystem::WriteText(Path("f"), "1");
  FileSystem::CreateDirectory(Path("d"));
  FileSystem::DeleteFile(Path("f"));
  EXPECT_EQ(flushes, 3);
  // None of these three calls changes the disk: the parent is missing, the file is already
  // deleted, and the last one only reads. The count stays at 3.
  FileSystem::WriteText(Path("missing/f"), "1");
  FileSystem::DeleteFile(Path("f"));
  FileSystem::ReadText(Path("d"));
  EXPECT_EQ(flushes, 3);
}

TEST_F(FileSystemTest, DataPathFollowsOverrideThenEnvironmentThenXdgThenHome) {
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // Each row drops or spoils the source that won before, so the next one has to take over. The
  // trailing slash in "/home/" must not end up doubled in the result.
  const Case cases[] = {
      {"/custom", "/xdg", "/home", "/custom"},
      {nullptr, "/xdg", "/home", "/xdg/verticora"},
      {nullptr, "relative", "/home", "/home/.local/share/verticora"},  // XDG ignores relative paths
      {nullptr, nullptr, "/home/", "/home/.local/share/verticora"},
  };
  for (const Case& c : cases) {
    // Places absolute paths below the temporary folder, so "/xdg" becomes dir_ + "/xdg" and the
    // real system is not touched. "relative" passes through unchanged, and null becomes an empty
    // string.
    auto in = [&](const char* p) { return p && p[0] == '/' ? dir_ + p : std::string(p ? p : ""); };
    std::string dataDir = in(c.dataDir), xdg = in(c.xdg), home = in(c.home);
    ScopedEnv a("VERTICORA_DATA_DIR", c.dataDir ? dataDir.c_str() : nullptr);
    ScopedEnv b("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
    ScopedEnv h("HOME", home.c_str());
    // Has to follow the variable changes, so that the lookup below works from this row's
    // environment and not from the previous one's.
    FileSystem::SetDataPath("");
    EXPECT_EQ(FileSystem::DataPath(), dir_ + c.expected);
    // The test itself creates none of these folders, so the FileSystem calls above must have done
    // it.
    EXPECT_TRUE(FileSystem::DirectoryExists(dir_ + c.expected));
  }

  FileSystem::SetDataPath(Path("override"));
  EXPECT_EQ(FileSystem::DataPath(), Path("override"));
}

}  // namespace
