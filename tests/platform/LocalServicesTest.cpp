// The local stand-ins of the phone's services, driven by the frame loop as
// the game drives them: answers come in later frames, state lands in files of
// the data folder, and the injected failures behave as a real service's would.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Log.h"
#include "platform/services/DesktopPlatformServices.h"
#include "platform/services/HouseAdvert.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vc {
namespace {

// Drives the local sign-in, leaderboard, saved-game, advert, analytics and sharing services
// through simulated frames and checks what their callbacks report and which files they leave. The
// fixture gives the tests an empty data folder and afterwards clears the installed services, since
// those are shared by the whole process. A test usually keeps a raw pointer to a service before
// handing its ownership to Install, so that pointer holds only until the next Install of the same
// kind. Requests are made first and Run then advances the frames in which the answers arrive,
// without any real waiting.
class LocalServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("verticora-services-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would bring old scores and saves into
    // the test, so it is emptied first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    FileSystem::SetDataPath(dir_.string());
  }
  void TearDown() override {
    GameServices::Install(nullptr);
    Adverts::Install(nullptr);
    Analytics::Install(nullptr);
    Application::ResetForTests();
    Engine::ResetForTests();
    // The data path is cleared before the folder is deleted, so it does not go on naming a
    // directory that is gone.
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(dir_);
  }
  // Turns seconds into a rounded number of frames: 0.4 at 0.05 gives 8. Adding 0.5 before the cast
  // keeps a quotient such as 7.999 from losing a frame. A negative duration runs no frame at all,
  // which the advert test relies on.
  static void Run(double seconds, double dt = 0.05) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5); i < n; ++i) Engine::Frame(dt);
  }
  // Installs fresh local game services and signs in.
  LocalGameServices* SignedIn(LocalGameServices::Options o = {}) {
    auto owned = std::make_unique<LocalGameServices>(o);
    // The pointer must be taken before the move, because owned is null afterwards.
    LocalGameServices* s = owned.get();
    GameServices::Install(std::move(owned));
    s->Initialize();
    // Four frames beyond the configured delay, so the sign-in has been answered before the caller
    // goes on.
    Run(o.signInDelay + 0.2);
    return s;
  }
  std::filesystem::path dir_;
};

TEST_F(LocalServicesTest, SignInSucceedsAfterItsDelayOrFailsAsConfigured) {
  // A null error marks the case in which the sign-in must succeed.
  struct Case { bool failSignIn, offline; const char* error; };
  const Case cases[] = {{false, false, nullptr},
                        {true, false, "Sign-in cancelled"},
                        {false, true, "Network error: the game services cannot be reached"}};
  for (const Case& c : cases) {
    LocalGameServices::Options o;
    o.signInDelay = 0.5;
    o.failSignIn = c.failSignIn;
    o.offline = c.offline;
    auto owned = std::make_unique<LocalGameServices>(o);
    LocalGameServices* s = owned.get();
    GameServices::Install(std::move(owned));
    int ok = 0;
    std::vector<std::string> errors;
    s->onSignInSucceeded.Add([&] { ++ok; });
    s->onSignInFailed.Add([&](const std::string& e) { errors.push_back(e); });
    s->Initialize();
    s->Initialize();  // a second call while signing in changes nothing
    // Eight frames reach 0.4 s of the 0.5 s delay, so neither callback may have run; the next four
    // reach 0.6 s and must bring the answer.
    Run(0.4);
    EXPECT_EQ(ok + errors.size(), 0u);
    Run(0.2);
    // Exactly one success, although Initialize was called twice: a second pending sign-in would
    // make this 2.
    EXPECT_EQ(ok, c.error ? 0 : 1);
    EXPECT_EQ(s->IsSignedIn(), !c.error);
    // Comparing the whole list checks the text and also that the failure was reported once, or not
    // at all after a success.
    EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

TEST_F(LocalServicesTest, LeaderboardsKeepTheBestScoreAndAchievementsPersist) {
  LocalGameServices* s = SignedIn();
  std::vector<bool> results;
  // One callback serves every request, so the position in results tells which request was
  // answered; this needs the answers to come in the order of the calls.
  auto done = [&](bool ok) { results.push_back(ok); };
  s->SubmitScore("leaderboard_arcade", 120, done);
  s->SubmitScore("leaderboard_arcade", 80, done);          // worse: kept 120
  s->SubmitScore("leaderboard_race_monday", 5000, done);
  s->SubmitScore("leaderboard_race_monday", 4200, done);   // a faster time is better
  s->SubmitScore("leaderboard_race_monday", 4900, done);
  s->SubmitScore("bad/name", 1, done);
  s->UnlockAchievement("achievement_first_steps", done);
  s->IncrementAchievement("achievement_100_steps", 30, done);
  s->IncrementAchievement("achievement_100_steps", 12, done);
  EXPECT_TRUE(results.empty());  // answers come later
  Run(0.2);
  // The only false is the sixth, for the board name with a slash. The worse scores, 80 and 4900,
  // still answer true: the submission worked even though the stored best did not change.
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, true, false, true, true, true}));

  // A fresh instance (the next launch) reads the same file.
  LocalGameServices* again = SignedIn();
  // The optional tells a board without a score from one whose score is 0.
  std::map<std::string, std::optional<int64_t>> scores;
  for (const char* b : {"leaderboard_arcade", "leaderboard_race_monday", "leaderboard_story"})
    again->LoadPlayerScore(b, [&](const std::string& name, std::optional<int64_t> v) { scores[name] = v; });
  Run(0.2);
  EXPECT_EQ(scores["leaderboard_arcade"], 120);
  // Of 5000, 4200 and 4900 the lowest stays, while the arcade board keeps its highest; which way
  // is better depends on the board.
  EXPECT_EQ(scores["leaderboard_race_monday"], 4200);
  EXPECT_EQ(scores["leaderboard_story"], std::nullopt);
  EXPECT_TRUE(again->Record()["achievements"]["achievement_first_steps"]["unlocked"].get<bool>());
  // Increments add up, 30 + 12 = 42, and the sum is read back by the second instance.
  EXPECT_EQ(again->Record()["achievements"]["achievement_100_steps"]["steps"].get<int>(), 42);
}

