#include "engine/AudioClips.h"

#include "engine/Audio.h"
#include "engine/Time.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace vc {

namespace {
struct Registry {
  std::unordered_map<std::string, AudioClips::Loader> exact;
  std::map<std::string, AudioClips::Loader> prefixes;
  std::unordered_map<std::string, AudioClipPtr> kept;                 // added clips
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache;
  std::deque<std::shared_ptr<AudioClipRequest>> pending;
};
// Never destroyed (clips released at exit still find it).
Registry& R() {
  static Registry* r = new Registry;
  return *r;
}

AudioClipPtr Resolve(const std::string& name) {
  Registry& r = R();
  if (auto it = r.kept.find(name); it != r.kept.end()) return it->second;
  if (auto it = r.cache.find(name); it != r.cache.end()) {
    if (AudioClipPtr clip = it->second.lock()) return clip;
  }
  const AudioClips::Loader* loader = nullptr;
  if (auto it = r.exact.find(name); it != r.exact.end()) {
    loader = &it->second;
  } else {
    size_t best = 0;
    for (auto& [prefix, l] : r.prefixes) {
      if (prefix.size() >= best && name.compare(0, prefix.size(), prefix) == 0) {
        best = prefix.size();
        loader = &l;
      }
    }
  }
  if (!loader || !*loader) return nullptr;
  // Copy: the loader may register more loaders while it runs.
  AudioClips::Loader run = *loader;
  AudioClipPtr clip = run(name);
  if (clip) r.cache[name] = clip;
  return clip;
}
}  // namespace

bool AudioClipRequest::IsDone() {
  if (!done_ && Time::FrameCount() > frame_) AudioClips::Complete(*this);
  return done_;
}

const AudioClipPtr& AudioClipRequest::Clip() {
  IsDone();
  return clip_;
}

void AudioClips::Register(std::string name, Loader loader) { R().exact[std::move(name)] = std::move(loader); }

void AudioClips::RegisterPrefix(std::string prefix, Loader loader) {
  R().prefixes[std::move(prefix)] = std::move(loader);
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

void AudioClips::Complete(AudioClipRequest& request) {
  if (request.done_) return;
  request.clip_ = Resolve(request.name_);
  request.done_ = true;
  // Move the callback out first: it may start another load, or drop the last
  // reference to this request.
  Callback callback = std::move(request.callback_);
  request.callback_ = nullptr;
  AudioClipPtr clip = request.clip_;
  if (callback) callback(std::move(clip));
}

void AudioClips::Update() {
  Registry& r = R();
  int64_t frame = Time::FrameCount();
  // Requests made by callbacks during this pass stay for a later frame.
  size_t n = r.pending.size();
  for (size_t i = 0; i < n && !r.pending.empty(); ++i) {
    std::shared_ptr<AudioClipRequest> request = r.pending.front();
    r.pending.pop_front();
    if (request->done_) continue;
    if (request->frame_ >= frame) {
      r.pending.push_back(std::move(request));
      continue;
    }
    Complete(*request);
  }
}

int AudioClips::PendingCount() {
  int n = 0;
  for (auto& request : R().pending)
    if (!request->done_) ++n;
  return n;
}

void AudioClips::Clear() {
  Registry& r = R();
  r.exact.clear();
  r.prefixes.clear();
  r.kept.clear();
  r.cache.clear();
  r.pending.clear();
}

}  // namespace vc
