/*
 * Types a line by raising the label's count of visible characters while a cursor walks the decoded
 * text. The label gets the whole text at the start, so finishing early means no more than lifting
 * the limit.
 */
#include "common/typewriter.h"

#include "common/language.h"
#include "platform/core/utf8.h"
#include "platform/ui/label.h"

namespace {

constexpr float japaneseInterval = 0.05f;
constexpr float englishInterval = 0.02f;

// Walks along a line, over its colour tags.
class Carriage {
 public:
  explicit Carriage(const std::string& line) : text_(Utf8::decode(line)) { skipTags(); }

  void advance() {
    ++position_;
    ++typed_;
    skipTags();
  }
  bool atLastCharacter() const { return position_ + 1 >= text_.size(); }
  bool atEvenPosition() const { return position_ % 2 == 0; }
  // A coloured letter shows as it is struck, a plain one a beat later.
  int shown() const { return coloured_ ? typed_ + 1 : typed_; }

 private:
  bool standsAt(std::u32string_view tag) const {
    return std::u32string_view(text_).substr(position_).starts_with(tag);
  }

  void skipTags() {
    // A loop, because tags can follow one another directly. If a tag lacks its '>', find returns
    // npos and the min puts the position at the end of the text, not beyond it.
    while (standsAt(U"<color=") || standsAt(U"</color>")) {
      coloured_ = standsAt(U"<color=");
      position_ = std::min(text_.find('>', position_), text_.size() - 1) + 1;
    }
  }

  std::u32string text_;
  size_t position_ = 0;
  int typed_ = 0;
  bool coloured_ = false;
};

}  // namespace

Routine typeLine(TypingDesk desk, std::string line, bool& animating) {
  animating = true;
  desk.label->text = line;
  const bool english = inEnglish();
  const Delay interval{english ? englishInterval : japaneseInterval};
  // A plain "abc" shows 0 characters, then 1; at "c" the loop ends and the whole line appears.
  for (Carriage carriage(line);; carriage.advance()) {
    if (!english || carriage.atEvenPosition()) runIfSet(desk.tick);
    if (!animating || carriage.atLastCharacter()) break;
    desk.label->visibleCharacters = carriage.shown();
    co_await interval;
  }
  desk.label->visibleCharacters = -1;
  if (desk.endMark) desk.endMark->setActive(true);
  animating = false;
}
