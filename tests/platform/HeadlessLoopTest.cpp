// The headless backend runs what the description says: its scenes registered,
// the first registered one of its list loaded before `init`, frames counted at
// its step until `beforeFrame` says stop, and `finish` giving the exit status;
// a description whose scenes are none of those registered ends with status 2.
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/support/FreshEngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

class HeadlessLoopTest : public test::FreshEngineFixture<> {
 protected:

  // A description registering scenes "A" and "B", which note when they are built.
  AppDescription Description(std::vector<std::string>& events) {
    AppDescription app;
    app.mode = RunMode::Headless;
    app.registerScenes = [&events] {
      events.push_back("register");
      SceneManager::Register("A", [&events] { events.push_back("build A"); });
      SceneManager::Register("B", [&events] { events.push_back("build B"); });
    };
    app.init = [&events] { events.push_back("init in " + SceneManager::ActiveSceneName()); };
    return app;
  }
};

TEST_F(HeadlessLoopTest, RunsTheDescribedFramesAndEndsWithItsStatus) {
  std::vector<std::string> events;
  AppDescription app = Description(events);
  app.firstScenes = {"Missing", "B", "A"};  // the first registered one is shown
  app.headlessFrames = 50;
  app.dt = 0.02;
  std::vector<long long> asked;
  app.beforeFrame = [&](long long f) {
    asked.push_back(f);
    return f < 3;  // frames 0, 1 and 2 run; asked before frame 3, the loop ends
  };
  app.finish = [&] {
    events.push_back("finish after " + std::to_string(Time::FrameCount()) + " frames");
    return 7;
  };

  EXPECT_EQ(HeadlessLoop::Run(app), 7);
  EXPECT_EQ(events, (std::vector<std::string>{"register", "build B", "init in B", "finish after 3 frames"}));
  EXPECT_EQ(asked, (std::vector<long long>{0, 1, 2, 3}));
  EXPECT_NEAR(Time::GetTime(), 0.06, 1e-9);
}

TEST_F(HeadlessLoopTest, WithoutARegisteredFirstSceneItRunsNoFrameAndFails) {
  std::vector<std::string> events;
  AppDescription app = Description(events);
  app.firstScenes = {"Nope"};
  app.requestedScene = "Nope";
  bool finished = false, framed = false;
  app.beforeFrame = [&](long long) { return framed = true; };
  app.finish = [&] { return finished = true, 0; };

  LogCapture log;
  EXPECT_EQ(HeadlessLoop::Run(app), 2);
  EXPECT_TRUE(log.Contains("Headless: no scene to show named \"Nope\"")) << "the failure names the scene";
  EXPECT_EQ(events, (std::vector<std::string>{"register"}));
  EXPECT_FALSE(framed);
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace vc
