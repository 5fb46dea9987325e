// The progress bar control: properties, layout, input events and persistence.
#include "progressbar/BrivoProgressBar.h"

#include "platform/contratto/CodiciTasto.h"
#include "platform/contratto/Colori.h"
#include "platform/contratto/ValoreSalvato.h"

#include "progressbar/Contenitore.h"
#include "progressbar/ConversioniBrivo.h"
#include "progressbar/Rettangolo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <cmath>

using namespace ConversioniBrivo;

namespace {

// The description that goes with error 100 when letValue finds Value above Max.
const QString ErroreValoreDescrizione = QStringLiteral("Property Value ust be minor than Property Max.");
// The widest text the percentage can show, which sizes the label.
const QString TestoPiuLargo = QStringLiteral("100 %");

// Screen readers see the control as a progress bar: its value as a number out of Max and as the percentage
// text. The two fields that hold the numbers and their captions lie under the trough, out of sight: they are
// not parts a reader should list; the trough is.
class BarraAccessibile : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarraAccessibile(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override {
        // The value text is the label's percentage, such as "37 %"; the number itself reaches
        // tools through the value interface.
        if (t == QAccessible::Value)
            return barra()->testoPercentuale();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Barra di avanzamento");
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The trough, found by its object name among the direct children, is the only child reported,
    // so the fields and captions under it are left out.
    int childCount() const override { return conte() ? 1 : 0; }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 && conte() ? QAccessible::queryAccessibleInterface(conte()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        return figlio && conte() && figlio->object() == conte() ? 0 : -1;
    }

    // Progress is shown, not set: the value is read-only.
    QVariant currentValue() const override { return barra()->Value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return barra()->Max(); }
    // The minimum is always 0, as letValue shows any negative value as 0 %.
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    BrivoProgressBar* barra() const { return static_cast<BrivoProgressBar*>(widget()); }
    QWidget* conte() const {
        return widget()->findChild<QWidget*>(QStringLiteral("conte"), Qt::FindDirectChildrenOnly);
    }
};

// Qt calls every installed factory with the object's class name; only this control gets the custom
// view, and every other class falls back to the other factories.
QAccessibleInterface* fabbricaAccessibile(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("BrivoProgressBar") && oggetto && oggetto->isWidgetType())
        return new BarraAccessibile(static_cast<QWidget*>(oggetto));
    return nullptr;
}

// Codes 0 to 15 index the table, 99 is a custom picture, and any other code gives nullopt, which
// ReadProperties rejects as an invalid value.
std::optional<Qt::CursorShape> formaPuntatore(int codice) {
    static const Qt::CursorShape forme[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (codice >= 0 && codice <= 15)
        return forme[codice];
    if (codice == 99) // custom picture
        return Qt::BitmapCursor;
    return std::nullopt;
}

// A null picture gives an empty string: the default WriteProperties records, and the text
// ReadProperties takes as no icon.
QString immagineInTesto(const QPixmap& immagine) {
    if (immagine.isNull())
        return QString();
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return QString::fromLatin1(dati.toBase64());
}

} // namespace

// Each entry holds the dispatch id, the property name, the kind LetProperty converts to and
// whether it may be written; both lookups scan it in order.
const QList<BrivoProgressBar::VoceDispatch>& BrivoProgressBar::tabellaDispatch() {
    static const QList<VoceDispatch> tabella = {
        {0x68030000, "BorderStyle", Tipo::Intero16, true}, {0x68030001, "ValueVisible", Tipo::Booleano, true},
        {0x68030002, "MouseIcon", Tipo::Immagine, false},  {0x68030003, "MousePointer", Tipo::Intero16, false},
        {0x68030004, "ValueFont", Tipo::Carattere, true},  {0x68030005, "Enabled", Tipo::Booleano, true},
        {0x68030006, "BarStyle", Tipo::Intero16, true},    {0x68030007, "ValueColor", Tipo::Colore, true},
        {0x68030008, "BarColor", Tipo::Colore, true},      {0x68030009, "Value", Tipo::Intero32, true},
        {0x6803000A, "Max", Tipo::Intero32, true},         {0x6803000B, "BackColor", Tipo::Colore, true},
    };
    return tabella;
}

// Names match case-insensitively, so "value" finds Value.
const BrivoProgressBar::VoceDispatch* BrivoProgressBar::voce(const QString& nome) {
    for (const VoceDispatch& v : tabellaDispatch())
        if (nome.compare(QLatin1String(v.nome), Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

const BrivoProgressBar::VoceDispatch* BrivoProgressBar::voce(qint32 dispId) {
    for (const VoceDispatch& v : tabellaDispatch())
        if (v.dispId == dispId)
            return &v;
    return nullptr;
}

BrivoProgressBar::BrivoProgressBar(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the factory is installed by the first control made
    // and never again.
    static const bool accessibile = (QAccessible::installFactory(fabbricaAccessibile), true);
    Q_UNUSED(accessibile);
    setObjectName(QStringLiteral("BrivoProgressBar"));

    // Created bottom first: the trough, made last, covers the two fields and their captions.
    Label1 = new QLabel(QStringLiteral("Max:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 34, 48, 20);
    Label2 = new QLabel(QStringLiteral("Valore:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 8, 48, 20);
    txtMax = new QLineEdit(QStringLiteral("100"), this);
    txtMax->setObjectName(QStringLiteral("txtMax"));
    txtMax->setGeometry(60, 32, 80, 20);
    txtValore = new QLineEdit(QStringLiteral("0"), this);
    txtValore->setObjectName(QStringLiteral("txtValore"));
    txtValore->setGeometry(60, 6, 80, 20);
    // They only hold the numbers: typing into them would change Value behind the bar's back.
    txtMax->setFocusPolicy(Qt::NoFocus);
    txtValore->setFocusPolicy(Qt::NoFocus);

    // The trough takes the focus by Tab and by click, and its filter hands its pointer and key
    // input to evento.
    conte = new Contenitore(this);
    conte->setObjectName(QStringLiteral("conte"));
    conte->setFocusPolicy(Qt::StrongFocus);
    conte->setSfondo(vb::colore(m_backColor));
    conte->installEventFilter(this);

    // The bar and the percentage label are children of the trough's area, so they move with it.
    retta = new Rettangolo(conte->area());
    retta->setObjectName(QStringLiteral("retta"));
    retta->setRiempimento(vb::colore(m_fill));

    eti = new QLabel(QStringLiteral("0 %"), conte->area());
    eti->setObjectName(QStringLiteral("eti"));
    eti->setAlignment(Qt::AlignCenter);
    eti->setFont(fontAmbiente());
    // The filter on the label swallows its pointer input.
    eti->installEventFilter(this);
    // The start colour is set without PropertyChanged, as nothing is listening yet.
    letValueColorSenzaAvviso(m_valueColor);
    dimensionaEti();

    // The default size goes through the full layout and the minimum-size checks.
    setDimensioniTwips(3900, 1008);
}

BrivoProgressBar::~BrivoProgressBar() = default;

// The parent's font, or the application's, is also the default that ValueFont is saved against.
QFont BrivoProgressBar::fontAmbiente() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// ---- properties ----

qint16 BrivoProgressBar::BorderStyle() const {
    return m_borderStyle;
}

void BrivoProgressBar::letBorderStyle(qint16 bordo) {
    // Clearing the error first keeps an earlier failure from being reported for this write.
    m_errore = {};
    // Any value other than 0 or 1 sets the error and leaves the style and layout as they were.
    if (bordo != 0 && bordo != 1) {
        m_errore = ErroreBrivo::valoreNonValido();
        return;
    }
    m_borderStyle = bordo;
    conte->setBordo(bordo == 1);
    emit PropertyChanged(QStringLiteral("BorderStyle"));
    // A border change re-centres the label and resets the trough's height before the geometry is
    // applied.
    posizionaSecondoBordo();
    applicaGeometria();
}

bool BrivoProgressBar::ValueVisible() const {
    // isHidden reflects only the explicit setting, so this reads true even before the control is
    // shown.
    return !eti->isHidden();
}

void BrivoProgressBar::letValueVisible(bool visibile) {
    m_errore = {};
    eti->setVisible(visibile);
    emit PropertyChanged(QStringLiteral("ValueVisible"));
}

// The trough's own pointer settings are never changed, so the gets report the defaults.
QPixmap BrivoProgressBar::MouseIcon() const {
    return QPixmap();
}
qint16 BrivoProgressBar::MousePointer() const {
    return 0;
}

QFont BrivoProgressBar::ValueFont() const {
    return eti->font();
}

void BrivoProgressBar::setValueFont(const QFont& carattere) {
    m_errore = {};
    eti->setFont(carattere);
    // The label takes the size of the new font where it stands; the next layout centres it.
    dimensionaEti();
    emit PropertyChanged(QStringLiteral("ValueFont"));
}

bool BrivoProgressBar::Enabled() const {
    // WA_ForceDisabled is set only by setEnabled(false) on this widget, so inside a disabled
    // parent this still reads true.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void BrivoProgressBar::letEnabled(bool abilitato) {
    m_errore = {};
    setEnabled(abilitato);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

qint16 BrivoProgressBar::BarStyle() const {
    return m_barStyle;
}

void BrivoProgressBar::letBarStyle(qint16 stile) {
    m_errore = {};
    // Styles outside 0 to 7 set the error and change nothing.
    if (stile < 0 || stile > 7) {
        m_errore = ErroreBrivo::valoreNonValido();
        return;
    }
    m_barStyle = stile;
    retta->setStile(stile);
    emit PropertyChanged(QStringLiteral("BarStyle"));
}

quint32 BrivoProgressBar::ValueColor() const {
    return m_valueColor;
}

void BrivoProgressBar::letValueColorSenzaAvviso(quint32 colore) {
    m_valueColor = colore;
    QPalette p = eti->palette();
    // The text keeps its colour when the control is disabled.
    p.setColor(QPalette::All, QPalette::WindowText, vb::colore(colore));
    eti->setPalette(p);
}

void BrivoProgressBar::letValueColor(quint32 colore) {
    m_errore = {};
    letValueColorSenzaAvviso(colore);
    emit PropertyChanged(QStringLiteral("ValueColor"));
}

quint32 BrivoProgressBar::BarColor() {
    // Reading BarColor also copies the fill colour into the outline.
    m_outline = m_fill;
    return m_fill;
}

void BrivoProgressBar::letBarColor(quint32 colore) {
    m_errore = {};
    m_fill = colore;
    retta->setRiempimento(vb::colore(colore));
    m_outline = m_fill;
    emit PropertyChanged(QStringLiteral("BarColor"));
}

qint32 BrivoProgressBar::Value() const {
    return testoInNumero(txtValore->text());
}

void BrivoProgressBar::letValue(qint32 valore) {
    m_errore = {};
    // The text is stored and PropertyChanged emitted before the check, so a Value above Max is
    // still held and read back; the bar and label keep their last layout and error 100 is set.
    txtValore->setText(QString::number(valore));
    emit PropertyChanged(QStringLiteral("Value"));
    const qint32 v = Value();
    const qint32 massimo = Max();
    if (v > massimo) {
        m_errore = {100, QStringLiteral("Value"), ErroreValoreDescrizione};
        return;
    }
    const double larghezza = m_larghezza; // the trough's outer width
    if (massimo <= 0 || v < 0) {
        // Outside the range the scans keep (Max 0 when there is nothing to scan, negative numbers): an
        // empty bar at 0 % rather than a division by zero or a bar growing leftwards.
        eti->setText(QStringLiteral("0 %"));
        m_rettaLarghezza = 0;
    } else {
        // With Value 30 and Max 80 the ratio is 0.375: the label reads "37 %" (the floor of 37.5)
        // and the bar is 0.375 of the outer width, 1462.5 twips at 3900.
        const double rapporto = static_cast<double>(v) / static_cast<double>(massimo);
        eti->setText(QString::number(static_cast<qint64>(std::floor(100.0 * rapporto))) + QStringLiteral(" %"));
        m_rettaLarghezza = static_cast<float>(larghezza * rapporto);
        // At a ratio of 1 or more, the bar is set 10 twips wider than the trough's outer width.
        if (rapporto >= 1)
            m_rettaLarghezza = static_cast<float>(larghezza + 10);
    }
    // The text stays where the last layout put it.
    applicaGeometria();
    // The value-change event goes out only when an assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent cambio(this, v);
        QAccessible::updateAccessibility(&cambio);
    }
}

qint32 BrivoProgressBar::Max() const {
    return testoInNumero(txtMax->text());
}

void BrivoProgressBar::letMax(qint32 massimo) {
    m_errore = {};
    // Max is only stored: the bar and the percentage are not recomputed until the next Value
    // write.
    txtMax->setText(QString::number(massimo));
    emit PropertyChanged(QStringLiteral("Max"));
}

quint32 BrivoProgressBar::BackColor() const {
    return m_backColor;
}

void BrivoProgressBar::letBackColor(quint32 colore) {
    m_errore = {};
    m_backColor = colore;
    conte->setSfondo(vb::colore(colore));
    emit PropertyChanged(QStringLiteral("BackColor"));
}

// ---- late-bound access ----

QVariantMap BrivoProgressBar::LetProperty(const QString& nome, const QVariant& valore) {
    // An unknown name gives the not-supported error, and an entry marked not writable gives the
    // read-only error, both before any conversion.
    const VoceDispatch* v = voce(nome);
    if (!v)
        return ErroreBrivo::nonSupportata().comeMappa();
    if (!v->scrivibile)
        return ErroreBrivo::solaLettura().comeMappa();
    ErroreBrivo errore;
    QVariant convertito;
    switch (v->tipo) {
    case Tipo::Intero16:
        // intero puts an out-of-range or unconvertible value into errore and returns nothing,
        // leaving convertito empty.
        if (const auto n = intero(valore, -32768, 32767, errore))
            convertito = QVariant::fromValue(static_cast<qint16>(*n));
        break;
    case Tipo::Intero32:
        if (const auto n =
                intero(valore, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), errore))
            convertito = QVariant::fromValue(static_cast<qint32>(*n));
        break;
    case Tipo::Booleano:
        if (const auto b = booleano(valore, errore))
            convertito = *b;
        break;
    case Tipo::Colore:
        if (const auto c = colore(valore, errore))
            convertito = QVariant::fromValue(*c);
        break;
    case Tipo::Carattere:
        // A font is accepted whole, or as a map whose keys are laid over the current ValueFont;
        // any other kind is a type mismatch.
        if (valore.typeId() == QMetaType::QFont)
            convertito = valore;
        else if (valore.typeId() == QMetaType::QVariantMap)
            convertito = carattereDaMappa(valore, ValueFont());
        else
            errore = ErroreBrivo::tipoNonCorrispondente();
        break;
    case Tipo::Immagine:
        errore = ErroreBrivo::solaLettura();
        break;
    }
    // A conversion error returns at once, so the control is never touched by a failed write.
    if (errore.presente())
        return errore.comeMappa();
    m_errore = {};
    // The write goes through the meta-object property of the table's name, which reaches the
    // matching setter; that setter sets m_errore itself, so error 100 from letValue comes back
    // here.
    metaObject()->property(metaObject()->indexOfProperty(v->nome)).write(this, convertito);
    return m_errore.comeMappa();
}

QVariant BrivoProgressBar::GetProperty(const QString& nome) {
    const VoceDispatch* v = voce(nome);
    if (!v)
        return {};
    // An unknown name gives an invalid QVariant.
    return metaObject()->property(metaObject()->indexOfProperty(v->nome)).read(this);
}

QVariantMap BrivoProgressBar::LetDispId(qint32 dispId, const QVariant& valore) {
    const VoceDispatch* v = voce(dispId);
    // A dispatch id is turned into its name and then follows the same path as a write by name.
    return v ? LetProperty(QLatin1String(v->nome), valore) : ErroreBrivo::nonSupportata().comeMappa();
}

QVariant BrivoProgressBar::GetDispId(qint32 dispId) {
    const VoceDispatch* v = voce(dispId);
    return v ? GetProperty(QLatin1String(v->nome)) : QVariant();
}

// ---- persistence ----

QVariantMap BrivoProgressBar::ReadProperties(const QVariantMap& valori) {
    m_errore = {};
    // A missing key, or a value of another kind than the property's, reads as the default.
    auto leggi = [&](const char* chiave, const QVariant& predefinito) {
        return ValoreSalvato::leggi(valori, QLatin1String(chiave), predefinito);
    };
    // Conversion errors are written straight into m_errore, so a failed read leaves them there for
    // the caller.
    ErroreBrivo& e = m_errore;

    // The texts go straight into the fields: no check against Max, nothing redrawn.
    txtMax->setText(leggi("Max", QStringLiteral("100")).toString());
    txtValore->setText(leggi("Value", QStringLiteral("0")).toString());

    const auto fill = colore(leggi("BarColor", 0xFF8080u), e);
    if (!fill)
        return e.comeMappa();
    m_fill = *fill; // the outline keeps its colour until the next write or BarColor get
    retta->setRiempimento(vb::colore(m_fill));

    const auto testo = colore(leggi("ValueColor", 0xFFFFu), e);
    if (!testo)
        return e.comeMappa();
    letValueColorSenzaAvviso(*testo);

    // The style is read as a 16-bit integer, then held to 0 to 7.
    const auto stile = intero(leggi("BarStyle", 0), -32768, 32767, e);
    if (!stile)
        return e.comeMappa();
    if (*stile < 0 || *stile > 7) {
        e = ErroreBrivo::valoreNonValido();
        return e.comeMappa();
    }
    m_barStyle = static_cast<qint16>(*stile);
    retta->setStile(m_barStyle);

    const auto sfondo = colore(leggi("BackColor", 0x8000000Fu), e);
    if (!sfondo)
        return e.comeMappa();
    m_backColor = *sfondo;
    conte->setSfondo(vb::colore(m_backColor));

    const auto abilitato = booleano(leggi("Enabled", true), e);
    if (!abilitato)
        return e.comeMappa();
    setEnabled(*abilitato);

    QPixmap icona;
    const QString iconaTesto = leggi("MouseIcon", QString()).toString();
    // An empty string means no icon; a non-empty string that does not decode as base64 PNG is an
    // invalid value and stops the read.
    if (!iconaTesto.isEmpty() && !icona.loadFromData(QByteArray::fromBase64(iconaTesto.toLatin1()), "PNG")) {
        e = ErroreBrivo::valoreNonValido();
        return e.comeMappa();
    }
    m_mouseIconSuperficie = icona;

    const auto puntatore = intero(leggi("MousePointer", 0), -32768, 32767, e);
    if (!puntatore)
        return e.comeMappa();
    // Only codes that formaPuntatore knows are kept, so applicaPuntatore always finds a shape.
    if (!formaPuntatore(int(*puntatore))) {
        e = ErroreBrivo::valoreNonValido();
        return e.comeMappa();
    }
    m_mousePointerSuperficie = static_cast<qint16>(*puntatore);
    // Applied after the icon is loaded, so code 99 finds its picture.
    applicaPuntatore();

    // A missing font key reads as the ambient font's map, which carattereDaMappa lays over the
    // ambient font.
    eti->setFont(carattereDaMappa(leggi("ValueFont", mappaCarattere(fontAmbiente())), fontAmbiente()));
    dimensionaEti();

    const auto visibile = booleano(leggi("ValueVisible", true), e);
    if (!visibile)
        return e.comeMappa();
    eti->setVisible(*visibile);

    // Each failure returns at once: the properties read before it stay applied and the later ones
    // keep their old values.
    const auto bordo = intero(leggi("BorderStyle", 1), -32768, 32767, e);
    if (!bordo)
        return e.comeMappa();
    if (*bordo != 0 && *bordo != 1) {
        e = ErroreBrivo::valoreNonValido();
        return e.comeMappa();
    }
    m_borderStyle = static_cast<qint16>(*bordo);
    conte->setBordo(m_borderStyle == 1);
    // The read itself does not redo the layout.
    return {};
}

QVariantList BrivoProgressBar::WriteProperties() {
    QVariantList voci;
    // Each entry is a map of name, value and default.
    auto scrivi = [&](const char* chiave, const QVariant& valore, const QVariant& predefinito) {
        voci.append(QVariantMap{{QStringLiteral("name"), QLatin1String(chiave)},
                                {QStringLiteral("value"), valore},
                                {QStringLiteral("default"), predefinito}});
    };
    scrivi("Max", txtMax->text(), QStringLiteral("100"));
    scrivi("Value", txtValore->text(), QStringLiteral("0"));
    // Colours are widened to qint64, so a quint32 above the qint32 range stays positive.
    scrivi("BarColor", qint64(m_fill), qint64(0xFF8080));
    scrivi("ValueColor", qint64(m_valueColor), qint64(0xFFFF));
    scrivi("BarStyle", int(m_barStyle), 0);
    scrivi("BackColor", qint64(m_backColor), qint64(0x8000000F));
    scrivi("Enabled", Enabled(), true);
    scrivi("MouseIcon", immagineInTesto(m_mouseIconSuperficie), QString());
    scrivi("MousePointer", int(m_mousePointerSuperficie), 0);
    scrivi("ValueFont", mappaCarattere(eti->font()), mappaCarattere(fontAmbiente()));
    scrivi("ValueVisible", ValueVisible(), true);
    scrivi("BorderStyle", int(m_borderStyle), 1);
    // Writing the properties also copies the fill colour into the outline.
    m_outline = m_fill;
    return voci;
}

// ---- layout ----

void BrivoProgressBar::setDimensioniTwips(int larghezza, int altezza) {
    // Negative sizes become 0 before they are turned into pixels.
    m_larghezza = qMax(0, larghezza);
    m_altezza = qMax(0, altezza);
    // The flag makes resizeEvent ignore the resize this call causes, as the layout follows right
    // after.
    m_inRidimensiona = true;
    resize(pixel(m_larghezza), pixel(m_altezza));
    m_inRidimensiona = false;
    UserControl_Resize();
}

void BrivoProgressBar::resizeEvent(QResizeEvent*) {
    // Sizes set in twips are laid out where they are set; a hidden widget receives its resize later.
    if (m_inRidimensiona || size() == QSize(pixel(m_larghezza), pixel(m_altezza)))
        return;
    // A size set from outside in pixels is turned back into twips.
    m_larghezza = width() * TwipsPerPixel;
    m_altezza = height() * TwipsPerPixel;
    UserControl_Resize();
}

void BrivoProgressBar::UserControl_Resize() {
    // Resize is emitted before the layout, and again by each minimum-size correction.
    emit Resize();
    // The trough fills the control; every layout empties the bar until the next Value.
    m_rettaTop = 0;
    m_rettaAltezza = m_altezza;
    m_rettaLarghezza = 0;
    centraEti(true);
    posizionaSecondoBordo();
    applicaGeometria();

    // The control is kept at least 80 twips tall and 200 wide; each correction lays out again, so
    // 150 by 50 becomes 150 by 80, then 200 by 80, with three Resize events in all.
    if (m_altezza < 80)
        setDimensioniTwips(m_larghezza, 80);
    if (m_larghezza < 200)
        setDimensioniTwips(200, m_altezza);
}

// Centres the text on the trough's inner size (inside the border) or on its outer size.
void BrivoProgressBar::centraEti(bool sullInterno) {
    // The margin is in pixels and is turned into twips to match the other values.
    const double bordo = sullInterno ? conte->margine() * TwipsPerPixel : 0;
    // The label is centred as half of what remains from the outer size once the border on both
    // sides and the label's own size are taken away.
    m_etiTop = (m_altezza - 2 * bordo - eti->height() * TwipsPerPixel) / 2;
    m_etiLeft = (m_larghezza - 2 * bordo - eti->width() * TwipsPerPixel) / 2;
}

// The part of the layout that depends on the border.
void BrivoProgressBar::posizionaSecondoBordo() {
    if (m_borderStyle == 1) {
        centraEti(true);
    } else {
        centraEti(false);
        // Without a border, the trough is 10 twips taller than the control.
        m_rettaAltezza = m_altezza + 10;
    }
    m_rettaTop = 0;
}

void BrivoProgressBar::dimensionaEti() {
    const QFontMetrics fm(eti->font());
    // The label fits the widest text "100 %" plus 4 pixels, so it never changes size as the
    // percentage changes.
    eti->resize(fm.horizontalAdvance(TestoPiuLargo) + 4, fm.height());
}

void BrivoProgressBar::applicaGeometria() {
    conte->setGeometry(0, 0, pixel(m_larghezza), pixel(m_altezza));
    // Raised so the trough covers the fields and captions made before it.
    conte->raise();
    // Widths and heights that come out below 0 are drawn as 0.
    retta->setGeometry(0, pixel(m_rettaTop), qMax(0, pixel(m_rettaLarghezza)), qMax(0, pixel(m_rettaAltezza)));
    eti->move(pixel(m_etiLeft), pixel(m_etiTop));
    eti->raise();
}

void BrivoProgressBar::applicaPuntatore() {
    const Qt::CursorShape forma = formaPuntatore(m_mousePointerSuperficie).value_or(Qt::ArrowCursor);
    // Code 0 gives the parent's cursor; code 99 without a picture does the same, and every other
    // code sets its shape.
    if (m_mousePointerSuperficie == 0)
        unsetCursor();
    else if (forma == Qt::BitmapCursor)
        m_mouseIconSuperficie.isNull() ? unsetCursor() : setCursor(QCursor(m_mouseIconSuperficie));
    else
        setCursor(forma);
}

QString BrivoProgressBar::testoPercentuale() const {
    return eti->text();
}

QRectF BrivoProgressBar::rettaTwips() const {
    return QRectF(0, m_rettaTop, m_rettaLarghezza, m_rettaAltezza);
}

QRectF BrivoProgressBar::etiTwips() const {
    return QRectF(m_etiLeft, m_etiTop, eti->width() * TwipsPerPixel, eti->height() * TwipsPerPixel);
}

// ---- input ----

bool BrivoProgressBar::eventFilter(QObject* oggetto, QEvent* e) {
    const QEvent::Type t = e->type();
    const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
                       t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
    // The percentage text swallows pointer input: a click on it raises nothing.
    if (oggetto == eti)
        return mouse;
    // Tab and Backtab pass through, so they still move the focus off the trough.
    const bool tasto = (t == QEvent::KeyPress || t == QEvent::KeyRelease) &&
                       static_cast<QKeyEvent*>(e)->key() != Qt::Key_Tab &&
                       static_cast<QKeyEvent*>(e)->key() != Qt::Key_Backtab; // Tab moves the focus on
    // Pointer and key input on the trough is consumed here; all of its other events go on as
    // usual.
    if (oggetto == conte && (mouse || tasto)) {
        evento(e);
        return true;
    }
    return QWidget::eventFilter(oggetto, e);
}

void BrivoProgressBar::evento(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        // A move reports every button held, while a press or release reports only the button that
        // changed.
        qint16 pulsante = vb::pulsanti(e->type() == QEvent::MouseMove ? me->buttons() : Qt::MouseButtons(me->button()));
        qint16 maiuscole = vb::tastiShift(me->modifiers());
        // In the trough's own coordinates: twips from the inside of its border.
        float x = float((me->position().x() - conte->margine()) * TwipsPerPixel);
        float y = float((me->position().y() - conte->margine()) * TwipsPerPixel);
        const bool sinistro = me->button() == Qt::LeftButton;
        if (e->type() == QEvent::MouseButtonPress) {
            emit MouseDown(pulsante, maiuscole, x, y);
            if (sinistro) {
                m_premuto = true;
                m_doppio = false;
            }
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            if (sinistro) {
                m_premuto = true;
                m_doppio = true;
                // The second press of a double click raises DblClick and no MouseDown.
                emit DblClick();
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            emit MouseUp(pulsante, maiuscole, x, y);
            if (sinistro) {
                // A second release after a double click is not another click.
                if (m_premuto && !m_doppio && conte->rect().contains(me->position().toPoint()))
                    emit Click();
                m_premuto = false;
                m_doppio = false;
            }
        } else {
            emit MouseMove(pulsante, maiuscole, x, y);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        qint16 codice = vb::codiceTasto(ke->key());
        qint16 maiuscole = vb::tastiShift(ke->modifiers());
        emit KeyDown(codice, maiuscole);
        if (!ke->text().isEmpty()) {
            // Only the first UTF-16 unit of the text is sent, cast to qint16, so units above
            // 0x7FFF arrive as negative numbers.
            qint16 carattere = qint16(ke->text().at(0).unicode());
            emit KeyPress(carattere);
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Auto-repeated releases raise no KeyUp, while every repeated press still raises KeyDown.
        if (ke->isAutoRepeat())
            break;
        qint16 codice = vb::codiceTasto(ke->key());
        qint16 maiuscole = vb::tastiShift(ke->modifiers());
        emit KeyUp(codice, maiuscole);
        break;
    }
    default:
        break;
    }
}
