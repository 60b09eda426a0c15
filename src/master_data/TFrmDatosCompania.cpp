#include "master_data/TFrmDatosCompania.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "master_data/WindowControls.h"
#include "reports/export/QueryExports.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace master_data {

TFrmDatosCompania::TFrmDatosCompania(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmDatosCompania"));
    setWindowTitle(QStringLiteral("Datos Adicionales de la Compañía"));
    resize(371, 286);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    BTN_Insertar = recordButton(this, toolbar, RecordAction::Insertar);
    BTN_Modificar = recordButton(this, toolbar, RecordAction::Modificar);
    BTN_Confirmar = namedButton(this, toolbar, "BTN_Confirmar", QStringLiteral("Confirmar"),
                                QStringLiteral("Confirmar | Confirma modificación realizada"));
    BTN_Cancelar = namedButton(this, toolbar, "BTN_Cancelar", QStringLiteral("Cancelar"),
                               QStringLiteral("Cancelar | Cancela Modo Insertar o Editar"));
    BTN_Eliminar = recordButton(this, toolbar, RecordAction::Eliminar);
    BTN_Excel = namedButton(this, toolbar, "BTN_Excel", QStringLiteral("Excel"), QStringLiteral("Imprimir"));
    BTN_Salir = namedButton(this, toolbar, "BTN_Salir", QStringLiteral("Salir"));
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* form = new QFormLayout;
    edEmpresa = upperField(this, "edEmpresa", 10);
    edEmpresaBtn = holdingCompanyButton(this, edEmpresa, "edEmpresaBtn");
    OvcAttachedButton1 = namedButton(this, nullptr, "OvcAttachedButton1", QStringLiteral("Buscar"));
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(edEmpresa);
    empresa->addWidget(edEmpresaBtn);
    empresa->addWidget(OvcAttachedButton1);
    form->addRow(QStringLiteral("Empresa"), empresa);
    edCodigo = session::reg::lookupField(this, QStringLiteral("edCodigo"), QStringLiteral("Reserva Técnica"),
                                         QStringLiteral("Reserva Técnica"));
    form->addRow(QStringLiteral("Reserva Técnica"), edCodigo);
    ed_desde = session::fields::dateField(this, QStringLiteral("ed_desde"), QStringLiteral("Fecha Vigencia"));
    form->addRow(QStringLiteral("Fecha Vigencia"), ed_desde);
    // Kept hidden: only a value found by the search brings its portfolio.
    edCartera = session::reg::lookupField(this, QStringLiteral("edCartera"));
    edCartera->hide();
    edMoneda = session::reg::lookupField(this, QStringLiteral("edMoneda"), QStringLiteral("Moneda"), QStringLiteral("Monedas"));
    form->addRow(QStringLiteral("Moneda"), edMoneda);
    edValor = session::fields::numberField(this, QStringLiteral("edValor"), QStringLiteral("Valor"));
    form->addRow(QStringLiteral("Valor"), edValor);
    layout->addLayout(form);

    editor_.show = [this](State s) {
        const bool inserting = s == State::Inserting;
        const bool open = inserting || s == State::Editing;
        for (QWidget* w : {static_cast<QWidget*>(edEmpresa), static_cast<QWidget*>(edEmpresaBtn), static_cast<QWidget*>(edCodigo),
                           static_cast<QWidget*>(ed_desde)})
            w->setEnabled(inserting);
        for (QWidget* w : {static_cast<QWidget*>(edCartera), static_cast<QWidget*>(edMoneda), static_cast<QWidget*>(edValor)})
            w->setEnabled(open);
        OvcAttachedButton1->setEnabled(!open);
    };
    editor_.clear = [this] { clearScreen(); };
    editor_.validate = [this] { return checkFields(); };
    restart();

    connect(OvcAttachedButton1, &QPushButton::clicked, this, &TFrmDatosCompania::search);
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] { editor_.beginInsert(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] {
        if (edEmpresa->text().trimmed().isEmpty()) {
            core::ui().information(windowTitle(), QStringLiteral("¡No existe Registro a Editar!"));
            return;
        }
        editor_.beginEdit();
    });
    connect(BTN_Cancelar, &QPushButton::clicked, this, [this] { editor_.cancel(); });
    connect(BTN_Confirmar, &QPushButton::clicked, this, [this] {
        const ReservaTecnica row = rowOnScreen();
        editor_.save([&row](core::Database& db) { replaceReservaTecnica(db, row); });
    });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] {
        if (edEmpresa->text().trimmed().isEmpty()) {
            core::ui().information(windowTitle(), QStringLiteral("¡No existe Registro a Eliminar!"));
            return;
        }
        const ReservaTecnica shown = rowOnScreen();
        editor_.remove(QStringLiteral("Confirmación"), QStringLiteral("¿ Elimina este Registro ?"),
                       [&shown](core::Database& db) { deleteReservaTecnica(db, shown); });
    });
    connect(BTN_Excel, &QPushButton::clicked, this, [this] {
        // The export lets the window's events through: the window stays until it ends.
        const session::RunningForm run(*this);
        if (!run)
            return;
        reports::exportQueryRows(
            QStringLiteral("SELECT a.EMPRESA AS Empresa, a.CODIGO AS Codigo_Reserva, a.FECHA AS Fecha_Vigencia,"
                           " b.Desc_Detail AS Descripcion, a.MONEDA AS Moneda, a.VALOR AS Valor"
                           " FROM YQ_FIN_DATADIC_EMPRESA a JOIN YQ_SYS_COD_DET b ON b.Cod_General = 'RESERVATEC'"
                           " AND b.Cod_Detail = a.CODIGO ORDER BY a.FECHA, a.CODIGO"),
            {}, QStringLiteral("RESERVAS TECNICAS"));
    });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmDatosCompania::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (followsActivation_) return;
    QMdiArea* area = nullptr;
    for (QWidget* w = parentWidget(); w != nullptr && area == nullptr; w = w->parentWidget()) area = qobject_cast<QMdiArea*>(w);
    if (area == nullptr) return;
    followsActivation_ = true;
    // Coming back from another child window starts afresh; a dialog of this one closing does not.
    connect(area, &QMdiArea::subWindowActivated, this, [this, last = static_cast<QMdiSubWindow*>(nullptr)](QMdiSubWindow* now) mutable {
        const bool mine = now != nullptr && now->widget() == this;
        if (mine && last != now) restart();
        last = now;
    });
}

