/*
 * Turns a list of frames into GIF data while the frame loop keeps running, either on one worker
 * thread per job or in time-limited slices. Start queues a job, and Update, hooked to the
 * beginning of each frame, advances or collects the queue and hands results to the callbacks. The
 * queue and settings are shared without a lock, so these calls belong on one thread; a worker
 * touches only its own job.
 */
#include "render/ClipEncoder.h"

#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace vc {

struct ClipEncoder::Job {
  int width = 0, height = 0, delay = 0, quality = 65;
  std::shared_ptr<const Frames> frames;
  Done done;
  bool cancelled = false;
  // Slices.
  GifWriter writer;
  bool begun = false;
  size_t next = 0;
  // Thread: the worker writes `result` then sets `finished`.
  std::thread worker;
  std::atomic<bool> finished{false};
  std::string result;
};

namespace {
struct EncoderState {
  bool threads = false;
  double budgetMs = 4;
  std::vector<std::shared_ptr<ClipEncoder::Job>> jobs;
};
EncoderState& S() {
  static EncoderState* state = [] {
    auto* s = new EncoderState;  // never destroyed: a worker may still run at exit
    Engine::FrameBeginHooks().AddPersistent([] { ClipEncoder::Update(); });
    return s;
  }();
  return *state;
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// One slice of a job: true when it has finished (its result set).
bool Slice(ClipEncoder::Job& job, double deadline) {
  if (!job.begun) {
    job.begun = true;
    // A failed Begin ends the job with an empty result, and its callback still runs.
    if (!job.writer.Begin(job.width, job.height, *job.frames, job.delay, job.quality)) return true;
    if (NowMs() >= deadline) return false;
  }
  while (job.next < job.frames->size()) {
    job.writer.AddFrame((*job.frames)[job.next++]);
    // Checked only after a whole frame is added, so one slow frame can overrun the budget, but
    // every slice makes progress.
    if (NowMs() >= deadline) return false;
  }
  job.result = job.writer.Finish();
  return true;
}
}  // namespace

void ClipEncoder::SetBackground(bool threads) { S().threads = threads; }
bool ClipEncoder::IsBackground() { return S().threads; }
void ClipEncoder::SetSliceBudget(double ms) { S().budgetMs = std::clamp(ms, 0.1, 100.0); }

std::shared_ptr<ClipEncoder::Job> ClipEncoder::Start(int width, int height, std::shared_ptr<const Frames> frames,
                                                     int delay, int quality, Done done) {
  EncoderState& s = S();
  auto job = std::make_shared<Job>();
  job->width = width;
  job->height = height;
  job->delay = delay;
  job->quality = quality;
  job->frames = frames ? std::move(frames) : std::make_shared<const Frames>();
  job->done = std::move(done);
  if (s.threads) {
    Job* j = job.get();  // the job outlives its thread: Update joins before letting it go
    job->worker = std::thread([j] {
      j->result = GifWriter::Encode(j->width, j->height, *j->frames, j->delay, j->quality);
      // Release pairs with the acquire load in Update, making the written result visible there.
      j->finished.store(true, std::memory_order_release);
    });
  }
  s.jobs.push_back(job);
  return job;
}

void ClipEncoder::Cancel(const std::shared_ptr<Job>& job) {
  if (job) {
    // A running worker is not interrupted: its job stays queued until it finishes and Update joins
    // it.
    job->cancelled = true;
    job->done = nullptr;
  }
}

int ClipEncoder::Running() {
  int n = 0;
  for (auto& j : S().jobs)
    if (!j->cancelled) ++n;
  return n;
}

void ClipEncoder::Update() {
  EncoderState& s = S();
  if (s.jobs.empty()) return;
  const double deadline = NowMs() + s.budgetMs;
  std::vector<std::shared_ptr<Job>> finished;
  // Callbacks wait until this pass ends, because one that calls Start would grow the vector being
  // erased from.
  std::erase_if(s.jobs, [&](const std::shared_ptr<Job>& job) {
    bool over;
    if (job->worker.joinable()) {
      over = job->finished.load(std::memory_order_acquire);
      if (over) job->worker.join();
    } else if (job->cancelled) {
      over = true;
    } else {
      // All sliced jobs share one deadline: with 4 ms, a first job taking 6 ms leaves the others
      // waiting for a later Update.
      over = NowMs() < deadline && Slice(*job, deadline);
    }
    if (over) finished.push_back(job);
    return over;
  });
  for (auto& job : finished) {
    Done done = std::move(job->done);
    job->done = nullptr;
    if (done && !job->cancelled) done(std::move(job->result));
  }
}

void ClipEncoder::ResetForTests() {
  EncoderState& s = S();
  for (auto& job : s.jobs)
    if (job->worker.joinable()) job->worker.join();
  s.jobs.clear();
  s.threads = false;
  s.budgetMs = 4;
}

}  // namespace vc
