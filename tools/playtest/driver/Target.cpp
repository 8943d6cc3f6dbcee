/*
 * Turns a word of a script into a target, and later into the node or point that it means at that
 * moment. Parsing records only the kind with its name or numbers; the lookup waits until findNode
 * or findPoint is given a survey, so one target can be resolved again as the scene changes. Points
 * and slots have no node, and findNode returns null for them.
 */
#include "tools/playtest/driver/Target.h"

#include <algorithm>

#include "framework/tools/ToolPageControl.h"
#include "framework/widgets/Adapter.h"
#include "tools/playtest/driver/Failure.h"
#include "tools/playtest/driver/Words.h"

namespace velmaroth::playtest {
namespace {

// Cuts the word only on a match, so that parse can try one prefix after another. A bare prefix
// does not match, which is why "@" alone ends as a failure.
bool dropPrefix(std::string_view& word, std::string_view prefix) {
  if (!word.starts_with(prefix) || word == prefix) return false;
  word.remove_prefix(prefix.size());
  return true;
}

/// A node that waits off screen gives way to a namesake that a player can see or scroll to.
Node* findNamed(const Survey& survey, std::string_view name) {
  std::vector<Node*> nodes = survey.all();
  std::erase_if(nodes, [name](const Node* node) { return node->getName() != name; });
  // Within scroll views it is enough that the outermost one touches the screen, since the node can
  // be scrolled to. If no namesake qualifies, the frontmost one is returned anyway.
  const auto near = std::ranges::find_if(nodes, [](const Node* node) {
    const auto views = scrollViewsAround(*node);
    return views.empty() ? isInView(*node) : views.front()->getWorldBox().intersects(getScreen());
  });
  return near != nodes.end() ? *near : nodes.empty() ? nullptr : nodes.front();
}

Node* findTool(const Survey& survey, int page, int number) {
  const auto tables = survey.all<ToolPageControl>();
  Tool* tool = tables.empty() ? nullptr : tables.front()->getTool(page, number);
  return tool && tool->isShown() ? tool : nullptr;
}

Node* findItem(const Survey& survey, int number) {
  for (const GridView* grid : survey.all<GridView>()) {
    const Adapter* adapter = grid->getAdapter();
    if (!adapter || adapter->isEmpty() || !isInView(*grid)) continue;
    // The first filled grid in view decides, so a number beyond its count gives null instead of
    // moving on to the next grid. Numbers start at 1, which parse ensures, so item:1 is index 0.
    return number <= adapter->getCount() ? adapter->getItems()[number - 1].get() : nullptr;
  }
  return nullptr;
}

}  // namespace

Target Target::parse(std::string_view word) {
  Target target{.text = std::string(word)};
  if (dropPrefix(word, "@")) {
    target.kind = Kind::Named;
    target.name = word;
  } else if (dropPrefix(word, "slot:")) {
    target.kind = Kind::Slot;
    target.name = word;
  } else if (dropPrefix(word, "tool:")) {
    const auto [page, number] = splitAtComma(word);
    target.kind = Kind::Tool;
    target.page = toCount(page, 1);
    target.number = toCount(number, 1);
  } else if (dropPrefix(word, "item:")) {
    target.kind = Kind::Item;
    target.number = toCount(word, 1);
  } else if (word.find(',') != std::string_view::npos) {
    const auto [x, y] = splitAtComma(word);
    target.point = {toNumber(x), toNumber(y)};
  } else {
    throw Failure("\"%s\" is not X,Y, @name, slot:name, tool:P,I or item:N", word);
  }
  return target;
}

Node* Target::findNode(const Survey& survey) const {
  if (kind == Kind::Named) return findNamed(survey, name);
  if (kind == Kind::Tool) return findTool(survey, page, number);
  return kind == Kind::Item ? findItem(survey, number) : nullptr;
}

std::optional<Vec2> Target::findPoint(const Survey& survey) const {
  if (kind == Kind::Point) return fromDesign(point);
  if (kind == Kind::Slot) return survey.findSlot(name);
  const Node* node = findNode(survey);
  return node ? std::optional(centreOf(*node)) : std::nullopt;
}

std::vector<ScrollView*> scrollViewsAround(const Node& node) {
  std::vector<ScrollView*> views;
  for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    // The walk goes from the inside out, so inserting at the front puts the outermost view first,
    // as findNamed expects.
    if (auto* view = dynamic_cast<ScrollView*>(ancestor)) views.insert(views.begin(), view);
  }
  return views;
}

}  // namespace velmaroth::playtest