TEST_F(LocalServicesTest, SavedGamesLiveInTheCloudFolderAndNeedAnOpenGame) {
  LocalGameServices* s = SignedIn();
  // The handle is shared: opening yields it, reading and writing need it, and a write hands one
  // back with its new modification time.
  SavedGamePtr game;
  std::string error = "unset", read;
  s->OpenSavedGame("saveData", [&](SavedGamePtr g, const std::string& e) { game = g, error = e; });
  Run(0.2);
  // An assertion that stops the test, since game is dereferenced just below.
  ASSERT_TRUE(game);
  EXPECT_EQ(error, "");
  // A modification time of 0 marks a saved game that has been opened but never written.
  EXPECT_EQ(game->modifiedUnixMs, 0);
  s->ReadSavedGame(game, [&](SavedGamePtr, const std::string& data, const std::string& e) { read = data, error = e; });
  Run(0.2);
  EXPECT_EQ(read, "");  // never written: empty, not an error
  EXPECT_EQ(error, "");

  // The explicit length carries the bytes past the embedded zero; built from the bare literal, the
  // string would end after 18 characters. The 26 also takes in the literal's own terminating zero,
  // so the round trip must preserve zeros in the middle and at the end.
  std::string payload = std::string("{\"salvataggio\":1}\n\0binary", 26);
  s->WriteSavedGame(game, payload, [&](SavedGamePtr g, const std::string& e) { game = g, error = e; });
  Run(0.2);
  EXPECT_EQ(error, "");
  EXPECT_GT(game->modifiedUnixMs, 0);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "cloud" / "saveData.sav"));
  s->ReadSavedGame(game, [&](SavedGamePtr, const std::string& data, const std::string&) { read = data; });
  Run(0.2);
  EXPECT_EQ(read, payload);

  // Closed or missing games, bad names and a signed-out player all fail with a reason.
  auto closed = std::make_shared<SavedGame>(SavedGame{"saveData", false, 0});
  s->WriteSavedGame(closed, "x", [&](SavedGamePtr, const std::string& e) { error = e; });
  Run(0.2);
  EXPECT_EQ(error, "The saved game is not open");
  // Taken as a path, this name would lead out of the cloud folder; it is refused and the callback
  // receives a null game.
  s->OpenSavedGame("../escape", [&](SavedGamePtr g, const std::string& e) { game = g, error = e; });
  Run(0.2);
  EXPECT_FALSE(game);
  EXPECT_EQ(error, "Invalid saved game name \"../escape\"");
  // Signing out comes last because every request above needs a signed-in player to get as far as
  // its own error.
  s->SignOut();
  s->OpenSavedGame("saveData", [&](SavedGamePtr, const std::string& e) { error = e; });
  Run(0.2);
  EXPECT_EQ(error, LocalGameServices::kNotSignedIn);
}