void TFrmDatosCompania::restart() {
    try {
        session::reg::fillLookup(edCartera, QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS ORDER BY Cod_Cartera"));
        session::reg::fillLookup(edMoneda, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda = 'M' ORDER BY Cod_Moneda"));
        session::reg::fillGeneralCodes(edCodigo, QStringLiteral("RESERVATEC"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    if (editor_.open()) editor_.cancel();
    clearScreen();
    editor_.show(State::Empty);
}

void TFrmDatosCompania::clearScreen() {
    for (QLineEdit* e : {edEmpresa, ed_desde, edValor}) e->clear();
    for (QComboBox* c : {edCodigo, edCartera, edMoneda}) c->setEditText(QString());
}

ReservaTecnica TFrmDatosCompania::rowOnScreen() const {
    ReservaTecnica r;
    r.EMPRESA = edEmpresa->text().trimmed();
    r.CODIGO = edCodigo->currentText().trimmed();
    r.FECHA = session::fields::dateOf(ed_desde).value_or(core::kNullDate);
    r.CARTERA = edCartera->currentText().trimmed();
    r.MONEDA = edMoneda->currentText().trimmed();
    r.VALOR = session::fields::numberOf(edValor).value_or(0);
    return r;
}

void TFrmDatosCompania::showFound(const ReservaTecnica& r) {
    if (editor_.open()) editor_.cancel();
    edEmpresa->setText(r.EMPRESA);
    edCodigo->setEditText(r.CODIGO);
    ed_desde->setText(session::reg::dateText(r.FECHA));
    edCartera->setEditText(r.CARTERA);
    edMoneda->setEditText(r.MONEDA);
    edValor->setText(session::fields::numberText(r.VALOR, 2));
    editor_.browse();
}

void TFrmDatosCompania::search() {
    session::SearchQuery q;
    q.caption = QStringLiteral("Búsqueda de Código");
    q.sql = QStringLiteral("SELECT EMPRESA AS Empresa, CODIGO AS Codigo, FECHA AS Fecha, CARTERA, MONEDA, VALOR"
                           " FROM YQ_FIN_DATADIC_EMPRESA ORDER BY EMPRESA, CODIGO, FECHA");
    q.dateColumns = QStringList{QStringLiteral("Fecha")};
    const std::optional<QVariantList> chosen = session::searchRow(q);
    if (!chosen) return;
    ReservaTecnica r;
    r.EMPRESA = chosen->value(0).toString().trimmed();
    r.CODIGO = chosen->value(1).toString().trimmed();
    r.FECHA = chosen->value(2).isNull() ? core::kNullDate : chosen->value(2).toDouble();
    r.CARTERA = chosen->value(3).toString().trimmed();
    r.MONEDA = chosen->value(4).toString().trimmed();
    r.VALOR = chosen->value(5).toDouble();
    showFound(r);
}

bool TFrmDatosCompania::checkFields() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    const ReservaTecnica r = rowOnScreen();
    // Every missing value is named, each in its own message.
    bool ok = true;
    const auto fail = [&ok, &caption](const QString& text) {
        core::ui().information(caption, text);
        ok = false;
    };
    if (r.EMPRESA.isEmpty()) fail(QStringLiteral("¡No existe Empresa, debe Ingresarla!"));
    if (r.CODIGO.isEmpty()) fail(QStringLiteral("¡No existe Reserva Técnica, debe Ingresarla!"));
    if (r.FECHA == core::kNullDate) fail(QStringLiteral("¡No existe Fecha, debe Ingresarla!"));
    if (r.MONEDA.isEmpty()) fail(QStringLiteral("¡No existe Moneda, debe Ingresarla!"));
    if (!(r.VALOR > 0)) fail(QStringLiteral("Valor Reserva Técnica debe ser mayor a Cero"));
    return ok;
}

}  // namespace master_data
