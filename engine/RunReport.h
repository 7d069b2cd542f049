// The report of a headless run: subsystems add their part (the climb's
// outcome, the arcade distance, …) as named contributors; the runner calls
// them once at the end and writes the JSON.
#pragma once

#include "engine/Json.h"

#include <functional>
#include <string>

namespace vc {

class RunReport {
 public:
  // Replaces any contributor of the same name. The callback fills its own object.
  static void SetContributor(const std::string& name, std::function<void(Json& section)> fill);
  static void RemoveContributor(const std::string& name);
  // Runs every contributor into `report[name]`.
  static void Fill(Json& report);
};

}  // namespace vc
