// The report viewer: a read-only view that shows a text report file as it is.
#pragma once

#include <QPlainTextEdit>

class QPrinter;

class VisoreReport : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit VisoreReport(QWidget* parent = nullptr);

    // Shows the whole file as plain UTF-8 text, replacing what was shown. A missing, unreadable or empty file
    // leaves the viewer empty.
    void LoadFile(const QString& percorso);
    // The file last loaded; empty before the first load.
    QString file() const { return m_file; }

    // Prints the whole content, whatever is selected, in the viewer's font. False when the job could not be
    // started or the printer reported an error.
    bool stampaTutto(QPrinter& printer) const;

private:
    QString m_file;
};
