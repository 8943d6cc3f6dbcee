/*
 * Makes one job that reads a source file, checks its syntax and writes it unchanged to each
 * output.
 */
#include "tools/bake/CopyJobs.h"

#include "tools/bake/Xml.h"

namespace bake {
namespace {

void checkForm(const std::string& content, const Path& extension) {
  if (extension == ".json" || extension == ".csb" || extension == ".ExportJson" || extension == ".atlas") {
    // Parsed only so that a syntax fault throws; the value is dropped.
    std::ignore = Json::parse(content);
  } else if (extension == ".plist" || extension == ".xml" || extension == ".svg") {
    parseXml(content);
  }
}

}  // namespace

Jobs copyJobs(const Entry& entry) {
  allowFields(entry.fields, {"copy", "out"});
  const Path source = entry.file("copy");
  // `source` is captured by value, because the job runs after `entry` is gone.
  const auto make = [source](const Paths& files) {
    const std::string content = readFile(source);
    for (const Path& file : files) {
      // The output's extension picks the check, which passes before that output is written.
      within(source.string(), [&] { checkForm(content, file.extension()); });
      writeFile(file, content);
    }
  };
  return {{{source}, entry.outputs(), make}};
}

}  // namespace bake
