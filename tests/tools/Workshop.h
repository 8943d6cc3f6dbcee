#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/Bake.h"

namespace bake {

/// A baked picture as the engine would read it.
struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// Such as "20x10".
  [[nodiscard]] std::string size() const;

  /// Such as "ff000080".
  [[nodiscard]] std::string at(int x, int y) const;
};

/// A test with an art folder and an asset folder of its own.
class Workshop : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void write(const std::string& name, const std::string& content) const;
  void writeSheet(const std::string& name, const std::string& elements, const std::string& rootAttributes = "") const;

  /// Bakes with `recipe` as "main.recipe.json".
  [[nodiscard]] Report bake(const std::string& recipe) const;

  /// The same, failing the test on any error.
  void bakeCleanly(const std::string& recipe) const;

  /// The paths of all files in the asset folder, sorted, with a space between.
  [[nodiscard]] std::string assets() const;
  [[nodiscard]] Decoded picture(const std::string& asset) const;

  Options options;
};

}  // namespace bake
