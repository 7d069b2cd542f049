#include "services/MusicManager.h"

namespace vc {

// Filled by the music and sound work.
void MusicManager::CambiaTraccia(const std::string&, float, float, bool, std::function<void()>) {}
void MusicManager::Pausa(float, std::function<void()>) {}
void MusicManager::Riprendi(float, std::function<void()>) {}
void MusicManager::ImpostaVolumeMassimo(float volume, float, std::function<void()>) { volumeMassimo = volume; }

}  // namespace vc
