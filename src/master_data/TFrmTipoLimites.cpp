// unity-build: separate (its file-local names repeat those of a file beside it)
#include "master_data/TFrmTipoLimites.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "master_data/TFrmIngresoTipoLimites.h"
#include "master_data/WindowControls.h"
#include "reports/export/QueryExports.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::dateText;
using session::reg::fieldDate;

TFrmTipoLimites::TFrmTipoLimites(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmTipoLimites"));
    setWindowTitle(QStringLiteral("Mantención Grupos de Instrumentos Representativos de RT. y PR."));
    defineRtprMembers(T_TmpRTPRDet);

    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    InsertCia = namedButton(this, nullptr, "InsertCia", QStringLiteral("Nuevo"));
    Deletecia = namedButton(this, nullptr, "Deletecia", QStringLiteral("Eliminar"));
    EditarCia = namedButton(this, nullptr, "EditarCia", QStringLiteral("Modificar"));
    Btn_Confirmar = namedButton(this, nullptr, "Btn_Confirmar", QStringLiteral("Grabar"));
    BTN_Cancelar = namedButton(this, nullptr, "BTN_Cancelar", QStringLiteral("Cancelar"));
    BTN_Excel = namedButton(this, nullptr, "BTN_Excel", QStringLiteral("Excel"));
    BTN_Buscar = namedButton(this, nullptr, "BTN_Buscar", QStringLiteral("Buscar"));
    for (QPushButton* b : {InsertCia, Deletecia, EditarCia, Btn_Confirmar, BTN_Cancelar, BTN_Excel, BTN_Buscar})
        toolbar->addWidget(b);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* form = new QFormLayout;
    Lbl_Codigo = new QLabel(QStringLiteral("Grupo Instrumento"), this);
    Ed_Codigo = namedEdit(this, "Ed_Codigo");
    Ed_Codigo->setMaxLength(10);
    const auto upper = [this] {
        if (Ed_Codigo->text() != Ed_Codigo->text().toUpper()) Ed_Codigo->setText(Ed_Codigo->text().toUpper());
    };
    connect(Ed_Codigo, &QLineEdit::textEdited, Ed_Codigo, upper);
    connect(Ed_Codigo, &QLineEdit::editingFinished, Ed_Codigo, upper);
    form->addRow(Lbl_Codigo, Ed_Codigo);
    RG_Tipo = new QGroupBox(this);
    RG_Tipo->setObjectName(QStringLiteral("RG_Tipo"));
    auto* tipo = new QHBoxLayout(RG_Tipo);
    Rb_Instrumento = new QRadioButton(QStringLiteral("Instrumento"), RG_Tipo);
    Rb_Instrumento->setObjectName(QStringLiteral("Rb_Instrumento"));
    Rb_Transaccion = new QRadioButton(QStringLiteral("Transacción"), RG_Tipo);
    Rb_Transaccion->setObjectName(QStringLiteral("Rb_Transaccion"));
    tipo->addWidget(Rb_Instrumento);
    tipo->addWidget(Rb_Transaccion);
    form->addRow(RG_Tipo);
    Memo_Descripcion = namedEdit(this, "Memo_Descripcion");
    Memo_Descripcion->setMaxLength(500);
    form->addRow(QStringLiteral("Descripción"), Memo_Descripcion);
    Cbo_Nacion = session::reg::lookupField(this, QStringLiteral("Cbo_Nacion"), QStringLiteral("Nacion Emisor"), QStringLiteral("Nacion Emisor"));
    form->addRow(QStringLiteral("Nación Emisor"), Cbo_Nacion);
    Ed_Fecha_Desde = namedEdit(this, "Ed_Fecha_Desde");
    Ed_Fecha_Hasta = namedEdit(this, "Ed_Fecha_Hasta");
    form->addRow(QStringLiteral("Desde "), Ed_Fecha_Desde);
    form->addRow(QStringLiteral("Hasta "), Ed_Fecha_Hasta);
    layout->addLayout(form);

    auto* members = new QHBoxLayout;
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new reports::MemTableModel(T_TmpRTPRDet, this);
    Grid->setModel(model_);
    // The grid shows these members' columns in this order; the rest stay in the table only.
    static constexpr struct {
        const char* field;
        const char* title;
    } kShown[] = {{"Instrumento", "Instrumento"},
                  {"Operacion", "Operacion~Sobre Clasif.Riesgo"},
                  {"Clasif_Riesgo", "Clasificación~de Riesgo"},
                  {"Incluye_Sin_Clasif", "Incluye Sin~Clasif.Riesgo"},
                  {"origen_posicion", "Origen~Posición"},
                  {"PORCENTAJE_MAX", "Porcentaje~Maximo"},
                  {"BASE_RELACION", "Base~Relación"},
                  {"DESTINO", "Destino"},
                  {"USO", "Uso"},
                  {"RELACIONADA", "Relacionada"},
                  {"OPERADOR_MOTIVO", "Operador~Motivo"},
                  {"MOTIVO_INV", "Motivo~Inversión"},
                  {"MESES", "meses"}};
    for (int column = 0; column < T_TmpRTPRDet.fieldCount(); ++column)
        Grid->setColumnHidden(column, true);
    for (int visual = 0; visual < static_cast<int>(std::size(kShown)); ++visual) {
        const QString field = QString::fromLatin1(kShown[visual].field);
        const int column = T_TmpRTPRDet.fieldIndex(field);
        model_->setColumn(field, QString::fromUtf8(kShown[visual].title));
        Grid->setColumnHidden(column, false);
        Grid->horizontalHeader()->moveSection(Grid->horizontalHeader()->visualIndex(column), visual);
    }
    members->addWidget(Grid);
    auto* memberButtons = new QVBoxLayout;
    BTN_InsertDet = namedButton(this, nullptr, "BTN_InsertDet", QStringLiteral("Agregar"));
    BTN_EditDet = namedButton(this, nullptr, "BTN_EditDet", QStringLiteral("Modificar"));
    BTN_DeleteDet = namedButton(this, nullptr, "BTN_DeleteDet", QStringLiteral("Eliminar"));
    for (QPushButton* b : {BTN_InsertDet, BTN_EditDet, BTN_DeleteDet}) memberButtons->addWidget(b);
    memberButtons->addStretch();
    members->addLayout(memberButtons);
    layout->addLayout(members);

    try {
        session::reg::fillGeneralCodes(Cbo_Nacion, QStringLiteral("TIPNAC"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }

    connect(InsertCia, &QPushButton::clicked, this, &TFrmTipoLimites::newGroup);
    connect(EditarCia, &QPushButton::clicked, this, &TFrmTipoLimites::editGroup);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TFrmTipoLimites::cancel);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { save(); });
    connect(Deletecia, &QPushButton::clicked, this, [this] { removeGroup(); });
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmTipoLimites::search);
    connect(BTN_Excel, &QPushButton::clicked, this, &TFrmTipoLimites::exportGroups);
    connect(BTN_InsertDet, &QPushButton::clicked, this, &TFrmTipoLimites::addMember);
    connect(BTN_EditDet, &QPushButton::clicked, this, &TFrmTipoLimites::editMember);
    connect(BTN_DeleteDet, &QPushButton::clicked, this, &TFrmTipoLimites::deleteMember);
    connect(Ed_Fecha_Desde, &QLineEdit::editingFinished, this, &TFrmTipoLimites::leaveStartDate);
    session::fields::makeDate(Ed_Fecha_Desde, QStringLiteral("Fecha Desde"));
    session::fields::makeDate(Ed_Fecha_Hasta, QStringLiteral("Fecha Hasta"));
    connect(Rb_Instrumento, &QRadioButton::toggled, this, [this](bool on) { setType(!on); });
    editor_.clear = [this] { clearForm(); };
    editor_.hasUnsavedChanges = [this] { return editor_.open(); };
    cancel();
}

