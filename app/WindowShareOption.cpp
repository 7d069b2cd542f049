// `--share-clip` for the window and the page (`?share`): the run's clip, once
// its recording ends, is exported as a GIF and handed to the share sheet (the
// data folder's "Shared" folder on the desktop, the Web Share API or a
// download in the browser); the window closes when the share has ended,
// printing where the file went. With `--bot` a story win leaves the level's
// last seconds there, which is how the export is checked without the menus.
// `--quit-after-share` only closes the window (printing the same line) when
// the first export a player asked for — a share button — has ended.
#include "app/Commands.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/ClipRegistrata.h"
#include "services/ShareManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vc {

namespace {

bool Take(Args& args, const char* flag) {
  auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

}  // namespace

std::optional<int> TakeWindowShareOption(Args& args) {
  const bool esporta = Take(args, "--share-clip");
  const bool chiudi = Take(args, "--quit-after-share") || esporta;
  if (!chiudi) return std::nullopt;
  auto started = std::make_shared<bool>(false);
  Engine::FrameBeginHooks().AddPersistent([started, esporta] {
    if (*started || !ShareManager::IsCreato()) return;
    ShareManager* share = ShareManager::Instance();
    if (esporta && (!share->clipPartita || share->isRecordingPartita)) return;
    *started = true;
    share->eventoEsportazioneFinita.AddPersistent([](bool ok, const std::string& path) {
      std::printf("share: %s%s\n", ok ? "shared " : "failed", path.c_str());
      std::fflush(stdout);
      Application::Quit();
    });
    if (esporta) share->EsportaGif(share->clipPartita);
  });
  return std::nullopt;
}

}  // namespace vc
