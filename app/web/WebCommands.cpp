// The web build's commands: none besides the page itself (the desktop's tools
// and demo scenes stay out of the phone's download).
#include "app/Commands.h"

namespace vc {

const std::vector<ToolCommand>& ToolCommands() {
  static const std::vector<ToolCommand> none;
  return none;
}

std::optional<int> TakeBuildWindowOptions(Args&) { return std::nullopt; }

void RegisterBuildScenes() {}

}  // namespace vc
