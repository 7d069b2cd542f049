// `--mode story|arcade|race` and `--level N|FILE` for the window and its
// screenshots: the stand-alone play scene plays that mode (an Arcade run, or
// a race on the weekday's level when no level is given), as the headless
// runner does, so anyone can look at a mode without going through the menus.
#include "app/Commands.h"
#include "core/GiornoDellaSettimana.h"
#include "ladder/Livello.h"
#include "scenes/ScenaGioco.h"
#include "shell/Controller.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vc {

namespace {

int Usage(const char* message) {
  std::fprintf(stderr, "verticora: %s\n", message);
  return 2;
}

// Takes `flag VALUE` out of `args`; false when the flag is there without a value.
bool Take(Args& args, const char* flag, std::optional<std::string>& value) {
  auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return true;
  if (it + 1 == args.end() || (it + 1)->empty()) return false;
  value = *(it + 1);
  args.erase(it, it + 2);
  return true;
}

}  // namespace

std::optional<int> TakeModeOption(Args& args) {
  std::optional<std::string> modo, livello;
  if (!Take(args, "--mode", modo)) return Usage("--mode needs story, arcade or race");
  if (!Take(args, "--level", livello)) return Usage("--level needs a level number or a JSON file");
  if (!modo && !livello) return std::nullopt;

  Modalita modalita = Modalita::Story;
  if (modo) {
    if (*modo == "story") modalita = Modalita::Story;
    else if (*modo == "arcade") modalita = Modalita::Arcade;
    else if (*modo == "race") modalita = Modalita::Race;
    else return Usage("--mode needs story, arcade or race");
  }
  if (modalita == Modalita::Arcade && livello) return Usage("--level is for story and race; arcade generates its ladder");
  const bool ambiente = std::find(args.begin(), args.end(), "--environment") != args.end();
  if (modalita == Modalita::Arcade && ambiente)
    return Usage("--environment is for story and race; arcade starts in the sky and changes as it climbs");
  if (livello && ambiente)
    return Usage("give --level or --environment, not both");
  ScenaGioco::SetModalita(modalita);
  PlayRequested() = true;

  // A race without a level plays the weekday's race level, as the game does.
  if (modalita == Modalita::Race && !livello) livello = NomeGiornoDellaSettimana(Oggi());
  if (livello) {
    std::string reason;
    std::shared_ptr<Livello> l = LoadPlayableLevel(*livello, reason);
    if (!l) return RefuseLevel(*livello, reason);
    ScenaGioco::SetLivello(l);
  }
  return std::nullopt;
}

bool& PlayRequested() {
  static bool requested = false;
  return requested;
}

void TakeNoSaveOption(Args& args) {
  auto it = std::find(args.begin(), args.end(), "--no-save");
  if (it == args.end()) return;
  args.erase(it);
  Controller::salvataggioDisattivato = true;
}

}  // namespace vc
