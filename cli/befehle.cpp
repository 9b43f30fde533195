#include "cli/befehle.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace avdatum::befehle {

std::string verbunden(const Worte& worte) { return fmt::format("{}", fmt::join(worte, " ")); }

bool istStapel(const Worte& worte) { return worte.size() == 1 && worte.front() == "-"; }

}  // namespace avdatum::befehle
