// NullNetBackend: the network of headless runs and tests. Without routes it
// is offline: every request fails with a connection error at the next poll.
// Tests script answers per URL (status, body, latency in frame-clock
// seconds) and read what was sent.
#pragma once

#include "engine/NetBackend.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vc {

class NullNetBackend : public NetBackend {
 public:
  struct Answer {
    long status = 200;
    std::string body;
    double latencySeconds = 0;  // answered at the first poll at least this long after the start
    bool unreachable = false;   // fail with a connection error instead
  };
  struct Sent {
    std::string method, url, body;
  };

  void Route(std::string url, Answer answer) { routes_[std::move(url)] = std::move(answer); }
  const std::vector<Sent>& Requests() const { return sent_; }

  std::string_view Name() const override { return "null"; }
  void Start(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  int ActiveCount() const override { return static_cast<int>(active_.size()); }

 private:
  struct Active {
    std::shared_ptr<WebRequest> request;
    double start;
  };
  std::map<std::string, Answer> routes_;
  std::vector<Active> active_;
  std::vector<Sent> sent_;
};

}  // namespace vc
