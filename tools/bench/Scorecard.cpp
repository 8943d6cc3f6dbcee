/*
 * Compares each measure with its bar, prints a line for it, and folds the outcome into a flag that
 * one miss turns false for good. Values are compared unrounded: 15.001 under a bar of 15 prints as
 * 15.00, yet is MISSED. A NaN fails either comparison.
 */
#include "tools/bench/Scorecard.h"

#include <iostream>

#include "engine/core/Format.h"

namespace velmaroth::bench {

void Scorecard::atMost(const std::string& measure, double value, double bar, const char* unit,
                       const std::string& remark) {
  add(measure, value, unit, format("at most %g", bar), value <= bar, remark);
}

void Scorecard::under(const std::string& measure, double value, double bar, const char* unit,
                      const std::string& remark) {
  add(measure, value, unit, format("under %g", bar), value < bar, remark);
}

void Scorecard::add(const std::string& measure, double value, const char* unit, const std::string& bar, bool held,
                    const std::string& remark) {
  _holds = _holds && held;
  std::cout << format("%-6s %-46s %7.2f %-6s  %-12s %s\n", held ? "ok" : "MISSED", measure, value, unit, bar, remark);
}

}  // namespace velmaroth::bench
