// `--bot` for the window: the climbing bot plays the stand-alone play scene
// on screen, through the same touches as in the headless runner, so a
// screenshot can show a run far up (an Arcade run hundreds of metres high on
// the shipped rung mixes) that scripted taps could never reach.
#include "app/Commands.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "tools/bot/BotScalatore.h"

#include <algorithm>
#include <memory>

namespace vc {

std::optional<int> TakeWindowBotOption(Args& args) {
  auto it = std::find(args.begin(), args.end(), "--bot");
  if (it == args.end()) return std::nullopt;
  args.erase(it);
  PlayRequested() = true;
  auto bot = std::make_shared<BotScalatore>();
  // It looks at the frame just drawn; its finger's events reach the next one.
  Engine::FrameBeginHooks().AddPersistent([bot] { bot->Passo(static_cast<float>(Time::UnscaledDeltaTime())); });
  return std::nullopt;
}

}  // namespace vc
