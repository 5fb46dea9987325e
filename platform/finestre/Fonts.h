// Maps the font names the windows ask for onto installed fonts with the same metrics.
#pragma once

// Call once after the QApplication exists.
void installaSostituzioniFont();
