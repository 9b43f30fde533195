#include "platform/textpuffer.hpp"

namespace platform {

void Textpuffer::platzFuer(std::size_t bedarf) {
  constexpr std::size_t kleinsterSchritt = 256;
  const std::size_t geschrieben = laenge();
  // First the room the string already has, unless it is a large buffer that would be
  // filled in vain; then steps that grow with what this Textpuffer has written.
  const std::size_t frei = ziel_.capacity() - geschrieben;
  const std::size_t schritt =
      (frei >= bedarf && frei <= kleinsterSchritt) ? frei : std::max({bedarf, kleinsterSchritt, geschrieben - anfang_});
  ziel_.resize(geschrieben + schritt);
  schreib_ = ziel_.data() + geschrieben;
  ende_ = ziel_.data() + ziel_.size();
}

}  // namespace platform
