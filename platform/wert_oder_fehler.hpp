#pragma once

#include <utility>
#include <variant>

namespace platform {

// A value, or the fault that kept it from being had: what reading words and changing a
// file answer, so that a caller decides by the fault's kind, never by its words.
template <typename Wert, typename Fehler>
class WertOderFehler {
 public:
  WertOderFehler(Wert wert) : inhalt_(std::move(wert)) {}        // NOLINT(google-explicit-constructor)
  WertOderFehler(Fehler fehler) : inhalt_(std::move(fehler)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return std::holds_alternative<Wert>(inhalt_); }
  [[nodiscard]] const Wert& wert() const { return std::get<Wert>(inhalt_); }
  [[nodiscard]] Wert& wert() { return std::get<Wert>(inhalt_); }
  [[nodiscard]] const Fehler& fehler() const { return std::get<Fehler>(inhalt_); }
  [[nodiscard]] const Wert* operator->() const { return &wert(); }
  [[nodiscard]] const Wert& operator*() const { return wert(); }

 private:
  std::variant<Wert, Fehler> inhalt_;
};

}  // namespace platform
