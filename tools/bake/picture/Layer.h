#pragma once

#include <cairo.h>

#include "tools/bake/picture/Sheets.h"

namespace bake {

/// One element of a sheet, and how it is laid over those behind it.
struct Layer {
  SheetElement element;
  Swaps swaps;
  std::string transform;
  double opacity = 1;
  cairo_operator_t blend = CAIRO_OPERATOR_OVER;
  std::shared_ptr<const Layer> inside;
};

using Layers = std::vector<Layer>;

/// The layers in an entry's `show`.
Layers readLayers(const Entry& entry);

/// The sheets that the layers draw from.
Paths sheetsOf(const Layers& layers);

}  // namespace bake
