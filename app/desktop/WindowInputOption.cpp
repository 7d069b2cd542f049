// `--input FILE` for the window: the same scripted input file the headless
// runner takes, fed on real time through the real input path, so a
// screenshot can show a scripted moment of play (an Arcade balloon being
// passed, a tutorial card) and not only the first frames.
#include "app/Commands.h"
#include "app/desktop/InputScript.h"
#include "app/desktop/ScreenButtonLocator.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace vc {

std::optional<int> TakeWindowInputOption(Args& args) {
  auto it = std::find(args.begin(), args.end(), "--input");
  if (it == args.end()) return std::nullopt;
  if (it + 1 == args.end()) {
    std::fprintf(stderr, "verticora: --input needs a file\n");
    return 2;
  }
  const std::string path = *(it + 1);
  args.erase(it, it + 2);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<InputScript> script = in ? InputScript::Parse(text.str(), error) : std::nullopt;
  if (!in) error = "cannot read it";
  if (!script) {
    std::fprintf(stderr, "verticora: bad input file %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  auto feeder = std::make_shared<InputScript>(std::move(*script));
  feeder->SetLocator(ScreenButtonLocator::CentreOnScreen);
  // Fed at the start of a frame, events reach the next one: feed those due by its end. The
  // script runs on the frames' clock, so a slow frame never squeezes two of its steps into one.
  Engine::FrameBeginHooks().AddPersistent([feeder] {
    feeder->FeedUntil(Time::UnscaledTime() + Time::UnscaledDeltaTime(), Input::ScreenWidth(),
                      Input::ScreenHeight());
  });
  return std::nullopt;
}

}  // namespace vc
