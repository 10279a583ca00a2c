#pragma once

#include "common/row_list.h"
#include "vyr2/story/tutorial_data_base.h"

namespace VYR2 {

// Shows one tutorial, page by page.
class TutorialWindow : public Component {
 public:
  // "①" to "⑩", then plain numbers.
  static std::string GetPageNoString(int no);

  Ref<Label> titleText, descriptionText;
  // Puts a page's picture together.
  std::function<void(const Content&)> showImage;
  // The page bar, with its two buttons and a mark for each page.
  Ref<Object> page;
  Ref<Button> backButton, nextButton;
  RowList pageMarks;
  Color pageNoColor_ON = Color::bytes(97, 157, 168);
  Color pageNoColor_OFF = Color::bytes(23, 62, 69);

  void ShowTutorial(const TutorialDataBase& tutorial);
  void NextButton() { turn(1); }
  void BackButton() { turn(-1); }

 private:
  void turn(int by);
  void SetPage(int pageNo);
  int pageCount() const { return static_cast<int>(tutorial_->dataList.size()); }

  const TutorialDataBase* tutorial_ = nullptr;
  std::vector<Ref<Label>> marks_;
  // Counted from 1.
  int nowPage = 1;
};

}  // namespace VYR2
