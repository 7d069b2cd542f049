// The durable writer in background mode: order, replacement of an outdated
// queued write, Flush, and failures reaching the log from the main thread.
#include "engine/DurableWriter.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace vc {
namespace {

class DurableWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    char pattern[] = "/tmp/vc-dw-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    DurableWriter::SetBackground(false);
    std::filesystem::remove_all(dir_);
    Debug::SetConsoleEnabled(true);
  }
  std::string dir_;
};

TEST_F(DurableWriterTest, BackgroundWritesLandInOrderWithTheirBackup) {
  DurableWriter::SetBackground(true);
  const std::string file = dir_ + "/save.dat";
  const uint64_t prima = DurableWriter::Completed();
  auto buono = [](std::string_view t) { return t.rfind("v", 0) == 0; };
  DurableWriter::Write(file, "first", buono);  // not "good": never becomes the backup
  DurableWriter::Flush();
  for (int i = 0; i < 200; ++i) DurableWriter::Write(file, "v" + std::to_string(i), buono);
  DurableWriter::Write(dir_ + "/other.dat", "x");
  DurableWriter::Flush();
  EXPECT_EQ(DurableWriter::Completed() - prima, 202u);
  EXPECT_EQ(FileSystem::ReadText(file), "v199");
  // The backup, when one was made, is a good text asked for before the last one.
  if (FileSystem::FileExists(file + ".bak")) {
    const std::string copia = FileSystem::ReadText(file + ".bak").value_or("");
    ASSERT_EQ(copia.rfind("v", 0), 0u) << copia;
    EXPECT_LT(std::stoi(copia.substr(1)), 199);
  }
  EXPECT_EQ(FileSystem::ReadText(dir_ + "/other.dat"), "x");
  for (const std::string& n : FileSystem::ListFiles(dir_)) EXPECT_EQ(n.find(".tmp-"), std::string::npos) << n;
}

TEST_F(DurableWriterTest, AFailedBackgroundWriteIsLoggedOnTheMainThread) {
  DurableWriter::SetBackground(true);
  LogCapture log;
  DurableWriter::Write(dir_ + "/no-such-folder/save.dat", "x");
  DurableWriter::Flush();
  EXPECT_TRUE(log.ContainsSubstring("FileSystem: cannot write " + dir_ + "/no-such-folder/save.dat"));
}

TEST_F(DurableWriterTest, ForegroundWriteHappensInTheCallAndRunsTheFlushHook) {
  int flushes = 0;
  FileSystem::SetFlushHook([&] { ++flushes; });
  DurableWriter::Write(dir_ + "/a.dat", "1");
  FileSystem::SetFlushHook(nullptr);
  EXPECT_EQ(FileSystem::ReadText(dir_ + "/a.dat"), "1");
  EXPECT_EQ(flushes, 1);
}

}  // namespace
}  // namespace vc
