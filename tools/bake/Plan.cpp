/*
 * Turns recipes into jobs that are ready to run. One `Planner` takes the recipe files in path
 * order, expands their entries, claims the outputs of each job and fingerprints it. Faults inside
 * a recipe are collected in the plan, whereas a missing art folder or a filter that matches
 * nothing throws. All recipes must go through the same planner, since its claims are what reveal
 * two makers of one output.
 */
#include "tools/bake/Plan.h"

#include <set>

#include "tools/bake/picture/Sheets.h"
#include "tools/bake/recipe/Expand.h"
#include "tools/bake/recipe/Kinds.h"

namespace bake {
namespace {

// The set is sorted, so the order of jobs does not depend on how the file system lists the folder.
std::set<Path> findRecipes(const Path& art, const std::string& only) {
  if (!is_directory(art)) {
    throw Error("{} is not a folder", art.string());
  }
  std::set<Path> recipes;
  for (const Path& file : std::filesystem::recursive_directory_iterator(art)) {
    // The folders above the art's own are left out, or their names would select every recipe.
    const std::string path = ("art" / file.lexically_relative(art)).string();
    // For "art/ui/a.recipe.json" the search starts at "/ui", so the text "art" does not match by
    // the root's name alone. A text such as "art/ui" needs the root and is searched for from the
    // start.
    const size_t from = only.starts_with("art/") ? 0 : path.find('/');
    if (path.ends_with(".recipe.json") && path.find(only, from) != std::string::npos) {
      recipes.insert(file.lexically_normal());
    }
  }
  if (recipes.empty() && !only.empty()) {
    throw Error("no recipe's path contains \"{}\"", only);
  }
  return recipes;
}

/// The one spelling of an output's path.
std::string assetPath(const std::string& written) {
  // "ui/../icons/a.png" becomes "icons/a.png", so that two spellings of one file clash in
  // `_makers`.
  const Path path = Path(written).lexically_normal();
  // After normalising, a ".." that leads outside stands first, so checking the first part is
  // enough. The file name is tested before that, which keeps an empty path from being
  // dereferenced.
  if (!path.has_filename() || path.is_absolute() || *path.begin() == ".." || path == ".") {
    throw Error("\"{}\" is not a file inside the asset root", written);
  }
  if (written.find('{') != std::string::npos) {
    throw Error("\"{}\" has a placeholder that no \"for\" fills", written);
  }
  return path.string();
}

class Planner final {
 public:
  explicit Planner(std::string bakerVersion) : _bakerVersion(std::move(bakerVersion)) {}

  void addRecipe(const Path& recipe) {
    attempt(recipe.string(), [&] {
      const Json entries = readJson(recipe);
      if (!entries.is_array()) {
        throw Error("a recipe must be a list");
      }
      int number = 0;
      for (const Json& fields : entries) {
        attempt(fmt::format("{}: entry {}", recipe.string(), ++number), [&] { addEntry(recipe, fields); });
      }
    });
  }

  // Moves the plan out, so it is called once, after the last recipe.
  Plan finish() { return std::move(_plan); }

 private:
  // Calls nest: the inner one catches an entry's fault so that the next entry still runs, and the
  // outer one catches a file that cannot be read or is not a list.
  void attempt(const std::string& place, const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      _plan.errors.push_back(fmt::format("{}: {}", place, error.what()));
    }
  }

  void addEntry(const Path& recipe, const Json& fields) {
    for (const Entry& entry : expand({fields, recipe.parent_path(), _sheets})) {
      if (entry.fields.empty()) {
        continue;  // it was only a note
      }
      for (Job& job : jobsOf(entry)) {
        claimOutputs(job, recipe);
        // Taken before the job is moved from. A job that fails here or in its claim never reaches
        // the plan.
        std::string fingerprint = fingerprintOf(job, entry);
        _plan.jobs.push_back({std::move(job), recipe, std::move(fingerprint)});
      }
    }
  }

  void claimOutputs(Job& job, const Path& recipe) {
    if (job.outputs.empty()) {
      throw Error("\"out\" is empty");
    }
    for (std::string& output : job.outputs) {
      output = assetPath(output);
      // `emplace` keeps the first claim, so the message can name the recipe that made it.
      if (const auto [maker, isNew] = _makers.emplace(output, recipe); !isNew) {
        throw Error("{} is also made by {}", output, maker->second.string());
      }
    }
  }

  std::string fingerprintOf(const Job& job, const Entry& entry) {
    std::string facts = _bakerVersion + entry.fields.dump();
    for (const Path& input : job.inputs) {
      // Jobs often share inputs, so each file is hashed once. An empty text means not yet read, as
      // a digest is never empty.
      std::string& known = _digests[input];
      if (known.empty()) {
        known = digest(readFile(input));
      }
      facts += known;
    }
    return digest(facts);
  }

  std::string _bakerVersion;
  Sheets _sheets;
  std::map<Path, std::string> _digests;
  std::map<std::string, Path> _makers;
  Plan _plan;
};

}  // namespace

Plan makePlan(const Path& art, const std::string& only, const std::string& bakerVersion) {
  Planner planner(bakerVersion);
  for (const Path& recipe : findRecipes(art, only)) {
    planner.addRecipe(recipe);
  }
  return planner.finish();
}

}  // namespace bake
