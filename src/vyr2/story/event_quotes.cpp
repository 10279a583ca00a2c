/*
 * Plays the lines of one quote step in the quote window. SetQuote fills in the speaker and starts
 * the first line, ShowQuote types a line, and each press completes the typing, brings the next
 * line or ends the quote. `quoteIndex` is the line to show next, so it equals the number of lines
 * while the last one is on screen. At the end windowStays looks at the coming step to choose
 * between opening the gate with the window still up and closing it first.
 */
#include "common/typewriter.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/event_manager.h"

// The quote window: who speaks, the lines one by one, and whether it stays open for what follows.
namespace VYR2 {

namespace {

using Kind = EventData::EventKind;

constexpr float pauseAfterClosing = 0.5f;
constexpr std::string_view shakeMark = "shake)";
constexpr Vec2 shakeStrength{2, 2};
constexpr float shakeSeconds = 1;

struct LabelSizes {
  Vec2 name, text;
};

// Without a face the labels take over its room: in the normal window the text is 950 wide instead
// of 805.
LabelSizes labelSizes(QuoteWindowType type, bool faceless) {
  const bool framed = type == QuoteWindowType::Game;
  if (faceless) return {framed ? Vec2{980, 42.4f} : Vec2{963, 47}, {950, 95}};
  return framed ? LabelSizes{{806, 42.4f}, {787, 112}} : LabelSizes{{825, 47}, {805, 95}};
}

// A backslash and the letter after it stand for a line break, in a line that holds a written "\n".
std::string withLineBreaks(std::string line) {
  // A line without a written "\n" keeps its other backslashes. Once it has one, every backslash is
  // replaced, and each pass removes one, so the loop ends.
  if (line.find("\\n") == std::string::npos) return line;
  for (size_t at; (at = line.find('\\')) != std::string::npos;) {
    // The limit covers a backslash at the very end, which is replaced alone. Before a three-byte
    // character, `at + 2` would cut after its first byte, so the loop below takes the two bytes
    // left.
    size_t end = std::min(at + 2, line.size());
    while (end < line.size() && (line[end] & 0xc0) == 0x80) ++end;  // the rest of a wide character
    line.replace(at, end - at, "\n");
  }
  return line;
}

}  // namespace

// The mark counts only at the start of a line. It is removed here for display, so callers that
// want the shake must test the raw line.
std::string EventManager::shownText(std::string line) {
  if (line.starts_with(shakeMark)) line.erase(0, shakeMark.size());
  return withLineBreaks(std::move(line));
}

void EventManager::SetQuote(const QuoteDataBase& quote) {
  // With no line there would be nothing to press, and the script would stay at this step.
  if (quote.quoteDatas.empty()) return SetWaitingFalse();
  showSpeaker(*quote.characterData);
  quotes = quote.quoteDatas;
  quoteIndex = 0;
  // The frame comes in once for a run of quotes: the flag stays set until EndQuote. The normal
  // window never reaches the exchange.
  if (quoteWindowType == QuoteWindowType::Game && !std::exchange(frameInFlag, true)) {
    obi_Animation->setTrigger("frameIn");
  }
  quoteWindow->setActive(true);
  ShowQuote(quotes[quoteIndex++]);
}

void EventManager::showSpeaker(const CharacterDataBase& speaker) {
  const bool faceless = isFaceless(speaker.characterList);
  // Without a noise object a noise speaker is shown by his picture like others.
  const bool noise = faceNoise && isNoise(speaker.characterList);
  const LabelSizes sizes = labelSizes(quoteWindowType, faceless);
  nameText->object().size = sizes.name;
  quoteText->object().size = sizes.text;
  nameText->text = speaker.characterName.get();
  faceImage->picture = speaker.characterSprite;
  faceImage->object().setActive(!faceless && !noise);
  if (faceNoise) faceNoise->setActive(noise);
}

void EventManager::ShowQuote(const QuoteData& line) {
  // The old routine must stop first, or two would type into the same label.
  coroutineShowQuote.stop();
  stopTextShake();
  if (line.get().starts_with(shakeMark)) startTextShake();
  endObject->setActive(false);
  const TypingDesk desk{quoteText, endObject, [] { SEController::SetSE(Sound::Typing); }};
  coroutineShowQuote = startRoutine(typeLine(desk, shownText(line.get()), quoteAnimating));
}

// Clearing `quotes` is what makes onPress ignore later presses. The framed window is not switched
// off here, since its frame still has to play out.
void EventManager::EndQuote() {
  Pointer::windowClosed();
  coroutineShowQuote.stop();
  stopTextShake();
  quoteAnimating = false;
  quotes.clear();
  quoteIndex = 0;
  nameText->text = quoteText->text = "";
  faceImage->picture = {};
  faceImage->object().setActive(false);
  if (faceNoise) faceNoise->setActive(false);
  endObject->setActive(false);
  if (quoteWindowType == QuoteWindowType::Normal) return quoteWindow->setActive(false);
  frameInFlag = false;
  obi_Animation->setTrigger("frameOut");
}

void EventManager::onPress() {
  // The exchange comes first, so a press during typing only clears the flag and does not also skip
  // to the next line.
  if (std::exchange(quoteAnimating, false) || quotes.empty()) return;
  if (quoteIndex < quotes.size()) return ShowQuote(quotes[quoteIndex++]);
  if (windowStays()) return SetWaitingFalse();
  EndQuote();
  after(pauseAfterClosing, gateOpener());
}

bool EventManager::windowStays() const {
  // `eventIndex` is already that of the step to come. Past the end of this script the waiting list
  // is asked instead, where a Branch at its front does not keep the window.
  const bool inThisScript = eventIndex < setEventDataList.size();
  if (!inThisScript && temp_eventDataList.empty()) return false;
  const EventData& next = inThisScript ? setEventDataList[eventIndex] : temp_eventDataList.front();
  return next.eventKind == Kind::Quote || next.eventKind == Kind::Select ||
         (inThisScript && next.eventKind == Kind::Branch) || next.quoteWindowStayFlag;
}

void EventManager::closeFrameUnlessQuoteFollows() {
  const bool quoteFollows = !setEventDataList.empty() && setEventDataList.front().eventKind == Kind::Quote;
  if (frameInFlag && !quoteFollows) EndQuote();
}

void EventManager::startTextShake() {
  textShakeTweener = Tween(object()).shake(quoteText->object(), shakeStrength, shakeSeconds).loop();
}

// The shake leaves the label off its place, so it is put back. Without a running shake the label
// is not touched.
void EventManager::stopTextShake() {
  if (!textShakeTweener.running()) return;
  textShakeTweener.stop();
  quoteText->object().localPosition = textFirstPosition;
}

}  // namespace VYR2
