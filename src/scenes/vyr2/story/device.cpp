/*
 * Builds the device window, closed, with its controller on the canvas around it. The window holds
 * two views of equal size that both start switched off: the tabbed pages and the reader for a
 * single record. The steps depend on each other: `deviceWindow` must be set before a view is
 * added, and addTabs must have made the page nodes before addPages fills them. Buttons act through
 * handlers bound to the controller, which also keeps the nodes, labels and tabs that change.
 */
#include "scenes/vyr2/story/device.h"

#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/story/device_goal_page.h"
#include "scenes/vyr2/story/device_pages.h"
#include "vyr2/core/start_order.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {

namespace {

using Device = DeviceController;

constexpr Vec2 windowSize{1000, Device::openHeight};
constexpr ui::Box pageBox{{0, -36}, {952, 414}};

struct Tab {
  Device::Mode mode;
  const char *handler, *japanese, *english;
  void (Device::*select)();
};

// The order of the rows does not matter for the layout, since the number of the mode gives both
// the place and the index. Every mode that addPages asks for needs a row, or its page node would
// not exist.
constexpr Tab tabs[] = {
    {Device::Mode::Record, "SetRecord", "記録", "Records", &Device::SetRecord},
    {Device::Mode::Goal, "SetGoal", "目標", "Goals", &Device::SetGoal},
    {Device::Mode::Tutorial, "SetTutorial", "チュートリアル", "Tutorials", &Device::SetTutorial},
    {Device::Mode::Recipe, "SetRecipe", "レシピ", "Recipes", &Device::SetRecipe},
};

void addTabs(Ref<Device> device) {
  Object& content = ui::node(*device->deviceWindow, "deviceData", {{}, windowSize});
  device->deviceData = content;
  content.setActive(false);
  ui::heading(content, tr("端末", "Device"), hudGlyph("device"));
  ui::closeButton(content, "CloseButton", bind(device, &Device::CloseButton));
  for (const Tab& tab : tabs) {
    const auto index = static_cast<size_t>(tab.mode);
    // The step equals the width of a button, so the tabs touch: index 0 is at -228 and index 3 at
    // -228 + 534 = 306.
    const Vec2 at{-228 + 178 * static_cast<float>(index), windowSize.y / 2 - 44};
    device->modeButtons[index] =
        ui::button(content, tab.handler,
                   {.at = at, .size = {178, 64}, .text = tr(tab.japanese, tab.english), .fontSize = 20},
                   bind(device, tab.select));
    // All pages share one box, so they cover each other.
    device->modeWindows[index] = ui::node(content, "Page", pageBox);
  }
}

void addPages(Device& device) {
  // The return type has to be spelled out: a deduced one would drop the reference and return the
  // object by value.
  const auto page = [&](Device::Mode mode) -> Object& {
    return *device.modeWindows[static_cast<size_t>(mode)];
  };
  buildRecordPage(page(Device::Mode::Record));
  // The goal page also gets the whole window, because its reward window must lie over the tabs and
  // not inside the page. addPages runs last, so that window comes after both views.
  device.goalTab = buildGoalPage(page(Device::Mode::Goal), *device.deviceWindow);
  device.tutorialTab = buildTutorialPage(page(Device::Mode::Tutorial));
  device.recipeTab = buildRecipePage(page(Device::Mode::Recipe));
}

void addRecordView(Ref<Device> device) {
  Object& view = ui::node(*device->deviceWindow, "recordData", {{}, windowSize});
  device->recordData = view;
  view.setActive(false);
  device->record_titleText = ui::heading(view, "", hudGlyph("book"));
  ui::closeButton(view, "CloseRecordTextButton", bind(device, &Device::CloseRecordTextButton));
  Object& sheet = ui::well(view, "Sheet", {pageBox.at, {790, pageBox.size.y}});
  device->record_text = ui::label(sheet, {.size = {720, 370}, .fontSize = 22, .align = Align::Left});
  // `by` is both the side and the step: -1 puts the button at x = -438 and turns back, 1 puts it
  // at 438 and turns on. The sheet ends at 395 and the button begins at 398.
  const auto addTurn = [&](std::string name, int by, const char* glyph) {
    const Vec2 at{static_cast<float>(by) * 438, pageBox.at.y};
    return ui::button(view, std::move(name), {.at = at, .size = {80, 140}, .icon = hudGlyph(glyph)},
                      bind(device, &Device::turnRecordPage, by));
  };
  device->record_backButton = addTurn("record_backButton", -1, "left");
  device->record_nextButton = addTurn("record_nextButton", 1, "right");
}

}  // namespace

Ref<DeviceController> buildDevice() {
  Object& canvas = ui::windowCanvas("Device", ui::depth::window + 6);
  const auto device = canvas.add<DeviceController>();
  device->order = StartOrder::services;
  Object& window = ui::node(canvas, "deviceWindow");
  window.setActive(false);
  device->deviceWindow = window;
  ui::dimmer(window);
  // The panel has its full width but no height yet, while the views already have the full size of
  // the open window.
  device->backWindow = ui::panel(window, "backWindow", {{}, {windowSize.x, 0}});
  addTabs(device);
  addRecordView(device);
  addPages(*device);
  return device;
}

}  // namespace VYR2
