#pragma once
// The windows of the mutual's text files 25 and 26: a portfolio or the consolidated pairs, the
// closing date (and for file 25 the first day of the period), the folder and "Archivo Corregido".

#include "mutual_runs/MutualForm.h"
#include "mutuals_suseso/MutualTextFile.h"

namespace mutuals_suseso {

class MutualFileForm : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    MutualFileForm(MutualFile archivo, const QString& caption, QWidget* parent = nullptr);

    QCheckBox* Chk_Corregido = nullptr;

  protected:
    bool runProcess() override;

  private:
    MutualFile archivo_;
};

class TFrmArchivo25 : public MutualFileForm {
    Q_OBJECT
  public:
    explicit TFrmArchivo25(QWidget* parent = nullptr);
};

class TFrmArchivo26 : public MutualFileForm {
    Q_OBJECT
  public:
    explicit TFrmArchivo26(QWidget* parent = nullptr);
};

}  // namespace mutuals_suseso
