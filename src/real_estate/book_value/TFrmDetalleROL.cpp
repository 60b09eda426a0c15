#include "real_estate/book_value/TFrmDetalleROL.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "real_estate/book_value/BookValueReports.h"
#include "real_estate/book_value/IdentifierStore.h"
#include "real_estate/book_value/TFrm_CargaDetalleRol.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

QPushButton* toolButton(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    if (layout != nullptr) layout->addWidget(b);
    return b;
}

QLineEdit* upperField(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    session::reg::keepUpperCase(e);
    return e;
}

}  // namespace

TFrmDetalleROL::TFrmDetalleROL(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmDetalleROL"));
    setWindowTitle(QStringLiteral("Detalle Rol"));
    resize(541, 318);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = toolButton(this, bar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = toolButton(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = toolButton(this, bar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Grabar = toolButton(this, bar, "BTN_Grabar", QStringLiteral("Grabar"), QStringLiteral("Grabar"));
    BTN_Cancelar = toolButton(this, bar, "BTN_Cancelar", QStringLiteral("Cancelar"), QStringLiteral("Modificar"));
    BTN_Carga_Rol = toolButton(this, bar, "BTN_Carga_Rol", QStringLiteral("Carga ID"));
    BTN_Act_Baja = toolButton(this, bar, "BTN_Act_Baja", QStringLiteral("Act. Baja"));
    Btn_Valores = toolButton(this, bar, "Btn_Valores", QStringLiteral("Valores"));
    bar->addStretch();
    BTN_Salir = toolButton(this, bar, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(bar);

    auto* form = new QFormLayout;
    Ed_Identificador = upperField(this, "Ed_Identificador", 30);
    BTN_Buscar = toolButton(this, nullptr, "BTN_Buscar", QStringLiteral("..."), QStringLiteral("Buscar Registros"));
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(Ed_Identificador);
    idRow->addWidget(BTN_Buscar);
    form->addRow(QStringLiteral("Identificador :"), idRow);
    Ed_Descripcion = upperField(this, "Ed_Descripcion", 60);
    form->addRow(QStringLiteral("Descripción :"), Ed_Descripcion);
    Ed_Rol_Agrupacion = session::reg::lookupField(this, QStringLiteral("Ed_Rol_Agrupacion"), QStringLiteral("Rol"),
                                                  QStringLiteral("Rol"));
    form->addRow(QStringLiteral("Rol Agrupación :"), Ed_Rol_Agrupacion);
    Ed_Tipo = session::reg::lookupField(this, QStringLiteral("Ed_Tipo"), QStringLiteral("Tipo Rol"), QStringLiteral("Tipo Rol"));
    form->addRow(QStringLiteral("Tipo :"), Ed_Tipo);
    Ed_Fecha_Compra = session::fields::dateField(this, QStringLiteral("Ed_Fecha_Compra"), QStringLiteral("Fecha Compra"));
    form->addRow(QStringLiteral("Fecha Compra :"), Ed_Fecha_Compra);
    Ed_Moneda_Valores = session::reg::lookupField(this, QStringLiteral("Ed_Moneda_Valores"));
    form->addRow(QStringLiteral("Moneda Valores :"), Ed_Moneda_Valores);
    Ed_Valor_Compra = session::fields::numberField(this, QStringLiteral("Ed_Valor_Compra"), QStringLiteral("Valor Compra"));
    form->addRow(QStringLiteral("Valor Compra :"), Ed_Valor_Compra);
    Ed_Vida_Util = session::fields::numberField(this, QStringLiteral("Ed_Vida_Util"), QStringLiteral("Vida Util Asignada"));
    form->addRow(QStringLiteral("Vida Util Asignada :"), Ed_Vida_Util);
    form->addRow(QString(), new QWidget(this));
    Ed_Fecha_Baja = session::fields::dateField(this, QStringLiteral("Ed_Fecha_Baja"), QStringLiteral("Fecha Baja"));
    form->addRow(QStringLiteral("Fecha Baja :"), Ed_Fecha_Baja);
    layout->addLayout(form);
    Ed_Vida_Util->setPlaceholderText(QStringLiteral("(meses)"));

    defineIdentifierRecord(record_);
    const QList<QPair<const char*, QWidget*>> bound{
        {"IDENTIFICADOR", Ed_Identificador}, {"DESCRIPCION", Ed_Descripcion}, {"ROL_AGRUPA", Ed_Rol_Agrupacion},
        {"TIPO", Ed_Tipo},                   {"FECHA_COMPRA", Ed_Fecha_Compra}, {"MONEDA_VALOR", Ed_Moneda_Valores},
        {"VALOR_COMPRA", Ed_Valor_Compra},   {"VIDA_UTIL_ASIGNADA", Ed_Vida_Util}, {"FECHA_BAJA", Ed_Fecha_Baja}};
    for (const auto& [column, control] : bound) binding_.add(QString::fromLatin1(column), control);

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] {
        for (QLineEdit* e : {Ed_Identificador, Ed_Descripcion, Ed_Fecha_Compra, Ed_Valor_Compra, Ed_Vida_Util, Ed_Fecha_Baja})
            e->clear();
        for (QComboBox* c : {Ed_Rol_Agrupacion, Ed_Tipo, Ed_Moneda_Valores}) c->setEditText(QString());
    };
    editor_.validate = [this] { return session::fields::checkFields(this, caption()) && checkSave(); };

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmDetalleROL::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmDetalleROL::modifyRecord);
    connect(BTN_Cancelar, &QPushButton::clicked, this, [this] { cancelRecord(); });
    connect(BTN_Grabar, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmDetalleROL::search);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(Btn_Valores, &QPushButton::clicked, this, &TFrmDetalleROL::showValues);
    connect(BTN_Carga_Rol, &QPushButton::clicked, this, [this] { TFrm_CargaDetalleRol::Carga_Baja_Rol(QStringLiteral("CARGAID"), this); });
    connect(BTN_Act_Baja, &QPushButton::clicked, this, [this] { TFrm_CargaDetalleRol::Carga_Baja_Rol(QStringLiteral("BAJAID"), this); });
    connect(Ed_Rol_Agrupacion, &QComboBox::currentTextChanged, this, [this] { rolChosen(); });
    try {
        session::reg::fillGeneralCodes(Ed_Tipo, QStringLiteral("TIPBRAIZ"));
        session::reg::fillLookup(Ed_Moneda_Valores, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS"
                                                                   " WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
        session::reg::fillLookup(Ed_Rol_Agrupacion, groupingRols(DM_Variables_Menu().sEmpresa_Usuario));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    editor_.cancel();
    Ed_Identificador->setFocus(Qt::OtherFocusReason);
}

void TFrmDetalleROL::showState(State state) {
    const bool inserting = state == State::Inserting;
    const bool editing = state == State::Editing;
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Identificador, Ed_Fecha_Compra, Ed_Valor_Compra, Ed_Vida_Util})
        w->setEnabled(inserting);
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Descripcion, Ed_Rol_Agrupacion, Ed_Tipo})
        w->setEnabled(inserting || editing);
    Ed_Fecha_Baja->setEnabled(editing);
    Ed_Moneda_Valores->setEnabled(false);
    BTN_Buscar->setEnabled(!inserting && !editing);
}

