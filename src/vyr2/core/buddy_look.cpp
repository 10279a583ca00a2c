/*
 * Reads a buddy's name and portrait from the content row under its enum name; without a portrait
 * entry the picture is made from an empty string.
 */
#include "vyr2/core/buddy_look.h"

#include "platform/io/content.h"

namespace VYR2 {

namespace {

Content rowOf(Buddy buddy) {
  return Content::load("content/vyr2/buddies.yaml")[enumName(buddy)].allowKeys({"name", "portrait"});
}

}  // namespace

std::string buddyName(Buddy buddy) { return rowOf(buddy)["name"].as<std::string>(); }

Picture buddyPortrait(Buddy buddy) { return rowOf(buddy).get("portrait", ""); }

}  // namespace VYR2
