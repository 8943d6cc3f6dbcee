/*
 * Builds a mesh that lets a picture bend along a column of bones. rowHeights() chooses where the
 * rows of vertices lie, weightsAt() ties each vertex to one or two bones, and gridTriangles()
 * joins the rows. No rest positions are listed: they follow from the bones and the local points in
 * the weights. `bend` must have at least one stop.
 */
#include "tools/bake/rig/Bend.h"

#include <set>

namespace bake {
namespace {

constexpr int kColumns = 5;        // of vertices; with fewer, a turning row shears the picture along the diagonals
constexpr double kRowHeight = 32;  // at most, where two bones blend

/// Above the first bone and below the last the picture is rigid, and needs no rows.
std::set<double> rowHeights(const Box& box, const Bend& bend) {
  // A set keeps the rows sorted and drops repeats, such as heights beyond the box that are all
  // clamped to its edge.
  std::set<double> rows{box.top, box.bottom()};
  const auto add = [&](double y) { rows.insert(std::clamp(y, box.top, box.bottom())); };
  for (size_t index = 0; index + 1 < bend.size(); ++index) {
    const double span = bend[index + 1].second - bend[index].second;
    // weightsAt() relies on this too: it divides by the span and searches the stops in order.
    if (span <= 0) {
      throw Error("the heights in \"bend\" must grow");
    }
    // A span of 100 needs 4 steps of 25. The row at its lower end comes from the next span, or
    // from the last add() below.
    const int steps = static_cast<int>(std::ceil(span / kRowHeight));
    for (int step = 0; step < steps; ++step) {
      add(bend[index].second + span * step / steps);
    }
  }
  add(bend.back().second);
  return rows;
}

Json weightsAt(Point point, const Bend& bend, const Bones& bones) {
  Json weights = Json::array();
  const auto follow = [&](const std::string& bone, double weight) {
    // Comes before the weight test, so an unknown bone throws even where its weight is 0.
    const Point local = bones.toLocal(bone, point);
    if (weight > 0) {
      weights.push_back(Json::array({bone, local.x, local.y, weight}));
    }
  };
  const auto below = std::ranges::find_if(bend, [&](const auto& stop) { return stop.second > point.y; });
  if (below == bend.begin()) {
    follow(bend.front().first, 1);
  } else if (below == bend.end()) {
    follow(bend.back().first, 1);
  } else {
    const auto above = std::prev(below);
    // Between stops at 100 and 200, a point at 125 has a share of 0.25: it follows the upper bone
    // by 0.75 and the lower by 0.25. Exactly on a stop the share is 0, and only that stop's bone
    // is listed.
    const double share = (point.y - above->second) / (below->second - above->second);
    follow(above->first, 1 - share);
    follow(below->first, share);
  }
  return weights;
}

std::vector<int> gridTriangles(int rows) {
  std::vector<int> triangles;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < kColumns; ++column) {
      const int upper = row * kColumns + column;
      const int lower = upper + kColumns;
      // Splits each cell in two. The first cell has corners 0 and 1 above, 5 and 6 below, and
      // gives 0, 5, 1 and 1, 5, 6. The numbers assume the row by row order of bentMesh().
      triangles.insert(triangles.end(), {upper, lower, upper + 1, upper + 1, lower, lower + 1});
    }
  }
  return triangles;
}

}  // namespace

Json bentMesh(const Box& box, const Bend& bend, const Bones& bones) {
  const std::set<double> rows = rowHeights(box, bend);
  std::vector<double> uvs;
  Json weights = Json::array();
  for (const double y : rows) {
    for (int column = 0; column < kColumns; ++column) {
      const double u = column / (kColumns - 1.0);
      // The limit keeps rounding from pushing the last row past the picture's edge.
      uvs.insert(uvs.end(), {u, std::min((y - box.top) / box.height, 1.0)});
      weights.push_back(weightsAt({box.left + u * box.width, y}, bend, bones));
    }
  }
  return {{"uvs", uvs}, {"triangles", gridTriangles(static_cast<int>(rows.size()))}, {"weights", weights}};
}

}  // namespace bake
