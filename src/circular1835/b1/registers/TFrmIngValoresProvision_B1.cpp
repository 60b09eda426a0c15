// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b1/registers/TFrmIngValoresProvision_B1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "circular1835/b1/registers/RegisterInputs.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "session/register/LookupField.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

QLineEdit* line(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

QLineEdit* numberLine(QWidget* parent, const char* name, const char* pattern) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), e));
    return e;
}

// A drop-down of codes; with two titles the list shows each code's description beside it.
QComboBox* listBox(QWidget* parent, const char* name, const QStringList& titles) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* model = new QStandardItemModel(0, static_cast<int>(titles.size()), box);
    model->setHorizontalHeaderLabels(titles);
    box->setModel(model);
    if (titles.size() > 1) {
        auto* view = new QTableView(box);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        box->setView(view);
        box->setMinimumContentsLength(12);
    }
    return box;
}

void fillBox(QComboBox* box, const QString& sql, const core::Params& params = {}) {
    auto* model = static_cast<QStandardItemModel*>(box->model());
    model->removeRows(0, model->rowCount());
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    while (q.next()) {
        QList<QStandardItem*> row;
        for (int c = 0; c < model->columnCount(); ++c) row.append(new QStandardItem(q.asString(c).trimmed()));
        model->appendRow(row);
    }
    box->setCurrentIndex(-1);
}

void showCode(QComboBox* box, const QString& code) {
    box->setCurrentIndex(box->findText(code.trimmed()));
    if (box->isEditable()) box->setEditText(code.trimmed());
}

QString numberText(const std::optional<double>& value) {
    return value ? session::fields::numberText(*value) : QString();
}

std::optional<double> optionalNumber(const QLineEdit* e) {
    if (e->text().trimmed().isEmpty()) return std::nullopt;
    return session::reg::fieldAmount(e);
}

}  // namespace

