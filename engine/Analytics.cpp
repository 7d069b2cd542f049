/*
 * Keeps one current service, created on first use as the base that drops events and replaced by
 * Install. CustomEvent shapes the values into an object before passing them to Send.
 */
#include "engine/Analytics.h"

namespace vc {

namespace {
std::unique_ptr<Analytics>& Current() {
  static auto* a = new std::unique_ptr<Analytics>(std::make_unique<Analytics>());  // never destroyed
  return *a;
}
}  // namespace

Analytics& Analytics::Instance() { return *Current(); }

void Analytics::Install(std::unique_ptr<Analytics> analytics) {
  Current() = analytics ? std::move(analytics) : std::make_unique<Analytics>();
}

void Analytics::CustomEvent(const std::string& name, const Json& values) {
  // Nameless events are dropped. Null values become {}, while a plain 5 becomes {"value": 5}.
  if (name.empty()) return;
  if (values.is_object()) Current()->Send(name, values);
  else if (values.is_null()) Current()->Send(name, Json::object());
  else Current()->Send(name, Json{{"value", values}});
}

}  // namespace vc
