#include "mutuals_suseso/SusesoDetalleForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace mutuals_suseso {

MutualFormValues susesoDetalleValues(const QString& objectName, const QString& caption,
                                     const QString& proceso, const QString& erroresTitulo) {
    MutualFormValues v;
    v.objectName = objectName;
    v.caption = caption;
    v.proceso = proceso;
    v.fechaParametro = QStringLiteral("FECHA_FIN");
    v.fechaObjeto = QStringLiteral("EdFecha_Final");
    v.fechaEtiqueta = QStringLiteral("Fecha Final  :");
    v.fechaInicialParametro = QStringLiteral("FECHA_INI");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    v.nemotecnicoWidth = 30;
    v.erroresTitulo = erroresTitulo;
    v.valoriza = true;
    return v;
}

SusesoDetalleForm::SusesoDetalleForm(const MutualFormValues& values, Run run, SusesoStock archivo,
                                     QWidget* parent)
    : MutualPeriodForm(values, run, parent), archivo_(archivo) {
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
