#include "mutuals_suseso/SusesoDetalleForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace mutuals_suseso {

SusesoDetalleForm::SusesoDetalleForm(const mutual_runs::MutualFormValues& values, Run run,
                                     SusesoStock archivo, QWidget* parent)
    : mutual_runs::MutualPeriodForm(values, run, parent), archivo_(archivo) {
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Archivo Plano"));
    BtnExcel = addButton("BtnExcel", QStringLiteral("Genera Excel"));
    for (QPushButton* b : {BtnGenera, BtnExcel}) {
        b->setEnabled(false);
        salidas << b;
    }
    connect(BtnGenera, &QPushButton::clicked, this, &SusesoDetalleForm::BtnGeneraClick);
    connect(BtnExcel, &QPushButton::clicked, this, &SusesoDetalleForm::BtnExcelClick);
    FormShow();
}

void SusesoDetalleForm::BtnGeneraClick() {
    runOutput([this](TDateTime fecha) {
        generaArchivoSuseso(archivo_, windowTitle(), DirectoryEdit1->text().trimmed(), fecha);
    });
}

void SusesoDetalleForm::BtnExcelClick() {
    runOutput([this](TDateTime fecha) { generaExcelSuseso(archivo_, windowTitle(), fecha); });
}

}  // namespace mutuals_suseso
