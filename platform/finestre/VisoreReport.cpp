// The report viewer: loading a report and printing all of it.
#include "platform/finestre/VisoreReport.h"

#include <QFile>
#include <QPrinter>
#include <QTextDocument>

VisoreReport::VisoreReport(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Reports line their columns up with spaces; wrapping would break them apart.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void VisoreReport::LoadFile(const QString& percorso) {
    m_file = percorso;
    QFile f(percorso);
    QString testo;
    if (f.open(QIODevice::ReadOnly))
        testo = QString::fromUtf8(f.readAll());
    // Reports end their lines with CR LF; the view keeps one line per line.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(testo);
}

bool VisoreReport::stampaTutto(QPrinter& printer) const {
    QTextDocument copia;
    copia.setDefaultFont(font());
    copia.setPlainText(toPlainText());
    copia.print(&printer);
    return printer.printerState() != QPrinter::Error;
}
