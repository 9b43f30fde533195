#include "campaign/rueckblick.hpp"

#include <span>
#include <unordered_map>
#include <unordered_set>

namespace campaign {

Rueckblick rueckblick(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis, Sicht sicht) {
  Rueckblick blick;
  std::unordered_set<int> schonGenannt;                      // lines of one-off entries
  std::unordered_map<std::string_view, std::size_t> stelle;  // of a text in blick.wiederkehrend
  tageweise(
      kampagne, von, bis,
      [&](calendar::Tagesnummer /*tag*/, std::span<const Vorkommen> amTag) {
        for (const Vorkommen& v : amTag) {
          // Whether an entry repeats its rule says: a day and a span with their years are one-off.
          const Eintrag* e = kampagne.eintragIn(v.zeile);
          if (e != nullptr && (e->regel.art == Art::einmal || e->regel.art == Art::spanne)) {
            if (schonGenannt.insert(v.zeile).second) {
              blick.einmalig.push_back(v);
            }
            continue;
          }
          const auto [ort, neu] = stelle.try_emplace(v.text, blick.wiederkehrend.size());
          if (neu) {
            blick.wiederkehrend.push_back({v.text, 0});
          }
          ++blick.wiederkehrend[ort->second].mal;
        }
        return true;
      },
      sicht);
  return blick;
}

}  // namespace campaign
