// The headless runner: the game's frame loop with no window and no GL, at a
// fixed step, optionally driven by a scripted input file, ending with a JSON
// report. Used by tests, bots and benchmarks. With --bot the climbing bot
// plays the level through the touch input and the run ends when it wins, dies
// or gives up.
#include "app/Commands.h"
#include "core/SfidaArcade.h"
#include "app/desktop/InputScript.h"
#include "app/desktop/ScreenButtonLocator.h"
#include "core/GiornoDellaSettimana.h"
#include "engine/DurableWriter.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ladder/Livello.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"
#include "shell/Controller.h"
#include "tools/bot/BotScalatore.h"
#include "tools/content/PartitaBot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace vc {
namespace {

constexpr double kMinDt = 1e-4;               // seconds
constexpr long long kMaxFrames = 100'000'000;  // about 19 days of play at 60 frames a second

std::string FormatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

struct HeadlessOptions {
  std::string scene;
  long long frames = -1;
  double seconds = -1;
  double dt = 1.0 / 60.0;
  uint32_t seed = 0;
  bool hasSeed = false;     // --seed was given
  std::string inputFile;
  std::string reportFile;
  std::string level;  // a level number ("3" → "Livelli/Livello_3") or a level JSON file
  Modalita mode = Modalita::Story;  // the mode the stand-alone play scene plays
  bool bot = false;        // the climbing bot plays; the run stops when it is done
  bool botTrace = false;   // the bot logs each decision
  bool noSave = false;     // the player's save is neither read nor written
  bool online = false;     // real web requests (the maker's server) instead of the offline stand-in
  bool modeGiven = false;  // --mode or --race: straight into the play scene
};

// A weekday's race level by its name, in any case ("lunedi" → "Lunedi").
std::optional<std::string> RaceDay(const std::string& text) {
  for (int d = 0; d < 7; ++d) {
    const std::string name = NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(d));
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    if (name.size() == text.size() && std::equal(name.begin(), name.end(), text.begin(), same)) return name;
  }
  return std::nullopt;
}

int Usage(const std::string& message) {
  std::fprintf(stderr, "verticora --headless: %s\n", message.c_str());
  std::fprintf(stderr,
               "usage: verticora --headless [--scene NAME] [--frames N | --seconds S] [--dt SECONDS]\n"
               "                 [--seed N] [--input FILE] [--report FILE|-] [--level N|FILE]\n"
               "                 [--mode story|arcade|race] [--race DAY] [--bot [--bot-trace]] [--no-save] [--online]\n");
  return 2;
}

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
  }
}

