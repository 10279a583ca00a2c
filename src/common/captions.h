#pragma once

#include "common/language.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

// Captions that the windows of the shell and of both episodes share.

inline void titleAnswers(Label& yes, Label& no) {
  yes.text = tr("はい", "Yes");
  no.text = tr("いいえ", "No");
}

inline void showLanguageOn(Button& japanese, Button& english) {
  japanese.selected = !inEnglish();
  japanese.title->text = tr("日本語", "Japanese");
  english.selected = inEnglish();
  english.title->text = tr("English", "英語");
}