TEST_F(LocalServicesTest, ReplacedServicesNeverAnswer) {
  auto owned = std::make_unique<LocalGameServices>();
  LocalGameServices* s = owned.get();
  GameServices::Install(std::move(owned));
  bool called = false;
  // The flag belongs to the test and not to the service, so it can still be read after the service
  // is destroyed; s itself must not be touched after the second Install.
  s->onSignInSucceeded.Add([&] { called = true; });
  s->Initialize();
  GameServices::Install(nullptr);  // destroys s while its sign-in is pending
  Run(1);
  EXPECT_FALSE(called);
  // The default "no services" answers with failures.
  std::string error;
  // Installing null still leaves an Instance that can be called, so callers need no null check and
  // learn of the absence through the error text.
  GameServices::Instance().OpenSavedGame("x", [&](SavedGamePtr, const std::string& e) { error = e; });
  Run(0.1);
  EXPECT_EQ(error, GameServices::kUnavailable);
}

TEST_F(LocalServicesTest, HouseAdvertReportsHowItEnded) {
  // leaveAfter is the second at which the viewer leaves, with -1 for staying to the end; watch is
  // the time by which the result must have arrived.
  struct Case { bool noFill, failToPlay; double leaveAfter; double watch; AdResult result; const char* message; };
  const Case cases[] = {
      {false, false, -1, 5.2, AdResult::Finished, ""},
      {false, false, 1.5, 1.7, AdResult::Skipped, ""},
      {true, false, -1, 0.1, AdResult::Failed, "No advert is ready"},
      {false, true, -1, 0.1, AdResult::Failed, "The advert could not be played"},
  };
  for (const Case& c : cases) {
    LocalAdverts::Options o;
    o.noFill = c.noFill;
    o.failToPlay = c.failToPlay;
    o.leaveAfter = c.leaveAfter;
    auto owned = std::make_unique<LocalAdverts>(o);
    LocalAdverts* ads = owned.get();
    Adverts::Install(std::move(owned));
    // Nothing is ready before Initialize, whatever the options say.
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    ads->Initialize("1234567", true);
    Run(0.6);
    EXPECT_EQ(ads->IsReady("rewardedVideo"), !c.noFill);
    std::vector<AdResult> results;
    std::string message = "unset";
    ads->Show("rewardedVideo", [&](const std::string& placement, AdResult r, const std::string& m) {
      EXPECT_EQ(placement, "rewardedVideo");
      results.push_back(r);
      message = m;
    });
    // With the time scale at 0 a countdown on game time would never finish, so the results below
    // prove that the advert runs on unscaled time.
    Time::SetTimeScale(0);  // the advert counts real time
    // Stops 0.3 s short of the expected end. For the full advert that is 4.9 s without a result,
    // then 5.2 s with one; for the viewer who leaves at 1.5 s it is 1.4 and 1.7. The failing cases
    // give 0.1 - 0.3, which is negative, so no frame runs here.
    Run(c.watch - 0.3);
    EXPECT_TRUE(results.empty() || c.watch < 0.5) << "ended early";
    Run(0.3);
    Time::SetTimeScale(1);
    // Exactly one result per Show; the assertion also protects the indexing of results below.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.result);
    EXPECT_EQ(message, c.message);
    EXPECT_FALSE(ads->IsShowing());
    Run(0.1);
    // Two frames after the result the card's object must be gone from the scene, so the next case
    // starts without it.
    EXPECT_EQ(GameObject::Find("HouseAdvert"), nullptr);
  }
}

