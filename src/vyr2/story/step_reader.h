#pragma once

#include "platform/io/content.h"
#include "vyr2/story/event_data.h"

// From the written form of steps (docs/scripts.md) to `EventData`.
namespace VYR2 {

class ScriptBook;

EventScript readScript(const std::vector<Content>& steps, const ScriptBook& book);

// One written step that holds no other steps. Its first key says what kind it is.
EventData readPlainStep(const Content& node);
// A step of that kind that remembers where it was written.
EventData blankStep(const Content& node, EventData::EventKind kind);

}  // namespace VYR2
