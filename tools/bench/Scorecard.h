// Prints measures beside their bars, and remembers whether all of them held.
#pragma once

#include <string>

namespace velmaroth::bench {

class Scorecard final {
 public:
  void atMost(const std::string& measure, double value, double bar, const char* unit, const std::string& remark = {});
  void under(const std::string& measure, double value, double bar, const char* unit, const std::string& remark = {});
  bool holds() const { return _holds; }

 private:
  void add(const std::string& measure, double value, const char* unit, const std::string& bar, bool held,
           const std::string& remark);

  bool _holds = true;
};

}  // namespace velmaroth::bench
