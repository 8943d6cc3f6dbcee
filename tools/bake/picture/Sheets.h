#pragma once

#include <map>
#include <memory>

#include "tools/bake/picture/Sheet.h"

namespace bake {

struct Entry;

struct SheetElement {
  std::shared_ptr<const Sheet> sheet;
  std::string id;
};

/// The sheets that the recipes name, each read once.
class Sheets final {
 public:
  /// Resolves `"id"`, in the entry's own sheet, or `"other.svg#id"`. The sheet need not have that id.
  SheetElement locate(const Entry& entry, const std::string& reference);

 private:
  std::map<Path, std::shared_ptr<const Sheet>> _sheets;
};

}  // namespace bake
