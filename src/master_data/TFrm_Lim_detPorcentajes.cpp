#include "master_data/TFrm_Lim_detPorcentajes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/MemTable.h"
#include "master_data/Lookups.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

TFrm_Lim_detPorcentajes::TFrm_Lim_detPorcentajes(core::MemTable& lista, double fOrigen_Aplica_Sobre, bool editable,
                                                 QWidget* parent)
    : QDialog(parent), lista_(lista), origen_(fOrigen_Aplica_Sobre) {
    setObjectName(QStringLiteral("Frm_Lim_detPorcentajes"));
    setWindowTitle(QStringLiteral("Detalle Porcentajes"));
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new reports::MemTableModel(lista_, this);
    Grid->setModel(model_);
    auto* form = new QFormLayout;
    Ed_Porcentaje = new QLineEdit(this);
    Ed_Porcentaje->setObjectName(QStringLiteral("Ed_Porcentaje"));
    Cbo_Codigo_Aplica = session::reg::lookupField(this, QStringLiteral("Cbo_Codigo_Aplica"));
    Cbo_Moneda_Monto = session::reg::lookupField(this, QStringLiteral("Cbo_Moneda_Monto"));
    form->addRow(QStringLiteral("Porcentaje o Monto"), Ed_Porcentaje);
    session::fields::makeNumber(Ed_Porcentaje, QStringLiteral("Porcentaje o Monto"));
    form->addRow(QStringLiteral("Aplica sobre"), Cbo_Codigo_Aplica);
    form->addRow(QStringLiteral("Moneda Monto"), Cbo_Moneda_Monto);
    Btn_Agregar = new QPushButton(QStringLiteral("Agregar"), this);
    Btn_Agregar->setObjectName(QStringLiteral("Btn_Agregar"));
    Btn_Elimina = new QPushButton(QStringLiteral("Elimina "), this);
    Btn_Elimina->setObjectName(QStringLiteral("Btn_Elimina"));
    Btn_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    Btn_Aceptar->setObjectName(QStringLiteral("Btn_Aceptar"));
    Btn_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_Agregar, Btn_Elimina}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {Btn_Aceptar, Btn_Cancelar}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(form);
    layout->addLayout(buttons);
    try {
        session::reg::fillGeneralCodes(Cbo_Codigo_Aplica, QStringLiteral("PORCLIMITE"));
        session::reg::fillLookup(Cbo_Moneda_Monto, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS"
                                                                  " WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Porcentaje, Cbo_Codigo_Aplica, Cbo_Moneda_Monto, Btn_Agregar, Btn_Elimina})
        w->setEnabled(editable);
    connect(Btn_Agregar, &QPushButton::clicked, this, [this] { addRow(); });
    connect(Btn_Elimina, &QPushButton::clicked, this, &TFrm_Lim_detPorcentajes::deleteRow);
    connect(Btn_Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrm_Lim_detPorcentajes::~TFrm_Lim_detPorcentajes() {
    delete Grid;
    delete model_;
}

bool TFrm_Lim_detPorcentajes::addRow() {
    if (!Btn_Agregar->isEnabled()) return false;
    if (!session::fields::checkField(Ed_Porcentaje, windowTitle())) return false;
    if (session::reg::fieldAmount(Ed_Porcentaje) <= 0)
        return session::reg::refuse(windowTitle(), QStringLiteral("Porcentaje debe ser mayor que cero"), Ed_Porcentaje);
    const QString aplica = Cbo_Codigo_Aplica->currentText().trimmed();
    if (aplica.isEmpty())
        return session::reg::refuse(windowTitle(), QStringLiteral("Código Aplica no puede ser nulo o vacio"), Cbo_Codigo_Aplica);
    if (!isGeneralCode(QStringLiteral("PORCLIMITE"), aplica))
        return session::reg::refuse(windowTitle(), QStringLiteral("Codigo Aplica No Existe"), Cbo_Codigo_Aplica);
    lista_.append();
    lista_.field(QStringLiteral("Origen_Aplica_Sobre")).setAsFloat(origen_);
    lista_.field(QStringLiteral("Porcentaje")).setAsFloat(session::reg::fieldAmount(Ed_Porcentaje));
    lista_.field(QStringLiteral("Codigo_Aplica")).setAsString(aplica);
    lista_.field(QStringLiteral("Moneda_Monto")).setAsString(Cbo_Moneda_Monto->currentText().trimmed());
    lista_.post();
    Ed_Porcentaje->clear();
    Cbo_Codigo_Aplica->setEditText(QString());
    Cbo_Moneda_Monto->setEditText(QString());
    model_->refresh();
    return true;
}

void TFrm_Lim_detPorcentajes::deleteRow() {
    if (!Btn_Elimina->isEnabled() || lista_.isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está seguro de borrar item?"), false)) return;
    const QModelIndex current = Grid->currentIndex();
    lista_.setRecNo(current.isValid() ? current.row() + 1 : lista_.recordCount());
    lista_.deleteRow();
    model_->refresh();
}

}  // namespace master_data
