#pragma once

// The program's top-level windows, the main window and the month sheet, as screen readers
// know a window: the role "frame" on AT-SPI, as a QMainWindow has. As plain QWidgets they
// would be "filler", which screen readers do not announce as a window.
namespace fensterrolle {

// Makes it so for every such window from now on; once, later calls change nothing.
void anmelden();

}  // namespace fensterrolle
