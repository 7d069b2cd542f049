// Time to generate one block of ladder: the arcade length (100 ordinary
// slots) with a dense mix of every kind, and a long block of 1,000.
#include "ladder/GeneratoreLivelli.h"

#include "engine/Random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

vc::DescrizioneBlocco MixDenso(int lunghezza) {
  vc::DescrizioneBlocco d;
  d.lunghezzaDesiderata = lunghezza;
  d.densita = 1.0f;
  for (const auto& q : vc::DescrizioneBlocco::Quote()) {
    const bool lungo = q.tipo == vc::TipoPiolo::Salterino || q.tipo == vc::TipoPiolo::Teletrasporto ||
                       q.tipo == vc::TipoPiolo::Razzo;
    d.*q.percentuale = lungo ? 2.0f : 6.0f;  // 60% of the slots asked for special rungs
  }
  d.CalcolaNumeroPioli();
  return d;
}

void GeneraBlocco(benchmark::State& state) {
  const vc::DescrizioneBlocco d = MixDenso(static_cast<int>(state.range(0)));
  vc::GeneratoreLivelli generatore;
  std::vector<vc::DatiPiolo> mappa;
  vc::Random::Seed(1234);
  for (auto _ : state) {
    const vc::BloccoLivello blocco = generatore.GeneraBloccoLivello(d, 0, mappa);
    benchmark::DoNotOptimize(blocco);
    benchmark::DoNotOptimize(mappa.data());
  }
  state.counters["slots"] = static_cast<double>(mappa.size());
}
BENCHMARK(GeneraBlocco)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
