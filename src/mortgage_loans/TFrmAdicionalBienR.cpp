#include "mortgage_loans/TFrmAdicionalBienR.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

using session::reg::dateText;
using session::reg::fieldAmount;
using session::reg::fieldDate;

namespace {

const QString kHint = QStringLiteral("En Miles de Pesos");

// A company field of the custody dialog with its search over the companies of one type.
QLineEdit* companyField(QDialog* dialog, QFormLayout* form, const char* name, const QString& label, const QString& tipo) {
    QLineEdit* field = textField(dialog, name, 10);
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    QPushButton* search = button(dialog, row, (QByteArray("Btn_") + name).constData(), QStringLiteral("..."));
    form->addRow(label, row);
    QObject::connect(search, &QPushButton::clicked, dialog, [field, tipo] {
        QString codigo = text(field);
        try {
            if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, tipo, DM_Comun().fecha_hora_Servidor()))
                field->setText(codigo.trimmed());
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    });
    return field;
}

}  // namespace

TfrmDatadiIngCustodia::TfrmDatadiIngCustodia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDatadiIngCustodia"));
    setWindowTitle(QStringLiteral("Ingreso Custodia"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edfecha_Ingreso = session::fields::dateField(this, QStringLiteral("edfecha_Ingreso"), QStringLiteral("Fecha Ingreso"));
    edFecha_Retiro = session::fields::dateField(this, QStringLiteral("edFecha_Retiro"), QStringLiteral("Fecha Retiro"));
    form->addRow(QStringLiteral("Fecha Ingreso :"), edfecha_Ingreso);
    form->addRow(QStringLiteral("Fecha Retiro :"), edFecha_Retiro);
    Combo_Custodia = companyField(this, form, "Combo_Custodia", QStringLiteral("Custodia :"), QStringLiteral("CUSTODIA"));
    edQuien_Retira = textField(this, "edQuien_Retira", 60);
    form->addRow(QStringLiteral("Quien Retira :"), edQuien_Retira);
    edObservacion = textField(this, "edObservacion", 60);
    form->addRow(QStringLiteral("Observación :"), edObservacion);
    Combo_Notaria = companyField(this, form, "Combo_Notaria", QStringLiteral("Notaria :"), QStringLiteral("NOTARIA"));
    layout->addLayout(form);
    auto* bar = new QHBoxLayout;
    BTN_Grabar = button(this, bar, "BTN_Grabar", QStringLiteral("Grabar"));
    BTN_Cancelar = button(this, bar, "BTN_Cancelar", QStringLiteral("Cancelar"));
    layout->addLayout(bar);
    // An entry date is what a period is kept by: without one (or with a wrong date) nothing closes.
    connect(BTN_Grabar, &QPushButton::clicked, this, [this] {
        if (!session::fields::checkFields(this, windowTitle())) return;
        if (fieldDate(edfecha_Ingreso) == core::kNullDate) {
            session::reg::refuse(windowTitle(), QStringLiteral("Debe ingresar Fecha Ingreso"), edfecha_Ingreso);
            return;
        }
        accept();
    });
    connect(BTN_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDatadiIngCustodia::setPeriod(const CustodyPeriod& p) {
    edfecha_Ingreso->setText(dateText(p.ingreso));
    edFecha_Retiro->setText(dateText(p.retiro));
    Combo_Custodia->setText(p.custodia);
    edQuien_Retira->setText(p.quienRetira);
    edObservacion->setText(p.observacion);
    Combo_Notaria->setText(p.notaria);
}

CustodyPeriod TfrmDatadiIngCustodia::period() const {
    return {fieldDate(edfecha_Ingreso), fieldDate(edFecha_Retiro), text(Combo_Custodia), text(edQuien_Retira),
            text(edObservacion),        text(Combo_Notaria)};
}

TFrmAdicionalBienR::TFrmAdicionalBienR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAdicionalBienR"));
    setWindowTitle(QStringLiteral("Datos Adicionales Mutuo Hipotecario"));
    defineCustodyList(T_Custodia);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Confirmar"));
    bar->addStretch();
    auto* salir = button(this, bar, "f", QStringLiteral("Salir"));
    layout->addLayout(bar);

    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const QString& label, QWidget* field, int column = 0) {
        grid->addWidget(new QLabel(label, this), row, column);
        grid->addWidget(field, row, column + 1);
        if (column != 0 || field == nullptr) ++row;
        fields_.append(field);
    };
    Ed_Folio_Interno = textField(this, "Ed_Folio_Interno", 15);
    Ed_Item_Omd = textField(this, "Ed_Item_Omd", 9);
    Ed_Folio_Interno->setReadOnly(true);
    Ed_Item_Omd->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("Folio Interno :"), this), row, 0);
    grid->addWidget(Ed_Folio_Interno, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Item :"), this), row, 2);
    grid->addWidget(Ed_Item_Omd, row++, 3);
    auto number = [&](const char* name, const QString& label) {
        QLineEdit* e = session::fields::numberField(this, QString::fromLatin1(name), label);
        e->setToolTip(kHint);
        return e;
    };
    Ed_Edad = number("Ed_Edad", QStringLiteral("Edad"));
    Ed_Edad->setMaxLength(3);
    add(QStringLiteral("Edad :"), Ed_Edad);
    Ed_Profesion = textField(this, "Ed_Profesion", 60);
    add(QStringLiteral("Profesión :"), Ed_Profesion, 2);
    Ed_Actividad = textField(this, "Ed_Actividad", 60);
    add(QStringLiteral("Actividad :"), Ed_Actividad);
    Ed_Estado_Civil = session::reg::lookupField(this, QStringLiteral("Ed_Estado_Civil"), QStringLiteral("Estado Civil"),
                                                QStringLiteral("Estado Civil"));
    add(QStringLiteral("Estado Civil :"), Ed_Estado_Civil, 2);
    Ed_Codeudor = textField(this, "Ed_Codeudor", 60);
    add(QStringLiteral("Codeudor :"), Ed_Codeudor);
    Ed_Renta_Liquida = number("Ed_Renta_Liquida", QStringLiteral("Renta Liquida"));
    add(QStringLiteral("Renta Liquida :"), Ed_Renta_Liquida, 2);
    Ed_Activos = number("Ed_Activos", QStringLiteral("Activos"));
    add(QStringLiteral("Activos :"), Ed_Activos);
    Ed_Pasivos = number("Ed_Pasivos", QStringLiteral("Pasivos"));
    add(QStringLiteral("Pasivos :"), Ed_Pasivos, 2);
    Ed_Patrimonio = number("Ed_Patrimonio", QStringLiteral("Patrimonio"));
    add(QStringLiteral("Patrimonio :"), Ed_Patrimonio);
    Ed_CRB = number("Ed_CRB", QStringLiteral("CBR"));
    add(QStringLiteral("CBR :"), Ed_CRB, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mts. Cuadrados"), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Valor Metro Cuadrado"), this), row++, 2);
    Ed_Mts_Construccion = number("Ed_Mts_Construccion", QStringLiteral("Mts. Construccion"));
    add(QStringLiteral("Construccion :"), Ed_Mts_Construccion);
    Ed_Valor_Construccion = number("Ed_Valor_Construccion", QStringLiteral("Valor Construccion"));
    add(QStringLiteral("Construccion :"), Ed_Valor_Construccion, 2);
    Ed_Mts_Terreno = number("Ed_Mts_Terreno", QStringLiteral("Mts. Terreno"));
    add(QStringLiteral("Terreno :"), Ed_Mts_Terreno);
    Ed_Valor_Terreno = number("Ed_Valor_Terreno", QStringLiteral("Valor Terreno"));
    add(QStringLiteral("Terreno :"), Ed_Valor_Terreno, 2);
    Ed_Folio = number("Ed_Folio", QStringLiteral("Número"));
    Ed_Folio->setMaxLength(11);
    add(QStringLiteral("Número :"), Ed_Folio);
    Ed_Folja = number("Ed_Folja", QStringLiteral("Foja"));
    Ed_Folja->setMaxLength(11);
    add(QStringLiteral("Foja :"), Ed_Folja, 2);
    Ed_Fecha_Inscripcion =
        session::fields::dateField(this, QStringLiteral("Ed_Fecha_Inscripcion"), QStringLiteral("Fecha Inscripción"));
    add(QStringLiteral("Fecha Inscripción :"), Ed_Fecha_Inscripcion);
    Ed_Fecha_Dominio = session::fields::dateField(this, QStringLiteral("Ed_Fecha_Dominio"),
                                                  QStringLiteral("Fecha Ultimo Certificado Dominio Vigente"));
    add(QStringLiteral("Fecha Ultimo Certificado Dominio Vigente :"), Ed_Fecha_Dominio, 2);
    layout->addLayout(grid);

    Grid_Custodia = new QTableWidget(0, 6, this);
    Grid_Custodia->setObjectName(QStringLiteral("Grid_Custodia"));
    Grid_Custodia->setHorizontalHeaderLabels({QStringLiteral("Fecha Ingreso"), QStringLiteral("Fecha Retiro"),
                                              QStringLiteral("Custodia"), QStringLiteral("Quien Retira"),
                                              QStringLiteral("Observación"), QStringLiteral("Notaria")});
    Grid_Custodia->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Custodia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* custody = new QHBoxLayout;
    custody->addWidget(Grid_Custodia, 1);
    auto* details = new QVBoxLayout;
    BTN_InsertDet = button(this, details, "BTN_InsertDet", QStringLiteral("+"));
    BTN_DeleteDet = button(this, details, "BTN_DeleteDet", QStringLiteral("-"));
    BTN_EditDet = button(this, details, "BTN_EditDet", QStringLiteral("Editar"));
    details->addStretch();
    custody->addLayout(details);
    layout->addLayout(custody);

    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmAdicionalBienR::modify);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_InsertDet, &QPushButton::clicked, this, &TFrmAdicionalBienR::addCustody);
    connect(BTN_EditDet, &QPushButton::clicked, this, &TFrmAdicionalBienR::editCustody);
    connect(BTN_DeleteDet, &QPushButton::clicked, this, &TFrmAdicionalBienR::removeCustody);
    connect(salir, &QPushButton::clicked, this, [this] {
        setFieldsEnabled(false);
        reject();
    });
    try {
        session::reg::fillGeneralCodes(Ed_Estado_Civil, QStringLiteral("ESTCIV"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    setFieldsEnabled(false);
}

LoanKey TFrmAdicionalBienR::readKey() const {
    return {sEmpresa, sTransaccion, text(Ed_Folio_Interno), text(Ed_Item_Omd).toDouble()};
}

LoanKey TFrmAdicionalBienR::writeKey() const {
    return {DM_Variables_Menu().sEmpresa_Usuario, sTransaccion, text(Ed_Folio_Interno), text(Ed_Item_Omd).toDouble()};
}

void TFrmAdicionalBienR::setFieldsEnabled(bool enabled) {
    for (QWidget* w : fields_) w->setEnabled(enabled);
}

void TFrmAdicionalBienR::setLoan(const LoanKey& loan) {
    sEmpresa = loan.empresa;
    sTransaccion = loan.transaccion;
    Ed_Folio_Interno->setText(loan.folio.trimmed());
    Ed_Item_Omd->setText(QString::number(loan.item, 'f', 0));
    setFieldsEnabled(false);
    try {
        const AdditionalData d = readAdditionalData(readKey()).value_or(AdditionalData{});
        Ed_Edad->setText(d.edad ? session::fields::numberText(*d.edad) : QString());
        Ed_Profesion->setText(d.profesion);
        Ed_Actividad->setText(d.actividad);
        Ed_Estado_Civil->setEditText(d.estadoCivil);
        Ed_Codeudor->setText(d.codeudor);
        const QList<QPair<QLineEdit*, double>> amounts{
            {Ed_Renta_Liquida, d.rentaLiquida}, {Ed_Activos, d.activos},   {Ed_Pasivos, d.pasivos},
            {Ed_Patrimonio, d.patrimonio},      {Ed_Mts_Construccion, d.mtsConstruccion}, {Ed_Mts_Terreno, d.mtsTerreno},
            {Ed_Valor_Construccion, d.valorConstruccion}, {Ed_Valor_Terreno, d.valorTerreno}, {Ed_CRB, d.crb},
            {Ed_Folio, d.folio},                {Ed_Folja, d.folja}};
        for (const auto& [field, value] : amounts) field->setText(session::fields::numberText(value));
        Ed_Fecha_Inscripcion->setText(dateText(d.fechaInscripcion));
        Ed_Fecha_Dominio->setText(dateText(d.fechaDominio));
        readCustody(readKey(), T_Custodia);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    showCustody();
}

void TFrmAdicionalBienR::modify() {
    setFieldsEnabled(true);
    Ed_Edad->setFocus(Qt::OtherFocusReason);
}

bool TFrmAdicionalBienR::dataOnScreen(AdditionalData& d) {
    // The age, amounts and dates are checked before anything stored is touched.
    if (!session::fields::checkFields(this, windowTitle())) return false;
    if (!session::fields::isBlank(Ed_Edad)) d.edad = fieldAmount(Ed_Edad);
    d.profesion = text(Ed_Profesion);
    d.actividad = text(Ed_Actividad);
    d.estadoCivil = Ed_Estado_Civil->currentText().trimmed();
    d.codeudor = text(Ed_Codeudor);
    d.rentaLiquida = fieldAmount(Ed_Renta_Liquida);
    d.activos = fieldAmount(Ed_Activos);
    d.pasivos = fieldAmount(Ed_Pasivos);
    d.patrimonio = fieldAmount(Ed_Patrimonio);
    d.mtsConstruccion = fieldAmount(Ed_Mts_Construccion);
    d.mtsTerreno = fieldAmount(Ed_Mts_Terreno);
    d.valorConstruccion = fieldAmount(Ed_Valor_Construccion);
    d.valorTerreno = fieldAmount(Ed_Valor_Terreno);
    d.crb = fieldAmount(Ed_CRB);
    d.folio = fieldAmount(Ed_Folio);
    d.folja = fieldAmount(Ed_Folja);
    d.fechaInscripcion = fieldDate(Ed_Fecha_Inscripcion);
    d.fechaDominio = fieldDate(Ed_Fecha_Dominio);
    return true;
}

bool TFrmAdicionalBienR::save() {
    AdditionalData data;
    if (!dataOnScreen(data)) return false;
    const LoanKey written = writeKey();
    const LoanKey read = readKey();
    if (!session::reg::saveAtomically(
            [&](core::Database& db) { writeAdditionalData(db, written, read, data, T_Custodia); }))
        return false;
    setFieldsEnabled(false);
    return true;
}

void TFrmAdicionalBienR::showCustody() {
    Grid_Custodia->setRowCount(T_Custodia.rowCount());
    const char* const columns[] = {"Fecha_Ingreso", "Fecha_Retiro", "Custodia", "Quien_Retira", "Observacion", "Notaria"};
    for (int r = 0; r < T_Custodia.rowCount(); ++r) {
        for (int c = 0; c < 6; ++c) {
            const core::ConstFieldRef value = T_Custodia.at(r, QString::fromLatin1(columns[c]));
            const QString shown = c < 2 ? (value.isNull() ? QString() : dateText(value.asDate())) : value.asString().trimmed();
            Grid_Custodia->setItem(r, c, new QTableWidgetItem(shown));
        }
    }
    if (T_Custodia.rowCount() > 0) Grid_Custodia->setCurrentCell(T_Custodia.rowCount() - 1, 0);
}

void TFrmAdicionalBienR::addCustody() {
    TfrmDatadiIngCustodia dialog(this);
    CustodyPeriod proposed;
    proposed.ingreso = proposedEntryDate(T_Custodia);
    dialog.setPeriod(proposed);
    if (session::execModal(dialog) != QDialog::Accepted) return;
    if (!addCustodyPeriod(T_Custodia, readKey(), dialog.period())) {
        core::ui().error(windowTitle(), QStringLiteral(" Fecha Ingreso ya Existe "));
        return;
    }
    showCustody();
}

void TFrmAdicionalBienR::editCustody() {
    const int row = Grid_Custodia->currentRow();
    if (row < 0 || row >= T_Custodia.rowCount()) return;
    T_Custodia.setRecNo(row + 1);
    CustodyPeriod p;
    p.ingreso = T_Custodia.asDate(QStringLiteral("Fecha_Ingreso"));
    p.retiro = T_Custodia.isNull(QStringLiteral("Fecha_Retiro")) ? core::kNullDate : T_Custodia.asDate(QStringLiteral("Fecha_Retiro"));
    p.custodia = T_Custodia.asString(QStringLiteral("Custodia")).trimmed();
    p.quienRetira = T_Custodia.asString(QStringLiteral("Quien_Retira")).trimmed();
    p.observacion = T_Custodia.asString(QStringLiteral("Observacion")).trimmed();
    p.notaria = T_Custodia.asString(QStringLiteral("Notaria")).trimmed();
    TfrmDatadiIngCustodia dialog(this);
    dialog.setPeriod(p);
    if (session::execModal(dialog) != QDialog::Accepted) return;
    const CustodyPeriod edited = dialog.period();
    T_Custodia.edit();
    T_Custodia.field(QStringLiteral("Fecha_Ingreso")).setAsDate(edited.ingreso);
    // A withdrawal date cleared in the dialog keeps the one the period had.
    if (edited.retiro != core::kNullDate) T_Custodia.field(QStringLiteral("Fecha_Retiro")).setAsDate(edited.retiro);
    T_Custodia.field(QStringLiteral("Custodia")).setAsString(edited.custodia);
    T_Custodia.field(QStringLiteral("Quien_Retira")).setAsString(edited.quienRetira);
    T_Custodia.field(QStringLiteral("Observacion")).setAsString(edited.observacion);
    T_Custodia.field(QStringLiteral("Notaria")).setAsString(edited.notaria);
    T_Custodia.post();
    showCustody();
}

void TFrmAdicionalBienR::removeCustody() {
    const int row = Grid_Custodia->currentRow();
    if (row < 0 || row >= T_Custodia.rowCount()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"), false)) return;
    T_Custodia.setRecNo(row + 1);
    T_Custodia.deleteRow();
    showCustody();
}

}  // namespace mortgage_loans
