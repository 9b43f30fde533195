#pragma once

#include "calendar/blatt.hpp"

class QPagedPaintDevice;
class QWidget;

// An Aventurian month on paper, large enough to lay on the table: one A4 page in
// landscape, a cell for each day with its number, the sign of a moon phase that begins,
// its holidays and the campaign's events.
namespace druck {

// Paints the month onto one page of the device, turned to landscape.
void monatMalen(QPagedPaintDevice& geraet, const calendar::Monatsblatt& monat);

// Qt's print dialog for the month, set to A4 landscape; prints when the user confirms.
void monatDrucken(QWidget* eltern, const calendar::Monatsblatt& monat);

}  // namespace druck