// The grid reads the member table, which goes before the widgets do.
TFrmTipoLimites::~TFrmTipoLimites() {
    delete Grid;
    delete model_;
}

void TFrmTipoLimites::setType(bool transaccion) {
    Lbl_Codigo->setText(transaccion ? QStringLiteral("Grupo Transacción") : QStringLiteral("Grupo Instrumento"));
    model_->setColumn(QStringLiteral("Instrumento"),
                      transaccion ? QStringLiteral("Transacción") : QStringLiteral("Instrumento"));
}

void TFrmTipoLimites::refreshGrid() { model_->refresh(); }

void TFrmTipoLimites::setMemberButtons(bool enabled) {
    for (QPushButton* b : {BTN_InsertDet, BTN_EditDet, BTN_DeleteDet}) b->setEnabled(enabled);
}

void TFrmTipoLimites::search() {
    QString tabla = QStringLiteral("YQ_SUP_251_RTPR");
    if (DM_Variables_Menu().sDriver == QStringLiteral("MSSQL") && !DM_Comun().pone_owner_MSSQL(tabla)) {
        core::ui().error(QStringLiteral("Sistema"), QStringLiteral("Error en definicion de tabla ") + tabla);
        return;
    }
    session::SearchQuery query;
    query.caption = QStringLiteral("Busqueda de Grupos de Instrumentos");
    query.sql = QStringLiteral("SELECT CODIGO_RTPR AS CODIGO, DESCRIPCION, FECHA_DESDE AS \"FEC.DESDE\","
                               " FECHA_HASTA AS \"FEC.HASTA\", NACION FROM %1 ORDER BY CODIGO_RTPR, FECHA_DESDE").arg(tabla);
    query.dateColumns = {QStringLiteral("FEC.DESDE"), QStringLiteral("FEC.HASTA")};
    const auto row = session::searchRow(query);
    if (row) loadGroup((*row)[0].toString(), (*row)[2].toDouble());
    Memo_Descripcion->setEnabled(false);
    RG_Tipo->setEnabled(false);
}

