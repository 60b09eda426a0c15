#pragma once
// "Informe Cuadro 4" to "Informe Cuadro 6": the valued portfolio of table 3 against the
// classification of its instruments or issuers and the limits of its nodes, printed at the end of
// each run. The windows write nothing but their last choices.

#include "core/db/MemTable.h"
#include "mutual_runs/MutualForm.h"
#include "mutuals_suseso/MutualLimitReports.h"
#include "mutuals_suseso/MutualLimitTables.h"

class QTableWidget;

namespace mutuals_suseso {

class MutualLimitForm : public mutual_runs::MutualForm {
    Q_OBJECT
  public:
    QComboBox* Cbo_Clasificacion = nullptr;
    QPushButton* BTN_Informe = nullptr;
    core::MemTable resultado;  // T_Cuadro4, T_Cuadro5 or T_Cuadro6
    QString sObjeto;           // of the last run

    void Cbo_ClasificacionNotInList();
    void BTN_InformeClick();

  protected:
    MutualLimitForm(const mutual_runs::MutualFormValues& values, CuadroLimites cuadro, QWidget* parent);
    bool runProcess() override;
    void runEnded(bool hecho) override;
    void restoreChoice(const QString& parametro, const QString& valor) override;
    void addChoices(QList<QPair<QString, QString>>& choices) const override;
    QList<QWidget*> inputs() const override;
    virtual void addTableInputs(CuadroLimitesInputs&) const {}
    virtual void addReportInputs(CuadroLimitesReportInputs&) const {}

    CuadroLimites cuadro_;

  private:
    CuadroLimitesOutcome last_;
};

class TFrmCuadro4 : public MutualLimitForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro4(QWidget* parent = nullptr);
};

class TFrmCuadro5 : public MutualLimitForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro5(QWidget* parent = nullptr);
};

class TFrmCuadro6 : public MutualLimitForm {
    Q_OBJECT
  public:
    explicit TFrmCuadro6(QWidget* parent = nullptr);

    // T_Clasificaciones: "Descripción" and the "Selección" tick; the node is kept in each row.
    QTableWidget* Grid_Clasificaciones = nullptr;
    QLineEdit* Ed_Porcentaje = nullptr;

    // The nodes below the classification's roots, ticked where remembered; the grid stays as it
    // was when the classification has none.
    void fillGrid(const QList<int>& marcados);
    QList<int> nodosMarcados() const;

  protected:
    void restoreChoice(const QString& parametro, const QString& valor) override;
    void addChoices(QList<QPair<QString, QString>>& choices) const override;
    QList<QWidget*> inputs() const override;
    void addTableInputs(CuadroLimitesInputs& in) const override;
    void addReportInputs(CuadroLimitesReportInputs& in) const override;

  private:
    QList<int> recordados_;
};

}  // namespace mutuals_suseso
