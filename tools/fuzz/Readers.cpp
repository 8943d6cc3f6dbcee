/*
 * Writes each input to one fixed path, hands it to the reader chosen by name, and plays, touches
 * or shows what comes out. A reader puts its nodes into the running scene; read() then draws a
 * frame and empties scene and pool, so that inputs do not meet each other. The constructor lays
 * out the companion files once: a joined atlas, a small skeleton, a picture and links to the art.
 */
#include "tools/fuzz/Readers.h"

#include <sstream>

#include "Classes/GameApp.h"
#include "Classes/scene/Knit/KnitColorManager.h"
#include "engine/animation/Armature.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/tools/Tool.h"
#include "tools/bake/picture/Sheets.h"
#include "tools/bake/recipe/Expand.h"
#include "tools/playtest/driver/Failure.h"
#include "tools/playtest/driver/Target.h"
#include "tools/playtest/driver/Words.h"

namespace velmaroth::fuzz {
namespace {

namespace fs = std::filesystem;

// Bounds the time of one input, as each name may cost a whole round of animation.
constexpr std::size_t kMostNames = 64;
// Partner for an atlas under test: its one slot asks for a region named "face".
constexpr const char* kFaceSkeleton = R"({"bones": [{"name": "root"}],
  "slots": [{"name": "face", "bone": "root", "attachment": {"region": "face", "size": [300, 400]}}]})";

/// The regions of all the real atlases, so that any real skeleton finds its own.
std::string joinAtlases() {
  bake::Json pages = bake::Json::array();
  // Two steps up from the atlas lead from animation/home to animation, where each rig has its
  // folder. If the atlas is not found the path is empty, and the directory_iterator throws.
  const fs::path rigs = FileUtils::find("animation/home/skeleton.atlas").value_or("").parent_path().parent_path();
  for (const fs::path& rig : fs::directory_iterator(rigs)) {
    if (!exists(rig / "skeleton.atlas")) continue;
    for (bake::Json page : bake::listField(bake::readJson(rig / "skeleton.atlas"), "pages")) {
      // Pages name their image relative to their own rig, which would lead nowhere from the joined
      // file in another folder.
      page["image"] = (rig / page["image"].get<std::string>()).string();
      pages.push_back(std::move(page));
    }
  }
  return bake::Json{{"pages", pages}}.dump();
}

Scene& scene() {
  return *Director::getInstance().getRunningScene();
}

void show(Node* node) {
  node->setPosition(scene().getContentCentre());
  scene().addChild(node);
}

/// A few steps that reach the start, the middle and the end of any real animation.
void play(Node& node) {
  for (const float seconds : {0.02f, 0.3f, 1.f, 10.f}) {
    node.update(seconds);
    // Asked for the sake of the computation; the box itself is not used.
    node.getWorldBox();
  }
}

// Only a playtest::Failure counts as a refusal. Any other exception passes through, so that it is
// not mistaken for one.
template <class Parse>
bool parses(const Parse& parse) {
  try {
    parse();
    return true;
  } catch (const playtest::Failure&) {
    return false;
  }
}

}  // namespace

Readers::Readers(Stage& stage, fs::path folder)
    : _stage(stage), _folder(std::move(folder)), _sheets(std::make_unique<bake::Sheets>()) {
  GameApp::prepareStage();
  // An empty scene runs from here on, and scene() gives it to the readers.
  Director::getInstance().replaceScene(Scene::create());
  _stage.frame();

  create_directories(_folder);
  bake::writeFile(_folder / "all.atlas", joinAtlases());
  bake::writeFile(_folder / "face.json", kFaceSkeleton);
  bake::writeFile(_folder / "skeleton.png", Image(2, 2, std::vector<Color4B>(4, {9, 9, 9, 99})).encodePng());
  for (const fs::path& file : fs::recursive_directory_iterator(VELMAROTH_ART_DIR)) {
    std::error_code namesake;
    // With an error code given, create_symlink does not throw. When the name is taken, by an
    // earlier run or by a file of the same name in another folder, the first link stays.
    if (file.extension() == ".svg") create_symlink(file, _folder / file.filename(), namesake);
  }
}

// Defined here because the header only declares bake::Sheets, and unique_ptr needs the whole type
// to delete it.
Readers::~Readers() = default;

const std::map<std::string_view, bool (Readers::*)()>& Readers::table() {
  static const std::map<std::string_view, bool (Readers::*)()> kTable{
      {"picture", &Readers::readPicture}, {"layout", &Readers::readLayout},     {"skeleton", &Readers::readSkeleton},
      {"atlas", &Readers::readAtlas},     {"armature", &Readers::readArmature}, {"particles", &Readers::readParticles},
      {"colours", &Readers::readColours}, {"table", &Readers::readTable},       {"script", &Readers::readScript},
      {"recipe", &Readers::readRecipe}};
  return kTable;
}

bool Readers::read(std::string_view reader, std::string_view bytes) {
  // Just a view, for findNames() and readScript(): it holds only as long as the caller's bytes do.
  _bytes = bytes;
  fs::remove(getInputPath());  // some file systems wait for the disk when a file is overwritten
  bake::writeFile(getInputPath(), bytes);
  // at() throws for an unknown reader, so callers ask has() first.
  const bool accepted = (this->*table().at(reader))();
  // The frame must come before the children are removed, or nothing of the input would be drawn.
  // Readers that show nothing are spared its cost.
  if (!scene().getChildren().empty()) _stage.frame();
  scene().removeAllChildren();
  Ref::drainPool();
  return accepted;
}

