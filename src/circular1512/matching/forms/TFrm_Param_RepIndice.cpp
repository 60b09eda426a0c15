#include "circular1512/matching/forms/TFrm_Param_RepIndice.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"

TFrm_Param_RepIndice::TFrm_Param_RepIndice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Param_RepIndice"));
    setWindowTitle(QStringLiteral("Parametros Informe"));
    auto* form = new QFormLayout(this);
    Chk_Instrumentos = new QCheckBox(this);
    Chk_Instrumentos->setObjectName(QStringLiteral("Chk_Instrumentos"));
    Chk_Tramos = new QCheckBox(this);
    Chk_Tramos->setObjectName(QStringLiteral("Chk_Tramos"));
    Dbe_Folio = new QLineEdit(this);
    Dbe_Folio->setObjectName(QStringLiteral("Dbe_Folio"));
    form->addRow(QStringLiteral("Instrumento      :"), Chk_Instrumentos);
    form->addRow(QStringLiteral("Tramo              :"), Chk_Tramos);
    form->addRow(QStringLiteral("Folio OMD       :"), Dbe_Folio);
    auto* botones = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("Informe"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botones->addWidget(BitBtn2);
    botones->addWidget(BitBtn1);
    form->addRow(botones);
    connect(Chk_Instrumentos, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            eligeInstrumentos();
        }
    });
    connect(Chk_Tramos, &QCheckBox::clicked, this, [this](bool on) {
        if (on) {
            eligeTramos();
        }
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrm_Param_RepIndice::eligeInstrumentos() {
    try {
        Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"), QStringLiteral("COD_INSTRUMENTO"),
                                                QString(), QStringLiteral("INDCAL_INS"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrm_Param_RepIndice::eligeTramos() {
    try {
        Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_DET_TRAMOS"), QStringLiteral("CODIGO_TRAMO"),
                                                QStringLiteral("Codigo_Tramifica = 'TRAMOSSVS'"),
                                                QStringLiteral("INDCAL_TRA"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

std::optional<circular1512::OpcionesInforme> Parametros_IndiceCalce() {
    TFrm_Param_RepIndice dialogo(QApplication::activeWindow());
    if (session::execModal(dialogo) != QDialog::Accepted) {
        return std::nullopt;
    }
    circular1512::OpcionesInforme o;
    o.bInstrumentos = dialogo.Chk_Instrumentos->isChecked();
    o.bTramos = dialogo.Chk_Tramos->isChecked();
    o.sFolio = dialogo.Dbe_Folio->text().trimmed();
    return o;
}
