#pragma once
// "Carga Spread": loads spreads from a separated text file, one record per line. Refused records
// are listed (module, error) and the load goes on; the list stays until the next load and prints
// as "ERRORES EN CARGA DE SPREAD".

#include <QDialog>

#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrm_CargaSpread : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_CargaSpread(QWidget* parent = nullptr);

    QLineEdit* Ed_Archivo = nullptr;
    QPushButton* Btn_Buscar_Archivo = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QPushButton* Btn_Errores = nullptr;
    QPushButton* btnCC = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Mensajes = nullptr;  // the status bar's one panel

    core::MemTable T_Errores;

    void Btn_Buscar_ArchivoClick();
    void Btn_CargaClick();
    void Btn_ErroresClick();
    void btnCCClick();
    // Appends an error row; line feeds of the text become blanks.
    void Inserta_Errores(const QString& sModulo, const QString& sError);

  private:
    void Carga_Spread();
};

}  // namespace circular1835
