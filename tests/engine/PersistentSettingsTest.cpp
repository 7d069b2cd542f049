// The persistent settings store: values of three types by key, written
// through to its file and read back by a fresh start; a damaged file or a
// value of another type gives the fallback, never a crash.
#include "engine/PersistentSettings.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vc {
namespace {

class PersistentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vc-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    FileSystem::SetDataPath(dir_.string());
    PersistentSettings::ResetForTests();
  }
  void TearDown() override {
    PersistentSettings::ResetForTests();
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(PersistentSettingsTest, ValuesSurviveARestartAndDeletesToo) {
  EXPECT_FALSE(PersistentSettings::HasKey("DownloadCounter_Registrato"));
  EXPECT_TRUE(PersistentSettings::SetInt("DownloadCounter_Registrato", 1));
  EXPECT_TRUE(PersistentSettings::SetFloat("scala", 0.75f));
  EXPECT_TRUE(PersistentSettings::SetString("id", "abc"));
  EXPECT_TRUE(PersistentSettings::SetString("via", "x"));
  EXPECT_TRUE(PersistentSettings::DeleteKey("via"));
  PersistentSettings::SetBackend(nullptr);  // a fresh start reads the file again
  EXPECT_EQ(PersistentSettings::GetInt("DownloadCounter_Registrato"), 1);
  EXPECT_FLOAT_EQ(PersistentSettings::GetFloat("scala"), 0.75f);
  EXPECT_EQ(PersistentSettings::GetString("id"), "abc");
  EXPECT_FALSE(PersistentSettings::HasKey("via"));
  // Another type, or a missing key, gives the fallback.
  EXPECT_EQ(PersistentSettings::GetInt("id", 7), 7);
  EXPECT_EQ(PersistentSettings::GetString("scala", "no"), "no");
  EXPECT_EQ(PersistentSettings::GetInt("nothing", -3), -3);
  EXPECT_TRUE(PersistentSettings::DeleteAll());
  PersistentSettings::SetBackend(nullptr);
  EXPECT_FALSE(PersistentSettings::HasKey("id"));
}

TEST_F(PersistentSettingsTest, ADamagedStoreStartsEmptyAndIsReplacedByTheNextChange) {
  LogCapture log;
  for (const char* text : {"{not json", "[1, 2]", "{\"big\": 1e300}"}) {
    ASSERT_TRUE(FileSystem::CreateDirectory(dir_.string()));
    ASSERT_TRUE(FileSystem::WriteText(PersistentSettings::FilePath(), text));
    PersistentSettings::SetBackend(nullptr);
    EXPECT_EQ(PersistentSettings::GetInt("big", 5), 5) << text;  // out of range: the fallback
  }
  EXPECT_TRUE(log.ContainsSubstring("PersistentSettings: the stored settings cannot be read"));
  EXPECT_TRUE(PersistentSettings::SetInt("k", 2));
  PersistentSettings::SetBackend(nullptr);
  EXPECT_EQ(PersistentSettings::GetInt("k"), 2);
}

}  // namespace
}  // namespace vc
