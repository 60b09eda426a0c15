// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b1/registers/TFrmDetalleCobertura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b1/registers/RegisterInputs.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

QLineEdit* line(QWidget* parent, const char* name, int maxLength, bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

}  // namespace

TFrmDetalleCobertura::TFrmDetalleCobertura(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDetalleCobertura"));
    setWindowTitle(QStringLiteral("Detalle Operaciones Cubiertas por Derivados"));

    Cbo_Cartera_Ori = line(this, "Cbo_Cartera_Ori", 10);
    Ed_Folio_Interno_ori = line(this, "Ed_Folio_Interno_ori", 15);
    BTN_buscar_Transacciones = namedButton(this, "BTN_buscar_Transacciones", QStringLiteral("Buscar Transacciones"));
    Ed_Item_Omd_ori = line(this, "Ed_Item_Omd_ori", 10);
    Ed_Emisor_ori = line(this, "Ed_Emisor_ori", 10, true);
    Ed_Nemotecnico_Ori = line(this, "Ed_Nemotecnico_Ori", 30, true);
    Ed_Moneda_Instrum_Ori = line(this, "Ed_Moneda_Instrum_Ori", 15, true);
    Cbo_Cartera_Cob = session::reg::lookupField(this, QStringLiteral("Cbo_Cartera_Cob"));
    Ed_Folio_Interno_cob = line(this, "Ed_Folio_Interno_cob", 15);
    OvcAttachedButton1 = namedButton(this, "OvcAttachedButton1", QStringLiteral("Buscar Transacciones"));
    Ed_Item_Omd_cob = line(this, "Ed_Item_Omd_cob", 10);
    Ed_Emisor_Cob = line(this, "Ed_Emisor_Cob", 10, true);
    Ed_Nemotecnico_Cob = line(this, "Ed_Nemotecnico_Cob", 30, true);
    Ed_Moneda_Instrum_Cob = line(this, "Ed_Moneda_Instrum_Cob", 15, true);
    Cbo_Activo_Calce = session::reg::lookupField(this, QStringLiteral("Cbo_Activo_Calce"));
    BitBtn1 = namedButton(this, "BitBtn1", QStringLiteral("&Grabar"));
    BitBtn2 = namedButton(this, "BitBtn2", QStringLiteral("&Cancelar"));
    BitBtn1->setDefault(true);

    // Portfolio codes are kept in upper case.
    connect(Cbo_Cartera_Ori, &QLineEdit::textEdited, this,
            [this](const QString& text) { Cbo_Cartera_Ori->setText(core::UpperCase(text)); });

    auto* layout = new QVBoxLayout(this);
    auto addSide = [&](const QString& title, const Side& side, QPushButton* search) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Cartera :"), group), 0, 0);
        grid->addWidget(side.cartera, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Folio Interno :"), group), 1, 0);
        auto* folio = new QHBoxLayout;
        folio->addWidget(side.folio);
        folio->addWidget(search);
        grid->addLayout(folio, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Item :"), group), 2, 0);
        grid->addWidget(side.item, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Emisor :"), group), 0, 2);
        grid->addWidget(side.emisor, 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Nemotécnico :"), group), 1, 2);
        grid->addWidget(side.nemotecnico, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Moneda Instrumento :"), group), 2, 2);
        grid->addWidget(side.moneda, 2, 3);
        layout->addWidget(group);
    };
    addSide(QStringLiteral("OMD Original"), hedged(), BTN_buscar_Transacciones);
    addSide(QStringLiteral("OMD Cobertura"), hedging(), OvcAttachedButton1);
    auto* calce = new QGroupBox(QStringLiteral("Activo Calce"), this);
    auto* calceLayout = new QHBoxLayout(calce);
    calceLayout->addWidget(Cbo_Activo_Calce);
    layout->addWidget(calce);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    connect(BTN_buscar_Transacciones, &QPushButton::clicked, this, [this] { searchOperation(hedged()); });
    connect(OvcAttachedButton1, &QPushButton::clicked, this, [this] { searchOperation(hedging()); });
    for (const Side& side : {hedged(), hedging()}) {
        for (QLineEdit* e : {side.folio, side.item}) {
            connect(e, &QLineEdit::editingFinished, this, [this, side] { lookUpItem(side); });
        }
        // Leaving any of the copied fields looks the hedged side up again.
        for (QLineEdit* e : {side.emisor, side.nemotecnico, side.moneda}) {
            connect(e, &QLineEdit::editingFinished, this, [this] { lookUpItem(hedged()); });
        }
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmDetalleCobertura::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmDetalleCobertura::Side TFrmDetalleCobertura::hedged() const {
    return {Cbo_Cartera_Ori, Ed_Folio_Interno_ori, Ed_Item_Omd_ori, Ed_Emisor_ori, Ed_Nemotecnico_Ori,
            Ed_Moneda_Instrum_Ori};
}

TFrmDetalleCobertura::Side TFrmDetalleCobertura::hedging() const {
    return {Cbo_Cartera_Cob, Ed_Folio_Interno_cob, Ed_Item_Omd_cob, Ed_Emisor_Cob, Ed_Nemotecnico_Cob,
            Ed_Moneda_Instrum_Cob};
}

QString TFrmDetalleCobertura::carteraText(QWidget* cartera) {
    if (auto* e = qobject_cast<QLineEdit*>(cartera)) return e->text();
    return qobject_cast<QComboBox*>(cartera)->currentText();
}

void TFrmDetalleCobertura::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Cbo_Cartera_Ori->setFocus(Qt::OtherFocusReason);
}

void TFrmDetalleCobertura::openLists() {
    session::reg::fillLookup(Cbo_Cartera_Cob, QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS ORDER BY Cod_Cartera"));
    session::reg::fillGeneralCodes(Cbo_Activo_Calce, QStringLiteral("ACTCAL"));
}

void TFrmDetalleCobertura::clearFields() {
    for (const Side& side : {hedged(), hedging()}) {
        for (QLineEdit* e : {side.folio, side.item, side.emisor, side.nemotecnico, side.moneda}) e->clear();
    }
    Cbo_Cartera_Ori->clear();
    Cbo_Cartera_Cob->setCurrentIndex(-1);
    Cbo_Cartera_Cob->setEditText(QString());
    Cbo_Activo_Calce->setCurrentIndex(-1);
    Cbo_Activo_Calce->setEditText(QString());
}

void TFrmDetalleCobertura::showPair(const HedgePair& pair) {
    auto show = [](const Side& s, const HedgeSide& v) {
        if (auto* e = qobject_cast<QLineEdit*>(s.cartera)) {
            e->setText(v.cartera);
        } else {
            qobject_cast<QComboBox*>(s.cartera)->setEditText(v.cartera);
        }
        s.folio->setText(v.folio);
        s.item->setText(v.folio.isEmpty() && v.item == 0 ? QString() : core::FormatGeneral(v.item, u'.'));
        s.emisor->setText(v.emisor);
        s.nemotecnico->setText(v.nemotecnico);
        s.moneda->setText(v.moneda);
    };
    show(hedged(), pair.ori);
    show(hedging(), pair.cob);
    Cbo_Activo_Calce->setEditText(pair.activoCalce);
}

void TFrmDetalleCobertura::searchOperation(const Side& side) {
    QString cartera = carteraText(side.cartera).trimmed();  // the box keeps its text
    QString folio;
    double item = 0;
    QString transaccion;
    TDateTime fecha = 0;
    if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item(DM_Variables_Menu().sLogin_sistema,
                                                                DM_Variables_Menu().sEmpresa_Usuario, cartera,
                                                                QString(), folio, item, transaccion, fecha))
        return;
    side.folio->setText(canonicalFolio(folio).value_or(folio.trimmed()));
    side.item->setText(core::FormatGeneral(item, u'.'));
    lookUpItem(side);
}

void TFrmDetalleCobertura::lookUpItem(const Side& side) {
    const QString folioText = side.folio->text().trimmed();
    const QString itemText = side.item->text().trimmed();
    if (folioText.isEmpty() || itemText.isEmpty()) return;
    const std::optional<QString> folio = canonicalFolioOrRefuse(folioText, windowTitle(), side.folio);
    if (!folio) return;
    const std::optional<double> item = numberOrRefuse(itemText, windowTitle(), side.item);
    if (!item) return;
    const QString cartera = carteraText(side.cartera);
    try {
        if (const std::optional<HedgeSide> found = operationItem(cartera, *folio, *item)) {
            side.emisor->setText(found->emisor);
            side.nemotecnico->setText(found->nemotecnico);
            side.moneda->setText(found->moneda);
            return;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    refuse(windowTitle(), QStringLiteral("Inconsistencia No Existe Folio ") + folioText + QStringLiteral(" Item : ") +
                              itemText + QStringLiteral(" Cartera : ") + cartera);
    side.folio->clear();
    side.item->clear();
}

bool TFrmDetalleCobertura::checkSave() {
    const struct {
        QString text;
        QWidget* field;
        const char* message;
    } checks[] = {
        {Cbo_Cartera_Ori->text(), Cbo_Cartera_Ori, "Seleccione una Cartera Original"},
        {Ed_Folio_Interno_ori->text(), Ed_Folio_Interno_ori, "Seleccione un Folio Original"},
        {Ed_Item_Omd_ori->text(), Ed_Item_Omd_ori, "Seleccione un Item de Folio Original"},
        {Cbo_Cartera_Cob->currentText(), Cbo_Cartera_Cob, "Seleccione una Cartera Cobertura"},
        {Ed_Folio_Interno_cob->text(), Ed_Folio_Interno_cob, "Seleccione un Folio Cobertura"},
        {Ed_Item_Omd_cob->text(), Ed_Item_Omd_cob, "Seleccione un Item de Folio Cobertura"},
        {Cbo_Activo_Calce->currentText(), Cbo_Activo_Calce, "Seleccione Activo Calce"},
    };
    for (const auto& check : checks) {
        if (check.text.isEmpty()) return refuse(windowTitle(), QString::fromUtf8(check.message), check.field);
    }
    return true;
}

std::optional<HedgePair> TFrmDetalleCobertura::enteredPair(const QString& empresa) {
    HedgePair pair;
    pair.empresa = empresa;
    auto read = [this](const Side& s, HedgeSide& v) {
        const std::optional<QString> folio = canonicalFolioOrRefuse(s.folio->text().trimmed(), windowTitle(), s.folio);
        if (!folio) return false;
        const std::optional<double> item = numberOrRefuse(s.item->text().trimmed(), windowTitle(), s.item);
        if (!item) return false;
        v.cartera = carteraText(s.cartera);
        v.folio = *folio;
        v.item = *item;
        v.emisor = s.emisor->text();
        v.nemotecnico = s.nemotecnico->text();
        v.moneda = s.moneda->text();
        return true;
    };
    if (!read(hedged(), pair.ori) || !read(hedging(), pair.cob)) return std::nullopt;
    pair.activoCalce = Cbo_Activo_Calce->currentText();
    return pair;
}

void TFrmDetalleCobertura::BitBtn1Click() {
    // A folio or item that is no number is refused here, so the entry is not lost.
    if (checkSave() && enteredPair(QString())) accept();
}

}  // namespace circular1835
