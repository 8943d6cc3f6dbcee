/*
 * Appends lines to a temporary file and searches them from a given mark. Reading and writing share
 * one file position, so each method seeks first, which stdio also requires when switching between
 * the two.
 */
#include "tools/playtest/driver/Trace.h"

#include <algorithm>

#include "tools/playtest/driver/Failure.h"

namespace velmaroth::playtest {

Trace::Trace(std::ostream* echo) : _echo(echo), _file(std::tmpfile(), std::fclose) {
  if (!_file) throw Failure("cannot make a temporary file for the trace");
}

void Trace::add(double seconds, std::string_view kind, std::string_view text) {
  std::string line = format("%.2f %s%s%s", seconds, kind, text.empty() ? "" : " ", text);
  // A line break inside the text would split the entry in two for find.
  std::ranges::replace(line, '\n', ' ');
  line += '\n';
  std::fseek(_file.get(), _end, SEEK_SET);
  _end += static_cast<Mark>(std::fwrite(line.data(), 1, line.size(), _file.get()));
  if (_echo) *_echo << line << std::flush;
}

std::optional<Trace::Mark> Trace::find(std::string_view text, Mark from) const {
  std::fseek(_file.get(), from, SEEK_SET);
  std::string line;
  for (Mark place = from; place < _end; ++place) {
    if (const int letter = std::fgetc(_file.get()); letter != '\n') {
      line += static_cast<char>(letter);
    } else if (line.find(text) != std::string::npos) {
      // The mark lies past the matched line, so a search that goes on from it cannot match that
      // line again. A match in a first line of 7 bytes, its break included, gives 7.
      return place + 1;
    } else {
      line.clear();
    }
  }
  return {};
}

std::string Trace::getText() const {
  std::string text(_end, '\0');
  std::fseek(_file.get(), 0, SEEK_SET);
  text.resize(std::fread(text.data(), 1, text.size(), _file.get()));
  return text;
}

}  // namespace velmaroth::playtest
