/*
 * Moves baked files into the asset root and remembers, in a manifest beside it, the fingerprint
 * each was made from. The constructor loads the manifest, `isCurrent` compares against it, and
 * `run` builds in a staging folder before it publishes and records. `tidy` closes the journal and
 * rewrites the manifest, so it belongs after the last `run`.
 */
#include "tools/bake/AssetFolder.h"

#include <algorithm>
#include <set>

#include "tools/bake/Error.h"

namespace bake {
namespace {

Path madeFolder(const Path& folder) {
  create_directories(folder);
  // `canonical` needs an existing path, so the folder is made first.
  return canonical(folder);
}

bool isInside(const Path& path, const Path& root) {
  // The slash keeps "assets2" from counting as inside "assets", and the root as inside itself.
  return path.string().starts_with(root.string() + '/');
}

void removeWithEmptyFolders(Path path, const Path& root) {
  std::error_code notEmpty;
  // Climbs from the file through its parents; removing a folder that still holds something fails
  // and ends the loop.
  while (!notEmpty && isInside(path, root)) {
    std::filesystem::remove(path, notEmpty);
    path = path.parent_path();
  }
}

}  // namespace

AssetFolder::AssetFolder(const Path& root)
    : _root(madeFolder(root)), _manifest(_root.string() + ".manifest"), _staging(_root / ".baking") {
  remove_all(_staging);
  std::ifstream lines(_manifest);
  // Reading the rest of the line keeps spaces in names such as "a b.txt". A later line for the
  // same output replaces the earlier one, as the journal only appends.
  for (std::string fingerprint, output; std::getline(lines >> fingerprint >> std::ws, output);) {
    _fingerprints[output] = fingerprint;
  }
  _journal.open(_manifest, std::ios::app);
}

bool AssetFolder::isCurrent(const PlannedJob& planned) const {
  return std::ranges::all_of(planned.job.outputs, [&](const std::string& output) {
    const auto known = _fingerprints.find(output);
    return known != _fingerprints.end() && known->second == planned.fingerprint && exists(_root / output);
  });
}

void AssetFolder::run(const PlannedJob& planned) {
  const std::vector<std::string>& outputs = planned.job.outputs;
  const Path folder = _staging / std::to_string(_jobsStarted++);
  create_directories(folder);
  Paths files;
  for (const std::string& output : outputs) {
    // The index keeps "hat/1.png" and "bow/1.png" apart, as "0-1.png" and "1-1.png".
    files.push_back(folder / fmt::format("{}-{}", files.size(), Path(output).filename().string()));
  }

  // Runs before the lock is taken; if it throws, the old assets and fingerprints stay.
  planned.job.make(files);
  if (!std::ranges::all_of(files, [](const Path& file) { return exists(file); })) {
    throw Error("an output was not written");
  }

  const std::scoped_lock lock(_mutex);
  for (size_t index = 0; index < outputs.size(); ++index) {
    const Path asset = _root / outputs[index];
    create_directories(asset.parent_path());
    std::filesystem::rename(files[index], asset);
    record(outputs[index], planned.fingerprint);
  }
}

int AssetFolder::removeAllBut(const std::vector<PlannedJob>& jobs) {
  std::set<std::string> wanted;
  for (const PlannedJob& planned : jobs) {
    wanted.insert(planned.job.outputs.begin(), planned.job.outputs.end());
  }
  return static_cast<int>(std::erase_if(_fingerprints, [&](const auto& known) {
    const bool stale = !wanted.contains(known.first);
    if (stale) {
      // Normalising first lets the prefix test see through "..": "x/../../p.png" ends up outside
      // the root and is left alone.
      removeWithEmptyFolders((_root / known.first).lexically_normal(), _root);
    }
    return stale;
  }));
}

void AssetFolder::tidy() {
  remove_all(_staging);
  _journal.close();
  std::string lines;
  for (const auto& [output, fingerprint] : _fingerprints) {
    lines += fmt::format("{} {}\n", fingerprint, output);
  }
  const Path draft = _manifest.string() + ".new";
  writeFile(draft, lines);
  // Renaming a finished draft means the manifest is never half written under its own name.
  std::filesystem::rename(draft, _manifest);
}

void AssetFolder::record(const std::string& output, const std::string& fingerprint) {
  _fingerprints[output] = fingerprint;
  // Flushing at once lets the next run know this output even if the present one is cut short.
  _journal << fingerprint << ' ' << output << '\n' << std::flush;
}

}  // namespace bake
