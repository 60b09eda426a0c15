#include "ifrs_notes/Frm_TramosAntiguedadDeuda.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "ifrs_notes/FormButtons.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

using namespace ifrs_notes;

namespace {

const QString kBracketsCaption = QStringLiteral("Mantención de Tramos Antigüedad de Deuda");

QString bracketText(double value) {
    return value == 0 ? QString() : QString::number(value, 'f', 0);
}

}  // namespace

TFrm_TramosAntiguedadDeuda::TFrm_TramosAntiguedadDeuda(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_TramosAntiguedadDeuda"));
    setWindowTitle(kBracketsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    BTN_Insertar = ifrs_notes::rowButton(this, buttons, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = ifrs_notes::rowButton(this, buttons, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = ifrs_notes::rowButton(this, buttons, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = ifrs_notes::rowButton(this, buttons, "BTN_Confirma", QStringLiteral("Grabar"));
    BTN_Cancela = ifrs_notes::rowButton(this, buttons, "BTN_Cancela", QStringLiteral("Cancelar"));
    buttons->addStretch();
    BTN_Salir = ifrs_notes::rowButton(this, buttons, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(buttons);
    auto* heading = new QLabel(QStringLiteral("Tramos informe Antigüedad de Deuda"), this);
    heading->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(heading);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    ed_Cod_proceso =
        session::reg::lookupFieldRefusing(this, QStringLiteral("ed_Cod_proceso"),
                                          QStringLiteral("¡Código Incorrecto!"), QStringLiteral("Proceso"));
    ed_Cod_proceso->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(ed_Cod_proceso->lineEdit());
    Label_Proceso = new QLabel(QStringLiteral("Proceso:"), this);
    Label_Proceso->setObjectName(QStringLiteral("Label_Proceso"));
    form->addRow(Label_Proceso, ed_Cod_proceso);
    edFechaDesde =
        session::fields::dateField(this, QStringLiteral("edFechaDesde"), QStringLiteral("Fecha Desde"));
    BTN_Busca_Castigos = new QToolButton(this);
    BTN_Busca_Castigos->setObjectName(QStringLiteral("BTN_Busca_Castigos"));
    BTN_Busca_Castigos->setText(QStringLiteral("..."));
    BTN_Busca_Castigos->setToolTip(QStringLiteral("Buscar Registros"));
    auto* desde = new QHBoxLayout;
    desde->addWidget(edFechaDesde);
    desde->addWidget(BTN_Busca_Castigos);
    form->addRow(QStringLiteral("Fecha Desde "), desde);
    edFechaHasta =
        session::fields::dateField(this, QStringLiteral("edFechaHasta"), QStringLiteral("Fecha Hasta"));
    form->addRow(QStringLiteral("Fecha Hasta"), edFechaHasta);

    Grilla = new QTableWidget(0, 3, this);
    Grilla->setObjectName(QStringLiteral("Grilla"));
    Grilla->setHorizontalHeaderLabels(
        {QStringLiteral("Tramo"), QStringLiteral("Desde"), QStringLiteral("Hasta")});
    Grilla->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* elimina = new QAction(QStringLiteral("Elimina "), Grilla);
    elimina->setObjectName(QStringLiteral("Elimina1"));
    Grilla->addAction(elimina);
    layout->addWidget(Grilla, 1);

    connect(elimina, &QAction::triggered, this, [this] { Elimina1Click(); });
    connect(Grilla, &QTableWidget::cellChanged, this, [this] { keepSpareRow(); });
    connect(BTN_Busca_Castigos, &QToolButton::clicked, this, [this] { BTN_Busca_CastigosClick(); });
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] { BTN_InsertarClick(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] { BTN_ModificarClick(); });
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { BTN_ConfirmaClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { BTN_CancelaClick(); });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    setEditing(false, false);
    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("TIPPROC"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrm_TramosAntiguedadDeuda::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!FormShow())
        QTimer::singleShot(0, this, &QWidget::close);
}

bool TFrm_TramosAntiguedadDeuda::FormShow() {
    try {
        QString proceso;
        DM_Comun().Busca_param_proceso(QStringLiteral("TRANTDEUDA"), QStringLiteral("P_DEFECTO"), proceso);
        if (proceso.trimmed().isEmpty()) {
            core::ui().information(
                kBracketsCaption,
                QStringLiteral("No existe proceso definido por defecto para TSA (TRANTDEUDA,P_DEFECTO)"));
            return false;
        }
        ed_Cod_proceso->setEditText(proceso.trimmed());
        bool ejecuta = false, inserta = false, elimina = false, modifica = false;
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario,
                                  QStringLiteral("XJV_SU_100_01"), ejecuta, inserta, elimina, modifica);
        Label_Proceso->setVisible(ejecuta);
        ed_Cod_proceso->setVisible(ejecuta);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    return true;
}

QString TFrm_TramosAntiguedadDeuda::proceso() const {
    return ed_Cod_proceso->currentText().trimmed();
}

void TFrm_TramosAntiguedadDeuda::setEditing(bool on, bool startEditable) {
    editing_ = on;
    edFechaDesde->setReadOnly(!(on && startEditable));
    edFechaHasta->setReadOnly(!on);
    Grilla->setEditTriggers(on ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    if (on)
        keepSpareRow();
}

// While editing, a blank last row takes the next bracket.
void TFrm_TramosAntiguedadDeuda::keepSpareRow() {
    if (!editing_)
        return;
    const int last = Grilla->rowCount() - 1;
    bool blank = last >= 0;
    for (int c = 0; blank && c < 3; ++c) {
        const QTableWidgetItem* item = Grilla->item(last, c);
        blank = !item || item->text().trimmed().isEmpty();
    }
    if (!blank)
        Grilla->insertRow(Grilla->rowCount());
}

void TFrm_TramosAntiguedadDeuda::fillGrid(const std::vector<DebtBracket>& brackets) {
    const QSignalBlocker block(Grilla);
    Grilla->setRowCount(0);
    for (const DebtBracket& b : brackets) {
        const int r = Grilla->rowCount();
        Grilla->insertRow(r);
        Grilla->setItem(r, 0, new QTableWidgetItem(bracketText(b.tramo)));
        Grilla->setItem(r, 1, new QTableWidgetItem(QString::number(b.mesesDesde, 'f', 0)));
        Grilla->setItem(r, 2, new QTableWidgetItem(bracketText(b.mesesHasta)));
    }
    if (Grilla->rowCount() > 0)
        Grilla->setCurrentCell(0, 0);
}

void TFrm_TramosAntiguedadDeuda::clearAll() {
    edFechaDesde->clear();
    edFechaHasta->clear();
    fillGrid({});
}

void TFrm_TramosAntiguedadDeuda::showPeriod(const DebtPeriod& period) {
    clearAll();
    try {
        const std::vector<DebtBracket> brackets = debtBrackets(proceso(), period);
        edFechaDesde->setText(core::DateToStr(period.desde));
        edFechaHasta->setText(period.hasta != 0 ? core::DateToStr(period.hasta) : QString());
        fillGrid(brackets);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrm_TramosAntiguedadDeuda::BTN_Busca_CastigosClick() {
    if (proceso().isEmpty()) {
        core::ui().information(kBracketsCaption, QStringLiteral("Debe indicar código proceso"));
        return;
    }
    session::SearchQuery search;
    search.caption = QStringLiteral("Búsqueda de Código");
    search.sql = QStringLiteral(
        "SELECT DISTINCT fecha_desde AS \"Fecha Desde\", fecha_hasta AS \"Fecha Hasta\""
        " FROM YQ_SUP_TRAMOS_DEUDA WHERE Proceso = :proceso ORDER BY fecha_desde DESC");
    search.params = {{QStringLiteral(":proceso"), proceso()}};
    search.dateColumns = {QStringLiteral("Fecha Desde"), QStringLiteral("Fecha Hasta")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->isEmpty() || row->at(0).toDouble() == 0)
        return;
    showPeriod({row->at(0).toDouble(), row->size() > 1 ? row->at(1).toDouble() : 0});
}

void TFrm_TramosAntiguedadDeuda::BTN_InsertarClick() {
    if (proceso().isEmpty()) {
        core::ui().information(kBracketsCaption, QStringLiteral("Debe indicar código proceso"));
        return;
    }
    fFecha_Aux = 0;
    edFechaDesde->setText(core::DateToStr(core::Date()));
    edFechaHasta->clear();
    fillGrid({});
    setEditing(true, true);
}

void TFrm_TramosAntiguedadDeuda::BTN_ModificarClick() {
    if (session::fields::isBlank(edFechaDesde)) {
        core::ui().error(kBracketsCaption, QStringLiteral("Debe Ingresar Fecha Desde "));
        return;
    }
    fFecha_Aux = session::fields::dateOf(edFechaHasta).value_or(0);
    setEditing(true, false);
}

void TFrm_TramosAntiguedadDeuda::BTN_ConfirmaClick() {
    const std::optional<TDateTime> desde = session::fields::dateOf(edFechaDesde);
    if (!desde || *desde == 0) {
        core::ui().error(kBracketsCaption,
                         QStringLiteral("Debe Ingresar Fecha Desde\nNo se Grabará Registro"));
        return;
    }
    if (!session::fields::checkField(edFechaHasta, kBracketsCaption))
        return;
    std::vector<DebtBracket> brackets;
    for (int r = 0; r < Grilla->rowCount(); ++r) {
        double values[3] = {0, 0, 0};
        bool any = false;
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* item = Grilla->item(r, c);
            const QString text = item ? item->text().trimmed() : QString();
            if (text.isEmpty())
                continue;
            any = true;
            bool ok = false;
            values[c] = reports::reportLocale().toDouble(text, &ok);
            if (!ok) {
                core::ui().error(kBracketsCaption,
                                 QStringLiteral("Valor no numérico en la fila %1: %2\nNo se Grabará Registro")
                                     .arg(r + 1)
                                     .arg(text));
                return;
            }
        }
        if (any)
            brackets.push_back({values[0], values[1], values[2]});
    }
    try {
        saveDebtPeriod(proceso(), {*desde, session::fields::dateOf(edFechaHasta).value_or(0)}, fFecha_Aux,
                       brackets);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    setEditing(false, false);
    fFecha_Aux = 0;
    const QSignalBlocker block(Grilla);
    while (Grilla->rowCount() > int(brackets.size()))
        Grilla->removeRow(Grilla->rowCount() - 1);
}

void TFrm_TramosAntiguedadDeuda::BTN_EliminarClick() {
    const std::optional<TDateTime> desde = session::fields::dateOf(edFechaDesde);
    if (!desde || *desde == 0) {
        core::ui().error(kBracketsCaption, QStringLiteral("Debe Ingresar Fecha Desde "));
        return;
    }
    if (!core::ui().question(kBracketsCaption, QStringLiteral("¿Está seguro de borrar el registro?"), false))
        return;
    try {
        deleteDebtPeriod(proceso(), {*desde, session::fields::dateOf(edFechaHasta).value_or(0)});
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    clearAll();
}

void TFrm_TramosAntiguedadDeuda::BTN_CancelaClick() {
    clearAll();
    setEditing(false, false);
    fFecha_Aux = 0;
}

void TFrm_TramosAntiguedadDeuda::Elimina1Click() {
    if (!editing_) {
        core::ui().error(kBracketsCaption, QStringLiteral("Debe estar en modo de edición"));
        return;
    }
    const int r = Grilla->currentRow();
    const QTableWidgetItem* desde = r >= 0 ? Grilla->item(r, 1) : nullptr;
    if (!desde || desde->text().trimmed().isEmpty()) {
        core::ui().error(kBracketsCaption, QStringLiteral("No existe dato a eliminar"));
        return;
    }
    if (!core::ui().question(kBracketsCaption, QStringLiteral("¿Está seguro de borrar item?"), false))
        return;
    Grilla->removeRow(r);
    keepSpareRow();
}
