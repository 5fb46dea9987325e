// A full synthetic archive for benchmarks: 15000 draws, three a week, five distinct numbers per wheel.
#pragma once

#include "ArchivioEstr.h"

// Draws 1..count (at most 15000) from 7 January 1871 on, seeded so every run sees the same archive.
ArchivioEstr archivioSintetico(int count = ArchivioEstr::Slot, unsigned seed = 71);
