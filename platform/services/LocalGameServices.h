// LocalGameServices: game services that work without a server. Sign-in
// succeeds after a short delay (or fails, or finds no network, as set);
// leaderboards keep the player's own best score and the table of this
// phone's ten best, achievements their unlock state and steps, in "services/game-services.json" of the data
// folder; saved games are files of a separate "cloud" folder, so the local
// and the cloud copy of the save really differ. Latency and failures can be
// injected for tests. Its leaderboard and achievement screens are real
// screens over the game (GameServicesScreen).
#pragma once

#include "engine/GameServices.h"
#include "engine/Json.h"

#include <string>
#include <vector>

namespace vc {

class LocalGameServices : public GameServices {
 public:
  struct Options {
    double signInDelay = 0.5;   // seconds
    double latency = 0.05;      // seconds before any other answer
    bool failSignIn = false;    // the player cancels the sign-in
    bool offline = false;       // sign-in fails with a network error; nothing else works
    bool failRequests = false;  // every request after sign-in fails
    // Leaderboards where a smaller score is better (race times).
    std::vector<std::string> lowerIsBetter{"leaderboard_race_"};
    std::string folder;         // default: FileSystem::DataPath()
  };

  LocalGameServices() : LocalGameServices(Options{}) {}
  explicit LocalGameServices(Options options);

  bool IsInitialized() const override { return initialized_; }
  void Initialize() override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override;

  void SubmitScore(const std::string& leaderboard, int64_t score, Done done) override;
  void LoadPlayerScore(const std::string& leaderboard, ScoreLoaded done) override;
  void UnlockAchievement(const std::string& id, Done done) override;
  void IncrementAchievement(const std::string& id, int steps, Done done) override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;
  bool IsShowingScreen() const override;
  void CloseScreen() override;

  void OpenSavedGame(const std::string& name, SavedGameDone done) override;
  void WriteSavedGame(const SavedGamePtr& game, const std::string& data, SavedGameDone done) override;
  void ReadSavedGame(const SavedGamePtr& game, SavedGameRead done) override;

  Options& Settings() { return options_; }
  // The stored record (leaderboards, achievements), as on disk.
  const Json& Record() const { return record_; }
  static constexpr const char* kNotSignedIn = "The player is not signed in";

 private:
  std::string Folder() const;
  std::string RecordPath() const;
  std::string SavedGamePath(const std::string& name) const;
  bool Ready() const { return initialized_ && signedIn_ && !options_.failRequests && !options_.offline; }
  void Load();
  bool Store();
  static bool ValidName(const std::string& name);

  Options options_;
  Json record_;
  bool initialized_ = false;
  bool signedIn_ = false;
  bool signingIn_ = false;
};

}  // namespace vc
