/*
 * Works out `for` and `make` until only plain entries are left. expandInto() takes one step,
 * either unrollFirstLoop() or membersOf(), and calls itself on each result, depth first, so the
 * entries keep their order. One Allowance is shared by the whole expansion and throws when the
 * text grows too large.
 */
#include "tools/bake/recipe/Expand.h"

#include "tools/bake/picture/Sheets.h"
#include "tools/bake/recipe/Variable.h"

namespace bake {
namespace {

/// How many of the ids that `pattern` gives for 1, 2, 3, ... are drawn.
int countDrawn(const Entry& entry, const std::string& name, const std::string& pattern, Allowance& allowance) {
  const auto element = [&](int number) {
    // The number is passed as text, because a pattern that is only a placeholder takes on the type
    // of the value, and an id must be a string.
    const Json id = Variable{name, std::to_string(number), number, allowance}.fill(pattern);
    return entry.sheets.locate(entry, id.get<std::string>());
  };
  // If the number does not change the id, the counting below would find the same element forever.
  if (element(1).id == element(2).id) {
    throw Error("the id \"{}\" must contain {{{}}}", pattern, name);
  }
  const SheetElement first = element(1);
  if (!first.sheet->has(first.id)) {
    throw Error("{} has no id \"{}\"", first.sheet->file().string(), first.id);
  }
  int count = 1;
  // Stops at the first gap: with hat1, hat2 and hat4 on the sheet, the count is 2.
  while (first.sheet->has(element(count + 1).id)) {
    ++count;
  }
  return count;
}

// A list is used as it is, 3 gives 1, 2, 3, and a string is counted on the sheet. A range of 0
// gives no values, and so no entries.
Json valuesOf(const Entry& entry, const std::string& name, const Json& range, Allowance& allowance) {
  if (range.is_array()) {
    return range;
  }
  if (!range.is_string() && !range.is_number_unsigned()) {
    throw Error("\"{}\" cannot range over {}", name, range.dump());
  }
  const size_t count =
      range.is_string() ? countDrawn(entry, name, range.get<std::string>(), allowance) : range.get<size_t>();
  Json values = Json::array();
  for (size_t number = 1; number <= count; ++number) {
    // Charged number by number, so a huge range throws before its list fills the memory.
    allowance.spendOn(values.emplace_back(number));
  }
  return values;
}

/// One entry for each value of the first name in `for`. The other names stay, so their ranges may use the first.
std::vector<Json> unrollFirstLoop(const Entry& entry, Allowance& allowance) {
  Json rest = entry.fields;
  const Json loops = rest.at("for");
  if (!loops.is_object() || loops.empty()) {
    throw Error("\"for\" must map names to values");
  }
  const std::string name = loops.begin().key();
  rest.at("for").erase(name);
  // An empty `for` would be refused on the next round, so it goes with its last name.
  if (loops.size() == 1) {
    rest.erase("for");
  }

  std::vector<Json> turns;
  int position = 0;
  for (const Json& value : valuesOf(entry, name, loops.front(), allowance)) {
    // With {"i": 2, "j": ["{i}", 5]}, the first turn keeps a `for` in which j ranges over 1 and 5,
    // and in the second it ranges over 2 and 5.
    allowance.spendOn(rest);
    turns.push_back(Variable{name, value, ++position, allowance}.fill(rest));
  }
  return turns;
}

std::vector<Json> membersOf(const Json& outer, Allowance& allowance) {
  std::vector<Json> members;
  for (const Json& inner : listField(outer, "make")) {
    Json& member = members.emplace_back(outer);
    // Erased before the update, so that a `make` of the inner entry's own survives and is expanded
    // in turn. Inner fields replace outer ones whole.
    member.erase("make");
    member.update(inner);
    allowance.spendOn(member);
  }
  return members;
}

// Lets a member drop a field it would inherit: {"pad": 2, "make": [{"pad": null}]} gives an entry
// without `pad`. Only the outermost fields are looked at.
Json withoutNulls(const Json& fields) {
  Json kept = Json::object();
  for (const auto& item : fields.items()) {
    if (!item.value().is_null()) {
      kept[item.key()] = item.value();
    }
  }
  return kept;
}

void expandInto(std::vector<Entry>& plain, const Entry& entry, Allowance& allowance) {
  const bool loops = entry.fields.contains("for");
  if (!loops && !entry.fields.contains("make")) {
    plain.push_back({withoutNulls(entry.fields), entry.folder, entry.sheets});
    return;
  }
  // `for` goes before `make`, so its placeholders are filled inside the members too.
  for (Json& fields : loops ? unrollFirstLoop(entry, allowance) : membersOf(entry.fields, allowance)) {
    expandInto(plain, {std::move(fields), entry.folder, entry.sheets}, allowance);
  }
}

}  // namespace

std::vector<Entry> expand(const Entry& entry) {
  if (!entry.fields.is_object()) {
    throw Error("expected an object, not {}", entry.fields.dump());
  }
  std::vector<Entry> plain;
  Allowance allowance;
  expandInto(plain, entry, allowance);
  return plain;
}

}  // namespace bake
