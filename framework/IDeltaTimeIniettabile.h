// IDeltaTimeIniettabile: an object whose frame time is supplied from outside
// (seconds per step) rather than read from Time.
#pragma once

namespace vc {

class IDeltaTimeIniettabile {
 public:
  virtual ~IDeltaTimeIniettabile() = default;
  virtual void IniettaDeltaTime(float deltaTime) = 0;
};

}  // namespace vc
