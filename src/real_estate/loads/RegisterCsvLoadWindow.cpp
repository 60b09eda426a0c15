#include "real_estate/loads/RegisterCsvLoadWindow.h"

#include <QPushButton>

#include "session/DM_Global_Var.h"

namespace real_estate {

RegisterCsvLoadWindow::RegisterCsvLoadWindow(const QString& title, QWidget* parent)
    : reports::FileLoadWindow(title, parent) {
    nameControls("BitBtn1", "", "BtnTXT", "", "f");
    Btn_Carga_Csv->setText(QStringLiteral("&Cargar"));
    Btn_Carga_Csv->setToolTip(QStringLiteral("&Cargar"));
    Btn_Estru_Csv->setText(QStringLiteral("&Estructura"));
    Btn_Carga_Txt->hide();
    Btn_Estru_Txt->hide();
}

void RegisterCsvLoadWindow::beforeLines(bool separated) {
    Q_UNUSED(separated);
    DM_Global_Var().sCartera = sCartera_Registro;
}

}  // namespace real_estate