TEST_F(LocalServicesTest, TheAdvertsSkipButtonAndATearDownEndIt) {
  auto owned = std::make_unique<LocalAdverts>();
  LocalAdverts* ads = owned.get();
  Adverts::Install(std::move(owned));
  ads->Initialize("g", false);
  Run(0.6);
  std::vector<AdResult> results;
  ads->Show("rewardedVideo", [&](const std::string&, AdResult r, const std::string&) { results.push_back(r); });
  EXPECT_FALSE(ads->IsReady("rewardedVideo"));  // one at a time
  Run(1);
  HouseAdvert* card = GameObject::FindObjectOfType<HouseAdvert>();
  ASSERT_TRUE(card);
  // Twenty frames use up one second of a five-second advert. The tolerance is slightly more than
  // one 0.05 s frame, so it does not matter whether the frame of the Show call counts.
  EXPECT_NEAR(card->Remaining(), 4.0, 0.06);
  card->Skip();
  Run(0.1);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});

  ads->Show("rewardedVideo", [&](const std::string&, AdResult r, const std::string&) { results.push_back(r); });
  // No frame runs between the reset and the check, so the pending advert has to report Failed
  // during the tear-down itself; a caller waiting for its result is not left without one.
  Engine::ResetForTests();  // the scene is torn down under it
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Skipped, AdResult::Failed}));
  EXPECT_FALSE(ads->IsShowing());
}

