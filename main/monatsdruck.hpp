#pragma once

#include "calendar/blatt.hpp"
#include "main/kampagnenangaben.hpp"

class QPagedPaintDevice;
class QWidget;

// An Aventurian month on paper, large enough to lay on the table: one A4 page in
// landscape, a cell for each day with its number, the sign of a moon phase that begins,
// its holidays and the campaign's events, the campaign's day marked.
namespace druck {

// Paints the month onto one page of the device, turned to landscape: the events its days
// carry, and the campaign's name and day.
void monatMalen(QPagedPaintDevice& geraet, const calendar::Monatsblatt& monat, const Kampagnenangaben& kampagne = {});

// Qt's print dialog for the month, set to A4 landscape; prints when the user confirms.
void monatDrucken(QWidget* eltern, const calendar::Monatsblatt& monat, const Kampagnenangaben& kampagne);

}  // namespace druck
