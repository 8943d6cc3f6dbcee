/*
 * Turns the `show` list of an entry into layers, resolving each id to an element of a sheet and
 * checking the settings on the way. readLayers() hands each item to readLayer(), which calls
 * itself for `inside`, so one layer can lead to a chain of others. sheetsOf() walks the same
 * chains to tell which files the layers come from.
 */
#include "tools/bake/picture/Layer.h"

#include <regex>

#include "tools/bake/recipe/Entry.h"

namespace bake {
namespace {

cairo_operator_t blendNamed(const std::string& name) {
  static const std::map<std::string, cairo_operator_t> kBlends{{"multiply", CAIRO_OPERATOR_MULTIPLY},
                                                               {"screen", CAIRO_OPERATOR_SCREEN},
                                                               {"atop", CAIRO_OPERATOR_ATOP},
                                                               {"erase", CAIRO_OPERATOR_DEST_OUT}};
  if (!kBlends.contains(name)) {
    throw Error("unknown blend \"{}\"", name);
  }
  return kBlends.at(name);
}

/// librsvg passes over a faulty transform without a word.
std::string checkedTransform(std::string text) {
  static const std::regex kForm(R"(([\s,]*(matrix|translate|scale|rotate|skewX|skewY)\s*\([-+.,eE\d\s]+\))*\s*)");
  if (!std::regex_match(text, kForm)) {
    throw Error("\"{}\" is not a transform", text);
  }
  return text;
}

Layer readLayer(const Entry& entry, const Json& written) {
  // A bare string is short for an object with only an id: "hat" is read as {"id": "hat"}.
  const Json fields = written.is_string() ? Json{{"id", written}} : written;
  allowFields(fields, {"id", "transform", "opacity", "swap", "inside", "blend"});

  Layer layer;
  layer.element = entry.sheets.locate(entry, field<std::string>(fields, "id"));
  layer.swaps = field<Swaps>(fields, "swap", {});
  // merge() keeps keys that are already there, so a layer's own swap wins over the entry's swap of
  // the same text.
  layer.swaps.merge(field<Swaps>(entry.fields, "swap", {}));
  // An empty text matches without using up a character, so the replacing loop in Sheet.cpp would
  // not end.
  if (layer.swaps.contains("")) {
    throw Error("\"swap\" cannot replace an empty text");
  }
  layer.transform = checkedTransform(field<std::string>(fields, "transform", ""));
  layer.opacity = field(fields, "opacity", 1.0);
  if (layer.opacity < 0 || layer.opacity > 1) {
    throw Error("\"opacity\" must be from 0 to 1");
  }
  if (fields.contains("blend")) {
    layer.blend = blendNamed(field<std::string>(fields, "blend"));
  }
  if (fields.contains("inside")) {
    layer.inside = std::make_shared<const Layer>(readLayer(entry, fields.at("inside")));
  }
  return layer;
}

}  // namespace

Layers readLayers(const Entry& entry) {
  Layers layers;
  for (const Json& written : listField(entry.fields, "show")) {
    layers.push_back(readLayer(entry, written));
  }
  return layers;
}

Paths sheetsOf(const Layers& layers) {
  Paths files;
  for (const Layer& outer : layers) {
    // Follows `inside` down to its end. A sheet that several layers use is listed once for each of
    // them.
    for (const Layer* layer = &outer; layer != nullptr; layer = layer->inside.get()) {
      files.push_back(layer->element.sheet->file());
    }
  }
  return files;
}

}  // namespace bake
