/*
 * Builds a tree of nodes from a layout file and refits it to other sizes. `init` has
 * `buildChildren` make the nodes depth first, each through the builder for its type, and then
 * splits the result into names, placements and timeline targets. Those three lists share one index
 * per node, parents before children, and `fitTo` counts on that order to look up a parent's
 * growth. Placements keep the positions and sizes of the design, so fitting again to another size
 * does not add up earlier changes. Clips are read against the names, so the nodes have to be built
 * first.
 */
#include "engine/ui/LayoutRoot.h"

#include <algorithm>

#include "engine/animation/ClipReader.h"
#include "engine/graphics/GLView.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace velmaroth {
namespace {

// Gives 32 levels of nodes below the root. The depth is tested before a node's children are
// listed, so a node on level 33 is refused even if it has none.
constexpr int kDeepest = 32;

Node* buildPlain(const json::Value& object) {
  const std::string audio = json::text(object, "audio");
  return audio.empty() ? Node::create() : autoreleased<AudioNode>(audio);
}

Node* buildSprite(const json::Value& object) {
  const std::string image = json::text(object, "image");
  return image.empty() ? Sprite::create() : Sprite::createOrBlank(image);
}

Node* buildImage(const json::Value& object) {
  auto* view = autoreleased<ImageView>();
  // The result is ignored on purpose of the layout: a picture that fails leaves a blank view in
  // the tree.
  if (const std::string image = json::text(object, "image"); !image.empty()) view->loadTexture(image);
  return view;
}

Node* buildButton(const json::Value& object) {
  auto* button = autoreleased<Button>();
  if (const std::string image = json::text(object, "image"); !image.empty()) {
    button->init(image, json::text(object, "pressed"));
  }
  return button;
}

Node* buildCheckBox(const json::Value& object) {
  auto* box = autoreleased<CheckBox>();
  if (const std::string image = json::text(object, "image"); !image.empty()) {
    box->init(image, json::text(object, "selected"));
  }
  box->setSelected(json::flag(object, "checked", false));
  return box;
}

Node* buildContainer(const json::Value& object) {
  Layout* layout = Layout::create();
  layout->setClipping(json::flag(object, "clip", false));
  return layout;
}

Node* buildScroll(const json::Value& object) {
  using enum ScrollView::Direction;
  ScrollView* view = ScrollView::create();
  view->setDirection(json::choose<ScrollView::Direction>(json::text(object, "direction", "horizontal"),
                                                         {{"horizontal", Horizontal}, {"vertical", Vertical}}));
  // The view has no size from the file yet. `buildNode` sets it later, and
  // `ScrollView::setContentSize` then fits the inner area again from the size given here.
  view->setInnerSize(json::size(object, "innerSize", {}));
  view->setBounceEnabled(true);
  return view;
}

Node* buildNode(const json::Value& object) {
  using Builder = Node* (*)(const json::Value&);
  Node* node = json::choose<Builder>(json::text(object, "type", "node"), {{"node", buildPlain},
                                                                          {"sprite", buildSprite},
                                                                          {"image", buildImage},
                                                                          {"button", buildButton},
                                                                          {"checkbox", buildCheckBox},
                                                                          {"layout", buildContainer},
                                                                          {"scroll", buildScroll}})(object);
  node->setName(json::text(object, "name"));
  node->setTag(static_cast<int>(json::number(object, "tag", kNoTag)));
  node->setLocalZOrder(static_cast<int>(json::number(object, "z", 0)));
  // Anchor and size fall back to what the builder left on the node, so the defaults differ by
  // type: a layout stays on its lower-left corner, and an image view keeps its picture's size.
  node->setAnchorPoint(json::pair(object, "anchor", node->getAnchorPoint()));
  const Size size = json::size(object, "size", node->getContentSize());
  if (size.width < 0 || size.height < 0) throw json::Invalid("a size is negative");
  node->setContentSize(size);
  node->setOpacity(premultiplied(kWhite, json::number(object, "opacity", 1)).a);
  node->setCascadeOpacity(true);
  node->setVisible(json::flag(object, "visible", true));
  readPose(object).applyTo(*node);
  return node;
}

// Starts in the middle and lets each named edge replace one axis while keeping the other. "left"
// and then "top" ends at {0, 1}; of two opposite edges the later one wins.
Vec2 readPin(const json::Value& object) {
  Vec2 pin = kAnchorMiddle;
  for (const json::Value& edge : json::list(object, "pin")) {
    pin =
        json::choose<Vec2>(edge.get<std::string>(),
                           {{"left", {0, pin.y}}, {"right", {1, pin.y}}, {"bottom", {pin.x, 0}}, {"top", {pin.x, 1}}});
  }
  return pin;
}

// Each axis is 0 or 1, so a node takes up either none of its parent's growth or the whole of it.
Vec2 readStretch(const json::Value& object) {
  return json::choose<Vec2>(json::text(object, "stretch"),
                            {{"", {0, 0}}, {"width", {1, 0}}, {"height", {0, 1}}, {"both", {1, 1}}});
}

struct Described {
  Node* node;
  LayoutRoot::Placement placement;
};

// Adds each node to `all` before going down into its children, so a parent's index is always lower
// than its child's. `parentIndex` is empty for children of the root.
void buildChildren(const json::Value& object, Node& parent, std::optional<std::size_t> parentIndex, int depth,
                   std::vector<Described>& all) {
  if (depth > kDeepest) throw json::Invalid("the nodes nest too deeply");
  auto* scroll = dynamic_cast<ScrollView*>(&parent);
  for (const json::Value& entry : json::list(object, "children")) {
    Node* node = buildNode(entry);
    (scroll ? *scroll->getInnerContainer() : parent).addChild(node);
    // The inner area of a scroll view does not grow with the view, so its children stay where they are drawn.
    const Vec2 pin = scroll ? Vec2{} : readPin(entry);
    // Position and size are read back from the finished node, after its pose was applied, and
    // become the design values that `fitTo` starts from.
    all.push_back({node, {parentIndex, node->getPosition(), node->getContentSize(), pin, readStretch(entry)}});
    buildChildren(entry, *node, all.size() - 1, depth + 1, all);
  }
}

// Walks the file's data without building a node, and must go down the same "children" lists as
// `buildChildren`. The search keeps the order of first appearance and drops repeats.
void gatherPictures(const json::Value& object, int depth, std::vector<std::string>& pictures) {
  if (depth > kDeepest) throw json::Invalid("the nodes nest too deeply");
  for (const json::Value& entry : json::list(object, "children")) {
    for (const char* key : {"image", "pressed", "selected"}) {
      const std::string picture = json::text(entry, key);
      if (!picture.empty() && std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(picture);
    }
    gatherPictures(entry, depth + 1, pictures);
  }
}

// Blends from the near margin to the far one by the pin. With left 20 and right 10, a pin of 0
// shifts by 20, a pin of 1 by -10 and the middle by 5. Plain nodes have no margin and do not
// shift.
Vec2 marginShift(const Node& node, Vec2 pin) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  if (!widget) return {};
  const Margin& margin = widget->getMargin();
  return {std::lerp(margin.left, -margin.right, pin.x), std::lerp(margin.bottom, -margin.top, pin.y)};
}

}  // namespace

