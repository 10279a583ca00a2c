/*
 * Builds the tutorial window, the alert that announces a tutorial, and the bubble that trails an
 * actor, all wired to one TutorialManager. buildTutorials has to run first, since the other two
 * take the manager it returns. Popup and bubble both lead to the manager's OpenButton, and the
 * window's closing button to its Close, while the page buttons go to the window itself. The bubble
 * picks its own place again at each update.
 */
#include "scenes/vyr2/story/tutorials.h"

#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/tutorial_picture.h"
#include "scenes/vyr2/actors/field_marks.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/tutorial_manager.h"
#include "vyr2/story/tutorial_window.h"

namespace VYR2 {

namespace {

// Over the other windows, from which it may be opened.
constexpr int windowDepth = ui::depth::window + 8;

// Keeps its object behind a body's back, clear of the arrows and buttons that hang over it. Where someone to
// talk to, something to look at, a field button or a creature's marks lie there, it moves in front, or else
// over the head: wherever it lies least over them.
class Trailing : public Component {
 public:
  Trailing(Object& body, float distance, Vec2 size) : body_(body), distance_(distance), size_(size) {}

  // The height is taken once, from where the object was first put. update() overwrites
  // localPosition.y, so reading it there would let the bubble climb each time it moved over the
  // head.
  void awake() override { height_ = object().localPosition.y; }
  // Finds a place as soon as the bubble is shown, so that it does not first appear at the spot
  // where it was last hidden.
  void onEnable() override { update(); }
  void update() override {
    const float behind = body_->turned ? distance_ : -distance_;
    // In order of preference: behind, in front, over the head, farther behind, farther in front.
    // With a distance of 1 and a body that is not turned, the x values are -1, 1, 0, -1.6 and 1.6.
    const Vec2 places[] = {{behind, height_},
                           {-behind, height_},
                           {0, height_ + size_.y},
                           {behind * 1.6f, height_},
                           {-behind * 1.6f, height_}};
    // The places are offsets from the parent, as localPosition is, so the parent's position is
    // added for the test only.
    const Vec2 origin = object().parent()->position().xy();
    const std::vector<Rect> marks = fieldMarksOnScreen(object());
    const Vec2* best = &places[0];
    int leastCovered = std::numeric_limits<int>::max();
    for (const Vec2& place : places) {
      const int covered = marksUnder(marks, origin + place);
      // Only a strictly lower count replaces the best, so a tie goes to the earlier place. Counts
      // of 2, 1, 1, 3, 1 choose the second, in front; a count of 0 ends the search at once.
      if (covered < leastCovered) std::tie(best, leastCovered) = std::pair(&place, covered);
      if (covered == 0) break;
    }
    object().localPosition.x = best->x;
    object().localPosition.y = best->y;
  }

 private:
  // Those that it would meet there, by their boxes: an arrow's ring leaves the corners of its box bare, and a
  // test of points slipped the bubble onto them. A place past the view's edge counts as one more.
  int marksUnder(const std::vector<Rect>& marks, Vec2 middle) const {
    // The same box is needed twice: in world units against the camera's view, and turned into
    // screen units against the marks.
    const Rect place = Rect::around(middle, size_);
    const Rect bubble = Camera::main()->toScreen()(place);
    const Rect view = Camera::main()->view();
    // With both opposite corners inside the view, the whole box is inside.
    const bool cut = !view.contains(place.min()) || !view.contains(place.max());
    // The flag adds 0 or 1. A place that is cut off but free of marks thus scores 1, the same as
    // one wholly in view that meets a single mark.
    return cut + static_cast<int>(
                     std::ranges::count_if(marks, [&](const Rect& mark) { return mark.overlaps(bubble); }));
  }

