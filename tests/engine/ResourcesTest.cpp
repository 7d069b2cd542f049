/*
 * Checks how resource paths become text, parsed records or registered in-memory objects. Each test
 * gets its own temporary content folder, fills it with Put, and reads it back through the static
 * Resources calls. Registered objects are looked up ahead of files, and failed loads give an empty
 * result plus a log line, which tests read through a LogCapture created before the call. The
 * content folder and the registry are process-wide, so the fixture clears both around each test.
 */
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
using vc::FileSystem;
using vc::Resources;
namespace fs = std::filesystem;

// The defaults differ from the values in the test files, so a member that was not read can be told
// from one that was.
struct LevelStub {
  int numero = 0;
  std::string nome = "none";
  float velocita = 1.0f;
};
// Lists the members that JSON keys are matched against. A member left out here would keep its
// default whatever the file holds.
VC_RECORD(LevelStub, numero, nome, velocita)

struct Mesh {
  int vertices = 0;
};
struct Clip {
  float seconds = 0;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vc::Debug::SetConsoleEnabled(false);
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/vc-res-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    Resources::SetContentDir(root_);
    Resources::ClearRegistry();
  }
  void TearDown() override {
    // The registry is emptied so that objects registered by one test cannot shadow the files of
    // the next.
    Resources::ClearRegistry();
    Resources::SetContentDir("");
    fs::remove_all(root_);
    vc::Debug::SetConsoleEnabled(true);
  }
  // Writes content/Resources/<relative>.
  void Put(const std::string& relative, const std::string& text) {
    fs::path p = fs::path(root_) / "Resources" / relative;
    fs::create_directories(p.parent_path());
    // A failed ASSERT only returns from Put; the calling test is marked as failed but runs on.
    ASSERT_TRUE(FileSystem::WriteText(p.string(), text));
  }
  // The temporary folder itself; resources sit one level down, which leaves room for files outside
  // Resources/.
  std::string root_;
};

TEST_F(ResourcesTest, TextLoadsJsonThenTxtThenTheExactName) {
  Put("Testi/Both.json", "json");
  Put("Testi/Both.txt", "txt");
  Put("Testi/OnlyTxt.txt", "only txt");
  Put("Testi/Exact.bin", "exact");
  EXPECT_EQ(Resources::LoadText("Testi/Both"), "json");
  EXPECT_EQ(Resources::LoadText("Testi/OnlyTxt"), "only txt");
  EXPECT_EQ(Resources::LoadText("Testi/Exact.bin"), "exact");
  // A full file name works too: with no Both.txt.json or Both.txt.txt present, the exact name is
  // reached.
  EXPECT_EQ(*Resources::Load<std::string>("Testi/Both.txt"), "txt");

  vc::LogCapture log;
  // Only .json and .txt are tried as endings, so Exact.bin is not found without its own.
  EXPECT_EQ(Resources::LoadText("Testi/Exact"), std::nullopt);
  EXPECT_TRUE(log.Contains("Resources: not found \"Testi/Exact\""));
}

TEST_F(ResourcesTest, RecordsParseFromJsonAndBadFilesGiveNoneWithALogLine) {
  // The unknown key "extra" must be skipped, and key order need not follow the record's.
  Put("Livelli/Livello_3.json", R"({"nome":"terzo","numero":3,"extra":[1,2]})");
  Put("Livelli/Rotto.json", R"({"numero": 3,)");
  Put("Livelli/Tipo.json", R"({"numero": "tre"})");

  auto level = Resources::LoadRecord<LevelStub>("Livelli/Livello_3");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->numero, 3);
  EXPECT_EQ(level->nome, "terzo");
  EXPECT_EQ(level->velocita, 1.0f);  // missing member keeps its default

  auto shared = Resources::Load<LevelStub>("Livelli/Livello_3");
  ASSERT_TRUE(shared);
  shared->numero = 99;  // each load is a fresh record, not a shared cache
  EXPECT_EQ(Resources::Load<LevelStub>("Livelli/Livello_3")->numero, 3);

  vc::LogCapture log;
  // The file exists but its JSON is cut off, so it logs a parse error rather than "not found".
  EXPECT_EQ(Resources::LoadRecord<LevelStub>("Livelli/Rotto"), std::nullopt);
  EXPECT_TRUE(log.ContainsSubstring("JSON: cannot read resource \"Livelli/Rotto\""));
  EXPECT_EQ(Resources::Load<LevelStub>("Livelli/Livello_404"), nullptr);
  EXPECT_TRUE(log.Contains("Resources: not found \"Livelli/Livello_404\""));
  // A member of the wrong type keeps its default, as everywhere in records.
  EXPECT_EQ(Resources::LoadRecord<LevelStub>("Livelli/Tipo")->numero, 0);
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
  // Real files outside Resources/, so a path that escaped would find something.
  ASSERT_TRUE(FileSystem::WriteText(root_ + "/secret.json", "{}"));
  Put("Livelli/Livello_1.json", "{}");
  // Covers climbing out with "..", an absolute path, a backslash, an empty path, an empty segment
  // and "." segments. Some would resolve to the real Livello_1 file, so the refusal must come from
  // the spelling and not from a failed lookup.
  for (const char* bad : {"../secret", "Livelli/../../secret", "/etc/hostname", "Livelli\\Livello_1", "",
                          "Livelli//Livello_1", "./Livelli/Livello_1", "Livelli/."}) {
    vc::LogCapture log;
    EXPECT_EQ(Resources::LoadText(bad), std::nullopt) << bad;
    EXPECT_EQ(Resources::Load<LevelStub>(bad), nullptr) << bad;
    EXPECT_EQ(Resources::Load<Mesh>(bad), nullptr) << bad;
    EXPECT_FALSE(Resources::Exists(bad)) << bad;
    // LoadText and the two Load calls log once each, which makes 3; Exists answers false without
    // logging.
    EXPECT_EQ(log.Count("Resources: invalid path \"" + std::string(bad) + "\""), 3) << bad;
  }
  vc::LogCapture log;
  Resources::Register("../up", std::make_shared<Mesh>());
  EXPECT_TRUE(log.Contains("Resources: invalid path \"../up\""));
  EXPECT_TRUE(Resources::List("..").empty());
}

