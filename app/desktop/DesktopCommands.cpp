// The desktop build's own commands, window option and scenes: the tools (they
// need files, a terminal or no window at all) and the demo scenes of the
// renderer and the UI (`--scene RenderDemo`, `--scene UiDemo`). The web build
// has app/web/ instead.
#include "app/Commands.h"
#include "demo/RenderDemo.h"
#include "demo/UiDemo.h"

namespace vc {

const std::vector<ToolCommand>& ToolCommands() {
  static const std::vector<ToolCommand> tools = {
      {"--headless", DescribeHeadless},
      {"--generate-block", [](const Args& a, AppDescription&) -> std::optional<int> { return RunGenerateBlock(a); }},
      {"--render-audio", [](const Args& a, AppDescription&) -> std::optional<int> { return RunRenderAudio(a); }},
      {"--editor", DescribeEditor},
      {"--author-levels", [](const Args& a, AppDescription&) -> std::optional<int> { return RunAuthorLevels(a); }},
  };
  return tools;
}

std::optional<int> TakeBuildWindowOptions(Args& args) {
  if (auto status = TakeWindowInputOption(args)) return status;
  return TakeWindowBotOption(args);
}

void RegisterBuildScenes() {
  RenderDemo::Register();
  UiDemo::Register();
}

}  // namespace vc
