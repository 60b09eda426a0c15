#include "cnsf/registers/TFrmEquiv_Emisor_CNSF.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace cnsf {

namespace {

RegisterWindow issuerKeys() {
    RegisterWindow w;
    w.objectName = QStringLiteral("FrmEquiv_Emisor_CNSF");
    w.caption = QStringLiteral("Mantención Equivalencia Emisores");
    w.rightsProgram = QStringLiteral("XJV_CO_22_04");
    w.table = {QStringLiteral("YQ_MEXICO_EMISOR_CNSF"),
               {QStringLiteral("EMISOR"), QStringLiteral("INSTRUMENTO")},
               QStringLiteral("CODIGO_EQUIV")};
    w.searchColumns = {{QStringLiteral("Emisor")},
                       {QStringLiteral("Instrumento")},
                       {QStringLiteral("Fecha Vigencia"), true},
                       {QStringLiteral("Código Equivalencia")}};
    return w;
}

QLineEdit* upperEdit(QWidget* parent, const char* name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(width);
    session::reg::keepUpperCase(edit);
    return edit;
}

const QString kInstrumentos = QStringLiteral("Instrumentos");

}  // namespace

TFrmEquiv_Emisor_CNSF::TFrmEquiv_Emisor_CNSF(QWidget* parent) : DatedValueRegister(issuerKeys(), parent) {
    ed_Emisor = upperEdit(this, "ed_Emisor", 10);
    BTN_Ayuda_Emisor = new QPushButton(QStringLiteral("..."), this);
    BTN_Ayuda_Emisor->setObjectName(QStringLiteral("BTN_Ayuda_Emisor"));
    edInstrumento =
        session::reg::lookupField(this, QStringLiteral("edInstrumento"), QString(), kInstrumentos);
    edInstrumento->lineEdit()->setMaxLength(10);
    Cod_Equivalencia = upperEdit(this, "Cod_Equivalencia", 30);
    addRow(QStringLiteral("Emisor  :"), ed_Emisor, BTN_Ayuda_Emisor);
    addRow(QStringLiteral("Instrumento  :"), edInstrumento);
    addRow(QStringLiteral("Fecha Desde  :"), fecha_desde, BTN_Busca_Tipo_Emisor);
    addRow(QStringLiteral("Código CNSF :"), Cod_Equivalencia);
    addRow(QStringLiteral("Fecha Hasta :"), fecha_hasta);
    connect(BTN_Ayuda_Emisor, &QPushButton::clicked, this, &TFrmEquiv_Emisor_CNSF::BTN_Ayuda_EmisorClick);
    try {
        session::reg::fillLookup(
            edInstrumento,
            QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    FormCreate();
}

QList<QWidget*> TFrmEquiv_Emisor_CNSF::keyFields() const {
    return {ed_Emisor, BTN_Ayuda_Emisor, edInstrumento};
}

QWidget* TFrmEquiv_Emisor_CNSF::valueField() const {
    return Cod_Equivalencia;
}

void TFrmEquiv_Emisor_CNSF::clearOwnFields() {
    ed_Emisor->clear();
    edInstrumento->setCurrentIndex(-1);
    edInstrumento->setEditText(QString());
    Cod_Equivalencia->clear();
}

bool TFrmEquiv_Emisor_CNSF::valida_Datos() {
    if (ed_Emisor->text().trimmed().isEmpty())
        return refuse(QStringLiteral("¡Debe ingresar Código Emisor.!"));
    if (session::reg::lookupCode(edInstrumento, QString(), kInstrumentos).isEmpty())
        return refuse(QStringLiteral("¡Debe ingresar Código Instrumento.!"));
    if (session::fields::isBlank(fecha_desde))
        return refuse(QStringLiteral("¡Debe ingresar Fecha Desde.!"));
    if (Cod_Equivalencia->text().trimmed().isEmpty())
        return refuse(QStringLiteral("¡Debe ingresar Código Equivalencia.!"));
    return true;
}

DatedValue TFrmEquiv_Emisor_CNSF::rowOnScreen() const {
    DatedValue row;
    row.keys = {ed_Emisor->text().trimmed(), edInstrumento->currentText().trimmed()};
    row.desde = session::fields::dateOf(fecha_desde).value_or(core::kNullDate);
    row.value = Cod_Equivalencia->text().trimmed();
    row.hasta = session::fields::dateOf(fecha_hasta).value_or(core::kNullDate);
    return row;
}

void TFrmEquiv_Emisor_CNSF::showOwnFields(const DatedValue& row) {
    ed_Emisor->setText(row.keys.value(0));
    edInstrumento->setEditText(row.keys.value(1));
    Cod_Equivalencia->setText(row.value.toString().trimmed());
}

QVariant TFrmEquiv_Emisor_CNSF::searchValue(const DatedValue& row) const {
    return row.value.toString().trimmed();
}

void TFrmEquiv_Emisor_CNSF::BTN_Ayuda_EmisorClick() {
    QString codigo = ed_Emisor->text().trimmed();
    if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"),
                                                    core::EncodeDate(1980, 1, 1)))
        ed_Emisor->setText(codigo);
}

}  // namespace cnsf
