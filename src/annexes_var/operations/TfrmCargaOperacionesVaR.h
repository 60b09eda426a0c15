#pragma once
// "Carga de Operaciones ": the supervisor's VaR operation files chosen by the user loaded into
// VAR_DET_OPE one after the other, with the file and line counts, the expected end and an abort.

#include <QDialog>
#include <QStringList>
#include <QTime>

#include "core/QtForward.h"

namespace annexes_var {

class TfrmCargaOperacionesVaR : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCargaOperacionesVaR(QWidget* parent = nullptr);

    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* Btn_Buscar = nullptr;
    QPushButton* Btn_Cargar = nullptr;
    QPushButton* BTN_Abortar = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label_Archivos = nullptr;
    QLabel* Label_Count = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    bool Procesando = false;
    bool bAbortar = false;

    // The chooser's dialog; the chosen files' folder becomes the one the next dialog starts in, and
    // a cancelled dialog leaves the choice as it was.
    void browse();
    void Btn_CargarClick();
    void BTN_AbortarClick();

  private:
    void Cierra_Progreso();
    // What the dialog chose: the files to load, and the folder they are in.
    void chooseFiles(const QStringList& archivos, const QString& carpeta);

    QStringList archivos_;
    QString carpeta_;
};

}  // namespace annexes_var
