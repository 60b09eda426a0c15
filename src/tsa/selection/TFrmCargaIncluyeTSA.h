#pragma once
// "Carga de Folios para TSA": the window of the inclusion-file load, shown modally by the selection
// windows with the kind of their page ("Renta Fija" or "Renta Variable").

#include <QDialog>
#include <functional>

#include "tsa/selection/InclusionFileLoad.h"

#include "core/QtForward.h"

class TFrmCargaIncluyeTSA : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmCargaIncluyeTSA(const QString& kind, QWidget* parent = nullptr);

    // Shows the window modally for the kind; returns when it is closed.
    static void Carga_Incluye_TSA(const QString& sParametro);
    // Tests get the window before it is shown.
    static inline std::function<void(TFrmCargaIncluyeTSA&)> beforeShow;

    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;      // "&Cargar"
    QPushButton* BTN_Abortar = nullptr;  // "&Abortar"
    QPushButton* BtnErrores = nullptr;   // "&Errores"
    QPushButton* btnCC = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    bool bAbortar = false;

    tsa::InclusionFileLoad& carga() { return carga_; }
    void BitBtn1Click();
    void BtnErroresClick();

  private:
    tsa::InclusionFileLoad carga_;
};
