// Makes every child window and the archive download known to the frame.
#pragma once

void registraFinestre();
