// The command line of the verticora executable. main() turns it into a
// description of the run (engine/AppDescription.h) and hands that to the
// backend the build chose, or runs a tool that ends at once. Each command and
// option lives in its own source file; the desktop-only ones are in
// app/desktop/, so the web page's download carries none of them. A command
// gives an exit status when it ends the process itself (0 success, 2 bad usage
// or bad input), or none when `app` now describes the run.
#pragma once

#include "engine/AppDescription.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vc {

using Args = std::vector<std::string>;  // the arguments after the program name
using Describe = std::optional<int> (*)(const Args& args, AppDescription& app);

// A command of this build, chosen by a flag anywhere on the command line.
struct ToolCommand {
  const char* flag;
  Describe describe;
};
// Desktop: --headless, --generate-block, --render-audio, --editor, --author-levels; the web: none.
const std::vector<ToolCommand>& ToolCommands();
// Options of the window only this build has (desktop: --input, --bot); an exit status on bad usage.
std::optional<int> TakeBuildWindowOptions(Args& args);
// Scenes only this build has (desktop: the renderer's and the UI's demo scenes).
void RegisterBuildScenes();

// The game's scenes and this build's own.
void RegisterAppScenes();

// The window (desktop) or the page (web): --scene NAME, --size WxH, --render-scale S,
// --screenshot FILE --frames N, --trace.
std::optional<int> DescribeWindow(const Args& args, AppDescription& app);
// VERTICORA_GL, when set, names a context kind (es-egl, es, core); else an exit status.
std::optional<int> CheckGlChoice();

std::optional<int> DescribeHeadless(const Args& args, AppDescription& app);  // --headless ...
std::optional<int> DescribeEditor(const Args& args, AppDescription& app);    // --editor [LEVEL] ... (a window)
int RunGenerateBlock(const Args& args);  // --generate-block FILE [--start P] [--seed N]
int RunRenderAudio(const Args& args);    // --render-audio NAME... [--out DIR] [--pictures]
int RunAuthorLevels(const Args& args);   // --author-levels PLAN [--out DIR] [--only NAME,...] [--attempts N]

class Livello;
// The level `--level` names (a story level number, a name under Livelli/, or a
// JSON file), or null with the reason it cannot be played (no such level, an
// unreadable file, not JSON, not a level, no rungs).
std::shared_ptr<Livello> LoadPlayableLevel(const std::string& level, std::string& reason);
// Prints `verticora: cannot play level "LEVEL": REASON` and gives exit status 2.
int RefuseLevel(const std::string& level, const std::string& reason);

// Set by the options that choose what to play (--mode, --level, --environment, --bot): the window
// then opens straight on the play scene instead of the menus.
bool& PlayRequested();

// Takes `--environment NAME|N` out of `args` and sets the play scene's level in that
// environment; an exit status on a bad name.
std::optional<int> TakeEnvironmentOption(Args& args);
// Takes `--mode story|arcade|race` and `--level N|FILE` out of `args` and sets the play
// scene's mode and level; an exit status on bad usage.
std::optional<int> TakeModeOption(Args& args);
// Takes `--seed N` out of `args`: the window's Arcade run plays that seed's ladder (a challenge link).
std::optional<int> TakeSeedOption(Args& args);
// Takes `--no-save` out of `args`: the window's play neither reads nor writes the player's save.
void TakeNoSaveOption(Args& args);
// Takes `--input FILE` out of `args` and feeds that scripted input to the window's frames.
std::optional<int> TakeWindowInputOption(Args& args);
// Takes `--bot` out of `args`: the climbing bot plays the window's play scene by touch.
std::optional<int> TakeWindowBotOption(Args& args);
// Takes `--share-clip` out of `args` (both builds; the page's `?share`): when the run's recording
// ends (a win or a death) its clip is exported and shared, and the window closes once that has ended.
std::optional<int> TakeWindowShareOption(Args& args);

}  // namespace vc
