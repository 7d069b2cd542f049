#include "engine/AudioClips.h"

#include "engine/Audio.h"
#include "engine/Time.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace vc {

namespace {
struct LoaderEntry {
  AudioClips::Loader now;          // Load, and LoadAsync when there is no asynchronous loader
  AudioClips::AsyncLoader later;   // LoadAsync
};
struct Registry {
  std::unordered_map<std::string, LoaderEntry> exact;
  std::map<std::string, LoaderEntry> prefixes;
  std::unordered_map<std::string, AudioClipPtr> kept;                 // added clips
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache;
  std::deque<std::shared_ptr<AudioClipRequest>> pending;
  // Names on their way from an asynchronous loader, with the requests waiting for them.
  std::unordered_map<std::string, std::vector<std::shared_ptr<AudioClipRequest>>> inFlight;
  uint64_t generation = 1;  // bumped by Clear: deliveries of an older generation are dropped
};
// Never destroyed (clips released at exit still find it).
Registry& R() {
  static Registry* r = new Registry;
  return *r;
}

AudioClipPtr Ready(const std::string& name) {
  Registry& r = R();
  if (auto it = r.kept.find(name); it != r.kept.end()) return it->second;
  if (auto it = r.cache.find(name); it != r.cache.end()) return it->second.lock();
  return nullptr;
}

const LoaderEntry* FindLoader(const std::string& name) {
  Registry& r = R();
  if (auto it = r.exact.find(name); it != r.exact.end()) return &it->second;
  const LoaderEntry* loader = nullptr;
  size_t best = 0;
  for (auto& [prefix, l] : r.prefixes) {
    if (prefix.size() >= best && name.compare(0, prefix.size(), prefix) == 0) {
      best = prefix.size();
      loader = &l;
    }
  }
  return loader;
}

AudioClipPtr Resolve(const std::string& name) {
  if (AudioClipPtr clip = Ready(name)) return clip;
  const LoaderEntry* loader = FindLoader(name);
  if (!loader || !loader->now) return nullptr;
  // Copy: the loader may register more loaders while it runs.
  AudioClips::Loader run = loader->now;
  AudioClipPtr clip = run(name);
  if (clip) R().cache[name] = clip;
  return clip;
}
}  // namespace

bool AudioClipRequest::IsDone() {
  if (!done_ && Time::FrameCount() > frame_) AudioClips::Complete(shared_from_this());
  return done_;
}

const AudioClipPtr& AudioClipRequest::Clip() {
  IsDone();
  return clip_;
}

void AudioClips::Register(std::string name, Loader loader) {
  R().exact[std::move(name)] = LoaderEntry{std::move(loader), {}};
}

void AudioClips::RegisterPrefix(std::string prefix, Loader loader) {
  R().prefixes[std::move(prefix)] = LoaderEntry{std::move(loader), {}};
}

void AudioClips::RegisterAsync(std::string name, AsyncLoader loader, Loader immediate) {
  R().exact[std::move(name)] = LoaderEntry{std::move(immediate), std::move(loader)};
}

void AudioClips::RegisterPrefixAsync(std::string prefix, AsyncLoader loader, Loader immediate) {
  R().prefixes[std::move(prefix)] = LoaderEntry{std::move(immediate), std::move(loader)};
}

void AudioClips::Add(AudioClipPtr clip) {
  if (!clip) return;
  std::string name = clip->Name();
  R().kept[name] = std::move(clip);
}

bool AudioClips::Contains(const std::string& name) {
  Registry& r = R();
  if (r.kept.count(name) || r.exact.count(name)) return true;
  for (auto& [prefix, l] : r.prefixes)
    if (name.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

std::shared_ptr<AudioClipRequest> AudioClips::LoadAsync(std::string name, Callback done) {
  Audio::Backend();  // makes sure the frame loop pumps the queue
  auto request = std::make_shared<AudioClipRequest>();
  request->name_ = std::move(name);
  request->callback_ = std::move(done);
  request->frame_ = Time::FrameCount();
  R().pending.push_back(request);
  return request;
}

AudioClipPtr AudioClips::Load(const std::string& name) { return Resolve(name); }

namespace {
void Finish(AudioClipPtr clip, AudioClips::Callback& callback) {
  // Move the callback out first: it may start another load, or drop the last
  // reference to this request.
  AudioClips::Callback run = std::move(callback);
  callback = nullptr;
  if (run) run(std::move(clip));
}
}  // namespace

void AudioClips::Complete(const std::shared_ptr<AudioClipRequest>& handle) {
  AudioClipRequest& request = *handle;
  if (request.done_ || request.waiting_) return;
  Registry& r = R();
  const std::string& name = request.name_;
  if (!Ready(name)) {
    const LoaderEntry* loader = FindLoader(name);
    if (loader && loader->later) {
      request.waiting_ = true;
      // The in-flight list keeps the request alive until the delivery.
      auto [it, first] = r.inFlight.try_emplace(name);
      it->second.push_back(handle);
      if (!first) return;
      AsyncLoader start = loader->later;  // a copy: the loader may register loaders
      uint64_t generation = r.generation;
      std::string key = name;
      start(key, [key, generation](AudioClipPtr clip) { Deliver(key, generation, std::move(clip)); });
      return;
    }
  }
  request.clip_ = Resolve(name);
  request.done_ = true;
  Finish(request.clip_, request.callback_);
}

void AudioClips::Deliver(const std::string& name, uint64_t generation, AudioClipPtr clip) {
  Registry& r = R();
  if (generation != r.generation) return;
  auto it = r.inFlight.find(name);
  if (it == r.inFlight.end()) return;
  std::vector<std::shared_ptr<AudioClipRequest>> waiting = std::move(it->second);
  r.inFlight.erase(it);
  if (clip) r.cache[name] = clip;
  // Everyone gets the clip before any callback runs (a callback may drop it).
  for (auto& request : waiting) {
    request->clip_ = clip;
    request->waiting_ = false;
    request->done_ = true;
  }
  for (auto& request : waiting) Finish(clip, request->callback_);
}

void AudioClips::Update() {
  Registry& r = R();
  int64_t frame = Time::FrameCount();
  // Requests made by callbacks during this pass stay for a later frame.
  size_t n = r.pending.size();
  for (size_t i = 0; i < n && !r.pending.empty(); ++i) {
    std::shared_ptr<AudioClipRequest> request = r.pending.front();
    r.pending.pop_front();
    if (request->done_ || request->waiting_) continue;
    if (request->frame_ >= frame) {
      r.pending.push_back(std::move(request));
      continue;
    }
    Complete(request);
  }
}

int AudioClips::PendingCount() {
  Registry& r = R();
  int n = 0;
  for (auto& request : r.pending)
    if (!request->done_ && !request->waiting_) ++n;
  for (auto& [name, waiting] : r.inFlight) n += static_cast<int>(waiting.size());
  return n;
}

void AudioClips::Clear() {
  Registry& r = R();
  r.exact.clear();
  r.prefixes.clear();
  r.kept.clear();
  r.cache.clear();
  r.pending.clear();
  r.inFlight.clear();
  ++r.generation;
}

}  // namespace vc
