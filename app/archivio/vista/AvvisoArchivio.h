// Tells the user once why the archive cannot be read, however often a window reads it meanwhile.
#pragma once

#include "app/archivio/ArchivioEstr.h"
#include "app/archivio/clsGestione.h"

#include <optional>

class QWidget;

// A window reads the archive at every activation, every draw it shows and every date it looks up; when the file
// cannot be read, one message says all there is to say. The message comes again only after the archive has read
// well once more.
class AvvisoArchivio {
public:
    // The archive of the program folder, or nullopt after telling (the first time) why it cannot be read.
    std::optional<ArchivioEstr> leggi(QWidget* finestra);
    // Tells esito's message unless already told; an esito that is ok ends the silence.
    void avvisa(const Esito<void>& esito, QWidget* finestra);

private:
    bool m_avvisato = false;
};
