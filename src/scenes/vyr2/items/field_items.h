#pragma once

#include "vyr2/items/drop.h"

class Content;

// Whatever is made here stands with its object on the soil, and has its sprite on that object.
namespace VYR2 {

Template itemTemplate(ItemList kind);
// From a map of kinds to percents, `{Mine: 45, Stone: 35}`.
std::vector<Drop> dropTable(const Content& percents);

// Veins go by their names in content/vyr2/veins.yaml.
std::vector<Drop> veinDrops(const std::string& vein);
Template roadVeinTemplate(const std::string& vein);
// Makes a respawn point's own object a vein, all but its `Shape` (`Vein::addReach`). Gives the child that
// holds its sprite, transparent until the point fades it in.
Object& buildSideVein(Object& point, const std::string& vein);

}  // namespace VYR2