TEST_F(LocalServicesTest, AnalyticsAppendsJsonLinesWithinACap) {
  auto owned = std::make_unique<LocalAnalytics>("", 8000);
  // The path is read while the test still owns the object, before Install takes it.
  std::string path = owned->Path();
  Analytics::Install(std::move(owned));
  Analytics::CustomEvent("LivelloIniziato", Json{{"livello", 3}, {"modalita", "Story"}});
  // A value that is not an object is stored under the key value, so the line reads back as
  // {"value": 42}.
  Analytics::CustomEvent("LivelloCompletato", 42);  // a bare value
  Analytics::CustomEvent("", Json::object());       // no name: dropped
  auto text = FileSystem::ReadText(path);
  ASSERT_TRUE(text);
  std::vector<Json> lines;
  size_t at = 0;
  // Takes only pieces closed by a line break, so a last line without one would be missing from the
  // count of 2 expected below.
  for (size_t nl; (nl = text->find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(*ParseJson(text->substr(at, nl - at), "line"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "LivelloIniziato");
  EXPECT_EQ(lines[0]["values"], (Json{{"livello", 3}, {"modalita", "Story"}}));
  EXPECT_EQ(lines[1]["values"], (Json{{"value", 42}}));
  // The floor is far above any present-day count of seconds, so a timestamp written in seconds
  // instead of milliseconds would fail here.
  EXPECT_GT(lines[1]["unixMs"].get<int64_t>(), 1600000000000);

  std::string big(1000, 'x');
  // Twelve events of more than 1000 bytes each cannot fit into 8000, so at most seven of them can
  // remain and the older lines have to go.
  for (int i = 0; i < 12; ++i) Analytics::CustomEvent("Filler", Json{{"i", i}, {"pad", big}});
  text = FileSystem::ReadText(path);
  EXPECT_LE(text->size(), 8000u);
  // The trimmed file still ends in a complete line, so the next event can be appended directly.
  EXPECT_EQ(text->back(), '\n');
  EXPECT_NE(text->find("\"i\":11"), std::string::npos);  // the newest stays
  EXPECT_EQ(text->find("LivelloIniziato"), std::string::npos);
}

TEST_F(LocalServicesTest, DesktopReadsTheLocaleAndOpensOnlyWebAndMailLinks) {
  // A null pointer means that the variable is not set at all.
  struct Env { const char* lcAll; const char* lang; SystemLanguage expected; };
  // LC_ALL wins over LANG, as the German row shows. The plain C locale and an environment with
  // neither variable both give English, while a code that is not recognised gives Unknown.
  const Env envs[] = {{nullptr, "it_IT.UTF-8", SystemLanguage::Italian},
                      {"de_DE", "it_IT.UTF-8", SystemLanguage::German},
                      {nullptr, "C", SystemLanguage::English},
                      {nullptr, nullptr, SystemLanguage::English},
                      {nullptr, "tlh", SystemLanguage::Unknown}};
  for (const Env& e : envs) {
    // These are cleared so that the settings of the machine running the test cannot decide the
    // result; only the two variables of the table differ between rows.
    unsetenv("VERTICORA_LANGUAGE");
    unsetenv("LC_MESSAGES");
    e.lcAll ? setenv("LC_ALL", e.lcAll, 1) : unsetenv("LC_ALL");
    e.lang ? setenv("LANG", e.lang, 1) : unsetenv("LANG");
    EXPECT_EQ(DesktopPlatformServices::LanguageFromEnvironment(), e.expected) << (e.lang ? e.lang : "-");
  }
  for (const char* url : {"https://example.org/verticora", "http://127.0.0.1:8080/", "mailto:info@example.org"})
    EXPECT_TRUE(PlatformServices::IsOpenableUrl(url)) << url;
  // An accepted scheme is not enough: an address with nothing after it, or with a space or line
  // break inside, is refused too, as are the schemes outside web and mail.
  for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "https://x\n-rf", "https://a b",
                          "ftp://example.org"})
    EXPECT_FALSE(PlatformServices::IsOpenableUrl(url)) << url;
}

TEST_F(LocalServicesTest, SharingOnTheDesktopCopiesIntoTheSharedFolder) {
  Application::SetServices(std::make_unique<DesktopPlatformServices>());
  std::string gif = FileSystem::Join(FileSystem::DataPath(), "Verticora.gif");
  ASSERT_TRUE(FileSystem::WriteText(gif, "GIF89a..."));
  std::vector<bool> results;
  Application::ShareFile(gif, "Verticora", "", [&](bool ok) { results.push_back(ok); });
  // A source file that does not exist is answered with false through the callback, in the same
  // order as the calls.
  Application::ShareFile(gif + ".missing", "Verticora", "", [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty());
  Run(0.1);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(FileSystem::ReadText((dir_ / "Shared" / "Verticora.gif").string()), "GIF89a...");
}

TEST(ApplicationTest, SettingsReachTheServicesAndLanguageCodesAreRead) {
  Application::ResetForTests();
  // After a reset the application falls back on headless services, which record each request in
  // lists and counters instead of carrying it out.
  PlatformServices& headless = Application::Services();
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Headless);
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  Application::SetTargetFrameRate(40);
  EXPECT_EQ(Application::TargetFrameRate(), 40);
  // Zero is not kept as a rate but turned back into -1, the value that was there before any rate
  // was set.
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  // A negative value with no meaning of its own becomes the system's sleep setting.
  Application::SetSleepTimeout(-7);
  EXPECT_EQ(Application::SleepTimeout(), Application::kSystemSleepSetting);
  Application::OpenURL("");
  Application::OpenURL("https://example.org");
  Handheld::Vibrate(8);
  Handheld::Vibrate(0);
  EXPECT_FALSE(Application::IsQuitting());
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitting());
  // One entry after two calls: the empty address never reaches the services. The zero-length
  // vibration is dropped in the same way.
  EXPECT_EQ(headless.openedUrls, std::vector<std::string>{"https://example.org"});
  EXPECT_EQ(headless.vibrations, std::vector<int64_t>{8});
  EXPECT_EQ(headless.quitRequests, 1);
  // Clears the quitting flag for later tests; headless is not used after this point.
  Application::ResetForTests();

  // Codes match in either letter case, with a hyphen or an underscore, and with a trailing
  // encoding ignored. For Chinese a script tag outweighs the region: zh-Hans-HK is Simplified
  // although it names Hong Kong, while zh-TW has only its region to go by.
  struct Case { const char* code; SystemLanguage language; };
  const Case cases[] = {
      {"it-IT", SystemLanguage::Italian},          {"IT", SystemLanguage::Italian},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese}, {"en-GB", SystemLanguage::English},
      {"zh-CN", SystemLanguage::ChineseSimplified}, {"zh-TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional}, {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"nb-NO", SystemLanguage::Norwegian},        {"iw", SystemLanguage::Hebrew},
      {"POSIX", SystemLanguage::English},          {"", SystemLanguage::Unknown},
      {"xx-YY", SystemLanguage::Unknown},          {"sr@latin", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguageFromCode(c.code), c.language) << c.code;
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Italian), "Italian");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

}  // namespace
}  // namespace vc
