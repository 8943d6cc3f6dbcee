/*
 * Finds the sheet that a reference names, and parses it on first use.
 */
#include "tools/bake/picture/Sheets.h"

#include "tools/bake/recipe/Entry.h"

namespace bake {

SheetElement Sheets::locate(const Entry& entry, const std::string& reference) {
  const size_t hash = reference.find('#');
  const bool plain = hash == std::string::npos;
  // Normalising makes "a/../hats.svg" and "hats.svg" one key, so the file is parsed once.
  const Path file = plain ? entry.file("sheet") : (entry.folder / reference.substr(0, hash)).lexically_normal();
  auto& sheet = _sheets[file];
  if (!sheet) {
    sheet = std::make_shared<const Sheet>(file);
  }
  return {sheet, plain ? reference : reference.substr(hash + 1)};
}

}  // namespace bake
