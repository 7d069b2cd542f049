// verticora: the game in a window (default), or one of its tools:
//   --headless …            the frame loop without window or GL (tests, bots, benchmarks)
//   --generate-block FILE   one generated ladder block as JSON
#include "app/Commands.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  vc::Args args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::printf(
          "usage: verticora [options]            play in a window\n"
          "       verticora [--mode story|arcade|race] [--level N|FILE | --environment NAME|N] [--input FILE] [--bot]\n"
          "                 [--no-save]\n"
          "                 [--scene NAME] [--size WxH] [--screenshot FILE --frames N]\n"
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
#ifndef __EMSCRIPTEN__
  // The tools are desktop-only: the phone's page never asks for them, so they stay out of its download.
  for (const std::string& a : args) {
    if (a == "--headless") return vc::RunHeadless(args);
    if (a == "--generate-block") return vc::RunGenerateBlock(args);
    if (a == "--render-audio") return vc::RunRenderAudio(args);
    if (a == "--editor") return vc::RunEditor(args);
    if (a == "--author-levels") return vc::RunAuthorLevels(args);
  }
#endif
  vc::TakeNoSaveOption(args);
  if (auto status = vc::TakeModeOption(args)) return *status;
  if (auto status = vc::TakeEnvironmentOption(args)) return *status;
  if (auto status = vc::TakeWindowInputOption(args)) return *status;
#ifndef __EMSCRIPTEN__
  if (auto status = vc::TakeWindowBotOption(args)) return *status;
#endif
  return vc::RunWindow(args);
}
