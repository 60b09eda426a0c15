#pragma once
// The flows the adequacy test takes from outside kept one row at a time: liabilities (origin and
// code "PASIVOS", four amounts) and other assets (origin and code from their code lists, two
// amounts). A row is found by its process or scenario code; a whole process date can be deleted.

#include <QWidget>

#include "core/DateTime.h"

#include "core/QtForward.h"

namespace tsa::params {

class FlowMaintainer : public QWidget {
    Q_OBJECT
  public:
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QToolButton* btnCC = nullptr;
    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QLineEdit* EdFECHA_PROCESO = nullptr;
    QPushButton* BTN_Busca = nullptr;
    QComboBox* EdORIGEN_FLUJO = nullptr;
    QComboBox* EdCODIGO_FLUJO = nullptr;
    QLineEdit* EdTRAMO = nullptr;
    QList<QLineEdit*> amounts;  // in the table's column order

    // "I" inserting, "M" modifying, empty otherwise; the key of the row being modified.
    QString Modo;
    double fTramo_Aux = 0;
    QString sCodigo_Flujo_Aux, sOrigen_Flujo_Aux;
    TDateTime fFecha_Proceso_Axu = 0;

    void setCode(const QString& code);
    QString code() const;
    void BTN_BuscaClick();
    // Shows a stored row as a confirmed search does.
    bool showRow(TDateTime fecha, const QString& origen, const QString& codigo, double tramo);
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_CancelaClick();
    bool BTN_EliminarClick();
    bool SpeedButton1Click();

  protected:
    struct Options {
        QString formName, caption, table, searchName;
        QStringList amountColumns, amountLabels, amountNames;
        bool liabilities = true;
    };
    FlowMaintainer(Options options, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    Options options_;

  private:
    void setEditable(bool keys, bool values);
    void clearFields();
    bool dateGiven();
    bool checkSave();
    bool configured_ = false;
};

class TFrm_MantenedorDatosPasivos : public FlowMaintainer {
    Q_OBJECT
  public:
    explicit TFrm_MantenedorDatosPasivos(QWidget* parent = nullptr);
};

class TFrm_MantenedorBienesRaices : public FlowMaintainer {
    Q_OBJECT
  public:
    explicit TFrm_MantenedorBienesRaices(QWidget* parent = nullptr);

    QPushButton* BTN_Excel = nullptr;
    void BTN_ExcelClick();
};

}  // namespace tsa::params
