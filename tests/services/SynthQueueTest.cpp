// The synthesiser's queue: a track asked for when it is about to play is made
// before the sounds prepared in advance (on a slow phone those can take many
// frames), in order among tracks, and sounds keep their own order behind; a job queued as its
// maker is made in its turn.
#include "engine/AudioClips.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/synth/SynthJob.h"
#include "services/synth/SynthLibrary.h"
#include "services/synth/SynthQueue.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class SynthQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    SynthQueue::Clear();
    budget_ = SynthQueue::FrameBudget();
  }
  void TearDown() override {
    SynthQueue::Clear();
    SynthQueue::SetFrameBudget(budget_);
    AudioClips::Clear();
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
  double budget_ = 0;
};

TEST_F(SynthQueueTest, TracksGoAheadOfSoundsMadeInAdvance) {
  std::vector<std::string> order;
  auto add = [&](const char* name, bool first) {
    auto job = SynthLibrary::MakeJob(name);
    ASSERT_NE(job, nullptr) << name;
    SynthQueue::Enqueue(std::move(job), [&order, name](AudioClipPtr clip) { order.push_back(clip ? name : "null"); },
                        first);
  };
  add("Suoni/Sali", false);
  add("Suoni/UI_Toast", false);
  add("Musiche/Menu", true);
  add("Suoni/UI_Moneta", false);
  add("Musiche/Cielo", true);
  SynthQueue::SetFrameBudget(0);  // one slice a step
  for (int i = 0; i < 100000 && SynthQueue::Count() > 0; ++i) SynthQueue::Step();
  EXPECT_EQ(order, (std::vector<std::string>{"Musiche/Menu", "Musiche/Cielo", "Suoni/Sali", "Suoni/UI_Toast",
                                             "Suoni/UI_Moneta"}));
}

// A job queued as its maker is made in its turn (reading and allocating count as the frame's work),
// or at once when FinishNow wants it; a maker that gives none completes with no clip.
TEST_F(SynthQueueTest, JobsQueuedAsMakersAreMadeInTheirTurn) {
  std::vector<std::string> made, done;
  auto add = [&](const std::string& name, bool exists) {
    SynthQueue::EnqueueMaker(
        name,
        [&made, name, exists]() -> std::unique_ptr<SynthJob> {
          made.push_back(name);
          return exists ? SynthLibrary::MakeJob(name) : nullptr;
        },
        [&done, name](AudioClipPtr clip) { done.push_back(clip ? name : "null"); });
  };
  add("Suoni/Sali", true);
  add("Suoni/NonEsiste", false);
  add("Suoni/UI_Toast", true);
  add("Suoni/UI_Moneta", true);
  EXPECT_TRUE(made.empty()) << "nothing is made while queuing";
  EXPECT_EQ(SynthQueue::Count(), 4);
  EXPECT_TRUE(SynthQueue::Contains("Suoni/UI_Toast"));
  SynthQueue::SetFrameBudget(0);  // one slice a step
  SynthQueue::Step();
  EXPECT_EQ(made, (std::vector<std::string>{"Suoni/Sali"}));
  AudioClipPtr clip;
  ASSERT_TRUE(SynthQueue::FinishNow("Suoni/UI_Moneta", &clip));
  EXPECT_TRUE(clip);
  EXPECT_EQ(made, (std::vector<std::string>{"Suoni/Sali", "Suoni/UI_Moneta"}));
  for (int i = 0; i < 100000 && SynthQueue::Count() > 0; ++i) SynthQueue::Step();
  EXPECT_EQ(made.size(), 4u);
  EXPECT_EQ(done, (std::vector<std::string>{"Suoni/UI_Moneta", "Suoni/Sali", "null", "Suoni/UI_Toast"}));
}

TEST_F(SynthQueueTest, TheLibraryQueuesATrackAheadOfThePreloadedSounds) {
  SynthLibrary::Install();
  for (const char* s : {"Suoni/UI_Toast", "Suoni/UI_Moneta", "Suoni/Boss_Morte"}) AudioClips::LoadAsync(s);
  Engine::Frame(1.0 / 60.0);  // the loads start: three sounds queued
  auto track = AudioClips::LoadAsync("Musiche/Spazio");
  Engine::Frame(1.0 / 60.0);
  ASSERT_TRUE(SynthQueue::Contains("Musiche/Spazio"));
  // Whatever the first frames finished, the track is now the next job made.
  SynthQueue::SetFrameBudget(0);
  int frames = 0;
  while (!track->IsDone() && frames < 100000) {
    Engine::Frame(1.0 / 60.0);
    ++frames;
  }
  ASSERT_TRUE(track->Clip());
  EXPECT_TRUE(SynthQueue::Contains("Suoni/Boss_Morte")) << "the sounds went first";
}

}  // namespace
}  // namespace vc
