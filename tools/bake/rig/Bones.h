#pragma once

#include <map>

#include "tools/bake/Json.h"

namespace bake {

struct Point {
  double x = 0;
  double y = 0;
};

/// A rig's bones at rest, where none is turned or scaled.
class Bones final {
 public:
  static constexpr const char* kRoot = "root";

  explicit Bones(const Json& rig);

  /// Throws unless there is a bone of this name.
  void require(const std::string& name) const;

  /// A point of the sheet (y down) in the space of a bone (y up).
  [[nodiscard]] Point toLocal(const std::string& bone, Point point) const;

  /// The bones as a skeleton lists them.
  [[nodiscard]] const Json& listed() const { return _listed; }

 private:
  void add(const Json& bone);

  std::map<std::string, Point> _places;
  Json _listed = Json::array();
};

}  // namespace bake