bool TFrmTipoLimites::loadGroup(const QString& codigo, TDateTime desde) {
    try {
        T_TmpRTPRDet.clear();
        if (!loadRtprGroup(codigo, desde, header_, T_TmpRTPRDet)) {
            refreshGrid();
            return false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    Ed_Codigo->setText(header_.Codigo);
    (header_.transaccion() ? Rb_Transaccion : Rb_Instrumento)->setChecked(true);
    setType(header_.transaccion());
    Memo_Descripcion->setText(header_.Descripcion);
    Cbo_Nacion->setEditText(header_.Nacion);
    Ed_Fecha_Desde->setText(dateText(header_.Fecha_Desde));
    Ed_Fecha_Hasta->setText(dateText(header_.Fecha_Hasta));
    Memo_Descripcion->setEnabled(false);
    RG_Tipo->setEnabled(false);
    Ed_Codigo->setEnabled(false);
    Ed_Fecha_Desde->setEnabled(false);
    editor_.browse();
    refreshGrid();
    return true;
}

void TFrmTipoLimites::newGroup() {
    if (!editor_.beginInsert()) return;
    T_TmpRTPRDet.clear();
    refreshGrid();
    header_ = RtprHeader{};
    for (QLineEdit* e : {Ed_Codigo, Memo_Descripcion, Ed_Fecha_Desde, Ed_Fecha_Hasta}) e->clear();
    Cbo_Nacion->setEditText(QString());
    Ed_Codigo->setEnabled(true);
    RG_Tipo->setEnabled(true);
    Rb_Instrumento->setChecked(true);
    setType(false);
    Memo_Descripcion->setEnabled(true);
    Ed_Fecha_Desde->setEnabled(true);
    Ed_Codigo->setFocus();
    setMemberButtons(false);
    BTN_Buscar->setEnabled(false);
}

void TFrmTipoLimites::editGroup() {
    if (!editor_.beginEdit()) return;
    Ed_Codigo->setEnabled(false);
    RG_Tipo->setEnabled(false);
    Ed_Fecha_Desde->setEnabled(false);
    Memo_Descripcion->setEnabled(true);
    Memo_Descripcion->setFocus();
    setMemberButtons(true);
    BTN_Buscar->setEnabled(false);
}

void TFrmTipoLimites::cancel() { editor_.cancel(); }

void TFrmTipoLimites::clearForm() {
    Memo_Descripcion->clear();
    Memo_Descripcion->setEnabled(false);
    T_TmpRTPRDet.clear();
    refreshGrid();
    header_ = RtprHeader{};
    for (QLineEdit* e : {Ed_Codigo, Ed_Fecha_Desde, Ed_Fecha_Hasta}) e->clear();
    Cbo_Nacion->setEditText(QString());
    Ed_Fecha_Desde->setEnabled(true);
    BTN_Buscar->setEnabled(true);
    setMemberButtons(false);
    Rb_Instrumento->setChecked(true);
    RG_Tipo->setEnabled(false);
    setType(false);
}

void TFrmTipoLimites::leaveStartDate() {
    if (editor_.state() != State::Inserting) return;
    const TDateTime desde = fieldDate(Ed_Fecha_Desde);
    if (desde == core::kNullDate) return;
    try {
        if (!rtprStillInForce(Ed_Codigo->text(), desde)) return;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    core::ui().information(QStringLiteral("Grupo Instrumento"), QStringLiteral("¡Código Grupo Instrumento / Transacción aun vigente!"));
    Ed_Fecha_Desde->clear();
    Ed_Codigo->setFocus();
}

bool TFrmTipoLimites::save() {
    const bool inserting = editor_.state() == State::Inserting;
    editor_.validate = [this, inserting] {
        if (!session::fields::checkFields(this, windowTitle())) return false;
        if (Ed_Codigo->text().trimmed().isEmpty())
            return session::reg::refuse(windowTitle(), QStringLiteral("Debe ingresar Código de RT Y PR"));
        if (fieldDate(Ed_Fecha_Desde) == core::kNullDate) {
            // A version without start cannot be stored; the key is entered again through New.
            return session::reg::refuse(windowTitle(), QStringLiteral("Debe ingresar Fecha Desde"),
                                        inserting ? Ed_Fecha_Desde : nullptr);
        }
        header_.Codigo = Ed_Codigo->text().trimmed().toUpper();
        header_.Descripcion = Memo_Descripcion->text().left(500);
        header_.Nacion = Cbo_Nacion->currentText().trimmed();
        header_.Fecha_Desde = fieldDate(Ed_Fecha_Desde);
        header_.Fecha_Hasta = fieldDate(Ed_Fecha_Hasta);
        header_.Tipo_Grupo = Rb_Transaccion->isChecked() ? kTipoGrupoTransaccion : kTipoGrupoInstrumento;
        RG_Tipo->setEnabled(false);
        return true;
    };
    // A refused save leaves the group being entered or changed, so that it can be corrected and
    // saved again.
    if (!editor_.save([this](core::Database& db) { writeRtprGroup(db, header_, T_TmpRTPRDet); }))
        return false;
    for (int row = 0; row < T_TmpRTPRDet.rowCount(); ++row) {
        // The stored members now carry the group's key (the duplicate test of Add reads it).
        T_TmpRTPRDet.setRecNo(row + 1);
        T_TmpRTPRDet.edit();
        T_TmpRTPRDet.field(QStringLiteral("Codigo")).setAsString(header_.Codigo);
        T_TmpRTPRDet.field(QStringLiteral("Fecha_Desde")).setAsDate(header_.Fecha_Desde);
        T_TmpRTPRDet.post();
    }
    core::ui().information(windowTitle(), QStringLiteral("Datos Grabados Con Exito"));
    Ed_Codigo->setEnabled(false);
    Ed_Fecha_Desde->setEnabled(false);
    Memo_Descripcion->setEnabled(false);
    BTN_Buscar->setEnabled(true);
    setMemberButtons(false);
    refreshGrid();
    return true;
}

void TFrmTipoLimites::closeEvent(QCloseEvent* event) {
    session::reg::askBeforeClose(event, windowTitle(), editor_, [this] { return save(); });
}

bool TFrmTipoLimites::removeGroup() {
    const RtprHeader shown = header_;
    return editor_.remove(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"),
                          [&shown](core::Database& db) { deleteRtprGroup(db, shown.Codigo, shown.Fecha_Desde); });
}

void TFrmTipoLimites::addMember() {
    if (editor_.state() == State::Empty) return;
    BTN_Buscar->setEnabled(false);
    T_TmpRTPRDet.append();
    T_TmpRTPRDet.field(QStringLiteral("Incluye_Sin_Clasif")).setAsString(QStringLiteral("N"));
    T_TmpRTPRDet.field(QStringLiteral("Incluye_No_Elegibles")).setAsString(QStringLiteral("N"));
    TFrmIngresoTipoLimites dialog(T_TmpRTPRDet, Rb_Transaccion->isChecked(), true, fieldDate(Ed_Fecha_Desde), this);
    if (session::execModal(dialog) != QDialog::Accepted) {
        T_TmpRTPRDet.cancel();
        refreshGrid();
        return;
    }
    // Only members read back from the database carry the key, so only they can be found here.
    const QString instrumento = T_TmpRTPRDet.field(QStringLiteral("Instrumento")).asString().trimmed();
    bool stored = false;
    for (int row = 0; row < T_TmpRTPRDet.rowCount(); ++row) {
        if (T_TmpRTPRDet.at(row, QStringLiteral("Instrumento")).asString().trimmed() == instrumento &&
            T_TmpRTPRDet.at(row, QStringLiteral("Codigo")).asString().trimmed() == Ed_Codigo->text().trimmed() &&
            T_TmpRTPRDet.at(row, QStringLiteral("Fecha_Desde")).asDate() == fieldDate(Ed_Fecha_Desde))
            stored = true;
    }
    if (stored) {
        T_TmpRTPRDet.cancel();
        core::ui().error(windowTitle(), QStringLiteral(" Instrumento ya Ingresado "));
    } else {
        T_TmpRTPRDet.post();
    }
    refreshGrid();
}

void TFrmTipoLimites::editMember() {
    if (T_TmpRTPRDet.isEmpty()) return;
    BTN_Buscar->setEnabled(false);
    const int selected = Grid->currentIndex().isValid() ? Grid->currentIndex().row() + 1 : T_TmpRTPRDet.recNo();
    T_TmpRTPRDet.setRecNo(selected > 0 ? selected : 1);
    T_TmpRTPRDet.edit();
    TFrmIngresoTipoLimites dialog(T_TmpRTPRDet, Rb_Transaccion->isChecked(), false, fieldDate(Ed_Fecha_Desde), this);
    if (session::execModal(dialog) == QDialog::Accepted) {
        T_TmpRTPRDet.post();
    } else {
        T_TmpRTPRDet.cancel();
    }
    refreshGrid();
}

void TFrmTipoLimites::deleteMember() {
    if (T_TmpRTPRDet.isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"), false)) return;
    const int selected = Grid->currentIndex().isValid() ? Grid->currentIndex().row() + 1 : T_TmpRTPRDet.recNo();
    T_TmpRTPRDet.setRecNo(selected > 0 ? selected : 1);
    T_TmpRTPRDet.deleteRow();
    refreshGrid();
}

void TFrmTipoLimites::exportGroups() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::exportQueryRows(QStringLiteral("select a.codigo_rtpr ,a.descripcion  ,a.fecha_desde   ,a.fecha_hasta   ,b.instrumento"
                               "   from yq_sup_251_rtpr a      ,yq_sup_251_rtpr_det b  where a.CODIGO_RTPR = b.codigo_rtpr"
                               "    and a.fecha_desde = b.fecha_desde   order by a.codigo_rtpr ,a.fecha_desde "),
                {}, QStringLiteral("GRUPO DE INSTRUMENTO"));
}

}  // namespace master_data
