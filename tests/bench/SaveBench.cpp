// The cost of one save of a full record (30 levels, 18 skins): what the frame
// pays with the background writer (serialise, queue), and the durable write
// itself (temporary file, fsync, rename, folder fsync, last good copy), which
// the worker thread pays off the frame.
#include "core/SalvataggioVerticora.h"
#include "engine/DurableWriter.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "shell/SaveManager.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace vc {
namespace {

class CartellaTemporanea {
 public:
  CartellaTemporanea() {
    Debug::SetConsoleEnabled(false);
    char pattern[] = "/tmp/vc-bench-save-XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    FileSystem::SetDataPath(dir_);
    SaveManager::ReimpostaPerTest();
    SaveManager::Inizializza();
  }
  ~CartellaTemporanea() {
    DurableWriter::SetBackground(false);
    SaveManager::ReimpostaPerTest();
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string dir_;
};

SalvataggioVerticora RecordPieno() {
  SalvataggioVerticora s;
  s.isVergine = false;
  s.Normalizza(30, {});
  for (ProgressoLivello& p : s.listaProgressoLivelli) {
    p.stelline = 3;
    p.numeroMorti = 12;
  }
  s.tempoDiGioco = 12345.678f;
  return s;
}

// One Salva as the frame sees it: the record to text, the write queued.
void BM_SalvaSulFrame(benchmark::State& state) {
  CartellaTemporanea cartella;
  DurableWriter::SetBackground(true);
  SalvataggioVerticora s = RecordPieno();
  for (auto _ : state) {
    ++s.pioliScalati;
    benchmark::DoNotOptimize(SaveManager::Salva("saveData", s, false, false));
  }
  DurableWriter::Flush();
}
BENCHMARK(BM_SalvaSulFrame)->Unit(benchmark::kMicrosecond);

// The same save written durably in the call (what the worker thread does).
void BM_SalvaDurevole(benchmark::State& state) {
  CartellaTemporanea cartella;
  SalvataggioVerticora s = RecordPieno();
  for (auto _ : state) {
    ++s.pioliScalati;
    benchmark::DoNotOptimize(SaveManager::Salva("saveData", s, false, false));
  }
}
BENCHMARK(BM_SalvaDurevole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vc
