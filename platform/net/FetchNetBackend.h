// FetchNetBackend (web): every request is an emscripten_fetch (an XHR). The
// browser calls back between frames; the callbacks only queue the outcome,
// and Poll reports it, so completion always happens in the engine's net
// update. A cancelled fetch is left to end by itself: Emscripten's fetch
// keeps writing into a fetch closed in flight, so it is closed only once
// its own callback came.
#pragma once

#include "engine/NetBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vc {

class FetchNetBackend : public NetBackend {
 public:
  FetchNetBackend();
  ~FetchNetBackend() override;

  std::string_view Name() const override { return "fetch"; }
  void Start(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  int ActiveCount() const override;

  // Called from the fetch callbacks (plain functions).
  void OnFinished(uint32_t id, int status, std::string body, bool failed);

 private:
  struct Pending {
    std::shared_ptr<WebRequest> request;  // null once cancelled
    std::string body;                     // request data: must outlive the fetch
  };
  struct Outcome {
    uint32_t id;
    int status;
    std::string body;
    bool failed;
  };
  std::unordered_map<uint32_t, Pending> pending_;
  std::vector<Outcome> outcomes_;
  uint32_t next_ = 1;
};

}  // namespace vc
