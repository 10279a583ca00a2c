#pragma once

#include "vyr2/story/event_manager.h"
#include "vyr2/story/script_book.h"

namespace VYR2 {

// What is wrong with a book's scripts in the scene whose interpreter is `manager`, each with its file and
// line. Unknown flags, speakers and scripts never get this far: reading the book refuses them.
std::vector<std::string> scriptFaults(const ScriptBook& book, const EventManager& manager);

}  // namespace VYR2