bool LayoutRoot::init(const std::string& path) {
  setCascadeOpacity(true);
  scheduleUpdate();
  return json::read(path, [this](const json::Value& file) {
    _designSize = json::size(file, "size", GLView::kDefaultFrame);
    setContentSize(_designSize);
    std::vector<Described> all;
    buildChildren(file, *this, {}, 0, all);
    for (const auto& [node, placement] : all) {
      _names.push_back(node->getName());
      _placements.push_back(placement);
      // The rest pose is taken before the initial clips below are applied, so that `fitTo` can
      // tell an animation's offset from the node's own place.
      _timeline._targets.push_back({node, Pose::of(*node)});
    }
    _timeline._clips = readClips(file, _names);
    for (const json::Value& name : json::list(file, "initial")) {
      const Clip* clip = findClip(_timeline._clips, name.get<std::string>());
      if (!clip) throw json::Invalid("\"initial\" names no animation");
      // Applies the clip at time 0 without starting it, so the layout first shows in that state.
      _timeline.apply(*clip, 0);
    }
  });
}

std::vector<std::string> LayoutRoot::getPictures(const std::string& path) {
  std::vector<std::string> pictures;
  // A file that breaks off halfway may have filled part of the list, which is thrown away here.
  if (!json::read(path, [&pictures](const json::Value& file) { gatherPictures(file, 0, pictures); })) return {};
  return pictures;
}

// Works out for each node the room its parent gained and the share of it that the node grows by.
// What is left moves the node by its pin. If the parent gains 200 in width, a node pinned right
// moves by 200. One that stretches in width grows by 200 and, anchored in its middle, moves by
// 100, which keeps its left edge in place.
void LayoutRoot::fitTo(Size size) {
  setContentSize(size);
  std::vector<Size> growths;
  for (const Placement& placement : _placements) {
    // Until this node's growth is pushed, the count of growths is the node's own index; afterwards
    // the index is one less.
    ActionTimeline::Target& target = _timeline._targets[growths.size()];
    const Size room = placement.parent ? growths[*placement.parent] : size - _designSize;
    const Size growth{room.width * placement.stretch.x, room.height * placement.stretch.y};
    growths.push_back(growth);
    Node* node = target.node;
    // The growth is already stored, so later indices and the children's lookups still hold when a
    // node is null.
    if (!node) continue;

    // A node that does not stretch keeps its present size, even if that was changed after loading.
    if (placement.stretch != Vec2{}) node->setContentSize(placement.size + growth);
    const Vec2 rest = placement.position + (room - growth).at(placement.pin) + growth.at(node->getAnchorPoint()) +
                      marginShift(*node, placement.pin);
    // A node that an animation moves keeps the offset that it has been given.
    node->setPosition(rest +
                      (_timeline.moves(growths.size() - 1) ? node->getPosition() - target.rest.position : Vec2{}));
    // The next fit measures the offset from here. With a rest of 100 and the node at 130, a new
    // rest of 150 puts it at 180.
    target.rest.position = rest;
  }
}

bool LayoutRoot::loadTimeline(const std::string& path) {
  return json::read(path, [this](const json::Value& file) {
    // If reading throws, the assignment does not happen, and the old clips and the playing state
    // stay as they were.
    _timeline._clips = readClips(file, _names);
    _timeline._playing = false;
  });
}

}  // namespace velmaroth
