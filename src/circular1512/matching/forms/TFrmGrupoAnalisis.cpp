#include "circular1512/matching/forms/TFrmGrupoAnalisis.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

QPushButton* toolButton(QWidget* owner, QHBoxLayout* bar, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    bar->addWidget(b);
    return b;
}

QLineEdit* upperText(QWidget* owner, const char* name, int width) {
    auto* e = new QLineEdit(owner);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(width);
    session::reg::keepUpperCase(e);
    return e;
}

}  // namespace

TFrmGrupoAnalisis::TFrmGrupoAnalisis(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGrupoAnalisis"));
    setWindowTitle(QStringLiteral("Grupos de Análisis para Calce"));
    auto* bar = new QHBoxLayout;
    BTN_Modificar = toolButton(this, bar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Insertar = toolButton(this, bar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = toolButton(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Confirma = toolButton(this, bar, "BTN_Confirma", QStringLiteral("Grabar"), QStringLiteral("Grabar"));
    BTN_Cancela = toolButton(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"), QStringLiteral("Modificar"));
    bar->addStretch();
    BTN_Salir = toolButton(this, bar, "BTN_Salir", QStringLiteral("Salir"), QString());

    Ed_Grupo = upperText(this, "Ed_Grupo", 10);
    BTN_Buscar = new QPushButton(QStringLiteral("..."), this);
    BTN_Buscar->setObjectName(QStringLiteral("BTN_Buscar"));
    BTN_Buscar->setToolTip(QStringLiteral("Buscar Registros"));
    Ed_Descripcion = upperText(this, "Ed_Descripcion", 60);
    Ed_Desde = session::fields::dateField(this, QStringLiteral("Ed_Desde"), QStringLiteral("Desde"));
    Ed_Hasta = session::fields::dateField(this, QStringLiteral("Ed_Hasta"), QStringLiteral("Hasta"));
    Ed_Prioridad = session::fields::numberField(this, QStringLiteral("Ed_Prioridad"), QStringLiteral("Prioridad"));
    Ed_Factor = session::fields::numberField(this, QStringLiteral("Ed_Factor"), QStringLiteral("Factor Utilización"));
    auto* grupo = new QHBoxLayout;
    grupo->addWidget(Ed_Grupo, 1);
    grupo->addWidget(BTN_Buscar);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Grupo Análisis :"), grupo);
    form->addRow(QStringLiteral("Descripción :"), Ed_Descripcion);
    form->addRow(QStringLiteral("Desde :"), Ed_Desde);
    form->addRow(QStringLiteral("Hasta :"), Ed_Hasta);
    form->addRow(QStringLiteral("Prioridad :"), Ed_Prioridad);
    form->addRow(QStringLiteral("Factor Utilización :"), Ed_Factor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(form);
    layout->addStretch();

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { clearFields(); };
    editor_.validate = [this] { return checks(); };
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmGrupoAnalisis::BTN_BuscarClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmGrupoAnalisis::BTN_InsertarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmGrupoAnalisis::BTN_ModificarClick);
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { BTN_ConfirmaClick(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmGrupoAnalisis::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    editor_.cancel();
    Ed_Grupo->setFocus();
}

void TFrmGrupoAnalisis::showState(State s) {
    const bool inserting = s == State::Inserting;
    Ed_Grupo->setEnabled(inserting);
    Ed_Desde->setEnabled(inserting);
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Descripcion, Ed_Hasta, Ed_Prioridad, Ed_Factor})
        w->setEnabled(editor_.open());
    BTN_Buscar->setEnabled(!editor_.open());
}

void TFrmGrupoAnalisis::clearFields() {
    for (QLineEdit* e : {Ed_Grupo, Ed_Descripcion, Ed_Desde, Ed_Hasta, Ed_Prioridad, Ed_Factor}) e->clear();
}

bool TFrmGrupoAnalisis::muestra(const QString& grupo, TDateTime desde) {
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT Codigo_Grupo, Descripcion, Fecha_Desde, Fecha_Hasta, Prioridad, Factor_Utilizacion"
                                 " FROM YQ_FIN_GRUPO_ANALISIS WHERE Codigo_Grupo = :g AND Fecha_Desde = :d"));
        q.bind(QStringLiteral(":g"), grupo);
        q.bindDate(QStringLiteral(":d"), desde);
        q.exec();
        if (!q.next()) return false;
        editor_.cancel();
        Ed_Grupo->setText(q.asString(0).trimmed());
        Ed_Descripcion->setText(q.asString(1).trimmed());
        Ed_Desde->setText(session::reg::dateText(q.asDate(2)));
        Ed_Hasta->setText(session::reg::dateText(q.asDate(3)));
        Ed_Prioridad->setText(session::fields::numberText(q.asDouble(4)));
        Ed_Factor->setText(session::fields::numberText(q.asDouble(5)));
        editor_.browse();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
}

void TFrmGrupoAnalisis::BTN_BuscarClick() {
    if (editor_.open()) return;
    session::SearchQuery search;
    search.caption = QStringLiteral("Busqueda de Grupos de Análisis");
    search.sql = QStringLiteral("SELECT Codigo_Grupo AS \"Código Grupo\", Descripcion AS \"Descripción\","
                                " Fecha_Desde AS \"Fecha Desde\" FROM YQ_FIN_GRUPO_ANALISIS ORDER BY Codigo_Grupo, Fecha_Desde");
    search.dateColumns = {QStringLiteral("Fecha Desde")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 3) return;
    muestra(row->at(0).toString().trimmed(), core::FromQDate(row->at(2).toDate()));
}

void TFrmGrupoAnalisis::BTN_InsertarClick() {
    if (!editor_.beginInsert()) return;
    Ed_Grupo->setFocus();
}

void TFrmGrupoAnalisis::BTN_ModificarClick() {
    if (!editor_.beginEdit()) return;
    Ed_Descripcion->setFocus();
}

bool TFrmGrupoAnalisis::checks() {
    if (Ed_Grupo->text().trimmed().isEmpty()) return refuse(windowTitle(), QStringLiteral("Debe Ingresar Código de Grupo"), Ed_Grupo);
    if (!session::fields::checkFields(this, windowTitle())) return false;
    if (fieldDate(Ed_Desde) == 0) return refuse(windowTitle(), QStringLiteral("Debe Ingresar Fecha Desde"), Ed_Desde);
    return true;
}

bool TFrmGrupoAnalisis::BTN_ConfirmaClick() {
    const QString grupo = Ed_Grupo->text().trimmed();
    const QString descripcion = Ed_Descripcion->text().trimmed();
    const TDateTime desde = fieldDate(Ed_Desde);
    const TDateTime hasta = fieldDate(Ed_Hasta);
    const double prioridad = fieldAmount(Ed_Prioridad);
    const double factor = fieldAmount(Ed_Factor);
    // The stored version is replaced in one transaction: a failed insert keeps it.
    const bool saved = editor_.save([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_FIN_GRUPO_ANALISIS WHERE Codigo_Grupo = :g AND Fecha_Desde = :d"));
        del.bind(QStringLiteral(":g"), grupo);
        del.bindDate(QStringLiteral(":d"), desde);
        session::reg::refuseOnError(windowTitle(), QStringLiteral("Error al Borrar Registro de Tabla YQ_FIN_GRUPO_ANALISIS"), [&] { del.exec(); });
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_FIN_GRUPO_ANALISIS (Codigo_Grupo, Descripcion, Fecha_Desde, Fecha_Hasta,"
                                   " Prioridad, Factor_Utilizacion) VALUES (:g, :desc, :d, :h, :p, :f)"));
        ins.bind(QStringLiteral(":g"), grupo);
        ins.bind(QStringLiteral(":desc"), descripcion);
        ins.bindDate(QStringLiteral(":d"), desde);
        ins.bind(QStringLiteral(":h"), hasta == 0 ? QVariant() : QVariant(core::ToQDate(hasta)));
        ins.bind(QStringLiteral(":p"), session::fields::isBlank(Ed_Prioridad) ? QVariant() : QVariant(prioridad));
        ins.bind(QStringLiteral(":f"), session::fields::isBlank(Ed_Factor) ? QVariant() : QVariant(factor));
        session::reg::refuseOnError(windowTitle(), QStringLiteral("Error al Insertar Registro en Tabla YQ_FIN_GRUPO_ANALISIS"), [&] { ins.exec(); });
    });
    if (saved) core::ui().information(windowTitle(), QStringLiteral("Datos Grabados con Exito"));
    return saved;
}

bool TFrmGrupoAnalisis::BTN_EliminarClick() {
    if (editor_.state() != State::Browse) return false;
    const QString grupo = Ed_Grupo->text().trimmed();
    const TDateTime desde = fieldDate(Ed_Desde);
    return editor_.remove(windowTitle(), QStringLiteral("¿Está seguro de borrar el registro?"), [&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_FIN_GRUPO_ANALISIS WHERE Codigo_Grupo = :g AND Fecha_Desde = :d"));
        del.bind(QStringLiteral(":g"), grupo);
        del.bindDate(QStringLiteral(":d"), desde);
        session::reg::refuseOnError(windowTitle(), QStringLiteral("Error al Borrar Registro de Tabla YQ_FIN_GRUPO_ANALISIS"), [&] { del.exec(); });
    });
}

void TFrmGrupoAnalisis::BTN_CancelaClick() { editor_.cancel(); }

void TFrmGrupoAnalisis::closeEvent(QCloseEvent* event) {
    if (editor_.open() && !Ed_Grupo->text().trimmed().isEmpty()) {
        core::ui().error(windowTitle(), QStringLiteral("No se han confirmado los cambios"));
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
