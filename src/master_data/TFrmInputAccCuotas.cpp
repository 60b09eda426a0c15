#include "master_data/TFrmInputAccCuotas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "master_data/WindowControls.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

using session::reg::refuse;

TFrmInputAccCuotas::TFrmInputAccCuotas(QWidget* parent) : EntryDialog(parent) {
    setObjectName(QStringLiteral("FrmInputAccCuotas"));
    setWindowTitle(QStringLiteral("Ingreso Valores Serie"));
    auto* form = new QFormLayout;
    edNemotecnico = new QLineEdit(this);
    edNemotecnico->setObjectName(QStringLiteral("edNemotecnico"));
    edNemotecnico->setReadOnly(true);
    session::reg::keepUpperCase(edNemotecnico);
    auto* nemo = new QHBoxLayout;
    nemo->addWidget(edNemotecnico);
    Boton_buscar = namedButton(this, nemo, "Boton_buscar", QStringLiteral("..."), QStringLiteral("Ayuda Descriptores"));
    form->addRow(QStringLiteral("Nemotecnico :"), nemo);
    edMonto = session::fields::numberField(this, QStringLiteral("edMonto"), QStringLiteral("Acciones/Cuotas Suscritas"));
    form->addRow(QStringLiteral("Acciones/Cuotas\nSuscritas :"), edMonto);
    Ed_FechaVigencia = session::fields::dateField(this, QStringLiteral("Ed_FechaVigencia"), QStringLiteral("Fecha de Vigencia"));
    form->addRow(QStringLiteral("Fecha Vigencia :"), Ed_FechaVigencia);
    formOverAcceptCancel(this, form, Btn_Aceptar, Btn_Cancelar);
    edMonto->setText(session::fields::numberText(0, 2));
    firstField = edMonto;

    connect(Boton_buscar, &QPushButton::clicked, this, [this] {
        QString nemotecnico = edNemotecnico->text();
        bool found = false;
        DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico4(nemotecnico, QString(), found);
        if (found)
            edNemotecnico->setText(nemotecnico.trimmed());
    });
}

void TFrmInputAccCuotas::prepareInsert() {
    Boton_buscar->setEnabled(true);
    edNemotecnico->clear();
    Ed_FechaVigencia->clear();
    Ed_FechaVigencia->setEnabled(true);
}

void TFrmInputAccCuotas::prepareModify(const Suscrita& r) {
    Boton_buscar->setEnabled(false);
    edNemotecnico->setText(r.NEMOTECNICO);
    Ed_FechaVigencia->setText(session::reg::dateText(r.FECHA_VIGENCIA));
    Ed_FechaVigencia->setEnabled(false);
    edMonto->setText(session::fields::numberText(r.MONTO_SUSCRITO, 2));
}

Suscrita TFrmInputAccCuotas::row() const {
    Suscrita r;
    r.NEMOTECNICO = edNemotecnico->text().trimmed();
    r.FECHA_VIGENCIA = session::fields::dateOf(Ed_FechaVigencia).value_or(core::kNullDate);
    r.MONTO_SUSCRITO = session::fields::numberOf(edMonto).value_or(0);
    return r;
}

bool TFrmInputAccCuotas::checkAccept() {
    const QString caption = windowTitle();
    if (!checkValidityDate(Ed_FechaVigencia)) return false;
    if (!session::fields::checkField(edMonto, caption)) return false;
    if (session::fields::numberOf(edMonto).value_or(0) == 0)
        return refuse(caption, QStringLiteral("Debe Ingresar Monto Válido"), edMonto);
    return true;
}

}  // namespace master_data
