/*
 * Replaces the placeholders of one loop variable throughout a JSON value. fill() walks lists and
 * objects, lookUp() decides what a placeholder stands for, and fillText() handles placeholders
 * inside longer text. Those of other variables are left as they are, for a later pass to fill.
 */
#include "tools/bake/recipe/Variable.h"

namespace bake {

Variable::Variable(std::string name, Json value, int position, Allowance& allowance)
    : _name(std::move(name)), _value(std::move(value)), _position(position), _allowance(allowance) {}

Json Variable::fill(const Json& pattern) const {
  if (pattern.is_string()) {
    const auto& text = pattern.get_ref<const std::string&>();
    // A string that is one whole placeholder keeps the value's type: with n as 3, "{n}" becomes
    // the number 3, but "hat{n}" the text "hat3". "{a}{b}" goes to fillText(), as its first "}" is
    // not at the end.
    if (text.starts_with('{') && text.find('}') == text.size() - 1) {
      return lookUp(text.substr(1, text.size() - 2)).value_or(pattern);
    }
    return fillText(text);
  }
  if (pattern.is_array()) {
    Json list = Json::array();
    for (const Json& item : pattern) {
      list.push_back(fill(item));
    }
    return list;
  }
  if (pattern.is_object()) {
    Json object = Json::object();
    for (const auto& item : pattern.items()) {
      object[fillText(item.key())] = fill(item.value());
    }
    return object;
  }
  return pattern;
}

std::optional<Json> Variable::lookUp(const std::string& placeholder) const {
  if (placeholder == _name) {
    _allowance.spendOn(_value);
    // An object has no short text form, so its bare name stands for its position, counted from 1;
    // its fields are reached as {name.field}.
    return std::make_optional<Json>(_value.is_object() ? Json(_position) : _value);
  }
  // The dot keeps a variable "i" from claiming {it}.
  if (!placeholder.starts_with(_name + '.')) {
    return std::nullopt;
  }
  const std::string member = placeholder.substr(_name.size() + 1);
  if (!_value.contains(member)) {
    throw Error("{{{}}}: {} has no such field", placeholder, _value.dump());
  }
  _allowance.spendOn(_value.at(member));
  return std::make_optional<Json>(_value.at(member));
}

std::string Variable::fillText(const std::string& text) const {
  std::string filled;
  size_t from = 0;
  while (true) {
    const size_t open = text.find('{', from);
    const size_t close = text.find('}', open);
    if (close == std::string::npos) {
      return filled + text.substr(from);
    }
    if (const auto value = lookUp(text.substr(open + 1, close - open - 1))) {
      filled += text.substr(from, open - from) + (value->is_string() ? value->get<std::string>() : value->dump());
    } else {
      filled += text.substr(from, close + 1 - from);
    }
    // Moves on in the original text, so braces that came from a value are not filled again.
    from = close + 1;
  }
}

}  // namespace bake
