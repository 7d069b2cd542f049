// Analytics: named events with a dictionary of values, sent to the
// platform's analytics service. Without one installed they are dropped.
// platform/services/LocalAnalytics appends them to a JSON-lines file.
#pragma once

#include "engine/Json.h"

#include <memory>
#include <string>

namespace vc {

class Analytics {
 public:
  virtual ~Analytics() = default;
  static Analytics& Instance();
  static void Install(std::unique_ptr<Analytics> analytics);  // null: events are dropped

  // `values` is a JSON object of the event's keys (non-objects are sent as {"value": …}).
  static void CustomEvent(const std::string& name, const Json& values);

 protected:
  virtual void Send(const std::string& /*name*/, const Json& /*values*/) {}
};

}  // namespace vc
