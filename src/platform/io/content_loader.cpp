// The only file that sees the YAML library.
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/host.h"
#include "platform/io/content_node.h"
#include "platform/io/files.h"

namespace {

namespace fs = std::filesystem;

// An alias can make a value contain itself.
constexpr int maxNesting = 64;

// Deques, because their elements never move.
struct Library {
  // Each node's `file` is a view into one of these strings, so they must neither move nor be
  // removed.
  std::deque<std::string> fileNames;
  std::deque<ContentNode> nodes;
  // The transparent std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, Content, std::less<>> files;
};

Library& library() {
  static Library instance;
  return instance;
}

ContentNode& convert(const YAML::Node& yaml, std::string_view file, int depth);

void addEntry(ContentNode& map, const ContentNode& key, ContentNode& value) {
  if (key.kind != ContentNode::Kind::Scalar) Content(key).fail("a key must be plain text");
  // The map's kind must already be Map here, because has() goes through entries(), which checks
  // it.
  if (Content(map).has(key.text)) Content(key).fail("duplicate key '" + key.text + "'");
  value.key = &key;
  // The library places a missing value at whatever follows it.
  if (value.kind == ContentNode::Kind::Empty) value.line = key.line;
  // Copies only a pointer to the value. The node itself stays in the library.
  map.entries.emplace_back(key.text, Content(value));
}

ContentNode& convert(const YAML::Node& yaml, std::string_view file, int depth) {
  // This reference stays valid while the recursion below appends further nodes, since a deque's
  // emplace_back moves no element.
  ContentNode& node = library().nodes.emplace_back();
  node.file = file;
  node.line = std::max(yaml.Mark().line + 1, 1);
  // Comes after file and line are set, because fail() puts them into its message. The root has
  // depth 0.
  if (depth > maxNesting) Content(node).fail("nested too deeply");
  if (yaml.IsScalar()) {
    node.kind = ContentNode::Kind::Scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = ContentNode::Kind::List;
    for (const YAML::Node& item : yaml) node.items.emplace_back(convert(item, file, depth + 1));
  } else if (yaml.IsMap()) {
    node.kind = ContentNode::Kind::Map;
    for (const auto& entry : yaml) {
      const ContentNode& key = convert(entry.first, file, depth + 1);
      addEntry(node, key, convert(entry.second, file, depth + 1));
    }
  }
  return node;
}

}  // namespace

// Does not look for an earlier result: parsing the same name twice adds a second set of nodes.
// load() does the caching.
Content Content::parse(const std::string& yaml, std::string_view fileName) {
  const std::string& file = library().fileNames.emplace_back(fileName);
  try {
    return Content(convert(YAML::Load(yaml), file, 0));
  } catch (const YAML::Exception& error) {
    throw FatalError(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
  }
}

Content Content::load(std::string_view path) {
  auto& files = library().files;
  if (const auto known = files.find(path); known != files.end()) return known->second;
  const std::optional<std::string> yaml = Files::read(Host::resourceFolder() / path);
  if (!yaml) throw FatalError(std::string(path) + ": no such file");
  // Reached only if parse() succeeds, so a file that failed is read again at the next call.
  return files.emplace(path, parse(*yaml, path)).first->second;
}

bool Content::exists(std::string_view path) {
  // A failed check counts as "does not exist" and does not throw.
  std::error_code ignored;
  return library().files.contains(path) || fs::exists(Host::resourceFolder() / path, ignored);
}

std::vector<std::string> Content::filesIn(std::string_view folder) {
  std::error_code error;
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(Host::resourceFolder() / folder, error)) {
    if (entry.path().extension() != ".yaml") continue;
    // Joined to the folder as given and not to the resource folder, so the result can go straight
    // to load().
    paths.push_back((fs::path(folder) / entry.path().filename()).string());
  }
  if (error) throw FatalError(std::string(folder) + ": " + error.message());
  std::ranges::sort(paths);
  return paths;
}
