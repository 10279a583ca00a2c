#pragma once

#include "common/small_widgets.h"
#include "vyr1/story/tutorial_list.h"

class Animator;

namespace VYR1 {

// Offers each tutorial page until it has been seen, and shows the pages. Its object is "Tutorial".
class Tutorial : public Component {
 public:
  static inline Ref<Tutorial> instance;
  // The page of the last alert.
  static inline int tutorialnum = 0;

  Ref<Object> window;
  // Fills the window with a page.
  std::function<void(const TutorialPage&)> layOutPage;

  // The alert's three parts, which only the field has: a small banner that stays, a large title that
  // passes, and a button over the player's head.
  Ref<Animator> alert;
  Ref<Label> alert_text;
  Ref<Object> AlertText;
  Ref<Label> AlertTitle;
  Ref<Object> Tutorialbtn;

  static bool checkVisible(int checknum);

  // Raises the alert of the first of these pages that has not been seen.
  void offerFirstUnseen(std::initializer_list<int> pages);
  void setAlert(const std::string& tex);
  // Only the small banner, and no sound.
  void showBanner(const std::string& tex);
  // Opens the page on offer.
  void open();
  void Tutorialshow(int n);
  void close();
  // For a window that takes over: silent, and the player stays locked.
  void dismiss();
  // The large title is fading in, holding or fading out.
  bool titlePasses() const { return fadeAlert != Phase::Gone; }

  void awake() override { instance = this; }
  void start() override;
  void update() override;

 private:
  enum class Phase { Gone, FadingIn, Holding, FadingOut };

  void offerNext();
  void setFadeOut() { fadeAlert = Phase::FadingOut; }

  Phase fadeAlert = Phase::Gone;
  bool _tanmatuflag = false;  // the page was opened from the own terminal
};

// The floating tutorial button: it bobs, and keeps above the player.
class TutorialBtn : public MoveSprite {
 public:
  Ref<Object> character;

  TutorialBtn() { height = 0.1f; }
  void update() override;
};

}  // namespace VYR1
