// The program's own setup of the application, and every child window and the archive download made known to the
// frame.
#pragma once

// The program's name, the title its boxes show when given none, the font substitutions and the windows registered; call
// once after the QApplication exists. Window titles are left exactly as each window gives them: no program name is
// added to them.
void preparaApplicazione();

void registraFinestre();
