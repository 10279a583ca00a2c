/*
 * Builds the boot scene: the health and saving cautions, each in Japanese and in English, under
 * one group that `AttentionScene` gets as its `canvasGroup`.
 */
#include "platform/io/content.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/shell/caution_page.h"
#include "scenes/shell/scenes.h"
#include "shell/attention_scene.h"

void buildBootScene() {
  buildMainCamera()->background = cautionBackground;
  Object& group = ui::node(ui::windowCanvas("Canvas", ui::depth::window), "Pages");
  // Hides all the pages together until the group's tint is raised.
  group.tint.a = 0;

  const auto boot = Scene::create("AttentionScene").add<AttentionScene>();
  // Lower than the -1000 of a fade.
  boot->order = -10000;
  boot->canvasGroup = group;
  boot->attentionJP = buildCautionPage(group, "health", false);
  boot->attentionEN = buildCautionPage(group, "health", true);
  boot->attentionJP2 = buildCautionPage(group, "saving", false);
  boot->attentionEN2 = buildCautionPage(group, "saving", true);
}
