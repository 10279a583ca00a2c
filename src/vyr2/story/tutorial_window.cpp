/*
 * Fills the window with one tutorial and turns its pages. Every change of page goes through
 * `SetPage`, which needs `tutorial_` and one entry of `marks_` per page, so `ShowTutorial`
 * prepares both first. The tutorial is kept by pointer and must outlive its showing.
 */
#include "vyr2/story/tutorial_window.h"

#include "platform/ui/button.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {

std::string TutorialWindow::GetPageNoString(int no) {
  static constexpr const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  return no >= 1 && no <= std::ssize(circled) ? circled[no - 1] : std::to_string(no);
}

void TutorialWindow::ShowTutorial(const TutorialDataBase& tutorial) {
  tutorial_ = &tutorial;
  // A single page needs no bar.
  page->setActive(pageCount() > 1);
  pageMarks.clear();
  marks_.clear();
  for (int no = 1; no <= pageCount(); ++no) {
    marks_.push_back(pageMarks.add().text);
    marks_.back()->text = GetPageNoString(no);
  }
  SetPage(1);
  object().setActive(true);
}

void TutorialWindow::turn(int by) {
  SEController::SetSE(Sound::Tap);
  // Turning back from page 1 of 3 gives 0, clamped to 1; turning on from page 3 gives 4, clamped
  // to 3.
  SetPage(std::clamp(nowPage + by, 1, pageCount()));
}

void TutorialWindow::SetPage(int pageNo) {
  nowPage = pageNo;
  const TutorialData& data = tutorial_->dataList[pageNo - 1];
  titleText->text = data.title.get();
  descriptionText->text = data.description.get() + "\n\n<color=red>" + data.important.get() + "</color>";
  descriptionText->style.fontSize = data.fontSize;
  showImage(data.image);
  for (int no = 1; no <= pageCount(); ++no)
    marks_[no - 1]->color = no == pageNo ? pageNoColor_ON : pageNoColor_OFF;
  backButton->object().setActive(pageNo > 1);
  nextButton->object().setActive(pageNo < pageCount());
}

}  // namespace VYR2