// Flags that take a value; any other flag is unknown. Later subsystems add
// their own flags here (level, mode, bot).
std::optional<int> ParseOptions(const Args& args, HeadlessOptions& o) {
  bool levelGiven = false, raceGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") continue;
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--scene") {
      if (!value(o.scene)) return Usage("--scene needs a name");
    } else if (a == "--frames") {
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return Usage("--frames needs a whole number >= 0");
    } else if (a == "--seconds") {
      if (!value(v) || !ParseNumber(v, o.seconds) || o.seconds < 0) return Usage("--seconds needs a number >= 0");
    } else if (a == "--dt") {
      // Below a tenth of a millisecond a second of play is ten thousand frames: a typing slip, not a test.
      if (!value(v) || !ParseNumber(v, o.dt) || !(o.dt >= kMinDt) || o.dt > 1)
        return Usage("--dt needs seconds in [0.0001, 1]");
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed)) return Usage("--seed needs a whole number in [0, 4294967295]");
      o.hasSeed = true;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return Usage("--input needs a file");
    } else if (a == "--report") {
      if (!value(o.reportFile)) return Usage("--report needs a file or -");
    } else if (a == "--level") {
      if (!value(o.level) || o.level.empty()) return Usage("--level needs a level number or a JSON file");
      if (raceGiven) return Usage("give --race DAY or --level N, not both");
      levelGiven = true;
    } else if (a == "--mode") {
      if (!value(v)) return Usage("--mode needs story, arcade or race");
      if (v == "story") o.mode = Modalita::Story;
      else if (v == "arcade") o.mode = Modalita::Arcade;
      else if (v == "race") o.mode = Modalita::Race;
      else return Usage("--mode needs story, arcade or race, not " + v);
      o.modeGiven = true;
    } else if (a == "--race") {
      if (!value(v)) return Usage("--race needs a weekday (Lunedi ... Domenica)");
      std::optional<std::string> day = RaceDay(v);
      if (!day) return Usage("--race needs a weekday (Lunedi ... Domenica), not " + v);
      if (levelGiven) return Usage("give --race DAY or --level N, not both");
      o.mode = Modalita::Race;
      o.modeGiven = true;
      o.level = *day;
      raceGiven = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--bot-trace") {
      o.bot = o.botTrace = true;
    } else if (a == "--no-save") {
      o.noSave = true;
    } else if (a == "--online") {
      o.online = true;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (o.frames >= 0 && o.seconds >= 0) return Usage("give --frames or --seconds, not both");
  if (o.mode == Modalita::Arcade && !o.level.empty()) return Usage("--level is for story and race; arcade generates its ladder");
  // The bot's run ends when it is done; this only bounds a level it can neither win nor lose.
  if (o.frames < 0 && o.seconds < 0) o.frames = o.bot ? static_cast<long long>(std::ceil(900.0 / o.dt)) : 600;
  if (o.seconds >= 0) {
    const double frames = std::ceil(o.seconds / o.dt - 1e-9);
    // The count is checked as a double: converting one beyond long long's range is undefined.
    if (!(frames <= static_cast<double>(kMaxFrames)))
      return Usage("--seconds " + FormatNumber(o.seconds) + " at --dt " + FormatNumber(o.dt) + " would be more than " +
                   std::to_string(kMaxFrames) + " frames");
    o.frames = static_cast<long long>(frames);
  }
  if (o.frames > kMaxFrames) return Usage("--frames is at most " + std::to_string(kMaxFrames));
  return std::nullopt;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// One run's state, shared by the description's callbacks.
struct HeadlessRun {
  HeadlessOptions o;
  std::shared_ptr<InputScript> script;
  std::shared_ptr<Livello> livello;
  std::optional<BotScalatore> bot;
  int width = 0, height = 0;
  std::chrono::steady_clock::time_point wallStart;
};

// The report, the bot's line and the exit status once the loop is over.
int Finish(HeadlessRun& run) {
  const HeadlessOptions& o = run.o;
  const std::shared_ptr<InputScript>& script = run.script;
  const std::shared_ptr<Livello>& livello = run.livello;
  std::optional<BotScalatore>& bot = run.bot;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.wallStart).count();
  Json report = Json::object();
  report["scene"] = SceneManager::ActiveSceneName();
  report["seed"] = o.seed;
  report["dt"] = o.dt;
  report["frames"] = Time::FrameCount();
  report["gameTime"] = Time::GetTime();
  report["realTime"] = Time::RealtimeSinceStartup();
  report["wallSeconds"] = wall;
  report["objects"] = Engine::ObjectCount();
  report["inputEvents"] = script ? script->Fed() : 0;
  if (bot) bot->Concludi();
  RunReport::Fill(report);
  if (bot) {
    Json& section = report["bot"];
    bot->CompilaRapporto(section);
    if (livello && o.mode != Modalita::Arcade) section["referenceTime"] = TempoRiferimento(*livello);
    const BotScalatore::Rapporto& r = bot->GetRapporto();
    std::string line = (livello ? livello->nome : std::string("level")) + ": " + BotScalatore::NomeEsito(r.esito);
    char buf[160];
    if (r.arcade) {
      // "Arcade: alive at the time limit after 60.00 s of game time, 412 m, 4 checkpoints, 4 environment changes
      // (Cielo Spooky Pirati Ghiaccio Sottacqua), difficulty 0.041"
      const bool vivo = r.esito == BotScalatore::Esito::InCorso;
      line = std::string("Arcade: ") + (vivo ? "alive at the time limit" : BotScalatore::NomeEsito(r.esito));
      if (!vivo && !r.motivo.empty()) line += " (" + r.motivo + ")";
      // The game clock, which Arcade speeds up as it climbs (--seconds counts simulated seconds at 1x).
      std::snprintf(buf, sizeof buf, " after %.2f s of game time, %d m, %d checkpoint%s, %d environment change%s (", r.tempo, r.metri,
                    r.checkpoint, r.checkpoint == 1 ? "" : "s", r.cambiAmbientazione, r.cambiAmbientazione == 1 ? "" : "s");
      line += buf;
      for (size_t i = 0; i < r.ambientazioni.size(); ++i) line += (i ? " " : "") + r.ambientazioni[i];
      std::snprintf(buf, sizeof buf, "), difficulty %.3f", r.difficolta);
      line += buf;
    } else if (r.esito == BotScalatore::Esito::Vinto) {
      std::snprintf(buf, sizeof buf, " in %.2f s", r.tempo);
      line += buf;
      if (livello) {
        std::snprintf(buf, sizeof buf, " (reference %.2f s)", TempoRiferimento(*livello));
        line += buf;
      }
      if (r.stelle > 0) line += ", " + std::to_string(r.stelle) + (r.stelle == 1 ? " star" : " stars");
    } else if (!r.motivo.empty()) {
      line += " (" + r.motivo + ")";
    }
    // The JSON report on stdout stays plain JSON; the line goes to stderr then.
    std::fprintf(o.reportFile == "-" ? stderr : stdout, "%s\n", line.c_str());
  }
  std::string text = DumpJson(report) + "\n";
  if (o.reportFile == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
  } else if (!o.reportFile.empty()) {
    std::ofstream out(o.reportFile, std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "verticora --headless: cannot write report %s\n", o.reportFile.c_str());
      return 1;
    }
  }
  // Arcade has no top: a bot still climbing when the time is up has done its run.
  const BotScalatore::Esito fine = bot ? bot->GetRapporto().esito : BotScalatore::Esito::Vinto;
  const bool lost = bot && fine != BotScalatore::Esito::Vinto &&
                    !(bot->GetRapporto().arcade && fine == BotScalatore::Esito::InCorso);
  Engine::ResetForTests();
  Controller::salvataggioDisattivato = false;
  ScenaGioco::SetModalita(Modalita::Story);
  return lost ? 1 : 0;
}

}  // namespace

