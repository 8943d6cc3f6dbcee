// Reads a table of comma-separated fields, in double quotes where they hold a comma, a quote or a line break.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmaroth::CSVParse {

using Row = std::vector<std::string>;

/// The rows, all of one length, without the empty lines. A missing, empty or broken file is reported.
std::optional<std::vector<Row>> load(const std::string& path);

}  // namespace velmaroth::CSVParse
