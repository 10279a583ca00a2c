/*
 * Builds the title scene: two screen-sized backgrounds under one parent, one for each episode,
 * with a logo, an arrow and a music track to match. The builders create objects, bind the buttons
 * to methods of one TitleScene and store in its fields what those methods change later. That
 * component is therefore created before the builders that take it as an argument.
 */
#include "shell/title_scene.h"

#include "common/small_widgets.h"
#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/motion/particles.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/shell/scenes.h"
#include "scenes/shell/title_windows.h"

namespace {

using Title = Ref<TitleScene>;

constexpr float cameraSize = 3.2f;

// In the YAML `at` counts from the top left corner with y downwards, while the half has its origin
// in the middle with y upwards. A row at half the screen's width and height thus lands on {0, 0}.
void buildCastMember(Object& half, const Content& row) {
  row.allowKeys({"picture", "clips", "at", "scale", "tint"});
  const Vec2 at = row["at"].as<Vec2>();
  const Picture picture = row["picture"].as<std::string>();
  Object& member =
      ui::stage(half, "Cast", {at.x - Screen::width / 2, Screen::height / 2 - at.y}, row.get("scale", 1.f));
  member.tint = row.get("tint", Color{});
  if (row.has("clips")) {
    // The speed grows with the distance from the left edge: 1.1 at x 400, 1.2 at x 800.
    addFigure(member, picture, row["clips"].as<std::string>())->speed = 1 + at.x / 4000;  // out of step
  } else {
    member.add<Sprite>(picture);
  }
}

std::vector<Ref<Animator>> buildStars(Object& half, int count) {
  std::vector<Ref<Animator>> stars;
  for (int i = 0; i < count; ++i) {
    // Centres the row on x 0 in steps of 52: three stars stand at -52, 0 and 52, and six run from
    // -130 to 130. The cast comes before the division, so an even count keeps its half step.
    const Vec2 at{52 * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 46};
    stars.push_back(addFigure(ui::stage(half, "Star", at, 0.75f), "title/star", "title_star"));
  }
  return stars;
}

// `episode` is the key in the YAML, the object's name and the picture's file name at once, so the
// three have to agree.
Object& buildHalf(Object& background, const std::string& episode, float x) {
  const Content plan = Content::load("content/shell/title.yaml")[episode].allowKeys({"motes", "cast"});
  Object& half = ui::image(background, episode, "title/" + episode, {{x, 0}, Screen::size})->object();
  for (const Content& row : plan.items("cast")) buildCastMember(half, row);
  ui::stage(half, "Motes", {0, -170})
      .add<Particles>(ParticleSettings{.picture = "effects/mote",
                                       .color = plan["motes"].as<Color>(),
                                       .rate = 3,
                                       .prewarm = true,
                                       .life = {5, 8},
                                       .area = {17, 4},
                                       .velocityMin = {-0.1f, 0.05f},
                                       .velocityMax = {0.2f, 0.25f},
                                       .sway = 0.2f,
                                       .fadeIn = 0.3f});
  return half;
}

void buildBackground(Title title) {
  Object& background = ui::node(ui::canvas("Background", 0), "titleBackGround");
  title->titleBackGround = background;
  title->clearStars = buildStars(buildHalf(background, "episode1", 0), 3);
  // Both halves hang on titleBackGround, so moving that one object moves them together with their
  // cast and stars.
  title->clearStars_ver2 = buildStars(buildHalf(background, "episode2", -TitleScene::secondHalfX), 6);
}

// A half's logo, with the arrow that leads away from it.
Object& buildLogoAndArrow(Object& group, Title title, bool second) {
  // The node is named after the episode that its arrow leads to: the logo of the second half is in
  // toVer1Button, with the arrow at the left.
  Object& own = ui::node(group, second ? "toVer1Button" : "toVer2Button");
  ui::image(own, "Logo", second ? "title/logo2" : "title/logo1", {{0, 170}, {}});
  ui::button(own, "ChangeGameVersionButtonPush",
             {.at = {second ? -507.f : 507.f, 0},
              .size = {84, 84},
              .text = second ? "VYR1" : "VYR2",
              .icon = second ? "ui/hud_glyphs#left" : "ui/hud_glyphs#right"},
             bind(title, &TitleScene::ChangeGameVersionButtonPush));
  return own;
}

void buildControls(Title title) {
  Object& group = ui::node(ui::canvas("Controls", ui::depth::hud), "canvasGroup");
  title->canvasGroup = group;
  title->toVer2Button = buildLogoAndArrow(group, title, false);
  title->toVer1Button = buildLogoAndArrow(group, title, true);
  const auto start =
      ui::button(group, "StartBtn", {.at = {0, -36}, .size = {300, 80}, .text = "START", .fontSize = 28},
                 bind(title, &TitleScene::StartBtn));
  start->title->style.letterSpacing = 24;
  start->object().add<titleButtons>()->fadenum = 0.5f;
  ui::button(group, "OptionBtn",
             {.at = {507, 258}, .size = {84, 84}, .text = tr("設定", "Option"), .icon = "ui/hud_glyphs#gear"},
             bind(title, &TitleScene::OptionBtn));
  title->versionText =
      ui::label(group, {.at = {-545, -298}, .fontSize = 16, .align = Align::Left, .shadow = true});
}

Ref<AudioSource> buildTrack(const std::string& clip) {
  const auto source = Scene::create(clip).add<AudioSource>();
  source->clip = clip;
  source->loop = source->playOnEnable = true;
  // Both tracks are set to play as soon as they are enabled, but neither is heard until its volume
  // is raised.
  source->setVolume(0);
  return source;
}

}  // namespace

void buildTitleScene() {
  // Episode 2 leaves the language at Japanese, and the labels are written now.
  SystemScript::loadLanguage();
  buildMainCamera({}, cameraSize);
  Object& root = Scene::create("TitleScene");
  root.add<SystemScript>();
  const Title title = root.add<TitleScene>();
  title->fade = buildFade(true);
  title->audio_ver1 = buildTrack("music/title_vyr1");
  title->audio_ver2 = buildTrack("music/title_vyr2");
  buildBackground(title);
  buildControls(title);
  buildTitleWindows(title);
  buildTouchEffect();
}
