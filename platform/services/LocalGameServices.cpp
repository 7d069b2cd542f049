/*
 * Answers game-service requests from one JSON record, held in record_ and mirrored to a file, with
 * saved games as files of their own. Initialize signs in after a delay and calls Load; while
 * Ready() is false, requests answer with a failure or an empty result, and no screen opens. A
 * request does its work during the call, and those that change the record write it whole through
 * Store. The callback alone waits, handed to Later with the outcome already settled.
 */
#include "platform/services/LocalGameServices.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "platform/services/GameServicesScreen.h"

#include <algorithm>

#include <chrono>

namespace vc {

namespace {
int64_t NowUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalGameServices::LocalGameServices(Options options) : options_(std::move(options)) {}

// Worked out on each use, so a folder changed through Settings() applies from the next read or
// write.
std::string LocalGameServices::Folder() const {
  return options_.folder.empty() ? FileSystem::DataPath() : options_.folder;
}
std::string LocalGameServices::RecordPath() const {
  return FileSystem::Join(FileSystem::Join(Folder(), "services"), "game-services.json");
}
std::string LocalGameServices::SavedGamePath(const std::string& name) const {
  return FileSystem::Join(FileSystem::Join(Folder(), "cloud"), name + ".sav");
}

// Names become record keys and, for saved games, file names, so path separators, "." and ".." are
// refused. The length limit is in bytes. The cast matters where char is signed: UTF-8 bytes from
// 0x80 up would otherwise be negative and refused as control characters.
bool LocalGameServices::ValidName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

void LocalGameServices::Load() {
  record_ = Json::object();
  if (FileSystem::FileExists(RecordPath())) {
    if (auto text = FileSystem::ReadText(RecordPath())) {
      if (auto json = ParseJson(*text, RecordPath()); json && json->is_object()) record_ = *json;
      else Debug::LogWarning("GameServices: ignoring a damaged record at " + RecordPath());
    }
  }
  // Whatever the file held, these sections end up as objects, so the requests can index them
  // without checking.
  for (const char* key : {"leaderboards", "tables", "achievements", "savedGames"})
    if (!record_.contains(key) || !record_[key].is_object()) record_[key] = Json::object();
}

bool LocalGameServices::Store() {
  FileSystem::CreateDirectory(FileSystem::Join(Folder(), "services"));
  return FileSystem::WriteText(RecordPath(), DumpJson(record_, true));
}

void LocalGameServices::Initialize() {
  if (signingIn_ || (initialized_ && signedIn_)) return;
  signingIn_ = true;
  Later(
      [this] {
        // Cleared before any outcome is reported, so a failed sign-in can be tried again, even
        // from its own handler.
        signingIn_ = false;
        if (options_.offline) {
          onSignInFailed.Invoke("Network error: the game services cannot be reached");
          return;
        }
        if (options_.failSignIn) {
          onSignInFailed.Invoke("Sign-in cancelled");
          return;
        }
        // The record and both flags are in place before the event, so a handler can send requests
        // at once.
        Load();
        initialized_ = true;
        signedIn_ = true;
        Debug::Log("GameServices: signed in (local)");
        onSignInSucceeded.Invoke();
      },
      options_.signInDelay);
}

void LocalGameServices::SignOut() { signedIn_ = false; }

void LocalGameServices::SubmitScore(const std::string& leaderboard, int64_t score, Done done) {
  bool ok = Ready() && ValidName(leaderboard);
  if (ok) {
    bool lower = false;
    // A prefix test: "leaderboard_race_1" matches the default entry, and there a time of 6100
    // beats 6235.
    for (const std::string& p : options_.lowerIsBetter)
      if (leaderboard.rfind(p, 0) == 0) lower = true;
    Json& boards = record_["leaderboards"];
    // Compared strictly, so equalling the best is not better; a missing or non-integer best gives
    // way to any score.
    bool better = !boards.contains(leaderboard) || !boards[leaderboard].is_number_integer() ||
                  (lower ? score < boards[leaderboard].get<int64_t>() : score > boards[leaderboard].get<int64_t>());
    // The table of this phone's scores: the ten best, best first.
    Json& table = record_["tables"][leaderboard];
    if (!table.is_array()) table = Json::array();
    table.push_back(Json{{"score", score}, {"unixMs", NowUnixMs()}});
    std::vector<Json> rows(table.begin(), table.end());
    // Stable, with the new score added last: a tie ranks below the older one, and a score equal to
    // the tenth of a full table drops out.
    std::stable_sort(rows.begin(), rows.end(), [lower](const Json& a, const Json& b) {
      const int64_t x = a.value("score", int64_t{0}), y = b.value("score", int64_t{0});
      return lower ? x < y : x > y;
    });
    if (rows.size() > 10) rows.resize(10);
    table = Json(rows);
    if (better) boards[leaderboard] = score;
    // The answer tells whether the record was written, not whether the score was a new best.
    ok = Store();
  }
  if (done) Later([done, ok] { done(ok); }, options_.latency);
}

// Having no score and not being ready both answer with an empty optional.
void LocalGameServices::LoadPlayerScore(const std::string& leaderboard, ScoreLoaded done) {
  std::optional<int64_t> score;
  if (Ready()) {
    const Json& boards = record_["leaderboards"];
    if (boards.contains(leaderboard) && boards[leaderboard].is_number_integer())
      score = boards[leaderboard].get<int64_t>();
  }
  if (done) Later([done, leaderboard, score] { done(leaderboard, score); }, options_.latency);
}

void LocalGameServices::UnlockAchievement(const std::string& id, Done done) {
  bool ok = Ready() && ValidName(id);
  if (ok) {
    Json& a = record_["achievements"][id];
    if (!a.is_object()) a = Json::object();
    // A repeat unlock keeps the first time, writes nothing and still answers true.
    if (!a.value("unlocked", false)) {
      a["unlocked"] = true;
      a["unlockedUnixMs"] = NowUnixMs();
      ok = Store();
    }
  }
  if (done) Later([done, ok] { done(ok); }, options_.latency);
}

// Adds to the stored steps in 64 bits and leaves the unlocked flag alone. Zero or negative steps
// are refused.
void LocalGameServices::IncrementAchievement(const std::string& id, int steps, Done done) {
  bool ok = Ready() && ValidName(id) && steps > 0;
  if (ok) {
    Json& a = record_["achievements"][id];
    if (!a.is_object()) a = Json::object();
    a["steps"] = a.value("steps", int64_t{0}) + steps;
    ok = Store();
  }
  if (done) Later([done, ok] { done(ok); }, options_.latency);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboard) {
  if (!Ready()) return;
  GameServicesScreen::ShowLeaderboard(Texts(), record_, leaderboard);
}

void LocalGameServices::ShowAchievements() {
  if (Ready()) GameServicesScreen::ShowAchievements(Texts(), record_);
}

bool LocalGameServices::IsShowingScreen() const { return GameServicesScreen::Current() != nullptr; }

void LocalGameServices::CloseScreen() {
  if (GameServicesScreen* s = GameServicesScreen::Current()) s->Close();
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameDone done) {
  std::string error;
  SavedGamePtr game;
  if (!Ready()) error = kNotSignedIn;
  else if (!ValidName(name)) error = "Invalid saved game name \"" + name + "\"";
  else {
    auto g = std::make_shared<SavedGame>();
    g->name = name;
    g->isOpen = true;
    // Opening touches no file; the time is 0 when the record has none for this name.
    g->modifiedUnixMs = record_["savedGames"].value(name, int64_t{0});
    game = std::move(g);
  }
  if (done) Later([done, game, error] { done(game, error); }, options_.latency);
}

void LocalGameServices::WriteSavedGame(const SavedGamePtr& game, const std::string& data, SavedGameDone done) {
  std::string error;
  SavedGamePtr written = game;
  if (!Ready()) error = kNotSignedIn;
  else if (!game || !game->isOpen) error = "The saved game is not open";
  else {
    FileSystem::CreateDirectory(FileSystem::Join(Folder(), "cloud"));
    if (!FileSystem::WriteText(SavedGamePath(game->name), data)) {
      error = "Cannot write the saved game";
    } else {
      // The new time goes into a copy, which done receives, so the caller's handle keeps its old
      // one. A failed file write never gets here and leaves the recorded time unchanged.
      auto g = std::make_shared<SavedGame>(*game);
      g->modifiedUnixMs = NowUnixMs();
      record_["savedGames"][g->name] = g->modifiedUnixMs;
      Store();
      written = std::move(g);
    }
  }
  if (done) Later([done, written, error] { done(written, error); }, options_.latency);
}

void LocalGameServices::ReadSavedGame(const SavedGamePtr& game, SavedGameRead done) {
  std::string error, data;
  if (!Ready()) error = kNotSignedIn;
  else if (!game || !game->isOpen) error = "The saved game is not open";
  else if (FileSystem::FileExists(SavedGamePath(game->name))) {
    // A file that exists but cannot be read is an error, unlike a missing one.
    if (auto text = FileSystem::ReadText(SavedGamePath(game->name))) data = std::move(*text);
    else error = "Cannot read the saved game";
  }
  // A saved game never written reads as empty, as on the real service.
  if (done) Later([done, game, data, error] { done(game, data, error); }, options_.latency);
}

}  // namespace vc
