/*
 * Lays out one caution from content: an emblem, a title, a rule and a text. The language comes
 * from the caller and not from the current setting, so that pages in both can stand ready side by
 * side.
 */
#include "scenes/shell/caution_page.h"

#include "platform/io/content.h"
#include "scenes/kit/ui.h"

Object& buildCautionPage(Object& parent, std::string_view name, bool english) {
  const Content row =
      Content::load("content/shell/cautions.yaml")[name].allowKeys({"picture", "title", "body"});
  const auto text = [&](std::string_view key) {
    return english ? row[key].as<Text>().en : row[key].as<Text>().ja;
  };
  Object& page = ui::node(parent, std::string(name));
  ui::image(page, "Emblem", row["picture"].as<std::string>(), {{0, 160}, {}});
  ui::label(page, {.at = {0, 44}, .text = text("title"), .fontSize = 32, .bold = true});
  ui::image(page, "Rule", "title/rule", {{0, 4}, {}});
  // The box spans y from -23 to -233, and the text starts at its top, so a short one stays close
  // under the rule.
  ui::label(page, {.at = {0, -128},
                   .size = {900, 210},
                   .text = text("body"),
                   .fontSize = 24,
                   .color = ui::pale,
                   .vertical = Label::Vertical::Top});
  return page;
}
