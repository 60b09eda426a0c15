#include "mortgage_loans/TFrmIDCredito.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "mortgage_loans/CreditStore.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

TFrmIDCredito::TFrmIDCredito(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmIDCredito"));
    setWindowTitle(QStringLiteral("ID Credito Sindicado"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = button(this, bar, "BTN_Confirma", QStringLiteral("Grabar"), QStringLiteral("Grabar"));
    BTN_Cancela = button(this, bar, "BTN_Cancela", QStringLiteral("Cancelar"), QStringLiteral("Modificar"));
    bar->addStretch();
    BTN_Salir = button(this, bar, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(bar);

    auto* form = new QFormLayout;
    auto withButton = [&](const QString& label, QWidget* field, QPushButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(b);
        form->addRow(label, row);
    };
    Ed_ID_Credito = textField(this, "Ed_ID_Credito", 30);
    BTN_Buscar = button(this, nullptr, "BTN_Buscar", QStringLiteral("..."), QStringLiteral("Buscar Registros"));
    withButton(QStringLiteral("ID Credito :"), Ed_ID_Credito, BTN_Buscar);
    Ed_Descripcion = textField(this, "Ed_Descripcion", 60);
    form->addRow(QStringLiteral("Descripción :"), Ed_Descripcion);
    Ed_Deudor = textField(this, "Ed_Deudor", 10);
    Btn_Deudor = button(this, nullptr, "Btn_Deudor", QStringLiteral("..."));
    withButton(QStringLiteral("Deudor :"), Ed_Deudor, Btn_Deudor);
    Ed_Moneda_Prestamo = session::reg::lookupField(this, QStringLiteral("Ed_Moneda_Prestamo"));
    form->addRow(QStringLiteral("Moneda :"), Ed_Moneda_Prestamo);
    Ed_Monto_Prestamo = session::fields::numberField(this, QStringLiteral("Ed_Monto_Prestamo"), QStringLiteral("Monto Prestamo"));
    form->addRow(QStringLiteral("Monto Prestamo :"), Ed_Monto_Prestamo);
    Ed_Lider = textField(this, "Ed_Lider", 10);
    Btn_Lider = button(this, nullptr, "Btn_Lider", QStringLiteral("..."));
    withButton(QStringLiteral("Lider :"), Ed_Lider, Btn_Lider);
    layout->addLayout(form);
    fields_ = {Ed_ID_Credito, Ed_Descripcion, Ed_Deudor, Btn_Deudor, Ed_Moneda_Prestamo, Ed_Monto_Prestamo, Ed_Lider, Btn_Lider};

    defineCreditRecord(record_);
    const QList<QPair<const char*, QWidget*>> bound{{"ID_Credito", Ed_ID_Credito},     {"Descripcion", Ed_Descripcion},
                                                   {"Codigo_Identidad", Ed_Deudor},    {"Moneda_Prestamo", Ed_Moneda_Prestamo},
                                                   {"Monto_Prestamo", Ed_Monto_Prestamo}, {"Lider", Ed_Lider}};
    for (const auto& [column, control] : bound) binding_.add(QString::fromLatin1(column), control);

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] {
        for (QLineEdit* e : {Ed_ID_Credito, Ed_Descripcion, Ed_Deudor, Ed_Monto_Prestamo, Ed_Lider}) e->clear();
        Ed_Moneda_Prestamo->setEditText(QString());
    };
    editor_.validate = [this] {
        if (text(Ed_ID_Credito).isEmpty())
            return session::reg::refuse(caption(), QStringLiteral("Debe Ingresar ID Crédito"), Ed_ID_Credito);
        return session::fields::checkFields(this, caption());
    };
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmIDCredito::insertRecord);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmIDCredito::modifyRecord);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { cancelRecord(); });
    connect(BTN_Confirma, &QPushButton::clicked, this, [this] { save(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { remove(); });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmIDCredito::search);
    connect(Btn_Deudor, &QPushButton::clicked, this, [this] {
        QString codigo = text(Ed_Deudor);
        try {
            if (DM_Ayuda_Identidades().Ayuda_Identidades(codigo, QStringLiteral("J"))) Ed_Deudor->setText(codigo.trimmed());
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    });
    connect(Btn_Lider, &QPushButton::clicked, this, [this] {
        QString codigo = text(Ed_Lider);
        try {
            if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("BCO"), DM_Comun().fecha_hora_Servidor()))
                Ed_Lider->setText(codigo.trimmed());
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    });
    try {
        session::reg::fillLookup(Ed_Moneda_Prestamo, currencyCodes());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    editor_.cancel();
    Ed_ID_Credito->setFocus(Qt::OtherFocusReason);
}

void TFrmIDCredito::showState(State state) {
    const bool open = editor_.open();
    for (QWidget* w : fields_) w->setEnabled(open);
    if (state == State::Editing) Ed_ID_Credito->setEnabled(false);
    BTN_Buscar->setEnabled(!open);
}

void TFrmIDCredito::insertRecord() {
    if (editor_.beginInsert()) Ed_ID_Credito->setFocus(Qt::OtherFocusReason);
}

void TFrmIDCredito::modifyRecord() {
    if (editor_.beginEdit()) Ed_Descripcion->setFocus(Qt::OtherFocusReason);
}

bool TFrmIDCredito::save() {
    const bool saved = editor_.save([this](core::Database& db) {
        record_.clear();
        record_.append();
        binding_.store(record_);
        record_.post();
        writeCredit(db, record_, caption());
    });
    if (saved) core::ui().information(caption(), QStringLiteral("Datos Grabados con Exito"));
    return saved;
}

bool TFrmIDCredito::remove() {
    const QString id = text(Ed_ID_Credito);
    return editor_.remove(caption(), QStringLiteral("¿Está seguro de borrar el registro?"),
                          [&](core::Database& db) { deleteCredit(db, id, caption()); }, false);
}

void TFrmIDCredito::search() {
    if (editor_.open()) return;
    const std::optional<QVariantList> row = session::searchRow(creditSearch());
    if (!row || row->isEmpty() || row->at(0).toString().trimmed().isEmpty()) return;
    showCredit(row->at(0).toString());
}

bool TFrmIDCredito::showCredit(const QString& idCredito) {
    return showRead([&idCredito](core::MemTable& record) { return readCredit(idCredito, record); });
}

void TFrmIDCredito::closeEvent(QCloseEvent* event) {
    if (editor_.open() && !text(Ed_ID_Credito).isEmpty()) {
        core::ui().error(caption(), QStringLiteral("No se han confirmado los cambios"));
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace mortgage_loans
