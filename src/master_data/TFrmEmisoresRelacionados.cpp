#include "master_data/TFrmEmisoresRelacionados.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "master_data/WindowControls.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

using session::reg::refuse;

TFrmEmisoresRelacionados::TFrmEmisoresRelacionados(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmEmisoresRelacionados"));
    setWindowTitle(QStringLiteral("Empresas Relacionadas"));
    resize(367, 212);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    BTN_Insertar = recordButton(this, toolbar, RecordAction::Insertar);
    BTN_Modificar = recordButton(this, toolbar, RecordAction::Modificar);
    BTN_Cancelar = namedButton(this, toolbar, "BTN_Cancelar", QStringLiteral("Cancelar"));
    SpeedButton12 = namedButton(this, toolbar, "SpeedButton12", QStringLiteral("Grabar"), QStringLiteral("Impresión"));
    BTN_Eliminar = recordButton(this, toolbar, RecordAction::Eliminar);
    BTN_Salir = namedButton(this, toolbar, "BTN_Salir", QStringLiteral("Salir"));
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* form = new QFormLayout;
    Ed_Empresa = upperField(this, "Ed_Empresa", 10);
    Ed_EmpresaBtn = holdingCompanyButton(this, Ed_Empresa, "Ed_EmpresaBtn");
    BTN_Buscar = namedButton(this, nullptr, "BTN_Buscar", QStringLiteral("Buscar"), QStringLiteral("Buscar Registros"));
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(Ed_Empresa);
    empresa->addWidget(Ed_EmpresaBtn);
    empresa->addWidget(BTN_Buscar);
    form->addRow(QStringLiteral("Empresa"), empresa);
    EdFechaDesde = session::fields::dateField(this, QStringLiteral("EdFechaDesde"), QStringLiteral("Fecha Desde"));
    form->addRow(QStringLiteral("Fecha Vigencia Desde "), EdFechaDesde);
    Ed_FechaHasta = session::fields::dateField(this, QStringLiteral("Ed_FechaHasta"), QStringLiteral("Fecha Hasta"));
    form->addRow(QStringLiteral("Fecha Vigencia Hasta "), Ed_FechaHasta);
    Ed_Emisor = session::reg::lookupField(this, QStringLiteral("Ed_Emisor"), QStringLiteral("Identidad"), QStringLiteral("Identidades"));
    Ed_Emisor->lineEdit()->setMaxLength(10);
    form->addRow(QStringLiteral("Emisor"), Ed_Emisor);
    layout->addLayout(form);

    try {
        session::reg::fillLookup(Ed_Emisor, QStringLiteral("SELECT Codigo_Identidad FROM YQ_SYS_IDENTIDAD WHERE Juridico_Natural = 'J'"
                                                           " ORDER BY Codigo_Identidad"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }

    editor_.show = [this](State s) {
        const bool inserting = s == State::Inserting;
        const bool open = inserting || s == State::Editing;
        for (QWidget* w : {static_cast<QWidget*>(Ed_Empresa), static_cast<QWidget*>(Ed_EmpresaBtn),
                           static_cast<QWidget*>(EdFechaDesde), static_cast<QWidget*>(Ed_Emisor)})
            w->setEnabled(inserting);
        Ed_FechaHasta->setEnabled(open);
        BTN_Buscar->setEnabled(!open);
    };
    editor_.clear = [this] { clearScreen(); };
    editor_.validate = [this] { return checkFields(); };
    editor_.show(State::Empty);

    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmEmisoresRelacionados::search);
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] {
        if (editor_.beginInsert()) Ed_Empresa->setFocus(Qt::OtherFocusReason);
    });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] { editor_.beginEdit(); });
    connect(BTN_Cancelar, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        Ed_Empresa->setFocus(Qt::OtherFocusReason);
    });
    connect(SpeedButton12, &QPushButton::clicked, this, [this] {
        const EmisorRelacionado row = rowOnScreen();
        // A refused save keeps the relation open, so that a refused start date can still be corrected.
        editor_.save([&row](core::Database& db) { replaceEmisorRelacionado(db, row); });
    });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] {
        const EmisorRelacionado shown = rowOnScreen();
        editor_.remove(windowTitle(), QStringLiteral("¿Está Seguro de borrar el registro?"),
                       [&shown](core::Database& db) { deleteEmisorRelacionado(db, shown); });
    });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmEmisoresRelacionados::clearScreen() {
    for (QLineEdit* e : {Ed_Empresa, EdFechaDesde, Ed_FechaHasta}) e->clear();
    Ed_Emisor->setEditText(QString());
}

EmisorRelacionado TFrmEmisoresRelacionados::rowOnScreen() const {
    EmisorRelacionado r;
    r.Empresa = Ed_Empresa->text().trimmed();
    r.Emisor = Ed_Emisor->currentText().trimmed();
    r.Fecha_Desde = session::fields::dateOf(EdFechaDesde).value_or(core::kNullDate);
    r.Fecha_Hasta = session::fields::dateOf(Ed_FechaHasta).value_or(core::kNullDate);
    return r;
}

void TFrmEmisoresRelacionados::showFound(const EmisorRelacionado& r) {
    if (editor_.open()) editor_.cancel();
    clearScreen();
    Ed_Empresa->setText(r.Empresa);
    Ed_Emisor->setEditText(r.Emisor);
    EdFechaDesde->setText(session::reg::dateText(r.Fecha_Desde));
    Ed_FechaHasta->setText(session::reg::dateText(r.Fecha_Hasta));
    editor_.browse();
}

void TFrmEmisoresRelacionados::search() {
    session::SearchQuery q;
    q.caption = QStringLiteral("Busqueda de Empresas Relacionadas");
    q.sql = QStringLiteral("SELECT Empresa, Emisor, Fecha_Desde AS \"Fecha Desde\", Fecha_Hasta FROM YQ_SUP_EMISOR_REL"
                           " ORDER BY Empresa, Emisor, Fecha_Desde");
    q.dateColumns = QStringList{QStringLiteral("Fecha Desde"), QStringLiteral("Fecha_Hasta")};
    const std::optional<QVariantList> chosen = session::searchRow(q);
    if (!chosen) return;
    EmisorRelacionado r;
    r.Empresa = chosen->value(0).toString().trimmed();
    r.Emisor = chosen->value(1).toString().trimmed();
    r.Fecha_Desde = chosen->value(2).isNull() ? core::kNullDate : chosen->value(2).toDouble();
    r.Fecha_Hasta = chosen->value(3).isNull() ? core::kNullDate : chosen->value(3).toDouble();
    showFound(r);
}

bool TFrmEmisoresRelacionados::checkFields() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    const EmisorRelacionado r = rowOnScreen();
    if (r.Empresa.isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Empresa Válida"), Ed_Empresa);
    if (r.Fecha_Desde == core::kNullDate) return refuse(caption, QStringLiteral("Debe ingresar Fecha Desde Válida"), EdFechaDesde);
    if (r.Emisor.isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Emisor Válido"), Ed_Emisor);
    return true;
}

}  // namespace master_data
