#include "mutuals_suseso/SusesoFileButtons.h"

#include <QLineEdit>
#include <QPushButton>

#include "mutual_runs/MutualForm.h"

namespace mutuals_suseso {

void SusesoFileButtons::BtnGeneraClick() {
    runOutput_([this](TDateTime fecha) {
        generaArchivoSuseso(stock_, form_.windowTitle(), form_.DirectoryEdit1->text().trimmed(), fecha);
    });
}

void SusesoFileButtons::BtnExcelClick() {
    runOutput_([this](TDateTime fecha) { generaExcelSuseso(stock_, form_.windowTitle(), fecha); });
}

void SusesoFileButtons::connectButtons() {
    QObject::connect(BtnGenera, &QPushButton::clicked, &form_, [this] { BtnGeneraClick(); });
    QObject::connect(BtnExcel, &QPushButton::clicked, &form_, [this] { BtnExcelClick(); });
}

}  // namespace mutuals_suseso
