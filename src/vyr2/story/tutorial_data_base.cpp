/*
 * Reads each tutorial file into a record on the first call of `all()` and hands out that one list
 * from then on.
 */
#include "vyr2/story/tutorial_data_base.h"

namespace VYR2 {

namespace {

constexpr float usualFontSize = 22;

TutorialData readPage(const Content& page) {
  page.allowKeys({"title", "fontSize", "text", "important", "picture"});
  return {page["title"].as<Text>(), page.get("fontSize", usualFontSize), page["text"].as<Text>(),
          page.get("important", Text{}), page["picture"]};
}

TutorialDataBase readTutorial(const Content& file) {
  file.allowKeys({"kind", "title", "pages"});
  TutorialDataBase tutorial{file["kind"].as<TutorialKind>(), file["title"].as<Text>(), {}};
  for (const Content& page : file.items("pages")) tutorial.dataList.push_back(readPage(page));
  // The window opens on page 1 without looking whether there is one, so a tutorial with no pages
  // must stop here.
  if (tutorial.dataList.empty()) file.fail("a tutorial needs a page");
  return tutorial;
}

}  // namespace

const std::vector<TutorialDataBase>& TutorialDataBase::all() {
  // Filled once and constant afterwards, so pointers into it stay valid; the manager and the
  // window both keep one.
  static const std::vector<TutorialDataBase> tutorials = [] {
    std::vector<TutorialDataBase> read;
    for (const std::string& path : Content::filesIn("content/vyr2/tutorials")) {
      read.push_back(readTutorial(Content::load(path)));
    }
    return read;
  }();
  return tutorials;
}

}  // namespace VYR2
