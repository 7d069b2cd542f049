/*
 * Keeps the pending render jobs in one process-wide deque. Enqueue inserts a job and, the first
 * time, hooks Step into the engine's frame start; Step works on the front job and moves on once it
 * is finished and time remains. Step and FinishNow both end a job through Complete, which hands
 * its clip to the callback. There is no locking, so the calls have to come from one thread.
 */
#include "services/synth/SynthQueue.h"

#include "engine/Engine.h"
#include "services/synth/SynthJob.h"

#include <algorithm>
#include <chrono>
#include <deque>

namespace vc {

namespace {
struct Entry {
  std::unique_ptr<SynthJob> job;
  SynthQueue::Done done;
  bool first = false;
};
struct State {
  std::deque<Entry> jobs;
  double budget = 0.003;
  bool hooked = false;
};
State& S() {
  static State* s = new State;  // never destroyed: clips may be released during exit
  return *s;
}

// Removes the entry first: the callback may enqueue more work.
void Complete(std::deque<Entry>::iterator it) {
  // Moving the entry out keeps the job alive for the callback, since the erase ends the deque's
  // hold on it.
  Entry entry = std::move(*it);
  S().jobs.erase(it);
  if (entry.done) entry.done(entry.job->Clip());
}
}  // namespace

void SynthQueue::Enqueue(std::unique_ptr<SynthJob> job, Done done, bool first) {
  State& s = S();
  if (!job) return;
  if (!s.hooked) {
    s.hooked = true;
    Engine::FrameBeginHooks().AddPersistent([] { SynthQueue::Step(); });
  }
  auto at = s.jobs.end();
  // May push back a job that is half rendered; it keeps its progress and resumes when it reaches
  // the front again.
  if (first) at = std::find_if(s.jobs.begin(), s.jobs.end(), [](const Entry& e) { return !e.first; });
  s.jobs.insert(at, Entry{std::move(job), std::move(done), first});
}

bool SynthQueue::FinishNow(const std::string& name, AudioClipPtr* clip) {
  State& s = S();
  for (auto it = s.jobs.begin(); it != s.jobs.end(); ++it) {
    if (it->job->Name() != name) continue;
    it->job->RunToEnd();
    if (clip) *clip = it->job->Clip();
    Complete(it);
    return true;
  }
  return false;
}

void SynthQueue::Step() {
  using Clock = std::chrono::steady_clock;
  State& s = S();
  const auto start = Clock::now();
  double left = s.budget;
  // At least one slice a frame, however small the budget.
  bool first = true;
  while (!s.jobs.empty() && (first || left > 0)) {
    first = false;
    SynthJob& job = *s.jobs.front().job;
    // After Complete the `job` reference dangles, so each pass reads the front afresh.
    if (job.Step(std::max(left, 0.0))) Complete(s.jobs.begin());
    left = s.budget - std::chrono::duration<double>(Clock::now() - start).count();
  }
}

double SynthQueue::FrameBudget() { return S().budget; }
void SynthQueue::SetFrameBudget(double seconds) { S().budget = seconds > 0 ? seconds : 0; }
int SynthQueue::Count() { return static_cast<int>(S().jobs.size()); }

bool SynthQueue::Contains(const std::string& name) {
  for (auto& e : S().jobs)
    if (e.job->Name() == name) return true;
  return false;
}

void SynthQueue::Clear() { S().jobs.clear(); }

}  // namespace vc