std::optional<int> DescribeHeadless(const Args& args, AppDescription& app) {
  HeadlessOptions o;
  if (auto status = ParseOptions(args, o)) return status;

  std::shared_ptr<InputScript> script;
  if (!o.inputFile.empty()) {
    std::string text, error;
    if (!ReadFile(o.inputFile, text)) return Usage("cannot read input file " + o.inputFile);
    std::optional<InputScript> parsed = InputScript::Parse(text, error);
    if (!parsed) return Usage("bad input file " + o.inputFile + ": " + error);
    script = std::make_shared<InputScript>(std::move(*parsed));
    script->SetLocator(ScreenButtonLocator::CentreOnScreen);
  }

  Random::Seed(o.seed);
  // An Arcade run plays the seed as a challenge link would: the same blocks as in the window.
  if (o.mode == Modalita::Arcade && o.hasSeed) SfidaArcade::ChiediSeme(o.seed);
  ScenaGioco::SetModalita(o.mode);
  // A race without a level plays the weekday's race level, as the game does.
  if (o.mode == Modalita::Race && o.level.empty()) o.level = NomeGiornoDellaSettimana(Oggi());
  // The bot's report names the level it played: the scene's own default, the first story level.
  if (o.bot && o.mode == Modalita::Story && o.level.empty() && o.scene.empty()) o.level = "1";
  std::shared_ptr<Livello> livello;
  if (!o.level.empty()) {
    std::string reason;
    livello = LoadPlayableLevel(o.level, reason);
    if (!livello) {
      ScenaGioco::SetModalita(Modalita::Story);
      return RefuseLevel(o.level, reason);
    }
    ScenaGioco::SetLivello(livello);
  }

  auto run = std::make_shared<HeadlessRun>();
  run->o = o;
  run->script = script;
  run->livello = livello;

  app.mode = RunMode::Headless;
  // A level, a mode or the bot start in the play scene; otherwise the game starts as the app does.
  const bool play = o.bot || !o.level.empty() || o.modeGiven;
  const std::string scene = !o.scene.empty() ? o.scene : play ? std::string("Gioco") : std::string("Menu");
  app.registerScenes = [noSave = o.noSave, scene] {
    RegisterAppScenes();
    // Play records its results in the player's save, as in the game (--no-save: in memory only).
    Controller::salvataggioDisattivato = noSave;
    if (scene == "Gioco") StartGameController();
    else if (scene == "Menu") StartShell();
  };
  app.requestedScene = o.scene;
  app.firstScenes = {scene};
  app.headlessFrames = o.frames;
  app.online = o.online;
  app.dt = o.dt;
  app.init = [run] {
    run->width = Input::ScreenWidth();
    run->height = Input::ScreenHeight();
    if (run->o.bot) {
      BotScalatore::Opzioni opzioni;
      opzioni.traccia = run->o.botTrace;
      run->bot.emplace(opzioni);
    }
    run->wallStart = std::chrono::steady_clock::now();
  };
  app.beforeFrame = [run](long long f) {
    if (run->bot) {
      // The bot looks at the frame just drawn and lifts or lays its finger for the next one.
      run->bot->Passo(static_cast<float>(run->o.dt));
      // Done; a script with events still to come goes on (the result screen after a win, say).
      if (run->bot->Finito() && (!run->script || run->script->Done())) return false;
    }
    // Events stamped up to the end of this frame reach it.
    if (run->script) run->script->FeedUntil(static_cast<double>(f + 1) * run->o.dt, run->width, run->height);
    return true;
  };
  app.finish = [run] { return Finish(*run); };
  return std::nullopt;
}

}  // namespace vc
