// Adverts: the platform's advertising service for rewarded adverts. Show
// plays the placement's advert and reports, in a later frame, whether the
// player watched it to the end (Finished), left early (Skipped) or it could
// not play (Failed). This base is "no advertising on this device": nothing
// is ever ready. platform/services/LocalAdverts shows a house advert.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vc {

enum class AdResult : uint8_t { Finished, Skipped, Failed };

class Adverts {
 public:
  using Done = std::function<void(const std::string& placement, AdResult result, const std::string& message)>;

  virtual ~Adverts() = default;
  static Adverts& Instance();
  static void Install(std::unique_ptr<Adverts> adverts);  // null: none on this device

  virtual bool IsSupported() const { return false; }
  virtual bool IsInitialized() const { return false; }
  virtual void Initialize(const std::string& /*gameId*/, bool /*testMode*/) {}
  virtual bool IsReady(const std::string& /*placement*/) const { return false; }
  // Without a ready advert `done` runs (next frame) with Failed.
  virtual void Show(const std::string& placement, Done done);
  virtual bool IsShowing() const { return false; }
};

}  // namespace vc
