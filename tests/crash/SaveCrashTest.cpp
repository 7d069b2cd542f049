// Crash test of the save: a child process saves the record in a loop while
// this process kills it with SIGKILL at random moments. After every kill the
// save that loads must be whole and be the last save the child saw land or
// the one it was writing then.
//
//   save_crash_test [KILLS] [FOLDER]    (default 1000 kills, a temporary folder)
//
// The child saves exactly as the game does (the save store over the durable
// background writer) and reports each save once Flush says it has landed.
#include "core/SalvataggioVerticora.h"
#include "engine/DurableWriter.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "shell/SaveManager.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace vc;

int32_t Carica(OrigineCaricamento* origine) {
  SaveManager::ReimpostaPerTest();
  auto r = SaveManager::Carica<SalvataggioVerticora>("saveData", false, false);
  if (origine) *origine = r.origine;
  return r.valore ? r.valore->diamanti : -1;
}

[[noreturn]] void Figlio(int pipeScrittura) {
  DurableWriter::SetBackground(true);
  SalvataggioVerticora s;
  s.isVergine = false;
  s.Normalizza(30, {});
  s.diamanti = std::max(Carica(nullptr), 0);
  for (;;) {
    ++s.diamanti;
    s.pioliScalati = s.diamanti * 7;  // a second field, so a torn mix of two saves would show
    SaveManager::Salva("saveData", s, false, false);
    DurableWriter::Flush();
    const int32_t n = s.diamanti;
    if (::write(pipeScrittura, &n, sizeof n) != sizeof n) std::_Exit(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int uccisioni = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::string cartella = argc > 2 ? argv[2] : "";
  if (cartella.empty()) {
    char pattern[] = "/tmp/vc-crash-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    cartella = pattern;
  }
  Debug::SetConsoleEnabled(false);
  FileSystem::SetDataPath(cartella);
  std::mt19937 caso(12345);
  std::uniform_int_distribution<int> attesaUs(0, 30000);

  int32_t ultimoCaricato = 0;
  int salvataggiVisti = 0, daCopia = 0, nelMezzo = 0;
  const auto inizio = std::chrono::steady_clock::now();
  for (int giro = 0; giro < uccisioni; ++giro) {
    int canale[2];
    if (::pipe(canale) != 0) return 2;
    const pid_t figlio = ::fork();
    if (figlio < 0) return 2;
    if (figlio == 0) {
      ::close(canale[0]);
      Figlio(canale[1]);
    }
    ::close(canale[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(attesaUs(caso)));
    ::kill(figlio, SIGKILL);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    int32_t ultimoVisto = ultimoCaricato, n = 0;
    while (::read(canale[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
      ultimoVisto = n;
      ++salvataggiVisti;
    }
    ::close(canale[0]);

    OrigineCaricamento origine{};
    SaveManager::ReimpostaPerTest();
    auto r = SaveManager::Carica<SalvataggioVerticora>("saveData", false, false);
    origine = r.origine;
    const int32_t caricato = r.valore ? r.valore->diamanti : 0;
    const bool intero = !r.valore || r.valore->pioliScalati == caricato * 7;
    const bool recente = caricato == ultimoVisto || caricato == ultimoVisto + 1;
    if (origine == OrigineCaricamento::Illeggibile || !intero || !recente ||
        (!r.valore && ultimoVisto > 0)) {
      std::fprintf(stderr, "save crash test: kill %d: loaded %d (origin %d, whole %d), last landed %d\n", giro + 1,
                   caricato, static_cast<int>(origine), intero, ultimoVisto);
      return 1;
    }
    if (origine == OrigineCaricamento::CopiaDiRiserva) ++daCopia;
    if (caricato == ultimoVisto + 1) ++nelMezzo;
    ultimoCaricato = caricato;
  }
  const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  std::printf("save crash test: %d SIGKILLs, %d saves landed, every load whole and recent "
              "(%d the save in flight, %d from the last good copy), %.1f s\n",
              uccisioni, salvataggiVisti, nelMezzo, daCopia, secondi);
  if (argc <= 2) std::filesystem::remove_all(cartella);
  return 0;
}
