/*
 * Plays the opening and a round through a driver that reports the time of each frame. note files
 * every frame either under scene building or under activity, and those below a heading also under
 * their screen. report then holds the collected figures against fixed limits, and its verdict is
 * the result. Both scripts share one Journey, so what is collected carries over from the first to
 * the second.
 */
#include <fstream>
#include <iostream>

#include "Classes/SceneController.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Parts.h"
#include "tools/bench/PlainLayer.h"
#include "tools/bench/Samples.h"
#include "tools/bench/Scorecard.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Report.h"

namespace velmaroth::bench {
namespace {

constexpr std::string_view kHeading = "##";
constexpr int kFramesPerLayer = 4;
constexpr std::size_t kLongestShown = 5;

struct Screen {
  std::string name;
  std::vector<double> frames;
  std::vector<double> layers;  ///< timed between its frames, and so under the same load
};

struct LongestFrame {
  double milliseconds = 0;
  std::string place;
};

/// The longest frames so far, longest first, so that the report can say where to look.
class LongestFrames final {
 public:
  void add(double milliseconds, const std::string& place) {
    if (_frames.size() == kLongestShown && milliseconds <= _frames.back().milliseconds) return;
    // Finds the first frame that is strictly shorter, which keeps the order and puts equals
    // behind. With 30, 25, 22, 21 and 20 held, 23 goes in before 22 and 20 drops out.
    const auto after =
        std::ranges::find_if(_frames, [&](const LongestFrame& frame) { return frame.milliseconds < milliseconds; });
    _frames.insert(after, {milliseconds, place});
    if (_frames.size() > kLongestShown) _frames.pop_back();
  }

  LongestFrame longest() const { return _frames.empty() ? LongestFrame{} : _frames.front(); }
  const std::vector<LongestFrame>& all() const { return _frames; }

 private:
  std::vector<LongestFrame> _frames;
};

/// Plays scripts a line at a time, and sorts the frames by what was going on.
class Journey final {
 public:
  // The callback keeps a pointer to this object, so a Journey must not be copied or moved.
  explicit Journey(const Stage::Options& stage)
      : _driver({.stage = stage, .onFrame = [this](Milliseconds time) { note(time.count()); }}), _layer(stage.pixels) {}

  void play(const std::filesystem::path& script) {
    std::ifstream lines(script);
    if (!lines) throw std::runtime_error("cannot read " + script.string());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      // Set before the line runs, because note uses it to label every frame that the line causes.
      _place = format("%s:%d: %s", script.filename().string(), ++number, line);
      if (line.starts_with(kHeading)) {
        // "## Map" opens a screen called "Map", and a bare "##" ends the screen so that later
        // frames belong to none.
        _inPlay = line != kHeading;
        if (_inPlay) _screens.push_back({line.substr(kHeading.size() + 1)});
      }
      _driver.runText(line, script);
    }
  }

  bool report() {
    Scorecard card;
    for (const Screen& screen : _screens) {
      const double frame = median(screen.frames);
      const double layer = median(screen.layers);
      // A ratio to the plain layer's time, not milliseconds, so that the machine's speed matters
      // less. A 9 ms frame with a 2 ms layer counts as 4.5.
      card.atMost("median frame: " + screen.name, frame / layer, 6, "layers", format("%.2f / %.2f ms", frame, layer));
    }
    const playtest::FrameTimes& times = _driver.getPlayer().getFrameTimes();
    card.under("99th-percentile frame", times.percentile(0.99), 16.7, "ms", format("of %d", times.getCount()));
    card.atMost("longest frame inside an activity", _inside.longest().milliseconds, 20, "ms", _inside.longest().place);
    for (const LongestFrame& frame : _inside.all()) {
      std::cout << format("%61.2f %-6s  %-12s %s\n", frame.milliseconds, "ms", "", frame.place);
    }
    card.atMost("longest frame while a scene is built", _building.milliseconds, 150, "ms", _building.place);
    card.atMost("allocations in the median untouched frame", median(_allocations), 0, "",
                format("none in %d of %d", std::ranges::count(_allocations, 0), _allocations.size()));
    card.atMost("peak memory", playtest::peakMegabytes(), 300, "MB");
    return card.holds();
  }

 private:
  void note(double milliseconds) {
    // The difference from the count that the previous note left behind.
    const long allocations = countAllocations() - _allocationsBefore;
    // A scene is built in the frame that ends the wait, and enters in the next.
    const bool changing = Director::getInstance().isInTransition() || SceneController::getInstance()->isWaiting();
    // The exchange stands first so that it runs on every frame. It also counts the frame after a
    // change as building, and the very first frame too, as _wasChanging starts true.
    if (std::exchange(_wasChanging, changing) || changing) {
      if (milliseconds > _building.milliseconds) _building = {milliseconds, _place};
    } else {
      _inside.add(milliseconds, _place);
    }

    if (_inPlay) {
      Screen& screen = _screens.back();
      // Times the layer on frames 0, 4, 8 and so on of a screen, so a screen with any frame has a
      // layer time to divide by.
      if (screen.frames.size() % kFramesPerLayer == 0) screen.layers.push_back(timeLayer());
      screen.frames.push_back(milliseconds);
      // Frames with a finger down are left out, as the limit is for untouched ones.
      if (_driver.getPlayer().getFingers().empty()) _allocations.push_back(allocations);
    }
    // Read last, so that what this function allocates for its own records is not charged to the
    // next frame.
    _allocationsBefore = countAllocations();
  }

  double timeLayer() const {
    _layer.draw();  // brings its picture into the processor's caches, where a screen's pictures are too
    return millisecondsOf([this] { _layer.draw(); });
  }

  playtest::Driver _driver;
  PlainLayer _layer;
  std::string _place;
  std::vector<Screen> _screens;
  bool _inPlay = false;
  bool _wasChanging = true;
  LongestFrames _inside;
  LongestFrame _building;
  std::vector<double> _allocations;
  long _allocationsBefore = 0;
};

}  // namespace

bool measureJourney(const Stage::Options& stage) {
  Journey journey(stage);
  journey.play(VELMAROTH_BENCH_SCRIPTS "/opening.play");
  journey.play(VELMAROTH_BENCH_SCRIPTS "/round.play");
  return journey.report();
}

}  // namespace velmaroth::bench
