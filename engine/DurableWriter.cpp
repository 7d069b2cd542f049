#include "engine/DurableWriter.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vc {

namespace {

struct Job {
  std::string path;
  std::string text;
  FileSystem::GoodCheck keepOldWhenGood;
};

struct Worker {
  std::mutex mutex;
  std::condition_variable wake;  // a job was queued, or stop
  std::condition_variable idle;  // the queue emptied and no job runs
  std::deque<Job> queue;
  std::vector<std::string> failures;
  std::thread thread;
  bool running = false;  // a job is being written
  bool stop = false;
  bool background = false;
  bool hooked = false;
  uint64_t completed = 0;

  ~Worker() {
    // The end of the process still lands what was asked for.
    Stop();
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    stop = false;
  }

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || !queue.empty(); });
      if (queue.empty()) break;  // stop, and nothing left
      Job job = std::move(queue.front());
      queue.pop_front();
      running = true;
      lock.unlock();
      std::string error;
      const bool ok = FileSystem::ReplaceFile(job.path, job.text, job.keepOldWhenGood, error);
      lock.lock();
      running = false;
      ++completed;
      if (!ok) failures.push_back("FileSystem: cannot write " + job.path + ": " + error);
      if (queue.empty()) idle.notify_all();
    }
    idle.notify_all();
  }
};

Worker& W() {
  static Worker w;
  return w;
}

// Failures found by the worker reach the log from the main thread only.
void LogFailures() {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(W().mutex);
    failures.swap(W().failures);
  }
  for (const std::string& f : failures) Debug::LogError(f);
  if (!failures.empty()) FileSystem::Flush();
}

}  // namespace

void DurableWriter::Write(std::string path, std::string text, FileSystem::GoodCheck keepOldWhenGood) {
  Worker& w = W();
  if (!w.background) {
    std::string error;
    const bool ok = FileSystem::ReplaceFile(path, text, keepOldWhenGood, error);
    {
      std::lock_guard lock(w.mutex);
      ++w.completed;
    }
    if (!ok) Debug::LogError("FileSystem: cannot write " + path + ": " + error);
    FileSystem::Flush();
    return;
  }
  LogFailures();
  if (!w.hooked) {
    w.hooked = true;
    Engine::FrameBeginHooks().AddPersistent([] { LogFailures(); });
  }
  {
    std::lock_guard lock(w.mutex);
    // A write still waiting for the same file is outdated by this one: its
    // place in the order is kept, its text is not.
    bool replaced = false;
    for (Job& queued : w.queue)
      if (queued.path == path) {
        queued.text = std::move(text);
        queued.keepOldWhenGood = std::move(keepOldWhenGood);
        replaced = true;
        ++w.completed;  // the outdated write counts as landed: it never will
        break;
      }
    if (!replaced) w.queue.push_back({std::move(path), std::move(text), std::move(keepOldWhenGood)});
    if (!w.thread.joinable()) w.thread = std::thread([&w] { w.Loop(); });
  }
  w.wake.notify_one();
}

void DurableWriter::SetBackground(bool background) {
  Worker& w = W();
  if (w.background == background) return;
  if (!background) {
    Flush();
    w.Stop();
  }
  w.background = background;
}

bool DurableWriter::Background() { return W().background; }

void DurableWriter::Flush() {
  Worker& w = W();
  {
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.queue.empty() && !w.running; });
  }
  LogFailures();
}

uint64_t DurableWriter::Completed() {
  std::lock_guard lock(W().mutex);
  return W().completed;
}

}  // namespace vc
