/*
 * Draws SVG layers with librsvg and cairo, and measures what they cover. `draw` puts a `Canvas`
 * over the bitmap and lays the layers on it in order, each loaded as an excerpt of its sheet with
 * the view in its transform. `tightBox` takes the outlines as a first guess, then draws a probe
 * through the same `draw` and reads its coverage, widening the area while the picture comes near
 * the edge.
 */
#include "tools/bake/picture/Draw.h"

#include <librsvg/rsvg.h>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr double kFirstMargin = 8;      // points around the outlines in which a blur is first looked for
constexpr double kLastMargin = 1024;    // no blur reaches further
constexpr double kFineProbeSide = 256;  // a smaller drawing is measured enlarged, since its icon will be
constexpr double kLargestProbeSide = 4096;

using Svg = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Takes over `fault`, which may be null, and frees it once the message is made.
[[noreturn]] void fail(const Layer& layer, GError* fault) {
  const std::unique_ptr<GError, void (*)(GError*)> owned(fault, g_error_free);
  throw Error("{}#{}: {}", layer.element.sheet->file().string(), layer.element.id,
              owned ? owned->message : "cannot be drawn");
}

Svg load(const Layer& layer, const std::string& view) {
  // SVG applies the rightmost transform first, so the layer's own comes before the view.
  const std::string transform = layer.transform.empty() ? view : view + ' ' + layer.transform;
  const std::string text = layer.element.sheet->excerpt(layer.element.id, layer.swaps, transform);
  GError* fault = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &fault), g_object_unref);
  if (!svg) {
    fail(layer, fault);
  }
  return svg;
}

/// Lays layers onto a bitmap. The view goes into the SVG rather than into cairo's matrix, because librsvg cuts
/// translucent, masked and filtered groups off at the edge of its viewport.
class Canvas final {
 public:
  // The surface draws straight into the bitmap's memory, so the bitmap must outlive the canvas and
  // have at least one pixel. The clip keeps everything outside `frame` untouched.
  Canvas(Bitmap& bitmap, const Box& frame, std::string view)
      : _surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                                bitmap.width(), bitmap.height(), bitmap.width() * 4),
            cairo_surface_destroy),
        _cairo(cairo_create(_surface.get()), cairo_destroy),
        _viewport{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())},
        _view(std::move(view)) {
    cairo_rectangle(_cairo.get(), frame.left, frame.top, frame.width, frame.height);
    cairo_clip(_cairo.get());
  }

  // A plain layer is drawn directly. Any other goes into a group first, so that its opacity, blend
  // and mask act on the finished layer and not on each shape in it.
  void lay(const Layer& layer, cairo_operator_t blend) {
    if (blend == CAIRO_OPERATOR_OVER && layer.opacity == 1 && !layer.inside) {
      render(layer);
      return;
    }
    cairo_t* cairo = _cairo.get();
    cairo_push_group(cairo);
    render(layer);
    if (layer.inside) {
      // Keeps the group only where the inner layer is opaque, in proportion to its alpha. The
      // operator is not OVER, so the inner layer gets a group as well, and painting that clears
      // the places it leaves empty. An inner layer may have one of its own.
      lay(*layer.inside, CAIRO_OPERATOR_DEST_IN);
    }
    cairo_pop_group_to_source(cairo);
    cairo_set_operator(cairo, blend);
    cairo_paint_with_alpha(cairo, layer.opacity);
    // The next layer may be drawn directly and relies on OVER.
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
  }

 private:
  void render(const Layer& layer) {
    GError* fault = nullptr;
    if (rsvg_handle_render_document(load(layer, _view).get(), _cairo.get(), &_viewport, &fault) == FALSE) {
      fail(layer, fault);
    }
  }

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _surface;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> _cairo;
  RsvgRectangle _viewport;
  std::string _view;
};

/// The box of a layer's outlines: too large where it is clipped or turned, and too small where it is blurred.
Box outlineBox(const Layer& layer) {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  GError* fault = nullptr;
  if (rsvg_handle_get_geometry_for_layer(load(layer, "scale(1)").get(), nullptr, &viewport, &ink, &logical, &fault) ==
      FALSE) {
    fail(layer, fault);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

/// The box of what shows within `area`, found by drawing it.
Box coverageIn(const Box& area, const Layers& layers) {
  const double side = std::max(area.width, area.height);
  // A side of 20 is enlarged 13 times, to 260 pixels; one of 1000 stays as it is; one of 8192 is
  // halved to the limit of 4096.
  const double scale = std::min(std::ceil(kFineProbeSide / side), kLargestProbeSide / side);
  const Box frame{0, 0, area.width * scale, area.height * scale};
  Bitmap probe(static_cast<int>(std::ceil(frame.width)), static_cast<int>(std::ceil(frame.height)));
  draw(probe, frame, layers, area);
  const Box seen = probe.coverage();
  // Goes back from probe pixels to the sheet's units, exact to one probe pixel. An empty box stays
  // empty.
  return {area.left + seen.left / scale, area.top + seen.top / scale, seen.width / scale, seen.height / scale};
}

// Closer than one unit counts as near, since more may lie beyond the edge.
bool nearsEdge(const Box& inner, const Box& outer) {
  const Box grown = inner.padded(1);
  return grown.left < outer.left || grown.top < outer.top || grown.right() > outer.right() ||
         grown.bottom() > outer.bottom();
}

}  // namespace

// Read from the right: the box's corner goes to the origin, the box is scaled to the frame's size,
// then moved to the frame. With a box of 50 by 50 at (10, 20) and a frame of 100 by 100 at the
// origin, (35, 45) becomes (25, 25), then (50, 50). `box` must not be empty, as its size divides.
void draw(Bitmap& bitmap, const Box& frame, const Layers& layers, const Box& box) {
  Canvas canvas(bitmap, frame,
                fmt::format("translate({} {}) scale({} {}) translate({} {})", frame.left, frame.top,
                            frame.width / box.width, frame.height / box.height, -box.left, -box.top));
  for (const Layer& layer : layers) {
    canvas.lay(layer, layer.blend);
  }
}

Box tightBox(const Layers& layers) {
  Box outlines;
  for (const Layer& layer : layers) {
    outlines = outlines.joined(outlineBox(layer));
  }
  double margin = kFirstMargin;
  while (true) {
    // The margin gives the area a size even if no layer has an outline, so the probe's scale never
    // divides by zero.
    const Box area = outlines.padded(margin).roundedOut();
    const Box seen = coverageIn(area, layers);
    if (seen.empty()) {
      throw Error("nothing is drawn, so a \"box\" is needed");
    }
    // Margins run 8, 32, 128, 512 and 2048; the result at the last is taken even if it nears the
    // edge.
    if (!nearsEdge(seen, area) || margin >= kLastMargin) {
      return seen;
    }
    margin *= 4;
  }
}

}  // namespace bake
