// verticora: the game in a window (default), or one of its tools:
//   --headless …            the frame loop without window or GL (tests, bots, benchmarks)
//   --generate-block FILE   one generated ladder block as JSON
// main() describes the run and hands it to the backend the build chose (platform/Backend.h).
#include "app/Commands.h"
#include "engine/Log.h"
#include "platform/Backend.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace vc {
namespace {

// Fills app with the run to make and returns nothing, or returns an exit status when the program
// should end at once. The outer loop walks the arguments and the inner one the commands, so of two
// command flags the one typed first wins, whatever their order in ToolCommands. That command gets
// the arguments with its flag still among them, and the window options below are not taken for it
// here. Where the command list is empty, as in the web build, control falls straight through to
// the window.
std::optional<int> DescribeApp(Args& args, AppDescription& app) {
  // The first flag on the line that names a command of this build chooses it.
  for (const std::string& a : args)
    for (const ToolCommand& tool : ToolCommands())
      if (a == tool.flag) return tool.describe(args, app);
  // Its outcome is not tested, so unlike the options below it cannot end the run here.
  TakeNoSaveOption(args);
  // From here an engaged status ends the chain and the later options stay unread. The test is on
  // the optional being engaged, not on its value, so a status of 0 stops the run just as 2 does.
  if (auto status = TakeModeOption(args)) return status;
  if (auto status = TakeSeedOption(args)) return status;
  if (auto status = TakeEnvironmentOption(args)) return status;
  if (auto status = TakeWindowShareOption(args)) return status;
  if (auto status = TakeBuildWindowOptions(args)) return status;
  // Comes last so that the options above have already had their turn at args.
  return DescribeWindow(args, app);
}

}  // namespace
}  // namespace vc

int main(int argc, char** argv) {
  vc::Args args(argv + 1, argv + argc);
  // --verbose (any command): the internals' info lines on the console too.
  if (auto it = std::find(args.begin(), args.end(), "--verbose"); it != args.end()) {
    // Switched on before any run is described, and the flag is then removed so that the later
    // option parsing does not meet it.
    vc::Debug::SetConsoleVerbose(true);
    args.erase(it);
  }
  // Help is looked for ahead of the commands, so --headless --help prints the text and returns 0
  // with nothing started.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      // The whole text is printf's format string: a percent sign added to it must be doubled.
      std::printf(
          "usage: verticora [options]            play in a window (the phone's game on the desktop)\n"
          "       verticora [--mode story|arcade|race] [--level N|FILE | --environment NAME|N] [--input FILE] [--bot]\n"
          "                 [--no-save] [--seed N] [--scene NAME] [--size WxH] [--render-scale S] [--screenshot FILE] [--frames N]\n"
          "                 [--share-clip]  (the run's clip, once recorded, goes to the data folder's Shared/)\n"
          "                 [--quit-after-share]  (the window closes when a share button's export has ended)\n"
          "                 --seed N plays the Arcade run of that seed (a challenge link's ladder);\n"
          "                 --frames alone ends the window after N frames; --render-scale is 0.25 to 1;\n"
          "                 VERTICORA_GL=es-egl|es|core forces a GL context\n"
          "       verticora --headless [--scene NAME] [--frames N | --seconds S] [--dt SECONDS]\n"
          "                 [--seed N] [--input FILE] [--report FILE|-] [--level N|FILE | --race DAY]\n"
          "                 [--mode story|arcade|race] [--no-save] [--online]   (--dt 0.0001 to 1; at most 100000000 frames)\n"
          "                 --online: real web requests to the maker's server (VERTICORA_SERVER), else offline\n"
          "       verticora --headless --bot [--level N|FILE | --race DAY | --mode arcade] [--seconds S]\n"
          "                 [--seed N] [--bot-trace] [--report FILE|-]\n"
          "                 the climbing bot plays the level by touch; prints won/dead/stuck, time, stars;\n"
          "                 in Arcade the distance, checkpoints, environments, difficulty, alive or dead\n"
          "       verticora --generate-block FILE [--start P] [--seed N]\n"
          "       verticora --render-audio NAME...|all|sounds|music [--out DIR] [--pictures]\n"
          "       verticora --editor [LEVEL] [--save FILE] [--block FILE]... [--keys K,...] [--seed N]\n"
          "       verticora --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]\n"
          "any command: --verbose shows the game's internal log lines too; --help this text\n"
          "\n"
          "window keys: left mouse button a finger; Space tap (climb); Up, Down, Left, Right swipe\n"
          "editor keys: Up/Down (Shift: 10) cursor; left click go to slot; right click create there;\n"
          "             Tab/Shift+Tab rung kind; O side/ghost/pistons; F phase +0.1; Space/Enter create;\n"
          "             X delete; Backspace delete below; I inspect; D block description; G generate a block;\n"
          "             C diagnostics; S save; Z zoom; Esc close the panel / quit (twice with unsaved changes)\n");
      return 0;
    }
  }
  vc::AppDescription app;
  // With a status, app may be only partly filled, so the backend is not run.
  if (auto status = vc::DescribeApp(args, app)) return *status;
  return vc::RunBackend(app);
}
