// WebConsole: the game's log lines on the browser's console at their level:
// info lines as console.log, warnings as console.warn, errors as
// console.error, so the developer tools' level filter works on them. Info
// lines are the internals' own and appear only when verbose (the page's
// ?trace); warnings and errors always do.
#pragma once

namespace vc {

class WebConsole {
 public:
  // Replaces the engine's stderr sink (which the page would show as warnings).
  static void Install(bool verbose);
};

}  // namespace vc