bool Readers::readPicture() {
  const auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
  return texture->initWithImage(Image::load(getInputPath()));
}

bool Readers::readLayout() {
  LayoutRoot* layout = LayoutRoot::create(getInputPath());
  if (!layout) return false;
  scene().addChild(layout);
  layout->fitTo({720, 1422});
  for (const std::string& name : findNames()) {
    // findNames() also gives names that belong to no animation; those for which play() returns
    // false are passed over.
    if (layout->getTimeline().play(name, Loop::Yes)) play(*layout);
  }
  // Back to the scene's own size after the taller fit, before the touches, which are given as
  // points of the scene.
  layout->fitTo(scene().getContentSize());
  Director& director = Director::getInstance();
  // One finger goes down, drags and lifts. All three share the id 0, so they form a single
  // gesture.
  director.handleTouch(TouchPhase::Began, 0, {320, 100});
  director.handleTouch(TouchPhase::Moved, 0, {200, 150});
  director.handleTouch(TouchPhase::Ended, 0, {200, 150});
  return true;
}

bool Readers::readSkeleton() {
  // A skeleton under test gets the regions of all the real rigs, as it may be a variant of any of
  // them.
  return playSkeleton(getInputPath(), _folder / "all.atlas");
}

bool Readers::readAtlas() {
  return playSkeleton(_folder / "face.json", getInputPath());
}

bool Readers::playSkeleton(const std::string& skeletonPath, const std::string& atlasPath) {
  auto* skeleton = SkeletonAnimation::create(skeletonPath, atlasPath);
  if (!skeleton) return false;
  show(skeleton);
  for (const std::string& name : findNames()) {
    if (skeleton->addAnimation(0, name, Loop::Yes)) play(*skeleton);
  }
  return true;
}

bool Readers::readArmature() {
  ArmatureDataManager& files = ArmatureDataManager::getInstance();
  if (!files.addArmatureFile(getInputPath())) return false;
  const auto names = findNames();
  for (const std::string& name : names) {
    Armature* armature = Armature::create(name);
    if (!armature) continue;
    show(armature);
    // Clips are played by index, so even those with empty or equal names get their turn.
    for (std::size_t index = 0; index < files.find(name)->clips.size(); ++index) {
      armature->playWithIndex(index);
      play(*armature);
    }
  }
  // The manager is a singleton and outlives the call. Left in place, this input's data would still
  // be there when the next one comes under the same path.
  files.removeArmatureFile(getInputPath());
  return true;
}

bool Readers::readParticles() {
  auto* particles = ParticleSystem::create(getInputPath());
  if (!particles) return false;
  show(particles);
  // Several steps rather than one, so that later updates work on what earlier ones left.
  for (int step = 0; step < 3; ++step) particles->update(0.1f);
  return true;
}

bool Readers::readColours() {
  const auto list = PropertyList::load(getInputPath(), PropertyList::Kind::Array);
  if (!list) return false;
  // The colours are dropped: what matters is that any text gets through the conversion. Acceptance
  // depends on the list alone.
  for (const PropertyList& item : list->items) KnitColorManager::getColorFromString(item.text);
  return true;
}

bool Readers::readTable() {
  const auto rows = readToolTable(getInputPath());
  for (const ToolRow& row : rows) {
    auto* tool = autoreleased<Tool>(row);
    show(tool);
    tool->getActionPoint();
  }
  // A table without rows counts as refused.
  return !rows.empty();
}

// The commands are not run: a script may rightly wait for a year, or write a shot anywhere.
bool Readers::readScript() {
  using namespace playtest;
  // The stream works on a copy of the bytes, which getline then cuts into lines.
  std::istringstream lines{std::string(_bytes)};
  bool aims = false;
  for (std::string line; std::getline(lines, line);) {
    // Each reading starts from fresh Words, so a refusal in one does not hide the others.
    parses([&] { Words(line).expectEnd(); });
    parses([&] { Words(line).rest("a text"); });
    for (Words words(line); !words.atEnd();) {
      const std::string_view word = words.next("a word");
      parses([&] { toNumber(word); });
      parses([&] { toCount(word); });
      // The |= parses every word, where || would stop after the first target. A script is accepted
      // if at least one of its words is a target.
      aims |= parses([&] { Target::parse(word); });
    }
  }
  return aims;
}

bool Readers::readRecipe() {
  try {
    // The first recipe that throws refuses the whole input, though those before it have been
    // expanded.
    for (const bake::Json& fields : bake::readJson(getInputPath())) bake::expand({fields, _folder, *_sheets});
    return true;
  } catch (const std::exception&) {
    return false;  // as the baker does, which then names the recipe
  }
}

// Searches the raw bytes instead of parsing them, so it does not depend on the file's format. In
// "name": "walk" the next quote after the field opens the value, and the one after that closes it,
// which gives walk.
std::vector<std::string> Readers::findNames() const {
  constexpr std::string_view kField = R"("name")";
  std::vector<std::string> names;
  for (auto at = _bytes.find(kField); at != std::string_view::npos; at = _bytes.find(kField, at + 1)) {
    // If no quote follows, npos + 1 wraps to 0, and the name is the text before the input's first
    // quote. If just the closing one is absent, substr stops at the end.
    const auto start = _bytes.find('"', at + kField.size()) + 1;
    const std::string name(_bytes.substr(start, _bytes.find('"', start) - start));
    // Keeps the first 64 different names, in the order of the input.
    if (names.size() < kMostNames && std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace velmaroth::fuzz
