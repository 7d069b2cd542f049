#include "services/synth/SynthLibrary.h"

#include "engine/AudioClips.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/synth/SynthJob.h"
#include "services/synth/SynthQueue.h"

namespace vc {

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::vector<std::string> Listed(const char* prefix) { return Resources::List(prefix); }
}  // namespace

std::unique_ptr<SynthJob> SynthLibrary::MakeJob(const std::string& name) {
  if (StartsWith(name, kSounds)) {
    auto text = Resources::LoadText(name);
    if (!text) return nullptr;
    auto json = ParseJson(*text, "sound \"" + name + "\"");
    if (!json) return nullptr;
    // Converting the JSON can throw on a value of the wrong type; one bad description then costs a
    // warning and a null job.
    try {
      // A short musical loop among the sounds is written as music.
      if (json->is_object() && json->contains("tracks"))
        return std::make_unique<SynthJob>(name, SynthScore::FromMusic(json->get<MusicDescription>(), name));
      return std::make_unique<SynthJob>(name, SynthScore::FromSound(json->get<SoundDescription>(), name));
    } catch (const nlohmann::json::exception& e) {
      Debug::LogWarning("Synth: cannot read \"" + name + "\": " + e.what());
      return nullptr;
    }
  }
  if (StartsWith(name, kMusic)) {
    auto d = Resources::LoadRecord<MusicDescription>(name);
    if (!d) return nullptr;
    return std::make_unique<SynthJob>(name, SynthScore::FromMusic(*d, name));
  }
  Debug::LogWarning("Synth: no description folder for \"" + name + "\"");
  return nullptr;
}

AudioClipPtr SynthLibrary::RenderNow(const std::string& name) {
  AudioClipPtr clip;
  // By the time this returns, the queued job's own callback has served its request and registered
  // a sound, so the clip is only passed on here. A job that ended without a clip still counts as
  // finished and is not tried again.
  if (SynthQueue::FinishNow(name, &clip)) return clip;
  auto job = MakeJob(name);
  if (!job) return nullptr;
  job->RunToEnd();
  clip = job->Clip();
  if (clip && StartsWith(name, kSounds)) AudioClips::Add(clip);
  return clip;
}

void SynthLibrary::Install() {
  for (const char* prefix : {kSounds, kMusic}) {
    const bool keep = prefix == kSounds;
    AudioClips::RegisterPrefixAsync(
        prefix,
        [keep](const std::string& name, AudioClips::Callback deliver) {
          // Sounds are asked for in advance; a track when it is about to play: it goes first.
          // The job is made in its turn: reading the description and allocating its buffers is
          // work like the rest, spread over frames (the whole list of sounds asked for at once
          // used to weigh on one frame).
          SynthQueue::EnqueueMaker(
              name, [name] { return MakeJob(name); },
              [keep, deliver](AudioClipPtr clip) {
                if (keep && clip) AudioClips::Add(clip);
                deliver(std::move(clip));
              },
              !keep);
        },
        [](const std::string& name) { return RenderNow(name); });
  }
}

std::vector<std::string> SynthLibrary::Sounds() { return Listed(kSounds); }
std::vector<std::string> SynthLibrary::Tracks() { return Listed(kMusic); }

}  // namespace vc
