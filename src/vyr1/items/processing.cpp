/*
 * Turns a material into a product in two steps. KAKOU() spends the material and opens the result
 * popup, and deliver() shares the product between bag and chest and saves. Between the two,
 * createnum holds the pieces that are made but not yet delivered, and a value above 0 blocks
 * another run. set() redraws the panel for the chosen recipe and is called again after each step,
 * because the held counts have changed.
 */
#include "vyr1/items/processing.h"

#include <algorithm>

#include "common/language.h"
#include "common/result_popup.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "platform/io/content.h"
#include "platform/ui/button.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/story_calls.h"

namespace VYR1 {
namespace {

// Where the plus button stops; MAX may go beyond it.
constexpr int plusLimit = 99;
constexpr int allProductsGoal = 15;

// The missing cell is tested first, because it also makes the fit 0 and would otherwise be
// reported as a lack of capacity. With 5 made and 3 fitting, the last text names 3.
std::string bagRoomText(bool hasCell, int fit, int made) {
  if (!hasCell) return tr("BAGの空き枠が足りません", "BAG don't have a space");
  if (fit == made) return tr("全てをBAGに追加できます", "You can add all item in the BAG");
  if (fit == 0) return tr("BAGの容量が足りません", "BAG is over capacity");
  const std::string count = std::to_string(fit);
  return tr(count + "個BAGに追加できます", "You can add" + count + "items in the BAG");
}

}  // namespace

std::vector<Recipe> Recipe::all() {
  return Content::load("content/vyr1/facilities.yaml")["recipes"].as<std::vector<Recipe>>();
}

Recipe Recipe::fromContent(const Content& row) {
  row.allowKeys({"product", "material", "use"});
  const Recipe recipe{row["product"].as<ItemId>(), row["material"].as<ItemId>(), row["use"].as<int>()};
  // A use of 0 stands for no recipe chosen in the panel, and max() divides by it.
  if (recipe.use < 1) row["use"].fail("a recipe must use something");
  // The bag's room is worked out from the product's weight, which only a material is sure to have.
  if (!itemlist::of(recipe.id).isMaterial()) row["product"].fail("only a material can be made");
  return recipe;
}

void kakouitem::push() { panel->choose(recipe, object()); }

void kakou::choose(const Recipe& chosen, const Object& button) {
  setSE::SE(setSE::Tap);
  recipe = chosen;
  // Compares addresses, so exactly the pressed button is marked as selected.
  for (const Ref<Button>& other : recipeButtons) other->selected = &other->object() == &button;
  arrows->setActive(true);
  set();
}

void kakou::refresh() {
  if (recipe.use > 0) set();
}

void kakou::set() {
  const itemdata& made = itemlist::of(recipe.id);
  const std::string info = weightLine(made) + "　" + tr("所持　", "Have ") + std::to_string(made.have());
  product.show(itemlist::icon(made.id), made.name, info, made.exp);
  gazou2->picture = itemlist::icon(recipe.sozaiID);
  materialName->text = itemlist::of(recipe.sozaiID).name;
  // Each redraw puts the count back to 1.
  setCount(1);
}

// With 10 held and 3 used for each, a count of 3 needs 9 and passes, while 4 needs 12 and fails.
bool kakou::canMake() const { return inp.value() > 0 && materialHeld() >= recipe.use * inp.value(); }

void kakou::setCount(int count) {
  inp.set(count);
  t5->text.clear();
  if (count == 0) return;
  t5->text = std::to_string(materialHeld()) + " / " + std::to_string(recipe.use * count);
  t5->color = needColor(canMake());
  t6->setActive(!canMake());
}

void kakou::plus() {
  if (recipe.use == 0 || inp.value() == plusLimit) return;
  setSE::SE(setSE::Tap);
  setCount(inp.value() + 1);
}

void kakou::minus() {
  if (recipe.use == 0) return;
  setSE::SE(setSE::Tap);
  setCount(std::max(inp.value() - 1, 0));
}

void kakou::max() {
  // With too little for one piece the button does nothing, so MAX never sets the count to 0.
  if (recipe.use == 0 || materialHeld() < recipe.use) return;
  setSE::SE(setSE::Tap);
  setCount(materialHeld() / recipe.use);
}

void kakou::KAKOU() {
  if (createnum > 0 || !canMake()) return;
  setSE::SE(setSE::Process);
  // Taken before set() at the end puts the count back to 1.
  createnum = inp.value();
  itemlist::of(recipe.sozaiID).spend(recipe.use * createnum);
  replay(*effect);
  // Must follow the spending: material that has just left the bag may have freed the weight or the
  // cell that the product needs.
  prepareResult();
  guard->setActive(true);
  after(characterset::resultDelay, [this] { popupWindow->setActive(true); });
  set();
}

void kakou::prepareResult() {
  const itemdata& made = itemlist::of(recipe.id);
  const bool hasCell = itemlist::bagHasCellFor(made);
  // With 5 made and room for 3, addbagnum is 3. Without a cell it is 0, whatever the weight
  // allows.
  addbagnum = hasCell ? std::min(createnum, itemlist::piecesThatFit(made)) : 0;
  itemImage->picture = itemlist::icon(made.id);
  itemName->text = made.name;
  itemNum->text = std::to_string(createnum);
  itemDis->text = bagRoomText(hasCell, addbagnum, createnum);
  addBagButton->interactable = addbagnum > 0;
}

void kakou::addBag() {
  if (addbagnum > 0) deliver(addbagnum);
}

// The caller says how many go to the bag, at most createnum; with 0 the whole batch goes to the
// chest.
void kakou::deliver(int toBag) {
  // A second press finds nothing left to deliver and is ignored.
  if (createnum == 0) return;
  const SaveData::Together oneSave;
  setSE::SE(setSE::Confirm);
  itemdata& made = itemlist::of(recipe.id);
  made.Istock += toBag;
  // With 5 made and 3 for the bag, the chest gets 2. The exchange also sets createnum to 0, which
  // allows the next run.
  made.Sstock += std::exchange(createnum, 0) - toBag;
  // KAKOU() does not save the table itself, so the spent material and the product are written
  // together here.
  itemlist::save();
  set();  // its held count, which counts them now
  closeResult(*popupWindow);
  guard->setActive(false);
  checkGoalList();
}

void kakou::checkGoalList() const {
  const std::string key = GoalKeyHelper::getKey(GOALKEY::createItemNum);
  std::vector<ItemId> everMade = SaveData::GetList<ItemId>(key);
  if (std::ranges::count(everMade, recipe.id) == 0) {
    everMade.push_back(recipe.id);
    SaveData::SetList(key, everMade);
    SaveData::Save();
  }
  // Each product is listed once, so the sizes match when there are as many different products as
  // recipe buttons.
  if (everMade.size() == recipeButtons.size()) reportGoal(allProductsGoal);
}

}  // namespace VYR1
