// What the frame's "&Aggiorna via Internet" item does: the archive download and its message.
#pragma once

#include "app/archivio/Scaricamento.h"

class QWidget;

// Replaces the archive with the archive server's copy, with a busy pointer meanwhile, then says how it went.
// No window is closed or refreshed: each one sees the new archive when it next reads the file.
void aggiornaViaInternet(QWidget* parent, int durataMassimaMs = Scaricamento::DurataMassimaMs);
