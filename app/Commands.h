// The sub-commands of the verticora executable. main() picks one from the
// command line; each lives in its own source file. A command returns the
// process exit status: 0 success, 2 bad usage or bad input.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vc {

using Args = std::vector<std::string>;  // the arguments after the program name

int RunHeadless(const Args& args);       // --headless ...
int RunGenerateBlock(const Args& args);  // --generate-block FILE [--start P] [--seed N]
int RunRenderAudio(const Args& args);    // --render-audio NAME... [--out DIR] [--pictures]
int RunEditor(const Args& args);         // --editor [LEVEL] [--save FILE] [--block FILE]... (a window)
int RunAuthorLevels(const Args& args);   // --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]
int RunWindow(const Args& args);         // default: the game in a window (desktop) or the page (web)

// Takes `--environment NAME|N` out of `args` and sets the play scene's level in that
// environment; an exit status on a bad name.
std::optional<int> TakeEnvironmentOption(Args& args);
// Takes `--mode story|arcade|race` and `--level N|FILE` out of `args` and sets the play
// scene's mode and level; an exit status on bad usage.
std::optional<int> TakeModeOption(Args& args);
// Takes `--no-save` out of `args`: the window's play neither reads nor writes the player's save.
void TakeNoSaveOption(Args& args);
// Takes `--input FILE` out of `args` and feeds that scripted input to the window's frames.
std::optional<int> TakeWindowInputOption(Args& args);
// Takes `--bot` out of `args`: the climbing bot plays the window's play scene by touch.
std::optional<int> TakeWindowBotOption(Args& args);

}  // namespace vc
