// CurlNetBackend (desktop): every request is a libcurl easy handle on one
// multi handle. Poll runs curl_multi_perform, which moves every transfer as
// far as it can without waiting, and reports the transfers that finished.
// Nothing here blocks: name resolution runs on curl's own resolver thread.
#pragma once

#include "engine/NetBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class CurlNetBackend : public NetBackend {
 public:
  CurlNetBackend();
  ~CurlNetBackend() override;

  std::string_view Name() const override { return "curl"; }
  void Start(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  int ActiveCount() const override { return static_cast<int>(transfers_.size()); }

 private:
  struct Transfer;
  void Remove(Transfer* transfer);

  void* multi_;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace vc
