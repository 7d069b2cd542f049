/*
 * Keeps one shared map of named callbacks; Fill hands each a fresh JSON object and stores it under
 * that name. The map is sorted, so sections are filled in name order.
 */
#include "engine/RunReport.h"

#include <map>

namespace vc {
namespace {
std::map<std::string, std::function<void(Json&)>>& Contributors() {
  static std::map<std::string, std::function<void(Json&)>> c;
  return c;
}
}  // namespace

void RunReport::SetContributor(const std::string& name, std::function<void(Json&)> fill) {
  Contributors()[name] = std::move(fill);
}
void RunReport::RemoveContributor(const std::string& name) { Contributors().erase(name); }
void RunReport::Fill(Json& report) {
  for (auto& [name, fill] : Contributors()) {
    Json section = Json::object();
    fill(section);
    report[name] = std::move(section);
  }
}

}  // namespace vc