TFrmIngValoresProvision_B1::TFrmIngValoresProvision_B1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmIngValoresProvision_B1"));
    setWindowTitle(QStringLiteral("Mantenedor Inst. de Deuda Fija y Variable Archivo B5"));

    Ed_Empresa = line(this, "Ed_Empresa", 10);
    Ed_Empresa->setEnabled(false);
    Ed_Transaccion = line(this, "Ed_Transaccion", 10);
    Ed_Transaccion->setEnabled(false);
    Ed_Transaccion->setText(QStringLiteral("C"));
    Ed_Folio_Interno = line(this, "Ed_Folio_Interno", 15);
    keepUpperCase(Ed_Folio_Interno);
    BTN_Buscar_Transacciones = new QPushButton(QStringLiteral("..."), this);
    BTN_Buscar_Transacciones->setObjectName(QStringLiteral("BTN_Buscar_Transacciones"));
    BTN_Buscar_Transacciones->setToolTip(QStringLiteral("Buscar Transacciones"));
    Ed_Item_Omd = numberLine(this, "Ed_Item_Omd", "\\d{0,3}");
    Ed_Fecha_Desde = line(this, "Ed_Fecha_Desde", 10);
    Ed_Fecha_Hasta = line(this, "Ed_Fecha_Hasta", 10);
    Cbo_Codigo_Proceso =
        listBox(this, "Cbo_Codigo_Proceso", {QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION (PROCPROV)")});
    Cbo_Moneda = listBox(this, "Cbo_Moneda", {QStringLiteral("Moneda/Indice"), QStringLiteral("Descripción")});
    Ed_Valor = line(this, "Ed_Valor", 20);
    Ed_Tipo_Carga = line(this, "Ed_Tipo_Carga", 1);
    Ed_Tipo_Carga->setText(QStringLiteral("1"));
    keepUpperCase(Ed_Tipo_Carga);
    // Editable: a stored mark the list lacks is shown and kept rather than lost.
    Cbo_Modelo_Propio = session::reg::lookupField(this, QStringLiteral("Cbo_Modelo_Propio"));
    Cbo_Modelo_Propio->lineEdit()->setMaxLength(2);
    Ed_Stage = numberLine(this, "Ed_Stage", "\\d?");
    Ed_Precio = line(this, "Ed_Precio", 20);
    Ed_Deterioro_Unitario = line(this, "Ed_Deterioro_Unitario", 20);
    BTN_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BTN_Aceptar->setObjectName(QStringLiteral("BTN_Aceptar"));
    BTN_Aceptar->setDefault(true);
    BTN_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BTN_Cancelar->setObjectName(QStringLiteral("BTN_Cancelar"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const QString& label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        if (extra == nullptr) {
            grid->addWidget(field, row, 1);
        } else {
            auto* pair = new QHBoxLayout;
            pair->addWidget(field);
            pair->addWidget(extra);
            grid->addLayout(pair, row, 1);
        }
        ++row;
    };
    add(QStringLiteral("Empresa"), Ed_Empresa);
    add(QStringLiteral("Transaccion"), Ed_Transaccion);
    add(QStringLiteral("Folio Interno"), Ed_Folio_Interno, BTN_Buscar_Transacciones);
    add(QStringLiteral("Item Omd"), Ed_Item_Omd);
    add(QStringLiteral("Fecha Desde"), Ed_Fecha_Desde);
    add(QStringLiteral("Fecha Hasta"), Ed_Fecha_Hasta);
    add(QStringLiteral("Codigo Proceso"), Cbo_Codigo_Proceso);
    add(QStringLiteral("Moneda"), Cbo_Moneda);
    add(QStringLiteral("Valor"), Ed_Valor);
    add(QStringLiteral("Tipo Carga"), Ed_Tipo_Carga);
    add(QStringLiteral("Modelo Propio"), Cbo_Modelo_Propio);
    add(QStringLiteral("Stage"), Ed_Stage);
    add(QStringLiteral("Precio"), Ed_Precio);
    add(QStringLiteral("Deterioro Unitario"), Ed_Deterioro_Unitario);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTN_Aceptar);
    buttons->addWidget(BTN_Cancelar);
    layout->addLayout(buttons);
    // Amounts in the session's regional format; item and stage keep their digits-only validators.
    for (const auto& [number, label] :
         {std::pair{Ed_Item_Omd, "Item Omd"}, {Ed_Valor, "Valor"}, {Ed_Stage, "Stage"}, {Ed_Precio, "Precio"},
          {Ed_Deterioro_Unitario, "Deterioro Unitario"}})
        session::fields::makeNumber(number, QString::fromLatin1(label));
    session::fields::makeDate(Ed_Fecha_Desde, QStringLiteral("Fecha Desde"), QStringLiteral(" Debe Ingresar Fecha Desde"));
    session::fields::makeDate(Ed_Fecha_Hasta, QStringLiteral("Fecha Hasta"));

    connect(BTN_Buscar_Transacciones, &QPushButton::clicked, this, &TFrmIngValoresProvision_B1::searchOperation);
    connect(Ed_Item_Omd, &QLineEdit::editingFinished, this, &TFrmIngValoresProvision_B1::checkOperation);
    connect(Ed_Stage, &QLineEdit::editingFinished, this, &TFrmIngValoresProvision_B1::checkOperation);
    connect(BTN_Aceptar, &QPushButton::clicked, this, &TFrmIngValoresProvision_B1::BTN_AceptarClick);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmIngValoresProvision_B1::openLists() {
    fillBox(Cbo_Codigo_Proceso,
            QStringLiteral("SELECT Cod_Detail, Desc_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = 'PROCPROV'"
                           " ORDER BY Cod_Detail"));
    fillBox(Cbo_Moneda,
            QStringLiteral("SELECT Cod_Moneda, Descripcion_Moneda FROM YQ_SYS_MONEDAS ORDER BY Cod_Moneda"));
    session::reg::fillGeneralCodes(Cbo_Modelo_Propio, QStringLiteral("SIONO"));
}

void TFrmIngValoresProvision_B1::showValue(const ProvisionValue& v) {
    Ed_Empresa->setText(v.empresa);
    Ed_Transaccion->setText(v.transaccion);
    Ed_Folio_Interno->setText(v.folioInterno);
    Ed_Item_Omd->setText(v.folioInterno.isEmpty() && v.itemOmd == 0 ? QString() : core::FormatGeneral(v.itemOmd, u'.'));
    Ed_Fecha_Desde->setText(session::reg::dateText(v.fechaDesde));
    Ed_Fecha_Hasta->setText(session::reg::dateText(v.fechaHasta));
    showCode(Cbo_Codigo_Proceso, v.codigoProceso);
    showCode(Cbo_Moneda, v.moneda);
    Ed_Valor->setText(v.valor == 0 ? QString() : session::fields::numberText(v.valor));
    Ed_Tipo_Carga->setText(v.tipoCarga);
    showCode(Cbo_Modelo_Propio, v.modeloPropio);
    Ed_Stage->setText(numberText(v.stage));
    Ed_Precio->setText(numberText(v.precio));
    Ed_Deterioro_Unitario->setText(numberText(v.deterioroUnitario));
}

ProvisionValue TFrmIngValoresProvision_B1::enteredValue() const {
    ProvisionValue v;
    v.empresa = Ed_Empresa->text().trimmed();
    v.transaccion = Ed_Transaccion->text().trimmed();
    v.folioInterno = core::UpperCase(Ed_Folio_Interno->text().trimmed());
    v.itemOmd = session::reg::fieldAmount(Ed_Item_Omd);
    v.fechaDesde = session::reg::fieldDate(Ed_Fecha_Desde);
    v.fechaHasta = session::reg::fieldDate(Ed_Fecha_Hasta);
    v.codigoProceso = Cbo_Codigo_Proceso->currentText().trimmed();
    v.moneda = Cbo_Moneda->currentText().trimmed();
    v.valor = session::reg::fieldAmount(Ed_Valor);
    v.tipoCarga = core::UpperCase(Ed_Tipo_Carga->text().trimmed());
    v.modeloPropio = core::UpperCase(Cbo_Modelo_Propio->currentText().trimmed());
    v.stage = optionalNumber(Ed_Stage);
    v.precio = optionalNumber(Ed_Precio);
    v.deterioroUnitario = optionalNumber(Ed_Deterioro_Unitario);
    return v;
}

bool TFrmIngValoresProvision_B1::checkFields() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title)) return false;
    const ProvisionValue v = enteredValue();
    if (v.empresa.isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Empresa"), Ed_Empresa);
    if (v.folioInterno.isEmpty()) return refuse(title, QStringLiteral(" Folio Interno Incorrecto"), Ed_Folio_Interno);
    if (Ed_Item_Omd->text().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Item OMD"), Ed_Item_Omd);
    // An operation that does not exist is refused here too, not only on leaving the item.
    if (!checkOperation()) return false;
    if (v.fechaDesde == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha Desde"), Ed_Fecha_Desde);
    // Only a warning: the set is stored under the window's date whatever these say.
    if (v.fechaHasta != core::kNullDate && v.fechaHasta < v.fechaDesde)
        core::ui().warning(title, QStringLiteral("Atención Fecha Hasta es anterior a Fecha Desde"));
    if (v.codigoProceso.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Código de proceso"), Cbo_Codigo_Proceso);
    if (v.moneda.isEmpty()) return refuse(title, QStringLiteral(" Debe Ingresar Moneda"), Cbo_Moneda);
    if (v.valor == 0) return refuse(title, QStringLiteral(" Debe Ingresar Valor"), Ed_Valor);
    if (v.modeloPropio.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Modelo Propio"), Cbo_Modelo_Propio);
    return true;
}

void TFrmIngValoresProvision_B1::BTN_AceptarClick() {
    if (checkFields()) accept();
}

bool TFrmIngValoresProvision_B1::checkOperation() {
    // Nothing typed yet is no claim about an operation.
    if (Ed_Item_Omd->text().trimmed().isEmpty()) return true;
    bool exists = false;
    try {
        exists = DM_ComunInversiones().Existe_Folio_Item_Compra(Ed_Empresa->text().trimmed(),
                                                                Ed_Transaccion->text().trimmed(),
                                                                Ed_Folio_Interno->text().trimmed(),
                                                                session::reg::fieldAmount(Ed_Item_Omd));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    return exists || refuse(windowTitle(), QStringLiteral(" Folio/Item Incorrectos, No existe operación"), Ed_Folio_Interno);
}

void TFrmIngValoresProvision_B1::searchOperation() {
    QString cartera;
    QString folio;
    double item = 0;
    QString transaccion;
    TDateTime fecha = core::kNullDate;
    if (!DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item(DM_Variables_Menu().sLogin_sistema,
                                                                DM_Variables_Menu().sEmpresa_Usuario, cartera,
                                                                QString(), folio, item, transaccion, fecha))
        return;
    Ed_Folio_Interno->setText(core::UpperCase(folio.trimmed()));
    Ed_Item_Omd->setText(core::FormatGeneral(item, u'.'));
}

}  // namespace circular1835
