/*
 * Keeps the two plugged-in functions in one static slot and forwards a Play call only when there
 * is a clip and the player is available.
 */
#include "framework/RiproduttoreSuoni.h"

#include "engine/Random.h"

namespace vc {
namespace {
struct Collegamento {
  RiproduttoreSuoni::Esiste esiste;
  RiproduttoreSuoni::Suona suona;
};
Collegamento& C() {
  static Collegamento c;
  return c;
}
}  // namespace

void RiproduttoreSuoni::Imposta(Esiste esiste, Suona suona) { C() = {std::move(esiste), std::move(suona)}; }
void RiproduttoreSuoni::Rimuovi() { C() = {}; }

// Without an esiste function, a plugged-in suona alone counts as available.
bool RiproduttoreSuoni::IsDisponibile() { return C().suona && (!C().esiste || C().esiste()); }

void RiproduttoreSuoni::Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume) {
  if (!clip || !IsDisponibile()) return;
  C().suona(clip, pitch, randomPitch, volume);
}

void RiproduttoreSuoni::Play(std::span<const AudioClipPtr> clips, float pitch, float randomPitch, float volume) {
  if (clips.empty() || !IsDisponibile()) return;
  // The drawn entry may be null; the single-clip overload then skips it.
  Play(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))], pitch, randomPitch, volume);
}

}  // namespace vc
