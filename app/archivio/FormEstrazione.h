// What a draw window offers the archive store: the draw's labels, its 55 cells, its scroll bar, its date.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// Cell k of the grid holds position k mod 5 + 1 of wheel k div 5 + 1. A window implements only what it has;
// the rest does nothing.
class FormEstrazione {
public:
    virtual ~FormEstrazione() = default;

    static constexpr int Celle = 55;

    virtual void setLblnestr(const QString&) {}
    virtual void setLbldataestr(const QString&) {}
    virtual QString lbldataestr() const { return {}; }

    // False for a window that shows a draw in a display of its own rather than in the 55 cells.
    virtual bool haGriglia() const { return true; }
    virtual QString txtestrText(int) const { return {}; }
    virtual void setTxtestrMask(int, const QString&) {}
    virtual void setTxtestrText(int, const QString&) {}

    virtual void setVScroll1Max(int) {}
    virtual void setVScroll1Value(int) {}

    // The date picker's value; nullopt when the window has none or it holds no value.
    virtual std::optional<QDate> mcdatecombo1Value() const { return std::nullopt; }

    // The archive's bytes as the window last read them: the store keeps them here with every draw it shows, and
    // writes over the draw shown only while the file still holds them. A window that keeps none (nullopt) is
    // checked against nothing but the file as the write itself read it.
    virtual void setArchivioLetto(const QByteArray&) {}
    virtual std::optional<QByteArray> archivioLetto() const { return std::nullopt; }
};
