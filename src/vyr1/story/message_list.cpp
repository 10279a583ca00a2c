/*
 * Reads the numbered message sets into lines of the current language, replacing each reference to
 * a shared passage with the lines of that passage.
 */
#include "vyr1/story/message_list.h"

#include "platform/io/content.h"
#include "vyr1/story/set_story.h"

namespace VYR1 {

Lines linesOf(const std::vector<Text>& texts) {
  Lines lines;
  for (const Text& text : texts) lines.push_back(text.get());
  return lines;
}

Lines MessageList::lines(int messageNumber) {
  const Content file = Content::load("content/vyr1/messages.yaml");
  std::vector<Text> texts;
  for (const Content& line : file["sets"].items(std::to_string(messageNumber))) {
    // A set of one line, a passage of two and another line gives four lines, in that order.
    // Passages do not nest: their items are read as plain text.
    if (!line.has("passage")) {
      texts.push_back(line.as<Text>());
      continue;
    }
    const Content passage = file["passages"][line["passage"].as<std::string>()];
    for (const Content& shared : passage.items()) texts.push_back(shared.as<Text>());
  }
  return linesOf(texts);
}

Lines MessageList::getMessageList(int messageNumber) {
  SetStory::messageNumber = messageNumber;
  return lines(messageNumber);
}

}  // namespace VYR1
