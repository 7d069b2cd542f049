#include "services/synth/SynthQueue.h"

#include "engine/Engine.h"
#include "services/synth/SynthJob.h"

#include <algorithm>
#include <chrono>
#include <deque>

namespace vc {

namespace {
struct Entry {
  std::string name;
  std::unique_ptr<SynthJob> job;  // null until made
  SynthQueue::Maker make;
  SynthQueue::Done done;
  bool first = false;
  // The job, made now if it was not yet; null when its maker gave none.
  SynthJob* Job() {
    if (!job && make) {
      job = make();
      make = nullptr;
    }
    return job.get();
  }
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
  Entry entry = std::move(*it);
  S().jobs.erase(it);
  if (entry.done) entry.done(entry.job ? entry.job->Clip() : AudioClipPtr());
}
}  // namespace

namespace {
void Insert(Entry entry) {
  State& s = S();
  if (!s.hooked) {
    s.hooked = true;
    Engine::FrameBeginHooks().AddPersistent([] { SynthQueue::Step(); });
  }
  auto at = s.jobs.end();
  if (entry.first) at = std::find_if(s.jobs.begin(), s.jobs.end(), [](const Entry& e) { return !e.first; });
  s.jobs.insert(at, std::move(entry));
}
}  // namespace

void SynthQueue::Enqueue(std::unique_ptr<SynthJob> job, Done done, bool first) {
  if (!job) return;
  std::string name = job->Name();
  Insert(Entry{std::move(name), std::move(job), nullptr, std::move(done), first});
}

void SynthQueue::EnqueueMaker(std::string name, Maker make, Done done, bool first) {
  if (!make) return;
  Insert(Entry{std::move(name), nullptr, std::move(make), std::move(done), first});
}

bool SynthQueue::FinishNow(const std::string& name, AudioClipPtr* clip) {
  State& s = S();
  for (auto it = s.jobs.begin(); it != s.jobs.end(); ++it) {
    if (it->name != name) continue;
    SynthJob* job = it->Job();
    if (job) job->RunToEnd();
    if (clip) *clip = job ? job->Clip() : AudioClipPtr();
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
    SynthJob* job = s.jobs.front().Job();  // making it is part of this frame's share
    if (!job || job->Step(std::max(left, 0.0))) Complete(s.jobs.begin());
    left = s.budget - std::chrono::duration<double>(Clock::now() - start).count();
  }
}

double SynthQueue::FrameBudget() { return S().budget; }
void SynthQueue::SetFrameBudget(double seconds) { S().budget = seconds > 0 ? seconds : 0; }
int SynthQueue::Count() { return static_cast<int>(S().jobs.size()); }

bool SynthQueue::Contains(const std::string& name) {
  for (auto& e : S().jobs)
    if (e.name == name) return true;
  return false;
}

void SynthQueue::Clear() { S().jobs.clear(); }

}  // namespace vc
