// verticora --generate-block FILE [--start P] [--seed N]
// Reads a block description (the DescrizioneBlocco record's JSON; "-" reads
// standard input), generates one block at slot P (default 0) and prints
// {"blocco": ..., "mappa": [...]} on standard output. Without --seed the
// blocks differ from run to run. Bad usage or a bad description: a message on
// standard error and exit status 2.
#include "app/Commands.h"

#include "engine/Json.h"
#include "engine/Random.h"
#include "ladder/GeneratoreLivelli.h"
#include "ladder/LetturaDescrizioneBlocco.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace vc {

namespace {

constexpr const char* kUso = "usage: verticora --generate-block FILE [--start P] [--seed N]";

// Bad usage also prints the usage line; bad input only says what is wrong.
int Errore(const std::string& messaggio, bool mostraUso = true) {
  std::cerr << "verticora --generate-block: " << messaggio << "\n";
  if (mostraUso) std::cerr << kUso << "\n";
  return 2;
}

template <typename T>
std::optional<T> NumeroIntero(const std::string& testo, T minimo) {
  T valore{};
  const char* fine = testo.data() + testo.size();
  auto [ptr, ec] = std::from_chars(testo.data(), fine, valore);
  if (ec != std::errc() || ptr != fine || valore < minimo) return std::nullopt;
  return valore;
}

bool LeggiTesto(const std::string& percorso, std::string& testo) {
  if (percorso == "-") {
    testo.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return !std::cin.bad();
  }
  std::error_code ec;
  if (std::filesystem::is_directory(percorso, ec)) return false;
  std::ifstream file(percorso, std::ios::binary);
  if (!file) return false;
  std::ostringstream contenuto;
  contenuto << file.rdbuf();
  testo = contenuto.str();
  return !file.bad();
}

}  // namespace

int RunGenerateBlock(const Args& args) {
  std::optional<std::string> percorso;
  int inizio = 0;
  std::optional<uint32_t> seme;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool haValore = i + 1 < args.size();
    if (a == "--generate-block") {
      continue;  // main() hands over the whole command line, the command's own flag included
    } else if (a == "--start") {
      if (!haValore) return Errore("--start needs a slot number");
      auto p = NumeroIntero<int>(args[++i], 0);
      if (!p) return Errore("--start must be a whole number of at least 0, got \"" + args[i] + "\"");
      inizio = *p;
    } else if (a == "--seed") {
      if (!haValore) return Errore("--seed needs a number");
      auto s = NumeroIntero<uint32_t>(args[++i], 0);
      if (!s) return Errore("--seed must be a whole number from 0 to 4294967295, got \"" + args[i] + "\"");
      seme = *s;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return Errore("unknown option \"" + a + "\"");
    } else if (percorso) {
      return Errore("only one description file, got \"" + *percorso + "\" and \"" + a + "\"");
    } else {
      percorso = a;
    }
  }
  if (!percorso) return Errore("no description file given");

  std::string testo;
  if (!LeggiTesto(*percorso, testo)) return Errore("cannot read \"" + *percorso + "\"", false);
  Json json;
  try {
    json = Json::parse(testo);
  } catch (const nlohmann::json::exception& e) {
    return Errore("\"" + *percorso + "\" is not valid JSON: " + e.what(), false);
  }
  std::string errore;
  const std::optional<DescrizioneBlocco> descrizione = LeggiDescrizioneBloccoVerificata(json, inizio, errore);
  if (!descrizione) return Errore(*percorso + ": " + errore, false);

  Random::Seed(seme ? *seme : std::random_device{}());
  GeneratoreLivelli generatore;
  std::vector<DatiPiolo> mappa;
  const BloccoLivello blocco = generatore.GeneraLivelloCasuale(*descrizione, inizio, mappa);
  std::cout << DumpJson(JsonBloccoGenerato(blocco, mappa)) << "\n";
  std::cout.flush();
  return std::cout.good() ? 0 : 2;
}

}  // namespace vc
