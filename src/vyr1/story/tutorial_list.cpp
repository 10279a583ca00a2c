/*
 * Reads the tutorial pages from their content file and looks them up by number. Asking for the
 * title of a page's alert also puts that page on offer, through the shared Tutorial::tutorialnum.
 */
#include "vyr1/story/tutorial_list.h"

#include "common/language.h"
#include "vyr1/story/tutorial.h"

namespace VYR1 {

TutorialPage::Words TutorialPage::Words::fromContent(const Content& node) {
  Text text = node.as<Text>();
  return {std::move(text.ja), std::move(text.en)};
}

const std::string& TutorialPage::Words::get() const { return inEnglish() ? en : ja; }

TutorialPage TutorialPage::fromContent(const Content& row) {
  row.allowKeys(
      {"title", "shortTitle", "body", "footnote", "listed", "announced", "previous", "next", "picture"});
  const auto link = [&](const char* key) {
    return row.has(key) ? std::optional(row[key].as<int>()) : std::nullopt;
  };
  const Words title = row["title"].as<Words>();
  // A row without a short title uses its full title.
  return {.title = title,
          .shortTitle = row.get("shortTitle", title),
          .body = row["body"].as<Words>(),
          .footnote = row.get("footnote", Words{}),
          .listed = row.get("listed", true),
          .announced = row.get("announced", false),
          .previous = link("previous"),
          .next = link("next"),
          .picture = row["picture"]};
}

const TutorialPage* TutorialPage::find(int number) {
  // Loaded once, on the first call. A page's number is its position in the list, counted from 0,
  // so a row inserted in the middle would shift the saved numbers after it.
  static const auto pages = Content::load("content/vyr1/tutorials.yaml").as<std::vector<TutorialPage>>();
  return number >= 0 && number < std::ssize(pages) ? &pages[number] : nullptr;
}

std::string TutorialList::getTutorialList(int tutorialNumber) {
  // Set even if the number has no page or the page has no alert.
  Tutorial::tutorialnum = tutorialNumber;
  const TutorialPage* page = TutorialPage::find(tutorialNumber);
  return page && page->announced ? page->shortTitle.get() : "";
}

}  // namespace VYR1
