/*
 * Turns the nodes of a parsed YAML file into typed values, and stops with the file and line when a
 * value has the wrong shape. For a type without fromContent, as<T>() ends in one of the read
 * overloads, which checks the node's kind before it converts the text. Lookups by key go through
 * find() and so through entries(), which means that they also fail on a scalar or a list. Refusals
 * go through fail(), which throws FatalError and does not return.
 */
#include "platform/io/content.h"

#include <algorithm>

#include "platform/core/host.h"
#include "platform/io/content_node.h"
#include "platform/io/text.h"

namespace {

using Kind = ContentNode::Kind;

// Lends its empty vectors to items(key) and entries(key), which return references and so need an
// object that outlives the call.
const ContentNode nothing;

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

template <class T>
T expect(const Content& content, std::optional<T> value, const char* expected) {
  if (value) return *value;
  content.fail(std::string("expected ") + expected + ", not " + inQuotes(content.as<std::string>()));
}

bool isHexColour(std::string_view text) {
  // sizeof counts the literal's closing zero, which stands in for the '#': 7 or 9 characters.
  // "#ff8800" passes and "#f80" does not. Testing the length first ensures that text[0] exists.
  return (text.size() == sizeof "rrggbb" || text.size() == sizeof "rrggbbaa") && text[0] == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

}  // namespace

bool Content::isScalar() const { return node_->kind == Kind::Scalar; }
bool Content::isList() const { return node_->kind == Kind::List; }
bool Content::isMap() const { return node_->kind == Kind::Map; }

const std::vector<Content>& Content::items() const {
  // Tests for the two wrong kinds and not for List, so that an Empty node passes and gives its
  // empty vector.
  if (isScalar() || isMap()) fail("expected a list");
  return node_->items;
}

const std::vector<Content::Entry>& Content::entries() const {
  if (isScalar() || isList()) fail("expected keys and values");
  return node_->entries;
}

const std::vector<Content>& Content::items(std::string_view key) const {
  const Content* list = find(key);
  return list ? list->items() : nothing.items;
}

const std::vector<Content::Entry>& Content::entries(std::string_view key) const {
  const Content* map = find(key);
  return map ? map->entries() : nothing.entries;
}

const Content* Content::find(std::string_view key) const {
  // A linear search. The loader refuses duplicate keys, so the first match is the only one.
  const auto found = std::ranges::find(entries(), key, &Entry::first);
  return found == entries().end() ? nullptr : &found->second;
}

bool Content::has(std::string_view key) const { return find(key) != nullptr; }

Content Content::operator[](std::string_view key) const {
  const Content* value = find(key);
  if (!value) fail("missing key " + inQuotes(key));
  return *value;
}

Content Content::key() const {
  // List elements, the root of a file and the keys themselves stand under no key.
  if (!node_->key) fail("expected a value under a key");
  return Content(*node_->key);
}

const Content& Content::allowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : entries()) {
    // Fails on the key's own node, so the message gives the line of the key and not that of its
    // value.
    if (std::ranges::count(keys, name) == 0) value.key().fail("unknown key " + inQuotes(name));
  }
  return *this;
}

std::string Content::get(std::string_view key, const char* fallback) const {
  // Without this overload a literal fallback would make T a const char*, which no read overload
  // takes.
  return get<std::string>(key, std::string(fallback));
}

std::string Content::where() const { return std::string(node_->file) + ":" + std::to_string(node_->line); }

void Content::fail(std::string_view message) const {
  throw FatalError(where() + ": " + std::string(message));
}

const std::string& Content::scalar(std::string_view expected) const {
  if (!isScalar()) fail("expected " + std::string(expected));
  return node_->text;
}

int Content::enumValue(const EnumTable& table) const {
  const std::optional<int> value = table.valueOf(scalar("a name"));
  // Names must match exactly, and a member's number is not accepted in place of its name.
  if (!value) fail("unknown name " + inQuotes(node_->text));
  return *value;
}

void Content::read(int& out) const {
  out = expect(*this, parseInt(scalar("a whole number")), "a whole number");
}

void Content::read(float& out) const { out = expect(*this, parseFloat(scalar("a number")), "a number"); }

void Content::read(double& out) const { out = expect(*this, parseDouble(scalar("a number")), "a number"); }

void Content::read(bool& out) const {
  const std::string& text = scalar("true or false");
  if (text != "true" && text != "false") fail("expected true or false, not " + inQuotes(text));
  out = text == "true";
}

void Content::read(std::string& out) const { out = scalar("a text"); }

void Content::read(Vec2& out) const {
  // Asking isList() first gives a scalar this message and not the less precise one from items().
  if (!isList() || items().size() != 2) fail("expected [x, y]");
  out = {items()[0].as<float>(), items()[1].as<float>()};
}

void Content::read(Vec3& out) const {
  if (!isList() || items().size() != 3) fail("expected [x, y, z]");
  out = {items()[0].as<float>(), items()[1].as<float>(), items()[2].as<float>()};
}

void Content::read(Color& out) const {
  // YAML takes an unquoted # after a space for the start of a comment, so the value would arrive
  // Empty. Hence the mention of quotes.
  if (!isScalar() || !isHexColour(node_->text)) fail("expected a colour in quotes, \"#rrggbb\"");
  out = Color::hex(node_->text.c_str());
}
