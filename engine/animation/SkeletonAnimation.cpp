/*
 * Plays queued clips on a skeleton's bones, draws its slots, and answers questions about their
 * bounds and solid parts. An update lets the front clip of each track write bone poses, then
 * derives the world transforms from them. Drawing derives them again, so poses that the game sets
 * after the update still show. Vertices go through one shared buffer, so a span of them holds only
 * until the next are asked for. Listeners are called in the middle of these steps and may change
 * the queues.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notify.h"

namespace velmaroth {
namespace {

// Shown at less than this share of its size, a picture skips so many pixels that it shimmers.
constexpr float kShimmerScale = 0.45f;

// Gives the first match, or null. The pointer leads into the vector itself, so it is const when
// the parts are.
template <class Parts>
auto* findNamed(Parts& parts, std::string_view name) {
  const auto found = std::ranges::find_if(parts, [name](const auto& part) { return part.name == name; });
  return found == parts.end() ? nullptr : &*found;
}

bool isShrunk(const AtlasRegion& region, std::span<const Vec2> points) {
  const float pixels = region.page->texture->getContentSize().width;
  // Only a region with the default uv rectangle counts. The width is taken in the skeleton node's
  // space, before the node's own transform: a picture 200 wide is shrunk below 90.
  return region.uv == UvRect{} && Rect::around(points).size.width < pixels * kShimmerScale;
}

}  // namespace

bool SkeletonAnimation::init(const std::string& skeletonPath, const std::string& atlasPath) {
  _skeleton = Skeleton::load(skeletonPath, atlasPath);
  // The other methods use `_skeleton` without testing it, so a node whose init failed must not be
  // used.
  if (!_skeleton) return false;
  // Gives the bones their setup places at once, so that bounds asked for before the first update
  // are right.
  updateWorldTransforms();
  scheduleUpdate();
  return true;
}

Slot* SkeletonAnimation::findSlot(std::string_view name) {
  return findNamed(_skeleton->slots, name);
}

SkeletonBone* SkeletonAnimation::findBone(std::string_view name) {
  return findNamed(_skeleton->bones, name);
}

const SkeletonSkin* SkeletonAnimation::findSkin(std::string_view name) const {
  const auto found = _skeleton->skins.find(name);
  return found == _skeleton->skins.end() ? nullptr : &found->second;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, Loop loop) {
  const Clip* clip = findClip(_skeleton->clips, name);
  if (!clip) {
    logLine("the skeleton has no animation \"%s\"", name);
    return false;
  }
  auto& queue = _tracks[track];
  queue.push_back({clip, loop == Loop::Yes});
  // Tells of a start only when the clip went to the front. One that waits is announced by
  // `advanceTrack` when its turn comes.
  if (queue.size() == 1) notify(_onStart, track);
  return true;
}

void SkeletonAnimation::clearTrack(int track) {
  auto& queue = _tracks[track];
  if (queue.empty()) return;
  // Emptied before the listener hears of it, so that an animation it adds is not wiped. However
  // many clips were queued, one end is told.
  queue.clear();
  notify(_onEnd, track);
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() || found->second.empty() ? "" : found->second.front().clip->name;
}

void SkeletonAnimation::update(float seconds) {
  // Tracks run in rising order, so where two key the same bone the higher number is applied last.
  // A listener may add a track meanwhile, since inserting into a map leaves its iterators valid.
  for (const auto& [track, queue] : _tracks) {
    if (!queue.empty()) advanceTrack(track, seconds);
  }
  updateWorldTransforms();
}

void SkeletonAnimation::advanceTrack(int track, float seconds) {
  auto& queue = _tracks[track];
  Playhead& playhead = queue.front();
  const bool complete = playhead.advance(seconds);
  // Applied even on the clip's last step, before it can leave the queue, so that the bones come to
  // rest in its final pose.
  for (const Track& keyed : playhead.clip->tracks) {
    SkeletonBone& bone = _skeleton->bones[keyed.target];
    keyed.apply(playhead.time, bone.setup, bone.pose);
  }
  if (!complete) return;

  // Both answers are taken before any listener runs, since listeners can change the queue. If one
  // adds a clip to a track that has just emptied, `addAnimation` tells of that start, and
  // `followed` keeps it from being told twice.
  const bool followed = queue.size() > 1;
  const bool leaves = followed || !playhead.loop;
  // Removed first, so that listeners already find the next clip as the current one. `playhead`
  // refers to the removed element and must not be used from here on. A looping clip with nothing
  // behind it stays.
  if (leaves) queue.pop_front();
  notify(_onComplete, track);
  if (leaves) notify(_onEnd, track);
  // The queue is tested again because a listener may have cleared the track.
  if (followed && !queue.empty()) notify(_onStart, track);
}

void SkeletonAnimation::updateWorldTransforms() {
  // One pass is enough, because parents stand before their children and so are already up to date.
  for (SkeletonBone& bone : _skeleton->bones) {
    const Affine local = Affine::from(bone.pose.position, bone.pose.rotation, bone.pose.scale);
    bone.world = bone.parent ? bone.parent->world * local : local;
  }
}

std::span<const Vec2> SkeletonAnimation::verticesOf(const Attachment& attachment) const {
  _points.resize(attachment.getVertexCount());
  attachment.computeWorldVertices(_points);
  return _points;
}

Rect SkeletonAnimation::getLocalBounds() const {
  // Starts without a box rather than with the zero one, which would stretch the bounds to the
  // node's origin.
  std::optional<Rect> bounds;
  for (const Slot& slot : _skeleton->slots) {
    if (!slot.attachment || slot.alpha <= 0) continue;
    const Rect box = Rect::around(verticesOf(*slot.attachment));
    bounds = bounds ? bounds->united(box) : box;
  }
  return bounds.value_or(Rect{});
}

void SkeletonAnimation::prepareShownPictures() {
  updateWorldTransforms();
  for (const Slot& slot : _skeleton->slots) {
    if (slot.attachment && slot.alpha > 0) prepare(slot.attachment->region, verticesOf(*slot.attachment));
  }
}

void SkeletonAnimation::prepare(const AtlasRegion& region, std::span<const Vec2> points) {
  if (isShrunk(region, points)) region.page->texture->prepareForShrinking();
}

void SkeletonAnimation::updateCorners() {
  updateWorldTransforms();
  for (Slot& slot : _skeleton->slots) {
    if (slot.attachment && slot.attachment->kind == Attachment::Kind::Region)
      noteCorners(slot, verticesOf(*slot.attachment));
  }
}

bool SkeletonAnimation::showsBodyAt(Vec2 worldPoint) {
  if (!isShown()) return false;
  updateCorners();
  // Corners are kept in the node's own space, moved by its position.
  const Vec2 point = convertToNodeSpace(worldPoint) + getPosition();
  return std::ranges::any_of(_skeleton->slots,
                             [point](const Slot& slot) { return slot.alpha > 0 && slot.showsBodyAt(point); });
}

void SkeletonAnimation::noteCorners(Slot& slot, std::span<const Vec2> points) const {
  const auto corner = [&](Attachment::Corner which) { return points[which] + getPosition(); };
  slot.corners = {corner(Attachment::kTopLeft), corner(Attachment::kBottomLeft), corner(Attachment::kTopRight),
                  corner(Attachment::kBottomRight)};
}

void SkeletonAnimation::draw(Renderer& renderer, const DrawState& state) {
  updateWorldTransforms();
  for (Slot& slot : _skeleton->slots) {
    if (!slot.attachment) continue;
    const Attachment& attachment = *slot.attachment;
    const auto points = verticesOf(attachment);
    // Noted before the alpha is tested, so that the corners of an invisible slot stay current as
    // well.
    if (attachment.kind == Attachment::Kind::Region) noteCorners(slot, points);
    if (slot.alpha <= 0) continue;

    prepare(attachment.region, points);
    Texture2D& texture = *attachment.region.page->texture;
    const UvRect uv = slot.flippedY ? attachment.region.uv.flippedY() : attachment.region.uv;
    const Color4B color = premultiplied(getColor(), state.opacity * slot.alpha);
    if (attachment.kind == Attachment::Kind::Region) {
      const Vec2 origin = points[Attachment::kBottomLeft];
      // Maps the unit square onto the picture: (0, 0) to the bottom left, (1, 0) to the bottom
      // right and (0, 1) to the top left. Three corners are enough, as one bone's transform keeps
      // the rectangle a parallelogram.
      const Affine place{points[Attachment::kBottomRight] - origin, points[Attachment::kTopLeft] - origin, origin};
      renderer.drawPicture(texture, state.transform * place, {{}, {1, 1}}, uv, color);
      continue;
    }
    _vertices.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      // A mesh's uvs are fractions of its region, so `uv.at` turns them into fractions of the
      // whole page.
      _vertices.push_back({state.transform.apply(points[i]), uv.at(attachment.uvs[i]), color});
    }
    renderer.drawTriangles(texture, _vertices, attachment.triangles);
  }
}

}  // namespace velmaroth
