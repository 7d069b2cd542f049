// WebForm: the fields of a POST, sent as application/x-www-form-urlencoded
// (what a PHP endpoint reads from $_POST). Fields keep their order; a name
// may repeat.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vc {

class WebForm {
 public:
  void AddField(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  // "a=1&b=x+y": RFC 3986 unreserved bytes kept, spaces as '+', the rest %XX.
  std::string Encode() const;
  static std::string Escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace vc
