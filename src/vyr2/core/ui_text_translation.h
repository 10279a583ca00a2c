#pragma once

#include "common/language.h"
#include "platform/ui/label.h"

namespace VYR2 {

// Gives its object's label a text in the language of the moment at which it is first shown. For labels
// that are built before the language is known.
class UITextTranslation : public Component {
 public:
  UITextTranslation(std::string japanese, std::string english)
      : japanese(std::move(japanese)), english(std::move(english)) {}

  void awake() override { object().get<Label>()->text = tr(japanese, english); }

 private:
  std::string japanese, english;
};

}  // namespace VYR2
