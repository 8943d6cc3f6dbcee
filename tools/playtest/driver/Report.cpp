/*
 * Builds two one-line summaries, one of the game's state and one of the frame times, as key=value
 * pairs with spaces between them. Both end with a memory figure that a shared helper reads from
 * the kernel's status file for this process, so it holds for the moment of the call.
 */
#include "tools/playtest/driver/Report.h"

#include <fstream>

#include "Classes/GameData.h"
#include "engine/core/Format.h"

namespace velmaroth::playtest {
namespace {

constexpr double kKilo = 1024;

/// One of the kernel's figures for this process's memory.
double megabytesOf(std::string_view figure) {
  // Reads word by word, so the figure must be given with its colon, as in "VmRSS:". The number
  // after it is in kB: 204800 gives 200. If the file or the figure is absent, the result is 0.
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == figure && status >> kilobytes) break;
  }
  return kilobytes / kKilo;
}

}  // namespace

std::string describeState() {
  const GameData& data = *GameData::getInstance();
  std::string text =
      format("rate=%d kind=%d style=%d color=%d tool=%s lip=%d", data.getRateUsTime(), data.getKnitkind(),
             data.getKnitStyle(), data.getKnitColor(), data.getToolName(), data.getLetterLip());
  text += format(" hairStyle=%d pure=%d mix=%d highlight=%d face=%d", data.getHairStyle(), data.getHairPureColor(),
                 data.getHairMixColor(), data.getHairHighLight(), data.getMakesprite() ? 1 : 0);
  for (const auto& [category, item] : data.getAllDressData()) text += format(" %s=%d", category, item);
  return text + format(" nodes=%d textures=%d texture_mb=%.1f rss_mb=%.1f", Node::liveCount(), Texture2D::liveCount(),
                       Texture2D::liveBytes() / kKilo / kKilo, megabytesOf("VmRSS:"));
}

std::string describeFrames(const FrameTimes& times) {
  return format("n=%d p50_ms=%.2f p99_ms=%.2f max_ms=%.2f peak_mb=%.1f", times.getCount(), times.percentile(0.5),
                times.percentile(0.99), times.percentile(1), peakMegabytes());
}

double peakMegabytes() {
  return megabytesOf("VmHWM:");
}

}  // namespace velmaroth::playtest
