#include "session/dialogs/TFrmAvanceProceso.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Progress.h"

namespace Avance_Proceso {

TFrmAvanceProceso* FrmAvanceProceso = nullptr;

void Inicializar_Progreso_Reg(int iMax_regs) {
    if (FrmAvanceProceso != nullptr) {
        FrmAvanceProceso->Inicializar_Progreso_Reg(iMax_regs);
    }
}

void Mostrar_Progreso_Reg() {
    if (FrmAvanceProceso != nullptr) {
        FrmAvanceProceso->Mostrar_Progreso_Reg();
    }
}

}  // namespace Avance_Proceso

TFrmAvanceProceso::TFrmAvanceProceso(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAvanceProceso"));
    setWindowTitle(QStringLiteral("Avance Proceso"));
    Label_Registros = new QLabel(this);
    Label_Registros->setObjectName(QStringLiteral("Label_Registros"));
    Avance_Reg = new QProgressBar(this);
    Avance_Reg->setObjectName(QStringLiteral("Avance_Reg"));
    Avance_Reg->setRange(0, 0);
    Avance_Reg->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Registros);
    layout->addWidget(Avance_Reg);
    resize(420, 90);
    Avance_Proceso::FrmAvanceProceso = this;
}

TFrmAvanceProceso::~TFrmAvanceProceso() {
    if (Avance_Proceso::FrmAvanceProceso == this) {
        Avance_Proceso::FrmAvanceProceso = nullptr;
    }
}

void TFrmAvanceProceso::Inicializar_Progreso_Reg(int iMax_regs) {
    count_ = std::max(iMax_regs, 0);
    Avance_Reg->setRange(0, count_);
    Avance_Reg->setValue(0);
    Label_Registros->setText(core::recordLineText(0, iMax_regs));
    repaint();
}

void TFrmAvanceProceso::Mostrar_Progreso_Reg() {
    // A record past the count leaves the bar full: Qt ignores values beyond the maximum.
    Avance_Reg->setValue(std::min(Avance_Reg->value() + 1, Avance_Reg->maximum()));
    Label_Registros->setText(core::recordLineText(Avance_Reg->value(), count_));
    Label_Registros->repaint();
}

bool TFrmAvanceProceso::mayClose() const {
    return Avance_Reg->value() >= count_;
}

void TFrmAvanceProceso::reject() {
    if (mayClose()) {
        QDialog::reject();
    }
}

void TFrmAvanceProceso::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}
