// AudioClips: clips by name, loaded asynchronously. Whoever makes clips (the
// synthesiser of music and sound descriptions) registers loaders, either for
// one exact name or for a name prefix ("Musiche/"). LoadAsync returns a
// request at once; the loader runs at the start of the next frame, when
// Audio::Update pumps the queue (or when the request is first looked at in a later frame),
// and then the callback runs with the clip, or with null when no loader
// knows the name or the loader returned none. Loaded clips are cached weakly:
// a second load of a clip still in use is the same clip, an unused clip is freed.
#pragma once

#include "engine/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vc {

class AudioClipRequest {
 public:
  // Completes the request first when a frame has passed since it was made.
  bool IsDone();
  const AudioClipPtr& Clip();  // null until done, or when nothing was found
  const std::string& Name() const { return name_; }

 private:
  friend class AudioClips;
  std::string name_;
  std::function<void(AudioClipPtr)> callback_;
  AudioClipPtr clip_;
  int64_t frame_ = 0;  // frame it was made in
  bool done_ = false;
};

class AudioClips {
 public:
  using Loader = std::function<AudioClipPtr(const std::string& name)>;
  using Callback = std::function<void(AudioClipPtr)>;

  static void Register(std::string name, Loader loader);
  static void RegisterPrefix(std::string prefix, Loader loader);  // longest prefix wins
  // A ready clip under its own name (kept alive by the registry).
  static void Add(AudioClipPtr clip);
  static bool Contains(const std::string& name);

  static std::shared_ptr<AudioClipRequest> LoadAsync(std::string name, Callback done = {});
  // Loads at once (tools and tests).
  static AudioClipPtr Load(const std::string& name);

  // Completes every request made in an earlier frame.
  static void Update();
  static int PendingCount();
  // Forgets loaders, clips and pending requests.
  static void Clear();

 private:
  friend class AudioClipRequest;
  static void Complete(AudioClipRequest& request);
};

}  // namespace vc
