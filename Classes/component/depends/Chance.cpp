/*
 * Draws whole numbers, decimals and sets of different numbers, all from the engine's one seeded
 * generator. Each range is checked by isOrdered before its size is worked out.
 */
#include "Classes/component/depends/Chance.h"

#include <chrono>
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/device/Device.h"

namespace velmaroth::chance {
namespace {

constexpr double kStepSlack = 1e-3;      // 0.7f is a hair short of seven tenths
constexpr double kMostSteps = 1L << 31;  // the generator tells no more values apart

bool isOrdered(double min, double max, Caller caller) {
  if (min > max) caller.report("最小值大于最大值错误");
  return min <= max;
}

long countOf(int min, int max) {
  // Widened before subtracting, as the size of a large range may not fit an int. From -2 to 3
  // there are 6 values.
  return static_cast<long>(max) - min + 1;
}

}  // namespace

void reseed() {
  const auto now = Device::current().now().time_since_epoch();
  seedRandom(std::chrono::floor<std::chrono::microseconds>(now % std::chrono::seconds(1)).count());
}

int between(int min, int max, Caller caller) {
  return isOrdered(min, max, caller) ? static_cast<int>(min + randomBelow(countOf(min, max))) : min;
}

float decimal(float min, float max, float digits, UpTo end, Caller caller) {
  if (!isOrdered(min, max, caller)) return min;
  const double perUnit = std::pow(10.0, digits);
  // From 0 to 0.7f with one digit this is just above 8, so steps 0 to 7 can come up; without the
  // slack it would fall below 8 and lose 0.7. With the other ending there are 17 steps, up to 1.6.
  const double steps = (static_cast<double>(max) - min) * perUnit + (end == UpTo::Max ? 1 : perUnit) + kStepSlack;
  const long step = randomBelow(static_cast<long>(std::fmin(steps, kMostSteps)));
  return step == 0 ? min : static_cast<float>(min + static_cast<double>(step) / perUnit);
}

void appendDifferent(int min, int max, int count, std::vector<int>& out, Caller caller) {
  if (!isOrdered(min, max, caller)) return;
  // Counting past the numbers already taken spares a pool as large as the range.
  std::set<long> taken;
  for (long left = countOf(min, max); left > 0 && std::ssize(taken) < count; --left) {
    long number = min + randomBelow(left);
    // The set must be walked in ascending order. In 1 to 5 with 2 and 3 taken, a draw of 2 moves
    // to 3 and then to 4, while a draw of 1 stays.
    for (const long earlier : taken) number += earlier <= number ? 1 : 0;
    taken.insert(number);
    out.push_back(static_cast<int>(number));
  }
}

bool happens(float probability) {
  // A probability of 0.25 accepts draws 1 to 25, and 0.005 accepts none.
  return static_cast<float>(between(1, 100)) <= probability * 100;
}

}  // namespace velmaroth::chance
