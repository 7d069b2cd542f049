// verticora: the game in a window (default), or one of its tools:
//   --headless …            the frame loop without window or GL (tests, bots, benchmarks)
//   --generate-block FILE   one generated ladder block as JSON
// main() describes the run and hands it to the backend the build chose (platform/Backend.h).
#include "app/Commands.h"
#include "platform/Backend.h"

#include <cstdio>
#include <string>

namespace vc {
namespace {

std::optional<int> DescribeApp(Args& args, AppDescription& app) {
  // The first flag on the line that names a command of this build chooses it.
  for (const std::string& a : args)
    for (const ToolCommand& tool : ToolCommands())
      if (a == tool.flag) return tool.describe(args, app);
  TakeNoSaveOption(args);
  if (auto status = TakeModeOption(args)) return status;
  if (auto status = TakeEnvironmentOption(args)) return status;
  if (auto status = TakeWindowInputOption(args)) return status;
  if (auto status = TakeBuildWindowOptions(args)) return status;
  return DescribeWindow(args, app);
}

}  // namespace
}  // namespace vc

int main(int argc, char** argv) {
  vc::Args args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::printf(
          "usage: verticora [options]            play in a window\n"
          "       verticora [--mode story|arcade|race] [--level N|FILE | --environment NAME|N] [--input FILE] [--bot]\n"
          "                 [--no-save] [--scene NAME] [--size WxH] [--screenshot FILE --frames N]\n"
          "       verticora --headless [--scene NAME] [--frames N | --seconds S] [--dt SECONDS]\n"
          "                 [--seed N] [--input FILE] [--report FILE|-] [--level N|FILE]\n"
          "                 [--mode story|arcade|race] [--no-save]\n"
          "       verticora --generate-block FILE [--start P] [--seed N]\n"
          "       verticora --render-audio NAME...|all|sounds|music [--out DIR] [--pictures]\n"
          "       verticora --editor [LEVEL] [--save FILE] [--block FILE]... [--keys K,...] [--seed N]\n"
          "       verticora --headless --bot [--level N|FILE | --race DAY | --mode arcade] [--seconds S]\n"
          "                 [--seed N] [--bot-trace] [--report FILE|-]\n"
          "                 the climbing bot plays the level by touch; prints won/dead/stuck, time, stars;\n"
          "                 in Arcade the distance, checkpoints, environments, difficulty, alive or dead\n"
          "       verticora --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]\n");
      return 0;
    }
  }
  vc::AppDescription app;
  if (auto status = vc::DescribeApp(args, app)) return *status;
  return vc::RunBackend(app);
}
