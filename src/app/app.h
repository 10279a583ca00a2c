#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/host.h"

// Defines the scenes and brings up the boot screen. Once a process.
void bootApp(HostSetup host, uint64_t seed);

// Runs a program's body; a fault ends it with one line on standard error and a status of 1.
int reportingFaults(const std::function<int()>& body);
