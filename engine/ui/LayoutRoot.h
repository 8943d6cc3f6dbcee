// The root of the nodes that a layout file describes. It fits them to a screen and plays their animations.
#pragma once

#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Layout.h"

namespace velmaroth {

class LayoutRoot final : public Layout {
 public:
  /// How one node follows its parent's size.
  struct Placement {
    std::optional<std::size_t> parent;  ///< none for a child of the root
    Vec2 position;
    Size size;
    Vec2 pin;      ///< the share of the parent's growth that the node moves by
    Vec2 stretch;  ///< the share that it grows by
  };

  /// A missing or broken file is reported and gives null. A picture that does not load leaves its node blank.
  static LayoutRoot* create(const std::string& path) { return make<LayoutRoot>(path); }
  bool init(const std::string& path);
  /// The pictures that the file's nodes show, each once, for loading ahead. None when the file does not load.
  static std::vector<std::string> getPictures(const std::string& path);

  /// Takes this size, and moves and stretches the nodes by their pins and margins.
  void fitTo(Size size);

  ActionTimeline& getTimeline() { return _timeline; }
  /// Takes the animations of another file, whose tracks aim at this layout's nodes, in place of its own.
  bool loadTimeline(const std::string& path);

  void update(float seconds) override { _timeline.advance(seconds); }

 private:
  Size _designSize;
  // One entry in each for every node of the file, parents first.
  std::vector<std::string> _names;
  std::vector<Placement> _placements;
  ActionTimeline _timeline;
};

/// A node that stands for a sound; see `StudioLayer`.
class AudioNode final : public Node {
 public:
  explicit AudioNode(std::string path) : _path(std::move(path)) {}
  const std::string& getPath() const { return _path; }

 private:
  std::string _path;
};

}  // namespace velmaroth
