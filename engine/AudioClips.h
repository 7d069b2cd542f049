// AudioClips: clips by name, loaded asynchronously. Whoever makes clips (the
// synthesiser of music and sound descriptions) registers loaders, either for
// one exact name or for a name prefix ("Musiche/"). LoadAsync returns a
// request at once; the loader runs at the start of the next frame, when
// Audio::Update pumps the queue (or when the request is first looked at in a later frame),
// and then the callback runs with the clip, or with null when no loader
// knows the name or the loader returned none. Loaded clips are cached weakly:
// a second load of a clip still in use is the same clip, an unused clip is freed.
//
// An asynchronous loader only starts the work and hands the clip back later
// through `deliver`, on the main thread (a clip rendered across frames). The
// request stays not done until then; requests for a name already on its way
// wait for the same delivery instead of starting the work again. Such a
// loader may come with an immediate one for Load (tools, tests, a scene that
// needs the clip at once).
#pragma once

#include "engine/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vc {

class AudioClipRequest : public std::enable_shared_from_this<AudioClipRequest> {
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
  bool waiting_ = false;  // handed to an asynchronous load
};

class AudioClips {
 public:
  using Loader = std::function<AudioClipPtr(const std::string& name)>;
  using Callback = std::function<void(AudioClipPtr)>;
  // Starts loading `name`; calls `deliver` once, on the main thread, now or in a later frame.
  using AsyncLoader = std::function<void(const std::string& name, Callback deliver)>;

  static void Register(std::string name, Loader loader);
  static void RegisterPrefix(std::string prefix, Loader loader);  // longest prefix wins
  // `immediate` serves Load; without it Load finds nothing under these names.
  static void RegisterAsync(std::string name, AsyncLoader loader, Loader immediate = {});
  static void RegisterPrefixAsync(std::string prefix, AsyncLoader loader, Loader immediate = {});
  // A ready clip under its own name (kept alive by the registry).
  static void Add(AudioClipPtr clip);
  static bool Contains(const std::string& name);

  static std::shared_ptr<AudioClipRequest> LoadAsync(std::string name, Callback done = {});
  // Loads at once (tools and tests).
  static AudioClipPtr Load(const std::string& name);

  // Completes every request made in an earlier frame (or starts its asynchronous load).
  static void Update();
  static int PendingCount();  // requests not done yet, those waiting for a delivery included
  // Forgets loaders, clips and pending requests.
  static void Clear();

 private:
  friend class AudioClipRequest;
  static void Complete(const std::shared_ptr<AudioClipRequest>& request);
  static void Deliver(const std::string& name, uint64_t generation, AudioClipPtr clip);
};

}  // namespace vc
