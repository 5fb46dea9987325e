// The program's own setup of the application, and every child window and the archive download made known to the
// frame.
#pragma once

#include "platform/core/AvvioProcesso.h"

#include <memory>

// The program's name, the title its boxes show when given none, the font substitutions and the windows registered; call
// once after the QApplication exists. Window titles are left exactly as each window gives them: no program name is
// added to them.
void preparaApplicazione();

void registraFinestre();

// Takes the program folder for this run, creating it on a first start. When another run of the program holds it,
// says that the program is already open; when the folder can be neither created nor taken, says why the program
// cannot start; either way it gives nothing back and the start ends before it writes anything. Call after
// preparaApplicazione, before anything is read or written in the folder.
std::unique_ptr<IstanzaUnica> prendiCartellaProgramma();
