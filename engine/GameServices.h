// GameServices: the platform's game services as the game uses them:
// sign-in, leaderboards, achievements and saved games in the cloud. Every
// answer comes through a callback in a later frame, on the main thread, as
// from a real service. This base is "no game services on this device":
// Initialize fails the sign-in, every other call answers with a failure.
// platform/services/LocalGameServices is the working local stand-in.
#pragma once

#include "engine/EventList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vc {

// A saved game in the cloud, as opened by OpenSavedGame.
struct SavedGame {
  std::string name;
  bool isOpen = false;
  int64_t modifiedUnixMs = 0;  // of the last write; 0 when never written
};
using SavedGamePtr = std::shared_ptr<const SavedGame>;

// What the platform's own screens call the game's achievements and
// leaderboards (a real service has them in its console; the game hands the
// local one its texts, in the player's language).
struct GameServicesTexts {
  struct Entry {
    std::string id;
    std::string title;
    std::string detail;  // an achievement's description
    bool isTime = false;  // a leaderboard of times in hundredths of a second
  };
  std::string achievementsTitle = "ACHIEVEMENTS";
  std::string leaderboardsTitle = "LEADERBOARDS";
  std::string unlockedFormat = "{0} / {1}";  // unlocked of total
  std::string best = "YOUR BEST";
  std::string table = "ON THIS PHONE";
  std::string you = "You";
  std::string noScore = "No score yet";
  std::string close = "Close";
  std::vector<Entry> achievements;
  std::vector<Entry> leaderboards;
};

class GameServices {
 public:
  using Done = std::function<void(bool ok)>;
  using ScoreLoaded = std::function<void(const std::string& leaderboard, std::optional<int64_t> score)>;
  using SavedGameDone = std::function<void(SavedGamePtr game, const std::string& error)>;
  using SavedGameRead = std::function<void(SavedGamePtr game, const std::string& data, const std::string& error)>;

  virtual ~GameServices() = default;

  static GameServices& Instance();
  static void Install(std::unique_ptr<GameServices> services);  // null: none on this device

  // Sign-in results (raised in a later frame than Initialize or SignIn).
  EventList<> onSignInSucceeded;
  EventList<const std::string&> onSignInFailed;

  virtual bool IsInitialized() const { return false; }
  // Initialises the services and signs the player in.
  virtual void Initialize();
  virtual bool IsSignedIn() const { return false; }
  virtual void SignOut() {}

  virtual void SubmitScore(const std::string& leaderboard, int64_t score, Done done);
  virtual void LoadPlayerScore(const std::string& leaderboard, ScoreLoaded done);
  virtual void UnlockAchievement(const std::string& id, Done done);
  virtual void IncrementAchievement(const std::string& id, int steps, Done done);
  // The platform's own screens; an empty name lists every leaderboard.
  virtual void ShowLeaderboard(const std::string& /*leaderboard*/) {}
  virtual void ShowAchievements() {}
  virtual bool IsShowingScreen() const { return false; }
  virtual void CloseScreen() {}
  void SetTexts(GameServicesTexts texts) { texts_ = std::move(texts); }
  const GameServicesTexts& Texts() const { return texts_; }

  // Conflicts between copies are resolved by the service (the newest wins).
  virtual void OpenSavedGame(const std::string& name, SavedGameDone done);
  virtual void WriteSavedGame(const SavedGamePtr& game, const std::string& data, SavedGameDone done);
  virtual void ReadSavedGame(const SavedGamePtr& game, SavedGameRead done);

  static constexpr const char* kUnavailable = "Game services are not available";

 protected:
  // Runs `f` at the start of a frame at least `delaySeconds` (frame-clock real
  // time) from now; dropped if these services are replaced or destroyed first.
  void Later(std::function<void()> f, double delaySeconds = 0);

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  GameServicesTexts texts_;
};

}  // namespace vc
