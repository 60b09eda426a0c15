#include "master_data/TFrmInputSeries.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "master_data/DescriptorSearch.h"
#include "master_data/WindowControls.h"
#include "session/DM_Comun.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

using session::reg::dateText;
using session::reg::refuse;

namespace {

QLineEdit* shownOnly(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

}  // namespace

TFrmInputSeries::TFrmInputSeries(QWidget* parent) : EntryDialog(parent) {
    setObjectName(QStringLiteral("FrmInputSeries"));
    setWindowTitle(QStringLiteral("Ingreso Valores Serie"));
    auto* form = new QFormLayout;
    edEmisor = shownOnly(this, "edEmisor");
    Boton_buscar = namedButton(this, nullptr, "Boton_buscar", QStringLiteral("..."), QStringLiteral("Ayuda Descriptores"));
    auto* emisor = new QHBoxLayout;
    emisor->addWidget(edEmisor);
    emisor->addWidget(Boton_buscar);
    form->addRow(QStringLiteral("Emisor "), emisor);
    edInstrumento = shownOnly(this, "edInstrumento");
    form->addRow(QStringLiteral("Instrumento "), edInstrumento);
    edSerie = shownOnly(this, "edSerie");
    form->addRow(QStringLiteral("Serie / Nemotecnico"), edSerie);
    edFecha_emision = shownOnly(this, "edFecha_emision");
    form->addRow(QStringLiteral("Fecha Emisión "), edFecha_emision);
    edNumero_ins = session::fields::numberField(this, QStringLiteral("edNumero_ins"), QStringLiteral("Nro. Inscripción"));
    form->addRow(QStringLiteral("Nro. Inscripción"), edNumero_ins);
    EdFecha_inscripcion = session::fields::dateField(this, QStringLiteral("EdFecha_inscripcion"), QStringLiteral("Fecha Inscripción"));
    form->addRow(QStringLiteral("Fecha Inscripción "), EdFecha_inscripcion);
    edMonto = session::fields::numberField(this, QStringLiteral("edMonto"), QStringLiteral("Monto Inscrito"));
    form->addRow(QStringLiteral("Monto Inscrito "), edMonto);
    LkMonedas = session::reg::lookupField(this, QStringLiteral("LkMonedas"), QStringLiteral("Moneda"), QStringLiteral("Monedas"));
    form->addRow(QStringLiteral("Moneda Inscripción"), LkMonedas);
    Ed_FechaVigencia = session::fields::dateField(this, QStringLiteral("Ed_FechaVigencia"), QStringLiteral("Fecha de Vigencia"));
    form->addRow(QStringLiteral("Fecha Vigencia"), Ed_FechaVigencia);
    Edit_Series = new QLineEdit(this);
    Edit_Series->setObjectName(QStringLiteral("Edit_Series"));
    Edit_Series->setMaxLength(60);
    session::reg::keepUpperCase(Edit_Series);
    form->addRow(QStringLiteral("Series Inscritas( separadas por comas )"), Edit_Series);
    formOverAcceptCancel(this, form, Btn_Aceptar, Btn_Cancelar);
    firstField = edNumero_ins;

    connect(Boton_buscar, &QPushButton::clicked, this, [this] {
        QString emisor = edEmisor->text();
        QString instrumento = edInstrumento->text();
        QString serie = edSerie->text();
        bool found = false;
        TDateTime emision = core::kNullDate;
        Ayuda_Descriptores(emisor, instrumento, serie, found, emision);
        if (!found)
            return;
        edEmisor->setText(emisor.trimmed());
        edInstrumento->setText(instrumento.trimmed());
        edSerie->setText(serie.trimmed());
        edFecha_emision->setText(dateText(emision));
    });
}

void TFrmInputSeries::openCurrencies() {
    try {
        session::reg::fillLookup(LkMonedas, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda <> 'T'"
                                                           " ORDER BY Cod_Moneda"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmInputSeries::prepareInsert() {
    openCurrencies();
    Boton_buscar->setEnabled(true);
    for (QLineEdit* e : {edEmisor, edInstrumento, edSerie, edFecha_emision, Ed_FechaVigencia, EdFecha_inscripcion, Edit_Series}) e->clear();
    Ed_FechaVigencia->setEnabled(true);
    edNumero_ins->setText(session::fields::numberText(0, 0));
    edMonto->setText(session::fields::numberText(0, 2));
    LkMonedas->setEditText(QString());
}

void TFrmInputSeries::prepareModify(const Inscripcion& r) {
    openCurrencies();
    Boton_buscar->setEnabled(false);
    edEmisor->setText(r.CODIGO_EMISOR);
    edInstrumento->setText(r.CODIGO_INSTRUMENTO);
    edSerie->setText(r.SERIE);
    Ed_FechaVigencia->setText(dateText(r.FECHA_VIGENCIA));
    Ed_FechaVigencia->setEnabled(false);
    try {
        edFecha_emision->setText(dateText(issueDate(r.CODIGO_EMISOR, r.CODIGO_INSTRUMENTO, r.SERIE)));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Edit_Series->setText(r.SERIES);
    edNumero_ins->setText(session::fields::numberText(r.NRO_INSCRIPCION, 0));
    EdFecha_inscripcion->setText(dateText(r.FECHA_INSCRIPCION));
    edMonto->setText(session::fields::numberText(r.MONTO_INSCRIPCION, 2));
    LkMonedas->setEditText(r.MONEDA_INSCRIPCION);
}

Inscripcion TFrmInputSeries::row() const {
    Inscripcion r;
    r.FECHA_VIGENCIA = session::fields::dateOf(Ed_FechaVigencia).value_or(core::kNullDate);
    r.CODIGO_EMISOR = edEmisor->text().trimmed();
    r.CODIGO_INSTRUMENTO = edInstrumento->text().trimmed();
    r.SERIE = edSerie->text().trimmed();
    r.NRO_INSCRIPCION = session::fields::numberOf(edNumero_ins).value_or(0);
    r.FECHA_INSCRIPCION = session::fields::dateOf(EdFecha_inscripcion).value_or(core::kNullDate);
    r.MONTO_INSCRIPCION = session::fields::numberOf(edMonto).value_or(0);
    r.MONEDA_INSCRIPCION = LkMonedas->currentText().trimmed();
    r.SERIES = Edit_Series->text().trimmed();
    return r;
}

bool TFrmInputSeries::checkAccept() {
    const QString caption = windowTitle();
    if (!checkValidityDate(Ed_FechaVigencia)) return false;
    if (!session::fields::checkFields(this, caption)) return false;
    if (edSerie->text().trimmed().isEmpty()) return refuse(caption, QStringLiteral("Debe Ingresar Descriptor Válido"), edSerie);
    return true;
}

}  // namespace master_data