TEST_F(ResourcesTest, ListGivesFileAndRegisteredPathsInNaturalOrderWithoutDuplicates) {
  // The set covers each listing rule: 2 sorts before 10, Livello_2 appears once though it has two
  // files, the dot file is left out, and Note.md keeps its ending because only .json and .txt are
  // dropped.
  for (const char* name : {"Livello_10.json", "Livello_2.json", "Livello_1.json", "Livello_2.txt", ".hidden.json",
                           "Note.md"})
    Put(std::string("Livelli/") + name, "{}");
  Put("Livelli/Sub/Livello_5.json", "{}");
  Resources::Register("Livelli/Livello_7", std::make_shared<LevelStub>());
  // Sub is a folder below and LivelliExtra merely shares the prefix, so neither may show up in the
  // list for Livelli.
  Resources::Register("Livelli/Sub/Livello_6", std::make_shared<LevelStub>());
  Resources::Register("LivelliExtra", std::make_shared<LevelStub>());

  EXPECT_EQ(Resources::List("Livelli"),
            (std::vector<std::string>{"Livelli/Livello_1", "Livelli/Livello_2", "Livelli/Livello_7",
                                      "Livelli/Livello_10", "Livelli/Note.md"}));
  EXPECT_EQ(Resources::List("Livelli/"), Resources::List("Livelli"));
  EXPECT_EQ(Resources::List("Livelli/Sub"),
            (std::vector<std::string>{"Livelli/Sub/Livello_5", "Livelli/Sub/Livello_6"}));
  EXPECT_TRUE(Resources::List("Nessuna").empty());
}

TEST_F(ResourcesTest, RegisteredAssetsAreTypedAndShadowFiles) {
  Put("Livelli/Livello_1.json", R"({"numero":1})");
  auto mesh = std::make_shared<Mesh>(Mesh{24});
  Resources::Register("Mesh/Piolo", mesh);
  // The very same object comes back, unlike records from files, which are built anew by each load.
  EXPECT_EQ(Resources::Load<Mesh>("Mesh/Piolo"), mesh);

  vc::LogCapture log;
  // An entry of another type gives null with a message naming both types, instead of a wrongly
  // cast pointer.
  EXPECT_EQ(Resources::Load<Clip>("Mesh/Piolo"), nullptr);
  EXPECT_TRUE(log.Contains("Resources: \"Mesh/Piolo\" is a Mesh, not a Clip"));
  EXPECT_EQ(Resources::Load<Clip>("Mesh/Nessuno"), nullptr);
  EXPECT_TRUE(log.Contains("Resources: not found \"Mesh/Nessuno\""));

  auto generated = std::make_shared<LevelStub>();
  generated->numero = 42;
  Resources::Register("Livelli/Livello_1", generated);
  EXPECT_EQ(Resources::Load<LevelStub>("Livelli/Livello_1")->numero, 42);
  // Removing the entry uncovers the file beneath it, so the next load reads 1 instead of 42.
  EXPECT_TRUE(Resources::Unregister("Livelli/Livello_1"));
  EXPECT_EQ(Resources::Load<LevelStub>("Livelli/Livello_1")->numero, 1);

  // The type is spelled out because it cannot be deduced from nullptr.
  Resources::Register<Mesh>("Mesh/Piolo", nullptr);  // null removes
  EXPECT_FALSE(Resources::Exists("Mesh/Piolo"));

  Resources::Register("Livelli/Livello_2", std::make_shared<LevelStub>(LevelStub{2, "due", 1}));
  // Combines one file and one registered object, in the same order as List.
  auto all = Resources::LoadAll<LevelStub>("Livelli");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->numero, 1);
  EXPECT_EQ(all[1]->nome, "due");
}

TEST_F(ResourcesTest, ContentFolderComesFromTheOverrideThenTheEnvironment) {
  Put("Livelli/Livello_1.json", R"({"numero":1})");
  Resources::SetContentDir("");
  // The last argument makes setenv replace a value already present in the environment.
  setenv("VERTICORA_CONTENT_DIR", root_.c_str(), 1);
  EXPECT_EQ(Resources::ContentDir(), root_);
  EXPECT_TRUE(Resources::Exists("Livelli/Livello_1"));
  unsetenv("VERTICORA_CONTENT_DIR");
  Resources::SetContentDir("");
  // Without either, the project's own content folder.
  EXPECT_EQ(Resources::ContentDir(), FileSystem::DirectoryExists("content") ? "content" : VERTICORA_SOURCE_DIR "/content");
}

}  // namespace