  Ref<Object> body_;
  float distance_, height_ = 0;
  Vec2 size_;  // in units
};

void buildPageMark(Object& mark) {
  mark.size = {44, 44};
  mark.add<ListRow>()->text = ui::label(mark, {.fontSize = 30, .bold = true});
}

void addPageBar(Ref<TutorialWindow> window) {
  Object& bar = ui::node(window->object(), "page", {{0, -196}, {}});
  window->page = bar;
  window->backButton =
      ui::button(bar, "BackButton", {.at = {-190, 0}, .size = {120, 72}, .icon = hudGlyph("left")},
                 bind(window, &TutorialWindow::BackButton));
  window->nextButton =
      ui::button(bar, "NextButton", {.at = {190, 0}, .size = {120, 72}, .icon = hudGlyph("right")},
                 bind(window, &TutorialWindow::NextButton));
  Object& marks = ui::node(bar, "Marks", {{}, {250, 44}});
  // Centred, so that the marks sit evenly between the two buttons whether there are few or many.
  marks.add<Layout>(Layout::Kind::Row)->centred = true;
  window->pageMarks = {{"PageMark", buildPageMark}, marks};
}

Ref<TutorialWindow> buildWindow(Object& canvas, Ref<TutorialManager> manager) {
  Object& panel = ui::modalPanel(canvas, "TutorialWindow", {1060, 500});
  const auto window = panel.add<TutorialWindow>();
  window->titleText = ui::heading(panel, "", hudGlyph("book"));
  ui::closeButton(panel, "CloseTutorial", bind(manager, &TutorialManager::Close));
  // The lambda holds its own Ref to the frame, because it is called long after this function has
  // returned. The window needs to know nothing of how a picture is drawn.
  window->showImage = [frame = Ref(addTutorialFrame(panel, {-242, 8}))](const Content& picture) {
    showTutorialPicture(*frame, picture);
  };
  window->descriptionText = ui::label(panel, {.at = {274, 4}, .size = {460, 304}, .align = Align::Left});
  addPageBar(window);
  return window;
}

}  // namespace

Ref<TutorialManager> buildTutorials() {
  Object& canvas = ui::windowCanvas("Tutorial", windowDepth);
  const auto manager = canvas.add<TutorialManager>();
  manager->audioSource = canvas.add<AudioSource>();
  manager->audioSource->clip = SoundTable::chime("tutorial");
  // The window comes after the manager, as its closing button is bound to it.
  manager->window = buildWindow(canvas, manager);
  return manager;
}

void addTutorialAlert(Object& canvas, Ref<TutorialManager> manager) {
  Object& banner =
      ui::image(canvas, "TutorialAlert", "ui/panel", {fromTopLeft(650, 142), {320, 80}})->object();
  // Hidden by its alpha alone and left active, whereas the popup below is switched off as an
  // object.
  banner.tint.a = 0;
  manager->alertAnimation = banner;
  manager->alertText = ui::label(banner, {.at = {0, 17}, .fontSize = 16, .color = ui::pink, .shadow = true});
  manager->alertTitleText = ui::label(banner, {.at = {0, -11}, .fontSize = 24, .bold = true, .shadow = true});

  const auto popup =
      ui::button(canvas, "alertPopup", {fromTopLeft(366, 136), {236, 60}, " ", hudGlyph("book"), 17},
                 bind(manager, &TutorialManager::OpenButton));
  manager->alertPopupText = popup->title;
  manager->alertPopup = popup->object().add<Animator>("vyr2/hud/tutorial_popup");
  popup->object().setActive(false);
}

Object& addTutorialBubble(Object& actor, Object& body, float distance, Ref<TutorialManager> manager) {
  constexpr float headHeight = 0.95f;
  constexpr Vec2 size{76, 76};
  // The canvas hangs from the actor and not from the body that turns; Trailing reads which way the
  // body faces and chooses the side itself.
  Object& canvas = ui::worldCanvas(actor, "TutorialBubble", {0, headHeight}, Sorting::signs);
  // The size is given in pixels, but Trailing works in world units.
  canvas.add<Trailing>(body, distance, size / pixelsPerUnit);
  Object& button =
      ui::tapArea(canvas, "tutorialButton", {{}, size}, bind(manager, &TutorialManager::OpenButton))
          ->object();
  // The animator sits on the picture, a child of the tap area, so the area and the box that
  // Trailing tests are not what it animates. The picture is 84 wide against 76, so it reaches 4
  // past the area on each side.
  ui::image(button, "Bubble", "ui/hint_bubble", {{}, {84, 84}})->object().add<Animator>("vyr2/hud/bob");
  canvas.setActive(false);
  return canvas;
}

}  // namespace VYR2
