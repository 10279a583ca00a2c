#pragma once

namespace VYR1 {

// Both make "MessageCanvas". The field's slides in, and offers choices; the opening's names its speaker.
void buildStoryMessages();
void buildOpeningMessages();

}  // namespace VYR1