void TFrmDetalleROL::insertRecord() {
    if (!editor_.beginInsert()) return;
    try {
        Ed_Moneda_Valores->setEditText(DM_Comun().moneda_nacional());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Ed_Identificador->setFocus(Qt::OtherFocusReason);
}

void TFrmDetalleROL::modifyRecord() {
    if (editor_.beginEdit()) Ed_Descripcion->setFocus(Qt::OtherFocusReason);
}

void TFrmDetalleROL::rolChosen() {
    if (editor_.state() != State::Inserting) return;
    const QString rol = Ed_Rol_Agrupacion->currentText().trimmed();
    if (rol.isEmpty()) return;
    try {
        TDateTime compra = core::kNullDate;
        double vida = 0;
        if (!rolPurchase(DM_Variables_Menu().sEmpresa_Usuario, rol, compra, vida)) return;
        Ed_Fecha_Compra->setText(session::reg::dateText(compra));
        Ed_Vida_Util->setText(QString::number(vida));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool TFrmDetalleROL::checkSave() {
    const auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (blank(Ed_Identificador->text()))
        return refuse(caption(), QStringLiteral("Debe Ingresar Identificador."), Ed_Identificador);
    if (editor_.state() == State::Inserting && identifierExists(Ed_Identificador->text()))
        return refuse(caption(), QStringLiteral("Identificador ya existe."), Ed_Identificador);
    if (blank(Ed_Descripcion->text())) return refuse(caption(), QStringLiteral("Debe Ingresar Descripción."), Ed_Descripcion);
    if (blank(Ed_Rol_Agrupacion->currentText()))
        return refuse(caption(), QStringLiteral("Debe Ingresar Rol."), Ed_Rol_Agrupacion);
    if (blank(Ed_Tipo->currentText())) return refuse(caption(), QStringLiteral("Debe Ingresar Tipo."), Ed_Tipo);
    if (fieldDate(Ed_Fecha_Compra) == core::kNullDate)
        return refuse(caption(), QStringLiteral("Debe Ingresar Fecha Compra."), Ed_Fecha_Compra);
    if (blank(Ed_Moneda_Valores->currentText()))
        return refuse(caption(), QStringLiteral("Debe Ingresar Moneda Valores."), Ed_Moneda_Valores);
    if (fieldAmount(Ed_Valor_Compra) == 0)
        return refuse(caption(), QStringLiteral("Debe Ingresar Valor Compra."), Ed_Valor_Compra);
    if (fieldAmount(Ed_Vida_Util) == 0) return refuse(caption(), QStringLiteral("Debe Ingresar Vida Útil."), Ed_Vida_Util);
    return true;
}

bool TFrmDetalleROL::save() {
    // The delete and the insert are one transaction: a failing insert keeps the stored identifier.
    const bool saved = editor_.save([this](core::Database& db) {
        record_.clear();
        record_.append();
        binding_.store(record_);
        record_.post();
        writeIdentifier(db, record_, caption());
    });
    if (saved) {
        core::ui().information(caption(), QStringLiteral("Datos Grabados con Exito"));
        editor_.cancel();
    }
    return saved;
}

bool TFrmDetalleROL::remove() {
    const QString id = Ed_Identificador->text().trimmed();
    return editor_.remove(caption(), QStringLiteral("¿Está seguro de borrar el registro?"),
                          [&](core::Database& db) { deleteIdentifier(db, id, caption()); }, false);
}

void TFrmDetalleROL::search() {
    if (editor_.open()) return;
    const std::optional<QVariantList> row = session::searchRow(identifierSearch());
    if (!row || row->isEmpty() || row->at(0).toString().trimmed().isEmpty()) return;
    showIdentifier(row->at(0).toString());
}

bool TFrmDetalleROL::showIdentifier(const QString& identificador) {
    return showRead(
        [&identificador](core::MemTable& record) { return readIdentifier(identificador, record); });
}

void TFrmDetalleROL::showValues() {
    if (editor_.state() != State::Browse) return;
    try {
        reports::Report report = identifierValuesReport(Ed_Identificador->text().trimmed());
        TFrmRPreview preview(this);
        preview.ShowReport(report);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace real_estate
