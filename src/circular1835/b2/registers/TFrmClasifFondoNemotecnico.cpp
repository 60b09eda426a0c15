#include "circular1835/b2/registers/TFrmClasifFondoNemotecnico.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b1/registers/RegisterInputs.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

using session::reg::refuse;

namespace {

const QString kTable = QStringLiteral("YQ_TRA_OMD_NEM_CLAFON");

void addRowFields(core::MemTable& t, int empresaWidth) {
    t.addField(QStringLiteral("Empresa"), core::FieldType::String, empresaWidth);
    t.addField(QStringLiteral("Fecha_Proceso"), core::FieldType::Date);
    t.addField(QStringLiteral("Nemotecnico"), core::FieldType::String, 30);
    t.addField(QStringLiteral("ClaFon"), core::FieldType::String, 10);
}

}  // namespace

TFrmClasifFondoNemotecnico::TFrmClasifFondoNemotecnico(QWidget* parent)
    : FundClassWindow(QStringLiteral("FrmClasifFondoNemotecnico"),
                      QStringLiteral("Casificacion de Fondos por Nemotecnico"), kTable, parent) {
    addRowFields(T_ClaFon, 10);
    T_Busca_ClaFon.addField(QStringLiteral("Registro"), core::FieldType::Integer);
    addRowFields(T_Busca_ClaFon, 11);
    buildLayout();
    try {
        session::reg::fillGeneralCodes(Combo_ClaFon, QStringLiteral("CLAFON"));
        session::reg::fillLookup(Ed_Nemotecnico, QStringLiteral("SELECT DISTINCT Codigo_Nemotecnico FROM YQ_FIN_NEM_RVARI"
                                                                " ORDER BY Codigo_Nemotecnico"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    BTN_CancelaClick();
}

bool TFrmClasifFondoNemotecnico::checks() {
    const QString title = QStringLiteral("ERROR AL GRABAR");
    // A date typed wrong is refused as such, never read as no date.
    if (!session::fields::checkField(Fecha_Proceso, title)) return false;
    const TDateTime fecha = session::reg::fieldDate(Fecha_Proceso);
    if (fecha == 0) return refuse(title, QStringLiteral("Debe ingresar Fecha de Proceso"), Fecha_Proceso);
    const QString nemotecnico = session::reg::lookupCode(Ed_Nemotecnico, QString(), QStringLiteral("Nemotecnico"));
    if (nemotecnico.isEmpty()) return refuse(title, QStringLiteral("Debe ingresar Folio de OMD"), Ed_Nemotecnico);
    const QString claFon = session::reg::lookupCode(Combo_ClaFon, QString(), QStringLiteral("Clasificacion Fondo"));
    if (claFon.isEmpty())
        return refuse(title, QStringLiteral("Debe ingresar Clasificacion de Fondo ..."), Combo_ClaFon);
    saving_ = TickerFundClass{DM_Variables_Menu().sEmpresa_Usuario, fecha, nemotecnico, claFon};
    return true;
}

void TFrmClasifFondoNemotecnico::buildLayout() {
    const QString modificar = QStringLiteral("Modificar");
    QHBoxLayout* bar = takeRecordButtons(
        RecordHints{QStringLiteral("Insertar"), QStringLiteral("Eliminar"), modificar, modificar, modificar});
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    BTN_Buscar = namedButton(this, "BTN_Buscar", QStringLiteral("..."),
                             QStringLiteral("Buscar Bienes OMD asociadas a  Bienes Raíces Ingresados"));
    Ed_Nemotecnico = codeBox(this, QStringLiteral("Ed_Nemotecnico"), QStringLiteral("Nemotecnico"), 10);
    Combo_ClaFon = codeBox(this, QStringLiteral("Combo_ClaFon"), QStringLiteral("Clasificacion Fondo"), 10);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Fecha Proceso :"), this), 0, 0);
    grid->addWidget(Fecha_Proceso, 0, 1);
    grid->addWidget(BTN_Buscar, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nemotécnico :"), this), 1, 0);
    grid->addWidget(Ed_Nemotecnico, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fondo :"), this), 2, 0);
    grid->addWidget(Combo_ClaFon, 2, 1);
    layout->addLayout(grid);
    layout->addStretch();

    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmClasifFondoNemotecnico::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmClasifFondoNemotecnico::BTN_ModificarClick);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { BTN_ConfirmaClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmClasifFondoNemotecnico::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmClasifFondoNemotecnico::BTN_BuscarClick);
}

void TFrmClasifFondoNemotecnico::showState(State state) {
    const bool inserting = state == State::Inserting;
    BTN_Buscar->setEnabled(!editor_.open());
    Fecha_Proceso->setEnabled(inserting);
    Ed_Nemotecnico->setEnabled(inserting);
    Combo_ClaFon->setEnabled(editor_.open());
}

void TFrmClasifFondoNemotecnico::clearScreen() {
    T_ClaFon.clear();
    Fecha_Proceso->clear();
    for (QComboBox* box : {Ed_Nemotecnico, Combo_ClaFon}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void TFrmClasifFondoNemotecnico::showRow(const TickerFundClass& row) {
    clearScreen();
    T_ClaFon.append();
    T_ClaFon.field(QStringLiteral("Empresa")).setValue(row.empresa);
    T_ClaFon.field(QStringLiteral("Fecha_Proceso")).setValue(row.fecha);
    T_ClaFon.field(QStringLiteral("Nemotecnico")).setValue(row.nemotecnico);
    T_ClaFon.field(QStringLiteral("ClaFon")).setValue(row.claFon);
    T_ClaFon.post();
    Fecha_Proceso->setText(session::reg::dateText(row.fecha));
    Ed_Nemotecnico->setEditText(row.nemotecnico);
    Combo_ClaFon->setEditText(row.claFon);
}

void TFrmClasifFondoNemotecnico::BTN_BuscarClick() {
    if (editor_.open()) return;
    QList<TickerFundClass> found;
    try {
        found = tickerFundClasses();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    fillSearchList(found.size(), [&](qsizetype i) {
        const TickerFundClass& f = found[i];
        T_Busca_ClaFon.field(QStringLiteral("Empresa")).setValue(f.empresa);
        T_Busca_ClaFon.field(QStringLiteral("Fecha_Proceso")).setValue(f.fecha);
        T_Busca_ClaFon.field(QStringLiteral("Nemotecnico")).setValue(f.nemotecnico);
        T_Busca_ClaFon.field(QStringLiteral("ClaFon")).setValue(f.claFon);
    });
    QList<QVariantList> rows;
    for (const TickerFundClass& f : found)
        rows.append({f.empresa, session::reg::dateText(f.fecha), f.nemotecnico});
    TFrmBusqueda dialog(this);
    dialog.setWindowTitle(QStringLiteral("Busca Datos Mutuos Hipotecarios"));
    dialog.setRows({QStringLiteral("Empresa"), QStringLiteral("Fecha Proceso"), QStringLiteral("Nemotécnico")}, rows);
    if (session::execModal(dialog) != QDialog::Accepted) return;
    const std::optional<QVariantList> chosen = dialog.chosenRow();
    if (!chosen || chosen->value(0).toString().trimmed().isEmpty()) return;
    const int index = static_cast<int>(rows.indexOf(*chosen));
    if (index < 0) return;
    editor_.cancel();
    try {
        const std::optional<TickerFundClass> row =
            readTickerFundClass(found[index].empresa, found[index].fecha, found[index].nemotecnico);
        if (!row) return;
        showRow(*row);
        editor_.browse();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmClasifFondoNemotecnico::BTN_InsertarClick() {
    if (!editor_.beginInsert()) return;
    T_ClaFon.append();
    Fecha_Proceso->setFocus(Qt::OtherFocusReason);
}

bool TFrmClasifFondoNemotecnico::BTN_ConfirmaClick() {
    // Delete and insert stand or fall together: a failed insert keeps the stored class.
    if (!editor_.save([this](core::Database& db) {
            replaceItemRow(kTable, [&] { deleteTickerFundClass(db, saving_); },
                           [&] { insertTickerFundClass(db, saving_); });
        }))
        return false;
    showRow(saving_);
    return true;
}

bool TFrmClasifFondoNemotecnico::BTN_EliminarClick() {
    if (T_ClaFon.isEmpty() || editor_.state() != State::Browse) return false;
    T_ClaFon.first();
    const TickerFundClass key{T_ClaFon.field(QStringLiteral("Empresa")).asString().trimmed(),
                              T_ClaFon.field(QStringLiteral("Fecha_Proceso")).asDate(),
                              T_ClaFon.field(QStringLiteral("Nemotecnico")).asString().trimmed(), QString()};
    return editor_.remove(QStringLiteral("Mantenedor de Mutuos Hipotecarios"),
                          QStringLiteral("Está seguro de borrar el registro?"),
                          [&key](core::Database& db) { deleteItemRow(kTable, [&] { deleteTickerFundClass(db, key); }); });
}

}  // namespace circular1835
