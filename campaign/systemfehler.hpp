#pragma once

#include <string>

namespace campaign {

// What a failed system call's error number means, in German: the interface is German on
// every machine, and the C library speaks German only where a German locale is installed.
std::string systemfehler(int fehlernummer);

}  // namespace campaign
