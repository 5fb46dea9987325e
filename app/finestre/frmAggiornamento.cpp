// The download window: its controls and its two operations.
#include "app/finestre/frmAggiornamento.h"

#include "platform/core/Twips.h"
#include "platform/finestre/ControlliFinestra.h"
#include "platform/finestre/MessageBox.h"
#include "platform/finestre/PopPulsante.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

frmAggiornamento::frmAggiornamento(MdiFrame* frame) : ChildWindow(frame, QStringLiteral("frmAggiornamento")) {
    setCaption(QStringLiteral("Aggiornamento via Internet"));
    // The size is given in twips and converted by Twips::size; sizeHint returns the same 4680 x
    // 1605.
    resize(Twips::size(4680, 1605));

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setAccessibleName(QStringLiteral("Avanzamento"));
    // The range is 0 .. 100 with the text hidden, so only the bar's fill shows progress.
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setGeometry(Twips::rect(1200, 480, 2295, 255));

    m_btninizia = new QPushButton(QStringLiteral("Command1"), this);
    m_btninizia->setObjectName(QStringLiteral("btninizia"));
    m_btninizia->setGeometry(Twips::rect(240, 960, 1095, 375));
    connect(m_btninizia, &QPushButton::clicked, this, &frmAggiornamento::btninizia_Click);

    m_btnAnnulla = new PopPulsante(this);
    m_btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    m_btnAnnulla->setCaption(QStringLiteral("&Annulla"));
    m_btnAnnulla->setFont(ControlliFinestra::carattere(8.25));
    // The button's picture is painted in code by immagineAnnulla rather than loaded from a file.
    m_btnAnnulla->setPicture(immagineAnnulla());
    m_btnAnnulla->setGeometry(Twips::rect(1680, 960, 1335, 375));
    connect(m_btnAnnulla, &PopPulsante::Click, this, &frmAggiornamento::btnAnnulla_Click);
}

void frmAggiornamento::Form_Load() {
    if (subWindow())
        subWindow()->adjustSize();
}

QSize frmAggiornamento::sizeHint() const {
    return Twips::size(4680, 1605);
}

void frmAggiornamento::btninizia_Click() {
    // The download runs to completion inside this handler. The bar shows 10 for its whole length,
    // and the wait cursor stays until the call returns.
    m_progressBar1->setValue(10);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Esito<void> esito = Scaricamento::archivio2(Scaricamento::ServerArchivio2(), m_durataMassimaMs);
    // Qt stacks override cursors, so each setOverrideCursor needs exactly one restore, or the wait
    // cursor would remain.
    QApplication::restoreOverrideCursor();
    // No title of their own: the boxes show the program's title.
    MsgBox(esito.ok() ? QStringLiteral("ok") : QStringLiteral("No"), vb::vbOKOnly, std::nullopt, this);
    // After the box is closed, the bar steps from 20 to 100 in tens within one call. It ends at
    // 100 whether the download succeeded or not.
    for (int v = 20; v <= 100; v += 10)
        m_progressBar1->setValue(v);
}

void frmAggiornamento::btnAnnulla_Click() {
    // The Annulla button closes the window.
    Unload();
}

QPixmap frmAggiornamento::immagineAnnulla() {
    // A red cross on a round badge, 16 x 16.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(210, 50, 40));
    // The 13-pixel circle is offset by half a pixel so that the 1-pixel outline falls on whole
    // pixels.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The two white strokes run corner to corner of a 5-pixel square centred on the badge's centre
    // at 8, 8.
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return pm;
}
