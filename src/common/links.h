#pragma once

#include <string>

#include "platform/scene/object.h"

// The maker's addresses, from content/links.yaml. A button whose address is empty is not shown.
struct Links {
  std::string contactForm;
  std::string prefilledContactForm;  // with {0} to {4} for platform, OS, model, version and edition
  std::string developerPage;

  static const Links& get();
};

class ContactButton : public Component {
 public:
  // The form for this device; empty if there is none.
  static std::string address(const Links& links = Links::get());

  void Push();
};
